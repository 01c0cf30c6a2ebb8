/*
 * Loads every row of the table declared by CAttribute_MidSouthTable as one data set, over the
 * DB_YZBTj connection that the constructor binds.
 */
#include "AccessYZBTj_Attribute_MidSouthTable.h"

IMPLEMENT_DYNCREATE(CAttribute_MidSouthTable, CSQLDataSet)

CAccessYZBTj_Attribute_MidSouthTable::CAccessYZBTj_Attribute_MidSouthTable() {
  m_pConnect = Connection(CKtDataBase::DB_YZBTj);
  TryUpdateTableField();
}

CAccessYZBTj_Attribute_MidSouthTable::~CAccessYZBTj_Attribute_MidSouthTable() = default;

CAttribute_MidSouthTable* CAccessYZBTj_Attribute_MidSouthTable::GetDataSet() {
  return GetDataSetBySelect<CAttribute_MidSouthTable>();
}
