/*
 * Loads the atlas component tree as flat rows over the DB_YZBTj connection; parent links stay as
 * parentid values for the caller to resolve.
 */
#include "AccessYZBTj_Zjbh_MidSouthTable.h"

IMPLEMENT_DYNCREATE(CKTZjbh_MidSouthTable, CSQLDataSet)

CAccessYZBTj_Zjbh_MidSouthTable::CAccessYZBTj_Zjbh_MidSouthTable() {
  m_pConnect = Connection(CKtDataBase::DB_YZBTj);
  TryUpdateTableField();
}

CAccessYZBTj_Zjbh_MidSouthTable::~CAccessYZBTj_Zjbh_MidSouthTable() = default;

CKTZjbh_MidSouthTable* CAccessYZBTj_Zjbh_MidSouthTable::GetDataSet() {
  return GetDataSetBySelect<CKTZjbh_MidSouthTable>();
}
