// The held data sets, their write-back, and the names and ids of new floors.
#include "Project_FloorOperate.h"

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
#include "Collections.h"
#include "FloorOperateRows.h"
#include "KtMfcFun.h"
#include "ProjectConnectTransaction.h"
#include "WinCrt.h"
#include "ktcommon.h"

namespace {
using FloorField = CProject_FloorTable::CFieldInfo;
constexpr wchar_t kGroup[] = L"CProject_FloorOperate";
}  // namespace

CProject_FloorOperate::CProject_FloorOperate() = default;

CProject_FloorOperate::~CProject_FloorOperate() { DeleteDataSet(); }

// Sets that no step of the operation loaded are null and are skipped, so just the tables it
// touched are written. After the first failed write the remaining sets are skipped too, since the
// scope is then marked failed.
int CProject_FloorOperate::UpdateDataSet() {
  CProjectConnectTransaction scope;
  bool ok = true;
  auto write = [&ok](CSQLDataSet* set) {
    if (ok && set && !set->DoSqlUpdate()) ok = false;
  };
  // Parents before the rows that refer to them.
  write(m_pFloorDataSet.get());
  // Settings rows go before the anchorage rows that carry their ids, and components before the
  // diagrams filed under component ids.
  write(m_pFloorGjxxDataSet.get());
  write(m_pFloorDjmgDataSet.get());
  write(m_pComFolderDataSet.get());
  write(m_pFloorBGModeDataSet.get());
  write(m_pLayerInfoDataSet.get());
  write(m_pDrawIndexDataSet.get());
  write(m_pComponentsDataSet.get());
  write(m_pOwnGangjinVectorDataSet.get());
  if (!ok) scope.SetFailed();
  // End() stands first so that it is called after a failed write as well; with ok in front, the
  // short circuit would skip it.
  return scope.End() && ok ? 1 : 0;
}

void CProject_FloorOperate::DeleteDataSet() {
  m_pFloorDataSet.reset();
  m_pFloorGjxxDataSet.reset();
  m_pFloorDjmgDataSet.reset();
  m_pComFolderDataSet.reset();
  m_pFloorBGModeDataSet.reset();
  m_pLayerInfoDataSet.reset();
  m_pDrawIndexDataSet.reset();
  m_pComponentsDataSet.reset();
  m_pOwnGangjinVectorDataSet.reset();
}

// A failed operation skips UpdateDataSet through the short circuit, so nothing gathered is
// written. SetFailed has to come before End(), which decides the outcome. The sets are freed on
// success and failure alike: the loading steps reuse any set that is not null, and a leftover one
// would carry old rows into the next operation.
bool CProject_FloorOperate::Finish(CProjectConnectTransaction& scope, bool ok) {
  ok = ok && UpdateDataSet();
  if (!ok) scope.SetFailed();
  const bool ended = scope.End();
  DeleteDataSet();
  return ok && ended;
}

bool CProject_FloorOperate::TemplateTablesInStep() {
  // Each constructor brings its table in step; asking again tells whether
  // that worked.
  CAccessProject_FloorBGModeTable modes;
  CAccessProject_LayerInfoTable layers;
  return modes.TryUpdateTableContent() && layers.TryUpdateTableContent();
}

// ---- names and ids

CString CProject_FloorOperate::GetNewLcmc_v2(NDataModelDataSet* floors) {
  if (!floors) return CString();
  floors->ResetSortField();
  floors->AddSortField(FloorField::showid, 1);
  floors->Sort();
  if (floors->GetRowCount() < 1) return CString();
  // Rows are numbered from 1, so after the ascending sort the row count is also the number of the
  // row with the largest showid.
  const CString top = floors->GetAsString(FloorField::lcmc, floors->GetRowCount());
  CStringArray pieces;
  // A range name continues from its last part: 3~7 is split at '~' and gives 8, 3/4 is split at
  // '/' and gives 5.
  KtMfc::Fun::SplitCString(top, pieces, top.Find(L'~') >= 0 ? L'~' : L'/');
  if (pieces.GetSize() < 1) return CString();
  // _wtoi gives 0 for a piece that does not begin with a number, so such a top floor is followed
  // by 1.
  return CString(ktcommon::CStr(_wtoi(pieces[pieces.GetSize() - 1]) + 1));
}

bool CProject_FloorOperate::GetNewLcmc(CString& name) {
  CTiming timing(L"CProject_FloorOperate::GetNewLcmc", true, kGroup, false);
  const std::unique_ptr<CProject_FloorTable> floors = floorops::LoadRows<CProject_FloorTable>();
  if (!floors) return false;
  // An empty floor table still answers true, with an empty name; false is kept for a failed read.
  name = GetNewLcmc_v2(floors.get());
  return true;
}

int CProject_FloorOperate::GetNewFloorID_v2(NDataModelDataSet* floors) {
  if (!floors) return 1;
  floors->ResetSortField();
  floors->AddSortField(FloorField::id, 1);
  floors->Sort();
  const int rows = floors->GetRowCount();
  // With ids 1 and 4 in the set and 6 deleted from it, the result is 7; a set without rows gives
  // 1.
  int largest = rows < 1 ? 0 : floors->GetAsInteger(FloorField::id, rows);
  // A floor deleted from the set is stored until the set is written: its id
  // is not free, or the new floor would keep the deleted floor's rows.
  for (int row = 1; row <= floors->GetRowCount(NDataBuffer_Delete); ++row)
    largest = std::max(largest, floors->GetAsInteger(FloorField::id, row, NDataBuffer_Delete));
  return largest + 1;
}

bool CProject_FloorOperate::GetNewFloorID(int& id) {
  int largest = 0;
  // Counts stored rows alone, so an id handed out but not yet written is not seen.
  // AppendNewFloorRow asks once per operation, before the write.
  if (!floorops::TableMaxId(FloorField::table_name, FloorField::id, largest)) return false;
  id = largest + 1;
  return true;
}

int CProject_FloorOperate::AppendNewFloorRow(int sourceFloorId, int& newId) {
  // Timed when a floor is added; the copy of a floor makes its row untimed.
  const wchar_t* label = Label(L"CProject_FloorOperate::AddOneRowData_Floor", nullptr, false);
  CTiming timing(label, label != nullptr, kGroup, false);
  CString name;
  int id = 0;
  int topShowId = 0;
  if (!GetNewLcmc(name) || !GetNewFloorID(id) ||
      !floorops::TableMaxId(FloorField::table_name, FloorField::showid, topShowId))
    return 0;
  if (!m_pFloorDataSet)
    m_pFloorDataSet = floorops::LoadRows<CProject_FloorTable>(floorops::FloorIs(FloorField::id, sourceFloorId));
  if (!m_pFloorDataSet || m_pFloorDataSet->GetRowCount() < 1) return 0;
  // The set was loaded for the source floor, so row 1 is the row to copy. The copy joins the same
  // set and is stored by the write in Finish.
  const int row = floorops::AppendCopy(*m_pFloorDataSet, *m_pFloorDataSet, 1);
  if (!row) return 0;
  // AppendCopy brings the source's values along, so whatever must differ is overwritten here; the
  // other columns stay as in the source floor.
  m_pFloorDataSet->SetAsInteger(FloorField::id_Idx, row, id);
  m_pFloorDataSet->SetAsString(FloorField::lcmc_Idx, row, name);
  // Its own place above the top floor, whose number the name continues.
  m_pFloorDataSet->SetAsInteger(FloorField::showid_Idx, row, topShowId + 1);
  m_pFloorDataSet->SetAsInteger(FloorField::cs_Idx, row, 1);
  m_pFloorDataSet->SetAsString(FloorField::filename_Idx, row, name + L".dwg");
  newId = id;
  return 1;
}
