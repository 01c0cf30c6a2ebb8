/*
 * Opens a database file by its path for each call and closes it before returning, so no state is
 * kept between calls. Query turns rows into text, and the scalar and name readers are built on it;
 * Blob steps its own statement to keep the raw bytes. Readers report a failure in their result, as
 * an error row or empty bytes, while Exec throws.
 */
#include "RawDb.h"

#include <sqlite3.h>

#include <stdexcept>

namespace roads {
namespace {

struct Db {
  Db(const std::filesystem::path& file, int flags) {
    // The flags passed here never include the create flag, so a missing file fails to open and is
    // not made.
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
      // SQLite usually gives a handle even when opening fails, and it still has to be closed.
      sqlite3_close(db);
      db = nullptr;
    } else {
      // Waits up to two seconds for another connection's lock before giving up.
      sqlite3_busy_timeout(db, 2000);
    }
  }
  ~Db() { sqlite3_close(db); }
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;
  sqlite3* db = nullptr;
};

std::string Cell(sqlite3_stmt* stmt, int column) {
  // The type is asked before any text conversion, after which SQLite no longer defines it.
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
      return "<null>";
    case SQLITE_BLOB: {
      static const char* hex = "0123456789abcdef";
      const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(stmt, column));
      std::string out = "x'";
      for (int i = 0; i < sqlite3_column_bytes(stmt, column); ++i) {
        // High half first: byte 0x1f becomes 1f.
        out += hex[bytes[i] >> 4];
        out += hex[bytes[i] & 15];
      }
      return out + "'";
    }
    default:
      return reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  }
}

}  // namespace

std::vector<Row> Query(const std::filesystem::path& file, const std::string& sql) {
  Db db(file, SQLITE_OPEN_READONLY);
  if (!db.db) return {{"error: cannot open " + file.string()}};
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db.db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
    return {{std::string("error: ") + sqlite3_errmsg(db.db)}};
  std::vector<Row> rows;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    Row row;
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) row.push_back(Cell(stmt, c));
    rows.push_back(std::move(row));
  }
  // An error after some rows is added behind them, so a comparison with the expected rows fails.
  if (rc != SQLITE_DONE) rows.push_back({std::string("error: ") + sqlite3_errmsg(db.db)});
  sqlite3_finalize(stmt);
  return rows;
}

std::string Scalar(const std::filesystem::path& db, const std::string& sql) {
  const std::vector<Row> rows = Query(db, sql);
  return rows.empty() || rows[0].empty() ? std::string() : rows[0][0];
}

Bytes Blob(const std::filesystem::path& file, const std::string& sql) {
  Db db(file, SQLITE_OPEN_READONLY);
  Bytes bytes;
  sqlite3_stmt* stmt = nullptr;
  // The order matters: each test needs the one before it. If an early one fails, stmt stays null,
  // which finalize accepts.
  if (db.db && sqlite3_prepare_v2(db.db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL) {
    const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(stmt, 0));
    bytes.assign(data, data + sqlite3_column_bytes(stmt, 0));
  }
  sqlite3_finalize(stmt);
  return bytes;
}

std::vector<std::string> Tables(const std::filesystem::path& db) {
  std::vector<std::string> names;
  for (const Row& row :
       Query(db, "select name from sqlite_master where type = 'table' and name not like 'sqlite_%' order by name"))
    names.push_back(row.at(0));
  return names;
}

std::vector<std::string> Columns(const std::filesystem::path& db, const std::string& table) {
  std::vector<std::string> names;
  // An unknown table gives no rows, hence an empty list.
  for (const Row& row : Query(db, "select name from pragma_table_info('" + table + "') order by cid"))
    names.push_back(row.at(0));
  return names;
}

void Exec(const std::filesystem::path& file, const std::string& sql) {
  Db db(file, SQLITE_OPEN_READWRITE);
  char* error = nullptr;
  if (!db.db || sqlite3_exec(db.db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    // The text is copied before SQLite's buffer is freed; without a connection there is none.
    const std::string message = error ? error : "cannot open " + file.string();
    sqlite3_free(error);
    throw std::runtime_error(message + " in: " + sql);
  }
}

}  // namespace roads
