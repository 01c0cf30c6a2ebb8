/*
 * Reads the system table "hjdfaceinfo", either whole into a data set or as the single row of one
 * item key. The select statements are generated from the declared schema, so the result columns
 * follow the declared fields, and GetHjdFaceInfo can fetch them by the schema's index constants.
 * An empty set comes from the same schema without touching the database.
 */
#include "AccessSysData_Hjdface_InfoTable.h"

#include <memory>
#include <utility>

#include "SQLConst.h"

IMPLEMENT_DYNCREATE(CSysHjdface_InfoTable, CSysDataTable)

const int CSysHjdface_InfoTable::CTableData::cur_version = 1;

CSysHjdface_InfoTable::CSysHjdface_InfoTable() = default;

CSysHjdface_InfoTable::~CSysHjdface_InfoTable() = default;

namespace {

using Field = CSysHjdface_InfoTable::CFieldInfo;

std::wstring SelectAll(const CString& where) {
  CSysHjdface_InfoTable schema;
  // The fields must be declared before BuildSQL, which takes the statement from this schema
  // object. An empty condition selects every row.
  schema.InitFieldStr();
  if (!where.IsEmpty()) schema.SetWhere(where);
  std::wstring sql;
  CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, &schema, sql);
  return sql;
}

}  // namespace

CAccessSysData_Hjdface_InfoTable::CAccessSysData_Hjdface_InfoTable() = default;

CAccessSysData_Hjdface_InfoTable::~CAccessSysData_Hjdface_InfoTable() = default;

std::wstring CAccessSysData_Hjdface_InfoTable::BuildSql(int n) {
  switch (n) {
    case kSelectAll:
      return SelectAll(CString());
    case kSelectByKey:
      // The "?" is filled by BindAsString(1, key) in GetHjdFaceInfo, so the key is never joined
      // into the text and needs no quoting.
      return SelectAll(Field::GJName + SQLConst::Equal + SQLConst::Param);
    default:
      return std::wstring();
  }
}

NDataModelDataSet* CAccessSysData_Hjdface_InfoTable::GetDataSet() {
  return GetDataSetByCursor<CSysHjdface_InfoTable>(Sql(kSelectAll), false);
}

NDataModelDataSet* CAccessSysData_Hjdface_InfoTable::GetEmptyDataSet() {
  auto set = std::make_unique<CSysHjdface_InfoTable>();
  set->InitFieldStr();
  return set.release();
}

int CAccessSysData_Hjdface_InfoTable::GetHjdFaceInfo(const CString& key, CHjdFaceInfo& info) {
  auto cursor = OpenCursor(Sql(kSelectByKey));
  if (!cursor || !cursor->BindAsString(1, key) || !cursor->TableNextRow()) return 0;
  // The texts are gathered in a local row and copied out only when every column was read, so a
  // failure halfway leaves info untouched.
  CHjdFaceInfo row;
  const std::pair<int, CString*> columns[] = {
      {Field::BH_Idx, &row.bh},
      {Field::GJMC_Idx, &row.gjmc},
      {Field::GJName_Idx, &row.gjname},
      {Field::GJValue_Idx, &row.gjvalue},
      {Field::CheckValue_Idx, &row.checkvalue},
      {Field::VQValue_Idx, &row.vqvalue},
      {Field::VQConst_Idx, &row.vqconst},
      {Field::LenValue_Idx, &row.lenvalue},
      {Field::LenConst_Idx, &row.lenconst},
      {Field::VQHitInfo_Idx, &row.vqhitinfo},
      {Field::LenHitInfo_Idx, &row.lenhitinfo},
  };
  for (const auto& column : columns) {
    if (!cursor->GetAsString(column.first, *column.second)) return 0;
  }
  info = row;
  return 1;
}
