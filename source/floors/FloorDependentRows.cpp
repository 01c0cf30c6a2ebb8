/*
 * Deletes a floor's rows from the dependent project tables and reads the ids of its components. A
 * static list pairs each delete with the tables it needs and its number of parameters, while
 * BuildSql supplies the text from three patterns: by floor, by the floor's components, or by
 * either. DeleteRows filters that list, prepares the statements whose tables exist and runs them
 * in list order inside one transaction. Many conditions look up the floor's components, so such
 * rows must go before the component rows they are found through.
 */
#include "FloorDependentRows.h"

#include <memory>
#include <vector>

#include "AccessProject_ComponentResultTable.h"
#include "AccessProject_ComponentsTable.h"
#include "AccessProject_Components_GJTable.h"
#include "AccessProject_CustomSteelComponents.h"
#include "AccessProject_CustomSteelResultTable.h"
#include "AccessProject_EditOtherItemTable.h"
#include "AccessProject_GJJMInfoTable.h"
#include "AccessProject_GraphicsResultTable.h"
#include "AccessProject_LiangBanZsTable.h"
#include "AccessProject_OwnGangjinVectorTable.h"
#include "AccessProject_ResultTable.h"
#include "AccessProject_RoomTable.h"
#include "AccessProject_SwlGJJMInfoTable.h"
#include "AccessProject_SwlResultTable.h"
#include "AccessProject_SwlRoomTable.h"
#include "SQLConst.h"

namespace {

using Access = CAccessProject_FloorDependentRows;
using Components = CProject_ComponentsTable::CFieldInfo;
using RebarComponents = CProject_Components_GJTable::CFieldInfo;
using SteelComponents = CProject_CustomSteelComponentsTable::CFieldInfo;

// One delete: the table it deletes from, the component table its condition
// reads (null for none) and the number of floor ids it binds.
struct Delete {
  Access::Statement statement;
  const CString* table;
  // Has to exist as well before the delete can be prepared, because the subselect names it.
  const CString* reads;
  // Must equal the number of '?' in the text BuildSql gives for the statement: 1 for ByFloor and
  // ByComponent, 2 for ByFloorOrOwner.
  int binds;
};

// "(select id from <components> where floorid=?)"
CString IdsOfFloor(const CString& table, const CString& id, const CString& floorId) {
  // The subselect is evaluated when the delete runs, so it finds only components whose rows are
  // still stored at that moment.
  return CString(SQLConst::LeftBracket) + SQLConst::Select + id + SQLConst::From + table + SQLConst::Where + floorId +
         L"=?" + SQLConst::RightBracket;
}

CString DeleteWhere(const CString& table, const CString& condition) {
  return CString(SQLConst::Delete) + SQLConst::From + table + SQLConst::Where + condition;
}

// Rows of the floor: "floorid=?".
template <typename Field>
std::wstring ByFloor() {
  return DeleteWhere(Field::table_name, Field::floorid + L"=?").str();
}

// Rows of the floor or of one of its components: "floorid=? or comid in (...)".
template <typename Field, typename Owner>
std::wstring ByFloorOrOwner() {
  // The first '?' is the row's own floor id, the second that of the subselect, and both are bound
  // to the same floor. A row stored under floor 2 whose comid is a component of floor 3 therefore
  // goes with whichever of the two is deleted.
  return DeleteWhere(Field::table_name, Field::floorid + L"=?" + SQLConst::Or + Field::comid + SQLConst::In +
                                            IdsOfFloor(Owner::table_name, Owner::id, Owner::floorid))
      .str();
}

// Rows of one of the floor's components: "<column> in (...)".
template <typename Field>
std::wstring ByComponent(const CString& column) {
  // The column is a parameter because it differs by table: the own diagrams are matched on their
  // id, the two result tables on comid.
  return DeleteWhere(Field::table_name,
                     column + SQLConst::In + IdsOfFloor(Components::table_name, Components::id, Components::floorid))
      .str();
}

// The order counts: rebar results stand before the rebar components, and steel results before the
// steel components. The other way round the subselect would find no component any more, and
// results tied to the floor only through comid would stay behind. No entry deletes from the main
// component table itself.
const std::vector<Delete>& Deletes() {
  static const std::vector<Delete> deletes = {
      {Access::kDeleteOwnVectors, &CProject_OwnGangjinVectorTable::CFieldInfo::table_name, &Components::table_name, 1},
      {Access::kDeleteEditItems, &CProject_EditOtherItemTable::CFieldInfo::table_name, nullptr, 1},
      {Access::kDeleteGraphicsResults, &CProject_GraphicsResultTable::CFieldInfo::table_name, &Components::table_name,
       2},
      {Access::kDeleteResults, &CProject_ResultTable::CFieldInfo::table_name, &Components::table_name, 1},
      {Access::kDeleteSwlResults, &CProject_SwlResultTable::CFieldInfo::table_name, &Components::table_name, 1},
      {Access::kDeleteSectionInfo, &CProject_GJJMInfoTable::CFieldInfo::table_name, &Components::table_name, 2},
      {Access::kDeleteSwlSectionInfo, &CProject_SwlGJJMInfoTable::CFieldInfo::table_name, &Components::table_name, 2},
      {Access::kDeleteRebarResults, &CProject_ComponentResultTable::CFieldInfo::table_name,
       &RebarComponents::table_name, 2},
      {Access::kDeleteRebarComponents, &RebarComponents::table_name, nullptr, 1},
      {Access::kDeleteSteelResults, &CProject_CustomSteelResultTable::CFieldInfo::table_name,
       &SteelComponents::table_name, 2},
      {Access::kDeleteSteelComponents, &SteelComponents::table_name, nullptr, 1},
      {Access::kDeleteBeamSlabs, &CProject_LiangBanZsTable::CFieldInfo::table_name, nullptr, 1},
      {Access::kDeleteRooms, &CProject_RoomTable::CFieldInfo::table_name, nullptr, 1},
      {Access::kDeleteSwlRooms, &CProject_SwlRoomTable::CFieldInfo::table_name, nullptr, 1},
  };
  return deletes;
}

}  // namespace

Access::CAccessProject_FloorDependentRows() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

Access::~CAccessProject_FloorDependentRows() = default;

std::wstring Access::BuildSql(int n) {
  switch (n) {
    case kSelectComponentIds:
      return (CString(SQLConst::Select) + Components::id + SQLConst::From + Components::table_name + SQLConst::Where +
              Components::floorid + L"=?")
          .str();
    case kSelectTables:
      // sqlite_master is SQLite's own catalogue; the type condition leaves out indexes, views and
      // triggers.
      return L"select name from sqlite_master where type='table'";
    case kDeleteOwnVectors:
      return ByComponent<CProject_OwnGangjinVectorTable::CFieldInfo>(CProject_OwnGangjinVectorTable::CFieldInfo::id);
    case kDeleteEditItems:
      return ByFloor<CProject_EditOtherItemTable::CFieldInfo>();
    case kDeleteGraphicsResults:
      return ByFloorOrOwner<CProject_GraphicsResultTable::CFieldInfo, Components>();
    case kDeleteResults:
      return ByComponent<CProject_ResultTable::CFieldInfo>(CProject_ResultTable::CFieldInfo::comid);
    case kDeleteSwlResults:
      return ByComponent<CProject_SwlResultTable::CFieldInfo>(CProject_SwlResultTable::CFieldInfo::comid);
    case kDeleteSectionInfo:
      return ByFloorOrOwner<CProject_GJJMInfoTable::CFieldInfo, Components>();
    case kDeleteSwlSectionInfo:
      return ByFloorOrOwner<CProject_SwlGJJMInfoTable::CFieldInfo, Components>();
    case kDeleteRebarResults:
      return ByFloorOrOwner<CProject_ComponentResultTable::CFieldInfo, RebarComponents>();
    case kDeleteRebarComponents:
      return ByFloor<RebarComponents>();
    case kDeleteSteelResults:
      return ByFloorOrOwner<CProject_CustomSteelResultTable::CFieldInfo, SteelComponents>();
    case kDeleteSteelComponents:
      return ByFloor<SteelComponents>();
    case kDeleteBeamSlabs:
      return ByFloor<CProject_LiangBanZsTable::CFieldInfo>();
    case kDeleteRooms:
      return ByFloor<CProject_RoomTable::CFieldInfo>();
    case kDeleteSwlRooms:
      return ByFloor<CProject_SwlRoomTable::CFieldInfo>();
    default:
      return std::wstring();
  }
}

int Access::DeleteFloorRows(int floorId) { return DeleteRows(floorId, false); }

int Access::DeleteOwnDiagrams(int floorId) { return DeleteRows(floorId, true); }

int Access::DeleteRows(int floorId, bool diagrams) {
  if (!m_pConnect) return 0;
  // A 0 returned at any point below fails the whole call, and the transaction takes back the
  // deletes that have already run.
  return InTransaction([&] {
    // A failed read must not pass for a missing table.
    std::set<std::wstring> tables;
    if (!ExistingTables(tables)) return 0;
    auto exists = [&tables](const CString* table) { return tables.count(table->str()) > 0; };
    struct Ready {
      std::unique_ptr<CKTSQLTableCtrl> cursor;
      int binds;
    };
    std::vector<Ready> ready;
    for (const Delete& del : Deletes()) {
      // An entry stays when both sides agree: with diagrams true that is kDeleteOwnVectors alone,
      // with false the other 13.
      if ((del.statement == kDeleteOwnVectors) != diagrams) continue;
      // SQLite cannot prepare a statement that names a missing table, in the subselect no less
      // than as the target. Without this test one absent table would make OpenCursor fail and the
      // whole call return 0.
      if (!exists(del.table) || (del.reads && !exists(del.reads))) continue;
      std::unique_ptr<CKTSQLTableCtrl> cursor = OpenCursor(CString(Sql(del.statement)));
      if (!cursor) return 0;
      ready.push_back(Ready{std::move(cursor), del.binds});
    }
    for (Ready& one : ready) {
      // Parameters count from 1. With two binds and floor 4, both '?' receive 4: the row's own
      // floor is 4, or its component is on floor 4.
      for (int b = 1; b <= one.binds; ++b) one.cursor->BindAsInterger(b, floorId);
      if (!one.cursor->Update()) return 0;
    }
    return 1;
  });
}

int Access::ExistingTables(std::set<std::wstring>& tables) {
  std::unique_ptr<CKTSQLTableCtrl> cursor = OpenCursor(CString(Sql(kSelectTables)));
  if (!cursor) return 0;
  NDataModelDataSet rows;
  rows.AddField(L"name", FieldType_Text, 0);
  if (!cursor->GetDataSet(&rows)) return 0;
  // Rows count from 1 and fields from 0, so the last row is GetRowCount itself. Names are later
  // compared exactly, case included, with the schemas' table_name.
  for (int row = 1; row <= rows.GetRowCount(); ++row) tables.insert(rows.GetAsString(0, row).str());
  return 1;
}

int Access::GetComponentIds(int floorId, std::set<int>& ids) {
  std::unique_ptr<CKTSQLTableCtrl> cursor = OpenCursor(CString(Sql(kSelectComponentIds)));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, floorId);
  // A data set, unlike a bare step, tells a failed step from the end.
  NDataModelDataSet rows;
  rows.AddField(Components::id, FieldType_Integer, 0);
  if (!cursor->GetDataSet(&rows)) return 0;
  // Ids are added only after the whole read has succeeded, so a failure leaves the caller's set as
  // it was.
  for (int row = 1; row <= rows.GetRowCount(); ++row) ids.insert(rows.GetAsInteger(0, row));
  return 1;
}
