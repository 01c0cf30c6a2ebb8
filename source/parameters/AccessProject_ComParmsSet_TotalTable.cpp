/*
 * Stores and finds the project's global parameter values, those that belong to no single component
 * type. Reads go through cursors that the GetTableCtrl methods open and bind, either by the full
 * key or by name and rebar mode. GetParamValue uses the second form, and the rebar component table
 * falls back on it when it has no row of its own. SaveDataSet_DefDataSet replaces the whole
 * content in one transaction, keeping only the global rows of the set it is given.
 */
#include "AccessProject_ComParmsSet_TotalTable.h"

#include <memory>

#include "ProjectComParmsRows.h"
#include "SQLConst.h"

// ---- CProject_ComParmsSet_TotalTable

IMPLEMENT_DYNAMIC(CProject_ComParmsSet_TotalTable, CSQLDataSet)

const int CProject_ComParmsSet_TotalTable::CTableData::cur_version = 1;

// ---- CAccessProject_ComParmsSet_TotalTable

namespace {
using Field = CProject_ComParmsSet_TotalTable::CFieldInfo;

// Of a set with types -1, 50 and 101, only the row with -1 is stored here. The 101 row is left to
// the component table's filter, which can be run over the same set.
bool IsGlobalType(int comtype) { return comtype == -1; }
}  // namespace

CAccessProject_ComParmsSet_TotalTable::CAccessProject_ComParmsSet_TotalTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_ComParmsSet_TotalTable::~CAccessProject_ComParmsSet_TotalTable() = default;

std::wstring CAccessProject_ComParmsSet_TotalTable::BuildSql(int n) {
  // Built before the switch because four of the statements start from it; the delete and insert
  // cases do not use it.
  const std::wstring selectAll = SelectAllSql<CProject_ComParmsSet_TotalTable>();
  const CString deleteFrom = CString(SQLConst::Delete) + SQLConst::From + Field::table_name;
  switch (n) {
    case kInsert:
      return InsertAllSql<CProject_ComParmsSet_TotalTable>();
    case kSelectMode:
      return selectAll + SQLConst::Where + (Field::gangjin_mode + L"=?").str();
    case kSelectAll:
      return selectAll;
    // Here the name is parameter 1 and the mode parameter 2, whereas the full-key select below
    // starts with the mode. For mode 2 the condition accepts rows stored under 2 or under -1, so a
    // value kept under -1 serves every mode.
    case kSelectNameMode:
      // "parmname = ? and gangjin_mode in (? , -1)"
      return selectAll + SQLConst::Where +
             (Field::parmname + SQLConst::Equal + SQLConst::Param + SQLConst::And + Field::gangjin_mode +
              SQLConst::In + SQLConst::LeftBracket + SQLConst::Param + SQLConst::Comma + SQLConst::MinusOne +
              SQLConst::RightBracket)
                 .str();
    case kSelectModeTypeName:
      return selectAll + SQLConst::Where +
             (Field::gangjin_mode + L"=?" + SQLConst::And + Field::comtype + L"=?" + SQLConst::And +
              Field::subcomtype + L"=?" + SQLConst::And + Field::parmname + L"=?")
                 .str();
    case kDeleteMode:
      return (deleteFrom + SQLConst::Where + Field::gangjin_mode + L"=?").str();
    case kDeleteAll:
      return deleteFrom.str();
    default:
      return std::wstring();
  }
}

// The caller owns the returned set, which holds the rows of all modes.
CSQLDataSet* CAccessProject_ComParmsSet_TotalTable::GetDataSet() {
  return GetDataSetByCursor<CProject_ComParmsSet_TotalTable>(Sql(kSelectAll), true);
}

// The bind numbers follow the order of the conditions in kSelectModeTypeName. On 0 the caller's
// pointer is left alone; on 1 the caller must delete the cursor.
int CAccessProject_ComParmsSet_TotalTable::GetTableCtrl_ComTypeSubComTypeGangJinModeParmName(
    int comtype, int subcomtype, GangJinMode mode, const CString& parmname, CKTSQLTableCtrl*& ctrl) {
  auto cursor = OpenCursor(Sql(kSelectModeTypeName));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, mode);
  cursor->BindAsInterger(2, comtype);
  cursor->BindAsInterger(3, subcomtype);
  cursor->BindAsString(4, parmname);
  ctrl = cursor.release();
  return 1;
}

// Matches the mode exactly. Rows stored under -1 are not included, unlike in the lookup by name.
int CAccessProject_ComParmsSet_TotalTable::GetTableCtrl_GangJinMode(GangJinMode mode, CKTSQLTableCtrl*& ctrl) {
  auto cursor = OpenCursor(Sql(kSelectMode));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, mode);
  ctrl = cursor.release();
  return 1;
}

int CAccessProject_ComParmsSet_TotalTable::GetDataSet_ComTypeSubComTypeGangJinModeParmName(int comtype,
                                                                                           int subcomtype,
                                                                                           GangJinMode mode,
                                                                                           const CString& parmname,
                                                                                           CSQLDataSet*& ds) {
  // Cleared before anything can fail, so a return of 0 always comes with null.
  ds = nullptr;
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTableCtrl_ComTypeSubComTypeGangJinModeParmName(comtype, subcomtype, mode, parmname, raw)) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  // Held by an owner until the cursor has filled it, so a failed read frees the set instead of
  // handing it out half done.
  auto set = std::make_unique<CProject_ComParmsSet_TotalTable>();
  set->InitFieldStr();
  if (!cursor->GetDataSet(set.get())) return 0;
  ds = set.release();
  return 1;
}

// The mode is a plain int, which a GangJinMode value converts to without a cast. Type and sub-type
// are not part of this key.
int CAccessProject_ComParmsSet_TotalTable::GetTableCtrl_ParamName_GangJinMode(const CString& parmname, int mode,
                                                                             CKTSQLTableCtrl*& ctrl) {
  auto cursor = OpenCursor(Sql(kSelectNameMode));
  if (!cursor) return 0;
  cursor->BindAsString(1, parmname);
  cursor->BindAsInterger(2, mode);
  ctrl = cursor.release();
  return 1;
}

// Takes the first row delivered and reads nothing further. When there is none the value is
// untouched and the answer is 0, which the overlay of the rebar component rows takes as a sign to
// keep the system value.
int CAccessProject_ComParmsSet_TotalTable::GetParamValue(const CString& parmname, int mode, CString& value) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTableCtrl_ParamName_GangJinMode(parmname, mode, raw)) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (!cursor->TableNextRow()) return 0;
  cursor->GetAsString(Field::parmvalue, value);
  return 1;
}

int CAccessProject_ComParmsSet_TotalTable::SaveDataSet(CSQLDataSet* ds) { return SaveSQLDataSet(ds); }

int CAccessProject_ComParmsSet_TotalTable::SaveDataSet_DefDataSet(GangJinMode mode, NDataModelDataSet* ds) {
  // Tested before the transaction starts, so a call without a connection or a set changes nothing.
  if (!m_pConnect || !ds) return 0;
  return InTransaction([&] {
    // Both statements are ready before anything is deleted.
    auto deleteAll = OpenCursor(Sql(kDeleteAll));
    auto insert = OpenCursor(Sql(kInsert));
    if (!deleteAll || !insert) return 0;
    // RewriteRows gets the filter as a function, which is the only difference from the component
    // table's save. The delete covers all modes, so rows of modes other than the given one are
    // gone afterwards.
    return comparms_detail::RewriteRows(*deleteAll, *insert, mode, *ds, IsGlobalType);
  });
}

// Answers 0 when the statement cannot be opened, otherwise whatever the delete itself reports.
int CAccessProject_ComParmsSet_TotalTable::DeleteAll() {
  auto cursor = OpenCursor(Sql(kDeleteAll));
  return cursor ? cursor->Update() : 0;
}
