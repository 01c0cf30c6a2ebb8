/*
 * Reads, writes and numbers the project's component diagrams, each with a drawing, an entity-info
 * blob, a name and a note. The single-value methods pair one statement of the system accessor with
 * a vector_rows helper that runs it for an id on the project connection. InsertVector writes all
 * the parts as one row, under an id it works out inside the same transaction.
 */
#include "AccessProject_VectorGraphTable.h"

#include "VectorGraphRows.h"
#include "VectorIdRange.h"

namespace {
using Field = CSysVectorGraphTable::CFieldInfo;
using Sys = CAccessSysData_VectorGraphTable;
using Access = CAccessProject_VectorGraphTable;
}  // namespace

Access::CAccessProject_VectorGraphTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

Access::~CAccessProject_VectorGraphTable() = default;

CSysVectorGraphTable* Access::GetDataSet() { return GetDataSetBySelect<CSysVectorGraphTable>(); }

int Access::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

int Access::GetAllRow_TableCtrl(CKTSQLTableCtrl*& cursor) {
  return vector_rows::Open(m_pConnect, Sys::Sql(Sys::kSelectAllRowVectorInfo), 0, false, cursor);
}

int Access::GetTableCtrl_VectorID(int id, CKTSQLTableCtrl*& cursor) {
  return vector_rows::Open(m_pConnect, Sys::Sql(Sys::kSelectAllInfo_VectorID), id, true, cursor);
}

int Access::GetVectorDrawInfo_Table(int id, CKTSQLTableCtrl*& cursor) {
  // Hands over a cursor and not a buffer, so the caller steps it to reach the info blob and
  // deletes it afterwards.
  return vector_rows::Open(m_pConnect, Sys::Sql(Sys::kSelectVectorInfoBound), id, true, cursor);
}

int Access::GetVectorGraph_VectorID(int id, void*& buffer, long& length) {
  return vector_rows::ReadBlob(m_pConnect, Sys::Sql(Sys::kSelectVectorGraph), id, buffer, length);
}

int Access::SetVectorGraph_VectorID(int id, void* buffer, long length) {
  return vector_rows::WriteBlob(m_pConnect, Sys::Sql(Sys::kUpdateVectorGraph), id, buffer, length);
}

// The entity info has a statement apart from the drawing's, so a caller who changes both must also
// call SetVectorGraph_VectorID; nothing here joins the two writes in a transaction.
int Access::SetVectorInfo_VectorID(int id, void* buffer, long length) {
  return vector_rows::WriteBlob(m_pConnect, Sys::Sql(Sys::kUpdateVectorInfo), id, buffer, length);
}

int Access::GetVectorName_VectorID(int id, CString& name) {
  return vector_rows::ReadText(m_pConnect, Sys::Sql(Sys::kSelectVectorName), id, name);
}

int Access::GetVectorBz_VectorID(int id, CString& bz) {
  return vector_rows::ReadText(m_pConnect, Sys::Sql(Sys::kSelectVectorBz), id, bz);
}

int Access::DeleteVector_VectorID(int id) { return vector_rows::Run(m_pConnect, Sys::Sql(Sys::kDeleteVectorID), id); }

int Access::InsertVector(int comType, const CString& name, const CString& bz, void* drawing, long drawingLength,
                         void* info, long infoLength, int& newId) {
  if (!m_pConnect) return 0;
  // Both buffers are checked before anything is written, so a bad info blob cannot leave a row
  // that holds the drawing alone.
  if (!vector_rows::Bindable(drawing, drawingLength) || !vector_rows::Bindable(info, infoLength)) return 0;
  int id = 0;
  const int ok = InTransaction([&] {
    // The starting value is the floor of the numbering: when no maximum can be read, the new id is
    // the one after kLastLibraryID, clear of the library's ids.
    int largest = CVectorIDRange::kLastLibraryID;
    if (!m_pConnect->GetTable_ColMaxValue(Field::VectorIndex, Field::table_name, largest)) {
      largest = CVectorIDRange::kLastLibraryID;
    }
    // With a largest vectorindex of kLastLibraryID + 4, the new diagram gets kLastLibraryID + 5.
    id = CVectorIDRange::NextID(largest);
    if (!id) return 0;
    auto cursor = OpenCursor(Sys::Sql(Sys::kInsertVectorInfo));
    if (!cursor) return 0;
    // Each value is bound at its field position plus 1, so the binds depend on the insert listing
    // the fields in schema order. A change to the column order must reach the statement and the
    // _Idx constants together.
    const bool bound = cursor->BindAsInterger(Field::id_Idx + 1, id) &&
                       cursor->BindAsInterger(Field::comtype_Idx + 1, comType) &&
                       cursor->BindAsInterger(Field::VectorIndex_Idx + 1, id) &&
                       cursor->BindAsString(Field::VectorGraphName_Idx + 1, name) &&
                       cursor->BindAsBlob(Field::VectorGraph_Idx + 1, drawing, static_cast<int>(drawingLength)) &&
                       cursor->BindAsBlob(Field::VectorInfo_Idx + 1, info, static_cast<int>(infoLength)) &&
                       cursor->BindAsString(Field::Bz_Idx + 1, bz);
    return bound && cursor->Update() ? 1 : 0;
  });
  // A failed transaction returns before newId is touched, so the caller never gets the id of a row
  // that was not stored.
  if (!ok) return 0;
  newId = id;
  return 1;
}
