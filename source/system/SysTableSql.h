// Helpers shared by the accessors of the system tables: the select of a
// schema's fields with a condition, and a schema set filled from a cursor.
#pragma once

#include <memory>
#include <string>

#include "CString.h"
#include "Connect_sqlite.h"
#include "KTSQLTableCtrl.h"

namespace systable {

// The select of every field of the schema, in field order, followed by
// " where " and the condition (which may end in an order clause), then the
// tail as it stands.
template <typename Schema>
std::wstring SelectWhereSql(const CString& where, const CString& tail = CString()) {
  Schema schema;
  schema.InitFieldStr();
  schema.SetWhere(where);
  std::wstring sql;
  CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, &schema, sql);
  return sql + tail.str();
}

// A new declared schema set holding the cursor's remaining rows (the current
// one too when the cursor has stepped); attached to the connection when one
// is given, so that it can be written back. The caller owns it.
template <typename Schema>
Schema* FillFromCursor(CKTSQLTableCtrl& cursor, CConnect_sqlite* attachTo = nullptr) {
  auto dataSet = std::make_unique<Schema>();
  dataSet->InitFieldStr();
  if (attachTo) attachTo->RegSQLCtrl(dataSet.get());
  cursor.GetDataSet(dataSet.get());
  return dataSet.release();
}

// Column 0 of the cursor's next row as a new[] copy the caller frees with
// delete[]: nonzero when read. Without a row 0, the outputs untouched.
template <typename Length>
int ReadFirstBlob(CKTSQLTableCtrl& cursor, void*& buffer, Length& length) {
  if (!cursor.TableNextRow()) return 0;
  BYTE* bytes = nullptr;
  int size = 0;
  const int read = cursor.GetBlob(0, bytes, size);
  if (read) {
    buffer = bytes;
    length = size;
  }
  return read;
}

}  // namespace systable
