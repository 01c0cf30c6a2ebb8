#include <gtest/gtest.h>

#include <memory>

#include "AccessProject_FloorTable.h"
#include "FloorOperateFixture.h"
#include "Project_FloorOperate.h"
#include "SinkCapture.h"
#include "VQComponentManager.h"

namespace {

using Field = CProject_FloorTable::CFieldInfo;
using floorops_test::FloorOperateFixture;

class FloorListSync : public FloorOperateFixture {
 protected:
  void SetUp() override {
    FloorOperateFixture::SetUp();
    AddStoredFloor(1, 1000, L"1");
    AddStoredFloor(2, 2000, L"2");
    AddStoredFloor(3, 3000, L"3");
    list_.reset(CAccessProject_FloorTable().GetDataSet());
    ASSERT_NE(list_, nullptr);
    ASSERT_EQ(list_->GetRowCount(), 3);
  }
  void Drop(int id) {
    for (int row = list_->GetRowCount(); row >= 1; --row) {
      if (list_->GetAsInteger(Field::id_Idx, row) == id) list_->DeleteRow(row);
    }
  }
  void Append(int id, const wchar_t* name) {
    const int row = list_->InsertRow(0);
    list_->SetAsInteger(Field::id_Idx, row, id);
    list_->SetAsString(Field::lcmc_Idx, row, name);
    list_->SetAsString(Field::tqd_Idx, row, CString(L"C") + name + L"0");
    list_->SetAsString(Field::sjdj_Idx, row, CString(L"S") + name);
    list_->SetAsString(Field::zdj_Idx, row, CString(L"Z") + name);
  }

  std::unique_ptr<CProject_FloorTable> list_;
};

TEST_F(FloorListSync, RemovedFloorsLoseTheirRowsAndNewOnesCopyFloorOne) {
  Drop(2);
  Append(4, L"4");
  ASSERT_EQ(CVQComponentManager::Instance()->GetFloorId(121), 2);
  testsupport::SinkCapture sinks;
  CProject_FloorOperate operate;
  EXPECT_EQ(operate.UpdateInfoWithFloor(list_.get()), 1);

  EXPECT_EQ(PointingAt(2, {121, 122}), "");
  EXPECT_EQ(Rows("floor", "id, lcmc"), "1|'1'\n3|'3'\n4|'4'\n");
  EXPECT_EQ(Rows("comfolder", "comfolderid", "floorid=4"), "101\n102\n");
  EXPECT_EQ(Rows("floorbgmode", "id, comtype, bgmode", "floorid=4"), "33|101|1\n34|102|0\n");
  EXPECT_EQ(Rows("layerinfo", "id, comtype", "floorid=4"), "33|101\n34|102\n");
  EXPECT_EQ(Rows("drawindex", "id, comtype", "floorid=4"), "33|101\n34|102\n");
  EXPECT_EQ(Rows("components", "id, comname, comparms", "floorid=4"), "133|'KL1'|X'00010203FF'\n134|'KZ1'|X'0405'\n");
  EXPECT_EQ(Rows("ownganjinvector", "id, ganjinvectorgraph", "id=133"), "133|X'CAFE01'\n")
      << "the copied component's own diagram";
  EXPECT_EQ(Rows("floordjmginfo", "id, floorgjxxid", "floorgjxxid in (303, 304)"),
            "3023|303\n3024|303\n3025|304\n3026|304\n");
  // The new floor's grades, but in the categories that keep their own.
  EXPECT_EQ(Rows("floorgjxxinfo", "id, comtype, tqd, sjdj, zdj", "floorid=4"),
            "303|100|'C40'|'s'|'z'\n304|202|'C30'|'s'|'Z4'\n");
  EXPECT_EQ(Rows("floorgjxxinfo", "tqd, sjdj, zdj", "floorid=3"), "'C30'|'s'|'z'\n'C30'|'s'|'z'\n")
      << "a floor that stays is not touched";
  EXPECT_EQ(Committed("select count(*) from floorbgmode"), "8") << "the template table stays in step";
  EXPECT_EQ(CVQComponentManager::Instance()->GetComponentInfo(121), nullptr);

  std::vector<std::wstring> progress;
  for (const auto& d : sinks.diagnostics) {
    if (d.level == 0) progress.push_back(d.message);
  }
  EXPECT_EQ(progress,
            (std::vector<std::wstring>{L"开始删除楼层 2", L"结束删除楼层 2", L"开始增加楼层 4", L"结束增加楼层 4"}));
}

TEST_F(FloorListSync, FloorsAddedTogetherTakeConsecutiveIds) {
  Append(4, L"4");
  Append(5, L"5");
  CProject_FloorOperate operate;
  ASSERT_EQ(operate.UpdateInfoWithFloor(list_.get()), 1);
  EXPECT_EQ(Rows("floorgjxxinfo", "id, floorid", "floorid > 3"), "303|4\n304|4\n305|5\n306|5\n");
  EXPECT_EQ(Committed("select min(id) || '-' || max(id) from floordjmginfo where floorgjxxid > 302"), "3023-3030");
  EXPECT_EQ(Rows("floorbgmode", "id, floorid", "floorid > 3"), "33|4\n34|4\n35|5\n36|5\n");
  EXPECT_EQ(Rows("layerinfo", "id, floorid", "floorid > 3"), "33|4\n34|4\n35|5\n36|5\n");
  EXPECT_EQ(Rows("drawindex", "id, floorid", "floorid > 3"), "33|4\n34|4\n35|5\n36|5\n");
  EXPECT_EQ(Rows("components", "id, floorid", "floorid > 3"), "133|4\n134|4\n135|5\n136|5\n");
  EXPECT_EQ(Rows("ownganjinvector", "id", "id > 132"), "133\n135\n");
}

TEST_F(FloorListSync, TheSameFloorsChangeNoDependentRow) {
  list_->SetAsString(Field::lcmc_Idx, 3, L"3~4");
  const std::string before = Content();
  CProject_FloorOperate operate;
  EXPECT_EQ(operate.UpdateInfoWithFloor(list_.get()), 1);
  std::string expected = before;
  const std::string row = "3|3000|'3'|";
  expected.replace(expected.find(row), row.size(), "3|3000|'3~4'|");
  EXPECT_EQ(Content(), expected);
}

TEST_F(FloorListSync, WithoutFloorOneTheNewFloorsGetNoDependentRows) {
  Drop(1);
  Append(5, L"5");
  CProject_FloorOperate operate;
  EXPECT_EQ(operate.UpdateInfoWithFloor(list_.get()), 1);
  EXPECT_EQ(PointingAt(1, {111, 112}), "");
  EXPECT_EQ(PointingAt(5, {}), "floor:1 ");
}

TEST_F(FloorListSync, AFailedPhaseLeavesEverythingAndTheListCanBeWrittenAgain) {
  Drop(2);
  Append(4, L"4");
  RunSql("create trigger refuse before insert on ownganjinvector begin select raise(abort, 'refused'); end");
  const std::string before = Content();
  CProject_FloorOperate operate;
  EXPECT_EQ(operate.UpdateInfoWithFloor(list_.get()), 0);
  EXPECT_EQ(Content(), before);
  EXPECT_NE(CVQComponentManager::Instance()->GetComponentInfo(121), nullptr);

  RunSql("drop trigger refuse");
  EXPECT_EQ(operate.UpdateInfoWithFloor(list_.get()), 1);
  EXPECT_EQ(PointingAt(2, {121, 122}), "");
  EXPECT_EQ(Rows("floor", "id"), "1\n3\n4\n");
  EXPECT_EQ(Rows("components", "id", "floorid=4"), "133\n134\n");
}

TEST_F(FloorListSync, ALateFailureUndoesTheEarlierPhases) {
  Drop(2);
  Append(4, L"4");
  // The grades of the new floor are pushed last.
  RunSql("create trigger refuse before update on floorgjxxinfo begin select raise(abort, 'refused'); end");
  const std::string before = Content();
  CProject_FloorOperate operate;
  EXPECT_EQ(operate.UpdateInfoWithFloor(list_.get()), 0);
  EXPECT_EQ(Content(), before);
}

}  // namespace
