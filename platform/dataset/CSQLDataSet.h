// A data set bound to one table of an SQLite database: it is filled by a
// select and writes its inserted, changed and deleted rows back by primary key.
#pragma once

#include "CString.h"
#include "Collections.h"
#include "KtExport.h"
#include "NDbDataSet.h"
#include "SqlSession.h"

class CKTSQLBaseCtrl;

class KT_EXPORT CSQLDataSet : public NDbDataSet {
  DECLARE_DYNCREATE(CSQLDataSet)

 public:
  CSQLDataSet() = default;
  ~CSQLDataSet() override = default;

  // Attaches the set to the database the handle has open (null, or a handle
  // without database, detaches it). The set keeps the database, not the
  // handle, so it may outlive both; once the database is disconnected its
  // writes fail.
  void SetSqlBaseCtrl(CKTSQLBaseCtrl* handle);

  // The condition of the set's select, without the word "where"; it may end
  // in an order clause.
  void SetWhere(const CString& where) { where_ = where; }
  const CString& GetWhere() const { return where_; }

  // Writes the deleted rows, then the changed columns of modified rows, then
  // the new rows (with every field), all by primary key and all or nothing.
  // On success every row becomes unchanged and the delete buffer empties, so
  // a second call writes nothing; on failure the table and the row states stay
  // as they were. 1, or 0 on failure, without an open database, or with rows
  // to update or delete but no primary-key field.
  int DoSqlUpdate();

  // An index to create with the table: appends its column names and sets its
  // name; 0 when the table has none (the default).
  virtual int GetCreateIndexSQL(CStringArray& fields, CString& indexName);

 private:
  bool WriteChanges();

  ktsql::SessionPtr session_;
  CString where_;
};
