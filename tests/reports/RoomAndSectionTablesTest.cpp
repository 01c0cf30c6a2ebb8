/*
 * Checks the access classes for rooms, section information and bill results: which tables they
 * create, how they delete by floor and type, and how column types affect stored values.
 * Constructing a swl access object creates its table, whereas room and qd_result must be created
 * by the test before their classes can work. Rows go in either through CreateTable or through a
 * data set that is filled and written back, and Scalar then reads the stored state by file path.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AccessProject_QD_ResultTable.h"
#include "AccessProject_RoomTable.h"
#include "AccessProject_SwlGJJMInfoTable.h"
#include "AccessProject_SwlRoomTable.h"
#include "ConnectManager.h"
#include "ProjectFixture.h"
#include "StatementCheck.h"

namespace {

using Kind = CKtDataBase;
using testsupport::RawScalar;

class ReportTables : public testsupport::ProjectFixture {
 protected:
  std::string Scalar(const std::string& sql) { return RawScalar(ProjectPath(), sql); }
  static CUIntArray Ids(std::initializer_list<unsigned> ids) {
    CUIntArray array;
    for (unsigned id : ids) array.Add(id);
    return array;
  }
};

// Gives the 13 values of a room row in column order, all as text. The sixth is the floor id that
// deletion by floor goes by, and the eighth, "12", is nqmcomid; with id 1 the third becomes "H1".
std::vector<CString> Room(int id, int floor) {
  const CString n(std::to_wstring(id).c_str());
  return {n, n, L"H" + n, L"room", L"A-1", CString(std::to_wstring(floor).c_str()), L"1", L"12", L"h1", L"13", L"h2",
          L"14", L"h3"};
}

TEST_F(ReportTables, TablesCreatedWhenMissingAndOthersNot) {
  EXPECT_EQ(Scalar("select count(*) from sqlite_master where name in ('swlroom','swlgjjminfo','room')"), "0");
  CAccessProject_SwlRoomTable swlRoom;
  CAccessProject_SwlGJJMInfoTable swlInfo;
  CAccessProject_RoomTable room;
  EXPECT_EQ(Scalar("select count(*) from sqlite_master where name in ('swlroom','swlgjjminfo')"), "2");
  EXPECT_EQ(Scalar("select count(*) from sqlite_master where name='room'"), "0") << "room must exist already";
  // A missing table is reported as a null data set and as 0, and the object can still be
  // constructed.
  EXPECT_EQ(room.GetDataSet(), nullptr);
  EXPECT_EQ(room.DeleteAllRow(), 0);
  EXPECT_EQ(Scalar("select count(*) from pragma_table_info('swlroom')"), "13");
  EXPECT_EQ(Scalar("select type from pragma_table_info('swlroom') where name='nqmcomid'"), "TEXT");
  EXPECT_EQ(Scalar("select pk from pragma_table_info('swlgjjminfo') where name='id'"), "1");
  std::unique_ptr<CSQLDataSet> empty(swlRoom.GetDataSet());
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->GetRowCount(), 0);

  // Both tables have to exist before the checks below, since a statement naming a missing table
  // does not prepare.
  CreateTable<CProject_RoomTable>(Kind::DB_Project);
  CreateTable<CProjectQD_ResultTable>(Kind::DB_Project);
  testsupport::ExpectStatementsPrepare<CAccessProject_RoomTable>(Kind::DB_Project);
  testsupport::ExpectStatementsPrepare<CAccessProject_SwlRoomTable>(Kind::DB_Project);
  testsupport::ExpectStatementsPrepare<CAccessProject_SwlGJJMInfoTable>(Kind::DB_Project);
  testsupport::ExpectStatementsPrepare<CAccessProject_QD_ResultTable>(Kind::DB_Project);
}

TEST_F(ReportTables, RoomsDeletedByFloorAndTheTextColumnKeepsText) {
  CreateTable<CProject_RoomTable>(Kind::DB_Project, {Room(1, 3), Room(2, 5), Room(3, 7)});
  CAccessProject_RoomTable rooms;
  CUIntArray none;
  EXPECT_EQ(rooms.DelResultFloor(none), 1) << "an empty list deletes nothing";
  // Floors 3 and 5 hold rooms 1 and 2, so room 3 on floor 7 is the only one left; the checks that
  // follow rely on that single row.
  CUIntArray floors = Ids({3, 5});
  EXPECT_EQ(rooms.DelResultFloor(floors), 1);
  EXPECT_EQ(Scalar("select group_concat(id) from room"), "3");
  int maxId = 0;
  EXPECT_EQ(rooms.GetTable_MaxID(maxId), 1);
  EXPECT_EQ(maxId, 3);

  std::unique_ptr<CSQLDataSet> set(rooms.GetDataSet());
  ASSERT_NE(set, nullptr);
  // Both columns received digits as text. The column declared as text keeps them so, while the
  // integer column converts them, and the two type names are joined without a separator.
  EXPECT_EQ(Scalar("select typeof(nqmcomid) || typeof(ldmcomid) from room"), "textinteger");
  EXPECT_EQ(set->GetAsString(CProject_RoomTable::CFieldInfo::nqmcomid_Idx, 1), L"12");
  EXPECT_EQ(rooms.DeleteAllRow(), 1);
  EXPECT_EQ(Scalar("select count(*) from room"), "0");
}

TEST_F(ReportTables, SectionRowsDeletedByTheirOwnTypeAndFloor) {
  CAccessProject_SwlGJJMInfoTable info;
  // The set starts without rows but knows the table's columns, so new rows can be filled in and
  // saved.
  std::unique_ptr<CSQLDataSet> set(info.GetEmptyDataSet());
  ASSERT_NE(set, nullptr);
  // Only rows 1 and 4 have both type 101 and floor 1. Row 2 fails on the floor and row 3 on the
  // type, so ids 2 and 3 must remain.
  const struct {
    int id, comid, comtype, floor;
  } rows[] = {{1, 500, 101, 1}, {2, 501, 101, 2}, {3, 502, 201, 1}, {4, 999, 101, 1}};
  for (const auto& r : rows) {
    // InsertRow returns the number of the new row, and the cells have to be set with that number,
    // not with the argument passed in.
    const int row = set->InsertRow(0);
    set->SetAsInteger(CProject_SwlGJJMInfoTable::CFieldInfo::id_Idx, row, r.id);
    set->SetAsInteger(CProject_SwlGJJMInfoTable::CFieldInfo::comid_Idx, row, r.comid);
    set->SetAsInteger(CProject_SwlGJJMInfoTable::CFieldInfo::comtype_Idx, row, r.comtype);
    set->SetAsInteger(CProject_SwlGJJMInfoTable::CFieldInfo::floorid_Idx, row, r.floor);
  }
  ASSERT_EQ(info.SaveDataSet(set.get()), 1);
  CUIntArray floors = Ids({1}), none;
  CUIntArray types = Ids({101});
  EXPECT_EQ(info.DelResultFloor_ComType(floors, none), 1);
  EXPECT_EQ(Scalar("select count(*) from swlgjjminfo"), "4") << "an empty type list deletes nothing";
  // The type and floor are read from the section row itself, not looked up through its component.
  EXPECT_EQ(info.DelResultFloor_ComType(floors, types), 1);
  EXPECT_EQ(Scalar("select group_concat(id) from swlgjjminfo"), "2,3") << "also rows whose component is gone";
}

TEST_F(ReportTables, BillResultsAreKeyedByText) {
  CreateTable<CProjectQD_ResultTable>(Kind::DB_Project);
  CAccessProject_QD_ResultTable results;
  std::unique_ptr<CSQLDataSet> set(results.GetDataSet());
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->GetRowCount(), 0);
  // The two ids are equal as numbers and differ only as text, so a numeric key would reject the
  // second row.
  for (const wchar_t* id : {L"7", L"07"}) {
    const int row = set->InsertRow(0);
    set->SetAsString(CProjectQD_ResultTable::CFieldInfo::id_Idx, row, id);
  }
  EXPECT_EQ(set->DoSqlUpdate(), 1) << "7 and 07 are two keys";
  EXPECT_EQ(Scalar("select group_concat(id) from qd_result order by id"), "07,7");
  EXPECT_EQ(results.DeleteAllRow(), 1);
  EXPECT_EQ(results.DeleteAllRow(), 1) << "on an empty table too";
  // The objects below are constructed after the release, so this covers both construction and
  // calls without a connection.
  CConnectManager::Release();
  EXPECT_EQ(CAccessProject_QD_ResultTable().DeleteAllRow(), 0);
  EXPECT_EQ(CAccessProject_QD_ResultTable().GetDataSet(), nullptr);
}

}  // namespace
