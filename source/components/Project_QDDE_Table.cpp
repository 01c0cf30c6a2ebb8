/*
 * Declares three stored layouts from their column lists; the first two stamp their version before
 * the fields, the third declares fields only.
 */
#include "Project_QDDE_Table.h"

IMPLEMENT_DYNAMIC(CProject_QDDE_Table, CKT_StorageDataSet)

CProject_QDDE_Table::~CProject_QDDE_Table() = default;

int CProject_QDDE_Table::InitFieldStr() {
  SetVersionID(kVersion);
  return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name);
}

// DYNCREATE lets the runtime class construct the object, which the DYNAMIC classes here do not
// offer.
IMPLEMENT_DYNCREATE(CProject_QDDE_XMAttTable, CKT_StorageDataSet)

CProject_QDDE_XMAttTable::~CProject_QDDE_XMAttTable() = default;

int CProject_QDDE_XMAttTable::InitFieldStr() {
  SetVersionID(kVersion);
  return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name);
}

IMPLEMENT_DYNAMIC(CProject_QDDE_FJCCTable, CKT_StorageDataSet)

CProject_QDDE_FJCCTable::~CProject_QDDE_FJCCTable() = default;

int CProject_QDDE_FJCCTable::InitFieldStr() { return KtDeclareColumns(*this, CFieldInfo::Columns(), nullptr); }
