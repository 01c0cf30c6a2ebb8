/*
 * Builds three statements and runs them in two nested transaction scopes. The insert comes first
 * in the outer scope, then the update and delete in the inner one, whose result is also the outer
 * result, so a failure at either level answers 0.
 */
#include "ThreeTables.h"

#include "SQLConst.h"

std::wstring CAccessFaultTables::BuildSql(int n) {
  using Stock = CFaultStockTable::CFieldInfo;
  using Lines = CFaultLinesTable::CFieldInfo;
  switch (n) {
    case kInsertOrder:
      return InsertAllSql<CFaultOrdersTable>();
    // There is no where clause, so every stock row gets the text.
    case kUpdateStock:
      return (CString(SQLConst::Update) + Stock::table_name + SQLConst::Set + Stock::text + L"=?").str();
    case kDeleteLines:
      return (CString(SQLConst::Delete) + SQLConst::From + Lines::table_name + SQLConst::Where + Lines::id + L"<?")
          .str();
    default:
      return std::wstring();
  }
}

int CAccessFaultTables::PlaceOrder(int id, const CString& text) {
  return InTransaction([&] {
    auto insert = OpenCursor(Sql(kInsertOrder));
    if (!insert) return 0;
    insert->BindAsInterger(1, id);
    insert->BindAsString(2, text);
    if (!insert->Update()) return 0;
    return InTransaction([&] {
      auto stock = OpenCursor(Sql(kUpdateStock));
      auto lines = OpenCursor(Sql(kDeleteLines));
      // Both cursors must open before either statement runs.
      if (!stock || !lines) return 0;
      stock->BindAsString(1, text);
      lines->BindAsInterger(1, id);
      return stock->Update() && lines->Update() ? 1 : 0;
    });
  });
}
