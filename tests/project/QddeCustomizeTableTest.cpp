// The customised bill and quota tree: created when missing, nodes, added bill
// codes and the reserved library rows.
#include <gtest/gtest.h>

#include <memory>

#include "AccessProject_QddeCustomizeTable.h"
#include "ConnectManager.h"
#include "ProjectFixture.h"

namespace {

using testsupport::RawScalar;
using testsupport::Rows;
using Access = CAccessProject_QddeCustomizeTable;

// qdde_index, qdde_id, qdde_parent, qdde_level, qdde_node, qdde_attr,
// qdde_att_content, qdde_code, qdde_name, qdde_unit, qdde_add
std::vector<CString> Node(int id, const CString& level, const CString& node, const CString& code,
                          const CString& name, const CString& added) {
  // The values stand in the column order listed above. Index, parent and the two attribute columns
  // stay empty and the unit is fixed, so the rows differ in id, level, node, code, name and added
  // mark.
  return {L"", CString(std::to_wstring(id)), L"", level, node, L"", L"", code, name, L"m3", added};
}

// Six rows with 5 as the largest id. Row -1 carries the bill library's name and there is no row
// -2, so the quota library's name starts out missing. Rows 2 and 5 share a code on different
// levels, and row 4 has a trailing space in its added mark.
const Rows kTree = {
    Node(-1, L"0", L"", L"", L"bill library 2013", L""),
    Node(1, L"1", L"010101", L"010101001", L"concrete", L"1"),
    Node(2, L"1", L"it's node", L"010101002", L"formwork", L"0"),
    Node(3, L"2", L"01010201", L"010102001", L"rebar", L"1"),
    Node(4, L"1", L"x", L"010103001", L"added elsewhere", L"1 "),
    Node(5, L"2", L"y", L"010101002", L"child of the same code", L"1"),
};

class QddeCustomizeTable : public testsupport::ProjectFixture {
 protected:
  // Runs before the accessor is built, because that constructor makes the table itself when it is
  // missing.
  void Create(const Rows& rows = kTree) { CreateTable<CProject_QddeCustomizeTable>(CKtDataBase::DB_Project, rows); }
  // Reads the file by path instead of asking the accessor under test, and gives the number as
  // text.
  std::string Count() const { return RawScalar(ProjectPath(), "select count(*) from qddecustomize"); }
};

TEST_F(QddeCustomizeTable, CreatesTheTableWhenMissingAndKeepsItsRowsLater) {
  EXPECT_EQ(Connection(CKtDataBase::DB_Project)->IsTableExsit(L"qddecustomize"), 0);
  {
    // No method is called on it: construction alone has to make the table.
    Access access;
    EXPECT_NE(Connection(CKtDataBase::DB_Project)->IsTableExsit(L"qddecustomize"), 0);
    EXPECT_EQ(Count(), "0");
  }
  // This row would be lost if the second accessor created the table anew.
  Connection(CKtDataBase::DB_Project)->ExecuteSQL(L"insert into qddecustomize(qdde_id, qdde_node) values (1, 'n')");
  Access again;
  EXPECT_EQ(Count(), "1");
  EXPECT_EQ(again.HasNodeId(L"n"), 1);
}

TEST_F(QddeCustomizeTable, FindsNodesByTheirText) {
  Create();
  Access access;
  EXPECT_EQ(access.HasNodeId(L"010101"), 1);
  EXPECT_EQ(access.HasNodeId(L"it's node"), 1);
  // Taken as SQL, this text would hold for every row; 0 shows that it is compared as a plain
  // value.
  EXPECT_EQ(access.HasNodeId(L"' or '1'='1"), 0);
  // The beginning of node "010101" is no match; the whole text has to be equal.
  EXPECT_EQ(access.HasNodeId(L"0101"), 0);

  const std::unique_ptr<CSQLDataSet> node(access.GetDataSet(L"it's node"));
  ASSERT_NE(node, nullptr);
  ASSERT_EQ(node->GetRowCount(), 1);
  EXPECT_EQ(node->GetAsString(L"qdde_name", 1), L"formwork");
  // An unknown node gives a set without rows, while null is the answer when there is no
  // connection.
  const std::unique_ptr<CSQLDataSet> none(access.GetDataSet(L"missing"));
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->GetRowCount(), 0);
}

TEST_F(QddeCustomizeTable, TellsWhetherALevelOneBillCodeWasAdded) {
  Create();
  struct Case {
    const wchar_t* code;
    int added;
  };
  const Case cases[] = {
      {L"010101001", 1},  // level 1, added "1"
      {L"010101002", 0},  // level 1 marked "0"; its level-2 row does not count
      {L"010102001", 0},  // only a level-2 row
      {L"010103001", 0},  // "1 " is not exactly "1"
      {L"999", 0},        // no rows
      {L"' or 1=1 --", 0},
  };
  Access access;
  for (const Case& c : cases) EXPECT_EQ(access.IsAddQdId(c.code), c.added) << CString(c.code).ToUtf8();
}

TEST_F(QddeCustomizeTable, ReadsTheLibraryNamesFromTheReservedRows) {
  Create();
  Access access;
  EXPECT_EQ(access.GetQdBaseName(), L"bill library 2013");
  EXPECT_EQ(access.GetDeBaseName(), L"") << "the bill row does not stand in for the quota row";
  // The same accessor has to see both changes, so the names are read from the table at each call
  // and not held.
  Connection(CKtDataBase::DB_Project)->ExecuteSQL(L"delete from qddecustomize where qdde_id=-1");
  Connection(CKtDataBase::DB_Project)->ExecuteSQL(L"insert into qddecustomize(qdde_id, qdde_name) values (-2, 'q')");
  EXPECT_EQ(access.GetQdBaseName(), L"");
  EXPECT_EQ(access.GetDeBaseName(), L"q");
}

TEST_F(QddeCustomizeTable, MaxIdAndDeletingTheTree) {
  Access created;  // an empty tree
  // The start value 9 shows that the call writes the 0 of an empty table and does not leave its
  // argument alone.
  int maxId = 9;
  EXPECT_EQ(created.GetMaxID(maxId), 1);
  EXPECT_EQ(maxId, 0);

  // The first accessor has already made the table, so it is dropped before Create builds a filled
  // one.
  Connection(CKtDataBase::DB_Project)->ExecuteSQL(L"drop table qddecustomize");
  Create();
  Access access;
  EXPECT_EQ(access.GetMaxID(maxId), 1);
  EXPECT_EQ(maxId, 5);
  EXPECT_EQ(access.DeleteAllRow(), 1);
  EXPECT_EQ(Count(), "0");
}

TEST_F(QddeCustomizeTable, HandedOutDataSetsWriteThemselvesBack) {
  Create();
  Access access;
  const std::unique_ptr<CSQLDataSet> tree(access.GetDataSet());
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->GetRowCount(), 6);
  const std::unique_ptr<CSQLDataSet> fresh(access.GetEmptyDataSet());
  ASSERT_NE(fresh, nullptr);
  const int row = fresh->InsertRow();
  fresh->SetAsInteger(L"qdde_id", row, -2);
  fresh->SetAsString(L"qdde_name", row, L"quota library");
  EXPECT_EQ(fresh->DoSqlUpdate(), 1);
  EXPECT_EQ(access.GetDeBaseName(), L"quota library");

  const std::unique_ptr<CSQLDataSet> node(access.GetDataSet(L"010101"));
  ASSERT_NE(node, nullptr);
  // Node "010101" is the level-one row of code 010101001 with mark "1", so this write turns the
  // answer for that code from 1 to 0.
  node->SetAsString(L"qdde_add", 1, L"0");
  EXPECT_EQ(node->DoSqlUpdate(), 1);
  EXPECT_EQ(access.IsAddQdId(L"010101001"), 0);
}

TEST_F(QddeCustomizeTable, WithoutConnectionNothingIsCreatedOrFound) {
  // Disconnecting comes first, so that the constructor has no connection to create the table with;
  // the last check confirms that the file got none.
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(CKtDataBase::DB_Project));
  Access access;
  EXPECT_EQ(access.GetDataSet(), nullptr);
  EXPECT_EQ(access.GetEmptyDataSet(), nullptr);
  EXPECT_EQ(access.GetDataSet(L"n"), nullptr);
  int maxId = 3;
  EXPECT_EQ(access.GetMaxID(maxId), 0);
  EXPECT_EQ(access.DeleteAllRow(), 0);
  EXPECT_EQ(access.HasNodeId(L"n"), 0);
  EXPECT_EQ(access.GetQdBaseName(), L"");
  EXPECT_EQ(access.GetDeBaseName(), L"");
  // The other calls fail with 0, null or empty text, but this one fails with 1, so a caller cannot
  // tell a lost connection from a code that was really added.
  EXPECT_EQ(access.IsAddQdId(L"010101001"), 1) << "an unreadable tree answers 1";
  EXPECT_EQ(RawScalar(ProjectPath(), "select count(*) from sqlite_master where name='qddecustomize'"), "0");
}

TEST_F(QddeCustomizeTable, SchemaReportsTheBaseClassAndNoStatements) {
  CProject_QddeCustomizeTable schema;
  EXPECT_EQ(schema.InitFieldStr(), 11);
  // Because the base class is reported, a runtime class check cannot tell this schema from a plain
  // CSQLDataSet.
  EXPECT_EQ(schema.GetRuntimeClass(), RUNTIME_CLASS(CSQLDataSet));
  EXPECT_TRUE(schema.IsPK(L"qdde_id"));
  EXPECT_TRUE(Access::GetSql(0).empty());
  EXPECT_TRUE(Access::GetSql(1).empty());
}

}  // namespace
