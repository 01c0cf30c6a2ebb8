// Deleting floors: a floor's rows are removed from the held sets of the
// per-floor tables, and deleted at once in every other table that refers to
// the floor or its components, all inside the operation's transaction.
#include "AccessProject_ComFolderTable.h"
#include "AccessProject_ComponentsTable.h"
#include "AccessProject_DrawIndexTable.h"
#include "AccessProject_FloorBGModeTable.h"
#include "AccessProject_FloorDJMGInfoTable.h"
#include "AccessProject_FloorGJXXInfoTable.h"
#include "AccessProject_FloorTable.h"
#include "AccessProject_LayerInfoTable.h"
#include "CTiming.h"
#include "FloorDependentRows.h"
#include "FloorOperateRows.h"
#include "ProjectConnectTransaction.h"
#include "Project_FloorOperate.h"
#include "SQLConst.h"

namespace {

using FloorField = CProject_FloorTable::CFieldInfo;
using GjxxField = CProject_FloorGJXXInfoTable::CFieldInfo;
using DjmgField = CProject_FloorDJMGInfoTable::CFieldInfo;
constexpr wchar_t kGroup[] = L"CProject_FloorOperate";

// A set already held is taken as it is and not widened to other floors. The ids of all floors to
// be removed must therefore be passed in the first call.
template <typename Schema>
bool FillWithFloors(std::unique_ptr<Schema>& held, const std::set<int>& floorIds) {
  if (!held) held = floorops::LoadRows<Schema>(floorops::ColumnIn(Schema::CFieldInfo::floorid, floorIds));
  return held != nullptr;
}

}  // namespace

int CProject_FloorOperate::DelFloor(int floorId) {
  CTiming timing(L"CProject_FloorOperate::DelFloor", true, kGroup, false);
  CProjectConnectTransaction scope;
  std::set<int> components;
  // FillForRemoval has to succeed before RemoveFloor runs, which dereferences the held sets
  // without checking them.
  bool ok = TemplateTablesInStep() && FillForRemoval({floorId});
  if (ok) {
    CTiming rowTiming(L"CProject_FloorOperate::DelOneRow_Floor", true, kGroup, false);
    m_pFloorDataSet = floorops::LoadRows<CProject_FloorTable>(floorops::FloorIs(FloorField::id, floorId));
    // A floor that does not exist gives a set without rows, not null, so the deletion goes on and
    // reports success. Null means that the read failed.
    ok = m_pFloorDataSet != nullptr;
    if (ok) floorops::RemoveRowsWhere(*m_pFloorDataSet, FloorField::id_Idx, {floorId});
  }
  // This step also deletes directly in tables that have no held set. Those deletes depend on the
  // surrounding scope to be undone when a later step or the write in Finish fails.
  ok = ok && RemoveFloor(floorId, components);
  if (!Finish(scope, ok)) return 0;
  // The manager is told only after Finish has succeeded; after a failure the components are still
  // stored and must stay known to it.
  floorops::ForgetComponents(components);
  return 1;
}

int CProject_FloorOperate::DelFloorBGMode_Face(int floorId) {
  CProjectConnectTransaction scope;
  bool ok = TemplateTablesInStep();
  if (ok) {
    CTiming timing(L"CProject_FloorOperate::DelFloorBGMode", true, kGroup, false);
    // No other set is loaded, so the write in Finish touches the elevation modes alone.
    ok = FillWithFloors(m_pFloorBGModeDataSet, {floorId});
    if (ok)
      floorops::RemoveRowsWhere(*m_pFloorBGModeDataSet, CProject_FloorBGModeTable::CFieldInfo::floorid_Idx, {floorId});
  }
  return Finish(scope, ok) ? 1 : 0;
}

int CProject_FloorOperate::FillForRemoval(const std::set<int>& floorIds) {
  if (!FillWithFloors(m_pFloorGjxxDataSet, floorIds) || !FillWithFloors(m_pComFolderDataSet, floorIds) ||
      !FillWithFloors(m_pFloorBGModeDataSet, floorIds) || !FillWithFloors(m_pLayerInfoDataSet, floorIds) ||
      !FillWithFloors(m_pDrawIndexDataSet, floorIds))
    return 0;
  // Anchorage rows carry no floor id and are found through the settings of the floors. The
  // subquery reads the stored settings, so this has to run before their removal is written.
  if (!m_pFloorDjmgDataSet) {
    const CString parents = CString(SQLConst::LeftBracket) + SQLConst::Select + GjxxField::id + SQLConst::From +
                            GjxxField::table_name + SQLConst::Where + floorops::ColumnIn(GjxxField::floorid, floorIds) +
                            SQLConst::RightBracket;
    m_pFloorDjmgDataSet =
        floorops::LoadRows<CProject_FloorDJMGInfoTable>(DjmgField::floorgjxxid + SQLConst::In + parents);
  }
  return m_pFloorDjmgDataSet ? 1 : 0;
}

int CProject_FloorOperate::RemoveFloor(int floorId, std::set<int>& componentIds) {
  const std::set<int> floor{floorId};
  {
    CTiming timing(Label(L"CProject_FloorOperate::DelFloorBGMode", L"CProject_FloorOperate::DelFloorBGMode_v2"), true,
                   kGroup, false);
    floorops::RemoveRowsWhere(*m_pFloorBGModeDataSet, CProject_FloorBGModeTable::CFieldInfo::floorid_Idx, floor);
  }
  {
    CTiming timing(L"CProject_FloorOperate::DelComFolder", true, kGroup, false);
    floorops::RemoveRowsWhere(*m_pComFolderDataSet, CProject_ComFolderTable::CFieldInfo::floorid_Idx, floor);
  }
  {
    CTiming timing(Label(L"CProject_FloorOperate::DelFloorGjxxInfo", L"CProject_FloorOperate::DelFloorGjxxInfo_v2"),
                   true, kGroup, false);
    std::set<int> settings;
    // The sets can hold rows of several floors, so the ids of the settings removed here are
    // collected to pick out the matching anchorage rows. If settings 7 and 8 go, the anchorage
    // rows with floorgjxxid 7 or 8 go with them.
    floorops::RemoveRowsWhere(*m_pFloorGjxxDataSet, GjxxField::floorid_Idx, floor, GjxxField::id_Idx, &settings);
    floorops::RemoveRowsWhere(*m_pFloorDjmgDataSet, DjmgField::floorgjxxid_Idx, settings);
  }
  floorops::RemoveRowsWhere(*m_pLayerInfoDataSet, CProject_LayerInfoTable::CFieldInfo::floorid_Idx, floor);
  floorops::RemoveRowsWhere(*m_pDrawIndexDataSet, CProject_DrawIndexTable::CFieldInfo::floorid_Idx, floor);

  // The components go last: the other deletes find the floor's results and
  // diagrams through them.
  CAccessProject_FloorDependentRows dependent;
  {
    // Only the list operations have a label for this step; in the other runs it is null and the
    // timer is off.
    const wchar_t* label = Label(nullptr, L"CProject_FloorOperate::DelOwnGanJinVector_v2");
    CTiming timing(label, label != nullptr, kGroup, false);
    if (!dependent.DeleteOwnDiagrams(floorId)) return 0;
  }
  CTiming timing(L"CProject_FloorOperate::DelComponent", true, kGroup, false);
  // The component ids must be read while the components are still stored, since the next statement
  // deletes them. They are added to the caller's set, so that a run over several floors can
  // collect them all.
  if (!dependent.GetComponentIds(floorId, componentIds) || !dependent.DeleteFloorRows(floorId)) return 0;
  return CAccessProject_ComponentsTable().DelComponentInfo_Floor(floorId) ? 1 : 0;
}
