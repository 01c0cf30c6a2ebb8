/*
 * Reads and saves whole data sets of the table and opens cursors on it, optionally narrowed to
 * some floors. The narrowed select is finished in two steps: the length of the floor list shapes
 * the statement text, then the floor numbers are bound to it. All cursors run on the project
 * connection that the constructor obtains.
 */
#include "AccessProject_LiangBanZsTable.h"

#include <vector>

#include "KtIntListText.h"
#include "SQLConst.h"
#include "ktcommon.h"

// ---- CProject_LiangBanZsTable

IMPLEMENT_DYNCREATE(CProject_LiangBanZsTable, CSQLDataSet)

// ---- CAccessProject_LiangBanZsTable

namespace {
using Field = CProject_LiangBanZsTable::CFieldInfo;
}  // namespace

CAccessProject_LiangBanZsTable::CAccessProject_LiangBanZsTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_LiangBanZsTable::~CAccessProject_LiangBanZsTable() = default;

std::wstring CAccessProject_LiangBanZsTable::BuildSql(int n) {
  switch (n) {
    case kSelectAll:
      return SelectAllSql<CProject_LiangBanZsTable>();
    case kSelectFloors:
      return SelectAllSql<CProject_LiangBanZsTable>() + SQLConst::Where + Field::floorid.str() + SQLConst::In +
             SQLConst::LeftBracket + SQLConst::TextFormat + SQLConst::RightBracket;
    default:
      return std::wstring();
  }
}

CSQLDataSet* CAccessProject_LiangBanZsTable::GetDataSet() { return GetDataSetBySelect<CProject_LiangBanZsTable>(); }

int CAccessProject_LiangBanZsTable::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

int CAccessProject_LiangBanZsTable::GetTableCtrl(const CString& floorIds, CKTSQLTableCtrl*& cursor) {
  if (!m_pConnect) return 0;
  std::vector<int> floors;
  // Parsing comes before the test for empty text, so a list with a non-integer element ends here
  // and the caller's cursor stays untouched.
  if (!ktintlist::Parse(floorIds, floors)) return 0;
  std::unique_ptr<CKTSQLTableCtrl> opened;
  if (floorIds.IsEmpty()) {
    opened = OpenCursor(Sql(kSelectAll));
  } else {
    std::wstring sql;
    // For "2,5" two placeholders replace the %s, then 2 and 5 are bound from parameter 1 onwards.
    ktcommon::format(sql, Sql(kSelectFloors), ktintlist::Placeholders(floors.size()));
    opened = OpenCursor(sql);
    if (opened && !ktintlist::Bind(*opened, floors, 1)) return 0;
  }
  if (!opened) return 0;
  cursor = opened.release();
  return 1;
}
