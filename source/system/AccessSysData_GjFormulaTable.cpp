/*
 * Reads stirrup formula rows, unfiltered, by method and leg text, or by these and a rebar mode.
 * BuildSql extends one common select with the conditions, and each GetDataSet overload passes its
 * statement to GetDataSetByCursor. The filtered overloads add a lambda that binds their arguments
 * in the order of the question marks.
 */
#include "AccessSysData_GjFormulaTable.h"

#include "KTSQLTableCtrl.h"
#include "SQLConst.h"

// ---- CSysGjFormulaTable

IMPLEMENT_DYNCREATE(CSysGjFormulaTable, CSQLDataSet)

const int CSysGjFormulaTable::CTableData::cur_version = 1;

CSysGjFormulaTable::CSysGjFormulaTable() = default;

CSysGjFormulaTable::~CSysGjFormulaTable() = default;

// ---- CAccessSysData_GjFormulaTable

namespace {
using Field = CSysGjFormulaTable::CFieldInfo;
}  // namespace

CAccessSysData_GjFormulaTable::CAccessSysData_GjFormulaTable() { TryUpdateTableField(); }

CAccessSysData_GjFormulaTable::~CAccessSysData_GjFormulaTable() = default;

std::wstring CAccessSysData_GjFormulaTable::BuildSql(int n) {
  const std::wstring selectAll = SelectAllSql<CSysGjFormulaTable>();
  // "gjjsfs = ? and gjzs = ?"
  const CString methodLegs =
      Field::GJJSFS + SQLConst::Equal + SQLConst::Param + SQLConst::And + Field::GJZS + SQLConst::Equal + SQLConst::Param;
  switch (n) {
    case kSelectAll:
      return selectAll;
    case kSelectMethodLegs:
      return selectAll + SQLConst::Where + methodLegs.str();
    case kSelectModeMethodLegs:
      // The mode comes first and moves the other parameters up by one: the method goes from 1 to 2
      // and the leg text from 2 to 3.
      return selectAll + SQLConst::Where +
             (Field::GanJinMode + SQLConst::Equal + SQLConst::Param + SQLConst::And + methodLegs).str();
    default:
      return std::wstring();
  }
}

NDataModelDataSet* CAccessSysData_GjFormulaTable::GetDataSet() {
  return GetDataSetByCursor<CSysGjFormulaTable>(Sql(kSelectAll), false);
}

NDataModelDataSet* CAccessSysData_GjFormulaTable::GetDataSet(int gjjsfs, const CString& gjzs) {
  // The lambda captures the arguments by reference, so it must be used only during this call and
  // not be kept.
  return GetDataSetByCursor<CSysGjFormulaTable>(Sql(kSelectMethodLegs), false, [&](CKTSQLTableCtrl& cursor) {
    cursor.BindAsInterger(1, gjjsfs);
    cursor.BindAsString(2, gjzs);
  });
}

NDataModelDataSet* CAccessSysData_GjFormulaTable::GetDataSet(int ganjinmode, int gjjsfs, const CString& gjzs) {
  return GetDataSetByCursor<CSysGjFormulaTable>(Sql(kSelectModeMethodLegs), false, [&](CKTSQLTableCtrl& cursor) {
    cursor.BindAsInterger(1, ganjinmode);
    cursor.BindAsInterger(2, gjjsfs);
    cursor.BindAsString(3, gjzs);
  });
}

CSysGjFormulaTable* CAccessSysData_GjFormulaTable::GetEmptyDataSet() {
  return EmptyDataSet<CSysGjFormulaTable>(false, false);
}
