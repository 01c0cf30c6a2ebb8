/*
 * Supplies the statements of the "csflib" table and turns their results into data sets. The
 * statement numbers lead through BuildSql, and the option query is built and run by helpers in
 * csflib_detail that work on whatever select and empty set they are given.
 */
#include "AccessSysData_CsflibTable.h"

#include "OptionLibrary.h"

// ---- CSysCsflibTable

IMPLEMENT_DYNCREATE(CSysCsflibTable, CSQLDataSet)

const int CSysCsflibTable::CTableData::cur_version = 1;

CSysCsflibTable::CSysCsflibTable() = default;

CSysCsflibTable::~CSysCsflibTable() = default;

// ---- CAccessSysData_CsflibTable

CAccessSysData_CsflibTable::CAccessSysData_CsflibTable() { TryUpdateTableField(); }

CAccessSysData_CsflibTable::~CAccessSysData_CsflibTable() = default;

std::wstring CAccessSysData_CsflibTable::BuildSql(int n) {
  switch (n) {
    case kSelectAll:
      return SelectAllSql<CSysCsflibTable>();
    case kSelectTypeName:
      return csflib_detail::SelectTypeNameSql(SelectAllSql<CSysCsflibTable>());
    // An unknown number gives empty text instead of a statement.
    default:
      return std::wstring();
  }
}

NDataModelDataSet* CAccessSysData_CsflibTable::GetDataSet() {
  return GetDataSetByCursor<CSysCsflibTable>(Sql(kSelectAll), false);
}

CSysCsflibTable* CAccessSysData_CsflibTable::GetEmptyDataSet() { return EmptyDataSet<CSysCsflibTable>(false, false); }

NDataModelDataSet* CAccessSysData_CsflibTable::GetLibDataSet(int comtype, const CString& parmname) {
  // The connection is dereferenced in the next statement, so this test must stay ahead of it.
  if (!m_pConnect) return nullptr;
  return csflib_detail::FillLibDataSet(*m_pConnect, EmptyDataSet<CSysCsflibTable>(true, true),
                                       Sql(kSelectTypeName), comtype, parmname);
}
