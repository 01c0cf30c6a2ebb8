// Rules of the component type codes.
#include <map>

#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "ComponentsContainer.h"
#include "VQComponentManager.h"
#include "WinCrt.h"

namespace {
// Both ends are inclusive, so a single code is written with equal ends, as in {205, 205}.
struct Range {
  int first;
  int last;
};

// N is deduced from the array, so a table can grow or shrink without a change here. The scan is
// linear and stops at the first hit, so the ranges need not be sorted.
template <std::size_t N>
bool InRanges(int comType, const Range (&ranges)[N]) {
  for (const Range& range : ranges)
    if (comType >= range.first && comType <= range.last) return true;
  return false;
}

constexpr Range kRebarCalculated[] = {
    {101, 102}, {104, 108}, {110, 113}, {201, 203}, {205, 205}, {302, 305}, {308, 308}, {312, 312},
    {401, 401}, {407, 408}, {501, 501}, {503, 507}, {509, 512}, {601, 606}, {608, 608}, {805, 805},
    {808, 809}, {811, 811}, {813, 814}, {902, 902}, {1101, 1108}, {1110, 1110}, {1201, 1208}, {1210, 1210}};

// Kept apart from the rebar list because neither contains the other: 110 and 312 are only in the
// rebar list, 301 is only here, and 103 is in neither.
constexpr Range kQuantityCalculated[] = {{101, 102}, {104, 108}, {111, 113}, {201, 205}, {301, 309},
                                         {401, 408}, {501, 512}, {601, 608}, {701, 712}, {801, 817},
                                         {901, 904}};

// The rebar-side code of each component type that has one.
const std::map<int, int>& RebarCodes() {
  // Built by the lambda on the first call and shared read-only afterwards.
  static const std::map<int, int> codes = [] {
    std::map<int, int> c = {
        {101, 111},  {102, 121},  {104, 131},  {105, 141},  {106, 142},  {107, 144}, {108, 143}, {109, 145},
        {110, 146},  {111, 147},  {112, 148},  {113, 134},  {201, 211},  {202, 221}, {203, 231}, {205, 242},
        {302, 313},  {303, 313},  {308, 313},  {304, 324},  {305, 324},  {312, 323}, {401, 413}, {407, 421},
        {501, 513},  {503, 524},  {504, 537},  {507, 571},  {509, 538},  {511, 581}, {601, 811}, {602, 811},
        {603, 811},  {606, 811},  {604, 816},  {605, 817},  {608, 815},  {805, 724}, {808, 722}, {809, 720},
        {811, 721},  {813, 723},  {814, 713},  {902, 901},  {1110, 428}, {1210, 429}};
    for (int t = 1101; t <= 1108; ++t) c[t] = 413;
    for (int t = 1201; t <= 1208; ++t) c[t] = 563;
    return c;
  }();
  return codes;
}
}  // namespace

int CComponentsContainer::CheckComType_CanCalInGJ(int comType) { return InRanges(comType, kRebarCalculated) ? 1 : 0; }

int CComponentsContainer::CheckComType_CanCalInVQ(int comType) {
  return InRanges(comType, kQuantityCalculated) ? 1 : 0;
}

int CComponentsContainer::CheckComType_ShowUpFloor(int comType) {
  // Integer division drops the last two digits, so 1205 becomes 1200 and the whole 12xx group is
  // matched by one comparison.
  const int hundreds = comType / 100 * 100;
  if (hundreds == 500 || hundreds == 1200 || comType == 104 || comType == 107 || comType == 113) return 0;
  return 1;
}

int CComponentsContainer::GetOQComID(int& comId) {
  comId = 101;
  return 1;
}

// Appends to types without clearing it, so codes already in the array stay. The combined code 313
// adds 302, 303 and 308; a plain code such as 401 adds itself.
int CComponentsContainer::TransComType2Arr(int comType, CUIntArray& types) {
  if (comType == 313) {
    for (int t : {302, 303, 308}) types.Add(static_cast<UINT>(t));
  } else if (comType == 314) {
    for (int t : {304, 305}) types.Add(static_cast<UINT>(t));
  } else {
    types.Add(static_cast<UINT>(comType));
  }
  return 1;
}

int CComponentsContainer::Get_GJComType(int comId) {
  const int comType = CVQComponentManager::Instance()->GetComType(comId);
  CString value;
  const int read = GetComAttribute(comId, CComParmsSet_ParmName::componenttype, value);
  // The stored attribute is used only when it could be read and the type is not one of those
  // listed; otherwise the code comes from the map. So 1107 gives 413 and 1205 gives 563 whatever
  // is stored, and a type without an entry is returned unchanged.
  if (!read || comType == 1107 || comType == 1108 || comType == 501 || comType / 100 * 100 == 1200) {
    const auto found = RebarCodes().find(comType);
    return found == RebarCodes().end() ? comType : found->second;
  }
  return _wtoi(value);
}
