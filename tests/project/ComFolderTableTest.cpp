/*
 * Checks the folder table's access class: numbering of new folders, lookups, deletion by floor,
 * saving, and what each call reports on failure. A row is keyed by folder id and floor id
 * together, so one folder can have a row on several floors, and many tests store such pairs to
 * show which rows a call touches. Tests create the table themselves, act through
 * CAccessProject_ComFolderTable, and check the outcome with raw SQL on the project file. SQLite
 * triggers that abort a statement stand for a database that refuses a write.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AccessProject_ComFolderTable.h"
#include "ConnectManager.h"
#include "ProjectConnectTransaction.h"
#include "ProjectFixture.h"

namespace {

using Kind = CKtDataBase;
using Field = CProject_ComFolderTable::CFieldInfo;
using testsupport::RawScalar;

// A stored folder row: the fields in column order, the flags and images 0.
std::vector<CString> FolderRow(int id, int floor, const wchar_t* name, int volume = 0) {
  auto text = [](int v) { return CString(std::to_wstring(v)); };
  // The values must stay in column order, twelve in all. The last one, showid, repeats the folder
  // id, as it does in a row that InsertOneRow stores.
  return {text(id), text(floor), L"1", L"0", name, L"0", L"0", L"100", L"0", L"0", text(volume), text(id)};
}

class ComFolderTable : public testsupport::ProjectFixture {
 protected:
  void CreateFolders(const testsupport::Rows& rows = {}) { CreateTable<CProject_ComFolderTable>(Kind::DB_Project, rows); }
  // Dereferences the connection without a check, so it can be used only while the project database
  // is connected.
  CConnect_sqlite& Project() { return *Connection(Kind::DB_Project); }
  // The default condition 1 is true for every row in SQLite, which makes a bare Count() the size
  // of the table.
  std::string Count(const char* where = "1") {
    return RawScalar(ProjectPath(), std::string("select count(*) from comfolder where ") + where);
  }
  // Everything but floor and name is fixed, with mostly distinct numbers so that swapped columns
  // show up. Gives the new folder id, or -1 when nothing was stored.
  int InsertFolder(CAccessProject_ComFolderTable& access, int floor, const CString& name) {
    return access.InsertOneRow(floor, 1, 0, name, 2, 3, 100, 1, 0, 7);
  }
};

TEST_F(ComFolderTable, SchemaIsNotCreatableByName) {
  // The class cannot be made from its text name, so code that needs the schema has to construct it
  // directly.
  EXPECT_EQ(CRuntimeClass::CreateObject("CProject_ComFolderTable"), nullptr);
  CProject_ComFolderTable schema;
  EXPECT_EQ(schema.InitFieldStr(), 12);
  EXPECT_TRUE(schema.IsKindOf(RUNTIME_CLASS(CSQLDataSet)));
  // Folder id and floor id form the key together; showid is not part of it although it normally
  // equals the folder id.
  EXPECT_TRUE(schema.IsPK(Field::comfolderid));
  EXPECT_TRUE(schema.IsPK(Field::floorid));
  EXPECT_FALSE(schema.IsPK(Field::showid));
}

TEST_F(ComFolderTable, StatementsOutsideTheTableAreEmpty) {
  // Statement numbers run from 1 to 4; anything outside gives an empty text instead of an error.
  for (int n : {0, 5, -1}) EXPECT_TRUE(CAccessProject_ComFolderTable::GetSQL(n).empty()) << n;
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(CAccessProject_ComFolderTable::GetSQL(n).empty()) << n;
}

TEST_F(ComFolderTable, TheGroupedSelectPrepares) {
  // Three rows hold two distinct folder ids, so grouping by folder leaves two rows, 101 and 102.
  CreateFolders({FolderRow(101, 1, L"a"), FolderRow(101, 2, L"b"), FolderRow(102, 1, L"c")});
  std::unique_ptr<CProject_ComFolderTable> set(std::make_unique<CProject_ComFolderTable>());
  set->InitFieldStr();
  ASSERT_TRUE(Project().GetDataSet(CString(CAccessProject_ComFolderTable::GetSQL(2)), set.get()));
  ASSERT_EQ(set->GetRowCount(), 2);
  EXPECT_EQ(set->GetAsInteger(Field::comfolderid, 1), 101);
  EXPECT_EQ(set->GetAsInteger(Field::comfolderid, 2), 102);
}

TEST_F(ComFolderTable, NewFolderIdsStartAbove100AndFollowTheWholeTable) {
  // The new id is one more than the greater of 100 and the largest stored id. An empty table and a
  // largest id of 57 both give 101; a largest id of 230 gives 231. That 230 sits on floor 3 while
  // the insert is for floor 1, so the numbering spans all floors.
  const struct {
    testsupport::Rows stored;
    int expected;
  } cases[] = {
      {{}, 101},
      {{FolderRow(57, 1, L"a")}, 101},
      {{FolderRow(230, 3, L"a"), FolderRow(120, 1, L"b")}, 231},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    CreateFolders(c.stored);
    CAccessProject_ComFolderTable access;
    const int id = InsertFolder(access, 1, L"新建");
    EXPECT_EQ(id, c.expected);
    const std::string where = "comfolderid = " + std::to_string(id);
    EXPECT_EQ(RawScalar(ProjectPath(), "select showid from comfolder where " + where), std::to_string(id));
    // The columns are joined in the order of InsertFolder's arguments, without the name, so one
    // comparison covers them all.
    EXPECT_EQ(RawScalar(ProjectPath(), "select floorid || ',' || allowownercom || ',' || parentid || ',' || imageindex"
                                       " || ',' || selectedindex || ',' || comtype || ',' || allowadduserfolder"
                                       " || ',' || initcreate || ',' || volume from comfolder where " + where),
              "1,1,0,2,3,100,1,0,7");
    // The next case creates the table again, so this one has to go first.
    ASSERT_TRUE(Project().ExecuteSQL(L"drop table comfolder"));
  }
}

TEST_F(ComFolderTable, InsertKeepsANameWithQuotes) {
  CreateFolders();
  CAccessProject_ComFolderTable access;
  const int id = InsertFolder(access, 2, L"it's \"mine\"");
  ASSERT_EQ(id, 101);
  EXPECT_EQ(access.GetComFolderName(L"101"), L"it's \"mine\"");
  EXPECT_EQ(InsertFolder(access, 3, L"x"), 102) << "the next id follows the stored one";
}

TEST_F(ComFolderTable, InsertThatStoresNothingGivesMinusOne) {
  // No table has been created at this point, so there is nothing to number from or insert into.
  CAccessProject_ComFolderTable missingTable;
  EXPECT_EQ(InsertFolder(missingTable, 1, L"a"), -1);

  CreateFolders();
  // Here the table exists and the next id can be found, but the insert itself is refused. This is
  // a later point of failure than the missing table above, with the same result.
  ASSERT_TRUE(Project().ExecuteSQL(
      L"create trigger refuse before insert on comfolder begin select raise(abort, 'refused'); end"));
  CAccessProject_ComFolderTable refused;
  EXPECT_EQ(InsertFolder(refused, 1, L"a"), -1);
  EXPECT_EQ(Count(), "0");
}

// Inserts inside an outer scope number from the rows the scope holds; one that
// fails rolls back the whole scope, and its ids are handed out again.
TEST_F(ComFolderTable, InsertsInsideAScopeAreAllOrNothing) {
  CreateFolders();
  // The trigger looks at the name, so a test can let some inserts of a scope through and make a
  // chosen one fail.
  ASSERT_TRUE(Project().ExecuteSQL(L"create trigger refuse before insert on comfolder when new.foldername = 'bad' "
                                   L"begin select raise(abort, 'refused'); end"));
  CAccessProject_ComFolderTable access;
  {
    // The scope is the outer transaction and the inserts join it. Their rows become permanent when
    // End succeeds, not when InsertOneRow returns.
    CProjectConnectTransaction scope;
    EXPECT_EQ(InsertFolder(access, 1, L"a"), 101);
    EXPECT_EQ(InsertFolder(access, 2, L"b"), 102) << "the id follows the uncommitted row";
    EXPECT_TRUE(scope.End());
  }
  EXPECT_EQ(Count(), "2");
  {
    CProjectConnectTransaction scope;
    EXPECT_EQ(InsertFolder(access, 1, L"c"), 103);
    // The caller sees -1 at once, but the scope stays open until End, which then reports the
    // failure for everything done inside it.
    EXPECT_EQ(InsertFolder(access, 1, L"bad"), -1);
    EXPECT_FALSE(scope.End()) << "the failed insert fails the scope";
  }
  EXPECT_EQ(Count(), "2") << "the scope's first insert is rolled back too";
  EXPECT_EQ(InsertFolder(access, 1, L"c"), 103);
}

TEST_F(ComFolderTable, LastStoredRowOfEachFolder) {
  // The two rows of folder 101 are stored with folder 102 between them, so picking the last one
  // cannot depend on neighbouring rows. The result is one row per folder, with 101 taken from
  // floor 2.
  CreateFolders({FolderRow(101, 1, L"first"), FolderRow(102, 1, L"other"), FolderRow(101, 2, L"later")});
  CAccessProject_ComFolderTable access;
  std::unique_ptr<CProject_ComFolderTable> set(access.GetNotNepeatDataSet());
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->GetRowCount(), 2);
  EXPECT_EQ(set->GetAsInteger(Field::comfolderid, 1), 101);
  EXPECT_EQ(set->GetAsString(Field::foldername, 1), L"later");
  EXPECT_EQ(set->GetAsInteger(Field::floorid, 1), 2);
  EXPECT_EQ(set->GetAsInteger(Field::comfolderid, 2), 102);
}

TEST_F(ComFolderTable, FolderNameByTextId) {
  CreateFolders({FolderRow(101, 2, L"梁")});
  CAccessProject_ComFolderTable access;
  EXPECT_EQ(access.GetComFolderName(L"101"), L"梁") << "found on any floor";
  EXPECT_EQ(access.GetComFolderName(L"abc"), L"") << "folder 0 has no row";
  EXPECT_EQ(access.GetComFolderName(L"999"), L"");
  // The empty set serves as the schema for the insert. The temporary pointer that owns it lives
  // until the end of the statement, long enough for the call.
  InsertRows(Kind::DB_Project, *std::unique_ptr<CProject_ComFolderTable>(access.GetEmptyDataSet()),
             {FolderRow(0, 1, L"zero")});
  EXPECT_EQ(access.GetComFolderName(L"abc"), L"zero") << "a text without digits looks up folder 0";
}

TEST_F(ComFolderTable, DeleteFloorRemovesThatFloorOnly) {
  CreateFolders({FolderRow(101, 3, L"a"), FolderRow(102, 3, L"b"), FolderRow(101, 2, L"c"), FolderRow(103, 4, L"d")});
  CAccessProject_ComFolderTable access;
  // The result is a success flag, not a row count: two rows are deleted here and it is still 1.
  EXPECT_EQ(access.DeleteFloor(3), 1);
  EXPECT_EQ(Count("floorid = 3"), "0");
  EXPECT_EQ(Count(), "2");
  EXPECT_EQ(access.DeleteFloor(9), 1) << "a floor without folders";
  EXPECT_EQ(Count(), "2");
}

TEST_F(ComFolderTable, DeleteFloorThatDeletesNothingFails) {
  CreateFolders({FolderRow(101, 3, L"a"), FolderRow(101, 2, L"b")});
  ASSERT_TRUE(Project().ExecuteSQL(
      L"create trigger refuse before delete on comfolder begin select raise(abort, 'refused'); end"));
  CAccessProject_ComFolderTable access;
  // A refused deletion gives 0, whereas a floor that has no rows counts as success. The trigger
  // fires for a row being deleted, so it needs the stored row on floor 3 to take effect.
  EXPECT_EQ(access.DeleteFloor(3), 0);
  EXPECT_EQ(Count("floorid = 3"), "1");
}

// A table whose greatest folder id is the largest int has no next id.
TEST_F(ComFolderTable, InsertAfterTheLargestIdStoresNothing) {
  CreateFolders({FolderRow(2147483647, 1, L"a")});
  CAccessProject_ComFolderTable access;
  // 2147483647 + 1 does not fit an int, so no id is produced and the table keeps its one row.
  EXPECT_EQ(InsertFolder(access, 1, L"b"), -1);
  EXPECT_EQ(Count(), "1");
}

TEST_F(ComFolderTable, FolderOnAFloor) {
  CreateFolders({FolderRow(101, 1, L"a", 5), FolderRow(101, 2, L"b", 6)});
  CAccessProject_ComFolderTable access;

  // The start value -7 is stored nowhere, so finding it again proves that a lookup without a row
  // leaves the output alone.
  int volume = -7;
  EXPECT_EQ(access.GetComFolder_Volume(L"101", 2, volume), 1);
  EXPECT_EQ(volume, 6);
  volume = -7;
  EXPECT_EQ(access.GetComFolder_Volume(L"101", 3, volume), 0);
  EXPECT_EQ(volume, -7);
  // Pasted into the statement as text, this id would make the condition true for stored rows and a
  // volume would come back. As a bound value it matches no folder.
  EXPECT_EQ(access.GetComFolder_Volume(L"1' or '1'='1", 1, volume), 0) << "the id is a bound value";
  EXPECT_EQ(volume, -7);

  CSQLDataSet* raw = nullptr;
  ASSERT_EQ(access.GetDataSet_ComFolderFloorID(L"101", 1, raw), 1);
  // The set handed out through the pointer belongs to the caller.
  std::unique_ptr<CSQLDataSet> set(raw);
  ASSERT_EQ(set->GetRowCount(), 1);
  EXPECT_EQ(set->GetAsString(Field::foldername, 1), L"a");

  // A query without matches still succeeds and gives an empty set, unlike GetComFolder_Volume,
  // which gives 0 when there is no row. Callers have to look at the row count.
  ASSERT_EQ(access.GetDataSet_ComFolderFloorID(L"102", 1, raw), 1);
  // The first set is still owned here although raw already points to the second; reset frees the
  // first and takes over the new one.
  set.reset(raw);
  EXPECT_EQ(set->GetRowCount(), 0);
}

TEST_F(ComFolderTable, FloorRows) {
  CreateFolders({FolderRow(101, 1, L"a"), FolderRow(102, 2, L"b"), FolderRow(130, 2, L"c")});
  CAccessProject_ComFolderTable access;
  std::unique_ptr<CProject_ComFolderTable> floor2(access.GetFloorID_DataSet(2));
  ASSERT_NE(floor2, nullptr);
  ASSERT_EQ(floor2->GetRowCount(), 2);
  for (int row = 1; row <= 2; ++row) EXPECT_EQ(floor2->GetAsInteger(Field::floorid, row), 2);

  std::unique_ptr<CProject_ComFolderTable> all(access.GetDataSet());
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->GetRowCount(), 3);
}

TEST_F(ComFolderTable, SavedChangesOfAReadSet) {
  // Folder 101 is on both floors. Saving a row read for floor 2 has to match on both key fields,
  // or the floor 1 row would be renamed as well.
  CreateFolders({FolderRow(101, 1, L"a"), FolderRow(101, 2, L"b")});
  CAccessProject_ComFolderTable access;
  std::unique_ptr<CProject_ComFolderTable> set(access.GetFloorID_DataSet(2));
  ASSERT_NE(set, nullptr);
  set->SetAsString(Field::foldername, 1, L"renamed");
  EXPECT_EQ(access.SaveDataSet(set.get()), 1);
  EXPECT_EQ(RawScalar(ProjectPath(), "select foldername from comfolder where floorid = 2"), "renamed");
  EXPECT_EQ(RawScalar(ProjectPath(), "select foldername from comfolder where floorid = 1"), "a");
}

TEST_F(ComFolderTable, RowCountAndGreatestId) {
  const struct {
    testsupport::Rows stored;
    int count;
    int maxId;
  } cases[] = {
      {{}, 0, 0},
      {{FolderRow(101, 1, L"a"), FolderRow(130, 2, L"b"), FolderRow(102, 2, L"c")}, 3, 130},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    CreateFolders(c.stored);
    CAccessProject_ComFolderTable access;
    // The return value tells success and n carries the answer, so an empty table gives 1 with n at
    // 0.
    int n = -1;
    EXPECT_EQ(access.GetRowCount(n), 1);
    EXPECT_EQ(n, c.count);
    EXPECT_EQ(access.GetMaxComFolderID(n), 1);
    // The floor of 100 belongs to the numbering of new folders. The greatest id of an empty table
    // is reported as 0, although an insert would then give 101.
    EXPECT_EQ(n, c.maxId) << "not raised to 100";
    ASSERT_TRUE(Project().ExecuteSQL(L"drop table comfolder"));
  }
}

TEST_F(ComFolderTable, MissingTableOrConnection) {
  // The first pass has a connection but no table, the second has no connection. The order matters
  // because nothing connects again afterwards.
  for (bool connected : {true, false}) {
    SCOPED_TRACE(connected);
    if (!connected) {
      ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_Project));
    }
    CAccessProject_ComFolderTable access;
    EXPECT_EQ(access.GetDataSet(), nullptr);
    EXPECT_EQ(access.GetFloorID_DataSet(1), nullptr);
    EXPECT_EQ(access.GetNotNepeatDataSet(), nullptr);
    EXPECT_EQ(access.DeleteFloor(1), 0);
    EXPECT_EQ(access.GetComFolderName(L"101"), L"");
    // The address of a local object is a recognisable start value; finding it again shows that the
    // failed call did not write the pointer.
    CProject_ComFolderTable sentinel;
    CSQLDataSet* set = &sentinel;
    EXPECT_EQ(access.GetDataSet_ComFolderFloorID(L"101", 1, set), 0);
    EXPECT_EQ(set, &sentinel) << "the out pointer stays without a cursor";
    CKTSQLTableCtrl* cursor = nullptr;
    EXPECT_EQ(access.GetTableCtrl_ComFolderFloorID(L"101", 1, cursor), 0);
    EXPECT_EQ(cursor, nullptr);
    // All three calls below share n, so the last check on 42 covers each of them.
    int n = 42;
    EXPECT_EQ(access.GetComFolder_Volume(L"101", 1, n), 0);
    EXPECT_EQ(access.GetMaxComFolderID(n), 0) << "a failed maximum is not reported as a value";
    EXPECT_EQ(access.GetRowCount(n), 0);
    EXPECT_EQ(n, 42);
    EXPECT_EQ(InsertFolder(access, 1, L"a"), -1);
    if (!connected) {
      EXPECT_EQ(access.GetEmptyDataSet(), nullptr);
      // Without a connection a null set gives 0 as well.
      EXPECT_EQ(access.SaveDataSet(nullptr), 0);
    }
  }
}

}  // namespace
