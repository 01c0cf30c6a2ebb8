// Table "zhejiang" of the pile-cap atlas: the pile caps of the Zhejiang
// atlas. Every field after id is text, the dimension-like ones too. qddj
// and dzfl stand in the opposite order to the Jiangsu table.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "CString.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "TableSchema.h"

#define KT_BZCTTJ_ZHEJIANG_COLUMNS(X)             \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key) \
  X(ctbh, "ctbh", FieldType_Text, 0, 0)           \
  X(qddj, "qddj", FieldType_Text, 0, 0)           \
  X(dzfl, "dzfl", FieldType_Text, 0, 0)           \
  X(zdbbc, "zdbbc", FieldType_Text, 0, 0)         \
  X(zdbbc2, "zdbbc2", FieldType_Text, 0, 0)       \
  X(zjj, "zjj", FieldType_Text, 0, 0)             \
  X(bp, "bp", FieldType_Text, 0, 0)               \
  X(l1, "l1", FieldType_Text, 0, 0)               \
  X(l2, "l2", FieldType_Text, 0, 0)               \
  X(h1, "h1", FieldType_Text, 0, 0)               \
  X(h2, "h2", FieldType_Text, 0, 0)               \
  X(gj1, "gj1", FieldType_Text, 0, 0)             \
  X(gj2, "gj2", FieldType_Text, 0, 0)             \
  X(gj3, "gj3", FieldType_Text, 0, 0)             \
  X(gj4, "gj4", FieldType_Text, 0, 0)

class KT_EXPORT CKTZheJiangTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CKTZheJiangTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"zhejiang"};
    // 16 fields, id_Idx 0 first.
    KT_COLUMNS(KT_BZCTTJ_ZHEJIANG_COLUMNS, _Idx)
  };
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_BZCTTJ_ZHEJIANG_STATEMENTS(X) X(kSelectAll, 0)

class KT_EXPORT CAccessBZCTTj_ZheJiangTable : public CKTVQAccessTable {
 public:
  // Binds the pile-cap atlas (null when it is not open).
  CAccessBZCTTj_ZheJiangTable();
  ~CAccessBZCTTj_ZheJiangTable() override;

  int TryUpdateTableField() override { return 1; }
  // 0 the select of every field.
  KT_STATEMENTS(CAccessBZCTTj_ZheJiangTable, KT_BZCTTJ_ZHEJIANG_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  // Every row in a new set (not attached) the caller owns; null without the
  // atlas or the table.
  CKTZheJiangTable* GetDataSet();
  // A declared set without rows; needs no atlas.
  CKTZheJiangTable* GetEmptyDataSet();
};

// Each operation builds the accessor for one call.
class KT_EXPORT CBzcttjZheJiangOpr {
 public:
  static CKTZheJiangTable* GetDataSet() { return CAccessBZCTTj_ZheJiangTable().GetDataSet(); }
  static CKTZheJiangTable* GetEmptyDataSet() { return CAccessBZCTTj_ZheJiangTable().GetEmptyDataSet(); }
};
