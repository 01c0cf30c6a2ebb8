#include "SqlSession.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <iterator>
#include <utility>

#include "Sinks.h"
#include "TextCodec.h"

namespace ktsql {

namespace {

constexpr int kBusyTimeoutMs = 5000;

void Report(const char* what, sqlite3* db) {
  std::string text = std::string("SQLite: ") + what;
  if (db) text += std::string(": ") + sqlite3_errmsg(db);
  sinks::Diagnostic(textcodec::Utf8ToWide(text), 10000);
}

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

sqlite3_stmt* StatementCache::Take(const std::string& sql) {
  auto it = index_.find(sql);
  if (it == index_.end()) return nullptr;
  sqlite3_stmt* stmt = it->second->stmt;
  lru_.erase(it->second);
  index_.erase(it);
  return stmt;
}

void StatementCache::Put(const std::string& sql, sqlite3_stmt* stmt) {
  lru_.push_front(Entry{sql, stmt});
  index_.emplace(sql, lru_.begin());
  while (lru_.size() > capacity_) {
    const Iter oldest = std::prev(lru_.end());
    auto range = index_.equal_range(oldest->sql);
    for (auto it = range.first; it != range.second; ++it) {
      if (it->second == oldest) {
        index_.erase(it);
        break;
      }
    }
    sqlite3_finalize(oldest->stmt);
    lru_.erase(oldest);
  }
}

void StatementCache::Clear() {
  for (Entry& entry : lru_) sqlite3_finalize(entry.stmt);
  lru_.clear();
  index_.clear();
}

std::shared_ptr<Session> Session::Open(const std::string& path) {
  // Without SQLITE_OPEN_CREATE a wrong path fails instead of leaving an empty
  // database behind; the stat also refuses "" and ":memory:", which SQLite
  // would open as temporary databases.
  if (!IsRegularFile(path)) return nullptr;
  sqlite3* db = nullptr;
  // One connection serves one thread (the host serialises its calls), so
  // SQLite's per-call connection mutex is left out.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Opening reads nothing; reading the schema proves the file is a database.
  if (sqlite3_exec(db, "select count(*) from sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  return std::shared_ptr<Session>(new Session(db));
}

Session::~Session() { Close(); }

void Session::Close() {
  if (!db_) return;
  cache_.Clear();
  // An open transaction is rolled back by the close: its scopes never ended.
  sqlite3_close_v2(db_);
  db_ = nullptr;
  scopeDepth_ = 0;
  ownsTransaction_ = false;
  scopeFailed_ = false;
}

sqlite3_stmt* Session::Acquire(const std::string& sql) {
  if (!db_) return nullptr;
  if (sqlite3_stmt* cached = cache_.Take(sql)) return cached;
  sqlite3_stmt* stmt = nullptr;
  ++prepareCount_;
  if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return nullptr;
  }
  return stmt;  // null for blank text or a bare comment: nothing to run
}

void Session::Release(const std::string& sql, sqlite3_stmt* stmt) {
  if (!stmt) return;
  if (!db_) {
    sqlite3_finalize(stmt);
    return;
  }
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  cache_.Put(sql, stmt);
}

bool Session::Execute(const char* sql) { return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

void Session::BeginScope() {
  if (!db_) return;
  if (scopeDepth_++ > 0) return;
  scopeFailed_ = false;
  // A transaction begun by hand with ExecuteSQL is joined, not committed here.
  ownsTransaction_ = false;
  if (!sqlite3_get_autocommit(db_)) return;
  if (Execute("BEGIN"))
    ownsTransaction_ = true;
  else
    Report("BEGIN failed, statements commit one by one", db_);
}

bool Session::EndScope() {
  if (!db_ || scopeDepth_ == 0) return false;
  if (--scopeDepth_ > 0) return !scopeFailed_;
  const bool failed = scopeFailed_;
  scopeFailed_ = false;
  if (!ownsTransaction_) return !failed;
  ownsTransaction_ = false;
  if (sqlite3_get_autocommit(db_)) return !failed;  // ended by hand meanwhile
  if (failed) {
    Execute("ROLLBACK");
    return false;
  }
  if (!Execute("COMMIT")) {
    Report("COMMIT failed, transaction rolled back", db_);
    Execute("ROLLBACK");
    return false;
  }
  return true;
}

Statement::Statement(SessionPtr session, std::string sql) : session_(std::move(session)), sql_(std::move(sql)) {
  if (session_) stmt_ = session_->Acquire(sql_);
}

Statement::~Statement() { Give(); }

Statement::Statement(Statement&& other) noexcept
    : session_(std::move(other.session_)), sql_(std::move(other.sql_)), stmt_(other.stmt_) {
  other.stmt_ = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    Give();
    session_ = std::move(other.session_);
    sql_ = std::move(other.sql_);
    stmt_ = other.stmt_;
    other.stmt_ = nullptr;
  }
  return *this;
}

void Statement::Give() {
  if (stmt_) session_->Release(sql_, stmt_);
  stmt_ = nullptr;
}

}  // namespace ktsql
