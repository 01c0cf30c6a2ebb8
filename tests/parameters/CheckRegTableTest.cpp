/*
 * Tests how a check text is looked up by name, and how it is composed from several stored texts
 * when the name begins with two '#'. The fixture stores six rows in the system database, and the
 * tests query them through the accessor; two text helpers are tested on their own, without the
 * fixture. A plain name that is not found returns 0 and leaves the output alone, while a composite
 * name returns 1 and overwrites it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AccessSysData_CheckRegTable.h"
#include "ConnectManager.h"
#include "ProjectFixture.h"

namespace {

using Kind = CKtDataBase;

// The protected composition steps, for the cases that reach them directly.
class CheckRegAccess : public CAccessSysData_CheckRegTable {
 public:
  using CAccessSysData_CheckRegTable::GetDataSet;
  using CAccessSysData_CheckRegTable::IsSteel;
  using CAccessSysData_CheckRegTable::ReplaceJb;
};

// There is no row D, so D serves as the missing part. B+C and ##A|B are stored next to A, B and C,
// which lets a test tell a text stored whole from one put together from parts.
class CheckRegTable : public testsupport::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    CreateTable<CSysCheckRegTable>(Kind::DB_SysData, {{L"1", L"A", L"0", L"a+", L""},
                                                      {L"2", L"B", L"0", L"b*", L""},
                                                      {L"3", L"C", L"0", L"c?", L""},
                                                      {L"4", L"##A|B", L"0", L"whole", L""},
                                                      {L"5", L"B+C", L"0", L"sum", L""},
                                                      {L"6", L"#A", L"0", L"one hash", L""}});
  }
};

TEST_F(CheckRegTable, CompositeNamesAreComposedFromTheirParts) {
  // The name is split at '|' first, then at "//", then at '+'. For ##C//A+B the left part gives c?
  // and the right one, not stored as A+B, gives (a+\+b*); joined they are (c?\/(a+\+b*)). Parts
  // joined by '|' get no parentheses.
  const struct {
    const wchar_t* name;
    const wchar_t* text;
  } cases[] = {
      {L"###A", L"a+"},                      // composite, stripped to A
      {L"##A|B", L"whole"},                  // stored whole
      {L"##A|D", L"a+|"},                    // a missing part leaves its separator
      {L"##A+C", L"(a+\\+c?)"},
      {L"##A//C", L"(a+\\/c?)"},
      {L"##A//B+C", L"(a+\\/sum)"},          // "B+C" is stored whole
      {L"##C//A+B", L"(c?\\/(a+\\+b*))"},
      {L"##A|C//B|A+C", L"a+|(c?\\/b*)|(a+\\+c?)"},
      {L"##D", L""},                         // composite: 1 even when nothing is found
  };
  CAccessSysData_CheckRegTable access;
  for (const auto& c : cases) {
    // The preset text shows that a composite name writes its output even when nothing is found:
    // ##D must turn it into an empty text.
    CString text = L"untouched";
    EXPECT_EQ(access.GetCheckRegInfo(c.name, text), 1) << CString(c.name).ToUtf8();
    EXPECT_EQ(text, c.text) << CString(c.name).ToUtf8();
    EXPECT_EQ(access.GetRegValue(c.name), c.text) << CString(c.name).ToUtf8();
  }
  // One '#' makes a plain name.
  CString text;
  EXPECT_NE(access.GetCheckRegInfo(L"#A", text), 0);
  EXPECT_EQ(text, L"one hash");
  text = L"untouched";
  EXPECT_EQ(access.GetCheckRegInfo(L"#D", text), 0);
  EXPECT_EQ(text, L"untouched");
}

// Plain names must match exactly: neither the lower-case a nor A with a space behind it finds row
// A.
TEST_F(CheckRegTable, PlainNamesAreLookedUpWhole) {
  CAccessSysData_CheckRegTable access;
  CString text = L"untouched";
  EXPECT_EQ(access.GetRegInfo(L"a", text), 0);
  EXPECT_EQ(access.GetRegInfo(L"A ", text), 0);
  EXPECT_EQ(text, L"untouched");
  ASSERT_NE(access.GetRegInfo(L"B", text), 0);
  EXPECT_EQ(text, L"b*");
  CheckRegAccess all;
  const std::unique_ptr<NDataModelDataSet> rows(all.GetDataSet());
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->GetRowCount(), 6);
  EXPECT_EQ(rows->GetAsString(CSysCheckRegTable::CFieldInfo::checkreg_info_Idx, 4), L"whole");

  CConnectManager::Instance()->DisConnectDataBase(Kind::DB_SysData);
  CAccessSysData_CheckRegTable closed;
  EXPECT_EQ(closed.GetRegInfo(L"A", text), 0);
  EXPECT_EQ(closed.GetRegValue(L"A"), L"");
  // With the database closed both parts are empty, but the parentheses and the escaped plus are
  // still composed.
  EXPECT_EQ(closed.GetRegValue(L"##A+B"), L"(\\+)");
}

// Ranges ending in G or E count as steel, the one ending in F does not. The replacement works on
// pairs and on each occurrence: BF, CF, EF, BF become H, I, J, H.
TEST(CheckRegText, SteelRangesAndReplacements) {
  CheckRegAccess access;
  EXPECT_EQ(access.IsSteel(L"^[A-G]\\d+$"), 1);
  EXPECT_EQ(access.IsSteel(L"[A-E]"), 1);
  EXPECT_EQ(access.IsSteel(L"[A-F]"), 0);
  CString text = L"BFCFEFBF";
  access.ReplaceJb(text);
  EXPECT_EQ(text, L"HIJH");
}

}  // namespace
