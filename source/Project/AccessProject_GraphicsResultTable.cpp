/*
 * Stores, finds and deletes the calculation result rows of the graphicsresult table. BuildSql
 * holds the statement texts, and the cursor methods open, bind and hand them out. Searches by
 * drawing entity walk such a cursor and test each row's handle text in code, since one text can
 * name several entities; the ids found then go to DeleteResultInfo. Inserts pass through
 * InsertRows, which numbers the rows from the table's current maximum and so must run in the
 * transaction that writes them. Some statements select by the row's own floorid and others by the
 * floor of its component.
 */
#include "AccessProject_GraphicsResultTable.h"

#include <climits>
#include <memory>
#include <vector>

#include "AccessProject_ComponentsTable.h"
#include "CTiming.h"
#include "CadHandleText.h"
#include "KtDataBaseBatchOpr.h"
#include "KtIntListText.h"
#include "KtMfcFun.h"
#include "KtSpecialDataSetOpr.h"
#include "SQLConst.h"
#include "VQComponentManager.h"
#include "WinCrt.h"
#include "ktcommon.h"

// ---- CProject_GraphicsResultTable

IMPLEMENT_DYNAMIC(CProject_GraphicsResultTable, CSQLDataSet)

const int CProject_GraphicsResultTable::CTableData::cur_version = 4;

int CProject_GraphicsResultTable::InitFieldStr(int version) {
  // Version 4 declares every column; each older one drops the newest in front.
  const KtColumnList& all = CFieldInfo::Columns();
  // Version 3 skips one leading column and version 1 skips three. A version outside 1 to 4 skips
  // all of them, so that no column is declared.
  const std::size_t skipped = version >= 1 && version <= 4 ? static_cast<std::size_t>(4 - version) : all.count;
  const KtColumnList layout{all.columns + skipped, all.count - skipped};
  return KtDeclareColumns(*this, layout, &CFieldInfo::table_name);
}

// ---- CAccessProject_GraphicsResultTable

namespace {
using Field = CProject_GraphicsResultTable::CFieldInfo;
using ComField = CProject_ComponentsTable::CFieldInfo;
const wchar_t kGroup[] = L"CAccessProject_GraphicsResultTable";

// " delete  from graphicsresult where "
CString DeleteWhere() { return CString(SQLConst::Delete) + SQLConst::From + Field::table_name + SQLConst::Where; }

// " comid in ( select id from components where " + condition + ")"
CString ComponentsWhere(const CString& condition) {
  // The bracket opened before the inner select is not closed here. Each condition passed in has to
  // end with the closing one, as TypesAndFloorsHoles does with its last bracket.
  return CString(Field::comid) + SQLConst::In + SQLConst::LeftBracket + SQLConst::Select + ComField::id +
         SQLConst::From + ComField::table_name + SQLConst::Where + condition;
}

// "comtype in ( %s )  and floorid in (%s ) )"
CString TypesAndFloorsHoles() {
  // The first hole takes the types and the second the floors; whoever formats the text must keep
  // that order.
  return CString(ComField::comtype) + L" in ( %s ) " + SQLConst::And + ComField::floorid + L" in (%s ) )";
}
}  // namespace

CAccessProject_GraphicsResultTable::CAccessProject_GraphicsResultTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_GraphicsResultTable::~CAccessProject_GraphicsResultTable() = default;

std::wstring CAccessProject_GraphicsResultTable::BuildSql(int n) {
  const std::wstring selectAll = SelectAllSql<CProject_GraphicsResultTable>();
  switch (n) {
    case kSelectAll:
      return selectAll;
    case kSelectComFloor:
      return selectAll + SQLConst::Where + Field::comid.str() + L"=? and " + Field::floorid.str() + L"=? order by " +
             Field::id.str() + L" ";
    case kDeleteId:
      return (DeleteWhere() + Field::id + L"=?").str();
    // Only rows with resulttype 0 or 1 are deleted; rows with another value stay in the table.
    case kDeleteUnlockedComTypeFloor:
      return (DeleteWhere() + Field::resulttype + SQLConst::In + SQLConst::LeftBracket + L"0" + SQLConst::Comma + L"1" +
              SQLConst::RightBracket + SQLConst::And + ComponentsWhere(TypesAndFloorsHoles()))
          .str();
    case kDeleteCom:
      return (DeleteWhere() + Field::comid + SQLConst::Equal + SQLConst::Param + SQLConst::Semicolon).str();
    case kInsert:
      return InsertAllSql<CProject_GraphicsResultTable>();
    case kDeleteComHandle:
      return (DeleteWhere() + Field::comid + L"=?" + SQLConst::And + Field::cadhandle + L"=?").str();
    case kSelectFloorHandles:
      return (CString(SQLConst::Select) + Field::id + SQLConst::Comma + Field::cadhandle + SQLConst::From +
              Field::table_name + SQLConst::Where + Field::floorid + SQLConst::Equal + SQLConst::Param)
          .str();
    case kSelectComTypeFloor:
      return selectAll + (CString(SQLConst::Where) + ComponentsWhere(TypesAndFloorsHoles())).str();
    case kDeleteFloorHandle:
      return (DeleteWhere() + Field::floorid + L"=?" + SQLConst::And + Field::cadhandle + L"=?").str();
    case kDeleteComs:
      return (DeleteWhere() + Field::comid + L" in (" + SQLConst::TextFormat + L")").str();
    case kSelectIds:
      return selectAll + L" where " + Field::id.str() + L" in ( " + SQLConst::TextFormat + L" ) ";
    case kDeleteIds:
      return L"delete from " + Field::table_name.str() + L" where " + Field::id.str() + L" in ( " +
             SQLConst::TextFormat + L" ) ";
    case kSelectFloorComHandles:
      return (CString(SQLConst::Select) + Field::id + SQLConst::Comma + Field::comid + SQLConst::Comma +
              Field::cadhandle + SQLConst::From + Field::table_name + SQLConst::Where + Field::floorid +
              SQLConst::Equal + SQLConst::Param)
          .str();
    // The floor is looked up in the components table, not in the row's own floorid, so rows whose
    // component no longer exists there are not reached.
    case kDeleteFloor:
      return (DeleteWhere() + ComponentsWhere(CString(ComField::floorid) + SQLConst::Equal + SQLConst::IntFormat +
                                              SQLConst::RightBracket))
          .str();
    case kSelectAllByComId:
      return selectAll + SQLConst::OrderBy + Field::comid.str();
    // The holes are in the opposite order to TypesAndFloorsHoles: floors first, then types.
    case kSelectFloorsTypesByComId:
      // The first "%s" takes the floor placeholders, the second the types'.
      return selectAll + (CString(SQLConst::Where) +
                          ComponentsWhere(CString(ComField::floorid) + SQLConst::In + SQLConst::LeftBracket +
                                          SQLConst::TextFormat + SQLConst::RightBracket + SQLConst::And +
                                          ComField::comtype + SQLConst::In + SQLConst::LeftBracket +
                                          SQLConst::TextFormat + SQLConst::RightBracket + SQLConst::RightBracket) +
                          SQLConst::OrderBy + Field::comid)
                             .str();
    default:
      return std::wstring();
  }
}

// ---- data sets

NDataModelDataSet* CAccessProject_GraphicsResultTable::GetDataSet() {
  return GetDataSetByCursor<CProject_GraphicsResultTable>(Sql(kSelectAll), false);
}

CSQLDataSet* CAccessProject_GraphicsResultTable::GetDataSet(const CUIntArray& ids) {
  std::wstring sql;
  ktcommon::format(sql, Sql(kSelectIds), GetIDArrStr(ids));
  return GetDataSetByCursor<CProject_GraphicsResultTable>(sql, true);
}

CSQLDataSet* CAccessProject_GraphicsResultTable::GetEmptyDataSet() {
  return EmptyDataSet<CProject_GraphicsResultTable>(true, true);
}

int CAccessProject_GraphicsResultTable::SaveDataSet(CSQLDataSet* dataSet) {
  CTiming timing(L"CAccessProject_GraphicsResultTable::SaveDataSet", true, kGroup, false);
  return SaveSQLDataSet(dataSet);
}

// ---- cursors

int CAccessProject_GraphicsResultTable::GetTableCtrl(int floorId, CKTSQLTableCtrl*& cursor) {
  std::unique_ptr<CKTSQLTableCtrl> opened = OpenCursor(Sql(kSelectFloorHandles));
  // The output is set only after the binding succeeded. On failure the cursor is freed here and
  // the caller's pointer stays as it was.
  if (!opened || !opened->BindAsInterger(1, floorId)) return 0;
  cursor = opened.release();
  return 1;
}

int CAccessProject_GraphicsResultTable::GetTableCtrl_FloorComHandles(int floorId, CKTSQLTableCtrl*& cursor) {
  std::unique_ptr<CKTSQLTableCtrl> opened = OpenCursor(Sql(kSelectFloorComHandles));
  if (!opened || !opened->BindAsInterger(1, floorId)) return 0;
  cursor = opened.release();
  return 1;
}

int CAccessProject_GraphicsResultTable::GetResult_ComIDFloorID_TableCtrl(int comId, int floorId,
                                                                         CKTSQLTableCtrl*& cursor) {
  std::unique_ptr<CKTSQLTableCtrl> opened = OpenCursor(Sql(kSelectComFloor));
  if (!opened || !opened->BindAsInterger(1, comId) || !opened->BindAsInterger(2, floorId)) return 0;
  cursor = opened.release();
  return 1;
}

int CAccessProject_GraphicsResultTable::GetResult_ComType_FloorId_TableCtrl(int comType, int floorId,
                                                                            CKTSQLTableCtrl*& cursor) {
  std::wstring sql;
  // The in-lists get one number each, with the type first. The rows are those of every component
  // of that type on the floor.
  ktcommon::format(sql, Sql(kSelectComTypeFloor), ktcommon::CStr(comType), ktcommon::CStr(floorId));
  std::unique_ptr<CKTSQLTableCtrl> opened = OpenCursor(sql);
  if (!opened) return 0;
  cursor = opened.release();
  return 1;
}

int CAccessProject_GraphicsResultTable::GetTableCtrl(const CString& floorIds, const CString& comTypes,
                                                     CKTSQLTableCtrl*& cursor) {
  if (!m_pConnect) return 0;
  std::unique_ptr<CKTSQLTableCtrl> opened;
  // Only two empty texts mean no filter. If just one of them is empty, both still go through Parse
  // and the filtered statement.
  if (floorIds.IsEmpty() && comTypes.IsEmpty()) {
    opened = OpenCursor(Sql(kSelectAllByComId));
  } else {
    std::vector<int> floors;
    std::vector<int> types;
    if (!ktintlist::Parse(floorIds, floors) || !ktintlist::Parse(comTypes, types)) return 0;
    std::wstring sql;
    // The parsed numbers are not written into the statement; it gets a placeholder for each and
    // they are bound below.
    ktcommon::format(sql, Sql(kSelectFloorsTypesByComId), ktintlist::Placeholders(floors.size()),
                     ktintlist::Placeholders(types.size()));
    opened = OpenCursor(sql);
    if (!opened) return 0;
    // Floors 3,4 and type 7 are bound at positions 1, 2 and 3: the result of the first Bind is the
    // start position of the second, and 0 counts as failure.
    const int next = ktintlist::Bind(*opened, floors, 1);
    if (!next || !ktintlist::Bind(*opened, types, next)) return 0;
  }
  if (!opened) return 0;
  cursor = opened.release();
  return 1;
}

// ---- inserting

int CAccessProject_GraphicsResultTable::InsertRows(NDataModelDataSet* dataSet, CKTSQLTableCtrl& insert) {
  // One maximum for all rows, read inside the caller's transaction.
  int maxId = 0;
  if (!m_pConnect->GetTable_ColMaxValue(Field::id, Field::table_name, maxId)) return 0;
  // Every new id must fit an int; none may wrap round.
  if (maxId > INT_MAX - dataSet->GetRowCount()) return 0;
  // Rows count from 1. With a maximum of 10, three rows get the ids 11, 12 and 13. The ids are
  // written into the caller's data set, replacing what it held there.
  for (int row = 1; row <= dataSet->GetRowCount(); ++row)
    if (!dataSet->SetAsInteger(Field::id, row, ++maxId)) return 0;
  CStringArray asText;
  asText.Add(Field::mtxs);
  return insert.BindDataSet(dataSet, asText);
}

int CAccessProject_GraphicsResultTable::InsertDataSet(NDataModelDataSet* dataSet) {
  CTiming timing(L"CAccessProject_GraphicsResultTable::InsertDataSet", true, kGroup, false);
  if (!m_pConnect || !dataSet) return 0;
  // The maximum id is read and the rows are written within one transaction, because the new ids
  // are only valid as long as no other row is added in between.
  return InTransaction([&] {
    std::unique_ptr<CKTSQLTableCtrl> insert = OpenCursor(Sql(kInsert));
    return insert ? InsertRows(dataSet, *insert) : 0;
  });
}

// The first argument has no effect; what is stored comes from the data set alone.
int CAccessProject_GraphicsResultTable::InsertResult(int, NDataModelDataSet* dataSet) { return InsertDataSet(dataSet); }

// ---- deleting

void CAccessProject_GraphicsResultTable::DelResult(int comId) {
  // The outcome of the transaction is dropped, so callers cannot tell a failed deletion from one
  // that found no rows.
  InTransaction([&] {
    std::unique_ptr<CKTSQLTableCtrl> cursor = OpenCursor(Sql(kDeleteCom));
    return cursor && cursor->BindAsInterger(1, comId) ? cursor->Update() : 0;
  });
}

void CAccessProject_GraphicsResultTable::DelResult(const CUIntArray& comIds) {
  InTransaction([&] {
    std::wstring sql;
    ktcommon::format(sql, Sql(kDeleteComs), GetIDArrStr(comIds));
    std::unique_ptr<CKTSQLTableCtrl> cursor = OpenCursor(sql);
    return cursor ? cursor->Update() : 0;
  });
}

// All ids go into one statement and no transaction is opened here, unlike DeleteResultInfo, which
// deletes id by id and reports the outcome.
void CAccessProject_GraphicsResultTable::DeleteResult(const CUIntArray& ids) {
  std::wstring sql;
  ktcommon::format(sql, Sql(kDeleteIds), GetIDArrStr(ids));
  if (std::unique_ptr<CKTSQLTableCtrl> cursor = OpenCursor(sql)) cursor->Update();
}

int CAccessProject_GraphicsResultTable::DeleteResultInfo(const CUIntArray& ids) {
  CTiming timing(L"CAccessProject_GraphicsResultTable::DeleteResultInfo", true, kGroup, false);
  return InTransaction([&] {
    std::unique_ptr<CKTSQLTableCtrl> cursor = OpenCursor(Sql(kDeleteId));
    if (!cursor) return 0;
    // One prepared statement serves all ids. The first failure ends the loop with 0, and an empty
    // array deletes nothing and counts as success.
    for (UINT id : ids) {
      if (!cursor->BindAsInterger(1, static_cast<int>(id)) || !cursor->Update()) return 0;
      // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
      // next id depends on this call.
      cursor->ResetSql();
    }
    return 1;
  });
}

int CAccessProject_GraphicsResultTable::DelResultFloor(int floorId) {
  if (!m_pConnect) return 0;
  std::wstring sql;
  ktcommon::format(sql, Sql(kDeleteFloor), floorId);
  return m_pConnect->ExecuteSQL(CString(sql)) ? 1 : 0;
}

int CAccessProject_GraphicsResultTable::DelResultFloor_ComType(const CUIntArray& floorIds, const CUIntArray& comTypes) {
  CTiming timing(L"CAccessProject_GraphicsResultTable::DelResultFloor_ComType", true, kGroup, false);
  std::wstring sql;
  // The types come first here although the floors are the first parameter, to match the holes of
  // the statement.
  ktcommon::format(sql, Sql(kDeleteUnlockedComTypeFloor), GetIDArrStr(comTypes), GetIDArrStr(floorIds));
  std::unique_ptr<CKTSQLTableCtrl> cursor = OpenCursor(sql);
  return cursor ? cursor->Update() : 0;
}

// ---- by drawing entity

int CAccessProject_GraphicsResultTable::GetResultSumWeight_GJ(int floorId, int comId, CString handle, double& weight) {
  // Cleared before the query, so an entity without rows gives the weight 0 together with the
  // result 1.
  weight = 0;
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetResult_ComIDFloorID_TableCtrl(comId, floorId, raw)) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  // Rows of one entity come together: test once per run of equal texts.
  CString previous;
  // The flag belongs to the text in previous and both change together. For the handle texts A, A,
  // B the test runs twice, and the second row reuses the answer of the first.
  bool holds = false;
  CString text;
  CString zz;
  while (cursor->TableNextRow()) {
    cursor->GetAsString(Field::cadhandle, text);
    if (text != previous) {
      holds = kthandle::HoldsAsPart(text, handle);
      previous = text;
    }
    if (!holds) continue;
    cursor->GetAsString(Field::zz, zz);
    // The weight is stored as text; _wtof reads a text without a number as 0, which leaves the sum
    // unchanged.
    weight += _wtof(zz);
  }
  return 1;
}

int CAccessProject_GraphicsResultTable::DelResultFloor_Component(int floorId, int comId, const CString& handle) {
  CTiming timing(L"CAccessProject_GraphicsResultTable::DelResultFloor_Component", true, kGroup, false);
  CUIntArray ids;
  {
    // The ids are collected first and the block ends the cursor's life before the deletion starts,
    // so no row is removed while the select is still walking the table.
    CKTSQLTableCtrl* raw = nullptr;
    if (!GetResult_ComIDFloorID_TableCtrl(comId, floorId, raw)) return 0;
    const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
    CString text;
    int id = 0;
    while (cursor->TableNextRow()) {
      cursor->GetAsString(Field::cadhandle, text);
      // A row goes when its whole text is the handle or when HoldsBetweenBars finds the handle in
      // it. The weight sum uses another test, HoldsAsPart, so the two need not pick the same rows.
      if (text == handle || kthandle::HoldsBetweenBars(text, handle)) {
        cursor->GetAsInterger(Field::id, id);
        ids.Add(static_cast<UINT>(id));
      }
    }
  }
  return DeleteResultInfo(ids);
}

int CAccessProject_GraphicsResultTable::DelResultCurFloor_Component(int comId, const CString& handle) {
  const int floorId = CVQComponentManager::Instance()->GetCurFloorID();
  CKtDataBaseBatchOpr& batch = CKtDataBaseBatchOpr::Instance();
  // While a batch deletion is on, the entity is only handed to the batch object. The result 1 then
  // says that it was passed on, and the rows are not deleted by this call.
  if (batch.IsBatchDeleteResult()) {
    batch.AddHandle(floorId, comId, handle);
    return 1;
  }
  return DelResultFloor_Component(floorId, comId, handle);
}

int CAccessProject_GraphicsResultTable::GetResultId(int floorId, int comId, const std::set<std::wstring>& handles,
                                                    CUIntArray& ids) {
  CTiming timing(L"CAccessProject_GraphicsResultTable::GetResultId", true, kGroup, false);
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetResult_ComIDFloorID_TableCtrl(comId, floorId, raw)) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  // The set names the entities that still exist, and the method collects the ids of the rows it
  // does not cover. If it covers the text A but not C, rows with A, C, C add the ids of the last
  // two.
  const kthandle::HandleSet existing(handles);
  CString previous;
  bool vanished = false;
  CString text;
  int id = 0;
  while (cursor->TableNextRow()) {
    cursor->GetAsString(Field::cadhandle, text);
    if (text != previous) {
      vanished = !existing.HeldBy(text);
      previous = text;
    }
    if (!vanished) continue;
    cursor->GetAsInterger(Field::id, id);
    // Ids are appended and the array is not cleared, which lets the map version of DelResult
    // gather several components in one array.
    ids.Add(static_cast<UINT>(id));
  }
  return 1;
}

int CAccessProject_GraphicsResultTable::DelResult(const int iFloorId, const KtInt2StrSetMap& mapComId2HandleAry) {
  CTiming timing(
      L"CAccessProject_GraphicsResultTable::DelResult( const int iFloorId , const KtInt2StrSetMap & mapComId2HandleAry "
      L") ",
      true, kGroup, false);
  // The ids of all components are collected before the first deletion, so a failed query ends the
  // call with nothing deleted. Components that are not in the map keep their rows.
  // DeleteResultInfo calls InTransaction again inside this one, so InTransaction has to support
  // nested calls.
  return InTransaction([&] {
    CUIntArray ids;
    for (const auto& [comId, handles] : mapComId2HandleAry)
      if (!GetResultId(iFloorId, comId, handles, ids)) return 0;
    return DeleteResultInfo(ids);
  });
}

int CAccessProject_GraphicsResultTable::GetCalResult(int comId, int, const CString& handle, CString& text) {
  // The floor comes from the component itself; the unnamed second argument is not used. The text
  // is written only when the sum could be read.
  int floorId = 0;
  CVQComponentManager::Instance()->GetFloorId(comId, floorId);
  double weight = 0;
  if (!GetResultSumWeight_GJ(floorId, comId, handle, weight)) return 0;
  text.Format(L"构件总重量:%s", KtMfc::Fun::DoubleToString(weight, 3).GetString());
  return 1;
}

NDataModelDataSet* CAccessProject_GraphicsResultTable::GetResultDataSet_DGJCL(int floorId, int comId, CString handle,
                                                                              CString& matchedText) {
  // The caller receives a set in every case, without rows when the cursor cannot be opened or
  // nothing matches, and has to delete it. The fields must be declared before they are counted and
  // looked up below.
  auto copies = std::make_unique<CProject_GraphicsResultTable>();
  copies->InitFieldStr();
  // The search covers all components of this component's type on the floor, not just comId.
  const int comType = CVQComponentManager::Instance()->GetComType(comId);
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetResult_ComType_FloorId_TableCtrl(comType, floorId, raw)) return copies.release();
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);

  // The cursor's column of each field, looked up once.
  const int fields = copies->GetFieldCount();
  std::vector<int> columns(static_cast<std::size_t>(fields));
  for (int f = 0; f < fields; ++f)
    columns[static_cast<std::size_t>(f)] = cursor->GetColumnIndex(copies->GetFieldName(f));
  // The _Idx constants are used as positions in this list, so the set must declare the full column
  // layout. A layout without the leading columns would shift them.
  const int handleColumn = columns[Field::cadhandle_Idx];

  CString previous;
  bool holds = false;
  CString text;
  CString value;
  while (cursor->TableNextRow()) {
    cursor->GetAsString(handleColumn, text);
    if (text != previous) {
      holds = kthandle::HoldsAsPart(text, handle);
      // With several matching texts the last one read remains; without a match the caller's string
      // is untouched.
      if (holds) matchedText = text;
      previous = text;
    }
    if (!holds) continue;
    const int row = copies->InsertRow(0);
    for (int f = 0; f < fields; ++f) {
      const int column = columns[static_cast<std::size_t>(f)];
      // The draw buffer is binary and is copied with its length; the other fields travel as text.
      // A field that cannot be read stays as InsertRow left it.
      if (f == Field::jtdrawbuffer_Idx) {
        const BYTE* bytes = nullptr;
        int length = 0;
        if (cursor->GetAsBlob(column, bytes, length)) copies->SetBlob(f, row, bytes, length);
      } else if (cursor->GetAsString(column, value)) {
        copies->SetAsString(f, row, value);
      }
    }
  }
  return copies.release();
}

int CAccessProject_GraphicsResultTable::SaveResult_SimCom(int, int comId, const CString& handle,
                                                          NDataModelDataSet* dataSet) {
  if (!m_pConnect) return 0;
  // The component only serves to find the floor. The deletion below goes by floor and handle, so
  // it also removes rows that other components hold for the same handle text.
  const int floorId = CVQComponentManager::Instance()->GetFloorId(comId);
  return InTransaction([&] {
    // Both statements are ready before the old rows go.
    std::unique_ptr<CKTSQLTableCtrl> remove = OpenCursor(Sql(kDeleteFloorHandle));
    if (!remove) return 0;
    // A null or empty data set turns the call into a plain deletion that returns 1.
    const bool inserting = dataSet && dataSet->GetRowCount() > 0;
    std::unique_ptr<CKTSQLTableCtrl> insert = inserting ? OpenCursor(Sql(kInsert)) : nullptr;
    if (inserting && !insert) return 0;
    // The old rows must go before the new ones are written, because new rows with the same floor
    // and handle would be deleted too. InsertRows also reads the maximum after this point: if the
    // deleted row had the top id 10 and 9 remains, the first new row gets 10 again.
    if (!remove->BindAsInterger(1, floorId) || !remove->BindAsString(2, handle) || !remove->Update()) return 0;
    return inserting ? InsertRows(dataSet, *insert) : 1;
  });
}
