#include "ExampleTable.h"

#include "KtSpecialDataSetOpr.h"
#include "SQLConst.h"
#include "ktcommon.h"

// ---- CProject_ExampleTable

IMPLEMENT_DYNCREATE(CProject_ExampleTable, CSQLDataSet)

const CString CProject_ExampleTable::CFieldInfo::table_name = L"example";
const CString CProject_ExampleTable::CFieldInfo::id = L"id";
const CString CProject_ExampleTable::CFieldInfo::floorid = L"floorid";
const CString CProject_ExampleTable::CFieldInfo::name = L"name";
const CString CProject_ExampleTable::CFieldInfo::code = L"code";
const CString CProject_ExampleTable::CFieldInfo::ratio = L"ratio";
const CString CProject_ExampleTable::CFieldInfo::data = L"data";
int CProject_ExampleTable::CFieldInfo::id_Idx = -1;
int CProject_ExampleTable::CFieldInfo::floorid_Idx = -1;
int CProject_ExampleTable::CFieldInfo::name_Idx = -1;
int CProject_ExampleTable::CFieldInfo::code_Idx = -1;
int CProject_ExampleTable::CFieldInfo::ratio_Idx = -1;
int CProject_ExampleTable::CFieldInfo::data_Idx = -1;
const int CProject_ExampleTable::CTableData::cur_version = 1;

int CProject_ExampleTable::InitFieldStr() {
  AddField(CFieldInfo::id, FieldType_Integer, 0);
  AddField(CFieldInfo::floorid, FieldType_Integer, 0);
  AddField(CFieldInfo::name, FieldType_Text, 0);
  AddField(CFieldInfo::code, FieldType_FixedText, 32);
  AddField(CFieldInfo::ratio, FieldType_Double, 0);
  AddField(CFieldInfo::data, FieldType_Text, 0);
  SetUpdateAsBlobFiled(CFieldInfo::data, 1);
  SetFieldPK(GetColNum(CFieldInfo::id), 1);
  SetTableName(CFieldInfo::table_name);
  CFieldInfo::id_Idx = GetFieldIndex(CFieldInfo::id);
  CFieldInfo::floorid_Idx = GetFieldIndex(CFieldInfo::floorid);
  CFieldInfo::name_Idx = GetFieldIndex(CFieldInfo::name);
  CFieldInfo::code_Idx = GetFieldIndex(CFieldInfo::code);
  CFieldInfo::ratio_Idx = GetFieldIndex(CFieldInfo::ratio);
  CFieldInfo::data_Idx = GetFieldIndex(CFieldInfo::data);
  return GetFieldCount();
}

int CProject_ExampleTable::GetCreateIndexSQL(CStringArray& fields, CString& indexName) {
  fields.Add(CFieldInfo::floorid);
  fields.Add(CFieldInfo::name);
  indexName = CFieldInfo::table_name + L"_Index";
  return 1;
}

// ---- CAccessProject_ExampleTable

namespace {
using ExampleField = CProject_ExampleTable::CFieldInfo;

const std::wstring& ExampleSql(int n) { return CachedSql<CAccessProject_ExampleTable, CAccessProject_ExampleTable::kSqlCount>(n); }
}  // namespace

CAccessProject_ExampleTable::CAccessProject_ExampleTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
  CreateTableIfMissing<CProject_ExampleTable>();
}

CAccessProject_ExampleTable::~CAccessProject_ExampleTable() = default;

std::wstring CAccessProject_ExampleTable::GetSql(int n) {
  std::wstring sql;
  switch (n) {
    case 0:
    case 1: {
      CProject_ExampleTable schema;
      schema.InitFieldStr();
      CConnect_sqlite::BuildSQL(n == 0 ? CKTSQLBaseCtrl::SQLType_Select : CKTSQLBaseCtrl::SQLType_Insert, &schema, sql);
      break;
    }
    case 2:
      sql = (CString(SQLConst::Update) + ExampleField::table_name + SQLConst::Set + ExampleField::name + L"=?" +
             SQLConst::Where + ExampleField::id + L"=?")
                .str();
      break;
    case 3:
      sql = (CString(SQLConst::Delete) + SQLConst::From + ExampleField::table_name + SQLConst::Where + ExampleField::id +
             SQLConst::In + L"(" + SQLConst::TextFormat + L")")
                .str();
      break;
    case 4:
      sql = (CString(SQLConst::Select) + ExampleField::name + SQLConst::From + ExampleField::table_name +
             SQLConst::Where + ExampleField::id + L"=?")
                .str();
      break;
    default:
      break;
  }
  return sql;
}

CProject_ExampleTable* CAccessProject_ExampleTable::GetDataSet() { return GetDataSetBySelect<CProject_ExampleTable>(); }

CProject_ExampleTable* CAccessProject_ExampleTable::GetDataSet(int floorId) {
  CString where;
  where.Format(L"%s=%d", ExampleField::floorid, floorId);
  return GetDataSetBySelect<CProject_ExampleTable>(where);
}

CProject_ExampleTable* CAccessProject_ExampleTable::GetEmptyDataSet() {
  return EmptyDataSet<CProject_ExampleTable>(true, true);
}

int CAccessProject_ExampleTable::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

int CAccessProject_ExampleTable::InsertInfo(int floorId, const CString& name) {
  int maxId = 0;
  if (!m_pConnect || !m_pConnect->GetTable_ColMaxValue(ExampleField::id, ExampleField::table_name, maxId)) return -1;
  auto cursor = OpenCursor(ExampleSql(1));
  if (!cursor) return -1;
  const int id = maxId + 1;
  cursor->BindAsInterger(ExampleField::id_Idx + 1, id);
  cursor->BindAsInterger(ExampleField::floorid_Idx + 1, floorId);
  cursor->BindAsString(ExampleField::name_Idx + 1, name);
  cursor->BindAsString(ExampleField::code_Idx + 1, CString());
  cursor->BindAsDouble(ExampleField::ratio_Idx + 1, 0.0);
  cursor->BindAsBlob(ExampleField::data_Idx + 1, nullptr, 0);
  return cursor->Update() ? id : -1;
}

int CAccessProject_ExampleTable::UpdateName(int id, const CString& name) {
  auto cursor = OpenCursor(ExampleSql(2));
  if (!cursor) return 0;
  cursor->BindAsString(1, name);
  cursor->BindAsInterger(2, id);
  return cursor->Update();
}

int CAccessProject_ExampleTable::DeleteInfo(const CUIntArray& ids) {
  std::wstring sql;
  ktcommon::format(sql, ExampleSql(3), GetIDArrStr(ids));
  auto cursor = OpenCursor(sql);
  return cursor ? cursor->Update() : 0;
}

CString CAccessProject_ExampleTable::GetName(int id) {
  auto cursor = OpenCursor(ExampleSql(4));
  CString name;
  if (!cursor) return name;
  cursor->BindAsInterger(1, id);
  if (cursor->TableNextRow()) cursor->GetAsString(0, name);
  return name;
}

// ---- CSysExampleTable

IMPLEMENT_DYNCREATE(CSysExampleTable, CSysDataTable)

const CString CSysExampleTable::CFieldInfo::table_name = L"example_sys";
const CString CSysExampleTable::CFieldInfo::id = L"id";
const CString CSysExampleTable::CFieldInfo::text = L"text";
int CSysExampleTable::CFieldInfo::idx_step = -1;
const int CSysExampleTable::CFieldInfo::id_Idx = ++idx_step;
const int CSysExampleTable::CFieldInfo::text_Idx = ++idx_step;

int CSysExampleTable::InitFieldStr() {
  AddField(CFieldInfo::id, FieldType_Integer, 0);
  AddField(CFieldInfo::text, FieldType_FixedText, 50);
  SetFieldPK(GetColNum(CFieldInfo::id), 1);
  SetTableName(CFieldInfo::table_name);
  return GetFieldCount();
}

// ---- CAccessSysData_ExampleTable

std::wstring CAccessSysData_ExampleTable::GetSql(int n) {
  std::wstring sql;
  if (n == 0) {
    CSysExampleTable schema;
    schema.InitFieldStr();
    CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, &schema, sql);
  }
  return sql;
}

CSysExampleTable* CAccessSysData_ExampleTable::GetDataSet() {
  return GetDataSetByCursor<CSysExampleTable>(CachedSql<CAccessSysData_ExampleTable, kSqlCount>(0), true);
}

CSysExampleTable* CAccessSysData_ExampleTable::GetEmptyDataSet() { return EmptyDataSet<CSysExampleTable>(false, false); }
