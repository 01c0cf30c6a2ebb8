// One transaction on the project database for the life of the object. Scopes
// nest: statements run while any scope lives are written once the outermost
// one ends; an inner scope neither fails nor ends the outer one. Without a
// connected project database the scope holds nothing and does nothing.
#pragma once

#include <memory>

#include "KTSQLBaseCtrl.h"

class CProjectConnectTransaction {
 public:
  CProjectConnectTransaction();
  virtual ~CProjectConnectTransaction();
  CProjectConnectTransaction(const CProjectConnectTransaction&) = delete;
  CProjectConnectTransaction& operator=(const CProjectConnectTransaction&) = delete;

 private:
  std::unique_ptr<CKTSQLBaseCtrl::CSQLTransaction> m_pTransaction;
};
