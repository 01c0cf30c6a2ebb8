/*
 * Tries the general SQL helpers of a connection, which write their statements from a table name,
 * lists of fields or a schema object. A schema must have InitFieldStr called first, since its
 * table name and fields come from there. The same object can then receive the rows, and once
 * attached it writes its changes back. Helpers report failure by their return value; numbers and
 * texts passed in then keep their value, while a cursor pointer is set to null.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ConnectManager.h"
#include "ExampleTable.h"
#include "KTSQLTableCtrl.h"
#include "ProjectFixture.h"

namespace {

using testsupport::RawScalar;
using Kind = CKtDataBase;
using Field = CProject_ExampleTable::CFieldInfo;

class GenericSql : public testsupport::ProjectFixture {
 protected:
  // Dereferences the connection, so it may be used only while the project database is connected.
  CConnect_sqlite& Project() { return *Connection(Kind::DB_Project); }
  // Each row lists its values as text in column order: id, floorid, name, code, ratio, data.
  void CreateExample(const testsupport::Rows& rows = {}) { CreateTable<CProject_ExampleTable>(Kind::DB_Project, rows); }
};

TEST_F(GenericSql, ColumnMaximumInBothForms) {
  CreateExample();
  // Start values no query here would give, so that a written result can be told from one left
  // alone.
  int n = 42;
  CString text = L"untouched";
  EXPECT_TRUE(Project().GetTable_ColMaxValue(L"id", L"example", n));
  // The call succeeds and overwrites the 42. The accessor's InsertInfo relies on this to give the
  // first row the id 1.
  EXPECT_EQ(n, 0) << "the maximum of an empty table reads as 0";
  EXPECT_TRUE(Project().GetTable_ColMaxValue(L"id", L"example", text));
  EXPECT_TRUE(text.IsEmpty());

  CProject_ExampleTable schema;
  schema.InitFieldStr();
  // The ids 7 and 102 tell the two ways of comparing apart: as numbers 102 is larger, as text 7
  // would be.
  InsertRows(Kind::DB_Project, schema, {{L"7", L"1", L"a", L"", L"0.5", L""}, {L"102", L"2", L"b", L"", L"1", L""}});
  EXPECT_TRUE(Project().GetTable_ColMaxValue(L"id", L"example", n));
  EXPECT_EQ(n, 102);
  EXPECT_TRUE(Project().GetTable_ColMaxValue(L"name", L"example", text));
  EXPECT_EQ(text, L"b");
}

TEST_F(GenericSql, ColumnMaximumAndCountOfAMissingTableFailAndLeaveTheValue) {
  int n = 42;
  CString text = L"untouched";
  EXPECT_FALSE(Project().GetTable_ColMaxValue(L"id", L"nosuchtable", n));
  EXPECT_FALSE(Project().GetTable_ColMaxValue(L"id", L"nosuchtable", text));
  EXPECT_FALSE(Project().GetTable_RowCount(L"nosuchtable", n));
  EXPECT_EQ(n, 42);
  EXPECT_EQ(text, L"untouched");
}

TEST_F(GenericSql, RowCount) {
  CreateExample();
  int n = 42;
  EXPECT_TRUE(Project().GetTable_RowCount(L"example", n));
  EXPECT_EQ(n, 0);
  // Creates the system table's schema in the project database. The schema decides what is created,
  // not the kind of database it usually lives in.
  CreateTable<CSysExampleTable>(Kind::DB_Project, {{L"1", L"x"}, {L"2", L"y"}, {L"3", L"z"}});
  EXPECT_TRUE(Project().GetTable_RowCount(L"example_sys", n));
  EXPECT_EQ(n, 3);
}

TEST_F(GenericSql, CreateTableWritesColumnTypesKeysAndIndex) {
  CreateExample();
  // SQLite keeps the statement as it was written, so this compares the exact text. The length 32
  // of code does not appear, and data is declared as text but becomes Blob through its column
  // flag.
  EXPECT_EQ(RawScalar(ProjectPath(), "select sql from sqlite_master where name='example'"),
            "CREATE TABLE example(id INTEGER,floorid INTEGER,name TEXT,code TEXT,ratio FLOAT,data Blob, "
            "primary key (id))");
  // SQLite stores the leading words of an index statement in capitals.
  EXPECT_EQ(RawScalar(ProjectPath(), "select sql from sqlite_master where name='example_Index'"),
            "CREATE INDEX example_Index ON example(floorid ASC,name ASC)");
}

// A schema whose key spans two fields and whose last field has a type no
// table declares.
class TwoKeySchema : public CSQLDataSet {
 public:
  int InitFieldStr() override {
    AddField(L"comfolderid", FieldType_Integer, 0);
    AddField(L"name", FieldType_FixedText, 50);
    AddField(L"floorid", FieldType_Integer, 0);
    // The type 7 matches none of the known ones, and the column is expected to come out as Blob.
    AddField(L"raw", 7, 0);
    // Key fields are marked by column number, so they must have been added before. They are the
    // first and third field, which makes the key list skip the one between.
    SetFieldPK(GetColNum(L"comfolderid"), 1);
    SetFieldPK(GetColNum(L"floorid"), 1);
    SetTableName(L"twokey");
    return GetFieldCount();
  }
};

TEST_F(GenericSql, CreateTableWithACompositeKeyAndNoIndex) {
  TwoKeySchema schema;
  schema.InitFieldStr();
  EXPECT_TRUE(Project().DoCreateSQLTable(&schema));
  EXPECT_EQ(RawScalar(ProjectPath(), "select sql from sqlite_master where name='twokey'"),
            "CREATE TABLE twokey(comfolderid INTEGER,name TEXT,floorid INTEGER,raw Blob, "
            "primary key (comfolderid,floorid))");
  // SQLite makes an index of its own for the composite key, listed with a null sql. The condition
  // leaves it out and counts only indexes made by a statement.
  EXPECT_EQ(RawScalar(ProjectPath(), "select count(*) from sqlite_master where type='index' and sql is not null"),
            "0");
  EXPECT_FALSE(Project().DoCreateSQLTable(&schema)) << "the table exists already";
  EXPECT_FALSE(Project().DoCreateSQLTable(nullptr));
}

TEST_F(GenericSql, TableTestBindsTheName) {
  CreateExample();
  // A table name with a quote in it would end the literal early if the lookup pasted it into its
  // text.
  ASSERT_TRUE(Project().ExecuteSQL(L"create table \"it's\"(a)"));
  EXPECT_NE(Project().IsTableExsit(L"example"), 0);
  EXPECT_NE(Project().IsTableExsit(L"it's"), 0);
  EXPECT_EQ(Project().IsTableExsit(L"example_Index"), 0) << "an index is no table";
  // Pasted into the query this would become a condition that holds for every row. Bound, it is
  // just a name that no table has.
  EXPECT_EQ(Project().IsTableExsit(L"x' or '1'='1"), 0);
  EXPECT_EQ(Project().IsTableExsit(L"missing"), 0);
}

TEST_F(GenericSql, KeyValueCursor) {
  CreateTable<CSysExampleTable>(Kind::DB_Project, {{L"1", L"x"}, {L"2", L"it's"}, {L"3", L"z"}});
  CStringArray fields;
  fields.Add(L"id");
  fields.Add(L"text");
  CStringArray keys;
  keys.Add(L"text");
  CStringArray values;
  values.Add(L"it's");
  CKTSQLTableCtrl* raw = nullptr;
  // Reads id and text from the rows whose text equals the given value. The quote in the value
  // shows that it is bound.
  ASSERT_TRUE(Project().GetSQLTableCtrl(fields, keys, values, L"example_sys", raw));
  std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  ASSERT_TRUE(cursor->TableNextRow());
  int id = 0;
  // Columns are numbered from 0 in the order of the field list, so 0 is id.
  cursor->GetAsInterger(0, id);
  EXPECT_EQ(id, 2);
  EXPECT_FALSE(cursor->TableNextRow());

  // A failed call leaves the out cursor null, whatever it held before.
  CKTSQLTableCtrl* const stale = cursor.get();
  keys.Add(L"id");
  // The stale pointer is still owned by the unique_ptr, so overwriting raw loses nothing.
  raw = stale;
  EXPECT_FALSE(Project().GetSQLTableCtrl(fields, keys, values, L"example_sys", raw)) << "two keys, one value";
  EXPECT_EQ(raw, nullptr);
  // Now there are two keys and two values, so the next failure comes from the missing table and
  // not from the counts.
  values.Add(L"2");
  raw = stale;
  EXPECT_FALSE(Project().GetSQLTableCtrl(fields, keys, values, L"nosuchtable", raw)) << "cannot be prepared";
  EXPECT_EQ(raw, nullptr);
  // Empty lists have equal lengths as well, so the refusal must come from there being no key at
  // all.
  keys.RemoveAll();
  values.RemoveAll();
  raw = stale;
  EXPECT_FALSE(Project().GetSQLTableCtrl(fields, keys, values, L"example_sys", raw)) << "no keys";
  EXPECT_EQ(raw, nullptr);
}

TEST_F(GenericSql, SelectOfASchemaWithAndWithoutWhereText) {
  CreateExample({{L"1", L"1", L"a", L"", L"0", L""}, {L"2", L"2", L"b", L"", L"0", L""},
                 {L"3", L"2", L"c", L"", L"0", L""}});
  CProject_ExampleTable all;
  all.InitFieldStr();
  EXPECT_TRUE(Project().GetDataSet(&all));
  EXPECT_EQ(all.GetRowCount(), 3);

  CProject_ExampleTable some;
  some.InitFieldStr();
  // The text is placed after the where keyword and may go on with an order. Floor 2 holds ids 2
  // and 3, and descending order makes id 3, named c, row 1.
  some.SetWhere(L"floorid=2 order by id desc");
  EXPECT_TRUE(Project().GetDataSet(&some));
  ASSERT_EQ(some.GetRowCount(), 2);
  EXPECT_EQ(some.GetAsString(Field::name, 1), L"c");

  // Attached on the way: the set writes itself back.
  some.SetAsString(Field::name, 1, L"changed");
  EXPECT_EQ(some.DoSqlUpdate(), 1);
  EXPECT_EQ(RawScalar(ProjectPath(), "select name from example where id=3"), "changed");

  EXPECT_FALSE(Project().GetDataSet(static_cast<CSQLDataSet*>(nullptr)));
  CProject_ExampleTable bad;
  // The fields are declared properly, so only the unknown column in the condition can make the
  // select fail.
  bad.InitFieldStr();
  bad.SetWhere(L"nosuchcolumn=1");
  EXPECT_FALSE(Project().GetDataSet(&bad));
}

TEST_F(GenericSql, BuildSQLWritesStatementsThatRun) {
  CreateExample();
  CProject_ExampleTable schema;
  schema.InitFieldStr();
  std::wstring insert;
  std::wstring select;
  ASSERT_TRUE(CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Insert, &schema, insert));
  ASSERT_TRUE(CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, &schema, select));
  CKTSQLTableCtrl* raw = nullptr;
  ASSERT_TRUE(Project().GetSQLTableCtrl(CString(insert), raw));
  std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  // Binds the numbers 1 to 6 to the six fields. Integers do for all of them, as SQLite does not
  // hold an ordinary column to its declared type.
  for (int i = 1; i <= schema.GetFieldCount(); ++i) cursor->BindAsInterger(i, i);
  EXPECT_EQ(cursor->Update(), 1);
  // The schema that supplied the text also receives the rows, so its fields match the selected
  // columns.
  EXPECT_TRUE(Project().GetDataSet(CString(select), &schema));
  EXPECT_EQ(schema.GetRowCount(), 1);
}

TEST_F(GenericSql, RegisterAttachesAndRefusesNull) {
  CreateExample();
  CProject_ExampleTable set;
  set.InitFieldStr();
  EXPECT_EQ(Project().RegSQLCtrl(nullptr), 0);
  // The control for the save below: the same set saves its row only once it has been registered.
  EXPECT_EQ(set.DoSqlUpdate(), 0) << "not attached yet";
  EXPECT_EQ(Project().RegSQLCtrl(&set), 1);
  const int row = set.InsertRow(0);
  set.SetAsInteger(Field::id, row, 5);
  EXPECT_EQ(set.DoSqlUpdate(), 1);
  EXPECT_EQ(RawScalar(ProjectPath(), "select count(*) from example where id=5"), "1");
}

TEST(GenericSqlWithoutHandle, EveryQueryFailsAtOnce) {
  // ConnectBase is not called, so there is no handle and each query has to fail before using one.
  CConnect_sqlite connection;
  ASSERT_EQ(connection.GetSQLBaseCtrl(), nullptr);
  CProject_ExampleTable set;
  set.InitFieldStr();
  int n = 42;
  CString text = L"untouched";
  CKTSQLTableCtrl* cursor = nullptr;
  CStringArray some;
  some.Add(L"id");
  EXPECT_FALSE(connection.GetDataSet(&set));
  EXPECT_FALSE(connection.GetDataSet(L"select 1", &set));
  // A failed call leaves the out cursor null, whatever it held before.
  CKTSQLTableCtrl* const stale = reinterpret_cast<CKTSQLTableCtrl*>(&n);
  // The address of n serves only as a pointer that is not null. It is never followed, so the call
  // must replace it without reading through it.
  cursor = stale;
  EXPECT_FALSE(connection.GetSQLTableCtrl(L"select 1", cursor));
  EXPECT_EQ(cursor, nullptr);
  cursor = stale;
  // One key and one value match in number, so the lists are in order and only the missing handle
  // can cause the refusal.
  EXPECT_FALSE(connection.GetSQLTableCtrl(some, some, some, L"example", cursor));
  EXPECT_EQ(cursor, nullptr);
  EXPECT_FALSE(connection.GetTable_ColMaxValue(L"id", L"example", n));
  EXPECT_FALSE(connection.GetTable_ColMaxValue(L"id", L"example", text));
  EXPECT_FALSE(connection.GetTable_RowCount(L"example", n));
  EXPECT_FALSE(connection.DoCreateSQLTable(&set));
  EXPECT_FALSE(connection.ExecuteSQL(L"select 1"));
  EXPECT_EQ(connection.IsTableExsit(L"example"), 0);
  EXPECT_FALSE(connection.DisconnectBase());
  // None of the failed queries above may have written to its out value.
  EXPECT_EQ(n, 42);
  EXPECT_EQ(text, L"untouched");
  // Registering needs only the data set.
  EXPECT_EQ(connection.RegSQLCtrl(&set), 1);
}

}  // namespace
