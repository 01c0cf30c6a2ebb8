/*
 * Loads, saves, deletes and filters the rows of the editotheritem table in the project database.
 * The two filtered cursors start from a select that BuildSql leaves open at its end. The caller's
 * list text is split into elements, one placeholder for each element is added to the select, and
 * the elements are then bound in the same order. Text from a list therefore reaches the database
 * as bound values and not as part of the statement.
 */
#include "AccessProject_EditOtherItemTable.h"

#include <vector>

#include "SQLConst.h"
#include "WinCrt.h"
#include "ktcommon.h"

// ---- CProject_EditOtherItemTable

IMPLEMENT_DYNCREATE(CProject_EditOtherItemTable, CSQLDataSet)

// ---- CAccessProject_EditOtherItemTable

namespace {

using ItemField = CProject_EditOtherItemTable::CFieldInfo;

// The elements of the text that stands between the parentheses of an SQL
// in-list. A quoted element ends at its closing quote, so commas and quotes
// inside it belong to it; an unquoted one runs to the next comma, without the
// blanks around it. An unquoted empty piece is no element; a quoted one ('')
// is the empty name. An unclosed quote runs to the end of the text.
std::vector<CString> SplitInList(const CString& text) {
  // For the text 'a,b', c ,,'' the result is three elements: a,b from the first quotes, c without
  // its blanks, and the empty name from the last quotes. The bare empty piece between the two
  // commas is dropped.
  std::vector<CString> elements;
  const std::wstring& s = text.str();
  const std::size_t n = s.size();
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < n && (s[i] == L' ' || s[i] == L'\t' || s[i] == L'\r' || s[i] == L'\n')) ++i;
  };
  while (i < n) {
    skipBlanks();
    if (i < n && (s[i] == L'\'' || s[i] == L'"')) {
      const wchar_t quote = s[i++];
      std::wstring element;
      while (i < n) {
        if (s[i] != quote) {
          element += s[i++];
        } else if (i + 1 < n && s[i + 1] == quote) {
          element += quote;
          i += 2;
        } else {
          ++i;
          break;
        }
      }
      elements.emplace_back(element);
      while (i < n && s[i] != L',') ++i;  // nothing belongs between the quote and the comma
    } else {
      const std::size_t comma = s.find(L',', i);
      CString element(s.substr(i, comma == std::wstring::npos ? std::wstring::npos : comma - i));
      element.Trim();
      if (!element.IsEmpty()) elements.push_back(element);
      // Stopping on the comma, not after it, lets both branches share the step below.
      i = comma == std::wstring::npos ? n : comma;
    }
    if (i < n) ++i;  // the comma
  }
  return elements;
}

// "(?,?,?)" for three elements.
CString Placeholders(std::size_t count) {
  // A count of zero gives "()", which SQLite accepts as a list that matches no row.
  CString list = L"(";
  for (std::size_t i = 0; i < count; ++i) list += i == 0 ? L"?" : L",?";
  return list + L")";
}

}  // namespace

CAccessProject_EditOtherItemTable::CAccessProject_EditOtherItemTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_EditOtherItemTable::~CAccessProject_EditOtherItemTable() = default;

std::wstring CAccessProject_EditOtherItemTable::BuildSql(int n) {
  CString where;
  switch (n) {
    case kDeleteFloor:
      return (CString(SQLConst::Delete) + SQLConst::From + ItemField::table_name + SQLConst::Where +
              ItemField::floorid + L"=?")
          .str();
    case kDeleteAll:
      return (CString(SQLConst::Delete) + SQLConst::From + ItemField::table_name).str();
    // The text stops after the IN keyword and cannot run alone; the floor is parameter 1 and the
    // names follow from 2.
    case kSelectFloorNames:
      where = ItemField::floorid + L"=?" + SQLConst::And + ItemField::calitemname + SQLConst::In;
      break;
    case kSelectMainMode:
      where = ItemField::mainmode + L"=" + SQLConst::IntFormat;
      break;
    default:
      return std::wstring();
  }
  // The select is generated from the declared columns, so InitFieldStr and SetWhere must both run
  // before BuildSQL reads the schema.
  CProject_EditOtherItemTable schema;
  schema.InitFieldStr();
  schema.SetWhere(where);
  std::wstring sql;
  CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, &schema, sql);
  return sql;
}

CSQLDataSet* CAccessProject_EditOtherItemTable::GetDataSet() {
  return GetDataSetBySelect<CProject_EditOtherItemTable>();
}

CSQLDataSet* CAccessProject_EditOtherItemTable::GetEmptyDataSet() {
  return EmptyDataSet<CProject_EditOtherItemTable>(true, true);
}

int CAccessProject_EditOtherItemTable::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

int CAccessProject_EditOtherItemTable::GetMaxID(int& maxId) {
  maxId = 0;
  if (!m_pConnect) return 0;
  m_pConnect->GetTable_ColMaxValue(ItemField::id, ItemField::table_name, maxId);
  return 1;
}

int CAccessProject_EditOtherItemTable::DeleteAllRow() {
  if (!m_pConnect) return 0;
  return m_pConnect->ExecuteSQL(CString(Sql(kDeleteAll))) ? 1 : 0;
}

int CAccessProject_EditOtherItemTable::DeleteFloor(int floorId) {
  auto cursor = OpenCursor(Sql(kDeleteFloor));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, floorId);
  return cursor->Update() ? 1 : 0;
}

int CAccessProject_EditOtherItemTable::GetTableCtrl(int floorId, const CString& itemNames,
                                                    CKTSQLTableCtrl*& tableCtrl) {
  const std::vector<CString> names = SplitInList(itemNames);
  // For floor 3 and the names 'a','b' the select ends in (?,?) and takes 3, a and b at positions
  // 1, 2 and 3. The placeholders and the bindings must come from the same vector to keep their
  // counts equal.
  auto cursor = OpenCursor(CString(Sql(kSelectFloorNames)) + Placeholders(names.size()));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, floorId);
  int position = 2;
  for (const CString& name : names) cursor->BindAsString(position++, name);
  tableCtrl = cursor.release();
  return 1;
}

int CAccessProject_EditOtherItemTable::GetTableCtrl(const CString& floorIds, CKTSQLTableCtrl*& tableCtrl, int mode) {
  CString sql;
  ktcommon::format(sql, Sql(kSelectMainMode), mode == 0 ? 0 : 1);
  std::vector<CString> floors;
  // An empty text leaves out the floor condition and selects all floors. A text with only commas
  // is not empty: it splits into no elements, gives "()" and selects no row.
  if (!floorIds.IsEmpty()) {
    floors = SplitInList(floorIds);
    sql += CString(SQLConst::And) + ItemField::floorid + SQLConst::In + Placeholders(floors.size());
  }
  auto cursor = OpenCursor(sql);
  if (!cursor) return 0;
  int position = 1;
  // _wtoi yields 0 for an element that does not start with a number, so such an element looks for
  // floor 0.
  for (const CString& floor : floors) cursor->BindAsInterger(position++, _wtoi(floor));
  tableCtrl = cursor.release();
  return 1;
}
