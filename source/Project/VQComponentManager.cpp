#include "VQComponentManager.h"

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
  CAccessProject_ProjectInfoTable().GetProject_GangJinMode(m_GangJinMode);
  m_ComParmsCache.InitComParmsCache();
}

CVQComponentManager::~CVQComponentManager() = default;

void CVQComponentManager::SetProjectGangJinMode(GangJinMode mode) {
  CTiming timing(L"CVQComponentManager::SetProjectGangJinMode", true, L"CVQComponentManager", false);
  m_GangJinMode = mode;
  CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(L"GangJinMode", mode != 0 ? L"1" : L"0");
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

int CVQComponentManager::SaveDefComParmsDataSet() { return m_ComParmsCache.SaveDefComParmsDataSet(m_GangJinMode); }
