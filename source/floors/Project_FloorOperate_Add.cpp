// Adding floors: a new floor row and copies of a source floor's dependent
// rows, appended to the held sets and written together.
#include <algorithm>

#include "AccessProject_ComFolderTable.h"
#include "AccessProject_ComponentsTable.h"
#include "AccessProject_DrawIndexTable.h"
#include "AccessProject_FloorBGModeTable.h"
#include "AccessProject_FloorDJMGInfoTable.h"
#include "AccessProject_FloorGJXXInfoTable.h"
#include "AccessProject_FloorTable.h"
#include "AccessProject_LayerInfoTable.h"
#include "AccessProject_OwnGangjinVectorTable.h"
#include "CTiming.h"
#include "FloorOperateRows.h"
#include "KTERROR.h"
#include "ProjectConnectTransaction.h"
#include "Project_FloorOperate.h"
#include "SQLConst.h"

namespace {

using FloorField = CProject_FloorTable::CFieldInfo;
using GjxxField = CProject_FloorGJXXInfoTable::CFieldInfo;
using DjmgField = CProject_FloorDJMGInfoTable::CFieldInfo;
using ComponentField = CProject_ComponentsTable::CFieldInfo;
using VectorField = CProject_OwnGangjinVectorTable::CFieldInfo;
constexpr wchar_t kGroup[] = L"CProject_FloorOperate";
// The components table never hands out ids up to this one.
constexpr int kReservedComponentIds = 101;

// The next id of a table: one past the larger of its stored and its held
// largest id. False when the stored one cannot be read.
template <typename Schema>
bool LastId(const Schema& held, int atLeast, int& last) {
  using Field = typename Schema::CFieldInfo;
  // Rows appended but not yet written are missing from the stored maximum, so the held ones count
  // too: with 40 stored and 43 held, last becomes 43 and the next id is 44. `atLeast` sets a lower
  // bound for both.
  int stored = 0;
  if (!floorops::TableMaxId(Field::table_name, Field::id, stored)) return false;
  last = floorops::HeldMaxId(held, Field::id_Idx, std::max(stored, atLeast));
  return true;
}

// Appends copies of the source floor's rows of a per-floor table to the held
// set (a new empty one when there is none) with `floorid` set to the target;
// with `Renumber` each copy takes the next id.
template <bool Renumber, typename Schema>
int CopyFloorRows(std::unique_ptr<Schema>& held, int target, int source) {
  using Field = typename Schema::CFieldInfo;
  // A set already held is kept and added to, so that copies for several floors can gather in it
  // before one write.
  if (!held) held = floorops::EmptyRows<Schema>();
  if (!held) return 0;
  // The source rows are read into a set of their own, so appending to the held set neither
  // lengthens the loop nor shifts the rows being read.
  const std::unique_ptr<Schema> rows = floorops::LoadRows<Schema>(floorops::FloorIs(Field::floorid, source));
  if (!rows) return 0;
  int last = 0;
  if constexpr (Renumber) {
    // The maximum is read once and then counted up per copy, which saves a query for each row.
    if (!LastId(*held, 0, last)) return 0;
  }
  for (int r = 1; r <= rows->GetRowCount(); ++r) {
    const int row = floorops::AppendCopy(*held, *rows, r);
    // Copies made before a failure stay in the held set; the operations ending in Finish then free
    // it without writing.
    if (!row) return 0;
    if constexpr (Renumber) held->SetAsInteger(Field::id_Idx, row, ++last);
    held->SetAsInteger(Field::floorid_Idx, row, target);
  }
  return 1;
}

}  // namespace

// ---- the pending floor set of the registration

int CProject_FloorOperate::AddFloor(CSQLDataSet* floors, int floorId) {
  if (!floors || floors->GetRowCount() < 1) return -1000;
  // Name and id are worked out before the copy is appended, so that the new row cannot count as
  // the top floor or the largest id.
  const CString name = GetNewLcmc_v2(floors);
  const int id = GetNewFloorID_v2(floors);
  // The search follows both sorts because sorting moves rows: a row number found earlier could
  // point at another floor. -1 means no match, and floor 1 is tried next.
  int source = floorops::FindIntRow_DataSet(floors, FloorField::id, floorId, 1);
  if (source == -1) source = floorops::FindIntRow_DataSet(floors, FloorField::id, 1, 0);
  if (source == -1) return -1000;
  const int row = floorops::AppendCopy(*floors, *floors, source);
  if (!row) return -1000;
  // Unlike in AppendNewFloorRow, showid is left as copied from the source row.
  floors->SetAsInteger(FloorField::id_Idx, row, id);
  floors->SetAsString(FloorField::lcmc_Idx, row, name);
  floors->SetAsInteger(FloorField::cs_Idx, row, 1);
  floors->SetAsString(FloorField::filename_Idx, row, name + L".dwg");
  return id;
}

// ---- whole floors

int CProject_FloorOperate::AddFloor() {
  CTiming timing(L"CProject_FloorOperate::AddFloor", true, kGroup, false);
  CProjectConnectTransaction scope;
  int id = -1000;
  // The order matters: the template tables must be in step before their rows are copied, and
  // AppendNewFloorRow supplies the id under which AddFloorRows files the copies. The first failing
  // step stops the rest.
  const bool ok = TemplateTablesInStep() && AppendNewFloorRow(1, id) && AddFloorRows(id, 1, false);
  // id can already hold a new number when a later step fails, so the answer depends on Finish and
  // not on id.
  return Finish(scope, ok) ? id : -1000;
}

int CProject_FloorOperate::AddFloorGjxxInfo_Extern(int floorId) {
  CProjectConnectTransaction scope;
  // The template tables are not brought in step here, because only settings and anchorage rows are
  // copied. Settings the floor already has are left alone and the copies are added beside them.
  const bool ok = AddFloorGjxxInfo(floorId, 1);
  return Finish(scope, ok) ? 1 : 0;
}

int CProject_FloorOperate::AddFloorRows(int target, int source, bool diagrams) {
  if (!AddFloorGjxxInfo(target, source) || !AddComFolder(target, source) || !AddFloorBGMode(target, source) ||
      !AddFloorLayer(target, source) || !AddFloorDrawIndex(target, source))
    return 0;
  // The map from old to new component ids serves the diagrams alone, so without them none is
  // built.
  if (!diagrams) return CopyComponent(target, source, nullptr);
  IdMap ids;
  // CopyComponent fills the map that AddGangJinVector_v2 reads, so it has to run first.
  return CopyComponent(target, source, &ids) && AddGangJinVector_v2(source, ids);
}

int CProject_FloorOperate::AddFloor_v2(int target, int source) {
  CString message;
  message.Format(L"开始增加楼层 %d", target);
  KTERROR::PrintInfo(message, 0);
  const int ok = AddFloorRows(target, source, true);
  message.Format(L"结束增加楼层 %d", target);
  // The closing message is printed whatever the result; the caller learns of a failure from the
  // return value.
  KTERROR::PrintInfo(message, 0);
  return ok;
}

// ---- the tables

int CProject_FloorOperate::AddFloorGjxxInfo(int target, int source) {
  const wchar_t* label =
      Label(L"CProject_FloorOperate::AddFloorGjxxInfo", L"CProject_FloorOperate::AddFloorGjxxInfo_v2", false);
  // During the copy of a floor the label is null, and the timer is switched off along with it.
  CTiming timing(label, label != nullptr, kGroup, false);
  if (!m_pFloorGjxxDataSet) m_pFloorGjxxDataSet = floorops::EmptyRows<CProject_FloorGJXXInfoTable>();
  if (!m_pFloorDjmgDataSet) m_pFloorDjmgDataSet = floorops::EmptyRows<CProject_FloorDJMGInfoTable>();
  // Both sets must exist from here on: LastId and AddFloorGJXX_MGDJDataSet dereference them
  // without a check.
  if (!m_pFloorGjxxDataSet || !m_pFloorDjmgDataSet) return 0;
  const auto rows = floorops::LoadRows<CProject_FloorGJXXInfoTable>(floorops::FloorIs(GjxxField::floorid, source));
  if (!rows) return 0;
  // The anchorage and lap rows of all those rows at once.
  const CString parents = CString(SQLConst::LeftBracket) + SQLConst::Select + GjxxField::id + SQLConst::From +
                          GjxxField::table_name + SQLConst::Where + floorops::FloorIs(GjxxField::floorid, source) +
                          SQLConst::RightBracket;
  const auto anchorage =
      floorops::LoadRows<CProject_FloorDJMGInfoTable>(DjmgField::floorgjxxid + SQLConst::In + parents);
  if (!anchorage) return 0;
  // New ids follow the largest stored and held ones, however many rows a
  // floor has.
  int lastSetting = 0;
  // This counter runs on through all settings rows, since AddFloorGJXX_MGDJDataSet advances it by
  // reference; starting again for each setting would hand out the same ids twice.
  int lastAnchorage = 0;
  if (!LastId(*m_pFloorGjxxDataSet, 0, lastSetting) || !LastId(*m_pFloorDjmgDataSet, 0, lastAnchorage)) return 0;
  for (int r = 1; r <= rows->GetRowCount(); ++r) {
    const int row = floorops::AppendCopy(*m_pFloorGjxxDataSet, *rows, r);
    if (!row) return 0;
    // With largest ids 20 for settings and 50 for anchorage, two settings of two anchorage rows
    // each become 21 with 51 and 52, and 22 with 53 and 54.
    const int newId = ++lastSetting;
    m_pFloorGjxxDataSet->SetAsInteger(GjxxField::id_Idx, row, newId);
    m_pFloorGjxxDataSet->SetAsInteger(GjxxField::floorid_Idx, row, target);
    // The old id is read from the source rows, because the held copy already carries the new one.
    if (!AddFloorGJXX_MGDJDataSet(*anchorage, rows->GetAsInteger(GjxxField::id_Idx, r), newId, lastAnchorage)) return 0;
  }
  return 1;
}

int CProject_FloorOperate::AddFloorGJXX_MGDJDataSet(const NDataModelDataSet& anchorage, int oldId, int newId,
                                                    int& next) {
  CTiming timing(L"CProject_FloorOperate::AddFloorGJXX_MGDJDataSet", true, kGroup, false);
  for (int r = 1; r <= anchorage.GetRowCount(); ++r) {
    // `anchorage` holds the rows of all the source floor's settings, so those of the others are
    // passed over. A setting without anchorage rows is no failure.
    if (anchorage.GetAsInteger(DjmgField::floorgjxxid_Idx, r) != oldId) continue;
    const int row = floorops::AppendCopy(*m_pFloorDjmgDataSet, anchorage, r);
    if (!row) return 0;
    m_pFloorDjmgDataSet->SetAsInteger(DjmgField::id_Idx, row, ++next);
    m_pFloorDjmgDataSet->SetAsInteger(DjmgField::floorgjxxid_Idx, row, newId);
  }
  return 1;
}

int CProject_FloorOperate::AddComFolder(int target, int source) {
  const wchar_t* label = Label(L"CProject_FloorOperate::AddComFolder", L"CProject_FloorOperate::AddComFolder_v2", false);
  CTiming timing(label, label != nullptr, kGroup, false);
  // A folder is its id on a floor: the copies keep their folder ids.
  return CopyFloorRows<false>(m_pComFolderDataSet, target, source);
}

int CProject_FloorOperate::AddFloorBGMode(int target, int source) {
  const wchar_t* label =
      Label(L"CProject_FloorOperate::AddFloorBGMode", L"CProject_FloorOperate::AddFloorBGMode_v2", false);
  CTiming timing(label, label != nullptr, kGroup, false);
  // The source rows stay stored under their own ids, so each copy needs a new one.
  return CopyFloorRows<true>(m_pFloorBGModeDataSet, target, source);
}

int CProject_FloorOperate::AddFloorLayer(int target, int source) {
  // Both labels are given and the step counts as part of a copy, so the label is not null in any
  // kind of run and the timer can stay on.
  CTiming timing(Label(L"CProject_FloorOperate::AddFloorLayer", L"CProject_FloorOperate::AddFloorLayer_v2"), true,
                 kGroup, false);
  return CopyFloorRows<true>(m_pLayerInfoDataSet, target, source);
}

int CProject_FloorOperate::AddFloorDrawIndex(int target, int source) {
  CTiming timing(Label(L"CProject_FloorOperate::AddFloorDrawIndex", L"CProject_FloorOperate::AddFloorDrawIndex_v2"),
                 true, kGroup, false);
  return CopyFloorRows<true>(m_pDrawIndexDataSet, target, source);
}

int CProject_FloorOperate::CopyComponent(int target, int source, IdMap* ids) {
  CTiming timing(Label(L"CProject_FloorOperate::CopyComponent", L"CProject_FloorOperate::AddComponent_v2"), true,
                 kGroup, false);
  if (!m_pComponentsDataSet) m_pComponentsDataSet = floorops::EmptyRows<CProject_ComponentsTable>();
  if (!m_pComponentsDataSet) return 0;
  int last = 0;
  // The reserved range is the lower bound: with no component stored or held, the first copy gets
  // id 102.
  if (!LastId(*m_pComponentsDataSet, kReservedComponentIds, last)) return 0;
  const auto rows = floorops::LoadRows<CProject_ComponentsTable>(floorops::FloorIs(ComponentField::floorid, source));
  if (!rows) return 0;
  for (int r = 1; r <= rows->GetRowCount(); ++r) {
    // The whole record, parameter blobs byte for byte.
    const int row = floorops::AppendCopy(*m_pComponentsDataSet, *rows, r);
    if (!row) return 0;
    m_pComponentsDataSet->SetAsInteger(ComponentField::id_Idx, row, ++last);
    m_pComponentsDataSet->SetAsInteger(ComponentField::floorid_Idx, row, target);
    // If the last id was 200, source components 130 and 131 become 201 and 202, and the map holds
    // 130 to 201 and 131 to 202.
    if (ids) (*ids)[rows->GetAsInteger(ComponentField::id_Idx, r)] = last;
  }
  return 1;
}

int CProject_FloorOperate::AddGangJinVector_v2(int source, const IdMap& ids) {
  CTiming timing(L"CProject_FloorOperate::AddGangJinVector_v2", true, kGroup, false);
  // Without copied components there is nothing to look up. The diagram set is then not created
  // here, and UpdateDataSet skips a set that is null.
  if (ids.empty()) return 1;
  if (!m_pOwnGangjinVectorDataSet) m_pOwnGangjinVectorDataSet = floorops::EmptyRows<CProject_OwnGangjinVectorTable>();
  if (!m_pOwnGangjinVectorDataSet) return 0;
  // The diagrams of the source floor's components only, not the whole table.
  const CString ofSource = VectorField::id + SQLConst::In + SQLConst::LeftBracket + SQLConst::Select +
                           ComponentField::id + SQLConst::From + ComponentField::table_name + SQLConst::Where +
                           floorops::FloorIs(ComponentField::floorid, source) + SQLConst::RightBracket;
  const auto rows = floorops::LoadRows<CProject_OwnGangjinVectorTable>(ofSource);
  if (!rows) return 0;
  rows->ResetSortField();
  rows->AddSortField(VectorField::id, 1);
  rows->Sort();
  for (int r = 1; r <= rows->GetRowCount(); ++r) {
    const auto copy = ids.find(rows->GetAsInteger(VectorField::id_Idx, r));
    // A diagram whose component has no copy in the map would have no owner on the new floor.
    if (copy == ids.end()) continue;
    const int row = floorops::AppendCopy(*m_pOwnGangjinVectorDataSet, *rows, r);
    if (!row) return 0;
    // A diagram row is filed under its component's id, so it takes the id of the copied component
    // instead of a next free number.
    m_pOwnGangjinVectorDataSet->SetAsInteger(VectorField::id_Idx, row, copy->second);
  }
  return 1;
}
