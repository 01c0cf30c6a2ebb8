// The system table "gjformula_gj": the stirrup formula rows of rebar
// components, in the layout of "gjformula". The library only reads it.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "AccessSysData_GjFormulaTable.h"
#include "CString.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "SysDataTable.h"
#include "TableSchema.h"

class KT_EXPORT CSysGjFormula_GjTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysGjFormula_GjTable)

 public:
  CSysGjFormula_GjTable();
  ~CSysGjFormula_GjTable() override;

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }

  // Names and positions (ID_Idx 0 to GJZCD_Idx 8), valid from load.
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"gjformula_gj"};
    KT_COLUMNS(KT_GJFORMULA_COLUMNS, _Idx)
  };
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };
};

// 0 every row.
#define KT_SYS_GJFORMULA_GJ_STATEMENTS(X) X(kSelectAll, 0)

class KT_EXPORT CAccessSysData_GjFormula_GjTable : public CAccessSysDataTable {
 public:
  CAccessSysData_GjFormula_GjTable();
  ~CAccessSysData_GjFormula_GjTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  KT_STATEMENTS(CAccessSysData_GjFormula_GjTable, KT_SYS_GJFORMULA_GJ_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  // Every row in a new set (the caller's); null without connection or cursor.
  NDataModelDataSet* GetDataSet();
};
