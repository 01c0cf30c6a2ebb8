// The system table "csflib_gj": the option codes of the parameters of rebar
// components, in the layout of "csflib", and its facade. The library only
// reads it.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "AccessSysData_CsflibTable.h"
#include "CString.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "SysDataTable.h"
#include "TableSchema.h"

class KT_EXPORT CSysCsflib_GjTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysCsflib_GjTable)

 public:
  CSysCsflib_GjTable();
  ~CSysCsflib_GjTable() override;

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }

  // Names and positions (libcode_Idx 0 to des_Idx 3), valid from load.
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"csflib_gj"};
    KT_COLUMNS(KT_CSFLIB_COLUMNS, _Idx)
  };
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };
};

// 0 every row, 1 the options of a type's parameter.
#define KT_SYS_CSFLIB_GJ_STATEMENTS(X) \
  X(kSelectAll, 0)                     \
  X(kSelectTypeName, 1)

class KT_EXPORT CAccessSysData_Csflib_GjTable : public CAccessSysDataTable {
 public:
  CAccessSysData_Csflib_GjTable();
  ~CAccessSysData_Csflib_GjTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  KT_STATEMENTS(CAccessSysData_Csflib_GjTable, KT_SYS_CSFLIB_GJ_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  // Sets owned by the caller. Every row; null without connection or cursor.
  NDataModelDataSet* GetDataSet();
  // Declared, without rows; needs no connection.
  CSysCsflib_GjTable* GetEmptyDataSet();
  // The options of the type's parameter in table order, attached; null only
  // without connection (a statement that fails gives a set without rows).
  NDataModelDataSet* GetLibDataSet(int comtype, const CString& parmname);
};

class KT_EXPORT CSysDataCsflibGjOpr {
 public:
  CSysDataCsflibGjOpr() = default;
  ~CSysDataCsflibGjOpr() = default;

  static NDataModelDataSet* GetLibDataSet(int comtype, const CString& parmname) {
    CAccessSysData_Csflib_GjTable access;
    return access.GetLibDataSet(comtype, parmname);
  }
};
