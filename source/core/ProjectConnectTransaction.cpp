#include "ProjectConnectTransaction.h"

#include "ConnectManager.h"

CProjectConnectTransaction::CProjectConnectTransaction() {
  CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(CKtDataBase::DB_Project);
  if (connection && connection->GetSQLBaseCtrl())
    m_pTransaction = std::make_unique<CKTSQLBaseCtrl::CSQLTransaction>(connection->GetSQLBaseCtrl());
}

// The dataset library ends the transaction when its object is destroyed.
CProjectConnectTransaction::~CProjectConnectTransaction() = default;

void CProjectConnectTransaction::SetFailed() {
  if (m_pTransaction) m_pTransaction->SetFailed();
}

bool CProjectConnectTransaction::End() { return m_pTransaction && m_pTransaction->End(); }
