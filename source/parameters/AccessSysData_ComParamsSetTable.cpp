/*
 * Looks up default parameter rows through prepared statements whose question marks are bound in
 * order, counted from 1, while result columns count from 0. The methods either read a single
 * value, fill a data set, or hand an open cursor to the caller, who must then delete it.
 * GetTableCtrl_ComTypeParmName is the shared lookup behind CheckValueHasChange and
 * GetParmValue_ComTypeSubComTypeParmName, which both wrap its cursor in a unique_ptr at once so
 * that every return path frees it.
 */
#include "AccessSysData_ComParamsSetTable.h"

#include <initializer_list>
#include <memory>

#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "SQLConst.h"
#include "VQComponentManager.h"

IMPLEMENT_DYNCREATE(CSysComParamsSetTable, CSysDataTable)

const int CSysComParamsSetTable::CTableData::cur_version = 1;

CSysComParamsSetTable::CSysComParamsSetTable() = default;

CSysComParamsSetTable::~CSysComParamsSetTable() = default;

// ---- CAccessSysData_ComParamsSetTable

namespace {
using Parm = CSysComParamsSetTable::CFieldInfo;

// The where text "f1=? and f2=? and ..." over the columns.
CString EachEqualsParam(std::initializer_list<const CString*> columns) {
  CString text;
  // The order of the columns fixes the order of the placeholders, so a change here or in a
  // caller's list must be matched by the bind numbers. Two columns give "comtype=? and
  // parmtype=?".
  for (const CString* column : columns) {
    if (!text.IsEmpty()) text += SQLConst::And;
    text += *column + L"=" + SQLConst::Param;
  }
  return text;
}
}  // namespace

CAccessSysData_ComParamsSetTable::CAccessSysData_ComParamsSetTable() { TryUpdateTableField(); }

CAccessSysData_ComParamsSetTable::~CAccessSysData_ComParamsSetTable() = default;

std::wstring CAccessSysData_ComParamsSetTable::BuildSql(int n) {
  // This text has no where or order clause yet, so each case can append its own.
  const std::wstring selectAll = SelectAllSql<CSysComParamsSetTable>();
  // " select <column> from comparmsset where comtype = ? and parmname = ?;"
  auto columnOfTypeAndName = [](const CString& column) {
    return (CString(SQLConst::Select) + column + SQLConst::From + Parm::table_name + SQLConst::Where + Parm::comtype +
            SQLConst::Equal + SQLConst::Param + SQLConst::And + Parm::parmname + SQLConst::Equal + SQLConst::Param +
            SQLConst::Semicolon)
        .str();
  };
  switch (n) {
    case kSelectAll:
      return selectAll + SQLConst::OrderBy + Parm::ParmID.str();
    case kSelectDisplayName:
      return columnOfTypeAndName(Parm::parmdisplayname);
    case kSelectInputMode:
      return columnOfTypeAndName(Parm::InputMode);
    case kSelectModeTypeName:
      return selectAll + SQLConst::Where +
             EachEqualsParam({&Parm::gangjin_mode, &Parm::comtype, &Parm::SubComType, &Parm::parmname}).str();
    case kSelectTypeParmType:
      // "(gangjin_mode=? or gangjin_mode=-1) and comtype=? and parmtype=?"
      return selectAll + SQLConst::Where +
             (CString(SQLConst::LeftBracket) + Parm::gangjin_mode + L"=" + SQLConst::Param + SQLConst::Or +
              Parm::gangjin_mode + L"=" + SQLConst::MinusOne + SQLConst::RightBracket + SQLConst::And +
              EachEqualsParam({&Parm::comtype, &Parm::parmtype}))
                 .str();
    default:
      return std::wstring();
  }
}

int CAccessSysData_ComParamsSetTable::GetSQLDataSetTable(CKTSQLTableCtrl*& ctrl) {
  // On failure ctrl becomes null here, whereas GetTableCtrl_ComTypeParmName leaves it as it was.
  ctrl = OpenCursor(Sql(kSelectAll)).release();
  return ctrl ? 1 : 0;
}

NDataModelDataSet* CAccessSysData_ComParamsSetTable::GetDataSet() {
  return GetDataSetByCursor<CSysComParamsSetTable>(Sql(kSelectAll), true);
}

NDataModelDataSet* CAccessSysData_ComParamsSetTable::GetDataSet_JSSZ(GangJinMode mode, int comtype) {
  return GetDataSetByCursor<CSysComParamsSetTable>(Sql(kSelectTypeParmType), true, [&](CKTSQLTableCtrl& cursor) {
    cursor.BindAsInterger(1, mode);
    cursor.BindAsInterger(2, comtype);
    cursor.BindAsInterger(3, CComParmsSet_ParmName::GJ_JSSZ_ParmType);
  });
}

CString CAccessSysData_ComParamsSetTable::GetDisplayName(int comtype, const CString& parmname) {
  CString name;
  auto cursor = OpenCursor(Sql(kSelectDisplayName));
  if (!cursor) return name;
  cursor->BindAsInterger(1, comtype);
  cursor->BindAsString(2, parmname);
  // The statement filters by neither mode nor sub-type, so several rows can match; the first one
  // delivered supplies the name.
  if (cursor->TableNextRow()) cursor->GetAsString(0, name);
  return name;
}

int CAccessSysData_ComParamsSetTable::GetInputMode(int comtype, const CString& parmname) {
  auto cursor = OpenCursor(Sql(kSelectInputMode));
  if (!cursor) return -1;
  cursor->BindAsInterger(1, comtype);
  cursor->BindAsString(2, parmname);
  // This 0 is the answer when no row matches, which keeps that case apart from the -1 for a cursor
  // that did not open.
  int mode = 0;
  if (cursor->TableNextRow()) cursor->GetAsInterger(0, mode);
  return mode;
}

int CAccessSysData_ComParamsSetTable::GetTableCtrl_ComTypeParmName(GangJinMode mode, int comtype, int subcomtype,
                                                                   const CString& parmname, CKTSQLTableCtrl*& ctrl) {
  auto cursor = OpenCursor(Sql(kSelectModeTypeName));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, mode);
  cursor->BindAsInterger(2, comtype);
  cursor->BindAsInterger(3, subcomtype);
  cursor->BindAsString(4, parmname);
  // The cursor is handed over bound but not yet advanced. The caller must call TableNextRow before
  // reading, and a result of 1 does not mean that a row exists.
  ctrl = cursor.release();
  return 1;
}

int CAccessSysData_ComParamsSetTable::CheckValueHasChange(GangJinMode mode, int comtype, int subcomtype,
                                                          const CString& parmname, const CString& value) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTableCtrl_ComTypeParmName(mode, comtype, subcomtype, parmname, raw)) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (!cursor->TableNextRow()) return 0;
  CString stored;
  cursor->GetAsString(Parm::parmvalue, stored);
  // The texts are compared, not the numbers: a stored "25" against "25.0" counts as a change.
  return stored == value ? 0 : 1;
}

int CAccessSysData_ComParamsSetTable::GetParmValue_ComTypeSubComTypeParmName(int comtype, int subcomtype,
                                                                             const CString& parmname,
                                                                             CString& value) {
  const GangJinMode projectMode = CVQComponentManager::Instance()->GetProjectGangJinMode();
  // The order of this list is the precedence. If the -1 row holds "30" and the row of the
  // project's mode "35", the result is "30" and the second lookup never runs. A cursor that fails
  // to open or finds no row only moves on to the next mode.
  for (const GangJinMode mode : {static_cast<GangJinMode>(-1), projectMode}) {
    CKTSQLTableCtrl* raw = nullptr;
    if (!GetTableCtrl_ComTypeParmName(mode, comtype, subcomtype, parmname, raw)) continue;
    const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
    if (!cursor->TableNextRow()) continue;
    cursor->GetAsString(Parm::parmvalue, value);
    return 1;
  }
  return 0;
}
