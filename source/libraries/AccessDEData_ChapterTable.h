// Table "chapter" of the quota library: the chapters that group the quota
// items, with their sort position, code and title.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "CString.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "TableSchema.h"

#define KT_DECHAPTER_COLUMNS(X)                   \
  X(px, "px", FieldType_Integer, 0, KtColumn_Key) \
  X(chapter, "chapter", FieldType_Text, 0, 0)     \
  X(chaptername, "chaptername", FieldType_Text, 0, 0)

class KT_EXPORT CDEChapterTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CDEChapterTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"chapter"};
    // px_Idx 0, chapter_Idx 1, chaptername_Idx 2.
    KT_COLUMNS(KT_DECHAPTER_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

// The chapters in their sort order; run, not published.
#define KT_DECHAPTER_STATEMENTS(X) X(kSelectAllOrdered, -1)

class KT_EXPORT CAccessDEData_ChapterTable : public CKTVQAccessTable {
 public:
  // Binds the quota library (null when it is not open).
  CAccessDEData_ChapterTable();
  ~CAccessDEData_ChapterTable() override;

  int TryUpdateTableField() override { return 1; }
  KT_STATEMENTS(CAccessDEData_ChapterTable, KT_DECHAPTER_STATEMENTS)

  // Every chapter in ascending px, attached to the connection; null without
  // the library or when the read fails. The caller owns the set.
  CDEChapterTable* GetDataSet();
  // A declared set without rows, not attached; needs no library.
  CDEChapterTable* GetEmptyDataSet();
  // Writes the host's changes: 1, or 0 on failure or without the library.
  int SaveDataSet(CSQLDataSet* dataSet);
};
