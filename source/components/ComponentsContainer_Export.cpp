// Components exported as five storage sets and imported onto the current
// floor, possibly into another project: component rows, links between
// diagrams, component diagrams, rebar diagrams and own rebar vectors.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AccessProject_ComponentsTable.h"
#include "AccessProject_GraphMapTable.h"
#include "AccessProject_OwnGangjinVectorTable.h"
#include "AccessProject_VectorGraphGraphicsTable.h"
#include "AccessProject_VectorGraphTable.h"
#include "AccessSysData_GraphMapTable.h"
#include "AccessSysData_VectorGraphTable.h"
#include "AccessSysData_VectorGraph_GraphicsTable.h"
#include "ComponentsContainer.h"
#include "KTSQLTableCtrl.h"
#include "KTVectorEntityInfo.h"
#include "KtSpecialDataSetOpr.h"
#include "ProjectConnectTransaction.h"
#include "Project_ParmValueTable.h"
#include "Project_QDDE_Table.h"
#include "Project_VectorParmsTable.h"
#include "VQComponentManager.h"
#include "VectorIdRange.h"
#include "WinCrt.h"

namespace {

using Com = CProject_ComponentsTable::CFieldInfo;
using Map = CSysGraphMapTable::CFieldInfo;
using Graph = CSysVectorGraphTable::CFieldInfo;
using Graphics = CSysVectorGraph_GraphicsTable::CFieldInfo;
using Own = CProject_OwnGangjinVectorTable::CFieldInfo;
using Cursor = std::unique_ptr<CKTSQLTableCtrl>;

// Ids go into the text columns of the link set and into component attributes in this form, and
// _wtoi reads the same number back on import.
CString Decimal(int value) {
  CString text;
  text.Format(L"%d", value);
  return text;
}

// A new empty storage set with the fields of the schema.
template <typename Schema>
CKT_StorageDataSet* EmptySetOf() {
  // InitFieldStr has to run before the copy, since the copy takes its fields from this object. The
  // schema object holds no rows and dies here; the caller owns the returned set.
  Schema schema;
  schema.InitFieldStr();
  return CKtSpecialDataSetOpr::RowsCopy(&schema);
}

// The bytes of a cell, owned here.
struct Cell {
  // The array form matters: the buffer is released with delete[].
  std::unique_ptr<BYTE[]> bytes;
  long length = 0;
};

// The buffer that GetBlob hands out passes straight to the cell, so callers never free it and may
// return early. With raw starting as null and length as 0, a read that sets neither leaves an
// empty cell.
Cell BytesOf(const NDataModelDataSet& set, const CString& field, int row) {
  Cell cell;
  BYTE* raw = nullptr;
  set.GetBlob(field, row, raw, cell.length);
  cell.bytes.reset(raw);
  return cell;
}

// Whether every field is declared on the set.
bool HasFields(const NDataModelDataSet* set, std::initializer_list<const CString*> fields) {
  // A null set counts as one that lacks its fields, so the import refuses it before any row is
  // touched.
  if (!set) return false;
  for (const CString* field : fields)
    if (set->GetFieldIndex(*field) < 0) return false;
  return true;
}

// Whether the cell is empty or holds a packed set of the schema.
template <typename Schema>
bool UnpacksAs(const NDataModelDataSet& set, const CString& field, int row) {
  // The unpacked set is thrown away, as only the outcome counts. An empty cell passes without
  // unpacking, because a component may have nothing stored under that field.
  const Cell cell = BytesOf(set, field, row);
  if (cell.length == 0) return true;
  Schema schema;
  schema.InitFieldStr();
  return schema.Buffer2DataSet(cell.bytes.get(), cell.length, 0) != 0;
}

// Whether the cell is empty or holds an entity-model archive.
bool ReadsAsModel(const NDataModelDataSet& set, const CString& field, int row) {
  // Same pattern as UnpacksAs: the model is built only to learn whether the bytes read back, and
  // an empty cell passes.
  const Cell cell = BytesOf(set, field, row);
  if (cell.length == 0) return true;
  CKTVectorEntityInfo model;
  return model.ReadFromBuffer(cell.bytes.get(), cell.length) != 0;
}

// The sets hold the fields the import reads, and the packed and model bytes
// in them read back: nothing is written from sets that do not.
bool ImportableSets(CKT_StorageDataSet* components, CKT_StorageDataSet* graphMap, CKT_StorageDataSet* vectorGraphs,
                    CKT_StorageDataSet* rebarGraphs, CKT_StorageDataSet* ownVectors) {
  // This test comes first because it also rejects null sets, which the loops below dereference. It
  // stops at the first set that fails.
  if (!HasFields(components, {&Com::id, &Com::comname, &Com::comtype, &Com::comparms, &Com::qddedata, &Com::vectorparms,
                              &Com::bz}) ||
      !HasFields(graphMap, {&Map::VectorIndex, &Map::GraphicsVectorIndex}) ||
      !HasFields(vectorGraphs, {&Graph::comtype, &Graph::VectorIndex, &Graph::VectorGraphName, &Graph::VectorGraph,
                                &Graph::VectorInfo, &Graph::Bz}) ||
      !HasFields(rebarGraphs, {&Graphics::comtype, &Graphics::VectorIndex, &Graphics::VectorGraphName,
                               &Graphics::VectorGraph, &Graphics::GangJinVector}) ||
      !HasFields(ownVectors, {&Own::id, &Own::gangjinvectorgraph})) {
    return false;
  }
  // Rows are numbered from 1 through GetRowCount, so a set without rows passes. Each of the three
  // packed cells is tried with its own schema; one that does not unpack refuses the whole import,
  // not just its component.
  for (int row = 1; row <= components->GetRowCount(); ++row) {
    if (!UnpacksAs<CProject_ParmValueTable>(*components, Com::comparms, row) ||
        !UnpacksAs<CProject_QDDE_Table>(*components, Com::qddedata, row) ||
        !UnpacksAs<CProject_VectorParmsTable>(*components, Com::vectorparms, row)) {
      return false;
    }
  }
  // VectorInfo is the only diagram cell parsed here; the drawing and rebar bytes are handed on as
  // they are.
  for (int row = 1; row <= vectorGraphs->GetRowCount(); ++row)
    if (!ReadsAsModel(*vectorGraphs, Graph::VectorInfo, row)) return false;
  return true;
}

// The first row whose integer field equals the value, or 0.
int FirstRowOf(const NDataModelDataSet& set, const CString& field, int value) {
  // Cells are compared as numbers, so the text "0012" matches 12, and a cell that is empty or not
  // numeric counts as 0. Since rows start at 1, a result of 0 can stand for no match, and callers
  // use it directly as a condition. With duplicates the lowest row wins.
  for (int row = 1; row <= set.GetRowCount(); ++row)
    if (_wtoi(set.GetAsString(field, row).GetString()) == value) return row;
  return 0;
}

// A project diagram's row, stepped onto; null without it.
template <typename Access>
Cursor ProjectRow(int id) {
  // The raw pointer goes into the cursor before any test, so it is released on every path. A new
  // cursor stands before its first row; TableNextRow must succeed before a column can be read, and
  // its failure is how a missing diagram shows.
  CKTSQLTableCtrl* raw = nullptr;
  Access().GetTableCtrl_VectorID(id, raw);
  Cursor cursor(raw);
  if (!cursor || !cursor->TableNextRow()) return nullptr;
  return cursor;
}

// Copies the listed columns of the cursor's row into a new row of the set.
bool AppendRow(CKTSQLTableCtrl& from, NDataModelDataSet& to, std::initializer_list<const CString*> integers,
               std::initializer_list<const CString*> texts, std::initializer_list<const CString*> blobs) {
  // The three lists exist because each kind of column needs its own getter and setter. The field
  // names must be valid both in the source table and in the target set, since the same name is
  // used on either side. Copying stops at the first field that fails.
  const int row = to.InsertRow(0);
  for (const CString* field : integers) {
    int value = 0;
    if (!from.GetAsInterger(*field, value) || !to.SetAsInteger(*field, row, value)) return false;
  }
  for (const CString* field : texts) {
    CString value;
    if (!from.GetAsString(*field, value) || !to.SetAsString(*field, row, value)) return false;
  }
  for (const CString* field : blobs) {
    // These bytes are only borrowed from the cursor, hence the const pointer and no release here,
    // unlike the buffers BytesOf takes over.
    const BYTE* bytes = nullptr;
    int length = 0;
    if (!from.GetAsBlob(*field, bytes, length) || !to.SetBlob(*field, row, bytes, length)) return false;
  }
  return true;
}

}  // namespace

// ---- export

int CComponentsContainer::GetComponentInfoDataSetArr(CUIntArray& ids, CKT_StorageDataSet*& components,
                                                     CKT_StorageDataSet*& graphMap, CKT_StorageDataSet*& vectorGraphs,
                                                     CKT_StorageDataSet*& rebarGraphs,
                                                     CKT_StorageDataSet*& ownVectors) {
  // The five sets stay in local owners until everything is filled, so the caller's pointers change
  // together at the end and an exception on the way leaves them as they were.
  std::unique_ptr<CKT_StorageDataSet> rows(EmptySetOf<CProject_ComponentsTable>());
  std::unique_ptr<CKT_StorageDataSet> links(EmptySetOf<CSysGraphMapTable>());
  std::unique_ptr<CKT_StorageDataSet> graphs(EmptySetOf<CSysVectorGraphTable>());
  std::unique_ptr<CKT_StorageDataSet> rebars(EmptySetOf<CSysVectorGraph_GraphicsTable>());
  std::unique_ptr<CKT_StorageDataSet> own(EmptySetOf<CProject_OwnGangjinVectorTable>());
  for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
    const int id = static_cast<int>(ids[i]);
    CSQLDataSet* raw = nullptr;
    CAccessProject_ComponentsTable().GetDataSet_ComID(id, raw);
    const std::unique_ptr<CSQLDataSet> read(raw);
    // An id without a stored row adds neither a component row nor an own-vector row; the export
    // goes on with the next id.
    if (!read || read->GetRowCount() < 1) continue;
    // The record is cloned because the set it was read into is destroyed at the end of this pass.
    rows->AddRecord(read->CloneRecord(1, NDataBuffer_Primary));
    void* bytes = nullptr;
    long length = 0;
    CAccessProject_OwnGangjinVectorTable().GetOwnGangjinVector(id, bytes, length);
    const std::unique_ptr<BYTE[]> owned(static_cast<BYTE*>(bytes));
    // The row is added even when no bytes came back. The import therefore finds an own-vector row
    // for each component exported here and passes on its length, 0 included.
    const int row = own->InsertRow(0);
    own->SetAsInteger(Own::id, row, id);
    own->SetBlob(Own::gangjinvectorgraph, row, bytes, length);
  }
  GetComponentInfoDataSetArr_VectorInfo(ids, links.get(), graphs.get(), rebars.get());
  // From here on the caller owns the five sets and has to delete them.
  components = rows.release();
  graphMap = links.release();
  vectorGraphs = graphs.release();
  rebarGraphs = rebars.release();
  ownVectors = own.release();
  return 1;
}

// Components may share diagrams, so the three done-sets keep rows unique. Taking 500, 700 and 701
// as project ids, two components with the pairs (500, 700) and (500, 701) give one diagram row for
// 500, two rebar rows and two links. A third component with (500, 700) adds nothing.
int CComponentsContainer::GetComponentInfoDataSetArr_VectorInfo(CUIntArray& ids, CKT_StorageDataSet* graphMap,
                                                                CKT_StorageDataSet* vectorGraphs,
                                                                CKT_StorageDataSet* rebarGraphs) {
  if (!graphMap || !vectorGraphs || !rebarGraphs) return 0;
  std::set<int> graphsDone, rebarsDone;
  std::set<std::pair<int, int>> linksDone;
  for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
    const int id = static_cast<int>(ids[i]);
    const int vq = GetComParms_VectorID(id);
    // A component whose diagram is not a project one adds no diagram, rebar or link row. On import
    // its diagram id is then not found among the new ones and stays as copied.
    if (!CVectorIDRange::IsProjectID(vq)) continue;
    const int gj = GetComParms_VectorID_GJ(id);
    // A link to a diagram that is not there would come in as a link of 0.
    const Cursor graph = ProjectRow<CAccessProject_VectorGraphTable>(vq);
    if (!graph) continue;
    if (graphsDone.insert(vq).second) {
      AppendRow(*graph, *vectorGraphs, {&Graph::id, &Graph::comtype, &Graph::VectorIndex},
                {&Graph::VectorGraphName, &Graph::Bz}, {&Graph::VectorGraph, &Graph::VectorInfo});
    }
    // The rebar id is marked as done only once its row is found. A library id, or one without a
    // row, still goes into the link below, and the import keeps such an id unchanged.
    if (CVectorIDRange::IsProjectID(gj) && !rebarsDone.count(gj)) {
      if (const Cursor rebar = ProjectRow<CAccessProject_VectorGraphGraphicsTable>(gj)) {
        rebarsDone.insert(gj);
        AppendRow(*rebar, *rebarGraphs, {&Graphics::id, &Graphics::comtype, &Graphics::VectorIndex},
                  {&Graphics::VectorGraphName}, {&Graphics::VectorGraph, &Graphics::GangJinVector});
      }
    }
    // Links are unique by the pair, not by either id alone, because one diagram can go with
    // several rebar diagrams.
    if (!linksDone.insert({vq, gj}).second) continue;
    const int row = graphMap->InsertRow(0);
    // ID is merely the row number within this set; the import neither requires nor reads it.
    graphMap->SetAsInteger(Map::ID, row, row);
    graphMap->SetAsString(Map::VectorIndex, row, Decimal(vq));
    graphMap->SetAsString(Map::GraphicsVectorIndex, row, Decimal(gj));
  }
  return 1;
}

// ---- names

int CComponentsContainer::GetSameComNameAry_Kgj(CKT_StorageDataSet* components, CStringArray& sameNames, int& hasNew) {
  // A component counts as present when name and type both match on the current floor. Names are
  // appended to sameNames without clearing it, and hasNew is only ever raised to 1, so the caller
  // must set it to 0 beforehand.
  if (!components) return 0;
  const int floorId = CVQComponentManager::Instance()->GetCurFloorID();
  for (int row = 1; row <= components->GetRowCount(); ++row) {
    const CString name = components->GetAsString(Com::comname, row);
    int id = 0;
    if (CAccessProject_ComponentsTable().FindComponent_ComName(name, components->GetAsInteger(Com::comtype, row), id,
                                                               floorId)) {
      sameNames.Add(name);
    } else {
      hasNew = 1;
    }
  }
  return 1;
}

// Only digits directly after an underscore count as a number: "B_9" becomes "B_10", while "B"
// gives "B_1" and "B12" gives "B12_1". The argument itself is not changed. As the number grows
// with each call, repeated calls cannot return to a name already tried.
CString CComponentsContainer::ReBuildGjName(CString& name) {
  int end = name.GetLength();
  while (end > 0 && name.GetAt(end - 1) >= L'0' && name.GetAt(end - 1) <= L'9') --end;
  CString result;
  if (end > 0 && name.GetAt(end - 1) == L'_') {
    // The trailing number plus one, counted on in its digits: a number of
    // any length has a next one, where an integer would overflow.
    std::wstring digits = name.Mid(end).str();
    // Leading zeros are dropped, so "B_009" becomes "B_10". For "B_" or "B_000" nothing is left,
    // and the insert below supplies the 1.
    digits.erase(0, digits.find_first_not_of(L'0'));
    int at = static_cast<int>(digits.size()) - 1;
    // Carry from the right: "199" turns its nines into "100" with at on the first digit, which
    // then becomes 2, giving "200". For "99" no digit is left to raise, so a 1 goes in front of
    // "00".
    for (; at >= 0 && digits[at] == L'9'; --at) digits[at] = L'0';
    if (at >= 0) ++digits[at];
    else digits.insert(digits.begin(), L'1');
    result = name.Left(end) + CString(digits.c_str());
  } else {
    result.Format(L"%s_%d", name.GetString(), 1);
  }
  return result;
}

// ---- import

int CComponentsContainer::AppendComponentInfoDataSetArr(CKT_StorageDataSet* components, CKT_StorageDataSet* graphMap,
                                                        CKT_StorageDataSet* vectorGraphs,
                                                        CKT_StorageDataSet* rebarGraphs, CKT_StorageDataSet* ownVectors,
                                                        CUIntArray& oldIds, CUIntArray& newIds, int mode) {
  // The check runs before the transaction opens, so a refusal returns 0 with the project and both
  // id arrays untouched.
  if (!ImportableSets(components, graphMap, vectorGraphs, rebarGraphs, ownVectors)) return 0;
  CVQComponentManager* manager = CVQComponentManager::Instance();
  const int floorId = manager->GetCurFloorID();
  std::vector<std::pair<int, int>> imported;  // old id, new id
  CUIntArray importedIds;
  // Mode 2 reports the ids only.
  const bool copy = mode != 2;

  // The scope must be open before run writes anything: components, diagrams and links are kept or
  // dropped together.
  CProjectConnectTransaction scope;
  auto run = [&]() -> bool {
    CAccessProject_ComponentsTable table;
    for (int row = 1; row <= components->GetRowCount(); ++row) {
      const int oldId = components->GetAsInteger(Com::id, row);
      const int comType = components->GetAsInteger(Com::comtype, row);
      CString name = components->GetAsString(Com::comname, row);
      int newId = -1;
      int found = 0;
      // Mode 0 always creates a component: with "B_1" and "B_2" taken on this floor, an incoming
      // "B_1" becomes "B_3". The other modes take over the component of the same name and type,
      // and insert one only if there is none. That holds for mode 2 as well, which then adds it
      // without copying any data.
      if (mode == 0) {
        while (table.FindComponent_ComName(name, comType, found, floorId)) name = ReBuildGjName(name);
      } else if (table.FindComponent_ComName(name, comType, found, floorId)) {
        newId = found;
      }
      if (newId == -1 && !table.InsertGJ(comType, floorId, name, newId)) return false;
      // Both lists are filled before the data is copied, so a failure further down still lets the
      // cleanup reach this component.
      imported.emplace_back(oldId, newId);
      importedIds.Add(static_cast<UINT>(newId));
      if (!copy) continue;

      CSQLDataSet* raw = nullptr;
      table.GetDataSet_ComID(newId, raw);
      const std::unique_ptr<CSQLDataSet> target(raw);
      // Exactly one row is required, because the cells below are written to row 1 and the whole
      // set is saved back.
      if (!target || target->GetRowCount() != 1) return false;
      // The packed cells are copied byte for byte, so the component still names the old diagram
      // ids until the last loop of run replaces them.
      for (const CString* blob : {&Com::comparms, &Com::qddedata, &Com::vectorparms}) {
        const Cell cell = BytesOf(*components, *blob, row);
        if (!target->SetBlob(*blob, 1, cell.bytes.get(), cell.length)) return false;
      }
      if (!target->SetAsString(Com::bz, 1, components->GetAsString(Com::bz, row)) || !table.SaveDataSet(target.get()))
        return false;
      // Own vectors are keyed by the exported id. Without a row for it, the target keeps the own
      // vector it has.
      const int ownRow = FirstRowOf(*ownVectors, Own::id, oldId);
      if (ownRow) {
        const Cell cell = BytesOf(*ownVectors, Own::gangjinvectorgraph, ownRow);
        if (!CAccessProject_OwnGangjinVectorTable().SetOwnGangJinVector(newId, cell.bytes.get(), cell.length))
          return false;
      }
      // A record cached before the copy would write its old values back.
      manager->FreeComponentMem(newId);
    }
    // No diagram has been inserted in mode 2, so there is nothing to link or rename.
    if (!copy) return true;

    // Each exported diagram comes in once, whatever number of links name it.
    std::map<int, int> graphIds, rebarIds;
    // The maps lead from exported ids to ids in this project; linked holds pairs of new ids, so a
    // pair repeated in the link set is inserted once.
    std::set<std::pair<int, int>> linked;
    for (int row = 1; row <= graphMap->GetRowCount(); ++row) {
      const int vq = _wtoi(graphMap->GetAsString(Map::VectorIndex, row).GetString());
      const int gj = _wtoi(graphMap->GetAsString(Map::GraphicsVectorIndex, row).GetString());
      if (!graphIds.count(vq)) {
        const int from = FirstRowOf(*vectorGraphs, Graph::VectorIndex, vq);
        // A link whose diagram is not among the sets is dropped before its rebar diagram is looked
        // at.
        if (!from) continue;
        const Cell drawing = BytesOf(*vectorGraphs, Graph::VectorGraph, from);
        const Cell info = BytesOf(*vectorGraphs, Graph::VectorInfo, from);
        int newVq = 0;
        if (!CAccessProject_VectorGraphTable().InsertVector(
                vectorGraphs->GetAsInteger(Graph::comtype, from),
                vectorGraphs->GetAsString(Graph::VectorGraphName, from), vectorGraphs->GetAsString(Graph::Bz, from),
                drawing.bytes.get(), drawing.length, info.bytes.get(), info.length, newVq)) {
          return false;
        }
        graphIds[vq] = newVq;
      }
      if (!rebarIds.count(gj)) {
        // A rebar diagram the sets do not hold (a library one) keeps its id.
        int newGj = gj;
        // InsertVector replaces newGj with the id of the inserted row; otherwise it stays equal to
        // gj, and the map entry leads from the id to itself.
        if (const int from = FirstRowOf(*rebarGraphs, Graphics::VectorIndex, gj)) {
          const Cell drawing = BytesOf(*rebarGraphs, Graphics::VectorGraph, from);
          const Cell ownRebar = BytesOf(*rebarGraphs, Graphics::GangJinVector, from);
          CAccessProject_VectorGraphGraphicsTable graphics;
          if (!graphics.InsertVector(rebarGraphs->GetAsInteger(Graphics::comtype, from),
                                     rebarGraphs->GetAsString(Graphics::VectorGraphName, from), CString(),
                                     drawing.bytes.get(), drawing.length, newGj)) {
            return false;
          }
          // The own rebar needs the new id, so it follows the insert, and an empty cell is not
          // written.
          if (ownRebar.length > 0 &&
              !graphics.SetOwnGangJinVector_VectorID(newGj, ownRebar.bytes.get(), ownRebar.length)) {
            return false;
          }
        }
        rebarIds[gj] = newGj;
      }
      // If 500 came in as 900 and 700 as 950, the exported link (500, 700) is stored as (900,
      // 950).
      const std::pair<int, int> link{graphIds[vq], rebarIds[gj]};
      if (linked.insert(link).second && !CAccessProject_GraphMapTable().Insert(link.first, link.second)) return false;
    }

    // The imported components name the new diagrams.
    for (const auto& ids : imported) {
      const int id = ids.second;
      // The component still answers with its exported diagram id here, which is the key of
      // graphIds. This works because its cached record was freed after the copy, and it is why the
      // attributes are set only after the lookups. Components with a diagram outside the map keep
      // their id.
      const auto graph = graphIds.find(GetComParms_VectorID(id));
      if (graph == graphIds.end()) continue;
      const auto rebar = rebarIds.find(GetComParms_VectorID_GJ(id));
      SetComAttribute(id, 2, L"VectorID", Decimal(graph->second));
      if (rebar != rebarIds.end()) SetComAttribute(id, 3, L"VectorID_Gj", Decimal(rebar->second));
    }
    return true;
  };
  const bool ok = run();
  // The failure has to be set before End, which decides between keeping and rolling back.
  if (!ok) scope.SetFailed();
  // End stands first so that it runs even when run failed; the other way round, the short circuit
  // would skip it.
  if (!scope.End() || !ok) {
    // Records built from rows that were rolled back go too.
    manager->FreeComponentMem(importedIds);
    return 0;
  }
  // Inside a caller's scope that still rolls back, the records built from
  // the imported rows (marked to be saved) must go with those rows: their ids
  // are handed out again.
  CProjectConnectTransaction::AfterRollback(
      [importedIds] { CVQComponentManager::Instance()->FreeComponentMem(importedIds); });
  // The ids are reported only after success, appended behind whatever the arrays already hold. The
  // two arrays grow in step, so equal offsets from their old ends belong to the same component. In
  // modes other than 0 a new id can occur twice if two rows share name and type.
  for (const auto& ids : imported) {
    oldIds.Add(static_cast<UINT>(ids.first));
    newIds.Add(static_cast<UINT>(ids.second));
  }
  return 1;
}
