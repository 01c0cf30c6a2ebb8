/*
 * Checks registering a new set of storeys through CProject_RegFloorInfoOpr. Reg_FloorLcmc matches
 * names with stored floors and creates drawings for new ones, Reg_FloorInfo and
 * Reg_SetFloorGJXX_TQD collect heights and grades, and FinishRegFloorInfo works out the elevations
 * and writes everything at once. Until that last call the database stays unchanged. Drawings are
 * files outside the transaction, so the tests also check that they disappear when a registration
 * fails or is abandoned.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "FloorOperateFixture.h"
#include "KtMfcFun.h"
#include "Project_RegFloorInfoOpr.h"
#include "SinkCapture.h"

namespace {

namespace fs = std::filesystem;
using floorops_test::FloorOperateFixture;

CStringArray Names(std::initializer_list<const wchar_t*> names) {
  CStringArray array;
  for (const wchar_t* name : names) array.Add(name);
  return array;
}

// Prints the ids as signed numbers, each followed by a blank.
std::string Text(const CUIntArray& ids) {
  std::string text;
  for (INT_PTR i = 0; i < ids.GetSize(); ++i) text += std::to_string(static_cast<int>(ids[i])) + " ";
  return text;
}

// Opens in binary mode so that the bytes compare exactly with the template. A missing file reads
// as an empty string.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Keeps the id arrays as members because the registration appends to them. A test that registers
// more than once has to clear them itself.
class FloorRegistration : public FloorOperateFixture {
 protected:
  // Stored floors by showid: -1 (id 3), 1 (id 1), 2 (id 2).
  void ThreeFloors() {
    AddStoredFloor(1, 0, L"1");
    AddStoredFloor(2, 3000, L"2");
    AddStoredFloor(3, -3000, L"-1");
  }
  // Registers the names; the storey heights of the floors, floor 1 at 0.
  void Register(CProject_RegFloorInfoOpr& reg, std::initializer_list<const wchar_t*> upper,
                std::initializer_list<const wchar_t*> basements, const std::vector<std::pair<int, int>>& heights = {}) {
    // Must run before the heights are set, since Reg_FloorInfo refuses ids that are not
    // registered. The elevation 99 given to the other floors is a dummy: a result that still shows
    // it was not worked out from floor 1.
    ASSERT_EQ(reg.Reg_FloorLcmc(Names(upper), Names(basements), upperIds_, basementIds_), 1);
    for (const auto& [id, height] : heights) ASSERT_EQ(reg.Reg_FloorInfo(id, id == 1 ? 0 : 99, height, L""), 1) << id;
  }

  CUIntArray upperIds_;
  CUIntArray basementIds_;
};

TEST_F(FloorRegistration, NamesTakeStoredFloorsAndANewFloorGetsItsDrawing) {
  ThreeFloors();
  // An id already in the array shows that the call appends and does not clear.
  upperIds_.Add(99);
  const std::string before = Content();
  CProject_RegFloorInfoOpr reg;
  Register(reg, {L"1", L"2", L"3"}, {L"-1"});
  // The name "3" finds no stored floor left, so it gets the id after the highest one, 4.
  EXPECT_EQ(Text(upperIds_), "99 1 2 4 ") << "appended to";
  EXPECT_EQ(Text(basementIds_), "3 ");
  // The drawing exists right after the names are registered, while the tables are still untouched.
  EXPECT_EQ(Read(ProjectFile("3.dwg")), kTemplateBytes);
  EXPECT_EQ(Content(), before) << "nothing is written before the end";

  for (auto [id, height] : std::vector<std::pair<int, int>>{{1, 3000}, {2, 3000}, {4, 3300}, {3, 4500}})
    ASSERT_EQ(reg.Reg_FloorInfo(id, id == 1 ? 0 : 77, height, id == 4 ? L"C45" : L""), 1);
  // Id 9 was not handed out by the registration, so it is refused.
  EXPECT_EQ(reg.Reg_FloorInfo(9, 0, 3000, L""), 0);
  EXPECT_EQ(reg.FinishRegFloorInfo(), 1);
  // Upward, each elevation adds the height of the floor below: 0, 0 + 3000 = 3000, 3000 + 3000 =
  // 6000. A basement subtracts its own height: 0 - 4500 = -4500. An empty grade keeps the stored
  // one, as C31 to C33 show.
  EXPECT_EQ(Rows("floor", "id, lcmc, cs, cg, ldmbg, showid, tqd, filename"),
            "1|'1'|1|'3000'|0|0|'C31'|'1.dwg'\n2|'2'|1|'3000'|3000|3000|'C32'|'2.dwg'\n"
            "3|'-1'|1|'4500'|-4500|-4500|'C33'|'-1.dwg'\n4|'3'|1|'3300'|6000|6000|'C45'|'3.dwg'\n")
      << "floor 1 keeps its elevation, the others are worked out from it";
  EXPECT_EQ(Rows("components", "id, comname", "floorid=4"), "133|'KL1'\n134|'KZ1'\n") << "floor 1's dependent rows";
  // The grade reaches the row of category 100; the one of category 202 keeps the C30 copied from
  // floor 1.
  EXPECT_EQ(Rows("floorgjxxinfo", "id, tqd", "floorid=4"), "303|'C45'\n304|'C30'\n")
      << "the new floor's grade in its rebar settings";
  EXPECT_TRUE(fs::exists(ProjectFile("3.dwg"))) << "the drawing belongs to the floor now";
}

TEST_F(FloorRegistration, LeftOverStoredFloorsAreDroppedWithTheirRows) {
  AddStoredFloor(1, 0, L"1");
  AddStoredFloor(2, 3000, L"2");
  AddStoredFloor(3, -3000, L"-1");
  AddStoredFloor(5, -6000, L"-2");
  CProject_RegFloorInfoOpr reg;
  Register(reg, {L"1", L"2"}, {L"-1"});
  // With two stored basements and one name, the one nearest the ground is kept: id 3 at -3000, not
  // id 5 at -6000.
  EXPECT_EQ(Text(basementIds_), "3 ") << "the last basement in showid order";
  EXPECT_EQ(reg.FinishRegFloorInfo(), 1);
  EXPECT_EQ(Rows("floor", "id, lcmc, ldmbg"), "1|'1'|0\n2|'2'|3000\n3|'-1'|-3000\n");
  EXPECT_EQ(PointingAt(5, {151, 152}), "");
  EXPECT_EQ(Drawings(), "") << "no floor was appended";
}

TEST_F(FloorRegistration, TheBaseFloorZeroIsNeverDroppedAndGetsNoDrawing) {
  // A base floor with id 0, a height of 1500 and a showid that does not equal its elevation.
  RunSql("insert into floor(id, showid, lcmc, cg) values (0, -1000, '基础', '1500')");
  AddStoredFloor(1, 0, L"1");
  AddStoredFloor(2, 3000, L"2");
  CProject_RegFloorInfoOpr reg;
  Register(reg, {L"1"}, {L"0"});
  EXPECT_EQ(Text(basementIds_), "0 ");
  EXPECT_EQ(reg.FinishRegFloorInfo(), 1);
  // The elevation becomes 0 - 1500 = -1500, but the showid stays -1000. Floor 2 is dropped because
  // no name was left for it.
  EXPECT_EQ(Rows("floor", "id, lcmc, showid, ldmbg"), "0|'0'|-1000|-1500\n1|'1'|0|0\n");
  EXPECT_EQ(Drawings(), "");
}

TEST_F(FloorRegistration, ARunOfStoreysTakesTheElevationOfItsLowest) {
  AddStoredFloor(1, 0, L"1");
  AddStoredFloor(2, 3000, L"2~4");
  AddStoredFloor(3, 12000, L"5");
  CProject_RegFloorInfoOpr reg;
  // The run 2~4 stands for three storeys of 3000 each. It starts at 3000, and floor 5 follows at
  // 3000 + 3 * 3000 = 12000.
  Register(reg, {L"1", L"2~4", L"5"}, {}, {{1, 3000}, {2, 3000}, {3, 3600}});
  EXPECT_EQ(reg.FinishRegFloorInfo(), 1);
  EXPECT_EQ(Rows("floor", "id, ldmbg, showid"), "1|0|0\n2|3000|3000\n3|12000|12000\n");
}

TEST_F(FloorRegistration, ElevationsThatCannotBeWorkedOutWriteNothing) {
  // Covers a missing storey above and below ground, a run that goes down, a run from a storey to
  // itself, a run without an end, and a repeated name. Only the repeated name fails without a
  // message.
  const struct {
    std::initializer_list<const wchar_t*> upper;
    std::initializer_list<const wchar_t*> basements;
    const wchar_t* message;  // null: none
  } cases[] = {
      {{L"1", L"3"}, {}, L"楼层有缺号."},  {{L"1", L"2"}, {L"-2"}, L"楼层有缺号."}, {{L"1", L"5~3"}, {}, L"输入不合法"},
      {{L"1", L"3~3"}, {}, L"输入不合法"}, {{L"1", L"2~"}, {}, L"floor error!"},    {{L"1", L"2", L"2"}, {}, nullptr},
  };
  AddStoredFloor(1, 0, L"1");
  AddStoredFloor(2, 3000, L"2");
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE("case " + std::to_string(n++));
    const std::string before = Content();
    testsupport::SinkCapture sinks;
    {
      CProject_RegFloorInfoOpr reg;
      // Registration appends, so ids from the previous case must be removed.
      upperIds_.RemoveAll();
      basementIds_.RemoveAll();
      Register(reg, c.upper, c.basements);
      EXPECT_EQ(reg.FinishRegFloorInfo(), 0);
      EXPECT_EQ(sinks.messages.size(), c.message ? 1u : 0u);
      if (c.message && !sinks.messages.empty()) {
        EXPECT_EQ(sinks.messages[0].text, c.message);
        EXPECT_EQ(sinks.messages[0].caption, L"");
        EXPECT_EQ(sinks.messages[0].flags, 0u);
      }
      EXPECT_EQ(Content(), before);
      // Checked while reg still exists, so the failed finish itself must have removed the files,
      // not the destructor.
      EXPECT_EQ(Drawings(), "") << "the drawings made are gone again";
    }
  }
}

TEST_F(FloorRegistration, TheMezzanineGetsItsOwnElevation) {
  AddStoredFloor(1, 0, L"1");
  AddStoredFloor(2, 3000, L"2");
  CProject_RegFloorInfoOpr reg;
  // Stored floors are taken in order and not by name: "1.5" takes over floor 2, and "2" becomes
  // the new floor 3. Its elevation is 3000 + 1500 = 4500.
  Register(reg, {L"1", L"1.5", L"2"}, {}, {{1, 3000}, {2, 1500}, {3, 3000}});
  EXPECT_EQ(reg.FinishRegFloorInfo(), 1);
  EXPECT_EQ(Rows("floor", "id, lcmc, ldmbg"), "1|'1'|0\n2|'1.5'|3000\n3|'2'|4500\n");
}

TEST_F(FloorRegistration, WithoutAStoredFloorOneNothingIsRegistered) {
  // A floor with id 1 exists but is named "-1", which does not count as floor one. The refusal
  // must leave later calls on the same object without effect.
  AddStoredFloor(1, 0, L"-1");
  AddStoredFloor(2, 3000, L"2");
  const std::string before = Content();
  CProject_RegFloorInfoOpr reg;
  EXPECT_EQ(reg.Reg_FloorLcmc(Names({L"1", L"2", L"3"}), Names({}), upperIds_, basementIds_), 0);
  EXPECT_EQ(upperIds_.GetSize(), 0);
  EXPECT_EQ(reg.Reg_FloorInfo(1, 0, 3000, L""), 0);
  EXPECT_EQ(reg.FinishRegFloorInfo(), 0);
  EXPECT_EQ(Content(), before);
  EXPECT_EQ(Drawings(), "");
}

TEST_F(FloorRegistration, AFailedWriteRemovesTheDrawingsAndASecondTryWritesAll) {
  ThreeFloors();
  RunSql("create trigger refuse before insert on components begin select raise(abort, 'refused'); end");
  const std::string before = Content();
  CProject_RegFloorInfoOpr reg;
  Register(reg, {L"1", L"2", L"3"}, {L"-1"});
  ASSERT_TRUE(fs::exists(ProjectFile("3.dwg")));
  // The copied components are refused, so the database rolls back, and the drawing file has to be
  // deleted separately.
  EXPECT_EQ(reg.FinishRegFloorInfo(), 0);
  EXPECT_EQ(Content(), before);
  EXPECT_EQ(Drawings(), "");

  RunSql("drop trigger refuse");
  // The object keeps its registration after a failure. It can finish later, but must create the
  // deleted drawing again.
  EXPECT_EQ(reg.FinishRegFloorInfo(), 1);
  EXPECT_EQ(Rows("floor", "id, filename", "id=4"), "4|'3.dwg'\n");
  EXPECT_EQ(Read(ProjectFile("3.dwg")), kTemplateBytes) << "made again";
  EXPECT_EQ(reg.FinishRegFloorInfo(), 0) << "the registration is done";
}

TEST_F(FloorRegistration, AnUnfinishedRegistrationWritesNothingAndLeavesNoDrawing) {
  ThreeFloors();
  const std::string before = Content();
  {
    // Leaving this block destroys the registration without finishing it, and that alone must
    // remove the drawing and discard the grade.
    CProject_RegFloorInfoOpr reg;
    Register(reg, {L"1", L"2", L"3"}, {L"-1"});
    EXPECT_EQ(reg.Reg_SetFloorGJXX_TQD(2, 101, L"C50"), 1);
    ASSERT_TRUE(fs::exists(ProjectFile("3.dwg")));
  }
  EXPECT_EQ(Content(), before);
  EXPECT_EQ(Drawings(), "");
}

TEST_F(FloorRegistration, CategoryGradesAreWrittenWithTheFloors) {
  ThreeFloors();
  CProject_RegFloorInfoOpr reg;
  Register(reg, {L"1", L"2", L"3"}, {L"-1"});
  EXPECT_EQ(reg.Reg_SetFloorGJXX_TQD(2, 101, L"C50"), 1) << "member type 101 is category 100";
  EXPECT_EQ(reg.Reg_SetFloorGJXX_TQD(2, 202, L"C55"), 1);
  EXPECT_EQ(reg.Reg_SetFloorGJXX_TQD(2, 301, L"C60"), 0) << "floor 2 has no category 300";
  // Floor 4 has an id but no settings until the finish copies them from floor 1, so a grade for it
  // cannot be placed yet.
  EXPECT_EQ(reg.Reg_SetFloorGJXX_TQD(4, 101, L"C60"), 0) << "the appended floor has no rows yet";
  EXPECT_EQ(reg.FinishRegFloorInfo(), 1);
  EXPECT_EQ(Rows("floorgjxxinfo", "id, tqd", "floorid=2"), "201|'C50'\n202|'C55'\n");
  EXPECT_EQ(Rows("floorgjxxinfo", "tqd", "floorid=1"), "'C30'\n'C30'\n");
}

TEST_F(FloorRegistration, CategoryGradesSetAfterTheFloorsAreWrittenAreStored) {
  ThreeFloors();
  CProject_RegFloorInfoOpr reg;
  Register(reg, {L"1", L"2", L"3"}, {L"-1"});
  ASSERT_EQ(reg.FinishRegFloorInfo(), 1);
  // The appended floor has its rebar settings now.
  EXPECT_EQ(reg.Reg_SetFloorGJXX_TQD(4, 101, L"C60"), 1);
  // After a finish the grades go straight to the table, as no second finish follows here.
  EXPECT_EQ(reg.Reg_SetFloorGJXX_TQD(2, 202, L"C55"), 1);
  EXPECT_EQ(Rows("floorgjxxinfo", "id, tqd", "floorid in (2, 4)"), "201|'C30'\n202|'C55'\n303|'C60'\n304|'C30'\n");
}

TEST_F(FloorRegistration, WithoutTheTemplateANewFloorHasNoDrawing) {
  ThreeFloors();
  // Points the system data at a folder without a template, so the drawing cannot be made.
  KtMfc::Fun::SetSysDataPath(Folder().File(L"nowhere"));
  testsupport::SinkCapture sinks;
  CProject_RegFloorInfoOpr reg;
  Register(reg, {L"1", L"2", L"3"}, {L"-1"});
  EXPECT_EQ(reg.FinishRegFloorInfo(), 1);
  // The floor is still written, but with an empty file name, so it does not refer to a drawing
  // that is not there.
  EXPECT_EQ(Rows("floor", "id, lcmc, filename", "id=4"), "4|'3'|''\n");
  EXPECT_EQ(Drawings(), "");
  EXPECT_FALSE(sinks.diagnostics.empty());
}

}  // namespace
