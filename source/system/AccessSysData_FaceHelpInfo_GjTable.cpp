/*
 * Reads the help texts of rebar components, either the whole table or the rows of one type and
 * column name. The filtered GetDataSet takes its text from BuildSql, binds both values and fills a
 * new set, which it returns to the caller. There is no query by type alone.
 */
#include "AccessSysData_FaceHelpInfo_GjTable.h"

#include "SysTableSql.h"

// ---- CSysFaceHelpInfo_GjTable

IMPLEMENT_DYNCREATE(CSysFaceHelpInfo_GjTable, CSQLDataSet)

const int CSysFaceHelpInfo_GjTable::CTableData::cur_version = 1;

CSysFaceHelpInfo_GjTable::CSysFaceHelpInfo_GjTable() = default;

CSysFaceHelpInfo_GjTable::~CSysFaceHelpInfo_GjTable() = default;

// ---- CAccessSysData_FaceHelpInfo_GjTable

namespace {
using Schema = CSysFaceHelpInfo_GjTable;
using Field = CSysFaceHelpInfo_GjTable::CFieldInfo;
using Access = CAccessSysData_FaceHelpInfo_GjTable;
}  // namespace

Access::CAccessSysData_FaceHelpInfo_GjTable() = default;

Access::~CAccessSysData_FaceHelpInfo_GjTable() = default;

std::wstring Access::BuildSql(int n) {
  switch (n) {
    case kSelectAll:
      return SelectAllSql<Schema>();
    // This statement has number 1 here but 2 in the accessor of "facehelpinfo", so GetSql(2) gives
    // empty text for this table.
    case kSelectByTypeAndColumn:
      return systable::SelectWhereSql<Schema>(Field::comtype + L" = ? and " + Field::colname + L" = ?");
    default:
      return std::wstring();
  }
}

NDataModelDataSet* Access::GetDataSet() { return GetDataSetByCursor<Schema>(Sql(kSelectAll), true); }

NDataModelDataSet* Access::GetDataSet(int comtype, const CString& colname) {
  auto cursor = OpenCursor(Sql(kSelectByTypeAndColumn));
  if (!cursor) return nullptr;
  cursor->BindAsInterger(1, comtype);
  cursor->BindAsString(2, colname);
  return systable::FillFromCursor<Schema>(*cursor);
}

CSysFaceHelpInfo_GjTable* Access::GetEmptyDataSet() { return EmptyDataSet<Schema>(false, false); }
