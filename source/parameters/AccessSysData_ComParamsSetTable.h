// The system table "comparmsset": the default parameter rows of every
// component type. Its column names and positions are the vocabulary of
// parameter rows throughout the library.
#pragma once

#include "KtExport.h"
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
