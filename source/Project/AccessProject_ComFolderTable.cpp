#include "AccessProject_ComFolderTable.h"

#include <memory>

#include "SQLConst.h"
#include "WinCrt.h"

// ---- CProject_ComFolderTable

IMPLEMENT_DYNAMIC(CProject_ComFolderTable, CSQLDataSet)

const CString CProject_ComFolderTable::CFieldInfo::table_name = L"comfolder";
const CString CProject_ComFolderTable::CFieldInfo::comfolderid = L"comfolderid";
const CString CProject_ComFolderTable::CFieldInfo::floorid = L"floorid";
const CString CProject_ComFolderTable::CFieldInfo::allowownercom = L"allowownercom";
const CString CProject_ComFolderTable::CFieldInfo::parentid = L"parentid";
const CString CProject_ComFolderTable::CFieldInfo::foldername = L"foldername";
const CString CProject_ComFolderTable::CFieldInfo::imageindex = L"imageindex";
const CString CProject_ComFolderTable::CFieldInfo::selectedindex = L"selectedindex";
const CString CProject_ComFolderTable::CFieldInfo::comtype = L"comtype";
const CString CProject_ComFolderTable::CFieldInfo::allowadduserfolder = L"allowadduserfolder";
const CString CProject_ComFolderTable::CFieldInfo::initcreate = L"initcreate";
const CString CProject_ComFolderTable::CFieldInfo::volume = L"volume";
const CString CProject_ComFolderTable::CFieldInfo::showid = L"showid";

int CProject_ComFolderTable::InitFieldStr() {
  AddField(CFieldInfo::comfolderid, FieldType_Integer, 0);
  AddField(CFieldInfo::floorid, FieldType_Integer, 0);
  AddField(CFieldInfo::allowownercom, FieldType_Integer, 0);
  AddField(CFieldInfo::parentid, FieldType_Integer, 0);
  AddField(CFieldInfo::foldername, FieldType_Text, 0);
  AddField(CFieldInfo::imageindex, FieldType_Integer, 0);
  AddField(CFieldInfo::selectedindex, FieldType_Integer, 0);
  AddField(CFieldInfo::comtype, FieldType_Integer, 0);
  AddField(CFieldInfo::allowadduserfolder, FieldType_Integer, 0);
  AddField(CFieldInfo::initcreate, FieldType_Integer, 0);
  AddField(CFieldInfo::volume, FieldType_Integer, 0);
  AddField(CFieldInfo::showid, FieldType_Integer, 0);
  SetFieldPK(GetColNum(CFieldInfo::comfolderid), 1);
  SetFieldPK(GetColNum(CFieldInfo::floorid), 1);
  SetTableName(CFieldInfo::table_name);
  return GetFieldCount();
}

// ---- CAccessProject_ComFolderTable

namespace {
using FolderField = CProject_ComFolderTable::CFieldInfo;

// Folder ids below this are never handed out.
constexpr int kFolderIdFloor = 100;

const std::wstring& FolderSql(int n) { return CachedSql<CAccessProject_ComFolderTable, CAccessProject_ComFolderTable::kSqlCount>(n); }

// The last stored row of each folder id: one row per folder whatever the floors.
const CString& LastRowPerFolderSql() {
  static const CString sql =
      L" select * from comfolder where rowid in ( select max(rowid) from comfolder group by comfolderid ) order by "
      L"comfolderid ; ";
  return sql;
}
}  // namespace

CAccessProject_ComFolderTable::CAccessProject_ComFolderTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_ComFolderTable::~CAccessProject_ComFolderTable() = default;

std::wstring CAccessProject_ComFolderTable::GetSQL(int n) {
  std::wstring sql;
  CProject_ComFolderTable schema;
  schema.InitFieldStr();
  switch (n) {
    case 1:
      sql = (CString(SQLConst::Delete) + SQLConst::From + FolderField::table_name + SQLConst::Where +
             FolderField::floorid + L"=?")
                .str();
      break;
    case 2:
      CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, &schema, sql);
      sql += (CString(SQLConst::GroupBy) + FolderField::comfolderid + SQLConst::OrderBy + FolderField::comfolderid).str();
      break;
    case 3: {
      CString where;
      where.Format(L"%s=? and %s=?", FolderField::comfolderid, FolderField::floorid);
      schema.SetWhere(where);
      CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, &schema, sql);
      break;
    }
    case 4:
      sql = (CString(SQLConst::Select) + FolderField::foldername + SQLConst::From + FolderField::table_name +
             SQLConst::Where + FolderField::comfolderid + SQLConst::Equal + SQLConst::Param)
                .str();
      break;
    default:
      break;
  }
  return sql;
}

CProject_ComFolderTable* CAccessProject_ComFolderTable::GetDataSet() {
  return GetDataSetBySelect<CProject_ComFolderTable>();
}

CProject_ComFolderTable* CAccessProject_ComFolderTable::GetFloorID_DataSet(int floorId) {
  CString where;
  where.Format(L"%s=%d", FolderField::floorid, floorId);
  return GetDataSetBySelect<CProject_ComFolderTable>(where);
}

CProject_ComFolderTable* CAccessProject_ComFolderTable::GetEmptyDataSet() {
  return EmptyDataSet<CProject_ComFolderTable>(true, true);
}

int CAccessProject_ComFolderTable::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

int CAccessProject_ComFolderTable::DeleteFloor(int floorId) {
  auto cursor = OpenCursor(FolderSql(1));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, floorId);
  cursor->Update();
  return 1;
}

CProject_ComFolderTable* CAccessProject_ComFolderTable::GetNotNepeatDataSet() {
  return GetDataSetByCursor<CProject_ComFolderTable>(LastRowPerFolderSql().str(), false);
}

int CAccessProject_ComFolderTable::GetTableCtrl_ComFolderFloorID(const CString& folderId, int floorId,
                                                                 CKTSQLTableCtrl*& tableCtrl) {
  auto cursor = OpenCursor(FolderSql(3));
  if (!cursor) return 0;
  cursor->BindAsString(1, folderId);
  cursor->BindAsInterger(2, floorId);
  tableCtrl = cursor.release();
  return 1;
}

int CAccessProject_ComFolderTable::GetDataSet_ComFolderFloorID(const CString& folderId, int floorId,
                                                               CSQLDataSet*& dataSet) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTableCtrl_ComFolderFloorID(folderId, floorId, raw)) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  auto filled = std::make_unique<CProject_ComFolderTable>();
  filled->InitFieldStr();
  if (!cursor->GetDataSet(filled.get())) {
    dataSet = nullptr;
    return 0;
  }
  dataSet = filled.release();
  return 1;
}

int CAccessProject_ComFolderTable::GetComFolder_Volume(const CString& folderId, int floorId, int& volume) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTableCtrl_ComFolderFloorID(folderId, floorId, raw)) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (!cursor->TableNextRow()) return 0;
  return cursor->GetAsInterger(FolderField::volume, volume) ? 1 : 0;
}

CString CAccessProject_ComFolderTable::GetComFolderName(const CString& folderId) {
  CString name;
  auto cursor = OpenCursor(FolderSql(4));
  if (!cursor) return name;
  cursor->BindAsInterger(1, _wtoi(folderId));
  if (cursor->TableNextRow()) cursor->GetAsString(0, name);
  return name;
}

int CAccessProject_ComFolderTable::GetRowCount(int& rowCount) {
  if (!m_pConnect) return 0;
  return m_pConnect->GetTable_RowCount(FolderField::table_name, rowCount) ? 1 : 0;
}

int CAccessProject_ComFolderTable::GetMaxComFolderID(int& maxId) {
  if (!m_pConnect) return 0;
  return m_pConnect->GetTable_ColMaxValue(FolderField::comfolderid, FolderField::table_name, maxId) ? 1 : 0;
}

int CAccessProject_ComFolderTable::InsertOneRow(int floorId, int allowOwnerCom, int parentId, const CString& folderName,
                                                int imageIndex, int selectedIndex, int comType, int allowAddUserFolder,
                                                int initCreate, int volume) {
  int maxId = 0;
  if (!GetMaxComFolderID(maxId)) return -1;
  const int id = (maxId < kFolderIdFloor ? kFolderIdFloor : maxId) + 1;

  std::unique_ptr<CProject_ComFolderTable> set(GetEmptyDataSet());
  if (!set) return -1;
  const int row = set->InsertRow(0);
  set->SetAsInteger(FolderField::comfolderid, row, id);
  set->SetAsInteger(FolderField::floorid, row, floorId);
  set->SetAsInteger(FolderField::allowownercom, row, allowOwnerCom);
  set->SetAsInteger(FolderField::parentid, row, parentId);
  set->SetAsString(FolderField::foldername, row, folderName);
  set->SetAsInteger(FolderField::imageindex, row, imageIndex);
  set->SetAsInteger(FolderField::selectedindex, row, selectedIndex);
  set->SetAsInteger(FolderField::comtype, row, comType);
  set->SetAsInteger(FolderField::allowadduserfolder, row, allowAddUserFolder);
  set->SetAsInteger(FolderField::initcreate, row, initCreate);
  set->SetAsInteger(FolderField::volume, row, volume);
  set->SetAsInteger(FolderField::showid, row, id);
  return SaveDataSet(set.get()) ? id : -1;
}
