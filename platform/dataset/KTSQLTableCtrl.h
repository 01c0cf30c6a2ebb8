// A cursor over one prepared statement. Parameters count from 1, result
// columns from 0. Every operation answers 0 once its database was
// disconnected; nothing touches the closed file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CString.h"
#include "Collections.h"
#include "MfcTypes.h"

namespace ktsql {
class Session;
}
struct sqlite3_stmt;
class NDataModelDataSet;

class CKTSQLTableCtrl {
 public:
  virtual ~CKTSQLTableCtrl();
  CKTSQLTableCtrl(const CKTSQLTableCtrl&) = delete;
  CKTSQLTableCtrl& operator=(const CKTSQLTableCtrl&) = delete;

  // Binding after the statement ran starts a new run with the other values
  // kept. Text is bound as UTF-8.
  int BindAsInterger(int index, int value);
  int BindAsString(int index, const CString& value);
  int BindAsDouble(int index, double value);
  // A null pointer with length 0 binds an empty blob, not NULL.
  int BindAsBlob(int index, const void* data, int length);

  // Runs the statement to its end: 1 when it ran, 0 on an error.
  int Update();
  // Rows inserted, changed or deleted by the last run (triggers not counted).
  int GetChangedRows() const { return changedRows_; }
  // Steps to the next result row: 1 while a row is there.
  int TableNextRow();
  // Ready for new values: the statement restarts and every parameter is NULL.
  int ResetSql();

  int GetColumnCount() const;
  CString GetColumnName(int column) const;
  // 0-based column of the name (ASCII case ignored), or -1.
  int GetColumnIndex(const CString& name) const;

  // Column reads need a current row; a NULL reads as 0 or empty text.
  int GetAsInterger(int column, int& value);
  int GetAsInterger(const CString& name, int& value);
  int GetAsString(int column, CString& value);
  int GetAsString(const CString& name, CString& value);
  int GetAsDouble(int column, double& value);
  int GetAsDouble(const CString& name, double& value);
  // The bytes stay owned by the cursor, valid while it stays on the row. A
  // NULL or empty blob succeeds with a null pointer and length 0.
  int GetAsBlob(int column, const BYTE*& data, int& length);
  int GetAsBlob(const CString& name, const BYTE*& data, int& length);
  // A copy the caller frees with delete[] (null for no bytes).
  int GetBlob(int column, BYTE*& buffer, int& length);
  int GetBlob(const CString& name, BYTE*& buffer, int& length);

 private:
  friend class CKTSQLBaseCtrl;
  static CKTSQLTableCtrl* Open(const std::shared_ptr<ktsql::Session>& session, const std::string& sql);
  CKTSQLTableCtrl(std::shared_ptr<ktsql::Session> session, std::string sql, sqlite3_stmt* stmt);

  bool Usable() const;
  bool BeginBind();
  bool OnRow(int column) const;
  void Restart();

  std::shared_ptr<ktsql::Session> session_;
  std::string sql_;
  sqlite3_stmt* stmt_;
  bool ran_ = false;     // stepped since the last reset
  bool done_ = false;    // ran to its end or failed
  bool onRow_ = false;   // a result row is current
  int changedRows_ = 0;
};
