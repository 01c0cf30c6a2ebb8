// Parameter macros expanded from floor and project settings, and elevations
// shown relative to the floor or absolute.
#include <gtest/gtest.h>

#include "AccessProject_FloorBGModeTable.h"
#include "AccessSysData_FloorBGModeTable.h"
#include "ComponentProject.h"
#include "ComponentsContainer.h"
#include "VQComponentManager.h"

namespace {

using C = CComponentsContainer;

// Floor 1 is 3000 high with its base at 6000, floor 2 is 3300 high with its base at 9000; the
// expected numbers in the tests are built from these. Id 555 is never created and stands for a
// missing component.
class ComponentMacros : public testsupport::ComponentProject {
 protected:
  void SetUp() override {
    ComponentProject::SetUp();
    Floor(1, L"1", 3000, 6000);
    Floor(2, L"2", 3300, 9000);
    // Type 301 is of member category 300.
    FloorSettings(1, 1, 300,
                  {{L"tqd", L"C35"}, {L"bhc", L"25"}, {L"ldzg", L"HRB400"}, {L"zdj", L"二级"}, {L"jdff", L"绑扎"},
                   {L"sjdj", L"三级"}});
    // This row also belongs to floor 1, under type -1. $dcdj takes its C40 from here, while $tqd
    // takes C35 from the category row above, so the two values must differ. Floor 2 has no
    // settings row, hence the empty $tqd of component 103.
    FloorSettings(2, 1, -1, {{L"tqd", L"C40"}});
    Component(102, L"Q1", 1, 301, {}, false);
    Component(103, L"Q2", 2, 301, {}, false);
    Component(104, L"B1", 9, 815, {}, false);  // on a floor without a row
    Component(105, L"B2", 2, 815, {}, false);
    for (const auto& [key, value] :
         std::vector<std::pair<const wchar_t*, const wchar_t*>>{{L"SWSJDPBG", L"-0.45"}, {L"MCL", L"门"},
                                                                {L"DNQCL", L"地下内墙"}, {L"NQCL", L"内墙"},
                                                                {L"YTJL", L"阳台"}})
      Setting(key, value);
  }
};

TEST_F(ComponentMacros, FloorAndProjectSettings) {
  struct Case {
    int comId;
    const wchar_t* macro;
    const wchar_t* expanded;
  } const cases[] = {
      {102, L"$cg", L"3000"},        {102, L"$tqd", L"C35"},      {102, L"$bhc", L"25"},
      {102, L"$LDZG", L"HRB400"},    {102, L"$zdj", L"二级"},     {102, L"$JDFF", L"绑扎"},
      {102, L"$sjdj", L"三级"},      {102, L"$dcdj", L"C40"},     {102, L"$bg", L"6000"},
      {102, L"$sjswdp", L"-450.000"}, {102, L"$qzbwdingbg", L"3000"}, {102, L"$qzbwdibg", L"0"},
      {102, L"$bandi", L"3000"},     {102, L"$banding", L"3000"}, {102, L"$MCL", L"门"},
      {102, L"$CCL", L""},           {102, L"$YTJL", L"阳台"},    {102, L"$NQCL", L"地下内墙"},
      {103, L"$NQCL", L"内墙"},      {103, L"$cg", L"3300"},      {103, L"$tqd", L""},
      {103, L"$bhc", L""},           {102, L"$CG", L"$CG"},       {102, L"$cg ", L"$cg "},
      {102, L"$other", L"$other"},   {102, L"cg", L"cg"},         {102, L"", L""},
      {555, L"$cg", L""},            {555, L"$tqd", L""},         {555, L"$NQCL", L""},
      {555, L"$MCL", L"门"},         {555, L"$qzbwdibg", L"0"},   {104, L"$cg", L""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(C::TransComParms_ParmValue(c.comId, c.macro), c.expanded) << c.comId << " " << CString(c.macro).ToUtf8();
}

// A missing setting must give empty text, neither a zero level nor the macro itself.
TEST_F(ComponentMacros, DesignWaterLevelWithoutTheSetting) {
  Exec(CKtDataBase::DB_Project, L"delete from projectinfo where parmname = 'SWSJDPBG'");
  EXPECT_EQ(C::TransComParms_ParmValue(102, L"$sjswdp"), L"");
}

// Mode 1 adds the floor's base to the expanded value and mode 0 leaves it relative: 102 shows 6000
// + 3000 = 9000, 105 shows 9000 + 3300 = 12300, and 103 stays at 3300. Plain numbers and $bg pass
// through unchanged. For type 815 the value of hd is replaced by the floor height, so 105 shows
// 3300 for "120", while type 301 keeps 120. A missing floor or component shows 0.
TEST_F(ComponentMacros, ShownElevations) {
  ElevationMode(1, 1, 301, 1);
  ElevationMode(2, 2, 301, 0);
  ElevationMode(3, 2, 815, 1);
  struct Case {
    int comId;
    const wchar_t* name;
    const wchar_t* value;
    const wchar_t* shown;
  } const cases[] = {
      {102, L"dbg", L"$cg", L"9000"},       {103, L"dbg", L"$cg", L"3300"},     {102, L"dbg", L"$bandi", L"9000"},
      {102, L"dibg", L"$qzbwdibg", L"6000"}, {103, L"dibg", L"$qzbwdibg", L"0"}, {102, L"dbg", L"120", L"120"},
      {102, L"dbg", L"$bg", L"$bg"},        {555, L"dbg", L"$cg", L"0"},        {555, L"dbg", L"$qzbwdibg", L"0"},
      {105, L"hd", L"120", L"3300"},        {102, L"hd", L"120", L"120"},       {104, L"hd", L"120", L"0"},
      {104, L"dbg", L"$cg", L"0"},          {105, L"dbg", L"$cg", L"12300"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(C::TransShowParmValue(c.comId, c.name, c.value), c.shown)
        << c.comId << " " << CString(c.name).ToUtf8() << " " << CString(c.value).ToUtf8();
}

TEST_F(ComponentMacros, ShowingElevationsWritesNothing) {
  // A template the table is not in step with: building the floors'
  // elevation-mode accessor would rebuild the table.
  CreateTable<CSysFloorBGModeTable>(CKtDataBase::DB_SysData,
                                    {{L"1", L"0", L"301", L"墙", L"0"}, {L"2", L"0", L"815", L"板", L"0"}});
  ElevationMode(1, 1, 301, 1);
  // The snapshot joins the id and mode of every row, so an added, removed or changed row alters
  // the text.
  const std::string before = testsupport::RawScalar(ProjectPath(), "select group_concat(id||':'||bgmode) from floorbgmode");
  EXPECT_EQ(C::TransShowParmValue(102, L"dbg", L"$cg"), L"9000");
  EXPECT_EQ(C::TransShowParmValue(102, L"dbg", L"100"), L"100");
  EXPECT_EQ(testsupport::RawScalar(ProjectPath(), "select group_concat(id||':'||bgmode) from floorbgmode"), before);
  // Whereas the floors' accessor brings the table in step.
  CAccessProject_FloorBGModeTable rebuilt;
  // Constructing the accessor is enough to change the table. This also proves that the snapshot
  // notices a rebuild, without which the equality above would mean little.
  EXPECT_NE(testsupport::RawScalar(ProjectPath(), "select group_concat(id||':'||bgmode) from floorbgmode"), before);
}

// The first two rules are independent of each other: 101 passes both, 103 neither, 110 only the
// first and 204 only the second. The unlisted types 1250 and -1 fail both, yet differ in the third
// rule.
TEST(ComponentTypes, Rules) {
  struct Case {
    int type;
    int gj;
    int vq;
    int showUp;
  } const cases[] = {
      {101, 1, 1, 1},  {103, 0, 0, 1},  {104, 1, 1, 0},  {107, 1, 1, 0},  {109, 0, 0, 1},  {110, 1, 0, 1},
      {113, 1, 1, 0},  {114, 0, 0, 1},  {204, 0, 1, 1},  {301, 0, 1, 1},  {312, 1, 0, 1},  {408, 1, 1, 1},
      {502, 0, 1, 0},  {509, 1, 1, 0},  {607, 0, 1, 1},  {701, 0, 1, 1},  {805, 1, 1, 1},  {817, 0, 1, 1},
      {902, 1, 1, 1},  {904, 0, 1, 1},  {1101, 1, 0, 1}, {1109, 0, 0, 1}, {1208, 1, 0, 0}, {1210, 1, 0, 0},
      {1250, 0, 0, 0}, {-1, 0, 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(C::CheckComType_CanCalInGJ(c.type), c.gj) << c.type;
    EXPECT_EQ(C::CheckComType_CanCalInVQ(c.type), c.vq) << c.type;
    EXPECT_EQ(C::CheckComType_ShowUpFloor(c.type), c.showUp) << c.type;
  }
  int id = 0;
  EXPECT_EQ(C::GetOQComID(id), 1);
  EXPECT_EQ(id, 101);
}

// Results are appended behind what the array already holds, here the 1. The combined types 313 and
// 314 contribute their parts and the plain type 303 contributes itself. Duplicates are kept, so
// 303 appears twice.
TEST(ComponentTypes, CombinedTypes) {
  CUIntArray types;
  types.Add(1);
  EXPECT_EQ(C::TransComType2Arr(313, types), 1);
  C::TransComType2Arr(314, types);
  C::TransComType2Arr(303, types);
  const UINT expected[] = {1, 302, 303, 308, 304, 305, 303};
  // The loop below indexes both arrays by the same counter, so a wrong size has to stop the test
  // here.
  ASSERT_EQ(types.GetSize(), static_cast<INT_PTR>(std::size(expected)));
  for (INT_PTR i = 0; i < types.GetSize(); ++i) EXPECT_EQ(types[i], expected[i]) << i;
}

class RebarTypeCodes : public testsupport::ComponentProject {};

// For some types the parameter decides (303 with "999" gives 999), for others the type wins over
// it (1205 with "999" gives 563). Without the parameter a type maps to its own code, as 302 to
// 313, or stays itself, as 999. A missing component gives -1.
TEST_F(RebarTypeCodes, FromTheParameterOrTheType) {
  struct Case {
    int type;
    const wchar_t* componenttype;  // null: no such parameter
    int code;
  } const cases[] = {
      {1205, L"999", 563}, {1209, L"999", 1209}, {303, L"999", 999}, {302, nullptr, 313}, {1107, L"5", 413},
      {501, L"5", 513},    {101, nullptr, 111},  {601, nullptr, 811}, {814, nullptr, 713}, {1110, nullptr, 428},
      {1210, L"1", 429},   {999, nullptr, 999},
  };
  int id = 102;
  int parmid = 10;
  for (const Case& c : cases) {
    // Parameter rows are stored per type, not per component, so each type may occur only once in
    // the table.
    if (c.componenttype) TypeRows({{parmid++, c.type, L"componenttype", c.componenttype, 3}});
    Component(id++, L"c", 1, c.type, {}, false);
  }
  // Restarting at 102 pairs each case with the component created for it in the first loop.
  id = 102;
  for (const Case& c : cases) EXPECT_EQ(C::Get_GJComType(id++), c.code) << c.type;
  EXPECT_EQ(C::Get_GJComType(555), -1);
}

}  // namespace
