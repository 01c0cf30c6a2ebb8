// Parameter macros: a stored value that is exactly "$" and a name stands for a
// value of the component's floor settings or of the project settings, looked
// up whenever it is read. Nothing is cached and nothing is written.
#include "AccessProject_FloorBGModeTable.h"
#include "AccessProject_FloorGJXXInfoTable.h"
#include "AccessProject_FloorTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "ComponentsContainer.h"
#include "VQComponentManager.h"
#include "WinCrt.h"

namespace {
using Info = CVQComponentManager::CComponentInfo;
using Settings = CAccessProject_ProjectInfoTable;

CString IntText(int value) {
  CString text;
  text.Format(L"%d", value);
  return text;
}

// Floor values: empty text without the component or the row.
CString StoreyHeight(const Info* info) {
  int height = 0;
  // The null test must come first because the lookup needs the component's floor id. A floor
  // height of 3000 gives "3000"; a missing row gives empty text, not "0".
  if (!info || !CAccessProject_FloorTable().GetFloorCg(info->GetFloorID(), height)) return CString();
  return IntText(height);
}

CString BaseElevation(const Info* info) {
  int elevation = 0;
  if (!info || !CAccessProject_FloorTable().GetFloorLDMBG(info->GetFloorID(), elevation)) return CString();
  return IntText(elevation);
}

// A text column of the floor's rebar settings for a member category.
using SettingsGetter = int (CAccessProject_FloorGJXXInfoTable::*)(int, int, CString&);

// Taking the getter as a member pointer lets one body serve several text columns. A zero return
// from it becomes empty text, whatever the getter wrote.
CString RebarSetting(const Info* info, SettingsGetter getter, bool ownCategory = true) {
  if (!info) return CString();
  // Without ownCategory the lookup uses category -1 in place of the converted component type.
  const int category = ownCategory ? CAccessProject_FloorGJXXInfoTable::ConvertComType(info->GetComType()) : -1;
  CString text;
  CAccessProject_FloorGJXXInfoTable settings;
  return (settings.*getter)(info->GetFloorID(), category, text) ? text : CString();
}

CString Cover(const Info* info) {
  if (!info) return CString();
  int cover = 0;
  const int category = CAccessProject_FloorGJXXInfoTable::ConvertComType(info->GetComType());
  return CAccessProject_FloorGJXXInfoTable().GetSpecifyBHC(info->GetFloorID(), category, cover) ? IntText(cover)
                                                                                               : CString();
}

CString DesignWaterLevel() {
  CString stored;
  if (!Settings().GetProjectSWSJDPBG(stored)) return CString();
  CString text;
  // The stored text is parsed as a number and scaled by 1000, with three decimals: "-1.5" becomes
  // "-1500.000". Text that does not start with a number parses as 0 and gives "0.000".
  text.Format(L"%.3f", _wtof(stored) * 1000.0);
  return text;
}

CString InnerWallPlaster(const Info* info) {
  if (!info) return CString();
  Settings settings;
  // The floor decides between two project settings, which is why "$NQCL" cannot be a row of
  // kProjectMacros, whose getters take no floor.
  return CAccessProject_FloorTable().IsUnderBaseFloor(info->GetFloorID()) ? settings.GetDNQCL() : settings.GetNQCL();
}

// The project settings a macro names by their own key.
struct ProjectMacro {
  const wchar_t* macro;
  CString (Settings::*getter)();
};
// TransComParms_ParmValue searches this table after its own branches, so a name also tested there
// would never reach its row here. A new project macro with an argument-free getter needs just a
// row.
const ProjectMacro kProjectMacros[] = {
    {L"$MCL", &Settings::GetMCL},       {L"$CCL", &Settings::GetCCL},       {L"$LDMCL", &Settings::GetLDMCL},
    {L"$JCCL", &Settings::GetJCCL},     {L"$NQZSCL", &Settings::GetNQZSCL}, {L"$WQZSCL", &Settings::GetWQZSCL},
    {L"$ZMZSCL", &Settings::GetZMZSCL}, {L"$TPZSCL", &Settings::GetTPZSCL}, {L"$ZJCCL", &Settings::GetZJCCL},
    {L"$ZMCL", &Settings::GetZMCL},     {L"$WQCL", &Settings::GetWQCL},     {L"$SDCCL", &Settings::GetSDCCL},
    {L"$ZDCCL", &Settings::GetZDCCL},   {L"$XDCCL", &Settings::GetXDCCL},   {L"$MBLX", &Settings::GetMBLX},
    {L"$LGCL", &Settings::GetLGCL},     {L"$TBHYQ", &Settings::GetTBHYQ},   {L"$TRLB", &Settings::GetTRLB},
    {L"$KWTFS", &Settings::GetKWTFS},   {L"$WTFS", &Settings::GetWTFS},     {L"$YTJL", &Settings::GetYTJL},
};

// Both translators use this test, so a name added here takes effect in both, though only
// TransShowParmValue can add an elevation to the height.
bool IsStoreyHeightMacro(const CString& value) {
  return value == L"$cg" || value == L"$qzbwdingbg" || value == L"$bandi" || value == L"$banding";
}
}  // namespace

CString CComponentsContainer::TransComParms_ParmValue(int comId, CString value) {
  // The empty test guards value[0]. Ordinary values leave here before any component lookup.
  if (value.IsEmpty() || value[0] != L'$') return value;
  const Info* info = CVQComponentManager::Instance()->GetComponentInfo_const(comId);
  if (IsStoreyHeightMacro(value)) return StoreyHeight(info);
  if (value == L"$tqd") return RebarSetting(info, &CAccessProject_FloorGJXXInfoTable::GetSpecifyTQD);
  if (value == L"$bhc") return Cover(info);
  if (value == L"$LDZG") return RebarSetting(info, &CAccessProject_FloorGJXXInfoTable::GetSpecifyLDZG);
  if (value == L"$zdj") return RebarSetting(info, &CAccessProject_FloorGJXXInfoTable::GetSpecifyZDJ);
  if (value == L"$JDFF") return RebarSetting(info, &CAccessProject_FloorGJXXInfoTable::GetSpecifyJDFF);
  if (value == L"$sjdj") return RebarSetting(info, &CAccessProject_FloorGJXXInfoTable::GetSpecifySJDJ);
  // Reads the same column as "$tqd" but with category -1, so the answer does not depend on the
  // component's type.
  if (value == L"$dcdj") return RebarSetting(info, &CAccessProject_FloorGJXXInfoTable::GetSpecifyTQD, false);
  if (value == L"$bg") return BaseElevation(info);
  if (value == L"$sjswdp") return DesignWaterLevel();
  if (value == L"$qzbwdibg") return L"0";
  if (value == L"$NQCL") return InnerWallPlaster(info);
  for (const ProjectMacro& macro : kProjectMacros)
    if (value == macro.macro) return (Settings().*macro.getter)();
  // An unknown name is no error: "$abc" comes back as "$abc".
  return value;
}

// Resolves just the storey-height macros and "$qzbwdibg"; another macro, such as "$bhc", normally
// comes back as its own text. For a height macro a missing floor gives "0" here, where
// TransComParms_ParmValue gives empty text.
CString CComponentsContainer::TransShowParmValue(int comId, const CString& parmName, const CString& value) {
  CVQComponentManager* manager = CVQComponentManager::Instance();
  const int comType = manager->GetComType(comId);
  CAccessProject_FloorTable floors;
  CString result = value;
  int floorId = -1;
  int mode = 0;
  if (IsStoreyHeightMacro(value)) {
    if (!manager->GetFloorId(comId, floorId)) return L"0";
    CAccessProject_FloorBGModeTable::ReadFloor_ComTypeBGMode(floorId, comType, mode);
    int height = 0;
    if (!floors.GetFloorCg(floorId, height)) return L"0";
    int elevation = 0;
    if (mode == 1) floors.GetFloorLDMBG(floorId, elevation);
    // With height 3000 and elevation 6000, mode 1 shows "9000" and any other mode "3000".
    result = IntText(mode == 1 ? height + elevation : height);
  } else if (value == L"$qzbwdibg") {
    if (!manager->GetFloorId(comId, floorId)) return L"0";
    CAccessProject_FloorBGModeTable::ReadFloor_ComTypeBGMode(floorId, comType, mode);
    int elevation = 0;
    if (mode == 1) floors.GetFloorLDMBG(floorId, elevation);
    result = mode == 1 ? IntText(elevation) : CString(L"0");
  }
  // This runs last and overrides the result so far, even a literal value: type 815 shows the bare
  // storey height for "hd", without the elevation that mode 1 adds above.
  if (parmName == L"hd" && comType == 815) {
    int height = 0;
    if (!manager->GetFloorId(comId, floorId) || !floors.GetFloorCg(floorId, height)) return L"0";
    result = IntText(height);
  }
  return result;
}
