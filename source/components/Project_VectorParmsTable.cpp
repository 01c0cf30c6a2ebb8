/*
 * Sets the format version, then declares the columns with no table name to go with them.
 */
#include "Project_VectorParmsTable.h"

IMPLEMENT_DYNAMIC(CProject_VectorParmsTable, CKT_StorageDataSet)

CProject_VectorParmsTable::~CProject_VectorParmsTable() = default;

int CProject_VectorParmsTable::InitFieldStr() {
  SetVersionID(kVersion);
  return KtDeclareColumns(*this, CFieldInfo::Columns(), nullptr);
}
