/*
 * Checks the calls that push floor and project settings into components already stored. The
 * fixture lays out three floors of ordinary and rebar components whose values are mostly "old", so
 * a changed value shows what a call reached. Ordinary components are chosen by floor and type and
 * change in the manager's memory until SaveProject. Rebar components are chosen by floor and
 * folder through the forms ending in 2, and their changes are checked in the stored table without
 * a save. The three-array form covers both kinds in one call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Collections.h"
#include "KTApplayFloorGjxxToParms.h"
#include "SettingsFixture.h"
#include "VQComponentManager.h"

namespace settingstest {
namespace {

using Apply = CKTApplayFloorGjxxToParms;

CUIntArray Ids(std::initializer_list<UINT> values) {
  CUIntArray ids;
  for (UINT v : values) ids.Add(v);
  return ids;
}

// Ordinary components 102..107: types 201 and 301 on each floor; rebar
// components 201..206: types 211 and 311 on each floor, all in folder 7 but
// 206 (folder 8).
class ApplySettings : public SettingsFixture {
 protected:
  void SetUp() override {
    SettingsFixture::SetUp();
    int id = 102;
    for (int floor = 1; floor <= 3; ++floor)
      for (int type : {201, 301}) {
        AddComponent(id, floor, type, OldValues(type));
        ++id;
      }
    id = 201;
    for (int floor = 1; floor <= 3; ++floor)
      for (int type : {211, 311}) {
        AddRebarComponent(id, floor, id == 206 ? 8 : 7, type, RebarOld());
        ++id;
      }
  }
  // The last field is the row's message. Just "kjzh" has one, so a test can see whether a call
  // rewrites it.
  static std::vector<GjStored> RebarOld() {
    return {{1, L"TQD", L"old", L""},    {2, L"KZDJ", L"old", L""}, {4, L"DJXS", L"old", L""},
            {50, L"LJ", L"old", L""},    {5, L"GJWG", L"old", L""}, {6, L"GJZS", L"old", L""},
            {51, L"kjzh", L"4x4", L"m"}, {7, L"ZJWG", L"old", L""}};
  }
  // The ordinary components' values in the manager, one line each.
  std::wstring AllManagerValues() {
    std::wstring out;
    for (int id = 102; id <= 107; ++id) out += std::to_wstring(id) + L": " + ManagerValues(id) + L"\n";
    return out;
  }
};

TEST_F(ApplySettings, GjxxReachesOnlyTheChosenFloorAndType) {
  const std::wstring before = AllManagerValues();
  const std::string stored = Dump("components");
  // Floor 2 holds 104 and 105, and type 201 leaves 104 alone of the two.
  ASSERT_EQ(Apply::ApplyGjxxToProject(Ids({2}), Ids({201})), 1);

  // 104 is the type 201 component of floor 2: its global rows take the
  // floor's category-200 settings, its calculation setting the default.
  EXPECT_EQ(ManagerValue(104, L"TQD"), L"4");
  EXPECT_EQ(ManagerValue(104, L"KZDJ"), L"2");
  EXPECT_EQ(ManagerValue(104, L"bhc"), L"30");
  EXPECT_EQ(ManagerValue(104, L"DJXS"), DjxsText(200, false).str());
  EXPECT_EQ(ManagerValue(104, L"jsfs"), L"js201");
  EXPECT_EQ(ManagerValue(104, L"GJWG"), L"wg") << "a global without a floor value takes its default";
  EXPECT_EQ(ManagerValue(104, L"Width", 0), L"old") << "quantity-side rows keep their values";
  EXPECT_EQ(ManagerValue(104, L"GJ"), L"old");

  // Every other component is as it was.
  std::wstring after = AllManagerValues();
  const std::wstring line104 = L"104: " + ManagerValues(104) + L"\n";
  // The expected text is the earlier snapshot with the line of 104 swapped for its present one.
  // The added 1 takes the line break along, as line104 ends with its own. A difference from the
  // new snapshot therefore means that another component changed.
  std::wstring expected = before;
  const std::size_t at = expected.find(L"104: ");
  expected.replace(at, expected.find(L'\n', at) + 1 - at, line104);
  EXPECT_EQ(after, expected);

  // The changes stay in memory until the project is saved.
  EXPECT_EQ(Dump("components"), stored);
  // Up to here the stored table equals the dump taken at the start. The save is what carries the
  // new values of 104 into it.
  ASSERT_EQ(CVQComponentManager::Instance()->SaveProject(), 1);
  EXPECT_NE(CommittedValues(104).find(L"TQD=4,KZDJ=2,bhc=30,"), std::wstring::npos) << CommittedValues(104);
  EXPECT_EQ(CommittedValues(105).find(L"TQD=4"), std::wstring::npos);
}

TEST_F(ApplySettings, RebarComponentsOfTheFloorAndFolderOnly) {
  // The second array holds folders here, not types, so both types on floor 2 are reached. They
  // take different codes because the settings are kept by category: TQD is 4 for category 200 and
  // 2 for category 300.
  ASSERT_EQ(Apply::ApplyGjxxToProject2(Ids({2}), Ids({7})), 1);
  // 203 (type 211, category 200) and 204 (type 311, category 300) on floor 2.
  EXPECT_EQ(CommittedRebarValues(203),
            L"TQD=4,KZDJ=2,DJXS=" + DjxsText(200, false).str() + L",LJ=old,GJWG=wg,GJZS=old,kjzh=4x4,ZJWG=zj");
  EXPECT_EQ(CommittedRebarValues(204),
            L"TQD=2,KZDJ=4,DJXS=" + DjxsText(300, false).str() + L",LJ=old,GJWG=wg,GJZS=old,kjzh=4x4,ZJWG=zj");
  // 201 and 202 are on floor 1 and 205 is on floor 3. 206 is on floor 3 and also in folder 8.
  for (int id : {201, 202, 205, 206})
    EXPECT_EQ(CommittedRebarValues(id), L"TQD=old,KZDJ=old,DJXS=old,LJ=old,GJWG=old,GJZS=old,kjzh=4x4,ZJWG=old") << id;
  // Ordinary components are not touched by the rebar form.
  EXPECT_EQ(ManagerValue(104, L"TQD"), L"old");
}

TEST_F(ApplySettings, NoFloorValueLeaksIntoTheNextComponent) {
  // Floor 3 has no settings for category 300: its type 311 rebar component
  // (207, after 204 of floor 2) takes the cached defaults, not the values of
  // floor 2 met just before.
  Exec("delete from floorgjxxinfo where floorid=3 and comtype=300");
  // 206 has the same floor and type but lies in folder 8, so the test needs another component in
  // folder 7 to meet the missing settings.
  AddRebarComponent(207, 3, 7, 311, RebarOld());
  ASSERT_EQ(Apply::ApplyGjxxToProject2(Ids({2, 3}), Ids({7})), 1);
  EXPECT_EQ(CommittedRebarValues(204).substr(0, 12), L"TQD=2,KZDJ=4");
  EXPECT_EQ(CommittedRebarValues(207).substr(0, 14), L"TQD=C25,KZDJ=3");
  EXPECT_EQ(CommittedRebarValues(206), L"TQD=old,KZDJ=old,DJXS=old,LJ=old,GJWG=old,GJZS=old,kjzh=4x4,ZJWG=old")
      << "folder 8 is not chosen";
}

TEST_F(ApplySettings, ThreeArrayFormsChooseWhatTheyReach) {
  // One floor per case; on floor f the type 211 rebar component is
  // 201 + 2(f - 1), the type 201 component 102 + 2(f - 1), and both take
  // the code f + 2 as TQD.
  const std::string untouched = Dump("components_gj");
  // An empty floor array selects nothing, even with a folder and a type given. It does not stand
  // for the whole project, which has its own form without arguments.
  ASSERT_EQ(Apply::ApplyGjxxToProject(Ids({}), Ids({7}), Ids({201})), 1);
  EXPECT_EQ(Dump("components_gj"), untouched) << "no floors: nothing";
  EXPECT_EQ(ManagerValue(102, L"TQD"), L"old");

  struct Case {
    const char* what;
    UINT floor;
    CUIntArray folders, types;
    bool rebarChanges, componentChanges;
  } cases[] = {
      {"folders without types", 1, Ids({7}), Ids({}), true, false},
      {"types without folders", 2, Ids({}), Ids({201}), false, true},
      {"both", 3, Ids({7}), Ids({201}), true, true},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int f = static_cast<int>(c.floor);
    const std::wstring code = std::to_wstring(f + 2);
    ASSERT_EQ(Apply::ApplyGjxxToProject(Ids({c.floor}), c.folders, c.types), 1);
    // The comma is part of the comparison, so a longer code that merely starts with the same digit
    // does not match.
    EXPECT_EQ(CommittedRebarValues(201 + 2 * (f - 1)).substr(0, 6) == L"TQD=" + code + L",", c.rebarChanges);
    EXPECT_EQ(ManagerValue(102 + 2 * (f - 1), L"TQD") == code, c.componentChanges);
  }
}

TEST_F(ApplySettings, DjxsGoesIntoTheFirstDjxsRowOnly) {
  // Two rows share the name DJXS, which shows that the write stops after the first match.
  AddRebarComponent(210, 1, 7, 211, {{4, L"DJXS", L"first", L""}, {4, L"DJXS", L"second", L""}});
  ASSERT_EQ(Apply::ApplyDjxsToProject2(Ids({1}), Ids({7})), 1);
  const std::wstring text = DjxsText(211, true).str();
  // With an empty text the next check would also pass for a call that merely blanked the row.
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(CommittedRebarValues(210), L"DJXS=" + text + L",DJXS=second");

  // The form without arguments reaches ordinary components of both types, and each takes the text
  // of its own type. TQD stays "old" because this call writes DJXS alone.
  ASSERT_EQ(Apply::ApplyDjxsToProject(), 1);
  EXPECT_EQ(ManagerValue(102, L"DJXS"), DjxsText(201, false).str());
  EXPECT_EQ(ManagerValue(103, L"DJXS"), DjxsText(301, false).str());
  EXPECT_EQ(ManagerValue(102, L"TQD"), L"old");
}

TEST_F(ApplySettings, GjsxTakesTheGlobalsTheCacheHolds) {
  ASSERT_EQ(Apply::ApplyGjsxToProject(Ids({1}), Ids({201})), 1);
  EXPECT_EQ(ManagerValue(102, L"GJWG"), L"wg");
  EXPECT_EQ(ManagerValue(102, L"GJJSGZ"), L"rule");
  NDataModelDataSet* raw = nullptr;
  ASSERT_EQ(CVQComponentManager::Instance()->GetComParmDataSet(102, raw), 1);
  // The data set comes back through a raw pointer that the test has to free, so it is given an
  // owner at once.
  std::unique_ptr<NDataModelDataSet> view(raw);
  // The starting text separates a missing "kjzh" row from one whose message is empty. Rows are
  // counted from 1.
  CString message = L"<no kjzh>";
  for (int row = 1; row <= view->GetRowCount(); ++row)
    if (view->GetAsString(L"parmname", row) == L"kjzh") message = view->GetAsString(L"invalidmsg", row);
  EXPECT_EQ(message, L"T4") << "the combination type of the stored \"4x4\"";

  // "GJZS" is not among the cached globals: stored values stay. A rebar
  // type other than 201 and 202 keeps the message of its "kjzh".
  ASSERT_EQ(Apply::ApplyGjsxToProject2(Ids({1}), Ids({7})), 1);
  EXPECT_EQ(CommittedRebarValues(201), L"TQD=old,KZDJ=old,DJXS=old,LJ=old,GJWG=wg,GJZS=old,kjzh=4x4,ZJWG=old");
  EXPECT_EQ(CommittedRebarMessages(201), L"TQD:,KZDJ:,DJXS:,LJ:,GJWG:,GJZS:,kjzh:m,ZJWG:");
}

TEST_F(ApplySettings, CalculationRulesAndSettings) {
  // Floors 1 and 2 with type 301 select 103 and 105, so 107 on floor 3 serves as the untouched
  // one.
  ASSERT_EQ(Apply::ApplyJsgzToProject(Ids({1, 2}), Ids({301})), 1);
  EXPECT_EQ(ManagerValue(103, L"ZJWG"), L"zj");
  EXPECT_EQ(ManagerValue(103, L"wgjd"), L"wj");
  EXPECT_EQ(ManagerValue(103, L"GJWG"), L"old") << "not a calculation rule";
  EXPECT_EQ(ManagerValue(107, L"ZJWG"), L"old") << "floor 3";

  ASSERT_EQ(Apply::ApplyJsszToProject(Ids({3}), Ids({201, 301})), 1);
  EXPECT_EQ(ManagerValue(106, L"jsfs"), L"js201");
  EXPECT_EQ(ManagerValue(107, L"jsfs"), L"js301");
  EXPECT_EQ(ManagerValue(106, L"TQD"), L"old") << "only calculation settings";
  EXPECT_EQ(ManagerValue(102, L"jsfs"), L"old");

  // Naming folder 8 as well brings in 206. ZJWG is the one value that changes, since the component
  // has no "wgjd" row to fill.
  ASSERT_EQ(Apply::ApplyJsgzToProject2(Ids({3}), Ids({7, 8})), 1);
  EXPECT_EQ(CommittedRebarValues(206), L"TQD=old,KZDJ=old,DJXS=old,LJ=old,GJWG=old,GJZS=old,kjzh=4x4,ZJWG=zj");
}

TEST_F(ApplySettings, WholeProjectReachesEveryComponent) {
  ASSERT_EQ(Apply::ApplyGjxxToProject(), 1);
  // The codes follow the ids from 102 on, two to a floor. Type 201 takes floor + 2 and type 301
  // takes the floor number, so 104 on floor 2 gets 4 and 105 gets 2.
  const wchar_t* const expected[] = {L"3", L"1", L"4", L"2", L"5", L"3"};
  for (int id = 102; id <= 107; ++id) EXPECT_EQ(ManagerValue(id, L"TQD"), expected[id - 102]) << id;
  EXPECT_EQ(CommittedRebarValues(201).substr(0, 8), L"TQD=old,") << "rebar components have their own forms";
}

TEST_F(ApplySettings, ResetsToTheFloorDefaults) {
  ASSERT_EQ(Apply::UpdateDefalutComponents(), 1);
  // Type 301 on floor 1: TQD has a default (the floor's), JCTQD and DCTQD
  // have none and keep their macros.
  EXPECT_EQ(ManagerValue(103, L"TQD"), L"1");
  EXPECT_EQ(ManagerValue(103, L"JCTQD"), L"$tqd");
  EXPECT_EQ(ManagerValue(103, L"DCTQD"), L"$dcdj");
  EXPECT_EQ(ManagerValue(103, L"jsfs"), L"js301");
  EXPECT_EQ(ManagerValue(103, L"Length"), L"old");

  // Added after the ordinary reset and before the rebar one, to show that the latter passes over
  // this id.
  AddRebarComponent(101, 1, 7, 211, RebarOld());
  ASSERT_EQ(Apply::UpdateDefalutComponents2(), 1);
  // The reset replaces the whole list of rows instead of filling the old ones: LJ, GJZS and kjzh
  // are gone, while bhc, GJJSGZ and wgjd are new.
  EXPECT_EQ(CommittedRebarValues(203),
            L"TQD=4,KZDJ=2,bhc=30,DJXS=" + DjxsText(200, false).str() + L",GJWG=wg,GJJSGZ=rule,ZJWG=zj,wgjd=wj");
  EXPECT_EQ(CommittedRebarValues(101), L"TQD=old,KZDJ=old,DJXS=old,LJ=old,GJWG=old,GJZS=old,kjzh=4x4,ZJWG=old")
      << "id 101 is not reset";
  // ...but the chosen forms reach it.
  ASSERT_EQ(Apply::ApplyGjxxToProject2(Ids({1}), Ids({7})), 1);
  EXPECT_EQ(CommittedRebarValues(101).substr(0, 6), L"TQD=3,");
}

TEST_F(ApplySettings, AFailingWriteLeavesEverythingAsBefore) {
  const std::wstring before = AllManagerValues();
  const std::string rebar = Dump("components_gj");
  // The last chosen rebar component cannot be written.
  Exec(
      "create trigger refuse before update on components_gj when new.id = 205 "
      "begin select raise(abort, 'refused'); end");
  // 205 is on floor 3 in folder 7, after 201 to 204, so the refusal comes when earlier rebar rows
  // have been written. The call must undo those and also leave the ordinary components in memory
  // alone, since one result covers both kinds.
  EXPECT_EQ(Apply::ApplyGjxxToProject(Ids({1, 2, 3}), Ids({7}), Ids({201, 301})), 0);
  EXPECT_EQ(Dump("components_gj"), rebar) << "the earlier writes are rolled back";
  EXPECT_EQ(AllManagerValues(), before) << "no ordinary component took the settings";
  EXPECT_EQ(Apply::UpdateDefalutComponents2(), 0);
  EXPECT_EQ(Dump("components_gj"), rebar);

  Exec("drop trigger refuse");
  // The same call succeeds once the trigger is gone, so the failure came from the refused write
  // and left nothing behind that blocks a retry.
  EXPECT_EQ(Apply::ApplyGjxxToProject(Ids({1, 2, 3}), Ids({7}), Ids({201, 301})), 1);
  EXPECT_NE(Dump("components_gj"), rebar);
  EXPECT_EQ(ManagerValue(102, L"TQD"), L"3");
}

TEST_F(ApplySettings, WithoutTheComponentTablesNothingRuns) {
  // The tables go one at a time: the rebar form fails without components_gj, and the ordinary
  // forms are tried after components is dropped too.
  Exec("drop table components_gj");
  EXPECT_EQ(Apply::ApplyGjxxToProject2(Ids({1}), Ids({7})), 0);
  Exec("drop table components");
  EXPECT_EQ(Apply::ApplyGjxxToProject(Ids({1}), Ids({201})), 0);
  EXPECT_EQ(Apply::ApplyDjxsToProject(), 0);
}

}  // namespace
}  // namespace settingstest
