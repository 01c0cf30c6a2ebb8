// Statement helpers shared by the floor tables.
#pragma once

#include <string>

#include "CString.h"
#include "Connect_sqlite.h"
#include "KTSQLBaseCtrl.h"

// The select of every field of the schema restricted by the where text (which
// may hold '?' parameters or format holes).
template <typename Schema>
std::wstring SelectAllWhereSql(const CString& where) {
  Schema schema;
  schema.InitFieldStr();
  schema.SetWhere(where);
  std::wstring sql;
  CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, &schema, sql);
  return sql;
}

// The where text "column=?".
inline CString EqualsParam(const CString& column) { return column + L"=?"; }
