// One open SQLite database and the one gate through which the library's
// statements reach it: it attaches schema data sets to its handle, builds the
// generic statements that belong to no one table (select of a schema's fields,
// column maximum, row count, table test, creation of a table and its index)
// and hands out cursors. Every query answers false (0) at once when the
// connection has no handle.
#pragma once

#include <memory>
#include <string>

#include "Collections.h"
#include "ConnectBase.h"
#include "KtExport.h"
#include "KTSQLBaseCtrl.h"

class CKTSQLTableCtrl;
class CSQLDataSet;

class KT_EXPORT CConnect_sqlite : public CConnectBase {
 public:
  CConnect_sqlite();
  ~CConnect_sqlite() override;

  // Opens an existing file; on failure the connection stays without handle.
  bool ConnectBase(const CString& path) override;
  // False while a host holds the connection (use count not 0) or without
  // handle. The handle itself lives until the destructor.
  bool DisconnectBase() override;

  // The dataset library's handle; null until ConnectBase succeeded.
  CKTSQLBaseCtrl* GetSQLBaseCtrl() const { return m_pSQLBaseCtrl.get(); }

  // Attaches the data set to this connection so that it can write itself back
  // later (also when there is no handle); 0 for a null data set.
  int RegSQLCtrl(CSQLDataSet* dataSet);
  static bool BuildSQL(CKTSQLBaseCtrl::CSQLType type, CSQLDataSet* dataSet, std::wstring& sql);

  // Fills the data set by the select of its fields, restricted by its where text.
  bool GetDataSet(CSQLDataSet* dataSet);
  // Fills the data set with the rows of the statement, attaching it first.
  bool GetDataSet(const CString& sql, CSQLDataSet* dataSet);

  // A new cursor, owned by the caller, on the prepared statement. On failure
  // the out cursor is null.
  bool GetSQLTableCtrl(const CString& sql, CKTSQLTableCtrl*& tableCtrl);
  // A cursor on the select of the fields from the table where every key equals
  // its value (bound, in order). False without keys or when the arrays differ.
  bool GetSQLTableCtrl(const CStringArray& fields, const CStringArray& keys, const CStringArray& values,
                       const CString& table, CKTSQLTableCtrl*& tableCtrl);

  // The column's maximum; empty text or 0 for an empty table. Callers add 1 to
  // make a new id. The out value stays untouched when the query fails.
  bool GetTable_ColMaxValue(const CString& column, const CString& table, CString& maxValue);
  bool GetTable_ColMaxValue(const CString& column, const CString& table, int& maxValue);
  bool GetTable_RowCount(const CString& table, int& rowCount);

  // Creates the schema's table (and its index, when the schema names one).
  bool DoCreateSQLTable(CSQLDataSet* dataSet);
  bool ExecuteSQL(const CString& sql);
  // Nonzero when the database has a table of that name; the name is bound.
  int IsTableExsit(const CString& table);

 private:
  std::unique_ptr<CKTSQLBaseCtrl> m_pSQLBaseCtrl;
};
