/*
 * Reads the default parameters of "comparmsset_gj" into data sets. Each select text comes from
 * BuildSql, and the GetDataSet overloads pick one by number and bind its parameters, so the column
 * order there and the bind positions here must change together. The overload taking only a type
 * does more: it appends the global rows from the "comparmsset_total" accessor and overlays
 * configuration texts and project values on them. The other overloads return the rows as the table
 * holds them.
 */
#include "AccessSysData_ComParamsSet_GjTable.h"

#include <initializer_list>
#include <memory>

#include "AccessProject_ComParmsSet_TotalTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "KtComParamsOpr.h"
#include "SQLConst.h"

// ---- CSysComParamsSet_GjTable

IMPLEMENT_DYNCREATE(CSysComParamsSet_GjTable, CSysDataTable)

const int CSysComParamsSet_GjTable::CTableData::cur_version = 1;

CSysComParamsSet_GjTable::CSysComParamsSet_GjTable() = default;

CSysComParamsSet_GjTable::~CSysComParamsSet_GjTable() = default;

// ---- CAccessSysData_ComParamsSet_GjTable

namespace {
using Gj = CSysComParamsSet_GjTable::CFieldInfo;

// Copies the current cursor row into a new last row of the set, column to
// the field of the same name; columns the set lacks are skipped. Integer
// fields take the column as an integer, the others as text.
void AppendCursorRow(CKTSQLTableCtrl& cursor, NDataModelDataSet& set) {
  const int row = set.InsertRow(0);
  for (int column = 0; column < cursor.GetColumnCount(); ++column) {
    const int field = set.GetFieldIndex(cursor.GetColumnName(column));
    // This drops the global table's gangjin_mode, which the rebar set has no field for; a caller
    // needing the mode must read it from the cursor.
    if (field < 0) continue;
    if (set.GetFieldDataType(field) == FieldType_Integer) {
      int number = 0;
      cursor.GetAsInterger(column, number);
      set.SetAsInteger(field, row, number);
    } else {
      CString text;
      cursor.GetAsString(column, text);
      set.SetAsString(field, row, text);
    }
  }
}
}  // namespace

// Inside a constructor the virtual call resolves to this class's own version, which changes
// nothing and returns 1.
CAccessSysData_ComParamsSet_GjTable::CAccessSysData_ComParamsSet_GjTable() { TryUpdateTableField(); }

CAccessSysData_ComParamsSet_GjTable::~CAccessSysData_ComParamsSet_GjTable() = default;

std::wstring CAccessSysData_ComParamsSet_GjTable::BuildSql(int n) {
  const std::wstring selectAll = SelectAllSql<CSysComParamsSet_GjTable>();
  // "<a> = ? and <b> = ? ..."
  auto where = [&](std::initializer_list<const CString*> columns) {
    // The list order fixes the parameter numbers: {parmname, parmtype} gives "parmname = ? and
    // parmtype = ?", so the name is bound at 1 and the parameter type at 2.
    CString text;
    for (const CString* column : columns) {
      if (!text.IsEmpty()) text += SQLConst::And;
      text += *column + SQLConst::Equal + SQLConst::Param;
    }
    return selectAll + SQLConst::Where + text.str();
  };
  switch (n) {
    case kSelectAll:
      return selectAll;
    case kSelectType:
      return where({&Gj::comtype});
    case kSelectTypeParmType:
      return where({&Gj::comtype, &Gj::parmtype});
    case kSelectNameParmType:
      return where({&Gj::parmname, &Gj::parmtype});
    case kSelectTypeParmTypeHide:
      return where({&Gj::comtype, &Gj::parmtype, &Gj::Hide});
    default:
      return std::wstring();
  }
}

NDataModelDataSet* CAccessSysData_ComParamsSet_GjTable::GetDataSet() {
  return GetDataSetByCursor<CSysComParamsSet_GjTable>(Sql(kSelectAll), true);
}

NDataModelDataSet* CAccessSysData_ComParamsSet_GjTable::GetDataSet(int comtype) {
  // The unique_ptr keeps ownership while rows are appended, and release() hands the set to the
  // caller on both successful exits.
  std::unique_ptr<CSysComParamsSet_GjTable> set(GetDataSetByCursor<CSysComParamsSet_GjTable>(
      Sql(kSelectType), false, [&](CKTSQLTableCtrl& cursor) { cursor.BindAsInterger(1, comtype); }));
  if (!set) return nullptr;

  CKTSQLTableCtrl* raw = nullptr;
  // Type -1 selects the global rows. GetTableCtrl leaves raw null when it fails, and the type's
  // own rows are then still a usable result.
  if (!CAccessSysData_ComParamsSet_TatalTable().GetTableCtrl(raw, -1) || !raw) return set.release();
  const std::unique_ptr<CKTSQLTableCtrl> globals(raw);
  // Project values are stored under the project's mode; a global row for
  // every mode (-1) takes its project value from there too.
  const int projectMode = CProjectInfoOpr::GetGangJinMode();
  CAccessProject_ComParmsSet_TotalTable projectTotal;
  while (globals->TableNextRow()) {
    AppendCursorRow(*globals, *set);
    // Rows count from 1, so the row count is also the number of the row just appended.
    const int row = set->GetRowCount();
    CString name, value;
    int mode = -1;
    // These reads go to the cursor, not to the set, and the same row is still current until the
    // next TableNextRow.
    globals->GetAsString(Gj::parmname, name);
    globals->GetAsString(Gj::parmvalue, value);
    if (!globals->GetAsInterger(CSysComParamsSetTable::CFieldInfo::gangjin_mode, mode)) mode = -1;
    // The four configuration texts must follow AppendCursorRow, since they replace what it copied
    // from the columns of the same names.
    set->SetAsString(Gj::ListData, row, CKtComParamsOpr::GetListData(-1, name, 0));
    set->SetAsString(Gj::ValidateExpr, row, CKtComParamsOpr::GetValidateExpr(-1, name, 0));
    set->SetAsString(Gj::HitInfo, row, CKtComParamsOpr::GetHitInfo(-1, name, 0));
    set->SetAsString(Gj::CheckReg, row, CKtComParamsOpr::GetCheckReg(-1, name, 0));
    // The value goes in as the system default and is overwritten when the project has its own.
    // With project mode 2, a row of mode -1 and a row of mode 2 are both looked up under 2.
    projectTotal.GetParamValue(name, mode == -1 ? projectMode : mode, value);
    set->SetAsString(Gj::parmvalue, row, value);
  }
  return set.release();
}

NDataModelDataSet* CAccessSysData_ComParamsSet_GjTable::GetDataSet(int comtype, int parmtype) {
  return GetDataSetByCursor<CSysComParamsSet_GjTable>(Sql(kSelectTypeParmType), false, [&](CKTSQLTableCtrl& cursor) {
    cursor.BindAsInterger(1, comtype);
    cursor.BindAsInterger(2, parmtype);
  });
}

NDataModelDataSet* CAccessSysData_ComParamsSet_GjTable::GetDataSet(int comtype, int parmtype, int hide) {
  // The hide flag is matched exactly, so rows with any other flag are left out.
  return GetDataSetByCursor<CSysComParamsSet_GjTable>(Sql(kSelectTypeParmTypeHide), false,
                                                      [&](CKTSQLTableCtrl& cursor) {
                                                        cursor.BindAsInterger(1, comtype);
                                                        cursor.BindAsInterger(2, parmtype);
                                                        cursor.BindAsInterger(3, hide);
                                                      });
}

NDataModelDataSet* CAccessSysData_ComParamsSet_GjTable::GetDataSet(const CString& parmname, int parmtype) {
  return GetDataSetByCursor<CSysComParamsSet_GjTable>(Sql(kSelectNameParmType), false, [&](CKTSQLTableCtrl& cursor) {
    // Here the text parameter comes first, unlike in the overloads that start with a type.
    cursor.BindAsString(1, parmname);
    cursor.BindAsInterger(2, parmtype);
  });
}

CSysComParamsSet_GjTable* CAccessSysData_ComParamsSet_GjTable::GetEmptyDataSet() {
  return EmptyDataSet<CSysComParamsSet_GjTable>(false, false);
}
