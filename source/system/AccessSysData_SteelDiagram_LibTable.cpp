/*
 * Reads the tree of steel-shape libraries level by level. The first level has a fixed condition,
 * the children of a node a bound parent id, so a caller walks down by passing the id of a row it
 * received to GetLibDataSetChildLevel.
 */
#include "AccessSysData_SteelDiagram_LibTable.h"

#include "SQLConst.h"
#include "SysTableSql.h"

// ---- CSysSteelDiagram_LibTable

IMPLEMENT_DYNCREATE(CSysSteelDiagram_LibTable, CSQLDataSet)

const int CSysSteelDiagram_LibTable::CTableData::cur_version = 1;

CSysSteelDiagram_LibTable::CSysSteelDiagram_LibTable() = default;

CSysSteelDiagram_LibTable::~CSysSteelDiagram_LibTable() = default;

// ---- CAccessSysData_SteelDiagram_LibTable

namespace {
using Schema = CSysSteelDiagram_LibTable;
using Field = CSysSteelDiagram_LibTable::CFieldInfo;
using Access = CAccessSysData_SteelDiagram_LibTable;
}  // namespace

Access::CAccessSysData_SteelDiagram_LibTable() = default;

Access::~CAccessSysData_SteelDiagram_LibTable() = default;

std::wstring Access::BuildSql(int n) {
  // Shared by both level statements, so that siblings come in a stable order.
  const CString byId = CString(SQLConst::OrderBy) + Field::id;
  switch (n) {
    case kSelectAll:
      return SelectAllSql<Schema>();
    case kFirstLevel:
      // The parent -1 is part of the text, so nothing needs binding and the generic cursor read is
      // enough.
      return systable::SelectWhereSql<Schema>(Field::parentid + L" = -1", byId);
    case kChildLevel:
      return systable::SelectWhereSql<Schema>(Field::parentid + L" = ?", byId);
    default:
      return std::wstring();
  }
}

NDataModelDataSet* Access::GetDataSet() { return GetDataSetByCursor<Schema>(Sql(kSelectAll), true); }

NDataModelDataSet* Access::GetLibDataSetFirstLevel() { return GetDataSetByCursor<Schema>(Sql(kFirstLevel), false); }

NDataModelDataSet* Access::GetLibDataSetChildLevel(int parentid) {
  auto cursor = OpenCursor(Sql(kChildLevel));
  if (!cursor) return nullptr;
  // Binding -1 would select the first level again. A node without children gives a set without
  // rows, not null.
  cursor->BindAsInterger(1, parentid);
  return systable::FillFromCursor<Schema>(*cursor);
}

NDataModelDataSet* Access::GetEmptyDataSet() { return EmptyDataSet<Schema>(false, false); }
