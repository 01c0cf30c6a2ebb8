/*
 * Reads the elevation mode template from the system database, either as a data set of the schema's
 * fields or as a row count.
 */
#include "AccessSysData_FloorBGModeTable.h"

IMPLEMENT_DYNCREATE(CSysFloorBGModeTable, CSysDataTable)

std::wstring CAccessSysData_FloorBGModeTable::BuildSql(int n) {
  return n == kSelectAll ? SelectAllSql<CSysFloorBGModeTable>() : std::wstring();
}

NDataModelDataSet* CAccessSysData_FloorBGModeTable::GetDataSet() {
  return GetDataSetByCursor<CSysFloorBGModeTable>(Sql(kSelectAll), true);
}

int CAccessSysData_FloorBGModeTable::GetRowCount(int& rowCount) {
  // Without a connection rowCount keeps its value.
  if (!m_pConnect) return 0;
  return m_pConnect->GetTable_RowCount(CSysFloorBGModeTable::CFieldInfo::table_name, rowCount) ? 1 : 0;
}
