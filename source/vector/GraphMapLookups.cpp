/*
 * Answers which component diagram and which rebar diagrams belong together, from the graphmap
 * table of the given connection. Starting from a component diagram, a bound select finds the row.
 * Starting from a rebar diagram, all rows are loaded and searched, because its id is only one
 * piece of a ";"-joined text.
 */
#include "GraphMapLookups.h"

#include <memory>

#include "AccessSysData_GraphMapTable.h"
#include "Collections.h"
#include "Connect_sqlite.h"
#include "KTSQLTableCtrl.h"
#include "KtMfcFun.h"
#include "WinCrt.h"

namespace graphmap_lookup {

namespace {

using Field = CSysGraphMapTable::CFieldInfo;
using Access = CAccessSysData_GraphMapTable;

// Every row of the table, in row order; null when it cannot be read.
std::unique_ptr<CSysGraphMapTable> AllRows(CConnect_sqlite* connection) {
  if (!connection) return nullptr;
  auto rows = std::make_unique<CSysGraphMapTable>();
  rows->InitFieldStr();
  if (!connection->GetDataSet(rows.get())) return nullptr;
  return rows;
}

// Ids are compared as text, so a piece "07" does not match id 7.
CString IdText(int id) {
  CString text;
  text.Format(L"%d", id);
  return text;
}

}  // namespace

int VQVectorID(CConnect_sqlite* connection, int gjId) {
  const auto rows = AllRows(connection);
  if (!rows) return -1;
  const CString id = IdText(gjId);
  CStringArray pieces;
  for (int row = 1; row <= rows->GetRowCount(); ++row) {
    const CString list = rows->GetAsString(Field::GraphicsVectorIndex_Idx, row);
    // A cheap filter before the split. It may pass too much: id 12 is found inside "112;5", but
    // neither piece equals "12", so the row is rejected below.
    if (list.Find(id.GetString()) < 0) continue;
    KtMfc::Fun::SplitCString(list, pieces, L';');
    for (int i = 0; i < pieces.GetSize(); ++i) {
      if (pieces[i] == id) return _wtoi(rows->GetAsString(Field::VectorIndex_Idx, row).GetString());
    }
  }
  return -1;
}

// For " 31;32 " the answer is 31. A first piece that is no number gives 0, not -1, as _wtoi does.
int GraphicsVectorID(CConnect_sqlite* connection, int vqId) {
  CString list;
  if (!GJVectorList(connection, vqId, list)) return -1;
  list.Trim();
  if (list.IsEmpty()) return -1;
  CStringArray pieces;
  KtMfc::Fun::SplitCString(list, pieces, L';');
  if (pieces.GetSize() == 0) return -1;
  return _wtoi(pieces[0].GetString());
}

int FindGJVectorList(CConnect_sqlite* connection, int gjId, CString& list) {
  const auto rows = AllRows(connection);
  if (!rows) return 0;
  const CString id = IdText(gjId);
  CStringArray pieces;
  for (int row = 1; row <= rows->GetRowCount(); ++row) {
    // Written before the test, so list changes even when no row matches. With the single row
    // "31;32", id 31 answers 1, while id 32 answers 0 and still leaves "31;32" in list.
    list = rows->GetAsString(Field::GraphicsVectorIndex_Idx, row);
    if (list.Find(id.GetString()) < 0) continue;
    KtMfc::Fun::SplitCString(list, pieces, L';');
    // Only a list that begins with the id counts.
    if (pieces.GetSize() > 0 && pieces[0] == id) return 1;
  }
  return 0;
}

int GJVectorList(CConnect_sqlite* connection, int vqId, CString& list) {
  CKTSQLTableCtrl* opened = nullptr;
  if (!connection || !connection->GetSQLTableCtrl(CString(Access::Sql(Access::kSelectGraphicsVectorIndex)), opened)) {
    return 0;
  }
  const std::unique_ptr<CKTSQLTableCtrl> cursor(opened);
  // The column is TEXT: the id is bound as its decimal text.
  if (!cursor->BindAsString(1, IdText(vqId)) || !cursor->TableNextRow()) return 0;
  // Read into a local so that list stays untouched on failure. Result columns count from 0, bound
  // parameters from 1.
  CString value;
  if (!cursor->GetAsString(0, value)) return 0;
  list = value;
  return 1;
}

}  // namespace graphmap_lookup
