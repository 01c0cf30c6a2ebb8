/*
 * Checks how a rebar component's setup is put together from system rows, project overrides, floor
 * settings and the stored blob, and how an edited setup is merged back. Component 301 has no
 * stored values and 302 has two, so the tests can compare the floor defaults with the stored case.
 * Results are read from the returned sets or from the committed blob, not through the component
 * manager. The last tests cover two lookups on their own: the search by parameter id and the
 * choice among global rows of one name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AccessProject_ComParamsSet_GjTable.h"
#include "AccessProject_Components_GJTable.h"
#include "AccessSysData_ComParamsSet_GjTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "ParmAccess.h"
#include "SettingsFixture.h"

namespace settingstest {
namespace {

using Gj = CSysComParamsSet_GjTable::CFieldInfo;
using SetPtr = std::unique_ptr<NDataModelDataSet>;

// A system rebar-parameter row of type 211.
std::vector<CString> GjRow(int id, int parmtype, const wchar_t* name, const wchar_t* value, int datatype,
                           const wchar_t* exp) {
  // The id also serves as sort id. The "sys list" and "sys " texts mark what comes from the system
  // row, so a stored "list" or "ml" is recognizable in a setup.
  const CString n(std::to_wstring(id).c_str());
  return {n,    L"0", L"0",  L"211",      L"0", CString(std::to_wstring(parmtype).c_str()),
          name, name, value, L"sys list", L"0", CString(std::to_wstring(datatype).c_str()),
          L"0", exp,  L"",   L"",         L"",  CString(L"sys ") + name,
          L"0", L"0", n,     L"0"};
}

// Type 211 has the rebar parameters LJ, NJ (the project overrides it) and
// MJ, and takes the eight global rows behind them.
class SetupAccess : public SettingsFixture {
 protected:
  // The base fixture has already created both rebar parameter tables without rows, so the rows are
  // inserted and the tables not created again.
  void SetUp() override {
    SettingsFixture::SetUp();
    CSysComParamsSet_GjTable system;
    system.InitFieldStr();
    InsertRows(CKtDataBase::DB_SysData, system,
               {GjRow(60, 3, L"LJ", L"l-sys", 2, L"e1"), GjRow(61, 3, L"NJ", L"n-sys", 3, L"e2"),
                GjRow(62, 4, L"MJ", L"m-sys", 5, L"")});
    CProject_ComParamsSet_GjTable project;
    project.InitFieldStr();
    // Overrides only id 61. LJ and MJ keep their system values.
    InsertRows(CKtDataBase::DB_Project, project, {{L"61", L"211", L"0", L"NJ", L"n-proj", L"proj msg"}});
    AddRebarComponent(301, 2, 7, 211, {});
    AddRebarComponent(302, 2, 7, 211, {{1, L"TQD", L"9", L"m9"}, {60, L"LJ", L"l-stored", L"ml"}});
  }
  static std::wstring SetupValue(NDataModelDataSet& setup, const wchar_t* name) {
    for (int r = 1; r <= setup.GetRowCount(); ++r)
      if (setup.GetAsString(Gj::parmname_idx, r) == name) return setup.GetAsString(Gj::parmvalue_idx, r).str();
    return L"<none>";
  }
};

TEST_F(SetupAccess, AnEmptyBlobTakesTheFloorDefaults) {
  const SetPtr setup(CParmAccess::GetComSetupDataSet(301));
  ASSERT_NE(setup, nullptr);
  // The rebar code for category 200 is f + 2, so floor 2 gives "4". The global default would be
  // "C25".
  EXPECT_EQ(SetupValue(*setup, L"TQD"), L"4") << "floor 2, category 200";
  // 20 + 5 * 2 = 30 from the floor, against a global default of "20".
  EXPECT_EQ(SetupValue(*setup, L"bhc"), L"30");
  // The floor settings have nothing for LJ, so the system value stands.
  EXPECT_EQ(SetupValue(*setup, L"LJ"), L"l-sys");
  EXPECT_EQ(SetupValue(*setup, L"NJ"), L"n-proj");
}

TEST_F(SetupAccess, AStoredBlobGivesItsValuesAndNoFloorDefaults) {
  const SetPtr setup(CParmAccess::GetComSetupDataSet(302));
  ASSERT_NE(setup, nullptr);
  EXPECT_EQ(SetupValue(*setup, L"TQD"), L"9");
  EXPECT_EQ(SetupValue(*setup, L"LJ"), L"l-stored");
  // Two stored parameters are enough to switch the floor defaults off for the whole setup,
  // including parameters the blob does not hold.
  EXPECT_EQ(SetupValue(*setup, L"KZDJ"), L"3") << "the default, not floor 2's \"2\"";
  EXPECT_EQ(SetupValue(*setup, L"NJ"), L"n-proj") << "a parameter the blob lacks keeps the type's value";
  for (int r = 1; r <= setup->GetRowCount(); ++r)
    if (setup->GetAsString(Gj::parmname_idx, r) == L"LJ") {
      // List and message come from the blob together with the value, in place of "sys list" and
      // "sys LJ".
      EXPECT_EQ(setup->GetAsString(Gj::ListData_idx, r), L"list");
      EXPECT_EQ(setup->GetAsString(Gj::InvalidMsg_idx, r), L"ml");
    }

  // Limits the setup to parameter type 3: LJ stays, and MJ, which has type 4, drops out.
  const SetPtr rebarOnly(CParmAccess::GetComSetupDataSet(302, 3, 0));
  ASSERT_NE(rebarOnly, nullptr);
  EXPECT_EQ(SetupValue(*rebarOnly, L"LJ"), L"l-stored");
  EXPECT_EQ(SetupValue(*rebarOnly, L"MJ"), L"<none>");
}

TEST_F(SetupAccess, ParameterRecordsOfASetup) {
  const std::unique_ptr<CParms> parms(CParmAccess::GetComponentParms(302));
  ASSERT_NE(parms, nullptr);
  // Stops the test before GetAt reaches index 2 of a shorter list. Records count from 0, unlike
  // the rows of a data set.
  ASSERT_GE(parms->GetCount(), 3);
  EXPECT_EQ(parms->GetAt(0).GetParmName(), L"LJ");
  EXPECT_EQ(parms->GetAt(0).GetParmValue(), L"l-stored");
  // The insert value follows the stored value and not the system's "l-sys", while the expression
  // still comes from the system row.
  EXPECT_EQ(parms->GetAt(0).GetInsertValue(), L"l-stored");
  EXPECT_EQ(parms->GetAt(0).GetInsertExpress(), L"e1");
  EXPECT_EQ(parms->GetAt(0).GetInvalidMsg(), L"ml");
  EXPECT_EQ(static_cast<int>(parms->GetAt(0).GetType()), 2) << "datatype 2";
  EXPECT_EQ(static_cast<int>(parms->GetAt(1).GetType()), 3) << "datatype 3";
  EXPECT_EQ(static_cast<int>(parms->GetAt(2).GetType()), 2) << "datatype 5";

  // An unknown component still gives a record object, so callers get no null pointer for it.
  const std::unique_ptr<CParms> none(CParmAccess::GetComponentParms(999));
  ASSERT_NE(none, nullptr);
}

// Uses no fixture because the mapping needs no database. Of the listed datatypes, 2 and 5 give
// type 2 and 3 gives type 3; the others, with 0 and -3 among them, fall back to 1.
TEST(SetupAccessTypes, DatatypesMapToRecordTypes) {
  const int cases[][2] = {{1, 1}, {2, 2}, {3, 3}, {4, 1}, {5, 2}, {6, 1}, {0, 1}, {-3, 1}};
  for (const auto& c : cases) EXPECT_EQ(static_cast<int>(CParmAccess::MapDatatypeToParmtype(c[0])), c[1]) << c[0];
}

TEST_F(SetupAccess, WritingBackUpdatesAndAdds) {
  // Type 3 selects LJ and NJ, in that order, so rows 1 and 2 below are those two.
  const SetPtr setup(CParmAccess::GetComCalSetupDataSetByType(211, 3));
  ASSERT_NE(setup, nullptr);
  ASSERT_EQ(setup->GetRowCount(), 2);
  setup->SetAsString(Gj::parmvalue_idx, 1, L"l-new");
  setup->SetAsString(Gj::parmvalue_idx, 2, L"n-new");
  // A name twice: the row appended for the first is found for the second.
  const int twice[] = {setup->InsertRow(0), setup->InsertRow(0)};
  for (int k = 0; k < 2; ++k) {
    setup->SetAsInteger(Gj::ParmID_idx, twice[k], 70);
    setup->SetAsString(Gj::parmname_idx, twice[k], L"ZZ");
    setup->SetAsString(Gj::parmvalue_idx, twice[k], k == 0 ? L"z-first" : L"z-second");
  }
  ASSERT_EQ(CParmAccess::SetComSetupDataSet(302, setup.get()), 1);
  // LJ is overwritten, NJ and ZZ are added, and TQD stays although the setup has no row for it.
  // The result is ordered by name: TQD has the lowest id but comes third.
  EXPECT_EQ(CommittedRebarValues(302), L"LJ=l-new,NJ=n-new,TQD=9,ZZ=z-second");

  // Starts with the same stored parameters as 302 had, so the two ways of writing back can be
  // compared on equal terms.
  AddRebarComponent(303, 2, 7, 211, {{1, L"TQD", L"9", L""}, {60, L"LJ", L"l-stored", L""}});
  ASSERT_EQ(CParmAccess::SetComSetupDataSet_V2(303, setup.get()), 1);
  // This variant only adds what is missing. The first ZZ row is added, and the second finds it
  // already stored and changes nothing.
  EXPECT_EQ(CommittedRebarValues(303), L"LJ=l-stored,NJ=n-new,TQD=9,ZZ=z-first") << "stored values stay";

  EXPECT_EQ(CParmAccess::SetComSetupDataSet(999, setup.get()), 0) << "no such component";
  EXPECT_EQ(CParmAccess::SetComSetupDataSet(302, nullptr), 0);
}

TEST_F(SetupAccess, AFailedWriteBackChangesNothing) {
  const std::string before = Dump("components_gj");
  // The trigger has no condition, so any update of the table is refused. The setup adds NJ, which
  // 302 lacks, so a write is really due.
  Exec("create trigger refuse before update on components_gj begin select raise(abort, 'refused'); end");
  const SetPtr setup(CParmAccess::GetComCalSetupDataSetByType(211, 3));
  ASSERT_NE(setup, nullptr);
  EXPECT_EQ(CParmAccess::SetComSetupDataSet(302, setup.get()), 0);
  EXPECT_EQ(Dump("components_gj"), before);
}

TEST_F(SetupAccess, TheBlobCannotBeFilteredOnAParameterType) {
  EXPECT_EQ(CParmAccess::GetComSetupDataSet(302, 3), nullptr) << "the blob has no parmtype column";
}

TEST_F(SetupAccess, HalvingSearchOnParmId) {
  std::unique_ptr<NDataModelDataSet> ds(CAccessProject_Components_GJTable::GetComParmsDataSet());
  // An unlikely start value shows that the search sets the position even when it finds nothing.
  int pos = -7;
  EXPECT_EQ(CParmAccess::FindParmIdFromDS(ds.get(), 10, pos), 0);
  EXPECT_EQ(pos, 0) << "empty set";
  // The ids are added in ascending order, which a halving search needs.
  for (int id : {10, 20, 30}) ds->SetAsInteger(L"parmid", ds->InsertRow(0), id);
  struct Case {
    // On a miss, pos is the 1-based row of the first larger id, or 0 when there is none: 25 gives
    // row 3 (id 30), 5 gives row 1 and 35 gives 0. The overload without a position returns the
    // row, or -1 on a miss.
    int wanted, found, pos, row;
  } const cases[] = {{25, 0, 3, -1}, {35, 0, 0, -1}, {5, 0, 1, -1}, {10, 1, 1, 1},
                     {20, 1, 2, 2},  {30, 1, 3, 3},  {15, 0, 2, -1}};
  for (const Case& c : cases) {
    pos = -7;
    EXPECT_EQ(CParmAccess::FindParmIdFromDS(ds.get(), c.wanted, pos), c.found) << c.wanted;
    EXPECT_EQ(pos, c.pos) << c.wanted;
    EXPECT_EQ(CParmAccess::FindParmIdFromDS(ds.get(), c.wanted), c.row) << c.wanted;
  }
  EXPECT_EQ(CParmAccess::FindParmIdFromDS(nullptr, 10), -1);
}

// Three rows share the name X and differ in mode. Id 92 comes last but has mode 1 and is passed
// over; 91 with mode -1 then wins over 90 with mode 0.
TEST_F(SetupAccess, TheLast03GGlobalRowGivesTheParmId) {
  CSysComParamsSet_TotalTable total;
  total.InitFieldStr();
  auto row = [](const wchar_t* id, const wchar_t* mode) {
    return std::vector<CString>{id,   mode, L"0", L"1", L"-1", L"0", L"X", L"X", L"v",
                                L"0", L"",  L"",  L"0", L"0",  L"0", id,   L"0"};
  };
  InsertRows(CKtDataBase::DB_SysData, total, {row(L"90", L"0"), row(L"91", L"-1"), row(L"92", L"1")});
  EXPECT_EQ(CParmAccess::GetComParms_Total03G_ParmID(L"X"), 91);
  EXPECT_EQ(CParmAccess::GetComParms_Total03G_ParmID(L"TQD"), 1);
  // No id is negative here, so -1 clearly means that the name is unknown.
  EXPECT_EQ(CParmAccess::GetComParms_Total03G_ParmID(L"nothing"), -1);
}

}  // namespace
}  // namespace settingstest
