#include "KTVQVectorGraphicCtrl.h"

#include "CTiming.h"
#include "Collections.h"
#include "KtMfcFun.h"
#include "ktcommon.h"

namespace {

bool IsNameChar(wchar_t ch) {
  return (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z') || (ch >= L'0' && ch <= L'9') || ch == L'_' ||
         ch == L'<' || ch == L'>';
}

}  // namespace

int CKTVQVectorGraphicCtrl::ReSumParmValue(const CString& expr, CString& out, VectorParmMap* parms, int mode) {
  CTiming timing(L"CKTVQVectorGraphicCtrl::ReSumParmValue", true, L"CKTVQVectorGraphicCtrl", false);
  const std::wstring& text = expr.str();
  CString result;
  std::size_t nameStart = 0;
  // Each name is followed by its separator; the last one by the end of text.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && IsNameChar(text[i])) continue;
    result += GetVectorParmValue(CString(std::wstring_view(text).substr(nameStart, i - nameStart)), parms);
    if (i < text.size()) result += text[i];
    nameStart = i + 1;
  }
  if (mode == ReSum_Text && !result.IsEmpty()) {
    out = result;
    return 1;
  }
  double value = 0;
  if (!result.IsEmpty()) {
    CTiming calcTiming(L"CKTVQVectorGraphicCtrl::ReSumParmValue::Calc", true, L"CKTVectorGraphicCtrl", false);
    value = ktcommon::Calc(result);
  }
  // Stored diagrams were evaluated in single precision; keep their digits.
  out = KtMfc::Fun::DoubleToString(static_cast<double>(static_cast<float>(value)), 3);
  return 1;
}

CString CKTVQVectorGraphicCtrl::GetVectorParmValue(const CString& name, VectorParmMap* parms) {
  CTiming timing(L"CKTVectorGraphicCtrl::GetVectorParmValue", true, L"CKTVectorGraphicCtrl", false);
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
    KtMfc::Fun::SplitCString(points[i], coordinates, L',');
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
    KtMfc::Fun::SplitCString(edges[i], parts, L'|');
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
