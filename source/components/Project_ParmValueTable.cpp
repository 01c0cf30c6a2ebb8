/*
 * Stamps the stored version on the set, then declares its fields and returns that result.
 */
#include "Project_ParmValueTable.h"

IMPLEMENT_DYNAMIC(CProject_ParmValueTable, CKT_StorageDataSet)

CProject_ParmValueTable::~CProject_ParmValueTable() = default;

int CProject_ParmValueTable::InitFieldStr() {
  SetVersionID(kVersion);
  return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name);
}
