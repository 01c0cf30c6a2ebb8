// The system table "specialvariable": per component type a list of
// variables, "value|name" items joined by ";". Items that do not split into
// exactly two parts at "|" are not variables.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "CString.h"
#include "Collections.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "SysDataTable.h"
#include "TableSchema.h"

#define KT_SPECIALVARIABLE_COLUMNS(X)                        \
  X(comtype, "comtype", FieldType_Integer, 0, KtColumn_Key)  \
  X(variables, "variables", FieldType_Text, 0, 0)

class KT_EXPORT CSysSpecialVariableTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysSpecialVariableTable)

 public:
  CSysSpecialVariableTable();
  ~CSysSpecialVariableTable() override;

  // Declares the two fields, the key comtype and the table name.
  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }

  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"specialvariable"};
    // comtype_Idx 0, variables_Idx 1.
    KT_COLUMNS(KT_SPECIALVARIABLE_COLUMNS, _Idx)
  };

  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };
};

#define KT_SPECIALVARIABLE_STATEMENTS(X) \
  X(kSelectAll, 0)                       \
  X(kVariablesByType, 1)

class KT_EXPORT CAccessSysData_SpecialVariableTable : public CAccessSysDataTable {
 public:
  CAccessSysData_SpecialVariableTable();
  ~CAccessSysData_SpecialVariableTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  // 0 select of all fields, 1 the variable list of a component type.
  KT_STATEMENTS(CAccessSysData_SpecialVariableTable, KT_SPECIALVARIABLE_STATEMENTS)
  static std::wstring GetSql(int n) { return BuildSql(n); }

  // Every row, in a new set the caller owns; null without the system
  // database or the statement.
  NDataModelDataSet* GetDataSet();
  // The type's variable list as stored; empty text without a row, the system
  // database or the statement.
  CString GetVariables(const int& comtype);
  // Appends the value of each variable of the type, in list order; the
  // array is not emptied first.
  void GetVariables(const int& comtype, CStringArray& values);
  // A new name and value set (CNameValue_Com) with one row per variable of
  // the type, in list order; never null, without rows when the type has no
  // list. The caller owns it.
  NDataModelDataSet* GetVariableDataSet(const int& comtype);
};
