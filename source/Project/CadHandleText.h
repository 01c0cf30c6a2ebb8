// The tests of whether a handle text (one CAD handle, or several joined by
// "|") holds a handle. Handles compare exactly, case included.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "CString.h"

namespace kthandle {

// Part test: one of the text's "|" parts (as KtMfc::Fun::SplitCString cuts
// them) is the handle.
bool HoldsAsPart(const CString& text, const CString& handle);

// Bar test: "|" + handle + "|" occurs in "|" + text + "|".
bool HoldsBetweenBars(const CString& text, const CString& handle);

// Set test against a set of handles: the whole text is in the set, or the
// text contains "|" and passes the bar test of some element. Answered from
// the text's parts, so a large set costs one lookup per part.
class HandleSet {
 public:
  // The set is not copied: it must outlive this object.
  explicit HandleSet(const std::set<std::wstring>& handles);
  bool HeldBy(const CString& text) const;

 private:
  const std::set<std::wstring>& handles_;
  std::vector<std::wstring> joined_;  // elements that themselves hold "|"
};

// The whole text is in the set, or the text holds "|" and one of its parts
// (as SplitCString cuts them) is in the set.
bool WholeOrPartIn(const CString& text, const std::set<std::wstring>& handles);

}  // namespace kthandle
