/*
 * Loads and saves the project's axis grids: the constructor takes the project database connection,
 * BuildSql supplies the single select, GetDataSet runs it through a cursor into a data set, and
 * SaveDataSet passes a changed set back for storing.
 */
#include "AccessProject_AxisTable.h"

// ---- CProject_AxisTable

IMPLEMENT_DYNCREATE(CProject_AxisTable, CSQLDataSet)

// ---- CAccessProject_AxisTable

CAccessProject_AxisTable::CAccessProject_AxisTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_AxisTable::~CAccessProject_AxisTable() = default;

std::wstring CAccessProject_AxisTable::BuildSql(int n) {
  return n == kSelectAll ? SelectAllSql<CProject_AxisTable>() : std::wstring();
}

CProject_AxisTable* CAccessProject_AxisTable::GetDataSet() {
  return GetDataSetByCursor<CProject_AxisTable>(Sql(kSelectAll), true);
}

int CAccessProject_AxisTable::SaveDataSet(CSQLDataSet*& dataSet) { return SaveSQLDataSet(dataSet); }
