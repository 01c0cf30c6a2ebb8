// The components' diagram parameters, written at once, and their evaluated
// diagrams, kept by the records.
#include "AccessProject_ComponentsTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "CTiming.h"
#include "KtSpecialDataSetOpr.h"
#include "Project_ManageVectorGraph.h"
#include "StorageDataSetCast.h"
#include "VQComponentManager.h"
#include "WinCrt.h"

namespace {
using Parm = CSysComParamsSetTable::CFieldInfo;
using VectorParm = CProject_VectorParmsTable::CFieldInfo;

// Packs the set and writes it as the component's diagram parameters.
int WriteVectorParms(int comId, const CKT_StorageDataSet& set) {
  BYTE* raw = nullptr;
  long length = 0;
  const int packed = set.DataSet2Buffer(raw, length);
  // The buffer is owned before the result is tested, so whatever DataSet2Buffer allocated is freed
  // on the failing path too.
  const std::unique_ptr<BYTE[]> buffer(raw);
  if (!packed) return 0;
  return CAccessProject_ComponentsTable().SetVectorParm_Buffer(comId, buffer.get(), length);
}

// The value of a geometry parameter is the first of its "|"-joined values.
CString DiagramValue(const CString& mode, const CString& value) {
  // For these four modes "300|400" gives "300", and a text without a bar is used whole. In any
  // other mode the bar is ordinary text and stays.
  if (mode == L"PLine" || mode == L"Line" || mode == L"Circle" || mode == L"Arc") {
    const int bar = value.Find(L'|');
    if (bar >= 0) return value.Left(bar);
  }
  return value;
}
}  // namespace

int CVQComponentManager::GetVectorParmDataSet(int comId, CProject_VectorParmsTable*& ds) {
  return CAccessProject_ComponentsTable().GetVectorParmDataSet(comId, ds);
}

int CVQComponentManager::GetVectorParmValue(int comId, const CString& name, CString& value) {
  return CAccessProject_ComponentsTable().GetVectorParmValue(comId, name, value);
}

int CVQComponentManager::SetVectorParmDataSet(int comId, CProject_VectorParmsTable* ds) {
  CComponentInfo* info = GetComponentInfo(comId);
  if (!info) return 0;
  // The kept diagram was evaluated from the old parameters, so it is dropped and the next
  // GetVectorEntityInfo evaluates afresh. This happens even when ds is null or the write then
  // fails.
  info->FreeVectorEntityInfo();
  return ds ? WriteVectorParms(comId, *ds) : 0;
}

int CVQComponentManager::SetVectorEntityInfo(int comId, NDataModelDataSet* ds) {
  CComponentInfo* info = GetComponentInfo(comId);
  if (!info) return 0;
  // The cast comes before the kept diagram is freed, so a set of another kind is refused with the
  // record unchanged.
  const CKT_StorageDataSet* storage = KT_STORAGE_DATASET_CAST(ds);
  if (!storage) return 0;
  info->FreeVectorEntityInfo();
  return WriteVectorParms(comId, *storage);
}

int CVQComponentManager::SetVectorParm(int comId, const CString& name, const CString& value) {
  CProject_VectorParmsTable* raw = nullptr;
  if (!GetVectorParmDataSet(comId, raw)) return 0;
  const std::unique_ptr<CProject_VectorParmsTable> set(raw);
  // Rows count from 1. Only the first row of the name is changed, then the whole set is written
  // back; an unknown name writes nothing and gives 0.
  for (int row = 1; row <= set->GetRowCount(); ++row) {
    if (set->GetAsString(VectorParm::parmname_Index, row) != name) continue;
    set->SetAsString(VectorParm::parmvalue_Index, row, value);
    return SetVectorParmDataSet(comId, set.get());
  }
  return 0;
}

const CKTVectorEntityInfo* CVQComponentManager::GetVectorEntityInfo(int comId) {
  CTiming timing(L"CVQComponentManager::GetVectorEntityInfo", true, L"CVQComponentManager", false);
  CComponentInfo* info = GetComponentInfo(comId);
  if (!info) return nullptr;
  // A diagram is evaluated once and then served from the record until FreeVectorEntityInfo drops
  // it.
  if (const CKTVectorEntityInfo* kept = info->GetVectorEntityInfo()) return kept;
  // The view itself is not needed and is deleted at once; the lookup below reads the set held by
  // the record.
  if (!info->GetComParmSet()) {
    NDataModelDataSet* view = nullptr;
    if (!GetComParmDataSet(comId, view)) return nullptr;
    delete view;
  }
  CString vectorId;
  if (!CKtSpecialDataSetOpr::GetComParmSet_ParmValue(info->GetComParmSet(), CComParmsSet_ParmName::VQ_ParmType,
                                                     CComParmsSet_ParmName::VectorID, vectorId))
    return nullptr;
  CKTVectorEntityInfo* raw = nullptr;
  if (!CProject_ManageVectorGraph::GetVQVectorInfo(_wtoi(vectorId), raw) || !raw) return nullptr;
  // Owned here until the evaluation has succeeded, so a diagram that cannot be rebuilt is deleted
  // and never kept, and the next call tries again.
  std::unique_ptr<CKTVectorEntityInfo> diagram(raw);
  VectorParmMap values;
  BuildComParm_VectorParmStringMap(comId, info, values);
  if (!diagram->ReBuildVectorInfo(values)) return nullptr;
  // The record takes the diagram over. Callers only borrow the returned pointer and must not use
  // it after a parameter change through SetVectorParmDataSet or SetVectorEntityInfo, which free
  // the diagram.
  info->SetVectorEntityInfo(diagram.release());
  return info->GetVectorEntityInfo();
}

int CVQComponentManager::BuildComParm_VectorParmStringMap(int comId, const CComponentInfo* info,
                                                          VectorParmMap& values) {
  // A component without stored diagram parameters is still evaluated in its
  // own quantity-side parameters.
  CProject_VectorParmsTable* raw = nullptr;
  if (GetVectorParmDataSet(comId, raw)) {
    const std::unique_ptr<CProject_VectorParmsTable> stored(raw);
    for (int row = 1; row <= stored->GetRowCount(); ++row) {
      const CString value = DiagramValue(stored->GetAsString(VectorParm::parmmode_Index, row),
                                         stored->GetAsString(VectorParm::parmvalue_Index, row));
      // An empty value enters the map as "0", here and in the loop below, so no name maps to an
      // empty text.
      values[stored->GetAsString(VectorParm::parmname_Index, row)] = value.IsEmpty() ? CString(L"0") : value;
    }
  }
  const NDataModelDataSet* set = info ? info->GetComParmSet() : nullptr;
  if (!set) return 1;
  // This pass must come second: the component's own parameters replace stored diagram parameters
  // of the same name. A stored "200" and a component value "300" under one name leave "300" in the
  // map.
  for (int row = 1; row <= set->GetRowCount(); ++row) {
    if (set->GetAsInteger(Parm::parmtype_Index, row) != CComParmsSet_ParmName::VQ_ParmType) continue;
    const CString value = set->GetAsString(Parm::parmvalue_Index, row);
    values[set->GetAsString(Parm::parmname_Index, row)] = value.IsEmpty() ? CString(L"0") : value;
  }
  return 1;
}
