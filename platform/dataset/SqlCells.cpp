#include "SqlCells.h"

#include <sqlite3.h>

#include "NDataModelRecord.h"

namespace ktsql {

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
      rc = sqlite3_bind_text64(stmt, index, bytes.data(), bytes.size(), SQLITE_STATIC, SQLITE_UTF8);
      break;
    }
    case NDataCell::Blob: {
      const auto bytes = cell.GetBytes();
      rc = bytes.empty() ? sqlite3_bind_zeroblob(stmt, index, 0)
                         : sqlite3_bind_blob64(stmt, index, bytes.data(), bytes.size(), SQLITE_STATIC);
      break;
    }
  }
  return rc == SQLITE_OK;
}

bool BindCellText(sqlite3_stmt* stmt, int index, const NDataCell& cell) {
  if (cell.GetKind() == NDataCell::Text) return BindCell(stmt, index, cell);
  const std::string utf8 = cell.AsString().ToUtf8();
  return sqlite3_bind_text64(stmt, index, utf8.data(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

void ReadColumn(sqlite3_stmt* stmt, int column, NDataCell& cell) {
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
      cell.SetInt64(sqlite3_column_int64(stmt, column));
      break;
    case SQLITE_FLOAT:
      cell.SetDouble(sqlite3_column_double(stmt, column));
      break;
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
      cell.SetText(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
      break;
    }
    case SQLITE_BLOB: {
      const void* bytes = sqlite3_column_blob(stmt, column);
      const int length = sqlite3_column_bytes(stmt, column);
      cell.SetBlob(bytes ? bytes : "", bytes ? static_cast<std::size_t>(length) : 0);
      break;
    }
    default:
      cell.SetNull();
  }
}

void LoadColumn(sqlite3_stmt* stmt, int column, NDataModelRecord& row, int field) {
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
      row.SetLoadedInteger(field, sqlite3_column_int64(stmt, column));
      break;
    case SQLITE_FLOAT:
      row.SetLoadedDouble(field, sqlite3_column_double(stmt, column));
      break;
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
      row.SetLoadedText(field, text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
      break;
    }
    case SQLITE_BLOB: {
      const void* bytes = sqlite3_column_blob(stmt, column);
      const int length = sqlite3_column_bytes(stmt, column);
      row.SetLoadedBlob(field, bytes ? bytes : "", bytes ? static_cast<std::size_t>(length) : 0);
      break;
    }
    default:
      break;  // NULL: the fresh cell is null already
  }
}

}  // namespace ktsql
