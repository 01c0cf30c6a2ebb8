/*
 * Checks that deleting a floor takes along the rows that refer to it or to its components, and
 * that the delete either succeeds whole or changes nothing. Three floors are stored before each
 * test; PointingAt counts what still refers to a floor, and Content() compares the project before
 * and after. DelFloor returns 1 on success and 0 on failure, and the component manager has to
 * agree with the database in both cases.
 */
#include <gtest/gtest.h>

#include "FloorOperateFixture.h"
#include "Project_FloorOperate.h"
#include "VQComponentManager.h"

namespace {

using floorops_test::FloorOperateFixture;

class DeletingFloors : public FloorOperateFixture {
 protected:
  void SetUp() override {
    FloorOperateFixture::SetUp();
    AddStoredFloor(1, 1000, L"1");
    AddStoredFloor(2, 2000, L"2");
    AddStoredFloor(3, 3000, L"3");
  }
};

TEST_F(DeletingFloors, NoRowIsLeftPointingAtTheFloorOrItsComponents) {
  // Floor 2's components are 121 and 122. Some tables occur twice because they are counted once by
  // floorid and once by component id. The check comes before the delete, since an empty result
  // afterwards would prove nothing if the rows had never been there.
  ASSERT_EQ(PointingAt(2, {121, 122}),
            "floor:1 floorgjxxinfo:2 comfolder:2 floorbgmode:2 layerinfo:2 drawindex:2 "
            "components:2 editotheritem:1 graphicsresult:1 gjjminfo:1 components_gj:1 "
            "componentresult:1 customsteelcomponents:1 customsteelresult:1 liangbanzs:1 "
            "room:1 components:2 graphicsresult:1 result:1 swlresult:1 gjjminfo:1 "
            "ownganjinvector:1 ")
      << "the fixture's floor 2 has a row in every table";
  // These rows belong to a floor through floorgjxxid; floor 1's parents are 101 and 102, hence the
  // limit of 200.
  const std::string floorOne = Rows("floordjmginfo", "id, floorgjxxid, mgz, djz", "floorgjxxid < 200");
  CProject_FloorOperate operate;
  EXPECT_EQ(operate.DelFloor(2), 1);
  EXPECT_EQ(PointingAt(2, {121, 122}), "");
  EXPECT_EQ(Rows("floordjmginfo", "id, floorgjxxid, mgz, djz", "floorgjxxid < 200"), floorOne)
      << "other floors' anchorage rows stay";
  for (int floor : {1, 3}) {
    // The fixture's id rule: 111 and 112 for floor 1, 131 and 132 for floor 3.
    const int beam = 100 + floor * 10 + 1;
    EXPECT_EQ(PointingAt(floor, {beam, beam + 1}),
              "floor:1 floorgjxxinfo:2 comfolder:2 floorbgmode:2 layerinfo:2 drawindex:2 components:2 editotheritem:1 "
              "graphicsresult:1 gjjminfo:1 components_gj:1 componentresult:1 customsteelcomponents:1 "
              "customsteelresult:1 liangbanzs:1 room:1 components:2 graphicsresult:1 result:1 swlresult:1 gjjminfo:1 "
              "ownganjinvector:1 ")
        << "floor " << floor << " is untouched";
  }
  // Two template rows and two rows for each of the two floors left.
  EXPECT_EQ(Committed("select count(*) from floorbgmode"), "6") << "the template table stays in step";
}

TEST_F(DeletingFloors, TheComponentManagerForgetsTheDeletedComponents) {
  CVQComponentManager* manager = CVQComponentManager::Instance();
  // Asked before the delete, so the -1 below is a change and not a component the manager never
  // knew. Component 131 of floor 3 is the control.
  ASSERT_EQ(manager->GetFloorId(121), 2);
  ASSERT_EQ(manager->GetFloorId(131), 3);
  CProject_FloorOperate operate;
  ASSERT_EQ(operate.DelFloor(2), 1);
  EXPECT_EQ(manager->GetFloorId(121), -1) << "its record went with the row";
  EXPECT_EQ(manager->GetComponentInfo(121), nullptr);
  EXPECT_EQ(manager->GetFloorId(131), 3);
}

TEST_F(DeletingFloors, AFloorThatDoesNotExistChangesNothing) {
  const std::string before = Content();
  CProject_FloorOperate operate;
  // Having nothing to delete still counts as success, while copying a missing floor gives -1000.
  EXPECT_EQ(operate.DelFloor(9), 1);
  EXPECT_EQ(Content(), before);
}

// A delete made to fail at each of several points: every table as before,
// and the manager still knows the components.
TEST_F(DeletingFloors, AFailureAnywhereLeavesEveryTableAsItWas) {
  const char* refusals[] = {
      "create trigger refuse before delete on floorgjxxinfo begin select raise(abort, 'refused'); end",
      "create trigger refuse before delete on ownganjinvector begin select raise(abort, 'refused'); end",
      "create trigger refuse before delete on room begin select raise(abort, 'refused'); end",
      "create trigger refuse before delete on components begin select raise(abort, 'refused'); end",
      "create trigger refuse before delete on floor begin select raise(abort, 'refused'); end",
  };
  CVQComponentManager* manager = CVQComponentManager::Instance();
  ASSERT_EQ(manager->GetFloorId(121), 2);
  for (const char* refusal : refusals) {
    SCOPED_TRACE(refusal);
    // The trigger must be dropped at the end of each round, because all of them share the name
    // refuse and the next create would fail otherwise.
    RunSql(refusal);
    const std::string before = Content();
    CProject_FloorOperate operate;
    EXPECT_EQ(operate.DelFloor(2), 0);
    EXPECT_EQ(Content(), before);
    EXPECT_NE(manager->GetComponentInfo(121), nullptr);
    RunSql("drop trigger refuse");
  }
  CProject_FloorOperate operate;
  // With no trigger left the same delete goes through, so the refusals came from the triggers and
  // left nothing behind that blocks it.
  EXPECT_EQ(operate.DelFloor(2), 1);
  EXPECT_EQ(PointingAt(2, {121, 122}), "");
}

TEST_F(DeletingFloors, ElevationModesOfOneFloorAlone) {
  CProject_FloorOperate operate;
  // Rows 31 and 32 go. The template rows 1 and 2 have floorid -1 and stay, and layerinfo keeps its
  // two rows for floor 3.
  EXPECT_EQ(operate.DelFloorBGMode_Face(3), 1);
  EXPECT_EQ(Rows("floorbgmode", "id", "floorid=3"), "");
  EXPECT_EQ(Rows("floorbgmode", "id"), "1\n2\n11\n12\n21\n22\n");
  EXPECT_EQ(Committed("select count(*) from layerinfo where floorid=3"), "2");
}

}  // namespace
