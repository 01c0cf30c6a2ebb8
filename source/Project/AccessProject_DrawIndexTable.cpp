#include "AccessProject_DrawIndexTable.h"

#include "SQLConst.h"

// ---- CProject_DrawIndexTable

IMPLEMENT_DYNCREATE(CProject_DrawIndexTable, CSQLDataSet)

const CString CProject_DrawIndexTable::CFieldInfo::table_name = L"drawindex";
const CString CProject_DrawIndexTable::CFieldInfo::id = L"id";
const CString CProject_DrawIndexTable::CFieldInfo::floorid = L"floorid";
const CString CProject_DrawIndexTable::CFieldInfo::comtype = L"comtype";
const CString CProject_DrawIndexTable::CFieldInfo::name = L"name";
const CString CProject_DrawIndexTable::CFieldInfo::showindex = L"showindex";

int CProject_DrawIndexTable::InitFieldStr() {
  AddField(CFieldInfo::id, FieldType_Integer, 0);
  AddField(CFieldInfo::floorid, FieldType_Integer, 0);
  AddField(CFieldInfo::comtype, FieldType_Integer, 0);
  AddField(CFieldInfo::name, FieldType_Text, 0);
  AddField(CFieldInfo::showindex, FieldType_Integer, 0);
  SetFieldPK(GetColNum(CFieldInfo::id), 1);
  SetTableName(CFieldInfo::table_name);
  return GetFieldCount();
}

// ---- CAccessProject_DrawIndexTable

namespace {
using DrawIndexField = CProject_DrawIndexTable::CFieldInfo;

const std::wstring& DrawIndexSql(int n) {
  return CachedSql<CAccessProject_DrawIndexTable, CAccessProject_DrawIndexTable::kSqlCount>(n);
}
}  // namespace

CAccessProject_DrawIndexTable::CAccessProject_DrawIndexTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_DrawIndexTable::~CAccessProject_DrawIndexTable() = default;

std::wstring CAccessProject_DrawIndexTable::GetSql(int n) {
  std::wstring sql;
  switch (n) {
    case 0: {
      CProject_DrawIndexTable schema;
      schema.InitFieldStr();
      CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, &schema, sql);
      break;
    }
    case 1:
      sql = (CString(SQLConst::Select) + DrawIndexField::comtype + SQLConst::From + DrawIndexField::table_name +
             SQLConst::Where + DrawIndexField::floorid + SQLConst::Equal + SQLConst::Param)
                .str();
      break;
    default:
      break;
  }
  return sql;
}

CProject_DrawIndexTable* CAccessProject_DrawIndexTable::GetDataSet() {
  return GetDataSetByCursor<CProject_DrawIndexTable>(DrawIndexSql(0), true);
}

CProject_DrawIndexTable* CAccessProject_DrawIndexTable::GetFloorID_DataSet(int floorId) {
  CString where;
  where.Format(L"%s=%d", DrawIndexField::floorid, floorId);
  return GetDataSetBySelect<CProject_DrawIndexTable>(where);
}

int CAccessProject_DrawIndexTable::GetDrawIndex_ComTypeArr(int floorId, CUIntArray& comTypes) {
  auto cursor = OpenCursor(DrawIndexSql(1));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, floorId);
  while (cursor->TableNextRow()) {
    int comType = -1;
    if (!cursor->GetAsInterger(0, comType)) comType = -1;
    comTypes.Add(static_cast<UINT>(comType));
  }
  return 1;
}

int CAccessProject_DrawIndexTable::GetTable_MaxID(int& maxId) {
  if (!m_pConnect) return 0;
  return m_pConnect->GetTable_ColMaxValue(DrawIndexField::id, DrawIndexField::table_name, maxId) ? 1 : 0;
}
