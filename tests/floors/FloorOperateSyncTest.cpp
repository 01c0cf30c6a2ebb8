/*
 * Checks how CProject_FloorOperate::UpdateInfoWithFloor brings a stored project in line with an
 * edited floor list. The tests store three floors, load them as a CProject_FloorTable, edit that
 * list in memory and pass it in, then read the tables back and ask the component manager. Floors
 * gone from the list lose their dependent rows, and added ones get copies of floor 1's. The second
 * fixture adds rooms whose cached wall and door references are refreshed only once the outermost
 * transaction has committed. A failing step, forced with a trigger, must undo the writes before
 * it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AccessProject_ComParmsSetTable.h"
#include "AccessProject_ComParmsSet_TotalTable.h"
#include "AccessProject_ComponentsTable.h"
#include "AccessProject_FloorTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "ComponentProject.h"
#include "FloorOperateFixture.h"
#include "ProjectConnectTransaction.h"
#include "Project_FloorOperate.h"
#include "Project_RegFloorInfoOpr.h"
#include "SinkCapture.h"
#include "VQComponentManager.h"

namespace {

using Field = CProject_FloorTable::CFieldInfo;
using floorops_test::FloorOperateFixture;

// Holds a project with floors 1 to 3 beside the list read from it. Drop and Append change only the
// list, so the database still has the old floors until the sync runs.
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
  // Walks from the last row to the first, so that a deletion cannot shift a row that is still to
  // be visited. Row numbers start at 1.
  void Drop(int id) {
    for (int row = list_->GetRowCount(); row >= 1; --row) {
      if (list_->GetAsInteger(Field::id_Idx, row) == id) list_->DeleteRow(row);
    }
  }
  // Derives the grades from the name: floor 4 carries C40, S4 and Z4. They differ from the C30, s
  // and z in the stored settings, which lets a test tell a copied value from one pushed by the new
  // floor.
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
  // Shows that the manager knows component 121 before the sync. Without this, the null answer for
  // 121 at the end would not prove that the sync removed it.
  ASSERT_EQ(CVQComponentManager::Instance()->GetFloorId(121), 2);
  testsupport::SinkCapture sinks;
  CProject_FloorOperate operate;
  EXPECT_EQ(operate.UpdateInfoWithFloor(list_.get()), 1);

  // Floor 2's components are 100 + 2*10 + 1 and + 2, hence 121 and 122.
  EXPECT_EQ(PointingAt(2, {121, 122}), "");
  EXPECT_EQ(Rows("floor", "id, lcmc"), "1|'1'\n3|'3'\n4|'4'\n");
  EXPECT_EQ(Rows("comfolder", "comfolderid", "floorid=4"), "101\n102\n");
  // New ids continue behind the highest one in the table. Floor 3 holds 31 and 32, so floor 4
  // starts at 33; its components follow 132 in the same way. The ids freed by floor 2 are not used
  // again.
  EXPECT_EQ(Rows("floorbgmode", "id, comtype, bgmode", "floorid=4"), "33|101|1\n34|102|0\n");
  EXPECT_EQ(Rows("layerinfo", "id, comtype", "floorid=4"), "33|101\n34|102\n");
  EXPECT_EQ(Rows("drawindex", "id, comtype", "floorid=4"), "33|101\n34|102\n");
  EXPECT_EQ(Rows("components", "id, comname, comparms", "floorid=4"), "133|'KL1'|X'00010203FF'\n134|'KZ1'|X'0405'\n");
  EXPECT_EQ(Rows("ownganjinvector", "id, ganjinvectorgraph", "id=133"), "133|X'CAFE01'\n")
      << "the copied component's own diagram";
  // Each copied setting brings two anchorage rows that point at the new setting, not at floor 1's.
  // The last stored row is 302 * 10 + 2 = 3022, so the copies run from 3023 to 3026.
  EXPECT_EQ(Rows("floordjmginfo", "id, floorgjxxid", "floorgjxxid in (303, 304)"),
            "3023|303\n3024|303\n3025|304\n3026|304\n");
  // The new floor's grades, but in the categories that keep their own.
  EXPECT_EQ(Rows("floorgjxxinfo", "id, comtype, tqd, sjdj, zdj", "floorid=4"),
            "303|100|'C40'|'s'|'z'\n304|202|'C30'|'s'|'Z4'\n");
  EXPECT_EQ(Rows("floorgjxxinfo", "tqd, sjdj, zdj", "floorid=3"), "'C30'|'s'|'z'\n'C30'|'s'|'z'\n")
      << "a floor that stays is not touched";
  EXPECT_EQ(Committed("select count(*) from floorbgmode"), "8") << "the template table stays in step";
  EXPECT_EQ(CVQComponentManager::Instance()->GetComponentInfo(121), nullptr);

  // Keeps only the level 0 diagnostics, which carry the progress texts. Their order also shows
  // that floors are deleted before new ones are added.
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
  // Two floors with two settings each, and two anchorage rows per setting, make eight rows: 3023
  // to 3030.
  EXPECT_EQ(Committed("select min(id) || '-' || max(id) from floordjmginfo where floorgjxxid > 302"), "3023-3030");
  EXPECT_EQ(Rows("floorbgmode", "id, floorid", "floorid > 3"), "33|4\n34|4\n35|5\n36|5\n");
  EXPECT_EQ(Rows("layerinfo", "id, floorid", "floorid > 3"), "33|4\n34|4\n35|5\n36|5\n");
  EXPECT_EQ(Rows("drawindex", "id, floorid", "floorid > 3"), "33|4\n34|4\n35|5\n36|5\n");
  EXPECT_EQ(Rows("components", "id, floorid", "floorid > 3"), "133|4\n134|4\n135|5\n136|5\n");
  // Only the first component of a floor has its own diagram, so the copies belong to 133 and 135,
  // while 134 and 136 have none.
  EXPECT_EQ(Rows("ownganjinvector", "id", "id > 132"), "133\n135\n");
}

TEST_F(FloorListSync, TheSameFloorsChangeNoDependentRow) {
  // Renames floor 3 in the list. This is the one difference the sync may carry into the database,
  // since no floor is added or dropped.
  list_->SetAsString(Field::lcmc_Idx, 3, L"3~4");
  const std::string before = Content();
  CProject_FloorOperate operate;
  EXPECT_EQ(operate.UpdateInfoWithFloor(list_.get()), 1);
  // Builds the expected dump from the old one by exchanging the start of floor 3's row. Comparing
  // whole dumps catches a change in any other table, which a query on single tables would miss.
  std::string expected = before;
  const std::string row = "3|3000|'3'|";
  expected.replace(expected.find(row), row.size(), "3|3000|'3~4'|");
  EXPECT_EQ(Content(), expected);
}

// Floor 1 is the source of the copies. When the same list drops it, the sync still succeeds, but
// the new floor ends up with its floor row alone, which PointingAt reports as "floor:1 ".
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
  // Makes the insert of a copied diagram fail. By then floor 2 may already be deleted and other
  // rows copied, so the unchanged dump shows that these writes were undone.
  RunSql("create trigger refuse before insert on ownganjinvector begin select raise(abort, 'refused'); end");
  // Taken after the trigger is created, so both dumps see the same database apart from what the
  // sync does.
  const std::string before = Content();
  CProject_FloorOperate operate;
  EXPECT_EQ(operate.UpdateInfoWithFloor(list_.get()), 0);
  EXPECT_EQ(Content(), before);
  // The manager must also keep the components of floor 2, because their rows are back after the
  // rollback.
  EXPECT_NE(CVQComponentManager::Instance()->GetComponentInfo(121), nullptr);

  RunSql("drop trigger refuse");
  // Passes the same list object again. The failed call must therefore leave its pending deletion
  // and insertion in place, or the second call would find nothing to write.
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
  // The list's own floor rows, the deletions and the copies all precede the refused update, so
  // this covers the widest rollback.
  EXPECT_EQ(operate.UpdateInfoWithFloor(list_.get()), 0);
  EXPECT_EQ(Content(), before);
}

// Rooms (type 701) hold references to walls (704) and doors (702) of their
// floor as component ids in parameters of data type 7.
class RoomsAfterSync : public FloorListSync {
 protected:
  // Adds rooms on several floors that all refer to wall 191 and door 192 of floor 1. A refresh
  // looks for parts of the same name on the room's own floor, so the stored references are wrong
  // for each room outside floor 1.
  void SetUp() override {
    FloorListSync::SetUp();
    using Kind = CKtDataBase;
    CreateTable<CSysComParamsSet_TotalTable>(
        Kind::DB_SysData, {TypeRow(1, -1, L"DJXS", 0)});
    CreateTable<CSysComParamsSetTable>(Kind::DB_SysData,
                                       {TypeRow(2, 701, L"Tnqm", 7), TypeRow(3, 701, L"ldm", 7)});
    CreateTable<CProject_ComParmsSet_TotalTable>(Kind::DB_Project);
    CreateTable<CProject_ComParmsSetTable>(Kind::DB_Project);
    // The manager reads the type rows once, when it is built.
    CVQComponentManager::Release();

    // Floor 1 has both W1 and M1, but floor 3 gets only a W1. This makes one reference on floor 3
    // resolvable (193) and the other not, which is then expected as -1.
    AddComponent(191, 704, 1, L"W1");
    AddComponent(192, 702, 1, L"M1");
    AddComponent(190, 701, 1, L"R1", L"191", L"192");
    AddComponent(193, 704, 3, L"W1");
    AddComponent(194, 701, 3, L"R3", L"191", L"192");
    AddComponent(195, 701, 2, L"R2", L"191", L"192");
    // A floor the project does not list, and an id in the reserved range.
    AddComponent(196, 701, 9, L"R9", L"191", L"192");
    AddComponent(101, 701, 3, L"R0", L"191", L"192");
  }

  // Builds a parameter definition by column name. A data type of 7 marks the parameter as a
  // component reference; the DJXS row uses 0 and so is no reference.
  static std::vector<CString> TypeRow(int id, int comType, const wchar_t* name, int dataType) {
    CSysComParamsSetTable schema;
    schema.InitFieldStr();
    return testsupport::RowByName(schema, {{L"parmid", CString(std::to_wstring(id).c_str())},
                                           {L"gangjin_mode", L"-1"},
                                           {L"parmtype", L"2"},
                                           {L"comtype", CString(std::to_wstring(comType).c_str())},
                                           {L"parmname", name},
                                           {L"parmvalue", L"-1"},
                                           {L"datatype", CString(std::to_wstring(dataType).c_str())}});
  }

  // A components row; a room gets its two references as stored values.
  void AddComponent(int id, int comType, int floorId, const wchar_t* name, const wchar_t* wall = nullptr,
                    const wchar_t* door = nullptr) {
    // The id doubles as showid. The row goes in by SQL, past the manager, so its parameters must
    // be stored separately below.
    const std::string sql = "insert into components(id, comname, floorid, comtype, volume, showid, bz) values (" +
                            std::to_string(id) + ", '" + CString(name).ToUtf8() + "', " + std::to_string(floorId) +
                            ", " + std::to_string(comType) + ", 1, " + std::to_string(id) + ", '')";
    RunSql(sql.c_str());
    // Without a wall no parameters are stored, and a door passed alone would be ignored. Walls and
    // doors themselves use this path.
    if (!wall) return;
    const std::vector<BYTE> packed = testsupport::PackedValues({{0, L"Tnqm", wall}, {0, L"ldm", door}});
    ASSERT_TRUE(CAccessProject_ComponentsTable().SetComParmBuffer(id, packed.data(),
                                                                  static_cast<long>(packed.size())));
  }

  // "wall/door" as the room's cached parameters hold them, and whether the
  // room is marked to be saved.
  static std::string References(int roomId) {
    // Reads the manager's data set and not the database, because the refresh changes the cache
    // only. The returned set is owned here and freed on leaving. A room without a set gives "no
    // set", and a parameter that is absent leaves its half of the text empty.
    CVQComponentManager* manager = CVQComponentManager::Instance();
    NDataModelDataSet* raw = nullptr;
    if (!manager->GetComParmDataSet(roomId, raw)) return "no set";
    const std::unique_ptr<NDataModelDataSet> view(raw);
    CString wall, door;
    for (int row = 1; row <= view->GetRowCount(); ++row) {
      const CString name = view->GetAsString(L"parmname", row);
      if (name == L"Tnqm") wall = view->GetAsString(L"parmvalue", row);
      if (name == L"ldm") door = view->GetAsString(L"parmvalue", row);
    }
    const bool marked = manager->GetComponentInfo(roomId)->CheckNeedSave() == 1;
    return wall.ToUtf8() + "/" + door.ToUtf8() + (marked ? " marked" : "");
  }

  // Looks the id up by floor and name, so a test need not predict the number a copy receives. No
  // match gives an empty string.
  std::string IdOf(int floorId, const char* name) const {
    return Committed("select id from components where floorid=" + std::to_string(floorId) + " and comname='" + name +
                     "'");
  }
};

TEST_F(RoomsAfterSync, RoomsOfTheListedFloorsPointAtTheirOwnFloor) {
  Drop(2);
  Append(4, L"4");
  // Remembers the stored parameter blobs, to show at the end that the refresh did not write them.
  const std::string storedBefore = Rows("components", "id, comparms", "id in (190, 194, 196)");
  CProject_FloorOperate operate;
  ASSERT_EQ(operate.UpdateInfoWithFloor(list_.get()), 1);

  const std::string room4 = IdOf(4, "R1");
  // Stops here if the copy is missing, since std::stoi would throw on an empty string.
  ASSERT_NE(room4, "");
  EXPECT_EQ(References(std::stoi(room4)), IdOf(4, "W1") + "/" + IdOf(4, "M1") + " marked")
      << "the copy on the new floor names the copies of the wall and the door";
  EXPECT_EQ(References(190), "191/192 marked") << "floor 1's room already named its own floor";
  EXPECT_EQ(References(194), "193/-1 marked") << "floor 3 has a wall W1 and no door M1";
  EXPECT_EQ(References(196), "191/192") << "floor 9 is not listed";
  EXPECT_EQ(References(101), "191/192") << "ids up to 101 are not asked";
  EXPECT_EQ(IdOf(2, "R2"), "");
  // Only the cached sets changed; the stored rooms are written by the
  // manager's save.
  EXPECT_EQ(Rows("components", "id, comparms", "id in (190, 194, 196)"), storedBefore);
}

TEST_F(RoomsAfterSync, AFailedSyncRefreshesNoRoom) {
  Append(4, L"4");
  RunSql("create trigger refuse before insert on ownganjinvector begin select raise(abort, 'refused'); end");
  CProject_FloorOperate operate;
  EXPECT_EQ(operate.UpdateInfoWithFloor(list_.get()), 0);
  // Room 194 would change to 193/-1 after a successful sync, so the old pair proves that no
  // refresh ran.
  EXPECT_EQ(References(194), "191/192");
}

// A host's own scope around the sync decides: the rooms are refreshed once
// it has committed, and not at all when it rolls back.
TEST_F(RoomsAfterSync, RoomsWaitForTheCallersScope) {
  Append(4, L"4");
  CProject_FloorOperate operate;
  {
    // An enclosing transaction makes the sync's own one nested: the call returns 1, yet nothing is
    // final until the host ends.
    CProjectConnectTransaction host;
    ASSERT_EQ(operate.UpdateInfoWithFloor(list_.get()), 1);
    EXPECT_EQ(References(194), "191/192") << "nothing is stored yet";
    // Marks the host as failed, so leaving the block rolls back everything the sync wrote.
    host.SetFailed();
  }
  EXPECT_EQ(Rows("floor", "id"), "1\n2\n3\n");
  EXPECT_EQ(References(194), "191/192") << "rolled back: the rooms keep what is stored";

  {
    // Syncs the same list once more. The rollback undid the rows of the first call, so floor 4
    // must still count as new.
    CProjectConnectTransaction host;
    ASSERT_EQ(operate.UpdateInfoWithFloor(list_.get()), 1);
    EXPECT_EQ(References(194), "191/192");
    // End commits the outermost scope, and only this releases the waiting refresh.
    EXPECT_TRUE(host.End());
  }
  EXPECT_EQ(References(194), "193/-1 marked");
}

// The registration writes its grades after the floor list, in the same
// transaction: when that write fails, the rooms are left as they were.
TEST_F(RoomsAfterSync, AFailedRegistrationRefreshesNoRoom) {
  // The condition limits the refusal to floor 2, so the settings of the new floor can still be
  // updated and the failure comes from the registered grade.
  RunSql("create trigger refuse before update on floorgjxxinfo when old.floorid=2 begin select raise(abort, 'refused'); end");
  CProject_RegFloorInfoOpr reg;
  CStringArray upper, basements;
  for (const wchar_t* name : {L"1", L"2", L"3", L"4"}) upper.Add(name);
  CUIntArray upperIds, basementIds;
  ASSERT_EQ(reg.Reg_FloorLcmc(upper, basements, upperIds, basementIds), 1);
  // Member type 101 belongs to category 100, so this grade is meant for row 201, which the trigger
  // protects.
  ASSERT_EQ(reg.Reg_SetFloorGJXX_TQD(2, 101, L"C50"), 1);
  EXPECT_EQ(reg.FinishRegFloorInfo(), 0);
  // Floor 4 is absent again, although the floor list was written before the grade failed.
  EXPECT_EQ(Rows("floor", "id"), "1\n2\n3\n");
  EXPECT_EQ(References(194), "191/192");
  EXPECT_EQ(References(190), "191/192");

  RunSql("drop trigger refuse");
  // The failed registration keeps its data, so the same object can finish once the trigger is
  // gone.
  ASSERT_EQ(reg.FinishRegFloorInfo(), 1);
  EXPECT_EQ(References(194), "193/-1 marked") << "refreshed once the registration is stored";
}

}  // namespace
