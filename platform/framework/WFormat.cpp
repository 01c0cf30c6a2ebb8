/*
 * Expands a wide printf-style pattern over an array of typed arguments. Format parses one
 * directive at a time into a Spec, takes arguments strictly left to right, and lets AsInt,
 * AsDouble or AsText convert whatever kind arrives into what the conversion wants. Numbers then go
 * through NumberSpec and AppendNumber to snprintf, while texts and characters are padded by
 * AppendPadded. Too few arguments are tolerated: the missing ones print as zero or "(null)".
 */
#include "WFormat.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <locale.h>

#include "CString.h"
#include "TextCodec.h"

namespace wformat {

// The result only views the string's buffer, so v must stay alive and unchanged until Format has
// run.
Arg MakeArg(const CString& v) { return MakeArg(std::wstring_view(v.GetString(), v.GetLength())); }

namespace {

constexpr int kMaxWidth = 100000;  // bounds the text a hostile width can ask for

// snprintf under the C locale whatever the host set for the process.
class CLocaleScope {
 public:
  CLocaleScope() {
    // Built once and kept for the life of the process, so a number costs only two uselocale calls.
    // These switch the calling thread alone.
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    previous_ = uselocale(cLocale);
  }
  ~CLocaleScope() { uselocale(previous_); }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t previous_;
};

// One parsed directive. -1 means width or precision was not given, which differs from an explicit
// 0.
struct Spec {
  std::string flags;
  int width = -1;
  int precision = -1;
  wchar_t conversion = 0;
  bool narrowText = false;  // h prefix before s/c
  bool wideText = false;    // l or w prefix before s/c
  bool size64 = false;      // ll, I64, I, z, j or t: the integer is read as 64 bits
};

// Texts and characters pad with '0' under the 0 flag, as the Windows runtime does.
void AppendPadded(std::wstring& out, std::wstring_view body, const Spec& spec) {
  // The minus flag wins over 0: left-aligned text is filled on the right with blanks only. Text
  // longer than the width is never cut here.
  const bool left = spec.flags.find('-') != std::string::npos;
  const bool zeros = spec.flags.find('0') != std::string::npos;
  const std::size_t width = spec.width > 0 ? static_cast<std::size_t>(spec.width) : 0;
  if (!left && body.size() < width) out.append(width - body.size(), zeros ? L'0' : L' ');
  out.append(body);
  if (left && body.size() < width) out.append(width - body.size(), L' ');
}

// Rebuilds the directive for snprintf with star values already filled in, so the number is its
// sole argument. Flags "-", width 8, precision 2 and 'f' give "%-8.2f".
std::string NumberSpec(const Spec& spec, const char* length, char conversion) {
  std::string s = "%" + spec.flags;
  if (spec.width >= 0) s += std::to_string(spec.width);
  if (spec.precision >= 0) s += "." + std::to_string(spec.precision);
  s += length;
  s += conversion;
  return s;
}

// T must match the length and conversion in fmt, since varargs are not converted: "ll" needs a
// long long or unsigned long long.
template <typename T>
void AppendNumber(std::wstring& out, const std::string& fmt, T value) {
  char stack[128];
  CLocaleScope scope;
  int n = std::snprintf(stack, sizeof(stack), fmt.c_str(), value);
  if (n < 0) return;
  // n excludes the terminator, so n = 128 already needs the heap pass, with 129 bytes.
  if (static_cast<std::size_t>(n) < sizeof(stack)) {
    out.append(stack, stack + n);
    return;
  }
  std::string heap(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(heap.data(), heap.size(), fmt.c_str(), value);
  out.append(heap.begin(), heap.begin() + n);
}

// Fractions are cut toward zero (3.9 gives 3) and texts count as 0. Unsigned values above
// INT64_MAX turn negative but keep their bits, which the unsigned conversions cast back.
std::int64_t AsInt(const Arg& a) {
  switch (a.kind) {
    case Arg::Int: case Arg::WChar: return a.i;
    case Arg::UInt: return static_cast<std::int64_t>(a.u);
    case Arg::Double:
      // Saturated: a double beyond the range has no integer value to convert to.
      if (std::isnan(a.d)) return 0;
      // As a double this literal rounds to 2^63, the first value that no longer fits, hence >= and
      // not >.
      if (a.d >= 9223372036854775807.0) return INT64_MAX;
      if (a.d <= -9223372036854775808.0) return INT64_MIN;
      return static_cast<std::int64_t>(a.d);
    case Arg::Pointer: return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(a.p));
    default: return 0;
  }
}

double AsDouble(const Arg& a) {
  switch (a.kind) {
    case Arg::Int: case Arg::WChar: return static_cast<double>(a.i);
    case Arg::UInt: return static_cast<double>(a.u);
    case Arg::Double: return a.d;
    default: return 0.0;
  }
}

// The kind of the argument picks the decoding, so a narrow text given to %s is still read as
// UTF-8. Numbers are written in their plain form.
std::wstring AsText(const Arg& a, bool narrow) {
  switch (a.kind) {
    case Arg::Wide: return std::wstring(a.w);
    case Arg::Narrow: return textcodec::Utf8ToWide(a.n);
    case Arg::WChar: return std::wstring(1, static_cast<wchar_t>(a.i));
    case Arg::Int: case Arg::UInt: {
      std::wstring out;
      if (a.kind == Arg::Int) AppendNumber(out, "%lld", static_cast<long long>(a.i));
      else AppendNumber(out, "%llu", static_cast<unsigned long long>(a.u));
      return out;
    }
    case Arg::Double: {
      std::wstring out;
      AppendNumber(out, "%g", a.d);
      return out;
    }
    case Arg::Pointer: return a.p ? std::wstring() : std::wstring(L"(null)");
  }
  (void)narrow;
  return std::wstring();
}

}  // namespace

std::wstring Format(const wchar_t* pattern, const Arg* args, std::size_t count) {
  std::wstring out;
  if (!pattern) return out;
  std::size_t next = 0;
  // Null once the arguments run out; each conversion supplies its own fallback.
  auto take = [&]() -> const Arg* { return next < count ? &args[next++] : nullptr; };
  for (const wchar_t* p = pattern; *p; ++p) {
    if (*p != L'%') {
      out += *p;
      continue;
    }
    // Kept so that an unfinished or unknown directive can be copied out from its percent sign.
    const wchar_t* start = p;
    ++p;
    if (*p == L'%') {
      out += L'%';
      continue;
    }
    Spec spec;
    while (*p == L'-' || *p == L'+' || *p == L' ' || *p == L'#' || *p == L'0') {
      spec.flags += static_cast<char>(*p);
      ++p;
    }
    // A star takes its argument before the value does, so the order is width, precision, value.
    if (*p == L'*') {
      const Arg* a = take();
      std::int64_t w = a ? AsInt(*a) : 0;
      // A negative width means left-aligned: -5 becomes flag '-' and width 5. The bound is checked
      // before negating because INT64_MIN has no positive counterpart.
      if (w < 0) { spec.flags += '-'; w = w < -kMaxWidth ? kMaxWidth : -w; }
      spec.width = static_cast<int>(w < kMaxWidth ? w : kMaxWidth);
      ++p;
    } else {
      while (*p >= L'0' && *p <= L'9') {
        spec.width = (spec.width < 0 ? 0 : spec.width) * 10 + (*p - L'0');
        // Clamping after every digit keeps the next step at or below 1000009, so a long digit run
        // cannot overflow the int.
        if (spec.width > kMaxWidth) spec.width = kMaxWidth;
        ++p;
      }
    }
    if (*p == L'.') {
      ++p;
      // A dot without digits means precision 0, not "not given".
      spec.precision = 0;
      if (*p == L'*') {
        const Arg* a = take();
        const std::int64_t v = a ? AsInt(*a) : 0;
        // A negative star precision counts as not given.
        spec.precision = v < 0 ? -1 : static_cast<int>(v < kMaxWidth ? v : kMaxWidth);
        ++p;
      } else {
        while (*p >= L'0' && *p <= L'9') {
          spec.precision = spec.precision * 10 + (*p - L'0');
          if (spec.precision > kMaxWidth) spec.precision = kMaxWidth;
          ++p;
        }
      }
    }
    // Length modifiers: only h/l/w change meaning (for texts); the rest is size
    // information that typed arguments make redundant.
    for (;;) {
      // Prefixes may repeat in any order. "ll" has to be tested before the single l, or it would
      // be taken as two text prefixes and size64 would stay false.
      if (*p == L'h') { spec.narrowText = true; ++p; }
      else if (*p == L'l' && p[1] == L'l') { spec.size64 = true; p += 2; }
      else if (*p == L'l' || *p == L'w') { spec.wideText = true; ++p; }
      else if (*p == L'L') { ++p; }
      else if (*p == L'z' || *p == L'j' || *p == L't') { spec.size64 = true; ++p; }
      else if (*p == L'I') {
        ++p;
        if (p[0] == L'3' && p[1] == L'2') {
          p += 2;
        } else {
          spec.size64 = true;  // I64, or I alone: pointer-sized
          if (p[0] == L'6' && p[1] == L'4') p += 2;
        }
      } else break;
    }
    spec.conversion = *p;
    // The pattern ended inside a directive. Leaving the loop here matters, as its ++p would step
    // past the terminator.
    if (!*p) {
      out.append(start);
      break;
    }
    const Arg* a = nullptr;
    switch (spec.conversion) {
      case L'd': case L'i': {
        a = take();
        std::int64_t v = a ? AsInt(*a) : 0;
        // An unsigned 32-bit value printed signed shows as the int it holds,
        // as on Windows (codes kept negative in a UINT array).
        if (a && a->kind == Arg::UInt && !spec.size64 && a->u > INT32_MAX && a->u <= UINT32_MAX)
          v = static_cast<std::int32_t>(static_cast<std::uint32_t>(a->u));
        // Always printed as long long; size64 only decides how 32-bit values are seen. Unsigned
        // 4294967295 gives -1 under %d but 4294967295 under %lld.
        AppendNumber(out, NumberSpec(spec, "ll", 'd'), static_cast<long long>(v));
        break;
      }
      case L'u': case L'x': case L'X': case L'o': {
        a = take();
        const std::int64_t v = a ? (a->kind == Arg::UInt ? static_cast<std::int64_t>(a->u) : AsInt(*a)) : 0;
        // A negative int printed unsigned shows its 32-bit pattern, as on
        // Windows; with a 64-bit size its 64-bit one.
        const unsigned long long u =
            (a && a->kind != Arg::UInt && v < 0 && v >= INT32_MIN && !spec.size64)
                ? static_cast<std::uint32_t>(v)
                : static_cast<unsigned long long>(v);
        // An int of -1 prints ffffffff under %x and ffffffffffffffff under %llx.
        AppendNumber(out, NumberSpec(spec, "ll", static_cast<char>(spec.conversion)), u);
        break;
      }
      case L'f': case L'F': case L'e': case L'E': case L'g': case L'G': case L'a': case L'A': {
        a = take();
        AppendNumber(out, NumberSpec(spec, "", static_cast<char>(spec.conversion)), a ? AsDouble(*a) : 0.0);
        break;
      }
      case L'p': {
        a = take();
        AppendNumber(out, NumberSpec(spec, "", 'p'), a && a->kind == Arg::Pointer ? a->p : nullptr);
        break;
      }
      case L'c': case L'C': {
        a = take();
        wchar_t ch = 0;
        // A wide text gives its first character. An empty or narrow text gives character 0, which
        // is still appended.
        if (a) ch = a->kind == Arg::Wide ? (a->w.empty() ? 0 : a->w[0]) : static_cast<wchar_t>(AsInt(*a));
        if (spec.conversion == L'C' || spec.narrowText) ch = static_cast<wchar_t>(ch & 0xFF);
        AppendPadded(out, std::wstring(1, ch), spec);
        break;
      }
      case L's': case L'S': {
        a = take();
        std::wstring text = a ? AsText(*a, spec.conversion == L'S') : std::wstring(L"(null)");
        // Cut before padding: "abcd" under %5.2s becomes three blanks and "ab".
        if (spec.precision >= 0 && text.size() > static_cast<std::size_t>(spec.precision))
          text.resize(static_cast<std::size_t>(spec.precision));
        AppendPadded(out, text, spec);
        break;
      }
      default:
        // Unknown conversion: written as it stands.
        out.append(start, p + 1);
        break;
    }
  }
  return out;
}

}  // namespace wformat
