/*
 * Checks adding and copying floors at two levels: on a floor set held in memory, where AddFloor
 * inserts a row and returns its id, and in the project database, where a new floor also brings
 * copies of the rows that depend on the floor it is made from. The in-memory tests build their
 * sets with Pending and read the order back with Ids. The database tests store three or five
 * floors in SetUp, run an operation and compare committed rows with literal text, so the expected
 * ids follow from the highest ids the fixture wrote. A refused add or copy returns -1000 and
 * leaves the data unchanged.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AccessProject_FloorTable.h"
#include "AccessProject_SwlGJJMInfoTable.h"
#include "AccessProject_SwlRoomTable.h"
#include "FloorDependentRows.h"
#include "FloorOperateFixture.h"
#include "FloorOperateRows.h"
#include "Project_FloorOperate.h"
#include "StatementCheck.h"
#include "ktcommon.h"

namespace {

using Field = CProject_FloorTable::CFieldInfo;
using floorops_test::FloorOperateFixture;

// A pending floor set, not attached: rows of (id, showid, name).
std::unique_ptr<CProject_FloorTable> Pending(const std::vector<std::tuple<int, int, const wchar_t*>>& floors) {
  auto set = std::make_unique<CProject_FloorTable>();
  set->InitFieldStr();
  for (const auto& [id, showId, name] : floors) {
    const int row = set->InsertRow(0);
    set->SetAsInteger(Field::id_Idx, row, id);
    set->SetAsInteger(Field::showid_Idx, row, showId);
    set->SetAsString(Field::lcmc_Idx, row, name);
    // tqd carries the floor's id, so a copied row tells which floor it came from: C4 can only stem
    // from floor 4.
    set->SetAsString(Field::tqd_Idx, row, CString(L"C") + CString(ktcommon::CStr(id)));
    // A new row must hold 1 here, so starting from 3 shows that the add sets cs instead of copying
    // it.
    set->SetAsInteger(Field::cs_Idx, row, 3);
  }
  return set;
}

// The ids in row order, so one comparison covers both the content and the sorting. Rows are
// numbered from 1 up to and including GetRowCount().
std::string Ids(const NDataModelDataSet& set) {
  std::string ids;
  for (int row = 1; row <= set.GetRowCount(); ++row) ids += std::to_string(set.GetAsInteger(Field::id_Idx, row)) + " ";
  return ids;
}

TEST(PendingFloorRow, CopiesTheTemplateFloorUnderTheNextIdAndName) {
  CProject_FloorOperate operate;
  // The ids are out of order and floor 1 is not on top. The new id is the maximum 7 + 1 = 8, while
  // the name continues 3~5, whose showid 300 is the highest.
  auto set = Pending({{7, 300, L"3~5"}, {1, 100, L"1"}, {4, 200, L"2"}});
  EXPECT_EQ(operate.AddFloor(set.get(), 1), 8);
  ASSERT_EQ(set->GetRowCount(), 4);
  EXPECT_EQ(Ids(*set), "1 4 7 8 ") << "left sorted on id";
  EXPECT_EQ(set->GetAsString(Field::lcmc_Idx, 4), L"6");
  EXPECT_EQ(set->GetAsInteger(Field::cs_Idx, 4), 1);
  EXPECT_EQ(set->GetAsString(Field::filename_Idx, 4), L"6.dwg");
  EXPECT_EQ(set->GetAsString(Field::tqd_Idx, 4), L"C1") << "the other columns are floor 1's";
  // showid is copied as well, so the new row sits at 100 and does not become the top floor. That
  // is why the next add is named 6 again.
  EXPECT_EQ(set->GetAsInteger(Field::showid_Idx, 4), 100);

  EXPECT_EQ(operate.AddFloor(set.get(), 4), 9);
  EXPECT_EQ(set->GetAsString(Field::tqd_Idx, 5), L"C4") << "a floor of the set is copied when asked";
  EXPECT_EQ(set->GetAsString(Field::lcmc_Idx, 5), L"6") << "the top floor by showid is still 3~5";
  EXPECT_EQ(operate.AddFloor(set.get(), 99), 10);
  EXPECT_EQ(set->GetAsString(Field::tqd_Idx, 6), L"C1") << "a floor not in the set gives floor 1's row";
}

TEST(PendingFloorRow, RefusesASetWithoutRowsOrWithoutTheFloorToCopy) {
  CProject_FloorOperate operate;
  auto empty = Pending({});
  EXPECT_EQ(operate.AddFloor(empty.get(), 1), -1000);
  EXPECT_EQ(empty->GetRowCount(), 0);
  EXPECT_EQ(operate.AddFloor(nullptr, 1), -1000);
  // Floor 5 is missing and so is floor 1, the row used in its place, which leaves nothing to copy.
  auto noFloorOne = Pending({{2, 100, L"2"}, {3, 200, L"3"}});
  EXPECT_EQ(operate.AddFloor(noFloorOne.get(), 5), -1000);
  EXPECT_EQ(noFloorOne->GetRowCount(), 2);
}

TEST(FloorRowSearch, FindsARowByItsIntegerKey) {
  auto set = Pending({{7, 300, L"7"}, {1, 100, L"1"}, {4, 200, L"4"}});
  // The call with 1 leaves the set sorted on id, and the calls with 0 then find rows in that
  // order: 7 was inserted first but is in row 3. A missing key and a null set both give -1.
  EXPECT_EQ(floorops::FindIntRow_DataSet(set.get(), Field::id, 1, 1), 1) << "the first row of the sorted order";
  EXPECT_EQ(Ids(*set), "1 4 7 ") << "sorted on the key";
  EXPECT_EQ(floorops::FindIntRow_DataSet(set.get(), Field::id, 7, 0), 3);
  EXPECT_EQ(floorops::FindIntRow_DataSet(set.get(), Field::id, 5, 0), -1);
  EXPECT_EQ(floorops::FindIntRow_DataSet(nullptr, Field::id, 1, 1), -1);
}

// The last number in the top floor's name goes up by one: 3~5 and 4/5 give 6, 3~ gives 4. B1 is
// followed by 1 with no 0 between, and -2 by -1. An empty name stays empty, and the file name is
// then just the extension.
TEST(PendingFloorRow, NameContinuesTheNumberOfTheTopFloor) {
  const struct {
    const wchar_t* top;
    const wchar_t* next;
  } cases[] = {
      {L"3~5", L"6"}, {L"4/5", L"6"}, {L"12", L"13"}, {L"B1", L"1"}, {L"-2", L"-1"}, {L"3~", L"4"}, {L"", L""},
  };
  for (const auto& c : cases) {
    CProject_FloorOperate operate;
    // showid 900 makes the tested name the top floor. Ids 1 and 2 lead to id 3, which is also the
    // new row's position.
    auto set = Pending({{1, 100, L"1"}, {2, 900, c.top}});
    ASSERT_EQ(operate.AddFloor(set.get(), 1), 3);
    EXPECT_EQ(set->GetAsString(Field::lcmc_Idx, 3), c.next) << CString(c.top).ToUtf8();
    EXPECT_EQ(set->GetAsString(Field::filename_Idx, 3), CString(c.next) + L".dwg");
  }
}

// Three stored floors whose showid values lie 1000 apart, so a new floor fits directly above the
// top one at 3000 + 1.
class AddingFloors : public FloorOperateFixture {
 protected:
  void SetUp() override {
    FloorOperateFixture::SetUp();
    AddStoredFloor(1, 1000, L"1");
    AddStoredFloor(2, 2000, L"2");
    AddStoredFloor(3, 3000, L"3");
  }
};

TEST_F(AddingFloors, StatementsPrepare) {
  // SQLite cannot prepare a statement that names a missing table, and the fixture does not create
  // these two, so they are added before the statements are checked.
  CreateTable<CProject_SwlGJJMInfoTable>(CKtDataBase::DB_Project);
  CreateTable<CProject_SwlRoomTable>(CKtDataBase::DB_Project);
  testsupport::ExpectStatementsPrepare<CAccessProject_FloorDependentRows>(CKtDataBase::DB_Project);
}

// The new ids continue each table's maximum: floorgjxxinfo ends at 302, so its copies are 303 and
// 304, and floordjmginfo ends at 3022, so its copies are 3023 to 3026, with floorgjxxid moved to
// the new parents. comfolder differs: 101 and 102 repeat on each floor, so parentid 101 stays
// valid as it is.
TEST_F(AddingFloors, ANewFloorCopiesFloorOneWithEveryDependentRow) {
  CProject_FloorOperate operate;
  EXPECT_EQ(operate.AddFloor(), 4);
  EXPECT_EQ(Rows("floor", "id, showid, lcmc, cs, filename, tqd, cg", "id=4"), "4|3001|'4'|1|'4.dwg'|'C31'|'3000'\n")
      << "named and placed above the top floor, its other columns floor 1's";
  EXPECT_EQ(Rows("floorgjxxinfo", "id, floorid, comtype, tqd", "floorid=4"), "303|4|100|'C30'\n304|4|202|'C30'\n");
  EXPECT_EQ(Rows("floordjmginfo", "id, floorgjxxid, ganjinmode, mgz", "floorgjxxid in (303, 304)"),
            "3023|303|1|'35*d'\n3024|303|1|'40*d'\n3025|304|1|'30*d'\n3026|304|0|'31*d'\n");
  EXPECT_EQ(Rows("comfolder", "comfolderid, floorid, foldername, parentid", "floorid=4"),
            "101|4|'梁'|0\n102|4|'柱'|101\n");
  EXPECT_EQ(Rows("floorbgmode", "id, floorid, comtype, bgmode", "floorid=4"), "33|4|101|1\n34|4|102|0\n");
  EXPECT_EQ(Rows("layerinfo", "id, floorid, comtype, color", "floorid=4"), "33|4|101|1\n34|4|102|7\n");
  EXPECT_EQ(Rows("drawindex", "id, floorid, comtype", "floorid=4"), "33|4|101\n34|4|102\n");
  // The ids follow 132, but showid is copied, so 133 still has 111. Blobs must arrive byte for
  // byte, including the leading 00, and NULL must stay NULL.
  EXPECT_EQ(Rows("components", "id, comname, floorid, comtype, comparms, qddedata, vectorparms, showid", "floorid=4"),
            "133|'KL1'|4|101|X'00010203FF'|X'AA'|X'BB01'|111\n134|'KZ1'|4|201|X'0405'|NULL|NULL|112\n");
  EXPECT_EQ(Rows("ownganjinvector", "id", "id > 132"), "") << "the single-floor add copies no own diagram";
  EXPECT_EQ(Committed("select count(*) from graphicsresult"), "3") << "no result is copied";
  // Two template rows with floorid -1 and two rows for each of four floors make 10.
  EXPECT_EQ(Committed("select count(*) from floorbgmode"), "10") << "the template table stays in step";
}

TEST_F(AddingFloors, NewIdsFollowTheTableMaximumHoweverManyRowsAFloorHas) {
  // Floor 1 with 150 rebar settings rows: floor id x 100 + n would run into
  // the next floor's ids.
  std::string sql = "begin;";
  // Ids 1003 to 1150 join 101 and 102, which gives floor 1 its 150 rows and the table a maximum of
  // 1150. The first copy therefore starts at 1151 and the second at 1301.
  for (int n = 3; n <= 150; ++n)
    sql += "insert into floorgjxxinfo(id, floorid, comtype) values (" + std::to_string(1000 + n) + ", 1, 100);";
  // One transaction around the inserts; without it SQLite would commit each of the 148 by itself.
  RunSql((sql + "commit;").c_str());
  CProject_FloorOperate operate;
  ASSERT_EQ(operate.AddFloor(), 4);
  EXPECT_EQ(Committed("select count(*) from floorgjxxinfo where floorid=4"), "150");
  EXPECT_EQ(Committed("select min(id) || '-' || max(id) from floorgjxxinfo where floorid=4"), "1151-1300");
  ASSERT_EQ(operate.AddFloor(), 5);
  EXPECT_EQ(Committed("select min(id) || '-' || max(id) from floorgjxxinfo where floorid=5"), "1301-1450");
  // Three floors with 150 rows, plus two rows each for floors 2 and 3.
  EXPECT_EQ(Committed("select count(*) from floorgjxxinfo"), "454");
  EXPECT_EQ(Rows("floor", "id, lcmc, showid", "id=5"), "5|'5'|3002\n") << "each new floor its own name and place";
}

TEST_F(AddingFloors, TheFirstComponentCopiedIntoASmallTableGets102) {
  // The highest id left is 50, so the maximum plus one would be 51, yet the copy must get 102.
  // Component B belongs to floor 2 and is not copied.
  RunSql(
      "delete from components; delete from ownganjinvector;"
      "insert into components(id, comname, floorid, comtype) values (50, 'A', 1, 101), (7, 'B', 2, 101)");
  CProject_FloorOperate operate;
  ASSERT_EQ(operate.AddFloor(), 4);
  EXPECT_EQ(Rows("components", "id, comname", "floorid=4"), "102|'A'\n");
}

TEST_F(AddingFloors, WithoutFloorOneNothingIsAdded) {
  // Floor 1 is the source for AddFloor(), so having floors 2 and 3 is not enough.
  RunSql("delete from floor where id=1");
  const std::string before = Content();
  CProject_FloorOperate operate;
  EXPECT_EQ(operate.AddFloor(), -1000);
  EXPECT_EQ(Content(), before);
}

TEST_F(AddingFloors, AFailedWriteLeavesTheProjectAsItWas) {
  // Content() lists tables only, so the trigger itself does not count as a difference.
  RunSql("create trigger refuse before insert on components begin select raise(abort, 'refused'); end");
  const std::string before = Content();
  CProject_FloorOperate operate;
  EXPECT_EQ(operate.AddFloor(), -1000);
  EXPECT_EQ(Content(), before);
  RunSql("drop trigger refuse");
  // The same object is used again on purpose: a transaction left open by the refused call would
  // get in the way, and a leftover floor row would shift the id from 4.
  EXPECT_EQ(operate.AddFloor(), 4) << "the object is idle again";
}

TEST_F(AddingFloors, RebarSettingsOfFloorOneForAnExistingFloor) {
  // The settings go together with the rows that hang on them, so the maxima fall to 202 and 2022
  // and the new ids start at 203 and 2023.
  RunSql("delete from floorgjxxinfo where floorid=3; delete from floordjmginfo where floorgjxxid in (301, 302)");
  CProject_FloorOperate operate;
  EXPECT_EQ(operate.AddFloorGjxxInfo_Extern(3), 1);
  EXPECT_EQ(Rows("floorgjxxinfo", "id, floorid, comtype", "floorid=3"), "203|3|100\n204|3|202\n");
  EXPECT_EQ(Committed("select group_concat(id || ':' || floorgjxxid, ' ') from floordjmginfo where floorgjxxid > 202"),
            "2023:203 2024:203 2025:204 2026:204");
  EXPECT_EQ(Committed("select count(*) from comfolder where floorid=3"), "2") << "nothing but the settings";
}

// Five floors, with floor 3 made to differ from the others in one elevation mode and one layer. A
// copy taken from floor 1 or from the template would show in these values.
class CopyingFloors : public FloorOperateFixture {
 protected:
  void SetUp() override {
    FloorOperateFixture::SetUp();
    for (int id = 1; id <= 5; ++id) AddStoredFloor(id, id * 1000, CString(ktcommon::CStr(id)));
    RunSql(
        "update floorbgmode set bgmode=9 where floorid=3 and comtype=102;"
        "update layerinfo set layer='三层柱' where floorid=3 and comtype=102");
  }
};

TEST_F(CopyingFloors, TheCopyTakesTheCopiedFloorsRowsUnderNewIds) {
  // Leaves out id and floorid, the columns that must change. vectorparms ends in the floor's
  // digit, which sets floor 3's beam apart from those of the other floors.
  const std::string floorThree = Rows("components", "comname, comtype, comparms, qddedata, vectorparms", "floorid=3");
  CProject_FloorOperate operate;
  EXPECT_EQ(operate.CopyFloor(3), 6);
  // The copy goes on top of the building, at 5000 + 1, and not next to floor 3. Its name continues
  // floor 5's, while C33 comes from floor 3.
  EXPECT_EQ(Rows("floor", "id, showid, lcmc, cs, filename, tqd", "id=6"), "6|5001|'6'|1|'6.dwg'|'C33'\n")
      << "floor 3's row with its own id, name and place";
  EXPECT_EQ(Rows("floorgjxxinfo", "id, floorid", "floorid=6"), "503|6\n504|6\n");
  EXPECT_EQ(Committed("select group_concat(id || ':' || floorgjxxid || ':' || mgz, ' ') from floordjmginfo where "
                      "floorgjxxid in (503, 504)"),
            "5023:503:35*d 5024:503:40*d 5025:504:30*d 5026:504:31*d");
  EXPECT_EQ(Rows("comfolder", "comfolderid", "floorid=6"), "101\n102\n");
  EXPECT_EQ(Rows("components", "id", "floorid=6"), "153\n154\n");
  EXPECT_EQ(Rows("components", "comname, comtype, comparms, qddedata, vectorparms", "floorid=6"), floorThree)
      << "identical names, types and blobs";
  EXPECT_EQ(Rows("components", "id", "floorid=3"), "131\n132\n") << "the copied floor is unchanged";
  EXPECT_EQ(Rows("floorbgmode", "comtype, bgmode", "floorid=6"), "101|3\n102|9\n")
      << "elevation modes of the copied floor";
  EXPECT_EQ(Rows("layerinfo", "layer", "floorid=6 and comtype=102"), "'三层柱'\n");
  EXPECT_EQ(Rows("drawindex", "id, comtype", "floorid=6"), "53|101\n54|102\n");
  EXPECT_EQ(Committed("select count(*) from ownganjinvector"), "5") << "no own diagram is copied";
  EXPECT_EQ(Committed("select count(*) from editotheritem"), "5") << "no extra item is copied";
}

TEST_F(CopyingFloors, AFloorThatDoesNotExistIsNotCopied) {
  const std::string before = Content();
  CProject_FloorOperate operate;
  // There is no fallback to floor 1 here, unlike an add to a pending set that is asked for an
  // unknown floor.
  EXPECT_EQ(operate.CopyFloor(42), -1000);
  EXPECT_EQ(Content(), before);
}

}  // namespace
