/*
 * Ties a scope object to the project connection's transaction and passes commit and rollback steps
 * to that connection's session. The connection is looked up on each use rather than stored, so the
 * static step methods need no scope object. Without a session a commit step runs at once and a
 * rollback step is dropped.
 */
#include "ProjectConnectTransaction.h"

#include "ConnectManager.h"
#include "SqlSession.h"

namespace {

std::shared_ptr<ktsql::Session> ProjectSession() {
  CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(CKtDataBase::DB_Project);
  CKTSQLBaseCtrl* handle = connection ? connection->GetSQLBaseCtrl() : nullptr;
  return handle ? handle->GetSession() : nullptr;
}

}  // namespace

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

void CProjectConnectTransaction::AfterCommit(std::function<void()> step) {
  // The shared pointer keeps the session alive during the call. On the path without a session an
  // empty step is skipped, because calling an empty std::function throws.
  if (const std::shared_ptr<ktsql::Session> session = ProjectSession())
    session->AfterCommit(std::move(step));
  else if (step)
    step();
}

void CProjectConnectTransaction::AfterRollback(std::function<void()> step) {
  if (const std::shared_ptr<ktsql::Session> session = ProjectSession()) session->AfterRollback(std::move(step));
}
