#include "TextCodec.h"

#include <iconv.h>

#include <cerrno>
#include <string>

namespace textcodec {
namespace {

constexpr wchar_t kReplacement = 0xFFFD;

bool IsScalar(char32_t cp) { return cp < 0x110000 && (cp < 0xD800 || cp > 0xDFFF); }

void AppendUtf8(std::string& out, char32_t cp) {
  if (!IsScalar(cp)) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string WideToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t wc : text) AppendUtf8(out, static_cast<char32_t>(wc));
  return out;
}

std::wstring Utf8ToWide(std::string_view bytes) {
  std::wstring out;
  out.reserve(bytes.size());
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      out += static_cast<wchar_t>(c);
      ++i;
      continue;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; min = 0x80; }
    else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; min = 0x800; }
    else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; min = 0x10000; }
    else { out += kReplacement; ++i; continue; }
    std::size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < extra; ++k, ++j) {
      if (j >= n || (p[j] & 0xC0) != 0x80) { ok = false; break; }
      cp = (cp << 6) | (p[j] & 0x3F);
    }
    if (!ok || cp < min || !IsScalar(cp)) {
      out += kReplacement;
      i = ok ? j : (j > i + 1 ? j : i + 1);
      continue;
    }
    out += static_cast<wchar_t>(cp);
    i = j;
  }
  return out;
}

namespace {

// Code units of text in order, through emit(char16_t): one pass, shared by
// the unit and the byte forms.
template <typename Emit>
void EncodeUtf16(std::wstring_view text, Emit emit) {
  for (wchar_t wc : text) {
    char32_t cp = static_cast<char32_t>(wc);
    if (!IsScalar(cp)) cp = kReplacement;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      emit(static_cast<char16_t>(0xD800 + (cp >> 10)));
      emit(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      emit(static_cast<char16_t>(cp));
    }
  }
}

// Wide text of count code units into out, unit(i) giving the i-th; pairs
// join and a lone surrogate becomes U+FFFD. Decoded in chunks on the stack,
// so that out is written once and short texts stay in its own storage.
template <typename Unit>
void DecodeUtf16(std::size_t count, Unit unit, std::wstring& out) {
  out.clear();
  constexpr std::size_t kChunk = 128;
  if (count > kChunk) out.reserve(count);
  wchar_t chunk[kChunk];
  std::size_t n = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (n == kChunk) {
      out.append(chunk, n);
      n = 0;
    }
    const char16_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count) {
      const char16_t next = unit(i + 1);
      if (next >= 0xDC00 && next <= 0xDFFF) {
        chunk[n++] = static_cast<wchar_t>(0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(next) - 0xDC00));
        ++i;
        continue;
      }
    }
    chunk[n++] = u >= 0xD800 && u <= 0xDFFF ? kReplacement : static_cast<wchar_t>(u);
  }
  out.append(chunk, n);
}

}  // namespace

std::u16string WideToUtf16(std::wstring_view text) {
  std::u16string out;
  out.reserve(text.size());
  EncodeUtf16(text, [&](char16_t u) { out += u; });
  return out;
}

std::wstring Utf16ToWide(const char16_t* units, std::size_t count) {
  std::wstring out;
  DecodeUtf16(count, [units](std::size_t i) { return units[i]; }, out);
  return out;
}

void Utf16LEBytesToWide(const unsigned char* bytes, std::size_t length, std::wstring& out) {
  DecodeUtf16(length / 2, [bytes](std::size_t i) {
    return static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  }, out);
}

std::wstring Utf16LEBytesToWide(const unsigned char* bytes, std::size_t length) {
  std::wstring out;
  Utf16LEBytesToWide(bytes, length, out);
  return out;
}

std::size_t Utf16Length(std::wstring_view text) {
  std::size_t units = 0;
  EncodeUtf16(text, [&](char16_t) { ++units; });
  return units;
}

void WideToUtf16LEBytes(std::wstring_view text, unsigned char* out) {
  EncodeUtf16(text, [&](char16_t u) {
    *out++ = static_cast<unsigned char>(u & 0xFF);
    *out++ = static_cast<unsigned char>(u >> 8);
  });
}

std::string WideToUtf16LEBytes(std::wstring_view text) {
  std::string out(Utf16Length(text) * 2, '\0');
  WideToUtf16LEBytes(text, reinterpret_cast<unsigned char*>(out.data()));
  return out;
}

std::wstring CodePageToWide(std::string_view bytes, const char* codePage) {
  std::wstring out;
  iconv_t cd = iconv_open("WCHAR_T", codePage);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    // Unknown code page: keep ASCII, replace the rest.
    for (unsigned char c : bytes) out += c < 0x80 ? static_cast<wchar_t>(c) : kReplacement;
    return out;
  }
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  wchar_t buffer[256];
  while (inLeft > 0) {
    char* outPtr = reinterpret_cast<char*>(buffer);
    std::size_t outLeft = sizeof(buffer);
    const std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, (sizeof(buffer) - outLeft) / sizeof(wchar_t));
    if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // Invalid or incomplete sequence: skip one byte and go on.
      out += kReplacement;
      ++in;
      --inLeft;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

namespace {
std::string& CodePageSetting() {
  static std::string page = "GB18030";
  return page;
}
}  // namespace

const char* SystemCodePage() { return CodePageSetting().c_str(); }
void SetSystemCodePage(const char* codePage) { CodePageSetting() = codePage ? codePage : "GB18030"; }

}  // namespace textcodec
