// The handle on one SQLite database file: opens existing files only, runs
// statements, hands out cursors and scopes transactions.
#pragma once

#include <memory>
#include <string>

#include "CString.h"
#include "KtExport.h"

namespace ktsql {
class Session;
}
class CKTSQLTableCtrl;
class CSQLDataSet;
class NDataModelDataSet;

class KT_EXPORT CKTSQLBaseCtrl {
 public:
  // A transaction scope. The outermost scope on a handle begins a transaction
  // and commits it when it ends; a scope opened while another lives joins it.
  // A statement failing inside a scope fails alone; a scope marked failed
  // makes the outermost end roll back everything since it began. A failing
  // COMMIT (a busy file) rolls back too, reported as a diagnostic; so does a
  // disconnect while scopes live. Data sets written meanwhile keep their
  // changes pending until then (CSQLDataSet::DoSqlUpdate).
  class CSQLTransaction {
   public:
    explicit CSQLTransaction(CKTSQLBaseCtrl* handle);
    virtual ~CSQLTransaction();
    CSQLTransaction(const CSQLTransaction&) = delete;
    CSQLTransaction& operator=(const CSQLTransaction&) = delete;

    // Marks the transaction failed: the outermost scope rolls back.
    void SetFailed();
    // Ends the scope now (the destructor then does nothing). False when the
    // scope holds no transaction, was marked failed, its commit failed, or
    // the transaction was rolled back under it (a ROLLBACK by hand, or one
    // SQLite ran itself after an error). An inner scope answers for itself:
    // whether the outermost commits is known when that one ends.
    bool End();

   private:
    std::shared_ptr<ktsql::Session> session_;
    bool ended_ = false;
  };

  // Statement kinds BuildSQL writes.
  enum CSQLType {
    SQLType_Insert = 0,  // insert of every field, one '?' each, in field order
    SQLType_Select = 2,  // select of every field, then " where " and the where text
  };

  CKTSQLBaseCtrl();
  virtual ~CKTSQLBaseCtrl();
  CKTSQLBaseCtrl(const CKTSQLBaseCtrl&) = delete;
  CKTSQLBaseCtrl& operator=(const CKTSQLBaseCtrl&) = delete;

  // Opens an existing database file ('\' or '/' separators); never creates
  // one. False when the file is missing or no database, or when this handle is
  // already connected.
  bool ConnectSQLDataBase(const CString& path);
  // Closes the file. Cursors, scopes and data sets still holding it fail from
  // then on; an open transaction is rolled back first.
  bool DisConnectSQLDataBase();
  bool IsConnected() const;

  // Every failure of SQLite below is reported through the diagnostic sink
  // with SQLite's message and the file path (KTERROR::PrintInfo's sink).

  // Runs the statements of the text, without result rows.
  bool ExecuteSQL(const CString& sql);
  // A new cursor on the prepared text, owned by the caller; false (and the
  // out pointer null) when the text cannot be prepared.
  bool GetSQLTableCtrl(const CString& sql, CKTSQLTableCtrl*& cursor);

  // Appends the rows of the select to the set, each result column going to
  // the field of the same name; the loaded rows are unchanged rows. False
  // when the text does not prepare or a step fails (rows read before the
  // failure stay).
  bool GetDataSet(const CString& sql, NDataModelDataSet* set);

  // Writes the statement of the kind for the set's fields and table. The
  // select gets " where " and the set's where text only when that text is not
  // empty, so a caller may append an order clause to a select without
  // condition. False for another kind, a null set, no fields or no table name.
  static bool BuildSQL(CSQLType kind, CSQLDataSet* set, std::wstring& sql);

  // How many statement texts were compiled so far; a text run again while a
  // prepared statement for it is idle compiles nothing.
  long long GetPrepareCount() const;

  // The shared state cursors and data sets hold; null when not connected.
  const std::shared_ptr<ktsql::Session>& GetSession() const { return session_; }

 private:
  std::shared_ptr<ktsql::Session> session_;
};
