#include "VQComponentManager.h"

#include "CTiming.h"

CVQComponentManager* CVQComponentManager::m_pInstance = nullptr;

CVQComponentManager* CVQComponentManager::Instance() {
  if (!m_pInstance) m_pInstance = new CVQComponentManager;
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
}

CVQComponentManager::~CVQComponentManager() = default;

void CVQComponentManager::SetProjectGangJinMode(CAccessProject_ProjectInfoTable::GangJinMode mode) {
  CTiming timing(L"CVQComponentManager::SetProjectGangJinMode", true, L"CVQComponentManager", false);
  m_eGangJinMode = mode;
  CAccessProject_ProjectInfoTable settings;
  settings.SetProjectInfo_ParmValue(L"GangJinMode", mode != CAccessProject_ProjectInfoTable::GangJinMode_03G ? L"1" : L"0");
}
