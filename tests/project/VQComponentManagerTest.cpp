/*
 * Checks that the component manager takes the project's GangJinMode setting from the projectinfo
 * table once, when its single instance is created, and then answers from memory. Setting the mode
 * through the manager changes the held value and the stored row together. Since the instance
 * outlives a single call, a test that changes the table directly has to release the manager before
 * the new value shows.
 */
#include <gtest/gtest.h>

#include "AccessProject_ProjectInfoTable.h"
#include "Connect_sqlite.h"
#include "ProjectFixture.h"
#include "VQComponentManager.h"

namespace {

using Kind = CKtDataBase;
using Mode = CAccessProject_ProjectInfoTable;

class ComponentManagerMode : public testsupport::ProjectFixture {
 protected:
  // The single instance would otherwise carry its held mode into the next test, where Instance
  // would not read that test's setting.
  void TearDown() override {
    CVQComponentManager::Release();
    ProjectFixture::TearDown();
  }
  // Writes the setting as the table's one row. It has to run before the first Instance call, which
  // is when the value is read.
  void Setting(const wchar_t* value) {
    CreateTable<CProject_ProjectInfoTable>(Kind::DB_Project,
                                           {{L"1", L"0", L"GangJinMode", L"", value, L"0", L"0", L"", L""}});
  }
};

TEST_F(ComponentManagerMode, ModeIsReadOnceWhenTheManagerIsCreated) {
  Setting(L"1");
  CVQComponentManager* manager = CVQComponentManager::Instance();
  EXPECT_EQ(manager->GetProjectGangJinMode(), Mode::GangJinMode_11G);
  EXPECT_EQ(manager->Is11G(), 1);
  EXPECT_EQ(CVQComponentManager::Instance(), manager);
  // Goes past the manager and straight to the table, so the held mode and the stored one now
  // differ.
  ASSERT_TRUE(Connection(Kind::DB_Project)->ExecuteSQL(L"update projectinfo set parmvalue='0'"));
  EXPECT_EQ(CVQComponentManager::Instance()->Is11G(), 1) << "the held mode stays until the manager is released";
  CVQComponentManager::Release();
  EXPECT_EQ(CVQComponentManager::Instance()->Is11G(), 0);
}

TEST_F(ComponentManagerMode, AMissingOrOtherSettingIsThe03GRules) {
  CreateTable<CProject_ProjectInfoTable>(Kind::DB_Project);
  EXPECT_EQ(CVQComponentManager::Instance()->GetProjectGangJinMode(), Mode::GangJinMode_03G);
  CVQComponentManager::Release();
  // The value "11" resembles the name of the other mode, but 11G is stored as "1", so this still
  // gives 03G.
  ASSERT_TRUE(Connection(Kind::DB_Project)
                  ->ExecuteSQL(L"insert into projectinfo(id, parmname, parmvalue) values (1, 'GangJinMode', '11')"));
  EXPECT_EQ(CVQComponentManager::Instance()->GetProjectGangJinMode(), Mode::GangJinMode_03G);
}

TEST_F(ComponentManagerMode, SettingTheModeHoldsAndStoresIt) {
  Setting(L"0");
  CVQComponentManager::Instance()->SetProjectGangJinMode(Mode::GangJinMode_11G);
  EXPECT_EQ(CVQComponentManager::Instance()->Is11G(), 1);
  EXPECT_EQ(testsupport::RawScalar(ProjectPath(), "select parmvalue from projectinfo where parmname='GangJinMode'"),
            "1");
  // Switching back shows that 03G is written as "0" and that the row is not simply removed.
  CVQComponentManager::Instance()->SetProjectGangJinMode(Mode::GangJinMode_03G);
  EXPECT_EQ(testsupport::RawScalar(ProjectPath(), "select parmvalue from projectinfo where parmname='GangJinMode'"),
            "0");
}

}  // namespace
