/*
 * Checks the accessor of the gjjminfo table on five rows that differ in type and floor: deleting
 * by lists of floors and types, finding the largest id, and reading and saving data sets. Each
 * test calls the accessor and compares its result with the ids or texts left in the table. The
 * last test removes first the table and then the connection, to fix what each call returns in
 * those states.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AccessProject_GJJMInfoTable.h"
#include "ConnectManager.h"
#include "ResultsFixture.h"
#include "StatementCheck.h"

namespace {

using Kind = CKtDataBase;
using Field = CProject_GJJMInfoTable::CFieldInfo;

// Gives a list holding one row of 16 texts in field order, so the result can go straight to
// InsertRows.
testsupport::Rows Row(const wchar_t* id, const wchar_t* comid, const wchar_t* comtype, const wchar_t* floorid) {
  return {{id, L"H" + CString(id), comid, comtype, floorid, L"1.5", L"400*600", L"0.24", L"400", L"3.0", L"0.0", L"400",
           L"600", L"2000", L"1", L""}};
}

// The fixture has a member of the same name that hides this function, so the tests call it as
// ::Ids.
CUIntArray Ids(std::initializer_list<UINT> values) {
  CUIntArray ids;
  for (UINT v : values) ids.Add(v);
  return ids;
}

class GJJMInfo : public resultstest::ResultsFixture {
 protected:
  void SetUp() override {
    ResultsFixture::SetUp();
    CreateTable<CProject_GJJMInfoTable>(Kind::DB_Project);
    // Supplies the field list for InsertRows; it has no fields until InitFieldStr is called.
    CProject_GJJMInfoTable schema;
    schema.InitFieldStr();
    // Components 500 and 501 exist nowhere: the delete goes by the row's own type and floor.
    for (const auto& row :
         {Row(L"1", L"500", L"300", L"1"), Row(L"2", L"501", L"300", L"2"), Row(L"3", L"502", L"301", L"1"),
          Row(L"4", L"503", L"300", L"3"), Row(L"5", L"504", L"100", L"2")})
      InsertRows(Kind::DB_Project, schema, row);
  }
  std::string Ids() const { return Committed("select group_concat(id) from (select id from gjjminfo order by id)"); }
};

TEST_F(GJJMInfo, StatementsPrepare) {
  testsupport::ExpectStatementsPrepare<CAccessProject_GJJMInfoTable>(Kind::DB_Project);
}

TEST_F(GJJMInfo, DeleteByOwnTypeAndFloor) {
  CAccessProject_GJJMInfoTable access;
  // The lists are combined freely, not pair by pair: row 2 has type 300 on floor 2 and goes too,
  // along with rows 1 and 5. Row 3 has type 301 and row 4 is on floor 3, so they stay.
  EXPECT_EQ(access.DelResultFloor_ComType(::Ids({1, 2}), ::Ids({300, 100})), 1);
  EXPECT_EQ(Ids(), "3,4");
}

TEST_F(GJJMInfo, EmptyListsDeleteNothing) {
  CAccessProject_GJJMInfoTable access;
  // An empty list must not be read as "no filter", which would clear far more than was asked; the
  // call succeeds and deletes nothing.
  EXPECT_EQ(access.DelResultFloor_ComType(CUIntArray(), ::Ids({300})), 1);
  EXPECT_EQ(access.DelResultFloor_ComType(::Ids({1}), CUIntArray()), 1);
  EXPECT_EQ(Ids(), "1,2,3,4,5");
}

TEST_F(GJJMInfo, MaxId) {
  CAccessProject_GJJMInfoTable access;
  int maxId = -7;
  EXPECT_EQ(access.GetTable_MaxID(maxId), 1);
  EXPECT_EQ(maxId, 5);
  // An empty table is no failure: the maximum is 0.
  Exec(L"delete from gjjminfo");
  EXPECT_EQ(access.GetTable_MaxID(maxId), 1);
  EXPECT_EQ(maxId, 0);
}

TEST_F(GJJMInfo, DataSetsReadAndWrite) {
  CAccessProject_GJJMInfoTable access;
  std::unique_ptr<CSQLDataSet> all(access.GetDataSet());
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->GetRowCount(), 5);
  EXPECT_EQ(all->GetAsString(Field::jminfo_Idx, 1), L"400*600");

  std::unique_ptr<CSQLDataSet> empty(access.GetEmptyDataSet());
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->GetFieldCount(), 16);
  EXPECT_EQ(empty->GetRowCount(), 0);
  // The empty set carries the full layout, so a row can be added and saved at once; the caller
  // supplies its id.
  const int row = empty->InsertRow(0);
  empty->SetAsInteger(Field::id_Idx, row, 6);
  empty->SetAsString(Field::cadhandle_Idx, row, L"6A");
  EXPECT_EQ(access.SaveDataSet(empty.get()), 1);
  EXPECT_EQ(Committed("select cadhandle from gjjminfo where id=6"), "6A");
}

TEST_F(GJJMInfo, WithoutTableOrConnection) {
  Exec(L"drop table gjjminfo");
  CAccessProject_GJJMInfoTable access;
  EXPECT_EQ(access.GetDataSet(), nullptr);
  int maxId = -7;
  EXPECT_EQ(access.GetTable_MaxID(maxId), 0);
  // On failure the variable keeps its value, unlike the empty table above, which sets it to 0.
  EXPECT_EQ(maxId, -7);
  EXPECT_EQ(access.DelResultFloor_ComType(::Ids({1}), ::Ids({300})), 0);

  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_Project));
  CAccessProject_GJJMInfoTable without;
  // Even a set without rows needs the connection.
  EXPECT_EQ(without.GetEmptyDataSet(), nullptr);
  EXPECT_EQ(without.GetTable_MaxID(maxId), 0);
  EXPECT_EQ(without.DelResultFloor_ComType(::Ids({1}), ::Ids({300})), 0);
}

}  // namespace
