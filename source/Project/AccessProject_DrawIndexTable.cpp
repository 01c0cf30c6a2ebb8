/*
 * Reads the drawindex table of the project database as a whole, for one floor, or reduced to the
 * component types of one floor. The constructor fetches the project connection before the other
 * methods use it. BuildSql supplies the texts that Sql() hands to the cursor calls, while
 * GetFloorID_DataSet formats a where clause and leaves the select to GetDataSetBySelect.
 */
#include "AccessProject_DrawIndexTable.h"

#include "SQLConst.h"

// ---- CProject_DrawIndexTable

IMPLEMENT_DYNCREATE(CProject_DrawIndexTable, CSQLDataSet)

// ---- CAccessProject_DrawIndexTable

namespace {
using DrawIndexField = CProject_DrawIndexTable::CFieldInfo;
}  // namespace

CAccessProject_DrawIndexTable::CAccessProject_DrawIndexTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_DrawIndexTable::~CAccessProject_DrawIndexTable() = default;

std::wstring CAccessProject_DrawIndexTable::BuildSql(int n) {
  switch (n) {
    case kSelectAll:
      return SelectAllSql<CProject_DrawIndexTable>();
    case kSelectFloorComTypes:
      return (CString(SQLConst::Select) + DrawIndexField::comtype + SQLConst::From + DrawIndexField::table_name +
              SQLConst::Where + DrawIndexField::floorid + SQLConst::Equal + SQLConst::Param)
          .str();
    default:
      return std::wstring();
  }
}

CProject_DrawIndexTable* CAccessProject_DrawIndexTable::GetDataSet() {
  return GetDataSetByCursor<CProject_DrawIndexTable>(Sql(kSelectAll), true);
}

CProject_DrawIndexTable* CAccessProject_DrawIndexTable::GetFloorID_DataSet(int floorId) {
  CString where;
  where.Format(L"%s=%d", DrawIndexField::floorid, floorId);
  return GetDataSetBySelect<CProject_DrawIndexTable>(where);
}

int CAccessProject_DrawIndexTable::GetDrawIndex_ComTypeArr(int floorId, CUIntArray& comTypes) {
  auto cursor = OpenCursor(Sql(kSelectFloorComTypes));
  // Zero means that the cursor could not be opened; a floor without rows gives 1 and adds nothing.
  if (!cursor) return 0;
  cursor->BindAsInterger(1, floorId);
  while (cursor->TableNextRow()) {
    int comType = -1;
    if (!cursor->GetAsInterger(0, comType)) comType = -1;
    // The array holds UINT, so an unreadable type is stored as 4294967295 and reads as -1 again
    // only after a cast to int.
    comTypes.Add(static_cast<UINT>(comType));
  }
  return 1;
}

int CAccessProject_DrawIndexTable::GetTable_MaxID(int& maxId) {
  if (!m_pConnect) return 0;
  return m_pConnect->GetTable_ColMaxValue(DrawIndexField::id, DrawIndexField::table_name, maxId) ? 1 : 0;
}
