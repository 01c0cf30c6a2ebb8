/*
 * Thins a set of option diagrams down to the rows whose codes fit a chosen term. KeepRowsOfTerm
 * splits the term once, then asks CodesMatch about each row, which splits the row's codes into
 * groups and looks through them with Contains.
 */
#include "CsfTermFilter.h"

#include "Collections.h"
#include "KtMfcFun.h"

namespace csfterm {

namespace {
bool Contains(const CString& group, const CString& code) {
  CStringArray codes;
  KtMfc::Fun::SplitCString(group, codes, L'|');
  for (INT_PTR i = 0; i < codes.GetSize(); ++i)
    if (codes[i] == code) return true;
  return false;
}
}  // namespace

bool CodesMatch(const CString& csflibcode, const CString& code1, const CString& code2) {
  CStringArray groups;
  KtMfc::Fun::SplitCString(csflibcode, groups, L'&');
  if (groups.IsEmpty()) return false;
  if (!Contains(groups[0], code1)) return false;
  // For "a|b&c" the codes "b" and "c" match, "b" and "d" do not; for "a|b" alone code2 is ignored.
  return groups.GetSize() == 1 || Contains(groups[1], code2);
}

void KeepRowsOfTerm(NDataModelDataSet& set, const CString& codeField, const CString& term) {
  CStringArray parts;
  KtMfc::Fun::SplitCString(term, parts, L'&');
  const bool keepsSome = !parts.IsEmpty();
  const CString code1 = keepsSome ? parts[0] : CString();
  const CString code2 = parts.GetSize() >= 2 ? parts[1] : CString();
  const int field = set.GetFieldIndex(codeField);
  // Rows count from 1, and the row count is asked again on each pass because every deletion lowers
  // it.
  int row = 1;
  while (row <= set.GetRowCount()) {
    if (keepsSome && CodesMatch(set.GetAsString(field, row), code1, code2))
      ++row;
    else
      set.DeleteRow(row);  // the next row moves into its place
  }
  set.AcceptChanges();
}

}  // namespace csfterm
