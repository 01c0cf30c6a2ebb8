// The system table "facehelpinfo": help texts of the parameter columns of
// modelled components, per component type and column name (display name,
// value text, explanation). The grid-style query of the host's parameter
// editor joins it through these column names.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "CString.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "SysDataTable.h"
#include "TableSchema.h"

// The constant `value` names the column "chvalue".
#define KT_FACEHELPINFO_COLUMNS(X)                   \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)    \
  X(comtype, "comtype", FieldType_Integer, 0, 0)     \
  X(colname, "colname", FieldType_Text, 0, 0)        \
  X(chname, "chname", FieldType_Text, 0, 0)          \
  X(value, "chvalue", FieldType_Text, 0, 0)          \
  X(exp, "exp", FieldType_Text, 0, 0)

class KT_EXPORT CSysFaceHelpInfoTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysFaceHelpInfoTable)

 public:
  CSysFaceHelpInfoTable();
  ~CSysFaceHelpInfoTable() override;

  // Declares the six fields, the key id and the table name.
  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }

  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"facehelpinfo"};
    // id_Idx 0 .. exp_Idx 5.
    KT_COLUMNS(KT_FACEHELPINFO_COLUMNS, _Idx)
  };

  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };
};

#define KT_FACEHELPINFO_STATEMENTS(X) \
  X(kSelectAll, 0)                    \
  X(kSelectByType, 1)                 \
  X(kSelectByTypeAndColumn, 2)

class KT_EXPORT CAccessSysData_FaceHelpInfoTable : public CAccessSysDataTable {
 public:
  CAccessSysData_FaceHelpInfoTable();
  ~CAccessSysData_FaceHelpInfoTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  // 0 select of all fields, 1 of the rows of a component type, 2 of a
  // component type and column name.
  KT_STATEMENTS(CAccessSysData_FaceHelpInfoTable, KT_FACEHELPINFO_STATEMENTS)
  static std::wstring GetSql(int n) { return BuildSql(n); }

  // Each a new set the caller owns, rows in table order; null without the
  // system database or when the statement cannot be prepared.
  NDataModelDataSet* GetDataSet();
  NDataModelDataSet* GetDataSet(int comtype);
  NDataModelDataSet* GetDataSet(int comtype, const CString& colname);
  // Declared and without rows, also while the system database is closed.
  CSysFaceHelpInfoTable* GetEmptyDataSet();
};
