/*
 * Binds the accessor to the library's connection when it is constructed.
 */
#include "AccessPublicGj_ProjectCode.h"

CAccessPublicGj_ProjectCode::CAccessPublicGj_ProjectCode() {
  m_pConnect = Connection(CKtDataBase::DB_PublicGj);
  TryUpdateTableField();
}

CAccessPublicGj_ProjectCode::~CAccessPublicGj_ProjectCode() = default;
