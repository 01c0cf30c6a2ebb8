// The system table "gjformula": the formula texts of a stirrup calculation
// method and leg text, by rebar mode, for modelled components. The library
// only reads it.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "CString.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "SysDataTable.h"
#include "TableSchema.h"

// The columns of "gjformula" and "gjformula_gj".
#define KT_GJFORMULA_COLUMNS(X)                            \
  X(ID, "id", FieldType_Integer, 0, KtColumn_Key)          \
  X(GanJinMode, "ganjinmode", FieldType_Integer, 0, 0)     \
  X(GJJSFS, "gjjsfs", FieldType_Integer, 0, 0)             \
  X(GJZS, "gjzs", FieldType_Text, 0, 0)                    \
  X(GJBH, "gjbh", FieldType_Text, 0, 0)                    \
  X(ZJSL, "zjsl", FieldType_Text, 0, 0)                    \
  X(BBCD, "bbcd", FieldType_Text, 0, 0)                    \
  X(HBCD, "hbcd", FieldType_Text, 0, 0)                    \
  X(GJZCD, "gjzcd", FieldType_Text, 0, 0)

class KT_EXPORT CSysGjFormulaTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysGjFormulaTable)

 public:
  CSysGjFormulaTable();
  ~CSysGjFormulaTable() override;

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }

  // Names and positions (ID_Idx 0 to GJZCD_Idx 8), valid from load.
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"gjformula"};
    KT_COLUMNS(KT_GJFORMULA_COLUMNS, _Idx)
  };
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };
};

// 0 every row, 1 the rows of a method and leg text, 2 the same for one mode.
#define KT_SYS_GJFORMULA_STATEMENTS(X) \
  X(kSelectAll, 0)                     \
  X(kSelectMethodLegs, 1)              \
  X(kSelectModeMethodLegs, 2)

class KT_EXPORT CAccessSysData_GjFormulaTable : public CAccessSysDataTable {
 public:
  CAccessSysData_GjFormulaTable();
  ~CAccessSysData_GjFormulaTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  KT_STATEMENTS(CAccessSysData_GjFormulaTable, KT_SYS_GJFORMULA_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  // Sets owned by the caller, in table order; null without connection or
  // cursor.
  NDataModelDataSet* GetDataSet();
  NDataModelDataSet* GetDataSet(int gjjsfs, const CString& gjzs);
  NDataModelDataSet* GetDataSet(int ganjinmode, int gjjsfs, const CString& gjzs);
  // Declared, without rows; needs no connection.
  CSysGjFormulaTable* GetEmptyDataSet();
};
