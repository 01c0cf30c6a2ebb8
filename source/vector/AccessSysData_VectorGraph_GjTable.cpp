/*
 * Reads and replaces rebar drawings in the vectorgraph_gj table, looked up by the key column id.
 * Reads of one drawing go through vector_rows::ReadBlob. A write takes another path: SetVectorData
 * loads the row with GetDataSet_ID, changes the blob in that set and lets the set update the
 * database, so no UPDATE text exists here. CSysDataVectorGraphGjOpr offers the reads without an
 * accessor at hand by creating one for each call.
 */
#include "AccessSysData_VectorGraph_GjTable.h"

#include <memory>

#include "KTSQLTableCtrl.h"
#include "SQLConst.h"
#include "VectorGraphRows.h"

// ---- CSysVectorGraph_GjTable

IMPLEMENT_DYNCREATE(CSysVectorGraph_GjTable, CSysDataTable)

const int CSysVectorGraph_GjTable::CTableData::cur_version = 1;

CSysVectorGraph_GjTable::CSysVectorGraph_GjTable() = default;

CSysVectorGraph_GjTable::~CSysVectorGraph_GjTable() = default;

// ---- CAccessSysData_VectorGraph_GjTable

namespace {
using Field = CSysVectorGraph_GjTable::CFieldInfo;
using Access = CAccessSysData_VectorGraph_GjTable;
}  // namespace

Access::CAccessSysData_VectorGraph_GjTable() = default;

Access::~CAccessSysData_VectorGraph_GjTable() = default;

std::wstring Access::BuildSql(int n) {
  switch (n) {
    case kSelectAll:
      return SelectAllSql<CSysVectorGraph_GjTable>();
    case kSelectVectorGraph:
      return (CString(SQLConst::Select) + Field::VectorGraph + SQLConst::From + Field::table_name + SQLConst::Where +
              Field::id + SQLConst::Equal + SQLConst::Param + SQLConst::Semicolon)
          .str();
    case kSelectAllById:
      return SelectAllSql<CSysVectorGraph_GjTable>() + SQLConst::Where + Field::id.str() + L"=?";
    default:
      return std::wstring();
  }
}

CSysVectorGraph_GjTable* Access::GetDataSet() {
  return GetDataSetByCursor<CSysVectorGraph_GjTable>(Sql(kSelectAll), false);
}

// ReadBlob wants void* and long, so the result passes through locals. The caller's outputs are
// assigned only after success, which keeps them untouched on failure.
int Access::GetVectorGraph(int id, unsigned char*& buffer, int& length) {
  void* bytes = nullptr;
  long size = 0;
  if (!vector_rows::ReadBlob(m_pConnect, Sql(kSelectVectorGraph), id, bytes, size)) return 0;
  buffer = static_cast<unsigned char*>(bytes);
  length = static_cast<int>(size);
  return 1;
}

int Access::GetVectorGraph(int id, int /*type*/, unsigned char*& buffer, int& length) {
  return GetVectorGraph(id, buffer, length);
}

// The order matters: the id is bound before any row is fetched, and InitFieldStr declares the
// columns before the cursor fills them. An id without a row still answers 1, with an empty set.
int Access::GetDataSet_ID(int id, CSQLDataSet*& dataSet) {
  auto cursor = OpenCursor(Sql(kSelectAllById));
  if (!cursor || !cursor->BindAsInterger(1, id)) return 0;
  auto rows = std::make_unique<CSysVectorGraph_GjTable>();
  rows->InitFieldStr();
  // A set filled only in part would be no true picture of the row.
  if (!cursor->GetDataSet(rows.get())) return 0;
  // Attached only once it is filled; until release() the unique_ptr frees the set on an early
  // return. SetVectorData needs the attachment for its DoSqlUpdate.
  m_pConnect->RegSQLCtrl(rows.get());
  dataSet = rows.release();
  return 1;
}

// An unusable buffer is refused before the database is touched.
int Access::SetVectorData(int id, void* buffer, long length) {
  if (!vector_rows::Bindable(buffer, length)) return 0;
  CSQLDataSet* loaded = nullptr;
  if (!GetDataSet_ID(id, loaded)) return 0;
  const std::unique_ptr<CSQLDataSet> rows(loaded);
  // GetDataSet_ID succeeds for an unknown id too, so only the row count tells that there is
  // nothing to replace.
  if (rows->GetRowCount() == 0) return 0;
  // Rows count from 1, and since id is the key, row 1 is the one wanted. The change stays in
  // memory until DoSqlUpdate.
  if (!rows->SetBlob(Field::VectorGraph, 1, buffer, length)) return 0;
  return rows->DoSqlUpdate() ? 1 : 0;
}

// ---- CSysDataVectorGraphGjOpr

int CSysDataVectorGraphGjOpr::GetVectorGraph(int id, int type, unsigned char*& buffer, int& length) {
  // The accessor ends with this call; the buffer is a separate copy and stays valid.
  CAccessSysData_VectorGraph_GjTable access;
  return access.GetVectorGraph(id, type, buffer, length);
}

int CSysDataVectorGraphGjOpr::GetVectorGraph(int id, unsigned char*& buffer, int& length) {
  CAccessSysData_VectorGraph_GjTable access;
  return access.GetVectorGraph(id, buffer, length);
}
