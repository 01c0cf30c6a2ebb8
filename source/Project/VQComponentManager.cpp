#include "VQComponentManager.h"

CVQComponentManager* CVQComponentManager::m_pInstance = nullptr;

CVQComponentManager* CVQComponentManager::Instance() {
  if (!m_pInstance) m_pInstance = new CVQComponentManager();
  return m_pInstance;
}

void CVQComponentManager::Release() {
  delete m_pInstance;
  m_pInstance = nullptr;
}

CVQComponentManager::~CVQComponentManager() = default;
