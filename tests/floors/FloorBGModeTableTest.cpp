/*
 * Checks how the project's floorbgmode table is kept in step with the template in the system
 * database and with the project's floor table. Build fills both databases, and then merely
 * constructing the access object runs the check and, where needed, the rebuild, which is why
 * several tests create one and go straight to counting rows. TryUpdateTableContent runs the same
 * check again and returns whether it succeeded. The later tests cover a rebuild that fails,
 * missing inputs, setting the modes of one floor and the read methods. Results are read back
 * through Committed, so they show what reached the database.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AccessProject_FloorBGModeTable.h"
#include "AccessProject_FloorTable.h"
#include "AccessSysData_FloorBGModeTable.h"
#include "CKT_StorageDataSet.h"
#include "ConnectManager.h"
#include "FloorsFixture.h"
#include "StatementCheck.h"

namespace {

using Kind = CKtDataBase;
using Access = CAccessProject_FloorBGModeTable;
using Field = CProject_FloorBGModeTable::CFieldInfo;

// Cells follow the column order id, floorid, comtype, comname, bgmode. Floor id -1 marks a
// template row.
std::vector<CString> Mode(int id, int floorId, int comType, int mode, const wchar_t* name = L"") {
  return {ktcommon::CStr(id), ktcommon::CStr(floorId), ktcommon::CStr(comType), name, ktcommon::CStr(mode)};
}

// Template of member types 101..10n with modes 0; floors 1..f; a project
// table in step, every stored mode 2.
class ElevationModes : public floortest::FloorsFixture {
 protected:
  // Build(10, 5) stores 10 template rows with ids 1 to 10 and 5 x 10 floor rows with ids 11 to 60,
  // so 60 / (5 floors + 1) = 10 equals the template's row count and no rebuild is due.
  void Build(int templateRows, int floors) {
    testsupport::Rows tmpl;
    for (int t = 1; t <= templateRows; ++t) tmpl.push_back(Mode(t, -1, 100 + t, 0, L"类型"));
    CreateTable<CSysFloorBGModeTable>(Kind::DB_SysData, tmpl);
    testsupport::Rows floorRows;
    for (int f = 1; f <= floors; ++f) floorRows.push_back(Floor(f, f, L"1"));
    CreateTable<CProject_FloorTable>(Kind::DB_Project, floorRows);
    // The project table carries its own copy of the template rows, which is why the floor count is
    // raised by one wherever the row count is divided.
    testsupport::Rows rows = tmpl;
    int id = templateRows;
    for (int f = 1; f <= floors; ++f) {
      for (int t = 1; t <= templateRows; ++t) rows.push_back(Mode(++id, f, 100 + t, 2));
    }
    CreateTable<CProject_FloorBGModeTable>(Kind::DB_Project, rows);
  }
  std::string Count() const { return Committed("select count(*) from floorbgmode"); }
  std::string Snapshot() const {
    return Committed(
        "select group_concat(id || ':' || floorid || ':' || comtype || ':' || bgmode, ' ') from "
        "(select * from floorbgmode order by id)");
  }
};

TEST_F(ElevationModes, StatementsPrepare) {
  Build(1, 1);
  testsupport::ExpectStatementsPrepare<Access>(Kind::DB_Project);
  testsupport::ExpectStatementsPrepare<CAccessSysData_FloorBGModeTable>(Kind::DB_SysData);
}

TEST_F(ElevationModes, ATableInStepIsLeftAlone) {
  Build(10, 5);
  const std::string before = Snapshot();
  Access access;
  EXPECT_EQ(Count(), "60");
  EXPECT_EQ(Snapshot(), before);
  Exec(Kind::DB_Project, L"insert into floorbgmode values (99, 5, 999, '', 7)");
  // The temporary runs the check when it is constructed and the explicit call runs it again;
  // neither may drop the surplus row.
  EXPECT_EQ(Access().TryUpdateTableContent(), 1);
  EXPECT_EQ(Count(), "61") << "61 / 6 is still 10";
}

TEST_F(ElevationModes, ANewFloorRebuildsTheTableKeepingStoredModes) {
  Build(10, 5);
  Exec(Kind::DB_Project, L"insert into floor(id, showid, lcmc) values (6, 6, '6'), (0, 0, '0')");
  // A mode that differs from the 2 stored everywhere else proves that values are carried over by
  // floor and member type.
  Exec(Kind::DB_Project, L"update floorbgmode set bgmode=3 where floorid=2 and comtype=105");
  Exec(Kind::DB_SysData, L"insert into floorbgmode values (11, -1, 111, '新', 4)");
  // 60 / 8 = 7 is not 11: rebuilt to (7 floors + 1) x 11 rows.
  Access access;
  EXPECT_EQ(Count(), "88");
  int mode = -1;
  EXPECT_EQ(access.GetFloor_ComTypeBGMode(2, 105, mode), 1);
  EXPECT_EQ(mode, 3);
  EXPECT_EQ(access.GetFloor_ComTypeBGMode(2, 101, mode), 1);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(access.GetFloor_ComTypeBGMode(3, 111, mode), 1);
  EXPECT_EQ(mode, 4) << "a member type new in the template takes its mode";
  EXPECT_EQ(access.GetFloor_ComTypeBGMode(6, 101, mode), 1);
  EXPECT_EQ(mode, 0) << "a new floor takes the template's modes";
  // Floor 0 is an exception among the new floors: its rows all get mode 1, neither the template's
  // 0 nor the 4 of type 111.
  EXPECT_EQ(Committed("select group_concat(distinct bgmode) from floorbgmode where floorid=0"), "1");
  // Template rows first, with their own ids; then ids counting on from 11.
  EXPECT_EQ(Committed("select group_concat(id) from (select id from floorbgmode where floorid=-1 order by id)"),
            "1,2,3,4,5,6,7,8,9,10,11");
  EXPECT_EQ(
      Committed("select min(id) || '-' || max(id) || '-' || count(distinct id) from floorbgmode where floorid<>-1"),
      "12-88-77");
  // Names stay on the template rows; the rows of real floors are written with an empty name.
  EXPECT_EQ(Committed("select count(*) from floorbgmode where floorid<>-1 and comname<>''"), "0");
  EXPECT_EQ(Committed("select comname from floorbgmode where id=11"), "新");
}

TEST_F(ElevationModes, TemplateIdsOutOfOrderGiveNoRepeatedId) {
  Build(2, 1);
  Exec(Kind::DB_SysData, L"update floorbgmode set id=50 where id=1");  // the last row no longer has the largest id
  // The 4 stored rows now face 2 floors: 4 / 3 = 1 is not 2, so a rebuild to 3 x 2 = 6 rows
  // follows.
  Exec(Kind::DB_Project, L"insert into floor(id, showid, lcmc) values (2, 2, '2')");
  Access access;
  EXPECT_EQ(Count(), "6");
  EXPECT_EQ(Committed("select count(distinct id) from floorbgmode"), "6");
  // Counting on from the last template row, id 2, would reach 50 in time and collide; starting
  // above the largest id gives 51 to 54.
  EXPECT_EQ(Committed("select min(id) from floorbgmode where floorid<>-1"), "51");
}

TEST_F(ElevationModes, ARebuildThatFailsPartWayLeavesTheTableUnchanged) {
  Build(4, 2);
  // 12 rows / (3 floors + 1) = 3 is not 4, so a rebuild is due and has to write rows for floor 3,
  // the ones the trigger refuses.
  Exec(Kind::DB_Project, L"insert into floor(id, showid, lcmc) values (3, 3, '3')");
  const std::string before = Snapshot();
  Exec(Kind::DB_Project,
       L"create trigger refuse before insert on floorbgmode when new.floorid=3 begin select raise(abort, 'x'); end");
  Access access;
  EXPECT_EQ(access.TryUpdateTableContent(), 0);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(ElevationModes, WithoutTheFloorsOrTheTemplateNothingIsWritten) {
  Build(4, 2);
  // Without these three rows the table would count as in step, and an unchanged snapshot would
  // prove nothing about the missing inputs.
  Exec(Kind::DB_Project, L"insert into floorbgmode values (99, 1, 999, '', 7)");
  Exec(Kind::DB_Project, L"insert into floorbgmode values (98, 1, 998, '', 7)");
  Exec(Kind::DB_Project, L"insert into floorbgmode values (97, 1, 997, '', 7)");
  const std::string before = Snapshot();  // 15 rows: 15 / 3 = 5 is not 4
  Exec(Kind::DB_Project, L"alter table floor rename to floor_gone");
  EXPECT_EQ(Access().TryUpdateTableContent(), 0);
  EXPECT_EQ(Snapshot(), before);
  // The floors come back so that the second half fails for lack of the template alone.
  Exec(Kind::DB_Project, L"alter table floor_gone rename to floor");

  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_SysData));
  EXPECT_EQ(Access().TryUpdateTableContent(), 0);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(ElevationModes, SettingAFloorsModesTakesTheFirstRowOfEachType) {
  Build(3, 2);
  CKT_StorageDataSet values;
  values.AddField(L"comtype", FieldType_Integer, 0);
  values.AddField(L"parmvalue", FieldType_Text, 0);
  // Type 102 appears twice and its first value, 5, must win. Type 999 has no row on the floor and
  // is passed over without an error, and type 101 is not listed, so it keeps its 2.
  for (auto [type, value] : {std::pair<int, const wchar_t*>{102, L"5"}, {102, L"6"}, {103, L"7"}, {999, L"8"}}) {
    const int row = values.InsertRow(0);
    values.SetAsInteger(0, row, type);
    values.SetAsString(1, row, value);
  }
  Access access;
  EXPECT_EQ(access.SetFloorBGMode(2, &values), 1);
  EXPECT_EQ(Committed("select group_concat(bgmode) from (select bgmode from floorbgmode where floorid=2 order by id)"),
            "2,5,7");
  EXPECT_EQ(Committed("select group_concat(distinct bgmode) from floorbgmode where floorid=1"), "2");
  EXPECT_EQ(access.SetFloorBGMode(2, nullptr), 0);
  EXPECT_EQ(values.GetRowCount(), 4) << "the values are only read";
}

TEST_F(ElevationModes, ReadsByFloor) {
  Build(3, 2);
  Access access;
  // The caller owns the returned set.
  std::unique_ptr<CProject_FloorBGModeTable> rows(access.GetFloorID_DataSet(2));
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->GetRowCount(), 3);
  int maxId = 0;
  EXPECT_EQ(access.GetTable_MaxID(maxId), 1);
  // 3 template rows and 2 x 3 floor rows give ids 1 to 9.
  EXPECT_EQ(maxId, 9);
  // Floor 7 does not exist, so the call must report 0 and leave this value alone.
  int mode = 42;
  EXPECT_EQ(access.GetFloor_ComTypeBGMode(7, 101, mode), 0);
  EXPECT_EQ(mode, 42);
}

}  // namespace
