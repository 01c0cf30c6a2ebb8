// One transaction on the public component library for the life of the
// object; scopes nest like the project's (CProjectConnectTransaction).
// Without the library open the scope holds nothing and End() answers false.
// Internal to the library.
#pragma once

#include <memory>

#include "ConnectManager.h"
#include "KTSQLBaseCtrl.h"

namespace library_detail {

class PublicGjTransaction {
 public:
  PublicGjTransaction() {
    CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(CKtDataBase::DB_PublicGj);
    if (connection && connection->GetSQLBaseCtrl())
      scope_ = std::make_unique<CKTSQLBaseCtrl::CSQLTransaction>(connection->GetSQLBaseCtrl());
  }
  PublicGjTransaction(const PublicGjTransaction&) = delete;
  PublicGjTransaction& operator=(const PublicGjTransaction&) = delete;

  void SetFailed() {
    if (scope_) scope_->SetFailed();
  }
  // False without the library, when marked failed or when the commit failed.
  bool End() { return scope_ && scope_->End(); }

 private:
  std::unique_ptr<CKTSQLBaseCtrl::CSQLTransaction> scope_;
};

}  // namespace library_detail
