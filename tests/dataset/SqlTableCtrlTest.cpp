/*
 * Checks the cursor class against a real database file. Values bound through one cursor are read
 * back through a second, and also as text over TempDb's raw connection, so a mistake shared by
 * binding and reading would still show. The fixture creates table t and connects the handle before
 * each test, and Open turns SQL into a cursor. Parameters count from 1 and columns from 0.
 * Binding, running and reading answer 1 for success and 0 for failure, and a row has to be fetched
 * with TableNextRow before its columns can be read.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "KTSQLBaseCtrl.h"
#include "KTSQLTableCtrl.h"
#include "SqlTestDb.h"

namespace {

using sqltest::TempDb;

class SqlTableCtrl : public ::testing::Test {
 protected:
  void SetUp() override {
    db_.Exec("create table t(id integer primary key, i integer, d float, s text, b blob)");
    ASSERT_TRUE(handle_.ConnectSQLDataBase(db_.WidePath().c_str()));
  }
  // The caller owns the cursor. A failed prepare is recorded without ending the test, so callers
  // assert the pointer before using it.
  std::unique_ptr<CKTSQLTableCtrl> Open(const wchar_t* sql) {
    CKTSQLTableCtrl* cursor = nullptr;
    EXPECT_TRUE(handle_.GetSQLTableCtrl(sql, cursor)) << sql;
    return std::unique_ptr<CKTSQLTableCtrl>(cursor);
  }
  // Declared before the handle, so the handle is destroyed first and the file is closed before its
  // folder goes.
  TempDb db_;
  CKTSQLBaseCtrl handle_;
};

TEST_F(SqlTableCtrl, BindsAndReadsEveryType) {
  const BYTE bytes[] = {0, 1, 0xff, 0x80};
  auto insert = Open(L"insert into t(id, i, d, s, b) values(?, ?, ?, ?, ?)");
  ASSERT_TRUE(insert);
  EXPECT_EQ(insert->BindAsInterger(1, 1), 1);
  // The smallest int, written as a sum because 2147483648 does not fit an int literal.
  EXPECT_EQ(insert->BindAsInterger(2, -2147483647 - 1), 1);
  // The sum is 0.30000000000000004 and not 0.3, so losing the last digits on the way would show.
  EXPECT_EQ(insert->BindAsDouble(3, 0.1 + 0.2), 1);
  EXPECT_EQ(insert->BindAsString(4, L"钢筋 &'\"\t\r\n\U0001F600"), 1);
  EXPECT_EQ(insert->BindAsBlob(5, bytes, sizeof bytes), 1);
  EXPECT_EQ(insert->Update(), 1);
  EXPECT_EQ(insert->GetChangedRows(), 1);
  // Second row: empty text and empty blob; third row: all NULL (left unbound).
  EXPECT_EQ(insert->ResetSql(), 1);
  // Parameters 2 and 3 are not bound again, and the checks below find NULL in the second and third
  // rows: ResetSql also drops the old bindings, which sqlite3_reset alone would keep.
  insert->BindAsInterger(1, 2);
  insert->BindAsString(4, L"");
  // SQLite binds a null pointer as NULL, so the cursor has to treat length 0 apart to store an
  // empty blob.
  EXPECT_EQ(insert->BindAsBlob(5, nullptr, 0), 1);
  EXPECT_EQ(insert->Update(), 1);
  EXPECT_EQ(insert->ResetSql(), 1);
  insert->BindAsInterger(1, 3);
  EXPECT_EQ(insert->Update(), 1);

  // Asked in SQL because the cursor reads empty and NULL alike, so it could not tell them apart.
  EXPECT_EQ(db_.Scalar("select typeof(d) || typeof(s) || typeof(b) || length(b) from t where id = 2"), "nulltextblob0");
  EXPECT_EQ(db_.Scalar("select typeof(i) || typeof(d) || typeof(s) || typeof(b) from t where id = 3"),
            "nullnullnullnull");
  // Text is stored as UTF-8.
  EXPECT_EQ(db_.Scalar("select hex(s) from t where id = 1"), "E992A2E7AD8B20262722090D0AF09F9880");

  auto select = Open(L"select id, i, d, s, b from t order by id");
  ASSERT_TRUE(select);
  ASSERT_EQ(select->TableNextRow(), 1);
  int i = 0;
  double d = 0;
  CString s;
  const BYTE* data = nullptr;
  int length = -1;
  EXPECT_EQ(select->GetAsInterger(1, i), 1);
  EXPECT_EQ(i, -2147483647 - 1);
  EXPECT_EQ(select->GetAsDouble(2, d), 1);
  EXPECT_EQ(d, 0.1 + 0.2);
  EXPECT_EQ(select->GetAsString(2, s), 1);
  EXPECT_EQ(s, L"0.30000000000000004");  // exact: reads back to the same double
  EXPECT_EQ(select->GetAsString(3, s), 1);
  EXPECT_EQ(s, L"钢筋 &'\"\t\r\n\U0001F600");
  EXPECT_EQ(select->GetAsString(1, s), 1);
  EXPECT_EQ(s, L"-2147483648");
  EXPECT_EQ(select->GetAsBlob(4, data, length), 1);
  ASSERT_EQ(length, 4);
  EXPECT_EQ(std::memcmp(data, bytes, 4), 0);
  BYTE* copy = nullptr;
  EXPECT_EQ(select->GetBlob(L"B", copy, length), 1);  // by name, case ignored
  // GetBlob hands out an array of its own that the caller must delete; the pointer from GetAsBlob
  // is not freed.
  std::unique_ptr<BYTE[]> ownedCopy(copy);
  ASSERT_EQ(length, 4);
  EXPECT_NE(copy, data);
  EXPECT_EQ(std::memcmp(copy, bytes, 4), 0);

  for (int row = 2; row <= 3; ++row) {
    ASSERT_EQ(select->TableNextRow(), 1);
    // The outputs are preset to other values, so the test sees that they are really overwritten.
    data = bytes;
    length = -1;
    EXPECT_EQ(select->GetAsBlob(L"b", data, length), 1) << row;  // empty and NULL alike
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(length, 0);
    s = L"x";
    EXPECT_EQ(select->GetAsString(L"s", s), 1);
    EXPECT_EQ(s, L"");
    // Both columns are NULL in these rows and are read crosswise, the float as int and the integer
    // as double; either way gives 0.
    i = d = 7;
    EXPECT_EQ(select->GetAsInterger(L"d", i), 1);
    EXPECT_EQ(select->GetAsDouble(L"i", d), 1);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(d, 0);
  }
  EXPECT_EQ(select->TableNextRow(), 0);
  EXPECT_EQ(select->TableNextRow(), 0);       // stays at the end, does not start over
  EXPECT_EQ(select->GetAsInterger(0, i), 0);  // no current row
}

TEST_F(SqlTableCtrl, ReadsOutsideTheRowOrColumnsFail) {
  db_.Exec("insert into t(id, s) values(1, 'a')");
  auto select = Open(L"select id, s from t");
  ASSERT_TRUE(select);
  // Each failing read below must leave this text as it is.
  CString s = L"kept";
  EXPECT_EQ(select->GetAsString(0, s), 0);  // not stepped yet
  ASSERT_EQ(select->TableNextRow(), 1);
  EXPECT_EQ(select->GetAsString(2, s), 0);
  EXPECT_EQ(select->GetAsString(-1, s), 0);
  EXPECT_EQ(select->GetAsString(L"missing", s), 0);
  EXPECT_EQ(s, L"kept");
  EXPECT_EQ(select->BindAsInterger(1, 1), 0);  // the select has no parameter
}

TEST_F(SqlTableCtrl, ColumnNamesAndCount) {
  auto select = Open(L"select id, s as Name, i + 1 from t");
  ASSERT_TRUE(select);
  ASSERT_EQ(select->GetColumnCount(), 3);
  EXPECT_EQ(select->GetColumnName(0), L"id");
  EXPECT_EQ(select->GetColumnName(1), L"Name");
  // Index 3 is one past the last column and gives an empty name.
  EXPECT_EQ(select->GetColumnName(3), L"");
  EXPECT_EQ(select->GetColumnIndex(L"name"), 1);
  EXPECT_EQ(select->GetColumnIndex(L"nothing"), -1);
}

TEST_F(SqlTableCtrl, UpdateReportsErrorsAndChangedRows) {
  db_.Exec("insert into t(id, i) values(1, 5), (2, 5), (3, 6)");
  auto update = Open(L"update t set i = ? where i = ?");
  ASSERT_TRUE(update);
  update->BindAsInterger(1, 9);
  update->BindAsInterger(2, 5);
  EXPECT_EQ(update->Update(), 1);
  // Rows 1 and 2 hold 5, row 3 holds 6.
  EXPECT_EQ(update->GetChangedRows(), 2);
  update->BindAsInterger(2, 42);  // rebinding after a run starts a new run
  EXPECT_EQ(update->Update(), 1);
  // No row has i = 42. A run that matches nothing is still a success and must report 0, not the 2
  // of the run before.
  EXPECT_EQ(update->GetChangedRows(), 0);

  auto insert = Open(L"insert into t(id) values(?)");
  ASSERT_TRUE(insert);
  insert->BindAsInterger(1, 1);
  EXPECT_EQ(insert->Update(), 0);  // key clash
  EXPECT_EQ(insert->GetChangedRows(), 0);
  insert->BindAsInterger(1, 4);
  EXPECT_EQ(insert->Update(), 1);  // usable after the error
  EXPECT_EQ(db_.Scalar("select group_concat(id || ':' || ifnull(i, '-')) from t"), "1:9,2:9,3:6,4:-");
}

TEST_F(SqlTableCtrl, DeleteLoopWithResetSql) {
  db_.Exec("insert into t(id) values(1), (2), (3), (4)");
  auto del = Open(L"delete from t where id = ?");
  ASSERT_TRUE(del);
  // The calls repeat in the order bind, run, count, reset. Id 7 does not exist, so its run
  // succeeds with 0 rows.
  for (int id : {1, 3, 7}) {
    EXPECT_EQ(del->BindAsInterger(1, id), 1);
    EXPECT_EQ(del->Update(), 1);
    EXPECT_EQ(del->GetChangedRows(), id == 7 ? 0 : 1);
    EXPECT_EQ(del->ResetSql(), 1);
  }
  EXPECT_EQ(db_.Scalar("select group_concat(id) from t"), "2,4");
}

TEST_F(SqlTableCtrl, NegativeBlobLengthFails) {
  auto insert = Open(L"insert into t(id, b) values(1, ?)");
  ASSERT_TRUE(insert);
  const BYTE one = 1;
  // Pointer and length must agree: a negative length is refused, and so is a null pointer with a
  // positive one.
  EXPECT_EQ(insert->BindAsBlob(1, &one, -1), 0);
  EXPECT_EQ(insert->BindAsBlob(1, nullptr, 3), 0);
}

}  // namespace
