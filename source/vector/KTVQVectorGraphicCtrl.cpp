#include "KTVQVectorGraphicCtrl.h"

#include <cmath>
#include <limits>

#include "CTiming.h"
#include "Collections.h"
#include "KtMfcFun.h"
#include "ktcommon.h"
#include "VectorTextSplit.h"

namespace {

constexpr const wchar_t kLookupLabel[] = L"CKTVectorGraphicCtrl::GetVectorParmValue";
constexpr const wchar_t kLookupGroup[] = L"CKTVectorGraphicCtrl";

bool IsNameChar(wchar_t ch) {
  return (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z') || (ch >= L'0' && ch <= L'9') || ch == L'_' ||
         ch == L'<' || ch == L'>';
}

// Per-thread buffers of the resolver, kept between calls so that their
// capacity is reused: a model resolves thousands of short texts.
struct Scratch {
  CString result;
  CString key;  // the map is keyed by CString, so a name is looked up through one
  bool busy = false;
};

// The thread's buffers, or the caller's own when a call is already using them
// (a timing sink that resolves again).
class ScratchLease {
 public:
  ScratchLease() : scratch_(Pick(own_)) { scratch_.busy = true; }
  ~ScratchLease() { scratch_.busy = false; }
  ScratchLease(const ScratchLease&) = delete;
  ScratchLease& operator=(const ScratchLease&) = delete;
  Scratch& operator*() { return scratch_; }

 private:
  static Scratch& Pick(Scratch& own) {
    thread_local Scratch shared;
    return shared.busy ? own : shared;
  }
  Scratch own_;
  Scratch& scratch_;
};

// Appends what a name stands for; timed as one lookup, as GetVectorParmValue is.
void AppendParmValue(std::wstring_view name, CString& key, VectorParmMap* parms, std::wstring& out) {
  CTiming timing(kLookupLabel, true, kLookupGroup, false);
  if (name.empty()) return;
  if (parms) {
    key.str().assign(name);
    const auto it = parms->find(key);
    if (it != parms->end()) {
      out += it->second.str();
      return;
    }
  }
  out += name;
}

const CString& ZeroText() {
  static const CString zero = KtMfc::Fun::DoubleToString(0, 3);
  return zero;
}

}  // namespace

int CKTVQVectorGraphicCtrl::ReSumParmValue(const CString& expr, CString& out, VectorParmMap* parms, int mode) {
  CTiming timing(L"CKTVQVectorGraphicCtrl::ReSumParmValue", true, L"CKTVQVectorGraphicCtrl", false);
  ScratchLease lease;
  Scratch& scratch = *lease;
  const std::wstring_view text = expr.str();
  std::wstring& result = scratch.result.str();
  result.clear();
  std::size_t nameStart = 0;
  // Each name is followed by its separator; the last one by the end of text.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && IsNameChar(text[i])) continue;
    AppendParmValue(text.substr(nameStart, i - nameStart), scratch.key, parms, result);
    if (i < text.size()) result += text[i];
    nameStart = i + 1;
  }
  // expr is read to the end before out is written, so the two may be one.
  if (result.empty()) {
    out = ZeroText();
    return 1;
  }
  if (mode == ReSum_Text) {
    out.str().assign(result);
    return 1;
  }
  double value = 0;
  {
    CTiming calcTiming(L"CKTVQVectorGraphicCtrl::ReSumParmValue::Calc", true, L"CKTVectorGraphicCtrl", false);
    value = ktcommon::Calc(scratch.result);
  }
  // Stored diagrams were evaluated in single precision; keep their digits. A
  // value past the float range would narrow to "inf" (the conversion itself is
  // undefined there): it overflows to 0, as the evaluator's own overflow does.
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) value = 0;
  out = KtMfc::Fun::DoubleToString(static_cast<double>(static_cast<float>(value)), 3);
  return 1;
}

CString CKTVQVectorGraphicCtrl::GetVectorParmValue(const CString& name, VectorParmMap* parms) {
  CTiming timing(kLookupLabel, true, kLookupGroup, false);
  if (name.IsEmpty()) return CString();
  if (parms) {
    auto it = parms->find(name);
    if (it != parms->end()) return it->second;
  }
  return name;
}

int CKTVQVectorGraphicCtrl::ReSumPointInfo(const CString& text, CString& out, VectorParmMap* parms, int mode) {
  CStringArray points;
  KtMfc::Fun::SplitCString(text, points, L';');
  CString result;
  for (INT_PTR i = 0; i < points.GetSize(); ++i) {
    if (i > 0) result += L';';
    CStringArray coordinates;
    vector_entity::SplitKeepingLast(points[i], coordinates, L',');  // an empty Z is a coordinate
    for (INT_PTR j = 0; j < coordinates.GetSize(); ++j) {
      if (j > 0) result += L',';
      CString value;
      ReSumParmValue(coordinates[j], value, parms, mode);
      result += value;
    }
  }
  out = result;
  return 1;
}

int CKTVQVectorGraphicCtrl::ReSumJMParmValue(const CString& text, CString& out, VectorParmMap* parms) {
  CStringArray edges;
  KtMfc::Fun::SplitCString(text, edges, L'&');
  CString result;
  for (INT_PTR i = 0; i < edges.GetSize(); ++i) {
    CStringArray parts;
    vector_entity::SplitKeepingLast(edges[i], parts, L'|');  // "XHN|" is an edge
    if (parts.GetSize() != 2) {
      out.Empty();
      return 0;
    }
    // Polyline points stay expressions; other edges become numbers.
    CString resolved;
    ReSumPointInfo(parts[1], resolved, parms, parts[0] == L"XHN" ? ReSum_Text : ReSum_Calc);
    if (i > 0) result += L'&';
    result += parts[0] + L'|' + resolved;
  }
  out = result;
  return 1;
}
