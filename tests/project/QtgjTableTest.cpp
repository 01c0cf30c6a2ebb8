/*
 * Checks how rows keyed by type travel between a detached row set and the project table qtgj. An
 * accessor takes its connection when it is built, hands out either the stored rows or an empty
 * set, adds rows to that set in memory, and writes them when the set is saved. Reading creates the
 * table if it is missing. Results are compared with the file itself through RawScalar, so a set
 * that merely looks right does not pass.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AccessProject_QtgjTable.h"
#include "ConnectManager.h"
#include "ProjectFixture.h"

namespace {

using Kind = CKtDataBase;
using Field = CProject_QtgjTable::CFieldInfo;
using testsupport::RawScalar;

class QtgjTable : public testsupport::ProjectFixture {
 protected:
  // Dereferences the connection without a check, so it is meant for tests that keep the project
  // database connected.
  CConnect_sqlite& Project() { return *Connection(Kind::DB_Project); }
};

TEST_F(QtgjTable, StatementsAndVersion) {
  EXPECT_FALSE(CAccessProject_QtgjTable::GetSql(0).empty());
  // Statement 0 is published; numbers past it or below zero give empty text and no error.
  EXPECT_TRUE(CAccessProject_QtgjTable::GetSql(1).empty());
  EXPECT_TRUE(CAccessProject_QtgjTable::GetSql(-1).empty());
  EXPECT_EQ(CAccessProject_QtgjTable::GetCurVersion(), 1);
  EXPECT_EQ(CProject_QtgjTable::CTableData::cur_version, 1);
}

TEST_F(QtgjTable, SchemaIsCreatableByNameWithThreeFieldsKeyedByType) {
  // Creation goes by the class's registered name and gives a CObject the caller owns. The cast
  // then proves that the name leads to this schema class and not to a base.
  std::unique_ptr<CObject> object(CRuntimeClass::CreateObject("CProject_QtgjTable"));
  auto* schema = dynamic_cast<CProject_QtgjTable*>(object.get());
  ASSERT_NE(schema, nullptr);
  EXPECT_EQ(schema->GetFieldCount(), 0) << "fields come from InitFieldStr only";
  EXPECT_EQ(schema->InitFieldStr(), 3);
  EXPECT_EQ(schema->GetTableName(), L"qtgj");
  EXPECT_TRUE(schema->IsPK(Field::comtype));
  EXPECT_FALSE(schema->IsPK(Field::showname));
  EXPECT_FALSE(schema->IsPK(Field::qtgj));
}

TEST_F(QtgjTable, ReadingAMissingTableCreatesItAndGivesAnEmptySet) {
  ASSERT_EQ(Project().IsTableExsit(L"qtgj"), 0);
  CAccessProject_QtgjTable access;
  // No CreateTable has run here, so this read has to create the table and still return a set with
  // its three fields.
  std::unique_ptr<CProject_QtgjTable> first(access.GetDataSet());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetFieldCount(), 3);
  EXPECT_EQ(first->GetRowCount(), 0);
  EXPECT_NE(Project().IsTableExsit(L"qtgj"), 0);

  // The set handed out with the new table is attached: it can store rows.
  access.Insert(first.get(), 101, L"梁", L"a");
  EXPECT_EQ(access.SaveDataSet(first.get()), 1);
  std::unique_ptr<CProject_QtgjTable> second(access.GetDataSet());
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(second->GetRowCount(), 1);
  EXPECT_EQ(second->GetAsInteger(Field::comtype, 1), 101);
  EXPECT_EQ(second->GetAsString(Field::showname, 1), L"梁");
}

TEST_F(QtgjTable, InsertedRowsAreStoredOnSaveOnly) {
  CreateTable<CProject_QtgjTable>(Kind::DB_Project);
  CAccessProject_QtgjTable access;
  std::unique_ptr<CProject_QtgjTable> set(access.GetEmptyDataSet());
  ASSERT_NE(set, nullptr);
  // The return value is the new row's number in the set, counted from 1. The text holds both kinds
  // of quotes to show that it reaches the table unchanged.
  EXPECT_EQ(access.Insert(set.get(), 201, L"柱", L"it's \"x\""), 1);
  EXPECT_EQ(access.Insert(set.get(), 301, L"墙", L""), 2);
  // Both rows exist in memory only at this point.
  EXPECT_EQ(RawScalar(ProjectPath(), "select count(*) from qtgj"), "0");

  EXPECT_EQ(access.SaveDataSet(set.get()), 1);
  EXPECT_EQ(RawScalar(ProjectPath(), "select count(*) from qtgj"), "2");
  EXPECT_EQ(RawScalar(ProjectPath(), "select qtgj from qtgj where comtype = 201"), "it's \"x\"");
  EXPECT_EQ(RawScalar(ProjectPath(), "select showname from qtgj where comtype = 301"), "墙");
}

TEST_F(QtgjTable, ASecondRowOfTheSameTypeFailsToSave) {
  CreateTable<CProject_QtgjTable>(Kind::DB_Project, {{L"201", L"柱", L"a"}});
  CAccessProject_QtgjTable access;
  // The empty set knows nothing of the stored row 201, so the clash shows up at the save, where
  // the primary key refuses the second row and the old value "a" stays.
  std::unique_ptr<CProject_QtgjTable> set(access.GetEmptyDataSet());
  access.Insert(set.get(), 201, L"柱", L"b");
  EXPECT_EQ(access.SaveDataSet(set.get()), 0);
  EXPECT_EQ(RawScalar(ProjectPath(), "select qtgj from qtgj where comtype = 201"), "a");
}

TEST_F(QtgjTable, InsertIntoNoSetGivesZero) {
  CAccessProject_QtgjTable access;
  // Row numbers start at 1, so 0 can stand for "nothing inserted".
  EXPECT_EQ(access.Insert(nullptr, 101, L"a", L"b"), 0);
}

TEST_F(QtgjTable, WithoutConnection) {
  CreateTable<CProject_QtgjTable>(Kind::DB_Project, {{L"201", L"柱", L"a"}});
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_Project));
  CAccessProject_QtgjTable access;
  EXPECT_EQ(access.GetDataSet(), nullptr);

  // An empty set needs just the schema, so it can be filled while disconnected; the missing
  // connection shows when it is saved.
  std::unique_ptr<CProject_QtgjTable> set(access.GetEmptyDataSet());
  ASSERT_NE(set, nullptr) << "the empty set is given also without connection";
  EXPECT_EQ(set->GetFieldCount(), 3);
  access.Insert(set.get(), 101, L"a", L"b");
  EXPECT_EQ(access.SaveDataSet(set.get()), 0);
  // The file still holds the one row it was created with, so the failed save left nothing behind.
  EXPECT_EQ(RawScalar(ProjectPath(), "select count(*) from qtgj"), "1");
}

TEST_F(QtgjTable, AnAccessorBuiltBeforeConnectingStaysWithoutConnection) {
  CreateTable<CProject_QtgjTable>(Kind::DB_Project);
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_Project));
  // Built while disconnected, this accessor stays unusable after the reconnect below; a new one
  // has to be built, as the last lines do.
  CAccessProject_QtgjTable before;
  ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(Kind::DB_Project, ProjectPath()));
  EXPECT_EQ(before.GetDataSet(), nullptr);
  std::unique_ptr<CProject_QtgjTable> set(CAccessProject_QtgjTable().GetDataSet());
  EXPECT_NE(set, nullptr);
}

}  // namespace
