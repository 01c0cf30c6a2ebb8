// Row states follow the transaction a set is written in, with a real second
// connection on the same file (rollback journal) where locks matter.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "CSQLDataSet.h"
#include "KTSQLBaseCtrl.h"
#include "SinkCapture.h"
#include "SqlSession.h"
#include "SqlTestDb.h"

namespace {

using sqltest::TempDb;

// Another connection on the file, as another process would hold it.
class OtherConnection {
 public:
  explicit OtherConnection(const std::string& path) {
    // Without the create flag a wrong path is an error instead of a new empty database.
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
      ADD_FAILURE() << "cannot open " << path;
  }
  // Closing also ends a transaction still open, so its lock does not outlive the object.
  ~OtherConnection() { sqlite3_close_v2(db_); }
  OtherConnection(const OtherConnection&) = delete;
  OtherConnection& operator=(const OtherConnection&) = delete;

  // Returns SQLite's result code and records nothing, which leaves it to the caller what to
  // expect.
  int Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
  // Starts a read transaction: the file stays locked for writers' commits.
  void HoldReadLock() { ASSERT_EQ(Exec("begin; select count(*) from t"), SQLITE_OK); }

 private:
  sqlite3* db_ = nullptr;
};

// Widens byte by byte, which is right for ASCII text such as the messages looked for here.
bool Contains(const std::wstring& text, const std::string& part) {
  return text.find(std::wstring(part.begin(), part.end())) != std::wstring::npos;
}

// t(id key, name, qty) with rows 1..3 and a log of every write t receives.
class SqlTransaction : public ::testing::Test {
 protected:
  void SetUp() override {
    // The triggers show the order of the writes, and also a needless second write that would leave
    // t looking the same.
    db_.Exec(
        "create table t(id integer, name text, qty integer, primary key(id));"
        "create table log(op text);"
        "create trigger ti after insert on t begin insert into log values('i' || new.id); end;"
        "create trigger tu after update on t begin insert into log values('u' || new.id); end;"
        "create trigger td after delete on t begin insert into log values('d' || old.id); end;");
    Refill();
    ASSERT_TRUE(handle_.ConnectSQLDataBase(db_.WidePath().c_str()));
    FastBusy(handle_);
  }

  // The log is emptied last, because the delete and the inserts before it fire the triggers too.
  void Refill() {
    db_.Exec(
        "delete from t; insert into t values(1, 'one', 10), (2, 'two', 20), (3, 'three', 30);"
        "delete from log");
  }

  // A locked file fails after 50 ms instead of the handle's own timeout.
  static void FastBusy(CKTSQLBaseCtrl& handle) { sqlite3_busy_timeout(handle.GetSession()->Db(), 50); }
  // Autocommit is off exactly while a transaction or an outermost savepoint is open on the
  // connection.
  static bool OpenTransaction(CKTSQLBaseCtrl& handle) { return !sqlite3_get_autocommit(handle.GetSession()->Db()); }

  // Gives a new set with the three rows, independent of other sets on the same table. Its fields
  // are id 0, name 1 and qty 2, the indexes used by the checks below.
  std::unique_ptr<CSQLDataSet> Loaded(CKTSQLBaseCtrl& handle) {
    auto set = std::make_unique<CSQLDataSet>();
    set->AddField(L"id", 3, 0);
    set->AddField(L"name", 15, 0);
    set->AddField(L"qty", 3, 0);
    set->SetFieldPK(L"id", 1);
    set->SetTableName(L"t");
    set->SetSqlBaseCtrl(&handle);
    EXPECT_TRUE(handle.GetDataSet(L"select id, name, qty from t order by id", set.get()));
    return set;
  }
  std::unique_ptr<CSQLDataSet> Loaded() { return Loaded(handle_); }

  // The usual pending changes: qty of id 1, id 3 deleted, id 4 added.
  static void Change(CSQLDataSet& set) {
    ASSERT_EQ(set.SetAsInteger(L"qty", 1, 11), 1);
    // Rows count from 1. The deleted row moves to the delete buffer and two rows remain, so the
    // row added next becomes row 3.
    ASSERT_EQ(set.DeleteRow(3), 1);
    const int row = set.InsertRow(0);
    set.SetAsInteger(L"id", row, 4);
    // qty is left unset for the new row, which is why it appears as "4:" in kAfter.
    set.SetAsString(L"name", row, L"four");
  }
  // The set still holds those changes, as made: states, originals, delete buffer.
  static void ExpectChangesPending(const CSQLDataSet& set) {
    ASSERT_EQ(set.GetRowCount(), 3);
    EXPECT_EQ(set.GetRowStatus(1), NDataRowStatus::Modified);
    EXPECT_TRUE(set.GetRecord(1)->IsFieldChanged(2));
    // The value is 11 and the original must still be 10; a set that had taken its change as stored
    // would have lost the old value.
    EXPECT_EQ(set.GetRecord(1)->GetOriginalCell(2).AsInteger(), 10);
    EXPECT_EQ(set.GetRowStatus(2), NDataRowStatus::Unchanged);
    EXPECT_EQ(set.GetRowStatus(3), NDataRowStatus::New);
    EXPECT_EQ(set.GetAsInteger(L"id", 3), 4);
    ASSERT_EQ(set.GetRowCount(NDataBuffer_Delete), 1);
    EXPECT_EQ(set.GetAsInteger(L"id", 1, NDataBuffer_Delete), 3);
  }
  // The state of a set whose changes count as stored: nothing waits in the delete buffer and no
  // row is marked.
  static void ExpectNothingPending(const CSQLDataSet& set) {
    EXPECT_EQ(set.GetRowCount(NDataBuffer_Delete), 0);
    for (int row = 1; row <= set.GetRowCount(); ++row) EXPECT_EQ(set.GetRowStatus(row), NDataRowStatus::Unchanged);
  }

  // Reads over TempDb's own connection, so it shows what is committed and not what the handle has
  // pending. Without ifnull a NULL qty would make the whole entry NULL, and group_concat would
  // skip the row.
  std::string Table() const { return db_.Scalar("select group_concat(id || ':' || ifnull(qty, ''), ' ') from t"); }
  // group_concat over an empty log gives NULL, which Query would return as the word "NULL"; the
  // outer ifnull turns it into empty text.
  std::string Log() const { return db_.Scalar("select ifnull(group_concat(op, ' '), '') from log"); }
  static constexpr const char* kBefore = "1:10 2:20 3:30";
  // kBefore after Change(): id 1 has 11, id 3 is gone, id 4 has no qty.
  static constexpr const char* kAfter = "1:11 2:20 4:";

  // Declared before the handle, so the handle closes the file before the folder is removed.
  TempDb db_;
  CKTSQLBaseCtrl handle_;
};

TEST_F(SqlTransaction, ABlockedWriteLeavesNothingOpenAndItsRetryIsStored) {
  auto set = Loaded();
  Change(*set);
  OtherConnection reader(db_.Path());
  // The reader's shared lock lets the handle make its changes, but the commit needs the file
  // exclusively and fails after the 50 ms of FastBusy.
  reader.HoldReadLock();
  {
    testsupport::SinkCapture capture;
    EXPECT_EQ(set->DoSqlUpdate(), 0) << "the release cannot commit while the reader holds the file";
    ASSERT_EQ(capture.diagnostics.size(), 1u);
    EXPECT_TRUE(Contains(capture.diagnostics[0].message, "database is locked"));
    EXPECT_TRUE(Contains(capture.diagnostics[0].message, db_.Path()));
  }
  EXPECT_FALSE(OpenTransaction(handle_)) << "no transaction or savepoint is left open";
  ExpectChangesPending(*set);

  // This handle holds no lock: the other connection writes and commits.
  EXPECT_EQ(reader.Exec("insert into log values('other'); commit"), SQLITE_OK);
  ASSERT_EQ(set->DoSqlUpdate(), 1);
  ExpectNothingPending(*set);
  // The handle is closed before the table is read, so a write left in an unfinished transaction
  // would be rolled back and missed here.
  ASSERT_TRUE(handle_.DisConnectSQLDataBase());
  EXPECT_EQ(Table(), kAfter) << "the retried write is in the file";
  // One entry per change shows that the first attempt left nothing in the file. A set writes its
  // deleted rows first, then the changed ones, then the new ones.
  EXPECT_EQ(Log(), "other d3 u1 i4");
}

// SQLite ends a transaction itself after some I/O errors; a ROLLBACK run by
// hand does the same. What the scope runs afterwards would commit row by row.
TEST_F(SqlTransaction, AfterARollbackUnderTheScopeNothingRunsUntilItEnds) {
  auto set = Loaded();
  Change(*set);
  {
    testsupport::SinkCapture capture;
    CKTSQLBaseCtrl::CSQLTransaction scope(&handle_);
    // Undone by the rollback below, so 99 must not appear in the table afterwards.
    ASSERT_TRUE(handle_.ExecuteSQL(L"update t set qty = 99 where id = 2"));
    ASSERT_TRUE(handle_.ExecuteSQL(L"rollback"));
    // After the rollback the connection is back in autocommit, so this statement, if run, would be
    // stored at once although the scope fails.
    EXPECT_FALSE(handle_.ExecuteSQL(L"update t set qty = 98 where id = 2"));
    CKTSQLTableCtrl* cursor = nullptr;
    EXPECT_FALSE(handle_.GetSQLTableCtrl(L"select count(*) from t", cursor));
    EXPECT_EQ(cursor, nullptr);
    EXPECT_EQ(set->DoSqlUpdate(), 0);
    EXPECT_FALSE(scope.End());
    // The refused calls may add reports of their own, so the text is checked on the last one.
    ASSERT_FALSE(capture.diagnostics.empty());
    EXPECT_TRUE(Contains(capture.diagnostics.back().message, "rolled back under its scope"));
  }
  EXPECT_EQ(Table(), kBefore) << "nothing was committed on its own";
  ExpectChangesPending(*set);
  ASSERT_EQ(set->DoSqlUpdate(), 1) << "the next scope runs again";
  EXPECT_EQ(Table(), kAfter);
}

TEST_F(SqlTransaction, ACommitBlockedAtTheScopeEndKeepsTheRowsToWriteAgain) {
  auto set = Loaded();
  Change(*set);
  OtherConnection reader(db_.Path());
  reader.HoldReadLock();
  {
    CKTSQLBaseCtrl::CSQLTransaction scope(&handle_);
    // Inside a scope the write merely joins the open transaction, so it succeeds in spite of the
    // reader; the lock conflict moves to End().
    ASSERT_EQ(set->DoSqlUpdate(), 1);
    // Opened after the write, so the one report counted is that of the failed commit.
    testsupport::SinkCapture capture;
    EXPECT_FALSE(scope.End());
    ASSERT_EQ(capture.diagnostics.size(), 1u);
    EXPECT_TRUE(Contains(capture.diagnostics[0].message, "COMMIT"));
    EXPECT_TRUE(Contains(capture.diagnostics[0].message, "database is locked"));
    EXPECT_TRUE(Contains(capture.diagnostics[0].message, db_.Path()));
  }
  // SQLite keeps a transaction open when its COMMIT finds the file busy, so the scope has to roll
  // back itself for this to hold.
  EXPECT_FALSE(OpenTransaction(handle_));
  ExpectChangesPending(*set);

  ASSERT_EQ(reader.Exec("commit"), SQLITE_OK);
  ASSERT_EQ(set->DoSqlUpdate(), 1);
  ASSERT_TRUE(handle_.DisConnectSQLDataBase());
  EXPECT_EQ(Table(), kAfter);
  // The log rows of the first attempt were rolled back with it, so the retry leaves a single set
  // of entries.
  EXPECT_EQ(Log(), "d3 u1 i4");
}

TEST_F(SqlTransaction, ADisconnectBeforeTheScopeEndsKeepsTheRowsToWriteAgain) {
  auto set = Loaded();
  Change(*set);
  // Held by pointer and ended by hand, because the scope has to outlive the connection it was
  // opened on.
  auto scope = std::make_unique<CKTSQLBaseCtrl::CSQLTransaction>(&handle_);
  ASSERT_EQ(set->DoSqlUpdate(), 1);
  // Closing the connection rolls the transaction back. The set must have its changes back right
  // then, without waiting for the scope to end.
  ASSERT_TRUE(handle_.DisConnectSQLDataBase());
  ExpectChangesPending(*set);
  EXPECT_FALSE(scope->End());
  EXPECT_EQ(Table(), kBefore);

  ASSERT_TRUE(handle_.ConnectSQLDataBase(db_.WidePath().c_str()));
  // The old scope object still exists here, already ended, and must not disturb writes on the new
  // connection.
  set->SetSqlBaseCtrl(&handle_);
  ASSERT_EQ(set->DoSqlUpdate(), 1);
  EXPECT_EQ(Table(), kAfter);
}

// A set written in an inner scope takes its changes as stored only when the
// outermost scope commits; every way of rolling back gives them back.
TEST_F(SqlTransaction, TheOutermostEndDecidesWhatTheSetKeeps) {
  enum Ending { kCommit, kInnerFails, kOuterFails, kRolledBackByHand };
  const struct {
    Ending ending;
    const char* name;
  } cases[] = {{kCommit, "commit"},
               {kInnerFails, "inner scope marked failed"},
               {kOuterFails, "outer scope marked failed"},
               {kRolledBackByHand, "rollback run under the scopes"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the same three rows and an empty log, as the case before has stored
    // its changes by then.
    Refill();
    auto set = Loaded();
    Change(*set);
    bool committed = false;
    {
      CKTSQLBaseCtrl::CSQLTransaction outer(&handle_);
      {
        CKTSQLBaseCtrl::CSQLTransaction inner(&handle_);
        ASSERT_EQ(set->DoSqlUpdate(), 1);
        // The first call counts the rows as written for the length of the transaction. A second
        // round of writes would show in the log compared below.
        EXPECT_EQ(set->DoSqlUpdate(), 1) << "a second call in the transaction writes nothing more";
        if (c.ending == kInnerFails) inner.SetFailed();
        if (c.ending == kRolledBackByHand) {
          ASSERT_TRUE(handle_.ExecuteSQL(L"rollback"));
        }
        // An inner scope answers for itself: it is true when just the outer one fails later,
        // although nothing of it will be stored then.
        EXPECT_EQ(inner.End(), c.ending != kInnerFails && c.ending != kRolledBackByHand);
      }
      EXPECT_EQ(Table(), kBefore) << "nothing is visible before the outermost end";
      if (c.ending == kOuterFails) outer.SetFailed();
      // Must be false also when the inner scope failed or the transaction was rolled back by hand,
      // although the outer scope was not marked itself.
      committed = outer.End();
    }
    EXPECT_EQ(committed, c.ending == kCommit);
    EXPECT_FALSE(OpenTransaction(handle_));
    if (c.ending == kCommit) {
      ExpectNothingPending(*set);
      EXPECT_EQ(Table(), kAfter);
      EXPECT_EQ(Log(), "d3 u1 i4");
      continue;
    }
    ExpectChangesPending(*set);
    EXPECT_EQ(Table(), kBefore);
    EXPECT_EQ(Log(), "");
    // The changes given back are complete enough to be written again without a new fill, and give
    // the same table and log as a first success.
    ASSERT_EQ(set->DoSqlUpdate(), 1) << "the next write stores the rows";
    EXPECT_EQ(Table(), kAfter);
    EXPECT_EQ(Log(), "d3 u1 i4");
  }
}

TEST_F(SqlTransaction, WritesAgainInOneScopeStoreOnlyWhatChangedSince) {
  auto set = Loaded();
  {
    CKTSQLBaseCtrl::CSQLTransaction scope(&handle_);
    // The first write settles row 1, so the second finds row 2 and the new row and leaves row 1
    // alone: the log has u1 once.
    set->SetAsInteger(L"qty", 1, 11);
    ASSERT_EQ(set->DoSqlUpdate(), 1);
    set->SetAsInteger(L"qty", 2, 21);
    const int row = set->InsertRow(0);
    set->SetAsInteger(L"id", row, 5);
    ASSERT_EQ(set->DoSqlUpdate(), 1);
    EXPECT_TRUE(scope.End());
  }
  EXPECT_EQ(Table(), "1:11 2:21 3:30 5:");
  EXPECT_EQ(Log(), "u1 u2 i5");
  ExpectNothingPending(*set);
}

// Rolled back, the set is as it was before its first write in the
// transaction: rows added since and never written stay, other changes made
// since are undone with it, and a diagnostic says so.
TEST_F(SqlTransaction, ARollbackAfterLaterChangesGivesBackTheFirstWrite) {
  // Case one adds a row that is never written: it stays, and nothing is reported. Case two also
  // changes row 2, and that change is undone with one report. Case three writes the new row and
  // the new name a second time, so both are undone with one report.
  const struct {
    bool changeWrittenRow;
    bool writeAgain;
    size_t diagnostics;
  } cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "change " << c.changeWrittenRow << " write again " << c.writeAgain);
    Refill();
    auto set = Loaded();
    set->SetAsInteger(L"qty", 1, 11);
    // Spans the end of the scope, because the report about undone changes comes with the rollback.
    testsupport::SinkCapture capture;
    {
      CKTSQLBaseCtrl::CSQLTransaction scope(&handle_);
      ASSERT_EQ(set->DoSqlUpdate(), 1);
      const int row = set->InsertRow(0);
      set->SetAsInteger(L"id", row, 5);
      if (c.changeWrittenRow) set->SetAsInteger(L"qty", 2, 21);
      if (c.writeAgain) {
        set->SetAsString(L"name", 2, L"TWO");
        ASSERT_EQ(set->DoSqlUpdate(), 1);
      }
      // End() is not called; leaving the block with the scope marked failed rolls back.
      scope.SetFailed();
    }
    ASSERT_EQ(capture.diagnostics.size(), c.diagnostics);
    if (c.diagnostics) {
      EXPECT_TRUE(Contains(capture.diagnostics[0].message, "undone"));
    }
    // The change to row 1 was made before the first write, so it returns as pending, 11 against
    // the original 10.
    EXPECT_EQ(set->GetRowStatus(1), NDataRowStatus::Modified);
    EXPECT_EQ(set->GetRecord(1)->GetOriginalCell(2).AsInteger(), 10);
    EXPECT_EQ(set->GetAsInteger(L"qty", 2), 20);
    EXPECT_EQ(set->GetRowStatus(2), NDataRowStatus::Unchanged);
    if (c.writeAgain) {
      EXPECT_EQ(set->GetRowCount(), 3) << "the row added before the second write was written, and undone";
    } else {
      ASSERT_EQ(set->GetRowCount(), 4) << "the added row was never written";
      EXPECT_EQ(set->GetRowStatus(4), NDataRowStatus::New);
      EXPECT_EQ(set->GetAsInteger(L"id", 4), 5);
    }
    ASSERT_EQ(set->DoSqlUpdate(), 1);
    // The retry stores what the set still holds: qty 11 always, and row 5 in the cases where it
    // was never written.
    EXPECT_EQ(Table(), c.writeAgain ? "1:11 2:20 3:30" : "1:11 2:20 3:30 5:");
  }
}

TEST_F(SqlTransaction, ASetGoneBeforeItsScopeEndsIsLeftOut) {
  for (bool commit : {true, false}) {
    SCOPED_TRACE(commit ? "commit" : "rollback");
    Refill();
    CKTSQLBaseCtrl::CSQLTransaction scope(&handle_);
    {
      // This set is destroyed while its write waits for the end of the transaction, so the scope
      // must not reach for it when it hands out the result. Its rows belong to the transaction all
      // the same and are stored by a commit.
      auto set = Loaded();
      Change(*set);
      ASSERT_EQ(set->DoSqlUpdate(), 1);
    }
    // Loaded within the transaction, this set already sees ids 1, 2 and 4; row 2 is still id 2.
    // Its new name does not show in Table(), so its row status tells the outcome.
    auto other = Loaded();
    other->SetAsString(L"name", 2, L"TWO");
    ASSERT_EQ(other->DoSqlUpdate(), 1);
    if (!commit) scope.SetFailed();
    EXPECT_EQ(scope.End(), commit);
    EXPECT_EQ(Table(), commit ? kAfter : kBefore);
    EXPECT_EQ(other->GetRowStatus(2), commit ? NDataRowStatus::Unchanged : NDataRowStatus::Modified);
  }
}

TEST_F(SqlTransaction, SetsOnAnotherDatabaseFollowTheirOwnTransaction) {
  TempDb second;
  second.Exec("create table t(id integer, name text, qty integer, primary key(id));"
              "insert into t values(1, 'one', 10), (2, 'two', 20), (3, 'three', 30)");
  CKTSQLBaseCtrl secondHandle;
  ASSERT_TRUE(secondHandle.ConnectSQLDataBase(second.WidePath().c_str()));
  auto here = Loaded();
  auto there = Loaded(secondHandle);
  // Written on the first database inside the scope and then pointed at the second, to see which
  // transaction the set follows.
  auto moved = Loaded();
  {
    CKTSQLBaseCtrl::CSQLTransaction scope(&handle_);
    Change(*here);
    ASSERT_EQ(here->DoSqlUpdate(), 1);
    Change(*there);
    ASSERT_EQ(there->DoSqlUpdate(), 1) << "no scope on the other database: stored at once";
    EXPECT_EQ(second.Scalar("select group_concat(id || ':' || ifnull(qty, ''), ' ') from t"), kAfter);

    moved->SetAsInteger(L"qty", 2, 22);
    ASSERT_EQ(moved->DoSqlUpdate(), 1);
    moved->SetSqlBaseCtrl(&secondHandle);
    testsupport::SinkCapture capture;
    // Writing there now would mix two transactions in one set: a later rollback here would give
    // back rows already stored there. The report names the first database, whose end is awaited.
    EXPECT_EQ(moved->DoSqlUpdate(), 0) << "its first write still waits for this transaction";
    ASSERT_EQ(capture.diagnostics.size(), 1u);
    EXPECT_TRUE(Contains(capture.diagnostics[0].message, db_.Path()));
    scope.SetFailed();
  }
  // The rollback reaches the set written in this scope and leaves the one stored on the other
  // database as it is.
  ExpectChangesPending(*here);
  ExpectNothingPending(*there);
  EXPECT_EQ(Table(), kBefore);
  EXPECT_EQ(second.Scalar("select group_concat(id || ':' || ifnull(qty, ''), ' ') from t"), kAfter);
  EXPECT_EQ(moved->GetRowStatus(2), NDataRowStatus::Modified);
  ASSERT_EQ(moved->DoSqlUpdate(), 1) << "rolled back here, the set writes its change there";
  // The other database already holds the changes of the set there. This write adds qty 22 for id 2
  // and touches no other row.
  EXPECT_EQ(second.Scalar("select group_concat(id || ':' || ifnull(qty, ''), ' ') from t"), "1:11 2:22 4:");
}

// A step that follows a commit runs once the outermost scope has stored what
// it follows, after the commit, and never when that was rolled back; a step
// for a rollback the other way round. Closing the file drops both.
TEST_F(SqlTransaction, StepsAfterTheEndWaitForTheOutermostScope) {
  enum Ending { kCommit, kInnerFails, kOuterFails, kRolledBackByHand, kDisconnected };
  const struct {
    Ending ending;
    const char* name;
    bool runs;
    bool rollbackRuns;
  } cases[] = {{kCommit, "committed", true, false},
               {kInnerFails, "inner scope failed", false, true},
               {kOuterFails, "outer scope failed", false, true},
               {kRolledBackByHand, "rolled back by hand", false, true},
               {kDisconnected, "disconnected first", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int runs = 0;
    int rollbacks = 0;
    std::string seen;
    // Held by pointer so that it can be destroyed before the steps are counted; a step run by the
    // destructor would be seen as well.
    auto outer = std::make_unique<CKTSQLBaseCtrl::CSQLTransaction>(&handle_);
    {
      CKTSQLBaseCtrl::CSQLTransaction inner(&handle_);
      ASSERT_TRUE(handle_.ExecuteSQL(L"update t set qty = 99 where id = 2"));
      // The step captures local variables by reference, so it must run or be dropped before this
      // round of the loop ends; the reset of the outer scope sees to that.
      handle_.GetSession()->AfterCommit([&] {
        ++runs;
        // Table() reads over another connection, so finding 99 there proves that the commit came
        // first. The prefix would reveal a step run while the handle is still in a transaction.
        seen = (OpenTransaction(handle_) ? "in a transaction, " : "") + Table();
      });
      handle_.GetSession()->AfterRollback([&] { ++rollbacks; });
      if (c.ending == kInnerFails) inner.SetFailed();
      // The result differs by case and is not looked at; it matters that no step has run after it.
      inner.End();
    }
    EXPECT_EQ(runs + rollbacks, 0) << "an inner end decides nothing";
    testsupport::SinkCapture capture;
    // Here the inner scope has already ended well when the rollback comes, so its steps must
    // follow the outer scope's fate.
    if (c.ending == kRolledBackByHand) {
      ASSERT_TRUE(handle_.ExecuteSQL(L"rollback"));
    }
    if (c.ending == kOuterFails) outer->SetFailed();
    if (c.ending == kDisconnected) {
      ASSERT_TRUE(handle_.DisConnectSQLDataBase());
    }
    EXPECT_EQ(outer->End(), c.runs);
    outer.reset();
    EXPECT_EQ(runs, c.runs ? 1 : 0);
    // Steps for a rollback run once when the transaction is rolled back, but not for a closed
    // file, where both kinds are dropped.
    EXPECT_EQ(rollbacks, c.rollbackRuns ? 1 : 0);
    if (c.runs) {
      EXPECT_EQ(seen, "1:10 2:99 3:30") << "run once the rows are stored";
    }
    EXPECT_EQ(Table(), c.runs ? "1:10 2:99 3:30" : kBefore);

    if (c.ending == kDisconnected) {
      ASSERT_TRUE(handle_.ConnectSQLDataBase(db_.WidePath().c_str()));
      // The busy timeout belongs to the connection, so it has to be set again after connecting
      // anew.
      FastBusy(handle_);
    }
    Refill();
  }
}

TEST_F(SqlTransaction, StepsAfterTheEndWithoutAScopeOfOurOwn) {
  const std::shared_ptr<ktsql::Session> session = handle_.GetSession();
  int runs = 0;
  // Without a transaction there is nothing to wait for, so the step runs within this call.
  session->AfterCommit([&] { ++runs; });
  EXPECT_EQ(runs, 1) << "no transaction open";
  int rollbacks = 0;
  // This step is dropped and not kept for later: the count is still 0 after the transaction below
  // and 1 after the next rollback.
  session->AfterRollback([&] { ++rollbacks; });

  // A transaction begun by hand is the caller's; a scope joining it commits
  // nothing, so nothing can be waited for.
  ASSERT_TRUE(handle_.ExecuteSQL(L"begin"));
  {
    CKTSQLBaseCtrl::CSQLTransaction scope(&handle_);
    // Runs at once although a transaction is open, because its commit is not in the hands of the
    // scope.
    session->AfterCommit([&] { ++runs; });
    session->AfterRollback([&] { ++rollbacks; });
    EXPECT_EQ(runs, 2);
  }
  EXPECT_EQ(rollbacks, 0) << "nothing of ours can roll back";
  ASSERT_TRUE(handle_.ExecuteSQL(L"commit"));

  {
    testsupport::SinkCapture capture;
    CKTSQLBaseCtrl::CSQLTransaction scope(&handle_);
    ASSERT_TRUE(handle_.ExecuteSQL(L"rollback"));
    // The transaction of this scope is already gone, so a commit step is dropped and a rollback
    // step runs at once.
    session->AfterCommit([&] { ++runs; });
    session->AfterRollback([&] { ++rollbacks; });
    EXPECT_EQ(rollbacks, 1) << "rolled back already";
    EXPECT_FALSE(scope.End());
  }
  EXPECT_EQ(runs, 2) << "queued after a rollback under the scope: nothing to follow";
  EXPECT_EQ(rollbacks, 1);

  // A step may write in a transaction of its own.
  {
    CKTSQLBaseCtrl::CSQLTransaction scope(&handle_);
    ASSERT_TRUE(handle_.ExecuteSQL(L"update t set qty = 99 where id = 2"));
    // The step opens a scope of its own while the first is still in End(). That works because the
    // first transaction is committed and closed before steps run.
    session->AfterCommit([&] {
      CKTSQLBaseCtrl::CSQLTransaction own(&handle_);
      EXPECT_TRUE(handle_.ExecuteSQL(L"update t set qty = 98 where id = 3"));
      EXPECT_TRUE(own.End());
    });
    EXPECT_TRUE(scope.End());
  }
  // Both updates are stored: 99 by the scope and 98 by the step that followed it.
  EXPECT_EQ(Table(), "1:10 2:99 3:98");
  EXPECT_FALSE(OpenTransaction(handle_));
}

}  // namespace
