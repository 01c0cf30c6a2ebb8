#include "AccessProject_QtgjTable.h"

#include <memory>

// ---- CProject_QtgjTable

IMPLEMENT_DYNCREATE(CProject_QtgjTable, CSQLDataSet)

const CString CProject_QtgjTable::CFieldInfo::comtype = L"comtype";
const CString CProject_QtgjTable::CFieldInfo::showname = L"showname";
const CString CProject_QtgjTable::CFieldInfo::qtgj = L"qtgj";
const CString CProject_QtgjTable::CTableData::table_name = L"qtgj";
const int CProject_QtgjTable::CTableData::cur_version = 1;

int CProject_QtgjTable::InitFieldStr() {
  AddField(CFieldInfo::comtype, FieldType_Integer, 0);
  AddField(CFieldInfo::showname, FieldType_Text, 0);
  AddField(CFieldInfo::qtgj, FieldType_Text, 0);
  SetFieldPK(GetColNum(CFieldInfo::comtype), 1);
  SetTableName(CTableData::table_name);
  return GetFieldCount();
}

// ---- CAccessProject_QtgjTable

namespace {
using QtgjField = CProject_QtgjTable::CFieldInfo;

const std::wstring& QtgjSql(int n) { return CachedSql<CAccessProject_QtgjTable, CAccessProject_QtgjTable::kSqlCount>(n); }
}  // namespace

CAccessProject_QtgjTable::CAccessProject_QtgjTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_QtgjTable::~CAccessProject_QtgjTable() = default;

std::wstring CAccessProject_QtgjTable::GetSql(int n) {
  std::wstring sql;
  if (n == 0) {
    CProject_QtgjTable schema;
    schema.InitFieldStr();
    CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, &schema, sql);
  }
  return sql;
}

CProject_QtgjTable* CAccessProject_QtgjTable::GetDataSet() {
  if (!m_pConnect) return nullptr;
  std::unique_ptr<CKTSQLTableCtrl> cursor = OpenCursor(QtgjSql(0));
  auto dataSet = std::make_unique<CProject_QtgjTable>();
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

int CAccessProject_QtgjTable::Insert(NDataModelDataSet* dataSet, int comType, const CString& showName,
                                     const CString& qtgj) {
  if (!dataSet) return 0;
  const int row = dataSet->InsertRow(0);
  dataSet->SetAsInteger(QtgjField::comtype, row, comType);
  dataSet->SetAsString(QtgjField::showname, row, showName);
  dataSet->SetAsString(QtgjField::qtgj, row, qtgj);
  return row;
}
