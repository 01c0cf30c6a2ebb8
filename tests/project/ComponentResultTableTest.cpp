/*
 * Checks how a component's result lines are replaced, numbered, counted, selected and read back.
 * Most tests add a component with a type and floor, build lines in memory, store them through the
 * accessor and then read the database with a separate query, so only committed rows count. Storing
 * works on the caller's set as well as on the table: ids, component id and amount are written back
 * into it. The stored amount depends on the component's type and on the storey count of its floor,
 * which the fixture sets to 3 for floor 3.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AccessProject_ComponentResultTable.h"
#include "ComponentTablesFixture.h"
#include "CTiming.h"
#include "ConnectManager.h"
#include "KTSQLTableCtrl.h"

namespace {

using Kind = CKtDataBase;
using Access = CAccessProject_ComponentResultTable;
using Field = CProject_ComponentResultTable::CFieldInfo;
using Lines = std::unique_ptr<CProject_ComponentResultTable>;

// Builds unsaved lines named l0, l1 and so on. Floor 9 and amount 42 match nothing in the fixture,
// which shows what storing does to them: the floor is kept as given, the amount is replaced.
Lines MakeLines(int count) {
  auto set = std::make_unique<CProject_ComponentResultTable>();
  set->InitFieldStr();
  for (int i = 0; i < count; ++i) {
    // Position 0 appends and the call returns the new row's number. Rows count from 1, so l0 ends
    // up in row 1.
    const int r = set->InsertRow(0);
    set->SetAsString(Field::gjlb_Idx, r, L"l" + CString(std::to_wstring(i).c_str()));
    set->SetAsInteger(Field::floorid_Idx, r, 9);
    set->SetAsInteger(Field::ccamount_Idx, r, 42);
  }
  return set;
}

class ComponentResultTable : public testsupport::ComponentTables {
 protected:
  void SetUp() override {
    ComponentTables::SetUp();
    Exec("insert into floor(id, showid, lcmc, cs) values (3, 1, '2~4', 3)");
  }
  void AddGj(int id, int floor, int folder, int type) {
    const std::string sql = "insert into components_gj(id, comname, floorid, folderid, comtype) values (" +
                            std::to_string(id) + ", 'c', " + std::to_string(floor) + ", " + std::to_string(folder) +
                            ", " + std::to_string(type) + ")";
    Exec(sql.c_str());
  }
  // "comid:ccamount" of every line, in id order.
  std::string Amounts() const {
    return Committed("select group_concat(comid || ':' || ccamount, ' ') from (select * from componentresult order by id)");
  }
  // The comid of every row the cursor yields.
  static std::string Rows(CKTSQLTableCtrl* raw) {
    // The accessor hands out a raw cursor that the caller must delete; holding it here frees it on
    // return.
    const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
    std::string rows;
    while (cursor->TableNextRow()) {
      int id = 0;
      cursor->GetAsInterger(Field::comid, id);
      rows += std::to_string(id) + " ";
    }
    return rows;
  }
};

// Lines count for the storeys of their component's floor; columns of
// category 2 count once, 241 excepted; no component counts once.
TEST_F(ComponentResultTable, AmountFollowsTheFloorAndType) {
  // The hundreds decide the category: 211 and 223 fall in category 2 and count once, while 1101
  // has 11 hundreds and takes the floor's 3 storeys, as does the type -1.
  const struct {
    int type;
    int amount;
  } cases[] = {{111, 3}, {241, 3}, {211, 1}, {223, 1}, {-1, 3}, {1101, 3}};
  Access access;
  int id = 102;
  for (const auto& c : cases) {
    AddGj(id, 3, 1, c.type);
    Lines lines = MakeLines(1);
    ASSERT_EQ(access.SetDataSet(id, lines.get()), 1);
    EXPECT_EQ(Committed("select ccamount from componentresult where comid = " + std::to_string(id)),
              std::to_string(c.amount))
        << c.type;
    // A fresh id for each case keeps the query by comid from seeing lines of an earlier one.
    ++id;
  }
  AddGj(id, 8, 1, 111);  // a floor without a row
  Lines lines = MakeLines(1);
  ASSERT_EQ(access.SetDataSet(id, lines.get()), 1);
  lines = MakeLines(1);
  // No component 999 exists, yet its lines are accepted and stored with amount 1.
  ASSERT_EQ(access.SetDataSet(999, lines.get()), 1);
  EXPECT_EQ(Committed("select group_concat(ccamount) from componentresult where comid in (" + std::to_string(id) +
                      ", 999)"),
            "1,1");
}

TEST_F(ComponentResultTable, LinesAreNumberedAndStampedInTheCallersSetToo) {
  AddGj(102, 3, 1, 111);
  Lines lines = MakeLines(3);
  ASSERT_EQ(Access().SetDataSet(102, lines.get()), 1);
  EXPECT_EQ(Committed("select group_concat(id || ':' || comid || ':' || floorid || ':' || gjlb, ' ') from componentresult"),
            "1:102:9:l0 2:102:9:l1 3:102:9:l2");
  // The set passed in must show the same ids and amounts as the table, so a caller can go on using
  // it without reading again.
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(lines->GetAsInteger(Field::id_Idx, r), r);
    EXPECT_EQ(lines->GetAsInteger(Field::comid_Idx, r), 102);
    EXPECT_EQ(lines->GetAsInteger(Field::ccamount_Idx, r), 3);
  }
  // The delete runs before the ids are chosen. With the three old lines gone the table is empty,
  // so numbering starts at 1 again instead of going on at 4.
  lines = MakeLines(2);
  ASSERT_EQ(Access().SetDataSet(102, lines.get()), 1);
  EXPECT_EQ(Committed("select group_concat(id) from componentresult"), "1,2")
      << "the old lines are replaced; ids follow the largest left";
  // An empty set is a valid replacement: it removes the old lines, inserts none and still returns
  // 1.
  Lines none = MakeLines(0);
  ASSERT_EQ(Access().SetDataSet(102, none.get()), 1);
  EXPECT_EQ(Committed("select count(*) from componentresult"), "0");
  int maxId = -1;
  EXPECT_EQ(Access().GetMaxId(maxId), 1);
  EXPECT_EQ(maxId, 0);
}

TEST_F(ComponentResultTable, AFailingInsertKeepsTheOldLines) {
  AddGj(102, 3, 1, 111);
  Lines lines = MakeLines(2);
  ASSERT_EQ(Access().SetDataSet(102, lines.get()), 1);
  const std::string before = Dump("componentresult");
  // l0 goes in before l1 is refused, so the unchanged dump proves that both the delete and the
  // first insert were undone.
  Exec("create trigger no_l1 before insert on componentresult when new.gjlb = 'l1' "
       "begin select raise(abort, 'refused'); end");
  lines = MakeLines(2);
  EXPECT_EQ(Access().SetDataSet(102, lines.get()), 0);
  EXPECT_EQ(Dump("componentresult"), before);

  // A set of another layout cannot be bound and deletes nothing either.
  NDataModelDataSet other;
  other.AddField(L"gjlb", FieldType_Text, 0);
  other.InsertRow(0);
  EXPECT_EQ(Access().SetDataSet(102, &other), 0);
  EXPECT_EQ(Dump("componentresult"), before);
}

TEST_F(ComponentResultTable, WithoutTheTableNothingIsDeletedOrRead) {
  // With the table gone the accessor must report failure by 0 or a null pointer, also for the
  // cursor, and not pass off a missing table as an empty result.
  Exec("drop table componentresult");
  Access access;
  Lines lines = MakeLines(1);
  EXPECT_EQ(access.SetDataSet(102, lines.get()), 0);
  EXPECT_EQ(access.GetDataSet(102), nullptr);
  EXPECT_EQ(access.GetDataSet(), nullptr);
  EXPECT_EQ(access.DelResult(102), 0);
  CKTSQLTableCtrl* cursor = nullptr;
  EXPECT_EQ(access.GetTableCtrl(L"", L"", cursor), 0);
}

TEST_F(ComponentResultTable, LinesByFloorAndFolderLists) {
  AddGj(102, 3, 1, 111);
  AddGj(103, 3, 2, 111);
  AddGj(104, 4, 1, 111);
  Access access;
  // Stored out of order on purpose: 104 gets line id 1, yet the cursor must yield 102 first, so
  // rows follow the component and not the line id.
  for (int id : {104, 102, 103}) {
    Lines lines = MakeLines(1);
    ASSERT_EQ(access.SetDataSet(id, lines.get()), 1);
  }
  // Two empty lists select everything, but one empty list beside a filled one selects nothing.
  // Blanks around numbers and negative floors are accepted. An element that is not a whole number,
  // or an empty one between commas, refuses the whole call.
  const struct {
    const wchar_t* floors;
    const wchar_t* folders;
    const char* rows;  // null: refused
  } cases[] = {
      {L"", L"", "102 103 104 "},
      {L"3", L"", ""},
      {L"", L"1", ""},
      {L"3", L"1", "102 "},
      {L"3, 4", L" 1 ,2", "102 103 104 "},
      {L"-1,4", L"1", "104 "},
      {L"3) or (1=1", L"1", nullptr},
      {L"3,", L"1", "102 "},  // a comma at the end adds no element
      {L"3,,4", L"1", nullptr},
      {L"3", L"1.5", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(CString(c.floors).ToUtf8() + " / " + CString(c.folders).ToUtf8());
    CKTSQLTableCtrl* cursor = nullptr;
    if (!c.rows) {
      // A refused list must leave the cursor null, so the caller has nothing to delete.
      EXPECT_EQ(access.GetTableCtrl(c.floors, c.folders, cursor), 0);
      EXPECT_EQ(cursor, nullptr);
      continue;
    }
    ASSERT_EQ(access.GetTableCtrl(c.floors, c.folders, cursor), 1);
    EXPECT_EQ(Rows(cursor), c.rows);
  }
}

TEST_F(ComponentResultTable, ReadsAndSavesTheLines) {
  AddGj(102, 3, 1, 111);
  Access access;
  Lines lines = MakeLines(2);
  ASSERT_EQ(access.SetDataSet(102, lines.get()), 1);
  const Lines one(access.GetDataSet(102));
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->GetRowCount(), 2);
  // The set read for one component is detached and cannot be saved. The set of all lines, read
  // below, stays attached to its table and can write edits back.
  EXPECT_EQ(access.SaveDataSet(one.get()), 0) << "not attached";
  const Lines all(access.GetDataSet());
  ASSERT_NE(all, nullptr);
  all->SetAsString(Field::gjlb_Idx, 1, L"edited");
  EXPECT_EQ(access.SaveDataSet(all.get()), 1);
  EXPECT_EQ(Committed("select gjlb from componentresult where id = 1"), "edited");
  int count = 0;
  EXPECT_EQ(access.GetRowCount(count), 1);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(access.DelResult(102), 1);
  EXPECT_EQ(Amounts(), "");
}

// Reading and replacing a component's lines are timed under their own names,
// grouped by the accessor.
TEST_F(ComponentResultTable, ReadsAndReplacementsAreTimed) {
  AddGj(102, 3, 1, 111);
  // Timings are shared by the whole process, so entries left by earlier tests would spoil the
  // counts of 1 expected below.
  CTiming::Clear();
  Access access;
  Lines lines = MakeLines(1);
  ASSERT_EQ(access.SetDataSet(102, lines.get()), 1);
  const Lines read(access.GetDataSet(102));
  ASSERT_NE(read, nullptr);
  for (const wchar_t* label :
       {L"CAccessProject_ComponentResultTable::SetDataSet", L"CAccessProject_ComponentResultTable::GetDataSet"}) {
    CTiming::Entry entry;
    ASSERT_TRUE(CTiming::Lookup(label, entry)) << CString(label).ToUtf8();
    EXPECT_EQ(entry.count, 1);
    EXPECT_EQ(entry.group, L"CAccessProject_ComponentResultTable");
  }
}

}  // namespace
