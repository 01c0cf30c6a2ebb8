// The system table "steeldiagramparms": the ordered parameter names of each
// steel-shape diagram (`id` the shape, `sdid` the parameter's place). Its
// column name "parmname" also names the parameter field of the project's own
// customised diagrams.
#pragma once

#include "KtExport.h"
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
