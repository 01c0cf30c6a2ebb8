/*
 * Reads help texts from one table, either all of them or those of a component type, optionally
 * narrowed to one column name. BuildSql supplies the statement text, and the two filtered
 * GetDataSet overloads open a cursor on it, bind their arguments and fill a new set from the rows.
 * Binding has to come before filling, since the conditions hold only question marks.
 */
#include "AccessSysData_FaceHelpInfoTable.h"

#include "SysTableSql.h"

// ---- CSysFaceHelpInfoTable

IMPLEMENT_DYNCREATE(CSysFaceHelpInfoTable, CSQLDataSet)

const int CSysFaceHelpInfoTable::CTableData::cur_version = 1;

CSysFaceHelpInfoTable::CSysFaceHelpInfoTable() = default;

CSysFaceHelpInfoTable::~CSysFaceHelpInfoTable() = default;

// ---- CAccessSysData_FaceHelpInfoTable

namespace {
using Schema = CSysFaceHelpInfoTable;
using Field = CSysFaceHelpInfoTable::CFieldInfo;
using Access = CAccessSysData_FaceHelpInfoTable;
}  // namespace

Access::CAccessSysData_FaceHelpInfoTable() = default;

Access::~CAccessSysData_FaceHelpInfoTable() = default;

std::wstring Access::BuildSql(int n) {
  switch (n) {
    case kSelectAll:
      return SelectAllSql<Schema>();
    case kSelectByType:
      return systable::SelectWhereSql<Schema>(Field::comtype + L" = ?");
    case kSelectByTypeAndColumn:
      // The type is parameter 1 and the column name parameter 2; a change of order here must be
      // repeated in the bind calls of GetDataSet.
      return systable::SelectWhereSql<Schema>(Field::comtype + L" = ? and " + Field::colname + L" = ?");
    default:
      // An unknown statement number gives empty text.
      return std::wstring();
  }
}

NDataModelDataSet* Access::GetDataSet() { return GetDataSetByCursor<Schema>(Sql(kSelectAll), true); }

NDataModelDataSet* Access::GetDataSet(int comtype) {
  auto cursor = OpenCursor(Sql(kSelectByType));
  if (!cursor) return nullptr;
  cursor->BindAsInterger(1, comtype);
  return systable::FillFromCursor<Schema>(*cursor);
}

NDataModelDataSet* Access::GetDataSet(int comtype, const CString& colname) {
  auto cursor = OpenCursor(Sql(kSelectByTypeAndColumn));
  if (!cursor) return nullptr;
  cursor->BindAsInterger(1, comtype);
  cursor->BindAsString(2, colname);
  return systable::FillFromCursor<Schema>(*cursor);
}

CSysFaceHelpInfoTable* Access::GetEmptyDataSet() { return EmptyDataSet<Schema>(false, false); }
