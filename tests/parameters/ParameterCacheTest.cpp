#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AccessProject_ComParmsSetTable.h"
#include "AccessProject_ComParmsSet_TotalTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "CKT_SharebufferDataSet.h"
#include "ConnectManager.h"
#include "ParameterFixture.h"
#include "VQComponentManager.h"

namespace {

using Kind = CKtDataBase;
using paramtest::ProjectRows;
using Parm = CSysComParamsSetTable::CFieldInfo;

class ParameterCache : public paramtest::ParameterFixture {
 protected:
  // A new view of the type's defaults, or null.
  static std::unique_ptr<NDataModelDataSet> View(int comType) {
    NDataModelDataSet* view = nullptr;
    if (!CVQComponentManager::Instance()->GetComParmsDataSet_ComType(comType, view)) return nullptr;
    return std::unique_ptr<NDataModelDataSet>(view);
  }
  static NDataModelDataSet& Shared() {
    NDataModelDataSet* shared = nullptr;
    CVQComponentManager::Instance()->GetDefComParmDataSet(shared);
    return *shared;
  }
  // The override tables as the project database holds them.
  std::string ProjectTotal() const {
    return RawRows(Kind::DB_Project, "select * from comparmsset_total order by parmid");
  }
  std::string ProjectTypes() const { return RawRows(Kind::DB_Project, "select * from comparmsset order by parmid"); }
};

TEST_F(ParameterCache, ViewsHoldTheGlobalRowsThenTheTypeRowsOfTheProjectMode) {
  const struct {
    const wchar_t* setting;  // nullptr: the project has no mode setting
    int comType;
    const wchar_t* values;
  } cases[] = {
      // The second run of type 101 (Height) joins its first, without the
      // global rows again.
      {L"1", 101, L"TQD=C30,KZDJ=1,Length=1000,bhc=25,Height=300"},
      {L"1", 201, L"TQD=C30,KZDJ=1,Width=200,GJ=A8@200"},
      // The first type row starts a record, whatever its type.
      {L"1", 0, L"TQD=C30,KZDJ=1,Zero=0"},
      {L"0", 101, L"TQD=C30,KZDJ=2,Length=1000,bhc=30,Height=300"},
      {L"0", 201, L"TQD=C30,KZDJ=2,Width=200,GJ=A8@150"},
      // Any other stored value is 03G; so is a project without the setting.
      {L"11", 101, L"TQD=C30,KZDJ=2,Length=1000,bhc=30,Height=300"},
      {nullptr, 201, L"TQD=C30,KZDJ=2,Width=200,GJ=A8@150"},
  };
  CreateStandardTables(L"1");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.comType) + (c.setting ? " in mode " + CString(c.setting).ToUtf8() : " unset"));
    CString setting = L"delete from projectinfo";
    if (c.setting) setting.Format(L"insert into projectinfo(id, parmname, parmvalue) values(1, 'GangJinMode', '%s')",
                                  c.setting);
    ASSERT_TRUE(Connection(Kind::DB_Project)->ExecuteSQL(L"delete from projectinfo"));
    ASSERT_TRUE(Connection(Kind::DB_Project)->ExecuteSQL(setting));
    CVQComponentManager::Release();
    const auto view = View(c.comType);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Values(*view), c.values);
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CKT_SharebufferDataSet)));
    EXPECT_EQ(static_cast<CKT_SharebufferDataSet&>(*view).GetVersionID(), 1);
  }
}

TEST_F(ParameterCache, TypesWithoutTypeRowsGiveNoViewAndLeaveThePointer) {
  CreateStandardTables(L"1");
  for (int comType : {999, -1, -2}) {
    NDataModelDataSet* view = reinterpret_cast<NDataModelDataSet*>(this);
    EXPECT_EQ(CVQComponentManager::Instance()->GetComParmsDataSet_ComType(comType, view), 0) << comType;
    EXPECT_EQ(view, reinterpret_cast<NDataModelDataSet*>(this)) << comType;
  }
  // The shared set holds the accepted rows only: no row of type -2, none of
  // the other mode.
  EXPECT_EQ(Names(Shared()), L"TQD,KZDJ,Zero,Length,bhc,Width,GJ,Height");
}

TEST_F(ParameterCache, ProjectValuesOfTheProjectModeOverlayTheDefaults) {
  CreateStandardTables(L"1");
  {
    CProject_ComParmsSet_TotalTable total;
    total.InitFieldStr();
    // Rows of every mode take the value stored under the project's mode.
    InsertRows(Kind::DB_Project, total,
               ProjectRows({{1, 1, -1, 0, L"TQD", L"C35", L"own"}, {2, 0, -1, 0, L"KZDJ", L"9", L"other mode"}}));
    CProject_ComParmsSetTable types;
    types.InitFieldStr();
    InsertRows(Kind::DB_Project, types,
               ProjectRows({{11, 1, 101, 0, L"bhc", L"28", L"mine"},
                            {10, 1, 101, 1, L"Length", L"5", L"other sub-type"},
                            {30, 1, 201, 0, L"Height", L"7", L"other type"}}));
  }
  const auto view = View(101);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Values(*view), L"TQD=C35,KZDJ=1,Length=1000,bhc=28,Height=300");
  EXPECT_EQ(view->GetAsString(Parm::InvalidMsg, 1), L"own");
  EXPECT_EQ(view->GetAsString(Parm::InvalidMsg, 2), L"kz11");
  EXPECT_EQ(view->GetAsString(Parm::InvalidMsg, 4), L"mine");
  // The row keeps its own mode (-1), the other fields the system's.
  EXPECT_EQ(view->GetAsInteger(Parm::gangjin_mode, 1), -1);
  EXPECT_EQ(view->GetAsString(Parm::parmdisplayname, 4), L"display bhc");
}

TEST_F(ParameterCache, ViewsShareTheRowsUntilTheyWriteThem) {
  CreateStandardTables(L"1");
  NDataModelDataSet& shared = Shared();
  const auto before = View(101);
  ASSERT_NE(before, nullptr);
  // Rows 1, 2 global; 4 Length, 5 bhc and 8 Height of type 101.
  const int rows[] = {1, 2, 4, 5, 8};
  ASSERT_EQ(before->GetRowCount(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(before->GetRecord(i + 1), shared.GetRecord(rows[i])) << i;

  // A value written through one view stays in that view.
  const auto other = View(101);
  before->SetAsString(Parm::parmvalue, 3, L"9999");
  EXPECT_EQ(shared.GetAsString(Parm::parmvalue, 4), L"1000");
  EXPECT_EQ(other->GetAsString(Parm::parmvalue, 3), L"1000");
  EXPECT_EQ(static_cast<CKT_SharebufferDataSet&>(*before).GetMdfBufferArr().size(), 1u);
  EXPECT_EQ(before->GetRecord(4), shared.GetRecord(5));

  // A default changed in the shared set shows in the views made afterwards;
  // one made before keeps the rows it was given.
  shared.SetAsString(Parm::parmvalue, 8, L"350");
  EXPECT_EQ(View(101)->GetAsString(Parm::parmvalue, 5), L"350");
  EXPECT_EQ(other->GetAsString(Parm::parmvalue, 5), L"300");
}

TEST_F(ParameterCache, RestoringPutsTheSystemValuesBackTableByTable) {
  CreateStandardTables(L"1");
  {
    CProject_ComParmsSetTable types;
    types.InitFieldStr();
    InsertRows(Kind::DB_Project, types, ProjectRows({{11, 1, 101, 0, L"bhc", L"28", L"mine"}}));
  }
  NDataModelDataSet& shared = Shared();
  for (int row = 1; row <= shared.GetRowCount(); ++row) {
    shared.SetAsString(Parm::parmvalue, row, L"x");
    shared.SetAsString(Parm::InvalidMsg, row, L"y");
  }
  CVQComponentManager* manager = CVQComponentManager::Instance();
  ASSERT_EQ(manager->ComParmsSet_TotalTable_Resume(), 1);
  EXPECT_EQ(Values(shared), L"TQD=C30,KZDJ=1,Zero=x,Length=x,bhc=x,Width=x,GJ=x,Height=x");
  // The type rows come back past the rows of the other mode (12, 22) that
  // match nothing; the project's own value gives way to the system's.
  ASSERT_EQ(manager->ComParmsSetTable_Resume(), 1);
  EXPECT_EQ(Values(shared), L"TQD=C30,KZDJ=1,Zero=0,Length=1000,bhc=25,Width=200,GJ=A8@200,Height=300");
  EXPECT_EQ(shared.GetAsString(Parm::InvalidMsg, 5), L"bhc11");
  EXPECT_EQ(shared.GetAsString(Parm::InvalidMsg, 1), L"tqd?");
  // Only the shared rows change.
  EXPECT_EQ(ProjectTypes(), "11|1|101|0|bhc|28|mine");

  ASSERT_TRUE(Connection(Kind::DB_SysData)->ExecuteSQL(L"drop table comparmsset"));
  EXPECT_EQ(manager->ComParmsSetTable_Resume(), 0);
}

TEST_F(ParameterCache, SavingRewritesBothProjectTablesUnderTheMode) {
  CreateStandardTables(L"1");
  {
    CProject_ComParmsSet_TotalTable total;
    total.InitFieldStr();
    InsertRows(Kind::DB_Project, total, ProjectRows({{77, 0, -1, 0, L"Old", L"o", L"saved for 03G"}}));
  }
  CVQComponentManager* manager = CVQComponentManager::Instance();
  Shared().SetAsString(Parm::parmvalue, 5, L"27");
  ASSERT_EQ(manager->SaveDefComParmsDataSet(), 1);
  // Global rows of type -1 only; type rows of 101 and above only (not the
  // type 0 row); the other mode's rows are gone.
  EXPECT_EQ(ProjectTotal(), "1|1|-1|0|TQD|C30|tqd?;2|1|-1|0|KZDJ|1|kz11");
  EXPECT_EQ(ProjectTypes(),
            "10|1|101|0|Length|1000|len?;11|1|101|0|bhc|27|bhc11;20|1|201|0|Width|200|;21|1|201|0|GJ|A8@200|;"
            "30|1|101|0|Height|300|");

  // A new manager builds its defaults with the saved values.
  CVQComponentManager::Release();
  EXPECT_EQ(Values(*View(101)), L"TQD=C30,KZDJ=1,Length=1000,bhc=27,Height=300");
}

TEST_F(ParameterCache, ASaveThatFailsLeavesBothTablesAsTheyWere) {
  CreateStandardTables(L"1");
  {
    CProject_ComParmsSet_TotalTable total;
    total.InitFieldStr();
    InsertRows(Kind::DB_Project, total, ProjectRows({{77, 0, -1, 0, L"Old", L"o", L""}}));
    CProject_ComParmsSetTable types;
    types.InitFieldStr();
    InsertRows(Kind::DB_Project, types, ProjectRows({{78, 0, 101, 0, L"Older", L"p", L""}}));
  }
  // The last row of the second table fails, after the first table is written.
  ASSERT_TRUE(Connection(Kind::DB_Project)
                  ->ExecuteSQL(L"create trigger refuse before insert on comparmsset when new.parmid = 30 "
                               L"begin select raise(abort, 'refused'); end"));
  const std::string total = ProjectTotal();
  const std::string types = ProjectTypes();
  EXPECT_EQ(CVQComponentManager::Instance()->SaveDefComParmsDataSet(), 0);
  EXPECT_EQ(ProjectTotal(), total);
  EXPECT_EQ(ProjectTypes(), types);
  // The project database is usable afterwards: no transaction was left open.
  ASSERT_TRUE(Connection(Kind::DB_Project)->ExecuteSQL(L"drop trigger refuse"));
  EXPECT_EQ(CVQComponentManager::Instance()->SaveDefComParmsDataSet(), 1);
  EXPECT_EQ(Raw(Kind::DB_Project, "select count(*) from comparmsset"), "5");
}

TEST_F(ParameterCache, ANewRebarModeKeepsTheCachedRowsAndSavesThemUnderIt) {
  CreateStandardTables(L"1");
  CVQComponentManager* manager = CVQComponentManager::Instance();
  manager->SetProjectGangJinMode(CAccessProject_ProjectInfoTable::GangJinMode_03G);
  EXPECT_EQ(manager->GetProjectGangJinMode(), 0);
  EXPECT_EQ(manager->Is11G(), 0);
  EXPECT_EQ(Raw(Kind::DB_Project, "select parmvalue from projectinfo where parmname='GangJinMode'"), "0");
  EXPECT_EQ(Values(*View(101)), L"TQD=C30,KZDJ=1,Length=1000,bhc=25,Height=300");
  ASSERT_EQ(manager->SaveDefComParmsDataSet(), 1);
  EXPECT_EQ(ProjectTotal(), "1|0|-1|0|TQD|C30|tqd?;2|0|-1|0|KZDJ|1|kz11");
}

TEST_F(ParameterCache, WithoutTheSystemTablesTheCacheHoldsWhatItCouldRead) {
  // Only the global table: the build stops after it, no type is cached.
  CreateTable<CSysComParamsSet_TotalTable>(Kind::DB_SysData, paramtest::StandardTotalRows());
  CreateProjectInfo(L"1");
  CComParmsCache* cache = CVQComponentManager::Instance()->GetComParmsCacheCtrl();
  EXPECT_EQ(cache->InitComParmsCache(), 0);
  EXPECT_EQ(Names(Shared()), L"TQD,KZDJ");
  EXPECT_EQ(View(101), nullptr);
  // Nothing to save into: the missing project tables fail the save.
  EXPECT_EQ(CVQComponentManager::Instance()->SaveDefComParmsDataSet(), 0);
}

}  // namespace
