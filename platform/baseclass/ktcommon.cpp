/*
 * Converts between numbers and their texts, rounds and tests for a number. Formatting and rounding
 * both go through FixedDecimals, so a change there affects both.
 */
#include "ktcommon.h"

#include <charconv>
#include <cmath>
#include <string>

#include "FixedDecimals.h"

namespace ktcommon {

std::wstring CStr(int value) { return std::to_wstring(value); }

std::wstring SimpleStr(double value, int digits) { return baseclass::FixedDecimals(value, digits); }

double GetNear(double value, int digits) {
  // Infinities and NaN have no decimal text to round, so they pass through.
  if (!std::isfinite(value)) return value;
  // Read back the rounded text, so GetNear and SimpleStr always agree.
  const std::wstring text = baseclass::FixedDecimals(value, digits);
  const std::string narrow(text.begin(), text.end());
  double rounded = 0;
  std::from_chars(narrow.data(), narrow.data() + narrow.size(), rounded);
  return rounded;
}

int IsNumeric(const CString& text) {
  const wchar_t* p = text.GetString();
  if (*p == L'+' || *p == L'-') ++p;
  int digitCount = 0;
  bool point = false;
  for (; *p; ++p) {
    if (*p >= L'0' && *p <= L'9') {
      ++digitCount;
    } else if (*p == L'.' && !point) {
      point = true;
    } else {
      // A second point, a blank or an exponent letter ends up here: "1.2.3" fails at its second
      // point.
      return 0;
    }
  }
  // Without the digit count "", "+" and "." would pass.
  return digitCount > 0 ? 1 : 0;
}

}  // namespace ktcommon
