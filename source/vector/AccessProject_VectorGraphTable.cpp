#include "AccessProject_VectorGraphTable.h"

#include "AccessSysData_VectorGraphTable.h"
#include "ktcommon.h"

namespace {
using SysAccess = CAccessSysData_VectorGraphTable;
}  // namespace

CAccessProject_VectorGraphTable::CAccessProject_VectorGraphTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_VectorGraphTable::~CAccessProject_VectorGraphTable() = default;

int CAccessProject_VectorGraphTable::GetVectorDrawInfo_Table(int id, CKTSQLTableCtrl*& cursor) {
  std::wstring sql;
  ktcommon::format(sql, SysAccess::SQLInfo::m_strSelectVectorInfo_Sql(), id);
  auto opened = OpenCursor(CString(sql));
  if (!opened) return 0;
  cursor = opened.release();
  return 1;
}
