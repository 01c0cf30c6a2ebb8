/*
 * Runs the example accessors against SQLite files and checks their work twice: by what the calls
 * return, and by reading the file back with RawScalar. Fixture tests start with the project and
 * system databases connected, and some disconnect one to see what an accessor does without it. A
 * data set got from an accessor belongs to the caller, so it goes straight into a unique_ptr. The
 * tests of statement texts and schemas need no database and use no fixture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ConnectManager.h"
#include "ExampleTable.h"
#include "ProjectConnectTransaction.h"
#include "ProjectFixture.h"
#include "StatementCheck.h"

namespace {

using testsupport::RawScalar;
using Kind = CKtDataBase;
using Field = CProject_ExampleTable::CFieldInfo;
using SysField = CSysExampleTable::CFieldInfo;
using Example = std::unique_ptr<CProject_ExampleTable>;
using SysExample = std::unique_ptr<CSysExampleTable>;

CConnectManager& Manager() { return *CConnectManager::Instance(); }

class Accessor : public testsupport::ProjectFixture {
 protected:
  // Reads by file path and not through the manager's connection, so rows of a transaction that is
  // still open do not show here.
  std::string Committed(const char* sql) const { return RawScalar(ProjectPath(), sql); }
};

TEST_F(Accessor, CreatesItsTableWithIndexWhenMissingAndKeepsRows) {
  // No accessor has been built yet. The constructor makes both the table and its index, so the
  // count goes from 0 to 2 with the first facade call.
  EXPECT_EQ(Committed("select count(*) from sqlite_master where name in ('example', 'example_Index')"), "0");
  EXPECT_EQ(CProjectExampleOpr::InsertInfo(3, L"first"), 1);
  EXPECT_EQ(Committed("select count(*) from sqlite_master where name in ('example', 'example_Index')"), "2");
  EXPECT_EQ(CProjectExampleOpr::InsertInfo(3, L"second"), 2) << "built again, the accessor finds its table";
  EXPECT_EQ(Committed("select group_concat(name) from example"), "first,second");
}

TEST_F(Accessor, OwnOperationsBindTheirValues) {
  CAccessProject_ExampleTable access;
  const int id = access.InsertInfo(1, L"it's");
  // The maximum id of an empty table reads as 0, so the first row gets 0 + 1 = 1.
  ASSERT_EQ(id, 1);
  EXPECT_EQ(access.GetName(id), L"it's");
  // Both kinds of quote, a semicolon and a comment marker would break a statement they were pasted
  // into. Bound as a parameter, the text comes back unchanged.
  EXPECT_EQ(access.UpdateName(id, L"名称 ' \" ;--"), 1);
  EXPECT_EQ(CProjectExampleOpr::GetName(id), L"名称 ' \" ;--");
  EXPECT_TRUE(access.GetName(99).IsEmpty());

  ASSERT_EQ(access.InsertInfo(1, L"b"), 2);
  ASSERT_EQ(access.InsertInfo(2, L"c"), 3);
  CUIntArray ids;
  ids.Add(1);
  ids.Add(3);
  // Two rows go, yet the result is 1: it tells that the statement ran, not how many rows it
  // touched.
  EXPECT_EQ(access.DeleteInfo(ids), 1);
  EXPECT_EQ(Committed("select group_concat(id) from example"), "2");
}

TEST_F(Accessor, FormAWithAndWithoutConditionAndSaveByKey) {
  CAccessProject_ExampleTable access;
  // Gives the rows 1 a on floor 1, then 2 b and 3 c on floor 2.
  for (const wchar_t* name : {L"a", L"b", L"c"}) access.InsertInfo(name[0] == L'a' ? 1 : 2, name);

  Example all(access.GetDataSet());
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->GetRowCount(), 3);
  Example floor2(access.GetDataSet(2));
  ASSERT_NE(floor2, nullptr);
  ASSERT_EQ(floor2->GetRowCount(), 2);

  // Changes, a deletion and a new row go back through the connection it is attached to.
  floor2->SetAsString(Field::name_Idx, 1, L"B");
  // Row numbers start at 1, so row 1 is b (id 2) and row 2 is c (id 3).
  floor2->DeleteRow(2);
  // The setters below must use the row number returned here, since the new row's position is
  // InsertRow's to decide.
  const int row = floor2->InsertRow(0);
  floor2->SetAsInteger(Field::id_Idx, row, 10);
  floor2->SetAsInteger(Field::floorid_Idx, row, 2);
  EXPECT_EQ(access.SaveDataSet(floor2.get()), 1);
  // Id 1 was not in the set and stays, id 2 has its new name, id 3 is gone, and id 10 has a null
  // name that coalesce shows as a dash. The inner select fixes the order in which group_concat
  // meets the rows.
  EXPECT_EQ(Committed("select group_concat(id || coalesce(name, '-')) from (select * from example order by id)"), "1a,2B,10-");
}

TEST_F(Accessor, FormAFailsWhenTheTableIsGone) {
  CAccessProject_ExampleTable access;
  // The table is dropped after the constructor has run, because a newly built accessor would
  // create it again.
  ASSERT_TRUE(Connection(Kind::DB_Project)->ExecuteSQL(L"drop table example"));
  EXPECT_EQ(access.GetDataSet(), nullptr);  // and nothing is left allocated (the sanitizer build checks)
}

TEST_F(Accessor, FormBReadsAttachedRowsAndFailsWithoutTable) {
  // This accessor does not create its table, so the read gives null until CreateTable has run.
  EXPECT_EQ(CAccessSysData_ExampleTable().GetDataSet(), nullptr);

  CreateTable<CSysExampleTable>(Kind::DB_SysData, {{L"1", L"x"}, {L"2", L"y"}});
  SysExample set(CAccessSysData_ExampleTable().GetDataSet());
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->GetRowCount(), 2);
  EXPECT_EQ(set->GetAsString(SysField::text_Idx, 2), L"y");
  set->SetAsString(SysField::text_Idx, 2, L"z");
  // The accessor was a temporary and is gone by now. The set writes back through the connection it
  // was attached to.
  EXPECT_EQ(set->DoSqlUpdate(), 1);
  EXPECT_EQ(RawScalar(SysDataPath(), "select text from example_sys where id=2"), "z");
}

TEST_F(Accessor, BuiltBeforeItsDatabaseIsConnectedItStaysWithout) {
  ASSERT_TRUE(Manager().DisConnectDataBase(Kind::DB_Project));
  // The connection is looked up in the constructor only, so this object stays without one even
  // after the kind is connected again below.
  CAccessProject_ExampleTable early;
  EXPECT_EQ(early.GetDataSet(), nullptr);
  EXPECT_EQ(early.GetEmptyDataSet(), nullptr);
  EXPECT_EQ(early.InsertInfo(1, L"x"), -1);
  EXPECT_TRUE(early.GetName(1).IsEmpty());

  ASSERT_TRUE(Manager().ConnectDataBase(Kind::DB_Project, ProjectPath()));
  // The set comes from a new accessor and is usable, so the failed save below is due to the early
  // accessor and not to the set.
  Example set(CAccessProject_ExampleTable().GetEmptyDataSet());
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(early.GetDataSet(), nullptr);
  EXPECT_EQ(early.SaveDataSet(set.get()), 0);
  EXPECT_EQ(early.DeleteInfo(CUIntArray()), 0);
  EXPECT_EQ(CAccessProject_ExampleTable().InsertInfo(1, L"x"), 1) << "built again, it sees the connection";
}

TEST_F(Accessor, EmptyDataSets) {
  Example project(CAccessProject_ExampleTable().GetEmptyDataSet());
  ASSERT_NE(project, nullptr);
  EXPECT_EQ(project->GetFieldCount(), 6);
  EXPECT_EQ(project->GetRowCount(), 0);
  const int row = project->InsertRow(0);
  project->SetAsInteger(Field::id_Idx, row, 4);
  EXPECT_EQ(project->DoSqlUpdate(), 1) << "a project table's empty set is attached";
  EXPECT_EQ(Committed("select count(*) from example where id=4"), "1");

  // The table is made before the disconnect, so that the refused save at the end cannot be put
  // down to a missing table.
  CreateTable<CSysExampleTable>(Kind::DB_SysData);
  ASSERT_TRUE(Manager().DisConnectDataBase(Kind::DB_SysData));
  SysExample sys(CAccessSysData_ExampleTable().GetEmptyDataSet());
  ASSERT_NE(sys, nullptr) << "a system table's empty set needs no connection";
  EXPECT_EQ(sys->GetFieldCount(), 2);
  EXPECT_EQ(sys->GetRowCount(), 0);
  ASSERT_TRUE(Manager().ConnectDataBase(Kind::DB_SysData, SysDataPath()));
  SysExample unattached(CAccessSysData_ExampleTable().GetEmptyDataSet());
  unattached->SetAsInteger(SysField::id_Idx, unattached->InsertRow(0), 1);
  EXPECT_EQ(unattached->DoSqlUpdate(), 0) << "never attached, it cannot be saved";
}

TEST(AccessorStatements, TextsJoinedFromTheFragments) {
  EXPECT_EQ(CAccessProject_ExampleTable::GetSql(2), L" update example set name=? where id=?");
  // The leading and doubled spaces belong to the expected text: fragments are joined as they are,
  // without trimming.
  EXPECT_EQ(CAccessProject_ExampleTable::GetSql(3), L" delete  from example where id in (%s)");
  EXPECT_EQ(CAccessProject_ExampleTable::GetSql(4), L" select name from example where id=?");
  // 5 is the first number after the list and -1 lies before it. Both reach the default branch,
  // which gives an empty text.
  EXPECT_TRUE(CAccessProject_ExampleTable::GetSql(5).empty());
  EXPECT_TRUE(CAccessProject_ExampleTable::GetSql(-1).empty());
  EXPECT_TRUE(CAccessSysData_ExampleTable::GetSql(1).empty());
}

TEST_F(Accessor, EveryListedStatementPrepares) {
  CreateTable<CSysExampleTable>(Kind::DB_SysData);
  testsupport::ExpectStatementsPrepare<CAccessSysData_ExampleTable>(Kind::DB_SysData);
  // The tables must exist before their statements can be prepared, hence this otherwise unused
  // object.
  CAccessProject_ExampleTable created;  // creates its table
  testsupport::ExpectStatementsPrepare<CAccessProject_ExampleTable>(Kind::DB_Project);
  // A control: it shows that the check does report a statement with an unknown column.
  EXPECT_FALSE(testsupport::StatementPrepares(Kind::DB_Project, L"select nosuch from example"));
}

// A block failing inside nested scopes rolls back the outermost one; blocks
// that succeed at both depths keep both changes.
TEST_F(Accessor, TransactionBlocksAreAllOrNothing) {
  CAccessProject_ExampleTable access;
  EXPECT_EQ(access.InsertInfo(1, L"kept"), 1);
  CProjectConnectTransaction outer;
  const int inner = access.InsertInfo(1, L"inner");
  // InsertInfo opens a transaction of its own, which here nests in the outer scope and must not
  // end it.
  EXPECT_EQ(inner, 2) << "an id-allocating insert inside an outer scope";
  EXPECT_EQ(access.UpdateName(inner, L"renamed"), 1);
  EXPECT_TRUE(outer.End());
  EXPECT_EQ(Committed("select group_concat(name) from example order by id"), "kept,renamed");

  CProjectConnectTransaction failing;
  EXPECT_EQ(access.InsertInfo(1, L"lost"), 3);
  // Marking the scope makes End roll back and return false, although the insert itself succeeded.
  failing.SetFailed();
  EXPECT_FALSE(failing.End());
  EXPECT_EQ(Committed("select count(*) from example"), "2") << "the failed scope rolled back its insert";
  // Ids are the current maximum plus one, not a running counter. With 3 rolled back the maximum is
  // 2 again, so 3 comes next.
  EXPECT_EQ(access.InsertInfo(1, L"again"), 3) << "the rolled-back id is handed out again";
}

TEST(AccessorSchemas, IndexConstantsAndRunTimeClasses) {
  EXPECT_EQ(Field::data_Idx, 5) << "valid before any schema declares its fields";
  EXPECT_EQ(Field::kColumnCount, 6);
  EXPECT_EQ(SysField::id_Idx, 0);
  EXPECT_EQ(SysField::text_Idx, 1);
  CProject_ExampleTable first;
  first.InitFieldStr();
  // Copied before the second schema declares its fields, so a constant that moved with each
  // declaration would be noticed.
  const int ratio = Field::ratio_Idx;
  CProject_ExampleTable second;
  second.InitFieldStr();
  EXPECT_EQ(Field::ratio_Idx, ratio);
  EXPECT_EQ(ratio, 4);
  EXPECT_EQ(first.GetFieldCount(), second.GetFieldCount());

  // Creation by name relies on the dynamic-create macros of the class, and the result is owned by
  // the caller.
  std::unique_ptr<CObject> created(CRuntimeClass::CreateObject("CSysExampleTable"));
  ASSERT_NE(created, nullptr);
  EXPECT_TRUE(created->IsKindOf(RUNTIME_CLASS(CSysDataTable)));
  EXPECT_TRUE(created->IsKindOf(RUNTIME_CLASS(CSQLDataSet)));
  EXPECT_EQ(static_cast<CSysExampleTable*>(created.get())->GetFieldCount(), 0) << "no fields before InitFieldStr";
}

}  // namespace
