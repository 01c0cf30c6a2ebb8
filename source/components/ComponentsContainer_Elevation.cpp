// Elevations of a component's parameter set for display and back, the
// dependent elevation after an edit, the top and bottom names of each type,
// and the rows hidden for a component's sub-type.
#include <algorithm>
#include <vector>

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

// The first quantity-side row of the name in ds, 0 when there is none.
int QuantityRow(const NDataModelDataSet& ds, const CString& name) {
  for (int row = 1; row <= ds.GetRowCount(); ++row)
    if (ds.GetAsInteger(Parm::parmtype_Index, row) == Name::VQ_ParmType &&
        ds.GetAsString(Parm::parmname_Index, row) == name)
      return row;
  return 0;
}

// A value to write into a row of ds; row 0 writes nothing.
struct PendingValue {
  int row = 0;
  CString value;

  void ApplyTo(NDataModelDataSet& ds) const {
    if (row) ds.SetAsString(Parm::parmvalue_Index, row, value);
  }
};

// The dependent elevation, computed from the cached values, for the first
// quantity-side row of its name in ds.
PendingValue DependentValue(int comId, const Triple& triple, const NDataModelDataSet& ds) {
  const int top = CachedInteger(comId, triple.top);
  const int bottom = CachedInteger(comId, triple.bottom);
  const int third = CachedInteger(comId, triple.third);
  PendingValue pending;
  CString target = triple.top;
  pending.value = IntText(bottom + third);
  if (!triple.sum) {
    target = triple.bottom;
    pending.value = IntText(top - third);
    // A macro that still gives the value stays the stored text.
    CString stored;
    CComponentsContainer::GetComAttribute_NotTrans(comId, triple.bottom, stored);
    if (stored.Find(L'$') >= 0 && CComponentsContainer::TransComParms_ParmValue(comId, stored) == pending.value)
      pending.value = stored;
  }
  pending.row = QuantityRow(ds, target);
  return pending;
}

bool IsShiftedName(const CString& name, int rowComType) {
  if (name == GjParam::ZhuParam::strDbg || name == GjParam::ZhuParam::strDibg) return true;
  if (name != GjParam::LiangParam::strJDBG) return false;
  switch (rowComType) {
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

// The floor-base shift of the component's elevations for the mode, and the
// floor's elevation mode for the type; false without the component's floor
// data.
bool ReadShift(int comId, int mode, int comType, int& shift, int& elevationMode) {
  int floorId = -1000;
  if (!CVQComponentManager::Instance()->GetFloorId(comId, floorId)) return false;
  // Read as the table stands: preparing a set for display writes nothing.
  if (!CAccessProject_FloorBGModeTable::ReadFloor_ComTypeBGMode(floorId, comType, elevationMode)) return false;
  int base = 0;
  if (!CAccessProject_FloorTable().GetFloorLDMBG(floorId, base)) return false;
  shift = mode == 0 ? -base : base;
  if (elevationMode == 0) shift = 0;
  shift = static_cast<int>(ktcommon::GetNear(shift, 0));
  return true;
}

// The fields the shift reads and writes.
struct ShiftFields {
  int name;
  int value;
  int comType;
  int displayName;  // -1: display names stay as they are
};

void ShiftRows(NDataModelDataSet& ds, const ShiftFields& fields, int shift, const CString& prefix) {
  for (int row = 1; row <= ds.GetRowCount(); ++row) {
    const int rowComType = fields.comType >= 0 ? ds.GetAsInteger(fields.comType, row) : 0;
    if (!IsShiftedName(ds.GetAsString(fields.name, row), rowComType)) continue;
    CString value = ds.GetAsString(fields.value, row);
    if (value.Find(L'$') < 0) value = IntText(_wtoi(value) + shift);
    if (fields.displayName >= 0)
      ds.SetAsString(fields.displayName, row, prefix + ds.GetAsString(fields.displayName, row));
    ds.SetAsString(fields.value, row, value);
  }
}
}  // namespace

int CComponentsContainer::ReCalComponentBG(int comId, int mode, int comType, NDataModelDataSet* ds) {
  if (!ds) return 0;
  // The dependent value is written only once the call cannot fail any more:
  // a failed call leaves ds as it was.
  PendingValue pending;
  Triple triple;
  if (mode <= 1 && TripleOf(comType, triple)) pending = DependentValue(comId, triple, *ds);
  if (comType == 104 || comType / 100 * 100 == 500 || mode == 2) {
    pending.ApplyTo(*ds);
    return 1;
  }

  int shift = 0;
  int elevationMode = 0;
  if (!ReadShift(comId, mode, comType, shift, elevationMode)) return 0;
  pending.ApplyTo(*ds);
  const int displayName = mode != 0 ? ds->GetFieldIndex(Parm::parmdisplayname) : -1;
  ShiftRows(*ds, {Parm::parmname_Index, Parm::parmvalue_Index, Parm::comtype_Index, displayName}, shift,
            elevationMode == 0 ? L"楼层 " : L"工程 ");
  return 1;
}

int CComponentsContainer::ReCalComponentBGExtend(int comId, int mode, int comType, NDataModelDataSet* ds) {
  if (mode >= 2) return 1;
  if (!ds) return 0;
  int shift = 0;
  int elevationMode = 0;
  if (!ReadShift(comId, mode, comType, shift, elevationMode)) return 0;
  const ShiftFields fields{ds->GetFieldIndex(Parm::parmname), ds->GetFieldIndex(Parm::parmvalue),
                           ds->GetFieldIndex(Parm::comtype), -1};
  if (fields.name < 0 || fields.value < 0) return 1;  // no elevation rows to shift
  ShiftRows(*ds, fields, shift, CString());
  return 1;
}

int CComponentsContainer::ReCalComponentDbg_Dibg(int comId, CString changedName, NDataModelDataSet* ds) {
  if (!ds) return 0;
  int comType = 0;
  CVQComponentManager::Instance()->GetComType(comId, comType);
  Triple triple;
  if (!TripleOf(comType, triple)) return 0;
  const int top = CachedInteger(comId, triple.top);
  const int bottom = CachedInteger(comId, triple.bottom);
  const int third = CachedInteger(comId, triple.third);

  CString target;
  int value = 0;
  if (changedName == triple.top) {
    target = triple.bottom;
    value = top - third;
  } else if (changedName == triple.bottom) {
    target = triple.top;
    value = bottom + third;
  } else if (triple.sum) {
    target = triple.top;
    value = bottom + third;
  } else {
    target = triple.bottom;
    value = top - third;
  }
  const CString text = IntText(value);
  SetComAttribute(comId, Name::VQ_ParmType, target, text);
  PendingValue{QuantityRow(*ds, target), text}.ApplyTo(*ds);
  return 1;
}

namespace {
// The top and bottom elevation names of component types; kind 1 a top name
// only, 2 a bottom name only, 3 both.
struct ElevationNames {
  std::vector<int> types;
  int kind;
  CString top;
  CString bottom;
};

const std::vector<ElevationNames>& ElevationNameTable() {
  using namespace GjParam;
  static const std::vector<ElevationNames> table = {
      {{101, 102, 105, 106, 111, 112}, 1, LiangParam::strDbg, {}},
      {{104, 107, 113}, 3, LiangParam::strJCLDbg, LiangParam::strJDBG},
      {{201, 202, 203, 204}, 3, ZhuParam::strDbg, ZhuParam::strDibg},
      {{205}, 1, ZhuParam::strDbg, {}},
      {{302, 303, 304, 305, 306, 307, 308, 309, 312}, 3, WallParam::strDbg, WallParam::strDibg},
      {{401, 402, 406, 407}, 1, Ban::strDbg, {}},
      {{403, 404}, 2, {}, Mcd::strDibg},
      {{405}, 3, Ban::strDbg, Mcd::strDibg},
      {{501, 503, 504, 509}, 3, Jc::strDingBg, Jc::strJdbg},
      {{502, 507}, 3, Jc::strJdbg, L"jdibg"},
      {{505, 506}, 1, Jc::strJdbg, {}},
      {{508}, 1, LiangParam::strDbg, {}},
      {{601, 602, 603, 604, 605}, 2, {}, Mcd::strDibg},
      {{608}, 1, LiangParam::strDbg, {}},
  };
  return table;
}
}  // namespace

int CComponentsContainer::GetBGInfo_DingDiParmName(int comType, int& kind, CString& topName, CString& bottomName) {
  for (const ElevationNames& names : ElevationNameTable()) {
    if (std::find(names.types.begin(), names.types.end(), comType) == names.types.end()) continue;
    kind = names.kind;
    if (kind != 2) topName = names.top;
    if (kind != 1) bottomName = names.bottom;
    return 1;
  }
  return 0;
}

namespace {
// The base elevation of the component's floor; 0 without the floor row.
int FloorBase(int comId) {
  int base = 0;
  CAccessProject_FloorTable().GetFloorLDMBG(CVQComponentManager::Instance()->GetFloorId(comId), base);
  return base;
}
}  // namespace

double CComponentsContainer::GetGcbg(int const& comId, double const& floorElevation) {
  return floorElevation + FloorBase(comId);
}

double CComponentsContainer::GetLcbg(int const& comId, double const& projectElevation) {
  return projectElevation - FloorBase(comId);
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
