/*
 * Loads, extends and saves the rebar entries of the component types as one data set. Reading
 * doubles as set-up: when the select cannot be opened, the table is created from the same set that
 * is then returned empty. Insert changes only the set in memory, so SaveDataSet has to follow.
 */
#include "AccessProject_QtgjTable.h"

#include <memory>

// ---- CProject_QtgjTable

IMPLEMENT_DYNCREATE(CProject_QtgjTable, CSQLDataSet)

const int CProject_QtgjTable::CTableData::cur_version = 1;

// ---- CAccessProject_QtgjTable

namespace {
using QtgjField = CProject_QtgjTable::CFieldInfo;
}  // namespace

CAccessProject_QtgjTable::CAccessProject_QtgjTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_QtgjTable::~CAccessProject_QtgjTable() = default;

std::wstring CAccessProject_QtgjTable::BuildSql(int n) {
  return n == kSelectAll ? SelectAllSql<CProject_QtgjTable>() : std::wstring();
}

CProject_QtgjTable* CAccessProject_QtgjTable::GetDataSet() {
  if (!m_pConnect) return nullptr;
  std::unique_ptr<CKTSQLTableCtrl> cursor = OpenCursor(Sql(kSelectAll));
  auto dataSet = std::make_unique<CProject_QtgjTable>();
  // The columns must be declared before either branch, as both the read and the table creation
  // work from them.
  dataSet->InitFieldStr();
  m_pConnect->RegSQLCtrl(dataSet.get());
  if (cursor) {
    cursor->GetDataSet(dataSet.get());
  } else {
    // No statement means no table. A failed creation is tried again next time.
    m_pConnect->DoCreateSQLTable(dataSet.get());
  }
  return dataSet.release();
}

CProject_QtgjTable* CAccessProject_QtgjTable::GetEmptyDataSet() { return EmptyDataSet<CProject_QtgjTable>(true, false); }

int CAccessProject_QtgjTable::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

// No search is made for an existing row of the same comType, which is the key column; callers keep
// it unique.
int CAccessProject_QtgjTable::Insert(NDataModelDataSet* dataSet, int comType, const CString& showName,
                                     const CString& qtgj) {
  if (!dataSet) return 0;
  const int row = dataSet->InsertRow(0);
  dataSet->SetAsInteger(QtgjField::comtype, row, comType);
  dataSet->SetAsString(QtgjField::showname, row, showName);
  dataSet->SetAsString(QtgjField::qtgj, row, qtgj);
  return row;
}
