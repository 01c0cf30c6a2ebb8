/*
 * Binds the quota library connection when built and does nothing more.
 */
#include "AccessDEData_ProjectCodeTable.h"

CAccessDEData_ProjectCodeTable::CAccessDEData_ProjectCodeTable() {
  m_pConnect = Connection(CKtDataBase::DB_DEData);
  TryUpdateTableField();
}

CAccessDEData_ProjectCodeTable::~CAccessDEData_ProjectCodeTable() = default;
