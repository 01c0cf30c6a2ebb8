/*
 * Reads the layer template from the system database, either as a data set of the schema's fields
 * or as a row count.
 */
#include "AccessSysData_LayerInfoTable.h"

IMPLEMENT_DYNCREATE(CSysLayerInfoTable, CSysDataTable)

std::wstring CAccessSysData_LayerInfoTable::BuildSql(int n) {
  return n == kSelectAll ? SelectAllSql<CSysLayerInfoTable>() : std::wstring();
}

NDataModelDataSet* CAccessSysData_LayerInfoTable::GetDataSet() {
  return GetDataSetByCursor<CSysLayerInfoTable>(Sql(kSelectAll), true);
}

int CAccessSysData_LayerInfoTable::GetRowCount(int& rowCount) {
  // Without a connection rowCount keeps its value.
  if (!m_pConnect) return 0;
  return m_pConnect->GetTable_RowCount(CSysLayerInfoTable::CFieldInfo::table_name, rowCount) ? 1 : 0;
}
