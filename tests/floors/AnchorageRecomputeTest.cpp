/*
 * Tests how anchorage and lap lengths stored as texts are recomputed from system defaults when the
 * seismic grade or concrete grade changes, or on a full refresh. Each test starts from the same
 * settings, anchorage rows and defaults, makes one call and compares all rows as one string.
 * Stored texts start as "old", so a row that was skipped stays recognisable. The expected numbers
 * follow from the default value, the row's correction factor and its lap factor.
 */
#include <gtest/gtest.h>

#include "AccessProject_FloorDJMGInfoTable.h"
#include "AccessProject_FloorGJXXInfoTable.h"
#include "AccessSysData_InitMgTable.h"
#include "ConnectManager.h"
#include "FloorsFixture.h"

namespace {

using floortest::Row;
using Kind = CKtDataBase;
using Gjxx = CProject_FloorGJXXInfoTable;
using Mg = CProject_FloorDJMGInfoTable;
using Access = CAccessProject_FloorGJXXInfoTable;

// The common columns go in front of the extra cells. Here zdcdj is the lap flag, "0" in setting
// 103 only, and bfl selects the lap factor: the expected texts show 1.4 for "2" and 1.2 for "1".
std::vector<CString> Setting(int id, int floorId, int category, const wchar_t* tqd, const wchar_t* kzdj,
                             const wchar_t* bfl, const wchar_t* zdcdj, floortest::Cells more = {}) {
  more.insert(more.begin(), {{L"id", ktcommon::CStr(id)},
                             {L"floorid", ktcommon::CStr(floorId)},
                             {L"comtype", ktcommon::CStr(category)},
                             {L"tqd", tqd},
                             {L"kzdj", kzdj},
                             {L"gjlx", L"1"},
                             {L"bfl", bfl},
                             {L"zdcmg", L"1"},
                             {L"zdcdj", zdcdj}});
  return Row<Gjxx>(more);
}

// The parent is the id of a setting row, through which the anchorage row gets its floor, category
// and grades.
std::vector<CString> Anchorage(int id, int parent, int mode, const wchar_t* grade, int diameterClass) {
  return Row<Mg>({{L"id", ktcommon::CStr(id)},
                  {L"floorgjxxid", ktcommon::CStr(parent)},
                  {L"ganjinmode", ktcommon::CStr(mode)},
                  {L"gjindex", grade},
                  {L"zjinfo", ktcommon::CStr(diameterClass)},
                  {L"mgz", L"old"},
                  {L"djz", L"old"}});
}

// The eight values are positional. mgz1 serves the diameter class 20 and mgz2 the class 30 in the
// expected results.
std::vector<CString> Default(int id, int mode, const wchar_t* kzdj, const wchar_t* grade, const wchar_t* tqd,
                             const wchar_t* mgz1, const wchar_t* mgz2) {
  return {ktcommon::CStr(id), ktcommon::CStr(mode), kzdj, L"1", grade, tqd, mgz1, mgz2};
}

// Floor 1: a category 100 row to recompute, rows of categories 400, 900 and
// -1, and a row whose lap flag is off. Floor 2: a row with the first
// correction factor 1.25.
class AnchorageRecompute : public floortest::FloorsFixture {
 protected:
  void SetUp() override {
    FloorsFixture::SetUp();
    CreateTable<Gjxx>(Kind::DB_Project,
                      {Setting(101, 1, 100, L"C30", L"3", L"2", L"1"), Setting(102, 1, 400, L"C30", L"3", L"2", L"1"),
                       Setting(103, 1, 200, L"C30", L"3", L"2", L"0"), Setting(104, 1, 900, L"C30", L"3", L"2", L"1"),
                       Setting(105, 1, -1, L"C30", L"3", L"2", L"1"),
                       Setting(201, 2, 100, L"C40", L"2", L"1", L"1", {{L"sel_rdgjxs", L"1"}, {L"rdgjxs", L"1.25"}})});
    // Several rows are there to be left alone: 3 and 10 have ganjinmode 0, 5 has a parent with the
    // lap flag off, 8 has a grade without a default, and 9 hangs on category -1.
    CreateTable<Mg>(Kind::DB_Project,
                    {Anchorage(1, 101, 1, L"3", 20), Anchorage(2, 101, 1, L"3", 30), Anchorage(3, 101, 0, L"3", 20),
                     Anchorage(4, 102, 1, L"3", 20), Anchorage(5, 103, 1, L"3", 20), Anchorage(6, 104, 1, L"3", 20),
                     Anchorage(7, 201, 1, L"3", 20), Anchorage(8, 101, 1, L"5", 20), Anchorage(9, 105, 1, L"3", 20),
                     Anchorage(10, 201, 0, L"3", 0)});
    // The id repeats between modes, so a default is identified by mode and id together. Mode 0 has
    // a single row, for C40.
    CreateTable<CSysInitMgTable>(
        Kind::DB_SysData,
        {Default(1, 1, L"1", L"3", L"C30", L"35*d", L"38*d"), Default(2, 1, L"3", L"3", L"C30", L"37*d", L"40*d"),
         Default(3, 1, L"1", L"3", L"C40", L"30*d", L"33*d"), Default(1, 0, L"1", L"3", L"C40", L"28*d", L"30*d")});
    // With mode 1 only anchorage rows of ganjinmode 1 are expected to change; one test switches to
    // 0.
    SetRebarMode(1);
  }
  // "mgz/djz" of the anchorage rows in id order.
  std::string Texts() const {
    // The inner select fixes the order before group_concat joins the rows.
    return Committed(
        "select group_concat(id || '=' || mgz || '/' || djz, ' ') from (select * from floordjmginfo order by id)");
  }
  // One digit per setting, in the order 101 to 105 and then 201.
  std::string Seismic() const {
    return Committed("select group_concat(kzdj, '') from (select kzdj from floorgjxxinfo order by id)");
  }
};

TEST_F(AnchorageRecompute, SeismicGradeForTheProjectRecomputesTheAffectedCategories) {
  EXPECT_EQ(Access().ChangeWithKzdj(L"2"), 1);
  // Written into every row outside 400, 900 and -1, also where the lap flag is off.
  EXPECT_EQ(Seismic(), "232332");
  // Grade 2 uses the defaults stored under "1". Row 1 takes 35 and 35 * 1.4 = 49.0, row 2 the
  // larger diameter's 38 and 53.2. Row 7 takes the C40 value 30 * 1.25 = 37.5, then 37.5 * 1.2 =
  // 45.0.
  EXPECT_EQ(Texts(),
            "1=35.000*d/49.0*d 2=38.000*d/53.2*d 3=old/old 4=old/old 5=old/old 6=old/old "
            "7=37.500*d/45.0*d 8=old/old 9=old/old 10=old/old");
}

TEST_F(AnchorageRecompute, AnEmptySeismicGradeChangesNothing) {
  // An empty grade still answers 1: it is a call with nothing to do, not a failure.
  EXPECT_EQ(Access().ChangeWithKzdj(L""), 1);
  EXPECT_EQ(Seismic(), "333332");
  EXPECT_EQ(Committed("select count(*) from floordjmginfo where mgz<>'old'"), "0");
}

TEST_F(AnchorageRecompute, RefreshUsesEachRowsOwnSettingsInEveryCategoryButMinusOne) {
  EXPECT_EQ(Access().ReFreshMGDJ(), 1);
  EXPECT_EQ(Seismic(), "333332");
  // Floor 1 keeps grade 3, so its rows use 37 and 40 instead of 35 and 38. Rows 4 and 6, of
  // categories 400 and 900, are now included; row 7 is unchanged from the grade 2 case because its
  // setting already had that grade.
  EXPECT_EQ(Texts(),
            "1=37.000*d/51.8*d 2=40.000*d/56.0*d 3=old/old 4=37.000*d/51.8*d 5=old/old 6=37.000*d/51.8*d "
            "7=37.500*d/45.0*d 8=old/old 9=old/old 10=old/old");
}

TEST_F(AnchorageRecompute, ConcreteGradeChangeRecomputesOneFloor) {
  // The text passed is not a valid grade, yet row 7 comes out with the C40 value: the grade is
  // taken from the stored setting of floor 2.
  EXPECT_EQ(Access().ChangeWithTqd(L"not read", 2), 1);
  EXPECT_EQ(Texts(),
            "1=old/old 2=old/old 3=old/old 4=old/old 5=old/old 6=old/old 7=37.500*d/45.0*d 8=old/old 9=old/old "
            "10=old/old");
}

TEST_F(AnchorageRecompute, Under03GRulesTheFactorsAreOne) {
  SetRebarMode(0);
  EXPECT_EQ(Access().ChangeWithTqd(L"", 2), 1);
  // Now row 10, with ganjinmode 0, is the one recomputed and row 7 stays. The factor 1.25 of its
  // setting is ignored: 28 * 1 = 28, and the lap is 28 * 1.2 = 33.6.
  EXPECT_EQ(Texts(),
            "1=old/old 2=old/old 3=old/old 4=old/old 5=old/old 6=old/old 7=old/old 8=old/old 9=old/old "
            "10=28.000*d/33.6*d");
}

TEST_F(AnchorageRecompute, WithoutTheSystemValuesTheStoredTextsStay) {
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_SysData));
  // Missing defaults are not an error: both calls answer 1 and leave the texts as they are.
  EXPECT_EQ(Access().ReFreshMGDJ(), 1);
  EXPECT_EQ(Access().ChangeWithKzdj(L"1"), 1);
  EXPECT_EQ(Seismic(), "131331") << "the grade itself is still the host's to set";
  EXPECT_EQ(Committed("select count(*) from floordjmginfo where mgz<>'old' or djz<>'old'"), "0");
}

TEST_F(AnchorageRecompute, AFailingWriteBackLeavesBothTablesAsTheyWere) {
  // The trigger refuses the update of the settings, so the anchorage texts can only remain "old"
  // if both tables are written as one unit.
  Exec(Kind::DB_Project,
       L"create trigger no_settings before update on floorgjxxinfo begin select raise(abort, 'refused'); end");
  EXPECT_EQ(Access().ChangeWithKzdj(L"2"), 0);
  EXPECT_EQ(Seismic(), "333332");
  EXPECT_EQ(Committed("select count(*) from floordjmginfo where mgz<>'old'"), "0");
}

TEST_F(AnchorageRecompute, WithoutTheSettingsNothingIsWritten) {
  Exec(Kind::DB_Project, L"drop table floorgjxxinfo");
  // Unlike missing defaults, missing settings make the calls answer 0, since without them no row's
  // grades or factors are known.
  EXPECT_EQ(Access().ReFreshMGDJ(), 0);
  EXPECT_EQ(Access().ChangeWithTqd(L"", 1), 0);
  EXPECT_EQ(Committed("select count(*) from floordjmginfo where mgz<>'old'"), "0");
}

}  // namespace
