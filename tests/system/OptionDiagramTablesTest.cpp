/*
 * Tests the lookup, insert and save calls for option diagrams in csfvectordiagram and its twin
 * csfvectordiagram_gj, which has no mode column. The fixture fills both with nearly the same rows,
 * whose other columns are derived from the id, so a result can be checked by ids alone. Lookups in
 * the first table also depend on the rebar mode held by the CVQComponentManager singleton; it is
 * released around each test, and Use11G switches it. Rows of another mode, type or parameter act
 * as decoys that a correct lookup leaves out. Two kinds of selection are compared: by code groups
 * of a term and by the whole code text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AccessSysData_CsfvectordiagramTable.h"
#include "AccessSysData_Csfvectordiagram_GjTable.h"
#include "ConnectManager.h"
#include "ProjectFixture.h"
#include "StatementCheck.h"
#include "SysTestSupport.h"
#include "VQComponentManager.h"

namespace {

using Kind = CKtDataBase;
using Field = CSysCsfvectordiagramTable::CFieldInfo;
using GjField = CSysCsfvectordiagram_GjTable::CFieldInfo;
using systest::Ids;

// One row of "csfvectordiagram": type 101, parameter "P", drawing empty.
std::vector<CString> Row(int id, int mode, const wchar_t* code, int comtype = 101, const wchar_t* parm = L"P") {
  // Other columns follow from the id: row 4 has value 40, display text "view4" and message "msg4";
  // row 12 has value 120. The tests below rely on this when they ask by value.
  CString text;
  text.Format(L"%d", id);
  CString value;
  value.Format(L"%d", id * 10);
  CString view = L"view" + text;
  // The order must be that of the table's columns, because GjRow removes the mode by its field
  // index.
  return {text, CString(std::to_wstring(comtype)), parm, CString(std::to_wstring(mode)), value, code, view, L"",
          L"msg" + text};
}

// The same without the mode, for "csfvectordiagram_gj".
std::vector<CString> GjRow(int id, const wchar_t* code, int comtype = 101, const wchar_t* parm = L"P") {
  // The mode passed here is arbitrary, as the next step removes it again.
  std::vector<CString> row = Row(id, 0, code, comtype, parm);
  // Dropping this one element moves the later ones forward, leaving eight values for the eight
  // columns of the twin table.
  row.erase(row.begin() + Field::gangjin_mode_Idx);
  return row;
}

// Shared rows for both tables. Ids 1 to 11 carry the codes below, and 12 to 15 each test one
// further condition, so changing a row here affects the expected ids in many tests.
class OptionDiagrams : public testsupport::ProjectFixture {
 protected:
  // Codes of the rows 1 to 11 of the project's mode 0, in id order.
  static constexpr const wchar_t* kCodes[] = {L"c1|c2", L"c3|c4", L"c1&c2", L"c1|c2&c5|c6", L"c1&c6", L"c2&c5",
                                              L"-1",    L"a&b&c", L"C1",    L"c1&|x",       L""};

  void SetUp() override {
    ProjectFixture::SetUp();
    // A manager of this project: the rebar mode 0, as it has no setting.
    CVQComponentManager::Release();
    testsupport::Rows rows;
    rows.push_back(Row(14, 0, L"c1"));  // stored before the lower ids
    // Ids start at 1 while the array starts at 0, so row 1 has kCodes[0] and row 11 the empty
    // code.
    for (int i = 0; i < 11; ++i) rows.push_back(Row(i + 1, 0, kCodes[i]));
    rows.push_back(Row(12, 1, L"c1"));                // the other rebar mode
    rows.push_back(Row(13, 0, L"c1", 102));           // another component type
    rows.push_back(Row(15, 0, L"c1", 101, L"Other"));  // another parameter
    CreateTable<CSysCsfvectordiagramTable>(Kind::DB_SysData, rows);
    testsupport::Rows gjRows;
    // Rows 12 and 15 have no counterpart here. This table thus holds 13 rows, 12 of them for type
    // 101 and parameter "P", against 15 rows in the first table.
    for (int i = 0; i < 11; ++i) gjRows.push_back(GjRow(i + 1, kCodes[i]));
    gjRows.push_back(GjRow(14, L"c1"));
    gjRows.push_back(GjRow(13, L"c1", 102));
    CreateTable<CSysCsfvectordiagram_GjTable>(Kind::DB_SysData, gjRows);
  }
  void TearDown() override {
    // The singleton outlives a test. Without the release, a mode set by Use11G could carry over
    // into whatever runs next in the same process.
    CVQComponentManager::Release();
    ProjectFixture::TearDown();
  }

  // Makes the lookups in csfvectordiagram read rows of mode 1, which here means row 12 only. It
  // also affects accessors that already exist.
  static void Use11G() {
    CVQComponentManager::Instance()->SetProjectGangJinMode(CAccessProject_ProjectInfoTable::GangJinMode_11G);
  }
};

// Before C++17, a static constexpr array that is indexed at run time needs this definition outside
// the class, or linking fails. From C++17 on it is redundant but still allowed.
constexpr const wchar_t* OptionDiagrams::kCodes[];

// The term names the options chosen so far; a row stays when its first code
// group holds the first code and, with two groups, its second group the
// second code.
TEST_F(OptionDiagrams, TermSelectsRowsByTheirCodeGroups) {
  // Rows come in table order; row 14 (code c1) is stored first in
  // "csfvectordiagram" and last in "csfvectordiagram_gj".
  const struct {
    // The part before the first "&" is the first code and the next part the second; without an "&"
    // the second code is empty. That is why "c1" drops row 3 (c1&c2) but keeps row 10, whose
    // second group "|x" contains an empty code.
    const wchar_t* term;
    // For "c1&c5", row 5 (c1&c6) fails on its second group and row 6 (c2&c5) on its first. Row 7,
    // with code "-1", is no wildcard in this selection: it appears only when the term itself is
    // "-1". Row 11 stays out even for the empty term, although its code is empty too.
    std::vector<int> kept;  // of the rows 1 to 11
    bool keepsRow14;
  } cases[] = {
      {L"c1", {1, 10}, true},       // c1|c2; c1&|x has an empty second code
      {L"c1&c5", {1, 4}, true},     // c1|c2 (one group) and c1|c2&c5|c6
      {L"c1&c5&c9", {1, 4}, true},  // parts after the second are not read
      {L"a&b", {8}, false},         // a&b&c is judged on a and b
      {L"a", {}, false},
      {L"C1", {9}, false},  // case counts
      {L"-1", {7}, false},
      {L"c3", {2}, false},
      {L"", {}, false},  // an empty term keeps no row
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(CString(c.term).ToUtf8());
    std::vector<int> kept = c.kept;
    // Ids are compared in sequence, so row 14 has to go to the front here and to the back for the
    // twin table.
    if (c.keepsRow14) kept.insert(kept.begin(), 14);
    {
      CAccessSysData_CsfvectordiagramTable access;
      const std::unique_ptr<NDataModelDataSet> set(access.GetTermDiagramDataSet(101, L"P", c.term));
      ASSERT_NE(set, nullptr);
      EXPECT_EQ(Ids(*set, Field::id), kept);
      // Rows filtered out in memory must not be marked as deleted, since a later save of the set
      // would then remove them from the table.
      EXPECT_EQ(set->GetRowCount(NDataBuffer_Delete), 0) << "left-out rows are not kept for writing";
    }
    const std::unique_ptr<NDataModelDataSet> gj(CSysDataCsfvectordiagramGjOpr::GetTermDiagramDataSet(101, L"P", c.term));
    ASSERT_NE(gj, nullptr);
    std::vector<int> gjKept = c.kept;
    if (c.keepsRow14) gjKept.push_back(14);
    EXPECT_EQ(Ids(*gj, GjField::id), gjKept);
  }
  EXPECT_EQ(testsupport::RawScalar(SysDataPath(), "select count(*) from csfvectordiagram"), "15") << "table unchanged";
}

TEST_F(OptionDiagrams, TermSelectionOfTheOtherModeWhenTheProjectUsesIt) {
  Use11G();
  CAccessSysData_CsfvectordiagramTable access;
  const std::unique_ptr<NDataModelDataSet> set(access.GetTermDiagramDataSet(101, L"P", L"c1"));
  ASSERT_NE(set, nullptr);
  // Row 12 alone has mode 1. The braces build a list with the single element 12, not twelve zeros.
  EXPECT_EQ(Ids(*set, Field::id), std::vector<int>{12});
}

// The whole code text equals the given code or is "-1", by id.
TEST_F(OptionDiagrams, CodeSelectionTakesTheExactCodeOrEveryOption) {
  CAccessSysData_CsfvectordiagramTable access;
  std::unique_ptr<NDataModelDataSet> set(access.GetCSFVectorDiagramDataSet(101, L"P", L"c1"));
  ASSERT_NE(set, nullptr);
  // Row 1 (c1|c2) and row 9 (C1) are not equal to "c1" as whole texts. Row 7 joins through its
  // "-1", and row 14 comes last because of the sorting by id, although it was stored first.
  EXPECT_EQ(Ids(*set, Field::id), (std::vector<int>{7, 14}));
  set.reset(access.GetCSFVectorDiagramDataSet(101, L"P", L"-1"));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(Ids(*set, Field::id), std::vector<int>{7}) << "only the rows for every option, of the project's mode";
  // A code that no row has still finds the row marked "-1", so an unknown option does not give an
  // empty result here.
  set.reset(access.GetCSFVectorDiagramDataSet(101, L"P", L"zz"));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(Ids(*set, Field::id), std::vector<int>{7});

  // The accessor was created before the switch and still follows it, so the mode is looked up on
  // each call rather than kept from construction. Mode 1 has no "-1" row, which leaves row 12
  // alone.
  Use11G();
  set.reset(access.GetCSFVectorDiagramDataSet(101, L"P", L"c1"));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(Ids(*set, Field::id), std::vector<int>{12});
}

TEST_F(OptionDiagrams, RebarCodeMinusOneGivesEveryDiagramOfTheParameter) {
  std::unique_ptr<NDataModelDataSet> set(CSysDataCsfvectordiagramGjOpr::GetCSFVectorDiagramDataSet(101, L"P", L"-1"));
  ASSERT_NE(set, nullptr);
  // Here "-1" lifts the condition on the code altogether, unlike in the other table, where it
  // finds only rows storing "-1". The 12 rows are ids 1 to 11 and 14; row 13 is of type 102.
  EXPECT_EQ(set->GetRowCount(), 12);
  set.reset(CSysDataCsfvectordiagramGjOpr::GetCSFVectorDiagramDataSet(101, L"P", L"c1"));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(Ids(*set, GjField::id), (std::vector<int>{7, 14}));
}

TEST_F(OptionDiagrams, DrawingsAreReadAsBytesOfTheProjectsMode) {
  // The zero bytes at the start and in the middle would cut the drawing short if it were handled
  // as text at any point.
  const std::vector<unsigned char> bytes = {0x00, 0x01, 0xfe, 0x00, 0x7f};
  systest::WriteBytes(Kind::DB_SysData, Field::table_name, Field::VectorGraph, L"id=4", bytes);
  systest::WriteBytes(Kind::DB_SysData, GjField::table_name, GjField::VectorGraph, L"id=4", bytes);
  CAccessSysData_CsfvectordiagramTable access;
  CAccessSysData_Csfvectordiagram_GjTable gjAccess;
  // Wraps one reading call, takes over the buffer and compares the content. The result is tested
  // first, so a failed read never gets as far as building a range from the pointer and length.
  const auto readsBytes = [&](auto read) {
    void* buffer = nullptr;
    int length = 0;
    const int result = read(buffer, length);
    // The buffer belongs to the caller and is released as an array, hence the BYTE[] form.
    const std::unique_ptr<BYTE[]> owned(static_cast<BYTE*>(buffer));
    return result && std::vector<unsigned char>(owned.get(), owned.get() + length) == bytes;
  };
  EXPECT_TRUE(readsBytes([&](void*& b, int& l) { return access.GetVectorGraph(4, b, l); }));
  // The extra argument, 9 here and 0 in the typed call below, does not keep row 4 from being
  // found.
  EXPECT_TRUE(readsBytes([&](void*& b, int& l) { return access.GetVectorGraph(4, 9, b, l); }));
  // Finds the same row by type and value: 40 is ten times id 4.
  EXPECT_TRUE(readsBytes([&](void*& b, int& l) { return access.GetVectorGraph_VectorID(101, 40, b, l); }));
  EXPECT_TRUE(readsBytes([&](void*& b, int& l) { return gjAccess.GetVectorGraph(4, b, l); }));
  EXPECT_TRUE(readsBytes([&](void*& b, int& l) { return CSysDataCsfvectordiagramGjOpr::GetVectorGraph(4, b, l); }));
  unsigned char* bytesOut = nullptr;
  int length = 0;
  ASSERT_TRUE(CSysDataCsfvectordiagramGjOpr::GetVectorGraph(4, 0, bytesOut, length));
  const std::unique_ptr<unsigned char[]> owned(bytesOut);
  EXPECT_EQ(std::vector<unsigned char>(bytesOut, bytesOut + length), bytes);

  // Without a row the outputs stay as they were: an unknown id, or the row
  // of the other mode.
  char mark = 0;
  // A recognisable address and length, so that "left untouched" can be told from "set to null and
  // 0". The buffer is not owned and must not be freed.
  void* buffer = &mark;
  length = -7;
  EXPECT_EQ(access.GetVectorGraph(99, buffer, length), 0);
  // Row 12 exists but has mode 1, and value 120 in the next call belongs to it as well; both stay
  // hidden while the project is in mode 0.
  EXPECT_EQ(access.GetVectorGraph(12, buffer, length), 0);
  EXPECT_EQ(access.GetVectorGraph_VectorID(101, 120, buffer, length), 0);
  EXPECT_EQ(gjAccess.GetVectorGraph(99, buffer, length), 0);
  EXPECT_EQ(buffer, &mark);
  EXPECT_EQ(length, -7);
}

TEST_F(OptionDiagrams, MessageAndDisplayTextByValueOfTheProjectsMode) {
  CAccessSysData_CsfvectordiagramTable access;
  CString text = L"unchanged";
  EXPECT_NE(access.GetMsg(40, text), 0);
  EXPECT_EQ(text, L"msg4");
  EXPECT_NE(access.GetVectorName(40, text), 0);
  EXPECT_EQ(text, L"view4");
  // Reset, because the successful calls above have overwritten it and the two failing ones must be
  // seen to leave it alone.
  text = L"unchanged";
  EXPECT_EQ(access.GetMsg(120, text), 0) << "a row of the other mode";
  EXPECT_EQ(access.GetVectorName(999, text), 0);
  EXPECT_EQ(text, L"unchanged");
  Use11G();
  // Value 120, refused just before, is now found by the same accessor object, since the mode has
  // changed in between.
  EXPECT_NE(access.GetMsg(120, text), 0);
  EXPECT_EQ(text, L"msg12");
}

TEST_F(OptionDiagrams, InsertTakesTheNextIdAndLeavesTheOtherColumnsNull) {
  // Raises the largest id to 57 while the table still has 15 rows, so an id derived from the row
  // count would give 16 and not 58.
  ASSERT_TRUE(systest::Execute(Kind::DB_SysData, L"update csfvectordiagram set id=57 where id=15"));
  CAccessSysData_CsfvectordiagramTable access;
  EXPECT_EQ(access.InsertCSFVector(), 58);
  // Exactly one row must have the new id and null in the eight remaining columns; the caller fills
  // them in later by other means.
  EXPECT_EQ(testsupport::RawScalar(SysDataPath(),
                                   "select count(*) from csfvectordiagram where id=58 and comtype is null and parmname"
                                   " is null and gangjin_mode is null and valuevectorid is null and csflibcode is null"
                                   " and viewtext is null and vectorgraph is null and msg is null"),
            "1");
  // The second call sees the row left by the first, so successive ids do not collide.
  EXPECT_EQ(access.InsertCSFVector(), 59);

  ASSERT_TRUE(systest::Execute(Kind::DB_SysData, L"delete from csfvectordiagram_gj"));
  CAccessSysData_Csfvectordiagram_GjTable gjAccess;
  // Over no rows, max(id) is null and not a number. The insert has to recognise this case and
  // begin with 1.
  EXPECT_EQ(gjAccess.InsertCSFVector(), 1) << "an empty table starts at 1";
}

// A largest id below zero is a largest id like any other: the next one
// follows it.
TEST_F(OptionDiagrams, InsertFollowsALargestIdBelowZero) {
  // Together with the empty table above, this separates "no largest id" from "largest id not above
  // zero": -1 is followed by 0 and -5 by -4, never by 1. An id of 0 is therefore a valid answer.
  const struct {
    const wchar_t* largest;
    int next;
  } cases[] = {{L"-1", 0}, {L"-5", -4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(CString(c.largest).ToUtf8());
    ASSERT_TRUE(systest::Execute(Kind::DB_SysData, L"delete from csfvectordiagram"));
    ASSERT_TRUE(systest::Execute(Kind::DB_SysData, CString(L"insert into csfvectordiagram (id, parmname, gangjin_mode)"
                                                           L" values (") + c.largest + L", 'P', 0)"));
    ASSERT_TRUE(systest::Execute(Kind::DB_SysData, L"delete from csfvectordiagram_gj"));
    ASSERT_TRUE(systest::Execute(Kind::DB_SysData,
                                 CString(L"insert into csfvectordiagram_gj (id) values (") + c.largest + L")"));
    EXPECT_EQ(CAccessSysData_CsfvectordiagramTable().InsertCSFVector(), c.next);
    EXPECT_EQ(CAccessSysData_Csfvectordiagram_GjTable().InsertCSFVector(), c.next);
    // Two rows are the one seeded above and the one just inserted; both tables are emptied at the
    // start of each case.
    EXPECT_EQ(testsupport::RawScalar(SysDataPath(), "select count(*) from csfvectordiagram"), "2");
    EXPECT_EQ(testsupport::RawScalar(SysDataPath(), "select count(*) from csfvectordiagram_gj"), "2");
  }
}

// An insert the database refuses hands out no id and leaves no row.
TEST_F(OptionDiagrams, RefusedInsertAnswersMinusOne) {
  // The trigger stops the insert after the statement has been accepted, so the failure comes from
  // running it and not from a missing table or connection.
  ASSERT_TRUE(systest::Execute(Kind::DB_SysData,
                               L"create trigger refuse before insert on csfvectordiagram_gj begin"
                               L" select raise(abort, 'refused'); end"));
  CAccessSysData_Csfvectordiagram_GjTable access;
  EXPECT_EQ(access.InsertCSFVector(), -1);
  // 14 is the largest id the fixture stored in this table, so no row with a higher id was left
  // behind.
  EXPECT_EQ(testsupport::RawScalar(SysDataPath(), "select max(id) from csfvectordiagram_gj"), "14");
}

// A set read whole is bound to its table: the host's edits are written back.
TEST_F(OptionDiagrams, SetReadWholeIsSavedBack) {
  CAccessSysData_CsfvectordiagramTable access;
  std::unique_ptr<NDataModelDataSet> read(access.GetDataSet());
  ASSERT_NE(read, nullptr);
  // The accessor returns the base type, while SaveDataSet and its edits work on a CSQLDataSet. The
  // cast is checked, because the object has to be of that type for saving.
  auto* set = dynamic_cast<CSQLDataSet*>(read.get());
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->GetRowCount(), 15);
  // Rows follow the stored order: row 1 is id 14 and row 2 is id 1. The edit comes before the
  // deletion, so both numbers refer to the set as it was read.
  set->SetAsString(Field::Msg, 2, L"edited");
  set->DeleteRow(1);
  EXPECT_EQ(access.SaveDataSet(set), 1);
  EXPECT_EQ(testsupport::RawScalar(SysDataPath(), "select msg from csfvectordiagram where id=1"), "edited");
  EXPECT_EQ(testsupport::RawScalar(SysDataPath(), "select count(*) from csfvectordiagram"), "14");

  CAccessSysData_Csfvectordiagram_GjTable gjAccess;
  std::unique_ptr<NDataModelDataSet> gjRead(gjAccess.GetDataSet());
  ASSERT_NE(gjRead, nullptr);
  auto* gj = dynamic_cast<CSQLDataSet*>(gjRead.get());
  ASSERT_NE(gj, nullptr);
  const int row = gj->InsertRow(0);
  // Only the id is filled in; the save must accept a new row whose other columns were never set.
  gj->SetAsInteger(GjField::id, row, 500);
  EXPECT_EQ(gjAccess.SaveDataSet(gj), 1);
  EXPECT_EQ(testsupport::RawScalar(SysDataPath(), "select count(*) from csfvectordiagram_gj where id=500"), "1");
}

TEST_F(OptionDiagrams, WithoutTheSystemDatabase) {
  // Obtained while the database is still connected, so that a proper set is at hand for the
  // failing saves below.
  std::unique_ptr<CSQLDataSet> unsaved(CAccessSysData_CsfvectordiagramTable().GetEmptyDataSet());
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_SysData));
  CAccessSysData_CsfvectordiagramTable access;
  CAccessSysData_Csfvectordiagram_GjTable gjAccess;
  EXPECT_EQ(access.GetDataSet(), nullptr);
  EXPECT_EQ(gjAccess.GetDataSet(), nullptr);
  EXPECT_EQ(access.GetTermDiagramDataSet(101, L"P", L"c1"), nullptr);
  EXPECT_EQ(gjAccess.GetCSFVectorDiagramDataSet(101, L"P", L"-1"), nullptr);
  EXPECT_EQ(access.InsertCSFVector(), -1);
  EXPECT_EQ(gjAccess.InsertCSFVector(), -1);
  // Gives the set something to write. The 0 below then means that a pending row could not be
  // saved.
  unsaved->InsertRow(0);
  EXPECT_EQ(access.SaveDataSet(unsaved.get()), 0) << "nothing could be written";
  EXPECT_EQ(gjAccess.SaveDataSet(unsaved.get()), 0);
  CString text = L"unchanged";
  EXPECT_EQ(access.GetMsg(40, text), 0);
  EXPECT_EQ(text, L"unchanged");
  const std::unique_ptr<CSysCsfvectordiagram_GjTable> empty(gjAccess.GetEmptyDataSet());
  ASSERT_NE(empty, nullptr);
  // Eight fields, one fewer than csfvectordiagram because the mode is absent. The empty set comes
  // from the declared columns and needs no connection.
  EXPECT_EQ(empty->GetFieldCount(), 8);
}

TEST_F(OptionDiagrams, StatementsPrepare) {
  // No tables are created here, since the fixture has already made both.
  testsupport::ExpectStatementsPrepare<CAccessSysData_CsfvectordiagramTable>(Kind::DB_SysData);
  testsupport::ExpectStatementsPrepare<CAccessSysData_Csfvectordiagram_GjTable>(Kind::DB_SysData);
}

// The texts the host reads with GetSql.
TEST(OptionDiagramStatements, PublishedTexts) {
  using Csf = CAccessSysData_CsfvectordiagramTable;
  using Gj = CAccessSysData_Csfvectordiagram_GjTable;
  // GetSql is static and runs without a fixture, so the texts do not depend on a project or a
  // database.
  EXPECT_EQ(Csf::GetSql(1),
            L" select vectorgraph from csfvectordiagram where comtype=? and valuevectorid=? and gangjin_mode=?;");
  EXPECT_EQ(Csf::GetSql(2), L" select viewtext from csfvectordiagram where valuevectorid = ? and gangjin_mode = ?;");
  // The comparison is exact, including the two blanks after "select".
  EXPECT_EQ(Csf::GetSql(3), L" select  max(id) from csfvectordiagram;");
  EXPECT_EQ(Csf::GetSql(6), L" select vectorgraph from csfvectordiagram where id = ? and gangjin_mode = ?;");
  EXPECT_EQ(Csf::GetSql(8), L" select msg from csfvectordiagram where valuevectorid = ? and gangjin_mode = ?;");
  // Only the condition and the order are checked, by searching for them inside the text; the
  // column list in front may change without failing this. It is this "or" that adds the "-1" rows
  // to the code selection.
  EXPECT_NE(Csf::GetSql(5).find(L" where comtype = ? and parmname = ? and gangjin_mode = ? and (csflibcode = ? or "
                                L"csflibcode = '-1') order by id"),
            std::wstring::npos);
  // Numbers without a statement give an empty text. Those in use keep the numbering of the other
  // class, with 3 for the largest id and 6 for the drawing by id, the latter without a mode
  // condition because the table has no such column.
  EXPECT_EQ(Gj::GetSql(1), L"");
  EXPECT_EQ(Gj::GetSql(2), L"");
  EXPECT_EQ(Gj::GetSql(3), L" select  max(id) from csfvectordiagram_gj;");
  EXPECT_EQ(Gj::GetSql(6), L" select vectorgraph from csfvectordiagram_gj where id = ?;");
  EXPECT_EQ(Gj::GetSql(9), L"");
}

}  // namespace
