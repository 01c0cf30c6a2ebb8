// printf-style formatting with the Windows wide meaning of the conversions:
// %s and %ls a wide text, %S and %hs a narrow (UTF-8) text, %c a wide character,
// %C a narrow one. Numbers are always written in the C locale. Arguments are
// captured by type, so a text passed where a number is expected (or the other
// way round) is converted instead of read as garbage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "KtExport.h"

class CString;

namespace wformat {

struct Arg {
  enum Kind { Int, UInt, Double, Wide, Narrow, Pointer, WChar };
  Kind kind = Int;
  std::int64_t i = 0;
  std::uint64_t u = 0;
  double d = 0;
  std::wstring_view w;
  std::string_view n;
  const void* p = nullptr;
};

KT_EXPORT std::wstring Format(const wchar_t* pattern, const Arg* args, std::size_t count);

inline Arg MakeArg(std::wstring_view v) { Arg a; a.kind = Arg::Wide; a.w = v; return a; }
inline Arg MakeArg(const std::wstring& v) { return MakeArg(std::wstring_view(v)); }
inline Arg MakeArg(const wchar_t* v) { return MakeArg(v ? std::wstring_view(v) : std::wstring_view(L"(null)")); }
inline Arg MakeArg(wchar_t* v) { return MakeArg(static_cast<const wchar_t*>(v)); }
inline Arg MakeArg(const char* v) { Arg a; a.kind = Arg::Narrow; a.n = v ? std::string_view(v) : std::string_view("(null)"); return a; }
inline Arg MakeArg(char* v) { return MakeArg(static_cast<const char*>(v)); }
inline Arg MakeArg(const std::string& v) { Arg a; a.kind = Arg::Narrow; a.n = v; return a; }
inline Arg MakeArg(wchar_t v) { Arg a; a.kind = Arg::WChar; a.i = static_cast<std::int64_t>(v); return a; }
inline Arg MakeArg(char v) { Arg a; a.kind = Arg::Int; a.i = static_cast<unsigned char>(v); return a; }
inline Arg MakeArg(bool v) { Arg a; a.kind = Arg::Int; a.i = v ? 1 : 0; return a; }
inline Arg MakeArg(double v) { Arg a; a.kind = Arg::Double; a.d = v; return a; }
inline Arg MakeArg(float v) { return MakeArg(static_cast<double>(v)); }
inline Arg MakeArg(long double v) { return MakeArg(static_cast<double>(v)); }
inline Arg MakeArg(std::nullptr_t) { Arg a; a.kind = Arg::Pointer; return a; }
KT_EXPORT Arg MakeArg(const CString& v);

template <typename T>
Arg MakeArg(T v, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T>, int> = 0) {
  Arg a; a.kind = Arg::Int;
  a.i = static_cast<std::int64_t>(v);
  return a;
}
template <typename T>
Arg MakeArg(T v, std::enable_if_t<std::is_integral_v<T> && !std::is_signed_v<T>, int> = 0) {
  Arg a; a.kind = Arg::UInt;
  a.u = static_cast<std::uint64_t>(v);
  return a;
}
template <typename T>
Arg MakeArg(T v, std::enable_if_t<std::is_enum_v<T>, int> = 0) {
  return MakeArg(static_cast<std::underlying_type_t<T>>(v));
}
template <typename T>
Arg MakeArg(T* v, std::enable_if_t<!std::is_same_v<std::remove_cv_t<T>, wchar_t> &&
                                      !std::is_same_v<std::remove_cv_t<T>, char>, int> = 0) {
  Arg a; a.kind = Arg::Pointer;
  a.p = v;
  return a;
}

template <typename... Args>
std::wstring FormatText(const wchar_t* pattern, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return Format(pattern, nullptr, 0);
  } else {
    const Arg list[] = {MakeArg(args)...};
    return Format(pattern, list, sizeof...(Args));
  }
}

}  // namespace wformat
