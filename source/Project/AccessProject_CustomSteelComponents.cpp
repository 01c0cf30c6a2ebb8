/*
 * Reads, adds, renames and deletes rows of customsteelcomponents over the project connection taken
 * in the constructor. Lookups go through OpenBound, which turns a statement number into a cursor
 * with its parameters bound; the cursor is then handed to the caller, or read here and dropped.
 * Insert and delete run inside InTransaction, whose callback answers 1 for success and 0 to give
 * up. Deleting also uses the accessor of customsteelresult, so that a component's lines go before
 * its row.
 */
#include "AccessProject_CustomSteelComponents.h"

#include <climits>
#include <memory>

#include "AccessProject_CustomSteelResultTable.h"
#include "SQLConst.h"

// ---- CProject_CustomSteelComponentsTable

IMPLEMENT_DYNCREATE(CProject_CustomSteelComponentsTable, CSQLDataSet)

// ---- CAccessProject_CustomSteelComponents

namespace {
using Field = CProject_CustomSteelComponentsTable::CFieldInfo;
}  // namespace

CAccessProject_CustomSteelComponents::CAccessProject_CustomSteelComponents() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_CustomSteelComponents::~CAccessProject_CustomSteelComponents() = default;

std::wstring CAccessProject_CustomSteelComponents::BuildSql(int n) {
  switch (n) {
    case kSelectAll:
      return SelectAllSql<CProject_CustomSteelComponentsTable>();
    case kSelectComId:
      return SelectAllSql<CProject_CustomSteelComponentsTable>() + SQLConst::Where + Field::id.str() + L"=?";
    // The order of the two question marks must match the order of the values passed to OpenBound:
    // GetTableCtrl_ComTypeFloor(3, 7) binds 3 to floorid and 7 to comtype.
    case kSelectFloorComType:
      return SelectAllSql<CProject_CustomSteelComponentsTable>() + SQLConst::Where + Field::floorid.str() + L"=? and " +
             Field::comtype.str() + L"=?";
    case kDeleteCom:
      return (CString(SQLConst::Delete) + SQLConst::From + Field::table_name + SQLConst::Where + Field::id + L"=?")
          .str();
    default:
      return std::wstring();
  }
}

std::unique_ptr<CKTSQLTableCtrl> CAccessProject_CustomSteelComponents::OpenBound(
    Statement statement, std::initializer_list<int> values) const {
  std::unique_ptr<CKTSQLTableCtrl> cursor = OpenCursor(Sql(statement));
  // SQLite numbers parameters from 1. Once a bind fails the cursor is dropped, the null test skips
  // the remaining values, and the caller gets null rather than a half-bound statement.
  int index = 1;
  for (int value : values)
    if (cursor && !cursor->BindAsInterger(index++, value)) cursor.reset();
  return cursor;
}

namespace {
// Passes ownership to the caller on success; on failure the caller's pointer keeps its old value.
int HandOver(std::unique_ptr<CKTSQLTableCtrl> opened, CKTSQLTableCtrl*& cursor) {
  if (!opened) return 0;
  cursor = opened.release();
  return 1;
}
}  // namespace

CSQLDataSet* CAccessProject_CustomSteelComponents::GetDataSet() {
  return GetDataSetBySelect<CProject_CustomSteelComponentsTable>();
}

int CAccessProject_CustomSteelComponents::GetTableCtrl(CKTSQLTableCtrl*& cursor) {
  return HandOver(OpenBound(kSelectAll, {}), cursor);
}

int CAccessProject_CustomSteelComponents::GetTableCtrl_ComID(int comId, CKTSQLTableCtrl*& cursor) {
  return HandOver(OpenBound(kSelectComId, {comId}), cursor);
}

int CAccessProject_CustomSteelComponents::GetTableCtrl_ComTypeFloor(int floorId, int comType,
                                                                    CKTSQLTableCtrl*& cursor) {
  return HandOver(OpenBound(kSelectFloorComType, {floorId, comType}), cursor);
}

// Answers 1 as soon as the cursor opens, so an unknown id gives a set without rows; callers have
// to check the row count, as SetComName does.
int CAccessProject_CustomSteelComponents::GetDataSet_ComID(int comId, CSQLDataSet*& dataSet) {
  std::unique_ptr<CKTSQLTableCtrl> cursor = OpenBound(kSelectComId, {comId});
  if (!cursor) return 0;
  auto filled = std::make_unique<CProject_CustomSteelComponentsTable>();
  filled->InitFieldStr();
  m_pConnect->RegSQLCtrl(filled.get());
  cursor->GetDataSet(filled.get());
  dataSet = filled.release();
  return 1;
}

CString CAccessProject_CustomSteelComponents::GetComName(int comId) {
  CString name;
  std::unique_ptr<CKTSQLTableCtrl> cursor = OpenBound(kSelectComId, {comId});
  if (cursor && cursor->TableNextRow()) cursor->GetAsString(Field::comname, name);
  return name;
}

int CAccessProject_CustomSteelComponents::GetComType(int comId) {
  std::unique_ptr<CKTSQLTableCtrl> cursor = OpenBound(kSelectComId, {comId});
  if (!cursor) return -1;
  // An id without a row answers 0, the same as a stored type of 0; only a cursor that could not be
  // opened leads to the -1 above.
  int comType = 0;
  if (cursor->TableNextRow()) cursor->GetAsInterger(Field::comtype, comType);
  return comType;
}

int CAccessProject_CustomSteelComponents::InsertCom(CString name, int comType, int floorId) {
  int newId = -1;
  // The id is read in the transaction of the insert that uses it.
  const int ok = InTransaction([&] {
    int maxId = 0;
    if (!m_pConnect->GetTable_ColMaxValue(Field::id, Field::table_name, maxId)) return 0;
    if (maxId == INT_MAX) return 0;  // no next id
    CProject_CustomSteelComponentsTable row;
    row.InitFieldStr();
    m_pConnect->RegSQLCtrl(&row);
    const int r = row.InsertRow(0);
    // With a largest id of 41 the new component gets 42; in an empty table it gets 1.
    row.SetAsInteger(Field::id_Idx, r, maxId + 1);
    row.SetAsString(Field::comname_Idx, r, name);
    row.SetAsInteger(Field::floorid_Idx, r, floorId);
    row.SetAsInteger(Field::comtype_Idx, r, comType);
    row.SetAsInteger(Field::volume_Idx, r, 1);
    if (!row.DoSqlUpdate()) return 0;
    newId = maxId + 1;
    return 1;
  });
  // newId may already be set when the transaction as a whole fails, so the outcome is tested
  // before the id is given out.
  return ok ? newId : -1;
}

void CAccessProject_CustomSteelComponents::DeleteCom(int comId) {
  InTransaction([&] {
    // Both statements are ready before the first delete runs.
    std::unique_ptr<CKTSQLTableCtrl> deleteCom = OpenBound(kDeleteCom, {comId});
    if (!deleteCom) return 0;
    CAccessProject_CustomSteelResultTable lines;
    // The && keeps the order: the component row is deleted only after the delete of its lines has
    // succeeded.
    return lines.DeleteLines(comId) && deleteCom->Update() ? 1 : 0;
  });
}

void CAccessProject_CustomSteelComponents::SetComName(int comId, const CString& name) {
  CSQLDataSet* raw = nullptr;
  if (!GetDataSet_ComID(comId, raw)) return;
  const std::unique_ptr<CSQLDataSet> dataSet(raw);
  if (dataSet->GetRowCount() < 1) return;
  dataSet->SetAsString(Field::comname, 1, name);
  dataSet->DoSqlUpdate();
}

int CAccessProject_CustomSteelComponents::GetMaxID(int& maxId) {
  if (!m_pConnect) return 0;
  maxId = 0;
  m_pConnect->GetTable_ColMaxValue(Field::id, Field::table_name, maxId);
  return 1;
}
