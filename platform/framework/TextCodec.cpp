/*
 * Converts wide text to and from UTF-8 and UTF-16, and reads code pages through iconv. The
 * decoding and encoding templates hold the rules once and pass each result to a callable or an
 * output string, so the public functions differ mainly in where the output goes. Several of them
 * size the output first and then write without bounds checks, so the counting and writing passes
 * must agree on every character.
 */
#include "TextCodec.h"

#include <iconv.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

namespace textcodec {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Wide text holds code points; what is not a scalar value is written as the
// replacement character.
inline char32_t Scalar(wchar_t wc) {
  const auto c = static_cast<char32_t>(wc);
  // The cast to an unsigned type turns a negative wchar_t into a huge value, which fails the upper
  // bound too. U+D7FF and U+E000 pass; U+D800 does not.
  return c < 0xD800 || (c >= 0xE000 && c < 0x110000) ? c : kReplacement;
}

// Eight bytes at p are all ASCII.
inline bool AsciiWord(const std::uint8_t* p) {
  std::uint64_t w;
  // Copying the bytes allows any alignment, and the mask tests the top bit of each byte, so byte
  // order does not matter.
  std::memcpy(&w, p, sizeof w);
  return (w & 0x8080808080808080ull) == 0;
}

// Decodes UTF-8 code point by code point, calling put(char32_t) for each;
// runs of ASCII go eight bytes at a step.
template <typename Put>
void DecodeUtf8(std::string_view bytes, Put put) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    if (s[i] < 0x80) {
      // The bound keeps the eight-byte load inside the view. With 11 ASCII bytes, one step takes 8
      // and the loop below takes the other 3.
      while (i + 8 <= n && AsciiWord(s + i)) {
        for (std::size_t k = 0; k < 8; ++k) put(static_cast<char32_t>(s[i + k]));
        i += 8;
      }
      while (i < n && s[i] < 0x80) put(static_cast<char32_t>(s[i++]));
      continue;
    }
    UChar32 c;
    // Moves i past at least one byte even for ill-formed input, so the outer loop ends.
    U8_NEXT_OR_FFFD(s, i, n, c);
    put(static_cast<char32_t>(c));
  }
}

// Decodes count UTF-16 units, unit(i) giving the i-th: a pair joins, a lone
// surrogate gives the replacement (the rule of U16_NEXT_OR_FFFD).
template <typename Unit>
void DecodeUtf16(std::size_t count, Unit unit, std::wstring& out) {
  // A unit gives at most one character, so count is room enough; the final resize cuts off what
  // joined pairs left unused.
  out.resize(count);
  wchar_t* o = out.data();
  for (std::size_t i = 0; i < count;) {
    const std::uint16_t u = unit(i++);
    if (!U16_IS_SURROGATE(u)) {
      *o++ = static_cast<wchar_t>(u);
      continue;
    }
    if (U16_IS_SURROGATE_LEAD(u) && i < count) {
      const std::uint16_t t = unit(i);
      // The second unit is consumed only when it completes the pair; otherwise the next round
      // decodes it by itself. D83D followed by DE00 joins to U+1F600, while D83D followed by 0041
      // gives U+FFFD and then 'A'.
      if (U16_IS_TRAIL(t)) {
        ++i;
        *o++ = static_cast<wchar_t>(U16_GET_SUPPLEMENTARY(u, t));
        continue;
      }
    }
    *o++ = static_cast<wchar_t>(kReplacement);
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
}

// Code units of wide text in order, through emit(std::uint16_t).
template <typename Emit>
void EncodeUtf16(std::wstring_view text, Emit emit) {
  for (wchar_t wc : text) {
    // Replacing first means the split below sees only valid code points, so no lone surrogate is
    // emitted.
    const char32_t c = Scalar(wc);
    if (c < 0x10000) {
      emit(static_cast<std::uint16_t>(c));
    } else {
      emit(static_cast<std::uint16_t>(U16_LEAD(c)));
      emit(static_cast<std::uint16_t>(U16_TRAIL(c)));
    }
  }
}

// Advances the caller's pointer by two bytes, low byte first whatever the host's byte order.
inline void PutLE(unsigned char*& out, std::uint16_t u) {
  *out++ = static_cast<unsigned char>(u & 0xFF);
  *out++ = static_cast<unsigned char>(u >> 8);
}

}  // namespace

// ---- UTF-8

void AppendUtf8(std::string& out, std::wstring_view text) {
  // Bytes per character without branches: a surrogate or a value beyond
  // U+10FFFF takes the three bytes of its replacement.
  std::size_t length = 0;
  for (wchar_t wc : text) {
    const auto c = static_cast<char32_t>(wc);
    // Each test that holds adds one byte: U+20AC gives 1+1+1+0 = 3 and U+1F600 gives 4. This must
    // match what the writing loop below produces.
    length += 1 + (c >= 0x80) + (c >= 0x800) + (c >= 0x10000 && c < 0x110000);
  }
  const std::size_t start = out.size();
  out.resize(start + length);
  auto* s = reinterpret_cast<std::uint8_t*>(out.data() + start);
  std::size_t i = 0;
  for (wchar_t wc : text) {
    const auto raw = static_cast<char32_t>(wc);
    if (raw < 0x80) {
      s[i++] = static_cast<std::uint8_t>(raw);
      continue;
    }
    const char32_t c = Scalar(wc);
    // This macro checks no bounds; it relies on the length counted above and on c being a scalar
    // value.
    U8_APPEND_UNSAFE(s, i, c);
  }
}

std::string WideToUtf8(std::wstring_view text) {
  std::string out;
  AppendUtf8(out, text);
  return out;
}

void Utf8ToWide(std::string_view bytes, std::wstring& out) {
  // Never more code points than bytes.
  out.resize(bytes.size());
  wchar_t* o = out.data();
  DecodeUtf8(bytes, [&o](char32_t c) { *o++ = static_cast<wchar_t>(c); });
  out.resize(static_cast<std::size_t>(o - out.data()));
}

std::wstring Utf8ToWide(std::string_view bytes) {
  std::wstring out;
  Utf8ToWide(bytes, out);
  return out;
}

bool IsUtf8(std::string_view bytes) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    if (i + 8 <= n && AsciiWord(s + i)) {
      i += 8;
      continue;
    }
    UChar32 c;
    U8_NEXT(s, i, n, c);
    // A negative result marks ill-formed bytes. A properly encoded U+FFFD is not negative, so text
    // that already holds one still passes.
    if (c < 0) return false;
  }
  return true;
}

// ---- UTF-16

std::size_t Utf16Length(std::wstring_view text) {
  std::size_t units = 0;
  // Uses the same replacement and the same 0x10000 limit as EncodeUtf16, since WideToUtf16 fills a
  // buffer of exactly this size.
  for (wchar_t wc : text) units += Scalar(wc) < 0x10000 ? 1 : 2;
  return units;
}

std::u16string WideToUtf16(std::wstring_view text) {
  std::u16string out(Utf16Length(text), u'\0');
  char16_t* o = out.data();
  EncodeUtf16(text, [&o](std::uint16_t u) { *o++ = static_cast<char16_t>(u); });
  return out;
}

void WideToUtf16LEBytes(std::wstring_view text, unsigned char* out) {
  EncodeUtf16(text, [&out](std::uint16_t u) { PutLE(out, u); });
}

std::string WideToUtf16LEBytes(std::wstring_view text) {
  std::string out(Utf16Length(text) * 2, '\0');
  WideToUtf16LEBytes(text, reinterpret_cast<unsigned char*>(out.data()));
  return out;
}

std::wstring Utf16ToWide(const char16_t* units, std::size_t count) {
  std::wstring out;
  DecodeUtf16(count, [units](std::size_t i) { return static_cast<std::uint16_t>(units[i]); }, out);
  return out;
}

void Utf16LEBytesToWide(const unsigned char* bytes, std::size_t length, std::wstring& out) {
  // Halving drops an odd last byte: 5 bytes give 2 units. Bytes 3D D8 make the unit D83D.
  DecodeUtf16(length / 2, [bytes](std::size_t i) {
    return static_cast<std::uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  }, out);
}

std::wstring Utf16LEBytesToWide(const unsigned char* bytes, std::size_t length) {
  std::wstring out;
  Utf16LEBytesToWide(bytes, length, out);
  return out;
}

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  DecodeUtf8(utf8, [&units](char32_t c) { units += c < 0x10000 ? 1 : 2; });
  return units;
}

void Utf8ToUtf16LEBytes(std::string_view utf8, unsigned char* out) {
  DecodeUtf8(utf8, [&out](char32_t c) {
    // No call to Scalar is needed, because DecodeUtf8 has already replaced whatever was
    // ill-formed.
    if (c < 0x10000) {
      PutLE(out, static_cast<std::uint16_t>(c));
    } else {
      PutLE(out, static_cast<std::uint16_t>(U16_LEAD(c)));
      PutLE(out, static_cast<std::uint16_t>(U16_TRAIL(c)));
    }
  });
}

// ---- code pages

std::wstring CodePageToWide(std::string_view bytes, const char* codePage) {
  std::wstring out;
  iconv_t cd = iconv_open("WCHAR_T", codePage);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    for (unsigned char c : bytes) out += c < 0x80 ? static_cast<wchar_t>(c) : static_cast<wchar_t>(kReplacement);
    return out;
  }
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  wchar_t buffer[256];
  // iconv advances in and inLeft itself, so a full buffer only means another round from where it
  // stopped.
  while (inLeft > 0) {
    char* outPtr = reinterpret_cast<char*>(buffer);
    std::size_t outLeft = sizeof(buffer);
    const std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    const std::size_t made = (sizeof(buffer) - outLeft) / sizeof(wchar_t);
    // Characters made before an error are appended first, which keeps the replacement in its
    // proper place.
    for (std::size_t k = 0; k < made; ++k) out += static_cast<wchar_t>(Scalar(buffer[k]));
    if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // A byte that does not convert, or a cut sequence at the end: one
      // replacement for the byte, then go on after it.
      out += static_cast<wchar_t>(kReplacement);
      ++in;
      --inLeft;
      // Puts the converter back in its initial state, so the failed sequence does not affect the
      // bytes after it.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

namespace {
constexpr const char* kDefaultCodePage = "GB18030";
std::string& CodePageSetting() {
  static std::string page = kDefaultCodePage;
  return page;
}
}  // namespace

// The pointer refers to the stored setting, so it must not be kept across a call to
// SetSystemCodePage.
const char* SystemCodePage() { return CodePageSetting().c_str(); }
void SetSystemCodePage(const char* codePage) { CodePageSetting() = codePage ? codePage : kDefaultCodePage; }

}  // namespace textcodec
