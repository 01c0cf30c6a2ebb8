// A fresh temporary folder with a database file built by raw sqlite3, for the
// tests of the handle, cursors and SQL data sets.
#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

namespace sqltest {

class TempDb {
 public:
  // Creates the folder and an empty database file "test.db" in it.
  TempDb();
  ~TempDb();
  TempDb(const TempDb&) = delete;
  TempDb& operator=(const TempDb&) = delete;

  const std::string& Folder() const { return folder_; }
  const std::string& Path() const { return path_; }
  std::wstring WidePath() const { return std::wstring(path_.begin(), path_.end()); }

  // Runs statements on a raw connection of its own; fails the test on error.
  void Exec(const std::string& sql) const;
  // The rows of a select, each value as SQLite's text ("NULL" for null).
  std::vector<std::vector<std::string>> Query(const std::string& sql) const;
  // The single value of a select as text.
  std::string Scalar(const std::string& sql) const;

 private:
  std::string folder_;
  std::string path_;
  sqlite3* raw_ = nullptr;
};

bool FileExists(const std::string& path);

}  // namespace sqltest
