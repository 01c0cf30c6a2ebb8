/*
 * Reads every stirrup formula row of rebar components into a new set; this accessor offers no
 * filtered query.
 */
#include "AccessSysData_GjFormula_GjTable.h"

// ---- CSysGjFormula_GjTable

IMPLEMENT_DYNCREATE(CSysGjFormula_GjTable, CSQLDataSet)

const int CSysGjFormula_GjTable::CTableData::cur_version = 1;

CSysGjFormula_GjTable::CSysGjFormula_GjTable() = default;

CSysGjFormula_GjTable::~CSysGjFormula_GjTable() = default;

// ---- CAccessSysData_GjFormula_GjTable

CAccessSysData_GjFormula_GjTable::CAccessSysData_GjFormula_GjTable() { TryUpdateTableField(); }

CAccessSysData_GjFormula_GjTable::~CAccessSysData_GjFormula_GjTable() = default;

std::wstring CAccessSysData_GjFormula_GjTable::BuildSql(int n) {
  // Any number other than kSelectAll gives empty text, so a new statement needs a branch here as
  // well as an entry in the statement list.
  return n == kSelectAll ? SelectAllSql<CSysGjFormula_GjTable>() : std::wstring();
}

NDataModelDataSet* CAccessSysData_GjFormula_GjTable::GetDataSet() {
  return GetDataSetByCursor<CSysGjFormula_GjTable>(Sql(kSelectAll), false);
}
