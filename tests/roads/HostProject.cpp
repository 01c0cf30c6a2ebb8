/*
 * Builds a throwaway project on disk and connects it for the tests. A temporary folder receives
 * empty SQLite files, CConnectManager opens a connection per database kind, and lists of schema
 * factories supply the data sets the tables are created from. Rows then go in through AddRows or,
 * for floors, through the accessors' own data sets. The connections live in the singleton and not
 * in the object, so tables need Connect first and rows need the tables.
 */
#include "HostProject.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "AccessProject_ComFolderTable.h"
#include "AccessProject_ComParamsSet_GjTable.h"
#include "AccessProject_ComParmsSetTable.h"
#include "AccessProject_ComParmsSet_TotalTable.h"
#include "AccessProject_ComponentResultTable.h"
#include "AccessProject_ComponentsTable.h"
#include "AccessProject_Components_GJTable.h"
#include "AccessProject_DrawIndexTable.h"
#include "AccessProject_EditOtherItemTable.h"
#include "AccessProject_FloorBGModeTable.h"
#include "AccessProject_FloorDJMGInfoTable.h"
#include "AccessProject_FloorDJXSTable.h"
#include "AccessProject_FloorGJXXInfoTable.h"
#include "AccessProject_FloorTable.h"
#include "AccessProject_GraphicsResultTable.h"
#include "AccessProject_LayerInfoTable.h"
#include "AccessProject_OwnGangjinVectorTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "AccessProject_VectorGraph_GjTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_GjTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "AccessSysData_FloorBGModeTable.h"
#include "AccessSysData_GraphMapTable.h"
#include "AccessSysData_InitMgTable.h"
#include "AccessSysData_LayerInfoTable.h"
#include "AccessSysData_VectorGraphTable.h"
#include "AccessSysData_VectorGraph_GjTable.h"
#include "AccessSysData_VectorGraph_GraphicsTable.h"
#include "AccessPublicGj_Component_QDDETable.h"
#include "AccessPublicGj_SysGangJinTable.h"
#include "CSQLDataSet.h"
#include "ConnectManager.h"
#include "KtMfcFun.h"
#include "Connect_sqlite.h"
#include "VQComponentManager.h"

namespace roads {
namespace {

using Kind = CKtDataBase::DataBaseName;
using Factory = std::function<std::unique_ptr<CSQLDataSet>()>;

// Returns a recipe, not an object: each call of the factory allocates a new Schema, so rows put
// into one data set cannot show up in another made from the same list.
template <typename Schema>
Factory Make() {
  return [] { return std::unique_ptr<CSQLDataSet>(new Schema); };
}

// Every table of each database, by the schema class that declares it. The
// project keeps its diagrams in tables of the system's layout.
const std::vector<Factory>& SchemaList(Kind kind) {
  // Built on the first call and kept for the rest of the run. A class may stand in more than one
  // list, as CSysVectorGraphTable does, and gives each database its own table.
  static const std::vector<Factory> project = {
      Make<CProject_ComponentsTable>(),       Make<CProject_FloorTable>(),
      Make<CProject_FloorGJXXInfoTable>(),    Make<CProject_FloorDJMGInfoTable>(),
      Make<CProject_FloorDJXSTable>(),        Make<CProject_FloorBGModeTable>(),
      Make<CProject_LayerInfoTable>(),        Make<CProject_ComFolderTable>(),
      Make<CProject_DrawIndexTable>(),        Make<CProject_ProjectInfoTable>(),
      Make<CProject_ComParmsSetTable>(),      Make<CProject_ComParmsSet_TotalTable>(),
      Make<CProject_ComParamsSet_GjTable>(),  Make<CProject_Components_GJTable>(),
      Make<CProject_ComponentResultTable>(),  Make<CProject_GraphicsResultTable>(),
      Make<CProject_EditOtherItemTable>(),    Make<CProject_OwnGangjinVectorTable>(),
      Make<CSysVectorGraphTable>(),           Make<CSysVectorGraph_GraphicsTable>(),
      Make<CSysGraphMapTable>(),              Make<CVectorGraph_GjTable>(),
  };
  // The public library keeps components in the project's layout and
  // diagrams in the system's.
  static const std::vector<Factory> publicLibrary = {
      Make<CProject_ComponentsTable>(),      Make<CProject_OwnGangjinVectorTable>(),
      Make<CPublic_Component_QDDETable>(),   Make<CSysVectorGraphTable>(),
      Make<CSysVectorGraph_GraphicsTable>(), Make<CSysGraphMapTable>(),
      Make<CKTSysOwnGangJinVectorTable>(),
  };
  static const std::vector<Factory> system = {
      Make<CSysComParamsSet_TotalTable>(),   Make<CSysComParamsSetTable>(),
      Make<CSysComParamsSet_GjTable>(),      Make<CSysFloorBGModeTable>(),
      Make<CSysLayerInfoTable>(),            Make<CSysInitMgTable>(),
      Make<CSysVectorGraphTable>(),          Make<CSysVectorGraph_GraphicsTable>(),
      Make<CSysGraphMapTable>(),             Make<CSysVectorGraph_GjTable>(),
  };
  // Kinds other than the public library and the project fall through to the system list, so a new
  // kind needs its own case here.
  if (kind == CKtDataBase::DB_PublicGj) return publicLibrary;
  return kind == CKtDataBase::DB_Project ? project : system;
}

CConnect_sqlite* Connection(Kind kind) { return CConnectManager::Instance()->GetConnectCtrl(kind); }

CString Num(int value) { return CString(std::to_wstring(value).c_str()); }

// mkdtemp creates the folder and writes the unique name over the six X's in place, so the pattern
// must be modifiable and is also the result. Failure throws because the caller is a constructor,
// where gtest's ASSERT macros cannot be used.
std::filesystem::path NewFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "roads-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

template <typename Schema>
bool Add(Kind kind, const std::vector<Cells>& rows) {
  Schema schema;
  schema.InitFieldStr();
  return HostProject::AddRows(kind, schema, rows);
}

}  // namespace

// Each elevation is the one below plus that floor's storey height: -4200 + 4200 = 0, 0 + 3600 =
// 3600, 3600 + 3300 = 6900. If a height changes, the elevations above it must follow. The showid
// rises with the storeys but the id does not: the basement has id 2, floor 1 has id 1.
const std::vector<FloorSpec>& Floors() {
  static const std::vector<FloorSpec> floors = {
      {2, 1, L"-1", 4200, -4200, L"C35", 30},
      {1, 2, L"1", 3600, 0, L"C30", 25},
      {3, 3, L"2", 3300, 3600, L"C30", 25},
      {4, 4, L"3~5", 3000, 6900, L"C25", 20},
  };
  return floors;
}

HostProject::HostProject() : folder_(NewFolder()) {}

// The order matters: connections are released before their files are deleted, and the system data
// path is cleared because it points into this folder. The error_code overload keeps a failed
// removal from throwing out of the destructor.
HostProject::~HostProject() {
  Close();
  KtMfc::Fun::SetSysDataPath(L"");
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

// Works in dependency order: files, connections, tables, rows. Opening a stream for writing
// truncates, so a database file already there would be emptied.
void HostProject::Create() {
  // The library opens existing files only: the host makes them, empty.
  for (const auto& file : {ProjectDb(), SysDb()}) std::ofstream(file, std::ios::binary);
  // The system data folder with the drawing template of new floors.
  std::filesystem::create_directories(folder_ / "SysData");
  std::ofstream(DrawingTemplate(), std::ios::binary) << "template drawing";
  KtMfc::Fun::SetSysDataPath(CString(folder_.wstring().c_str()));
  ASSERT_TRUE(Connect());
  // A failed ASSERT inside a helper only returns from that helper. The wrapper notices it and ends
  // Create too, so defaults are not written after a table could not be made.
  ASSERT_NO_FATAL_FAILURE(CreateTables(CKtDataBase::DB_Project));
  ASSERT_NO_FATAL_FAILURE(CreateTables(CKtDataBase::DB_SysData));
  ASSERT_NO_FATAL_FAILURE(WriteDefaults());
}

// Scans the project folder but not its subfolders, so SysData/Tem.dwg is not listed. The extension
// must match in case, and sorting gives a fixed result where the directory order is unspecified.
std::vector<std::string> HostProject::Drawings() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_))
    if (entry.path().extension() == ".dwg") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Stops at the first kind that fails, leaving later ones untried. A missing public library counts
// as success, and Reopen picks it up once CreatePublicLibrary has made its file.
bool HostProject::Connect() {
  CConnectManager* connections = CConnectManager::Instance();
  return connections->ConnectDataBase(CKtDataBase::DB_Project, CString(ProjectDb().wstring().c_str())) &&
         connections->ConnectDataBase(CKtDataBase::DB_SysData, CString(SysDb().wstring().c_str())) &&
         (!std::filesystem::exists(PublicDb()) ||
          connections->ConnectDataBase(CKtDataBase::DB_PublicGj, CString(PublicDb().wstring().c_str())));
}

void HostProject::CreatePublicLibrary() {
  std::ofstream(PublicDb(), std::ios::binary);
  ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(CKtDataBase::DB_PublicGj,
                                                           CString(PublicDb().wstring().c_str())));
  ASSERT_NO_FATAL_FAILURE(CreateTables(CKtDataBase::DB_PublicGj));
}

// The component manager is released while the connections still exist. The destructor calls this
// as well, so after an explicit Close both releases run a second time.
void HostProject::Close() {
  CVQComponentManager::Release();
  CConnectManager::Release();
}

void HostProject::CreateTables(Kind kind) {
  CConnect_sqlite* connection = Connection(kind);
  ASSERT_NE(connection, nullptr);
  for (const Factory& make : SchemaList(kind)) {
    // The data set serves as a table description and is freed after its round. The first table
    // that fails ends the loop and is named in the message.
    const std::unique_ptr<CSQLDataSet> schema = make();
    schema->InitFieldStr();
    ASSERT_TRUE(connection->DoCreateSQLTable(schema.get())) << schema->GetTableName().ToUtf8();
  }
}

// Reads the declarations from the factories and uses no connection, so it works before Connect.
// Tables come in list order, fields in index order from 0.
std::vector<HostProject::Table> HostProject::Schemas(Kind kind) {
  std::vector<Table> tables;
  for (const Factory& make : SchemaList(kind)) {
    const std::unique_ptr<CSQLDataSet> schema = make();
    schema->InitFieldStr();
    Table table{schema->GetTableName().ToUtf8(), {}};
    for (int field = 0; field < schema->GetFieldCount(); ++field)
      table.fields.push_back(schema->GetFieldName(field).ToUtf8());
    tables.push_back(std::move(table));
  }
  return tables;
}

// Gathers the rows in the data set and writes them back with one DoSqlUpdate at the end. An
// unknown column or a refused value returns false before that point, so the rows are not written
// back.
bool HostProject::AddRows(Kind kind, CSQLDataSet& declared, const std::vector<Cells>& rows) {
  CConnect_sqlite* connection = Connection(kind);
  if (!connection || !connection->RegSQLCtrl(&declared)) return false;
  for (const Cells& cells : rows) {
    const int row = declared.InsertRow(0);
    for (const auto& [column, value] : cells) {
      const int field = declared.GetFieldIndex(column);
      if (field < 0 || !declared.SetAsString(field, row, value)) return false;
    }
  }
  return declared.DoSqlUpdate() == 1;
}

// What a shipped system database holds for these roads: the global and the
// type default parameters (one parameter in two rebar-mode variants), the
// elevation-mode and layer templates of the two member types.
void HostProject::WriteDefaults() {
  ASSERT_TRUE(Add<CSysComParamsSet_TotalTable>(
      CKtDataBase::DB_SysData,
      {
          {{L"parmid", L"1"}, {L"gangjin_mode", L"-1"}, {L"parmtype", L"1"}, {L"comtype", L"-1"},
           {L"parmname", L"TQD"}, {L"parmdisplayname", L"混凝土强度等级"}, {L"parmvalue", L"C20"}},
          {{L"parmid", L"2"}, {L"gangjin_mode", L"-1"}, {L"parmtype", L"1"}, {L"comtype", L"-1"},
           {L"parmname", L"bhc"}, {L"parmdisplayname", L"保护层厚度"}, {L"parmvalue", L"20"}},
      }));
  struct Default {
    int parmid, comtype, parmtype, mode;
    const wchar_t* name;
    const wchar_t* value;
  };
  // mgxs has two rows, 1.00 for mode 0 and 1.15 for mode 1; the rest use -1. The project settings
  // below start with GangJinMode 0, the mode of row 27. VectorID (type 2) and VectorID_Gj (type 3)
  // stay empty here, and GiveDiagram sets them per component under the same type numbers.
  const Default defaults[] = {
      {10, kBeam, 2, -1, L"b", L"250"},          {11, kBeam, 2, -1, L"h", L"500"},
      {12, kBeam, 2, -1, L"VectorID", L""},      {13, kBeam, 3, -1, L"VectorID_Gj", L""},
      {14, kBeam, 3, -1, L"gj", L"A8@200"},      {20, kColumn, 2, -1, L"b", L"400"},
      {21, kColumn, 2, -1, L"h", L"400"},        {22, kColumn, 2, -1, L"H", L"$cg"},
      {23, kColumn, 2, -1, L"VectorID", L""},    {24, kColumn, 3, -1, L"VectorID_Gj", L""},
      {25, kColumn, 3, -1, L"zj", L"4C20"},      {26, kColumn, 3, -1, L"gj", L"A8@100"},
      {27, kColumn, 3, 0, L"mgxs", L"1.00"},     {28, kColumn, 3, 1, L"mgxs", L"1.15"},
  };
  std::vector<Cells> rows;
  for (const Default& d : defaults)
    rows.push_back({{L"parmid", Num(d.parmid)},
                    {L"gangjin_mode", Num(d.mode)},
                    {L"parmtype", Num(d.parmtype)},
                    {L"comtype", Num(d.comtype)},
                    {L"subcomtype", L"0"},
                    {L"parmname", d.name},
                    {L"parmdisplayname", d.name},
                    {L"parmvalue", d.value}});
  ASSERT_TRUE(Add<CSysComParamsSetTable>(CKtDataBase::DB_SysData, rows));

  ASSERT_TRUE(Add<CSysFloorBGModeTable>(CKtDataBase::DB_SysData,
                                        {{{L"id", L"1"}, {L"floorid", L"-1000"}, {L"comtype", Num(kColumn)},
                                          {L"comname", L"柱"}, {L"bgmode", L"0"}},
                                         {{L"id", L"2"}, {L"floorid", L"-1000"}, {L"comtype", Num(kBeam)},
                                          {L"comname", L"梁"}, {L"bgmode", L"1"}}}));
  ASSERT_TRUE(Add<CSysLayerInfoTable>(CKtDataBase::DB_SysData,
                                      {{{L"id", L"1"}, {L"floorid", L"-1000"}, {L"comtype", Num(kColumn)},
                                        {L"layer", L"柱"}, {L"color", L"1"}},
                                       {{L"id", L"2"}, {L"floorid", L"-1000"}, {L"comtype", Num(kBeam)},
                                        {L"layer", L"梁"}, {L"color", L"2"}}}));
  // A new project's settings come from its template: the keys are there.
  ASSERT_TRUE(Add<CProject_ProjectInfoTable>(
      CKtDataBase::DB_Project,
      {{{L"id", L"1"}, {L"parmtype", L"1"}, {L"parmname", L"ProjectName"}, {L"parmvalue", L"办公楼"}},
       {{L"id", L"2"}, {L"parmtype", L"1"}, {L"parmname", L"GangJinMode"}, {L"parmvalue", L"0"}},
       {{L"id", L"3"}, {L"parmtype", L"1"}, {L"parmname", L"QDName"}, {L"parmvalue", L"清单2013"}},
       {{L"id", L"4"}, {L"parmtype", L"1"}, {L"parmname", L"CalRuleOfQD"}, {L"parmvalue", L"清单规则"}},
       {{L"id", L"5"}, {L"parmtype", L"1"}, {L"parmname", L"DEName"}, {L"parmvalue", L"定额2013"}},
       {{L"id", L"6"}, {L"parmtype", L"1"}, {L"parmname", L"CalRuleOfDE"}, {L"parmvalue", L"定额规则"}}}));
}

// The unique_ptr owns the data set the accessor hands out, so it is freed on each return path,
// also after SaveDataSet. The static_cast checks nothing and relies on the accessor returning a
// CProject_FloorTable.
bool HostProject::WriteFloorList() {
  CAccessProject_FloorTable floorTable;
  std::unique_ptr<CProject_FloorTable> floors(static_cast<CProject_FloorTable*>(floorTable.GetDataSet()));
  if (!floors) return false;
  for (const FloorSpec& f : Floors()) {
    const int row = floors->InsertRow(0);
    floors->SetAsInteger(L"id", row, f.id);
    floors->SetAsInteger(L"showid", row, f.showid);
    floors->SetAsString(L"lcmc", row, f.name);
    floors->SetAsInteger(L"cs", row, 1);
    floors->SetAsString(L"cg", row, Num(f.storeyHeight));
    floors->SetAsInteger(L"ldmbg", row, f.elevation);
    floors->SetAsString(L"tqd", row, f.grade);
    floors->SetAsString(L"filename", row, f.name + L".dwg");
  }
  return floorTable.SaveDataSet(floors.get()) == 1;
}

// Writes two rows per floor, one for the column category 300 and one for the beam category 100,
// the latter with 5 more cover: the basement gets 30 and 35, floor 1 gets 25 and 30.
bool HostProject::WriteFloorSettings() {
  CAccessProject_FloorGJXXInfoTable settingsTable;
  std::unique_ptr<CProject_FloorGJXXInfoTable> settings(settingsTable.GetDataSet());
  if (!settings) return false;
  for (const FloorSpec& f : Floors()) {
    int n = 0;
    for (const auto& [category, cover] : {std::pair<int, int>{300, f.cover}, {100, f.cover + 5}}) {
      const int row = settings->InsertRow(0);
      // Floor 1 gets the ids 101 and 102, floor 3 gets 301 and 302. AddFloorDependentRows refers
      // to these numbers, so the formula and the category order cannot change alone. A setting id
      // of 301 only happens to equal kColumn.
      settings->SetAsInteger(L"id", row, f.id * 100 + ++n);
      settings->SetAsInteger(L"floorid", row, f.id);
      settings->SetAsInteger(L"comtype", row, category);
      settings->SetAsString(L"tqd", row, f.grade);
      settings->SetAsString(L"bhc", row, Num(cover));
    }
  }
  return settingsTable.SaveDataSet(settings.get()) == 1;
}

}  // namespace roads
