/*
 * Stores and finds the project's parameter values for modelled components, keyed by rebar mode,
 * type, sub-type and name. The two GetTableCtrl methods open and bind a cursor; the single-value
 * read and the data set read are built on the first of them and free the cursor themselves.
 * SaveDataSet_DefDataSet replaces the whole content from a set in the system layout, using
 * prepared delete and insert statements in one transaction.
 */
#include "AccessProject_ComParmsSetTable.h"

#include <memory>

#include "ProjectComParmsRows.h"
#include "SQLConst.h"
#include "VQComponentManager.h"

// ---- CProject_ComParmsSetTable

IMPLEMENT_DYNAMIC(CProject_ComParmsSetTable, CSQLDataSet)

const int CProject_ComParmsSetTable::CTableData::cur_version = 1;

// ---- CAccessProject_ComParmsSetTable

namespace {
using Field = CProject_ComParmsSetTable::CFieldInfo;

// The lowest type kept here is 101. The global rows of type -1 go to the total table instead, and
// a type such as 50 passes neither table's filter.
bool IsComponentType(int comtype) { return comtype >= 101; }
}  // namespace

// A virtual call in a constructor runs this class's own version, which does nothing but return 1.
CAccessProject_ComParmsSetTable::CAccessProject_ComParmsSetTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_ComParmsSetTable::~CAccessProject_ComParmsSetTable() = default;

// Placeholders are numbered by their place in the text, so the order of the conditions here fixes
// the bind numbers used below. A number without a statement gives an empty text.
std::wstring CAccessProject_ComParmsSetTable::BuildSql(int n) {
  const CString deleteFrom = CString(SQLConst::Delete) + SQLConst::From + Field::table_name;
  switch (n) {
    case kSelectMode:
      return SelectAllSql<CProject_ComParmsSetTable>() + SQLConst::Where + (Field::gangjin_mode + L"=?").str();
    case kSelectModeTypeName:
      return SelectAllSql<CProject_ComParmsSetTable>() + SQLConst::Where +
             (Field::gangjin_mode + L"=?" + SQLConst::And + Field::comtype + L"=?" + SQLConst::And +
              Field::subcomtype + L"=?" + SQLConst::And + Field::parmname + L"=?")
                 .str();
    case kDeleteMode:
      return (deleteFrom + SQLConst::Where + Field::gangjin_mode + L"=?").str();
    case kDeleteAll:
      return deleteFrom.str();
    case kInsert:
      return InsertAllSql<CProject_ComParmsSetTable>();
    default:
      return std::wstring();
  }
}

// On 0 the caller's pointer is not touched, so callers should set it to null beforehand, as those
// in this class do. On 1 the cursor is bound but not yet stepped: the first TableNextRow moves to
// the first row.
int CAccessProject_ComParmsSetTable::GetTableCtrl_ComTypeSubComTypeGangJinModeParmName(int comtype, int subcomtype,
                                                                                       GangJinMode mode,
                                                                                       const CString& parmname,
                                                                                       CKTSQLTableCtrl*& ctrl) {
  auto cursor = OpenCursor(Sql(kSelectModeTypeName));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, mode);
  cursor->BindAsInterger(2, comtype);
  cursor->BindAsInterger(3, subcomtype);
  cursor->BindAsString(4, parmname);
  ctrl = cursor.release();
  return 1;
}

int CAccessProject_ComParmsSetTable::GetTableCtrl_GangJinMode(GangJinMode mode, CKTSQLTableCtrl*& ctrl) {
  auto cursor = OpenCursor(Sql(kSelectMode));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, mode);
  ctrl = cursor.release();
  return 1;
}

// Uses the project's current rebar mode, not one chosen by the caller. Without a matching row both
// strings keep what they held, and no global value is tried.
int CAccessProject_ComParmsSetTable::GetParmValueInvalidMsg_ComTypeSubComTypeParmName(int comtype, int subcomtype,
                                                                                      const CString& parmname,
                                                                                      CString& value,
                                                                                      CString& invalidmsg) {
  if (!m_pConnect) return 0;
  const GangJinMode mode = CVQComponentManager::Instance()->GetProjectGangJinMode();
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTableCtrl_ComTypeSubComTypeGangJinModeParmName(comtype, subcomtype, mode, parmname, raw)) return 0;
  // Taken into an owner at once, so the early return below frees the cursor too.
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (!cursor->TableNextRow()) return 0;
  cursor->GetAsString(Field::parmvalue, value);
  cursor->GetAsString(Field::invalidmsg, invalidmsg);
  return 1;
}

int CAccessProject_ComParmsSetTable::GetDataSet_ComTypeSubComTypeGangJinModeParmName(int comtype, int subcomtype,
                                                                                     GangJinMode mode,
                                                                                     const CString& parmname,
                                                                                     CSQLDataSet*& ds) {
  // Cleared first, so each failing return leaves the caller with null.
  ds = nullptr;
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTableCtrl_ComTypeSubComTypeGangJinModeParmName(comtype, subcomtype, mode, parmname, raw)) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  auto set = std::make_unique<CProject_ComParmsSetTable>();
  // The fields must be declared before the cursor can fill the set.
  set->InitFieldStr();
  if (!cursor->GetDataSet(set.get())) return 0;
  ds = set.release();
  return 1;
}

int CAccessProject_ComParmsSetTable::SaveDataSet(CSQLDataSet* ds) { return SaveSQLDataSet(ds); }

int CAccessProject_ComParmsSetTable::SaveDataSet_DefDataSet(GangJinMode mode, NDataModelDataSet* ds) {
  if (!m_pConnect || !ds) return 0;
  // The result of the block decides the transaction: 0 undoes the delete along with any rows
  // already inserted.
  return InTransaction([&] {
    // Both statements are ready before anything is deleted.
    auto deleteAll = OpenCursor(Sql(kDeleteAll));
    auto insert = OpenCursor(Sql(kInsert));
    if (!deleteAll || !insert) return 0;
    // The delete has no mode condition. Saving for one mode therefore also removes the rows of the
    // other modes, and afterwards the table holds the given mode alone.
    return comparms_detail::RewriteRows(*deleteAll, *insert, mode, *ds, IsComponentType);
  });
}

// Opens no transaction of its own; a caller that needs the delete undone on a later failure must
// supply one.
int CAccessProject_ComParmsSetTable::DeleteAll() {
  auto cursor = OpenCursor(Sql(kDeleteAll));
  return cursor ? cursor->Update() : 0;
}
