#include "NDataText.h"

#include <charconv>
#include <cstring>

#include "WinCrt.h"

namespace ndata_text {

std::string IntegerText(std::int64_t value) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::string DoubleText(double value) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

namespace {
// The ASCII prefix of a text as wide characters: numbers are ASCII, so the
// runtime's readers see all they need.
std::wstring AsciiPrefix(std::string_view utf8) {
  std::wstring out;
  for (char c : utf8) {
    if (static_cast<unsigned char>(c) >= 0x80 || c == '\0') break;
    out += static_cast<wchar_t>(c);
  }
  return out;
}
}  // namespace

std::int64_t LeadingInteger(std::string_view utf8) { return _wtoi64(AsciiPrefix(utf8).c_str()); }

double LeadingDouble(std::string_view utf8) { return _wtof(AsciiPrefix(utf8).c_str()); }

}  // namespace ndata_text
