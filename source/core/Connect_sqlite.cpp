// The connection half of CConnect_sqlite; its queries are in ConnectSQL.cpp.
#include "Connect_sqlite.h"

#include "KTERROR.h"

CConnect_sqlite::CConnect_sqlite() = default;

CConnect_sqlite::~CConnect_sqlite() = default;

bool CConnect_sqlite::ConnectBase(const CString& path) {
  // The new handle replaces any earlier one before the opening is tried, so a failed attempt also
  // drops the old handle.
  m_pSQLBaseCtrl = std::make_unique<CKTSQLBaseCtrl>();
  if (!m_pSQLBaseCtrl->ConnectSQLDataBase(path)) {
    m_pSQLBaseCtrl.reset();
    return false;
  }
  // Path and count change only after a successful opening; a failed one leaves both as they were.
  m_strFilePath = path;
  m_nUseCount = 0;
  return true;
}

bool CConnect_sqlite::DisconnectBase() {
  if (m_nUseCount != 0) {
    KTERROR::PrintInfo(CString(L"CConnectBase::DisconnectBase:没有完全释放连接") + m_strFilePath, kFaultLevel);
    return false;
  }
  if (!m_pSQLBaseCtrl) return false;
  return m_pSQLBaseCtrl->DisConnectSQLDataBase();
}
