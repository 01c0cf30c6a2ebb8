// The system table "steeldiagramparms": the ordered parameter names of each
// steel-shape diagram (`id` the shape, `sdid` the parameter's place). Its
// column name "parmname" also names the parameter field of the project's own
// customised diagrams.
#pragma once

#include "SysDataTable.h"

class CSysSteelDiagram_ParamsTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysSteelDiagram_ParamsTable)

 public:
  CSysSteelDiagram_ParamsTable();
  ~CSysSteelDiagram_ParamsTable() override;

  // Declares sdid, id, parmname and scriptparm, the key (sdid, id) and the
  // table name, then refreshes the positions of those four columns.
  int InitFieldStr() override;

  struct CFieldInfo {
    static const CString id;
    static const CString sdid;
    static const CString parmName;
    // Name no column of the table; their positions keep the load values.
    static const CString ParmType;
    static const CString ParmValue;
    static const CString ScriptParm;

    // Numbered at load in the order above, so ParmType_Idx is 3 and
    // ParmValue_Idx 4; the four columns' positions are then set from the
    // declared fields.
    static int idx_step;
    static int id_Idx;
    static int sdid_Idx;
    static int parmName_Idx;
    static int ParmType_Idx;
    static int ParmValue_Idx;
    static int ScriptParm_Idx;
  };

  struct CTableData {
    static const CString table_name;
    static const int cur_version;
  };
};
