// Table "jiangsu" of the pile-cap atlas: the pile caps of the Jiangsu
// atlas. Every field after id is text, the dimension-like ones too.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "CString.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "TableSchema.h"

#define KT_BZCTTJ_JIANGSU_COLUMNS(X)              \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key) \
  X(ctbh, "ctbh", FieldType_Text, 0, 0)           \
  X(dzfl, "dzfl", FieldType_Text, 0, 0)           \
  X(qddj, "qddj", FieldType_Text, 0, 0)           \
  X(fzbc, "fzbc", FieldType_Text, 0, 0)           \
  X(zxfzbc, "zxfzbc", FieldType_Text, 0, 0)       \
  X(zxfzbc2, "zxfzbc2", FieldType_Text, 0, 0)     \
  X(a, "a", FieldType_Text, 0, 0)                 \
  X(a1, "a1", FieldType_Text, 0, 0)               \
  X(a2, "a2", FieldType_Text, 0, 0)               \
  X(b, "b", FieldType_Text, 0, 0)                 \
  X(c, "c", FieldType_Text, 0, 0)                 \
  X(c1, "c1", FieldType_Text, 0, 0)               \
  X(c2, "c2", FieldType_Text, 0, 0)               \
  X(h, "h", FieldType_Text, 0, 0)                 \
  X(h1, "h1", FieldType_Text, 0, 0)               \
  X(h2, "h2", FieldType_Text, 0, 0)               \
  X(gj1, "gj1", FieldType_Text, 0, 0)             \
  X(gj2, "gj2", FieldType_Text, 0, 0)             \
  X(gj3, "gj3", FieldType_Text, 0, 0)

class KT_EXPORT CKTJiangSuTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CKTJiangSuTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"jiangsu"};
    // 20 fields, id_Idx 0 first.
    KT_COLUMNS(KT_BZCTTJ_JIANGSU_COLUMNS, _Idx)
  };
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_BZCTTJ_JIANGSU_STATEMENTS(X) X(kSelectAll, 0)

class KT_EXPORT CAccessBZCTTj_JiangSuTable : public CKTVQAccessTable {
 public:
  // Binds the pile-cap atlas (null when it is not open).
  CAccessBZCTTj_JiangSuTable();
  ~CAccessBZCTTj_JiangSuTable() override;

  int TryUpdateTableField() override { return 1; }
  // 0 the select of every field.
  KT_STATEMENTS(CAccessBZCTTj_JiangSuTable, KT_BZCTTJ_JIANGSU_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  // Every row in a new set (not attached) the caller owns; null without the
  // atlas or the table.
  CKTJiangSuTable* GetDataSet();
  // A declared set without rows; needs no atlas.
  CKTJiangSuTable* GetEmptyDataSet();
};

// Each operation builds the accessor for one call.
class KT_EXPORT CBzcttjJiangSuOpr {
 public:
  static CKTJiangSuTable* GetDataSet() { return CAccessBZCTTj_JiangSuTable().GetDataSet(); }
  static CKTJiangSuTable* GetEmptyDataSet() { return CAccessBZCTTj_JiangSuTable().GetEmptyDataSet(); }
};
