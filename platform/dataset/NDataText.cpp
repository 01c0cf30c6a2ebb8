#include "NDataText.h"

#include <charconv>
#include <cstring>

#include "WinCrt.h"

namespace ndata_text {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One code point from UTF-8; advances i. Overlong forms and values above
// U+10FFFF are rejected; surrogates are accepted (we write them).
char32_t DecodeOne(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int extra;
  char32_t cp;
  char32_t min;
  if ((b0 & 0xE0) == 0xC0) { extra = 1; cp = b0 & 0x1F; min = 0x80; }
  else if ((b0 & 0xF0) == 0xE0) { extra = 2; cp = b0 & 0x0F; min = 0x800; }
  else if ((b0 & 0xF8) == 0xF0) { extra = 3; cp = b0 & 0x07; min = 0x10000; }
  else { ++i; return kReplacement; }
  if (i + static_cast<std::size_t>(extra) >= s.size()) {
    ++i;
    return kReplacement;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((b & 0xC0) != 0x80) { ++i; return kReplacement; }
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF) { ++i; return kReplacement; }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

}  // namespace

void AppendUtf8(std::string& out, const wchar_t* text, std::size_t length) {
  for (std::size_t k = 0; k < length; ++k) {
    auto cp = static_cast<std::uint32_t>(text[k]);
    if (cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    if (cp > 0x10FFFF) cp = kReplacement;
    if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string ToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  AppendUtf8(out, text.data(), text.size());
  return out;
}

std::wstring FromUtf8(std::string_view bytes) {
  std::wstring out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      out += static_cast<wchar_t>(b);
      ++i;
    } else {
      out += static_cast<wchar_t>(DecodeOne(bytes, i));
    }
  }
  return out;
}

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  std::size_t i = 0;
  while (i < utf8.size()) units += DecodeOne(utf8, i) >= 0x10000 ? 2 : 1;
  return units * 2;
}

void Utf8ToUtf16LE(std::string_view utf8, unsigned char* out) {
  std::size_t i = 0;
  auto put = [&out](std::uint32_t unit) {
    *out++ = static_cast<unsigned char>(unit & 0xFF);
    *out++ = static_cast<unsigned char>(unit >> 8);
  };
  while (i < utf8.size()) {
    const char32_t cp = DecodeOne(utf8, i);
    if (cp >= 0x10000) {
      const std::uint32_t v = cp - 0x10000;
      put(0xD800 + (v >> 10));
      put(0xDC00 + (v & 0x3FF));
    } else {
      put(cp);
    }
  }
}

std::wstring FromUtf16LE(const unsigned char* bytes, std::size_t length) {
  std::wstring out;
  const std::size_t units = length / 2;
  out.reserve(units);
  for (std::size_t k = 0; k < units; ++k) {
    const std::uint32_t u = bytes[2 * k] | (static_cast<std::uint32_t>(bytes[2 * k + 1]) << 8);
    if (u >= 0xD800 && u < 0xDC00 && k + 1 < units) {
      const std::uint32_t low = bytes[2 * k + 2] | (static_cast<std::uint32_t>(bytes[2 * k + 3]) << 8);
      if (low >= 0xDC00 && low < 0xE000) {
        out += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        ++k;
        continue;
      }
    }
    out += static_cast<wchar_t>(u);
  }
  return out;
}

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
