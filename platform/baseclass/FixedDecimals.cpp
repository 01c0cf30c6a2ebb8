/*
 * Rounds on decimal text instead of in binary arithmetic. std::to_chars supplies the digits, the
 * sign is set aside, and the fraction is cut or padded to the wanted length. A carry then runs
 * over the digit characters, and sign and point are put back last.
 */
#include "FixedDecimals.h"

#include <charconv>
#include <cmath>
#include <string>

namespace baseclass {

namespace {

constexpr int kMaxDigits = 60;  // keeps the text bounded for absurd requests

}  // namespace

std::wstring FixedDecimals(double value, int digits) {
  if (digits < 0) digits = 0;
  if (digits > kMaxDigits) digits = kMaxDigits;

  // Shortest round-trip fixed form: at most 309 integer digits for a double.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  std::string text(buffer, result.ec == std::errc() ? result.ptr : buffer);
  // Infinity and NaN have no digits to round, so their text is returned as to_chars spells it.
  if (!std::isfinite(value)) return std::wstring(text.begin(), text.end());

  bool negative = false;
  if (!text.empty() && text[0] == '-') {
    negative = true;
    text.erase(0, 1);
  }
  const std::size_t point = text.find('.');
  std::string whole = point == std::string::npos ? text : text.substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);

  bool roundUp = false;
  if (fraction.size() > static_cast<std::size_t>(digits)) {
    // The first dropped digit alone decides, since the text is already decimal.
    roundUp = fraction[static_cast<std::size_t>(digits)] >= '5';
    fraction.resize(static_cast<std::size_t>(digits));
  } else {
    fraction.append(static_cast<std::size_t>(digits) - fraction.size(), '0');
  }
  if (roundUp) {
    // Carry through the kept digits, fraction first, then the whole part.
    std::string digitsText = whole + fraction;
    // 9.995 at two decimals gives "999", which turns into "000" with i at -1; the inserted '1'
    // makes "1000", split from the right into "10" and "00".
    int i = static_cast<int>(digitsText.size()) - 1;
    for (; i >= 0; --i) {
      if (digitsText[static_cast<std::size_t>(i)] == '9') {
        digitsText[static_cast<std::size_t>(i)] = '0';
      } else {
        ++digitsText[static_cast<std::size_t>(i)];
        break;
      }
    }
    if (i < 0) digitsText.insert(digitsText.begin(), '1');
    whole = digitsText.substr(0, digitsText.size() - fraction.size());
    fraction = digitsText.substr(digitsText.size() - fraction.size());
  }

  const bool zero = whole.find_first_not_of('0') == std::string::npos &&
                    fraction.find_first_not_of('0') == std::string::npos;
  std::wstring out;
  // Tested after rounding, so a negative value that rounds to zero loses its sign too.
  if (negative && !zero) out += L'-';
  out.append(whole.begin(), whole.end());
  if (digits > 0) {
    out += L'.';
    out.append(fraction.begin(), fraction.end());
  }
  return out;
}

}  // namespace baseclass
