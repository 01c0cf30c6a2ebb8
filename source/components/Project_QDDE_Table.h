// The bill items and quota rows of a component, packed into the `qddedata`
// blob of table `components`, and the two companion layouts declared with
// them: the characteristics of a bill item and the parameter-style rows of
// the bill. Stored formats: field order, types and versions stay as they are.
#pragma once

#include "CKT_StorageDataSet.h"
#include "KtExport.h"
#include "TableSchema.h"

// The key `id` is text; `editmode` is text too, unlike the integer column of
// the components table.
#define KT_QDDE_COLUMNS(X)                                           \
  X(id, "id", FieldType_Text, 0, KtColumn_Key)                       \
  X(ComType, "comtype", FieldType_Integer, 0, 0)                     \
  X(name, "name", FieldType_Text, 0, 0)                              \
  X(subname, "subname", FieldType_Text, 0, 0)                        \
  X(DEID, "deid", FieldType_Text, 0, 0)                              \
  X(DEName, "dename", FieldType_Text, 0, 0)                          \
  X(DECode, "decode", FieldType_Text, 0, 0)                          \
  X(Unit, "unit", FieldType_Text, 0, 0)                              \
  X(Quantity, "quantity", FieldType_Text, 0, 0)                      \
  X(Sections, "sections", FieldType_Text, 0, 0)                      \
  X(Formulas, "formulas", FieldType_Text, 0, 0)                      \
  X(EditMode, "editmode", FieldType_Text, 0, 0)                      \
  X(RationRow, "rationrow", FieldType_Integer, 0, 0)                 \
  X(RowType, "rowtype", FieldType_Integer, 0, 0)                     \
  X(ItemCharacter, "itemcharacter", FieldType_Text, 0, KtColumn_Blob) \
  X(NodeID, "nodeid", FieldType_Text, 0, 0)

class KT_EXPORT CProject_QDDE_Table : public CKT_StorageDataSet {
  DECLARE_DYNAMIC(CProject_QDDE_Table)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"qd_result"};
    // id_Index .. NodeID_Index: the field positions, valid from load.
    KT_COLUMNS(KT_QDDE_COLUMNS, _Index)
  };
  static constexpr int kVersion = 4;

  CProject_QDDE_Table() = default;
  ~CProject_QDDE_Table() override;

  // Version 4, the 16 fields, `itemcharacter` kept as bytes, key `id`, the
  // table name.
  int InitFieldStr() override;
};

#define KT_QDDE_XMATT_COLUMNS(X)                                \
  X(ID, "id", FieldType_Integer, 0, KtColumn_Key)               \
  X(QDNumber, "qdnumber", FieldType_FixedText, 15, 0)           \
  X(parmdisplayname, "parmdisplayname", FieldType_Text, 0, 0)   \
  X(ParmValue, "parmvalue", FieldType_Text, 0, 0)               \
  X(ListData, "listdata", FieldType_Text, 0, 0)                 \
  X(CheckReg, "checkreg", FieldType_Text, 0, 0)                 \
  X(InputMode, "inputmode", FieldType_Text, 0, 0)

// The characteristics of a bill item: the library's characteristic table
// `qdatt` without its `output1`. Made only by name (CreateObject).
class KT_EXPORT CProject_QDDE_XMAttTable : public CKT_StorageDataSet {
  DECLARE_DYNCREATE(CProject_QDDE_XMAttTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"QDXMAtt"};
    KT_COLUMNS(KT_QDDE_XMATT_COLUMNS, _Index)
    // Names the library table's column; never a field here.
    static inline const CString Output1{L"output1"};
  };
  static constexpr int kVersion = 1;

  CProject_QDDE_XMAttTable() = default;
  ~CProject_QDDE_XMAttTable() override;

  // Version 1, the seven fields, key `id`, the table name.
  int InitFieldStr() override;
};

// Note `inputmode` before `checkreg`, the reverse of the characteristics.
#define KT_QDDE_FJCC_COLUMNS(X)                                 \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)               \
  X(ComType, "comtype", FieldType_FixedText, 10, 0)             \
  X(parmdisplayname, "parmdisplayname", FieldType_Text, 0, 0)   \
  X(ParmValue, "parmvalue", FieldType_Text, 0, 0)               \
  X(ListData, "listdata", FieldType_Text, 0, 0)                 \
  X(InputMode, "inputmode", FieldType_Text, 0, 0)               \
  X(CheckReg, "checkreg", FieldType_Text, 0, 0)

// Parameter-style rows of the bill. It sets no version id: the storage set
// keeps its default, 0.
class KT_EXPORT CProject_QDDE_FJCCTable : public CKT_StorageDataSet {
  DECLARE_DYNAMIC(CProject_QDDE_FJCCTable)

 public:
  struct KT_EXPORT CFieldInfo {
    KT_COLUMNS(KT_QDDE_FJCC_COLUMNS, _Index)
  };

  CProject_QDDE_FJCCTable() = default;
  ~CProject_QDDE_FJCCTable() override;

  // The seven fields and key `id`; no table name.
  int InitFieldStr() override;
};
