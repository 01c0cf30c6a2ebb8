/*
 * Checks the accessors of two project tables, the custom steel components and their result lines,
 * where a line points to its component by comid. Each test starts from the same three components
 * and four lines, makes one or more accessor calls and then compares return values, cursors or the
 * stored rows, read back with plain SQL. Deleting a component or replacing its lines touches
 * several rows, so several tests make one write fail and expect the earlier ones to be undone. The
 * last tests pin down how a missing table differs from a missing connection.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AccessProject_CustomSteelComponents.h"
#include "AccessProject_CustomSteelResultTable.h"
#include "ConnectManager.h"
#include "ResultsFixture.h"
#include "StatementCheck.h"

namespace {

using Kind = CKtDataBase;
using ComField = CProject_CustomSteelComponentsTable::CFieldInfo;
using LineField = CProject_CustomSteelResultTable::CFieldInfo;
using resultstest::Column;

// A line of the component on the floor: texts in field order.
std::vector<CString> Line(const wchar_t* id, const wchar_t* floorid, const wchar_t* comid) {
  // Only the three ids matter to the tests; the columns after them are filled with "1" up to the
  // full column count, so the row fits the table.
  std::vector<CString> row{id, floorid, comid};
  while (row.size() < static_cast<std::size_t>(LineField::kColumnCount)) row.push_back(L"1");
  return row;
}

class CustomSteel : public resultstest::ResultsFixture {
 protected:
  void SetUp() override {
    ResultsFixture::SetUp();
    CreateTable<CProject_CustomSteelComponentsTable>(Kind::DB_Project,
                                                     {
                                                         {L"1", L"A", L"3", L"0", L"211", L"1", L"", L"1", L"0"},
                                                         {L"2", L"B", L"3", L"0", L"212", L"1", L"", L"2", L"0"},
                                                         {L"3", L"C", L"4", L"0", L"211", L"1", L"", L"3", L"0"},
                                                     });
    CreateTable<CProject_CustomSteelResultTable>(Kind::DB_Project, {Line(L"1", L"3", L"1"), Line(L"2", L"3", L"2"),
                                                                    Line(L"3", L"3", L"1"), Line(L"4", L"4", L"3")});
  }
  // Gives "id:comid" pairs; the inner select sorts before the join, so the untouched fixture reads
  // "1:1,2:2,3:1,4:3".
  std::string LineIds() const {
    return Committed("select group_concat(id || ':' || comid) from (select * from customsteelresult order by id)");
  }
  std::string ComIds() const {
    return Committed("select group_concat(id) from (select id from customsteelcomponents order by id)");
  }
  // A set of the result layout with rows for the component ids.
  static std::unique_ptr<CSQLDataSet> Lines(std::initializer_list<int> comIds) {
    auto set = std::make_unique<CProject_CustomSteelResultTable>();
    set->InitFieldStr();
    for (int comId : comIds) {
      // Rows are appended: the list {1, 2} gives row 1 for component 1 and row 2 for component 2.
      const int row = set->InsertRow(0);
      // A placeholder id, which SetResultDataSet has to replace with the next free number.
      set->SetAsInteger(LineField::id_Idx, row, 999);
      set->SetAsInteger(LineField::floorid_Idx, row, 3);
      set->SetAsInteger(LineField::comid_Idx, row, comId);
      set->SetAsString(LineField::gjlb_Idx, row, L"line");
      set->SetAsDouble(LineField::zz_Idx, row, 1.25);
    }
    return set;
  }
};

TEST_F(CustomSteel, StatementsPrepare) {
  testsupport::ExpectStatementsPrepare<CAccessProject_CustomSteelComponents>(Kind::DB_Project);
  testsupport::ExpectStatementsPrepare<CAccessProject_CustomSteelResultTable>(Kind::DB_Project);
}

TEST_F(CustomSteel, PublishedStatementNumbers) {
  for (int n : {0, 1, 2, 3}) EXPECT_FALSE(CAccessProject_CustomSteelComponents::GetSQL(n).empty()) << n;
  EXPECT_TRUE(CAccessProject_CustomSteelComponents::GetSQL(4).empty());
  for (int n : {1, 2, 4, 5}) EXPECT_FALSE(CAccessProject_CustomSteelResultTable::GetSQL(n).empty()) << n;
  // A number without a published statement gives an empty text, gaps such as 0 and 3 included.
  for (int n : {0, 3, 6, -1, -2}) EXPECT_TRUE(CAccessProject_CustomSteelResultTable::GetSQL(n).empty()) << n;
  EXPECT_FALSE(CAccessProject_CustomSteelResultTable::BuildSql(-2).empty()) << "built, not published";
  EXPECT_EQ(CAccessProject_CustomSteelResultTable::GetSQL(1), L" delete  from customsteelresult where comid=?");
  // Statement 2 is statement 0 with a condition added, so the floor is bound first and the type
  // second.
  EXPECT_EQ(CAccessProject_CustomSteelComponents::GetSQL(2),
            CAccessProject_CustomSteelComponents::GetSQL(0) + L" where floorid=? and comtype=?");
}

TEST_F(CustomSteel, InsertComNumbersFromTheMaximum) {
  // With no rows the maximum counts as 0, so numbering starts at 1.
  Exec(L"delete from customsteelcomponents");
  CAccessProject_CustomSteelComponents access;
  EXPECT_EQ(access.InsertCom(L"first", 211, 3), 1);
  // The quote in the name would end an SQL text literal, so it must reach the table as data.
  EXPECT_EQ(access.InsertCom(L"it's", 212, 4), 2);
  // The columns run together: "1first32111" is id 1, name "first", floor 3, type 211 and volume 1.
  // The call takes the type before the floor, and the volume of 1 is filled in by InsertCom.
  EXPECT_EQ(Committed("select group_concat(id || comname || floorid || comtype || volume, ';') from "
                      "customsteelcomponents"),
            "1first32111;2it's42121");
  EXPECT_EQ(Committed("select count(*) from customsteelcomponents where folderid is null and showid is null"), "2");
}

TEST_F(CustomSteel, InsertComReportsAFailedWrite) {
  FailOn(L"insert", L"customsteelcomponents");
  EXPECT_EQ(CAccessProject_CustomSteelComponents().InsertCom(L"x", 211, 3), -1);
  EXPECT_EQ(ComIds(), "1,2,3");
  // A missing table gives the same -1 as a refused insert.
  Exec(L"drop table customsteelcomponents");
  EXPECT_EQ(CAccessProject_CustomSteelComponents().InsertCom(L"x", 211, 3), -1);
}

// A table whose largest id is the largest int has no next id: nothing is
// written under a number that wrapped round.
TEST_F(CustomSteel, NoNewIdsBeyondTheLargestInt) {
  Exec(L"update customsteelcomponents set id=2147483647 where id=3");
  EXPECT_EQ(CAccessProject_CustomSteelComponents().InsertCom(L"x", 211, 3), -1);
  EXPECT_EQ(ComIds(), "1,2,2147483647");

  // Two new lines would need 2147483647 and 2147483648, and the second does not fit an int. The
  // largest id sits on a line of component 3, so deleting the lines of component 1 frees no
  // number.
  Exec(L"update customsteelresult set id=2147483646 where id=4");
  std::unique_ptr<CSQLDataSet> lines = Lines({1, 1});
  CAccessProject_CustomSteelResultTable().SetResultDataSet(1, lines.get());
  EXPECT_EQ(LineIds(), "1:1,2:2,3:1,2147483646:3") << "the old lines stay";
}

TEST_F(CustomSteel, NameAndTypeLookups) {
  CAccessProject_CustomSteelComponents access;
  EXPECT_EQ(access.GetComName(2), L"B");
  EXPECT_EQ(access.GetComType(2), 212);
  EXPECT_TRUE(access.GetComName(9).IsEmpty());
  EXPECT_EQ(access.GetComType(9), 0) << "no row gives 0";
}

TEST_F(CustomSteel, LookupsWithoutTable) {
  // Only the type tells the two cases apart, 0 for an unknown component and -1 for a failed query;
  // the name is empty in both.
  Exec(L"drop table customsteelcomponents");
  CAccessProject_CustomSteelComponents access;
  EXPECT_EQ(access.GetComType(2), -1) << "no statement gives -1";
  EXPECT_TRUE(access.GetComName(2).IsEmpty());
}

TEST_F(CustomSteel, CursorsAndDataSetById) {
  CAccessProject_CustomSteelComponents access;
  // One cursor variable serves several calls and is not deleted here, while the data sets below go
  // into unique_ptr because the caller owns them.
  CKTSQLTableCtrl* cursor = nullptr;
  // Floor first, then type: component 3 also has type 211 but is on floor 4, so only component 1
  // is found.
  ASSERT_EQ(access.GetTableCtrl_ComTypeFloor(3, 211, cursor), 1);
  EXPECT_EQ(Column(cursor, L"id"), "1");
  ASSERT_EQ(access.GetTableCtrl(cursor), 1);
  EXPECT_EQ(Column(cursor, L"comname"), "A,B,C");
  ASSERT_EQ(access.GetTableCtrl_ComID(3, cursor), 1);
  EXPECT_EQ(Column(cursor, L"floorid"), "4");

  CSQLDataSet* raw = nullptr;
  ASSERT_EQ(access.GetDataSet_ComID(2, raw), 1);
  std::unique_ptr<CSQLDataSet> one(raw);
  ASSERT_EQ(one->GetRowCount(), 1);
  // Rows of a data set count from 1, fields from the index constants.
  EXPECT_EQ(one->GetAsInteger(ComField::comtype_Idx, 1), 212);

  std::unique_ptr<CSQLDataSet> all(access.GetDataSet());
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->GetRowCount(), 3);
}

TEST_F(CustomSteel, SetComNameWritesTheNameOnly) {
  // A text in an INTEGER column stays the text it is.
  Exec(L"update customsteelcomponents set volume='about 3' where id=2");
  CAccessProject_CustomSteelComponents access;
  access.SetComName(2, L"新名称");
  // Component 9 does not exist; the three names below show that no row is added for it.
  access.SetComName(9, L"nobody");
  EXPECT_EQ(Committed("select group_concat(comname) from customsteelcomponents"), "A,新名称,C");
  // typeof is appended to show the stored kind: writing the whole row back through integer fields
  // would have turned the text into a number.
  EXPECT_EQ(Committed("select volume || typeof(volume) from customsteelcomponents where id=2"), "about 3text");
}

TEST_F(CustomSteel, DeleteComRemovesItsLinesThenItsRow) {
  CAccessProject_CustomSteelComponents access;
  access.DeleteCom(1);
  EXPECT_EQ(ComIds(), "2,3");
  EXPECT_EQ(LineIds(), "2:2,4:3");
}

TEST_F(CustomSteel, DeleteComIsBothOrNeither) {
  FailOn(L"delete", L"customsteelcomponents");
  CAccessProject_CustomSteelComponents().DeleteCom(1);
  EXPECT_EQ(ComIds(), "1,2,3");
  EXPECT_EQ(LineIds(), "1:1,2:2,3:1,4:3") << "the lines stay with their component";
}

TEST_F(CustomSteel, ResultDataSetOfOneComponent) {
  CAccessProject_CustomSteelResultTable access;
  std::unique_ptr<CSQLDataSet> lines(access.GetResultDataSet(1));
  ASSERT_NE(lines, nullptr);
  ASSERT_EQ(lines->GetRowCount(), 2);
  EXPECT_EQ(lines->GetAsInteger(LineField::id_Idx, 2), 3);
  // An unknown component gives an empty set, not null; null is the answer when there is no
  // connection.
  std::unique_ptr<CSQLDataSet> none(access.GetResultDataSet(9));
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->GetRowCount(), 0);
  std::unique_ptr<CSQLDataSet> all(access.GetDataSet());
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->GetRowCount(), 4);

  access.DeleteResnultDataSet(1);
  EXPECT_EQ(LineIds(), "2:2,4:3");
}

TEST_F(CustomSteel, SetResultDataSetReplacesTheComponentsLines) {
  CAccessProject_CustomSteelResultTable access;
  // The second line is written under its own comid, as the caller left it.
  std::unique_ptr<CSQLDataSet> lines = Lines({1, 2});
  access.SetResultDataSet(1, lines.get());
  EXPECT_EQ(LineIds(), "2:2,4:3,5:1,6:2");
  EXPECT_EQ(lines->GetAsInteger(LineField::id_Idx, 1), 5) << "the set holds the ids it received";
  EXPECT_EQ(lines->GetAsInteger(LineField::id_Idx, 2), 6);
  EXPECT_EQ(Committed("select gjlb || zz from customsteelresult where id=5"), "line1.25");

  std::unique_ptr<CSQLDataSet> empty = Lines({});
  access.SetResultDataSet(2, empty.get());
  EXPECT_EQ(LineIds(), "4:3,5:1") << "an empty set only deletes";

  access.SetResultDataSet(3, nullptr);
  EXPECT_EQ(LineIds(), "4:3,5:1") << "a null set changes nothing";
}

TEST_F(CustomSteel, SetResultDataSetThatCannotInsertKeepsTheOldLines) {
  // The old lines are to be replaced, so a failing insert must bring back whatever was deleted
  // before it.
  FailOn(L"insert", L"customsteelresult");
  std::unique_ptr<CSQLDataSet> lines = Lines({1});
  CAccessProject_CustomSteelResultTable().SetResultDataSet(1, lines.get());
  EXPECT_EQ(LineIds(), "1:1,2:2,3:1,4:3");

  // A set of another layout cannot be inserted either.
  Exec(L"drop trigger fail_insert_customsteelresult");
  // The trigger is gone, so only the layout of this set can stop the insert.
  CProject_CustomSteelComponentsTable wrong;
  wrong.InitFieldStr();
  wrong.InsertRow(0);
  CAccessProject_CustomSteelResultTable().SetResultDataSet(1, &wrong);
  EXPECT_EQ(LineIds(), "1:1,2:2,3:1,4:3");
}

TEST_F(CustomSteel, LinesByFloorAndTypeLists) {
  struct Case {
    const wchar_t* floors;
    const wchar_t* types;
    int result;
    const char* lines;  // line ids in comid order
  } cases[] = {
      {L"", L"", 1, "1,3,2,4"},       {L"3", L"211", 1, "1,3"},  {L"3,4", L"211", 1, "1,3,4"},
      {L"3", L"211,212", 1, "1,3,2"}, {L"3", L"", 1, ""},  // one list empty: nothing matches
      {L"", L"211", 1, ""},           {L"3", L"2x", 0, nullptr}, {L"3) or (1=1", L"211", 0, nullptr},
  };
  CAccessProject_CustomSteelResultTable access;
  for (const Case& c : cases) {
    // Reset for each case, so that a refused call can be seen to leave it null.
    CKTSQLTableCtrl* cursor = nullptr;
    const std::string label = CString(c.floors).ToUtf8() + " / " + CString(c.types).ToUtf8();
    EXPECT_EQ(access.GetTableCtrl(c.floors, c.types, cursor), c.result) << label;
    // An empty text stands for a cursor without rows, a null pointer for a refused call.
    if (c.lines) {
      EXPECT_EQ(Column(cursor, L"id"), c.lines) << label;
    } else {
      EXPECT_EQ(cursor, nullptr) << label;
    }
  }
}

TEST_F(CustomSteel, MaxIds) {
  int maxId = -1;
  EXPECT_EQ(CAccessProject_CustomSteelComponents().GetMaxID(maxId), 1);
  EXPECT_EQ(maxId, 3);
  EXPECT_EQ(CAccessProject_CustomSteelResultTable().GetMaxID(maxId), 1);
  EXPECT_EQ(maxId, 4);
  Exec(L"drop table customsteelresult");
  // A missing table counts as an empty one here: success and a maximum of 0.
  EXPECT_EQ(CAccessProject_CustomSteelResultTable().GetMaxID(maxId), 1);
  EXPECT_EQ(maxId, 0);
}

TEST_F(CustomSteel, WithoutConnection) {
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_Project));
  CAccessProject_CustomSteelComponents components;
  CAccessProject_CustomSteelResultTable lines;
  // Without a connection GetMaxID fails and leaves the variable alone, so 5 must survive both
  // calls.
  int maxId = 5;
  EXPECT_EQ(components.InsertCom(L"x", 1, 1), -1);
  EXPECT_EQ(components.GetComType(1), -1);
  EXPECT_EQ(components.GetMaxID(maxId), 0);
  EXPECT_EQ(lines.GetMaxID(maxId), 0);
  EXPECT_EQ(maxId, 5);
  EXPECT_EQ(components.GetDataSet(), nullptr);
  EXPECT_EQ(lines.GetResultDataSet(1), nullptr);
  CKTSQLTableCtrl* cursor = nullptr;
  EXPECT_EQ(lines.GetTableCtrl(L"", L"", cursor), 0);
  EXPECT_EQ(components.GetTableCtrl(cursor), 0);
}

}  // namespace
