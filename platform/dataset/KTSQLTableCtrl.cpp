#include "KTSQLTableCtrl.h"

#include <sqlite3.h>

#include <charconv>
#include <cstring>

#include "SqlSession.h"
#include "TextCodec.h"

namespace {

// Shortest text that reads back to the same double.
CString DoubleText(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return CString(std::wstring(buffer, result.ptr));
}

}  // namespace

CKTSQLTableCtrl* CKTSQLTableCtrl::Open(const std::shared_ptr<ktsql::Session>& session, const std::string& sql) {
  sqlite3_stmt* stmt = session ? session->Acquire(sql) : nullptr;
  if (!stmt) return nullptr;
  return new CKTSQLTableCtrl(session, sql, stmt);
}

CKTSQLTableCtrl::CKTSQLTableCtrl(std::shared_ptr<ktsql::Session> session, std::string sql, sqlite3_stmt* stmt)
    : session_(std::move(session)), sql_(std::move(sql)), stmt_(stmt) {}

CKTSQLTableCtrl::~CKTSQLTableCtrl() {
  // A closed session finalizes instead of caching; that lets the closed file go.
  session_->Release(sql_, stmt_);
}

bool CKTSQLTableCtrl::Usable() const { return session_->IsOpen(); }

void CKTSQLTableCtrl::Restart() {
  sqlite3_reset(stmt_);
  ran_ = done_ = onRow_ = false;
}

bool CKTSQLTableCtrl::BeginBind() {
  if (!Usable()) return false;
  if (ran_) Restart();
  return true;
}

int CKTSQLTableCtrl::BindAsInterger(int index, int value) {
  return BeginBind() && sqlite3_bind_int64(stmt_, index, value) == SQLITE_OK ? 1 : 0;
}

int CKTSQLTableCtrl::BindAsString(int index, const CString& value) {
  if (!BeginBind()) return 0;
  const std::string utf8 = value.ToUtf8();
  return sqlite3_bind_text64(stmt_, index, utf8.data(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK
             ? 1
             : 0;
}

int CKTSQLTableCtrl::BindAsDouble(int index, double value) {
  return BeginBind() && sqlite3_bind_double(stmt_, index, value) == SQLITE_OK ? 1 : 0;
}

int CKTSQLTableCtrl::BindAsBlob(int index, const void* data, int length) {
  if (!BeginBind() || length < 0 || (length > 0 && !data)) return 0;
  // sqlite3_bind_blob with a null pointer binds NULL; zeroblob(0) is empty.
  const int rc = length == 0 ? sqlite3_bind_zeroblob(stmt_, index, 0)
                             : sqlite3_bind_blob(stmt_, index, data, length, SQLITE_TRANSIENT);
  return rc == SQLITE_OK ? 1 : 0;
}

int CKTSQLTableCtrl::Update() {
  changedRows_ = 0;
  if (!Usable()) return 0;
  if (ran_) Restart();
  ran_ = true;
  int rc;
  while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
  }
  done_ = true;
  if (rc != SQLITE_DONE) {
    sqlite3_reset(stmt_);
    return 0;
  }
  if (!sqlite3_stmt_readonly(stmt_)) changedRows_ = sqlite3_changes(session_->Db());
  return 1;
}

int CKTSQLTableCtrl::TableNextRow() {
  if (!Usable() || done_) return 0;
  ran_ = true;
  const int rc = sqlite3_step(stmt_);
  onRow_ = rc == SQLITE_ROW;
  if (!onRow_) {
    done_ = true;
    if (rc != SQLITE_DONE) sqlite3_reset(stmt_);
  }
  return onRow_ ? 1 : 0;
}

int CKTSQLTableCtrl::ResetSql() {
  if (!Usable()) return 0;
  Restart();
  sqlite3_clear_bindings(stmt_);
  changedRows_ = 0;
  return 1;
}

int CKTSQLTableCtrl::GetColumnCount() const { return Usable() ? sqlite3_column_count(stmt_) : 0; }

CString CKTSQLTableCtrl::GetColumnName(int column) const {
  if (column < 0 || column >= GetColumnCount()) return CString();
  const char* name = sqlite3_column_name(stmt_, column);
  return name ? CString::FromUtf8(name) : CString();
}

int CKTSQLTableCtrl::GetColumnIndex(const CString& name) const {
  const int count = GetColumnCount();
  for (int column = 0; column < count; ++column)
    if (GetColumnName(column).CompareNoCase(name) == 0) return column;
  return -1;
}

bool CKTSQLTableCtrl::OnRow(int column) const {
  return Usable() && onRow_ && column >= 0 && column < sqlite3_column_count(stmt_);
}

int CKTSQLTableCtrl::GetAsInterger(int column, int& value) {
  if (!OnRow(column)) return 0;
  value = static_cast<int>(sqlite3_column_int64(stmt_, column));
  return 1;
}

int CKTSQLTableCtrl::GetAsString(int column, CString& value) {
  if (!OnRow(column)) return 0;
  switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_NULL:
      value.Empty();
      break;
    case SQLITE_FLOAT:
      value = DoubleText(sqlite3_column_double(stmt_, column));
      break;
    default: {
      // Integers come as their decimal text, blobs as their bytes read as UTF-8.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
      const int length = sqlite3_column_bytes(stmt_, column);
      value = CString::FromUtf8(std::string_view(text ? text : "", text ? length : 0));
    }
  }
  return 1;
}

int CKTSQLTableCtrl::GetAsDouble(int column, double& value) {
  if (!OnRow(column)) return 0;
  value = sqlite3_column_double(stmt_, column);
  return 1;
}

int CKTSQLTableCtrl::GetAsBlob(int column, const BYTE*& data, int& length) {
  if (!OnRow(column)) return 0;
  data = static_cast<const BYTE*>(sqlite3_column_blob(stmt_, column));
  length = data ? sqlite3_column_bytes(stmt_, column) : 0;
  if (length == 0) data = nullptr;
  return 1;
}

int CKTSQLTableCtrl::GetBlob(int column, BYTE*& buffer, int& length) {
  const BYTE* data = nullptr;
  int size = 0;
  if (!GetAsBlob(column, data, size)) return 0;
  buffer = nullptr;
  if (size > 0) {
    buffer = new BYTE[static_cast<std::size_t>(size)];
    std::memcpy(buffer, data, static_cast<std::size_t>(size));
  }
  length = size;
  return 1;
}

int CKTSQLTableCtrl::GetAsInterger(const CString& name, int& value) {
  return GetAsInterger(GetColumnIndex(name), value);
}
int CKTSQLTableCtrl::GetAsString(const CString& name, CString& value) {
  return GetAsString(GetColumnIndex(name), value);
}
int CKTSQLTableCtrl::GetAsDouble(const CString& name, double& value) {
  return GetAsDouble(GetColumnIndex(name), value);
}
int CKTSQLTableCtrl::GetAsBlob(const CString& name, const BYTE*& data, int& length) {
  return GetAsBlob(GetColumnIndex(name), data, length);
}
int CKTSQLTableCtrl::GetBlob(const CString& name, BYTE*& buffer, int& length) {
  return GetBlob(GetColumnIndex(name), buffer, length);
}
