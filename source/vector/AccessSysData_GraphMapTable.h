// Table "graphmap": the link from a component diagram to the list of its
// rebar diagrams. The system, the project and the public library each keep
// one; this schema and these statements serve all three.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "CString.h"
#include "KtExport.h"
#include "SysDataTable.h"
#include "TableSchema.h"

// Both diagram columns hold decimal texts: vectorindex one component-diagram
// id, graphicsvectorindex rebar-diagram ids joined by ";".
#define KT_GRAPHMAP_COLUMNS(X)                        \
  X(ID, "id", FieldType_Integer, 0, KtColumn_Key)     \
  X(VectorIndex, "vectorindex", FieldType_Text, 0, 0) \
  X(GraphicsVectorIndex, "graphicsvectorindex", FieldType_Text, 0, 0)

class KT_EXPORT CSysGraphMapTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysGraphMapTable)

 public:
  CSysGraphMapTable();
  ~CSysGraphMapTable() override;

  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"graphmap"};
    // ID_Idx 0, VectorIndex_Idx 1, GraphicsVectorIndex_Idx 2.
    KT_COLUMNS(KT_GRAPHMAP_COLUMNS, _Idx)
  };
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_GRAPHMAP_STATEMENTS(X)  \
  X(kInsert, 1)                    \
  X(kSelectGraphicsVectorIndex, 2) \
  X(kDeleteVectorIndex, 3)

class KT_EXPORT CAccessSysData_GraphMapTable : public CAccessSysDataTable {
 public:
  CAccessSysData_GraphMapTable();
  ~CAccessSysData_GraphMapTable() override;

  // 1 the insert of every field (id, vectorindex, graphicsvectorindex); 2 the
  // rebar-diagram list of a component diagram; 3 the delete of a component
  // diagram's links. The project and the public library run these texts.
  KT_STATEMENTS(CAccessSysData_GraphMapTable, KT_GRAPHMAP_STATEMENTS)
  static std::wstring GetSQL(int n) { return BuildSql(n); }

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }

  // The component diagram of the first row, in row order, whose list holds
  // the rebar-diagram id as one of its pieces; -1 when none does.
  int GetVQVectorID(int gjId);
  // The first id of the component diagram's list (blanks around the list
  // trimmed); -1 without a row or with an empty list.
  int GetGraphicsVectorID(int vqId);
  // 1 when a row's list begins with the rebar-diagram id; list then holds that
  // row's whole list. Otherwise 0, and list holds the last row's list (or is
  // untouched when the table has no rows).
  int FindGJVectorList(const int& gjId, CString& list);
  // 1 when the component diagram has a rebar diagram.
  int FindVQVector(const int& vqId);
};
