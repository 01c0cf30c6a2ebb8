// Elevations of a component's parameter set prepared for display and taken
// back, and the rows hidden for a sub-type.
#include <gtest/gtest.h>

#include <memory>

#include "AccessSysData_ComParamsSetTable.h"
#include "ComponentProject.h"
#include "ComponentsContainer.h"
#include "VQComponentManager.h"

namespace {

using C = CComponentsContainer;
using Parm = CSysComParamsSetTable::CFieldInfo;

// Gives the test its own copy of a component's parameters: edits to it do not reach the cached
// set. A failed fetch is only recorded, as EXPECT does not stop the test.
std::unique_ptr<NDataModelDataSet> ViewOf(int comId) {
  NDataModelDataSet* raw = nullptr;
  EXPECT_EQ(CVQComponentManager::Instance()->GetComParmDataSet(comId, raw), 1);
  return std::unique_ptr<NDataModelDataSet>(raw);
}

// Rows count from 1, so 0 can mean that the name was not found. With duplicate names the first row
// wins.
int RowOf(const NDataModelDataSet& set, const wchar_t* name) {
  for (int row = 1; row <= set.GetRowCount(); ++row)
    if (set.GetAsString(Parm::parmname_Index, row) == name) return row;
  return 0;
}

CString Value(const NDataModelDataSet& set, const wchar_t* name) {
  return set.GetAsString(Parm::parmvalue_Index, RowOf(set, name));
}

CString Display(const NDataModelDataSet& set, const wchar_t* name) {
  return set.GetAsString(Parm::parmdisplayname_Index, RowOf(set, name));
}

// Floor 1 lies at 3000 and shows type 101 absolute; floor 2 lies at 6000 and shows it relative.
// Types 501 and 502 hold a top elevation and a height from which a dependent elevation is derived.
class ComponentElevations : public testsupport::ComponentProject {
 protected:
  void SetUp() override {
    ComponentProject::SetUp();
    Floor(1, L"2", 3000, 3000);
    Floor(2, L"3", 3000, 6000);
    ElevationMode(1, 1, 101, 1);
    ElevationMode(2, 2, 101, 0);
    TypeRows({{10, 101, L"dbg", L"0", 2, 0, -1, L"顶标高"},
              {11, 101, L"dibg", L"$bg", 2, 0, -1, L"底标高"},
              {12, 101, L"jdbg", L"50", 2},
              {20, 501, L"jdbg", L"-1500"},
              {21, 501, L"Height", L"600"},
              {22, 501, L"jcdbg", L"0"},
              {23, 501, L"dbg", L"10"},
              {30, 502, L"jdbg", L"-1000"},
              {31, 502, L"Height", L"500"},
              {32, 502, L"jdibg", L"$bg"},
              {40, 704, L"jdbg", L"100"}});
    Component(102, L"KL1", 1, 101, {});
    Component(103, L"KL2", 2, 101, {});
    Component(104, L"J1", 1, 501, {});
    Component(105, L"J2", 1, 502, {});
  }
};

TEST_F(ComponentElevations, ShownAbsoluteAndTakenBack) {
  auto view = ViewOf(102);
  // Mode 1 prepares the set for display: the floor's 3000 is added to dbg, 0 + 3000, and the names
  // gain a prefix telling how the elevation is meant.
  EXPECT_EQ(C::ReCalComponentBG(102, 1, 101, view.get()), 1);
  EXPECT_EQ(Value(*view, L"dbg"), L"3000");
  EXPECT_EQ(Display(*view, L"dbg"), L"工程 顶标高");
  EXPECT_EQ(Value(*view, L"dibg"), L"$bg") << "a macro is never shifted";
  EXPECT_EQ(Display(*view, L"dibg"), L"工程 底标高");
  EXPECT_EQ(Value(*view, L"jdbg"), L"50") << "only some types shift jdbg";
  // Mode 0 subtracts the 3000 again, so it belongs after a mode 1 call on the same set. Mode 2,
  // below, shifts nothing.
  EXPECT_EQ(C::ReCalComponentBG(102, 0, 101, view.get()), 1);
  EXPECT_EQ(Value(*view, L"dbg"), L"0");
  EXPECT_EQ(Display(*view, L"dbg"), L"工程 顶标高") << "taking back leaves the names";
  EXPECT_EQ(C::ReCalComponentBG(102, 2, 101, view.get()), 1);
  EXPECT_EQ(Value(*view, L"dbg"), L"0");
}

TEST_F(ComponentElevations, ShownRelativeToTheFloor) {
  auto view = ViewOf(103);
  EXPECT_EQ(C::ReCalComponentBG(103, 1, 101, view.get()), 1);
  EXPECT_EQ(Value(*view, L"dbg"), L"0");
  EXPECT_EQ(Display(*view, L"dbg"), L"楼层 顶标高");
}

TEST_F(ComponentElevations, TheDependentElevationOfAFoundation) {
  auto view = ViewOf(104);
  EXPECT_EQ(C::ReCalComponentBG(104, 1, 501, view.get()), 1);
  // The dependent value is jdbg plus Height: -1500 + 600 = -900.
  EXPECT_EQ(Value(*view, L"jcdbg"), L"-900");
  EXPECT_EQ(Value(*view, L"dbg"), L"10") << "5xx types are not shifted";

  // Under a difference a macro giving the new bottom stays the stored text:
  // $bg is 3000 on floor 1, and top - height is -1500 here.
  auto other = ViewOf(105);
  // For type 502 it is jdbg minus Height: -1000 - 500 = -1500. The stored $bg gives 3000, which
  // differs, so the number replaces it.
  EXPECT_EQ(C::ReCalComponentBG(105, 1, 502, other.get()), 1);
  EXPECT_EQ(Value(*other, L"jdibg"), L"-1500");
  // Now 3500 - 500 = 3000, the same as $bg. The view has to be fetched again because the earlier
  // copy still holds the old jdbg.
  ASSERT_EQ(C::SetComAttribute(105, 2, L"jdbg", L"3500"), 1);
  other = ViewOf(105);
  // A value unlike both the number and the macro, so $bg in the result can come only from the
  // cached set.
  other->SetAsString(Parm::parmvalue_Index, RowOf(*other, L"jdibg"), L"1");
  EXPECT_EQ(C::ReCalComponentBG(105, 1, 502, other.get()), 1);
  EXPECT_EQ(Value(*other, L"jdibg"), L"$bg") << "the cached macro, which gives 3000";
}

TEST_F(ComponentElevations, WithoutFloorData) {
  // Floor 9 was not added, so there is no elevation to shift by and the values must stay as they
  // are.
  Component(106, L"KL3", 9, 101, {});
  auto view = ViewOf(106);
  EXPECT_EQ(C::ReCalComponentBG(106, 1, 101, view.get()), 0);
  EXPECT_EQ(Value(*view, L"dbg"), L"0");
  EXPECT_EQ(C::ReCalComponentBG(555, 1, 101, view.get()), 0);
  EXPECT_EQ(C::ReCalComponentBG(102, 1, 101, nullptr), 0);
  // No mode row for the type.
  EXPECT_EQ(C::ReCalComponentBG(102, 1, 105, view.get()), 0);
}

TEST_F(ComponentElevations, RowsOfOtherSubTypesAreHidden) {
  // The sixth value is the sub-type a row belongs to, compared with the componenttype of 2. 0 fits
  // each sub-type, 1 is hidden and 2 is shown. A negative number excludes: -2 is hidden for
  // sub-type 2, while -1 stays visible.
  TypeRows({{50, 201, L"componenttype", L"2", 3},
            {51, 201, L"a", L"", 2, 0},
            {52, 201, L"b", L"", 2, 1},
            {53, 201, L"c", L"", 2, 2},
            {54, 201, L"d", L"", 2, -1},
            {55, 201, L"e", L"", 2, -2}});
  TypeRows({{60, 202, L"a", L"", 2, 1}});
  Component(107, L"Z1", 1, 201, {});
  Component(108, L"Z2", 1, 202, {});
  auto view = ViewOf(107);
  EXPECT_EQ(C::FillNoNeedParms(107, 0, view.get()), 1);
  for (const auto& [name, hidden] : std::vector<std::pair<const wchar_t*, int>>{
           {L"componenttype", 0}, {L"a", 0}, {L"b", 1}, {L"c", 0}, {L"d", 0}, {L"e", 1}})
    EXPECT_EQ(view->GetAsInteger(Parm::Hide_Index, RowOf(*view, name)), hidden) << CString(name).ToUtf8();
  auto without = ViewOf(108);
  EXPECT_EQ(C::FillNoNeedParms(108, 0, without.get()), 1);
  EXPECT_EQ(without->GetAsInteger(Parm::Hide_Index, 1), 0) << "no componenttype: nothing hidden";
  EXPECT_EQ(C::FillNoNeedParms(107, 0, nullptr), 0);
}

}  // namespace
