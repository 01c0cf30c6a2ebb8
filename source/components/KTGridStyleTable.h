// The system table "gridstyle": the rows of a parameter editor's grid, per
// component type and parameter (sort order, value, option list, input mode,
// group). The grid-style query of the special data sets joins it with the
// help texts.
#pragma once

#include "CSQLDataSet.h"
#include "CString.h"
#include "KtExport.h"
#include "TableSchema.h"

#define KT_GRIDSTYLE_COLUMNS(X)                                  \
  X(order, "sort_id", FieldType_Integer, 0, 0)                   \
  X(comType, "comtype", FieldType_Integer, 0, KtColumn_Key)      \
  X(parmName, "parmname", FieldType_FixedText, 50, KtColumn_Key) \
  X(parmValue, "parmvalue", FieldType_Text, 0, 0)                \
  X(ListData, "listdata", FieldType_Text, 0, 0)                  \
  X(InputMode, "inputmode", FieldType_Integer, 0, 0)             \
  X(groupid, "groupid", FieldType_Integer, 0, 0)

// Seven fields, key (comtype, parmname), table name "gridstyle".
class KT_EXPORT CKTGridStyleTable : public CSQLDataSet {
 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"gridstyle"};
    // order_Idx 0 .. groupid_Idx 6.
    KT_COLUMNS(KT_GRIDSTYLE_COLUMNS, _Idx)
  };

  CKTGridStyleTable() = default;
  ~CKTGridStyleTable() override;
  int InitFieldStr() override;
};
