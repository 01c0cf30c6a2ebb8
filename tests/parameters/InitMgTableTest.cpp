/*
 * Checks the anchorage and lap values taken from the system table initmg. The scaling functions
 * are tested alone on texts; the InitMg fixture then fills five rows and looks them up by key,
 * with Lookup gathering the return value and both output texts. A lookup picks one of two value
 * columns, scales it into the anchorage and scales that again into the lap, so a change in the
 * first step shows in both results.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AccessSysData_InitMgTable.h"
#include "ConnectManager.h"
#include "ProjectFixture.h"
#include "StatementCheck.h"
#include "VQComponentManager.h"
#include "ktcommon.h"

namespace {

using Kind = CKtDataBase;
using A = CAccessSysData_InitMgTable;

TEST(AnchorageScaling, ValueTextsScaledByAFactor) {
  struct Case {
    const wchar_t* text;
    double factor;
    const wchar_t* lap;
    const wchar_t* anchorage;
  } const cases[] = {
      {L"33", 1.2, L"39.6", L"39"},
      {L"35", 1.2, L"42", L"42"},
      {L"35*d", 1.2, L"42.0*d", L"42*d"},
      {L"35*d", 1.15, L"40.3*d", L"40*d"},
      {L"35", 1.15, L"40.3", L"40"},
      {L"35.000*d", 1.4, L"49.0*d", L"49*d"},
      {L"", 1.4, L"0", L"0"},
      {L"x*d", 1.6, L"0.0*d", L"0*d"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(A::GetDjValue(CString(c.text), c.factor), c.lap) << CString(c.text).ToUtf8() << " x " << c.factor;
    EXPECT_EQ(A::GetMgValue(c.text, c.factor), c.anchorage) << CString(c.text).ToUtf8() << " x " << c.factor;
  }
  // Lap codes 1, 2 and 3 stand for the factors 1.2, 1.4 and 1.6, so 35 gives 42, 49 and 56; the
  // other codes tried here give an empty text instead of a zero.
  EXPECT_EQ(CSysData_InitMgOpr::GetDjValue(CString(L"35*d"), CString(L"2")), L"49.0*d");
  EXPECT_EQ(CSysData_InitMgOpr::GetDjValue(CString(L"35*d"), CString(L"1")), L"42.0*d");
  EXPECT_EQ(CSysData_InitMgOpr::GetDjValue(CString(L"35*d"), CString(L"3")), L"56.0*d");
  EXPECT_EQ(CSysData_InitMgOpr::GetDjValue(CString(L"35*d"), CString(L"0")), L"");
  EXPECT_EQ(CSysData_InitMgOpr::GetDjValue(CString(L"35*d"), CString(L"")), L"");
}

class InitMg : public testsupport::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    CreateTable<CSysInitMgTable>(Kind::DB_SysData, {{L"1", L"1", L"1", L"1", L"3", L"C30", L"35*d", L"38*d"},
                                                    {L"2", L"1", L"0", L"2", L"3", L"C30", L"41", L"44"},
                                                    {L"3", L"1", L"1", L"1", L"3", L"C45", L"29*d", L"31*d"},
                                                    {L"3", L"0", L"1", L"1", L"3", L"C40", L"30*d", L"33*d"},
                                                    {L"4", L"1", L"1", L"1", L"4", L"C30", L"", L""}});
    CVQComponentManager::Instance()->SetProjectGangJinMode(CAccessProject_ProjectInfoTable::GangJinMode_11G);
  }
  void TearDown() override {
    CVQComponentManager::Release();
    ProjectFixture::TearDown();
  }
  struct Result {
    int found;
    CString anchorage;
    CString lap;
  };
  static Result Lookup(const wchar_t* kzdj, const wchar_t* gjlx, const wchar_t* grade, const wchar_t* tqd,
                       const wchar_t* bfl, const wchar_t* column, double f1 = 1.0, double f2 = 1.0) {
    // The marker texts let a test tell outputs that were not written from outputs written as
    // empty.
    Result r{0, L"untouched", L"untouched"};
    r.found = CSysData_InitMgOpr::GetMgDj(kzdj, gjlx, grade, tqd, bfl, column, f1, f2, r.anchorage, r.lap);
    return r;
  }
};

TEST_F(InitMg, StatementsPrepare) {
  testsupport::ExpectStatementsPrepare<CAccessSysData_InitMgTable>(Kind::DB_SysData);
  std::unique_ptr<CSysInitMgTable> all(A().GetDataSet());
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->GetRowCount(), 5);
  EXPECT_EQ(CSysInitMgTable::CFieldInfo::mgz2_Idx, 7);
  EXPECT_EQ(A::GetSql(1),
            L" select mgz1 , mgz2 from initmg where gangjin_mode = ? and kzdj = ? and gjlx = ? and gjzl = ? and tqd = "
            L"?;");
}

TEST_F(InitMg, AnchorageAndLapOfAKey) {
  Result r = Lookup(L"1", L"1", L"3", L"C30", L"2", L"1");
  EXPECT_EQ(r.found, 1);
  EXPECT_EQ(r.anchorage, L"35.000*d");
  EXPECT_EQ(r.lap, L"49.0*d");

  // The part after the slash is ignored, so C30/P6 finds the C30 row. Column "0" picks mgz2: 38 x
  // 1.25 = 47.5, and the lap builds on that, 47.5 x 1.2 = 57.
  r = Lookup(L"1", L"1", L"3", L"C30/P6", L"1", L"0", 1.25, 1.0);
  EXPECT_EQ(r.anchorage, L"47.500*d") << "mgz2 38 with the factor";
  EXPECT_EQ(r.lap, L"57.0*d");

  // Seismic grade "4" reads row "0", rebar type "7" reads "2".
  r = Lookup(L"4", L"7", L"3", L"C30", L"0", L"1");
  EXPECT_EQ(r.anchorage, L"41.000*d");
  EXPECT_EQ(r.lap, L"") << "a lap code other than 1 to 3";
  // Seismic grade "2" reads row "1"; the grade reduces to the mode's class.
  r = Lookup(L"2", L"1", L"3", L"C50", L"", L"1");
  EXPECT_EQ(r.found, 0) << "C50 stays C50 under the 11G rules and has no row";
  CVQComponentManager::Instance()->SetProjectGangJinMode(CAccessProject_ProjectInfoTable::GangJinMode_03G);
  r = Lookup(L"2", L"1", L"3", L"C50", L"3", L"1");
  EXPECT_EQ(r.anchorage, L"30.000*d") << "C50 reduces to C40 under the 03G rules";
  EXPECT_EQ(r.lap, L"48.0*d");
}

TEST_F(InitMg, ARowWithoutTheChosenValueGivesZero) {
  // Finding the row and finding a value are separate: column "x" picks neither value, yet the
  // result is 1 and the outputs are overwritten with zeros.
  Result r = Lookup(L"1", L"1", L"3", L"C30", L"2", L"x");
  EXPECT_EQ(r.found, 1);
  EXPECT_EQ(r.anchorage, L"0.000*d");
  EXPECT_EQ(r.lap, L"0.0*d");
  r = Lookup(L"1", L"1", L"4", L"C30", L"2", L"1");
  EXPECT_EQ(r.anchorage, L"0.000*d");
}

TEST_F(InitMg, NoRowOrNoSystemDatabaseWritesNothing) {
  Result r = Lookup(L"9", L"1", L"3", L"C30", L"2", L"1");
  EXPECT_EQ(r.found, 0);
  EXPECT_EQ(r.anchorage, L"untouched");
  EXPECT_EQ(r.lap, L"untouched");

  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_SysData));
  r = Lookup(L"1", L"1", L"3", L"C30", L"2", L"1");
  EXPECT_EQ(r.found, 0);
  EXPECT_EQ(r.anchorage, L"untouched");
  EXPECT_EQ(A().GetDataSet(), nullptr);
}

}  // namespace
