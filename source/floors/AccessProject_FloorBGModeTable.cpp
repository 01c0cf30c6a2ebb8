/*
 * Keeps a mode for each pair of floor and member type in the project database, in step with a
 * template table in the system database. The default constructor updates the fields and then the
 * content, which rebuilds the rows when the comparison with the template asks for it; the ReadOnly
 * constructor stops after the fields. Whole tables and floors are read and saved as data sets,
 * while a single mode is fetched by a statement with bound parameters.
 */
#include "AccessProject_FloorBGModeTable.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "AccessProject_FloorTable.h"
#include "AccessSysData_FloorBGModeTable.h"
#include "FloorTemplateStep.h"
#include "SQLConst.h"

// ---- CProject_FloorBGModeTable

IMPLEMENT_DYNCREATE(CProject_FloorBGModeTable, CSQLDataSet)

// ---- CAccessProject_FloorBGModeTable

namespace {
using Field = CProject_FloorBGModeTable::CFieldInfo;
using Schema = CProject_FloorBGModeTable;
using FloorField = CProject_FloorTable::CFieldInfo;
}  // namespace

CAccessProject_FloorBGModeTable::CAccessProject_FloorBGModeTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  // The fields come first, since the content step reads and writes the rows by column index.
  TryUpdateTableField();
  TryUpdateTableContent();
}

CAccessProject_FloorBGModeTable::CAccessProject_FloorBGModeTable(ReadOnly) {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_FloorBGModeTable::~CAccessProject_FloorBGModeTable() = default;

std::wstring CAccessProject_FloorBGModeTable::BuildSql(int n) {
  switch (n) {
    case kSelectBGMode:
      return (CString(SQLConst::Select) + Field::bgmode + SQLConst::From + Field::table_name + SQLConst::Where +
              Field::floorid + L"=?" + SQLConst::And + Field::comtype + L"=?")
          .str();
    default:
      return std::wstring();
  }
}

int CAccessProject_FloorBGModeTable::TryUpdateTableContent() {
  CAccessSysData_FloorBGModeTable sysTable;
  const floortemplate::Step step = floortemplate::Compare(*this, sysTable);
  // Only kRebuild touches the rows. A table already in step answers 1, and the remaining outcomes
  // answer 0.
  if (step != floortemplate::Step::kRebuild) return step == floortemplate::Step::kInStep ? 1 : 0;

  return InTransaction([&] {
    const std::unique_ptr<Schema> table(GetDataSet());
    if (!table) return 0;
    const std::unique_ptr<NDataModelDataSet> tmpl(sysTable.GetDataSet());
    if (!tmpl) return 0;
    // Without the floors the table would lose every floor's rows.
    const std::unique_ptr<NDataModelDataSet> floorRows(CProjectFloorOpr::GetDataSet());
    if (!floorRows) return 0;

    // The first stored mode of each floor and member type.
    std::map<std::pair<int, int>, int> stored;
    for (int r = 1; r <= table->GetRowCount(); ++r) {
      // emplace leaves an existing key alone, so a later duplicate row does not replace the mode
      // found first.
      stored.emplace(
          std::make_pair(table->GetAsInteger(Field::floorid_Idx, r), table->GetAsInteger(Field::comtype_Idx, r)),
          table->GetAsInteger(Field::bgmode_Idx, r));
    }
    // Deleting from the end keeps the numbers of the remaining rows valid. The old modes must
    // already be in the map, as the rows are rebuilt from it.
    for (int r = table->GetRowCount(); r >= 1; --r) table->DeleteRow(r);

    // An empty template skips the copy, and the loops below then add nothing, so the table is
    // saved without rows.
    if (tmpl->GetRowCount() > 0 &&
        !tmpl->RowsCopy(1, tmpl->GetRowCount(), NDataBuffer_Primary, table.get(), 0, NDataBuffer_Primary))
      return 0;
    // New ids follow the largest template id, so none repeats a template row's.
    int nextId = 0;
    for (int t = 1; t <= tmpl->GetRowCount(); ++t) nextId = std::max(nextId, tmpl->GetAsInteger(Field::id_Idx, t));

    for (int f = 1; f <= floorRows->GetRowCount(); ++f) {
      const int floorId = floorRows->GetAsInteger(FloorField::id, f);
      // Each floor gets one row per template row: 10 template rows and 2 floors make 10 + 20 = 30
      // rows. Stored modes of floors or member types that are no longer listed are dropped here.
      for (int t = 1; t <= tmpl->GetRowCount(); ++t) {
        const int comType = tmpl->GetAsInteger(Field::comtype_Idx, t);
        int mode = tmpl->GetAsInteger(Field::bgmode_Idx, t);
        const auto found = stored.find(std::make_pair(floorId, comType));
        // The template's mode is the default, a stored mode replaces it, and floor 0 gets 1 in
        // either case. With template mode 2 and stored mode 3, floor 5 keeps 3 while floor 0 gets
        // 1.
        if (found != stored.end()) mode = found->second;
        if (floorId == 0) mode = 1;
        const int row = table->InsertRow(0);
        // The increment comes before the use: with a largest template id of 40 the first floor row
        // gets 41.
        table->SetAsInteger(Field::id_Idx, row, ++nextId);
        table->SetAsInteger(Field::floorid_Idx, row, floorId);
        table->SetAsInteger(Field::comtype_Idx, row, comType);
        table->SetAsInteger(Field::bgmode_Idx, row, mode);
      }
    }
    return SaveDataSet(table.get());
  });
}

CProject_FloorBGModeTable* CAccessProject_FloorBGModeTable::GetDataSet() { return GetDataSetBySelect<Schema>(); }

int CAccessProject_FloorBGModeTable::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

int CAccessProject_FloorBGModeTable::GetRowCount(int& rowCount) {
  if (!m_pConnect) return 0;
  return m_pConnect->GetTable_RowCount(Field::table_name, rowCount) ? 1 : 0;
}

int CAccessProject_FloorBGModeTable::GetTable_MaxID(int& maxId) {
  if (!m_pConnect) return 0;
  // Preset so that the caller gets 0 when the query delivers no value.
  maxId = 0;
  m_pConnect->GetTable_ColMaxValue(Field::id, Field::table_name, maxId);
  return 1;
}

CProject_FloorBGModeTable* CAccessProject_FloorBGModeTable::GetFloorID_DataSet(int floorId) {
  CString where;
  where.Format(L"%s=%d", Field::floorid, floorId);
  return GetDataSetBySelect<Schema>(where);
}

int CAccessProject_FloorBGModeTable::GetFloor_ComTypeBGMode(int floorId, int comType, int& mode) {
  auto cursor = OpenCursor(Sql(kSelectBGMode));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, floorId);
  cursor->BindAsInterger(2, comType);
  // A pair without a row answers 0 and leaves mode as the caller set it.
  if (!cursor->TableNextRow()) return 0;
  return cursor->GetAsInterger(0, mode) ? 1 : 0;
}

int CAccessProject_FloorBGModeTable::ReadFloor_ComTypeBGMode(int floorId, int comType, int& mode) {
  // The temporary accessor is built with ReadOnly, so a single lookup does not start the
  // comparison with the template or a rebuild.
  return CAccessProject_FloorBGModeTable(ReadOnly()).GetFloor_ComTypeBGMode(floorId, comType, mode);
}

int CAccessProject_FloorBGModeTable::SetFloorBGMode(int floorId, NDataModelDataSet* values) {
  if (!values) return 0;
  const std::unique_ptr<Schema> rows(GetFloorID_DataSet(floorId));
  if (!rows) return 0;
  rows->ResetSortField();
  rows->AddSortField(Field::id, 1);
  rows->Sort();
  for (int r = 1; r <= rows->GetRowCount(); ++r) {
    const int comType = rows->GetAsInteger(Field::comtype_Idx, r);
    for (int v = 1; v <= values->GetRowCount(); ++v) {
      // The first row of values with this member type decides, and the break ends the search
      // there. A floor row whose type does not occur in values keeps its mode.
      if (values->GetAsInteger(Field::comtype, v) != comType) continue;
      // The new mode comes from the column named parmvalue and is passed on as text, so values
      // must have that column as well as the member type column.
      rows->SetAsString(Field::bgmode_Idx, r, values->GetAsString(L"parmvalue", v));
      break;
    }
  }
  return SaveDataSet(rows.get());
}
