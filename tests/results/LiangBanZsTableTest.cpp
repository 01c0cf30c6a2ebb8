/*
 * Checks the accessor of the liangbanzs table against a real project database: its SQL texts, the
 * cursor filtered by a list of floors, the load and save of a data set, and its answers once the
 * table or the connection is gone. SetUp stores the same four rows before each test, so the
 * expected ids and values all refer to that table. Saved values are read back through a second
 * connection, which sees only what was committed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AccessProject_LiangBanZsTable.h"
#include "ConnectManager.h"
#include "ResultsFixture.h"
#include "StatementCheck.h"

namespace {

using Kind = CKtDataBase;
using Field = CProject_LiangBanZsTable::CFieldInfo;
using resultstest::Column;

class LiangBanZs : public resultstest::ResultsFixture {
 protected:
  void SetUp() override {
    ResultsFixture::SetUp();
    // The first value is the id, the second floorid, the sixth banhd and the last banhandle. Rows
    // 1 and 4 share floor 2, so a filter on one floor has to return several rows.
    CreateTable<CProject_LiangBanZsTable>(Kind::DB_Project, {
                                                                {L"1", L"2", L"10", L"20", L"30", L"120", L"L1", L"B1"},
                                                                {L"2", L"5", L"11", L"21", L"31", L"100", L"L2", L"B2"},
                                                                {L"3", L"7", L"12", L"22", L"32", L"150", L"L3", L"B3"},
                                                                {L"4", L"2", L"13", L"23", L"33", L"120", L"L4", L"B4"},
                                                            });
  }
};

TEST_F(LiangBanZs, StatementsPrepare) {
  testsupport::ExpectStatementsPrepare<CAccessProject_LiangBanZsTable>(Kind::DB_Project);
  EXPECT_EQ(CAccessProject_LiangBanZsTable::GetSql(2),
            CAccessProject_LiangBanZsTable::GetSql(1) + L" where floorid in (%s)");
  EXPECT_TRUE(CAccessProject_LiangBanZsTable::GetSql(0).empty());
  EXPECT_TRUE(CAccessProject_LiangBanZsTable::GetSql(3).empty());
}

TEST_F(LiangBanZs, CursorByFloorList) {
  struct Case {
    const wchar_t* floors;
    int result;
    const char* ids;
  } cases[] = {
      {L"", 1, "1,2,3,4"},
      {L"2,5", 1, "1,2,4"},
      {L" 7 , 2 ", 1, "1,3,4"},
      {L"5,", 1, "2"},
      {L"9", 1, ""},  // a floor without rows: a cursor without rows
      {L"-3,7", 1, "3"},
      // Elements that are not integers are refused, never spliced into the text.
      {L"2,,5", 0, nullptr},
      {L"3~5", 0, nullptr},
      {L"x", 0, nullptr},
      {L"2) or (1=1", 0, nullptr},
      {L"99999999999", 0, nullptr},
  };
  // A null ids marks a list that must be refused. Rows come back in table order, not list order: "
  // 7 , 2 " gives 1,3,4.
  CAccessProject_LiangBanZsTable access;
  for (const Case& c : cases) {
    CKTSQLTableCtrl* cursor = nullptr;
    EXPECT_EQ(access.GetTableCtrl(c.floors, cursor), c.result) << CString(c.floors).ToUtf8();
    // Column deletes the cursor, so each cursor is read just once.
    if (c.ids) {
      EXPECT_EQ(Column(cursor, L"id"), c.ids) << CString(c.floors).ToUtf8();
    } else {
      EXPECT_EQ(cursor, nullptr);
    }
  }
}

TEST_F(LiangBanZs, DataSetRoundTrip) {
  CAccessProject_LiangBanZsTable access;
  std::unique_ptr<CSQLDataSet> set(access.GetDataSet());
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->GetRowCount(), 4);
  EXPECT_EQ(set->GetAsString(Field::banhandle_Idx, 2), L"B2");
  // Row numbers start at 1, so row 2 is id 2, whose banhd goes from 100 to 180.
  set->SetAsInteger(Field::banhd_Idx, 2, 180);
  set->DeleteRow(1);
  EXPECT_EQ(access.SaveDataSet(set.get()), 1);
  EXPECT_EQ(Committed("select group_concat(id || ':' || banhd) from liangbanzs"), "2:180,3:150,4:120");
  EXPECT_EQ(access.SaveDataSet(nullptr), 0);
}

TEST_F(LiangBanZs, WithoutTableOrConnection) {
  Exec(L"drop table liangbanzs");
  CAccessProject_LiangBanZsTable access;
  EXPECT_EQ(access.GetDataSet(), nullptr);
  CKTSQLTableCtrl* cursor = nullptr;
  EXPECT_EQ(access.GetTableCtrl(L"", cursor), 0);
  EXPECT_EQ(access.GetTableCtrl(L"2", cursor), 0);
  EXPECT_EQ(cursor, nullptr);

  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_Project));
  CAccessProject_LiangBanZsTable without;
  EXPECT_EQ(without.GetDataSet(), nullptr);
  EXPECT_EQ(without.GetTableCtrl(L"", cursor), 0);
}

}  // namespace
