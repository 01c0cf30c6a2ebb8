// The process-wide registry of open databases, one connection per kind. The
// host opens and closes them; every accessor fetches its connection here.
// Not thread-safe: every call comes from the host's thread.
#pragma once

#include <map>
#include <memory>

#include "CString.h"
#include "Connect_sqlite.h"
#include "KtDataBase.h"
#include "KtExport.h"

class KT_EXPORT CConnectManager {
 public:
  // The one manager, created empty on the first call.
  static CConnectManager* Instance();
  // Closes and deletes every connection and the manager; a later Instance()
  // builds a new, empty one.
  static void Release();

  // False when the kind is already connected (the open connection stays) or
  // the file cannot be opened.
  bool ConnectDataBase(CKtDataBase::DataBaseName kind, const CString& path);
  // False when the kind is not connected or its connection refuses to close.
  bool DisConnectDataBase(CKtDataBase::DataBaseName kind);
  // The kind's connection, owned by the manager; null when not connected.
  CConnect_sqlite* GetConnectCtrl(CKtDataBase::DataBaseName kind) const;

  // Empty text when the kind is not connected.
  CString GetFilePath(CKtDataBase::DataBaseName kind) const;
  CString GetFileDir(CKtDataBase::DataBaseName kind) const;
  CString GetIniPath(CKtDataBase::DataBaseName kind) const;
  void SetIniPath(CKtDataBase::DataBaseName kind, const CString& path);

 protected:
  CConnectManager() = default;
  // Disconnects and deletes the connections in ascending order of kind.
  virtual ~CConnectManager();
  CConnectManager(const CConnectManager&) = delete;
  CConnectManager& operator=(const CConnectManager&) = delete;

 private:
  std::map<CKtDataBase::DataBaseName, std::unique_ptr<CConnect_sqlite>> m_mapConnect;
  static CConnectManager* m_pInstance;
};
