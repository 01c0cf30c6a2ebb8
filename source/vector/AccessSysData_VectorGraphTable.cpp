#include "AccessSysData_VectorGraphTable.h"

#include "AccessProject_VectorGraphTable.h"
#include "SQLConst.h"
#include "ktcommon.h"

// ---- CSysVectorGraphTable

IMPLEMENT_DYNCREATE(CSysVectorGraphTable, CSysDataTable)

const int CSysVectorGraphTable::CTableData::cur_version = 1;

CSysVectorGraphTable::CSysVectorGraphTable() = default;

CSysVectorGraphTable::~CSysVectorGraphTable() = default;

// ---- CAccessSysData_VectorGraphTable

namespace {
using Field = CSysVectorGraphTable::CFieldInfo;
}  // namespace

CAccessSysData_VectorGraphTable::CAccessSysData_VectorGraphTable() { TryUpdateTableField(); }

CAccessSysData_VectorGraphTable::~CAccessSysData_VectorGraphTable() = default;

std::wstring CAccessSysData_VectorGraphTable::BuildSql(int n) {
  switch (n) {
    case kSelectVectorInfo:
      // " select vectorinfo from vectorgraph where vectorindex=%d"
      return (CString(SQLConst::Select) + Field::VectorInfo + SQLConst::From + Field::table_name + SQLConst::Where +
              Field::VectorIndex + L"=" + SQLConst::IntFormat)
          .str();
    default:
      return std::wstring();
  }
}

int CAccessSysData_VectorGraphTable::GetVectorDrawInfo_Table(int id, CKTSQLTableCtrl*& cursor) {
  cursor = nullptr;
  if (id >= 10000000) return CAccessProject_VectorGraphTable().GetVectorDrawInfo_Table(id, cursor);
  std::wstring sql;
  ktcommon::format(sql, Sql(kSelectVectorInfo), id);
  auto opened = OpenCursor(CString(sql));
  if (!opened) return 0;
  cursor = opened.release();
  return 1;
}
