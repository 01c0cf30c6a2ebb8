// A cursor over one prepared statement. Parameters count from 1, result
// columns from 0. Every operation answers 0 once its database was
// disconnected; nothing touches the closed file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CString.h"
#include "Collections.h"
#include "KtExport.h"
#include "MfcTypes.h"
#include "SqlSession.h"

class NDataModelDataSet;

class KT_EXPORT CKTSQLTableCtrl {
 public:
  virtual ~CKTSQLTableCtrl();
  CKTSQLTableCtrl(const CKTSQLTableCtrl&) = delete;
  CKTSQLTableCtrl& operator=(const CKTSQLTableCtrl&) = delete;

  // Binding after the statement ran starts a new run with the other values
  // kept. Text is bound as UTF-8. Every failure of SQLite here and below is
  // reported as a diagnostic with SQLite's message and the file path.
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

  // Appends the remaining rows to the set, the current row first when the
  // cursor has already stepped. Each result column goes to the field of the
  // same name (ASCII case ignored); other columns are skipped, fields without
  // a column stay null. Loaded rows are unchanged rows and every cell keeps
  // what the database holds (a text in an INTEGER column stays text). 0 when
  // a step fails: the rows read before it stay, and a CSQLDataSet filled so
  // only in part refuses to write back (DoSqlUpdate) until a fill completes.
  int GetDataSet(NDataModelDataSet* set);

  // Runs the prepared statement once per row of the set, parameter n taking
  // field n - 1, each cell bound as what it holds. The
  // fields listed (by name, or by 0-based index) are bound as their text
  // instead. 1 when every row ran; 0 at the first failure, or when the
  // statement's parameters are not one per field. Afterwards every parameter
  // is NULL; the set's row states are not touched.
  int BindDataSet(NDataModelDataSet* set, const CStringArray& textFields);
  int BindDataSet(NDataModelDataSet* set, const CUIntArray& textFields);

 private:
  friend class CKTSQLBaseCtrl;
  static CKTSQLTableCtrl* Open(const ktsql::SessionPtr& session, const std::string& sql);
  explicit CKTSQLTableCtrl(ktsql::Statement statement) : statement_(std::move(statement)) {}

  int BindRows(NDataModelDataSet* set, const std::vector<bool>& asText);
  // Reports SQLite's message for the last failure, then the statement text.
  void ReportFailure(const char* what) const;
  // 1 for a bind that SQLite took; reports and answers 0 otherwise.
  int Bound(int rc) const;
  // One step; marks the end or the failure, without reporting it.
  int StepRow();
  bool RunToEnd();
  bool Usable() const;
  bool BeginBind();
  bool OnRow(int column) const;
  void Restart();

  ktsql::Statement statement_;
  bool ran_ = false;     // stepped since the last reset
  bool done_ = false;    // ran to its end or failed
  bool onRow_ = false;   // a result row is current
  bool failed_ = false;  // the last run stopped on an error
  int changedRows_ = 0;
};
