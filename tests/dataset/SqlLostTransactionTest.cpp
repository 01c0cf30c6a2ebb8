// Writes inside a transaction scope whose transaction was rolled back under
// it (SQLite does so by itself after an I/O error or a full disk; a ROLLBACK
// run by hand does the same) are refused: run, they would commit one by one
// while the scope reports failure, and an all-or-nothing write would leave
// its later part stored.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CSQLDataSet.h"
#include "KTSQLBaseCtrl.h"
#include "KTSQLTableCtrl.h"
#include "SinkCapture.h"
#include "SqlTestDb.h"

namespace {

using sqltest::TempDb;

class LostTransaction : public ::testing::Test {
 protected:
  void SetUp() override {
    db_.Exec("create table t(id integer primary key, name text); insert into t values(1, 'one')");
    ASSERT_TRUE(handle_.ConnectSQLDataBase(db_.WidePath().c_str()));
  }
  bool Insert(int id) {
    CKTSQLTableCtrl* raw = nullptr;
    if (!handle_.GetSQLTableCtrl(L"insert into t values(?, 'x')", raw)) return false;
    const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
    cursor->BindAsInterger(1, id);
    return cursor->Update() != 0;
  }

  TempDb db_;
  CKTSQLBaseCtrl handle_;
};

TEST_F(LostTransaction, WritesAfterTheTransactionWasRolledBackUnderTheScopeAreRefused) {
  {
    testsupport::SinkCapture sinks;
    CKTSQLBaseCtrl::CSQLTransaction scope(&handle_);
    ASSERT_TRUE(Insert(2));
    ASSERT_TRUE(handle_.ExecuteSQL(L"rollback"));
    EXPECT_FALSE(Insert(3)) << "a cursor's write";
    EXPECT_FALSE(handle_.ExecuteSQL(L"insert into t values(4, 'x')")) << "a statement run as text";
    CSQLDataSet set;
    set.AddField(L"id", 3, 0);
    set.AddField(L"name", 15, 0);
    set.SetFieldPK(0, 1);
    set.SetTableName(L"t");
    set.SetSqlBaseCtrl(&handle_);
    set.SetAsInteger(L"id", set.InsertRow(0), 5);
    EXPECT_EQ(set.DoSqlUpdate(), 0) << "a data set's write";
    CKTSQLTableCtrl* raw = nullptr;
    ASSERT_TRUE(handle_.GetSQLTableCtrl(L"select count(*) from t", raw));
    const std::unique_ptr<CKTSQLTableCtrl> read(raw);
    EXPECT_TRUE(read->TableNextRow()) << "reads still run";
    EXPECT_FALSE(scope.End());
    EXPECT_FALSE(sinks.diagnostics.empty());
  }
  EXPECT_EQ(db_.Scalar("select group_concat(id) from t"), "1") << "nothing written after the rollback";
  // A new scope writes again.
  CKTSQLBaseCtrl::CSQLTransaction scope(&handle_);
  EXPECT_TRUE(Insert(6));
  EXPECT_TRUE(scope.End());
  EXPECT_EQ(db_.Scalar("select group_concat(id) from t"), "1,6");
}

}  // namespace
