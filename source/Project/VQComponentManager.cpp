// The manager's lifecycle, its records and current state, and what it
// forwards to the parameter cache and the floor values.
#include "VQComponentManager.h"
#include "VQComponentManager_SavedMarks.h"

#include "AccessProject_ComponentsTable.h"
#include "AccessProject_FloorGJXXInfoTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "CSQLDataSet.h"
#include "CTiming.h"
#include "KtComParamsOpr.h"
#include "KtSpecialDataSetOpr.h"

namespace {
using Parm = CSysComParamsSetTable::CFieldInfo;

// Deletes, from the last row to the first, every row the test turns down.
template <typename Keep>
void KeepRows(NDataModelDataSet& set, Keep keep) {
  // Deleting a row moves the later rows up by one; going downwards leaves the numbers still to be
  // tested unchanged.
  for (int row = set.GetRowCount(); row >= 1; --row)
    if (!keep(row)) set.DeleteRow(row);
}
}  // namespace

CVQComponentManager* CVQComponentManager::m_pInstance = nullptr;

// The first call creates the manager, and its constructor reads the project's settings and builds
// the parameter cache, so the project database has to be reachable by then. The instance belongs
// to the class and ends with Release, not with a caller.
CVQComponentManager* CVQComponentManager::Instance() {
  if (!m_pInstance) m_pInstance = new CVQComponentManager();
  return m_pInstance;
}

void CVQComponentManager::Release() {
  delete m_pInstance;
  // Cleared so that the next Instance call builds a new manager, with its records and parameters
  // read afresh. Pointers to the old manager or its records end here.
  m_pInstance = nullptr;
}

CVQComponentManager::CVQComponentManager() {
  // A missing setting leaves the mode at 0.
  CAccessProject_ProjectInfoTable().GetProject_GangJinMode(m_GangJinMode);
  // The cache reads the rebar mode from the project itself; m_GangJinMode is handed to it only
  // when the defaults are saved.
  m_ComParmsCache.InitComParmsCache();
}

CVQComponentManager::~CVQComponentManager() = default;

// ---- current state

int CVQComponentManager::SetCurComID(int comId) {
  // The lookup also loads the record, so the current type and name are then answered from memory.
  // An unknown id clears the current component instead of keeping the previous one.
  if (!GetComponentInfo(comId)) {
    m_iCurComID = -1;
    return 0;
  }
  m_iCurComID = comId;
  return 1;
}

int CVQComponentManager::GetCurComType() { return GetComType(m_iCurComID); }

CString CVQComponentManager::GetCurComName() { return GetComName(m_iCurComID); }

void CVQComponentManager::SetProjectGangJinMode(GangJinMode mode) {
  CTiming timing(L"CVQComponentManager::SetProjectGangJinMode", true, L"CVQComponentManager", false);
  // The parameter cache is not rebuilt: its rows stay those selected at its build, while later
  // saves of the defaults go under the new mode.
  m_GangJinMode = mode;
  // Only two values are stored: "0" for 03G and "1" for every other mode.
  CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(
      L"GangJinMode", mode != CAccessProject_ProjectInfoTable::GangJinMode_03G ? L"1" : L"0");
}

// ---- records

CVQComponentManager::CComponentInfo* CVQComponentManager::GetComponentInfo(int comId) {
  // Answers from the map and reads the component table only on a miss. A failed read leaves no
  // entry, so the same id is looked up again next time. The map owns the record; the pointer holds
  // until the id is freed through FreeComponentMem or the manager goes.
  const auto found = m_mapComponentInfo.find(comId);
  if (found != m_mapComponentInfo.end()) return found->second.get();
  int comType = 0;
  int floorId = 0;
  CString name;
  if (!CAccessProject_ComponentsTable().GetComponentsBaseInfo(comId, comType, floorId, name)) return nullptr;
  auto info = std::make_unique<CComponentInfo>(comType, floorId);
  info->SetComName(name);
  return m_mapComponentInfo.emplace(comId, std::move(info)).first->second.get();
}

// Leaves comType as it was for an unknown component. The overload below relies on this to answer
// -1, and the floor and name getters follow the same pattern with -1 and an empty name.
int CVQComponentManager::GetComType(int comId, int& comType) {
  const CComponentInfo* info = GetComponentInfo(comId);
  if (!info) return 0;
  comType = info->GetComType();
  return 1;
}

int CVQComponentManager::GetComType(int comId) {
  int comType = -1;
  GetComType(comId, comType);
  return comType;
}

int CVQComponentManager::GetFloorId(int comId, int& floorId) {
  const CComponentInfo* info = GetComponentInfo(comId);
  if (!info) return 0;
  floorId = info->GetFloorID();
  return 1;
}

int CVQComponentManager::GetFloorId(int comId) {
  int floorId = -1;
  GetFloorId(comId, floorId);
  return floorId;
}

int CVQComponentManager::GetComName(int comId, CString& name) {
  const CComponentInfo* info = GetComponentInfo(comId);
  if (!info) return 0;
  name = info->GetComName();
  return 1;
}

CString CVQComponentManager::GetComName(int comId) {
  CString name;
  GetComName(comId, name);
  return name;
}

int CVQComponentManager::SetComName(int comId, const CString& name) {
  CComponentInfo* info = GetComponentInfo(comId);
  if (!info) return 0;
  info->SetComName(name);
  CAccessProject_ComponentsTable access;
  CSQLDataSet* raw = nullptr;
  const int read = access.GetDataSet_ComID(comId, raw);
  // Takes the set before the checks, so it is freed on every way out.
  const std::unique_ptr<CSQLDataSet> row(raw);
  if (!read || !row || row->GetRowCount() < 1) return 0;
  // The component's stored row is read, changed in its name alone and saved back.
  row->SetAsString(CProject_ComponentsTable::CFieldInfo::comname, 1, name);
  return access.SaveDataSet(row.get()) ? 1 : 0;
}

int CVQComponentManager::DelComponent_ID(int comId) {
  // The record goes only after the row was deleted, so a failed delete changes nothing in memory.
  const int deleted = CAccessProject_ComponentsTable().DelComponent_ID(comId);
  // A row that is still there keeps its record and the record's edits.
  if (deleted) FreeComponentMem(comId);
  return deleted;
}

void CVQComponentManager::FreeComponentMem() { m_mapComponentInfo.clear(); }

void CVQComponentManager::FreeComponentMem(int comId) { m_mapComponentInfo.erase(comId); }

void CVQComponentManager::FreeComponentMem(const CUIntArray& comIds) {
  // The array holds unsigned values while the map is keyed by int. Ids without a record are
  // skipped, as erase ignores them.
  for (INT_PTR i = 0; i < comIds.GetSize(); ++i) FreeComponentMem(static_cast<int>(comIds[i]));
}

// ---- the parameter cache

int CVQComponentManager::GetComParmsDataSet_ComType(int comType, NDataModelDataSet*& ds) {
  return m_ComParmsCache.GetComParmsDataSet(comType, ds);
}

int CVQComponentManager::GetComParmsDataSet_ComType(int comType, CUIntArray& parmTypes, NDataModelDataSet*& ds) {
  NDataModelDataSet* raw = nullptr;
  if (!m_ComParmsCache.GetComParmsDataSet(comType, raw)) return 0;
  // Filters the view made for this call, comparing as UINT because the list of wanted types holds
  // unsigned values. ds is set only after the filtering, so it stays untouched on failure.
  KeepRows(*raw, [&](int row) {
    return IsValueInArr(static_cast<UINT>(raw->GetAsInteger(Parm::parmtype_Index, row)), parmTypes) != 0;
  });
  ds = raw;
  return 1;
}

NDataModelDataSet* CVQComponentManager::GetJsgzDataSet() {
  // Names are compared in full. A rule that the parameter rows lack is simply absent from the
  // result.
  static const wchar_t* const kRules[] = {L"ZJWG",     L"wgjd",          L"GJ_rule", L"loss_coefficient",
                                          L"d_length", L"H_length",      L"def1jt"};
  NDataModelDataSet* raw = nullptr;
  if (!m_ComParmsCache.GetComParmsDataSet(101, raw)) return nullptr;
  KeepRows(*raw, [&](int row) {
    const CString name = raw->GetAsString(Parm::parmname_Index, row);
    for (const wchar_t* rule : kRules)
      if (name == rule) return true;
    return false;
  });
  // The caller owns this view and has to delete it; null means that no view of type 101 could be
  // made.
  return raw;
}

int CVQComponentManager::GetComParms_TotalTable_ParmValue(const CString& name, CString& value) {
  NDataModelDataSet* raw = nullptr;
  if (!m_ComParmsCache.GetComParmsDataSet(101, raw)) return 0;
  // Frees the temporary view on both returns.
  const std::unique_ptr<NDataModelDataSet> view(raw);
  for (int row = 1; row <= view->GetRowCount(); ++row) {
    // The first row of the name wins. As each type's row list starts with the global rows, a
    // global parameter comes before a type row of the same name. Without a match, value keeps what
    // it held.
    if (view->GetAsString(Parm::parmname_Index, row) == name) {
      value = view->GetAsString(Parm::parmvalue_Index, row);
      return 1;
    }
  }
  return 0;
}

int CVQComponentManager::GetDefComParmDataSet(NDataModelDataSet*& ds) {
  // Unlike the views above, this is the cache's own set: the caller must not delete it, and
  // writing to it changes the defaults themselves.
  ds = m_ComParmsCache.GetDefComParmDataSet();
  return 1;
}

int CVQComponentManager::ComParmsSetTable_Resume() { return m_ComParmsCache.ComParmsSetTable_Resume(); }

int CVQComponentManager::ComParmsSet_TotalTable_Resume() { return m_ComParmsCache.ComParmsSet_TotalTable_Resume(); }

// Saves under the manager's current mode, which SetProjectGangJinMode may have changed since the
// cache was built.
int CVQComponentManager::SaveDefComParmsDataSet() { return m_ComParmsCache.SaveDefComParmsDataSet(m_GangJinMode); }

// ---- floor values

int CVQComponentManager::SetDefaultComParmValue(int, int comType, int floorId, NDataModelDataSet* ds) {
  // The component type is converted before the call, whereas the floor getters below pass their
  // category on unchanged.
  return CKtComParamsOpr::SetDefaultComParmValue(CAccessProject_FloorGJXXInfoTable::ConvertComType(comType), floorId,
                                                 ds, 1);
}

int CVQComponentManager::GetFloorGJXX_ParmValue(const int& floorId, const int& category, const CString& name,
                                                CString& value, CKTSQLTableCtrl* row) {
  return CKtComParamsOpr::GetFloorGJXX_ParmValue(floorId, category, name, value, row);
}

int CVQComponentManager::Get03GFloorMGDJValue(int floorId, int category, const CString& name, CString& value) {
  return CKtComParamsOpr::Get03GFloorMGDJValue(floorId, category, name, value);
}

int CVQComponentManager::Get11GFloorMGDJValue(int floorId, int category, const CString& name, CString& value) {
  return CKtComParamsOpr::Get11GFloorMGDJValue(floorId, category, name, value);
}
