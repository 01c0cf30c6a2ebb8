// Bringing the stored floors in line with a new floor list: the removed
// floors' dependent rows go, the added floors get floor 1's, the list itself
// is written and the added floors' rebar settings take their grades; all in
// one transaction. Afterwards the rooms of the listed floors point their
// references at the components of their own floor.
#include "AccessProject_ComponentsTable.h"
#include "AccessProject_FloorGJXXInfoTable.h"
#include "AccessProject_FloorTable.h"
#include "CTiming.h"
#include "ComponentsContainer.h"
#include "FloorOperateRows.h"
#include "KTERROR.h"
#include "ProjectConnectTransaction.h"
#include "Project_FloorOperate.h"
#include "VQComponentManager.h"

namespace {

using FloorField = CProject_FloorTable::CFieldInfo;
constexpr wchar_t kGroup[] = L"CProject_FloorOperate";

std::set<int> FloorIds(const NDataModelDataSet& floors) {
  std::set<int> ids;
  for (int row = 1; row <= floors.GetRowCount(); ++row) ids.insert(floors.GetAsInteger(FloorField::id, row));
  return ids;
}

void Progress(const wchar_t* pattern, int floorId) {
  CString message;
  message.Format(pattern, floorId);
  KTERROR::PrintInfo(message, 0);
}

// Member categories whose rebar settings keep their own value of a column.
CUIntArray Categories(std::initializer_list<int> categories) {
  CUIntArray list;
  for (int category : categories) list.Add(category);
  return list;
}

}  // namespace

int CProject_FloorOperate::UpdateInfoWithFloor(CSQLDataSet* floors) {
  CProjectConnectTransaction scope;
  std::set<int> components;
  std::set<int> listedIds;
  const bool ok = WriteFloorList(floors, components, listedIds);
  if (!ok) scope.SetFailed();
  if (!scope.End() || !ok) return 0;
  AfterFloorListCommitted(components, listedIds);
  return 1;
}

void CProject_FloorOperate::AfterFloorListCommitted(const std::set<int>& removedComponents,
                                                    const std::set<int>& listedIds) {
  floorops::ForgetComponents(removedComponents);
  // Inside a caller's scope the rooms wait for its commit: refreshed now, a
  // rollback would leave them naming copies that were never stored.
  CProjectConnectTransaction::AfterCommit([listedIds] { RefreshRooms(listedIds); });
}

int CProject_FloorOperate::WriteFloorList(CSQLDataSet* floors, std::set<int>& components, std::set<int>& listedIds) {
  CTiming timing(L"CProject_FloorOperate::UpdateInfoWithFloor", true, kGroup, false);
  if (!floors) return 0;
  const RunAs list(m_run, Run::kList);
  const std::unique_ptr<CProject_FloorTable> stored = floorops::LoadRows<CProject_FloorTable>();
  bool ok = stored && TemplateTablesInStep();
  const std::set<int> storedIds = stored ? FloorIds(*stored) : std::set<int>();
  listedIds = FloorIds(*floors);

  std::set<int> removed;
  for (int id : storedIds) {
    if (listedIds.count(id) == 0) removed.insert(id);
  }
  if (ok && !removed.empty()) {
    CTiming phase(L"CProject_FloorOperate::DelFloor_v2_arr ", true, kGroup, false);
    ok = FillForRemoval(removed);
    for (auto id = removed.begin(); ok && id != removed.end(); ++id) {
      Progress(L"开始删除楼层 %d", *id);
      ok = RemoveFloor(*id, components);
      Progress(L"结束删除楼层 %d", *id);
    }
    ok = ok && UpdateDataSet();
    DeleteDataSet();
  }

  std::set<int> added;
  for (int id : listedIds) {
    if (storedIds.count(id) == 0) added.insert(id);
  }
  if (ok && !added.empty()) {
    CTiming phase(L"CProject_FloorOperate::AddFloor_v2_arr ", true, kGroup, false);
    for (auto id = added.begin(); ok && id != added.end(); ++id) ok = AddFloor_v2(*id, 1);
    ok = ok && UpdateDataSet();
    DeleteDataSet();
  }

  if (ok) {
    CTiming phase(L"CProject_FloorOperate::Update to Db ", true, kGroup, false);
    ok = floors->DoSqlUpdate();
  }
  return ok && SynFloorInfo(added) ? 1 : 0;
}

void CProject_FloorOperate::RefreshRooms(const std::set<int>& floorIds) {
  // A room copied to a new floor still names the components of the floor it
  // came from; a room kept names components that may have gone. Only the
  // cached parameter sets change: the rooms are marked to be saved.
  constexpr int kRoomType = 701;
  constexpr int kLastReservedComponentID = 101;
  // A component's type is that of its row, so the rows name the candidates;
  // asking the manager about every component would read every record of a
  // large project into it.
  CUIntArray roomTypes;
  roomTypes.Add(kRoomType);
  CUIntArray ids;
  if (!CAccessProject_ComponentsTable().GetComIDArr_ComTypeArr(roomTypes, ids)) return;
  CVQComponentManager* manager = CVQComponentManager::Instance();
  for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
    const int id = static_cast<int>(ids[i]);
    if (id <= kLastReservedComponentID || manager->GetComType(id) != kRoomType) continue;
    if (floorIds.count(manager->GetFloorId(id)) != 0) CComponentsContainer::ReFreshFangJianComParms_ComID(id);
  }
}

int CProject_FloorOperate::SynFloorInfo(const std::set<int>& added) {
  if (added.empty()) return 1;
  CProjectConnectTransaction scope;
  // The stored floors now hold the added ones.
  const std::unique_ptr<CProject_FloorTable> floors = floorops::LoadRows<CProject_FloorTable>();
  bool ok = floors != nullptr;
  if (ok) {
    floors->ResetSortField();
    floors->AddSortField(FloorField::id, 1);
    floors->Sort();
  }
  const CUIntArray keepGrade = Categories({-1, 202, 105});
  const CUIntArray keepSeismic = Categories({100, -1, 102, 105, 202});
  const CUIntArray keepRebarGrade = Categories({100, 400, -1, 102, 105});
  CAccessProject_FloorGJXXInfoTable settings;
  for (auto id = added.begin(); ok && id != added.end(); ++id) {
    const int row = floorops::FindIntRow_DataSet(floors.get(), FloorField::id, *id, 0);
    if (row == -1) continue;
    const CString grade = floors->GetAsString(FloorField::tqd_Idx, row);
    ok = settings.ReSetTQd(*id, grade, keepGrade) && settings.ChangeWithTqd(grade, *id) &&
         settings.ReSetSjdj(*id, floors->GetAsString(FloorField::sjdj_Idx, row), keepSeismic) &&
         settings.ReSetZdj(*id, floors->GetAsString(FloorField::zdj_Idx, row), keepRebarGrade);
  }
  if (!ok) scope.SetFailed();
  return scope.End() && ok ? 1 : 0;
}
