// Table "content" of the pile-cap atlas: the table of contents, a tree with
// text ids (parentid holds the parent's id as text).
#pragma once

#include "CSQLDataSet.h"
#include "CString.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "TableSchema.h"

// id is text: "10" and "010" are two nodes. tablename is a number.
#define KT_BZCTTJ_CONTENT_COLUMNS(X)                 \
  X(id, "id", FieldType_Text, 0, KtColumn_Key)       \
  X(nodename, "nodename", FieldType_Text, 0, 0)      \
  X(parentid, "parentid", FieldType_Text, 0, 0)      \
  X(tablename, "tablename", FieldType_Integer, 0, 0) \
  X(range, "range", FieldType_Text, 0, 0)            \
  X(vectorid, "vectorid", FieldType_Text, 0, 0)

class KT_EXPORT CKTContentTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CKTContentTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"content"};
    // id_Idx 0 .. vectorid_Idx 5.
    KT_COLUMNS(KT_BZCTTJ_CONTENT_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

class KT_EXPORT CAccessBZCTTj_ContentTable : public CKTVQAccessTable {
 public:
  // Binds the pile-cap atlas (null when it is not open).
  CAccessBZCTTj_ContentTable();
  ~CAccessBZCTTj_ContentTable() override;

  int TryUpdateTableField() override { return 1; }

  // Every row, owned by the caller; null without the atlas or the table.
  CKTContentTable* GetDataSet();
};
