// Table "bill" of the bill-of-quantities library: the bill items with their
// number, name, unit, tree node and quota chapter.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "CString.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "TableSchema.h"

class CKTSQLTableCtrl;

// "name" is declared INTEGER although it holds the item's name as text; a
// text stored there reads back as stored.
#define KT_QDBILL_COLUMNS(X)                           \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)      \
  X(qdnumber, "qdnumber", FieldType_Text, 0, 0)        \
  X(name, "name", FieldType_Integer, 0, 0)             \
  X(unit, "unit", FieldType_Text, 0, 0)                \
  X(nodeid, "nodeid", FieldType_Text, 0, 0)            \
  X(extendflag, "extendflag", FieldType_Integer, 0, 0) \
  X(sdid, "sdid", FieldType_Text, 0, 0)                \
  X(dechapter, "dechapter", FieldType_Text, 0, 0)

class KT_EXPORT CQDBillTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CQDBillTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"bill"};
    // id_Idx 0 .. dechapter_Idx 7.
    KT_COLUMNS(KT_QDBILL_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_QDBILL_STATEMENTS(X) X(kSelectByNumber, 1)

class KT_EXPORT CAccessQDData_BillTable : public CKTVQAccessTable {
 public:
  // Binds the bill library (null when it is not open).
  CAccessQDData_BillTable();
  ~CAccessQDData_BillTable() override;

  int TryUpdateTableField() override { return 1; }
  // 1 the select of every field of one bill number.
  KT_STATEMENTS(CAccessQDData_BillTable, KT_QDBILL_STATEMENTS)
  static std::wstring GetSQL(int n) { return PublishedSql(n); }

  // Every row, attached; null without the library or when the read fails.
  CQDBillTable* GetDataSet();
  // A declared set without rows, not attached; needs no library.
  CQDBillTable* GetEmptyDataSet();

  // The rows of the number; the cursor belongs to the caller. 1, or 0 and a
  // null cursor without the library or statement.
  int GetTableCtrl_QDNumber(const CString& qdNumber, CKTSQLTableCtrl*& ctrl);
};
