/*
 * Checks the round trip of a data set through an SQLite table: load rows, edit them in memory,
 * then write the differences back with DoSqlUpdate. A set needs its fields, a table name and an
 * attached handle for that, and a key field as soon as rows are updated or deleted. Each row
 * carries a state that decides what is written, and a successful write resets it to Unchanged. The
 * fixture's handle does the work, while db_ inspects the file through another connection and so
 * sees only committed data. Triggers on the table record each write, which lets the tests check
 * order and count as well as the final content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CSQLDataSet.h"
#include "KTSQLBaseCtrl.h"
#include "KTSQLTableCtrl.h"
#include "SqlTestDb.h"

namespace {

using sqltest::TempDb;

// t(id integer key, name text, qty integer, price float, data blob), and a log
// that triggers fill with every write the table receives.
class SqlDataSet : public ::testing::Test {
 protected:
  void SetUp() override {
    // The triggers exist before the rows go in, so the three starting inserts are logged; the
    // final delete empties the log again for the test.
    db_.Exec(
        "create table t(id integer, name text, qty integer, price float, data blob, primary key(id));"
        "create table log(op text);"
        "create trigger ti after insert on t begin insert into log values('i' || new.id); end;"
        "create trigger tu after update on t begin insert into log values('u' || new.id); end;"
        "create trigger td after delete on t begin insert into log values('d' || old.id); end;"
        "insert into t values(1, 'one', 10, 1.5, x'01'), (2, 'two', 20, 2.5, x'02'), (3, 'three', 30, 3.5, null);"
        "delete from log;");
    // Comes after the Exec because the handle connects only to a database file that exists.
    ASSERT_TRUE(handle_.ConnectSQLDataBase(db_.WidePath().c_str()));
  }

  // The schema of t, attached to the handle.
  std::unique_ptr<CSQLDataSet> Schema() {
    // The order of the fields matters: tests use their indexes, such as 2 for qty and 4 for data,
    // and the insert text lists them in this order.
    auto set = std::make_unique<CSQLDataSet>();
    set->AddField(L"id", 3, 0);
    set->AddField(L"name", 15, 0);
    set->AddField(L"qty", 3, 0);
    set->AddField(L"price", 6, 0);
    set->AddField(L"data", 15, 0);
    set->SetFieldPK(L"id", 1);
    set->SetUpdateAsBlobFiled(L"data", 1);
    set->SetTableName(L"t");
    set->SetSqlBaseCtrl(&handle_);
    return set;
  }

  // The text is placed behind "where", so an order needs a condition in front of it, hence 1=1.
  // Ordering by id makes row numbers equal to ids right after loading.
  std::unique_ptr<CSQLDataSet> Loaded(const wchar_t* where = L"1=1 order by id") {
    auto set = Schema();
    set->SetWhere(where);
    std::wstring sql;
    // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, so they do not compile
    // in a function that returns one.
    EXPECT_TRUE(CKTSQLBaseCtrl::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, set.get(), sql));
    EXPECT_TRUE(handle_.GetDataSet(sql.c_str(), set.get()));
    return set;
  }

  std::string Table() {
    // Joining text with a null gives null in SQL, and group_concat skips nulls, so without ifnull
    // a row with an empty column would vanish from the result. With it such a row reads "9::".
    return db_.Scalar("select group_concat(id || ':' || ifnull(name, '') || ':' || ifnull(qty, ''), ' ') from t");
  }
  // group_concat over no rows is null; ifnull turns an empty log into an empty string.
  std::string Log() { return db_.Scalar("select ifnull(group_concat(op, ' '), '') from log"); }

  TempDb db_;
  CKTSQLBaseCtrl handle_;
};

TEST_F(SqlDataSet, BuildSqlTexts) {
  auto set = Schema();
  std::wstring sql;
  ASSERT_TRUE(CKTSQLBaseCtrl::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, set.get(), sql));
  EXPECT_EQ(sql, L"select id,name,qty,price,data from t");
  // The text goes in as it stands, parameter and order clause included.
  set->SetWhere(L"id=? order by name");
  ASSERT_TRUE(CKTSQLBaseCtrl::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, set.get(), sql));
  EXPECT_EQ(sql, L"select id,name,qty,price,data from t where id=? order by name");
  ASSERT_TRUE(CKTSQLBaseCtrl::BuildSQL(CKTSQLBaseCtrl::SQLType_Insert, set.get(), sql));
  // One parameter per field, in field order. BindDataSet relies on exactly this shape.
  EXPECT_EQ(sql, L"insert into t (id,name,qty,price,data) values (?,?,?,?,?)");
  EXPECT_EQ(set->GetWhere(), L"id=? order by name");

  // A marker value: a BuildSQL that fails must leave the caller's string alone.
  sql = L"kept";
  CSQLDataSet noTable;
  noTable.AddField(L"a", 3, 0);
  CSQLDataSet noFields;
  noFields.SetTableName(L"t");
  EXPECT_FALSE(CKTSQLBaseCtrl::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, &noTable, sql));
  EXPECT_FALSE(CKTSQLBaseCtrl::BuildSQL(CKTSQLBaseCtrl::SQLType_Insert, &noFields, sql));
  EXPECT_FALSE(CKTSQLBaseCtrl::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, nullptr, sql));
  EXPECT_FALSE(CKTSQLBaseCtrl::BuildSQL(static_cast<CKTSQLBaseCtrl::CSQLType>(1), set.get(), sql));
  EXPECT_EQ(sql, L"kept");

  CStringArray fields;
  CString index = L"none";
  EXPECT_EQ(set->GetCreateIndexSQL(fields, index), 0);
  EXPECT_EQ(fields.GetSize(), 0);
}

TEST_F(SqlDataSet, LoadsColumnsByNameAndKeepsWhatIsStored) {
  // An SQLite column type is only a preference: 'many' cannot become an integer, so it is stored
  // as text.
  db_.Exec("update t set qty = 'many' where id = 2");
  // Columns in another order, one without a field, one field without a column.
  auto set = Schema();
  // Columns are matched by name without regard to case, so ID fills id. The extra column is
  // dropped, and the fields price and data, which are not selected, stay null.
  ASSERT_TRUE(handle_.GetDataSet(L"select qty, 'x' as extra, ID, name from t order by id", set.get()));
  ASSERT_EQ(set->GetRowCount(), 3);
  EXPECT_EQ(set->GetAsInteger(L"id", 3), 3);
  EXPECT_EQ(set->GetAsString(L"name", 1), L"one");
  EXPECT_EQ(set->GetAsInteger(L"qty", 1), 10);
  EXPECT_EQ(set->GetAsString(L"qty", 2), L"many");  // a text in an INTEGER column stays text
  EXPECT_EQ(set->GetRecord(2)->GetCell(2).GetKind(), NDataCell::Text);
  EXPECT_TRUE(set->GetRecord(1)->GetCell(3).IsNull());  // price was not selected
  // Filling a set is not an edit. If loaded rows counted as new or modified, the next DoSqlUpdate
  // would write them all back.
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(set->GetRowStatus(row), NDataRowStatus::Unchanged);

  // Writing another column back leaves the text as it is.
  set->SetAsString(L"name", 2, L"TWO");
  ASSERT_EQ(set->DoSqlUpdate(), 1);
  EXPECT_EQ(db_.Scalar("select typeof(qty) || ':' || qty || ':' || name from t where id = 2"), "text:many:TWO");
}

TEST_F(SqlDataSet, CursorFillIncludesTheCurrentRow) {
  CKTSQLTableCtrl* cursor = nullptr;
  ASSERT_TRUE(handle_.GetSQLTableCtrl(L"select id, name from t order by id", cursor));
  std::unique_ptr<CKTSQLTableCtrl> owned(cursor);
  ASSERT_EQ(cursor->TableNextRow(), 1);
  ASSERT_EQ(cursor->TableNextRow(), 1);  // on row 2
  auto set = Schema();
  // The fill starts with the row the cursor stands on and runs to the end, giving ids 2 and 3.
  // Stepping first would lose id 2.
  ASSERT_EQ(cursor->GetDataSet(set.get()), 1);
  ASSERT_EQ(set->GetRowCount(), 2);
  EXPECT_EQ(set->GetAsInteger(L"id", 1), 2);
  EXPECT_EQ(set->GetAsInteger(L"id", 2), 3);
  // An exhausted cursor is not an error, and the rows already in the set are kept.
  EXPECT_EQ(cursor->GetDataSet(set.get()), 1);  // at the end: nothing more
  EXPECT_EQ(set->GetRowCount(), 2);
}

TEST_F(SqlDataSet, WritesDeletesUpdatesAndInsertsOnceEach) {
  auto set = Loaded();
  ASSERT_EQ(set->GetRowCount(), 3);
  // The edit belongs to the row and not to its number: id 2 moves from row 2 to row 1 with the
  // delete below and is still written as modified.
  set->SetAsInteger(L"qty", 2, 21);
  ASSERT_EQ(set->DeleteRow(1), 1);  // id 1; id 2 is row 1 now
  const int row = set->InsertRow(0);
  set->SetAsInteger(L"id", row, 4);
  set->SetAsString(L"name", row, L"four");
  set->SetAsInteger(L"qty", row, 40);
  ASSERT_EQ(set->DoSqlUpdate(), 1);
  EXPECT_EQ(Table(), "2:two:21 3:three:30 4:four:40");
  EXPECT_EQ(Log(), "d1 u2 i4");  // deletes, then updates, then inserts
  // Success also empties the buffer of deleted rows; otherwise the second call would send the
  // delete again.
  EXPECT_EQ(set->GetRowCount(NDataBuffer_Delete), 0);
  for (int r = 1; r <= set->GetRowCount(); ++r) EXPECT_EQ(set->GetRowStatus(r), NDataRowStatus::Unchanged);

  db_.Exec("delete from log");
  ASSERT_EQ(set->DoSqlUpdate(), 1);  // the second call writes nothing
  EXPECT_EQ(Log(), "");
}

TEST_F(SqlDataSet, UpdatesOnlyTheChangedColumns) {
  auto set = Loaded();
  set->SetAsString(L"name", 1, L"uno");
  // Columns changed behind the set's back after it was loaded.
  db_.Exec("update t set qty = 11, price = 9.25, data = x'AA' where id = 1");
  ASSERT_EQ(set->DoSqlUpdate(), 1);
  // An update that wrote every column would put back the loaded 10, 1.5 and 01 over the newer
  // values.
  EXPECT_EQ(db_.Scalar("select name || ':' || qty || ':' || price || ':' || hex(data) from t where id = 1"),
            "uno:11:9.25:AA");
}

TEST_F(SqlDataSet, DeleteThenReinsertOfOneKey) {
  auto set = Loaded();
  ASSERT_EQ(set->DeleteRow(2), 1);  // id 2
  const int row = set->InsertRow(0);
  set->SetAsInteger(L"id", row, 2);
  set->SetAsString(L"name", row, L"again");
  // This works only because deletes run before inserts: the other way round, the new row would
  // clash with the old id 2.
  ASSERT_EQ(set->DoSqlUpdate(), 1);
  EXPECT_EQ(Table(), "1:one:10 2:again: 3:three:30");
  // Cells never set are stored as null. Nothing of the deleted row, such as its 20 or its blob,
  // carries over.
  EXPECT_EQ(db_.Scalar("select typeof(qty) || typeof(data) from t where id = 2"), "nullnull");
}

TEST_F(SqlDataSet, TypedValuesGoBackAsTheyAre) {
  auto set = Schema();
  // The leading zero byte shows that a blob is written by its length and not as a string that ends
  // at the first zero.
  const BYTE bytes[] = {0, 0xff, 7};
  struct Case {
    int id;
    const char* expected;  // typeof of name, qty, price, data and their text
  } cases[] = {{10, "text integer real blob|名称 '\"|-5|0.1|00FF07"},
               {11, "text text null blob||12x||"},
               {12, "null null null null||||"}};
  int row = set->InsertRow(0);
  set->SetAsInteger(L"id", row, 10);
  // Quotes and non-ASCII characters have to arrive unchanged, which also tests the conversion
  // between wide text and UTF-8.
  set->SetAsString(L"name", row, L"名称 '\"");
  set->SetAsInteger(L"qty", row, -5);
  set->SetAsDouble(L"price", row, 0.1);
  set->SetBlob(L"data", row, bytes, 3);
  row = set->InsertRow(0);
  set->SetAsInteger(L"id", row, 11);
  // An empty text is a value and must not be stored as null; row 12 shows what cells that were
  // never set give.
  set->SetAsString(L"name", row, L"");
  // "12x" is not a number, so the INTEGER column keeps it as text, and the set must not cut it
  // down to 12.
  set->SetAsString(L"qty", row, L"12x");
  // A blob of length zero is stored as an empty blob, not as null. SQLite binds a null data
  // pointer as null, so this case needs care when binding.
  set->SetBlob(L"data", row, nullptr, 0);
  row = set->InsertRow(0);
  set->SetAsInteger(L"id", row, 12);
  ASSERT_EQ(set->DoSqlUpdate(), 1);
  for (const Case& c : cases) {
    EXPECT_EQ(db_.Scalar("select typeof(name) || ' ' || typeof(qty) || ' ' || typeof(price) || ' ' || typeof(data)"
                         " || '|' || ifnull(name, '') || '|' || ifnull(qty, '') || '|' || ifnull(price, '')"
                         " || '|' || ifnull(hex(data), '') from t where id = " +
                         std::to_string(c.id)),
              c.expected);
  }
}

TEST_F(SqlDataSet, CompositeAndTextKeys) {
  db_.Exec(
      "create table k(a integer, b text, v integer, primary key(a, b));"
      "insert into k values(1, 'x', 0), (1, 'y', 0), (2, 'x', 0), (1, '钢''筋', 0)");
  auto set = std::make_unique<CSQLDataSet>();
  set->AddField(L"a", 3, 0);
  set->AddField(L"b", 1, 20);
  set->AddField(L"v", 3, 0);
  set->SetFieldPK(L"a", 1);
  set->SetFieldPK(L"b", 1);
  set->SetTableName(L"k");
  set->SetSqlBaseCtrl(&handle_);
  // Ordering by rowid gives the order of the insert, so rows 1 to 4 match the values listed above.
  ASSERT_TRUE(handle_.GetDataSet(L"select a, b, v from k order by rowid", set.get()));
  ASSERT_EQ(set->GetRowCount(), 4);
  set->SetAsInteger(L"v", 1, 5);    // (1, x)
  // The update has to find the row by the key it was loaded with, (1, y), and then store (1, z).
  // Searching for the new key would match nothing.
  set->SetAsString(L"b", 2, L"z");  // key part of (1, y) changes
  set->SetAsInteger(L"v", 4, 7);    // (1, 钢'筋)
  // Deleted last, because the row behind it moves up from number 4 to 3.
  ASSERT_EQ(set->DeleteRow(3), 1);  // (2, x)
  ASSERT_EQ(set->DoSqlUpdate(), 1);
  EXPECT_EQ(db_.Scalar("select group_concat(a || b || v, ' ') from (select * from k order by a, b)"),
            "1x5 1z0 1钢'筋7");
}

TEST_F(SqlDataSet, RowsHiddenByAFilterAreWrittenToo) {
  auto set = Loaded();
  set->SetAsInteger(L"qty", 3, 33);
  ASSERT_EQ(set->SetFilter(L"id", L"<", L"3"), 1);
  // The filter hides row 3 after it was changed. Hiding a row takes it out of the count but not
  // out of what DoSqlUpdate has to write.
  ASSERT_EQ(set->DoFilter(), 1);
  ASSERT_EQ(set->GetRowCount(), 2);
  ASSERT_EQ(set->DoSqlUpdate(), 1);
  EXPECT_EQ(Table(), "1:one:10 2:two:20 3:three:33");
}

TEST_F(SqlDataSet, FailureHalfWayLeavesTableAndStatesAsTheyWere) {
  // The load below takes ids under 100 only, so the set knows nothing of this row and runs into it
  // while inserting.
  db_.Exec("insert into t(id, name) values(1499, 'taken')");
  const std::string before = db_.Scalar("select group_concat(id || name || qty || price || hex(data)) from t");
  auto set = Loaded(L"id < 100 order by id");
  set->SetAsString(L"name", 1, L"changed");
  ASSERT_EQ(set->DeleteRow(2), 1);
  for (int i = 0; i < 1000; ++i) {
    const int row = set->InsertRow(0);
    set->SetAsInteger(L"id", row, 1000 + i);  // the 500th insert is 1499: a key clash
  }
  db_.Exec("delete from log");
  // Deletes and updates come first, so by the time of the clash one delete, one update and 499
  // inserts have run, and all of them must be undone.
  ASSERT_EQ(set->DoSqlUpdate(), 0);
  EXPECT_EQ(db_.Scalar("select group_concat(id || name || qty || price || hex(data)) from t"), before);
  // The triggers write inside the same transaction, so their log entries are rolled back too.
  EXPECT_EQ(Log(), "");
  // Three loaded rows less one deleted plus 1000 new ones make 1002.
  ASSERT_EQ(set->GetRowCount(), 1002);
  EXPECT_EQ(set->GetRowStatus(1), NDataRowStatus::Modified);
  // The loaded value must survive the failure as well, since a retry still has to tell old from
  // new.
  EXPECT_EQ(set->GetRecord(1)->GetOriginalCell(1).AsString(), L"one");
  EXPECT_EQ(set->GetRowStatus(2), NDataRowStatus::Unchanged);  // id 3
  EXPECT_EQ(set->GetRowCount(NDataBuffer_Delete), 1);
  for (int row = 3; row <= 1002; ++row) ASSERT_EQ(set->GetRowStatus(row), NDataRowStatus::New) << row;

  // With the clash gone the same set writes everything, once.
  db_.Exec("delete from t where id = 1499");
  // The retry depends on the states checked above: a row marked Unchanged too early would now be
  // missing from the table.
  ASSERT_EQ(set->DoSqlUpdate(), 1);
  EXPECT_EQ(db_.Scalar("select count(*) from t"), "1002");
  EXPECT_EQ(db_.Scalar("select name from t where id = 1"), "changed");
  EXPECT_EQ(db_.Scalar("select count(*) from t where id = 2"), "0");
}

TEST_F(SqlDataSet, ACommitThatFailsLeavesNoTransactionOpen) {
  // A deferred foreign key fails only when the savepoint is released.
  db_.Exec("create table child(id integer primary key, parent integer references t(id) deferrable initially deferred)");
  // SQLite leaves foreign keys unchecked unless a connection turns them on.
  ASSERT_TRUE(handle_.ExecuteSQL(L"pragma foreign_keys = on"));
  CSQLDataSet set;
  set.AddField(L"id", 3, 0);
  set.AddField(L"parent", 3, 0);
  set.SetFieldPK(L"id", 1);
  set.SetTableName(L"child");
  set.SetSqlBaseCtrl(&handle_);
  set.SetAsInteger(L"id", set.InsertRow(0), 1);
  // No row of t has id 999. The insert itself still succeeds, and the error comes only when the
  // write is completed.
  set.SetAsInteger(L"parent", 1, 999);
  // Releasing the outermost savepoint acts as a commit. If that fails, SQLite keeps the
  // transaction open, so the set has to roll back before it returns 0.
  ASSERT_EQ(set.DoSqlUpdate(), 0);
  EXPECT_EQ(set.GetRowStatus(1), NDataRowStatus::New);

  // Later statements commit by themselves: another connection sees them.
  ASSERT_TRUE(handle_.ExecuteSQL(L"insert into log values('after')"));
  EXPECT_EQ(Log(), "after");
  EXPECT_EQ(db_.Scalar("select count(*) from child"), "0");
}

TEST_F(SqlDataSet, WritesJoinAnOpenTransactionScope) {
  auto set = Loaded();
  set->SetAsInteger(L"qty", 1, 12);
  {
    CKTSQLBaseCtrl::CSQLTransaction scope(&handle_);
    // A result of 1 means the statements ran. Inside a scope they become permanent only when that
    // scope ends.
    ASSERT_EQ(set->DoSqlUpdate(), 1);
    EXPECT_EQ(db_.Scalar("select qty from t where id = 1"), "10");  // not committed yet
  }
  EXPECT_EQ(db_.Scalar("select qty from t where id = 1"), "12");
}

TEST_F(SqlDataSet, RefusesWithoutDatabaseOrKey) {
  auto set = Loaded();
  set->SetAsInteger(L"qty", 1, 12);
  set->SetSqlBaseCtrl(nullptr);
  EXPECT_EQ(set->DoSqlUpdate(), 0);

  CSQLDataSet noKey;
  noKey.AddField(L"id", 3, 0);
  noKey.AddField(L"qty", 3, 0);
  noKey.SetTableName(L"t");
  noKey.SetSqlBaseCtrl(&handle_);
  ASSERT_TRUE(handle_.GetDataSet(L"select id, qty from t", &noKey));
  // Without a key field there is nothing to find the row by, so the update is refused and the row
  // stays Modified.
  noKey.SetAsInteger(L"qty", 1, 99);
  EXPECT_EQ(noKey.DoSqlUpdate(), 0);
  EXPECT_EQ(noKey.GetRowStatus(1), NDataRowStatus::Modified);
  // Clears the pending update; otherwise the next call would be refused again before the insert
  // could show that it needs no key.
  noKey.SetRowModified(1, 0);
  const int row = noKey.InsertRow(0);  // inserts need no key
  noKey.SetAsInteger(L"id", row, 9);
  EXPECT_EQ(noKey.DoSqlUpdate(), 1);
  // Neither of the refused changes to id 1, the 12 and the 99, has reached the table.
  EXPECT_EQ(Table(), "1:one:10 2:two:20 3:three:30 9::");

  CSQLDataSet unchanged;
  unchanged.AddField(L"id", 3, 0);
  unchanged.SetTableName(L"t");
  // A missing handle is a failure even if the set has nothing to write.
  EXPECT_EQ(unchanged.DoSqlUpdate(), 0);  // never attached
}

TEST_F(SqlDataSet, UseAfterDisconnectFailsCleanly) {
  auto set = Loaded();
  set->SetAsInteger(L"qty", 1, 12);
  ASSERT_TRUE(handle_.DisConnectSQLDataBase());
  EXPECT_EQ(set->DoSqlUpdate(), 0);
  // The change stays pending, which is what lets the last update of this test succeed.
  EXPECT_EQ(set->GetRowStatus(1), NDataRowStatus::Modified);
  EXPECT_FALSE(handle_.GetDataSet(L"select id from t", set.get()));
  EXPECT_EQ(db_.Scalar("select qty from t where id = 1"), "10");

  // Reconnected, the set must be attached again: it still holds the old file.
  ASSERT_TRUE(handle_.ConnectSQLDataBase(db_.WidePath().c_str()));
  EXPECT_EQ(set->DoSqlUpdate(), 0);
  // Attaching again gives the set the new connection. Its rows and their states are kept, so the
  // waiting 12 is written.
  set->SetSqlBaseCtrl(&handle_);
  EXPECT_EQ(set->DoSqlUpdate(), 1);
  EXPECT_EQ(db_.Scalar("select qty from t where id = 1"), "12");
}

TEST_F(SqlDataSet, BindDataSetRunsTheInsertPerRow) {
  auto set = Schema();
  for (int id : {7, 8}) {
    const int row = set->InsertRow(0);
    set->SetAsInteger(L"id", row, id);
    set->SetAsInteger(L"name", row, id * 100);  // an integer cell in a text field
    set->SetAsDouble(L"price", row, 0.5);
  }
  // Row 1 gets an empty blob while row 2 keeps its null, so the two cases below can tell a blob, a
  // null and a text apart.
  set->SetBlob(L"data", 1, nullptr, 0);
  std::wstring sql;
  ASSERT_TRUE(CKTSQLBaseCtrl::BuildSQL(CKTSQLBaseCtrl::SQLType_Insert, set.get(), sql));

  // Listed fields go as text: a blob column (no affinity) shows it.
  struct Case {
    bool dataAsText;
    const char* expected;  // typeof data of ids 7 and 8
  } cases[] = {{false, "blob null"}, {true, "text text"}};
  for (const Case& c : cases) {
    db_.Exec("delete from t");
    CKTSQLTableCtrl* cursor = nullptr;
    ASSERT_TRUE(handle_.GetSQLTableCtrl(sql.c_str(), cursor));
    std::unique_ptr<CKTSQLTableCtrl> owned(cursor);
    CStringArray byName;
    CUIntArray byIndex;
    if (c.dataAsText) byName.Add(L"data");
    // BindDataSet takes its list of text fields as names or as indexes. An empty list leaves each
    // cell in its own type.
    ASSERT_EQ(c.dataAsText ? cursor->BindDataSet(set.get(), byName) : cursor->BindDataSet(set.get(), byIndex), 1);
    // The count covers all the rows of the call, not just the last run of the statement.
    EXPECT_EQ(cursor->GetChangedRows(), 2);
    // Id 7, name 700 and price 0.5 run together as 77000.5.
    EXPECT_EQ(db_.Scalar("select group_concat(id || name || price) from t"), "77000.5,88000.5");
    EXPECT_EQ(db_.Scalar("select group_concat(typeof(data), ' ') from t"), c.expected);
  }
  {
    CUIntArray byIndex;
    // Index 4 is the field data, so this must give the same result as listing it by name.
    byIndex.Add(4);
    CKTSQLTableCtrl* cursor = nullptr;
    ASSERT_TRUE(handle_.GetSQLTableCtrl(sql.c_str(), cursor));
    std::unique_ptr<CKTSQLTableCtrl> owned(cursor);
    db_.Exec("delete from t");
    ASSERT_EQ(cursor->BindDataSet(set.get(), byIndex), 1);
    EXPECT_EQ(db_.Scalar("select group_concat(typeof(data), ' ') from t"), "text text");
  }
  // BindDataSet only runs the statement for each row. Recording a row as saved is left to
  // DoSqlUpdate.
  EXPECT_EQ(set->GetRowStatus(1), NDataRowStatus::New);  // states untouched

  // A statement whose parameters are not one per field runs nothing.
  CKTSQLTableCtrl* cursor = nullptr;
  // Two parameters against the five fields of the set: the mismatch is found before any row is
  // written.
  ASSERT_TRUE(handle_.GetSQLTableCtrl(L"insert into t(id, name) values(?, ?)", cursor));
  std::unique_ptr<CKTSQLTableCtrl> owned(cursor);
  db_.Exec("delete from t");
  EXPECT_EQ(cursor->BindDataSet(set.get(), CUIntArray()), 0);
  EXPECT_EQ(db_.Scalar("select count(*) from t"), "0");

  // A clash stops at the failing row.
  CKTSQLTableCtrl* insert = nullptr;
  ASSERT_TRUE(handle_.GetSQLTableCtrl(sql.c_str(), insert));
  std::unique_ptr<CKTSQLTableCtrl> ownedInsert(insert);
  db_.Exec("insert into t(id) values(8)");
  // Id 7 goes in and id 8 clashes. There is no rollback here, unlike in DoSqlUpdate, so the first
  // row stays; a caller who wants all or nothing has to open a transaction scope around the call.
  EXPECT_EQ(insert->BindDataSet(set.get(), CUIntArray()), 0);
  EXPECT_EQ(db_.Scalar("select group_concat(id || ifnull(name, '-')) from t"), "7700,8-");
}

}  // namespace
