/*
 * Reads single rows of the floor table by id. GetTableCtrl_FloorID opens and binds the one
 * statement used here, and GetFloorCS builds on it to fetch one column. The cursor passes from the
 * first method to its caller, which has to delete it.
 */
#include "AccessProject_FloorTable.h"

#include <memory>

#include "SQLConst.h"

// ---- CProject_FloorTable

IMPLEMENT_DYNCREATE(CProject_FloorTable, CSQLDataSet)

CProject_FloorTable::~CProject_FloorTable() = default;

// ---- CAccessProject_FloorTable

namespace {
using Field = CProject_FloorTable::CFieldInfo;
using Access = CAccessProject_FloorTable;
}  // namespace

const std::wstring& Access::SQLInfo::m_strSelectAllInfo_FloorID() { return Sql(kSelectAllInfo_FloorID); }

Access::CAccessProject_FloorTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

Access::~CAccessProject_FloorTable() = default;

std::wstring Access::BuildSql(int n) {
  switch (n) {
    case kSelectAllInfo_FloorID:
      return SelectAllSql<CProject_FloorTable>() + SQLConst::Where + Field::id.str() + L"=?";
    default:
      return std::wstring();
  }
}

int Access::GetTableCtrl_FloorID(int floorId, CKTSQLTableCtrl*& tableCtrl) {
  auto cursor = OpenCursor(Sql(kSelectAllInfo_FloorID));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, floorId);
  tableCtrl = cursor.release();
  return 1;
}

int Access::GetFloorCS(int floorId, int& cs) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTableCtrl_FloorID(floorId, raw)) return 0;
  // The raw cursor is owned from here on, so it is released on the return without a row as well as
  // after the read.
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (!cursor->TableNextRow()) return 0;
  cursor->GetAsInterger(Field::cs, cs);
  return 1;
}
