// The system table "steeldiagramparms": the ordered parameter names of each
// steel-shape diagram (`id` the shape, `sdid` the parameter's place). Its
// column name "parmname" also names the parameter field of the project's own
// customised diagrams.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "CString.h"
#include "Collections.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "SysDataTable.h"
#include "TableSchema.h"

#define KT_STEELDIAGRAMPARMS_COLUMNS(X)               \
  X(sdid, "sdid", FieldType_Integer, 0, KtColumn_Key) \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)     \
  X(parmName, "parmname", FieldType_Text, 0, 0)       \
  X(ScriptParm, "scriptparm", FieldType_Text, 0, 0)

class KT_EXPORT CSysSteelDiagram_ParamsTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysSteelDiagram_ParamsTable)

 public:
  CSysSteelDiagram_ParamsTable();
  ~CSysSteelDiagram_ParamsTable() override;

  // Declares sdid, id, parmname and scriptparm, the key (sdid, id) and the
  // table name.
  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }

  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"steeldiagramparms"};
    // The four columns with their positions sdid_Idx 0, id_Idx 1,
    // parmName_Idx 2, ScriptParm_Idx 3.
    KT_COLUMNS(KT_STEELDIAGRAMPARMS_COLUMNS, _Idx)
    // Two names of parameter rows elsewhere that name no column of this
    // table; their positions are fixed at 3 and 4 (ParmType_Idx equals
    // ScriptParm_Idx).
    static inline const CString ParmType{L"parmtype"};
    static inline const CString ParmValue{L"parmvalue"};
    enum : int { ParmType_Idx = 3, ParmValue_Idx = 4 };
  };

  // Callers know the table name from here, beside the version.
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };
};

// Statement 2 is built for the host; the library reads the names through 1.
#define KT_STEELDIAGRAMPARMS_STATEMENTS(X) \
  X(kSelectAll, 0)                         \
  X(kSelectOfShape, 1)                     \
  X(kNamesOfShape, 2)

class KT_EXPORT CAccessSysData_SteelDiagram_ParamsTable : public CAccessSysDataTable {
 public:
  CAccessSysData_SteelDiagram_ParamsTable();
  ~CAccessSysData_SteelDiagram_ParamsTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  // 0 select of all fields, 1 the parameter rows of a shape by sdid, 2 the
  // parameter names of a shape by sdid.
  KT_STATEMENTS(CAccessSysData_SteelDiagram_ParamsTable, KT_STEELDIAGRAMPARMS_STATEMENTS)
  static std::wstring GetSql(int n) { return BuildSql(n); }

  // Every row, in a new set the caller owns; null without the system
  // database or the statement.
  NDataModelDataSet* GetDataSet();
  // Declared and without rows, also while the system database is closed.
  NDataModelDataSet* GetEmptyDataSet();
  // The parameter rows of the shape in sdid order, in a new set the caller
  // owns; null without the system database or the statement.
  NDataModelDataSet* Get_SteelJTParms_DataSet(int id);
  // Appends the shape's parameter names in sdid order; the array is not
  // emptied first.
  void GetSteeldiagramParms(int id, CStringArray& names);
  // The same names joined by "|"; empty text when the shape has none.
  CString GetSteeldiagramParms(int id);
};
