// One transaction on the project database for the life of the object. Scopes
// nest: statements run while any scope lives are written once the outermost
// one ends. A scope marked failed (at any depth) makes the outermost end roll
// back everything since it began, and the data sets saved meanwhile take
// back their changes, so that a later save writes them again. Without a
// connected project database the scope holds nothing and does nothing.
#pragma once

#include <functional>
#include <memory>

#include "KTSQLBaseCtrl.h"
#include "KtExport.h"

class KT_EXPORT CProjectConnectTransaction {
 public:
  CProjectConnectTransaction();
  virtual ~CProjectConnectTransaction();
  CProjectConnectTransaction(const CProjectConnectTransaction&) = delete;
  CProjectConnectTransaction& operator=(const CProjectConnectTransaction&) = delete;

  // Marks the transaction failed: the outermost scope rolls back.
  void SetFailed();
  // Ends the scope now; false without a project database, when the scope was
  // marked failed, when the commit failed (reported), or when the transaction
  // was rolled back under the scope. An inner scope answers for itself.
  bool End();

  // What an operation does to memory after its own scope has committed, when
  // that scope may sit inside a caller's: the step runs once the project's
  // outermost scope commits (at once when none is open), and is dropped on a
  // rollback. Without a project database it runs at once.
  static void AfterCommit(std::function<void()> step);
  // The step runs if the project's outermost scope rolls back instead; never
  // when it commits or when no scope is open.
  static void AfterRollback(std::function<void()> step);

 private:
  std::unique_ptr<CKTSQLBaseCtrl::CSQLTransaction> m_pTransaction;
};
