/*
 * Reads the whole gjzstype table through a single select without parameters, opened as a cursor
 * and copied into a new row set.
 */
#include "AccessSysData_GjzsTypeTable.h"

// ---- CSysGjzsTypeTable

IMPLEMENT_DYNCREATE(CSysGjzsTypeTable, CSQLDataSet)

const int CSysGjzsTypeTable::CTableData::cur_version = 1;

CSysGjzsTypeTable::CSysGjzsTypeTable() = default;

CSysGjzsTypeTable::~CSysGjzsTypeTable() = default;

// ---- CAccessSysData_GjzsTypeTable

CAccessSysData_GjzsTypeTable::CAccessSysData_GjzsTypeTable() { TryUpdateTableField(); }

CAccessSysData_GjzsTypeTable::~CAccessSysData_GjzsTypeTable() = default;

std::wstring CAccessSysData_GjzsTypeTable::BuildSql(int n) {
  // A number other than kSelectAll gives empty text, so a caller must test the text before running
  // it.
  return n == kSelectAll ? SelectAllSql<CSysGjzsTypeTable>() : std::wstring();
}

NDataModelDataSet* CAccessSysData_GjzsTypeTable::GetDataSet() {
  return GetDataSetByCursor<CSysGjzsTypeTable>(Sql(kSelectAll), false);
}
