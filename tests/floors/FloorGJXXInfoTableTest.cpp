/*
 * Checks the settings kept per floor and component category in floorgjxxinfo, and the anchorage
 * and lap rows in floordjmginfo that hang on them. The two tables join through floorgjxxid, and
 * each anchorage row also belongs to a rebar mode, 0 for the 03G rules and 1 for the 11G rules, so
 * lookups go from floor and category to a settings row and then by mode, grade and diameter class
 * to a text. A component type must first be converted to its category, which the mapping tests pin
 * down. The rest covers column resets, copying between floors with rollback, and saving edited
 * rows.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AccessProject_FloorDJMGInfoTable.h"
#include "AccessProject_FloorGJXXInfoTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "ConnectManager.h"
#include "FloorsFixture.h"
#include "StatementCheck.h"
#include "VQComponentManager.h"

namespace {

using floortest::Row;
using Kind = CKtDataBase;
using Gjxx = CProject_FloorGJXXInfoTable;
using Mg = CProject_FloorDJMGInfoTable;
using Access = CAccessProject_FloorGJXXInfoTable;

// The list is taken by value so that the three key cells can be put in front without touching the
// caller's cells.
std::vector<CString> GjxxRow(int id, int floorId, int category, floortest::Cells more = {}) {
  more.insert(
      more.begin(),
      {{L"id", ktcommon::CStr(id)}, {L"floorid", ktcommon::CStr(floorId)}, {L"comtype", ktcommon::CStr(category)}});
  return Row<Gjxx>(more);
}

// The parent is the id of a floorgjxxinfo row. The diameter class is a code and not a diameter: 20
// stands for up to 25, 30 for above 25 and 0 for no class. mgz holds the anchorage and djz the
// lap.
std::vector<CString> MgRow(int id, int parent, int mode, const wchar_t* grade, int diameterClass, const wchar_t* mgz,
                           const wchar_t* djz) {
  return Row<Mg>({{L"id", ktcommon::CStr(id)},
                  {L"floorgjxxid", ktcommon::CStr(parent)},
                  {L"ganjinmode", ktcommon::CStr(mode)},
                  {L"gjindex", grade},
                  {L"zjinfo", ktcommon::CStr(diameterClass)},
                  {L"mgz", mgz},
                  {L"djz", djz}});
}

class FloorGjxx : public floortest::FloorsFixture {
 protected:
  // Both tables are created even when one stays empty. A test that skips this call runs without
  // them and so meets the read failures.
  void Tables(const testsupport::Rows& gjxx, const testsupport::Rows& mg = {}) {
    CreateTable<Gjxx>(Kind::DB_Project, gjxx);
    CreateTable<Mg>(Kind::DB_Project, mg);
  }
};

TEST_F(FloorGjxx, StatementsPrepareAndTablesHaveTheirIndexes) {
  Tables({});
  testsupport::ExpectStatementsPrepare<CAccessProject_FloorGJXXInfoTable>(Kind::DB_Project);
  testsupport::ExpectStatementsPrepare<CAccessProject_FloorDJMGInfoTable>(Kind::DB_Project);
  EXPECT_EQ(Committed("select count(*) from sqlite_master where type='index' and name in "
                      "('floorgjxxInfo_Index', 'floordjmginfo_index')"),
            "2");
  // Here index 0 has no statement, so the numbering of this class starts above it.
  EXPECT_TRUE(CAccessProject_FloorDJMGInfoTable::GetSQL(0).empty());
  EXPECT_TRUE(CAccessProject_FloorDJMGInfoTable::GetSQL(4).empty());
}

TEST(FloorGjxxCategory, ComponentTypesMapToTheirCategory) {
  // The category is not simply the type's hundreds: 203 and 111 go to 300, 104 goes to 500, and
  // 102 and 202 keep categories of their own. Single types break a run, such as 1109, which gives
  // 900 between 1108 and 1110 at 400. Unknown types end at 900, but -1 stays -1.
  struct Case {
    int type;
    int category;
  } const cases[] = {{-1, -1},    {100, 100},  {108, 100}, {109, 100}, {102, 102},  {110, 105},
                     {204, 200},  {202, 202},  {203, 300}, {111, 300}, {309, 300},  {310, 900},
                     {311, 900},  {312, 300},  {603, 300}, {407, 400}, {1101, 400}, {1108, 400},
                     {1109, 900}, {1110, 400}, {104, 500}, {511, 500}, {1208, 500}, {1209, 900},
                     {1210, 500}, {103, 900},  {106, 900}, {900, 900}, {902, 900},  {0, 900}};
  for (const Case& c : cases) EXPECT_EQ(Access::ConvertComType(c.type), c.category) << c.type;
}

TEST(FloorGjxxCategory, RebarComponentTypesMapToTheirCategory) {
  // The same number can mean another category here: 111 gives 100, not 300, and -1 gives 900. The
  // pairs sit at the edges of runs, for example 417 at 400, 418 and 419 at 500, 420 and 421 at
  // 900, then 422 at 500 again.
  struct Case {
    int type;
    int category;
  } const cases[] = {{111, 100}, {116, 100}, {144, 100}, {199, 100}, {121, 102}, {125, 102}, {211, 200},
                     {240, 200}, {241, 200}, {299, 200}, {221, 202}, {223, 202}, {231, 300}, {313, 300},
                     {324, 300}, {399, 300}, {411, 400}, {417, 400}, {131, 500}, {418, 500}, {419, 500},
                     {422, 500}, {538, 500}, {550, 500}, {571, 500}, {583, 500}, {599, 500}, {-1, 900},
                     {420, 900}, {421, 900}, {600, 900}, {145, 900}, {100, 900}};
  for (const Case& c : cases) EXPECT_EQ(Access::ConvertComType_Gj(c.type), c.category) << c.type;
}

TEST_F(FloorGjxx, SettingsOfAFloorAndCategory) {
  // Two rows share floor 2 and category 100 with different tqd values, so the getters have to
  // settle on one; the third row tests the floor condition.
  Tables(
      {GjxxRow(201, 2, 100,
               {{L"tqd", L"C30"}, {L"zdj", L"Z"}, {L"sjdj", L"S"}, {L"jdff", L"J"}, {L"ldzg", L"L"}, {L"bhc", L"25"}}),
       GjxxRow(202, 2, 100, {{L"tqd", L"C40"}}), GjxxRow(203, 3, 100, {{L"tqd", L"C20"}})});
  CString text = L"kept";
  EXPECT_EQ(CProjectFloorGjxxOpr::GetSpecifyTQD(2, 100, text), 1);
  EXPECT_EQ(text, L"C30") << "the first row of the pair";
  EXPECT_EQ(CProjectFloorGjxxOpr::GetSpecifyZDJ(2, 100, text), 1);
  EXPECT_EQ(text, L"Z");
  EXPECT_EQ(CProjectFloorGjxxOpr::GetSpecifySJDJ(2, 100, text), 1);
  EXPECT_EQ(text, L"S");
  EXPECT_EQ(CProjectFloorGjxxOpr::GetSpecifyJDFF(2, 100, text), 1);
  EXPECT_EQ(text, L"J");
  EXPECT_EQ(CProjectFloorGjxxOpr::GetSpecifyLDZG(2, 100, text), 1);
  EXPECT_EQ(text, L"L");
  // The cover is read through two overloads, one into a number and one into a text.
  int cover = 0;
  EXPECT_EQ(CProjectFloorGjxxOpr::GetSpecifyBHC(2, 100, cover), 1);
  EXPECT_EQ(cover, 25);
  CString coverText;
  EXPECT_EQ(CProjectFloorGjxxOpr::GetSpecifyBHC(2, 100, coverText), 1);
  EXPECT_EQ(coverText, L"25");

  EXPECT_EQ(CProjectFloorGjxxOpr::GetSpecifyTQD(2, 200, text), 0);
  // A miss leaves the text as it was, here the "L" of the last successful read.
  EXPECT_EQ(text, L"L");
  // The text form of the cover differs from the other getters: on a miss it writes "0".
  EXPECT_EQ(CProjectFloorGjxxOpr::GetSpecifyBHC(9, 100, coverText), 0);
  EXPECT_EQ(coverText, L"0");

  // Reading the rows themselves gives both rows of the pair, in a set the caller owns.
  std::unique_ptr<Gjxx> rows(Access().GetDataSet(2, 100));
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->GetRowCount(), 2);
}

TEST_F(FloorGjxx, CorrectionFactorsApplyOnlyOutsideThe03GRules) {
  Tables({GjxxRow(201, 2, 100,
                  {{L"sel_rdgjxs", L"1"}, {L"rdgjxs", L"1.25"}, {L"sel_bhchdxs", L"0"}, {L"bhchdxs", L"0.8"}})});
  // Both factors start at 0, so a 1.0 below must have been written by the call.
  double f1 = 0;
  double f2 = 0;
  SetRebarMode(1);
  // A factor counts only when its sel_ column is 1: 1.25 is taken, while the stored 0.8 is ignored
  // and gives 1.0.
  EXPECT_EQ(CProjectFloorGjxxOpr::GetFloorGJXX_XZXS(2, 100, f1, f2), 1);
  EXPECT_EQ(f1, 1.25);
  EXPECT_EQ(f2, 1.0);
  // Without a row the call returns 0 but still sets both factors to the neutral 1.0, so no value
  // from the previous call lingers.
  EXPECT_EQ(CProjectFloorGjxxOpr::GetFloorGJXX_XZXS(9, 100, f1, f2), 0);
  EXPECT_EQ(f1, 1.0);
  EXPECT_EQ(f2, 1.0);

  SetRebarMode(0);
  f1 = f2 = 0;
  EXPECT_EQ(CProjectFloorGjxxOpr::GetFloorGJXX_XZXS(2, 100, f1, f2), 1);
  EXPECT_EQ(f1, 1.0);
  EXPECT_EQ(f2, 1.0);
  EXPECT_EQ(CProjectFloorGjxxOpr::GetFloorGJXX_XZXS(9, 100, f1, f2), 1) << "mode 0 reads no row";
}

TEST_F(FloorGjxx, AnchorageAndLapOfTheProjectsMode) {
  // Each further row differs from the first in at least one part of the key: row 2 in the class,
  // row 3 in the mode, row 4 in the parent, row 5 in grade and class. A lookup that dropped a
  // condition could then return another row's text.
  Tables({GjxxRow(201, 2, 100), GjxxRow(202, 2, 300)},
         {MgRow(1, 201, 1, L"3", 20, L"35*d", L"49*d"), MgRow(2, 201, 1, L"3", 30, L"38*d", L"53*d"),
          MgRow(3, 201, 0, L"3", 20, L"30*d", L"42*d"), MgRow(4, 202, 1, L"3", 20, L"99*d", L"99*d"),
          MgRow(5, 201, 1, L"7", 0, L"20*d", L"28*d")});
  Access access;
  CString value;
  SetRebarMode(1);
  // Floor 2 and category 100 lead to settings row 201, then mode 1, grade "3" and class 20 lead to
  // anchorage row 1, whose mgz is 35*d.
  EXPECT_EQ(access.GetMG_DJInfo(2, 100, L"3", Mg::GJZJ_LE25, 1, value), 1);
  EXPECT_EQ(value, L"35*d");
  EXPECT_EQ(access.GetMG_DJInfo(2, 100, L"3", Mg::GJZJ_LE25, 0, value), 1);
  EXPECT_EQ(value, L"49*d");
  EXPECT_EQ(access.GetMG_DJInfo(2, 100, L"3", Mg::GJZJ_GT25, 2, value), 1);
  EXPECT_EQ(value, L"53*d") << "any flag but 1 reads the lap";
  EXPECT_EQ(access.GetMG_DJInfo(2, 100, L"7", Mg::GJZJ_None, 1, value), 1);
  EXPECT_EQ(value, L"20*d");
  SetRebarMode(0);
  EXPECT_EQ(access.GetMG_DJInfo(2, 100, L"3", Mg::GJZJ_LE25, 1, value), 1);
  EXPECT_EQ(value, L"30*d");
  value = L"kept";
  // Mode 0 has just the class 20 row under this parent; the lookup does not fall back to the other
  // mode's 38*d.
  EXPECT_EQ(access.GetMG_DJInfo(2, 100, L"3", Mg::GJZJ_GT25, 1, value), 0);
  EXPECT_EQ(access.GetMG_DJInfo(2, 200, L"3", Mg::GJZJ_LE25, 1, value), 0);
  EXPECT_EQ(value, L"kept");
}

TEST_F(FloorGjxx, ColumnResetLeavesOutCategoriesAndOtherFloors) {
  Tables({GjxxRow(201, 2, 100), GjxxRow(202, 2, 105), GjxxRow(203, 2, 202), GjxxRow(204, 2, -1), GjxxRow(205, 2, 300),
          GjxxRow(301, 3, 100)});
  CUIntArray leftOut;
  // The ids are stored unsigned, so -1 becomes a very large number and must still match the stored
  // category -1. The list is also out of order, so the exclusion may not rely on sorting.
  for (int category : {-1, 202, 105}) leftOut.Add(static_cast<UINT>(category));
  EXPECT_EQ(Access().ReSetTQd(2, L"C35", leftOut), 1);
  EXPECT_EQ(Committed("select group_concat(id) from (select id from floorgjxxinfo where tqd='C35' order by id)"),
            "201,205");
  // An empty list leaves nothing out: all five rows of floor 2 change, the -1 row included, and
  // floor 3 stays as it was.
  EXPECT_EQ(Access().ReSetSjdj(2, L"S", CUIntArray()), 1);
  EXPECT_EQ(Committed("select count(*) from floorgjxxinfo where sjdj='S'"), "5");
  EXPECT_EQ(Access().ReSetZdj(9, L"Z", CUIntArray()), 1) << "a floor without rows writes nothing";
  EXPECT_EQ(Committed("select count(*) from floorgjxxinfo where zdj='Z'"), "0");
}

// Floor 1 is the source; floor 2 has its rows in another order of categories
// and fewer anchorage rows; floor 3 has one row fewer.
class FloorGjxxCopy : public FloorGjxx {
 protected:
  void SetUp() override {
    FloorGjxx::SetUp();
    // Every text differs between source and targets, so a copied value can be traced to its row.
    // Under category 100 the source has class 20 before class 30, while floor 2 has them the other
    // way round, so pairing by position would give wrong results.
    Tables({GjxxRow(101, 1, 100, {{L"tqd", L"C40"}, {L"bhc", L"30"}}), GjxxRow(102, 1, 200, {{L"tqd", L"C45"}}),
            GjxxRow(201, 2, 200, {{L"tqd", L"C20"}}), GjxxRow(202, 2, 100, {{L"tqd", L"C25"}, {L"bhc", L"15"}}),
            GjxxRow(301, 3, 100, {{L"tqd", L"C30"}})},
           {MgRow(1, 101, 1, L"3", 20, L"35*d", L"49*d"), MgRow(2, 101, 1, L"3", 30, L"38*d", L"53*d"),
            MgRow(3, 101, 0, L"3", 20, L"30*d", L"42*d"), MgRow(4, 102, 1, L"3", 20, L"44*d", L"62*d"),
            MgRow(10, 202, 1, L"3", 30, L"1*d", L"1*d"), MgRow(11, 202, 1, L"3", 20, L"2*d", L"2*d"),
            MgRow(12, 201, 1, L"3", 20, L"5*d", L"5*d"), MgRow(13, 301, 1, L"3", 20, L"7*d", L"7*d")});
  }
  static CUIntArray Ids(std::initializer_list<int> values) {
    CUIntArray ids;
    for (int v : values) ids.Add(static_cast<UINT>(v));
    return ids;
  }
};

TEST_F(FloorGjxxCopy, ChosenCategoriesTakeTheSourcesSettingsPairedByCategory) {
  // The arguments are the source floor, the target floors and the categories. Row 10 has class 30
  // and takes 38*d from source row 2; row 11 has class 20 and takes 35*d from row 1. Floor 3 has
  // one settings row against the source's two and is skipped, yet the call still returns 1.
  EXPECT_EQ(Access().CopyFloorComTypeInfo(1, Ids({2, 3}), Ids({100})), 1);
  // Floor 2's category 100 row (id 202, second by id) takes floor 1's first row.
  EXPECT_EQ(Committed("select floorid || ',' || comtype || ',' || tqd || ',' || bhc from floorgjxxinfo where id=202"),
            "2,100,C40,30");
  EXPECT_EQ(Committed("select tqd from floorgjxxinfo where id=201"), "C20") << "category 200 was not chosen";
  EXPECT_EQ(Committed("select tqd from floorgjxxinfo where id=301"), "C30") << "floor 3 has another row count";
  // Anchorage rows pair by mode, grade and class; the source's mode-0 row has no partner.
  EXPECT_EQ(
      Committed("select group_concat(mgz) from (select mgz from floordjmginfo where floorgjxxid=202 order by id)"),
      "38*d,35*d");
  EXPECT_EQ(Committed("select count(*) from floordjmginfo where floorgjxxid=202"), "2") << "nothing inserted";
  EXPECT_EQ(Committed("select mgz from floordjmginfo where id=12"), "5*d");
  EXPECT_EQ(Committed("select mgz from floordjmginfo where id=13"), "7*d");
}

TEST_F(FloorGjxxCopy, AFailingWriteLeavesEveryFloorAsItWas) {
  // The target's rows are written after its anchorage rows: fail there.
  Exec(Kind::DB_Project,
       L"create trigger no_floor2 before update on floorgjxxinfo when new.floorid=2 "
       L"begin select raise(abort, 'refused'); end");
  // The anchorage updates have already gone through when the trigger refuses the settings row, so
  // both tables must be rolled back together.
  EXPECT_EQ(Access().CopyFloorComTypeInfo(1, Ids({2}), Ids({100, 200})), 0);
  EXPECT_EQ(Committed("select group_concat(tqd) from (select tqd from floorgjxxinfo where floorid=2 order by id)"),
            "C20,C25");
  EXPECT_EQ(Committed("select group_concat(mgz) from (select mgz from floordjmginfo where id >= 10 order by id)"),
            "1*d,2*d,5*d,7*d");
}

TEST_F(FloorGjxx, RowsAndAnchorageUnderTheModeOfTheProjectSettings) {
  Tables({GjxxRow(201, 2, 100), GjxxRow(202, 2, 100), GjxxRow(203, 2, 300)},
         {MgRow(1, 201, 1, L"3", 20, L"a", L""), MgRow(2, 202, 0, L"3", 20, L"b", L""),
          MgRow(3, 203, 1, L"3", 20, L"c", L"")});
  // The settings table exists but is empty, so the first read finds no mode and takes the default.
  CreateTable<CProject_ProjectInfoTable>(Kind::DB_Project);
  Access access;
  // The call hands back two sets through these pointers, and the caller has to free both.
  NDataModelDataSet* rows = nullptr;
  NDataModelDataSet* anchorage = nullptr;
  // No "GangJinMode" setting: the 03G rules.
  ASSERT_EQ(access.GetFloorGJXXInfoDataSet(2, 100, rows, anchorage), 1);
  std::unique_ptr<NDataModelDataSet> ownRows(rows);
  std::unique_ptr<NDataModelDataSet> ownAnchorage(anchorage);
  EXPECT_EQ(ownRows->GetRowCount(), 2);
  // The anchorage is gathered for both settings rows, 201 and 202, and then limited to mode 0,
  // which leaves row 2 with "b".
  ASSERT_EQ(ownAnchorage->GetRowCount(), 1);
  EXPECT_EQ(ownAnchorage->GetAsString(Mg::CFieldInfo::mgz, 1), L"b");

  ASSERT_EQ(CVQComponentManager::Instance()->GetProjectGangJinMode(), 0);
  Exec(Kind::DB_Project, L"insert into projectinfo(id, parmname, parmvalue) values (1, 'GangJinMode', '1')");
  // The manager keeps the mode it read; the project setting is read anew.
  ASSERT_EQ(access.GetFloorGJXXInfoDataSet(2, 100, rows, anchorage), 1);
  // reset frees the sets of the first call before taking over the new ones.
  ownRows.reset(rows);
  ownAnchorage.reset(anchorage);
  ASSERT_EQ(ownAnchorage->GetRowCount(), 1);
  // Mode 1 now selects "a". Row 3 has that mode too but belongs to category 300, so it stays out.
  EXPECT_EQ(ownAnchorage->GetAsString(Mg::CFieldInfo::mgz, 1), L"a");
}

TEST_F(FloorGjxx, RowsThatCannotBeReadFailCleanly) {
  Access access;
  // The pointers start at some non-null address that is never dereferenced, so the nulls checked
  // below must have been set by the call.
  NDataModelDataSet* rows = reinterpret_cast<NDataModelDataSet*>(&access);
  NDataModelDataSet* anchorage = rows;
  EXPECT_EQ(access.GetFloorGJXXInfoDataSet(2, 100, rows, anchorage), 0);
  EXPECT_EQ(rows, nullptr);
  EXPECT_EQ(anchorage, nullptr);
  EXPECT_EQ(access.GetDataSet(), nullptr);
  EXPECT_EQ(access.ReSetTQd(2, L"C30", CUIntArray()), 0);
  EXPECT_EQ(access.CopyFloorComTypeInfo(1, CUIntArray(), CUIntArray()), 0);
}

// ---- anchorage and lap rows

TEST(FloorDjmgNames, GradeAndDiameterClassNames) {
  using A = CAccessProject_FloorDJMGInfoTable;
  // The index is a text, and the same one names different grades by mode: "1" is HPB300 under mode
  // 1 and HPB235 under mode 0. The mode 0 list also ends one earlier, at "6", so "7" gives an
  // empty name there.
  EXPECT_EQ(A::GetFloorDJMG_ChangeGJName(1, L"1"), L"HPB300[A]");
  EXPECT_EQ(A::GetFloorDJMG_ChangeGJName(1, L"4"), L"HRB500[E]、HRBF500[EF]");
  EXPECT_EQ(A::GetFloorDJMG_ChangeGJName(2, L"7"), L"其他") << "any mode but 0 names the 11G grades";
  EXPECT_EQ(A::GetFloorDJMG_ChangeGJName(0, L"1"), L"HPB235[A]");
  EXPECT_EQ(A::GetFloorDJMG_ChangeGJName(0, L"4"), L"冷轧带肋[G]");
  EXPECT_EQ(A::GetFloorDJMG_ChangeGJName(0, L"6"), L"其他");
  EXPECT_EQ(A::GetFloorDJMG_ChangeGJName(0, L"7"), L"");
  EXPECT_EQ(A::GetFloorDJMG_ChangeGJName(1, L"8"), L"");
  EXPECT_EQ(A::GetFloorDJMG_ChangeGJName(1, L"03"), L"") << "indexes compare as whole texts";
  // The first argument makes no difference to the class name. 25 gives an empty text because the
  // second argument must be one of the class codes, not a diameter.
  EXPECT_EQ(A::GetFloorDJMG_ChangeGJZJ(5, 20), L"<=25");
  EXPECT_EQ(A::GetFloorDJMG_ChangeGJZJ(-1, 30), L">25");
  EXPECT_EQ(A::GetFloorDJMG_ChangeGJZJ(0, 0), L"");
  EXPECT_EQ(A::GetFloorDJMG_ChangeGJZJ(0, 25), L"");
}

TEST_F(FloorGjxx, AnchorageRowsByParentAndMode) {
  // The settings table is left empty on purpose: these reads go by the parent id alone and do not
  // need the parent row.
  Tables({}, {MgRow(1, 201, 1, L"1", 0, L"a", L""), MgRow(2, 201, 0, L"1", 0, L"b", L""),
              MgRow(3, 202, 1, L"1", 0, L"c", L"")});
  CAccessProject_FloorDJMGInfoTable access;
  std::unique_ptr<NDataModelDataSet> none(access.GetDataSet(CUIntArray(), 1));
  ASSERT_NE(none, nullptr) << "an empty id list gives an empty set";
  EXPECT_EQ(none->GetRowCount(), 0);
  CUIntArray ids;
  ids.Add(201);
  ids.Add(202);
  // Both parents count, but mode 1 leaves out row 2, so rows 1 and 3 remain.
  std::unique_ptr<NDataModelDataSet> mode1(access.GetDataSet(ids, 1));
  ASSERT_NE(mode1, nullptr);
  EXPECT_EQ(mode1->GetRowCount(), 2);
  std::unique_ptr<Mg> one(access.GetDataSet(201, 0));
  ASSERT_NE(one, nullptr);
  ASSERT_EQ(one->GetRowCount(), 1);
  EXPECT_EQ(one->GetAsString(Mg::CFieldInfo::mgz, 1), L"b");
  // Without a mode argument the rows of both modes come back.
  std::unique_ptr<Mg> both(access.GetFloorGJXXID_DataSet(201));
  ASSERT_NE(both, nullptr);
  EXPECT_EQ(both->GetRowCount(), 2);
  int maxId = 0;
  EXPECT_EQ(access.GetTable_MaxID(maxId), 1);
  EXPECT_EQ(maxId, 3);

  EXPECT_EQ(access.DeleteInfo_FloorGJXX(201), 1);
  EXPECT_EQ(Committed("select group_concat(id) from floordjmginfo"), "3") << "both modes of the parent go";
}

TEST_F(FloorGjxx, EditedAnchorageTextsReachOnlyStoredRowsOfTheParent) {
  Tables({}, {MgRow(7, 201, 1, L"3", 20, L"35*d", L"49*d"), MgRow(8, 201, 1, L"3", 30, L"38*d", L"53*d"),
              MgRow(9, 202, 1, L"3", 20, L"40*d", L"56*d")});
  CAccessProject_FloorDJMGInfoTable access;
  std::unique_ptr<Mg> edited(access.GetDataSet());
  ASSERT_EQ(edited->GetRowCount(), 3);
  edited->SetAsString(Mg::CFieldInfo::mgz, 1, L"36*d");  // id 7
  edited->SetAsString(Mg::CFieldInfo::mgz, 3, L"41*d");  // id 9, another parent
  // The added row names the right parent but has id -1, which no stored row has, so saving must
  // pass over it.
  const int added = edited->InsertRow(0);
  edited->SetAsInteger(Mg::CFieldInfo::id, added, -1);
  edited->SetAsInteger(Mg::CFieldInfo::floorgjxxid, added, 201);
  edited->SetAsString(Mg::CFieldInfo::mgz, added, L"new");

  // Row 1 of the set supplies the parent, 201. Ids 7 and 8 are written, the edit to id 9 is
  // dropped because its parent is 202, and the added row is not inserted; the call still counts as
  // a success.
  EXPECT_EQ(access.SaveMGDJDataSet(edited.get(), 1), 1);
  EXPECT_EQ(Committed("select group_concat(mgz) from (select mgz from floordjmginfo order by id)"), "36*d,38*d,40*d");
  EXPECT_EQ(Committed("select count(*) from floordjmginfo"), "3");

  EXPECT_EQ(access.SaveMGDJDataSet(edited.get(), 0), 0) << "a row out of range";
  // The set has 4 rows with the added one, so 5 is just past the end.
  EXPECT_EQ(access.SaveMGDJDataSet(edited.get(), 5), 0);
  std::unique_ptr<Mg> empty(access.GetDataSet());
  // Deleting from the last row down keeps the numbers of the remaining rows from shifting.
  for (int r = empty->GetRowCount(); r >= 1; --r) empty->DeleteRow(r);
  EXPECT_EQ(access.SaveMGDJDataSet(empty.get(), 1), 0);
  EXPECT_EQ(access.SaveMGDJDataSet(nullptr, 1), 0);
}

TEST_F(FloorGjxx, AnchorageTableWithoutConnectionGivesAnEmptySet) {
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_Project));
  CAccessProject_FloorDJMGInfoTable access;
  // Reading the whole table without a connection gives an empty set that can be used without a
  // null check, whereas the read by parent and mode below returns null.
  std::unique_ptr<Mg> all(access.GetDataSet());
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->GetRowCount(), 0);
  EXPECT_EQ(access.GetDataSet(1, 1), nullptr);
  EXPECT_EQ(access.DeleteInfo_FloorGJXX(1), 0);
}

}  // namespace
