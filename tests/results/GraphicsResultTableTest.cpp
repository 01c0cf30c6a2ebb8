/*
 * Checks the graphicsresult table from its column layouts to the calls that insert, delete and
 * read its rows. Inserting numbers the new rows after the largest stored id and writes those ids
 * back into the caller's set. Inserts and deletes of several rows must succeed as a whole or
 * change nothing, which triggers that abort on one chosen id put to the test. Calls that filter by
 * lists of floors and types go through the components table, so there a component's floor counts
 * rather than the floor in the row. The last test fixes the results without the table and without
 * a connection.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "ConnectManager.h"
#include "GraphicsResultFixture.h"
#include "StatementCheck.h"

namespace {

using Kind = CKtDataBase;
using Field = CProject_GraphicsResultTable::CFieldInfo;
using resultstest::Column;
using resultstest::GraphicsRow;
using resultstest::NewGraphicsRows;

CUIntArray Ids(std::initializer_list<UINT> values) {
  CUIntArray ids;
  for (UINT v : values) ids.Add(v);
  return ids;
}

TEST(GraphicsResultSchema, LayoutOfEachVersion) {
  // Each version puts one more column in front of the previous ones, so id moves from index 0 in
  // version 1 to index 3 in version 4, while ccamount stays last. An unknown version gives no
  // fields but keeps the table name.
  struct Case {
    int version;
    int fields;
    const wchar_t* first;
  } cases[] = {{4, 38, L"jtdrawbuffer"},
               {3, 37, L"mtxs"},
               {2, 36, L"mtgs"},
               {1, 35, L"id"},
               {5, 0, L""},
               {0, 0, L""},
               {-1, 0, L""}};
  for (const Case& c : cases) {
    CProject_GraphicsResultTable set;
    EXPECT_EQ(set.InitFieldStr(c.version), c.fields) << c.version;
    EXPECT_EQ(set.GetFieldCount(), c.fields) << c.version;
    EXPECT_EQ(set.GetFieldName(0), c.first) << c.version;
    EXPECT_EQ(set.GetTableName(), L"graphicsresult") << c.version;
    if (c.fields == 0) continue;
    EXPECT_TRUE(set.IsPK(L"id")) << c.version;
    EXPECT_EQ(set.GetFieldName(c.fields - 1), L"ccamount") << c.version;
    EXPECT_EQ(set.GetFieldIndex(L"id"), c.version - 1) << c.version;
    EXPECT_EQ(set.IsUpdateAsBlobFiled(L"jtdrawbuffer"), c.version == 4) << c.version;
  }
  CProject_GraphicsResultTable newest;
  EXPECT_EQ(newest.InitFieldStr(), 38);
  EXPECT_TRUE(newest.IsUpdateAsBlobFiled(L"jtdrawbuffer"));
  // The index constants fit the newest layout only; in an older one they would point at other
  // columns.
  EXPECT_EQ(newest.GetFieldIndex(L"id"), Field::id_Idx);
  EXPECT_EQ(newest.GetFieldIndex(L"zz"), Field::zz_Idx);
  EXPECT_EQ(CProject_GraphicsResultTable::CTableData::cur_version, 4);
}

TEST(GraphicsResultSchema, LockedResultTypes) {
  // A locked type is the original plus 10. Locking 11 again leaves 11, and unlocking takes off 10
  // just once, so 25 becomes 15.
  struct Case {
    int type, locked, original, lockedType;
  } cases[] = {{0, 0, 0, 10}, {1, 0, 1, 11}, {9, 0, 9, 19}, {10, 1, 0, 10}, {11, 1, 1, 11}, {25, 1, 15, 25}};
  for (const Case& c : cases) {
    EXPECT_EQ(CProjectGraphicsResultOpr::IsLock(c.type), c.locked) << c.type;
    EXPECT_EQ(CProjectGraphicsResultOpr::GetOrgResultType(c.type), c.original) << c.type;
    EXPECT_EQ(CProjectGraphicsResultOpr::GetLockResultType(c.type), c.lockedType) << c.type;
  }
}

class GraphicsResult : public resultstest::GraphicsResultFixture {};

TEST_F(GraphicsResult, StatementsPrepare) {
  testsupport::ExpectStatementsPrepare<CAccessProject_GraphicsResultTable>(Kind::DB_Project);
  EXPECT_EQ(CAccessProject_GraphicsResultTable::GetSQL(9),
            L" delete  from graphicsresult where floorid=? and cadhandle=?");
  // The component is bound before the floor, and the order by id gives callers a fixed row order.
  EXPECT_EQ(CAccessProject_GraphicsResultTable::GetSQL(1),
            CAccessProject_GraphicsResultTable::GetSQL(0) + L" where comid=? and floorid=? order by id ");
  // The two %s take the types first and the floors second. The condition on resulttype limits the
  // delete to types 0 and 1, so locked rows stay.
  EXPECT_EQ(CAccessProject_GraphicsResultTable::GetSQL(3),
            L" delete  from graphicsresult where resulttype in (0 , 1) and comid in ( select id from components where "
            L"comtype in ( %s )  and floorid in (%s ) )");
  // The same choice of components as in statement 3, but for reading and with every resulttype.
  EXPECT_EQ(CAccessProject_GraphicsResultTable::GetSQL(8),
            CAccessProject_GraphicsResultTable::GetSQL(0) +
                L" where comid in ( select id from components where comtype in ( %s )  and floorid in (%s ) )");
  EXPECT_TRUE(CAccessProject_GraphicsResultTable::GetSQL(11).empty());
  EXPECT_TRUE(CAccessProject_GraphicsResultTable::GetSQL(CAccessProject_GraphicsResultTable::kDeleteFloor).empty())
      << "the accessor's own texts are not published";
  EXPECT_TRUE(CAccessProject_GraphicsResultTable::GetSQL(-1).empty());
}

TEST_F(GraphicsResult, InsertNumbersFromTheMaximumAndWritesTheIdsBack) {
  AddRows({GraphicsRow(57, 1, 5, L"X")});
  auto set = NewGraphicsRows(3, 2, 7, L"A|B");
  // The maximum is 57, so the three rows get 58 to 60, in the order of the set.
  EXPECT_EQ(CProjectGraphicsResultOpr::InsertResult(-4, set.get()), 1);
  EXPECT_EQ(StoredIds(), "57,58,59,60");
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(set->GetAsInteger(Field::id_Idx, row), 57 + row);
  EXPECT_EQ(Committed("select group_concat(cadhandle || ':' || zz) from graphicsresult where comid=7"),
            "A|B:0.5,A|B:1.0,A|B:1.5");

  // The next id comes from what is stored now, not from a remembered counter, so numbering starts
  // at 1 again.
  Exec(L"delete from graphicsresult");
  auto again = NewGraphicsRows(3, 2, 7, L"C");
  EXPECT_EQ(CAccessProject_GraphicsResultTable().InsertResult(12345, again.get()), 1) << "the integer is not used";
  EXPECT_EQ(StoredIds(), "1,2,3");
}

TEST_F(GraphicsResult, InsertKeepsBytesAndStoresMtxsAsText) {
  auto set = NewGraphicsRows(1, 1, 1, L"A");
  // The zero bytes at the start and in the middle would cut the value short if it were handled as
  // text.
  const unsigned char bytes[] = {0, 1, 0xFF, 0, 7};
  set->SetBlob(Field::jtdrawbuffer_Idx, 1, bytes, sizeof bytes);
  // Set as an integer, but the column must still hold it as text.
  set->SetAsInteger(Field::mtxs_Idx, 1, 42);
  ASSERT_EQ(CProjectGraphicsResultOpr::InsertResult(0, set.get()), 1);
  EXPECT_EQ(Committed("select hex(jtdrawbuffer) || typeof(jtdrawbuffer) from graphicsresult"), "0001FF0007blob");
  EXPECT_EQ(Committed("select mtxs || typeof(mtxs) from graphicsresult"), "42text");

  std::unique_ptr<NDataModelDataSet> back(CProjectGraphicsResultOpr::GetDataSet());
  ASSERT_NE(back, nullptr);
  BYTE* data = nullptr;
  long length = 0;
  ASSERT_EQ(back->GetBlob(Field::jtdrawbuffer_Idx, 1, data, length), 1);
  // The array from GetBlob belongs to the caller and is freed with delete[].
  const std::unique_ptr<BYTE[]> owned(data);
  ASSERT_EQ(length, static_cast<long>(sizeof bytes));
  EXPECT_EQ(std::memcmp(data, bytes, sizeof bytes), 0);
}

TEST_F(GraphicsResult, InsertIsAllOrNothing) {
  AddRows({GraphicsRow(1, 1, 5, L"X")});
  // The new rows would get ids 2 to 5, so the third one is refused and the two before it must be
  // undone.
  Exec(L"create trigger third before insert on graphicsresult when new.id = 4 begin select raise(abort, 'no'); end");
  auto set = NewGraphicsRows(4, 1, 6, L"Y");
  EXPECT_EQ(CProjectGraphicsResultOpr::InsertResult(0, set.get()), 0);
  EXPECT_EQ(StoredIds(), "1");

  // Sets of another layout, and no set, store nothing.
  CProject_GraphicsResultTable older;
  // Version 3 lacks the leading jtdrawbuffer column, so its fields do not line up with the table.
  older.InitFieldStr(3);
  older.InsertRow(0);
  EXPECT_EQ(CProjectGraphicsResultOpr::InsertResult(0, &older), 0);
  EXPECT_EQ(CProjectGraphicsResultOpr::InsertResult(0, nullptr), 0);
  EXPECT_EQ(StoredIds(), "1");
}

// The ids of the new rows must fit an int: a table whose largest id leaves no
// room for every row stores none instead of numbering past the largest int.
TEST_F(GraphicsResult, InsertRefusesIdsBeyondTheLargestInt) {
  AddRows({GraphicsRow(2147483646, 1, 5, L"X")});
  // Two rows would need 2147483647 and 2147483648, and the second does not fit an int.
  auto set = NewGraphicsRows(2, 1, 6, L"Y");
  EXPECT_EQ(CProjectGraphicsResultOpr::InsertResult(0, set.get()), 0);
  EXPECT_EQ(StoredIds(), "2147483646");
  auto one = NewGraphicsRows(1, 1, 6, L"Y");
  EXPECT_EQ(CProjectGraphicsResultOpr::InsertResult(0, one.get()), 1) << "one row still fits";
  EXPECT_EQ(StoredIds(), "2147483646,2147483647");
}

TEST_F(GraphicsResult, DeletesByComponentAndById) {
  AddRows({GraphicsRow(1, 1, 5, L"A"), GraphicsRow(2, 1, 6, L"B"), GraphicsRow(3, 2, 7, L"C"),
           GraphicsRow(4, 2, 5, L"D"), GraphicsRow(5, 2, 8, L"E"), GraphicsRow(6, 3, 9, L"F")});
  CAccessProject_GraphicsResultTable access;
  // DelResult takes component ids: 5 removes rows 1 and 4, and 7 removes row 3.
  access.DelResult(Ids({5, 7}));
  EXPECT_EQ(StoredIds(), "2,5,6");
  access.DelResult(Ids({}));
  access.DeleteResult(Ids({}));
  EXPECT_EQ(access.DeleteResultInfo(Ids({})), 1);
  EXPECT_EQ(StoredIds(), "2,5,6") << "empty lists delete nothing";
  // Still a component id: row 2 of component 6 goes, and the row with id 6 stays.
  access.DelResult(6);
  EXPECT_EQ(StoredIds(), "5,6");
  // DeleteResult takes row ids instead, so 5 removes the row of component 8.
  access.DeleteResult(Ids({5}));
  EXPECT_EQ(StoredIds(), "6");
  // Row ids again, but with a result; an id that is not stored, such as 99, is no failure.
  EXPECT_EQ(access.DeleteResultInfo(Ids({6, 99})), 1);
  EXPECT_EQ(StoredIds(), "");
}

TEST_F(GraphicsResult, DeleteResultInfoIsAllOrNothing) {
  AddRows({GraphicsRow(1, 1, 5, L"A"), GraphicsRow(2, 1, 5, L"B"), GraphicsRow(3, 1, 5, L"C")});
  // Row 3 cannot be deleted, so rows 1 and 2 have to come back even though they could be.
  Exec(L"create trigger keep before delete on graphicsresult when old.id = 3 begin select raise(abort, 'no'); end");
  EXPECT_EQ(CAccessProject_GraphicsResultTable().DeleteResultInfo(Ids({1, 2, 3})), 0);
  EXPECT_EQ(StoredIds(), "1,2,3");
}

TEST_F(GraphicsResult, DataSets) {
  AddRows({GraphicsRow(1, 1, 5, L"A"), GraphicsRow(2, 1, 6, L"B"), GraphicsRow(3, 2, 7, L"C")});
  CAccessProject_GraphicsResultTable access;
  std::unique_ptr<NDataModelDataSet> all(access.GetDataSet());
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->GetRowCount(), 3);
  EXPECT_EQ(all->GetFieldCount(), 38);

  std::unique_ptr<CSQLDataSet> some(access.GetDataSet(Ids({3, 1})));
  ASSERT_NE(some, nullptr);
  ASSERT_EQ(some->GetRowCount(), 2);
  // The changed text is expected on id 1, so the first row of the set is the lowest id, although 3
  // was asked for first.
  some->SetAsString(Field::positions_Idx, 1, L"moved");
  EXPECT_EQ(access.SaveDataSet(some.get()), 1) << "the rows by id can be written back";
  EXPECT_EQ(Committed("select group_concat(positions) from graphicsresult where id in (1, 3)"), "moved,0");
  // An empty list gives a set without rows, not the whole table.
  std::unique_ptr<CSQLDataSet> none(access.GetDataSet(Ids({})));
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->GetRowCount(), 0);

  std::unique_ptr<CSQLDataSet> empty(access.GetEmptyDataSet());
  ASSERT_NE(empty, nullptr);
  const int row = empty->InsertRow(0);
  // SaveDataSet keeps the id given by the caller: the row is stored as 10, although the largest id
  // is 3.
  empty->SetAsInteger(Field::id_Idx, row, 10);
  EXPECT_EQ(access.SaveDataSet(empty.get()), 1);
  EXPECT_EQ(access.SaveDataSet(nullptr), 0);
  EXPECT_EQ(StoredIds(), "1,2,3,10");
}

TEST_F(GraphicsResult, Cursors) {
  AddRows(
      {GraphicsRow(3, 1, 5, L"A"), GraphicsRow(1, 1, 5, L"B"), GraphicsRow(2, 2, 5, L"C"), GraphicsRow(4, 1, 6, L"D")});
  CAccessProject_GraphicsResultTable access;
  CKTSQLTableCtrl* cursor = nullptr;
  ASSERT_EQ(access.GetTableCtrl(1, cursor), 1);
  EXPECT_EQ(cursor->GetColumnCount(), 2);
  std::string handles = Column(cursor, L"cadhandle");
  std::sort(handles.begin(), handles.end());  // the floor's rows come in no fixed order
  // Sorting works on single characters, and commas come before letters, so A, B and D joined by
  // two commas become ",,ABD".
  EXPECT_EQ(handles, ",,ABD");
  // Row 3 was stored before row 1, so the result shows that the statement sorts.
  ASSERT_EQ(access.GetResult_ComIDFloorID_TableCtrl(5, 1, cursor), 1);
  EXPECT_EQ(Column(cursor, L"id"), "1,3") << "in id order";
}

TEST_F(GraphicsResult, DeleteByFloorAndTypeLeavesLockedRows) {
  AddComponent(102, 1, 211);
  AddComponent(103, 1, 212);
  AddComponent(104, 2, 211);
  // The component's floor decides, not the row's.
  AddRows({GraphicsRow(1, 1, 102, L"A", 1, 0), GraphicsRow(2, 1, 102, L"A", 1, 1), GraphicsRow(3, 1, 102, L"A", 1, 10),
           GraphicsRow(4, 1, 102, L"A", 1, 11), GraphicsRow(5, 1, 102, L"A", 1, 2), GraphicsRow(6, 9, 102, L"A", 1, 0),
           GraphicsRow(7, 1, 103, L"A", 1, 0), GraphicsRow(8, 2, 104, L"A", 1, 1)});
  CAccessProject_GraphicsResultTable access;
  // Rows 1, 2 and 6 go, the last although the row itself says floor 9. Rows 3 and 4 are locked,
  // row 5 has result type 2, row 7 is of type 212 and the component of row 8 is on floor 2.
  EXPECT_EQ(access.DelResultFloor_ComType(Ids({1}), Ids({211})), 1);
  EXPECT_EQ(StoredIds(), "3,4,5,7,8");
  EXPECT_EQ(access.DelResultFloor_ComType(Ids({}), Ids({211})), 1);
  EXPECT_EQ(StoredIds(), "3,4,5,7,8");

  // Here the row's own floor decides and locked rows are not spared, so rows 3, 4, 5 and 7 are
  // removed.
  EXPECT_EQ(access.DelResultFloor(1), 1);
  EXPECT_EQ(StoredIds(), "8") << "every result type goes by floor";
}

TEST_F(GraphicsResult, RowsByFloorAndTypeLists) {
  AddComponent(102, 1, 211);
  AddComponent(103, 1, 212);
  AddComponent(104, 2, 211);
  AddRows({GraphicsRow(1, 1, 104, L"A"), GraphicsRow(2, 1, 102, L"B"), GraphicsRow(3, 1, 103, L"C"),
           GraphicsRow(4, 1, 102, L"D"), GraphicsRow(5, 1, 999, L"E")});
  // Row 1 says floor 1, but its component 104 is on floor 2, so it appears only once floor 2 is
  // listed. Component 999 has no row in the components table and shows up only without any filter.
  // Spaces inside a number, as in "2 1 1", make the call fail.
  struct Case {
    const wchar_t* floors;
    const wchar_t* types;
    int result;
    const char* comIds;
  } cases[] = {
      {L"", L"", 1, "102,102,103,104,999"},
      {L"1", L"211", 1, "102,102"},
      {L"1,2", L"211", 1, "102,102,104"},
      {L"1", L"211,212", 1, "102,102,103"},
      {L"", L"211", 1, ""},
      {L"1", L"", 1, ""},
      {L"1", L"2 1 1", 0, nullptr},
      {L"1) or (1=1", L"211", 0, nullptr},
  };
  CAccessProject_GraphicsResultTable access;
  for (const Case& c : cases) {
    // Starts as null for each case, because a refused list must leave it so.
    CKTSQLTableCtrl* cursor = nullptr;
    const std::string label = CString(c.floors).ToUtf8() + " / " + CString(c.types).ToUtf8();
    EXPECT_EQ(access.GetTableCtrl(c.floors, c.types, cursor), c.result) << label;
    if (c.comIds) {
      EXPECT_EQ(Column(cursor, L"comid"), c.comIds) << label;
    } else {
      EXPECT_EQ(cursor, nullptr) << label;
    }
  }
  CKTSQLTableCtrl* cursor = nullptr;
  // The type comes first here and the floor second; rows 2 and 4 are found, and sorting the
  // characters of their ids gives ",24".
  ASSERT_EQ(access.GetResult_ComType_FloorId_TableCtrl(211, 1, cursor), 1);
  std::string ids = Column(cursor, L"id");
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, ",24");
}

TEST_F(GraphicsResult, WithoutTableOrConnection) {
  Exec(L"drop table graphicsresult");
  {
    CAccessProject_GraphicsResultTable access;
    CKTSQLTableCtrl* cursor = nullptr;
    EXPECT_EQ(access.GetDataSet(), nullptr);
    EXPECT_EQ(access.GetDataSet(Ids({1})), nullptr);
    EXPECT_EQ(access.GetTableCtrl(1, cursor), 0);
    EXPECT_EQ(access.DeleteResultInfo(Ids({1})), 0);
    auto set = NewGraphicsRows(1, 1, 1, L"A");
    EXPECT_EQ(access.InsertResult(0, set.get()), 0);
    double weight = 5;
    EXPECT_EQ(access.GetResultSumWeight_GJ(1, 1, L"A", weight), 0);
    // The sum is set to 0 even when the call fails, so only the return value tells a failure from
    // a weight of 0.
    EXPECT_EQ(weight, 0);
    EXPECT_EQ(access.DelResultFloor_Component(1, 1, L"A"), 0);
  }
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_Project));
  EXPECT_EQ(CProjectGraphicsResultOpr::GetDataSet(), nullptr);
  EXPECT_EQ(CProjectGraphicsResultOpr::GetEmptyDataSet(), nullptr);
  // With a connection an empty list succeeds; without one the call fails even though there is
  // nothing to delete.
  EXPECT_EQ(CAccessProject_GraphicsResultTable().DeleteResultInfo(Ids({})), 0);
}

}  // namespace
