/*
 * Turns the stored variable list of a component type into plain values or into name and value
 * rows. One GetVariables overload fetches the list as text; the array overload and
 * GetVariableDataSet both send that text through ForEachVariable, so they accept the same items in
 * the same order.
 */
#include "AccessSysData_SpecialVariableTable.h"

#include <memory>

#include "KtMfcFun.h"
#include "KtParmListDataSets.h"
#include "SQLConst.h"

// ---- CSysSpecialVariableTable

IMPLEMENT_DYNCREATE(CSysSpecialVariableTable, CSQLDataSet)

const int CSysSpecialVariableTable::CTableData::cur_version = 1;

CSysSpecialVariableTable::CSysSpecialVariableTable() = default;

CSysSpecialVariableTable::~CSysSpecialVariableTable() = default;

// ---- CAccessSysData_SpecialVariableTable

namespace {
using Schema = CSysSpecialVariableTable;
using Field = CSysSpecialVariableTable::CFieldInfo;
using Access = CAccessSysData_SpecialVariableTable;

// Calls take(value, name) for each two-part item of the list, in order.
template <typename Take>
void ForEachVariable(const CString& list, Take take) {
  // For example "12|B;x;7|H" calls take with 12 and B, then with 7 and H; "x" has one part and is
  // skipped, as an item with three parts would be.
  CStringArray items;
  KtMfc::Fun::SplitCString(list, items, L';');
  CStringArray parts;
  for (INT_PTR i = 0; i < items.GetSize(); ++i) {
    KtMfc::Fun::SplitCString(items[i], parts, L'|');
    if (parts.GetSize() == 2) take(parts[0], parts[1]);
  }
}
}  // namespace

Access::CAccessSysData_SpecialVariableTable() = default;

Access::~CAccessSysData_SpecialVariableTable() = default;

std::wstring Access::BuildSql(int n) {
  switch (n) {
    case kSelectAll:
      return SelectAllSql<Schema>();
    case kVariablesByType:
      return (CString(SQLConst::Select) + Field::variables + SQLConst::From + Field::table_name + SQLConst::Where +
              Field::comtype + L" = ?" + SQLConst::Semicolon)
          .str();
    default:
      return std::wstring();
  }
}

NDataModelDataSet* Access::GetDataSet() { return GetDataSetByCursor<Schema>(Sql(kSelectAll), true); }

CString Access::GetVariables(const int& comtype) {
  // The list stays empty on each failing path, which the callers below treat as a type without
  // variables.
  CString list;
  auto cursor = OpenCursor(Sql(kVariablesByType));
  if (!cursor) return list;
  cursor->BindAsInterger(1, comtype);
  if (cursor->TableNextRow()) cursor->GetAsString(0, list);
  return list;
}

void Access::GetVariables(const int& comtype, CStringArray& values) {
  ForEachVariable(GetVariables(comtype), [&](const CString& value, const CString&) { values.Add(value); });
}

NDataModelDataSet* Access::GetVariableDataSet(const int& comtype) {
  // The smart pointer frees the set should filling it throw; release hands it to the caller at the
  // end.
  std::unique_ptr<NDataModelDataSet> dataSet(CNameValue_Com::GetDataSet());
  ForEachVariable(GetVariables(comtype), [&](const CString& value, const CString& name) {
    // The stored order is value before name, so the fields are set by column name, both in the row
    // InsertRow returned.
    const int row = dataSet->InsertRow(0);
    dataSet->SetAsString(CNameValue_Com::name, row, name);
    dataSet->SetAsString(CNameValue_Com::value, row, value);
  });
  return dataSet.release();
}
