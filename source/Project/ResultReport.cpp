/*
 * Puts together the SQL text of result reports and deletes, and opens report cursors with bound id
 * lists. QualifiedColumns starts a select that further columns must continue, AliasColumns can
 * supply those, and Join writes the equalities between tables. OpenReport takes the finished
 * report text and fills its places.
 */
#include "ResultReport.h"

#include "AccessProject_FloorTable.h"
#include "ResultColumns.h"
#include "ResultListing.h"

namespace resultreport {
namespace {
using Com = CProject_ComponentsTable::CFieldInfo;
using Floor = CProject_FloorTable::CFieldInfo;

struct Aliases {
  KT_RESULT_REPORT_ALIASES
};

CString Alias(const CString& table, const CString& column, const CString& alias, bool comma) {
  return table + SQLConst::Dot + column + L" " + alias + (comma ? L" ," : L" ");
}
}  // namespace

CString QualifiedColumns(const CString& table, const KtColumnList& columns) {
  CString sql = SQLConst::Select;
  // Each column, the last included, is followed by a comma, so the text is valid SQL only when
  // another column comes after it.
  for (std::size_t i = 0; i < columns.count; ++i) sql += table + SQLConst::Dot + *columns.columns[i].name + L" , ";
  return sql;
}

CString AliasColumns(bool lastComma) {
  return Alias(Floor::table_name, Floor::id, Aliases::FloorID, true) +
         Alias(Floor::table_name, Floor::showid, Aliases::FloorShowID, true) +
         Alias(Com::table_name, Com::comtype, Aliases::ComType, true) +
         Alias(Com::table_name, Com::comname, Aliases::ComName, true) +
         Alias(Com::table_name, Com::showid, Aliases::ShowID, lastComma);
}

CString Join(const CString& tableA, const CString& columnA, const CString& tableB, const CString& columnB) {
  return tableA + SQLConst::Dot + columnA + SQLConst::Equal + tableB + SQLConst::Dot + columnB + L" ";
}

// The result columns hold no floor or member type, so the rows are chosen through their component;
// the condition applies to the inner select on the component table.
std::wstring DeleteByComponents(const CString& table, const CString& comIdColumn, const CString& condition) {
  return (CString(SQLConst::Delete) + SQLConst::From + table + SQLConst::Where + comIdColumn + SQLConst::In +
          SQLConst::LeftBracket + SQLConst::Select + Com::id + SQLConst::From + Com::table_name + SQLConst::Where +
          condition + SQLConst::RightBracket)
      .str();
}

std::unique_ptr<CKTSQLTableCtrl> OpenReport(CConnect_sqlite& connection, const std::wstring& report,
                                            const CString& floorIds, const CString& comTypes,
                                            const std::vector<CString>& tails) {
  // Shared by both lists, floors first. Floors "1,2" and type "5" give 1, 2, 5, bound at 1, 2 and
  // 3, so the report text must place the floor condition before the type condition.
  std::vector<int> values;
  CString floorCondition, typeCondition;
  if (!resultlisting::InListCondition(Com::table_name, Com::floorid, floorIds, floorCondition, values) ||
      !resultlisting::InListCondition(Com::table_name, Com::comtype, comTypes, typeCondition, values))
    return nullptr;
  std::vector<CString> pieces{floorCondition, typeCondition};
  pieces.insert(pieces.end(), tails.begin(), tails.end());
  // The places are filled by position, never by formatting: a tail may hold
  // any character.
  std::wstring sql;
  std::size_t from = 0, piece = 0;
  // The search runs over the report only, so a "%s" inside a tail is not filled again. Places
  // beyond the last piece become empty text, and pieces beyond the last place are not used.
  for (std::size_t at; (at = report.find(L"%s", from)) != std::wstring::npos; from = at + 2) {
    sql.append(report, from, at - from);
    if (piece < pieces.size()) sql += pieces[piece++].str();
  }
  sql.append(report, from, std::wstring::npos);
  CKTSQLTableCtrl* raw = nullptr;
  if (!connection.GetSQLTableCtrl(CString(sql), raw)) return nullptr;
  std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  for (std::size_t i = 0; i < values.size(); ++i) cursor->BindAsInterger(static_cast<int>(i) + 1, values[i]);
  return cursor;
}

}  // namespace resultreport
