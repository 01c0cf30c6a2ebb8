/*
 * Loads and saves the characteristic templates of bill items, and creates empty sets in table form
 * or in packed storage form. Both forms take their fields from CQDAttTable, so a column change
 * there reaches both.
 */
#include "AccessQDData_QDAttTable.h"

#include <memory>

#include "LibrarySql.h"

IMPLEMENT_DYNCREATE(CQDAttTable, CSQLDataSet)

CAccessQDData_QDAttTable::CAccessQDData_QDAttTable() {
  m_pConnect = Connection(CKtDataBase::DB_QDData);
  TryUpdateTableField();
}

CAccessQDData_QDAttTable::~CAccessQDData_QDAttTable() = default;

std::wstring CAccessQDData_QDAttTable::BuildSql(int n) {
  if (n != kSelectByNumber) return std::wstring();
  return library_detail::SelectAllWhereSql<CQDAttTable>(
      library_detail::EqualsParam(CQDAttTable::CFieldInfo::m_qdnumber));
}

CQDAttTable* CAccessQDData_QDAttTable::GetDataSet() { return GetDataSetBySelect<CQDAttTable>(); }

CQDAttTable* CAccessQDData_QDAttTable::GetEmptyDataSet() { return EmptyDataSet<CQDAttTable>(false, false); }

int CAccessQDData_QDAttTable::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

int CAccessQDData_QDAttTable::GetDataSet_QDNumber(const CString& qdNumber, CSQLDataSet*& dataSet) {
  if (!m_pConnect) return 0;
  dataSet = nullptr;
  auto set = std::make_unique<CQDAttTable>();
  set->InitFieldStr();
  m_pConnect->RegSQLCtrl(set.get());
  auto cursor = OpenCursor(Sql(kSelectByNumber));
  if (!cursor) return 0;
  cursor->BindAsString(1, qdNumber);
  if (!cursor->GetDataSet(set.get())) return 0;
  // Ownership leaves the function only after the rows are read; on the earlier failures the set is
  // destroyed here and dataSet stays null.
  dataSet = set.release();
  return 1;
}

CKT_StorageDataSet* CAccessQDData_QDAttTable::GetEmptyDataSet_Storage() {
  auto storage = std::make_unique<CKT_StorageDataSet>();
  CQDAttTable declaring;
  // This local only lends its column list: the overload declares the fields and version 3 on
  // storage, which outlives it.
  declaring.InitFieldStr(storage.get());
  return storage.release();
}
