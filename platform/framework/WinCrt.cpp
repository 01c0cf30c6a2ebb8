/*
 * Reads the number at the start of a wide text, ignoring whatever follows it. _wtoi narrows the
 * result of _wtoi64, while _wtof copies the decimal prefix into a narrow string and leaves the
 * conversion to strtod_l. Null or text without a number gives 0, so callers cannot tell that from
 * a real zero.
 */
#include "WinCrt.h"

#include <climits>
#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <locale.h>
#include <string>

namespace {

const wchar_t* SkipBlanks(const wchar_t* p) {
  while (*p == L' ' || *p == L'\t' || *p == L'\n' || *p == L'\r' || *p == L'\v' || *p == L'\f') ++p;
  return p;
}

}  // namespace

long long _wtoi64(const wchar_t* text) {
  if (!text) return 0;
  const wchar_t* p = SkipBlanks(text);
  bool negative = false;
  if (*p == L'+' || *p == L'-') negative = (*p++ == L'-');
  unsigned long long v = 0;
  bool overflow = false;
  for (; *p >= L'0' && *p <= L'9'; ++p) {
    // Below this bound v * 10 + 9 still fits. Once the flag is set the remaining digits are merely
    // skipped.
    if (v > (ULLONG_MAX - 9) / 10) overflow = true;
    else v = v * 10 + static_cast<unsigned>(*p - L'0');
  }
  // The magnitude of LLONG_MIN, one above LLONG_MAX, also lands here and gets the right value.
  if (overflow || v > static_cast<unsigned long long>(LLONG_MAX)) return negative ? LLONG_MIN : LLONG_MAX;
  return negative ? -static_cast<long long>(v) : static_cast<long long>(v);
}

int _wtoi(const wchar_t* text) {
  const long long v = _wtoi64(text);
  // Out of range saturates, as the runtime does.
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

double _wtof(const wchar_t* text) {
  if (!text) return 0.0;
  const wchar_t* p = SkipBlanks(text);
  // Take the longest decimal prefix by hand so that no locale, hex form,
  // "inf" or "nan" is read.
  std::string digits;
  const wchar_t* q = p;
  if (*q == L'+' || *q == L'-') digits += static_cast<char>(*q++);
  bool any = false;
  while (*q >= L'0' && *q <= L'9') { digits += static_cast<char>(*q++); any = true; }
  if (*q == L'.') {
    digits += '.';
    ++q;
    while (*q >= L'0' && *q <= L'9') { digits += static_cast<char>(*q++); any = true; }
  }
  if (!any) return 0.0;
  if (*q == L'e' || *q == L'E') {
    const wchar_t* e = q + 1;
    std::string exponent = "e";
    if (*e == L'+' || *e == L'-') exponent += static_cast<char>(*e++);
    // An exponent counts only with a digit: "2e+" reads as 2.
    if (*e >= L'0' && *e <= L'9') {
      while (*e >= L'0' && *e <= L'9') exponent += static_cast<char>(*e++);
      digits += exponent;
    }
  }
  static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return strtod_l(digits.c_str(), nullptr, cLocale);
}
