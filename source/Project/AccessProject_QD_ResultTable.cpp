/*
 * Gives access to the result table as a whole: one call loads all rows through the shared select
 * helper, the other empties the table with the single statement built here.
 */
#include "AccessProject_QD_ResultTable.h"

#include "SQLConst.h"

IMPLEMENT_DYNCREATE(CProjectQD_ResultTable, CSQLDataSet)

CAccessProject_QD_ResultTable::CAccessProject_QD_ResultTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_QD_ResultTable::~CAccessProject_QD_ResultTable() = default;

std::wstring CAccessProject_QD_ResultTable::BuildSql(int n) {
  if (n != kDeleteAll) return std::wstring();
  return (CString(SQLConst::Delete) + SQLConst::From + CProjectQD_ResultTable::CFieldInfo::table_name).str();
}

CSQLDataSet* CAccessProject_QD_ResultTable::GetDataSet() { return GetDataSetBySelect<CProjectQD_ResultTable>(); }

int CAccessProject_QD_ResultTable::DeleteAllRow() {
  auto cursor = OpenCursor(Sql(kDeleteAll));
  // Without a cursor the answer is 0 and nothing is deleted.
  return cursor ? cursor->Update() : 0;
}
