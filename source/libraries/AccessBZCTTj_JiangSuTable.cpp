/*
 * Binds the accessor to the pile-cap atlas connection and supplies the one select statement that
 * GetDataSet reads its rows with.
 */
#include "AccessBZCTTj_JiangSuTable.h"

IMPLEMENT_DYNCREATE(CKTJiangSuTable, CSQLDataSet)

const int CKTJiangSuTable::CTableData::cur_version = 1;

CAccessBZCTTj_JiangSuTable::CAccessBZCTTj_JiangSuTable() {
  m_pConnect = Connection(CKtDataBase::DB_BZCTTj);
  TryUpdateTableField();
}

CAccessBZCTTj_JiangSuTable::~CAccessBZCTTj_JiangSuTable() = default;

std::wstring CAccessBZCTTj_JiangSuTable::BuildSql(int n) {
  // An index other than kSelectAll gives an empty string rather than an error.
  return n == kSelectAll ? SelectAllSql<CKTJiangSuTable>() : std::wstring();
}

CKTJiangSuTable* CAccessBZCTTj_JiangSuTable::GetDataSet() {
  return GetDataSetByCursor<CKTJiangSuTable>(Sql(kSelectAll), false);
}

CKTJiangSuTable* CAccessBZCTTj_JiangSuTable::GetEmptyDataSet() { return EmptyDataSet<CKTJiangSuTable>(false, false); }
