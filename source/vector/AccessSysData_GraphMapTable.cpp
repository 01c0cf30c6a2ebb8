/*
 * Supplies the graph map's statement texts and answers its lookups on the accessor's own
 * connection. BuildSql serves the project's accessor as well, which runs the same texts on another
 * connection, so a change to a statement reaches both.
 */
#include "AccessSysData_GraphMapTable.h"

#include "GraphMapLookups.h"
#include "SQLConst.h"

// ---- CSysGraphMapTable

IMPLEMENT_DYNCREATE(CSysGraphMapTable, CSysDataTable)

const int CSysGraphMapTable::CTableData::cur_version = 1;

CSysGraphMapTable::CSysGraphMapTable() = default;

CSysGraphMapTable::~CSysGraphMapTable() = default;

// ---- CAccessSysData_GraphMapTable

namespace {
using Field = CSysGraphMapTable::CFieldInfo;
using Access = CAccessSysData_GraphMapTable;
}  // namespace

Access::CAccessSysData_GraphMapTable() = default;

Access::~CAccessSysData_GraphMapTable() = default;

std::wstring Access::BuildSql(int n) {
  switch (n) {
    case kInsert:
      // Callers bind this insert by field position plus 1, so its parameters must stay in the
      // schema's field order.
      return InsertAllSql<CSysGraphMapTable>();
    case kSelectGraphicsVectorIndex:
      return (CString(SQLConst::Select) + Field::GraphicsVectorIndex + SQLConst::From + Field::table_name +
              SQLConst::Where + Field::VectorIndex + L"=?")
          .str();
    // The parameter is compared with a text column, so callers bind the id as its decimal text.
    case kDeleteVectorIndex:
      return (CString(SQLConst::Delete) + SQLConst::From + Field::table_name + SQLConst::Where + Field::VectorIndex +
              L"=?")
          .str();
    default:
      // An unknown number gives an empty text and not an error.
      return std::wstring();
  }
}

int Access::GetVQVectorID(int gjId) { return graphmap_lookup::VQVectorID(m_pConnect, gjId); }

int Access::GetGraphicsVectorID(int vqId) { return graphmap_lookup::GraphicsVectorID(m_pConnect, vqId); }

int Access::FindGJVectorList(const int& gjId, CString& list) {
  return graphmap_lookup::FindGJVectorList(m_pConnect, gjId, list);
}

// Rests on the lookup giving -1 when the diagram has no link.
int Access::FindVQVector(const int& vqId) { return GetGraphicsVectorID(vqId) != -1 ? 1 : 0; }
