// The system table "reginfo": named rule texts for parameter input, each in
// two forms, with a type code. The host reads them whole.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "CString.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "SysDataTable.h"
#include "TableSchema.h"

#define KT_REGINFO_COLUMNS(X)                              \
  X(ID, "id", FieldType_Integer, 0, KtColumn_Key)          \
  X(RegName, "regname", FieldType_FixedText, 50, 0)        \
  X(RegInfo, "reginfo", FieldType_Text, 0, 0)              \
  X(RegInfoKH, "reginfokh", FieldType_Text, 0, 0)          \
  X(Type, "type", FieldType_Integer, 0, 0)

class KT_EXPORT CSysRegInfoTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysRegInfoTable)

 public:
  CSysRegInfoTable();
  ~CSysRegInfoTable() override;

  // Declares the five fields, the key id and the table name.
  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }

  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"reginfo"};
    // ID_Idx 0 .. Type_Idx 4.
    KT_COLUMNS(KT_REGINFO_COLUMNS, _Idx)
  };

  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };
};

#define KT_REGINFO_STATEMENTS(X) X(kSelectAll, 0)

class KT_EXPORT CAccessSysData_RegInfoTable : public CAccessSysDataTable {
 public:
  CAccessSysData_RegInfoTable();
  ~CAccessSysData_RegInfoTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  // 0 select of all fields.
  KT_STATEMENTS(CAccessSysData_RegInfoTable, KT_REGINFO_STATEMENTS)
  static std::wstring GetSql(int n) { return BuildSql(n); }

  // Every row, in a new set the caller owns; null without the system
  // database or the statement.
  NDataModelDataSet* GetDataSet();
};
