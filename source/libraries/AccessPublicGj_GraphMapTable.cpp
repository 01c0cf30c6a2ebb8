/*
 * Adds and deletes rows that tie a public component diagram to its rebar diagram. Ids arrive as
 * integers and pass through IdText before they reach the table's link columns, on the insert as
 * well as in both deletes. The insert fills a one-row set and lets it write itself, while the
 * deletes bind a cursor: one on a statement of the system table's accessor, the other on the
 * statement built here.
 */
#include "AccessPublicGj_GraphMapTable.h"

#include <climits>
#include <memory>

#include "AccessSysData_GraphMapTable.h"
#include "SQLConst.h"

namespace {

using Field = CSysGraphMapTable::CFieldInfo;
using Sys = CAccessSysData_GraphMapTable;

CString IdText(int id) {
  CString text;
  text.Format(L"%d", id);
  return text;
}

}  // namespace

CAccessPublicGj_GraphMapTable::CAccessPublicGj_GraphMapTable() {
  m_pConnect = Connection(CKtDataBase::DB_PublicGj);
  TryUpdateTableField();
}

CAccessPublicGj_GraphMapTable::~CAccessPublicGj_GraphMapTable() = default;

// Parameter 1 is VectorIndex and parameter 2 GraphicsVectorIndex, the order in which DelLink binds
// them. Any other statement number gives an empty text.
std::wstring CAccessPublicGj_GraphMapTable::BuildSql(int n) {
  if (n != kDeleteLink) return std::wstring();
  return (CString(SQLConst::Delete) + SQLConst::From + Field::table_name + SQLConst::Where + Field::VectorIndex +
          L"=?" + SQLConst::And + Field::GraphicsVectorIndex + L"=?")
      .str();
}

int CAccessPublicGj_GraphMapTable::Insert(int vectorId, int gjVectorId) {
  return InTransaction([&] {
    int largest = 0;
    if (!m_pConnect->GetTable_ColMaxValue(Field::ID, Field::table_name, largest)) largest = 0;
    // Adding 1 to INT_MAX would overflow, so the insert ends here. With a largest id of 41 the
    // link gets 42.
    if (largest == INT_MAX) return 0;
    auto links = std::make_unique<CSysGraphMapTable>();
    links->InitFieldStr();
    m_pConnect->RegSQLCtrl(links.get());
    const int row = links->InsertRow(0);
    links->SetAsInteger(Field::ID_Idx, row, largest + 1);
    links->SetAsString(Field::VectorIndex_Idx, row, IdText(vectorId));
    links->SetAsString(Field::GraphicsVectorIndex_Idx, row, IdText(gjVectorId));
    return links->DoSqlUpdate() ? 1 : 0;
  });
}

int CAccessPublicGj_GraphMapTable::DelOneRow(int vectorId, int /*gjVectorId*/) {
  // The column holds decimal texts: the id is bound as one.
  auto cursor = OpenCursor(Sys::Sql(Sys::kDeleteVectorIndex));
  if (!cursor || !cursor->BindAsString(1, IdText(vectorId))) return 0;
  return cursor->Update() ? 1 : 0;
}

int CAccessPublicGj_GraphMapTable::DelLink(int vectorId, int gjVectorId) {
  auto cursor = OpenCursor(Sql(kDeleteLink));
  if (!cursor || !cursor->BindAsString(1, IdText(vectorId)) || !cursor->BindAsString(2, IdText(gjVectorId))) return 0;
  return cursor->Update() ? 1 : 0;
}
