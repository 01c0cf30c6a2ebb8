// The main roads of a host on one project, through the exported classes
// only: the databases made by the schema classes, the floor list, the
// parameter defaults and the rebar mode, components with their parameters
// and diagrams, edits through the component manager, the save, the reopened
// project, copies and deletions. Every step is checked against what the
// tables hold, read with plain SQLite.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AccessProject_ComponentsTable.h"
#include "AccessProject_FloorBGModeTable.h"
#include "AccessProject_FloorTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "ComponentsContainer.h"
#include "ConnectManager.h"
#include "Connect_sqlite.h"
#include "CSQLDataSet.h"
#include "KtComParamsOpr.h"
#include "KTVectorEntityInfo.h"
#include "Project_ManageVectorGraph.h"
#include "VQComponentManager.h"
#include "RoadsFixture.h"

namespace roads {
namespace {

using Parm = CSysComParamsSetTable::CFieldInfo;

TEST_F(Roads, TheSchemaClassesMakeEveryTableWithItsColumns) {
  for (auto [kind, file] : {std::pair{CKtDataBase::DB_Project, project_.ProjectDb()},
                            std::pair{CKtDataBase::DB_SysData, project_.SysDb()}}) {
    const std::vector<std::string> tables = Tables(file);
    for (const HostProject::Table& schema : HostProject::Schemas(kind)) {
      EXPECT_NE(std::find(tables.begin(), tables.end(), schema.name), tables.end()) << schema.name;
      EXPECT_EQ(Columns(file, schema.name), schema.fields) << schema.name;
    }
  }
  EXPECT_EQ(Rows("select name from pragma_index_info('components_Index') order by seqno"),
            (std::vector<Row>{{"comtype"}, {"floorid"}, {"comname"}}));
  EXPECT_EQ(Rows("select pk from pragma_table_info('components') where name = 'id'"), (std::vector<Row>{{"1"}}));

  // The generic SQL of a connection.
  CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(CKtDataBase::DB_Project);
  ASSERT_NE(connection, nullptr);
  EXPECT_NE(connection->IsTableExsit(L"components"), 0);
  EXPECT_EQ(connection->IsTableExsit(L"components'--"), 0);
  int count = -1;
  int maximum = -1;
  EXPECT_TRUE(connection->GetTable_RowCount(L"projectinfo", count));
  EXPECT_EQ(count, 6);
  EXPECT_TRUE(connection->GetTable_ColMaxValue(L"id", L"projectinfo", maximum));
  EXPECT_EQ(maximum, 6);

  // A kind connects once; a path that does not exist connects nothing and
  // makes no file.
  CConnectManager* connections = CConnectManager::Instance();
  EXPECT_FALSE(connections->ConnectDataBase(CKtDataBase::DB_Project, CString(project_.ProjectDb().wstring().c_str())));
  const auto missing = project_.Folder() / "missing.db";
  EXPECT_FALSE(connections->ConnectDataBase(CKtDataBase::DB_PublicGj, CString(missing.wstring().c_str())));
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(Roads, TheFloorListIsStoredAndItsFloorsToldApart) {
  EXPECT_EQ(Rows("select id, showid, lcmc, cs, cg, ldmbg, tqd, filename from floor order by showid"),
            (std::vector<Row>{{"2", "1", "-1", "1", "4200", "-4200", "C35", "-1.dwg"},
                              {"1", "2", "1", "1", "3600", "0", "C30", "1.dwg"},
                              {"3", "3", "2", "1", "3300", "3600", "C30", "2.dwg"},
                              {"4", "4", "3~5", "1", "3000", "6900", "C25", "3~5.dwg"}}));
  EXPECT_EQ(Rows("select floorid, comtype, tqd, bhc from floorgjxxinfo where floorid = 2 order by id"),
            (std::vector<Row>{{"2", "300", "C35", "30"}, {"2", "100", "C35", "35"}}));

  CAccessProject_FloorTable floors;
  EXPECT_EQ(floors.IsUnderBaseFloor(2), 1);
  EXPECT_EQ(floors.IsUnderBaseFloor(1), 1) << "floor 1 counts with the basements";
  EXPECT_EQ(floors.IsUnderBaseFloor(4), 0);
  EXPECT_EQ(floors.IsTopFloor(4), 1);
  EXPECT_EQ(floors.IsTopFloor(3), 0);
  CUIntArray basements;
  EXPECT_EQ(CProjectFloorOpr::GetUnderFloors(basements), 1);
  ASSERT_EQ(basements.GetSize(), 1);
  EXPECT_EQ(basements[0], 2u);
  CString elevation;
  EXPECT_EQ(CProjectFloorOpr::GetFloorLDMBG(4, elevation), 1);
  EXPECT_EQ(U8(elevation), "6900");

  // The elevation modes follow the system template: a copy of its rows and
  // one row per floor and member type, with the template's modes.
  CAccessProject_FloorBGModeTable modes;
  EXPECT_EQ(One("select count(*) from floorbgmode"), "10");
  EXPECT_EQ(Rows("select comtype, bgmode from floorbgmode where floorid = 3 order by comtype"),
            (std::vector<Row>{{"101", "1"}, {"301", "0"}}));
  int mode = -1;
  EXPECT_EQ(modes.GetFloor_ComTypeBGMode(3, kBeam, mode), 1);
  EXPECT_EQ(mode, 1);
}

TEST_F(Roads, ParameterDefaultsFollowTheRebarModeAndTheProjectsOverrides) {
  auto defaults = std::unique_ptr<NDataModelDataSet>();
  {
    NDataModelDataSet* raw = nullptr;
    ASSERT_EQ(Manager().GetComParmsDataSet_ComType(kColumn, raw), 1);
    defaults.reset(raw);
  }
  // The global rows first, then the type's rows of mode -1 and of the
  // project's mode (0).
  std::vector<std::string> names;
  for (int row = 1; row <= defaults->GetRowCount(); ++row) names.push_back(U8(defaults->GetAsString(Parm::parmname_Index, row)));
  EXPECT_EQ(names, (std::vector<std::string>{"TQD", "bhc", "b", "h", "H", "VectorID", "VectorID_Gj", "zj", "gj", "mgxs"}));
  EXPECT_EQ(ValueOf(*defaults, L"mgxs"), "1.00");
  EXPECT_EQ(Manager().Is11G(), 0);

  // The host edits a shared default and stores the defaults as the
  // project's own; a new manager lays them over the system's.
  NDataModelDataSet* shared = nullptr;
  ASSERT_EQ(Manager().GetDefComParmDataSet(shared), 1);
  ASSERT_NE(shared, nullptr);
  for (int row = 1; row <= shared->GetRowCount(); ++row)
    if (shared->GetAsInteger(Parm::comtype_Index, row) == kColumn && shared->GetAsString(Parm::parmname_Index, row) == L"b")
      shared->SetAsString(Parm::parmvalue_Index, row, L"450");
  EXPECT_EQ(Manager().SaveDefComParmsDataSet(), 1);
  EXPECT_EQ(One("select count(*) from comparmsset_total where comtype = -1 and gangjin_mode = 0"), "2");
  EXPECT_EQ(One("select count(*) from comparmsset where gangjin_mode = 0"), "13");
  EXPECT_EQ(One("select parmvalue from comparmsset where comtype = 301 and parmname = 'b'"), "450");

  CVQComponentManager::Release();
  NDataModelDataSet* raw = nullptr;
  ASSERT_EQ(Manager().GetComParmsDataSet_ComType(kColumn, raw), 1);
  defaults.reset(raw);
  EXPECT_EQ(ValueOf(*defaults, L"b"), "450") << "the project's override";

  // Restored from the system tables, in memory only until saved again.
  EXPECT_EQ(Manager().ComParmsSetTable_Resume(), 1);
  ASSERT_EQ(Manager().GetComParmsDataSet_ComType(kColumn, raw), 1);
  defaults.reset(raw);
  EXPECT_EQ(ValueOf(*defaults, L"b"), "400");
  EXPECT_EQ(One("select parmvalue from comparmsset where comtype = 301 and parmname = 'b'"), "450");

  // The 11G rules: stored at once, taken by the next manager's defaults,
  // under which the overrides stored for mode 0 no longer apply.
  Manager().SetProjectGangJinMode(CAccessProject_ProjectInfoTable::GangJinMode_11G);
  EXPECT_EQ(One("select parmvalue from projectinfo where parmname = 'GangJinMode'"), "1");
  CVQComponentManager::Release();
  EXPECT_EQ(Manager().Is11G(), 1);
  ASSERT_EQ(Manager().GetComParmsDataSet_ComType(kColumn, raw), 1);
  defaults.reset(raw);
  EXPECT_EQ(ValueOf(*defaults, L"mgxs"), "1.15");
  EXPECT_EQ(ValueOf(*defaults, L"b"), "400");
}

TEST_F(Roads, ComponentsAreAddedWithTheirParametersAndDiagrams) {
  // The diagram pair and its link.
  diagram_ = AddColumnDiagram();
  ASSERT_EQ(diagram_.vq, 10000001);
  ASSERT_EQ(diagram_.gj, 10000001);
  const std::unique_ptr<CKTVectorEntityInfo> model = ColumnModel();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(Rows("select id, comtype, vectorindex, vectorgraphname, hex(vectorgraph), bz from vectorgraph"),
            (std::vector<Row>{{"10000001", "301", "10000001", "矩形柱", "445747000102", "柱截面"}}));
  EXPECT_EQ(Blob(project_.ProjectDb(), "select vectorinfo from vectorgraph"), ModelArchive(*model));
  EXPECT_EQ(Rows("select vectorindex, vectorgraphname, hex(vectorgraph) from vectorgraphgraphics"),
            (std::vector<Row>{{"10000001", "矩形柱", "445747000102"}}));
  EXPECT_EQ(Rows("select vectorindex, graphicsvectorindex from graphmap"), (std::vector<Row>{{"10000001", "10000001"}}));

  // New rows: the first id is 102, no blobs until the project is saved.
  kz1_ = AddComponent(kColumn, 1, L"KZ1");
  kz2_ = AddComponent(kColumn, 1, L"KZ2");
  kl1_ = AddComponent(kBeam, 3, L"KL1");
  EXPECT_EQ(std::vector<int>({kz1_, kz2_, kl1_}), std::vector<int>({102, 103, 104}));
  EXPECT_EQ(Rows("select id, comname, floorid, comtype, volume, showid, comparms is null from components order by id"),
            (std::vector<Row>{{"102", "KZ1", "1", "301", "1", "102", "1"},
                              {"103", "KZ2", "1", "301", "1", "103", "1"},
                              {"104", "KL1", "3", "101", "1", "104", "1"}}));

  // Never saved: the global parameters come from the floor's settings of the
  // member category (floor 1's columns C30 and 25, floor 3's beams 30).
  EXPECT_EQ(Attribute(kz1_, L"TQD"), "3") << "the rebar-side code of C30";
  EXPECT_EQ(Attribute(kz1_, L"bhc"), "25");
  EXPECT_EQ(Attribute(kl1_, L"bhc"), "30");
  EXPECT_EQ(Attribute(kz1_, L"H"), "3600") << "$cg: the storey height of floor 1";
  CString stored;
  EXPECT_EQ(CComponentsContainer::GetComAttribute_NotTrans(kz1_, L"H", stored), 1);
  EXPECT_EQ(U8(stored), "$cg");

  ASSERT_TRUE(GiveDiagram(kz1_, diagram_, L"3000"));
  ASSERT_TRUE(GiveDiagram(kz2_, diagram_, L"2800"));
  // Diagram parameters are written at once; parameter sets wait for the save.
  EXPECT_EQ(VectorParms(ComponentBlob(project_.ProjectDb(), kz1_, "vectorparms")), "L=3000|0|0|n=4|");
  EXPECT_EQ(One("select count(*) from components where comparms is not null"), "0");
  EXPECT_EQ(CComponentsContainer::GetComParms_VectorID(kz1_), diagram_.vq);
  EXPECT_EQ(CComponentsContainer::GetComParms_VectorID_GJ(kz1_), diagram_.gj);

  // The diagram evaluated in the component's values: its box is b x h x L.
  const CKTVectorEntityInfo* evaluated = Manager().GetVectorEntityInfo(kz1_);
  ASSERT_NE(evaluated, nullptr);
  EXPECT_EQ(U8(evaluated->GetVectorLength()), "400");
  EXPECT_EQ(U8(evaluated->GetVectorHeight()), "3000");
  EXPECT_EQ(Attribute(kz1_, L"Height"), "3000.000") << "a name the set lacks falls back on the diagram";
  EXPECT_EQ(Attribute(kz2_, L"Height"), "2800.000");

  ASSERT_EQ(Manager().SaveProject(), 1);
  const std::vector<StoredValue> kz1 = StoredValues(ComParms(kz1_));
  EXPECT_EQ(kz1, (std::vector<StoredValue>{{0, "TQD", "3"},
                                           {0, "bhc", "25"},
                                           {0, "b", "400"},
                                           {0, "h", "400"},
                                           {0, "H", "$cg"},
                                           {0, "VectorID", "10000001"},
                                           {0, "VectorID_Gj", "10000001"},
                                           {0, "zj", "4C20"},
                                           {0, "gj", "A8@100"},
                                           {0, "mgxs", "1.00"}}));
  // The beam was only read, never marked: the save leaves it alone.
  EXPECT_TRUE(ComParms(kl1_).empty());
}

TEST_F(Roads, EditsThroughTheManagerAreSavedTogether) {
  ASSERT_NO_FATAL_FAILURE(AddAndSave());
  const Bytes kz2Before = ComParms(kz2_);
  ASSERT_FALSE(kz2Before.empty());

  // A view edited and handed back, an attribute set by name, a rename.
  std::unique_ptr<NDataModelDataSet> view = ViewOf(kz1_);
  ASSERT_NE(view, nullptr);
  view->SetAsString(Parm::parmvalue_Index, RowOf(*view, L"b"), L"450");
  EXPECT_EQ(Manager().SetComParmDataSet(kz1_, view.get()), 1);
  EXPECT_EQ(CComponentsContainer::SetComAttribute(kl1_, L"gj", L"A10@100"), 1);
  EXPECT_EQ(Manager().SetComName(kz2_, L"KZ2a"), 1);
  EXPECT_EQ(CComponentsContainer::SetInvalidMsg(kz2_, L"h", L"h>0"), 1);
  EXPECT_EQ(One("select comname from components where id = 103"), "KZ2a") << "a rename is written at once";
  // Nothing else reaches the tables before the save.
  EXPECT_EQ(StoredValueOf(ComParms(kz1_), "b"), "400");
  EXPECT_TRUE(ComParms(kl1_).empty());

  EXPECT_EQ(Manager().SaveProject(), 1);
  EXPECT_EQ(StoredValueOf(ComParms(kz1_), "b"), "450");
  EXPECT_EQ(StoredValueOf(ComParms(kl1_), "gj"), "A10@100");
  EXPECT_EQ(StoredValueOf(ComParms(kl1_), "TQD"), "3") << "floor 3's beams: C30";
  EXPECT_NE(ComParms(kz2_), kz2Before);
  EXPECT_EQ(StoredInvalidMsgOf(ComParms(kz2_), "h"), "h>0");
  EXPECT_EQ(StoredInvalidMsgOf(ComParms(kz2_), "b"), "");
  CString display, value, message;
  EXPECT_EQ(CComponentsContainer::GetComParmInfo(kz2_, 2, L"h", display, value, message), 1);
  EXPECT_EQ(U8(display) + "|" + U8(value) + "|" + U8(message), "h|400|h>0");
  EXPECT_EQ(Manager().GetComponentInfo(kz1_)->CheckNeedSave(), 0);
  // An unmarked component is not rewritten.
  const Bytes kz1Saved = ComParms(kz1_);
  EXPECT_EQ(Manager().SetComName(kz2_, L"KZ2b"), 1);
  EXPECT_EQ(Manager().SaveProject(), 1);
  EXPECT_EQ(ComParms(kz1_), kz1Saved);

  // A second save with nothing marked writes nothing.
  const std::string before = One("select group_concat(hex(comparms)) from components");
  EXPECT_EQ(Manager().SaveProject(), 1);
  EXPECT_EQ(One("select group_concat(hex(comparms)) from components"), before);
}

TEST_F(Roads, AReopenedProjectReadsBackWhatWasSaved) {
  ASSERT_NO_FATAL_FAILURE(AddAndSave());
  ASSERT_EQ(CComponentsContainer::SetComAttribute(kz1_, L"b", L"450"), 1);
  ASSERT_EQ(Manager().SaveProject(), 1);
  ASSERT_EQ(CComponentsContainer::SetComAttribute(kz2_, L"b", L"999"), 1) << "an edit never saved";

  project_.Reopen();
  EXPECT_EQ(Manager().GetComName(kz1_), L"KZ1");
  EXPECT_EQ(Manager().GetFloorId(kl1_), 3);
  EXPECT_EQ(Manager().GetComType(kl1_), kBeam);
  EXPECT_EQ(Attribute(kz1_, L"b"), "450");
  EXPECT_EQ(Attribute(kz2_, L"b"), "400") << "the unsaved edit is gone";
  EXPECT_EQ(Attribute(kz1_, L"TQD"), "3");
  EXPECT_EQ(Attribute(kz1_, L"H"), "3600");
  // The diagram is evaluated anew in the saved values.
  const CKTVectorEntityInfo* evaluated = Manager().GetVectorEntityInfo(kz1_);
  ASSERT_NE(evaluated, nullptr);
  EXPECT_EQ(U8(evaluated->GetVectorLength()), "450");
  EXPECT_EQ(Attribute(kz1_, L"Length"), "450.000");
  CString value;
  EXPECT_EQ(Manager().GetVectorParmValue(kz2_, L"L", value), 1);
  EXPECT_EQ(U8(value), "2800|0|0");
}

TEST_F(Roads, ComponentsAreCopiedAndDeleted) {
  ASSERT_NO_FATAL_FAILURE(AddAndSave());
  ASSERT_EQ(CComponentsContainer::SetComAttribute(kz1_, L"b", L"450"), 1);

  // A copy to another floor keeps the name; one beside the source gets a
  // free one. The copies carry the source's cached values, written at the
  // next save.
  CAccessProject_ComponentsTable components;
  CString name;
  const int onFloor3 = components.CopyRow(kz1_, kColumn, 3, name);
  EXPECT_EQ(onFloor3, 105);
  EXPECT_EQ(U8(name), "KZ1");
  name = L"KZ1";
  const int beside = components.CopyRow(kz1_, kColumn, 1, name);
  EXPECT_EQ(beside, 106);
  EXPECT_EQ(U8(name), "KZ1[1]");
  EXPECT_EQ(Rows("select id, comname, floorid, comtype, showid from components where id > 104 order by id"),
            (std::vector<Row>{{"105", "KZ1", "3", "301", "105"}, {"106", "KZ1[1]", "1", "301", "106"}}));
  EXPECT_EQ(ComponentBlob(project_.ProjectDb(), beside, "vectorparms"),
            ComponentBlob(project_.ProjectDb(), kz1_, "vectorparms"));
  ASSERT_EQ(Manager().SaveProject(), 1);
  EXPECT_EQ(StoredValueOf(ComParms(onFloor3), "b"), "450");
  EXPECT_EQ(StoredValueOf(ComParms(beside), "VectorID"), std::to_string(diagram_.vq));
  EXPECT_EQ(StoredValues(ComParms(beside)), StoredValues(ComParms(kz1_)));

  // Deleted: the row and the manager's record go.
  EXPECT_EQ(Manager().DelComponent_ID(beside), 1);
  EXPECT_EQ(One("select count(*) from components where id = 106"), "0");
  EXPECT_EQ(Manager().GetComponentInfo(beside), nullptr);

  // Deleted with every row that belongs to it: its own rebar drawing and
  // its graphic results; another component's stay.
  ASSERT_TRUE(AddOwnRowsOf(onFloor3));
  ASSERT_TRUE(AddOwnRowsOf(kz2_));
  EXPECT_EQ(CComponentsContainer::DelComponent_ID(onFloor3), 1);
  EXPECT_EQ(One("select count(*) from components where id = " + std::to_string(onFloor3)) +
                One("select count(*) from ownganjinvector where id = " + std::to_string(onFloor3)) +
                One("select count(*) from graphicsresult where comid = " + std::to_string(onFloor3)),
            "000");
  EXPECT_EQ(One("select count(*) from ownganjinvector where id = 103") +
                One("select count(*) from graphicsresult where comid = 103"),
            "11");
  EXPECT_EQ(Manager().GetComponentInfo(onFloor3), nullptr);

  // The diagram pair and its link go together; the components keep their ids.
  EXPECT_EQ(CProject_ManageVectorGraph::DelVector_AllInfo(diagram_.vq), 1);
  EXPECT_EQ(One("select count(*) from vectorgraph") + One("select count(*) from vectorgraphgraphics") +
                One("select count(*) from graphmap"),
            "000");
}

TEST_F(Roads, ComponentsAreListedByFloorAndTypeAndDeletedByListAndByFloor) {
  ASSERT_NO_FATAL_FAILURE(AddAndSave());
  const int kz3 = AddComponent(kColumn, 3, L"KZ3");
  const int kl2 = AddComponent(kBeam, 3, L"KL2");
  const int kl3 = AddComponent(kBeam, 4, L"KL3");
  CAccessProject_ComponentsTable components;
  EXPECT_EQ(U8(components.GetComsListData(1, kColumn)), "KZ1\\102;KZ2\\103;");
  EXPECT_EQ(U8(components.GetComsListData(3, kBeam)), "KL1\\104;KL2\\" + std::to_string(kl2) + ";");
  CSQLDataSet* raw = nullptr;
  ASSERT_EQ(components.GetDataSet_FloorComType(3, kColumn, raw), 1);
  const std::unique_ptr<CSQLDataSet> floor3(raw);
  ASSERT_EQ(floor3->GetRowCount(), 1);
  EXPECT_EQ(floor3->GetAsInteger(L"id", 1), kz3);
  EXPECT_NE(components.HasSameName_Floor_ComType(3, kBeam, L"KL2"), 0);
  EXPECT_EQ(components.HasSameName_Floor_ComType(3, kColumn, L"KL2"), 0);

  CUIntArray ids;
  ids.Add(static_cast<UINT>(kz2_));
  ids.Add(static_cast<UINT>(kl3));
  EXPECT_EQ(components.DelComponent_IDArr(ids), 1);
  EXPECT_EQ(Rows("select id from components order by id"),
            (std::vector<Row>{{"102"}, {"104"}, {std::to_string(kz3)}, {std::to_string(kl2)}}));
  EXPECT_EQ(components.DelComponentInfo_Floor(3), 1);
  EXPECT_EQ(Rows("select id, floorid from components"), (std::vector<Row>{{"102", "1"}}));
}

TEST_F(Roads, ParameterTextsComeFromTheConfigurationFilesBesideTheSystemDatabase) {
  {
    std::ofstream config(project_.Folder() / "ComParamsSet.ini");
    config << "[301|0|gj]\nListData=A8@100;A10@100\nListData11=C8@100\n"
              "[301|0|zj]\nCheckReg03=^[0-9]+C[0-9]+$\nCheckReg11=^[0-9]+[CE][0-9]+$\nHitInfo=根数+级别+直径\n";
    std::ofstream constants(project_.Folder() / "constdata.ini");
    constants << "[ListData]\nTQDListData =C20;C25;C30\nbhcListData=error\n";
  }
  EXPECT_EQ(U8(CKtComParamsOpr::GetListData(kColumn, L"gj", 0)), "A8@100;A10@100");
  EXPECT_EQ(U8(CKtComParamsOpr::GetListData(kColumn, L"gj", L"0")), "A8@100;A10@100");
  EXPECT_EQ(U8(CKtComParamsOpr::GetCheckReg(kColumn, L"zj", 0)), "^[0-9]+C[0-9]+$") << "the 03G rule";
  EXPECT_EQ(U8(CKtComParamsOpr::GetHitInfo(kColumn, L"zj", 0)), "根数+级别+直径");
  EXPECT_EQ(U8(CKtComParamsOpr::GetListData(kBeam, L"gj", 0)), "");
  EXPECT_EQ(U8(CKtComParamsOpr::GetTQD()), "C20;C25;C30");
  EXPECT_EQ(U8(CKtComParamsOpr::Getbhc()), "") << "\"error\" counts as missing";

  // Under the 11G rules the mode's variant is read; the base key still wins.
  Manager().SetProjectGangJinMode(CAccessProject_ProjectInfoTable::GangJinMode_11G);
  EXPECT_EQ(U8(CKtComParamsOpr::GetCheckReg(kColumn, L"zj", 0)), "^[0-9]+[CE][0-9]+$");
  EXPECT_EQ(U8(CKtComParamsOpr::GetListData(kColumn, L"gj", 0)), "A8@100;A10@100");
}

}  // namespace
}  // namespace roads
