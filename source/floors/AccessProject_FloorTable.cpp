/*
 * Reads and writes the project's floor table and answers questions about floors from their names
 * and order. BuildSql supplies the statement texts by number; the readers open a cursor on one,
 * bind the floor id, step to the first row and take a column. Other methods load whole data sets
 * or walk all floors in showid order to test their names. CProjectFloorOpr is a static front that
 * creates a short-lived access object for each call, so no state is kept between calls. Most
 * readers answer 1 or 0, and some of the front's overloads replace a missing value by zero.
 */
#include "AccessProject_FloorTable.h"

#include <memory>
#include <type_traits>

#include "ConnectManager.h"
#include "FloorSql.h"
#include "SQLConst.h"
#include "WinCrt.h"
#include "ktcommon.h"

// ---- CProject_FloorTable

IMPLEMENT_DYNCREATE(CProject_FloorTable, CSQLDataSet)

// ---- CAccessProject_FloorTable

namespace {
using Field = CProject_FloorTable::CFieldInfo;
using Access = CAccessProject_FloorTable;

// The id test is appended as it stands: "=?" leaves a parameter to bind, "=%d" a place to format
// the id into. The caller must use the matching way.
CString SelectColumnById(const CString& column, const wchar_t* idTest) {
  return CString(SQLConst::Select) + column + SQLConst::From + Field::table_name + SQLConst::Where + Field::id + idTest;
}

// The part of a floor name that decides: before the first "~" or "/".
CString LeadingFloorName(const CString& name) {
  // The cuts are made one after the other, so the order of the two signs does not matter: "-2~-1"
  // gives "-2", and "3/5~7" becomes "3/5" and then "3". A name that starts with either sign gives
  // an empty text.
  CString lead = name;
  const int tilde = lead.Find(L'~');
  if (tilde >= 0) lead = lead.Left(tilde);
  const int slash = lead.Find(L'/');
  if (slash >= 0) lead = lead.Left(slash);
  return lead;
}

CString WithForwardSlashes(CString path) {
  path.Replace(L'\\', L'/');
  return path;
}
}  // namespace

// Runs for each call of CProjectFloorOpr, since each builds its own object. Methods that use
// m_pConnect directly test it first.
CAccessProject_FloorTable::CAccessProject_FloorTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_FloorTable::~CAccessProject_FloorTable() = default;

std::wstring CAccessProject_FloorTable::BuildSql(int n) {
  switch (n) {
    case kGetSortDataSet:
      return SelectAllSql<CProject_FloorTable>() + SQLConst::OrderBy + Field::showid.str() + SQLConst::Semicolon;
    case kSelectAllInfo_FloorID:
      return SelectAllWhereSql<CProject_FloorTable>(EqualsParam(Field::id));
    // A column name cannot be a bound parameter, so it gets a format place that SetColValue fills.
    // The value and the id stay parameters, in that order.
    case kSetColValue:
      return (CString(SQLConst::Update) + Field::table_name + SQLConst::Set + SQLConst::TextFormat + L"=?" +
              SQLConst::Where + Field::id + L"=?" + SQLConst::Semicolon)
          .str();
    case kSelectShowID:
      return SelectColumnById(Field::showid, L"=?").str();
    case kSelectCG:
      return SelectColumnById(Field::cg, L"=?").str();
    // The one lookup by id that is formatted and not bound; GetFloorLDMBG fills in the number.
    case kSelectLDMBG:
      return SelectColumnById(Field::ldmbg, L"=%d").str();
    case kSelectLCMC:
      return SelectColumnById(Field::lcmc, L"=?").str();
    case kSelectDWGFileName:
      return SelectColumnById(Field::filename, L"=?").str();
    // Gives the floor or floors with the highest showid. On an empty table the inner maximum is
    // null, which matches nothing, so no row comes back.
    case kSelectTopFloor: {
      std::wstring sql;
      ktcommon::format(sql, L"select * from %s where %s in (select max(%s) from %s)", Field::table_name, Field::showid,
                       Field::showid, Field::table_name);
      return sql;
    }
    default:
      return std::wstring();
  }
}

// Parameters are numbered from 1 but result columns from 0. The cursor must be stepped once before
// the first read. Without a cursor or a row the output is left untouched.
int CAccessProject_FloorTable::ReadColumnById(const std::wstring& sql, int floorId, int& value) {
  auto cursor = OpenCursor(sql);
  if (!cursor) return 0;
  cursor->BindAsInterger(1, floorId);
  if (!cursor->TableNextRow()) return 0;
  return cursor->GetAsInterger(0, value) ? 1 : 0;
}

int CAccessProject_FloorTable::ReadColumnById(const std::wstring& sql, int floorId, CString& value) {
  auto cursor = OpenCursor(sql);
  if (!cursor) return 0;
  cursor->BindAsInterger(1, floorId);
  if (!cursor->TableNextRow()) return 0;
  return cursor->GetAsString(0, value) ? 1 : 0;
}

int CAccessProject_FloorTable::GetFloorShowID(int floorId, int& showId) {
  return ReadColumnById(Sql(kSelectShowID), floorId, showId);
}

int CAccessProject_FloorTable::GetFloorLCMC(int floorId, CString& name) {
  return ReadColumnById(Sql(kSelectLCMC), floorId, name);
}

int CAccessProject_FloorTable::GetFloorDwgName(int floorId, CString& fileName) {
  return ReadColumnById(Sql(kSelectDWGFileName), floorId, fileName);
}

// Cannot go through ReadColumnById, because its statement has no parameter to bind; the id is
// written into the text first.
int CAccessProject_FloorTable::GetFloorLDMBG(int floorId, int& elevation) {
  if (!m_pConnect) return 0;
  std::wstring sql;
  ktcommon::format(sql, Sql(kSelectLDMBG), floorId);
  auto cursor = OpenCursor(sql);
  if (!cursor || !cursor->TableNextRow()) return 0;
  return cursor->GetAsInterger(0, elevation) ? 1 : 0;
}

int CAccessProject_FloorTable::GetFloorCg(int floorId, int& height) {
  return ReadColumnById(Sql(kSelectCG), floorId, height);
}

// On 1 the caller owns the cursor, which stands before the first row, so TableNextRow must come
// before any read. On 0 the pointer is not changed.
int CAccessProject_FloorTable::GetTableCtrl_FloorID(int floorId, CKTSQLTableCtrl*& tableCtrl) {
  auto cursor = OpenCursor(Sql(kSelectAllInfo_FloorID));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, floorId);
  tableCtrl = cursor.release();
  return 1;
}

// Reads the whole row and picks the column by name, so further columns need no statement of their
// own. The type of the output chooses the integer or text getter at compile time.
template <typename Value>
int CAccessProject_FloorTable::ReadNamedColumn(int floorId, const CString& column, Value& value) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTableCtrl_FloorID(floorId, raw)) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (!cursor->TableNextRow()) return 0;
  if constexpr (std::is_same_v<Value, int>) {
    return cursor->GetAsInterger(column, value) ? 1 : 0;
  } else {
    return cursor->GetAsString(column, value) ? 1 : 0;
  }
}

int CAccessProject_FloorTable::GetFloorCS(int floorId, int& storeys) {
  return ReadNamedColumn(floorId, Field::cs, storeys);
}

int CAccessProject_FloorTable::GetFloorBh(int floorId, int& bh) { return ReadNamedColumn(floorId, Field::bh, bh); }

int CAccessProject_FloorTable::GetZtjzmj(int floorId, CString& value) {
  return ReadNamedColumn(floorId, Field::ztjzmj, value);
}

int CAccessProject_FloorTable::GetYtjzmj(int floorId, CString& value) {
  return ReadNamedColumn(floorId, Field::ytjzmj, value);
}

// The result of the write is dropped, so a caller is not told when it fails.
void CAccessProject_FloorTable::SetZtjzmj(int floorId, const CString& value) {
  SetColValue(floorId, Field::ztjzmj, value);
}

void CAccessProject_FloorTable::SetYtjzmj(int floorId, const CString& value) {
  SetColValue(floorId, Field::ytjzmj, value);
}

int CAccessProject_FloorTable::SetColValue(int floorId, const CString& column, const CString& value) {
  if (!m_pConnect) return 0;
  // The column is always one of the schema's own names.
  std::wstring sql;
  ktcommon::format(sql, Sql(kSetColValue), column);
  auto cursor = OpenCursor(sql);
  if (!cursor) return 0;
  // The binding numbers follow the order of the question marks: value first, then id. A bound text
  // may contain quotes without breaking the statement.
  cursor->BindAsString(1, value);
  cursor->BindAsInterger(2, floorId);
  return cursor->Update();
}

// Hands over the cursor as GetTableCtrl_FloorID does. The showid order also sets the order in
// which FindFloorName and GetFloorInfo_FloorID_LCMC meet the floors.
int CAccessProject_FloorTable::GetAllInfo_TableCtrl(CKTSQLTableCtrl*& tableCtrl) {
  auto cursor = OpenCursor(Sql(kGetSortDataSet));
  if (!cursor) return 0;
  tableCtrl = cursor.release();
  return 1;
}

// The output is zeroed first, so it stays 0 unless the query finds a value. The 1 says only that
// there was a connection.
int CAccessProject_FloorTable::GetMaxFloorID(int& maxId) {
  if (!m_pConnect) return 0;
  maxId = 0;
  m_pConnect->GetTable_ColMaxValue(Field::id, Field::table_name, maxId);
  return 1;
}

int CAccessProject_FloorTable::GetRowCount(int& rowCount) {
  if (!m_pConnect) return 0;
  return m_pConnect->GetTable_RowCount(Field::table_name, rowCount) ? 1 : 0;
}

// The caller owns the returned set; GetUnderFloors, for one, holds it in a unique_ptr and tests it
// for null.
CProject_FloorTable* CAccessProject_FloorTable::GetDataSet() { return GetDataSetBySelect<CProject_FloorTable>(); }

CProject_FloorTable* CAccessProject_FloorTable::GetSortDataSet() {
  return GetDataSetByCursor<CProject_FloorTable>(Sql(kGetSortDataSet), true);
}

CProject_FloorTable* CAccessProject_FloorTable::GetFloorID_DataSet(int floorId) {
  // Format takes variable arguments, so the column name is passed as a plain character pointer.
  CString where;
  where.Format(L"%s=%d", Field::id.GetString(), floorId);
  return GetDataSetBySelect<CProject_FloorTable>(where);
}

int CAccessProject_FloorTable::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

int CAccessProject_FloorTable::IsUnderBaseFloor(int floorId) {
  CString name;
  if (!GetFloorLCMC(floorId, name) || name.IsEmpty()) return 0;
  // _wtof reads the leading number and stops at the first other character: "-1", "0", "1" and
  // "1~3" give 1, "2" gives 0. A name that does not start with a number reads as 0.0 and so gives
  // 1 too.
  return _wtof(name) <= 1.0 ? 1 : 0;
}

// Appends to ids without clearing it. Only names whose leading part is a number below zero count:
// "-1~2" is taken, "0" is not. 1 means the floors were read, even when none was added.
int CAccessProject_FloorTable::GetUnderFloors(CUIntArray& ids) {
  const std::unique_ptr<CProject_FloorTable> floors(GetDataSet());
  if (!floors) return 0;
  for (int row = 1; row <= floors->GetRowCount(); ++row) {
    const CString lead = LeadingFloorName(floors->GetAsString(Field::lcmc, row));
    if (lead.IsEmpty()) continue;
    if (_wtof(lead) < 0.0) ids.Add(static_cast<UINT>(floors->GetAsInteger(Field::id, row)));
  }
  return 1;
}

// An empty list and a failed read both give 0.
int CAccessProject_FloorTable::HasDxs() {
  CUIntArray ids;
  return GetUnderFloors(ids) && ids.GetSize() > 0 ? 1 : 0;
}

// Walks the floors until stop accepts a name. The name starts empty for each row, so a predicate
// must allow for an empty text. 0 means either no match or no cursor.
template <typename Stop>
int CAccessProject_FloorTable::FindFloorName(Stop stop) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetAllInfo_TableCtrl(raw)) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  while (cursor->TableNextRow()) {
    CString name;
    cursor->GetAsString(Field::lcmc, name);
    if (stop(name)) return 1;
  }
  return 0;
}

// Looks at the first character only, unlike GetUnderFloors, which needs a negative number: a name
// "-A" counts here but not there.
int CAccessProject_FloorTable::CheckUnderBaseFloor() {
  return FindFloorName([](const CString& name) { return !name.IsEmpty() && name.GetAt(0) == L'-'; });
}

// The zero must be the whole name, so "0" counts and "0~2" does not.
int CAccessProject_FloorTable::CheckBaseFloor() {
  return FindFloorName([](const CString& name) { return !name.IsEmpty() && (name.GetAt(0) == L'-' || name == L"0"); });
}

int CAccessProject_FloorTable::GetFloorInfo_FloorID_LCMC(CUIntArray& ids, CStringArray& names) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetAllInfo_TableCtrl(raw)) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  while (cursor->TableNextRow()) {
    // Both values get defaults and are added for every row, even if a read fails, so ids and names
    // stay matched by index. Entries already in the arrays are kept.
    int id = 0;
    CString name;
    cursor->GetAsInterger(Field::id, id);
    cursor->GetAsString(Field::lcmc, name);
    ids.Add(static_cast<UINT>(id));
    names.Add(name);
  }
  return 1;
}

int CAccessProject_FloorTable::IsTopFloor(int floorId) {
  auto cursor = OpenCursor(Sql(kSelectTopFloor));
  if (!cursor) return 0;
  // A table without floors makes any id the top floor. If several floors share the highest showid,
  // only the first row returned is compared.
  if (!cursor->TableNextRow()) return 1;
  int id = 0;
  cursor->GetAsInterger(Field::id, id);
  return id == floorId ? 1 : 0;
}

// Compares the full paths without regard to case or slash direction, so "c:/p/allfloor.dwg"
// matches a project directory "C:\p". Nothing else is evened out: a relative path does not match.
int CAccessProject_FloorTable::CheckIsAllFloorDWG(CString path) {
  CString allFloor = CConnectManager::Instance()->GetFileDir(CKtDataBase::DB_Project) + L"\\ALLFLOOR.DWG";
  allFloor = WithForwardSlashes(allFloor);
  path = WithForwardSlashes(path);
  allFloor.MakeUpper();
  path.MakeUpper();
  return allFloor == path ? 1 : 0;
}

// ---- CProjectFloorOpr

NDataModelDataSet* CProjectFloorOpr::GetDataSet() { return Access().GetDataSet(); }

// The temporary access object is destroyed when the statement ends; the returned set outlives it
// and passes to the caller.
NDataModelDataSet* CProjectFloorOpr::GetSortDataSet() { return Access().GetSortDataSet(); }

int CProjectFloorOpr::GetFloorLDMBG(int floorId, int& elevation) { return Access().GetFloorLDMBG(floorId, elevation); }

// Goes through the integer overload, so the value is always whole. It is written even when the
// floor is not found: 0.0, with 0 as the result.
int CProjectFloorOpr::GetFloorLDMBG(int floorId, double& elevation) {
  int value = 0;
  const int found = Access().GetFloorLDMBG(floorId, value);
  elevation = static_cast<double>(value);
  return found;
}

// A floor that is not found gives the text "0" and the result 0, so only the result tells it from
// an elevation of zero.
int CProjectFloorOpr::GetFloorLDMBG(int floorId, CString& elevation) {
  int value = 0;
  const int found = Access().GetFloorLDMBG(floorId, value);
  elevation = ktcommon::CStr(value);
  return found;
}

int CProjectFloorOpr::GetFloorCg(int floorId, int& height) { return Access().GetFloorCg(floorId, height); }

// Answers 1 even when the floor is not found, the text then being "0". A caller that must know the
// difference needs the integer overload.
int CProjectFloorOpr::GetFloorCg(int floorId, CString& height) {
  int value = 0;
  Access().GetFloorCg(floorId, value);
  height = ktcommon::CStr(value);
  return 1;
}

int CProjectFloorOpr::GetFloorCS(int floorId, int& storeys) { return Access().GetFloorCS(floorId, storeys); }

// Returns the value itself, so 0 also stands for a floor that could not be read.
int CProjectFloorOpr::GetFloorCs(int floorId) {
  int storeys = 0;
  Access().GetFloorCS(floorId, storeys);
  return storeys;
}

int CProjectFloorOpr::GetFloorLCMC(int floorId, CString& name) { return Access().GetFloorLCMC(floorId, name); }

int CProjectFloorOpr::GetFloorDwgName(int floorId, CString& fileName) {
  return Access().GetFloorDwgName(floorId, fileName);
}

int CProjectFloorOpr::GetFloorBh(int floorId, int& bh) { return Access().GetFloorBh(floorId, bh); }

int CProjectFloorOpr::GetZtjzmj(int floorId, CString& value) { return Access().GetZtjzmj(floorId, value); }

int CProjectFloorOpr::GetYtjzmj(int floorId, CString& value) { return Access().GetYtjzmj(floorId, value); }

void CProjectFloorOpr::SetZtjzmj(int floorId, const CString& value) { Access().SetZtjzmj(floorId, value); }

void CProjectFloorOpr::SetYtjzmj(int floorId, const CString& value) { Access().SetYtjzmj(floorId, value); }

int CProjectFloorOpr::GetUnderFloors(CUIntArray& ids) { return Access().GetUnderFloors(ids); }

int CProjectFloorOpr::HasDxs() { return Access().HasDxs(); }

int CProjectFloorOpr::GetRowCount(int& rowCount) { return Access().GetRowCount(rowCount); }

int CProjectFloorOpr::IsUnderBaseFloor(int floorId) { return Access().IsUnderBaseFloor(floorId); }

// Takes the ldmbg of the floor with id 1, or 0.0 when that floor cannot be read.
double CProjectFloorOpr::GetSnbg() {
  double elevation = 0.0;
  GetFloorLDMBG(1, elevation);
  return elevation;
}
