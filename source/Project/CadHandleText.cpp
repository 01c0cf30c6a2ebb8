/*
 * Tests whether a handle text, one handle or several joined by bars, holds a given handle or one
 * from a set. Two tests cut the text with SplitCString; the others work on the raw text and keep
 * its empty pieces. HandleSet sorts out the elements that contain a bar once, when built, so that
 * other elements need only set lookups.
 */
#include "CadHandleText.h"

#include "Collections.h"
#include "KtMfcFun.h"

namespace kthandle {

namespace {
constexpr wchar_t kBar = L'|';
}  // namespace

bool HoldsAsPart(const CString& text, const CString& handle) {
  CStringArray parts;
  KtMfc::Fun::SplitCString(text, parts, kBar);
  for (const CString& part : parts)
    if (part.Compare(handle) == 0) return true;
  return false;
}

// The added bars let the first and last handle match and keep partial ones out: "1A" is not found
// in "|1AB|2C|".
bool HoldsBetweenBars(const CString& text, const CString& handle) {
  const std::wstring barred = L"|" + text.str() + L"|";
  return barred.find(L"|" + handle.str() + L"|") != std::wstring::npos;
}

// An element such as "A|B" spans two pieces and cannot be found by looking up single pieces, so it
// is kept for the bar test.
HandleSet::HandleSet(const std::set<std::wstring>& handles) : handles_(handles) {
  for (const std::wstring& handle : handles_)
    if (handle.find(kBar) != std::wstring::npos) joined_.push_back(handle);
}

bool HandleSet::HeldBy(const CString& text) const {
  const std::wstring& whole = text.str();
  if (handles_.count(whole)) return true;
  if (whole.find(kBar) == std::wstring::npos) return false;
  // For an element without "|", the bar test holds exactly when the element
  // is one of the pieces between bars, empty pieces at either end included.
  std::size_t start = 0;
  // "1A||2B" is looked up as "1A", an empty piece and "2B"; the last piece is tested before the
  // loop ends.
  for (;;) {
    const std::size_t end = whole.find(kBar, start);
    const std::size_t length = (end == std::wstring::npos ? whole.size() : end) - start;
    if (handles_.count(whole.substr(start, length))) return true;
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  for (const std::wstring& handle : joined_)
    if (HoldsBetweenBars(text, CString(handle))) return true;
  return false;
}

// Parts contain no bar, so an element "A|B" matches only as the whole text. It does not match
// "A|B|C", which HandleSet::HeldBy accepts.
bool WholeOrPartIn(const CString& text, const std::set<std::wstring>& handles) {
  if (handles.count(text.str())) return true;
  if (text.Find(kBar) < 0) return false;
  CStringArray parts;
  KtMfc::Fun::SplitCString(text, parts, kBar);
  for (const CString& part : parts)
    if (handles.count(part.str())) return true;
  return false;
}

}  // namespace kthandle
