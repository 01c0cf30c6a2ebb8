// One transaction on the project database for the life of the object. Scopes
// nest: statements run while any scope lives are written once the outermost
// one ends. A scope marked failed (at any depth) makes the outermost end roll
// back everything since it began. Without a connected project database the
// scope holds nothing and does nothing.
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
  // marked failed, or when the commit failed.
  bool End();

 private:
  std::unique_ptr<CKTSQLBaseCtrl::CSQLTransaction> m_pTransaction;
};
