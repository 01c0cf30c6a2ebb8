// The system table "comparmsset_gj": the default parameter rows of the
// rebar-only components. Five of its column names (parmid, parmname,
// parmvalue, listdata, invalidmsg) also name the fields of a rebar
// component's packed parameter set.
#pragma once

#include "KtExport.h"
#include "SysDataTable.h"
#include "TableSchema.h"

#define KT_COMPARMSSET_GJ_COLUMNS(X)                             \
  X(ParmID, "parmid", FieldType_Integer, 0, KtColumn_Key)        \
  X(parentid, "parentid", FieldType_Integer, 0, 0)               \
  X(UpdateMode, "updatemode", FieldType_Integer, 0, 0)           \
  X(comtype, "comtype", FieldType_Integer, 0, 0)                 \
  X(SubComType, "subcomtype", FieldType_Integer, 0, 0)           \
  X(parmtype, "parmtype", FieldType_Integer, 0, 0)               \
  X(parmname, "parmname", FieldType_Text, 0, 0)                  \
  X(parmdisplayname, "parmdisplayname", FieldType_Text, 0, 0)    \
  X(parmvalue, "parmvalue", FieldType_Text, 0, 0)                \
  X(ListData, "listdata", FieldType_Text, 0, 0)                  \
  X(InputMode, "inputmode", FieldType_Integer, 0, 0)             \
  X(DataType, "datatype", FieldType_Integer, 0, 0)               \
  X(processType, "processtype", FieldType_Integer, 0, 0)         \
  X(exp, "exp", FieldType_Text, 0, 0)                            \
  X(ValidateExpr, "validateexpr", FieldType_Text, 0, 0)          \
  X(CheckReg, "checkreg", FieldType_Text, 0, 0)                  \
  X(HitInfo, "hitinfo", FieldType_Text, 0, 0)                    \
  X(InvalidMsg, "invalidmsg", FieldType_Text, 0, 0)              \
  X(ReadOnly, "readonly", FieldType_Integer, 0, 0)               \
  X(Hide, "hide", FieldType_Integer, 0, 0)                       \
  X(SortID, "sortid", FieldType_Integer, 0, 0)                   \
  X(TreeNode, "treenode", FieldType_Integer, 0, 0)

class KT_EXPORT CSysComParamsSet_GjTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysComParamsSet_GjTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"comparmsset_gj"};
    // ParmID_idx .. TreeNode_idx: the field positions, valid from load.
    KT_COLUMNS(KT_COMPARMSSET_GJ_COLUMNS, _idx)
  };
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };

  CSysComParamsSet_GjTable();
  ~CSysComParamsSet_GjTable() override;

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};
