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
// Statement texts in diagnostics are cut after this many bytes.
constexpr std::size_t kShownSqlBytes = 300;

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// One diagnostic line: what was being done, SQLite's own message and code,
// and the file.
void Report(sqlite3* db, const std::string& path, const std::string& what) {
  std::string text = "SQLite: " + what + ": ";
  if (db)
    text += std::string(sqlite3_errmsg(db)) + " (code " + std::to_string(sqlite3_extended_errcode(db)) + ")";
  else
    text += "the database is closed";
  text += ", file " + path;
  sinks::Diagnostic(textcodec::Utf8ToWide(text), 10000);
}

}  // namespace

std::string ShownSql(const char* sql) {
  std::string text = sql ? sql : "";
  if (text.size() <= kShownSqlBytes) return text;
  std::size_t cut = kShownSqlBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  return text.substr(0, cut) + "...";
}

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
    Report(db, path, "cannot open the database");
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Opening reads nothing; reading the schema proves the file is a database.
  if (sqlite3_exec(db, "select count(*) from sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
    Report(db, path, "cannot read the database");
    sqlite3_close(db);
    return nullptr;
  }
  std::shared_ptr<Session> session(new Session(db, path));
  sqlite3_rollback_hook(db, &Session::OnRollback, session.get());
  return session;
}

void Session::OnRollback(void* self) { static_cast<Session*>(self)->rolledBack_ = true; }

Session::~Session() { Close(); }

void Session::Close() {
  if (!db_) return;
  // Rolled back here rather than by the close: a cursor still holding a
  // statement would keep the transaction, and its locks, until it goes.
  if (InTransaction()) Execute("ROLLBACK");
  // The project behind the steps is going away with the file.
  endSteps_.clear();
  Settle(!rolledBack_ && !InTransaction());
  cache_.Clear();
  sqlite3_rollback_hook(db_, nullptr, nullptr);
  sqlite3_close_v2(db_);
  db_ = nullptr;
  scopeDepth_ = 0;
  ownsTransaction_ = false;
  scopeFailed_ = false;
}

sqlite3_stmt* Session::Acquire(const std::string& sql) {
  if (!db_) return nullptr;
  if (RolledBackUnderScope()) {
    RefuseAfterRollback(sql.c_str());
    return nullptr;
  }
  if (sqlite3_stmt* cached = cache_.Take(sql)) return cached;
  sqlite3_stmt* stmt = nullptr;
  ++prepareCount_;
  if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
    ReportFailure("cannot prepare " + ShownSql(sql.c_str()));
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

bool Session::Run(const char* sql) { return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool Session::Execute(const char* sql) {
  if (!db_) return false;
  if (RolledBackUnderScope()) {
    RefuseAfterRollback(sql);
    return false;
  }
  if (Run(sql)) return true;
  ReportFailure("cannot run " + ShownSql(sql));
  return false;
}

void Session::ReportFailure(const std::string& what) const { Report(db_, path_, what); }

void Session::RefuseAfterRollback(const char* sql) const {
  const std::string text =
      "SQLite: the transaction was rolled back under its scope, refused until the scope ends: " + ShownSql(sql) +
      ", file " + path_;
  sinks::Diagnostic(textcodec::Utf8ToWide(text), 10000);
}

bool Session::InTransaction() const { return db_ && !sqlite3_get_autocommit(db_); }

bool Session::InScopedTransaction() const {
  return scopeDepth_ > 0 && ownsTransaction_ && !rolledBack_ && InTransaction();
}

void Session::BeginScope() {
  if (!db_) return;
  if (scopeDepth_++ > 0) return;
  scopeFailed_ = false;
  rolledBack_ = false;
  // A transaction begun by hand with ExecuteSQL is joined, not committed here.
  ownsTransaction_ = false;
  if (InTransaction()) return;
  if (Run("BEGIN"))
    ownsTransaction_ = true;
  else
    ReportFailure("BEGIN failed, statements commit one by one");
}

bool Session::EndScope() {
  if (!db_ || scopeDepth_ == 0) return false;
  // A ROLLBACK under the scope (run by hand, or by SQLite after an error it
  // cannot recover from) fails the scope too.
  const bool failed = scopeFailed_ || (ownsTransaction_ && rolledBack_);
  if (--scopeDepth_ > 0) return !failed;
  scopeFailed_ = false;
  if (!ownsTransaction_) return !failed;
  ownsTransaction_ = false;
  if (!InTransaction()) {  // ended under the scope
    Settle(!rolledBack_);
    return !failed;
  }
  if (failed) {
    if (!Run("ROLLBACK")) ReportFailure("ROLLBACK of a failed transaction scope failed");
    Settle(false);
    return false;
  }
  if (!Run("COMMIT")) {
    ReportFailure("COMMIT failed, transaction rolled back");
    // A busy COMMIT leaves the transaction open: end it, locks and all.
    if (InTransaction() && !Run("ROLLBACK")) ReportFailure("ROLLBACK after the failed COMMIT failed");
    Settle(false);
    return false;
  }
  Settle(true);
  return true;
}

void Session::Enlist(TransactionParticipant* participant) {
  if (!participant) return;
  for (TransactionParticipant* p : participants_)
    if (p == participant) return;
  participants_.push_back(participant);
}

void Session::Withdraw(TransactionParticipant* participant) {
  for (auto it = participants_.begin(); it != participants_.end(); ++it) {
    if (*it == participant) {
      participants_.erase(it);
      return;
    }
  }
}

void Session::AfterCommit(std::function<void()> step) {
  // Rolled back under its scope: nothing the step would follow was stored.
  if (!step || RolledBackUnderScope()) return;
  if (!InScopedTransaction()) {
    step();
    return;
  }
  endSteps_.push_back({true, std::move(step)});
}

void Session::AfterRollback(std::function<void()> step) {
  if (!step) return;
  if (RolledBackUnderScope()) {
    step();
    return;
  }
  if (InScopedTransaction()) endSteps_.push_back({false, std::move(step)});
}

void Session::SettleEndedTransaction() {
  if (participants_.empty() && endSteps_.empty()) return;
  if (rolledBack_)
    Settle(false);
  else if (!InTransaction())
    Settle(true);
}

void Session::Settle(bool committed) {
  // A participant may enlist again or withdraw while it is told.
  std::vector<TransactionParticipant*> told;
  told.swap(participants_);
  for (TransactionParticipant* p : told) p->TransactionEnded(committed);
  // Steps run last, on the settled state; one may open a transaction of its own.
  std::vector<EndStep> steps;
  steps.swap(endSteps_);
  for (const EndStep& step : steps)
    if (step.onCommit == committed) step.run();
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
