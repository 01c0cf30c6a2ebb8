/*
 * Declares the columns and table name from the header's column list.
 */
#include "KTDrawBarInfoTable.h"

CKTDrawBarInfoTable::~CKTDrawBarInfoTable() = default;

int CKTDrawBarInfoTable::InitFieldStr() {
  return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name);
}
