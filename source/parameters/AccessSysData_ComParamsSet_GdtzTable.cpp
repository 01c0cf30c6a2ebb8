/*
 * Finds which one or two parameters hold a component's elevations and delivers them as display
 * rows, as text records or as numbers relative to the floor. The path runs from the component id
 * to its type, from the type to its rows here, and from the parameter names in those rows to the
 * component's own values. GetBg and GetBg_XDValue depend on the parmid order of the type
 * statement, because a row's position decides which output it fills. Rows and fields of data sets
 * are addressed differently: rows count from 1, field positions from 0.
 */
#include "AccessSysData_ComParamsSet_GdtzTable.h"

#include <memory>

#include "AccessProject_FloorTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "CTiming.h"
#include "ComponentsContainer.h"
#include "KtComParamsOpr.h"
#include "SQLConst.h"
#include "VQComponentManager.h"
#include "WinCrt.h"

IMPLEMENT_DYNCREATE(CSysComParamsSet_GdtzTable, CSysDataTable)

const int CSysComParamsSet_GdtzTable::CTableData::cur_version = 1;

CSysComParamsSet_GdtzTable::CSysComParamsSet_GdtzTable() = default;

CSysComParamsSet_GdtzTable::~CSysComParamsSet_GdtzTable() = default;

// ---- CAccessSysData_ComParamsSet_GdtzTable

namespace {
using Gdtz = CSysComParamsSet_GdtzTable::CFieldInfo;
constexpr wchar_t kGroup[] = L"CAccessSysData_ComParamsSet_GdtzTable";

// An option text holding "$" is shown from the part after its first ";".
CString ShownListData(const CString& list) {
  // "$x;A;B" is shown as "A;B". The "$" may stand anywhere in the text, and a text with "$" but no
  // semicolon is shown whole.
  if (list.Find(L'$') < 0) return list;
  const int semicolon = list.Find(L';');
  return semicolon < 0 ? list : list.Mid(semicolon + 1);
}
}  // namespace

CAccessSysData_ComParamsSet_GdtzTable::CAccessSysData_ComParamsSet_GdtzTable() { TryUpdateTableField(); }

CAccessSysData_ComParamsSet_GdtzTable::~CAccessSysData_ComParamsSet_GdtzTable() = default;

std::wstring CAccessSysData_ComParamsSet_GdtzTable::BuildSql(int n) {
  const std::wstring selectAll = SelectAllSql<CSysComParamsSet_GdtzTable>();
  switch (n) {
    case kSelectAll:
      return selectAll;
    case kSelectType:
      // The sort is part of the contract: "first row" in the methods below means the smallest
      // parmid of the type.
      return selectAll + SQLConst::Where + Gdtz::comtype.str() + SQLConst::Equal + SQLConst::Param + SQLConst::OrderBy +
             Gdtz::ParmID.str() + SQLConst::Semicolon;
    default:
      return std::wstring();
  }
}

NDataModelDataSet* CAccessSysData_ComParamsSet_GdtzTable::GetDataSet() {
  return GetDataSetByCursor<CSysComParamsSet_GdtzTable>(Sql(kSelectAll), false);
}

NDataModelDataSet* CAccessSysData_ComParamsSet_GdtzTable::GetDataSet(int comtype) {
  return GetDataSetByCursor<CSysComParamsSet_GdtzTable>(
      Sql(kSelectType), false, [&](CKTSQLTableCtrl& cursor) { cursor.BindAsInterger(1, comtype); });
}

// Differs from GetShowDataSet only in the case of one letter: this one builds the empty field
// structure, the other returns it filled.
NDataModelDataSet* CAccessSysData_ComParamsSet_GdtzTable::GetShowDataset() {
  auto display = std::make_unique<NDataModelDataSet>();
  display->AddField(Gdtz::ParmID, FieldType_Integer, 0);
  display->AddField(Gdtz::comtype, FieldType_Integer, 0);
  display->AddField(Gdtz::parmdisplayname, FieldType_Text, 0);
  display->AddField(Gdtz::parmname, FieldType_Text, 0);
  display->AddField(Gdtz::parmvalue, FieldType_Text, 0);
  display->AddField(Gdtz::InputMode, FieldType_Integer, 0);
  display->AddField(Gdtz::ListData, FieldType_Text, 0);
  return display.release();
}

void CAccessSysData_ComParamsSet_GdtzTable::ConvertDataSet(NDataModelDataSet& source, NDataModelDataSet& display) {
  CAccessSysData_ComParamsSetTable parameters;
  for (int row = 1; row <= source.GetRowCount(); ++row) {
    const CString parmid = source.GetAsString(Gdtz::ParmID_Index, row);
    const CString parmname = source.GetAsString(Gdtz::parmname_Index, row);
    const CString displayName = source.GetAsString(Gdtz::parmdisplayname_Index, row);
    const int comtype = source.GetAsInteger(Gdtz::comtype_Index, row);
    // This table has no input mode column, so it is looked up in the default parameter table, with
    // one cursor for each row. The 0 and -1 of GetInputMode pass into the display set unchanged.
    const int inputMode = parameters.GetInputMode(comtype, parmname);
    const CString list = ShownListData(CKtComParamsOpr::GetListData(comtype, parmname, 0));
    // The row must be inserted first, since its number is the target of the writes below. They go
    // by field name because the display set has a different field order from the source.
    const int to = display.InsertRow(0);
    display.SetAsString(Gdtz::ParmID, to, parmid);
    display.SetAsString(Gdtz::parmname, to, parmname);
    display.SetAsInteger(Gdtz::comtype, to, comtype);
    display.SetAsString(Gdtz::parmdisplayname, to, displayName);
    display.SetAsInteger(Gdtz::InputMode, to, inputMode);
    display.SetAsString(Gdtz::ListData, to, list);
  }
}

NDataModelDataSet* CAccessSysData_ComParamsSet_GdtzTable::GetShowDataSet(int comtype) {
  const std::unique_ptr<NDataModelDataSet> source(GetDataSet(comtype));
  // Null is returned only for a failed read; a type without rows gives an empty set.
  if (!source) return nullptr;
  std::unique_ptr<NDataModelDataSet> display(GetShowDataset());
  ConvertDataSet(*source, *display);
  return display.release();
}

int CAccessSysData_ComParamsSet_GdtzTable::GetBgMode_ComType(int comtype, int& mode) {
  CTiming timing(L"CAccessSysData_ComParamsSet_GdtzTable::GetBgMode_ComType", true, kGroup, false);
  mode = 0;
  const std::unique_ptr<NDataModelDataSet> rows(GetDataSet(comtype));
  // A failed read and a type without rows both leave the 0 set above, so the caller cannot tell
  // them apart.
  if (rows && rows->GetRowCount() > 0) mode = rows->GetAsInteger(Gdtz::Mode_Index, 1);
  return 1;
}

int CAccessSysData_ComParamsSet_GdtzTable::GetBgMode_ComID(int comid, int& mode) {
  return GetBgMode_ComType(CVQComponentManager::Instance()->GetComType(comid), mode);
}

int CAccessSysData_ComParamsSet_GdtzTable::GetBg(int comid, int& mode, CParm& first, CParm& second) {
  CTiming timing(L"CAccessSysData_ComParamsSet_GdtzTable::GetBg", true, kGroup, false);
  const int comtype = CVQComponentManager::Instance()->GetComType(comid);
  const std::unique_ptr<NDataModelDataSet> rows(GetDataSet(comtype));
  const int count = rows ? rows->GetRowCount() : 0;
  mode = count > 0 ? rows->GetAsInteger(Gdtz::Mode_Index, 1) : 0;

  // The record of a row, read afresh from the component's parameters.
  auto fill = [&](int row, CParm& record) {
    const CString name = rows->GetAsString(Gdtz::parmname_Index, row);
    CString displayName, value, message;
    CComponentsContainer::GetComParmInfo(comid, CComParmsSet_ParmName::VQ_ParmType, name, displayName, value, message);
    record.SetParmName(name);
    record.SetDes(displayName);
    // The record gets the translated value, not the text as read from the component.
    record.SetParmValue(CComponentsContainer::TransComParms_ParmValue(comid, value));
  };
  // The rows are read only when the count is 1 or 2, so fill never meets a null set. With parmids
  // 11 and 12, row 2 (12) fills first and row 1 (11) fills second.
  if (count == 1) {
    fill(1, mode == 2 ? second : first);
  } else if (count == 2) {
    fill(2, first);
    fill(1, second);
  }
  return 1;
}

int CAccessSysData_ComParamsSet_GdtzTable::GetBg_XDValue(int comid, int& mode, double& first, double& second) {
  CTiming timing(L"CAccessSysData_ComParamsSet_GdtzTable::GetBg_XDValue", true, kGroup, false);
  const CVQComponentManager::CComponentInfo* info = CVQComponentManager::Instance()->GetComponentInfo_const(comid);
  if (!info) return 0;
  double elevation = 0;
  // Types shown on upper floors keep an elevation of 0 and skip the floor lookup, so a floor
  // without a base cannot make them fail. The returns up to the cursor check leave mode and both
  // values untouched.
  if (!CComponentsContainer::CheckComType_ShowUpFloor(info->GetComType())) {
    int base = 0;
    if (!CAccessProject_FloorTable().GetFloorLDMBG(info->GetFloorID(), base)) return 0;
    elevation = base;
  }

  auto cursor = OpenCursor(Sql(kSelectType));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, info->GetComType());
  int count = 0;
  CString nameA, nameB;
  while (cursor->TableNextRow()) {
    ++count;
    CString name;
    cursor->GetAsString(Gdtz::parmname_Index, name);
    // The first row's name stays in nameA, while nameB takes that of the latest later row. Mode is
    // overwritten on each pass, so the last row decides it here, unlike in GetBg.
    if (count == 1)
      nameA = name;
    else
      nameB = name;
    cursor->GetAsInterger(Gdtz::Mode_Index, mode);
  }
  // The names are already copied, so the cursor can be freed before the component's values are
  // read.
  cursor.reset();

  auto valueOf = [&](const CString& name) {
    CString value;
    CComponentsContainer::GetComAttribute(comid, CComParmsSet_ParmName::VQ_ParmType, name, value);
    // _wtof reads the leading number and gives 0 for text that does not start with one, so an
    // empty value counts as 0.
    return _wtof(value);
  };
  // An output this call does not set keeps the caller's value unshifted.
  bool setFirst = false;
  bool setSecond = false;
  if (count == 0) {
    mode = 0;
  } else if (count == 1) {
    const double value = valueOf(nameA);
    // With one row only modes 1 and 2 store the value; any other mode leaves both outputs as they
    // came in.
    if (mode == 1) {
      first = value;
      setFirst = true;
    } else if (mode == 2) {
      second = value;
      setSecond = true;
    }
  } else if (count == 2) {
    first = valueOf(nameB);
    second = valueOf(nameA);
    setFirst = setSecond = true;
  }
  // With a base of 3000 and a single row of mode 1 holding 3300, first becomes 300 and second is
  // left alone. With more than two rows neither flag is set and the call still returns 1.
  if (setSecond) second -= elevation;
  if (setFirst) first -= elevation;
  return 1;
}
