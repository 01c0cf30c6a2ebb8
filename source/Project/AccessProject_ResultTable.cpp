/*
 * Builds and runs the statements on the calculation results, which can be opened for a report or
 * deleted. A result row knows only its component, so selecting by floor or type goes through the
 * components table: comid leads to the component and floorid from there to the floor. Most of the
 * text comes from the resultreport helpers, with places left open for the ids.
 */
#include "AccessProject_ResultTable.h"

#include <memory>
#include <vector>

#include "AccessProject_ComponentsTable.h"
#include "AccessProject_FloorTable.h"
#include "KtSpecialDataSetOpr.h"
#include "ResultReport.h"
#include "SQLConst.h"
#include "ktcommon.h"

IMPLEMENT_DYNAMIC(CProject_ResultTable, CSQLDataSet)

namespace {
using Field = CProject_ResultTable::CFieldInfo;
using Com = CProject_ComponentsTable::CFieldInfo;
using Floor = CProject_FloorTable::CFieldInfo;
}  // namespace

CAccessProject_ResultTable::~CAccessProject_ResultTable() = default;

std::wstring CAccessProject_ResultTable::BuildSql(int n) {
  switch (n) {
    case kSelectByComponent:
      return resultreport::SelectByComponent<CProject_ResultTable>();
    case kSelectByFloorType:
      return resultreport::SelectByFloorType<CProject_ResultTable>();
    case kReport:
      // The three open places at the end follow the join conditions, so whatever fills them has to
      // continue the where clause.
      return (resultreport::QualifiedColumns(Field::table_name, Field::Columns()) + resultreport::AliasColumns(false) +
              SQLConst::From + Field::table_name + SQLConst::Comma + Com::table_name + SQLConst::Comma +
              Floor::table_name + SQLConst::Where +
              resultreport::Join(Field::table_name, Field::comid, Com::table_name, Com::id) + SQLConst::And +
              resultreport::Join(Com::table_name, Com::floorid, Floor::table_name, Floor::id) + L"%s%s%s")
          .str();
    case kDeleteAll:
      return (CString(SQLConst::Delete) + SQLConst::From + Field::table_name).str();
    case kDeleteByFloorTypes:
      // The component types fill the first list and the floors the second; a caller must format
      // them in that order.
      return resultreport::DeleteByComponents(Field::table_name, Field::comid,
                                              CString(Com::comtype) + SQLConst::In + L"(%s)" + SQLConst::And +
                                                  Com::floorid + SQLConst::In + L"(%s)");
    case kDeleteByFloor:
      return resultreport::DeleteByComponents(Field::table_name, Field::comid,
                                              CString(Com::floorid) + SQLConst::Equal + SQLConst::IntFormat);
    default:
      return std::wstring();
  }
}

int CAccessProject_ResultTable::DelResultFloor(int floorId) {
  if (!m_pConnect) return 0;
  std::wstring sql;
  // For floor 3 the inner condition becomes floorid equal to 3, and the results of the components
  // on that floor are deleted.
  ktcommon::format(sql, Sql(kDeleteByFloor), floorId);
  auto cursor = OpenCursor(sql);
  return cursor ? cursor->Update() : 0;
}

int CAccessProject_ResultTable::GetTableCtrl_ForReport(const CString& floorIds, const CString& comTypes,
                                                       CKTSQLTableCtrl*& tableCtrl, int mainMode) {
  if (!m_pConnect) return 0;
  // Starts with And because it extends an existing where clause. Any nonzero mainMode selects rows
  // with mainmode 1, zero those with 0.
  const CString mainModeCondition = CString(SQLConst::And) + Field::mainmode + SQLConst::Equal +
                                    (mainMode ? SQLConst::One : SQLConst::Zero);
  std::unique_ptr<CKTSQLTableCtrl> cursor =
      resultreport::OpenReport(*m_pConnect, Sql(kReport), floorIds, comTypes, {mainModeCondition});
  return HandOver(std::move(cursor), tableCtrl);
}
