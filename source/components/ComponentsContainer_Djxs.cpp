// A component's lap-splice forms: its "DJXS" parameter read back as the
// mini data set, the form of one bar diameter, and the table as short text.
#include <memory>

#include "AccessProject_FloorDJXSTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "CTiming.h"
#include "ComponentsContainer.h"
#include "KtDataBaseBatchOpr.h"
#include "KtMfcFun.h"
#include "VQComponentManager.h"
#include "WinCrt.h"

namespace {
using Parm = CSysComParamsSetTable::CFieldInfo;
using Djxs = CProject_FloorDJXSTable::CFieldInfo;
constexpr wchar_t kGroup[] = L"CComponentsContainer";

// The component's mini data set, null without one.
std::unique_ptr<NDataModelDataSet> MiniDataSet(int comId) {
  // Takes ownership of the raw pointer, so callers free the set on every return path.
  NDataModelDataSet* raw = nullptr;
  if (!CComponentsContainer::GetComParm_DJXSDataSet(comId, raw)) return nullptr;
  return std::unique_ptr<NDataModelDataSet>(raw);
}
}  // namespace

// On success out receives a new data set that the caller must delete; on failure it returns 0 and
// leaves out unchanged.
int CComponentsContainer::GetComParm_DJXSDataSet(int comId, NDataModelDataSet*& out) {
  CTiming timing(L"CComponentsContainer::GetComParm_DJXSDataSet", true, kGroup, false);
  CVQComponentManager* manager = CVQComponentManager::Instance();
  CVQComponentManager::CComponentInfo* info = manager->GetComponentInfo(comId);
  if (!info) return 0;
  // The parameter set is loaded on demand, so it has to be read again after this call.
  if (!info->GetComParmSet()) manager->Try_InitComParmSetCache(comId, info);
  const NDataModelDataSet* set = info->GetComParmSet();
  if (!set) return 0;
  int found = 0;
  // Rows count from 1, which leaves 0 free to mean not found; the loop stops at the first match.
  for (int row = 1; row <= set->GetRowCount() && !found; ++row)
    if (set->GetAsString(Parm::parmname_Index, row) == CComParmsSet_ParmName::DJXS) found = row;
  if (!found) return 0;
  std::unique_ptr<NDataModelDataSet> mini(CAccessProject_FloorDJXSTable::GetMiniDataSet());
  // A text that is no data set gives no forms rather than an empty table.
  if (!mini || !mini->LoadDataSetXMLBuf(set->GetAsString(Parm::parmvalue_Index, found), 0)) return 0;
  // Ownership passes to the caller only here, so the failure returns above free the set
  // themselves.
  out = mini.release();
  return 1;
}

int CComponentsContainer::GetComDjxs(int comId, double const& diameter, int vertical) {
  CKtDataBaseBatchOpr& batch = CKtDataBaseBatchOpr::Instance();
  // While a steel calculation runs, the batch object answers and the parameter is not parsed again
  // for each bar.
  if (batch.IsCalSteel()) return batch.GetDjxs(comId, diameter, vertical);
  return GetComDjxsTemp(comId, diameter, vertical);
}

int CComponentsContainer::GetComDjxs(int comId, CString const& diameter, int vertical) {
  CKtDataBaseBatchOpr& batch = CKtDataBaseBatchOpr::Instance();
  if (batch.IsCalSteel()) return batch.GetDjxs(comId, diameter, vertical);
  return GetComDjxsTemp(comId, _wtof(diameter), vertical);
}

// Returns 1 when the component has no table or no row covers the diameter. Both bounds are
// inclusive and the first matching row wins: with rows 6-12 and 12-25, diameter 12 takes the
// first. With 6-12 and 14-25, diameter 13 matches neither and gives 1.
int CComponentsContainer::GetComDjxsTemp(int comId, double const& diameter, int vertical) {
  const std::unique_ptr<NDataModelDataSet> mini = MiniDataSet(comId);
  if (!mini) return 1;
  const CString& column = vertical ? Djxs::sz_value : Djxs::sp_value;
  for (int row = 1; row <= mini->GetRowCount(); ++row) {
    CStringArray bounds;
    KtMfc::Fun::SplitCString(mini->GetAsString(Djxs::zjfw, row), bounds, L'-');
    // A range text that does not split into exactly two parts is skipped, so bounds[0] and
    // bounds[1] exist below.
    if (bounds.GetSize() != 2) continue;
    const int lower = _wtoi(bounds[0]);
    const int upper = _wtoi(bounds[1]);
    if (lower <= diameter && diameter <= upper) return _wtoi(mini->GetAsString(column, row));
  }
  return 1;
}

// Two rows give a text such as 6-12$1&2;14-25$3&4, or 6-12$1;14-25$3 when withVertical is 0.
// Without a table the text is empty.
CString CComponentsContainer::GetComParmDjxs(int comId, int withVertical) {
  CTiming timing(L"CComponentsContainer::GetComParmDjxs", true, kGroup, false);
  CString text;
  const std::unique_ptr<NDataModelDataSet> mini = MiniDataSet(comId);
  if (!mini) return text;
  for (int row = 1; row <= mini->GetRowCount(); ++row) {
    text += mini->GetAsString(Djxs::zjfw, row) + L"$" + mini->GetAsString(Djxs::sp_value, row);
    if (withVertical) text += L"&" + mini->GetAsString(Djxs::sz_value, row);
    // The separator goes only between rows, so the text does not end in a semicolon.
    if (row < mini->GetRowCount()) text += L";";
  }
  return text;
}
