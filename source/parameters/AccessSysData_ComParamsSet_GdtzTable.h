// The system table "comparmsset_gdtz": for each component type the one or two
// parameters that carry a component's elevations, with a mode. The first
// row's mode is the type's elevation mode. The library only reads it.
//
// With one row, mode 2 places the parameter second and any other mode first;
// with two rows the larger parmid comes first. What the modes mean beyond
// that is the data's business.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "CParm.h"
#include "CString.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "SysDataTable.h"
#include "TableSchema.h"

#define KT_COMPARMSSET_GDTZ_COLUMNS(X)                        \
  X(ParmID, "parmid", FieldType_Integer, 0, KtColumn_Key)     \
  X(comtype, "comtype", FieldType_Integer, 0, 0)              \
  X(parmname, "parmname", FieldType_Text, 0, 0)               \
  X(parmdisplayname, "parmdisplayname", FieldType_Text, 0, 0) \
  X(Mode, "mode", FieldType_Integer, 0, 0)

class KT_EXPORT CSysComParamsSet_GdtzTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysComParamsSet_GdtzTable)

 public:
  CSysComParamsSet_GdtzTable();
  ~CSysComParamsSet_GdtzTable() override;

  // The five fields, the key parmid and the table name.
  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }

  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"comparmsset_gdtz"};
    // ParmID_Index .. Mode_Index: the field positions, valid from load.
    KT_COLUMNS(KT_COMPARMSSET_GDTZ_COLUMNS, _Index)

    // The other column names of the parameter tables. This table has none of
    // them (their positions are -1); parmvalue, inputmode and listdata name
    // fields of the display set.
    static inline const CString gangjin_mode{L"gangjin_mode"};
    static inline const CString UpdateMode{L"updatemode"};
    static inline const CString SubComType{L"subcomtype"};
    static inline const CString parmtype{L"parmtype"};
    static inline const CString parmvalue{L"parmvalue"};
    static inline const CString InputMode{L"inputmode"};
    static inline const CString DataType{L"datatype"};
    static inline const CString processType{L"processtype"};
    static inline const CString exp{L"exp"};
    static inline const CString InvalidMsg{L"invalidmsg"};
    static inline const CString Hide{L"hide"};
    static inline const CString SortID{L"sortid"};
    static inline const CString TreeNode{L"treenode"};
    static inline const CString ListData{L"listdata"};
    static constexpr int gangjin_mode_Index = -1;
    static constexpr int UpdateMode_Index = -1;
    static constexpr int SubComType_Index = -1;
    static constexpr int parmtype_Index = -1;
    static constexpr int parmvalue_Index = -1;
    static constexpr int InputMode_Index = -1;
    static constexpr int DataType_Index = -1;
    static constexpr int processType_Index = -1;
    static constexpr int exp_Index = -1;
    static constexpr int InvalidMsg_Index = -1;
    static constexpr int Hide_Index = -1;
    static constexpr int SortID_Index = -1;
    static constexpr int TreeNode_Index = -1;
    static constexpr int ListData_Index = -1;
  };

  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };
};

// 0 every row; 1 the rows of a type in parmid order.
#define KT_SYS_COMPARMSSET_GDTZ_STATEMENTS(X) \
  X(kSelectAll, 0)                            \
  X(kSelectType, 1)

class KT_EXPORT CAccessSysData_ComParamsSet_GdtzTable : public CAccessSysDataTable {
 public:
  CAccessSysData_ComParamsSet_GdtzTable();
  ~CAccessSysData_ComParamsSet_GdtzTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  KT_STATEMENTS(CAccessSysData_ComParamsSet_GdtzTable, KT_SYS_COMPARMSSET_GDTZ_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  // New sets (the caller's), declared and filled, not attached; null without
  // connection or cursor. Every row; the rows of one type in parmid order.
  NDataModelDataSet* GetDataSet();
  NDataModelDataSet* GetDataSet(int comtype);

  // The type's rows as shown to the user (fields parmid, comtype,
  // parmdisplayname, parmname, parmvalue, inputmode, listdata), parmvalue
  // empty; the caller's, null without connection or cursor.
  NDataModelDataSet* GetShowDataSet(int comtype);

  // mode = the mode of the type's first row, 0 when it has none; always 1.
  int GetBgMode_ComType(int comtype, int& mode);
  // The same for the component's type.
  int GetBgMode_ComID(int comid, int& mode);

  // The component's elevation parameters as records: name, display name and
  // the value with its macro expanded. mode as GetBgMode_ComType. With one
  // row its record goes to second for mode 2, else to first; with two rows
  // the second row goes to first and the first to second; with none or more
  // than two neither record is touched. Always 1.
  int GetBg(int comid, int& mode, CParm& first, CParm& second);

  // The numeric values of those parameters relative to the component's floor
  // (absolute for the types shown on upper floors), placed as in GetBg; mode
  // is the last row's mode (0 without rows). Only the values this call sets
  // are shifted; the others keep what they held. 0 for an unknown component,
  // a floor without its base elevation, or no connection or cursor.
  int GetBg_XDValue(int comid, int& mode, double& first, double& second);

 private:
  // A new, empty display set.
  static NDataModelDataSet* GetShowDataset();
  // Appends one display row per source row.
  static void ConvertDataSet(NDataModelDataSet& source, NDataModelDataSet& display);
};
