/*
 * Turns a component's stored lap-splice rows into in-memory ranges and answers the form for a
 * diameter by two different rules. The lookups by number or text convert the diameter to a key and
 * pass it on; the lookup by key loads the component on a miss, then searches what was loaded.
 * Range bounds and keys are both in tenths, so they compare as plain integers. A component without
 * usable ranges is cached too and answers 1.
 */
#include "KtComDjxsCach.h"

#include <cmath>
#include <limits>
#include <memory>

#include "AccessProject_FloorDJXSTable.h"
#include "AccessProject_SpecificGravityTable.h"
#include "CTiming.h"
#include "ComponentsContainer.h"
#include "KtMfcFun.h"
#include "NDataModelDataSet.h"
#include "WinCrt.h"

namespace {
using Djxs = CProject_FloorDJXSTable::CFieldInfo;

// The limits are tested before the cast because converting a double outside the int range is
// undefined behaviour in C++; NaN counts as the maximum.
int ClampToInt(double value) {
  constexpr double kMax = std::numeric_limits<int>::max();
  // Multiplying by 10.0 in the callers keeps the product a double, so a huge bound reaches this
  // clamp instead of overflowing as an int.
  constexpr double kMin = std::numeric_limits<int>::min();
  if (std::isnan(value) || value >= kMax) return std::numeric_limits<int>::max();
  if (value <= kMin) return std::numeric_limits<int>::min();
  return static_cast<int>(value);  // truncates toward zero
}

// A bound of a range, x 10, kept within int.
int Tenths(const CString& text) { return ClampToInt(10.0 * _wtoi(text)); }

// Calls row(lower, upper, spvalue, szvalue) for each row of the component's
// lap-splice forms whose range splits into exactly two parts.
template <typename Row>
void ForEachRange(int comId, Row&& row) {
  NDataModelDataSet* raw = nullptr;
  if (!CComponentsContainer::GetComParm_DJXSDataSet(comId, raw)) return;
  // The set is owned here from this point and freed on return, so the callback gets plain numbers
  // and nothing that points into it.
  const std::unique_ptr<NDataModelDataSet> forms(raw);
  for (int r = 1; r <= forms->GetRowCount(); ++r) {
    CStringArray parts;
    KtMfc::Fun::SplitCString(forms->GetAsString(Djxs::zjfw, r), parts, L'-');
    // A range "6-14" passes on the bounds 60 and 140; a text without a dash, such as "14", is
    // skipped.
    if (parts.GetSize() != 2) continue;
    row(Tenths(parts[0]), Tenths(parts[1]), _wtoi(forms->GetAsString(Djxs::sp_value, r)),
        _wtoi(forms->GetAsString(Djxs::sz_value, r)));
  }
}
}  // namespace

CKtDjxsKey CKtDjxsKey::FromMillimetres(double diameter) { return CKtDjxsKey(ClampToInt(diameter * 10)); }

// ---- CKtComDjxsCach_V2

int CKtComDjxsCach_V2::GetDjxs(int comId, double diameter, int vertical) {
  return GetDjxs(comId, CKtDjxsKey::FromMillimetres(diameter), vertical);
}

int CKtComDjxsCach_V2::GetDjxs(int comId, const CString& diameter, int vertical) {
  return GetDjxs(comId, CKtDjxsKey::FromMillimetres(_wtof(diameter)), vertical);
}

int CKtComDjxsCach_V2::GetDjxs(int comId, CKtDjxsKey key, int vertical) {
  CTiming timing(L"CKtComDjxsCach_V2::GetDjxs", true, L"CKtComDjxsCach_V2", false);
  auto found = m_mapComDjxs.find(comId);
  if (found == m_mapComDjxs.end()) {
    LoadComType(comId);
    found = m_mapComDjxs.find(comId);
  }
  std::pair<int, int> forms{1, 1};
  // Nothing sorts the ranges, so stored order decides. With upper bounds 140 and 250, key 150
  // passes over the first and takes the second, while key 260 keeps the initial 1.
  for (const Range& range : found->second) {
    if (range.upper < key.tenths) continue;
    forms = {range.spvalue, range.szvalue};
    break;
  }
  return vertical == 0 ? forms.first : forms.second;
}

void CKtComDjxsCach_V2::LoadComType(int comId) {
  std::vector<Range> ranges;
  ParseDjxsDataSet(comId, ranges);
  // The entry is stored even when no range was found, which keeps the second find in GetDjxs
  // valid; calling this again replaces the earlier ranges.
  m_mapComDjxs[comId] = std::move(ranges);
}

void CKtComDjxsCach_V2::ParseDjxsDataSet(int comId, std::vector<Range>& ranges) {
  ForEachRange(comId, [&](int, int upper, int spvalue, int szvalue) { ranges.push_back({upper, spvalue, szvalue}); });
}

// ---- CKtComDjxsCach

int CKtComDjxsCach::GetDjxs(int comId, double diameter, int vertical) {
  return GetDjxs(comId, CKtDjxsKey::FromMillimetres(diameter), vertical);
}

int CKtComDjxsCach::GetDjxs(int comId, const CString& diameter, int vertical) {
  return GetDjxs(comId, CKtDjxsKey::FromMillimetres(_wtof(diameter)), vertical);
}

int CKtComDjxsCach::GetDjxs(int comId, CKtDjxsKey key, int vertical) {
  auto found = m_mapComDjxs.find(comId);
  if (found == m_mapComDjxs.end()) {
    LoadComponent(comId);
    found = m_mapComDjxs.find(comId);
  }
  const auto forms = found->second.find(key.tenths);
  if (forms == found->second.end()) return 1;
  return vertical == 0 ? forms->second.first : forms->second.second;
}

void CKtComDjxsCach::LoadComponent(int comId) {
  if (m_DiaArr.GetSize() == 0) CAccessProject_SpecificGravityTable().GetDiaArr(m_DiaArr);
  std::vector<Range> ranges;
  ForEachRange(comId, [&](int lower, int upper, int spvalue, int szvalue) {
    ranges.push_back({lower, upper, spvalue, szvalue});
  });
  // This creates the entry before the early return, so GetDjxs can use its second find and a
  // component without ranges is not read again.
  Forms& forms = m_mapComDjxs[comId];
  if (ranges.empty()) return;
  for (INT_PTR i = 0; i < m_DiaArr.GetSize(); ++i) {
    const int diameter = static_cast<int>(m_DiaArr[i]);
    // The first range is the fallback. With ranges 60 to 140 and 160 to 250, a listed 150 takes
    // the first range here, whereas CKtComDjxsCach_V2 gives it the second.
    const Range* chosen = &ranges.front();
    for (const Range& range : ranges) {
      if (range.lower <= diameter && diameter <= range.upper) {
        chosen = &range;
        break;
      }
    }
    forms[diameter] = {chosen->spvalue, chosen->szvalue};
  }
}

// Both go together because the stored forms were worked out for the diameters of the old list.
void CKtComDjxsCach::Clear() {
  m_DiaArr.RemoveAll();
  m_mapComDjxs.clear();
}
