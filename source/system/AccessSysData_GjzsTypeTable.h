// The system table "gjzstype": the diagram of each stirrup leg type. The
// library only reads it.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "CString.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "SysDataTable.h"
#include "TableSchema.h"

#define KT_GJZSTYPE_COLUMNS(X)                                     \
  X(GJType, "gjtype", FieldType_Integer, 0, KtColumn_Key)          \
  X(sideType, "sidetype", FieldType_Integer, 0, KtColumn_Key)      \
  X(zs, "zs", FieldType_Integer, 0, KtColumn_Key)                  \
  X(ZSType, "zstype", FieldType_Integer, 0, KtColumn_Key)          \
  X(VectorDiagramID, "vectordiagramid", FieldType_Integer, 0, 0)

class KT_EXPORT CSysGjzsTypeTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysGjzsTypeTable)

 public:
  CSysGjzsTypeTable();
  ~CSysGjzsTypeTable() override;

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }

  // Names and positions (GJType_Idx 0 to VectorDiagramID_Idx 4), valid from load.
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"gjzstype"};
    KT_COLUMNS(KT_GJZSTYPE_COLUMNS, _Idx)
  };
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };
};

// 0 every row.
#define KT_SYS_GJZSTYPE_STATEMENTS(X) X(kSelectAll, 0)

class KT_EXPORT CAccessSysData_GjzsTypeTable : public CAccessSysDataTable {
 public:
  CAccessSysData_GjzsTypeTable();
  ~CAccessSysData_GjzsTypeTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  KT_STATEMENTS(CAccessSysData_GjzsTypeTable, KT_SYS_GJZSTYPE_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  // Every row in a new set (the caller's); null without connection or cursor.
  NDataModelDataSet* GetDataSet();
  NDataModelDataSet* Get_GJZSType_DataSet() { return GetDataSet(); }
};
