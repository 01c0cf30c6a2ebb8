/*
 * Keeps the rebar lines of the components: reads them as data sets or cursors, and replaces or
 * deletes them one component at a time. BuildSql supplies the statements by number; the two with
 * negative numbers serve GetTableCtrl, which chooses between all lines and a filter on floors and
 * types. DeleteLines is the shared step behind SetResultDataSet, DeleteResnultDataSet and the
 * component accessor's DeleteCom. It opens no transaction itself, so a caller that needs the
 * delete tied to other writes calls it inside its own.
 */
#include "AccessProject_CustomSteelResultTable.h"

#include <climits>
#include <memory>
#include <vector>

#include "AccessProject_CustomSteelComponents.h"
#include "KtIntListText.h"
#include "SQLConst.h"
#include "ktcommon.h"

// ---- CProject_CustomSteelResultTable

IMPLEMENT_DYNAMIC(CProject_CustomSteelResultTable, CSQLDataSet)

// ---- CAccessProject_CustomSteelResultTable

namespace {
using Field = CProject_CustomSteelResultTable::CFieldInfo;
using ComField = CProject_CustomSteelComponentsTable::CFieldInfo;
}  // namespace

CAccessProject_CustomSteelResultTable::CAccessProject_CustomSteelResultTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_CustomSteelResultTable::~CAccessProject_CustomSteelResultTable() = default;

std::wstring CAccessProject_CustomSteelResultTable::BuildSql(int n) {
  const std::wstring orderByComId = SQLConst::OrderBy + Field::comid.str();
  switch (n) {
    case kDeleteComLines:
      return (CString(SQLConst::Delete) + SQLConst::From + Field::table_name + SQLConst::Where + Field::comid + L"=?")
          .str();
    case kSelectComLines:
      return SelectAllSql<CProject_CustomSteelResultTable>() + SQLConst::Where + Field::comid.str() + L"=?";
    case kSelectAll:
      return SelectAllSql<CProject_CustomSteelResultTable>();
    case kInsert:
      return InsertAllSql<CProject_CustomSteelResultTable>();
    case kSelectAllByComId:
      return SelectAllSql<CProject_CustomSteelResultTable>() + orderByComId;
    // The inner select finds component ids in customsteelcomponents by floor and type; the outer
    // one takes the lines whose comid is among them. The text is still a format: GetTableCtrl must
    // fill both "%s" before it is prepared.
    case kSelectFloorsTypesByComId:
      // The first "%s" takes the floor placeholders, the second the types'.
      return SelectAllSql<CProject_CustomSteelResultTable>() +
             (CString(SQLConst::Where) + Field::comid + SQLConst::In + SQLConst::LeftBracket + SQLConst::Select +
              ComField::id + SQLConst::From + ComField::table_name + SQLConst::Where + ComField::floorid +
              SQLConst::In + SQLConst::LeftBracket + SQLConst::TextFormat + SQLConst::RightBracket + SQLConst::And +
              ComField::comtype + SQLConst::In + SQLConst::LeftBracket + SQLConst::TextFormat + SQLConst::RightBracket +
              SQLConst::RightBracket)
                 .str() +
             orderByComId;
    default:
      return std::wstring();
  }
}

CSQLDataSet* CAccessProject_CustomSteelResultTable::GetDataSet() {
  return GetDataSetBySelect<CProject_CustomSteelResultTable>();
}

CSQLDataSet* CAccessProject_CustomSteelResultTable::GetResultDataSet(int comId) {
  std::unique_ptr<CKTSQLTableCtrl> cursor = OpenCursor(Sql(kSelectComLines));
  if (!cursor) return nullptr;
  cursor->BindAsInterger(1, comId);
  auto dataSet = std::make_unique<CProject_CustomSteelResultTable>();
  dataSet->InitFieldStr();
  m_pConnect->RegSQLCtrl(dataSet.get());
  cursor->GetDataSet(dataSet.get());
  return dataSet.release();
}

int CAccessProject_CustomSteelResultTable::DeleteLines(int comId) {
  std::unique_ptr<CKTSQLTableCtrl> cursor = OpenCursor(Sql(kDeleteComLines));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, comId);
  return cursor->Update();
}

void CAccessProject_CustomSteelResultTable::DeleteResnultDataSet(int comId) { DeleteLines(comId); }

void CAccessProject_CustomSteelResultTable::SetResultDataSet(int comId, CSQLDataSet* dataSet) {
  if (!dataSet) return;
  InTransaction([&] {
    // The insert is ready before anything is deleted.
    std::unique_ptr<CKTSQLTableCtrl> insert = OpenCursor(Sql(kInsert));
    if (!insert || !DeleteLines(comId)) return 0;
    // The maximum is read after the old lines are gone, so their ids can be used again: with ids 1
    // to 10 stored and 8 to 10 belonging to this component, the new lines start at 8.
    int maxId = 0;
    if (!m_pConnect->GetTable_ColMaxValue(Field::id, Field::table_name, maxId)) return 0;
    // Every new id must fit an int; none may wrap round.
    if (maxId > INT_MAX - dataSet->GetRowCount()) return 0;
    // The ids go into the caller's set before the insert runs, so they stay changed there even
    // when the insert fails.
    for (int row = 1; row <= dataSet->GetRowCount(); ++row) dataSet->SetAsInteger(Field::id, row, ++maxId);
    return insert->BindDataSet(dataSet, CStringArray());
  });
}

int CAccessProject_CustomSteelResultTable::GetTableCtrl(const CString& floorIds, const CString& comTypes,
                                                        CKTSQLTableCtrl*& cursor) {
  if (!m_pConnect) return 0;
  std::unique_ptr<CKTSQLTableCtrl> opened;
  if (floorIds.IsEmpty() && comTypes.IsEmpty()) {
    opened = OpenCursor(Sql(kSelectAllByComId));
  } else {
    std::vector<int> floors;
    std::vector<int> types;
    // Only parsed integers go on, and they reach the statement as bound values; the caller's text
    // does not become part of the SQL.
    if (!ktintlist::Parse(floorIds, floors) || !ktintlist::Parse(comTypes, types)) return 0;
    std::wstring sql;
    ktcommon::format(sql, Sql(kSelectFloorsTypesByComId), ktintlist::Placeholders(floors.size()),
                     ktintlist::Placeholders(types.size()));
    opened = OpenCursor(sql);
    if (!opened) return 0;
    // For "2,5" and "3" the floors take parameters 1 and 2, Bind answers 3 as the next free index,
    // and the type goes there; 0 means that a bind failed.
    const int next = ktintlist::Bind(*opened, floors, 1);
    if (!next || !ktintlist::Bind(*opened, types, next)) return 0;
  }
  if (!opened) return 0;
  cursor = opened.release();
  return 1;
}

int CAccessProject_CustomSteelResultTable::GetMaxID(int& maxId) {
  if (!m_pConnect) return 0;
  maxId = 0;
  m_pConnect->GetTable_ColMaxValue(Field::id, Field::table_name, maxId);
  return 1;
}
