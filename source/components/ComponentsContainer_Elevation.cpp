// Elevations of a component's parameter set for display and back, and the
// rows hidden for a component's sub-type.
#include "AccessProject_FloorBGModeTable.h"
#include "AccessProject_FloorTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "ComponentsContainer.h"
#include "GjParam.h"
#include "VQComponentManager.h"
#include "WinCrt.h"
#include "ktcommon.h"

namespace {
using Parm = CSysComParamsSetTable::CFieldInfo;
using Name = CComParmsSet_ParmName;

// The elevation that depends on the two others: under a sum the top is
// bottom + third, under a difference the bottom is top - third.
struct Triple {
  CString top;
  CString bottom;
  CString third;
  bool sum;
};

bool TripleOf(int comType, Triple& triple) {
  switch (comType) {
    case 104:
    case 107:
    case 113:
      triple = {GjParam::LiangParam::strJCLDbg, GjParam::LiangParam::strJDBG, Name::Length, true};
      return true;
    case 501:
    case 503:
    case 504:
    case 509:
      triple = {GjParam::Jc::strDingBg, GjParam::Jc::strJdbg, Name::Height, true};
      return true;
    case 502:
      triple = {GjParam::Jc::strJdbg, L"jdibg", Name::Height, false};
      return true;
    case 507:
      triple = {GjParam::Jc::strJdbg, L"jdibg", L"hd", false};
      return true;
    case 512:
      triple = {GjParam::Jc::strDingBg, GjParam::Jc::strJdbg, Name::Height, false};
      return true;
    default:
      return false;
  }
}

int CachedInteger(int comId, const CString& name) {
  CString value;
  CComponentsContainer::GetComAttribute(comId, Name::VQ_ParmType, name, value);
  return _wtoi(value);
}

CString IntText(int value) {
  CString text;
  text.Format(L"%d", value);
  return text;
}

// Writes the dependent elevation, computed from the cached values, into the
// first quantity-side row of its name in ds.
void RecomputeDependent(int comId, const Triple& triple, NDataModelDataSet& ds) {
  const int top = CachedInteger(comId, triple.top);
  const int bottom = CachedInteger(comId, triple.bottom);
  const int third = CachedInteger(comId, triple.third);
  CString target = triple.top;
  CString value = IntText(bottom + third);
  if (!triple.sum) {
    target = triple.bottom;
    value = IntText(top - third);
    // A macro that still gives the value stays the stored text.
    CString stored;
    CComponentsContainer::GetComAttribute_NotTrans(comId, triple.bottom, stored);
    if (stored.Find(L'$') >= 0 && CComponentsContainer::TransComParms_ParmValue(comId, stored) == value) value = stored;
  }
  for (int row = 1; row <= ds.GetRowCount(); ++row) {
    if (ds.GetAsInteger(Parm::parmtype_Index, row) != Name::VQ_ParmType ||
        ds.GetAsString(Parm::parmname_Index, row) != target)
      continue;
    ds.SetAsString(Parm::parmvalue_Index, row, value);
    break;
  }
}

bool IsShifted(const NDataModelDataSet& ds, int row) {
  const CString name = ds.GetAsString(Parm::parmname_Index, row);
  if (name == GjParam::ZhuParam::strDbg || name == GjParam::ZhuParam::strDibg) return true;
  if (name != GjParam::LiangParam::strJDBG) return false;
  switch (ds.GetAsInteger(Parm::comtype_Index, row)) {
    case 704:
    case 705:
    case 707:
    case 712:
    case 804:
    case 805:
    case 808:
      return true;
    default:
      return false;
  }
}
}  // namespace

int CComponentsContainer::ReCalComponentBG(int comId, int mode, int comType, NDataModelDataSet* ds) {
  if (!ds) return 0;
  Triple triple;
  if (mode <= 1 && TripleOf(comType, triple)) RecomputeDependent(comId, triple, *ds);
  if (comType == 104 || comType / 100 * 100 == 500 || mode == 2) return 1;

  int floorId = -1000;
  if (!CVQComponentManager::Instance()->GetFloorId(comId, floorId)) return 0;
  // Read as the table stands: preparing a set for display writes nothing.
  int elevationMode = 0;
  if (!CAccessProject_FloorBGModeTable::ReadFloor_ComTypeBGMode(floorId, comType, elevationMode)) return 0;
  int base = 0;
  if (!CAccessProject_FloorTable().GetFloorLDMBG(floorId, base)) return 0;

  int shift = mode == 0 ? -base : base;
  if (elevationMode == 0) shift = 0;
  const int nearShift = static_cast<int>(ktcommon::GetNear(shift, 0));
  for (int row = 1; row <= ds->GetRowCount(); ++row) {
    if (!IsShifted(*ds, row)) continue;
    CString value = ds->GetAsString(Parm::parmvalue_Index, row);
    if (value.Find(L'$') < 0) value = IntText(_wtoi(value) + nearShift);
    if (mode != 0) {
      const CString prefix = elevationMode == 0 ? L"楼层 " : L"工程 ";
      ds->SetAsString(Parm::parmdisplayname, row, prefix + ds->GetAsString(Parm::parmdisplayname, row));
    }
    ds->SetAsString(Parm::parmvalue_Index, row, value);
  }
  return 1;
}

int CComponentsContainer::FillNoNeedParms(int comId, int, NDataModelDataSet* ds) {
  if (!ds) return 0;
  CString value;
  if (!GetComAttribute(comId, Name::GJ_ParmType, Name::componenttype, value)) return 1;
  const int sub = _wtoi(value);
  for (int row = 1; row <= ds->GetRowCount(); ++row) {
    const int s = ds->GetAsInteger(Parm::SubComType_Index, row);
    if ((s < 0 && -s == sub) || (s > 0 && s != sub)) ds->SetAsString(Parm::Hide_Index, row, L"1");
  }
  return 1;
}
