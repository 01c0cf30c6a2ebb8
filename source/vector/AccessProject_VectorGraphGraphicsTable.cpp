/*
 * Reads, writes and numbers the project's rebar diagrams, using the system accessor's statement
 * texts on the project connection. Access by id goes through the vector_rows helpers, which get
 * the connection, the text and the id. InsertVector does its own work, because finding the new id
 * and writing the row must happen in one transaction.
 */
#include "AccessProject_VectorGraphGraphicsTable.h"

#include "VectorGraphRows.h"
#include "VectorIdRange.h"

namespace {
using Field = CSysVectorGraph_GraphicsTable::CFieldInfo;
using Sys = CAccessSysData_VectorGraph_GraphicsTable;
using Access = CAccessProject_VectorGraphGraphicsTable;
}  // namespace

Access::CAccessProject_VectorGraphGraphicsTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

Access::~CAccessProject_VectorGraphGraphicsTable() = default;

CSysVectorGraph_GraphicsTable* Access::GetDataSet() { return GetDataSetBySelect<CSysVectorGraph_GraphicsTable>(); }

int Access::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

int Access::GetVectorGraph_VectorID(int id, void*& buffer, long& length) {
  return vector_rows::ReadBlob(m_pConnect, Sys::Sql(Sys::kSelectVectorGraph), id, buffer, length);
}

int Access::SetVectorGraph_VectorID(int id, void* buffer, long length) {
  return vector_rows::WriteBlob(m_pConnect, Sys::Sql(Sys::kUpdateVectorGraph), id, buffer, length);
}

int Access::GetVectorName_VectorID(int id, CString& name) {
  return vector_rows::ReadText(m_pConnect, Sys::Sql(Sys::kSelectVectorName), id, name);
}

int Access::DeleteVector_VectorID(int id) { return vector_rows::Run(m_pConnect, Sys::Sql(Sys::kDeleteVectorID), id); }

int Access::GetOwnGangJinVector_VectorID(int id, void*& buffer, long& length) {
  return vector_rows::ReadBlob(m_pConnect, Sys::Sql(Sys::kSelectGangJinVector), id, buffer, length);
}

int Access::SetOwnGangJinVector_VectorID(int id, void* buffer, long length) {
  return vector_rows::WriteBlob(m_pConnect, Sys::Sql(Sys::kUpdateGangJinVector), id, buffer, length);
}

int Access::GetTableCtrl_VectorID(int id, CKTSQLTableCtrl*& cursor) {
  return vector_rows::Open(m_pConnect, Sys::Sql(Sys::kSelectAllInfo_VectorID), id, true, cursor);
}

int Access::GetAllRow_TableCtrl(CKTSQLTableCtrl*& cursor) {
  // This select is for no single diagram, so the 0 only fills the id's place and the flag is
  // false; the select by id passes true.
  return vector_rows::Open(m_pConnect, Sys::Sql(Sys::kSelectAll), 0, false, cursor);
}

int Access::InsertVector(int comType, const CString& name, const CString& /*bz*/, void* drawing, long length,
                         int& newId) {
  // Checked before the transaction starts, so a refused buffer opens none, and the lambda can use
  // m_pConnect without testing it.
  if (!m_pConnect || !vector_rows::Bindable(drawing, length)) return 0;
  // Kept outside the lambda and apart from newId, which is set only once the whole transaction has
  // succeeded.
  int id = 0;
  const int ok = InTransaction([&] {
    int largest = CVectorIDRange::kLastLibraryID;
    if (!m_pConnect->GetTable_ColMaxValue(Field::VectorIndex, Field::table_name, largest)) {
      // Set again after a failed read, so that nothing the call may have left in largest enters
      // the numbering.
      largest = CVectorIDRange::kLastLibraryID;
    }
    id = CVectorIDRange::NextID(largest);
    // An id of 0 means there is no number to give, and nothing is inserted.
    if (!id) return 0;
    // The new id goes into both id and vectorindex. The maximum above is read from vectorindex, so
    // without it there the next insert would arrive at the same number.
    auto cursor = OpenCursor(Sys::Sql(Sys::kInsert));
    if (!cursor) return 0;
    // gangjinvector stays unbound: the new row's own-rebar bytes are NULL.
    const bool bound = cursor->BindAsInterger(Field::id_Idx + 1, id) &&
                       cursor->BindAsInterger(Field::comtype_Idx + 1, comType) &&
                       cursor->BindAsInterger(Field::VectorIndex_Idx + 1, id) &&
                       cursor->BindAsString(Field::VectorGraphName_Idx + 1, name) &&
                       cursor->BindAsBlob(Field::VectorGraph_Idx + 1, drawing, static_cast<int>(length));
    // One failed bind stops the chain and skips the update, so no row is written with a value
    // missing by accident.
    return bound && cursor->Update() ? 1 : 0;
  });
  if (!ok) return 0;
  newId = id;
  return 1;
}
