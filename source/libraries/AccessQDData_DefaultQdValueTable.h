// Table "defaultqdvalue" of the bill-of-quantities library: the default bill
// value of each calculation item of a component type, with its sub-items.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "CString.h"
#include "Collections.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "TableSchema.h"

class CKTSQLTableCtrl;

// subcalitemname: the item's sub-items joined by "|".
#define KT_QDDEFAULTVALUE_COLUMNS(X)                  \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)     \
  X(comtype, "comtype", FieldType_Integer, 0, 0)      \
  X(calitemname, "calitemname", FieldType_Text, 0, 0) \
  X(qdvalue, "qdvalue", FieldType_Text, 0, 0)         \
  X(subcalitemname, "subcalitemname", FieldType_Text, 0, 0)

class KT_EXPORT CQDDefaultQdValueTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CQDDefaultQdValueTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"defaultqdvalue"};
    // id_Idx 0 .. subcalitemname_Idx 4.
    KT_COLUMNS(KT_QDDEFAULTVALUE_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_QDDEFAULTVALUE_STATEMENTS(X) \
  X(kSelectByComType, 1)                \
  X(kSelectByComTypeItem, 2)

class KT_EXPORT CAccessQDData_DefaultQdValueTable : public CKTVQAccessTable {
 public:
  // What GetQdValue appends to: one element per call to each array.
  struct KT_EXPORT CDefaultValue {
    CStringArray calItemNames;
    CStringArray qdValues;
    CStringArray subCalItemNames;
  };

  // Binds the bill library (null when it is not open).
  CAccessQDData_DefaultQdValueTable();
  ~CAccessQDData_DefaultQdValueTable() override;

  int TryUpdateTableField() override { return 1; }
  // 1 the select of every field of a component type; 2 of a type and item.
  KT_STATEMENTS(CAccessQDData_DefaultQdValueTable, KT_QDDEFAULTVALUE_STATEMENTS)
  static std::wstring GetSQL(int n) { return PublishedSql(n); }

  // Every row, attached; null without the library or when the read fails.
  CQDDefaultQdValueTable* GetDataSet();
  // A declared set without rows, not attached; needs no library.
  CQDDefaultQdValueTable* GetEmptyDataSet();

  // The first row of the component type appended to the three arrays: 1, or
  // 0 without a row, statement or library (nothing appended).
  int GetQdValue(CString comType, CDefaultValue& value);
  // The rows of a type and item; the cursor belongs to the caller. 1, or 0
  // and a null cursor.
  int GetTableCtrl_ComTypeCalItemName(const CString& comType, const CString& calItemName, CKTSQLTableCtrl*& ctrl);
  // The sub-items of the item: with a row, items is replaced by the pieces of
  // its "|" list; without one the item itself is appended, as its own
  // sub-item.
  void GetSubCalItemName(const CString& comType, const CString& calItemName, CStringArray& items);
};
