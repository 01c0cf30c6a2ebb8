// Helpers shared by the accessors of the system tables: the select of a
// schema's fields with a condition, a schema set filled from a cursor, and
// a row keyed by the table's largest id plus one.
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

// Column 0 of the max statement's row into largest (0 for an empty table):
// false without a cursor or a row, where -1 could also be a stored id.
inline bool ReadLargestId(CKTSQLTableCtrl* maxCursor, int& largest) {
  if (!maxCursor || !maxCursor->TableNextRow()) return false;
  largest = 0;
  maxCursor->GetAsInterger(0, largest);
  return true;
}

// Runs the insert with the largest id plus one bound at keyParam (a largest
// id below zero is still a largest id) and sets id: nonzero when the row was
// written. Run inside the insert's transaction, so the id read is the one
// written.
inline int InsertNextId(CKTSQLTableCtrl* maxCursor, CKTSQLTableCtrl* insert, int keyParam, int& id) {
  int largest = 0;
  if (!insert || !ReadLargestId(maxCursor, largest)) return 0;
  insert->BindAsInterger(keyParam, largest + 1);
  if (!insert->Update()) return 0;
  id = largest + 1;
  return 1;
}

}  // namespace systable
