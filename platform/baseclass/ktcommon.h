// Text and number helpers of the base-class layer: printf-style formatting,
// number texts, rounding, a number test and a small arithmetic evaluator.
#pragma once

#include <string>

#include "CString.h"
#include "KtExport.h"
#include "WFormat.h"

namespace ktcommon {

// Fills out by a printf-style pattern, with CString::Format's rules (Windows
// wide meaning of %s, C locale).
template <typename... Args>
void format(std::wstring& out, const wchar_t* pattern, const Args&... args) {
  out = wformat::FormatText(pattern, args...);
}
template <typename... Args>
void format(std::wstring& out, const std::wstring& pattern, const Args&... args) {
  out = wformat::FormatText(pattern.c_str(), args...);
}
template <typename... Args>
void format(CString& out, const wchar_t* pattern, const Args&... args) {
  out.Format(pattern, args...);
}
template <typename... Args>
void format(CString& out, const std::wstring& pattern, const Args&... args) {
  out.Format(pattern.c_str(), args...);
}

// Decimal text of an int.
KT_EXPORT std::wstring CStr(int value);

// The number with exactly `digits` decimals (0 or below: none), rounded half
// away from zero as the number reads ("2.675" at 2 gives "2.68").
KT_EXPORT std::wstring SimpleStr(double value, int digits);

// The value rounded to `digits` decimals the way SimpleStr rounds it (half away
// from zero); digits 0 (or below) gives the nearest whole number.
KT_EXPORT double GetNear(double value, int digits = 0);

// Nonzero when the whole text is one decimal number: an optional sign, digits
// with at most one '.', at least one digit; no blanks, no exponent.
KT_EXPORT int IsNumeric(const CString& text);

// The value of an arithmetic expression: decimal numbers, + - * /, parentheses
// and unary signs, blanks between tokens. Anything else (names, other
// operators, unbalanced parentheses, empty text), a division by zero and a
// result out of the double range give 0.
KT_EXPORT double Calc(const CString& text);

}  // namespace ktcommon
