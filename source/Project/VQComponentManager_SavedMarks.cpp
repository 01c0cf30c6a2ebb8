/*
 * A save clears its marks while the enclosing transaction can still be undone, and the code here
 * puts them back if that happens. ClearMarks hands each saved id to Keep, which enlists with the
 * project session, and the session later reports the outcome through TransactionEnded.
 */
#include "VQComponentManager_SavedMarks.h"

#include "ConnectManager.h"
#include "Connect_sqlite.h"

CVQComponentManager::CSavedMarks::~CSavedMarks() {
  // The session may already be gone; if it still lives, it must drop its pointer to this object
  // before the object dies.
  if (const auto session = m_session.lock()) session->Withdraw(this);
}

void CVQComponentManager::CSavedMarks::Keep(const std::shared_ptr<ktsql::Session>& session, int comId) {
  const auto enlisted = m_session.lock();
  if (enlisted != session) {
    // A transaction of an earlier connection ended with its connection.
    if (enlisted) enlisted->Withdraw(this);
    m_ids.clear();
    m_session = session;
    session->Enlist(this);
  }
  m_ids.insert(comId);
}

void CVQComponentManager::CSavedMarks::TransactionEnded(bool committed) {
  if (!committed) {
    for (int id : m_ids) {
      // Looked up again by id, since a record may have been dropped since the save.
      const auto record = m_manager.m_mapComponentInfo.find(id);
      if (record != m_manager.m_mapComponentInfo.end() && record->second->GetComParmSet()) {
        record->second->SetComParm_SaveMode(1);
      }
    }
  }
  m_ids.clear();
  // Forgetting the session makes the next Keep enlist again, even with the same session.
  m_session.reset();
}

void CVQComponentManager::ClearMarks(const std::vector<std::pair<int, CComponentInfo*>>& saved) {
  for (const auto& entry : saved) entry.second->SetComParm_SaveMode(0);
  CConnect_sqlite* project = CConnectManager::Instance()->GetConnectCtrl(CKtDataBase::DB_Project);
  CKTSQLBaseCtrl* handle = project ? project->GetSQLBaseCtrl() : nullptr;
  const std::shared_ptr<ktsql::Session> session = handle ? handle->GetSession() : nullptr;
  // Committed already, or a transaction begun by hand that is the caller's.
  if (!session || !session->InScopedTransaction()) return;
  if (!m_pSavedMarks) m_pSavedMarks = std::make_unique<CSavedMarks>(*this);
  for (const auto& entry : saved) m_pSavedMarks->Keep(session, entry.first);
}
