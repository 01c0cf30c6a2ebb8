/*
 * Builds the statements for the second set of result lines and opens its two report cursors. Both
 * reports join a result row to its component and that component's floor; one adds category flags,
 * the other joins section rows and adds their columns. The report statements keep "%s" places
 * open, which the shared report opener receives together with the id lists and further texts. The
 * cursor it returns is then handed over through the caller's table control argument.
 */
#include "AccessProject_SwlResultTable.h"

#include <memory>

#include "AccessProject_ComponentsTable.h"
#include "AccessProject_FloorTable.h"
#include "AccessProject_SwlGJJMInfoTable.h"
#include "ResultReport.h"
#include "SQLConst.h"

IMPLEMENT_DYNAMIC(CProject_SwlResultTable, CSQLDataSet)

namespace {
using Field = CProject_SwlResultTable::CFieldInfo;
using Com = CProject_ComponentsTable::CFieldInfo;
using Floor = CProject_FloorTable::CFieldInfo;
using JmInfo = CProject_SwlGJJMInfoTable::CFieldInfo;

// 1 where the component's member category (type / 100) is the number.
CString CategoryFlags() {
  // An integer comtype of 203 divided by 100 gives 2, so zhu_comtype is 1 and the other flags are
  // 0. The order here is the column order of the report. The last entry ends without a comma, so a
  // new flag belongs before it.
  const struct {
    int category;
    const wchar_t* alias;
    const wchar_t* end;
  } flags[] = {{5, L"jc_comtype", L" ,"},   {3, L"qiang_comtype", L"  ,"}, {2, L"zhu_comtype", L" ,"},
               {1, L"liang_comtype", L" ,"}, {4, L"ban_comtype", L" ,"},   {6, L"mc_comtype", L" ,"},
               {7, L"zs_comtype", L" ,"},    {8, L"lx_comtype", L" ,"},    {9, L"qt_comtype", L" "}};
  // The flags follow the alias columns in the select list, so the text brings its own leading
  // comma.
  CString sql = L",";
  for (const auto& flag : flags) {
    CString piece;
    piece.Format(L"(%s/100 == %d ) as %s%s", Com::comtype.GetString(), flag.category, flag.alias, flag.end);
    sql += piece;
  }
  return sql;
}

// The text ends in the where keyword, so the caller must append a condition directly after it. The
// tables need at least one entry.
CString From(std::initializer_list<const CString*> tables) {
  CString sql = SQLConst::From;
  bool first = true;
  for (const CString* table : tables) {
    if (!first) sql += SQLConst::Comma;
    sql += *table;
    first = false;
  }
  return sql + SQLConst::Where;
}
}  // namespace

CAccessProject_SwlResultTable::CAccessProject_SwlResultTable() { CreateTableIfMissing<CProject_SwlResultTable>(); }

CAccessProject_SwlResultTable::~CAccessProject_SwlResultTable() = default;

std::wstring CAccessProject_SwlResultTable::BuildSql(int n) {
  switch (n) {
    case kSelectByComponent:
      return resultreport::SelectByComponent<CProject_SwlResultTable>();
    case kSelectByFloorType:
      return resultreport::SelectByFloorType<CProject_SwlResultTable>();
    // The three open places follow the last join condition directly: floors, member types, then
    // the further text. Whatever fills one must continue the where clause itself, and an empty
    // filling leaves the statement complete.
    case kReport:
      return (resultreport::QualifiedColumns(Field::table_name, Field::Columns()) + resultreport::AliasColumns(false) +
              CategoryFlags() + From({&Field::table_name, &Com::table_name, &Floor::table_name}) +
              resultreport::Join(Field::table_name, Field::comid, Com::table_name, Com::id) + SQLConst::And +
              resultreport::Join(Com::table_name, Com::floorid, Floor::table_name, Floor::id) + L"%s%s%s")
          .str();
    case kReportJmInfo: {
      CString sql = resultreport::QualifiedColumns(Field::table_name, Field::Columns()) + resultreport::AliasColumns(true);
      const CString* jm[] = {&JmInfo::pathlength, &JmInfo::jminfo, &JmInfo::jmarea,
                             &JmInfo::width,      &JmInfo::dingbg, &JmInfo::dibg};
      // The comma is left out after jm[5], the last column. When the array grows, this index must
      // move with it, or the select list loses a comma in the middle.
      for (const CString* column : jm)
        sql += JmInfo::table_name + SQLConst::Dot + *column + L" " + *column + (column == jm[5] ? L" " : L" ,");
      // A section row has to match both the component's floor and the result row's cadhandle. As
      // these are where conditions, a result row without a section row drops out of this report,
      // and one with two section rows appears twice.
      sql += From({&Field::table_name, &Com::table_name, &Floor::table_name, &JmInfo::table_name}) +
             resultreport::Join(Field::table_name, Field::comid, Com::table_name, Com::id) + SQLConst::And +
             resultreport::Join(Com::table_name, Com::floorid, Floor::table_name, Floor::id) + SQLConst::And +
             resultreport::Join(Com::table_name, Com::floorid, JmInfo::table_name, JmInfo::floorid) + SQLConst::And +
             resultreport::Join(Field::table_name, Field::cadhandle, JmInfo::table_name, JmInfo::cadhandle) +
             L"%s%s%s%s";
      return sql.str();
    }
    case kDeleteAll:
      return (CString(SQLConst::Delete) + SQLConst::From + Field::table_name).str();
    // Here the first place takes the member types and the second the floors, unlike the report
    // statements, where the floors come first.
    case kDeleteByFloorTypes:
      return resultreport::DeleteByComponents(Field::table_name, Field::comid,
                                              CString(Com::comtype) + SQLConst::In + L"(%s)" + SQLConst::And +
                                                  Com::floorid + SQLConst::In + L"(%s)");
    default:
      return std::wstring();
  }
}

int CAccessProject_SwlResultTable::GetTableCtrl_ForReport(const CString& floorIds, const CString& comTypes,
                                                          const CString& further, CKTSQLTableCtrl*& tableCtrl) {
  if (!m_pConnect) return 0;
  // Two lists and one further text fill the three places of kReport; the number of texts in the
  // braces has to match the statement.
  auto cursor = resultreport::OpenReport(*m_pConnect, Sql(kReport), floorIds, comTypes, {further});
  // The cursor is moved into HandOver, so it must not be used here afterwards.
  return HandOver(std::move(cursor), tableCtrl);
}

int CAccessProject_SwlResultTable::GetTableCtrlForReportJmInfo(const CString& floorIds, const CString& comTypes,
                                                               const CString& further1, const CString& further2,
                                                               CKTSQLTableCtrl*& tableCtrl) {
  if (!m_pConnect) return 0;
  // kReportJmInfo has four places, so both further texts are passed, and they land in the
  // statement in this order.
  auto cursor = resultreport::OpenReport(*m_pConnect, Sql(kReportJmInfo), floorIds, comTypes, {further1, further2});
  return HandOver(std::move(cursor), tableCtrl);
}
