/*
 * Reads the global parameters of "comparmsset_total", either as whole data sets or as open cursors
 * that the caller steps through and must delete. The data set class borrows the field layout of
 * its base and changes just the table name. BuildSql holds the select texts; those for one type or
 * name take the rows of a given rebar mode together with the rows of mode -1, which apply to every
 * mode. Two further methods fill arrays with a fixed list of parameter names and touch no table.
 */
#include "AccessSysData_ComParamsSet_TotalTable.h"

#include <memory>

#include "AccessProject_ProjectInfoTable.h"
#include "SQLConst.h"

// ---- CSysComParamsSet_TotalTable

IMPLEMENT_DYNCREATE(CSysComParamsSet_TotalTable, CSysComParamsSetTable)

const int CSysComParamsSet_TotalTable::CTableData::cur_version = 1;

CSysComParamsSet_TotalTable::CSysComParamsSet_TotalTable() = default;

CSysComParamsSet_TotalTable::~CSysComParamsSet_TotalTable() = default;

int CSysComParamsSet_TotalTable::InitFieldStr() {
  // The base declares the fields first; the name set afterwards is the one that stays. The count
  // is the base's, as renaming adds no field.
  const int count = CSysComParamsSetTable::InitFieldStr();
  SetTableName(CTableData::table_name);
  return count;
}

// ---- CAccessSysData_ComParamsSet_TatalTable

namespace {
using Parm = CSysComParamsSetTable::CFieldInfo;
using Total = CSysComParamsSet_TotalTable::CTableData;
using Name = CComParmsSet_ParmName;
}  // namespace

CAccessSysData_ComParamsSet_TatalTable::CAccessSysData_ComParamsSet_TatalTable() { TryUpdateTableField(); }

CAccessSysData_ComParamsSet_TatalTable::~CAccessSysData_ComParamsSet_TatalTable() = default;

std::wstring CAccessSysData_ComParamsSet_TatalTable::BuildSql(int n) {
  const std::wstring selectAll = SelectAllSql<CSysComParamsSet_TotalTable>();
  const std::wstring where = SQLConst::Where;
  // "gangjin_mode in (? , -1) and <column> = ?"
  auto modeAnd = [&](const CString& column) {
    // Parameter 1 is the mode and parameter 2 the column's value; the -1 is written into the text
    // and needs no binding. With mode 2 bound, rows of modes 2 and -1 both match, and nothing here
    // orders them.
    return selectAll + where +
           (Parm::gangjin_mode + SQLConst::In + SQLConst::LeftBracket + SQLConst::Param + SQLConst::Comma +
            SQLConst::MinusOne + SQLConst::RightBracket + SQLConst::And + column + SQLConst::Equal + SQLConst::Param)
               .str();
  };
  switch (n) {
    case kSelectAllInParmIdOrder:
      // With "select *" the column positions follow the stored table and not the declared fields,
      // so readers should go by column name.
      return (CString(L"select * from ") + Total::table_name + SQLConst::OrderBy + Parm::ParmID).str();
    case kSelectAll:
      return selectAll;
    case kSelectWp:
      return selectAll + where + (Parm::comtype + SQLConst::Equal + SQLConst::MinusTwo).str();
    case kSelectModeTypeName:
      // Four parameters in this order: mode, type, sub-type, name. The mode must match exactly, so
      // rows of mode -1 are not added here.
      return selectAll + where +
             (Parm::gangjin_mode + L"=?" + SQLConst::And + Parm::comtype + L"=?" + SQLConst::And + Parm::SubComType +
              L"=?" + SQLConst::And + Parm::parmname + L"=?")
                 .str();
    case kSelectModeType:
      return modeAnd(Parm::comtype);
    case kSelectModeName:
      return modeAnd(Parm::parmname);
    default:
      return std::wstring();
  }
}

int CAccessSysData_ComParamsSet_TatalTable::GetSQLDataSetTable(CKTSQLTableCtrl*& ctrl) {
  // On failure ctrl becomes null, whereas the two GetTableCtrl methods leave it as it was.
  ctrl = OpenCursor(Sql(kSelectAllInParmIdOrder)).release();
  return ctrl ? 1 : 0;
}

NDataModelDataSet* CAccessSysData_ComParamsSet_TatalTable::GetDataSet() {
  return GetDataSetByCursor<CSysComParamsSet_TotalTable>(Sql(kSelectAll), true);
}

NDataModelDataSet* CAccessSysData_ComParamsSet_TatalTable::GetWpDataSet() {
  return GetDataSetByCursor<CSysComParamsSet_TotalTable>(Sql(kSelectWp), false);
}

int CAccessSysData_ComParamsSet_TatalTable::GetTableCtrl(CKTSQLTableCtrl*& ctrl, int comtype) {
  auto cursor = OpenCursor(Sql(kSelectModeType));
  // The caller's pointer is untouched on this exit, so it should be set to null before the call.
  if (!cursor) return 0;
  cursor->BindAsInterger(1, CProjectInfoOpr::GetGangJinMode());
  cursor->BindAsInterger(2, comtype);
  // Ownership passes only after both parameters are bound; until then the local pointer would
  // delete the cursor.
  ctrl = cursor.release();
  return 1;
}

int CAccessSysData_ComParamsSet_TatalTable::GetTableCtrl_ParmName(const CString& parmname, int mode,
                                                                  CKTSQLTableCtrl*& ctrl) {
  auto cursor = OpenCursor(Sql(kSelectModeName));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, mode);
  cursor->BindAsString(2, parmname);
  ctrl = cursor.release();
  return 1;
}

void CAccessSysData_ComParamsSet_TatalTable::GetMgDj(CStringArray& names) {
  // A separate array is needed because the callee empties the one it gets, which would remove a
  // "DJXS" added before the call.
  CStringArray rest;
  GetMgDj_NotIncludeDjxs(rest);
  names.RemoveAll();
  names.Add(Name::DJXS);
  names.Append(rest);
}

void CAccessSysData_ComParamsSet_TatalTable::GetMgDj_NotIncludeDjxs(CStringArray& names) {
  names.RemoveAll();
  // The names come out in this fixed order. MGB1 and DJB1 are declared with the others but are not
  // part of the list.
  for (const CString* name : {&Name::MG1, &Name::MG2, &Name::MGB2, &Name::MG3, &Name::MGB3, &Name::MG4, &Name::MGB4,
                              &Name::MG5, &Name::MG6, &Name::MG7, &Name::DJ1, &Name::DJ2, &Name::DJB2, &Name::DJ3,
                              &Name::DJB3, &Name::DJ4, &Name::DJB4, &Name::DJ5, &Name::DJ6, &Name::DJ7, &Name::ZDCMG,
                              &Name::ZDCDJ, &Name::bfl, &Name::KZDJ, &Name::GJLX, &Name::bhc, &Name::TQD})
    names.Add(*name);
}
