// Row search in a data set by one field, as the interface library offers it.
#pragma once

#include "CString.h"
#include "KtExport.h"

class NDataModelDataSet;

namespace UIFunction {

// The 1-based row whose field equals the text (the lowest in sort order), or
// -1. With resort nonzero the set is first sorted on that field alone;
// otherwise the caller has it sorted so.
KT_EXPORT int FindString_DataSet(NDataModelDataSet* set, const CString& field, const CString& text, int resort);
KT_EXPORT int FindInt_DataSet(NDataModelDataSet* set, const CString& field, int value, int resort);

}  // namespace UIFunction
