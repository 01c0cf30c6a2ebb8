// The system table "comparmsset": the default parameter rows of every
// component type, by rebar mode. Its column names and positions are the
// vocabulary of parameter rows throughout the library. The library only
// reads it.
#pragma once

#include <string>

#include "AccessProject_ProjectInfoTable.h"
#include "AccessSysDataTable.h"
#include "CString.h"
#include "KTSQLTableCtrl.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "SysDataTable.h"
#include "TableSchema.h"

// Members are named as the library names them (ParmID holds "parmid").
#define KT_COMPARMSSET_COLUMNS(X)                             \
  X(ParmID, "parmid", FieldType_Integer, 0, KtColumn_Key)     \
  X(gangjin_mode, "gangjin_mode", FieldType_Integer, 0, 0)    \
  X(UpdateMode, "updatemode", FieldType_Integer, 0, 0)        \
  X(parmtype, "parmtype", FieldType_Integer, 0, 0)            \
  X(comtype, "comtype", FieldType_Integer, 0, 0)              \
  X(SubComType, "subcomtype", FieldType_Integer, 0, 0)        \
  X(parmdisplayname, "parmdisplayname", FieldType_Text, 0, 0) \
  X(parmname, "parmname", FieldType_Text, 0, 0)               \
  X(parmvalue, "parmvalue", FieldType_Text, 0, 0)             \
  X(processType, "processtype", FieldType_Integer, 0, 0)      \
  X(exp, "exp", FieldType_Text, 0, 0)                         \
  X(InvalidMsg, "invalidmsg", FieldType_Text, 0, 0)           \
  X(InputMode, "inputmode", FieldType_Integer, 0, 0)          \
  X(DataType, "datatype", FieldType_Integer, 0, 0)            \
  X(Hide, "hide", FieldType_Integer, 0, 0)                    \
  X(SortID, "sortid", FieldType_Integer, 0, 0)                \
  X(TreeNode, "treenode", FieldType_Integer, 0, 0)

class KT_EXPORT CSysComParamsSetTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysComParamsSetTable)

 public:
  CSysComParamsSetTable();
  ~CSysComParamsSetTable() override;

  // Declares the 17 fields, the key parmid and the table name.
  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }

  // The name constants, and the 0-based positions (ParmID_Index and so on),
  // valid from load: parameter sets of this layout are read by position
  // before any schema object declares its fields.
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"comparmsset"};
    KT_COLUMNS(KT_COMPARMSSET_COLUMNS, _Index)
  };

  // Callers know the table name from here, beside the version.
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };
};

// 0 every row in parmid order, 1 the display name and 2 the input mode of a
// type's parameter, 3 the row of one mode, type, sub-type and name, 4 the
// rows of a type and parameter type for one mode and for every mode.
#define KT_SYS_COMPARMSSET_STATEMENTS(X) \
  X(kSelectAll, 0)                       \
  X(kSelectDisplayName, 1)               \
  X(kSelectInputMode, 2)                 \
  X(kSelectModeTypeName, 3)              \
  X(kSelectTypeParmType, 4)

class KT_EXPORT CAccessSysData_ComParamsSetTable : public CAccessSysDataTable {
 public:
  using GangJinMode = CAccessProject_ProjectInfoTable::GangJinMode;

  CAccessSysData_ComParamsSetTable();
  ~CAccessSysData_ComParamsSetTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  KT_STATEMENTS(CAccessSysData_ComParamsSetTable, KT_SYS_COMPARMSSET_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  // A cursor (the caller's) over every row in parmid order; 1, or 0 when none
  // can be opened.
  int GetSQLDataSetTable(CKTSQLTableCtrl*& ctrl);
  // Every row in a new set, attached; null without connection or cursor.
  NDataModelDataSet* GetDataSet();
  // The rebar calculation settings of the type, for the mode and for every
  // mode, attached; null without connection or cursor.
  NDataModelDataSet* GetDataSet_JSSZ(GangJinMode mode, int comtype);
  // The display name of the type's parameter; empty text when there is none.
  CString GetDisplayName(int comtype, const CString& parmname);
  // The input mode of the type's parameter: 0 without a row, -1 without
  // connection or cursor.
  int GetInputMode(int comtype, const CString& parmname);
  // A cursor (the caller's) over the row of the mode, type, sub-type and name.
  int GetTableCtrl_ComTypeParmName(GangJinMode mode, int comtype, int subcomtype, const CString& parmname,
                                   CKTSQLTableCtrl*& ctrl);
  // 1 when the stored default differs from the value (exact comparison); 0
  // when it is equal or there is no row.
  int CheckValueHasChange(GangJinMode mode, int comtype, int subcomtype, const CString& parmname,
                          const CString& value);
  // The default of the parameter: the row for every mode (-1) wins over the
  // row of the project's mode. 1 with the value, else 0 and the value kept.
  int GetParmValue_ComTypeSubComTypeParmName(int comtype, int subcomtype, const CString& parmname, CString& value);
};
