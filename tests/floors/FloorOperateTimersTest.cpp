/*
 * Checks which steps of CProject_FloorOperate report a timing. Each case runs one operation with a
 * capture in place, reduces the timings to a set of labels and compares it with the expected set.
 * The cases share one project and run in order, so later ones build on floors that earlier ones
 * made.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "AccessProject_FloorTable.h"
#include "FloorOperateFixture.h"
#include "Project_FloorOperate.h"
#include "SinkCapture.h"

namespace {

using Field = CProject_FloorTable::CFieldInfo;
using floorops_test::FloorOperateFixture;

class FloorOperateTimers : public FloorOperateFixture {
 protected:
  void SetUp() override {
    FloorOperateFixture::SetUp();
    for (int id = 1; id <= 3; ++id) AddStoredFloor(id, id * 1000, std::to_wstring(id).c_str());
  }
};

// The steps timed under the class's group, each label once.
std::set<std::wstring> Timed(const std::function<int()>& run) {
  // Collects timings for as long as it lives, so run must be called inside this scope. A result of
  // 0 counts as a failed operation.
  testsupport::TimingCapture capture;
  EXPECT_NE(run(), 0);
  std::set<std::wstring> labels;
  const std::wstring prefix = L"CProject_FloorOperate::";
  for (const auto& t : capture.timings) {
    // Cuts the class prefix only when the label starts with it: "CProject_FloorOperate::AddFloor"
    // becomes "AddFloor", and other labels stay whole.
    if (t.group == L"CProject_FloorOperate") labels.insert(t.label.substr(t.label.find(prefix) == 0 ? prefix.size() : 0));
  }
  return labels;
}

// Brackets each label so that a failure message shows trailing blanks, which some labels have.
std::string Text(const std::set<std::wstring>& labels) {
  std::string text;
  for (const auto& label : labels) text += "[" + CString(label.c_str()).ToUtf8() + "] ";
  return text;
}

TEST_F(FloorOperateTimers, EachOperationTimesItsOwnSteps) {
  // Lives outside the cases because the last one fills it by reference.
  std::unique_ptr<CProject_FloorTable> list;
  CProject_FloorOperate operate;
  const struct {
    const char* operation;
    std::function<int()> run;
    std::set<std::wstring> labels;
  } cases[] = {
      {"AddFloor()",
       [&] { return operate.AddFloor() == 4; },
       {L"AddFloor", L"AddOneRowData_Floor", L"GetNewLcmc", L"AddFloorGjxxInfo", L"AddFloorGJXX_MGDJDataSet",
        L"AddComFolder", L"AddFloorBGMode", L"AddFloorLayer", L"AddFloorDrawIndex", L"CopyComponent"}},
      // The copy's own steps for the floor row, settings, folders and
      // elevation modes hold no timer; the shared ones hold theirs.
      {"CopyFloor",
       [&] { return operate.CopyFloor(3) == 5; },
       {L"GetNewLcmc", L"AddFloorGJXX_MGDJDataSet", L"AddFloorLayer", L"AddFloorDrawIndex", L"CopyComponent"}},
      {"AddFloorGjxxInfo_Extern",
       [&] { return operate.AddFloorGjxxInfo_Extern(3); },
       {L"AddFloorGjxxInfo", L"AddFloorGJXX_MGDJDataSet"}},
      {"DelFloorBGMode_Face", [&] { return operate.DelFloorBGMode_Face(3); }, {L"DelFloorBGMode"}},
      {"DelFloor",
       [&] { return operate.DelFloor(5); },
       {L"DelFloor", L"DelFloorBGMode", L"DelComFolder", L"DelFloorGjxxInfo", L"DelOneRow_Floor", L"DelComponent"}},
      {"UpdateInfoWithFloor",
       [&] {
         // Reads the list only when the case runs, so it includes floor 4 added by the first case.
         // Floor 5 is gone by then. Dropping 2 and adding 6 makes both the delete and the add
         // steps run.
         list.reset(CAccessProject_FloorTable().GetDataSet());
         if (!list) return 0;
         for (int row = list->GetRowCount(); row >= 1; --row) {
           if (list->GetAsInteger(Field::id_Idx, row) == 2) list->DeleteRow(row);
         }
         const int row = list->InsertRow(0);
         list->SetAsInteger(Field::id_Idx, row, 6);
         list->SetAsString(Field::lcmc_Idx, row, L"6");
         return operate.UpdateInfoWithFloor(list.get());
       },
       {L"UpdateInfoWithFloor", L"DelFloor_v2_arr ", L"DelFloorBGMode_v2", L"DelComFolder", L"DelFloorGjxxInfo_v2",
        L"DelComponent", L"DelOwnGanJinVector_v2", L"AddFloor_v2_arr ", L"AddFloorGjxxInfo_v2",
        L"AddFloorGJXX_MGDJDataSet", L"AddComFolder_v2", L"AddFloorBGMode_v2", L"AddFloorLayer_v2",
        L"AddFloorDrawIndex_v2", L"AddComponent_v2", L"AddGangJinVector_v2", L"Update to Db "}},
  };
  // Sets ignore order and repetition, so a step timed once per floor still matches.
  for (const auto& c : cases) EXPECT_EQ(Text(Timed(c.run)), Text(c.labels)) << c.operation;
}

}  // namespace
