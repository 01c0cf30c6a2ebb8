/*
 * Reads bill items of the bill-of-quantities library, either the whole table as one data set or a
 * cursor over the rows of one bill number. The constructor binds the connection, BuildSql supplies
 * the one parameterised select, and GetTableCtrl_QDNumber binds the number to it.
 */
#include "AccessQDData_BillTable.h"

#include <memory>

#include "LibrarySql.h"

IMPLEMENT_DYNCREATE(CQDBillTable, CSQLDataSet)

namespace {
using Field = CQDBillTable::CFieldInfo;
}  // namespace

CAccessQDData_BillTable::CAccessQDData_BillTable() {
  m_pConnect = Connection(CKtDataBase::DB_QDData);
  TryUpdateTableField();
}

CAccessQDData_BillTable::~CAccessQDData_BillTable() = default;

std::wstring CAccessQDData_BillTable::BuildSql(int n) {
  if (n != kSelectByNumber) return std::wstring();
  return library_detail::SelectAllWhereSql<CQDBillTable>(library_detail::EqualsParam(Field::qdnumber));
}

CQDBillTable* CAccessQDData_BillTable::GetDataSet() { return GetDataSetBySelect<CQDBillTable>(); }

CQDBillTable* CAccessQDData_BillTable::GetEmptyDataSet() { return EmptyDataSet<CQDBillTable>(false, false); }

int CAccessQDData_BillTable::GetTableCtrl_QDNumber(const CString& qdNumber, CKTSQLTableCtrl*& ctrl) {
  ctrl = nullptr;
  auto cursor = OpenCursor(Sql(kSelectByNumber));
  // ctrl is already null here, so a failed open or bind leaves the caller nothing to delete.
  if (!cursor || !cursor->BindAsString(1, qdNumber)) return 0;
  return library_detail::HandOver(std::move(cursor), ctrl);
}
