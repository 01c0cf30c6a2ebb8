/*
 * Runs the access classes for steel diagrams, their libraries and their parameters against small
 * tables in the system database. The fixture fills the three tables afresh for each test, and the
 * expected ids, texts and counts are worked out from those rows. Results that come back as raw
 * pointers go into a unique_ptr, because the caller owns them. The tests also fix how failure is
 * told: a null set, 0, -1 or an empty text, with output arguments left as they were.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AccessSysData_SteelDiagramTable.h"
#include "AccessSysData_SteelDiagram_LibTable.h"
#include "AccessSysData_SteelDiagram_ParamsTable.h"
#include "CTiming.h"
#include "ConnectManager.h"
#include "ProjectFixture.h"
#include "StatementCheck.h"
#include "SysTestSupport.h"

namespace {

using Kind = CKtDataBase;
using Shape = CSysSteelDiagramTable::CFieldInfo;
using Lib = CSysSteelDiagram_LibTable::CFieldInfo;
using testsupport::RawScalar;
using systest::Ids;

class SteelDiagrams : public testsupport::ProjectFixture {
 protected:
  // Library and parameter rows are listed out of order, so the sorted results expected in the
  // tests do not just repeat the order of insertion. Shapes sit in libraries 299, 300, 399 and 400
  // to cover both sides of the range test. A row added here changes the counts and id lists in
  // several tests.
  void SetUp() override {
    ProjectFixture::SetUp();
    // id, parentid, libname
    CreateTable<CSysSteelDiagram_LibTable>(Kind::DB_SysData, {{L"300", L"-1", L"rebar"},
                                                              {L"3", L"-1", L"first"},
                                                              {L"301", L"3", L"child b"},
                                                              {L"30", L"3", L"child a"},
                                                              {L"400", L"300", L"grandchild"}});
    // id, libid, formula, defaultheight, diagram, scriptformula
    CreateTable<CSysSteelDiagramTable>(Kind::DB_SysData, {{L"1", L"300", L"L1+L2", L"60", L"", L"S1"},
                                                          {L"2", L"399", L"L", L"60", L"", L"S2"},
                                                          {L"3", L"299", L"H", L"50", L"", L"S2"},
                                                          {L"4", L"400", L"A", L"40", L"", L""},
                                                          {L"7", L"300", L"B", L"40", L"", L"S7"}});
    // sdid, id, parmname, scriptparm
    CreateTable<CSysSteelDiagram_ParamsTable>(Kind::DB_SysData, {{L"3", L"1", L"c", L"sc"},
                                                                 {L"1", L"1", L"a", L"sa"},
                                                                 {L"2", L"1", L"b", L"sb"},
                                                                 {L"1", L"2", L"L", L"sl"}});
  }
};

// A parentid of -1 marks the first level, which gives 3 and 300. The children of 3 are 30 and 301,
// sorted by id, and 400 stays out because its parent is 300. Library 30 has no children and still
// gives a set, with zero rows; null is kept for a failed query.
TEST_F(SteelDiagrams, LibraryTreeLevelByLevel) {
  CAccessSysData_SteelDiagram_LibTable access;
  std::unique_ptr<NDataModelDataSet> set(access.GetLibDataSetFirstLevel());
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(Ids(*set, Lib::id), (std::vector<int>{3, 300}));
  set.reset(access.GetLibDataSetChildLevel(3));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(Ids(*set, Lib::id), (std::vector<int>{30, 301}));
  EXPECT_EQ(set->GetAsString(Lib::libName, 1), L"child a");
  set.reset(access.GetLibDataSetChildLevel(30));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->GetRowCount(), 0);
  set.reset(access.GetDataSet());
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->GetRowCount(), 5);
}

// In this table id is the shape and sdid the place of the parameter within it. Shape 1 is stored
// as c, a, b with sdid 3, 1, 2 and so reads "a|b|c". Shape 9 has no parameters and gives an empty
// text.
TEST_F(SteelDiagrams, ParameterNamesInTheirOrder) {
  CAccessSysData_SteelDiagram_ParamsTable access;
  const struct {
    int shape;
    const wchar_t* joined;
  } cases[] = {{1, L"a|b|c"}, {2, L"L"}, {9, L""}};
  for (const auto& c : cases) EXPECT_EQ(access.GetSteeldiagramParms(c.shape), c.joined) << c.shape;

  // The array overload adds to what the caller passes in: one kept name plus three parameters
  // makes four. A caller who reuses an array has to empty it first.
  CStringArray names;
  names.Add(L"kept");
  access.GetSteeldiagramParms(1, names);
  ASSERT_EQ(names.GetSize(), 4) << "appended";
  EXPECT_EQ(names[0], L"kept");
  EXPECT_EQ(names[1], L"a");
  EXPECT_EQ(names[3], L"c");

  // Timings are cleared first, so the entry looked up below can only come from this call.
  CTiming::Clear();
  const std::unique_ptr<NDataModelDataSet> set(access.Get_SteelJTParms_DataSet(1));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(Ids(*set, CSysSteelDiagram_ParamsTable::CFieldInfo::sdid), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(set->GetAsString(CSysSteelDiagram_ParamsTable::CFieldInfo::ScriptParm_Idx, 2), L"sb");
  CTiming::Entry entry;
  EXPECT_TRUE(CTiming::Lookup(L"CAccessSysData_SteelDiagram_ParamsTable::Get_SteelJTParms_DataSet", entry));
}

// The library id alone decides, with both ends included: 300 and 399 count, 299 and 400 do not.
// Shape 4 shows that the tree plays no part, since its library 400 is a child of 300 and the
// answer is still 0. An unknown id and a text without a number give 0, while "7x" answers as shape
// 7 does.
TEST_F(SteelDiagrams, RebarShapesAreThoseOfTheLibraries300To399) {
  CAccessSysData_SteelDiagramTable access;
  const struct {
    const wchar_t* id;
    int isGj;
  } cases[] = {{L"1", 1}, {L"2", 1}, {L"3", 0}, {L"4", 0}, {L"99", 0}, {L"abc", 0}, {L"7x", 1}};
  for (const auto& c : cases) EXPECT_EQ(access.IsGj(c.id), c.isGj) << CString(c.id).ToUtf8();
  EXPECT_EQ(access.GetLibid(3), 299);
  // -1 stands for a shape that does not exist; it also falls outside 300 to 399.
  EXPECT_EQ(access.GetLibid(99), -1);
}

TEST_F(SteelDiagrams, TextsAndIdsOfAShape) {
  CAccessSysData_SteelDiagramTable access;
  EXPECT_EQ(access.GetFormula(1), L"L1+L2");
  EXPECT_EQ(access.GetScriptFormula(7), L"S7");
  EXPECT_EQ(access.GetFormula(99), L"");
  // -5 is no stored id, so it shows whether the output was written: a match replaces it, a miss
  // leaves it alone.
  int id = -5;
  CTiming::Clear();
  // Shapes 2 and 3 both have the script formula S2, and the lower id is the one returned.
  EXPECT_EQ(access.GetID_ScriptFormula(L"S2", id), 1);
  EXPECT_EQ(id, 2) << "the first shape of the formula";
  CTiming::Entry entry;
  EXPECT_TRUE(CTiming::Lookup(L"CAccessSysData_SteelDiagramTable::GetID_ScriptFormula", entry));
  id = -5;
  EXPECT_EQ(access.GetID_ScriptFormula(L"none", id), 0);
  EXPECT_EQ(id, -5);

  // The cursor comes back through a raw pointer and the caller must delete it. The same raw
  // variable is used again for the second query, which is safe for the first cursor only because
  // the unique_ptr already holds it.
  CKTSQLTableCtrl* raw = nullptr;
  ASSERT_EQ(access.GetTableCtrl_ScriptFormula(L"S2", raw), 1);
  std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  int rows = 0;
  while (cursor->TableNextRow()) ++rows;
  EXPECT_EQ(rows, 2);
  ASSERT_EQ(access.GetAllRow_TableCtrl(raw), 1);
  cursor.reset(raw);
  rows = 0;
  while (cursor->TableNextRow()) ++rows;
  EXPECT_EQ(rows, 5);
}

// The drawing has zero bytes at the start and in the middle, so it survives only if its length is
// carried along and nothing treats it as text. Changing the buffer after the write must not show
// in what is read back.
TEST_F(SteelDiagrams, DrawingIsReplacedAndReadBack) {
  CAccessSysData_SteelDiagramTable access;
  std::vector<unsigned char> bytes = {0x00, 0x10, 0x00, 0xff};
  EXPECT_EQ(access.SetSteeldiagram(7, bytes.data(), static_cast<long>(bytes.size())), 1);
  bytes[1] = 0x11;  // the caller's buffer stays the caller's
  void* buffer = nullptr;
  long length = 0;
  ASSERT_EQ(access.GetSteeldiagram(7, buffer, length), 1);
  // The buffer handed out is an array of BYTE that the caller frees with delete[], hence the array
  // form of unique_ptr.
  const std::unique_ptr<BYTE[]> owned(static_cast<BYTE*>(buffer));
  EXPECT_EQ(std::vector<unsigned char>(owned.get(), owned.get() + length),
            (std::vector<unsigned char>{0x00, 0x10, 0x00, 0xff}));
  // The neighbouring texts "B" and "S7" must come through the update of the drawing unchanged.
  EXPECT_EQ(RawScalar(SysDataPath(), "select formula || scriptformula from steeldiagram where id=7"), "BS7");

  // The address of a local and a length of -3 cannot come from a real read, so finding both again
  // proves that a miss writes neither output.
  char mark = 0;
  buffer = &mark;
  length = -3;
  EXPECT_EQ(access.GetSteeldiagram(99, buffer, length), 0);
  EXPECT_EQ(buffer, &mark);
  EXPECT_EQ(length, -3);
}

// An update that matches no row is not an SQL error, yet it has to answer 0, and the count of 5
// shows that no row was inserted instead.
TEST_F(SteelDiagrams, ReplacingTheDrawingOfNoShapeOrARefusedWriteAnswersZero) {
  CAccessSysData_SteelDiagramTable access;
  const unsigned char bytes[] = {1, 2, 3};
  EXPECT_EQ(access.SetSteeldiagram(99, const_cast<unsigned char*>(bytes), 3), 0);
  EXPECT_EQ(RawScalar(SysDataPath(), "select count(*) from steeldiagram"), "5");
  // From here on the trigger aborts each update of the table, which gives a write that fails
  // although shape 1 exists. Its drawing must keep length 0.
  ASSERT_TRUE(systest::Execute(Kind::DB_SysData,
                               L"create trigger refuse before update on steeldiagram begin"
                               L" select raise(abort, 'refused'); end"));
  EXPECT_EQ(access.SetSteeldiagram(1, const_cast<unsigned char*>(bytes), 3), 0);
  EXPECT_EQ(RawScalar(SysDataPath(), "select length(diagram) from steeldiagram where id=1"), "0");
}

TEST_F(SteelDiagrams, ShapesByLibraryIdAndList) {
  CAccessSysData_SteelDiagramTable access;
  std::unique_ptr<NDataModelDataSet> set(access.GetSteeldiagramDataSet(300));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(Ids(*set, Shape::id), (std::vector<int>{1, 7}));
  CSQLDataSet* raw = nullptr;
  ASSERT_EQ(access.GetDataSet_VectorID(2, raw), 1);
  set.reset(raw);
  EXPECT_EQ(Ids(*set, Shape::id), std::vector<int>{2});

  // The list 7, 3, 99 gives 3, 7: the result is sorted by id, not by the order of the list, and
  // the unknown 99 is passed over without an error.
  CUIntArray ids;
  ids.Add(7);
  ids.Add(3);
  ids.Add(99);
  set.reset(access.GetSteelDiagramDataSet_Arr(ids));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(Ids(*set, Shape::id), (std::vector<int>{3, 7}));
  ids.RemoveAll();
  set.reset(access.GetSteelDiagramDataSet_Arr(ids));
  ASSERT_NE(set, nullptr) << "an empty list gives a set without rows";
  EXPECT_EQ(set->GetRowCount(), 0);
}

// The row the emptiness test steps onto is the first row of the set.
TEST_F(SteelDiagrams, RangeIncludesItsFirstShape) {
  CAccessSysData_SteelDiagramTable access;
  // Both ends belong to the range, and it may run past the last id: 3 to 100 gives 3, 4, 7. The
  // gap 5 to 6 and the reversed 3 to 1 give null, unlike the list query, which answers an empty
  // list with a set without rows.
  const struct {
    int from;
    int to;
    std::vector<int> ids;  // empty: no set
  } cases[] = {{1, 3, {1, 2, 3}}, {2, 2, {2}}, {3, 100, {3, 4, 7}}, {5, 6, {}}, {3, 1, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    const std::unique_ptr<NDataModelDataSet> set(access.GetSteelDiagramDataSet_Range(c.from, c.to));
    if (c.ids.empty()) {
      EXPECT_EQ(set, nullptr);
    } else {
      ASSERT_NE(set, nullptr);
      EXPECT_EQ(Ids(*set, Shape::id), c.ids);
    }
  }
}

// With the connection closed, each query has to report failure through its return value instead of
// touching a missing connection.
TEST_F(SteelDiagrams, WithoutTheSystemDatabase) {
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_SysData));
  CAccessSysData_SteelDiagramTable shapes;
  CAccessSysData_SteelDiagram_LibTable libs;
  CAccessSysData_SteelDiagram_ParamsTable parms;
  EXPECT_EQ(libs.GetLibDataSetFirstLevel(), nullptr);
  EXPECT_EQ(libs.GetLibDataSetChildLevel(3), nullptr);
  EXPECT_EQ(parms.Get_SteelJTParms_DataSet(1), nullptr);
  EXPECT_EQ(parms.GetSteeldiagramParms(1), L"");
  EXPECT_EQ(shapes.GetDataSet(), nullptr);
  EXPECT_EQ(shapes.IsGj(L"1"), 0);
  EXPECT_EQ(shapes.GetLibid(1), -1);
  CKTSQLTableCtrl* cursor = nullptr;
  EXPECT_EQ(shapes.GetAllRow_TableCtrl(cursor), 0);
  EXPECT_EQ(cursor, nullptr);
  CSQLDataSet* set = nullptr;
  EXPECT_EQ(shapes.GetDataSet_VectorID(1, set), 0);
  EXPECT_EQ(set, nullptr);
  CUIntArray ids;
  // The same empty list gives a set without rows while connected, so null here tells a lost
  // connection from an empty result.
  EXPECT_EQ(shapes.GetSteelDiagramDataSet_Arr(ids), nullptr);
  EXPECT_EQ(shapes.GetSteeldiagramDataSet(300), nullptr);
  EXPECT_EQ(shapes.GetSteelDiagramDataSet_Range(1, 9), nullptr);
  unsigned char byte = 0;
  EXPECT_EQ(shapes.SetSteeldiagram(1, &byte, 1), 0);
  // An empty set needs only the declared fields, so it is still available without a connection.
  // Each one belongs to the caller.
  for (NDataModelDataSet* empty : {shapes.GetEmptyDataSet(), libs.GetEmptyDataSet(), parms.GetEmptyDataSet()}) {
    const std::unique_ptr<NDataModelDataSet> owned(empty);
    ASSERT_NE(owned, nullptr);
    EXPECT_GT(owned->GetFieldCount(), 0);
  }
}

// SQLite refuses to prepare a statement that names an unknown table or column, so this relies on
// the tables made in SetUp. Statements are picked by number, and renumbering them breaks the text
// checks below.
TEST_F(SteelDiagrams, StatementsPrepare) {
  testsupport::ExpectStatementsPrepare<CAccessSysData_SteelDiagram_LibTable>(Kind::DB_SysData);
  testsupport::ExpectStatementsPrepare<CAccessSysData_SteelDiagram_ParamsTable>(Kind::DB_SysData);
  testsupport::ExpectStatementsPrepare<CAccessSysData_SteelDiagramTable>(Kind::DB_SysData);
  EXPECT_EQ(CAccessSysData_SteelDiagram_ParamsTable::GetSql(2),
            L" select parmname from steeldiagramparms where id = ? order by sdid;");
  EXPECT_EQ(CAccessSysData_SteelDiagramTable::GetSql(1), L" select diagram from steeldiagram where id=?");
  EXPECT_NE(CAccessSysData_SteelDiagramTable::GetSql(3).find(L" where id>=? and id<=?"), std::wstring::npos);
  EXPECT_NE(CAccessSysData_SteelDiagram_LibTable::GetSql(1).find(L" where parentid = -1 order by id"),
            std::wstring::npos);
}

}  // namespace
