// The system table "comparmsset_gj": the default parameters of rebar-only
// components. Five of its column names also name the fields of the rebar
// component's parameter blob. The library only reads it.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "CString.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "SysDataTable.h"
#include "TableSchema.h"

#define KT_COMPARMSSET_GJ_COLUMNS(X)                              \
  X(ParmID, "parmid", FieldType_Integer, 0, KtColumn_Key)         \
  X(parentid, "parentid", FieldType_Integer, 0, 0)                \
  X(UpdateMode, "updatemode", FieldType_Integer, 0, 0)            \
  X(comtype, "comtype", FieldType_Integer, 0, 0)                  \
  X(SubComType, "subcomtype", FieldType_Integer, 0, 0)            \
  X(parmtype, "parmtype", FieldType_Integer, 0, 0)                \
  X(parmname, "parmname", FieldType_Text, 0, 0)                   \
  X(parmdisplayname, "parmdisplayname", FieldType_Text, 0, 0)     \
  X(parmvalue, "parmvalue", FieldType_Text, 0, 0)                 \
  X(ListData, "listdata", FieldType_Text, 0, 0)                   \
  X(InputMode, "inputmode", FieldType_Integer, 0, 0)              \
  X(DataType, "datatype", FieldType_Integer, 0, 0)                \
  X(processType, "processtype", FieldType_Integer, 0, 0)          \
  X(exp, "exp", FieldType_Text, 0, 0)                             \
  X(ValidateExpr, "validateexpr", FieldType_Text, 0, 0)           \
  X(CheckReg, "checkreg", FieldType_Text, 0, 0)                   \
  X(HitInfo, "hitinfo", FieldType_Text, 0, 0)                     \
  X(InvalidMsg, "invalidmsg", FieldType_Text, 0, 0)               \
  X(ReadOnly, "readonly", FieldType_Integer, 0, 0)                \
  X(Hide, "hide", FieldType_Integer, 0, 0)                        \
  X(SortID, "sortid", FieldType_Integer, 0, 0)                    \
  X(TreeNode, "treenode", FieldType_Integer, 0, 0)

class KT_EXPORT CSysComParamsSet_GjTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysComParamsSet_GjTable)

 public:
  CSysComParamsSet_GjTable();
  ~CSysComParamsSet_GjTable() override;

  // The 22 fields, the key parmid and the table name.
  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }

  // Names and positions (ParmID_idx 0 to TreeNode_idx 21), valid from load.
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"comparmsset_gj"};
    KT_COLUMNS(KT_COMPARMSSET_GJ_COLUMNS, _idx)
  };

  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };
};

// 0 every row; the rows of 1 a type, 2 a type and parameter type, 3 a name
// and parameter type, 4 a type, parameter type and hide flag.
#define KT_SYS_COMPARMSSET_GJ_STATEMENTS(X) \
  X(kSelectAll, 0)                          \
  X(kSelectType, 1)                         \
  X(kSelectTypeParmType, 2)                 \
  X(kSelectNameParmType, 3)                 \
  X(kSelectTypeParmTypeHide, 4)

class KT_EXPORT CAccessSysData_ComParamsSet_GjTable : public CAccessSysDataTable {
 public:
  CAccessSysData_ComParamsSet_GjTable();
  ~CAccessSysData_ComParamsSet_GjTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  KT_STATEMENTS(CAccessSysData_ComParamsSet_GjTable, KT_SYS_COMPARMSSET_GJ_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  // Sets owned by the caller; null without connection or cursor.
  // Every row, attached.
  NDataModelDataSet* GetDataSet();
  // The type's rows followed by the global rows of the project's rebar mode
  // and of every mode, each global row with its option list, validation
  // expression, hint and rule from the configuration file and the project's
  // own value when it has one. Not attached; the type's rows alone when the
  // global rows cannot be read.
  NDataModelDataSet* GetDataSet(int comtype);
  // Not attached.
  NDataModelDataSet* GetDataSet(int comtype, int parmtype);
  NDataModelDataSet* GetDataSet(int comtype, int parmtype, int hide);
  NDataModelDataSet* GetDataSet(const CString& parmname, int parmtype);
  // Declared, without rows; needs no connection.
  CSysComParamsSet_GjTable* GetEmptyDataSet();
};
