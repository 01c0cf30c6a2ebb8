/*
 * Checks how CreateNewDWGFile puts a new floor drawing into the project folder: the floor name is
 * turned into a plain file name, a free name is found, the template drawing is copied there and
 * the name used is handed back. The tests compare the copy with the template's bytes and list the
 * whole folder to prove that nothing lands elsewhere. When the template or the project connection
 * is missing, the call returns 0 with an empty name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ConnectManager.h"
#include "FloorOperateFixture.h"
#include "KtMfcFun.h"
#include "Project_FloorOperate.h"
#include "SinkCapture.h"

namespace {

namespace fs = std::filesystem;
using floorops_test::FloorOperateFixture;

// Binary mode keeps the bytes exact. A file that cannot be opened reads as an empty text, so a
// missing copy fails the comparison.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Every file of the folder and below, relative names sorted.
std::string Files(const fs::path& folder) {
  // Directory iteration has no fixed order, hence the sort.
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), folder).string());
  }
  std::sort(names.begin(), names.end());
  std::string all;
  for (const auto& name : names) all += name + " ";
  return all;
}

class FloorDrawings : public FloorOperateFixture {};

TEST_F(FloorDrawings, TakenNamesGetOneMoreSuffix) {
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // call looks for it.
  std::ofstream(ProjectFile("5.dwg")) << "mine";
  std::ofstream(ProjectFile("5_1.dwg")) << "mine too";
  CString file = L"left over";
  EXPECT_EQ(CProject_FloorOperate::CreateNewDWGFile(L"5", file), 1);
  // The suffix is added to the name last tried, not counted up: 5, then 5_1, then 5_1_1 and not
  // 5_2.
  EXPECT_EQ(file, L"5_1_1.dwg");
  EXPECT_EQ(Read(ProjectFile("5_1_1.dwg")), kTemplateBytes);
  EXPECT_EQ(Read(ProjectFile("5.dwg")), "mine") << "an existing drawing is never replaced";
  EXPECT_EQ(CProject_FloorOperate::CreateNewDWGFile(L"6", file), 1);
  EXPECT_EQ(file, L"6.dwg");
}

TEST_F(FloorDrawings, ANameStaysAFileOfTheProjectFolder) {
  // Each pair of dots and each separator or control character becomes one underscore, so
  // "../../etc/x" starts with four. A single dot stays: "a...b" loses its first two dots and keeps
  // the third.
  const struct {
    const wchar_t* name;
    const wchar_t* file;
  } cases[] = {
      {L"2/3", L"2_3.dwg"},         {L"..", L"_.dwg"},      {L"../../etc/x", L"____etc_x.dwg"},
      {L"..\\..\\x", L"____x.dwg"}, {L"/abs", L"_abs.dwg"}, {L"a\tb\nc", L"a_b_c.dwg"},
      {L"a...b", L"a_.b.dwg"},      {L"2.5", L"2.5.dwg"},   {L"地下1", L"地下1.dwg"},
  };
  for (const auto& c : cases) {
    CString file;
    EXPECT_EQ(CProject_FloorOperate::CreateNewDWGFile(c.name, file), 1) << CString(c.name).ToUtf8();
    EXPECT_EQ(file.ToUtf8(), CString(c.file).ToUtf8()) << CString(c.name).ToUtf8();
    EXPECT_EQ(Read(ProjectFile(file.ToUtf8())), kTemplateBytes) << file.ToUtf8();
  }
  // The two databases and the template under sys belong to the fixture; the rest are the nine
  // drawings made above.
  EXPECT_EQ(Files(Folder().path()),
            "2.5.dwg 2_3.dwg _.dwg ____etc_x.dwg ____x.dwg _abs.dwg a_.b.dwg a_b_c.dwg project.db sys/SysData/Tem.dwg "
            "sysdata.db 地下1.dwg ")
      << "nothing outside the folder, no subfolder";
}

TEST_F(FloorDrawings, AMissingTemplateIsReported) {
  KtMfc::Fun::SetSysDataPath(Folder().File(L"nowhere"));
  testsupport::SinkCapture sinks;
  CString file = L"left over";
  EXPECT_EQ(CProject_FloorOperate::CreateNewDWGFile(L"7", file), 0);
  // The old text must be cleared, so a caller cannot take it for a new drawing's name.
  EXPECT_EQ(file, L"");
  EXPECT_FALSE(fs::exists(ProjectFile("7.dwg")));
  ASSERT_EQ(sinks.diagnostics.size(), 1u);
  EXPECT_NE(sinks.diagnostics[0].message.find(L"Tem.dwg"), std::wstring::npos);
}

TEST_F(FloorDrawings, WithoutAProjectThereIsNoFolder) {
  // The target folder comes from the open project, so closing the connection leaves nowhere to
  // copy to.
  CConnectManager::Instance()->DisConnectDataBase(CKtDataBase::DB_Project);
  CString file = L"left over";
  EXPECT_EQ(CProject_FloorOperate::CreateNewDWGFile(L"7", file), 0);
  EXPECT_EQ(file, L"");
}

}  // namespace
