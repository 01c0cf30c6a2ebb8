#include "AccessQDData_QDAttTable.h"

#include <memory>

IMPLEMENT_DYNCREATE(CQDAttTable, CSQLDataSet)

CAccessQDData_QDAttTable::CAccessQDData_QDAttTable() {
  m_pConnect = Connection(CKtDataBase::DB_QDData);
  TryUpdateTableField();
}

CAccessQDData_QDAttTable::~CAccessQDData_QDAttTable() = default;

std::wstring CAccessQDData_QDAttTable::BuildSql(int n) {
  if (n != kSelectByNumber) return std::wstring();
  CQDAttTable schema;
  schema.InitFieldStr();
  schema.SetWhere(CQDAttTable::CFieldInfo::m_qdnumber + L"=?");
  std::wstring sql;
  CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, &schema, sql);
  return sql;
}

int CAccessQDData_QDAttTable::GetDataSet_QDNumber(const CString& qdNumber, CSQLDataSet*& dataSet) {
  if (!m_pConnect) return 0;
  dataSet = nullptr;
  auto set = std::make_unique<CQDAttTable>();
  set->InitFieldStr();
  m_pConnect->RegSQLCtrl(set.get());
  auto cursor = OpenCursor(Sql(kSelectByNumber));
  if (!cursor) return 0;
  cursor->BindAsString(1, qdNumber);
  if (!cursor->GetDataSet(set.get())) return 0;
  dataSet = set.release();
  return 1;
}
