/*
 * Declares the columns of the project's rebar drawing table and ties its accessor to the project
 * connection.
 */
#include "AccessProject_VectorGraph_GjTable.h"

#include "TableSchema.h"

// ---- CVectorGraph_GjTable

IMPLEMENT_DYNCREATE(CVectorGraph_GjTable, CSQLDataSet)

CVectorGraph_GjTable::CVectorGraph_GjTable() = default;

CVectorGraph_GjTable::~CVectorGraph_GjTable() = default;

int CVectorGraph_GjTable::InitFieldStr() {
  // The entries point at the static name texts and, being static themselves, are built once for
  // all sets.
  static const KtColumnDef defs[] = {
      {&CFieldInfo::m_id, FieldType_Integer, 0, KtColumn_Key},
      {&CFieldInfo::m_vectorgraphtype, FieldType_Integer, 0, KtColumn_Key},
      {&CFieldInfo::m_vectorgraphname, FieldType_Text, 0, 0},
      {&CFieldInfo::m_vectorgraph, FieldType_Text, 0, KtColumn_Blob},
  };
  // The count comes from the array, so an added column needs no second change here.
  static const KtColumnList list{defs, sizeof defs / sizeof defs[0]};
  return KtDeclareColumns(*this, list, &CFieldInfo::m_table_name);
}

// ---- CAccessProject_VectorGraph_GjTable

CAccessProject_VectorGraph_GjTable::CAccessProject_VectorGraph_GjTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  // Inside a constructor this call reaches this class's own version, not one of a derived class.
  TryUpdateTableField();
}

CAccessProject_VectorGraph_GjTable::~CAccessProject_VectorGraph_GjTable() = default;
