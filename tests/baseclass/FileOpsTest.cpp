/*
 * Runs the file helpers of KtMfc::Fun against real files: the existence check, the copy with and
 * without overwriting, and the system-data folder. Tests that need files make them in a
 * TempFolder, which is removed with its content at the end. Paths go in with forward slashes
 * through Wide or with backslashes through Backslashed, as both must reach the same file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "KtMfcFun.h"
#include "TempFolder.h"

using testsupport::TempFolder;

namespace {

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

CString Wide(const std::filesystem::path& p) { return CString::FromUtf8(p.string()); }

CString Backslashed(const std::filesystem::path& p) {
  CString s = Wide(p);
  s.Replace(L'/', L'\\');
  return s;
}

TEST(CheckFile, TellsWhetherSomethingExists) {
  TempFolder folder;
  const auto file = folder.Write("楼层1.dwg", "x");
  EXPECT_NE(KtMfc::Fun::CheckFile(Wide(file)), 0);
  EXPECT_NE(KtMfc::Fun::CheckFile(Backslashed(file)), 0);
  EXPECT_NE(KtMfc::Fun::CheckFile(Wide(folder.path())), 0);
  EXPECT_EQ(KtMfc::Fun::CheckFile(Wide(folder.path() / "楼层1_1.dwg")), 0);
  EXPECT_EQ(KtMfc::Fun::CheckFile(L""), 0);
}

TEST(CopySimFile, CopiesAndReplacesOnlyWhenAsked) {
  TempFolder folder;
  // The length 13 counts 7 letters, the zero byte and 5 letters. Without it the text would end at
  // the zero byte, and a copy that stops there would pass.
  const auto source = folder.Write("Tem.dwg", std::string("drawing\0bytes", 13));
  const auto target = folder.path() / "1.dwg";

  EXPECT_EQ(KtMfc::Fun::CopySimFile(Backslashed(source), Backslashed(target), 1), 1);
  EXPECT_EQ(ReadAll(target), std::string("drawing\0bytes", 13));

  folder.Write("1.dwg", "mine");
  EXPECT_EQ(KtMfc::Fun::CopySimFile(Wide(source), Wide(target), 0), 0);
  EXPECT_EQ(ReadAll(target), "mine");
  EXPECT_EQ(KtMfc::Fun::CopySimFile(Wide(source), Wide(target), 1), 1);
  EXPECT_EQ(ReadAll(target), std::string("drawing\0bytes", 13));

  EXPECT_EQ(KtMfc::Fun::CopySimFile(Wide(folder.path() / "none.dwg"), Wide(folder.path() / "2.dwg"), 1), 0);
  EXPECT_EQ(KtMfc::Fun::CopySimFile(Wide(source), Wide(folder.path() / "no" / "3.dwg"), 1), 0);
}

class SysDataPathTest : public ::testing::Test {
 protected:
  // The folder set by a test outlives it, so the empty text brings back the default even after a
  // failed ASSERT.
  ~SysDataPathTest() override { KtMfc::Fun::SetSysDataPath(L""); }
};

TEST_F(SysDataPathTest, DefaultsToTheProgramFolder) {
  const CString folder = KtMfc::Fun::GetSysDataPath();
  ASSERT_FALSE(folder.IsEmpty());
  EXPECT_NE(folder.Right(1), CString(L"/"));
  // glibc gives the running program's file name here, so finding it proves that the folder is the
  // program's own.
  EXPECT_NE(KtMfc::Fun::CheckFile(folder + L"/" + CString::FromUtf8(program_invocation_short_name)), 0);
}

TEST_F(SysDataPathTest, TheHostsFolderServesTheDrawingTemplate) {
  TempFolder folder;
  std::filesystem::create_directory(folder.path() / "SysData");
  folder.Write("SysData/Tem.dwg", "template");

  // The trailing backslash must be gone when the path is read back, since callers add their own.
  KtMfc::Fun::SetSysDataPath(Backslashed(folder.path()) + L"\\");
  EXPECT_EQ(KtMfc::Fun::GetSysDataPath(), Backslashed(folder.path()));
  const CString target = Wide(folder.path() / "B1.dwg");
  EXPECT_EQ(KtMfc::Fun::CopySimFile(KtMfc::Fun::GetSysDataPath() + L"\\SysData\\Tem.dwg", target, 1), 1);
  EXPECT_EQ(ReadAll(folder.path() / "B1.dwg"), "template");

  KtMfc::Fun::SetSysDataPath(L"");
  EXPECT_NE(KtMfc::Fun::GetSysDataPath(), Backslashed(folder.path()));
}

}  // namespace
