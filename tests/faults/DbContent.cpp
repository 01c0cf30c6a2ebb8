/*
 * Renders a SQLite file as plain text so that two database states can be compared as strings, runs
 * SQLite's own integrity check, and copies a database with its side files. Both readers open a
 * short-lived connection through Db and list names or result lines through Column0. SQL errors
 * they detect are written into the returned text instead of being thrown, so they appear as a
 * difference in a comparison.
 */
#include "DbContent.h"

#include <sqlite3.h>

#include <vector>

namespace faults {
namespace {

// A plain read-write connection: a hot journal left by a crash is rolled back
// on open, as any later reader would.
struct Db {
  // Without the create flag a missing file fails to open. SQLite may hand out a handle even then,
  // so it is closed, and null marks the failure; closing null in the destructor does nothing.
  explicit Db(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      sqlite3_close(db);
      db = nullptr;
    } else {
      sqlite3_busy_timeout(db, 2000);
    }
  }
  ~Db() { sqlite3_close(db); }
  sqlite3* db = nullptr;
};

std::vector<std::string> Column0(sqlite3* db, const char* sql) {
  std::vector<std::string> values;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      values.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
  } else {
    values.emplace_back(std::string("error: ") + sqlite3_errmsg(db));
  }
  sqlite3_finalize(stmt);
  return values;
}

}  // namespace

std::string DbContent(const std::filesystem::path& file) {
  Db db(file);
  if (!db.db) return "";
  std::string out;
  // Sorting by name makes the output independent of the order in which tables were created.
  for (const std::string& table :
       Column0(db.db, "select name from sqlite_master where type='table' and name not like 'sqlite_%' order by name")) {
    out += "[" + table + "]\n";
    sqlite3_stmt* stmt = nullptr;
    const std::string sql = "select * from \"" + table + "\" order by rowid";
    if (sqlite3_prepare_v2(db.db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
      out += std::string("error: ") + sqlite3_errmsg(db.db) + "\n";
      // A failed prepare leaves stmt null, so there is nothing to finalize.
      continue;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        switch (sqlite3_column_type(stmt, c)) {
          case SQLITE_NULL:
            out += "NULL";
            break;
          case SQLITE_BLOB: {
            static const char* hex = "0123456789abcdef";
            const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(stmt, c));
            out += "x'";
            for (int i = 0; i < sqlite3_column_bytes(stmt, c); ++i) {
              out += hex[bytes[i] >> 4];
              out += hex[bytes[i] & 15];
            }
            out += "'";
            break;
          }
          default:
            // The type code keeps equal-looking values apart: integer 5 gives "1:5", text 5 gives
            // "3:5".
            out += std::to_string(sqlite3_column_type(stmt, c)) + ":" +
                   reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
        }
        out += "|";
      }
      out += "\n";
    }
    // The loop also ends on an error, which is added after the rows already read.
    if (rc != SQLITE_DONE) out += std::string("error: ") + sqlite3_errmsg(db.db) + "\n";
    sqlite3_finalize(stmt);
  }
  return out;
}

std::string IntegrityCheck(const std::filesystem::path& file) {
  Db db(file);
  if (!db.db) return "cannot open";
  std::string out;
  for (const std::string& line : Column0(db.db, "pragma integrity_check")) out += line;
  return out;
}

void CopyWithJournal(const std::filesystem::path& file, const std::filesystem::path& to) {
  namespace fs = std::filesystem;
  fs::create_directories(to.parent_path());
  // SQLite finds a journal by the database's name, so each suffix is kept on the copy. Absent side
  // files are skipped.
  for (const char* suffix : {"", "-journal", "-wal"}) {
    const fs::path from = file.string() + suffix;
    std::error_code ec;
    if (fs::exists(from, ec)) fs::copy_file(from, to.string() + suffix, fs::copy_options::overwrite_existing, ec);
  }
}

}  // namespace faults
