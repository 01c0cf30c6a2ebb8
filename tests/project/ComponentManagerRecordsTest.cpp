/*
 * Checks component lookups by id against a project database that starts each test with two stored
 * components, 102 and 103. The fixture creates and fills the table first, the tests ask the
 * manager singleton, and teardown releases that singleton. Tests that change a row do so with
 * plain SQL on the project connection, so the manager is not told about it.
 */
#include <gtest/gtest.h>

#include "AccessProject_ComponentsTable.h"
#include "ConnectManager.h"
#include "ProjectFixture.h"
#include "VQComponentManager.h"

namespace {

class ComponentRecords : public testsupport::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    CreateTable<CProject_ComponentsTable>(CKtDataBase::DB_Project,
                                          {{L"102", L"KL1", L"3", L"211", L"1", L"", L"", L"", L"102", L"", L"0"},
                                           {L"103", L"KZ1", L"-2", L"301", L"1", L"", L"", L"", L"103", L"", L"0"}});
  }
  void TearDown() override {
    // The instance would otherwise outlive the test and carry its records and current floor into
    // the next one.
    CVQComponentManager::Release();
    ProjectFixture::TearDown();
  }
  CVQComponentManager& Manager() { return *CVQComponentManager::Instance(); }
  void Exec(const wchar_t* sql) { ASSERT_TRUE(Connection(CKtDataBase::DB_Project)->ExecuteSQL(sql)); }
};

TEST_F(ComponentRecords, TypeAndFloorOfStoredComponents) {
  EXPECT_EQ(Manager().GetComType(102), 211);
  EXPECT_EQ(Manager().GetFloorId(103), -2);
  // The overloads with a second argument return 1 for success and hand the value back through the
  // reference, so a stored negative floor cannot be confused with a failure.
  int value = 7;
  EXPECT_EQ(Manager().GetComType(103, value), 1);
  EXPECT_EQ(value, 301);
  EXPECT_EQ(Manager().GetFloorId(102, value), 1);
  EXPECT_EQ(value, 3);
  const CVQComponentManager::CComponentInfo* info = Manager().GetComponentInfo(102);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->GetComName(), L"KL1");
  EXPECT_EQ(Manager().GetComponentInfo(102), info) << "the same record on every lookup";
}

TEST_F(ComponentRecords, MissingComponents) {
  EXPECT_EQ(Manager().GetComponentInfo(999), nullptr);
  EXPECT_EQ(Manager().GetComType(999), -1);
  EXPECT_EQ(Manager().GetFloorId(999), -1);
  // 7 is a marker: a failed lookup must return 0 and leave the caller's variable alone.
  int value = 7;
  EXPECT_EQ(Manager().GetComType(999, value), 0);
  EXPECT_EQ(Manager().GetFloorId(999, value), 0);
  EXPECT_EQ(value, 7);
  // Nothing is remembered for a missing id: a row added later is found.
  Exec(L"insert into components (id, comname, floorid, comtype) values (999, 'late', 4, 500)");
  EXPECT_EQ(Manager().GetComType(999), 500);
}

TEST_F(ComponentRecords, ARecordKeepsWhatItRead) {
  EXPECT_EQ(Manager().GetFloorId(102), 3);
  // The read above has already filled the record of 102, so this update goes unseen until the
  // manager is released.
  Exec(L"update components set floorid = 8 where id = 102");
  EXPECT_EQ(Manager().GetFloorId(102), 3);
  CVQComponentManager::Release();
  EXPECT_EQ(Manager().GetFloorId(102), 8) << "a new manager reads the row again";
}

TEST_F(ComponentRecords, CurrentFloor) {
  // -1000 stands until a floor is set. Negative floors such as -77 are stored like others, so the
  // sign does not tell whether one was set.
  EXPECT_EQ(Manager().GetCurFloorID(), -1000);
  EXPECT_EQ(Manager().SetCurFloorID(5), 1);
  EXPECT_EQ(Manager().GetCurFloorID(), 5);
  EXPECT_EQ(Manager().SetCurFloorID(-77), 1);
  EXPECT_EQ(Manager().GetCurFloorID(), -77);
}

TEST_F(ComponentRecords, WithoutProjectDatabase) {
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(CKtDataBase::DB_Project));
  EXPECT_EQ(Manager().GetComponentInfo(102), nullptr);
  EXPECT_EQ(Manager().GetComType(102), -1);
}

}  // namespace
