// Integer lists that callers hand over as text ("2,5,7"): each element is
// bound as its own parameter, so the caller's text never becomes SQL.
#pragma once

#include <string>
#include <vector>

#include "CString.h"

class CKTSQLTableCtrl;

namespace ktintlist {

// The elements of a comma-separated list, in order. Blanks around an element
// are ignored and a comma at the very end gives no element; empty text gives
// none. False, with the values emptied, when an element is not a decimal
// integer that fits an int ("3~5", "", "x", "1e3").
bool Parse(const CString& text, std::vector<int>& values);

// "?,?,?" for three values; empty text for none.
std::wstring Placeholders(std::size_t count);

// Binds the values as integers from parameter `first` on; the next free
// parameter number, or 0 when a bind failed.
int Bind(CKTSQLTableCtrl& cursor, const std::vector<int>& values, int first);

}  // namespace ktintlist
