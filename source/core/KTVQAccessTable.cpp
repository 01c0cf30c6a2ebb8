/*
 * Gives accessors their registered connection, and saving and cursors that fail quietly without
 * one.
 */
#include "KTVQAccessTable.h"

#include "ConnectManager.h"

CKTVQAccessTable::~CKTVQAccessTable() { m_pConnect = nullptr; }

CConnect_sqlite* CKTVQAccessTable::Connection(CKtDataBase::DataBaseName kind) {
  return CConnectManager::Instance()->GetConnectCtrl(kind);
}

int CKTVQAccessTable::SaveSQLDataSet(CSQLDataSet* dataSet) const {
  if (!m_pConnect || !dataSet) return 0;
  // The set writes through the handle it was attached to; this accessor's connection is only
  // tested for presence.
  return dataSet->DoSqlUpdate() ? 1 : 0;
}

std::unique_ptr<CKTSQLTableCtrl> CKTVQAccessTable::OpenCursor(const CString& sql) const {
  CKTSQLTableCtrl* cursor = nullptr;
  if (!m_pConnect || !m_pConnect->GetSQLTableCtrl(sql, cursor)) return nullptr;
  return std::unique_ptr<CKTSQLTableCtrl>(cursor);
}
