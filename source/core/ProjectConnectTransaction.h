// One transaction on the project database for the life of the object. Scopes
// nest: statements run while any scope lives are written once the outermost
// one ends. A scope marked failed (at any depth) makes the outermost end roll
// back everything since it began, and the data sets saved meanwhile take
// back their changes, so that a later save writes them again. Without a
// connected project database the scope holds nothing and does nothing.
#pragma once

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

 private:
  std::unique_ptr<CKTSQLBaseCtrl::CSQLTransaction> m_pTransaction;
};
