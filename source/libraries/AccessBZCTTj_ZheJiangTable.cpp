/*
 * Serves the rows of the zhejiang table as data sets: the accessor binds the atlas connection when
 * built, and the reads run on it.
 */
#include "AccessBZCTTj_ZheJiangTable.h"

IMPLEMENT_DYNCREATE(CKTZheJiangTable, CSQLDataSet)

const int CKTZheJiangTable::CTableData::cur_version = 1;

CAccessBZCTTj_ZheJiangTable::CAccessBZCTTj_ZheJiangTable() {
  m_pConnect = Connection(CKtDataBase::DB_BZCTTj);
  TryUpdateTableField();
}

CAccessBZCTTj_ZheJiangTable::~CAccessBZCTTj_ZheJiangTable() = default;

std::wstring CAccessBZCTTj_ZheJiangTable::BuildSql(int n) {
  // A number without a statement gets empty text, not an error.
  return n == kSelectAll ? SelectAllSql<CKTZheJiangTable>() : std::wstring();
}

CKTZheJiangTable* CAccessBZCTTj_ZheJiangTable::GetDataSet() {
  return GetDataSetByCursor<CKTZheJiangTable>(Sql(kSelectAll), false);
}

CKTZheJiangTable* CAccessBZCTTj_ZheJiangTable::GetEmptyDataSet() {
  return EmptyDataSet<CKTZheJiangTable>(false, false);
}
