/*
 * Loads the recently used atlas items as one data set; the constructor picks the DB_YZBTj
 * connection, and GetDataSet takes the columns from CAttribute_RecentUsedTable.
 */
#include "AccessYZBTj_Attribute_RecentUsedTable.h"

IMPLEMENT_DYNCREATE(CAttribute_RecentUsedTable, CSQLDataSet)

CAccessYZBTj_Attribute_RecentUsedTable::CAccessYZBTj_Attribute_RecentUsedTable() {
  m_pConnect = Connection(CKtDataBase::DB_YZBTj);
  TryUpdateTableField();
}

CAccessYZBTj_Attribute_RecentUsedTable::~CAccessYZBTj_Attribute_RecentUsedTable() = default;

CAttribute_RecentUsedTable* CAccessYZBTj_Attribute_RecentUsedTable::GetDataSet() {
  return GetDataSetBySelect<CAttribute_RecentUsedTable>();
}
