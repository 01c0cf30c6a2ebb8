/*
 * Exercises an SQLite handle, its cursors and its transaction scopes against a temporary database
 * file. The handle under test does the writing, while TempDb sets up and reads the same file
 * through a connection of its own, so what Scalar returns is what has been committed. A handle
 * must be connected before it runs SQL or gives out cursors. The caller owns each cursor it gets,
 * and the tests hold them in unique_ptr because a cursor's lifetime decides whether its statement
 * can be reused. A scope commits when it is destroyed, provided it began the transaction itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "KTSQLBaseCtrl.h"
#include "KTSQLTableCtrl.h"
#include "SinkCapture.h"
#include "SqlTestDb.h"

namespace {

using sqltest::TempDb;

TEST(SqlBaseCtrl, ConnectsToAnExistingFileWithEitherSeparator) {
  TempDb db;
  std::wstring backslashed = db.WidePath();
  for (wchar_t& ch : backslashed)
    if (ch == L'/') ch = L'\\';
  for (const std::wstring& path : {db.WidePath(), backslashed}) {
    CKTSQLBaseCtrl handle;
    ASSERT_TRUE(handle.ConnectSQLDataBase(path.c_str()));
    // Both passes open the same file, so the second one finds the table already there.
    EXPECT_TRUE(handle.ExecuteSQL(L"create table if not exists t(a)"));
    EXPECT_TRUE(handle.DisConnectSQLDataBase());
    // A second disconnect has nothing to close and says so.
    EXPECT_FALSE(handle.DisConnectSQLDataBase());
  }
}

TEST(SqlBaseCtrl, RefusesMissingPathsAndNonDatabasesWithoutCreatingFiles) {
  TempDb db;
  const std::string missing = db.Folder() + "/missing.db";
  const std::string notDb = db.Folder() + "/notes.txt";
  {
    // This file exists and can be read, so the refusal has to come from its content.
    std::FILE* file = std::fopen(notDb.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("this is not a database file, it is just some text long enough", file);
    std::fclose(file);
  }
  // SQLite itself would accept ":memory:" and open a database in memory; the handle takes existing
  // database files only.
  for (const std::string& path : {missing, notDb, db.Folder(), std::string(), std::string(":memory:")}) {
    CKTSQLBaseCtrl handle;
    EXPECT_FALSE(handle.ConnectSQLDataBase(CString(path.c_str()))) << path;
    EXPECT_FALSE(handle.IsConnected());
    EXPECT_FALSE(handle.ExecuteSQL(L"create table t(a)"));
  }
  // Opening a missing file creates it under SQLite's default flags, which would leave an empty
  // database behind a mistyped path.
  EXPECT_FALSE(sqltest::FileExists(missing));
  EXPECT_FALSE(sqltest::FileExists(db.Folder() + "/:memory:"));
}

TEST(SqlBaseCtrl, SecondConnectOnAConnectedHandleFails) {
  TempDb db;
  CKTSQLBaseCtrl handle;
  ASSERT_TRUE(handle.ConnectSQLDataBase(db.WidePath().c_str()));
  EXPECT_FALSE(handle.ConnectSQLDataBase(db.WidePath().c_str()));
  // The refused second connect must leave the first connection working.
  EXPECT_TRUE(handle.ExecuteSQL(L"create table t(a)"));
}

TEST(SqlBaseCtrl, ExecuteAndCursorFailOnBadText) {
  TempDb db;
  CKTSQLBaseCtrl handle;
  ASSERT_TRUE(handle.ConnectSQLDataBase(db.WidePath().c_str()));
  EXPECT_FALSE(handle.ExecuteSQL(L"insert into nowhere values(1)"));
  // The last text is the subtle one: SQLite compiles a text that holds just a comment without an
  // error but gives no statement, so checking the error code alone would let it through.
  for (const wchar_t* text : {L"select * from nowhere", L"selec 1", L"", L"  -- nothing"}) {
    // A stale pointer that the failed call must clear (never dereferenced).
    CKTSQLTableCtrl* cursor = reinterpret_cast<CKTSQLTableCtrl*>(&handle);
    EXPECT_FALSE(handle.GetSQLTableCtrl(text, cursor)) << text;
    EXPECT_EQ(cursor, nullptr);
  }
}

TEST(SqlBaseCtrl, ReusesPreparedStatementsByText) {
  TempDb db;
  db.Exec("create table t(a integer)");
  CKTSQLBaseCtrl handle;
  ASSERT_TRUE(handle.ConnectSQLDataBase(db.WidePath().c_str()));
  // The count is taken after connecting, so the checks below measure only what this test prepares.
  const long long before = handle.GetPrepareCount();
  for (int i = 0; i < 5; ++i) {
    CKTSQLTableCtrl* cursor = nullptr;
    ASSERT_TRUE(handle.GetSQLTableCtrl(L"insert into t values(?)", cursor));
    // The cursor dies at the end of each pass, which frees its statement for the next one. Were
    // the five cursors kept alive, each would need a statement of its own.
    std::unique_ptr<CKTSQLTableCtrl> owned(cursor);
    // Parameters are numbered from 1, but result columns from 0, as in GetAsInterger(0, value)
    // below.
    EXPECT_EQ(cursor->BindAsInterger(1, i), 1);
    EXPECT_EQ(cursor->Update(), 1);
  }
  EXPECT_EQ(handle.GetPrepareCount() - before, 1);
  EXPECT_EQ(db.Scalar("select group_concat(a) from t"), "0,1,2,3,4");

  // Two cursors alive on one text each get their own statement; a reused
  // statement starts with no values bound from its last use.
  CKTSQLTableCtrl* first = nullptr;
  CKTSQLTableCtrl* second = nullptr;
  ASSERT_TRUE(handle.GetSQLTableCtrl(L"select a from t where a >= ? order by a", first));
  std::unique_ptr<CKTSQLTableCtrl> ownedFirst(first);
  first->BindAsInterger(1, 3);
  ASSERT_TRUE(handle.GetSQLTableCtrl(L"select a from t where a >= ? order by a", second));
  std::unique_ptr<CKTSQLTableCtrl> ownedSecond(second);
  int value = -1;
  // The table holds 0 to 4, so with 3 bound the first row is 3. Had the two cursors shared a
  // statement, the second would have disturbed this one.
  ASSERT_EQ(first->TableNextRow(), 1);
  EXPECT_EQ(second->TableNextRow(), 0);  // ? is NULL: a >= NULL matches nothing
  first->GetAsInterger(0, value);
  EXPECT_EQ(value, 3);
  // One statement for the insert and two for the select, whose cursors are alive together, make 3.
  EXPECT_EQ(handle.GetPrepareCount() - before, 3);
}

TEST(SqlBaseCtrl, NestedScopesWriteOnceTheOutermostEnds) {
  TempDb db;
  db.Exec("create table t(a integer)");
  CKTSQLBaseCtrl handle;
  ASSERT_TRUE(handle.ConnectSQLDataBase(db.WidePath().c_str()));
  {
    // The outermost scope begins the transaction. SQLite does not allow a begin inside another, so
    // the inner scope has to join this one.
    CKTSQLBaseCtrl::CSQLTransaction outer(&handle);
    EXPECT_TRUE(handle.ExecuteSQL(L"insert into t values(1)"));
    {
      CKTSQLBaseCtrl::CSQLTransaction inner(&handle);
      EXPECT_TRUE(handle.ExecuteSQL(L"insert into t values(2)"));
      EXPECT_FALSE(handle.ExecuteSQL(L"insert into nowhere values(9)"));  // fails alone
    }
    // The inner scope ended: still one transaction, nothing visible outside.
    EXPECT_EQ(db.Scalar("select count(*) from t"), "0");
    EXPECT_TRUE(handle.ExecuteSQL(L"insert into t values(3)"));
  }
  // The failed statement did not undo its neighbours: the rows from before, inside and after the
  // inner scope arrive together.
  EXPECT_EQ(db.Scalar("select group_concat(a) from t"), "1,2,3");

  // A later outermost scope begins a transaction of its own again.
  {
    CKTSQLBaseCtrl::CSQLTransaction again(&handle);
    EXPECT_TRUE(handle.ExecuteSQL(L"insert into t values(4)"));
    // Row 4 is still uncommitted, so the other connection counts the three earlier rows. Had the
    // first scope left its nesting state behind, this insert would have committed at once.
    EXPECT_EQ(db.Scalar("select count(*) from t"), "3");
  }
  EXPECT_EQ(db.Scalar("select count(*) from t"), "4");
}

TEST(SqlBaseCtrl, ScopeJoinsATransactionBegunByHand) {
  TempDb db;
  db.Exec("create table t(a integer)");
  CKTSQLBaseCtrl handle;
  ASSERT_TRUE(handle.ConnectSQLDataBase(db.WidePath().c_str()));
  // This transaction is opened by plain SQL, not by a scope, and the scope must still notice it: a
  // second begin would fail, and a commit at the scope's end would take the rollback away from the
  // caller.
  ASSERT_TRUE(handle.ExecuteSQL(L"begin"));
  {
    CKTSQLBaseCtrl::CSQLTransaction scope(&handle);
    handle.ExecuteSQL(L"insert into t values(1)");
  }
  EXPECT_EQ(db.Scalar("select count(*) from t"), "0");  // not committed by the scope
  // SQLite reports an error for a rollback outside a transaction, so success here shows that the
  // scope left it open.
  ASSERT_TRUE(handle.ExecuteSQL(L"rollback"));
  EXPECT_EQ(db.Scalar("select count(*) from t"), "0");
}

TEST(SqlBaseCtrl, ScopeWithoutConnectionDoesNothing) {
  // A scope on an unconnected handle, or on null, must get through both its constructor and its
  // destructor.
  CKTSQLBaseCtrl handle;
  { CKTSQLBaseCtrl::CSQLTransaction scope(&handle); }
  { CKTSQLBaseCtrl::CSQLTransaction scope(nullptr); }
  EXPECT_FALSE(handle.IsConnected());
}

TEST(SqlBaseCtrl, FailingCommitRollsBackAndReports) {
  TempDb db;
  // "Deferrable initially deferred" moves the foreign key check from the insert to the commit,
  // which is how this test gets a commit to fail.
  db.Exec(
      "create table p(id integer primary key);"
      "create table c(pid integer references p(id) deferrable initially deferred)");
  CKTSQLBaseCtrl handle;
  ASSERT_TRUE(handle.ConnectSQLDataBase(db.WidePath().c_str()));
  ASSERT_TRUE(handle.ExecuteSQL(L"pragma foreign_keys = on"));
  // The commit runs in the scope's destructor, which cannot return a result, so the failure is
  // seen only as a diagnostic. The capture must exist before the scope ends.
  testsupport::SinkCapture capture;
  {
    CKTSQLBaseCtrl::CSQLTransaction scope(&handle);
    EXPECT_TRUE(handle.ExecuteSQL(L"insert into c values(7)"));  // checked at COMMIT
  }
  // A commit that fails on a deferred key leaves the SQLite transaction open, so the scope has to
  // roll it back.
  EXPECT_EQ(db.Scalar("select count(*) from c"), "0");
  ASSERT_EQ(capture.diagnostics.size(), 1u);
  EXPECT_EQ(capture.diagnostics[0].level, 10000);
  // The handle is usable afterwards.
  EXPECT_TRUE(handle.ExecuteSQL(L"insert into p values(1)"));
  // The other connection sees this row at once, which shows that no transaction was left open.
  EXPECT_EQ(db.Scalar("select count(*) from p"), "1");
}

TEST(SqlBaseCtrl, CursorAndScopeOutlivingDisconnectFailCleanly) {
  TempDb db;
  db.Exec("create table t(a integer); insert into t values(1); insert into t values(2)");
  // On the heap, so that the handle can be destroyed before its cursors and the scope.
  auto handle = std::make_unique<CKTSQLBaseCtrl>();
  ASSERT_TRUE(handle->ConnectSQLDataBase(db.WidePath().c_str()));
  CKTSQLTableCtrl* reader = nullptr;
  CKTSQLTableCtrl* writer = nullptr;
  ASSERT_TRUE(handle->GetSQLTableCtrl(L"select a from t", reader));
  ASSERT_TRUE(handle->GetSQLTableCtrl(L"insert into t values(?)", writer));
  std::unique_ptr<CKTSQLTableCtrl> ownedReader(reader);
  std::unique_ptr<CKTSQLTableCtrl> ownedWriter(writer);
  // The reader stands on a row when the file is closed. SQLite's plain close refuses while
  // statements are unfinalized, so the disconnect has to deal with those of both cursors.
  ASSERT_EQ(reader->TableNextRow(), 1);
  auto scope = std::make_unique<CKTSQLBaseCtrl::CSQLTransaction>(handle.get());
  writer->BindAsInterger(1, 3);
  ASSERT_EQ(writer->Update(), 1);

  ASSERT_TRUE(handle->DisConnectSQLDataBase());
  handle.reset();  // the owner goes too, as a connection object would

  int value = 0;
  CString text;
  // After the close each cursor call answers 0 instead of reaching into a statement that has gone.
  EXPECT_EQ(reader->GetAsInterger(0, value), 0);
  EXPECT_EQ(reader->GetAsString(0, text), 0);
  EXPECT_EQ(reader->TableNextRow(), 0);
  EXPECT_EQ(reader->GetColumnCount(), 0);
  EXPECT_EQ(writer->BindAsInterger(1, 4), 0);
  EXPECT_EQ(writer->Update(), 0);
  EXPECT_EQ(writer->ResetSql(), 0);
  scope.reset();  // ends on a closed file: nothing to commit
  // The cursors are destroyed after the handle, so their destructors must not need it.
  ownedReader.reset();
  ownedWriter.reset();
  // The uncommitted insert was rolled back with the close.
  EXPECT_EQ(db.Scalar("select count(*) from t"), "2");
}

}  // namespace
