// The system table "comparmsset": the default parameter rows of every
// component type. Its column names and positions are the vocabulary of
// parameter rows throughout the library.
#pragma once

#include "SysDataTable.h"

class CSysComParamsSetTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysComParamsSetTable)

 public:
  CSysComParamsSetTable();
  ~CSysComParamsSetTable() override;

  // Declares the 17 fields, the key parmid and the table name, then sets the
  // position constants.
  int InitFieldStr() override;

  struct CFieldInfo {
    static const CString ParmID;
    static const CString gangjin_mode;
    static const CString UpdateMode;
    static const CString parmtype;
    static const CString comtype;
    static const CString SubComType;
    static const CString parmdisplayname;
    static const CString parmname;
    static const CString parmvalue;
    static const CString processType;
    static const CString exp;
    static const CString InvalidMsg;
    static const CString InputMode;
    static const CString DataType;
    static const CString Hide;
    static const CString SortID;
    static const CString TreeNode;

    // 0-based positions, -1 until a schema object has declared its fields.
    static int ParmID_Index;
    static int gangjin_mode_Index;
    static int UpdateMode_Index;
    static int parmtype_Index;
    static int comtype_Index;
    static int SubComType_Index;
    static int parmdisplayname_Index;
    static int parmname_Index;
    static int parmvalue_Index;
    static int processType_Index;
    static int exp_Index;
    static int InvalidMsg_Index;
    static int InputMode_Index;
    static int DataType_Index;
    static int Hide_Index;
    static int SortID_Index;
    static int TreeNode_Index;
  };

  struct CTableData {
    static const CString table_name;
    static const int cur_version;
  };
};
