// Components deleted with their dependent rows, the host's rebar-insert
// callback, and a room's references to the finish components of its floor.
#include <memory>

#include "AccessProject_ComponentsTable.h"
#include "AccessProject_GraphicsResultTable.h"
#include "AccessProject_OwnGangjinVectorTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "CTiming.h"
#include "ComponentsContainer.h"
#include "GjParam.h"
#include "ProjectConnectTransaction.h"
#include "VQComponentManager.h"
#include "WinCrt.h"

namespace {
using Parm = CSysComParamsSetTable::CFieldInfo;

CVQComponentManager& Manager() { return *CVQComponentManager::Instance(); }

// Runs the deletes inside one project transaction: true when every one ran
// and the transaction committed. A delete that fails, here or inside an
// accessor's own (nested) scope, rolls back all of them.
template <typename Deletes>
bool DeleteInOneTransaction(Deletes&& deletes) {
  CProjectConnectTransaction transaction;
  if (!deletes()) transaction.SetFailed();
  return transaction.End();
}

// The type a room's finish reference must point to; 0 for other names.
int ReferencedType(const CString& name) {
  using GjParam::Zs;
  if (name == Zs::strTnqm || name == Zs::strZnqm || name == Zs::strQnqm) return 704;
  if (name == Zs::strLdm) return 702;
  if (name == Zs::strTp) return 710;
  return 0;
}

constexpr int kReferenceDataType = 7;
}  // namespace

// One slot shared by the whole process; null means that no callback is registered.
CComponentsContainer::InsertGJAllParmCallBack CComponentsContainer::s_pInsertGJAllParmCalBackFun = nullptr;

int CComponentsContainer::DelComponent_ID(int comId) {
  const bool deleted = DeleteInOneTransaction([&] {
    if (!CAccessProject_ComponentsTable().DelComponent_ID(comId)) return false;
    // Returning false at the first failed step skips the remaining deletes and marks the
    // transaction as failed.
    if (!CAccessProject_OwnGangjinVectorTable().RemoveOwnGangJinVector(comId)) return false;
    // Reports through its own scope, which fails this one with it.
    CAccessProject_GraphicsResultTable().DelResult(comId);
    return true;
  });
  if (!deleted) return 0;
  // The in-memory component is released only after the commit. If the transaction fails, the
  // function has already returned 0 and the manager keeps its copy, in step with the rows that
  // were rolled back.
  Manager().FreeComponentMem(comId);
  return 1;
}

int CComponentsContainer::DelComponent_IDArr(CUIntArray const& ids) {
  static const CString kGroup = L"CComponentsContainer::DelComponent_IDArr";
  CTiming timing(kGroup, true, kGroup, false);
  // An empty list counts as success and opens no transaction.
  if (ids.GetSize() == 0) return 1;
  const bool deleted = DeleteInOneTransaction([&] {
    {
      // The inner block ends this timing before the one for the results starts, so the two are
      // measured separately.
      CTiming rows(kGroup + L"::删除构件", true, kGroup, false);
      if (!CAccessProject_ComponentsTable().DelComponent_IDArr(ids)) return false;
      if (!CAccessProject_OwnGangjinVectorTable().RemoveOwnGangJinVector(ids)) return false;
    }
    CTiming results(kGroup + L"::Result", true, kGroup, false);
    CAccessProject_GraphicsResultTable().DelResult(ids);
    return true;
  });
  if (!deleted) return 0;
  Manager().FreeComponentMem(ids);
  return 1;
}

int CComponentsContainer::RegistInsertGJAllParmCallBack(InsertGJAllParmCallBack callback) {
  if (!callback) return 0;
  // The first registration stays. A later one also returns 1 but does not replace it; to change
  // the callback, unregister first.
  if (!s_pInsertGJAllParmCalBackFun) s_pInsertGJAllParmCalBackFun = callback;
  return 1;
}

int CComponentsContainer::UnRegistInsertGJAllParmCallBack() {
  s_pInsertGJAllParmCalBackFun = nullptr;
  return 1;
}

int CComponentsContainer::InsertGJ_AllParm(int a, int b, CString text, int c, int& out) {
  // Without a callback the result is -1 and out is left untouched.
  if (!s_pInsertGJAllParmCalBackFun) return -1;
  return s_pInsertGJAllParmCalBackFun(a, b, text, c, out);
}

int CComponentsContainer::ReFreshFangJianComParms_ComID(int comId) {
  NDataModelDataSet* raw = nullptr;
  if (!Manager().GetComParmDataSet(comId, raw)) return 0;
  // The caller owns the data set it gets from the manager, so the pointer is wrapped at once and
  // freed on return. The overload edits this set in memory, and the edits reach the manager only
  // through SetComParmDataSet below.
  const std::unique_ptr<NDataModelDataSet> view(raw);
  const int result = ReFreshFangJianComParms_ComID(comId, view.get());
  Manager().SetComParmDataSet(comId, view.get());
  return result;
}

// Points each finish reference of the room at a component on the room's own floor. For example, if
// a room on floor 3 refers to a type 704 component on floor 2, the row gets the id of the
// component with the same name and type on floor 3.
int CComponentsContainer::ReFreshFangJianComParms_ComID(int comId, NDataModelDataSet* ds) {
  if (!ds) return 0;
  // Differs from the 0 that referencedFloor starts with, so two lookups that set nothing do not
  // pass for the same floor.
  int roomFloor = -1000;
  Manager().GetFloorId(comId, roomFloor);
  // The columns are looked up by name because the set comes from the caller; a negative index
  // means that the column is absent.
  const int typeField = ds->GetFieldIndex(Parm::DataType);
  const int nameField = ds->GetFieldIndex(Parm::parmname);
  const int valueField = ds->GetFieldIndex(Parm::parmvalue);
  if (typeField < 0 || nameField < 0 || valueField < 0) return 1;  // no reference rows
  CAccessProject_ComponentsTable components;
  for (int row = 1; row <= ds->GetRowCount(); ++row) {
    if (ds->GetAsInteger(typeField, row) != kReferenceDataType) continue;
    const int referenced = _wtoi(ds->GetAsString(valueField, row));
    // -1 stands for no reference and is left as it is.
    if (referenced == -1) continue;
    const int expectedType = ReferencedType(ds->GetAsString(nameField, row));
    int referencedFloor = 0;
    Manager().GetFloorId(referenced, referencedFloor);
    // A reference that already has the right floor and type keeps its id, so a valid choice is not
    // replaced by a search on the name.
    if (referencedFloor == roomFloor && Manager().GetComType(referenced) == expectedType) continue;
    // If the search leaves this untouched, -1 is stored and the row then counts as having no
    // reference.
    int found = -1;
    components.FindComponent_ComName(Manager().GetComName(referenced), expectedType, found, roomFloor);
    CString text;
    text.Format(L"%d", found);
    ds->SetAsString(valueField, row, text);
  }
  return 1;
}
