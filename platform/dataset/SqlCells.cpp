/*
 * Moves values between data-set cells and SQLite statements, choosing the SQLite call by the kind
 * of the value itself. Outbound, BindCell keeps a cell's kind, while BindCellText binds it as
 * text. Inbound, ReadColumn and LoadColumn share VisitColumn, which hands the value to a small
 * target struct; the statement must stand on a result row.
 */
#include "SqlCells.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>

#include "NDataModelRecord.h"

namespace ktsql {

// The index counts from 1, as SQLite numbers parameters; the columns read below count from 0.
bool BindCell(sqlite3_stmt* stmt, int index, const NDataCell& cell) {
  int rc = SQLITE_OK;
  switch (cell.GetKind()) {
    case NDataCell::Null:
      rc = sqlite3_bind_null(stmt, index);
      break;
    case NDataCell::Integer:
      rc = sqlite3_bind_int64(stmt, index, cell.GetInt64());
      break;
    case NDataCell::Double:
      rc = sqlite3_bind_double(stmt, index, cell.GetDouble());
      break;
    case NDataCell::Text: {
      const auto bytes = cell.GetBytes();
      // SQLITE_STATIC makes no copy: the cell must stay alive and unchanged until the parameter is
      // bound again or the statement finalized.
      rc = sqlite3_bind_text64(stmt, index, bytes.data(), bytes.size(), SQLITE_STATIC, SQLITE_UTF8);
      break;
    }
    case NDataCell::Blob: {
      const auto bytes = cell.GetBytes();
      // A null data pointer would bind NULL, so an empty blob goes as a zero-length zeroblob.
      rc = bytes.empty() ? sqlite3_bind_zeroblob(stmt, index, 0)
                         : sqlite3_bind_blob64(stmt, index, bytes.data(), bytes.size(), SQLITE_STATIC);
      break;
    }
  }
  return rc == SQLITE_OK;
}

// A null cell is bound as text here too, not as NULL.
bool BindCellText(sqlite3_stmt* stmt, int index, const NDataCell& cell) {
  if (cell.GetKind() == NDataCell::Text) return BindCell(stmt, index, cell);
  const std::string utf8 = cell.AsString().ToUtf8();
  // The text is a local, so SQLite must copy it before this returns.
  return sqlite3_bind_text64(stmt, index, utf8.data(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

namespace {

// Hands a result column to `put` by its stored kind. One sqlite3_column_value
// per column, then the plain value readers: the column readers would check
// the statement again on every call.
template <typename Put>
void VisitColumn(sqlite3_stmt* stmt, int column, Put&& put) {
  sqlite3_value* value = sqlite3_column_value(stmt, column);
  switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
      put.Integer(sqlite3_value_int64(value));
      break;
    case SQLITE_FLOAT:
      put.Double(sqlite3_value_double(value));
      break;
    case SQLITE_TEXT: {
      // Fetched before the length, since this call may convert the value to UTF-8 and so change
      // its byte count.
      const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
      put.Text(text ? text : "", static_cast<std::size_t>(sqlite3_value_bytes(value)));
      break;
    }
    case SQLITE_BLOB: {
      const void* bytes = sqlite3_value_blob(value);
      const int length = sqlite3_value_bytes(value);
      // SQLite returns a null pointer for a zero-length blob; it stays an empty blob, not a null.
      put.Blob(bytes ? bytes : "", bytes ? static_cast<std::size_t>(length) : 0);
      break;
    }
    default:
      put.Null();
  }
}

struct ToCell {
  NDataCell& cell;
  void Integer(std::int64_t v) { cell.SetInt64(v); }
  void Double(double v) { cell.SetDouble(v); }
  void Text(const char* utf8, std::size_t length) { cell.SetText(utf8, length); }
  void Blob(const void* bytes, std::size_t length) { cell.SetBlob(bytes, length); }
  void Null() { cell.SetNull(); }
};

struct ToLoadedField {
  NDataModelRecord& row;
  int field;
  void Integer(std::int64_t v) { row.SetLoadedInteger(field, v); }
  void Double(double v) { row.SetLoadedDouble(field, v); }
  void Text(const char* utf8, std::size_t length) { row.SetLoadedText(field, utf8, length); }
  void Blob(const void* bytes, std::size_t length) { row.SetLoadedBlob(field, bytes, length); }
  void Null() {}  // the fresh cell is null already
};

}  // namespace

void ReadColumn(sqlite3_stmt* stmt, int column, NDataCell& cell) { VisitColumn(stmt, column, ToCell{cell}); }

// Needs a fresh row: a NULL column writes nothing, so a reused field would keep its old value.
void LoadColumn(sqlite3_stmt* stmt, int column, NDataModelRecord& row, int field) {
  VisitColumn(stmt, column, ToLoadedField{row, field});
}

}  // namespace ktsql
