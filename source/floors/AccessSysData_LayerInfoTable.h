// The system database's template of layers ("layerinfo"): the member types
// with their layer names, colours and flags, which the project table follows.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "CString.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "SysDataTable.h"

#define KT_SYS_LAYERINFO_COLUMNS(X)                     \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)       \
  X(floorid, "floorid", FieldType_Integer, 0, 0)        \
  X(comtype, "comtype", FieldType_Integer, 0, 0)        \
  X(layer, "layer", FieldType_Text, 0, 0)               \
  X(color, "color", FieldType_Integer, 0, 0)            \
  X(showindex, "showindex", FieldType_Integer, 0, 0)    \
  X(showcolor, "showcolor", FieldType_Integer, 0, 0)    \
  X(layerinfo, "layerinfo", FieldType_Integer, 0, 0)    \
  X(alllayername, "alllayername", FieldType_Text, 0, 0) \
  X(showsize, "showsize", FieldType_Integer, 0, 0)      \
  X(controlmode, "controlmode", FieldType_Integer, 0, 0)

class KT_EXPORT CSysLayerInfoTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysLayerInfoTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"layerinfo"};
    KT_COLUMNS(KT_SYS_LAYERINFO_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_SYS_LAYERINFO_STATEMENTS(X) X(kSelectAll, 0)

class KT_EXPORT CAccessSysData_LayerInfoTable : public CAccessSysDataTable {
 public:
  int TryUpdateTableField() override { return 1; }
  // 0 the select of every field.
  KT_STATEMENTS(CAccessSysData_LayerInfoTable, KT_SYS_LAYERINFO_STATEMENTS)
  static std::wstring GetSql(int n) { return BuildSql(n); }

  // Every template row, attached; null without connection or cursor.
  NDataModelDataSet* GetDataSet();
  int GetRowCount(int& rowCount);
};
