/*
 * Passes the header's column list, key flags included, to the declaring helper.
 */
#include "KTGridStyleTable.h"

CKTGridStyleTable::~CKTGridStyleTable() = default;

int CKTGridStyleTable::InitFieldStr() {
  return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name);
}
