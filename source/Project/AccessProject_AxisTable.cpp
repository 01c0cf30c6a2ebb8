#include "AccessProject_AxisTable.h"

// ---- CProject_AxisTable

IMPLEMENT_DYNCREATE(CProject_AxisTable, CSQLDataSet)

const CString CProject_AxisTable::CFieldInfo::table_name = L"axis";
const CString CProject_AxisTable::CFieldInfo::id = L"id";
const CString CProject_AxisTable::CFieldInfo::type = L"type";
const CString CProject_AxisTable::CFieldInfo::name = L"name";
const CString CProject_AxisTable::CFieldInfo::axisxml = L"axisxml";

int CProject_AxisTable::InitFieldStr() {
  AddField(CFieldInfo::id, FieldType_Integer, 0);
  AddField(CFieldInfo::type, FieldType_Text, 0);
  AddField(CFieldInfo::name, FieldType_Text, 0);
  AddField(CFieldInfo::axisxml, FieldType_Text, 0);
  SetFieldPK(GetColNum(CFieldInfo::id), 1);
  SetTableName(CFieldInfo::table_name);
  return GetFieldCount();
}

// ---- CAccessProject_AxisTable

CAccessProject_AxisTable::CAccessProject_AxisTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_AxisTable::~CAccessProject_AxisTable() = default;

std::wstring CAccessProject_AxisTable::GetSql(int n) {
  std::wstring sql;
  if (n == 0) {
    CProject_AxisTable schema;
    schema.InitFieldStr();
    CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, &schema, sql);
  }
  return sql;
}

CProject_AxisTable* CAccessProject_AxisTable::GetDataSet() {
  return GetDataSetByCursor<CProject_AxisTable>(CachedSql<CAccessProject_AxisTable, kSqlCount>(0), true);
}

int CAccessProject_AxisTable::SaveDataSet(CSQLDataSet*& dataSet) { return SaveSQLDataSet(dataSet); }
