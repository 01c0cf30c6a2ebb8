/*
 * Stores and reads the computed rebar lines of components. Writing goes through SetDataSet, which
 * in one transaction clears the component's old lines with DelResult and lets InsertDataSet
 * number, stamp and insert the new ones. Reading is either by data set, for one component or the
 * whole table, or by the cursor of GetTableCtrl, which can narrow the lines to lists of floors and
 * folders. Those lists refer to columns of the components table, so that query goes through a
 * subselect.
 */
#include "AccessProject_ComponentResultTable.h"

#include <climits>
#include <memory>
#include <vector>

#include "AccessProject_Components_GJTable.h"
#include "AccessProject_FloorTable.h"
#include "CTiming.h"
#include "KtIntListText.h"
#include "SQLConst.h"
#include "ktcommon.h"

// ---- CProject_ComponentResultTable

IMPLEMENT_DYNAMIC(CProject_ComponentResultTable, CSQLDataSet)

CProject_ComponentResultTable::~CProject_ComponentResultTable() = default;

// ---- CAccessProject_ComponentResultTable

namespace {

using Field = CProject_ComponentResultTable::CFieldInfo;
using GjField = CProject_Components_GJTable::CFieldInfo;
using Access = CAccessProject_ComponentResultTable;

}  // namespace

Access::CAccessProject_ComponentResultTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

Access::~CAccessProject_ComponentResultTable() = default;

std::wstring Access::BuildSql(int n) {
  switch (n) {
    case kSelectComponent:
      return SelectAllSql<CProject_ComponentResultTable>() + SQLConst::Where + Field::comid.str() + L"=?";
    case kDeleteComponent:
      return (CString(SQLConst::Delete) + SQLConst::From + Field::table_name + SQLConst::Where + Field::comid +
              SQLConst::Equal + SQLConst::Param + SQLConst::Semicolon)
          .str();
    case kInsert:
      return InsertAllSql<CProject_ComponentResultTable>();
    case kSelectAll:
      return SelectAllSql<CProject_ComponentResultTable>();
    case kSelectAllByComId:
      return SelectAllSql<CProject_ComponentResultTable>() + SQLConst::OrderBy + Field::comid.str();
    // The lines are not filtered by their own floorid: the subselect finds component ids by the
    // floor and folder stored with the component. The two text slots, floors first, are filled by
    // GetTableCtrl with placeholder lists, so this text cannot be run as it stands.
    case kSelectFloorFolder:
      return SelectAllSql<CProject_ComponentResultTable>() +
             (CString(SQLConst::Where) + Field::comid + SQLConst::In + SQLConst::LeftBracket + SQLConst::Select +
              GjField::id + SQLConst::From + GjField::table_name + SQLConst::Where + GjField::floorid + SQLConst::In +
              SQLConst::LeftBracket + SQLConst::TextFormat + SQLConst::RightBracket + SQLConst::And +
              GjField::folderid + SQLConst::In + SQLConst::LeftBracket + SQLConst::TextFormat +
              SQLConst::RightBracket + SQLConst::RightBracket + SQLConst::OrderBy + Field::comid)
                 .str();
    default:
      return std::wstring();
  }
}

CProject_ComponentResultTable* Access::GetDataSet() { return GetDataSetBySelect<CProject_ComponentResultTable>(); }

CProject_ComponentResultTable* Access::GetDataSet(int comId) {
  CTiming timing(L"CAccessProject_ComponentResultTable::GetDataSet", true, L"CAccessProject_ComponentResultTable",
                 false);
  auto cursor = OpenCursor(Sql(kSelectComponent));
  if (!cursor) return nullptr;
  cursor->BindAsInterger(1, comId);
  auto dataSet = std::make_unique<CProject_ComponentResultTable>();
  dataSet->InitFieldStr();
  // The set is returned whatever the fill answers. A component without lines therefore gives a set
  // with no rows, and null is left to mean that no cursor could be opened.
  cursor->GetDataSet(dataSet.get());
  return dataSet.release();
}

int Access::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

int Access::DelResult(int comId) {
  auto cursor = OpenCursor(Sql(kDeleteComponent));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, comId);
  return cursor->Update();
}

// Expects to run inside the transaction of SetDataSet, after the component's old lines are gone.
// The caller's set is changed in place and stays the caller's property.
int Access::InsertDataSet(int comId, NDataModelDataSet* dataSet) {
  if (!m_pConnect || !dataSet) return 0;
  auto cursor = OpenCursor(Sql(kInsert));
  if (!cursor) return 0;

  int floorId = -1;
  int comType = -1;
  {
    CAccessProject_Components_GJTable components;
    floorId = components.GetFloorID(comId);
    comType = components.GetComType(comId);
  }
  // The count defaults to 1 and becomes the floor's value when the floor is found. Integer
  // division picks the types 200 to 299: on a floor with the value 5, type 203 gets 1, while types
  // 241 and 310 get 5.
  int amount = 1;
  int cs = 0;
  if (CAccessProject_FloorTable().GetFloorCS(floorId, cs)) amount = cs;
  // Columns of category 2 count once, the type 241 excepted.
  if (comType / 100 == 2 && comType != 241) amount = 1;

  // Read after the delete, so numbers just freed can be given out again: if the component held ids
  // 41 to 43 and the next lower id is 40, its new lines start at 41.
  int maxId = 0;
  if (!m_pConnect->GetTable_ColMaxValue(Field::id, Field::table_name, maxId)) return 0;
  // The last row takes maxId plus the row count, which must still fit an int. Subtracting on the
  // right side keeps the test itself from overflowing. With a maximum of 40 and three rows, the
  // ids are 41, 42 and 43.
  if (maxId > INT_MAX - dataSet->GetRowCount()) return 0;
  int nextId = maxId + 1;
  for (int r = 1; r <= dataSet->GetRowCount(); ++r) {
    dataSet->SetAsInteger(Field::id, r, nextId++);
    dataSet->SetAsInteger(Field::comid, r, comId);
    dataSet->SetAsInteger(Field::ccamount, r, amount);
  }
  return cursor->BindDataSet(dataSet, CUIntArray());
}

int Access::SetDataSet(int comId, NDataModelDataSet* dataSet) {
  CTiming timing(L"CAccessProject_ComponentResultTable::SetDataSet", true, L"CAccessProject_ComponentResultTable",
                 false);
  if (!m_pConnect) return 0;
  // Prepared before the delete, so a missing table deletes nothing.
  if (!OpenCursor(Sql(kInsert))) return 0;
  // Delete and insert share one transaction, so a failing insert brings the old lines back instead
  // of leaving the component without them.
  return InTransaction([&] {
    if (!DelResult(comId)) return 0;
    return dataSet ? InsertDataSet(comId, dataSet) : 1;
  });
}

int Access::GetRowCount(int& rowCount) {
  if (!m_pConnect) return 0;
  return m_pConnect->GetTable_RowCount(Field::table_name, rowCount) ? 1 : 0;
}

int Access::GetTableCtrl(const CString& floorIds, const CString& folderIds, CKTSQLTableCtrl*& tableCtrl) {
  if (!m_pConnect) return 0;
  std::unique_ptr<CKTSQLTableCtrl> cursor;
  // Two empty lists mean no filter, which needs the other statement: the filtered one would look
  // for floors and folders in empty lists.
  if (floorIds.IsEmpty() && folderIds.IsEmpty()) {
    cursor = OpenCursor(Sql(kSelectAllByComId));
    if (!cursor) return 0;
  } else {
    std::vector<int> floors;
    std::vector<int> folders;
    if (!ktintlist::Parse(floorIds, floors) || !ktintlist::Parse(folderIds, folders)) return 0;
    std::wstring sql;
    // The number of placeholders follows from the parsed lists, so the numbers themselves are
    // bound and do not become part of the statement text.
    ktcommon::format(sql, Sql(kSelectFloorFolder), ktintlist::Placeholders(floors.size()),
                     ktintlist::Placeholders(folders.size()));
    cursor = OpenCursor(sql);
    if (!cursor) return 0;
    // Bind answers the next free position, or 0 on failure. With two floors and one folder, the
    // floors take positions 1 and 2, and the folder is bound at 3.
    const int next = ktintlist::Bind(*cursor, floors, 1);
    if (!next || !ktintlist::Bind(*cursor, folders, next)) return 0;
  }
  tableCtrl = cursor.release();
  return 1;
}

int Access::GetMaxId(int& maxId) {
  if (!m_pConnect) return 0;
  // Set before the query, so that an empty table reports 0; the return value 1 says only that
  // there is a connection.
  maxId = 0;
  m_pConnect->GetTable_ColMaxValue(Field::id, Field::table_name, maxId);
  return 1;
}
