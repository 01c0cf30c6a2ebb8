/*
 * Keeps one lazily built manager whose map ties each database kind to the connection it owns. A
 * connection enters the map only once its file is open, and leaves it only after it agrees to
 * close or when the manager is destroyed. The path and ini queries look the kind up through
 * GetConnectCtrl, so a kind without connection yields empty text, and setting its ini path does
 * nothing.
 */
#include "ConnectManager.h"

#include "SQLConst.h"

CConnectManager* CConnectManager::m_pInstance = nullptr;

CConnectManager* CConnectManager::Instance() {
  if (!m_pInstance) m_pInstance = new CConnectManager;
  return m_pInstance;
}

void CConnectManager::Release() {
  delete m_pInstance;
  m_pInstance = nullptr;
}

CConnectManager::~CConnectManager() {
  for (auto& [kind, connection] : m_mapConnect) {
    // The answer is ignored: a connection still held reports itself and is deleted by the reset
    // all the same.
    connection->DisconnectBase();
    connection.reset();
  }
  m_mapConnect.clear();
}

bool CConnectManager::ConnectDataBase(CKtDataBase::DataBaseName kind, const CString& path) {
  if (m_mapConnect.count(kind)) return false;
  auto connection = std::make_unique<CConnect_sqlite>();
  if (!connection->ConnectBase(path)) return false;
  m_mapConnect.emplace(kind, std::move(connection));
  return true;
}

bool CConnectManager::DisConnectDataBase(CKtDataBase::DataBaseName kind) {
  auto it = m_mapConnect.find(kind);
  if (it == m_mapConnect.end()) return false;
  // A refusal keeps the entry, so the kind stays reachable and can be closed later.
  if (!it->second->DisconnectBase()) return false;
  m_mapConnect.erase(it);
  return true;
}

CConnect_sqlite* CConnectManager::GetConnectCtrl(CKtDataBase::DataBaseName kind) const {
  auto it = m_mapConnect.find(kind);
  return it == m_mapConnect.end() ? nullptr : it->second.get();
}

CString CConnectManager::GetFilePath(CKtDataBase::DataBaseName kind) const {
  const CConnect_sqlite* connection = GetConnectCtrl(kind);
  return connection ? connection->GetFilePath() : CString(SQLConst::Empty);
}

CString CConnectManager::GetFileDir(CKtDataBase::DataBaseName kind) const {
  const CConnect_sqlite* connection = GetConnectCtrl(kind);
  return connection ? connection->GetFileDir() : CString(SQLConst::Empty);
}

CString CConnectManager::GetIniPath(CKtDataBase::DataBaseName kind) const {
  const CConnect_sqlite* connection = GetConnectCtrl(kind);
  return connection ? connection->GetIniPath() : CString(SQLConst::Empty);
}

void CConnectManager::SetIniPath(CKtDataBase::DataBaseName kind, const CString& path) {
  if (CConnect_sqlite* connection = GetConnectCtrl(kind)) connection->SetIniPath(path);
}
