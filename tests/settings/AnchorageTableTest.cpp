/*
 * Checks how an anchorage length and the lap derived from it are looked up for a concrete grade
 * under the 03G or 11G rebar rules. The fixture fills a small system table, Mode writes or omits
 * the project's rule setting, and Lookup calls the code under test and gathers its outputs. The
 * mode comes from the component manager when one exists and otherwise from the project table, so
 * several tests also check that a lookup does not create the manager.
 */
#include <gtest/gtest.h>

#include "AccessProject_ProjectInfoTable.h"
#include "AccessSysData_InitMgTable.h"
#include "ProjectFixture.h"
#include "VQComponentManager.h"

namespace {

using Kind = CKtDataBase;

// One key with a row for each rebar mode; grade C40 exists under the 03G
// rules only, C50 under the 11G rules only.
class AnchorageTable : public testsupport::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // The second value is the rebar mode, "0" for 03G and "1" for 11G. The last two are the
    // lengths that column codes "1" and "0" select, so C30 under 11G gives 35*d for "1" and 38*d
    // for "0".
    CreateTable<CSysInitMgTable>(Kind::DB_SysData, {{L"1", L"0", L"1", L"1", L"3", L"C30", L"30*d", L"33*d"},
                                                    {L"1", L"1", L"1", L"1", L"3", L"C30", L"35*d", L"38*d"},
                                                    {L"2", L"0", L"1", L"1", L"3", L"C40", L"25*d", L"27*d"},
                                                    {L"3", L"1", L"1", L"1", L"3", L"C50", L"28*d", L"31*d"}});
  }
  void Mode(const wchar_t* value) {
    testsupport::Rows rows;
    // A null value leaves the project table empty, which differs from a stored "0".
    if (value) rows.push_back({L"1", L"0", L"GangJinMode", L"", value, L"0", L"0", L"", L""});
    CreateTable<CProject_ProjectInfoTable>(Kind::DB_Project, rows);
  }
  struct Result {
    int found;
    CString anchorage;
    CString lap;
  };
  static Result Lookup(const wchar_t* grade, const wchar_t* lapCode, const wchar_t* column, double f1 = 1.0,
                       double f2 = 1.0) {
    // The preset text lets a test tell an output that was never written from one that was set to
    // empty or zero.
    Result r{0, L"untouched", L"untouched"};
    r.found = CSysData_InitMgOpr::GetMgDj(L"1", L"1", L"3", grade, lapCode, column, f1, f2, r.anchorage, r.lap);
    return r;
  }
};

TEST_F(AnchorageTable, TheProjectSettingGivesTheModeWithoutAManager) {
  Mode(L"1");
  Result r = Lookup(L"C30", L"2", L"1");
  EXPECT_EQ(r.anchorage, L"35.000*d") << "the 11G row";
  r = Lookup(L"C50", L"2", L"1");
  EXPECT_EQ(r.anchorage, L"28.000*d") << "C50 kept under the 11G rules";
  EXPECT_EQ(CVQComponentManager::InstanceIfCreated(), nullptr) << "reading the table built the component manager";

  // The setting changes between two lookups in one test, so a mode remembered from the first
  // lookup would fail the checks below.
  ASSERT_EQ(CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(L"GangJinMode", L"0"), 1);
  r = Lookup(L"C30", L"2", L"1");
  EXPECT_EQ(r.anchorage, L"30.000*d") << "the 03G row";
  r = Lookup(L"C50", L"2", L"1");
  EXPECT_EQ(r.anchorage, L"25.000*d") << "C50 reduced to C40 under the 03G rules";
  EXPECT_EQ(CVQComponentManager::InstanceIfCreated(), nullptr);
}

TEST_F(AnchorageTable, AProjectWithoutTheSettingReadsThe03GRows) {
  Mode(nullptr);
  EXPECT_EQ(Lookup(L"C30", L"2", L"1").anchorage, L"30.000*d");
  EXPECT_EQ(CVQComponentManager::InstanceIfCreated(), nullptr);
}

TEST_F(AnchorageTable, AManagerThatExistsGivesItsMode) {
  Mode(nullptr);
  // The mode is held by the manager though the project has no row to store
  // it in.
  CVQComponentManager::Instance()->SetProjectGangJinMode(CAccessProject_ProjectInfoTable::GangJinMode_11G);
  EXPECT_EQ(Lookup(L"C30", L"2", L"1").anchorage, L"35.000*d");
}

TEST_F(AnchorageTable, ScaledAnchorageAndLap) {
  Mode(L"1");
  struct Case {
    const wchar_t* column;
    const wchar_t* lapCode;
    double f1, f2;
    const wchar_t* anchorage;
    const wchar_t* lap;
  } const cases[] = {
      {L"1", L"1", 1.0, 1.0, L"35.000*d", L"42.0*d"},  {L"1", L"2", 1.0, 1.0, L"35.000*d", L"49.0*d"},
      {L"1", L"3", 1.0, 1.0, L"35.000*d", L"56.0*d"},  {L"0", L"2", 1.0, 1.0, L"38.000*d", L"53.2*d"},
      {L"1", L"1", 1.15, 1.0, L"40.250*d", L"48.3*d"}, {L"1", L"3", 1.1, 1.05, L"40.425*d", L"64.7*d"},
      {L"1", L"0", 1.0, 1.0, L"35.000*d", L""},        {L"1", L"", 1.0, 1.0, L"35.000*d", L""},
      {L"2", L"2", 1.0, 1.0, L"0.000*d", L"0.0*d"},
  };
  for (const Case& c : cases) {
    const Result r = Lookup(L"C30", c.lapCode, c.column, c.f1, c.f2);
    EXPECT_EQ(r.found, 1);
    EXPECT_EQ(r.anchorage, c.anchorage) << CString(c.column).ToUtf8() << " x" << c.f1 << " x" << c.f2;
    EXPECT_EQ(r.lap, c.lap) << CString(c.lapCode).ToUtf8() << " on " << r.anchorage.ToUtf8();
  }
}

TEST_F(AnchorageTable, AMissingRowIsAFailureNotAZeroLength) {
  Mode(L"1");
  const Result r = Lookup(L"C40", L"2", L"1");
  EXPECT_EQ(r.found, 0) << "C40 has no 11G row";
  EXPECT_EQ(r.anchorage, L"untouched");
  EXPECT_EQ(r.lap, L"untouched");
}

}  // namespace
