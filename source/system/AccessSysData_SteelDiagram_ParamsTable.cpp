/*
 * Builds the statement texts for the parameter names of a steel shape and reads them from the
 * system table. BuildSql turns a statement number into its text; the readers open a cursor on it
 * and, where they serve one shape, bind the shape id at parameter 1 before the first row is
 * fetched. The GetSteeldiagramParms that returns text calls the one that fills an array, so both
 * give the same names in the same order.
 */
#include "AccessSysData_SteelDiagram_ParamsTable.h"

#include "CTiming.h"
#include "SQLConst.h"
#include "SysTableSql.h"

// ---- CSysSteelDiagram_ParamsTable

IMPLEMENT_DYNCREATE(CSysSteelDiagram_ParamsTable, CSQLDataSet)

const int CSysSteelDiagram_ParamsTable::CTableData::cur_version = 1;

CSysSteelDiagram_ParamsTable::CSysSteelDiagram_ParamsTable() = default;

CSysSteelDiagram_ParamsTable::~CSysSteelDiagram_ParamsTable() = default;

// ---- CAccessSysData_SteelDiagram_ParamsTable

namespace {
using Schema = CSysSteelDiagram_ParamsTable;
using Field = CSysSteelDiagram_ParamsTable::CFieldInfo;
using Access = CAccessSysData_SteelDiagram_ParamsTable;
}  // namespace

Access::CAccessSysData_SteelDiagram_ParamsTable() = default;

Access::~CAccessSysData_SteelDiagram_ParamsTable() = default;

std::wstring Access::BuildSql(int n) {
  switch (n) {
    case kSelectAll:
      return SelectAllSql<Schema>();
    case kSelectOfShape:
      // The order clause is passed as the tail because SelectWhereSql appends that after the
      // finished condition. Without it the rows would come in no promised order, and the callers
      // rely on sdid order.
      return systable::SelectWhereSql<Schema>(Field::id + L" = ?", CString(SQLConst::OrderBy) + Field::sdid);
    case kNamesOfShape:
      return (CString(SQLConst::Select) + Field::parmName + SQLConst::From + Field::table_name + SQLConst::Where +
              Field::id + L" = ?" + SQLConst::OrderBy + Field::sdid + SQLConst::Semicolon)
          .str();
    default:
      return std::wstring();
  }
}

NDataModelDataSet* Access::GetDataSet() { return GetDataSetByCursor<Schema>(Sql(kSelectAll), true); }

NDataModelDataSet* Access::GetEmptyDataSet() { return EmptyDataSet<Schema>(false, false); }

NDataModelDataSet* Access::Get_SteelJTParms_DataSet(int id) {
  CTiming timing(L"CAccessSysData_SteelDiagram_ParamsTable::Get_SteelJTParms_DataSet", true,
                 L"CAccessSysData_SteelDiagram_ParamsTable", false);
  auto cursor = OpenCursor(Sql(kSelectOfShape));
  if (!cursor) return nullptr;
  cursor->BindAsInterger(1, id);
  return systable::FillFromCursor<Schema>(*cursor);
}

void Access::GetSteeldiagramParms(int id, CStringArray& names) {
  // The select of whole rows serves here too, since the name is fetched by its column name and not
  // by a position.
  auto cursor = OpenCursor(Sql(kSelectOfShape));
  if (!cursor) return;
  cursor->BindAsInterger(1, id);
  CString name;
  while (cursor->TableNextRow()) {
    // Cleared for each row, so a read that leaves name untouched adds an empty text and not the
    // name of the row before.
    name.Empty();
    cursor->GetAsString(Field::parmName, name);
    names.Add(name);
  }
}

CString Access::GetSteeldiagramParms(int id) {
  CStringArray names;
  GetSteeldiagramParms(id, names);
  CString joined;
  for (INT_PTR i = 0; i < names.GetSize(); ++i) {
    // The bar goes before each name but the first: "a", "b", "c" give "a|b|c", and a single name
    // gets no bar.
    if (i > 0) joined += SQLConst::Bar;
    joined += names[i];
  }
  return joined;
}
