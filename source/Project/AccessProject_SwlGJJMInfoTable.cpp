/*
 * Loads, saves and deletes the section rows of the second result set in the project database. The
 * constructor fetches the connection before it asks for a missing table to be created. Reading and
 * saving go through the base class helpers, while the delete writes two id lists into a statement
 * text and runs it.
 */
#include "AccessProject_SwlGJJMInfoTable.h"

#include "KtSpecialDataSetOpr.h"
#include "SQLConst.h"
#include "ktcommon.h"

IMPLEMENT_DYNCREATE(CProject_SwlGJJMInfoTable, CSQLDataSet)

namespace {
using Field = CProject_SwlGJJMInfoTable::CFieldInfo;
}  // namespace

CAccessProject_SwlGJJMInfoTable::CAccessProject_SwlGJJMInfoTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
  CreateTableIfMissing<CProject_SwlGJJMInfoTable>();
}

CAccessProject_SwlGJJMInfoTable::~CAccessProject_SwlGJJMInfoTable() = default;

std::wstring CAccessProject_SwlGJJMInfoTable::BuildSql(int n) {
  if (n != kDeleteByFloorTypes) return std::wstring();
  return (CString(SQLConst::Delete) + SQLConst::From + Field::table_name + SQLConst::Where + Field::comtype +
          SQLConst::In + L"(%s)" + SQLConst::And + Field::floorid + SQLConst::In + L"(%s)")
      .str();
}

CSQLDataSet* CAccessProject_SwlGJJMInfoTable::GetDataSet() { return GetDataSetBySelect<CProject_SwlGJJMInfoTable>(); }

CSQLDataSet* CAccessProject_SwlGJJMInfoTable::GetEmptyDataSet() {
  return EmptyDataSet<CProject_SwlGJJMInfoTable>(true, true);
}

int CAccessProject_SwlGJJMInfoTable::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

int CAccessProject_SwlGJJMInfoTable::GetTable_MaxID(int& maxId) {
  // Without a connection the query is skipped and maxId keeps its value.
  return m_pConnect && m_pConnect->GetTable_ColMaxValue(Field::id, Field::table_name, maxId) ? 1 : 0;
}

int CAccessProject_SwlGJJMInfoTable::DelResultFloor_ComType(CUIntArray& floorIds, CUIntArray& comTypes) {
  if (!m_pConnect) return 0;
  std::wstring sql;
  // The lists go in the order of the statement's places, member types first and floors second,
  // which is the reverse of the parameters. Swapped, the statement would still run but compare
  // floor ids with member types.
  ktcommon::format(sql, Sql(kDeleteByFloorTypes), GetIDArrStr(comTypes), GetIDArrStr(floorIds));
  auto cursor = OpenCursor(sql);
  return cursor ? cursor->Update() : 0;
}
