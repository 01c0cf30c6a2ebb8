/*
 * Runs one prepared statement as a cursor: values are bound, the statement is stepped, and columns
 * are read or loaded into a data set. Four flags record its position: ran_ after a first step,
 * onRow_ while a row can be read, done_ at the end and failed_ after an error. Binding or updating
 * after a run restarts the statement, while reading goes on from where it stands. GetDataSet fills
 * a set from the remaining rows, and BindRows goes the other way, running the statement once per
 * row of a set.
 */
#include "KTSQLTableCtrl.h"

#include <sqlite3.h>

#include <cstring>

#include "CSQLDataSet.h"
#include "NDataModelDataSet.h"
#include "NDataModelRecord.h"
#include "SqlCells.h"
#include "SqlSession.h"
#include "TextCodec.h"

CKTSQLTableCtrl* CKTSQLTableCtrl::Open(const ktsql::SessionPtr& session, const std::string& sql) {
  ktsql::Statement statement(session, sql);
  // A text that does not prepare yields no cursor, so later methods can count on having had a
  // statement.
  if (!statement) return nullptr;
  return new CKTSQLTableCtrl(std::move(statement));
}

CKTSQLTableCtrl::~CKTSQLTableCtrl() = default;

bool CKTSQLTableCtrl::Usable() const { return statement_.Usable(); }

// Goes back to before the first row but keeps the bound values; ResetSql clears those as well.
void CKTSQLTableCtrl::Restart() {
  sqlite3_reset(statement_.Get());
  ran_ = done_ = onRow_ = failed_ = false;
}

void CKTSQLTableCtrl::ReportFailure(const char* what) const {
  statement_.GetSession()->ReportFailure(what + ktsql::ShownSql(sqlite3_sql(statement_.Get())));
}

int CKTSQLTableCtrl::Bound(int rc) const {
  if (rc == SQLITE_OK) return 1;
  ReportFailure("cannot bind a value of ");
  return 0;
}

// SQLite refuses to bind to a statement that has been stepped and not reset, so one that ran is
// restarted first. Values bound earlier stay in place.
bool CKTSQLTableCtrl::BeginBind() {
  if (!Usable()) return false;
  if (ran_) Restart();
  return true;
}

int CKTSQLTableCtrl::BindAsInterger(int index, int value) {
  return BeginBind() ? Bound(sqlite3_bind_int64(statement_.Get(), index, value)) : 0;
}

int CKTSQLTableCtrl::BindAsString(int index, const CString& value) {
  if (!BeginBind()) return 0;
  const std::string utf8 = value.ToUtf8();
  // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because utf8 ends with this call.
  return Bound(sqlite3_bind_text64(statement_.Get(), index, utf8.data(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

int CKTSQLTableCtrl::BindAsDouble(int index, double value) {
  return BeginBind() ? Bound(sqlite3_bind_double(statement_.Get(), index, value)) : 0;
}

int CKTSQLTableCtrl::BindAsBlob(int index, const void* data, int length) {
  // A negative length, or a length without data, is refused before SQLite is asked, and so without
  // a report.
  if (!BeginBind() || length < 0 || (length > 0 && !data)) return 0;
  // sqlite3_bind_blob with a null pointer binds NULL; zeroblob(0) is empty.
  const int rc = length == 0 ? sqlite3_bind_zeroblob(statement_.Get(), index, 0)
                             : sqlite3_bind_blob(statement_.Get(), index, data, length, SQLITE_TRANSIENT);
  return Bound(rc);
}

// Steps to the end and discards result rows. It adds to changedRows_ rather than setting it, so
// BindRows can sum over many runs; callers set it to zero first.
bool CKTSQLTableCtrl::RunToEnd() {
  sqlite3_stmt* stmt = statement_.Get();
  ran_ = true;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
  }
  // Set on failure too, so TableNextRow returns 0 afterwards instead of running the statement
  // again.
  done_ = true;
  if (rc != SQLITE_DONE) {
    failed_ = true;
    ReportFailure("cannot run ");
    sqlite3_reset(stmt);
    return false;
  }
  // sqlite3_changes keeps the count of the last insert, update or delete, so a read-only statement
  // would add rows it did not change.
  if (!sqlite3_stmt_readonly(stmt)) changedRows_ += sqlite3_changes(statement_.GetSession()->Db());
  return true;
}

int CKTSQLTableCtrl::Update() {
  changedRows_ = 0;
  if (!Usable()) return 0;
  if (ran_) Restart();
  return RunToEnd() ? 1 : 0;
}

// Moves one row on and sets the flags; reporting and resetting after a failure are left to the
// caller, which knows what it was doing.
int CKTSQLTableCtrl::StepRow() {
  ran_ = true;
  const int rc = sqlite3_step(statement_.Get());
  onRow_ = rc == SQLITE_ROW;
  if (!onRow_) {
    done_ = true;
    failed_ = rc != SQLITE_DONE;
  }
  return rc;
}

int CKTSQLTableCtrl::TableNextRow() {
  // Without the done_ test, another step after the last row could start the statement over.
  if (!Usable() || done_) return 0;
  if (StepRow() != SQLITE_ROW && failed_) {
    ReportFailure("cannot read the rows of ");
    sqlite3_reset(statement_.Get());
  }
  return onRow_ ? 1 : 0;
}

int CKTSQLTableCtrl::ResetSql() {
  if (!Usable()) return 0;
  Restart();
  sqlite3_clear_bindings(statement_.Get());
  changedRows_ = 0;
  return 1;
}

int CKTSQLTableCtrl::GetColumnCount() const { return Usable() ? sqlite3_column_count(statement_.Get()) : 0; }

CString CKTSQLTableCtrl::GetColumnName(int column) const {
  if (column < 0 || column >= GetColumnCount()) return CString();
  const char* name = sqlite3_column_name(statement_.Get(), column);
  return name ? CString::FromUtf8(name) : CString();
}

// Compares without regard to case and returns the first match, or -1, which OnRow later rejects.
int CKTSQLTableCtrl::GetColumnIndex(const CString& name) const {
  const int count = GetColumnCount();
  for (int column = 0; column < count; ++column)
    if (GetColumnName(column).CompareNoCase(name) == 0) return column;
  return -1;
}

// Guards the column readers: SQLite defines no result for a column out of range or without a
// current row.
bool CKTSQLTableCtrl::OnRow(int column) const {
  return Usable() && onRow_ && column >= 0 && column < sqlite3_column_count(statement_.Get());
}

int CKTSQLTableCtrl::GetAsInterger(int column, int& value) {
  if (!OnRow(column)) return 0;
  // A NULL column reads as 0 and still counts as success.
  value = static_cast<int>(sqlite3_column_int64(statement_.Get(), column));
  return 1;
}

int CKTSQLTableCtrl::GetAsString(int column, CString& value) {
  if (!OnRow(column)) return 0;
  // Read as a data-set cell reads: doubles exactly, bytes as UTF-16LE text.
  NDataCell cell;
  ktsql::ReadColumn(statement_.Get(), column, cell);
  value = cell.AsString();
  return 1;
}

int CKTSQLTableCtrl::GetAsDouble(int column, double& value) {
  if (!OnRow(column)) return 0;
  value = sqlite3_column_double(statement_.Get(), column);
  return 1;
}

// The pointer belongs to SQLite and lasts only until the cursor moves, is reset or ends; GetBlob
// gives a copy instead. NULL and an empty blob both come back as null with length 0.
int CKTSQLTableCtrl::GetAsBlob(int column, const BYTE*& data, int& length) {
  if (!OnRow(column)) return 0;
  data = static_cast<const BYTE*>(sqlite3_column_blob(statement_.Get(), column));
  // The size is asked for after the data, since fetching the blob may convert the value and change
  // its length.
  length = data ? sqlite3_column_bytes(statement_.Get(), column) : 0;
  if (length == 0) data = nullptr;
  return 1;
}

int CKTSQLTableCtrl::GetBlob(int column, BYTE*& buffer, int& length) {
  const BYTE* data = nullptr;
  int size = 0;
  if (!GetAsBlob(column, data, size)) return 0;
  buffer = nullptr;
  if (size > 0) {
    // The caller owns this copy and frees it with delete[]; for an empty value there is none.
    buffer = new BYTE[static_cast<std::size_t>(size)];
    std::memcpy(buffer, data, static_cast<std::size_t>(size));
  }
  length = size;
  return 1;
}

// The overloads by name look the column up on each call; an unknown name becomes -1 and returns 0
// with the output unchanged.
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

// Appends the rows from the current position on. If TableNextRow has read the first of three rows,
// that row is loaded first and the other two follow; rows passed earlier are not fetched again.
int CKTSQLTableCtrl::GetDataSet(NDataModelDataSet* set) {
  if (!set || !Usable()) return 0;
  sqlite3_stmt* stmt = statement_.Get();
  std::vector<std::pair<int, int>> columnToField;
  for (int column = 0; column < GetColumnCount(); ++column) {
    // Result columns without a field of that name are skipped.
    const int field = set->GetFieldIndex(GetColumnName(column));
    if (field >= 0) columnToField.emplace_back(column, field);
  }
  long long loaded = 0;
  auto load = [&] {
    NDataModelRecord& row = set->AppendLoadedRow();
    for (const auto& [column, field] : columnToField) ktsql::LoadColumn(stmt, column, row, field);
    ++loaded;
  };
  // Taken before the loop changes the flags. A cursor already at its end reads nothing, so it must
  // not lift the mark of an earlier partial fill.
  const bool read = onRow_ || !done_;
  if (onRow_) load();
  while (!done_) {
    const int rc = StepRow();
    if (rc == SQLITE_ROW) {
      load();
    } else if (failed_) {
      // The low byte of an extended result code is its primary code: SQLITE_CORRUPT_VTAB, 267,
      // gives 11, which is SQLITE_CORRUPT.
      const int primary = rc & 0xff;
      std::string what = "filling a data set stopped after " + std::to_string(loaded) + " rows";
      if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) what += ", the database file is damaged";
      what += "; the set is not written back until it is filled again; reading ";
      ReportFailure(what.c_str());
      sqlite3_reset(stmt);
    }
  }
  // A set holding only part of what it was filled from must not write back;
  // a fill that read its rows to the end lifts that.
  if (auto* sqlSet = dynamic_cast<CSQLDataSet*>(set)) {
    // failed_ may also stem from an earlier read on this cursor; the set is then marked although
    // this call loaded nothing.
    if (failed_)
      sqlSet->filledInPart_ = true;
    else if (read)
      sqlSet->filledInPart_ = false;
  }
  return failed_ ? 0 : 1;
}

int CKTSQLTableCtrl::BindDataSet(NDataModelDataSet* set, const CStringArray& textFields) {
  if (!set) return 0;
  std::vector<bool> asText(static_cast<std::size_t>(set->GetFieldCount()));
  for (const CString& name : textFields) {
    const int field = set->GetFieldIndex(name);
    // Names the set does not have are ignored.
    if (field >= 0) asText[static_cast<std::size_t>(field)] = true;
  }
  return BindRows(set, asText);
}

int CKTSQLTableCtrl::BindDataSet(NDataModelDataSet* set, const CUIntArray& textFields) {
  if (!set) return 0;
  std::vector<bool> asText(static_cast<std::size_t>(set->GetFieldCount()));
  for (UINT field : textFields)
    if (field < asText.size()) asText[field] = true;
  return BindRows(set, asText);
}

// Runs the statement once per row and stops at the first failure. Outside a transaction the rows
// already run stay stored, so a caller wanting all or nothing opens a scope around it.
int CKTSQLTableCtrl::BindRows(NDataModelDataSet* set, const std::vector<bool>& asText) {
  if (!Usable()) return 0;
  sqlite3_stmt* stmt = statement_.Get();
  const int fields = set->GetFieldCount();
  // Positions are the only link between fields and parameters: refuse a
  // mismatch rather than store values in the wrong columns.
  if (sqlite3_bind_parameter_count(stmt) != fields) return 0;
  // Starts the sum over all rows: three rows that insert one record each leave 3.
  changedRows_ = 0;
  bool ok = true;
  for (int row = 1; ok && row <= set->GetRowCount(); ++row) {
    const NDataModelRecord& record = *set->GetRecord(row);
    // Needed before each row, because the previous run left the statement stepped.
    Restart();
    for (int field = 0; ok && field < fields; ++field) {
      const NDataCell& cell = record.GetCell(field);
      ok = asText[static_cast<std::size_t>(field)] ? ktsql::BindCellText(stmt, field + 1, cell)
                                                   : ktsql::BindCell(stmt, field + 1, cell);
    }
    if (!ok) ReportFailure("cannot bind a value of ");
    // RunToEnd reports its own failure, so the line above speaks only for binding.
    ok = ok && RunToEnd();
  }
  // The bindings point into the set's cells: drop them before it changes.
  Restart();
  sqlite3_clear_bindings(stmt);
  // A set without rows runs nothing and succeeds.
  return ok ? 1 : 0;
}
