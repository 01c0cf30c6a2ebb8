/*
 * Tests the read accessors of the two help text tables in the system database: filtering by type
 * and column, the order of rows, and what comes back when nothing matches or the table or
 * connection is gone. Each test starts from the rows SetUp inserts, and the sets the accessors
 * return are owned by the test through unique_ptr.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AccessSysData_FaceHelpInfoTable.h"
#include "AccessSysData_FaceHelpInfo_GjTable.h"
#include "ConnectManager.h"
#include "ProjectFixture.h"
#include "StatementCheck.h"
#include "SysTestSupport.h"

namespace {

using Kind = CKtDataBase;
using Help = CSysFaceHelpInfoTable::CFieldInfo;
using systest::Ids;

class HelpTexts : public testsupport::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // The ids are inserted out of order and type 101 has two rows for column B, so a read that
    // kept insertion order or returned a single match would fail.
    const testsupport::Rows rows = {
        {L"3", L"101", L"B", L"宽度", L"300", L"section width"},
        {L"1", L"101", L"H", L"高度", L"600", L"section height"},
        {L"2", L"101", L"B", L"宽度2", L"350", L"second text"},
        {L"4", L"102", L"B", L"other", L"0", L""},
    };
    CreateTable<CSysFaceHelpInfoTable>(Kind::DB_SysData, rows);
    CreateTable<CSysFaceHelpInfo_GjTable>(Kind::DB_SysData, {{L"7", L"211", L"B", L"gj", L"1", L"rebar"}});
  }
};

TEST_F(HelpTexts, ReadByTypeAndColumnInTableOrder) {
  CAccessSysData_FaceHelpInfoTable access;
  std::unique_ptr<NDataModelDataSet> set(access.GetDataSet(101, L"B"));
  ASSERT_NE(set, nullptr);
  // The id is the row key: the table keeps its rows in id order.
  EXPECT_EQ(Ids(*set, Help::id), (std::vector<int>{2, 3}));
  EXPECT_EQ(set->GetFieldName(Help::value_Idx), L"chvalue");
  // Data rows count from 1: row 1 is id 2 with "350", and row 2 is id 3, although id 3 was
  // inserted first.
  EXPECT_EQ(set->GetAsString(Help::value, 1), L"350");
  EXPECT_EQ(set->GetAsString(Help::chname, 1), L"宽度2");
  EXPECT_EQ(set->GetAsString(Help::exp, 2), L"section width");
  // reset frees the previous set; without a column the read also takes in id 1, the H row.
  set.reset(access.GetDataSet(101));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(Ids(*set, Help::id), (std::vector<int>{1, 2, 3}));
  set.reset(access.GetDataSet());
  ASSERT_NE(set, nullptr);
  // The unfiltered read adds id 4, the only row of type 102.
  EXPECT_EQ(set->GetRowCount(), 4);
}

TEST_F(HelpTexts, ColumnWithoutHelpGivesAnEmptySetOfSixFields) {
  CAccessSysData_FaceHelpInfoTable access;
  // Type 101 has rows for "B" but none for "b"; no match is an empty set that still carries its
  // fields, not null.
  const std::unique_ptr<NDataModelDataSet> set(access.GetDataSet(101, L"b"));
  ASSERT_NE(set, nullptr) << "names compare as stored, case counting";
  EXPECT_EQ(set->GetFieldCount(), 6);
  EXPECT_EQ(set->GetRowCount(), 0);
}

TEST_F(HelpTexts, RebarComponentTextsAreTheirOwn) {
  CAccessSysData_FaceHelpInfo_GjTable access;
  std::unique_ptr<NDataModelDataSet> set(access.GetDataSet(211, L"B"));
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->GetRowCount(), 1);
  EXPECT_EQ(set->GetAsString(CSysFaceHelpInfo_GjTable::CFieldInfo::exp, 1), L"rebar");
  // Type 101 with column B exists only in the other table, so a hit here would mean the accessor
  // read the wrong one.
  set.reset(access.GetDataSet(101, L"B"));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->GetRowCount(), 0);
  set.reset(access.GetDataSet());
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->GetRowCount(), 1);
}

TEST_F(HelpTexts, NullWithoutTheSystemDatabaseOrTheTable) {
  // Two causes are tested in turn: first the table is missing while the database is still
  // connected, then the connection itself is gone.
  ASSERT_TRUE(systest::Execute(Kind::DB_SysData, L"drop table facehelpinfo_gj"));
  CAccessSysData_FaceHelpInfo_GjTable gjAccess;
  EXPECT_EQ(gjAccess.GetDataSet(), nullptr);
  EXPECT_EQ(gjAccess.GetDataSet(211, L"B"), nullptr);

  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_SysData));
  CAccessSysData_FaceHelpInfoTable access;
  EXPECT_EQ(access.GetDataSet(), nullptr);
  EXPECT_EQ(access.GetDataSet(101), nullptr);
  EXPECT_EQ(access.GetDataSet(101, L"B"), nullptr);
  // An empty set needs only the declared schema, so it is available with the database disconnected
  // and, for the second accessor, its table dropped.
  const std::unique_ptr<CSysFaceHelpInfoTable> empty(access.GetEmptyDataSet());
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->GetFieldCount(), 6);
  const std::unique_ptr<CSysFaceHelpInfo_GjTable> emptyGj(gjAccess.GetEmptyDataSet());
  ASSERT_NE(emptyGj, nullptr);
  EXPECT_EQ(emptyGj->GetTableName(), L"facehelpinfo_gj");
}

TEST_F(HelpTexts, StatementsPrepare) {
  testsupport::ExpectStatementsPrepare<CAccessSysData_FaceHelpInfoTable>(Kind::DB_SysData);
  testsupport::ExpectStatementsPrepare<CAccessSysData_FaceHelpInfo_GjTable>(Kind::DB_SysData);
  // ExpectStatementsPrepare skips empty texts, so the gap at number 2 has to be checked
  // separately.
  EXPECT_EQ(CAccessSysData_FaceHelpInfo_GjTable::GetSql(2), L"") << "no read by type alone";
}

}  // namespace
