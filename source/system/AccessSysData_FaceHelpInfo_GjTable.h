// The system table "facehelpinfo_gj": help texts of the parameter columns of
// rebar components, laid out as "facehelpinfo".
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "AccessSysData_FaceHelpInfoTable.h"
#include "CString.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "SysDataTable.h"
#include "TableSchema.h"

class KT_EXPORT CSysFaceHelpInfo_GjTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysFaceHelpInfo_GjTable)

 public:
  CSysFaceHelpInfo_GjTable();
  ~CSysFaceHelpInfo_GjTable() override;

  // Declares the six fields, the key id and the table name.
  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }

  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"facehelpinfo_gj"};
    // id_Idx 0 .. exp_Idx 5; `value` names the column "chvalue".
    KT_COLUMNS(KT_FACEHELPINFO_COLUMNS, _Idx)
  };

  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };
};

#define KT_FACEHELPINFO_GJ_STATEMENTS(X) \
  X(kSelectAll, 0)                       \
  X(kSelectByTypeAndColumn, 1)

class KT_EXPORT CAccessSysData_FaceHelpInfo_GjTable : public CAccessSysDataTable {
 public:
  CAccessSysData_FaceHelpInfo_GjTable();
  ~CAccessSysData_FaceHelpInfo_GjTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  // 0 select of all fields, 1 of a component type and column name.
  KT_STATEMENTS(CAccessSysData_FaceHelpInfo_GjTable, KT_FACEHELPINFO_GJ_STATEMENTS)
  static std::wstring GetSql(int n) { return BuildSql(n); }

  // Each a new set the caller owns, rows in table order; null without the
  // system database or when the statement cannot be prepared.
  NDataModelDataSet* GetDataSet();
  NDataModelDataSet* GetDataSet(int comtype, const CString& colname);
  // Declared and without rows, also while the system database is closed.
  CSysFaceHelpInfo_GjTable* GetEmptyDataSet();
};
