// The system table "steeldiagramlib": the tree of steel-shape libraries.
// A node of the first level has the parent -1.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "CString.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "SysDataTable.h"
#include "TableSchema.h"

#define KT_STEELDIAGRAMLIB_COLUMNS(X)                 \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)     \
  X(parentid, "parentid", FieldType_Integer, 0, 0)    \
  X(libName, "libname", FieldType_Text, 0, 0)

class KT_EXPORT CSysSteelDiagram_LibTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysSteelDiagram_LibTable)

 public:
  CSysSteelDiagram_LibTable();
  ~CSysSteelDiagram_LibTable() override;

  // Declares id, parentid and libname, the key id and the table name.
  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }

  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"steeldiagramlib"};
    // id_Idx 0, parentid_Idx 1, libName_Idx 2.
    KT_COLUMNS(KT_STEELDIAGRAMLIB_COLUMNS, _Idx)
  };

  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };
};

#define KT_STEELDIAGRAMLIB_STATEMENTS(X) \
  X(kSelectAll, 0)                       \
  X(kFirstLevel, 1)                      \
  X(kChildLevel, 2)

class KT_EXPORT CAccessSysData_SteelDiagram_LibTable : public CAccessSysDataTable {
 public:
  CAccessSysData_SteelDiagram_LibTable();
  ~CAccessSysData_SteelDiagram_LibTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  // 0 select of all fields, 1 the nodes of the first level, 2 the children
  // of a node, both by id.
  KT_STATEMENTS(CAccessSysData_SteelDiagram_LibTable, KT_STEELDIAGRAMLIB_STATEMENTS)
  static std::wstring GetSql(int n) { return BuildSql(n); }

  // Each a new set the caller owns; null without the system database or the
  // statement.
  NDataModelDataSet* GetDataSet();
  NDataModelDataSet* GetLibDataSetFirstLevel();
  NDataModelDataSet* GetLibDataSetChildLevel(int parentid);
  // Declared and without rows, also while the system database is closed.
  NDataModelDataSet* GetEmptyDataSet();
};
