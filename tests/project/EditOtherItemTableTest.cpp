// The user-edited extra items: filtered cursors over host name and floor lists,
// deletions, ids and data sets.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>

#include "AccessProject_EditOtherItemTable.h"
#include "ConnectManager.h"
#include "ProjectFixture.h"

namespace {

using testsupport::RawScalar;
using testsupport::Rows;
using Access = CAccessProject_EditOtherItemTable;

// A row of 24 texts: id, floorid, calitemname and mainmode set, the rest empty.
std::vector<CString> Item(int id, int floor, const CString& name, const CString& mainMode) {
  // Positions follow the column order of the table: 0 is the id, 2 the floor, 5 the name and 20
  // the main mode. Positions 1, 3 and 7 hold "0" instead of an empty text.
  std::vector<CString> row(24);
  row[0] = std::to_wstring(id);
  row[1] = L"0";
  row[2] = std::to_wstring(floor);
  row[3] = L"0";
  row[5] = name;
  row[7] = L"0";
  row[20] = mainMode;
  return row;
}

// "formwork" and "b" each occur on two floors, so a cursor that ignored the floor would return too
// many ids. Main mode 0 belongs to 1, 3, 6, 8 and 9, main mode 1 to 2, 4, 5 and 7.
const Rows kItems = {
    Item(1, 1, L"formwork", L"0"),  Item(2, 1, L"it's", L"1"),    Item(3, 1, L"a,b", L"0"),
    Item(4, 1, L"a", L"1"),         Item(5, 2, L"formwork", L"1"), Item(6, 2, L"b", L"0"),
    Item(7, 3, L"say \"hi\"", L"1"), Item(8, 1, L"", L"0"),        Item(9, 1, L"b", L"0"),
};

class EditOtherItemTable : public testsupport::ProjectFixture {
 protected:
  void Create(const Rows& rows = kItems) { CreateTable<CProject_EditOtherItemTable>(CKtDataBase::DB_Project, rows); }
  // The default condition "1" is true for every row and so counts the whole table.
  std::string Count(const std::string& where = "1") const {
    return RawScalar(ProjectPath(), "select count(*) from editotheritem where " + where);
  }
};

// The ids of every row a cursor yields.
std::set<int> Ids(CKTSQLTableCtrl* raw) {
  // Takes ownership of the cursor that GetTableCtrl handed out and deletes it on return, so a
  // cursor can be passed here only once.
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  std::set<int> ids;
  // The cursor starts before the first row, so it has to be advanced before a value is read.
  // Collecting into a set makes the row order irrelevant.
  while (cursor->TableNextRow()) {
    int id = 0;
    cursor->GetAsInterger(L"id", id);
    ids.insert(id);
  }
  return ids;
}

TEST_F(EditOtherItemTable, NameListsAreSplitIntoWholeBoundNames) {
  Create();
  struct Case {
    const wchar_t* names;
    std::set<int> ids;  // on floor 1
  };
  // The list is text that the accessor takes apart itself. For example, "a,b",'it''s' splits into
  // the two names a,b and it's, which are rows 3 and 2, because the comma within quotes does not
  // separate and the doubled quote becomes one.
  const Case cases[] = {
      {L"'formwork','a'", {1, 4}},
      {L"'it''s'", {2}},                   // a doubled quote is one quote
      {L"'a,b'", {3}},                     // a comma inside quotes belongs to the name
      {L" 'a' , 'b' ", {4, 9}},            // blanks around elements
      {L"a,b", {4, 9}},                    // bare names
      {L"\"a,b\",'it''s'", {2, 3}},        // double quotes work alike
      {L"''", {8}},                        // the empty name
      {L"", {}},                           // no names, no rows
      {L"'x'' or ''1''=''1'", {}},         // text that would be SQL is a name
      {L"'say \"hi\"'", {}},               // on floor 3, not 1
      {L"'formwork", {1}},                 // an unclosed quote runs to the end
  };
  Access access;
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.names).ToUtf8());
    CKTSQLTableCtrl* cursor = nullptr;
    ASSERT_EQ(access.GetTableCtrl(1, c.names, cursor), 1);
    EXPECT_EQ(Ids(cursor), c.ids);
  }
  CKTSQLTableCtrl* cursor = nullptr;
  // The same list that found nothing on floor 1 finds row 7 here, so the earlier empty result came
  // from the floor and not from a misread name.
  ASSERT_EQ(access.GetTableCtrl(3, L"'say \"hi\"'", cursor), 1);
  EXPECT_EQ(Ids(cursor), (std::set<int>{7}));
}

TEST_F(EditOtherItemTable, MainModeCursorWithAndWithoutFloors) {
  Create();
  struct Case {
    const wchar_t* floors;
    int mode;
    std::set<int> ids;
  };
  // An empty floor list means all floors, whereas an empty name list gives no rows. Any mode tried
  // other than 0 selects the rows with main mode 1, as 5 and -1 show. For "1,3" with mode 1, floor
  // 1 gives 2 and 4 and floor 3 gives 7.
  const Case cases[] = {
      {L"", 0, {1, 3, 6, 8, 9}},  {L"", 1, {2, 4, 5, 7}}, {L"", 5, {2, 4, 5, 7}}, {L"", -1, {2, 4, 5, 7}},
      {L"2", 0, {6}},             {L"1,3", 1, {2, 4, 7}}, {L" 2 , 3 ", 1, {5, 7}}, {L"'2'", 1, {5}},
      {L"9", 1, {}},
  };
  Access access;
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.floors).ToUtf8() + " mode " + std::to_string(c.mode));
    CKTSQLTableCtrl* cursor = nullptr;
    // The type of the first argument picks the overload: text is a floor list, an int is a single
    // floor followed by names.
    ASSERT_EQ(access.GetTableCtrl(c.floors, cursor, c.mode), 1);
    EXPECT_EQ(Ids(cursor), c.ids);
  }
}

TEST_F(EditOtherItemTable, DeletesOneFloorOrEverything) {
  Create();
  Access access;
  EXPECT_EQ(access.DeleteFloor(1), 1);
  EXPECT_EQ(Count("floorid=1"), "0");
  // Six of the nine items are on floor 1, which leaves 5, 6 and 7.
  EXPECT_EQ(Count(), "3");
  EXPECT_EQ(access.DeleteFloor(1), 1) << "a floor without items";
  EXPECT_EQ(access.DeleteAllRow(), 1);
  EXPECT_EQ(Count(), "0");
}

TEST_F(EditOtherItemTable, MaxIdOfAnEmptyAndAFilledTable) {
  Create({});
  Access access;
  int maxId = -5;
  EXPECT_EQ(access.GetMaxID(maxId), 1);
  EXPECT_EQ(maxId, 0);
  // The greater id is inserted first, so the maximum cannot be confused with the last row.
  Connection(CKtDataBase::DB_Project)->ExecuteSQL(L"insert into editotheritem(id, floorid) values (12, 1), (4, 2)");
  EXPECT_EQ(access.GetMaxID(maxId), 1);
  EXPECT_EQ(maxId, 12);
}

TEST_F(EditOtherItemTable, DataSetsCarryTheHostsBytes) {
  Create({});
  Access access;
  const std::unique_ptr<CSQLDataSet> fresh(access.GetEmptyDataSet());
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->GetFieldCount(), 24);
  const int row = fresh->InsertRow();
  fresh->SetAsInteger(L"id", row, 1);
  fresh->SetAsInteger(L"floorid", row, 2);
  fresh->SetAsString(L"calitemname", row, L"it's");
  // The first byte is zero, so handling the value as a string would lose all of it.
  const unsigned char bytes[] = {0x00, 0xff, 0x10, 0x00, 0x7f};
  fresh->SetBlob(L"itemcharacter", row, bytes, sizeof bytes);
  ASSERT_EQ(access.SaveDataSet(fresh.get()), 1);
  // The column holds a true blob; bytes stored as text could be changed by a character conversion.
  EXPECT_EQ(RawScalar(ProjectPath(), "select typeof(itemcharacter) from editotheritem"), "blob");

  // A second set is read from the database, so the comparison covers the stored bytes and not
  // those still held by the first set.
  const std::unique_ptr<CSQLDataSet> stored(access.GetDataSet());
  ASSERT_NE(stored, nullptr);
  ASSERT_EQ(stored->GetRowCount(), 1);
  EXPECT_EQ(stored->GetAsString(L"calitemname", 1), L"it's");
  BYTE* data = nullptr;
  long length = 0;
  ASSERT_EQ(stored->GetBlob(L"itemcharacter", 1, data, length), 1);
  // GetBlob allocates the array and leaves it to the caller, who frees it with delete[].
  const std::unique_ptr<BYTE[]> owned(data);
  ASSERT_EQ(length, static_cast<long>(sizeof bytes));
  EXPECT_EQ(std::memcmp(data, bytes, sizeof bytes), 0);

  stored->DeleteRow(1);
  // The same save call carries deletions too: a row removed from the set disappears from the
  // table.
  EXPECT_EQ(access.SaveDataSet(stored.get()), 1);
  EXPECT_EQ(Count(), "0");
}

TEST_F(EditOtherItemTable, WithoutTableOrConnectionEverythingFails) {
  // The first pass lacks only the table, the second also the connection, which stays closed after
  // the loop.
  for (bool connected : {true, false}) {
    SCOPED_TRACE(connected);
    if (!connected) {
      ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(CKtDataBase::DB_Project));
    }
    Access access;
    CKTSQLTableCtrl* cursor = nullptr;
    EXPECT_EQ(access.GetTableCtrl(1, L"'a'", cursor), 0);
    EXPECT_EQ(access.GetTableCtrl(L"1", cursor, 1), 0);
    EXPECT_EQ(cursor, nullptr);
    EXPECT_EQ(access.GetDataSet(), nullptr);
    EXPECT_EQ(access.DeleteAllRow(), 0);
    EXPECT_EQ(access.DeleteFloor(1), 0);
    int maxId = 7;
    // The result here tells only whether there is a connection: a missing table still gives 1. The
    // output is set to 0 in both passes, so 0 alone does not show that the table is empty.
    EXPECT_EQ(access.GetMaxID(maxId), connected ? 1 : 0);
    EXPECT_EQ(maxId, 0);
  }
  Access access;
  // Runs with the connection closed, so the null result speaks for that state only.
  EXPECT_EQ(access.GetEmptyDataSet(), nullptr);
}

TEST_F(EditOtherItemTable, StatementNumbersWithoutAStatementAreEmpty) {
  // Numbering starts at 1 here, so 0 has no statement.
  EXPECT_TRUE(Access::GetSql(0).empty());
  EXPECT_TRUE(Access::GetSql(3).empty());
  EXPECT_FALSE(Access::GetSql(1).empty());
}

}  // namespace
