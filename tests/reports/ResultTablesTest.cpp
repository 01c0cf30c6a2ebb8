/*
 * Runs the access classes for the result and swlresult tables against a project database and
 * checks what they return and which rows remain. The fixture first creates the project, component
 * and floor tables and seeds floors and components, since filtering by floor or member type goes
 * through a row's component. A test then fills a result table, calls the access class and compares
 * its answer, or reads the table back through Scalar. The result table exists only after
 * CreateLines, while the swl tables are created by constructing their access objects, so such an
 * object has to come before the first insert into its table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AccessProject_ComponentsTable.h"
#include "AccessProject_FloorTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "AccessProject_ResultTable.h"
#include "AccessProject_SwlGJJMInfoTable.h"
#include "AccessProject_SwlResultTable.h"
#include "ConnectManager.h"
#include "ProjectFixture.h"
#include "StatementCheck.h"

namespace {

using Kind = CKtDataBase;
using Field = CProject_ResultTable::CFieldInfo;
using testsupport::RawScalar;

// One result line: id, component, handle, item code (ending in 0: a bill
// line), code, name, position, formula put in, quantity, unit, main mode.
struct Line {
  int id, comid;
  const wchar_t* handle;
  const wchar_t* itemId;
  const wchar_t* code;
  // Quantity comes before the formula in the braces, the reverse of the column order in
  // CreateLines. Both are text, so swapping them compiles and only shows up as a wrong listing.
  const wchar_t* quantity;
  const wchar_t* transformula;
  const wchar_t* mainmode;
};

class ResultTables : public testsupport::ProjectFixture {
 protected:
  // Only the lookup tables are made here. The result tables are left to each test, because some
  // need them filled differently, replaced by a view or created by an access object.
  void SetUp() override {
    ProjectFixture::SetUp();
    CreateTable<CProject_ProjectInfoTable>(Kind::DB_Project);
    CreateTable<CProject_ComponentsTable>(Kind::DB_Project);
    CreateTable<CProject_FloorTable>(Kind::DB_Project);
    // Floors 1 (shown 10) and 2 (shown 20); components 501 (beam on floor 1),
    // 502 (wall on floor 1), 503 (beam on floor 2).
    Exec(L"insert into floor(id, showid, lcmc) values(1, 10, '1'), (2, 20, '2')");
    // 501 and 503 share type 101 on different floors, while 501 and 502 share floor 1 with
    // different types. A filter that ignored either the floor or the type would therefore return a
    // row too many.
    Exec(L"insert into components(id, comname, floorid, comtype, showid) values"
         L"(501, 'KL1', 1, 101, 7), (502, 'Q1', 1, 305, 8), (503, 'KL2', 2, 101, 9)");
  }
  // ASSERT_TRUE leaves only this helper, so after a failed statement the calling test runs on with
  // the failure recorded. The statement text in the message tells which one it was.
  void Exec(const wchar_t* sql) { ASSERT_TRUE(Connection(Kind::DB_Project)->ExecuteSQL(sql)) << CString(sql).ToUtf8(); }
  template <typename Schema>
  void CreateLines(const std::vector<Line>& lines) {
    // The table is created even for an empty list, which is how a test gets an empty result table.
    CreateTable<Schema>(Kind::DB_Project);
    for (const Line& l : lines) {
      CString sql;
      // The values are put between quotes without escaping, so the text of a Line must not hold a
      // single quote. Name, position and unit are the same for each row, which is why the expected
      // listings repeat "name    A-1" and "m".
      sql.Format(L"insert into %s(id, comid, cadhandle, calitemid, qddeid, qddename, positions, unit, transformula, "
                 L"quantity, mainmode) values(%d, %d, '%s', '%s', '%s', 'name', 'A-1', 'm', '%s', '%s', '%s')",
                 Schema::CFieldInfo::table_name.GetString(), l.id, l.comid, l.handle, l.itemId, l.code,
                 l.transformula, l.quantity, l.mainmode);
      Exec(sql);
    }
  }
  // Adds a QDMode row instead of changing one, so it is meant to be called once per test. Without
  // the call the listing includes bill lines; with '0' it leaves them out.
  void SetQDMode(const wchar_t* mode) {
    CString sql;
    sql.Format(L"insert into projectinfo(parmname, parmvalue) values('QDMode', '%s')", mode);
    Exec(sql);
  }
  // Reads through the path of the project file and not through the access class under test, so a
  // wrong answer from that class cannot hide a wrong table content.
  std::string Scalar(const std::string& sql) { return RawScalar(ProjectPath(), sql); }
  // Steps before it reads, so the cursor must be fresh: a row already stepped onto would be left
  // out. Afterwards the cursor stands at its end and has nothing more to give.
  static std::vector<std::string> Column(CKTSQLTableCtrl& cursor, const wchar_t* name) {
    std::vector<std::string> values;
    while (cursor.TableNextRow()) {
      CString value;
      cursor.GetAsString(name, value);
      values.push_back(value.ToUtf8());
    }
    return values;
  }
};

TEST_F(ResultTables, StatementsPrepareAndOnlyThePublishedNumbersAreGiven) {
  CreateLines<CProject_ResultTable>({});
  // These two objects are never used again; constructing them creates swlgjjminfo and swlresult,
  // without which the statements naming those tables would not prepare.
  CAccessProject_SwlGJJMInfoTable createsInfo;
  CAccessProject_SwlResultTable createsSwl;
  // The report places take conditions: prepared empty.
  auto emptyPlaces = [](int n, const std::wstring& sql) {
    std::wstring text = sql;
    // A raw %s is no valid SQL, so it is cut out of statements 3 and 4 before they are prepared.
    // The search starts again from the front after each cut and ends when no %s is left; other
    // statements pass unchanged.
    if (n == 3 || n == 4)
      for (std::size_t at; (at = text.find(L"%s")) != std::wstring::npos;) text.erase(at, 2);
    return text;
  };
  testsupport::ExpectStatementsPrepare<CAccessProject_ResultTable>(Kind::DB_Project, emptyPlaces);
  testsupport::ExpectStatementsPrepare<CAccessProject_SwlResultTable>(Kind::DB_Project, emptyPlaces);
  // A number without a statement gives empty text, not an error. The first class ends before 4,
  // the second has a statement 4 and ends before 5.
  EXPECT_TRUE(CAccessProject_ResultTable::GetSQL(0).empty());
  EXPECT_TRUE(CAccessProject_ResultTable::GetSQL(4).empty());
  EXPECT_FALSE(CAccessProject_SwlResultTable::GetSQL(4).empty());
  EXPECT_TRUE(CAccessProject_SwlResultTable::GetSQL(5).empty());
}

// The select of a floor's rows of one member type keeps its where text as
// written: the component ids of the type on the floor, both bound.
TEST_F(ResultTables, TheFloorAndTypeSelectKeepsItsWhereText) {
  // The type is bound first and the floor second, while GetDataSet_FloorComType takes the floor
  // first. Changing the order of the two conditions without the binding would swap the values
  // silently.
  const std::wstring where = L" where comid in (select id from components where comtype=? and floorid=?)";
  for (const std::wstring& sql : {CAccessProject_ResultTable::GetSQL(2), CAccessProject_SwlResultTable::GetSQL(2)}) {
    // The sizes are unsigned, so for a shorter statement the subtraction below would wrap round
    // and substr would throw. The assertion stops the test before that.
    ASSERT_GE(sql.size(), where.size());
    EXPECT_EQ(sql.substr(sql.size() - where.size()), where) << CString(sql.c_str()).ToUtf8();
  }
}

// Handles compared whole; the listing is the first run of rows carrying the
// matched handle text.
TEST_F(ResultTables, TheListingTakesTheFirstRunOfTheHandle) {
  // The bar separates the parts of a handle, so "B2" matches "A1|B2" in rows 3, 4 and 6. Row 5
  // carries another handle and ends the run, so only q2 and q3 are listed and q5 is not.
  CreateLines<CProject_ResultTable>({{1, 501, L"X", L"11", L"q0", L"1", L"", L"1"},
                                     {2, 501, L"", L"11", L"q1", L"1", L"", L"1"},
                                     {3, 501, L"A1|B2", L"11", L"q2", L"2.5", L"2*1.25", L"1"},
                                     {4, 501, L"A1|B2", L"11", L"q3", L"abc", L"", L"1"},
                                     {5, 501, L"Z", L"11", L"q4", L"1", L"", L"1"},
                                     {6, 501, L"A1|B2", L"11", L"q5", L"1", L"", L"1"}});
  CAccessProject_ResultTable access;
  CString text = L"kept";
  EXPECT_EQ(access.GetCalResult(501, L"B2", text), 1);
  // Row 3 has a formula, so it prints "2*1.25=" before the quantity 2.5, shown with three
  // decimals. Row 4 has none and prints the quantity alone; "abc" is no number and counts as
  // 0.000.
  EXPECT_EQ(text, L"q2 name    A-1  A=2*1.25=2.500  m\r\nq3 name    A-1  A=0.000  m\r\n");
  // "B" is only the beginning of the part "B2" and so matches nothing. An unmatched handle gives 0
  // and also clears the text left by the call before.
  EXPECT_EQ(access.GetCalResult(501, L"B", text), 0) << "parts are compared whole";
  EXPECT_EQ(text, L"");
}

TEST_F(ResultTables, BillAndQuotaHeadersFollowTheBillMode) {
  // The item ids 10 and 20 mark b1 and b2 as bill lines; 11, 12 and 21 are quota lines. The shared
  // handle H makes all five rows one run.
  const std::vector<Line> lines = {{1, 501, L"H", L"10", L"b1", L"1", L"", L"1"},
                                   {2, 501, L"H", L"11", L"d1", L"1", L"", L"1"},
                                   {3, 501, L"H", L"12", L"d2", L"1", L"", L"1"},
                                   {4, 501, L"H", L"20", L"b2", L"1", L"", L"1"},
                                   {5, 501, L"H", L"21", L"d3", L"1", L"", L"1"}};
  CreateLines<CProject_ResultTable>(lines);
  auto line = [](const char* code) { return std::string(code) + " name    A-1  A=1.000  m\r\n"; };
  CString text;
  EXPECT_EQ(CAccessProject_ResultTable().GetCalResult(501, L"H", text), 1);
  // A header is printed where the kind of line changes, so d1 and d2 share one. Quota lines with
  // no bill line before them get no header, as the listings in the other tests show.
  EXPECT_EQ(text.ToUtf8(), "清单:\r\n" + line("b1") + "定额:\r\n" + line("d1") + line("d2") + "清单:\r\n" + line("b2") +
                               "定额:\r\n" + line("d3"));
  SetQDMode(L"0");
  EXPECT_EQ(CAccessProject_ResultTable().GetCalResult(501, L"H", text), 1);
  // Skipped bill lines still separate the groups: b2 is not printed, yet it lies between d2 and
  // d3, so the quota header appears a second time.
  EXPECT_EQ(text.ToUtf8(), "定额:\r\n" + line("d1") + line("d2") + "定额:\r\n" + line("d3"));
}

TEST_F(ResultTables, BillLinesOnlyWithoutBillModeGiveEmptyText) {
  CreateLines<CProject_ResultTable>({{1, 501, L"H", L"10", L"b1", L"1", L"", L"1"}});
  SetQDMode(L"0");
  CString text = L"x";
  // The handle was found, so the answer is 1 and not the 0 of an unmatched handle. The one
  // matching line is skipped and no header is printed for it, which leaves the text empty.
  EXPECT_EQ(CAccessProject_ResultTable().GetCalResult(501, L"H", text), 1);
  EXPECT_EQ(text, L"");
}

TEST_F(ResultTables, ReadsAndDeletesByFloorAndMemberType) {
  // Rows 1 to 3 belong to a beam on floor 1, a wall on floor 1 and a beam on floor 2. Row 4 names
  // component 999, which does not exist, so no selection by floor or type reaches it.
  CreateLines<CProject_ResultTable>({{1, 501, L"a", L"11", L"", L"1", L"", L"1"},
                                     {2, 502, L"b", L"11", L"", L"1", L"", L"1"},
                                     {3, 503, L"c", L"11", L"", L"1", L"", L"1"},
                                     {4, 999, L"d", L"11", L"", L"1", L"", L"1"}});
  CAccessProject_ResultTable access;
  CSQLDataSet* raw = nullptr;
  ASSERT_EQ(access.GetDataSet_FloorComType(1, 101, raw), 1);
  // The caller owns the data set it is handed, so it goes into a unique_ptr at once; raw is set
  // back to null before the next call.
  std::unique_ptr<CSQLDataSet> set(raw);
  ASSERT_EQ(set->GetRowCount(), 1);
  // Cells are addressed by field and then row, and rows count from 1: with a row count of 1, row 1
  // is the first and last.
  EXPECT_EQ(set->GetAsInteger(Field::id_Idx, 1), 1);
  raw = nullptr;
  ASSERT_EQ(access.GetDataSet_FloorComType(2, 305, raw), 1);
  set.reset(raw);
  EXPECT_EQ(set->GetRowCount(), 0) << "a floor without rows of the type";

  CUIntArray floors, types, none;
  floors.Add(1);
  types.Add(101);
  types.Add(305);
  EXPECT_EQ(access.DelResultFloor_ComType(none, types), 1);
  EXPECT_EQ(Scalar("select count(*) from result"), "4") << "an empty floor list deletes nothing";
  // Each floor is combined with each type: floor 1 with 101 removes row 1 and with 305 removes row
  // 2. Row 3 has type 101 but lies on floor 2, so it stays.
  EXPECT_EQ(access.DelResultFloor_ComType(floors, types), 1);
  EXPECT_EQ(Scalar("select group_concat(id) from result"), "3,4");
  EXPECT_EQ(access.DelResultFloor(7), 1) << "a floor without components";
  EXPECT_EQ(access.DelResultFloor(2), 1);
  EXPECT_EQ(Scalar("select group_concat(id) from result"), "4") << "a row without component stays";
  int maxId = 0;
  // Gives the highest id in the table, here that of the remaining row 4, and not the next free
  // one.
  EXPECT_EQ(access.GetTable_MaxID(maxId), 1);
  EXPECT_EQ(maxId, 4);
}

TEST_F(ResultTables, AFailedReadIsReported) {
  CreateLines<CProject_ResultTable>({{1, 501, L"a", L"11", L"", L"1", L"", L"1"}});
  CAccessProject_ResultTable access;
  // Reading the rows steps the cursor; a function that fails at run time
  // makes the step fail after the statement prepared.
  Exec(L"drop table result");
  // The view takes the table's name, so the select finds its columns and prepares. SQLite's abs
  // then fails with an integer overflow, because the smallest 64-bit integer has no positive
  // counterpart.
  Exec(L"create view result as select 1 as id, abs(-9223372036854775807 - 1) as comid");
  CSQLDataSet* untouched = nullptr;
  EXPECT_EQ(access.GetDataSet_FloorComType(1, 101, untouched), 0);
  EXPECT_EQ(untouched, nullptr);
}

TEST_F(ResultTables, ReportJoinsComponentAndFloorWithBoundLists) {
  CreateLines<CProject_ResultTable>({{1, 501, L"a", L"11", L"", L"1", L"", L"1"},
                                     {2, 502, L"b", L"11", L"", L"1", L"", L"0"},
                                     {3, 503, L"c", L"11", L"", L"1", L"", L"1"},
                                     {4, 999, L"d", L"11", L"", L"1", L"", L"1"}});
  // An empty list here means no restriction, unlike in DelResultFloor_ComType, where it selects
  // nothing. Row 2 is the only one with main mode 0, and row 4 never appears because it has no
  // component to join. Floor 2 with type 305 matches nothing, which is still a success with an
  // empty cursor.
  const struct {
    const wchar_t* floors;
    const wchar_t* types;
    int mainMode;
    std::vector<std::string> ids;
  } cases[] = {
      {L"", L"", 1, {"1", "3"}},     {L"", L"", 0, {"2"}},          {L"1", L"", 1, {"1"}},
      {L"1,2", L"101", 1, {"1", "3"}}, {L"2", L"305", 1, {}},         {L" 1 , 2 ", L"", 1, {"1", "3"}},
  };
  for (const auto& c : cases) {
    CKTSQLTableCtrl* raw = nullptr;
    ASSERT_EQ(CAccessProject_ResultTable().GetTableCtrl_ForReport(c.floors, c.types, raw, c.mainMode), 1)
        << CString(c.floors).ToUtf8();
    std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
    EXPECT_EQ(Column(*cursor, L"id"), c.ids) << CString(c.floors).ToUtf8() << "/" << CString(c.types).ToUtf8();
  }
  CKTSQLTableCtrl* raw = nullptr;
  ASSERT_EQ(CAccessProject_ResultTable().GetTableCtrl_ForReport(L"1", L"", raw, 1), 1);
  std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  ASSERT_TRUE(cursor->TableNextRow());
  CString value;
  // Floor and component both have a showid column, so the report gives the floor's under a name of
  // its own: floorshowid is 10, showid is the component's 7, and floorid is the key 1.
  for (const auto& expected : std::vector<std::pair<const wchar_t*, const wchar_t*>>{
           {L"floorid", L"1"}, {L"floorshowid", L"10"}, {L"comtype", L"101"}, {L"comname", L"KL1"}, {L"showid", L"7"}}) {
    cursor->GetAsString(expected.first, value);
    EXPECT_EQ(value, expected.second) << CString(expected.first).ToUtf8();
  }
  // A list holding anything besides numbers is refused as a whole: the call returns 0 and creates
  // no cursor.
  for (const wchar_t* bad : {L"1) or (1=1", L"1;drop table result", L"x"}) {
    raw = nullptr;
    EXPECT_EQ(CAccessProject_ResultTable().GetTableCtrl_ForReport(bad, L"", raw, 1), 0) << CString(bad).ToUtf8();
    EXPECT_EQ(raw, nullptr);
  }
}

TEST_F(ResultTables, SecondResultSetReportsWithCategoryFlagsAndTrustedTails) {
  CAccessProject_SwlResultTable created;
  EXPECT_EQ(Scalar("select count(*) from pragma_table_info('swlresult')"), "21");
  Exec(L"insert into components(id, comname, floorid, comtype, showid) values(504, 'X', 2, 1001, 1), (505, 'Y', 2, -1, 2)");
  // Pairs of row id and component id. The components are out of order on purpose of the check
  // below, which expects the flags in the order of the row ids.
  for (const auto& row : std::vector<std::pair<int, int>>{{1, 502}, {2, 504}, {3, 505}, {4, 501}}) {
    CString sql;
    sql.Format(L"insert into swlresult(id, comid, cadhandle, mainmode) values(%d, %d, 'h', '0')", row.first, row.second);
    Exec(sql);
  }
  CKTSQLTableCtrl* raw = nullptr;
  ASSERT_EQ(created.GetTableCtrl_ForReport(L"", L"", L"", raw), 1);
  std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  // The order of this list decides the digit positions compared below: type 305 sets the second
  // flag, giving "010000000", and type 101 the fourth. Type 1001 begins with the same digit as a
  // beam and yet sets none.
  const char* flags[] = {"jc_comtype", "qiang_comtype", "zhu_comtype", "liang_comtype", "ban_comtype",
                         "mc_comtype", "zs_comtype",    "lx_comtype",  "qt_comtype"};
  std::vector<std::string> seen;
  while (cursor->TableNextRow()) {
    std::string row;
    for (const char* flag : flags) {
      // Starting from -1 makes a column that was not written show up as "-1" in the row text
      // instead of passing for an unset flag.
      int value = -1;
      cursor->GetAsInterger(CString(flag), value);
      row += std::to_string(value);
    }
    seen.push_back(row);
  }
  // Rows in id order: a wall (3xx), type 1001, type -1, a beam (1xx); no
  // main-mode filter.
  EXPECT_EQ(seen, (std::vector<std::string>{"010000000", "000000000", "000000000", "000100000"}));

  raw = nullptr;
  // As a LIKE pattern, '%s%d' asks for text that contains an s and ends in d. No numeric id does,
  // so the statement runs and yields no row.
  ASSERT_EQ(created.GetTableCtrl_ForReport(L"", L"305", L" and swlresult.id like '%s%d'", raw), 1)
      << "a tail holding format characters is placed as it stands";
  cursor.reset(raw);
  EXPECT_FALSE(cursor->TableNextRow());
  raw = nullptr;
  // An unknown column in the tail keeps the statement from preparing, which is reported as 0.
  EXPECT_EQ(created.GetTableCtrl_ForReport(L"", L"", L" and nosuch = 1", raw), 0);
}

// The second result set reads, lists and deletes its own table only.
TEST_F(ResultTables, SecondResultSetWorksOnItsOwnTable) {
  CAccessProject_SwlResultTable created;
  std::unique_ptr<CSQLDataSet> empty(created.GetDataSet());
  ASSERT_NE(empty, nullptr) << "a table just created reads as empty";
  EXPECT_EQ(empty->GetRowCount(), 0);
  const std::vector<Line> lines = {{1, 501, L"h", L"11", L"d1", L"1", L"", L"1"},
                                   {2, 503, L"h", L"11", L"d2", L"1", L"", L"1"}};
  CreateLines<CProject_ResultTable>(lines);
  for (const Line& l : lines) {
    CString sql;
    // The code gets an extra "s" here, so "sd1" in the listing proves that it came from swlresult
    // and not from the same row in result. The formula is left null and prints like an empty one.
    sql.Format(L"insert into swlresult(id, comid, cadhandle, calitemid, qddeid, qddename, positions, unit, quantity) "
               L"values(%d, %d, '%s', '%s', 's%s', 'name', 'A-1', 'm', '%s')",
               l.id, l.comid, l.handle, l.itemId, l.code, l.quantity);
    Exec(sql);
  }
  CString text;
  EXPECT_EQ(created.GetCalResult(501, L"h", text), 1);
  EXPECT_EQ(text, L"sd1 name    A-1  A=1.000  m\r\n");
  CUIntArray floors, types;
  floors.Add(1);
  types.Add(101);
  EXPECT_EQ(created.DelResultFloor_ComType(floors, types), 1);
  EXPECT_EQ(Scalar("select group_concat(id) from swlresult"), "2");
  EXPECT_EQ(Scalar("select group_concat(id) from result"), "1,2") << "the first result set is not touched";
  int maxId = 0;
  EXPECT_EQ(created.GetTable_MaxID(maxId), 1);
  EXPECT_EQ(maxId, 2);
  EXPECT_EQ(created.DeleteAllRow(), 1);
  // The two counts are joined as text, not added: "0" for the emptied swlresult followed by "2"
  // for the untouched result.
  EXPECT_EQ(Scalar("select count(*) from swlresult") + Scalar("select count(*) from result"), "02");
}

TEST_F(ResultTables, SectionReportListsRowsWithSectionInformationOnTheFloor) {
  CAccessProject_SwlResultTable results;
  CAccessProject_SwlGJJMInfoTable info;
  // Rows 1 and 3 belong to component 501 on floor 1, row 2 to 503 on floor 2. A section row must
  // match both the handle and that floor, so h1 alone finds partners, and finds two, which turns
  // one result row into two report rows.
  Exec(L"insert into swlresult(id, comid, cadhandle) values(1, 501, 'h1'), (2, 503, 'h2'), (3, 501, 'h9')");
  Exec(L"insert into swlgjjminfo(id, cadhandle, floorid, jminfo, dibg) values"
       L"(1, 'h1', 1, 's1', 'b1'), (2, 'h1', 1, 's2', 'b2'), (3, 'h2', 1, 's3', 'b3'), (4, 'h9', 2, 's4', 'b4')");
  CKTSQLTableCtrl* raw = nullptr;
  // The last text is placed at the end of the statement; ordering by the section id there fixes
  // the sequence that the comparison relies on.
  ASSERT_EQ(results.GetTableCtrlForReportJmInfo(L"", L"", L"", L" order by swlgjjminfo.id", raw), 1);
  std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  EXPECT_EQ(Column(*cursor, L"jminfo"), (std::vector<std::string>{"s1", "s2"}))
      << "h2 lies on floor 2, its section row on floor 1; h9's section is on another floor";
}

TEST_F(ResultTables, WithoutConnectionEverythingFailsQuietly) {
  CConnectManager::Release();
  CAccessProject_ResultTable access;
  CString text = L"kept";
  EXPECT_EQ(access.GetCalResult(1, L"a", text), 0);
  // Without a connection the text is left as it was, whereas an unmatched handle empties it.
  EXPECT_EQ(text, L"kept");
  EXPECT_EQ(access.GetDataSet(), nullptr);
  CKTSQLTableCtrl* cursor = nullptr;
  EXPECT_EQ(access.GetTableCtrl_ForReport(L"", L"", cursor, 1), 0);
  CUIntArray none;
  // With a connection an empty list is a success that deletes nothing; here the absent connection
  // decides the answer, even with nothing to delete.
  EXPECT_EQ(access.DelResultFloor_ComType(none, none), 0);
  EXPECT_EQ(CAccessProject_SwlResultTable().DeleteAllRow(), 0);
}

}  // namespace
