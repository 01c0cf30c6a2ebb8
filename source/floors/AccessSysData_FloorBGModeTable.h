// The system database's template of elevation modes ("floorbgmode"): the
// member types and their default modes, which the project table follows.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "CString.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "SysDataTable.h"

#define KT_SYS_FLOORBGMODE_COLUMNS(X)             \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key) \
  X(floorid, "floorid", FieldType_Integer, 0, 0)  \
  X(comtype, "comtype", FieldType_Integer, 0, 0)  \
  X(comname, "comname", FieldType_Text, 0, 0)     \
  X(bgmode, "bgmode", FieldType_Integer, 0, 0)

class KT_EXPORT CSysFloorBGModeTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysFloorBGModeTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"floorbgmode"};
    KT_COLUMNS(KT_SYS_FLOORBGMODE_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_SYS_FLOORBGMODE_STATEMENTS(X) X(kSelectAll, 0)

class KT_EXPORT CAccessSysData_FloorBGModeTable : public CAccessSysDataTable {
 public:
  int TryUpdateTableField() override { return 1; }
  // 0 the select of every field.
  KT_STATEMENTS(CAccessSysData_FloorBGModeTable, KT_SYS_FLOORBGMODE_STATEMENTS)
  static std::wstring GetSql(int n) { return BuildSql(n); }

  // Every template row, attached; null without connection or cursor.
  NDataModelDataSet* GetDataSet();
  int GetRowCount(int& rowCount);
};
