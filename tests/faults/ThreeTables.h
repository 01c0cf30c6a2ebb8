// Three small project tables written together by one accessor, with one
// scope nested in another: the shape of the library's multi-table writes.
#pragma once

#include "CSQLDataSet.h"
#include "KTVQAccessTable.h"

#define KT_FAULT_TABLE_COLUMNS(X)                  \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)  \
  X(text, "text", FieldType_Text, 0, 0)

#define KT_FAULT_TABLE(Class, name)                                                                               \
  class Class : public CSQLDataSet {                                                                              \
   public:                                                                                                        \
    struct CFieldInfo {                                                                                           \
      static inline const CString table_name{name};                                                               \
      KT_COLUMNS(KT_FAULT_TABLE_COLUMNS, _Idx)                                                                    \
    };                                                                                                            \
    int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); } \
  };

KT_FAULT_TABLE(CFaultOrdersTable, L"orders")
KT_FAULT_TABLE(CFaultLinesTable, L"lines")
KT_FAULT_TABLE(CFaultStockTable, L"stock")

#define KT_FAULT_STATEMENTS(X) \
  X(kInsertOrder, 0)           \
  X(kUpdateStock, 1)           \
  X(kDeleteLines, 2)

class CAccessFaultTables : public CKTVQAccessTable {
 public:
  CAccessFaultTables() { m_pConnect = Connection(CKtDataBase::DB_Project); }
  int TryUpdateTableField() override { return 1; }
  KT_STATEMENTS(CAccessFaultTables, KT_FAULT_STATEMENTS)

  // Stores the order, and in a nested scope marks the stock and drops the
  // order's old lines: all or nothing.
  int PlaceOrder(int id, const CString& text);
};
