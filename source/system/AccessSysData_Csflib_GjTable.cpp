/*
 * Does for "csflib_gj" what the facade of "csflib" does for its table, through the same
 * csflib_detail helpers. Only the schema type differs, so a change to the shared column list or
 * helpers affects both tables.
 */
#include "AccessSysData_Csflib_GjTable.h"

#include "OptionLibrary.h"

// ---- CSysCsflib_GjTable

IMPLEMENT_DYNCREATE(CSysCsflib_GjTable, CSQLDataSet)

const int CSysCsflib_GjTable::CTableData::cur_version = 1;

CSysCsflib_GjTable::CSysCsflib_GjTable() = default;

CSysCsflib_GjTable::~CSysCsflib_GjTable() = default;

// ---- CAccessSysData_Csflib_GjTable

CAccessSysData_Csflib_GjTable::CAccessSysData_Csflib_GjTable() { TryUpdateTableField(); }

CAccessSysData_Csflib_GjTable::~CAccessSysData_Csflib_GjTable() = default;

std::wstring CAccessSysData_Csflib_GjTable::BuildSql(int n) {
  switch (n) {
    case kSelectAll:
      return SelectAllSql<CSysCsflib_GjTable>();
    case kSelectTypeName:
      return csflib_detail::SelectTypeNameSql(SelectAllSql<CSysCsflib_GjTable>());
    default:
      return std::wstring();
  }
}

NDataModelDataSet* CAccessSysData_Csflib_GjTable::GetDataSet() {
  return GetDataSetByCursor<CSysCsflib_GjTable>(Sql(kSelectAll), false);
}

CSysCsflib_GjTable* CAccessSysData_Csflib_GjTable::GetEmptyDataSet() {
  return EmptyDataSet<CSysCsflib_GjTable>(false, false);
}

// CSysDataCsflibGjOpr calls this on a local facade that is destroyed before its caller sees the
// set, so the returned set must not rely on this object staying alive.
NDataModelDataSet* CAccessSysData_Csflib_GjTable::GetLibDataSet(int comtype, const CString& parmname) {
  if (!m_pConnect) return nullptr;
  return csflib_detail::FillLibDataSet(*m_pConnect, EmptyDataSet<CSysCsflib_GjTable>(true, true),
                                       Sql(kSelectTypeName), comtype, parmname);
}
