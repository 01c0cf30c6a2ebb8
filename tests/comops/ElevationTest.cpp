/*
 * Checks how a component's elevations are recalculated: top, bottom and height kept consistent by
 * type, and values shifted by the floor base between floor and project elevations. Most tests add
 * type rows, floors, elevation modes and components in that order, then take a view of the cached
 * set and pass it to the container. The full recalculation applies the type rule and then the
 * shift, and works on the view alone, while the call made after an edit also writes the cached
 * record. The remaining tests cover the names of top and bottom, the plain conversions and the
 * hiding of rows by sub-type.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ComopsFixture.h"
#include "ComponentsContainer.h"
#include "VQComponentManager.h"

namespace {

using comops::ComopsFixture;
using CC = CComponentsContainer;
constexpr int kQ = 2;  // quantity-side parameter type

class Elevations : public ComopsFixture {
 protected:
  // The display name of the first row of the name.
  static CString DisplayOf(const NDataModelDataSet& set, const CString& name) {
    // Rows count from 1 and the first match wins; the marker returned below cannot be mistaken for
    // an empty display name.
    for (int row = 1; row <= set.GetRowCount(); ++row)
      if (set.GetAsString(L"parmname", row) == name) return set.GetAsString(L"parmdisplayname", row);
    return L"<none>";
  }
};

TEST_F(Elevations, TheDependentElevationFollowsTheTypeRule) {
  // The rule is top = bottom + third, solved for the target of the type: -1500 + 600 = -900 for
  // 501, but 1000 - 300 = 700 for 512, where the bottom is the target. The target has no stored
  // value in any case, so whatever it holds afterwards was calculated.
  const struct {
    int comType;
    const wchar_t* top;
    const wchar_t* bottom;
    const wchar_t* third;
    comops::Values stored;
    const wchar_t* target;
    const wchar_t* expected;
  } cases[] = {
      {501, L"jcdbg", L"jdbg", L"Height", {{L"jdbg", L"-1500"}, {L"Height", L"600"}}, L"jcdbg", L"-900"},
      {509, L"jcdbg", L"jdbg", L"Height", {{L"jdbg", L"100"}, {L"Height", L"50"}}, L"jcdbg", L"150"},
      {512, L"jcdbg", L"jdbg", L"Height", {{L"jcdbg", L"1000"}, {L"Height", L"300"}}, L"jdbg", L"700"},
      {502, L"jdbg", L"jdibg", L"Height", {{L"jdbg", L"3000"}, {L"Height", L"600"}}, L"jdibg", L"2400"},
      {507, L"jdbg", L"jdibg", L"hd", {{L"jdbg", L"500"}, {L"hd", L"200"}}, L"jdibg", L"300"},
      {104, L"lddbg", L"jdbg", L"Length", {{L"jdbg", L"-500"}, {L"Length", L"800"}}, L"lddbg", L"300"},
      // Not numbers: 0.
      {113, L"lddbg", L"jdbg", L"Length", {{L"jdbg", L"abc"}, {L"Length", L"70"}}, L"lddbg", L"70"},
  };
  int id = 0;
  for (const auto& c : cases) {
    id += 10;
    // Steps of ten leave room for three row ids per type: 10 to 12, 20 to 22 and so on.
    AddTypeParms({{id, c.comType, kQ, c.top}, {id + 1, c.comType, kQ, c.bottom}, {id + 2, c.comType, kQ, c.third}});
  }
  AddFloor(1, L"1", 3000);
  // Type 113 gets a mode for this floor, and mode 0 adds no floor base, so "abc" read as 0 plus 70
  // stays 70.
  SetElevationMode(1, 113, 0);
  id = 100;
  for (const auto& c : cases) AddComponent(++id, c.comType, 1, L"c", c.stored);

  id = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comType);
    // Components were numbered from 101 in the order of the cases, so this loop has to walk them
    // in the same order. The id raised here is the one used in the rest of the round.
    const std::unique_ptr<NDataModelDataSet> view(View(++id));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(CC::ReCalComponentBG(id, 1, c.comType, view.get()), 1);
    EXPECT_EQ(ValueOf(*view, c.target), c.expected);
    // The cached set keeps its value.
    const std::unique_ptr<NDataModelDataSet> fresh(View(id));
    // The rule wrote to the view alone; a second view of the same component must still show the
    // target without the result.
    EXPECT_NE(ValueOf(*fresh, c.target), c.expected);
  }
}

// The macro stands for the storey height 2400. For 101 the rule gives 3000 - 600 = 2400, the same
// number, so the macro text stays; for 102 it gives 2500 and the text is replaced by the number.
TEST_F(Elevations, ADifferenceKeepsAMacroThatStillGivesTheValue) {
  AddTypeParms({{1, 502, kQ, L"jdbg"}, {2, 502, kQ, L"jdibg"}, {3, 502, kQ, L"Height"}});
  AddFloor(1, L"1", 0, 2400);
  AddComponent(101, 502, 1, L"same", {{L"jdbg", L"3000"}, {L"Height", L"600"}, {L"jdibg", L"$cg"}});
  AddComponent(102, 502, 1, L"other", {{L"jdbg", L"3000"}, {L"Height", L"500"}, {L"jdibg", L"$cg"}});
  const std::unique_ptr<NDataModelDataSet> same(View(101));
  const std::unique_ptr<NDataModelDataSet> other(View(102));
  ASSERT_EQ(CC::ReCalComponentBG(101, 1, 502, same.get()), 1);
  ASSERT_EQ(CC::ReCalComponentBG(102, 1, 502, other.get()), 1);
  EXPECT_EQ(ValueOf(*same, L"jdibg"), L"$cg");
  EXPECT_EQ(ValueOf(*other, L"jdibg"), L"2500");
}

// The second argument gives the direction: 1 adds the floor base, 0 takes it off and 2 does
// nothing. The elevation mode of floor and type decides whether the shift applies at all.
TEST_F(Elevations, TheFloorBaseShiftsElevationsShownAsProjectElevations) {
  AddTypeParms({{1, 101, kQ, L"dbg"},
                {2, 101, kQ, L"dibg"},
                {3, 101, kQ, L"jdbg"},
                {4, 101, kQ, L"mark"},
                {5, 704, kQ, L"jdbg"}});
  AddFloor(1, L"1", 3000);
  // Floor 2 has the same base as floor 1, so the difference between components 101 and 102 comes
  // from the mode and not from the base.
  AddFloor(2, L"2", 3000);
  SetElevationMode(1, 101, 1);
  SetElevationMode(2, 101, 0);
  SetElevationMode(1, 704, 1);
  // One value for each treatment: a number that is shifted, a macro that gets only the new display
  // name, and two names that the shift of type 101 leaves alone.
  AddComponent(101, 101, 1, L"project", {{L"dbg", L"0"}, {L"dibg", L"$bg"}, {L"jdbg", L"5"}, {L"mark", L"7"}});
  AddComponent(102, 101, 2, L"floor", {{L"dbg", L"0"}});
  AddComponent(103, 704, 1, L"finish", {{L"jdbg", L"-100"}});

  const std::unique_ptr<NDataModelDataSet> shown(View(101));
  ASSERT_EQ(CC::ReCalComponentBG(101, 1, 101, shown.get()), 1);
  EXPECT_EQ(ValueOf(*shown, L"dbg"), L"3000");
  EXPECT_EQ(DisplayOf(*shown, L"dbg"), L"工程 display dbg");
  EXPECT_EQ(ValueOf(*shown, L"dibg"), L"$bg") << "a macro is never shifted";
  EXPECT_EQ(DisplayOf(*shown, L"dibg"), L"工程 display dibg");
  EXPECT_EQ(ValueOf(*shown, L"jdbg"), L"5") << "jdbg of a beam row is no shifted name";
  EXPECT_EQ(ValueOf(*shown, L"mark"), L"7");
  EXPECT_EQ(DisplayOf(*shown, L"mark"), L"display mark");
  // Taken back: the value returns, the display name is left.
  ASSERT_EQ(CC::ReCalComponentBG(101, 0, 101, shown.get()), 1);
  // 3000 - 3000 gives the stored 0 again. The prefix is neither removed nor added a second time.
  EXPECT_EQ(ValueOf(*shown, L"dbg"), L"0");
  EXPECT_EQ(DisplayOf(*shown, L"dbg"), L"工程 display dbg");

  const std::unique_ptr<NDataModelDataSet> relative(View(102));
  ASSERT_EQ(CC::ReCalComponentBG(102, 1, 101, relative.get()), 1);
  // In mode 0 the number stays as stored, and the prefix says floor instead of project.
  EXPECT_EQ(ValueOf(*relative, L"dbg"), L"0");
  EXPECT_EQ(DisplayOf(*relative, L"dbg"), L"楼层 display dbg");

  const std::unique_ptr<NDataModelDataSet> finish(View(103));
  ASSERT_EQ(CC::ReCalComponentBG(103, 1, 704, finish.get()), 1);
  // For type 704 jdbg does belong to the shifted names: -100 + 3000 = 2900.
  EXPECT_EQ(ValueOf(*finish, L"jdbg"), L"2900");

  // Mode 2 changes nothing.
  const std::wstring before = Cells(*finish);
  EXPECT_EQ(CC::ReCalComponentBG(103, 2, 704, finish.get()), 1);
  EXPECT_EQ(Cells(*finish), before);
}

// The rule could already fill lddbg with 300 before the missing mode or floor is noticed. The test
// demands all or nothing, so a failing call must leave no half-calculated set.
TEST_F(Elevations, ARecalculationThatFailsLeavesTheSetAsItWas) {
  AddTypeParms({{1, 107, kQ, L"lddbg"}, {2, 107, kQ, L"jdbg"}, {3, 107, kQ, L"Length"}, {4, 107, kQ, L"dbg"}});
  AddFloor(1, L"1", 3000);  // no elevation mode for type 107
  AddComponent(101, 107, 1, L"beam", {{L"jdbg", L"-500"}, {L"Length", L"800"}, {L"dbg", L"10"}});
  // Floor 9 has no row, which makes this a second cause of failure beside the missing mode.
  AddComponent(102, 107, 9, L"no floor", {{L"jdbg", L"-500"}, {L"Length", L"800"}});
  for (const int id : {101, 102}) {
    SCOPED_TRACE(id);
    const std::unique_ptr<NDataModelDataSet> view(View(id));
    // All cells are compared, so a changed display name would be noticed as well as a changed
    // value.
    const std::wstring before = Cells(*view);
    EXPECT_EQ(CC::ReCalComponentBG(id, 1, 107, view.get()), 0);
    EXPECT_EQ(Cells(*view), before);
  }
  EXPECT_EQ(CC::ReCalComponentBG(101, 1, 107, nullptr), 0);
  // With the mode the same call succeeds.
  SetElevationMode(1, 107, 1);
  const std::unique_ptr<NDataModelDataSet> view(View(101));
  EXPECT_EQ(CC::ReCalComponentBG(101, 1, 107, view.get()), 1);
  // -500 + 800 = 300 without the base, whereas dbg is shifted, 10 + 3000 = 3010.
  EXPECT_EQ(ValueOf(*view, L"lddbg"), L"300");
  EXPECT_EQ(ValueOf(*view, L"dbg"), L"3010");
}

TEST_F(Elevations, TheShiftAloneTakesEveryTypeAndKeepsDisplayNames) {
  AddTypeParms({{1, 501, kQ, L"dbg"}, {2, 501, kQ, L"jdbg"}, {3, 501, kQ, L"Height"}});
  // A negative base shows that the shift is a signed addition.
  AddFloor(1, L"1", -2000);
  SetElevationMode(1, 501, 1);
  AddComponent(101, 501, 1, L"footing", {{L"dbg", L"100"}, {L"jdbg", L"-1500"}, {L"Height", L"600"}});

  const std::unique_ptr<NDataModelDataSet> view(View(101));
  const std::wstring before = Cells(*view);
  // Direction 2 succeeds and leaves the set as it is, here too.
  EXPECT_EQ(CC::ReCalComponentBGExtend(101, 2, 501, view.get()), 1);
  EXPECT_EQ(Cells(*view), before);
  // The full recalculation stops before the shift for a 5xx type.
  EXPECT_EQ(CC::ReCalComponentBG(101, 1, 501, view.get()), 1);
  EXPECT_EQ(ValueOf(*view, L"dbg"), L"100");
  EXPECT_EQ(CC::ReCalComponentBGExtend(101, 1, 501, view.get()), 1);
  // 100 + (-2000) = -1900. The display name below keeps its plain form, unlike after the full
  // recalculation of a beam.
  EXPECT_EQ(ValueOf(*view, L"dbg"), L"-1900");
  EXPECT_EQ(DisplayOf(*view, L"dbg"), L"display dbg");
  // For a 5xx type jdbg stays out of the shift even here.
  EXPECT_EQ(ValueOf(*view, L"jdbg"), L"-1500");
  // Direction 0 takes the base off again, -1900 + 2000 = 100, so both directions cancel out.
  EXPECT_EQ(CC::ReCalComponentBGExtend(101, 0, 501, view.get()), 1);
  EXPECT_EQ(ValueOf(*view, L"dbg"), L"100");
  EXPECT_EQ(CC::ReCalComponentBGExtend(999, 1, 501, view.get()), 0) << "an unknown component has no floor";
}

// The name of the edited parameter selects which of the other elevations gives way. Unlike the
// full recalculation, this call writes the result to the view and to the cached record and marks
// the record for saving.
TEST_F(Elevations, AnEditRecomputesTheDependentElevation) {
  // The stored values contradict each other on purpose: 3000 - 600 is not 1000 and 3400 + 600 is
  // not 3000. Each recalculation therefore changes its target visibly. A name the rule does not
  // know, such as "other", ends at the type's usual target.
  const struct {
    int comType;
    const wchar_t* changed;
    const wchar_t* target;
    const wchar_t* expected;
  } cases[] = {
      {502, L"jdbg", L"jdibg", L"2400"},    // jdbg - Height
      {502, L"Height", L"jdibg", L"2400"},  // the rule's own target
      {502, L"jdibg", L"jdbg", L"1600"},    // jdibg + Height
      {501, L"Height", L"jcdbg", L"4000"},  // jdbg + Height
      {501, L"jcdbg", L"jdbg", L"2400"},    // jcdbg - Height
      {501, L"other", L"jcdbg", L"4000"},
  };
  AddTypeParms({{1, 502, kQ, L"jdbg"},
                {2, 502, kQ, L"jdibg"},
                {3, 502, kQ, L"Height"},
                {4, 501, kQ, L"jcdbg"},
                {5, 501, kQ, L"jdbg"},
                {6, 501, kQ, L"Height"},
                {7, 101, kQ, L"dbg"}});
  // Base 0 keeps the floor out of the sums.
  AddFloor(1, L"1", 0);
  int id = 100;
  for (const auto& c : cases) {
    if (c.comType == 502)
      AddComponent(++id, 502, 1, L"c", {{L"jdbg", L"3000"}, {L"jdibg", L"1000"}, {L"Height", L"600"}});
    else
      AddComponent(++id, 501, 1, L"c", {{L"jcdbg", L"3000"}, {L"jdbg", L"3400"}, {L"Height", L"600"}});
  }
  id = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_wstring(c.comType) + L" " + c.changed);
    const std::unique_ptr<NDataModelDataSet> view(View(++id));
    // The call receives the name of the changed parameter but no new value, so it has to work with
    // the values already stored.
    EXPECT_EQ(CC::ReCalComponentDbg_Dibg(id, c.changed, view.get()), 1);
    EXPECT_EQ(ValueOf(*view, c.target), c.expected);
    CString cached;
    // The cached value is read apart from the view, because a result in just one of the two would
    // let them drift apart.
    CC::GetComAttribute(id, kQ, c.target, cached);
    EXPECT_EQ(cached, c.expected);
    EXPECT_EQ(CVQComponentManager::Instance()->GetComponentInfo(id)->CheckNeedSave(), 1);
  }
  AddComponent(200, 101, 1, L"beam");
  const std::unique_ptr<NDataModelDataSet> beam(View(200));
  // A beam has no such rule, so the result is 0; so it is for a null set, even with a type that
  // has one.
  EXPECT_EQ(CC::ReCalComponentDbg_Dibg(200, L"dbg", beam.get()), 0);
  EXPECT_EQ(CC::ReCalComponentDbg_Dibg(101, L"jdbg", nullptr), 0);
}

// Needs no project: the names follow from the type number alone. Kind 1 means a top name only, 2 a
// bottom name only and 3 both.
TEST(ElevationNames, TopAndBottomNamesByType) {
  const struct {
    int comType;
    int result;
    int kind;
    const wchar_t* top;
    const wchar_t* bottom;
  } cases[] = {
      {101, 1, 1, L"dbg", L"-"},      {113, 1, 3, L"lddbg", L"jdbg"}, {204, 1, 3, L"dbg", L"dibg"},
      {205, 1, 1, L"dbg", L"-"},      {312, 1, 3, L"dbg", L"dibg"},   {407, 1, 1, L"dbg", L"-"},
      {403, 1, 2, L"-", L"dibg"},     {405, 1, 3, L"dbg", L"dibg"},   {509, 1, 3, L"jcdbg", L"jdbg"},
      {507, 1, 3, L"jdbg", L"jdibg"}, {506, 1, 1, L"jdbg", L"-"},     {508, 1, 1, L"dbg", L"-"},
      {605, 1, 2, L"-", L"dibg"},     {608, 1, 1, L"dbg", L"-"},      {999, 0, -1, L"-", L"-"},
      {301, 0, -1, L"-", L"-"},       {512, 0, -1, L"-", L"-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comType);
    // The outputs start with markers, because a name that does not apply, and every output of a
    // failing call, must keep what the caller put in.
    int kind = -1;
    CString top = L"-";
    CString bottom = L"-";
    EXPECT_EQ(CC::GetBGInfo_DingDiParmName(c.comType, kind, top, bottom), c.result);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(top, c.top);
    EXPECT_EQ(bottom, c.bottom);
  }
}

// GetGcbg adds the floor base, 150.5 + 3000 = 3150.5, and GetLcbg takes it off. Without a floor
// row, or for an unknown component, the value comes back unchanged, so the caller gets no sign of
// the missing base.
TEST_F(Elevations, FloorAndProjectElevations) {
  AddFloor(1, L"1", 3000);
  AddComponent(101, 101, 1, L"beam");
  AddComponent(102, 101, 7, L"no floor row");
  EXPECT_DOUBLE_EQ(CC::GetGcbg(101, 150.5), 3150.5);
  EXPECT_DOUBLE_EQ(CC::GetLcbg(101, 3150.5), 150.5);
  EXPECT_DOUBLE_EQ(CC::GetGcbg(102, 150.5), 150.5);
  EXPECT_DOUBLE_EQ(CC::GetLcbg(999, -20), -20);
}

TEST_F(Elevations, RowsOfOtherSubTypesAreHidden) {
  // The component's sub-type is 2. A row of sub-type 0 or 2 stays visible and one of sub-type 1 is
  // hidden. A negative sub-type excludes: -2 hides the row from sub-type 2, while -1 leaves it
  // visible.
  AddTypeParms({{1, 301, 3, L"componenttype", L"2"},
                {2, 301, kQ, L"s1", L"", 1},
                {3, 301, kQ, L"sm2", L"", -2},
                {4, 301, kQ, L"s0", L"", 0},
                {5, 301, kQ, L"s2", L"", 2},
                {6, 301, kQ, L"sm1", L"", -1},
                {7, 302, kQ, L"s1", L"", 1}});
  AddComponent(101, 301, 1, L"wall");
  AddComponent(102, 302, 1, L"no sub-type");
  const std::unique_ptr<NDataModelDataSet> view(View(101));
  ASSERT_EQ(CC::FillNoNeedParms(101, 0, view.get()), 1);
  std::wstring hidden;
  // Collects the hidden names in row order, so the check covers which rows are hidden and also
  // that no others are.
  for (int row = 1; row <= view->GetRowCount(); ++row)
    if (view->GetAsInteger(L"hide", row) == 1) hidden += view->GetAsString(L"parmname", row).str() + L",";
  EXPECT_EQ(hidden, L"s1,sm2,");

  // Type 302 has no componenttype row, so nothing can be compared: the call succeeds and even the
  // row of sub-type 1 stays as it was.
  const std::unique_ptr<NDataModelDataSet> plain(View(102));
  const std::wstring before = Cells(*plain);
  EXPECT_EQ(CC::FillNoNeedParms(102, 0, plain.get()), 1);
  EXPECT_EQ(Cells(*plain), before);
  EXPECT_EQ(CC::FillNoNeedParms(101, 0, nullptr), 0);
}

}  // namespace
