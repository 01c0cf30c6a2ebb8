/*
 * Loads, saves and clears the gjjminfo rows of the project database. Reading and saving go through
 * the data set helpers of the base class, and the deletion formats two id lists into the statement
 * from BuildSql and runs it directly on the connection. The connection is fetched once in the
 * constructor, and the methods that use it directly return 0 without it.
 */
#include "AccessProject_GJJMInfoTable.h"

#include "KtSpecialDataSetOpr.h"
#include "SQLConst.h"
#include "ktcommon.h"

// ---- CProject_GJJMInfoTable

IMPLEMENT_DYNCREATE(CProject_GJJMInfoTable, CSQLDataSet)

// ---- CAccessProject_GJJMInfoTable

namespace {
using Field = CProject_GJJMInfoTable::CFieldInfo;
}  // namespace

CAccessProject_GJJMInfoTable::CAccessProject_GJJMInfoTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_GJJMInfoTable::~CAccessProject_GJJMInfoTable() = default;

std::wstring CAccessProject_GJJMInfoTable::BuildSql(int n) {
  switch (n) {
    case kDeleteFloorComType:
      return (CString(SQLConst::Delete) + SQLConst::From + Field::table_name + SQLConst::Where + Field::comtype +
              SQLConst::In + SQLConst::LeftBracket + SQLConst::TextFormat + SQLConst::RightBracket + SQLConst::And +
              Field::floorid + SQLConst::In + SQLConst::LeftBracket + SQLConst::TextFormat + SQLConst::RightBracket)
          .str();
    default:
      return std::wstring();
  }
}

CSQLDataSet* CAccessProject_GJJMInfoTable::GetDataSet() { return GetDataSetBySelect<CProject_GJJMInfoTable>(); }

CSQLDataSet* CAccessProject_GJJMInfoTable::GetEmptyDataSet() {
  return EmptyDataSet<CProject_GJJMInfoTable>(true, true);
}

int CAccessProject_GJJMInfoTable::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

int CAccessProject_GJJMInfoTable::GetTable_MaxID(int& maxId) {
  // Without a connection maxId keeps the caller's value.
  if (!m_pConnect) return 0;
  return m_pConnect->GetTable_ColMaxValue(Field::id, Field::table_name, maxId) ? 1 : 0;
}

int CAccessProject_GJJMInfoTable::DelResultFloor_ComType(const CUIntArray& floorIds, const CUIntArray& comTypes) {
  if (!m_pConnect) return 0;
  std::wstring sql;
  // The arguments are swapped against the parameter list because the statement names comtype
  // first. Floors 3 and types 1,2 must give comtype in (1,2) and floorid in (3); both holes take
  // text, so a mix-up would still run.
  ktcommon::format(sql, Sql(kDeleteFloorComType), GetIDArrStr(comTypes), GetIDArrStr(floorIds));
  return m_pConnect->ExecuteSQL(CString(sql)) ? 1 : 0;
}
