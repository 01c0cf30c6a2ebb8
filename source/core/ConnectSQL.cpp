// The generic statements of CConnect_sqlite: those that belong to no one table.
#include <memory>

#include "Connect_sqlite.h"
#include "CSQLDataSet.h"
#include "KTSQLTableCtrl.h"
#include "SQLConst.h"

namespace {

// Joins the texts with the separator between them.
CString Join(const CStringArray& items, const wchar_t* separator, const wchar_t* suffix = L"") {
  // The suffix follows every item, the last included, while the separator stands only between
  // items: a and b with "," and " ASC" give "a ASC,b ASC". An empty array gives empty text.
  CString text;
  for (INT_PTR i = 0; i < items.GetSize(); ++i) {
    if (i > 0) text += separator;
    text += items[i];
    text += suffix;
  }
  return text;
}

// Keeps the schema's field order, so column i of the select belongs to field i.
CStringArray FieldNames(CSQLDataSet& dataSet) {
  CStringArray names;
  for (int i = 0; i < dataSet.GetFieldCount(); ++i) names.Add(dataSet.GetFieldName(i));
  return names;
}

// The column type a created table gives a field of the schema.
const wchar_t* ColumnType(CSQLDataSet& dataSet, int field) {
  switch (dataSet.GetFieldDataType(field)) {
    case FieldType_Integer:
      return L"INTEGER";
    case FieldType_Double:
      return L"FLOAT";
    case FieldType_FixedText:  // the length is not written
      return L"TEXT";
    case FieldType_Text:
      // A text field that the schema marks as written in blob form gets a blob column, although
      // its field type is text.
      return dataSet.IsUpdateAsBlobFiled(field) ? L"Blob" : L"TEXT";
    default:
      return L"Blob";
  }
}

}  // namespace

int CConnect_sqlite::RegSQLCtrl(CSQLDataSet* dataSet) {
  if (!dataSet) return 0;
  // The data set receives a borrowed pointer; the connection stays the owner of the handle.
  dataSet->SetSqlBaseCtrl(m_pSQLBaseCtrl.get());
  return 1;
}

bool CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::CSQLType type, CSQLDataSet* dataSet, std::wstring& sql) {
  return CKTSQLBaseCtrl::BuildSQL(type, dataSet, sql);
}

bool CConnect_sqlite::GetDataSet(CSQLDataSet* dataSet) {
  if (!dataSet) return false;
  CString sql = CString(SQLConst::Select) + Join(FieldNames(*dataSet), L",") + SQLConst::From + dataSet->GetTableName();
  const CString where = dataSet->GetWhere();
  // The where text holds the bare condition, such as id=3, because the keyword is added here. An
  // empty one selects the whole table.
  if (where.GetLength() >= 1) sql += CString(SQLConst::Where) + where;
  return GetDataSet(sql, dataSet);
}

bool CConnect_sqlite::GetDataSet(const CString& sql, CSQLDataSet* dataSet) {
  if (!m_pSQLBaseCtrl || !dataSet) return false;
  RegSQLCtrl(dataSet);
  return m_pSQLBaseCtrl->GetDataSet(sql, dataSet);
}

bool CConnect_sqlite::GetSQLTableCtrl(const CString& sql, CKTSQLTableCtrl*& tableCtrl) {
  // Cleared before the first test, so that an early return also leaves the caller with null.
  tableCtrl = nullptr;
  if (!m_pSQLBaseCtrl) return false;
  return m_pSQLBaseCtrl->GetSQLTableCtrl(sql, tableCtrl);
}

bool CConnect_sqlite::GetSQLTableCtrl(const CStringArray& fields, const CStringArray& keys,
                                      const CStringArray& values, const CString& table,
                                      CKTSQLTableCtrl*& tableCtrl) {
  tableCtrl = nullptr;
  // Each key produces one placeholder, so a differing number of values could not fill them one to
  // one.
  if (!m_pSQLBaseCtrl || keys.GetSize() != values.GetSize()) return false;
  // Without keys the statement would end in " where ": it cannot be prepared.
  if (keys.IsEmpty()) return false;
  // SQLite cannot bind identifiers, so the field, key and table names go into the text itself and
  // only the values are bound. Two keys give two "=?" conditions joined by the And fragment.
  const CString sql = CString(L"select ") + Join(fields, L",") + SQLConst::From + table + SQLConst::Where +
                      Join(keys, SQLConst::And, L"=?");
  CKTSQLTableCtrl* cursor = nullptr;
  if (!m_pSQLBaseCtrl->GetSQLTableCtrl(sql, cursor) || !cursor) return false;
  // Parameters count from 1 and the array from 0: values[0] fills the placeholder of keys[0],
  // which is parameter 1.
  for (INT_PTR i = 0; i < values.GetSize(); ++i) cursor->BindAsString(static_cast<int>(i) + 1, values[i]);
  tableCtrl = cursor;
  return true;
}

namespace {

// Runs a one-row query and hands the cursor, stepped onto its row, to read.
// False when the statement cannot be prepared or yields no row.
template <typename Read>
bool QueryOneRow(CConnect_sqlite& connection, const CString& sql, Read read) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!connection.GetSQLTableCtrl(sql, raw) || !raw) return false;
  // Takes ownership at once, so the cursor is deleted on every way out, also when there is no row.
  // The read callback must therefore copy what it needs and not keep the cursor.
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (!cursor->TableNextRow()) return false;
  read(*cursor);
  return true;
}

CString ColMaxSQL(const CString& column, const CString& table) {
  // An aggregate without grouping yields one row even for an empty table, with NULL as the
  // maximum. That is why the callers succeed on an empty table instead of reporting a missing row.
  return CString(SQLConst::Select) + L"max(" + column + L") AS maxid" + SQLConst::From + table;
}

}  // namespace

bool CConnect_sqlite::GetTable_ColMaxValue(const CString& column, const CString& table, CString& maxValue) {
  if (!m_pSQLBaseCtrl) return false;
  return QueryOneRow(*this, ColMaxSQL(column, table),
                     [&](CKTSQLTableCtrl& cursor) { cursor.GetAsString(0, maxValue); });
}

bool CConnect_sqlite::GetTable_ColMaxValue(const CString& column, const CString& table, int& maxValue) {
  if (!m_pSQLBaseCtrl) return false;
  return QueryOneRow(*this, ColMaxSQL(column, table), [&](CKTSQLTableCtrl& cursor) {
    // Set only once a row is there, so a failed query leaves the caller's number alone, and set
    // before the read, so no earlier number can show through.
    maxValue = 0;
    cursor.GetAsInterger(0, maxValue);
  });
}

bool CConnect_sqlite::GetTable_RowCount(const CString& table, int& rowCount) {
  if (!m_pSQLBaseCtrl) return false;
  // The rowid is never NULL, so this counts every row whatever its columns hold. It needs a table
  // that has a rowid, as those made by DoCreateSQLTable do.
  const CString sql = CString(SQLConst::Select) + L"count(rowid) as rowcount " + SQLConst::From + table;
  return QueryOneRow(*this, sql, [&](CKTSQLTableCtrl& cursor) {
    rowCount = 0;
    cursor.GetAsInterger(0, rowCount);
  });
}

bool CConnect_sqlite::DoCreateSQLTable(CSQLDataSet* dataSet) {
  if (!m_pSQLBaseCtrl || !dataSet) return false;
  const CString table = dataSet->GetTableName();
  CStringArray columns;
  CStringArray keys;
  for (int i = 0; i < dataSet->GetFieldCount(); ++i) {
    // With an integer key id and a text field name, table t becomes "CREATE TABLE t(id
    // INTEGER,name TEXT, primary key (id))".
    columns.Add(dataSet->GetFieldName(i) + L" " + ColumnType(*dataSet, i));
    if (dataSet->IsPK(i)) keys.Add(dataSet->GetFieldName(i));
  }
  CString sql = CString(L"CREATE TABLE ") + table + L"(" + Join(columns, L",");
  // The key is a clause of the table and not of a column, so several key fields form one composite
  // key. A schema without key fields gets no clause.
  if (!keys.IsEmpty()) sql += CString(L", primary key (") + Join(keys, L",") + L")";
  sql += L")";
  if (!m_pSQLBaseCtrl->ExecuteSQL(sql)) return false;

  CStringArray indexFields;
  CString indexName;
  // A schema that names no index is complete at this point, which counts as success.
  if (!dataSet->GetCreateIndexSQL(indexFields, indexName)) return true;
  const CString indexSQL =
      CString(L"CREATE Index ") + indexName + L" ON " + table + L"(" + Join(indexFields, L",", L" ASC") + L")";
  // The index is a second statement: false here means that it failed after the table had been
  // created.
  return m_pSQLBaseCtrl->ExecuteSQL(indexSQL);
}

bool CConnect_sqlite::ExecuteSQL(const CString& sql) {
  if (!m_pSQLBaseCtrl) return false;
  return m_pSQLBaseCtrl->ExecuteSQL(sql);
}

int CConnect_sqlite::IsTableExsit(const CString& table) {
  if (!m_pSQLBaseCtrl) return 0;
  CKTSQLTableCtrl* raw = nullptr;
  // The type test is needed because the rows of indexes carry the name of their table in tbl_name
  // too.
  if (!m_pSQLBaseCtrl->GetSQLTableCtrl(CString(L"select * from sqlite_master where type='table' and tbl_name=?"), raw) ||
      !raw)
    return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  cursor->BindAsString(1, table);
  return cursor->TableNextRow();
}
