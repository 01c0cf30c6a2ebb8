/*
 * Keeps the links between component and rebar diagrams on the project connection, with the
 * statement texts of the system table's accessor. Lookups go to the shared graphmap_lookup
 * functions with this connection, while Insert and DeleteInfo bind and run their statements here.
 */
#include "AccessProject_GraphMapTable.h"

#include <climits>

#include "GraphMapLookups.h"

namespace {

using Field = CSysGraphMapTable::CFieldInfo;
using Sys = CAccessSysData_GraphMapTable;
using Access = CAccessProject_GraphMapTable;

CString IdText(int id) {
  CString text;
  text.Format(L"%d", id);
  return text;
}

}  // namespace

Access::CAccessProject_GraphMapTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

Access::~CAccessProject_GraphMapTable() = default;

int Access::Insert(int vqId, int gjId) {
  return InTransaction([&] {
    int largest = 0;
    // A failed read counts as 0, so the first link gets id 1.
    if (!m_pConnect->GetTable_ColMaxValue(Field::ID, Field::table_name, largest)) largest = 0;
    // The largest int has no successor: adding 1 would overflow, so the insert is refused.
    if (largest == INT_MAX) return 0;
    // Field positions count from 0 and statement parameters from 1, hence the + 1 in each bind.
    auto cursor = OpenCursor(Sys::Sql(Sys::kInsert));
    if (!cursor) return 0;
    // The diagram columns are TEXT: the ids go in as their decimal texts.
    const bool bound = cursor->BindAsInterger(Field::ID_Idx + 1, largest + 1) &&
                       cursor->BindAsString(Field::VectorIndex_Idx + 1, IdText(vqId)) &&
                       cursor->BindAsString(Field::GraphicsVectorIndex_Idx + 1, IdText(gjId));
    return bound && cursor->Update() ? 1 : 0;
  });
}

int Access::GetVQVectorID(int gjId) { return graphmap_lookup::VQVectorID(m_pConnect, gjId); }

int Access::GetGraphicsVectorID(int vqId) { return graphmap_lookup::GraphicsVectorID(m_pConnect, vqId); }

int Access::FindGJVectorList(const int& gjId, CString& list) {
  return graphmap_lookup::FindGJVectorList(m_pConnect, gjId, list);
}

// -1 is the lookup's answer for no link, so any other value means the diagram has one.
int Access::FindVQVector(const int& vqId) { return GetGraphicsVectorID(vqId) != -1 ? 1 : 0; }

int Access::GetGJVectorList_VQVectorID(int vqId, CString& list) {
  return graphmap_lookup::GJVectorList(m_pConnect, vqId, list);
}

int Access::DeleteInfo(int vqId) {
  auto cursor = OpenCursor(Sys::Sql(Sys::kDeleteVectorIndex));
  // Bound as text like the stored ids: 12 is looked for as "12".
  if (!cursor || !cursor->BindAsString(1, IdText(vqId))) return 0;
  return cursor->Update() ? 1 : 0;
}
