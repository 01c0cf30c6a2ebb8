/*
 * Reads the table that assigns a diagram to a leg combination and combination type. GetDataSet
 * returns all rows in sorted order, while Get_GJGBVectorDiagramID looks up a single id without
 * building a set. Both take their statement from BuildSql, whose question marks fix the order of
 * the bind calls.
 */
#include "AccessSysData_GJSetupVectorDiagramTable.h"

#include "KTSQLTableCtrl.h"
#include "SQLConst.h"

// ---- CSysGJSetupVectorDiagramTable

IMPLEMENT_DYNCREATE(CSysGJSetupVectorDiagramTable, CSQLDataSet)

const int CSysGJSetupVectorDiagramTable::CTableData::cur_version = 1;

CSysGJSetupVectorDiagramTable::CSysGJSetupVectorDiagramTable() = default;

CSysGJSetupVectorDiagramTable::~CSysGJSetupVectorDiagramTable() = default;

// ---- CAccessSysData_GJSetupVectorDiagramTable

namespace {
using Field = CSysGJSetupVectorDiagramTable::CFieldInfo;
}  // namespace

// A virtual call in a constructor runs this class's own version, even while a derived object is
// being built.
CAccessSysData_GJSetupVectorDiagramTable::CAccessSysData_GJSetupVectorDiagramTable() { TryUpdateTableField(); }

CAccessSysData_GJSetupVectorDiagramTable::~CAccessSysData_GJSetupVectorDiagramTable() = default;

std::wstring CAccessSysData_GJSetupVectorDiagramTable::BuildSql(int n) {
  switch (n) {
    case kSelectAll:
      // ... " order by gjtype , combinedzs , combinedtype;"
      return SelectAllSql<CSysGJSetupVectorDiagramTable>() +
             (CString(SQLConst::OrderBy) + Field::gjtype + SQLConst::Comma + Field::combinedzs + SQLConst::Comma +
              Field::combinedType + SQLConst::Semicolon)
                 .str();
    case kSelectDiagram:
      // " select vectordiagramid from gjsetupvectordiagram where combinedzs = ? and combinedtype = ?"
      return (CString(SQLConst::Select) + Field::VertorDiagramID + SQLConst::From + Field::table_name +
              SQLConst::Where + Field::combinedzs + SQLConst::Equal + SQLConst::Param + SQLConst::And +
              Field::combinedType + SQLConst::Equal + SQLConst::Param)
          .str();
    default:
      return std::wstring();
  }
}

NDataModelDataSet* CAccessSysData_GJSetupVectorDiagramTable::GetDataSet() {
  return GetDataSetByCursor<CSysGJSetupVectorDiagramTable>(Sql(kSelectAll), false);
}

int CAccessSysData_GJSetupVectorDiagramTable::Get_GJGBVectorDiagramID(const CString& combinedzs,
                                                                      const CString& combinedtype) {
  auto cursor = OpenCursor(Sql(kSelectDiagram));
  if (!cursor) return -1;
  cursor->BindAsString(1, combinedzs);
  cursor->BindAsString(2, combinedtype);
  int id = -1;
  // Column 0 is the position in this select, which has one column; VertorDiagramID_Idx is 3 and
  // applies to the full row. Without a row, id keeps its -1.
  if (cursor->TableNextRow()) cursor->GetAsInterger(0, id);
  return id;
}
