/*
 * Binds the accessor to the pile-cap atlas connection on construction and leaves reading the rows
 * to the base class.
 */
#include "AccessBZCTTj_ContentTable.h"

IMPLEMENT_DYNCREATE(CKTContentTable, CSQLDataSet)

CAccessBZCTTj_ContentTable::CAccessBZCTTj_ContentTable() {
  m_pConnect = Connection(CKtDataBase::DB_BZCTTj);
  TryUpdateTableField();
}

CAccessBZCTTj_ContentTable::~CAccessBZCTTj_ContentTable() = default;

CKTContentTable* CAccessBZCTTj_ContentTable::GetDataSet() { return GetDataSetBySelect<CKTContentTable>(); }
