// The buttons of a drawing bar: one row per button with its mode, place,
// name, image, the component types it serves or not, and its commands. The
// host owns and fills the set.
#pragma once

#include "CString.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "TableSchema.h"

#define KT_DRAWBARINFO_COLUMNS(X)                             \
  X(id, "id", FieldType_Integer, 0, 0)                        \
  X(mode, "mode", FieldType_Integer, 0, 0)                    \
  X(index, "index", FieldType_Integer, 0, 0)                  \
  X(name, "name", FieldType_Text, 0, 0)                       \
  X(imageindex, "imageindex", FieldType_Integer, 0, 0)        \
  X(comtype, "comtype", FieldType_Integer, 0, 0)              \
  X(disablecomtype, "disablecomtype", FieldType_Text, 0, 0)   \
  X(command, "command", FieldType_Text, 0, 0)                 \
  X(owncommand, "owncommand", FieldType_Text, 0, 0)           \
  X(checkgj, "checkgj", FieldType_Text, 0, 0)

// Ten fields, no key, table name "DrawBarInfo".
class KT_EXPORT CKTDrawBarInfoTable : public NDataModelDataSet {
 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"DrawBarInfo"};
    KT_COLUMNS(KT_DRAWBARINFO_COLUMNS, _Idx)
  };

  CKTDrawBarInfoTable() = default;
  ~CKTDrawBarInfoTable() override;
  int InitFieldStr() override;
};
