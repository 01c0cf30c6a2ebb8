// Statement helpers shared by the reference-library tables. Internal to the
// library.
#pragma once

#include <memory>
#include <string>

#include "CString.h"
#include "Connect_sqlite.h"
#include "KTSQLBaseCtrl.h"
#include "KTSQLTableCtrl.h"

namespace library_detail {

// The select of every field of the schema, restricted by the where text when
// one is given.
template <typename Schema>
std::wstring SelectAllWhereSql(const CString& where) {
  Schema schema;
  schema.InitFieldStr();
  if (!where.IsEmpty()) schema.SetWhere(where);
  std::wstring sql;
  CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, &schema, sql);
  return sql;
}

// The where text "column=?".
inline CString EqualsParam(const CString& column) { return column + L"=?"; }

// Hands an opened (and bound) cursor to the caller: 1, or 0 and a null
// cursor when there is none.
inline int HandOver(std::unique_ptr<CKTSQLTableCtrl> opened, CKTSQLTableCtrl*& cursor) {
  cursor = opened.release();
  return cursor ? 1 : 0;
}

}  // namespace library_detail
