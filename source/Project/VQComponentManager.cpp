#include "VQComponentManager.h"

#include "AccessProject_ComponentsTable.h"
#include "CTiming.h"

CVQComponentManager* CVQComponentManager::m_pInstance = nullptr;

CVQComponentManager* CVQComponentManager::Instance() {
  if (!m_pInstance) m_pInstance = new CVQComponentManager();
  return m_pInstance;
}

void CVQComponentManager::Release() {
  delete m_pInstance;
  m_pInstance = nullptr;
}

CVQComponentManager::CVQComponentManager() {
  CAccessProject_ProjectInfoTable settings;
  // A missing setting leaves the mode at 0.
  settings.GetProject_GangJinMode(m_eGangJinMode);
  m_ComParmsCache.InitComParmsCache();
}

CVQComponentManager::~CVQComponentManager() = default;

void CVQComponentManager::SetProjectGangJinMode(CAccessProject_ProjectInfoTable::GangJinMode mode) {
  CTiming timing(L"CVQComponentManager::SetProjectGangJinMode", true, L"CVQComponentManager", false);
  m_eGangJinMode = mode;
  CAccessProject_ProjectInfoTable settings;
  settings.SetProjectInfo_ParmValue(L"GangJinMode", mode != CAccessProject_ProjectInfoTable::GangJinMode_03G ? L"1" : L"0");
}

CVQComponentManager::CComponentInfo* CVQComponentManager::GetComponentInfo(int comId) {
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

void CVQComponentManager::FreeComponentMem(const CUIntArray& comIds) {
  for (INT_PTR i = 0; i < comIds.GetSize(); ++i) m_mapComponentInfo.erase(static_cast<int>(comIds[i]));
}

int CVQComponentManager::GetComParmsDataSet_ComType(int comType, NDataModelDataSet*& ds) {
  return m_ComParmsCache.GetComParmsDataSet(comType, ds);
}

int CVQComponentManager::GetDefComParmDataSet(NDataModelDataSet*& ds) {
  ds = m_ComParmsCache.GetDefComParmDataSet();
  return 1;
}

int CVQComponentManager::ComParmsSetTable_Resume() { return m_ComParmsCache.ComParmsSetTable_Resume(); }

int CVQComponentManager::ComParmsSet_TotalTable_Resume() { return m_ComParmsCache.ComParmsSet_TotalTable_Resume(); }

int CVQComponentManager::SaveDefComParmsDataSet() { return m_ComParmsCache.SaveDefComParmsDataSet(m_eGangJinMode); }
