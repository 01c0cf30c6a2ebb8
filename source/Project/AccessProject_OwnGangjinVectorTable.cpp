#include "AccessProject_OwnGangjinVectorTable.h"

#include <climits>
#include <memory>

#include "KtSpecialDataSetOpr.h"
#include "SQLConst.h"

// ---- CProject_OwnGangjinVectorTable

IMPLEMENT_DYNCREATE(CProject_OwnGangjinVectorTable, CSQLDataSet)

const CString CProject_OwnGangjinVectorTable::CFieldInfo::table_name = L"ownganjinvector";
const CString CProject_OwnGangjinVectorTable::CFieldInfo::id = L"id";
const CString CProject_OwnGangjinVectorTable::CFieldInfo::gangjinvectorgraph = L"ganjinvectorgraph";

int CProject_OwnGangjinVectorTable::InitFieldStr() {
  AddField(CFieldInfo::id, FieldType_Integer, 0);
  AddField(CFieldInfo::gangjinvectorgraph, FieldType_Text, 0);
  SetUpdateAsBlobFiled(CFieldInfo::gangjinvectorgraph, 1);
  SetFieldPK(GetColNum(CFieldInfo::id), 1);
  SetTableName(CFieldInfo::table_name);
  return GetFieldCount();
}

// ---- CAccessProject_OwnGangjinVectorTable

namespace {
using VectorField = CProject_OwnGangjinVectorTable::CFieldInfo;
using Access = CAccessProject_OwnGangjinVectorTable;

const std::wstring& VectorSql(int n) { return CachedSql<Access, Access::kSqlCount>(n); }
}  // namespace

const std::wstring& Access::SQLInfo::m_strSelectOwnGangJin_Sql() { return VectorSql(m_iSelectOwnGangJin_Sql); }
const std::wstring& Access::SQLInfo::m_strUpdateOwnGangJin_Sql() { return VectorSql(m_iUpdateOwnGangJin_Sql); }
const std::wstring& Access::SQLInfo::m_strInsertOwnGangJin_Sql() { return VectorSql(m_iInsertOwnGangJin_Sql); }
const std::wstring& Access::SQLInfo::m_strDeleteOwnGangJin_Sql() { return VectorSql(m_iDeleteOwnGangJin_Sql); }

Access::CAccessProject_OwnGangjinVectorTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

Access::~CAccessProject_OwnGangjinVectorTable() = default;

std::wstring Access::GetSQL(int n) {
  std::wstring sql;
  switch (n) {
    case SQLInfo::m_iSelectOwnGangJin_Sql:
      sql = (CString(SQLConst::Select) + VectorField::gangjinvectorgraph + SQLConst::From + VectorField::table_name +
             SQLConst::Where + VectorField::id + L"=?")
                .str();
      break;
    case SQLInfo::m_iUpdateOwnGangJin_Sql:
      sql = (CString(SQLConst::Update) + VectorField::table_name + SQLConst::Set + VectorField::gangjinvectorgraph +
             L"=?" + SQLConst::Where + VectorField::id + L"=?")
                .str();
      break;
    case SQLInfo::m_iInsertOwnGangJin_Sql: {
      CProject_OwnGangjinVectorTable schema;
      schema.InitFieldStr();
      CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Insert, &schema, sql);
      break;
    }
    case SQLInfo::m_iDeleteOwnGangJin_Sql:
      sql = (CString(SQLConst::Delete) + SQLConst::From + VectorField::table_name + SQLConst::Where + VectorField::id +
             L"=?")
                .str();
      break;
    default:
      break;
  }
  return sql;
}

int Access::GetOwnGangjinVector(int id, void*& buffer, long& length) {
  auto cursor = OpenCursor(VectorSql(SQLInfo::m_iSelectOwnGangJin_Sql));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, id);
  if (!cursor->TableNextRow()) return 0;
  BYTE* bytes = nullptr;
  int size = 0;
  if (!cursor->GetBlob(0, bytes, size)) return 0;
  buffer = bytes;
  length = size;
  return 1;
}

int Access::SetOwnGangJinVector(int id, void* buffer, long length) {
  if (!m_pConnect) return 0;
  // The cursor binds at most INT_MAX bytes.
  if (length < 0 || length > INT_MAX || (!buffer && length > 0)) return 0;
  void* stored = nullptr;
  long storedLength = 0;
  const bool exists = GetOwnGangjinVector(id, stored, storedLength) != 0;
  delete[] static_cast<BYTE*>(stored);

  std::unique_ptr<CKTSQLTableCtrl> cursor;
  if (exists) {
    cursor = OpenCursor(VectorSql(SQLInfo::m_iUpdateOwnGangJin_Sql));
    if (!cursor) return 0;
    cursor->BindAsBlob(1, buffer, static_cast<int>(length));
    cursor->BindAsInterger(2, id);
  } else {
    cursor = OpenCursor(VectorSql(SQLInfo::m_iInsertOwnGangJin_Sql));
    if (!cursor) return 0;
    cursor->BindAsInterger(1, id);
    cursor->BindAsBlob(2, buffer, static_cast<int>(length));
  }
  return cursor->Update();
}

int Access::RemoveOwnGangJinVector(int id) {
  auto cursor = OpenCursor(VectorSql(SQLInfo::m_iDeleteOwnGangJin_Sql));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, id);
  return cursor->Update();
}

int Access::RemoveOwnGangJinVector(const CUIntArray& ids) {
  if (!m_pConnect) return 0;
  CString sql;
  sql.Format(L"delete from %s where %s in (%s)", VectorField::table_name, VectorField::id, GetIDArrStr(ids));
  return m_pConnect->ExecuteSQL(sql) ? 1 : 0;
}

CProject_OwnGangjinVectorTable* Access::GetDataSet() { return GetDataSetBySelect<CProject_OwnGangjinVectorTable>(); }
