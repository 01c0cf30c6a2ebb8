/*
 * Tests the translation of concrete grades between text such as C30/P8, a numeric code and the
 * classes a rule mode allows. Three tests run tables of cases through static functions and need no
 * project. The last one calls the form of TransComplexToSample without a mode argument, which
 * takes the mode from the shared component manager, so its fixture releases that manager
 * afterwards.
 */
#include <gtest/gtest.h>

#include "KTTransVQTQD2GJTQD.h"
#include "ProjectFixture.h"
#include "VQComponentManager.h"

namespace {

using T = CKTTransVQTQD2GJTQD;
using Mode = CAccessProject_ProjectInfoTable::GangJinMode;

// Getting a code does not mean the grade is accepted: C30/P7 still gives 3, C5 gives 0 and C22
// gives 7, yet all three fail the check. Line breaks are dropped wherever they stand, so the case
// with several of them reads as C30/P6, but a leading space is not and leaves the code empty.
TEST(ConcreteGrade, TextToCodeAndCheck) {
  struct Case {
    const wchar_t* grade;
    const wchar_t* code;
    int ok;
  } const cases[] = {
      {L"C30", L"3", 1},   {L"C30/P8", L"3", 1},       {L"C30/P7", L"3", 0}, {L"C30/Px", L"", 0}, {L"C22", L"7", 0},
      {L" C30", L"", 0},   {L"C5", L"0", 0},           {L"C10", L"0", 1},    {L"C15", L"0", 1},   {L"C20", L"1", 1},
      {L"C25", L"2", 1},   {L"C35", L"4", 1},          {L"C40", L"5", 1},    {L"C45", L"6", 1},   {L"C50", L"7", 1},
      {L"C30\n", L"3", 1}, {L"C\r30\n/P\n6", L"3", 1}, {L"C30.5", L"", 0},   {L"C", L"", 0},      {L"30", L"", 0},
      {L"C-5", L"7", 0},   {L"c30", L"", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(T::TransVQTQD2GJTQD(-1, c.grade), c.code) << CString(c.grade).ToUtf8();
    EXPECT_EQ(T::CheckTQDIsOk(c.grade), c.ok) << CString(c.grade).ToUtf8();
  }
}

// Numbers beyond the known codes, here 9 and -1, give C50, and x, which is no number, gives C15
// like code 0. The way back is not exact: C10 has code 0 and returns as C15.
TEST(ConcreteGrade, CodeToText) {
  struct Case {
    const wchar_t* code;
    const wchar_t* grade;
  } const cases[] = {{L"0", L"C15"}, {L"1", L"C20"}, {L"3", L"C30"},  {L"6", L"C45"},
                     {L"7", L"C50"}, {L"9", L"C50"}, {L"-1", L"C50"}, {L"x", L"C15"}};
  for (const Case& c : cases) EXPECT_EQ(T::TransGJTQD2VQTQD(c.code), c.grade) << CString(c.code).ToUtf8();
}

// C10 is raised to C20 in both modes, and a part such as /P6 is dropped. Under 03G the classes end
// at C40, so C45 becomes C40, while 11G keeps it. C22 belongs to no class and gives C40 or C60;
// unreadable text gives C40 or C50.
TEST(ConcreteGrade, ReductionToTheStandardClassesOfEachMode) {
  struct Case {
    const wchar_t* grade;
    const wchar_t* as03G;
    const wchar_t* as11G;
  } const cases[] = {{L"C10", L"C20", L"C20"},    {L"C20", L"C20", L"C20"}, {L"C25", L"C25", L"C25"},
                     {L"C35/P6", L"C35", L"C35"}, {L"C40", L"C40", L"C40"}, {L"C45", L"C40", L"C45"},
                     {L"C55", L"C40", L"C55"},    {L"C60", L"C40", L"C60"}, {L"C22", L"C40", L"C60"},
                     {L"bad", L"C40", L"C50"}};
  for (const Case& c : cases) {
    EXPECT_EQ(T::TransComplexToSample(CAccessProject_ProjectInfoTable::GangJinMode_03G, c.grade), c.as03G)
        << CString(c.grade).ToUtf8();
    EXPECT_EQ(T::TransComplexToSample(CAccessProject_ProjectInfoTable::GangJinMode_11G, c.grade), c.as11G)
        << CString(c.grade).ToUtf8();
    EXPECT_EQ(T::TransComplexToSample(static_cast<Mode>(2), c.grade), c.as11G) << "any mode but 0";
    EXPECT_EQ(T::TransComplexToSample(static_cast<Mode>(-1), c.grade), c.as11G) << "any mode but 0, -1 too";
  }
}

class ConcreteGradeOfTheProject : public testsupport::ProjectFixture {
 protected:
  void TearDown() override {
    // The manager is reached through a shared instance, so without this the mode set by one test
    // could reach the next. It goes before the project it works with is torn down.
    CVQComponentManager::Release();
    ProjectFixture::TearDown();
  }
};

// C45 is the probe because the modes differ on it: 11G keeps it, 03G lowers it to C40. Each change
// of mode shows in the very next call, so the mode must be read on each call and not remembered.
TEST_F(ConcreteGradeOfTheProject, ReductionFollowsTheManagersMode) {
  CVQComponentManager::Instance()->SetProjectGangJinMode(CAccessProject_ProjectInfoTable::GangJinMode_11G);
  EXPECT_EQ(T::TransComplexToSample(L"C45"), L"C45");
  CVQComponentManager::Instance()->SetProjectGangJinMode(CAccessProject_ProjectInfoTable::GangJinMode_03G);
  EXPECT_EQ(T::TransComplexToSample(L"C45"), L"C40");
  // The manager's mode -1 is not the 11G rules; given as the mode it is.
  CVQComponentManager::Instance()->SetProjectGangJinMode(static_cast<Mode>(-1));
  EXPECT_EQ(T::TransComplexToSample(L"C45"), L"C40");
  EXPECT_EQ(T::TransComplexToSample(static_cast<Mode>(-1), L"C45"), L"C45");
}

}  // namespace
