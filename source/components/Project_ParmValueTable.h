// The packed form of a component's own parameter values: the `comparms` blob
// of table `components`. One row per parameter of the component's cached
// set; rows carry no parameter type or id, so a reader matches them to the
// default rows by sub-type and name. The field list and version are a stored
// format: files written by one build must load in the next.
#pragma once

#include "CKT_StorageDataSet.h"
#include "KtExport.h"
#include "TableSchema.h"

#define KT_PARMVALUE_COLUMNS(X)                            \
  X(SubComType, "subcomtype", FieldType_Integer, 0, 0)     \
  X(ParmName, "parmname", FieldType_Text, 0, 0)            \
  X(ParmValue, "parmvalue", FieldType_Text, 0, 0)          \
  X(InvalidMsg, "invalidmsg", FieldType_Text, 0, 0)

class KT_EXPORT CProject_ParmValueTable : public CKT_StorageDataSet {
  DECLARE_DYNAMIC(CProject_ParmValueTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"ParmValue"};
    // SubComType_Index .. InvalidMsg_Index: the field positions, valid from load.
    KT_COLUMNS(KT_PARMVALUE_COLUMNS, _Index)
  };
  static constexpr int kVersion = 3;

  CProject_ParmValueTable() = default;
  ~CProject_ParmValueTable() override;

  // Version 3, the four fields, the table name; no key, no blob field.
  int InitFieldStr() override;
};
