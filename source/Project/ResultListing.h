// What the two calculation-result accessors share: the plain-text listing of
// one drawing entity's result lines, and the bound id-list conditions of
// their report cursors.
#pragma once

#include <vector>

#include "CString.h"

class CKTSQLTableCtrl;

namespace resultlisting {

// Lists the result lines of the first run of rows whose joined handle text
// holds the handle, from a cursor on the select of every result column.
// qdMode 0 leaves bill lines out. True when a row of the handle was found;
// text is emptied first.
bool ListRows(CKTSQLTableCtrl& rows, const CString& handle, int qdMode, CString& text);

// " and table.column in (?,?,...)" for a comma list of integers, one
// placeholder per element, the elements appended to values; empty for an
// empty list. False for an element that is not an integer.
bool InListCondition(const CString& table, const CString& column, const CString& list, CString& condition,
                     std::vector<int>& values);

}  // namespace resultlisting
