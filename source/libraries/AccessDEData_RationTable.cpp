/*
 * Looks up quota items through parameterized selects over the same fields. A lookup opens a cursor
 * on its statement, binds the values and hands the cursor to the caller unstepped; only
 * GetID_DeNumber steps one itself and returns a plain value. The fixed statements come from
 * BuildSql, while the select for a list of numbers is built per call.
 */
#include "AccessDEData_RationTable.h"

#include <memory>

#include "LibrarySql.h"
#include "SQLConst.h"

IMPLEMENT_DYNCREATE(CDERationTable, CSQLDataSet)

namespace {

using Field = CDERationTable::CFieldInfo;
using library_detail::EqualsParam;
using library_detail::HandOver;
using library_detail::SelectAllWhereSql;

constexpr wchar_t kEscape = L'\\';

// "column like ? escape '\'": the pattern is bound, its own wildcards
// escaped.
CString LikeParam(const CString& column) {
  // The escape clause names the same kEscape that ContainsPattern puts before wildcards. LIKE in
  // SQLite has no escape character by default, so without the clause the added backslashes would
  // be searched for as text.
  return column + SQLConst::Like + SQLConst::Param + L" escape '" + CString(kEscape) + L"'";
}

// A LIKE pattern that finds the text anywhere, with '%', '_' and the escape
// character in it taken literally.
CString ContainsPattern(const CString& text) {
  // The outer percent signs stay unescaped and match whatever surrounds the text. For example 5%_a
  // becomes %5\%\_a%, and an empty text becomes %%, which matches every text that is not null.
  CString pattern(SQLConst::Percent);
  for (int i = 0; i < text.GetLength(); ++i) {
    const wchar_t ch = text.GetAt(i);
    if (ch == L'%' || ch == L'_' || ch == kEscape) pattern += kEscape;
    pattern += ch;
  }
  pattern += SQLConst::Percent;
  return pattern;
}

}  // namespace

CAccessDEData_RationTable::CAccessDEData_RationTable() {
  m_pConnect = Connection(CKtDataBase::DB_DEData);
  TryUpdateTableField();
}

CAccessDEData_RationTable::~CAccessDEData_RationTable() = default;

std::wstring CAccessDEData_RationTable::BuildSql(int n) {
  switch (n) {
    case kSelectAll:
      return SelectAllWhereSql<CDERationTable>(CString());
    case kSelectAllInfo_DENumber:
      return SelectAllWhereSql<CDERationTable>(EqualsParam(Field::denumber));
    case kSelectAllInfo_nameOrdenum:
      // Two separate parameters result, first the name and then the number, so a caller has to
      // bind the pattern twice.
      return SelectAllWhereSql<CDERationTable>(LikeParam(Field::subname) + SQLConst::Or + LikeParam(Field::denumber));
    case kSelectAllInfo_chapter:
      return SelectAllWhereSql<CDERationTable>(EqualsParam(Field::chapter));
    case kSelectAllInfo_id:
      return SelectAllWhereSql<CDERationTable>(EqualsParam(Field::id));
    default:
      return std::wstring();
  }
}

CDERationTable* CAccessDEData_RationTable::GetDataSet() { return GetDataSetBySelect<CDERationTable>(); }

CDERationTable* CAccessDEData_RationTable::GetEmptyDataSet() { return EmptyDataSet<CDERationTable>(false, false); }

int CAccessDEData_RationTable::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

int CAccessDEData_RationTable::GetAllRow_TableCtrl(CKTSQLTableCtrl*& ctrl) {
  // Cleared first, so the early returns of the lookups leave a null cursor and never the caller's
  // old pointer.
  ctrl = nullptr;
  return HandOver(OpenCursor(Sql(kSelectAll)), ctrl);
}

int CAccessDEData_RationTable::GetTableCtrl_DeNumber(const CString& deNumber, CKTSQLTableCtrl*& ctrl) {
  ctrl = nullptr;
  auto cursor = OpenCursor(Sql(kSelectAllInfo_DENumber));
  // SQL parameters count from 1. A failed bind returns here and the local owner frees the cursor.
  if (!cursor || !cursor->BindAsString(1, deNumber)) return 0;
  return HandOver(std::move(cursor), ctrl);
}

int CAccessDEData_RationTable::GetTableCtrl_Chapter(const CString& chapter, CKTSQLTableCtrl*& ctrl) {
  ctrl = nullptr;
  auto cursor = OpenCursor(Sql(kSelectAllInfo_chapter));
  if (!cursor || !cursor->BindAsString(1, chapter)) return 0;
  return HandOver(std::move(cursor), ctrl);
}

int CAccessDEData_RationTable::GetTableCtrl_ID(int id, CKTSQLTableCtrl*& ctrl) {
  ctrl = nullptr;
  auto cursor = OpenCursor(Sql(kSelectAllInfo_id));
  if (!cursor || !cursor->BindAsInterger(1, id)) return 0;
  return HandOver(std::move(cursor), ctrl);
}

int CAccessDEData_RationTable::SreachName_DeNum_TableCtrl(CString text, CKTSQLTableCtrl*& ctrl) {
  ctrl = nullptr;
  auto cursor = OpenCursor(Sql(kSelectAllInfo_nameOrdenum));
  const CString pattern = ContainsPattern(text);
  if (!cursor || !cursor->BindAsString(1, pattern) || !cursor->BindAsString(2, pattern)) return 0;
  return HandOver(std::move(cursor), ctrl);
}

int CAccessDEData_RationTable::GetTableCtrl_DeNumber(CStringArray& deNumbers, CKTSQLTableCtrl*& ctrl) {
  ctrl = nullptr;
  // "denumber in ()" would not prepare: an empty list has no cursor.
  if (deNumbers.GetSize() == 0 || !m_pConnect) return 0;
  // One placeholder per number: three numbers give (?,?,?). The text depends on the list length,
  // so it cannot be one of the fixed statements.
  CString list(SQLConst::LeftBracket);
  for (int i = 0; i < deNumbers.GetSize(); ++i) {
    if (i) list += L",";
    list += SQLConst::Param;
  }
  list += SQLConst::RightBracket;
  auto cursor = OpenCursor(CString(SelectAllWhereSql<CDERationTable>(Field::denumber + SQLConst::In + list)));
  if (!cursor) return 0;
  for (int i = 0; i < deNumbers.GetSize(); ++i) {
    // The list counts from 0 and the parameters from 1, so entry 0 goes to parameter 1.
    if (!cursor->BindAsString(i + 1, deNumbers.GetAt(i))) return 0;
  }
  return HandOver(std::move(cursor), ctrl);
}

int CAccessDEData_RationTable::GetID_DeNumber(const CString& deNumber, int& id) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTableCtrl_DeNumber(deNumber, raw)) return 0;
  // The lookup handed the cursor over, so it is freed here on return.
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  while (cursor->TableNextRow()) {
    int value = 0;
    // Later rows overwrite earlier ones. A row whose id cannot be read is passed over and leaves
    // the value found so far.
    if (cursor->GetAsInterger(Field::id, value)) id = value;
  }
  return 1;
}
