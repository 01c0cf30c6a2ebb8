/*
 * Copies project rebar diagrams into the public library and reads or deletes the copies by vector
 * id. The source is read through a cursor on the project's table and then written as a new row on
 * the library's connection, so only the write belongs to the library's transaction. Deleting and
 * reading go through vector_rows with the system table's statement texts.
 */
#include "AccessPublicGj_VectorGraphGraphicsTable.h"

#include <memory>

#include "AccessProject_VectorGraphGraphicsTable.h"
#include "AccessSysData_VectorGraph_GraphicsTable.h"
#include "KTSQLTableCtrl.h"
#include "VectorGraphRows.h"
#include "VectorIdRange.h"

namespace {
using Field = CSysVectorGraph_GraphicsTable::CFieldInfo;
using Sys = CAccessSysData_VectorGraph_GraphicsTable;
}  // namespace

CAccessPublicGj_VectorGraphGraphicsTable::CAccessPublicGj_VectorGraphGraphicsTable() {
  m_pConnect = Connection(CKtDataBase::DB_PublicGj);
  TryUpdateTableField();
}

CAccessPublicGj_VectorGraphGraphicsTable::~CAccessPublicGj_VectorGraphGraphicsTable() = default;

int CAccessPublicGj_VectorGraphGraphicsTable::InsertVector(int projectVectorId, int& publicVectorId) {
  if (!m_pConnect || !CVectorIDRange::IsProjectID(projectVectorId)) return 0;
  CKTSQLTableCtrl* raw = nullptr;
  CAccessProject_VectorGraphGraphicsTable().GetTableCtrl_VectorID(projectVectorId, raw);
  // The cursor stays open and is not stepped again until the function ends, since the drawing read
  // below is a pointer it hands out and SetBlob still needs it.
  const std::unique_ptr<CKTSQLTableCtrl> source(raw);
  if (!source || !source->TableNextRow()) return 0;
  int comType = 0;
  CString name;
  const BYTE* drawing = nullptr;
  int drawingLength = 0;
  if (!source->GetAsInterger(Field::comtype, comType) || !source->GetAsBlob(Field::VectorGraph, drawing, drawingLength))
    return 0;
  // A name that cannot be read does not stop the copy, unlike an unreadable type or drawing.
  source->GetAsString(Field::VectorGraphName, name);

  int id = 0;
  const int stored = InTransaction([&] {
    int largest = CVectorIDRange::kLastLibraryID;
    // With no largest id to read, numbering continues from the last library id.
    if (!m_pConnect->GetTable_ColMaxValue(Field::id, Field::table_name, largest)) largest = CVectorIDRange::kLastLibraryID;
    id = CVectorIDRange::NextID(largest);
    // A 0 from NextID means there is no id to use, so nothing is written.
    if (!id) return 0;
    auto rows = std::make_unique<CSysVectorGraph_GraphicsTable>();
    rows->InitFieldStr();
    m_pConnect->RegSQLCtrl(rows.get());
    const int row = rows->InsertRow(0);
    const bool set = rows->SetAsInteger(Field::id_Idx, row, id) && rows->SetAsInteger(Field::comtype_Idx, row, comType) &&
                     rows->SetAsInteger(Field::VectorIndex_Idx, row, id) &&
                     rows->SetAsString(Field::VectorGraphName_Idx, row, name) &&
                     rows->SetBlob(Field::VectorGraph_Idx, row, drawing, drawingLength) &&
                     rows->SetBlob(Field::GangJinVector_Idx, row, nullptr, 0);
    return set && rows->DoSqlUpdate() ? 1 : 0;
  });
  if (!stored) return 0;
  publicVectorId = id;
  return 1;
}

int CAccessPublicGj_VectorGraphGraphicsTable::DeleteVector_VectorID(int vectorId) {
  return vector_rows::Run(m_pConnect, Sys::Sql(Sys::kDeleteVectorID), vectorId);
}

int CAccessPublicGj_VectorGraphGraphicsTable::GetTablCtrl_VectorID(int vectorId, CKTSQLTableCtrl*& ctrl) {
  return vector_rows::Open(m_pConnect, Sys::Sql(Sys::kSelectAllInfo_VectorID), vectorId, true, ctrl);
}
