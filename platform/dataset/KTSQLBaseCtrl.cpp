#include "KTSQLBaseCtrl.h"

#include "KTSQLTableCtrl.h"
#include "SqlSession.h"

CKTSQLBaseCtrl::CSQLTransaction::CSQLTransaction(CKTSQLBaseCtrl* handle)
    : session_(handle ? handle->GetSession() : nullptr) {
  if (session_) session_->BeginScope();
}

CKTSQLBaseCtrl::CSQLTransaction::~CSQLTransaction() {
  if (session_) session_->EndScope();
}

CKTSQLBaseCtrl::CKTSQLBaseCtrl() = default;

CKTSQLBaseCtrl::~CKTSQLBaseCtrl() { DisConnectSQLDataBase(); }

bool CKTSQLBaseCtrl::ConnectSQLDataBase(const CString& path) {
  if (session_) return false;
  std::wstring native = path.str();
  for (wchar_t& ch : native)
    if (ch == L'\\') ch = L'/';
  session_ = ktsql::Session::Open(CString(native).ToUtf8());
  return session_ != nullptr;
}

bool CKTSQLBaseCtrl::DisConnectSQLDataBase() {
  if (!session_) return false;
  session_->Close();
  session_.reset();
  return true;
}

bool CKTSQLBaseCtrl::IsConnected() const { return session_ != nullptr; }

bool CKTSQLBaseCtrl::ExecuteSQL(const CString& sql) {
  return session_ && session_->Execute(sql.ToUtf8().c_str());
}

bool CKTSQLBaseCtrl::GetSQLTableCtrl(const CString& sql, CKTSQLTableCtrl*& cursor) {
  cursor = nullptr;
  if (!session_) return false;
  cursor = CKTSQLTableCtrl::Open(session_, sql.ToUtf8());
  return cursor != nullptr;
}

long long CKTSQLBaseCtrl::GetPrepareCount() const { return session_ ? session_->PrepareCount() : 0; }
