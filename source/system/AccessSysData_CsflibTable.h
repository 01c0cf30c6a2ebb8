// The system table "csflib": the option codes of the parameters of modelled
// components, by component type and parameter, each with its description.
// The library only reads it.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "CString.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "SysDataTable.h"
#include "TableSchema.h"

// The columns of "csflib" and "csflib_gj".
#define KT_CSFLIB_COLUMNS(X)                                    \
  X(libcode, "libcode", FieldType_Text, 0, KtColumn_Key)        \
  X(comtype, "comtype", FieldType_Integer, 0, KtColumn_Key)     \
  X(parmName, "parmname", FieldType_Text, 0, KtColumn_Key)      \
  X(des, "des", FieldType_Text, 0, 0)

class KT_EXPORT CSysCsflibTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysCsflibTable)

 public:
  CSysCsflibTable();
  ~CSysCsflibTable() override;

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }

  // Names and positions (libcode_Idx 0 to des_Idx 3), valid from load.
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"csflib"};
    KT_COLUMNS(KT_CSFLIB_COLUMNS, _Idx)
  };
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };
};

// 0 every row, 1 the options of a type's parameter.
#define KT_SYS_CSFLIB_STATEMENTS(X) \
  X(kSelectAll, 0)                  \
  X(kSelectTypeName, 1)

class KT_EXPORT CAccessSysData_CsflibTable : public CAccessSysDataTable {
 public:
  CAccessSysData_CsflibTable();
  ~CAccessSysData_CsflibTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  KT_STATEMENTS(CAccessSysData_CsflibTable, KT_SYS_CSFLIB_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  // Sets owned by the caller. Every row; null without connection or cursor.
  NDataModelDataSet* GetDataSet();
  // Declared, without rows; needs no connection.
  CSysCsflibTable* GetEmptyDataSet();
  // The options of the type's parameter in table order, attached; null only
  // without connection (a statement that fails gives a set without rows).
  NDataModelDataSet* GetLibDataSet(int comtype, const CString& parmname);
};
