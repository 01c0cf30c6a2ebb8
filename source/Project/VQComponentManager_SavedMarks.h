// The save marks a SaveProject cleared inside a transaction scope that can
// still roll back: the saved records' ids, enlisted with the project
// session until the scoped transaction ends. On a rollback the records still
// held are marked again, so the next save writes their sets once more.
#pragma once

#include <memory>
#include <set>

#include "SqlSession.h"
#include "VQComponentManager.h"

class CVQComponentManager::CSavedMarks final : public ktsql::TransactionParticipant {
 public:
  explicit CSavedMarks(CVQComponentManager& manager) : m_manager(manager) {}
  ~CSavedMarks();
  CSavedMarks(const CSavedMarks&) = delete;
  CSavedMarks& operator=(const CSavedMarks&) = delete;

  // Keeps the id until the session's scoped transaction ends.
  void Keep(const std::shared_ptr<ktsql::Session>& session, int comId);
  void TransactionEnded(bool committed) override;

 private:
  CVQComponentManager& m_manager;
  std::weak_ptr<ktsql::Session> m_session;  // set while enlisted
  std::set<int> m_ids;
};
