/*
 * Reads the whole reginfo table through a single select without parameters, handed out as a new
 * row set.
 */
#include "AccessSysData_RegInfoTable.h"

// ---- CSysRegInfoTable

IMPLEMENT_DYNCREATE(CSysRegInfoTable, CSQLDataSet)

const int CSysRegInfoTable::CTableData::cur_version = 1;

CSysRegInfoTable::CSysRegInfoTable() = default;

CSysRegInfoTable::~CSysRegInfoTable() = default;

// ---- CAccessSysData_RegInfoTable

CAccessSysData_RegInfoTable::CAccessSysData_RegInfoTable() = default;

CAccessSysData_RegInfoTable::~CAccessSysData_RegInfoTable() = default;

std::wstring CAccessSysData_RegInfoTable::BuildSql(int n) {
  // The empty text for other numbers is not an error by itself; a caller must test for it.
  return n == kSelectAll ? SelectAllSql<CSysRegInfoTable>() : std::wstring();
}

NDataModelDataSet* CAccessSysData_RegInfoTable::GetDataSet() {
  return GetDataSetByCursor<CSysRegInfoTable>(Sql(kSelectAll), true);
}
