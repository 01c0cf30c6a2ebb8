// Selection of option diagrams by a term: the options chosen so far, one code
// ("c1") or two joined by "&" ("c1&c5"), against a row's option codes, one or
// two groups joined by "&", each a list of codes joined by "|".
#pragma once

#include "CString.h"
#include "NDataModelDataSet.h"

namespace csfterm {

// Whether the row's codes apply under the term's first and second code: with
// one group a code of it equals code1; with two or more, a code of the first
// equals code1 and a code of the second equals code2 (further groups are not
// read). Codes compare as whole texts, case counting, so an empty code
// matches an empty piece of a group ("c1&|x" for code2 ""). An empty
// csflibcode matches nothing.
bool CodesMatch(const CString& csflibcode, const CString& code1, const CString& code2);

// Removes from the set every row whose codes (field codeField) the term does
// not select, keeping the order of the others. An empty term keeps no row.
// The removed rows are dropped, not kept for writing: the table behind the
// set is never changed by it.
void KeepRowsOfTerm(NDataModelDataSet& set, const CString& codeField, const CString& term);

}  // namespace csfterm
