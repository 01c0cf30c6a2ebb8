/*
 * Lays a component's stored parameter values over the rows of its type, and takes edited rows back
 * into storage, matching both sides by parmname. Reading starts with the type's rows, which the
 * private form of GetComSetupDataSet fills in place and returns; GetComponentParms then turns them
 * into records. Writing goes through WriteSetup, which reads the stored blob first, merges the
 * rows and stores the blob whole. Both directions sort the blob on parmname before searching it.
 * No state is kept between calls.
 */
#include "ParmAccess.h"

#include <memory>

#include "AccessProject_ComParamsSet_GjTable.h"
#include "AccessProject_Components_GJTable.h"
#include "AccessProject_FloorGJXXInfoTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_GjTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "CKT_StorageDataSet.h"
#include "KtComParamsOpr.h"
#include "ProjectConnectTransaction.h"
#include "StorageDataSetCast.h"

namespace {
using Gj = CSysComParamsSet_GjTable::CFieldInfo;
using SetPtr = std::unique_ptr<NDataModelDataSet>;

// The 1-based row whose field equals the text, or -1. With resort the set is
// first sorted on that field alone. A set whose leading sort field is the
// field is searched by halving, sorted again first when rows were added or
// changed since its last sort, so rows appended meanwhile are found; any
// other set is scanned.
int FindDataSetRow(NDataModelDataSet* ds, const CString& field, const CString& value, int resort) {
  if (!ds || ds->GetFieldIndex(field) < 0) return -1;
  if (resort) {
    ds->ResetSortField();
    ds->AddSortField(field, 1);
    ds->Sort();
  }
  // Bisearch counts from 0 and rows from 1, so a match at 0 becomes row 1. Callers that sorted the
  // set beforehand pass 0 for resort to save a sort on every search.
  const int found = ds->Bisearch(field, NDataValue(value));
  return found < 0 ? -1 : found + 1;
}

void SortOn(NDataModelDataSet& ds, const CString& field) {
  ds.ResetSortField();
  ds.AddSortField(field, 1);
  ds.Sort();
}

// The component's stored parameters, read so that a missing row or a failed
// read is told from an empty blob: 1 with the set, 0 when the row cannot be
// read or its bytes are no parameter set (nothing must be written then).
int ReadStoredParms(int comid, SetPtr& stored) {
  CAccessProject_Components_GJTable access;
  CKTSQLTableCtrl* raw = nullptr;
  // The table is read directly because a plain data set could not tell a failed read from a
  // component without parameters, and writing after a failed read would replace stored values.
  if (!access.GetTableCtrl_ComID(comid, raw) || !raw) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (!cursor->TableNextRow()) return 0;
  const BYTE* bytes = nullptr;
  int length = 0;
  if (!cursor->GetAsBlob(CProject_Components_GJTable::CFieldInfo::comparms, bytes, length)) return 0;
  // An empty blob still yields a set with its columns, so the first write for a component has
  // something to append rows to.
  SetPtr set(CAccessProject_Components_GJTable::GetComParmsDataSet());
  if (bytes && length > 0) {
    CKT_StorageDataSet* storage = KT_STORAGE_DATASET_CAST(set.get());
    if (!storage || !storage->Buffer2DataSet(bytes, length, 0)) return 0;
  }
  // The output is assigned only here, after every check, so a caller that gets 0 still holds its
  // old pointer.
  stored = std::move(set);
  return 1;
}

// Value, option list, message and name of a setup row into a blob row.
void CopySetupRow(const NDataModelDataSet& setup, int from, NDataModelDataSet& blob, int to) {
  // The setup has the fixed column layout and is read by index, while the blob's columns are
  // addressed by name. ParmID is not copied here: WriteSetup sets it for new rows only, so
  // existing blob rows keep theirs.
  blob.SetAsString(Gj::parmvalue, to, setup.GetAsString(Gj::parmvalue_idx, from));
  blob.SetAsString(Gj::ListData, to, setup.GetAsString(Gj::ListData_idx, from));
  blob.SetAsString(Gj::InvalidMsg, to, setup.GetAsString(Gj::InvalidMsg_idx, from));
  blob.SetAsString(Gj::parmname, to, setup.GetAsString(Gj::parmname_idx, from));
}
}  // namespace

CParmAccess::~CParmAccess() = default;

NDataModelDataSet* CParmAccess::GetComCalSetupDataSetByType(int comtype) {
  return CAccessProject_ComParamsSet_GjTable().GetDataSet(comtype);
}

NDataModelDataSet* CParmAccess::GetComCalSetupDataSetByType(int comtype, int parmtype) {
  return CAccessProject_ComParamsSet_GjTable().GetDataSet(comtype, parmtype);
}

NDataModelDataSet* CParmAccess::GetComCalSetupDataSetByType(int comtype, int parmtype, int hide) {
  return CAccessProject_ComParamsSet_GjTable().GetDataSet(comtype, parmtype, hide);
}

NDataModelDataSet* CParmAccess::GetComSetupDataSet(int comid) {
  const int comtype = CProjectComponentsGjOpr::GetComType(comid);
  return GetComSetupDataSet(comid, comtype, GetComCalSetupDataSetByType(comtype));
}

NDataModelDataSet* CParmAccess::GetComSetupDataSet(int comid, int parmtype, int hide) {
  const int comtype = CProjectComponentsGjOpr::GetComType(comid);
  return GetComSetupDataSet(comid, comtype, GetComCalSetupDataSetByType(comtype, parmtype, hide));
}

NDataModelDataSet* CParmAccess::GetComSetupDataSet(int comid, int parmtype) {
  SetPtr blob(CProjectComponentsGjOpr::GetComParmsDataSet(comid));
  if (!blob) return nullptr;
  // The set may arrive with a filter of its own, so that is cleared before the new condition is
  // added; DoFilter then applies it. On the null answer below the unique_ptr frees the blob.
  blob->ResetFilter(1);
  CString value;
  value.Format(L"%d", parmtype);
  // A blob without the column cannot be filtered on it: no answer rather
  // than every row.
  if (!blob->SetFilter(CSysComParamsSetTable::CFieldInfo::parmtype, L"=", value)) return nullptr;
  blob->DoFilter();
  return blob.release();
}

// Changes setup in place and returns the same pointer, so the caller goes on owning one set and
// must not delete the input separately. The result is null only for a null setup.
NDataModelDataSet* CParmAccess::GetComSetupDataSet(int comid, int comtype, NDataModelDataSet* setup) {
  if (!setup) return nullptr;
  const int floorId = CProjectComponentsGjOpr::GetFloorID(comid);
  const SetPtr blob(CProjectComponentsGjOpr::GetComParmsDataSet(comid));
  // An unreadable blob and an empty one are treated alike here, which suits reading. The result of
  // the default filling is not checked: if the floor has no settings row, setup keeps the
  // project's values.
  if (!blob || blob->GetRowCount() == 0) {
    CKtComParamsOpr::SetDefaultComParmValue(CAccessProject_FloorGJXXInfoTable::ConvertComType_Gj(comtype), floorId,
                                            setup, 0);
    return setup;
  }
  // One sort before the loop is enough because the loop only reads the blob. Without it each
  // search would have to scan the rows.
  SortOn(*blob, Gj::parmname);
  for (int r = 1; r <= setup->GetRowCount(); ++r) {
    const int row = FindDataSetRow(blob.get(), Gj::parmname, setup->GetAsString(Gj::parmname_idx, r), 0);
    // A parameter the blob does not hold keeps the project's value. With A=1 and B=2 in the setup
    // and only B=5 in the blob, the result is A=1 and B=5.
    if (row < 0) continue;
    setup->SetAsString(Gj::parmvalue_idx, r, blob->GetAsString(Gj::parmvalue, row));
    setup->SetAsString(Gj::ListData_idx, r, blob->GetAsString(Gj::ListData, row));
    setup->SetAsString(Gj::InvalidMsg_idx, r, blob->GetAsString(Gj::InvalidMsg, row));
  }
  return setup;
}

CParm::ParmType CParmAccess::MapDatatypeToParmtype(int datatype) {
  switch (datatype) {
    case 2:
    case 5:
      return static_cast<CParm::ParmType>(2);
    case 3:
      return static_cast<CParm::ParmType>(3);
    default:
      return static_cast<CParm::ParmType>(1);
  }
}

CParms* CParmAccess::GetComponentParms(int comid) {
  // The list is made before the setup is read, so a failed read gives the caller an empty list to
  // delete and not a null pointer.
  auto parms = std::make_unique<CParms>();
  const SetPtr setup(GetComSetupDataSet(comid));
  if (!setup) return parms.release();
  for (int r = 1; r <= setup->GetRowCount(); ++r) {
    CParm parm;
    parm.SetParmName(setup->GetAsString(Gj::parmname_idx, r));
    parm.SetParmValue(setup->GetAsString(Gj::parmvalue_idx, r));
    parm.SetType(MapDatatypeToParmtype(setup->GetAsInteger(Gj::DataType_idx, r)));
    parm.SetInsertExpress(setup->GetAsString(Gj::exp_idx, r));
    // The insert value starts out equal to the parameter value, while the insert expression comes
    // from a column of its own.
    parm.SetInsertValue(setup->GetAsString(Gj::parmvalue_idx, r));
    parm.SetInvalidMsg(setup->GetAsString(Gj::InvalidMsg_idx, r));
    parms->Add(parm);
  }
  return parms.release();
}

// Merges setup into the stored blob and writes it back. Stored rows whose names are absent from
// setup are kept. The result is 0 for a null setup, an unreadable blob or a failed write; in the
// first two cases nothing has been written.
int CParmAccess::WriteSetup(int comid, NDataModelDataSet* setup, bool updateStored) {
  if (!setup) return 0;
  SetPtr blob;
  if (!ReadStoredParms(comid, blob)) return 0;
  SortOn(*blob, Gj::parmname);
  for (int r = 1; r <= setup->GetRowCount(); ++r) {
    const int row = FindDataSetRow(blob.get(), Gj::parmname, setup->GetAsString(Gj::parmname_idx, r), 0);
    if (row < 0) {
      // Appending breaks the name order, but the next search sorts the blob again first. A name
      // that occurs twice in setup thus finds the row just added and does not add a second one.
      const int added = blob->InsertRow(0);
      blob->SetAsInteger(Gj::ParmID, added, setup->GetAsInteger(Gj::ParmID_idx, r));
      CopySetupRow(*setup, r, *blob, added);
    } else if (updateStored) {
      CopySetupRow(*setup, r, *blob, row);
    }
  }
  return CProjectComponentsGjOpr::SetComParmsDataSet(comid, blob.get()) ? 1 : 0;
}

int CParmAccess::SetComSetupDataSet(int comid, NDataModelDataSet* setup) {
  CProjectConnectTransaction scope;
  const int written = WriteSetup(comid, setup, true);
  // The mark must be set before End, which closes the transaction; a null setup ends up here as
  // well.
  if (!written) scope.SetFailed();
  // End stands to the left of the condition so that it is called after a failed write too. The
  // answer is 1 only when both the write and the end of the transaction succeeded.
  return scope.End() && written ? 1 : 0;
}

int CParmAccess::SetComSetupDataSet_V2(int comid, NDataModelDataSet* setup) { return WriteSetup(comid, setup, false); }

int CParmAccess::FindParmIdFromDS(NDataModelDataSet* ds, const int& parmid) {
  int pos = 0;
  return FindParmIdFromDS(ds, parmid, pos) ? pos : -1;
}

// With ids 10, 20, 30 a search for 25 tests row 2, moves to row 3 and stops with pos 3, the row to
// insert before. A search for 35 passes row 3, and as 4 exceeds the count, pos becomes 0 for
// appending. A search for 5 ends with pos 1.
int CParmAccess::FindParmIdFromDS(NDataModelDataSet* ds, const int& parmid, int& pos) {
  pos = 0;
  if (!ds) return 0;
  const int field = ds->GetFieldIndex(Gj::ParmID);
  if (field < 0) return 0;
  const int count = ds->GetRowCount();
  int lo = 1;
  int hi = count;
  while (lo <= hi) {
    // Written this way, the middle is found without adding lo and hi, a sum that could overflow
    // for very large row numbers.
    const int mid = lo + (hi - lo) / 2;
    const int id = ds->GetAsInteger(field, mid);
    // Holds both as the row of a match and as the insert position when parmid turns out smaller
    // than this row's id; the branch for larger ids replaces it.
    pos = mid;
    if (parmid == id) return 1;
    if (parmid < id) {
      hi = mid - 1;
    } else {
      lo = mid + 1;
      pos = mid + 1 > count ? 0 : mid + 1;
    }
  }
  return 0;
}

int CParmAccess::GetComParms_Total03G_ParmID(const CString& parmname) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!CAccessSysData_ComParamsSet_TatalTable().GetTableCtrl_ParmName(parmname, 0, raw) || !raw) return -1;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  // Each row read overwrites this value, so the last one remains after the loop; -1 survives only
  // when no row supplies an id.
  int parmid = -1;
  while (cursor->TableNextRow()) cursor->GetAsInterger(CSysComParamsSetTable::CFieldInfo::ParmID, parmid);
  return parmid;
}
