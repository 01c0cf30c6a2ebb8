// One open SQLite file shared by its handle, its cursors, its transaction
// scopes and the data sets attached to it. Whoever outlives a disconnect still
// holds this object and finds it closed, instead of touching a closed sqlite3*.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace ktsql {

// A statement text as diagnostics show it: cut after a few hundred bytes.
std::string ShownSql(const char* sql);

// Idle prepared statements by text, least recently used evicted first. A
// statement in use by a cursor is not in the cache, so a second cursor on the
// same text gets a statement of its own.
class StatementCache {
 public:
  explicit StatementCache(std::size_t capacity) : capacity_(capacity) {}
  ~StatementCache() { Clear(); }
  StatementCache(const StatementCache&) = delete;
  StatementCache& operator=(const StatementCache&) = delete;

  // An idle statement for the text, or null.
  sqlite3_stmt* Take(const std::string& sql);
  // Keeps a reset statement for reuse; finalizes the oldest beyond capacity.
  void Put(const std::string& sql, sqlite3_stmt* stmt);
  void Clear();
  std::size_t Size() const { return lru_.size(); }

 private:
  struct Entry {
    std::string sql;
    sqlite3_stmt* stmt;
  };
  using Iter = std::list<Entry>::iterator;
  std::size_t capacity_;
  std::list<Entry> lru_;  // most recently put first
  std::unordered_multimap<std::string, Iter> index_;
};

// Something whose state depends on how the transaction it wrote in ends: a
// data set written inside a scope keeps what it needs to undo its own
// bookkeeping until then.
class TransactionParticipant {
 public:
  // The transaction the participant enlisted in committed (true) or was
  // rolled back (false, also when the file is closed first). Called once;
  // the participant is no longer enlisted when it runs.
  virtual void TransactionEnded(bool committed) = 0;

 protected:
  ~TransactionParticipant() = default;
};

class Session {
 public:
  // Opens an existing database file (UTF-8 path, '/' separators); null when
  // the file is missing, is not a database or cannot be opened. Failures of
  // SQLite itself are reported as diagnostics.
  static std::shared_ptr<Session> Open(const std::string& path);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  bool IsOpen() const { return db_ != nullptr; }
  sqlite3* Db() const { return db_; }
  const std::string& Path() const { return path_; }
  // Rolls back an open transaction (its participants are told), finalizes
  // the idle statements and closes the file. Statements still held by
  // cursors keep the file alive until those cursors finalize them.
  void Close();

  // A statement for the text, reused from the cache when one is idle; null
  // when closed, the text does not prepare (reported), or the transaction of
  // the scopes was rolled back under them (reported): what ran then would
  // commit on its own, outside the transaction. The same holds for Execute.
  sqlite3_stmt* Acquire(const std::string& sql);
  // Gives a statement back: reset, bindings cleared, kept for the same text.
  void Release(const std::string& sql, sqlite3_stmt* stmt);
  // Runs every statement of the text, ignoring result rows; a failure is
  // reported.
  bool Execute(const char* sql);
  // How many texts were compiled (cache hits compile nothing).
  long long PrepareCount() const { return prepareCount_; }

  // Sends SQLite's message for the connection's last failure, with the file
  // path and what was being done, to the diagnostic sink.
  void ReportFailure(const std::string& what) const;

  // Transaction scopes nest by depth: the outermost begins and commits. A
  // scope marked failed makes the outermost end roll back everything since
  // it began. EndScope answers false when the scope ends in a rollback, the
  // commit fails, or the transaction was rolled back under the scope.
  void BeginScope();
  bool EndScope();
  void FailScope() { if (scopeDepth_ > 0) scopeFailed_ = true; }
  bool ScopeFailed() const { return scopeFailed_; }
  int ScopeDepth() const { return scopeDepth_; }

  // Whether a transaction is open on the connection, whoever began it.
  bool InTransaction() const;
  // Whether a transaction begun by a scope is open: what is written now is
  // kept only if the outermost scope commits.
  bool InScopedTransaction() const;
  // Tells the participant how the scoped transaction ends. Enlisting twice
  // is enlisting once.
  void Enlist(TransactionParticipant* participant);
  // A participant going away before the transaction ends.
  void Withdraw(TransactionParticipant* participant);
  // Runs the step once the scoped transaction commits, or now when no
  // scoped transaction is open (a transaction begun by hand is the caller's).
  // A rollback, or the file closing first, drops it: what it would act on
  // was never stored.
  void AfterCommit(std::function<void()> step);
  // Runs the step if the scoped transaction rolls back, now when it already
  // was rolled back under its scopes; never when it commits or when no scoped
  // transaction is open. The file closing first drops it.
  void AfterRollback(std::function<void()> step);
  // When the scoped transaction has already ended under its scopes (a
  // COMMIT or ROLLBACK run by hand, or one SQLite ran itself after an
  // error), tells the participants now.
  void SettleEndedTransaction();

 private:
  Session(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
  static void OnRollback(void* self);
  // SQLite ends a transaction itself after some I/O errors; until the
  // outermost scope ends, nothing more runs.
  bool RolledBackUnderScope() const { return scopeDepth_ > 0 && ownsTransaction_ && rolledBack_; }
  void RefuseAfterRollback(const char* sql) const;
  bool Run(const char* sql);
  void Settle(bool committed);

  sqlite3* db_;
  std::string path_;
  StatementCache cache_{64};
  long long prepareCount_ = 0;
  int scopeDepth_ = 0;
  bool ownsTransaction_ = false;
  bool scopeFailed_ = false;
  bool rolledBack_ = false;  // a ROLLBACK ended a transaction since the outermost scope began
  std::vector<TransactionParticipant*> participants_;
  struct EndStep {
    bool onCommit;  // else on a rollback
    std::function<void()> run;
  };
  std::vector<EndStep> endSteps_;
};

using SessionPtr = std::shared_ptr<Session>;

// A statement taken from a session for as long as this object lives, then
// given back for reuse (or finalized, once the session is closed).
class Statement {
 public:
  Statement() = default;
  Statement(SessionPtr session, std::string sql);
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  sqlite3_stmt* Get() const { return stmt_; }
  explicit operator bool() const { return stmt_ != nullptr; }
  // Usable only while the statement exists and its session is open.
  bool Usable() const { return stmt_ && session_->IsOpen(); }
  const SessionPtr& GetSession() const { return session_; }

 private:
  void Give();
  SessionPtr session_;
  std::string sql_;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace ktsql
