/*
 * Ties a database handle to a shared session and passes statements, cursors and transaction scopes
 * on to it. Scopes and cursors take their own share of the session, so they can outlive the
 * handle. BuildSQL needs no connection and works from the set alone.
 */
#include "KTSQLBaseCtrl.h"

#include <memory>

#include "CFile.h"
#include "CSQLDataSet.h"
#include "KTSQLTableCtrl.h"
#include "SqlSession.h"

CKTSQLBaseCtrl::CSQLTransaction::CSQLTransaction(CKTSQLBaseCtrl* handle)
    : session_(handle ? handle->GetSession() : nullptr) {
  if (session_) session_->BeginScope();
}

CKTSQLBaseCtrl::CSQLTransaction::~CSQLTransaction() { End(); }

void CKTSQLBaseCtrl::CSQLTransaction::SetFailed() {
  if (session_ && !ended_) session_->FailScope();
}

bool CKTSQLBaseCtrl::CSQLTransaction::End() {
  if (!session_ || ended_) return false;
  // Set before the scope ends, so the destructor cannot end it a second time.
  ended_ = true;
  return session_->EndScope();
}

CKTSQLBaseCtrl::CKTSQLBaseCtrl() = default;

CKTSQLBaseCtrl::~CKTSQLBaseCtrl() { DisConnectSQLDataBase(); }

bool CKTSQLBaseCtrl::ConnectSQLDataBase(const CString& path) {
  if (session_) return false;
  session_ = ktsql::Session::Open(CFile::NativePath(path));
  return session_ != nullptr;
}

bool CKTSQLBaseCtrl::DisConnectSQLDataBase() {
  if (!session_) return false;
  // Closed explicitly, because cursors, scopes and data sets may still share the session and
  // dropping this pointer alone would not close it.
  session_->Close();
  session_.reset();
  return true;
}

bool CKTSQLBaseCtrl::IsConnected() const { return session_ != nullptr; }

bool CKTSQLBaseCtrl::ExecuteSQL(const CString& sql) { return session_ && session_->Execute(sql.ToUtf8().c_str()); }

bool CKTSQLBaseCtrl::GetSQLTableCtrl(const CString& sql, CKTSQLTableCtrl*& cursor) {
  // Cleared first, so the caller sees null on every failure.
  cursor = nullptr;
  if (!session_) return false;
  cursor = CKTSQLTableCtrl::Open(session_, sql.ToUtf8());
  return cursor != nullptr;
}

long long CKTSQLBaseCtrl::GetPrepareCount() const { return session_ ? session_->PrepareCount() : 0; }

bool CKTSQLBaseCtrl::GetDataSet(const CString& sql, NDataModelDataSet* set) {
  CKTSQLTableCtrl* cursor = nullptr;
  if (!set || !GetSQLTableCtrl(sql, cursor)) return false;
  // Frees the cursor after the fill, whether it succeeded or not.
  const std::unique_ptr<CKTSQLTableCtrl> owned(cursor);
  return cursor->GetDataSet(set) != 0;
}

bool CKTSQLBaseCtrl::BuildSQL(CSQLType kind, CSQLDataSet* set, std::wstring& sql) {
  if (!set || set->GetFieldCount() == 0 || set->GetTableName().IsEmpty()) return false;
  std::wstring fields;
  std::wstring marks;
  // Names and marks grow together: fields A and B give "A,B" and "?,?", so the insert has as many
  // parameters as columns.
  for (int field = 0; field < set->GetFieldCount(); ++field) {
    if (field > 0) {
      fields += L',';
      marks += L',';
    }
    fields += set->GetFieldName(field).str();
    marks += L'?';
  }
  const std::wstring& table = set->GetTableName().str();
  switch (kind) {
    case SQLType_Select:
      sql = L"select " + fields + L" from " + table;
      if (!set->GetWhere().IsEmpty()) sql += L" where " + set->GetWhere().str();
      return true;
    case SQLType_Insert:
      sql = L"insert into " + table + L" (" + fields + L") values (" + marks + L")";
      return true;
  }
  return false;
}
