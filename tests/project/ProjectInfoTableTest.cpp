// Key access of the project settings table: reads, writes and group data sets.
#include <gtest/gtest.h>

#include <memory>

#include "AccessProject_ProjectInfoTable.h"
#include "ConnectManager.h"
#include "ProjectFixture.h"

namespace {

using testsupport::RawScalar;
using testsupport::Rows;
using Access = CAccessProject_ProjectInfoTable;

// A row in field order: id, parmtype, parmname, disparmname, parmvalue,
// inputmode, datatype, listdata, checkreg.
std::vector<CString> Setting(int id, int group, const CString& key, const CString& value,
                             const CString& display = L"", const CString& list = L"", const CString& check = L"") {
  // The group is a parameter here because the data sets select by parmtype, and it may be
  // negative.
  return {CString(std::to_wstring(id)), CString(std::to_wstring(group)), key, display, value, L"0", L"0", list, check};
}

class ProjectInfoTable : public testsupport::ProjectFixture {
 protected:
  void Create(const Rows& rows) { CreateTable<CProject_ProjectInfoTable>(CKtDataBase::DB_Project, rows); }
  // Reads the file past the accessor, which also works once the project connection is closed.
  std::string Raw(const std::string& sql) const { return RawScalar(ProjectPath(), sql); }
};

// The ids of a data set's rows, in order.
std::vector<int> Ids(CSQLDataSet* set) {
  std::vector<int> ids;
  // Rows of a data set count from 1 up to and including the row count.
  for (int row = 1; row <= set->GetRowCount(); ++row) ids.push_back(set->GetAsInteger(L"id", row));
  return ids;
}

// A row with an empty value counts as found: the result is 1 and the output is cleared. Only a
// missing key gives 0 and leaves the output alone, and a key in different case is missing.
TEST_F(ProjectInfoTable, ReadsAValueByKey) {
  Create({Setting(1, 1, L"GCMC", L"Tower A"), Setting(2, 1, L"Empty", L"")});
  Access access;
  CString value = L"untouched";
  EXPECT_EQ(access.GetProjectInfo_ParmValue(L"GCMC", value), 1);
  EXPECT_EQ(value, L"Tower A");
  EXPECT_EQ(access.GetProjectInfo_ParmValue(L"Empty", value), 1);
  EXPECT_EQ(value, L"");

  value = L"untouched";
  EXPECT_EQ(access.GetProjectInfo_ParmValue(L"Missing", value), 0);
  EXPECT_EQ(value, L"untouched");
  EXPECT_EQ(access.GetProjectInfo_ParmValue(L"gcmc", value), 0) << "keys compare exactly";
}

TEST_F(ProjectInfoTable, ReadsAValueWithItsList) {
  Create({Setting(1, 1, L"DEName", L"quota 2013", L"", L"quota 2008;quota 2013")});
  Access access;
  CString value;
  CString list;
  EXPECT_EQ(access.GetProjectInfo_ParmValueList(L"DEName", value, list), 1);
  EXPECT_EQ(value, L"quota 2013");
  EXPECT_EQ(list, L"quota 2008;quota 2013");

  // Fresh texts in both outputs show that a miss changes neither of them.
  value = L"v";
  list = L"l";
  EXPECT_EQ(access.GetProjectInfo_ParmValueList(L"QDName", value, list), 0);
  EXPECT_EQ(value, L"v");
  EXPECT_EQ(list, L"l");
}

TEST_F(ProjectInfoTable, KeyCursorBelongsToTheCaller) {
  Create({Setting(1, 1, L"qbg", L"-0.05", L"slab top", L"", L"^-?[0-9.]+$")});
  Access access;
  CKTSQLTableCtrl* raw = nullptr;
  ASSERT_EQ(access.GetTableCtrl_ParmName(L"qbg", raw), 1);
  // The accessor hands the cursor over, so it must be deleted here. It is declared after the
  // accessor and therefore goes first when the scope ends.
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  // The cursor starts before the first row, so it has to be advanced once before a column is read.
  // The step answers 1 on a row and 0 past the last.
  ASSERT_EQ(cursor->TableNextRow(), 1);
  CString display;
  CString check;
  cursor->GetAsString(L"disparmname", display);
  cursor->GetAsString(L"checkreg", check);
  EXPECT_EQ(display, L"slab top");
  EXPECT_EQ(check, L"^-?[0-9.]+$");
  EXPECT_EQ(cursor->TableNextRow(), 0);
}

TEST_F(ProjectInfoTable, WritesTheValueOfAnExistingKeyOnly) {
  Create({Setting(1, 1, L"GCMC", L"old")});
  Access access;
  EXPECT_EQ(access.SetProjectInfo_ParmValue(L"GCMC", L"new"), 1);
  EXPECT_EQ(Raw("select parmvalue from projectinfo where parmname='GCMC'"), "new");

  // The result is not checked for a missing key; what counts is that the table still has one row.
  access.SetProjectInfo_ParmValue(L"Missing", L"x");
  EXPECT_EQ(Raw("select count(*) from projectinfo"), "1") << "a write by key inserts nothing";
  CString value;
  EXPECT_EQ(access.GetProjectInfo_ParmValue(L"Missing", value), 0);
}

TEST_F(ProjectInfoTable, QuotesInKeysAndValuesAreData) {
  Create({Setting(1, 1, L"it's", L"a 'quoted' value"), Setting(2, 1, L"other", L"kept")});
  Access access;
  CString value;
  EXPECT_EQ(access.GetProjectInfo_ParmValue(L"it's", value), 1);
  EXPECT_EQ(value, L"a 'quoted' value");

  // Pasted into a statement, this value would end its literal and the rest would be read as SQL.
  // It comes back unchanged, and the second row keeps its text.
  EXPECT_EQ(access.SetProjectInfo_ParmValue(L"it's", L"x' or '1'='1"), 1);
  EXPECT_EQ(access.GetProjectInfo_ParmValue(L"it's", value), 1);
  EXPECT_EQ(value, L"x' or '1'='1");
  EXPECT_EQ(Raw("select parmvalue from projectinfo where id=2"), "kept");

  CString list;
  EXPECT_EQ(access.GetProjectInfo_ParmValueList(L"it's", value, list), 1);
  EXPECT_EQ(value, L"x' or '1'='1");
}

TEST_F(ProjectInfoTable, DuplicateKeysReadTheFirstRowAndWriteAll) {
  Create({Setting(1, 1, L"GCMC", L"first"), Setting(2, 1, L"GCMC", L"second")});
  Access access;
  CString value;
  ASSERT_EQ(access.GetProjectInfo_ParmValue(L"GCMC", value), 1);
  EXPECT_EQ(value, L"first");

  // The result is a success flag and not a row count: two rows are changed and the answer is still
  // 1.
  EXPECT_EQ(access.SetProjectInfo_ParmValue(L"GCMC", L"both"), 1);
  EXPECT_EQ(Raw("select count(*) from projectinfo where parmvalue='both'"), "2");
}

TEST_F(ProjectInfoTable, GroupDataSetsHoldTheirGroupsInIdOrder) {
  // The rows are inserted out of id order, so the sorted ids below come from the query. The
  // features set takes groups -5, -6 and -7, the general set group 1.
  Create({Setting(7, -6, L"c", L""), Setting(3, 1, L"name", L""), Setting(5, -5, L"a", L""),
          Setting(2, -7, L"d", L""), Setting(9, -5, L"b", L""), Setting(4, 2, L"other", L"")});
  Access access;
  const std::unique_ptr<CSQLDataSet> features(access.GetGctzDataSet());
  ASSERT_NE(features, nullptr);
  EXPECT_EQ(Ids(features.get()), (std::vector<int>{2, 5, 7, 9}));

  const std::unique_ptr<CSQLDataSet> general(access.GetGcxxDataSet());
  ASSERT_NE(general, nullptr);
  EXPECT_EQ(Ids(general.get()), (std::vector<int>{3}));

  CUIntArray two;
  two.Add(2);
  // The array holds unsigned elements, so with a 32-bit UINT -6 is kept as 4294967290. It must be
  // turned back into a signed number to match parmtype; id 7 in the result shows that it is.
  two.Add(static_cast<UINT>(-6));
  const std::unique_ptr<CSQLDataSet> chosen(access.GetDataSet(two));
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(Ids(chosen.get()), (std::vector<int>{4, 7}));

  const std::unique_ptr<CSQLDataSet> all(access.GetDataSet());
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->GetRowCount(), 6);
  EXPECT_EQ(all->GetFieldCount(), 9);
}

TEST_F(ProjectInfoTable, GroupsWithoutRowsGiveEmptySetsNotNull) {
  Create({Setting(1, 1, L"GCMC", L"x")});
  Access access;
  const std::unique_ptr<CSQLDataSet> features(access.GetGctzDataSet());
  ASSERT_NE(features, nullptr);
  EXPECT_EQ(features->GetRowCount(), 0);

  // An empty list of groups selects nothing, unlike the call without arguments, which returns
  // every row. The set is still an object, since null is kept for failure.
  const std::unique_ptr<CSQLDataSet> none(access.GetDataSet(CUIntArray()));
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->GetRowCount(), 0);
}

TEST_F(ProjectInfoTable, SavesTheChangedRowsOfAGroup) {
  Create({Setting(1, 1, L"GCMC", L"old"), Setting(2, -5, L"a", L"keep")});
  Access access;
  const std::unique_ptr<CSQLDataSet> general(access.GetGcxxDataSet());
  ASSERT_NE(general, nullptr);
  ASSERT_EQ(general->GetRowCount(), 1);
  // This changes the set in memory only; the table gets the new text when SaveDataSet runs. The
  // row of the other group is not in the set and stays as it was.
  general->SetAsString(L"parmvalue", 1, L"new");
  EXPECT_EQ(access.SaveDataSet(general.get()), 1);
  EXPECT_EQ(Raw("select parmvalue from projectinfo where id=1"), "new");
  EXPECT_EQ(Raw("select parmvalue from projectinfo where id=2"), "keep");
}

TEST_F(ProjectInfoTable, WithoutTheTableEveryOperationFails) {
  Access access;
  CString value = L"v";
  CString list = L"l";
  // Starts as null and stays so on failure, so there is no cursor to delete.
  CKTSQLTableCtrl* cursor = nullptr;
  EXPECT_EQ(access.GetProjectInfo_ParmValue(L"GCMC", value), 0);
  EXPECT_EQ(access.GetProjectInfo_ParmValueList(L"GCMC", value, list), 0);
  EXPECT_EQ(access.GetTableCtrl_ParmName(L"GCMC", cursor), 0);
  EXPECT_EQ(cursor, nullptr);
  EXPECT_EQ(access.SetProjectInfo_ParmValue(L"GCMC", L"x"), 0);
  EXPECT_EQ(access.GetDataSet(), nullptr);
  EXPECT_EQ(access.GetGctzDataSet(), nullptr);
  EXPECT_EQ(value, L"v");
  EXPECT_EQ(list, L"l");
}

TEST_F(ProjectInfoTable, WithoutConnectionEveryOperationFails) {
  Create({Setting(1, 1, L"GCMC", L"x")});
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(CKtDataBase::DB_Project));
  Access access;
  CString value = L"v";
  CString list;
  CKTSQLTableCtrl* cursor = nullptr;
  EXPECT_EQ(access.GetProjectInfo_ParmValue(L"GCMC", value), 0);
  EXPECT_EQ(access.GetProjectInfo_ParmValueList(L"GCMC", value, list), 0);
  EXPECT_EQ(access.GetTableCtrl_ParmName(L"GCMC", cursor), 0);
  EXPECT_EQ(access.SetProjectInfo_ParmValue(L"GCMC", L"y"), 0);
  EXPECT_EQ(access.GetDataSet(), nullptr);
  EXPECT_EQ(access.GetGcxxDataSet(), nullptr);
  // With no connection no set can be obtained, so null is passed, and the answer is 0.
  EXPECT_EQ(access.SaveDataSet(nullptr), 0);
  EXPECT_EQ(value, L"v");
  // The row still holds "x", so the write of "y" above did not reach the file.
  EXPECT_EQ(Raw("select parmvalue from projectinfo"), "x");
}

TEST_F(ProjectInfoTable, StatementNumbersOtherThanThreeAreEmpty) {
  EXPECT_TRUE(Access::GetSQL(0).empty());
  EXPECT_TRUE(Access::GetSQL(4).empty());
  // The key is a parameter of the third statement, which is why quotes in keys need no escaping.
  EXPECT_NE(Access::GetSQL(3).find(L"parmname=?"), std::wstring::npos);
}

TEST_F(ProjectInfoTable, SchemaIsNotCreatableByName) {
  CProject_ProjectInfoTable schema;
  // Called directly, as no query has filled the schema; the answer is the number of fields, the
  // same nine that a loaded set reports.
  EXPECT_EQ(schema.InitFieldStr(), 9);
  EXPECT_EQ(schema.GetTableName(), L"projectinfo");
  EXPECT_TRUE(schema.IsPK(L"id"));
  EXPECT_TRUE(schema.IsKindOf(RUNTIME_CLASS(CSQLDataSet)));
  // The class has runtime type information but no creation through it, so the answer is null,
  // whereas the project code table's class does give an object.
  EXPECT_EQ(RUNTIME_CLASS(CProject_ProjectInfoTable)->CreateObject(), nullptr);
}

}  // namespace
