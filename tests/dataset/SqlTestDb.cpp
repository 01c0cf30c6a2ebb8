/*
 * Builds a throwaway database for one test and works on it over a raw sqlite3 connection, apart
 * from the handle under test. The constructor makes the folder and opens the file, Exec and Query
 * use that connection, Scalar builds on Query, and the destructor closes and deletes everything.
 * SQL errors are recorded as test failures without ending the test.
 */
#include "SqlTestDb.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

namespace sqltest {

TempDb::TempDb() {
  std::string pattern = (std::filesystem::temp_directory_path() / "sqltest-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the string must be writable and afterwards holds the
  // real folder name.
  if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
  folder_ = pattern;
  path_ = folder_ + "/test.db";
  if (sqlite3_open(path_.c_str(), &raw_) != SQLITE_OK) ADD_FAILURE() << "cannot create " << path_;
  Exec("pragma user_version = 1");  // writes the header, so the file is a database
}

TempDb::~TempDb() {
  sqlite3_close_v2(raw_);
  // With an error code remove_all does not report failure by throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void TempDb::Exec(const std::string& sql) const {
  char* error = nullptr;
  if (sqlite3_exec(raw_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    ADD_FAILURE() << sql << ": " << (error ? error : "?");
    sqlite3_free(error);
  }
}

std::vector<std::vector<std::string>> TempDb::Query(const std::string& sql) const {
  std::vector<std::vector<std::string>> rows;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(raw_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sql << ": " << sqlite3_errmsg(raw_);
    return rows;
  }
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    std::vector<std::string> row;
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
      // A NULL column has no text pointer to build a string from. The byte count keeps text with
      // embedded zeros whole.
      row.emplace_back(sqlite3_column_type(stmt, c) == SQLITE_NULL ? "NULL"
                                                                   : std::string(text, sqlite3_column_bytes(stmt, c)));
    }
    rows.push_back(std::move(row));
  }
  sqlite3_finalize(stmt);
  return rows;
}

std::string TempDb::Scalar(const std::string& sql) const {
  const auto rows = Query(sql);
  if (rows.size() != 1 || rows[0].size() != 1) {
    ADD_FAILURE() << sql << " gave " << rows.size() << " rows";
    return {};
  }
  return rows[0][0];
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace sqltest
