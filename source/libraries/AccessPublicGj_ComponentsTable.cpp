/*
 * Manages the components of the public library and copies project components into it. The rows
 * have the layout of the project's component table, so the lookups borrow the SQL of
 * CAccessProject_ComponentsTable and run it on the public connection. Parameters, bill data and
 * vector parameters are packed data sets inside blob columns, which UnpackBlob opens. Insert
 * gathers a component from the project, adapts its references and writes the row, its own rebar
 * vector and its bill and quota key in one transaction; DelSysComponent removes them in one as
 * well.
 */
#include "AccessPublicGj_ComponentsTable.h"

#include <climits>
#include <memory>

#include "AccessProject_OwnGangjinVectorTable.h"
#include "AccessPublicGj_Component_QDDETable.h"
#include "AccessPublicGj_OwnGangjinVectorTable.h"
#include "ComponentsContainer.h"
#include "KTSQLTableCtrl.h"
#include "LibrarySql.h"
#include "Project_ManageVectorGraph.h"
#include "Project_ParmValueTable.h"
#include "Project_QDDE_Table.h"
#include "Project_VectorParmsTable.h"
#include "VQComponentManager.h"
#include "VectorIdRange.h"
#include "WinCrt.h"

namespace {
using Field = CProject_ComponentsTable::CFieldInfo;
using Project = CAccessProject_ComponentsTable;
using library_detail::HandOver;
}  // namespace

CAccessPublicGj_ComponentsTable::CAccessPublicGj_ComponentsTable() {
  m_pConnect = Connection(CKtDataBase::DB_PublicGj);
  TryUpdateTableField();
}

CAccessPublicGj_ComponentsTable::~CAccessPublicGj_ComponentsTable() = default;

CProject_ComponentsTable* CAccessPublicGj_ComponentsTable::GetDataSet() {
  return GetDataSetBySelect<CProject_ComponentsTable>();
}

int CAccessPublicGj_ComponentsTable::GetAllRow_TableCtrl(CKTSQLTableCtrl*& ctrl) {
  ctrl = nullptr;
  return HandOver(OpenCursor(CString(SelectAllSql<CProject_ComponentsTable>())), ctrl);
}

int CAccessPublicGj_ComponentsTable::GetTableCtrl_ComTypeComName(int comType, const CString& name,
                                                                 CKTSQLTableCtrl*& ctrl) {
  ctrl = nullptr;
  // The project statement also asks for a floor. Public components are stored with kNoFloor by
  // Insert, so the same value is bound here; the order is type, floor, name.
  auto cursor = OpenCursor(Project::Sql(Project::kSelectComID_ComTypeComNameFloor));
  if (!cursor || !cursor->BindAsInterger(1, comType) || !cursor->BindAsInterger(2, kNoFloor) ||
      !cursor->BindAsString(3, name)) {
    return 0;
  }
  return HandOver(std::move(cursor), ctrl);
}

int CAccessPublicGj_ComponentsTable::GetTableCtrl_ComID(int id, CKTSQLTableCtrl*& ctrl) {
  ctrl = nullptr;
  auto cursor = OpenCursor(Project::Sql(Project::kSelectAllInfo_ComID));
  if (!cursor || !cursor->BindAsInterger(1, id)) return 0;
  return HandOver(std::move(cursor), ctrl);
}

int CAccessPublicGj_ComponentsTable::CheckHasSameName(int comId, CString name) {
  // The id is one the component manager knows, used only to get the type; the name is then looked
  // up among the public components of that type.
  const int comType = CVQComponentManager::Instance()->GetComType(comId);
  CKTSQLTableCtrl* raw = nullptr;
  // The result can be ignored because a failure leaves the pointer null, which is tested below and
  // answers 0.
  GetTableCtrl_ComTypeComName(comType, name, raw);
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  return cursor ? cursor->TableNextRow() : 0;
}

int CAccessPublicGj_ComponentsTable::GetComType(int id, int& comType) {
  CKTSQLTableCtrl* raw = nullptr;
  GetTableCtrl_ComID(id, raw);
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  // A local takes the value so that the caller's type stays untouched when the row or the field
  // cannot be read.
  int type = 0;
  if (!cursor || !cursor->TableNextRow() || !cursor->GetAsInterger(Field::comtype, type)) return 0;
  comType = type;
  return 1;
}

// Finds the component's row, reads the blob of the given column and unpacks it into a new set of
// type Schema that the caller owns. Null means no row, no readable blob or bytes that do not
// unpack; a blob of length 0 gives a declared set without rows.
template <typename Schema>
Schema* CAccessPublicGj_ComponentsTable::UnpackBlob(int id, const CString& column) {
  CKTSQLTableCtrl* raw = nullptr;
  GetTableCtrl_ComID(id, raw);
  // The cursor lives to the end of the method, past the unpacking, because the blob bytes are read
  // through it and are not freed here.
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (!cursor || !cursor->TableNextRow()) return nullptr;
  const BYTE* bytes = nullptr;
  int length = 0;
  if (!cursor->GetAsBlob(column, bytes, length)) return nullptr;
  auto set = std::make_unique<Schema>();
  // The columns are declared before unpacking, and also serve the case of an empty blob.
  set->InitFieldStr();
  // Bytes that do not unpack are no set: the caller would take an empty one
  // for the component's stored values.
  if (length > 0 && !set->Buffer2DataSet(bytes, length, 0)) return nullptr;
  return set.release();
}

CProject_QDDE_Table* CAccessPublicGj_ComponentsTable::GetQDDEDataSet(int id) {
  return UnpackBlob<CProject_QDDE_Table>(id, Field::qddedata);
}

CProject_ParmValueTable* CAccessPublicGj_ComponentsTable::GetComParmsDataSet(int id) {
  return UnpackBlob<CProject_ParmValueTable>(id, Field::comparms);
}

CProject_VectorParmsTable* CAccessPublicGj_ComponentsTable::GetVectorParmDataSet(int id) {
  return UnpackBlob<CProject_VectorParmsTable>(id, Field::vectorparms);
}

// The own rebar vector is kept by another accessor, built for this one call; the id is that of the
// public component.
int CAccessPublicGj_ComponentsTable::SetComponentOwnGanJinVector(int id, void* const bytes, int length) {
  return CAccessPublicGj_OwnGangjinVectorTable().SetOwnGangJinVector(id, bytes, length);
}

int CAccessPublicGj_ComponentsTable::GetComponentOwnGanJinVector(int id, void*& bytes, long& length) {
  return CAccessPublicGj_OwnGangjinVectorTable().GetOwnGangjinVector(id, bytes, length);
}

int CAccessPublicGj_ComponentsTable::RemoveComponentOwnGanJinVector(int id) {
  return CAccessPublicGj_OwnGangjinVectorTable().RemoveOwnGangJinVector(id);
}

// ---- copying a project component in

namespace {

using Parm = CProject_ParmValueTable::CFieldInfo;

// The parameters that hold another project component's id in type 701.
bool HoldsComponentId(const CString& name) {
  return name == L"Tnqm" || name == L"Znqm" || name == L"Qnqm" || name == L"ldm" || name == L"tp";
}

CString Decimal(int value) {
  CString text;
  text.Format(L"%d", value);
  return text;
}

// The view's rows packed as a component's `comparms` blob; the values pass
// as their bytes. Null on failure.
std::unique_ptr<BYTE[]> PackParameters(NDataModelDataSet& view, long& length) {
  // A separate set with the stored layout is filled, because the view is of another type. Rows
  // count from 1, and InsertRow returns the number of the row it made, which the setters then use.
  CProject_ParmValueTable packed;
  packed.InitFieldStr();
  for (int row = 1; row <= view.GetRowCount(); ++row) {
    const int to = packed.InsertRow(0);
    BYTE* value = nullptr;
    long valueLength = 0;
    view.GetBlob(Parm::ParmValue, row, value, valueLength);
    // The buffer filled by GetBlob belongs to this loop and is freed at the end of each pass, also
    // on the early return. A value that was not delivered stays null with length 0.
    const std::unique_ptr<BYTE[]> owned(value);
    if (!packed.SetAsInteger(Parm::SubComType, to, view.GetAsInteger(Parm::SubComType, row)) ||
        !packed.SetAsString(Parm::ParmName, to, view.GetAsString(Parm::ParmName, row)) ||
        !packed.SetAsString(Parm::InvalidMsg, to, view.GetAsString(Parm::InvalidMsg, row)) ||
        !packed.SetBlob(Parm::ParmValue, to, value, valueLength)) {
      return nullptr;
    }
  }
  BYTE* bytes = nullptr;
  if (!packed.DataSet2Buffer(bytes, length)) return nullptr;
  return std::unique_ptr<BYTE[]>(bytes);
}

}  // namespace

// Copies project component comId into the public library under the given name. A public component
// of the same type and name is overwritten and keeps its id; otherwise a new id is made. The
// references in the parameters must be adapted before PackParameters runs, since the blob takes
// the values as the view then has them.
int CAccessPublicGj_ComponentsTable::Insert(int comId, CString name, int& newId) {
  if (!m_pConnect) return 0;
  CKTSQLTableCtrl* rawSource = nullptr;
  CAccessProject_ComponentsTable().GetTableCtrl_ComID(comId, rawSource);
  // This cursor must stay on its row until the new row is filled: the bill data and vector
  // parameters are taken from it inside the transaction.
  const std::unique_ptr<CKTSQLTableCtrl> source(rawSource);
  if (!source || !source->TableNextRow()) return 0;
  int comType = 0;
  // A type that cannot be read counts as 0 and does not stop the copy.
  if (!source->GetAsInterger(Field::comtype, comType)) comType = 0;
  CString bz;
  if (!source->GetAsString(Field::bz, bz)) bz.Empty();

  CVQComponentManager* manager = CVQComponentManager::Instance();
  NDataModelDataSet* rawView = nullptr;
  if (!manager->GetComParmDataSet(comId, rawView) || !rawView) return 0;
  // Edits through the view stay in it: the project's parameters do not change.
  const std::unique_ptr<NDataModelDataSet> view(rawView);
  // The two diagram ids are not const because OperatePublicComponent may replace them, and the new
  // values are then written to the view.
  int vqId = CComponentsContainer::GetComParms_VectorID(comId);
  int gjId = CComponentsContainer::GetComParms_VectorID_GJ(comId);

  int id = 0;
  const int stored = InTransaction([&] {
    // Project diagrams go with the copy; so does a project rebar diagram
    // beside a library component diagram, which the public copy could not
    // reach otherwise.
    if (CVectorIDRange::IsProjectID(vqId) || CVectorIDRange::IsProjectID(gjId)) {
      const int changed = CProject_ManageVectorGraph::OperatePublicComponent(vqId, gjId);
      // A negative result is a failure and has to be caught before the bit tests, since -1 has
      // both bits set.
      if (changed < 0) return 0;
      // The result is a bit mask: 1 means VectorID has a new value, 2 means VectorID_Gj has one. A
      // result of 3 writes both, and 0 leaves the view alone.
      if ((changed & 1) && !CComponentsContainer::SetParmValue(view.get(), L"VectorID", Decimal(vqId))) return 0;
      if ((changed & 2) && !CComponentsContainer::SetParmValue(view.get(), L"VectorID_Gj", Decimal(gjId))) return 0;
    }
    if (comType == 701) {
      for (int row = 1; row <= view->GetRowCount(); ++row) {
        if (!HoldsComponentId(view->GetAsString(Parm::ParmName, row))) continue;
        const CString value = view->GetAsString(Parm::ParmValue, row);
        // An id of the project means nothing in the public library, so the component's name is
        // stored in its place. A value of 12 becomes the name of component 12, and -1 becomes
        // empty text.
        const CString text = value == L"-1" ? CString() : manager->GetComName(_wtoi(value.GetString()));
        if (!view->SetAsString(Parm::ParmValue, row, text)) return 0;
      }
    }

    CKTSQLTableCtrl* rawSame = nullptr;
    GetTableCtrl_ComTypeComName(comType, name, rawSame);
    const std::unique_ptr<CKTSQLTableCtrl> same(rawSame);
    // A null cursor means the search failed, not that the name is free. Going on would add a
    // second component of the same type and name.
    if (!same) return 0;
    if (same->TableNextRow()) {
      // The select has the id in its first column; taking it over makes the steps below replace
      // that component's data.
      if (!same->GetAsInterger(0, id)) return 0;
    } else {
      int largest = 0;
      // With no largest id to be had, counting starts at 1; a largest id of 7 gives 8.
      if (!m_pConnect->GetTable_ColMaxValue(Field::id, Field::table_name, largest)) largest = 0;
      // Adding 1 to INT_MAX would overflow, so the copy is refused.
      if (largest == INT_MAX) return 0;
      id = largest + 1;
      // A row holding the new id is inserted first. New and existing components can then both be
      // loaded by id and updated in the same way below.
      auto placeholder = OpenCursor(Project::Sql(Project::kInsertInfo));
      if (!placeholder || !placeholder->BindAsInterger(1, id) || !placeholder->Update()) return 0;
    }

    auto row = std::make_unique<CProject_ComponentsTable>();
    row->InitFieldStr();
    CString where;
    where.Format(L"%s=%d", Field::id.GetString(), id);
    // Limits the load to the one row of this id, whether found or just inserted.
    row->SetWhere(where);
    // Exactly one row is required because the setters below address row 1 without asking again.
    if (!m_pConnect->GetDataSet(row.get()) || row->GetRowCount() != 1) return 0;

    long parmsLength = 0;
    const std::unique_ptr<BYTE[]> parms = PackParameters(*view, parmsLength);
    const BYTE* qdde = nullptr;
    const BYTE* vectorParms = nullptr;
    int qddeLength = 0, vectorParmsLength = 0;
    // The parameters come from the adapted view, the other two blobs unchanged from the project
    // row.
    if (!parms || !source->GetAsBlob(Field::qddedata, qdde, qddeLength) ||
        !source->GetAsBlob(Field::vectorparms, vectorParms, vectorParmsLength)) {
      return 0;
    }
    // The chain stops at the first field that cannot be set, and nothing is written then. The
    // floor becomes kNoFloor, which is what the search by type and name binds, so a later copy of
    // the same name finds this row.
    const bool filled = row->SetBlob(Field::comparms_Idx, 1, parms.get(), parmsLength) &&
                        row->SetBlob(Field::qddedata_Idx, 1, qdde, qddeLength) &&
                        row->SetBlob(Field::vectorparms_Idx, 1, vectorParms, vectorParmsLength) &&
                        row->SetAsString(Field::comname_Idx, 1, name) &&
                        row->SetAsInteger(Field::floorid_Idx, 1, kNoFloor) &&
                        row->SetAsInteger(Field::comtype_Idx, 1, comType) &&
                        row->SetAsInteger(Field::volume_Idx, 1, 1) && row->SetAsInteger(Field::showid_Idx, 1, id) &&
                        row->SetAsInteger(Field::editmode_Idx, 1, 0) && row->SetAsString(Field::bz_Idx, 1, bz);
    if (!filled || !row->DoSqlUpdate()) return 0;

    // A component without an own rebar vector gets an empty one.
    void* own = nullptr;
    long ownLength = 0;
    // The result is not tested: without a vector the pointer stays null and the length 0, and that
    // is what gets stored.
    CAccessProject_OwnGangjinVectorTable().GetOwnGangjinVector(comId, own, ownLength);
    const std::unique_ptr<BYTE[]> ownBytes(static_cast<BYTE*>(own));
    // The length is checked before it is narrowed from long to int. When an existing component is
    // replaced, this call also replaces the vector stored under its id.
    if (ownLength > INT_MAX || !SetComponentOwnGanJinVector(id, own, static_cast<int>(ownLength))) return 0;
    // The key of the open project is stored last, and its result is the result of the whole body.
    return CAccessPublicGj_Component_QDDETable().InsertCom_QDDE(id);
  });
  if (!stored) return 0;
  // Set only after the transaction succeeded, so a failed copy leaves the caller's variable as it
  // was.
  newId = id;
  return 1;
}

int CAccessPublicGj_ComponentsTable::Insert(int comId, int& newId) {
  // Keeps the name the component has in the project.
  return Insert(comId, CVQComponentManager::Instance()->GetComName(comId), newId);
}

int CAccessPublicGj_ComponentsTable::CheckHasSameName(int comId) {
  return CheckHasSameName(comId, CVQComponentManager::Instance()->GetComName(comId));
}

// ---- reading for the editor, deleting

NDataModelDataSet* CAccessPublicGj_ComponentsTable::GetComParmsDataSet_UI(int id) {
  // The default parameters of the type form the result and the stored values are laid over them.
  // Without a stored set the defaults come back unchanged.
  const std::unique_ptr<CProject_ParmValueTable> stored(GetComParmsDataSet(id));
  int comType = 0;
  // The type stays 0 when the component is not found, and the defaults are then asked for type 0.
  GetComType(id, comType);
  CUIntArray types;
  types.Add(2);
  types.Add(5);
  NDataModelDataSet* defaults = nullptr;
  if (!CVQComponentManager::Instance()->GetComParmsDataSet_ComType(comType, types, defaults) || !defaults)
    return nullptr;
  const int storedRows = stored ? stored->GetRowCount() : 0;
  for (int row = 1; row <= defaults->GetRowCount(); ++row) {
    const CString name = defaults->GetAsString(Parm::ParmName, row);
    for (int s = 1; s <= storedRows; ++s) {
      // Rows are matched by name, not by position. A stored parameter the defaults do not have is
      // left out, a default without a stored value keeps its own, and of several stored rows with
      // one name the last wins.
      if (stored->GetAsString(Parm::ParmName_Index, s) == name)
        defaults->SetAsString(Parm::ParmValue, row, stored->GetAsString(Parm::ParmValue_Index, s));
    }
  }
  return defaults;
}

int CAccessPublicGj_ComponentsTable::DelSysComponent(int id) {
  // What is kept under the component's id goes first: the key, the diagrams and the own rebar
  // vector. The component row follows last, and a step that fails ends the body with 0 before the
  // row is deleted.
  return InTransaction([&] {
    if (!CAccessPublicGj_Component_QDDETable().DelSysComponent(id)) return 0;
    if (!CProject_ManageVectorGraph::DelPublicComponent(id)) return 0;
    if (!RemoveComponentOwnGanJinVector(id)) return 0;
    auto cursor = OpenCursor(Project::Sql(Project::kDeleteInfo_ComID));
    if (!cursor || !cursor->BindAsInterger(1, id)) return 0;
    return cursor->Update() ? 1 : 0;
  });
}
