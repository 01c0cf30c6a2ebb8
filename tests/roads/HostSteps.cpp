#include "HostSteps.h"

#include "AccessProject_ComFolderTable.h"
#include "AccessProject_ComponentsTable.h"
#include "AccessProject_DrawIndexTable.h"
#include "AccessProject_FloorBGModeTable.h"
#include "AccessProject_FloorDJMGInfoTable.h"
#include "AccessProject_GraphicsResultTable.h"
#include "AccessProject_OwnGangjinVectorTable.h"
#include "AccessProject_LayerInfoTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "CMemFile.h"
#include "HostProject.h"
#include "ComponentsContainer.h"
#include "KTVectorEntityInfo.h"
#include "Project_ManageVectorGraph.h"
#include "Project_ParmValueTable.h"
#include "Project_VectorBuildInfoTable.h"
#include "Project_VectorParmsTable.h"
#include "VQComponentManager.h"

namespace roads {

using Parm = CSysComParamsSetTable::CFieldInfo;

std::string U8(const CString& text) { return text.ToUtf8(); }

// Returns null when the solids cannot be turned into XML or the combined text cannot be read. The
// corner points use the names b, h and L in place of numbers, the same names the outline text
// lists.
std::unique_ptr<CKTVectorEntityInfo> ColumnModel() {
  // The text form: outline texts, '$', the solids as a build-info set, '#'.
  CProject_VectorBuildInfoTable solids;
  solids.InitFieldStr();
  const int row = solids.InsertRow(0);
  solids.SetAsInteger(CProject_VectorBuildInfoTable::CFieldInfo::id, row, 1);
  solids.SetAsString(CProject_VectorBuildInfoTable::CFieldInfo::hzxx, row, L"CFT");
  solids.SetAsString(CProject_VectorBuildInfoTable::CFieldInfo::qdm, row, L"0,0,0;b,0,0;b,h,L;");
  solids.SetAsString(CProject_VectorBuildInfoTable::CFieldInfo::gd, row, L"L");
  solids.SetAsString(CProject_VectorBuildInfoTable::CFieldInfo::tgx, row, L"1");
  CString xml;
  if (!solids.SaveDataSetXMLBuf_NoDelete(xml)) return nullptr;
  auto model = std::make_unique<CKTVectorEntityInfo>();
  if (!model->ReadFromDataSet(CString(L"b;h;L;;;$") + xml + L"#")) return nullptr;
  return model;
}

// WriteToBuffer allocates the array and leaves it to the caller; owned frees it with delete[] once
// the bytes are copied.
Bytes ModelArchive(CKTVectorEntityInfo& model) {
  unsigned char* raw = nullptr;
  long length = 0;
  if (!model.WriteToBuffer(raw, length)) return {};
  const std::unique_ptr<unsigned char[]> owned(raw);
  return Bytes(raw, raw + length);
}

DiagramIds AddColumnDiagram() {
  const std::unique_ptr<CKTVectorEntityInfo> model = ColumnModel();
  if (!model) return {};
  Bytes info = ModelArchive(*model);
  const unsigned char drawing[] = {'D', 'W', 'G', 0, 1, 2};
  CMemFile file;
  file.Write(drawing, sizeof drawing);
  DiagramIds ids;
  if (!CProject_ManageVectorGraph::InsertVector2Project(301, L"矩形柱", &file, info.data(),
                                                        static_cast<long>(info.size()), L"柱截面", ids.vq, ids.gj))
    return {};
  return ids;
}

int AddComponent(int comType, int floorId, const CString& name) {
  int id = -1;
  CAccessProject_ComponentsTable components;
  return components.InsertGJ(comType, floorId, name, id) ? id : -1;
}

// The numbers 2 and 3 are the parameter types under which WriteDefaults lists VectorID and
// VectorID_Gj. This function does not save the project; AddRoadComponents calls SaveProject once
// both columns are done.
bool GiveDiagram(int comId, const DiagramIds& ids, const CString& length) {
  if (!CComponentsContainer::SetComAttribute(comId, 2, L"VectorID", CString(std::to_wstring(ids.vq).c_str())) ||
      !CComponentsContainer::SetComAttribute(comId, 3, L"VectorID_Gj", CString(std::to_wstring(ids.gj).c_str())))
    return false;
  CProject_VectorParmsTable parms;
  parms.InitFieldStr();
  using F = CProject_VectorParmsTable::CFieldInfo;
  struct P {
    const wchar_t* mode;
    const wchar_t* name;
    CString value;
  };
  int id = 0;
  // A length of 3000 gives row 1 as L = 3000|0|0 in mode Line and row 2 as n = 4 with no mode;
  // both carry the vq id as vectorid.
  for (const P& p : {P{L"Line", L"L", length + L"|0|0"}, P{L"", L"n", L"4"}}) {
    const int row = parms.InsertRow(0);
    parms.SetAsInteger(F::parmid_Index, row, ++id);
    parms.SetAsInteger(F::vectorid_Index, row, ids.vq);
    parms.SetAsString(F::parmmode_Index, row, p.mode);
    parms.SetAsString(F::parmname_Index, row, p.name);
    parms.SetAsString(F::parmvalue_Index, row, p.value);
  }
  return CVQComponentManager::Instance()->SetVectorParmDataSet(comId, &parms) == 1;
}

// The inserts all run before the first check; the && chain then reaches SaveProject only if each
// step succeeded. KZ1 and KZ2 share one diagram and differ in length, 3000 against 2800, while KL1
// stands on floor 3 without a diagram.
bool AddRoadComponents(RoadComponents& made) {
  made.diagram = AddColumnDiagram();
  made.kz1 = AddComponent(301, 1, L"KZ1");
  made.kz2 = AddComponent(301, 1, L"KZ2");
  made.kl1 = AddComponent(101, 3, L"KL1");
  return made.diagram.vq > 0 && made.kz1 > 0 && made.kz2 > 0 && made.kl1 > 0 &&
         GiveDiagram(made.kz1, made.diagram, L"3000") && GiveDiagram(made.kz2, made.diagram, L"2800") &&
         CVQComponentManager::Instance()->SaveProject() == 1;
}

// The result row is fixed to floor 1, where KZ1 and KZ2 stand. It reuses the component id as its
// own id, so rows for different components do not collide. sizeof counts the closing zero, which
// makes the drawing 10 bytes long.
bool AddOwnRowsOf(int comId) {
  CAccessProject_OwnGangjinVectorTable own;
  char drawing[] = "own rebar";
  CProject_GraphicsResultTable results;
  results.InitFieldStr();
  const CString id(std::to_wstring(comId).c_str());
  return own.SetOwnGangJinVector(comId, drawing, sizeof drawing) == 1 &&
         HostProject::AddRows(CKtDataBase::DB_Project, results,
                              {{{L"id", id}, {L"floorid", L"1"},
                                {L"comid", id}, {L"cadhandle", L"1A"}}});
}

// Run WriteFloors first: floorgjxxid holds setting ids made there as floor id * 100 + position, so
// 101 and 102 are floor 1's column and beam settings and 301 is floor 3's column setting.
bool AddFloorDependentRows() {
  CProject_FloorDJMGInfoTable anchorage;
  anchorage.InitFieldStr();
  CProject_ComFolderTable folders;
  folders.InitFieldStr();
  CProject_DrawIndexTable index;
  index.InitFieldStr();
  if (!HostProject::AddRows(
          CKtDataBase::DB_Project, anchorage,
          {{{L"id", L"1"}, {L"floorgjxxid", L"101"}, {L"ganjinmode", L"0"}, {L"gjindex", L"1"}, {L"zjinfo", L"20"},
            {L"mgz", L"35*d"}, {L"djz", L"42*d"}},
           {{L"id", L"2"}, {L"floorgjxxid", L"102"}, {L"ganjinmode", L"0"}, {L"gjindex", L"1"}, {L"zjinfo", L"20"},
            {L"mgz", L"30*d"}, {L"djz", L"36*d"}},
           {{L"id", L"3"}, {L"floorgjxxid", L"301"}, {L"ganjinmode", L"0"}, {L"gjindex", L"1"}, {L"zjinfo", L"20"},
            {L"mgz", L"33*d"}, {L"djz", L"40*d"}}}) ||
      !HostProject::AddRows(
          CKtDataBase::DB_Project, folders,
          {{{L"comfolderid", L"101"}, {L"floorid", L"1"}, {L"foldername", L"柱"}, {L"comtype", L"301"}},
           {{L"comfolderid", L"101"}, {L"floorid", L"3"}, {L"foldername", L"柱"}, {L"comtype", L"301"}}}) ||
      !HostProject::AddRows(
          CKtDataBase::DB_Project, index,
          {{{L"id", L"1"}, {L"floorid", L"1"}, {L"comtype", L"301"}, {L"name", L"柱"}, {L"showindex", L"1"}},
           {{L"id", L"2"}, {L"floorid", L"3"}, {L"comtype", L"301"}, {L"name", L"柱"}, {L"showindex", L"1"}}}))
    return false;
  CAccessProject_FloorBGModeTable modes;
  CAccessProject_LayerInfoTable layers;
  return modes.TryUpdateTableContent() == 1 && layers.TryUpdateTableContent() == 1;
}

// An empty blob gives an empty list, while one that cannot be decoded gives a single <unreadable>
// entry, so a test can tell the two apart. Rows count from 1, unlike fields.
std::vector<StoredValue> StoredValues(const Bytes& blob) {
  std::vector<StoredValue> values;
  if (blob.empty()) return values;
  CProject_ParmValueTable set;
  set.InitFieldStr();
  if (!set.Buffer2DataSet(blob.data(), static_cast<long>(blob.size()), 0)) return {{0, "<unreadable>", ""}};
  using F = CProject_ParmValueTable::CFieldInfo;
  for (int row = 1; row <= set.GetRowCount(); ++row)
    values.push_back({set.GetAsInteger(F::SubComType_Index, row), U8(set.GetAsString(F::ParmName_Index, row)),
                      U8(set.GetAsString(F::ParmValue_Index, row))});
  return values;
}

std::string StoredValueOf(const Bytes& blob, const std::string& name) {
  for (const auto& v : StoredValues(blob))
    if (v.name == name) return v.value;
  return "<none>";
}

// Decodes the blob again because StoredValues leaves the message out.
std::string StoredInvalidMsgOf(const Bytes& blob, const std::string& name) {
  CProject_ParmValueTable set;
  set.InitFieldStr();
  if (blob.empty() || !set.Buffer2DataSet(blob.data(), static_cast<long>(blob.size()), 0)) return "<none>";
  using F = CProject_ParmValueTable::CFieldInfo;
  for (int row = 1; row <= set.GetRowCount(); ++row)
    if (U8(set.GetAsString(F::ParmName_Index, row)) == name) return U8(set.GetAsString(F::InvalidMsg_Index, row));
  return "<none>";
}

// Rows for L and n as GiveDiagram writes them read L=3000|0|0|n=4|. A value may contain the
// separator itself, so compare the whole text instead of splitting it.
std::string VectorParms(const Bytes& blob) {
  if (blob.empty()) return "";
  CProject_VectorParmsTable set;
  set.InitFieldStr();
  if (!set.Buffer2DataSet(blob.data(), static_cast<long>(blob.size()), 0)) return "<unreadable>";
  using F = CProject_VectorParmsTable::CFieldInfo;
  std::string out;
  for (int row = 1; row <= set.GetRowCount(); ++row)
    out += U8(set.GetAsString(F::parmname_Index, row)) + "=" + U8(set.GetAsString(F::parmvalue_Index, row)) + "|";
  return out;
}

Bytes ComponentBlob(const std::filesystem::path& db, int comId, const std::string& column) {
  return Blob(db, "select " + column + " from components where id = " + std::to_string(comId));
}

// Rows start at 1, which frees 0 to mean not found. The set must have its columns at the indices
// of CSysComParamsSetTable.
int RowOf(const NDataModelDataSet& set, const wchar_t* name) {
  for (int row = 1; row <= set.GetRowCount(); ++row)
    if (set.GetAsString(Parm::parmname_Index, row) == name) return row;
  return 0;
}

std::string ValueOf(const NDataModelDataSet& set, const wchar_t* name) {
  const int row = RowOf(set, name);
  return row ? U8(set.GetAsString(Parm::parmvalue_Index, row)) : "<none>";
}

}  // namespace roads
