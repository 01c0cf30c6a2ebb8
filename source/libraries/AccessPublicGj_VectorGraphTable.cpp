/*
 * Stores copies of project component diagrams in the public library under ids of their own.
 * InsertVector reads the source row completely before it opens the library's transaction, then
 * picks the id and writes the row inside it. The new number goes into both id and VectorIndex, and
 * it is the one callers later pass to the delete and cursor methods.
 */
#include "AccessPublicGj_VectorGraphTable.h"

#include <memory>

#include "AccessProject_VectorGraphTable.h"
#include "AccessSysData_VectorGraphTable.h"
#include "KTSQLTableCtrl.h"
#include "VectorGraphRows.h"
#include "VectorIdRange.h"

namespace {
using Field = CSysVectorGraphTable::CFieldInfo;
using Sys = CAccessSysData_VectorGraphTable;
}  // namespace

CAccessPublicGj_VectorGraphTable::CAccessPublicGj_VectorGraphTable() {
  m_pConnect = Connection(CKtDataBase::DB_PublicGj);
  TryUpdateTableField();
}

CAccessPublicGj_VectorGraphTable::~CAccessPublicGj_VectorGraphTable() = default;

int CAccessPublicGj_VectorGraphTable::InsertVector(int projectVectorId, int& publicVectorId) {
  // Only ids in the project range are accepted, because the source row is looked up in the
  // project's table.
  if (!m_pConnect || !CVectorIDRange::IsProjectID(projectVectorId)) return 0;
  CKTSQLTableCtrl* raw = nullptr;
  CAccessProject_VectorGraphTable().GetTableCtrl_VectorID(projectVectorId, raw);
  // Drawing and info are pointers handed out by this cursor, so it must not be stepped or closed
  // before SetBlob has taken them.
  const std::unique_ptr<CKTSQLTableCtrl> source(raw);
  if (!source || !source->TableNextRow()) return 0;
  int comType = 0;
  CString name, bz;
  const BYTE* drawing = nullptr;
  const BYTE* info = nullptr;
  int drawingLength = 0, infoLength = 0;
  if (!source->GetAsInterger(Field::comtype, comType) || !source->GetAsBlob(Field::VectorGraph, drawing, drawingLength) ||
      !source->GetAsBlob(Field::VectorInfo, info, infoLength)) {
    return 0;
  }
  // These two texts are read without a check: a failure here does not stop the copy.
  source->GetAsString(Field::VectorGraphName, name);
  source->GetAsString(Field::Bz, bz);

  int id = 0;
  const int stored = InTransaction([&] {
    int largest = CVectorIDRange::kLastLibraryID;
    // The fallback keeps the first copy's number above the library ids when the table gives no
    // largest id.
    if (!m_pConnect->GetTable_ColMaxValue(Field::id, Field::table_name, largest)) largest = CVectorIDRange::kLastLibraryID;
    id = CVectorIDRange::NextID(largest);
    if (!id) return 0;
    auto rows = std::make_unique<CSysVectorGraphTable>();
    rows->InitFieldStr();
    m_pConnect->RegSQLCtrl(rows.get());
    const int row = rows->InsertRow(0);
    // The chain stops at the first field that cannot be set; the row is then not written and the
    // transaction answers 0.
    const bool set = rows->SetAsInteger(Field::id_Idx, row, id) && rows->SetAsInteger(Field::comtype_Idx, row, comType) &&
                     rows->SetAsInteger(Field::VectorIndex_Idx, row, id) &&
                     rows->SetAsString(Field::VectorGraphName_Idx, row, name) &&
                     rows->SetAsString(Field::Bz_Idx, row, bz) &&
                     rows->SetBlob(Field::VectorGraph_Idx, row, drawing, drawingLength) &&
                     rows->SetBlob(Field::VectorInfo_Idx, row, info, infoLength);
    return set && rows->DoSqlUpdate() ? 1 : 0;
  });
  if (!stored) return 0;
  publicVectorId = id;
  return 1;
}

int CAccessPublicGj_VectorGraphTable::DeleteVector_VectorID(int vectorId) {
  return vector_rows::Run(m_pConnect, Sys::Sql(Sys::kDeleteVectorID), vectorId);
}

int CAccessPublicGj_VectorGraphTable::GetTablCtrl_VectorID(int vectorId, CKTSQLTableCtrl*& ctrl) {
  return vector_rows::Open(m_pConnect, Sys::Sql(Sys::kSelectAllInfo_VectorID), vectorId, true, ctrl);
}
