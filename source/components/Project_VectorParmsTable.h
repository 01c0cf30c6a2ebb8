// The packed parameters of a component's vector diagram: the `vectorparms`
// blob of table `components`, and the input blob of rebar components drawn by
// a diagram. Its XML text is also the form kept in the invalid message of the
// calculation-setting parameter "jxmtfs". A stored format: field order, types
// and version stay as they are.
#pragma once

#include "CKT_StorageDataSet.h"
#include "KtExport.h"
#include "TableSchema.h"

// The value of a geometry parameter (parmmode "Line", "PLine", "Circle" or
// "Arc") holds several values joined by "|"; the first is the value.
#define KT_VECTORPARMS_COLUMNS(X)                       \
  X(parmid, "parmid", FieldType_Integer, 0, 0)          \
  X(vectorid, "vectorid", FieldType_Integer, 0, 0)      \
  X(parmmode, "parmmode", FieldType_Text, 0, 0)         \
  X(datatype, "datatype", FieldType_Integer, 0, 0)      \
  X(parmname, "parmname", FieldType_Text, 0, 0)         \
  X(parmvalue, "parmvalue", FieldType_Text, 0, 0)       \
  X(msgInfo, "msginfo", FieldType_Text, 0, 0)

class KT_EXPORT CProject_VectorParmsTable : public CKT_StorageDataSet {
  DECLARE_DYNAMIC(CProject_VectorParmsTable)

 public:
  struct KT_EXPORT CFieldInfo {
    // parmid_Index .. msgInfo_Index: 0 to 6.
    KT_COLUMNS(KT_VECTORPARMS_COLUMNS, _Index)
  };
  static constexpr int kVersion = 3;

  CProject_VectorParmsTable() = default;
  ~CProject_VectorParmsTable() override;

  // Version 3 and the seven fields; no key, no blob field, no table name.
  int InitFieldStr() override;
};
