/*
 * Loads the whole table described by CAttribute_UserDefinedTable in one read, using the DB_YZBTj
 * connection bound at construction; no statement of its own is defined here.
 */
#include "AccessYZBTj_Attribute_UserDefinedTable.h"

IMPLEMENT_DYNCREATE(CAttribute_UserDefinedTable, CSQLDataSet)

CAccessYZBTj_Attribute_UserDefinedTable::CAccessYZBTj_Attribute_UserDefinedTable() {
  m_pConnect = Connection(CKtDataBase::DB_YZBTj);
  TryUpdateTableField();
}

CAccessYZBTj_Attribute_UserDefinedTable::~CAccessYZBTj_Attribute_UserDefinedTable() = default;

CAttribute_UserDefinedTable* CAccessYZBTj_Attribute_UserDefinedTable::GetDataSet() {
  return GetDataSetBySelect<CAttribute_UserDefinedTable>();
}
