/*
 * Reads, deletes and creates rows of the project's folder tree. BuildSql composes the statement
 * texts; the query methods fetch them through Sql, open a cursor and bind the values in
 * placeholder order. GetTableCtrl_ComFolderFloorID is the shared lookup behind the data set and
 * volume reads, which take over its cursor and free it. InsertOneRow joins GetMaxComFolderID,
 * GetEmptyDataSet and SaveDataSet in one transaction, so that the id it picks and the row that
 * uses it belong together.
 */
#include "AccessProject_ComFolderTable.h"

#include <climits>
#include <memory>

#include "SQLConst.h"
#include "WinCrt.h"

// ---- CProject_ComFolderTable

IMPLEMENT_DYNAMIC(CProject_ComFolderTable, CSQLDataSet)

// ---- CAccessProject_ComFolderTable

namespace {
using FolderField = CProject_ComFolderTable::CFieldInfo;

// Folder ids below this are never handed out.
constexpr int kFolderIdFloor = 100;

}  // namespace

CAccessProject_ComFolderTable::CAccessProject_ComFolderTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_ComFolderTable::~CAccessProject_ComFolderTable() = default;

std::wstring CAccessProject_ComFolderTable::BuildSql(int n) {
  switch (n) {
    // With folder 101 at rowids 1 and 2 and folder 102 at rowid 3, the inner select yields 2 and
    // 3, and the outer one returns those two complete rows.
    case kLastRowPerFolder:
      // The last stored row of each folder id: one row per folder whatever the
      // floors.
      return (CString(SQLConst::Select) + L"*" + SQLConst::From + FolderField::table_name + SQLConst::Where +
              L"rowid" + SQLConst::In + SQLConst::LeftBracket + SQLConst::Select + L"max(rowid)" + SQLConst::From +
              FolderField::table_name + SQLConst::GroupBy + FolderField::comfolderid + L" " + SQLConst::RightBracket +
              SQLConst::OrderBy + FolderField::comfolderid + L" ; ")
          .str();
    case kDeleteFloor:
      return (CString(SQLConst::Delete) + SQLConst::From + FolderField::table_name + SQLConst::Where +
              FolderField::floorid + L"=?")
          .str();
    // Grouping by folder id alone merges the floors. SQLite then takes the remaining columns from
    // a row of its own choice, whereas kLastRowPerFolder pins the row down with max(rowid).
    case kSelectGrouped:
      return SelectAllSql<CProject_ComFolderTable>() +
             (CString(SQLConst::GroupBy) + FolderField::comfolderid + SQLConst::OrderBy + FolderField::comfolderid)
                 .str();
    // The column list comes from the declared schema, and the where text adds two placeholders,
    // folder id first and floor id second. GetTableCtrl_ComFolderFloorID binds in that order, so
    // the two must change together.
    case kSelectFolderFloor: {
      CProject_ComFolderTable schema;
      schema.InitFieldStr();
      CString where;
      where.Format(L"%s=? and %s=?", FolderField::comfolderid, FolderField::floorid);
      schema.SetWhere(where);
      std::wstring sql;
      CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, &schema, sql);
      return sql;
    }
    case kSelectName:
      return (CString(SQLConst::Select) + FolderField::foldername + SQLConst::From + FolderField::table_name +
              SQLConst::Where + FolderField::comfolderid + SQLConst::Equal + SQLConst::Param)
          .str();
    default:
      return std::wstring();
  }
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
  auto cursor = OpenCursor(Sql(kDeleteFloor));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, floorId);
  return cursor->Update() ? 1 : 0;
}

CProject_ComFolderTable* CAccessProject_ComFolderTable::GetNotNepeatDataSet() {
  return GetDataSetByCursor<CProject_ComFolderTable>(Sql(kLastRowPerFolder), false);
}

// The out pointer is set after the cursor has been opened and bound; without a cursor it keeps its
// old value. The cursor stands before its first row, so a return of 1 does not yet mean that the
// folder exists on the floor.
int CAccessProject_ComFolderTable::GetTableCtrl_ComFolderFloorID(const CString& folderId, int floorId,
                                                                 CKTSQLTableCtrl*& tableCtrl) {
  auto cursor = OpenCursor(Sql(kSelectFolderFloor));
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
  // When the fill fails, the unique_ptr frees the half-built set, and the null keeps the caller
  // from using a stale pointer.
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
  // The cursor has to be stepped onto its first row before a column can be read; no row means the
  // folder is not on that floor.
  if (!cursor->TableNextRow()) return 0;
  return cursor->GetAsInterger(FolderField::volume, volume) ? 1 : 0;
}

CString CAccessProject_ComFolderTable::GetComFolderName(const CString& folderId) {
  CString name;
  auto cursor = OpenCursor(Sql(kSelectName));
  if (!cursor) return name;
  // The id is bound as a number here, so text without leading digits becomes 0. Binding counts
  // positions from 1, while the read below counts columns from 0. The select has no order, so when
  // a folder is named differently per floor, it is not fixed which name comes back.
  cursor->BindAsInterger(1, _wtoi(folderId));
  if (cursor->TableNextRow()) cursor->GetAsString(0, name);
  return name;
}

int CAccessProject_ComFolderTable::GetRowCount(int& rowCount) {
  if (!m_pConnect) return 0;
  return m_pConnect->GetTable_RowCount(FolderField::table_name, rowCount) ? 1 : 0;
}

// The maximum is taken over the whole table without a floor filter. InsertOneRow depends on this
// for ids that do not recur on another floor.
int CAccessProject_ComFolderTable::GetMaxComFolderID(int& maxId) {
  if (!m_pConnect) return 0;
  return m_pConnect->GetTable_ColMaxValue(FolderField::comfolderid, FolderField::table_name, maxId) ? 1 : 0;
}

int CAccessProject_ComFolderTable::InsertOneRow(int floorId, int allowOwnerCom, int parentId, const CString& folderName,
                                                int imageIndex, int selectedIndex, int comType, int allowAddUserFolder,
                                                int initCreate, int volume) {
  // Stays -1 until the row has been saved. The lambda sets it by reference, and the last line
  // returns it only if the transaction as a whole succeeded.
  int id = -1;
  const int stored = InTransaction([&] {
    int maxId = 0;
    if (!GetMaxComFolderID(maxId)) return 0;
    if (maxId == INT_MAX) return 0;  // no next id
    // Raises the greatest id to the floor before adding 1: an empty table (0) or a maximum of 57
    // gives 101, a maximum of 240 gives 241. The check for INT_MAX above has to come first, since
    // adding 1 to it would overflow.
    const int newId = (maxId < kFolderIdFloor ? kFolderIdFloor : maxId) + 1;
    std::unique_ptr<CProject_ComFolderTable> set(GetEmptyDataSet());
    if (!set) return 0;
    // InsertRow answers the number of the new row, which the setters below use to address it.
    const int row = set->InsertRow(0);
    set->SetAsInteger(FolderField::comfolderid, row, newId);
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
    // The display id starts out equal to the folder id.
    set->SetAsInteger(FolderField::showid, row, newId);
    if (!SaveDataSet(set.get())) return 0;
    id = newId;
    return 1;
  });
  return stored ? id : -1;
}
