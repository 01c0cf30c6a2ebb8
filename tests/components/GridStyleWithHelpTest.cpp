/*
 * Checks the set that CKtSpecialDataSet::GetDataSet builds for a component type and a group from
 * two system tables, the grid style rows and their help texts. The fixture fills both tables with
 * rows that must match and rows that must drop out for one reason each. The tests then separate
 * three outcomes: joined rows, an empty set that still has its fields, and null when the system
 * database is not connected.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AccessSysData_FaceHelpInfoTable.h"
#include "ConnectManager.h"
#include "KTGridStyleTable.h"
#include "KtSpecialDataSet.h"
#include "ProjectFixture.h"

namespace {

using Kind = CKtDataBase;
using Grid = CKTGridStyleTable::CFieldInfo;

// For type 101 and group 7 only H and B may survive. NoHelp has a help row, but under type 102;
// the other B belongs to type 102, and L to group 8. B is stored before H although its sort_id is
// higher, so an unsorted result would show.
class GridStyleWithHelp : public testsupport::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // sort_id, comtype, parmname, parmvalue, listdata, inputmode, groupid
    CreateTable<CKTGridStyleTable>(Kind::DB_SysData, {
                                                         {L"3", L"101", L"B", L"300", L"", L"1", L"7"},
                                                         {L"1", L"101", L"H", L"600", L"a|b", L"2", L"7"},
                                                         {L"2", L"101", L"NoHelp", L"0", L"", L"0", L"7"},
                                                         {L"1", L"102", L"B", L"250", L"", L"1", L"7"},
                                                         {L"1", L"101", L"L", L"9", L"", L"0", L"8"},
                                                     });
    // id, comtype, colname, chname, chvalue, exp
    CreateTable<CSysFaceHelpInfoTable>(Kind::DB_SysData, {
                                                             {L"1", L"101", L"B", L"宽", L"300", L"width"},
                                                             {L"2", L"101", L"H", L"高", L"600", L"height"},
                                                             {L"3", L"102", L"NoHelp", L"x", L"y", L"z"},
                                                             {L"4", L"102", L"B", L"宽2", L"250", L"w2"},
                                                         });
  }
};

// The rows of a group and type, joined with their own help rows, by sort
// order; a grid row without help of its type is left out.
TEST_F(GridStyleWithHelp, RowsOfTheGroupJoinedWithTheirHelpTexts) {
  // The type comes first and the group second.
  const std::unique_ptr<NDataModelDataSet> set(CKtSpecialDataSet::GetDataSet(101, 7));
  ASSERT_NE(set, nullptr);
  EXPECT_NE(dynamic_cast<CKTGridStyleTable*>(set.get()), nullptr);
  // Seven grid style fields come first and three help fields follow, so the help texts start at
  // index 7.
  ASSERT_EQ(set->GetFieldCount(), 10);
  EXPECT_EQ(set->GetFieldName(7), L"chname");
  EXPECT_EQ(set->GetFieldName(8), L"chvalue");
  EXPECT_EQ(set->GetFieldName(9), L"exp");
  ASSERT_EQ(set->GetRowCount(), 2);
  EXPECT_EQ(set->GetAsString(Grid::parmName, 1), L"H");
  EXPECT_EQ(set->GetAsInteger(Grid::comType, 1), 101);
  EXPECT_EQ(set->GetAsString(Grid::ListData, 1), L"a|b");
  EXPECT_EQ(set->GetAsInteger(Grid::InputMode, 1), 2);
  EXPECT_EQ(set->GetAsString(L"chname", 1), L"高");
  EXPECT_EQ(set->GetAsString(L"chvalue", 1), L"600");
  EXPECT_EQ(set->GetAsString(L"exp", 1), L"height");
  EXPECT_EQ(set->GetAsString(Grid::parmName, 2), L"B");
  EXPECT_EQ(set->GetAsString(L"chname", 2), L"宽") << "the help row of its own type";
  // The stored sort_id is kept. B is the second row but still carries 3, as the dropped NoHelp row
  // leaves a gap.
  EXPECT_EQ(set->GetAsInteger(Grid::order, 2), 3);
}

TEST_F(GridStyleWithHelp, GroupWithoutRowsGivesAnEmptySetOfTenFields) {
  // No match is not a failure: callers get a set they can read and must delete, unlike the null of
  // the next test.
  const std::unique_ptr<NDataModelDataSet> set(CKtSpecialDataSet::GetDataSet(101, 99));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->GetFieldCount(), 10);
  EXPECT_EQ(set->GetRowCount(), 0);
}

TEST_F(GridStyleWithHelp, NullWithoutTheSystemDatabase) {
  // The connection has to be closed after the fixture has filled the tables, so that only the
  // missing connection can explain the null.
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_SysData));
  EXPECT_EQ(CKtSpecialDataSet::GetDataSet(101, 7), nullptr);
}

}  // namespace
