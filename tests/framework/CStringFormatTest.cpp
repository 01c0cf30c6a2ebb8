/*
 * Checks printf-style formatting into a wide string, where the type of each argument, and not just
 * the conversion letter, affects the result. Most expectations sit in tables of pattern results,
 * which Fmt makes possible by returning the formatted string as a value. The last tests cover
 * extreme, mismatched and absent arguments, which must give a defined text instead of a crash.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "CString.h"


namespace {

struct FormatCase {
  const wchar_t* pattern;
  const wchar_t* expected;
};

TEST(CStringFormat, IntegersAndDoubles) {
  const FormatCase cases[] = {
      {L"%d", L"42"}, {L"%04d", L"0042"}, {L"%-4d|", L"42  |"}, {L"%.3f", L"42.000"}, {L"%.1f", L"42.0"},
  };
  for (const auto& c : cases) {
    CString s;
    // The pattern picks the argument type: those containing an f get the double 42.0, the rest the
    // int 42.
    if (std::wstring(c.pattern).find(L'f') != std::wstring::npos) s.Format(c.pattern, 42.0);
    else s.Format(c.pattern, 42);
    EXPECT_EQ(s, c.expected) << c.pattern;
  }
}

TEST(CStringFormat, WideTextAndCStringArguments) {
  CString name(L"梁");
  CString s;
  // The CString object is passed directly. The "%d" inside the second argument is copied as text,
  // and width 50 puts 49 spaces before the single x.
  s.Format(L"%s=%s|%50s|", name, L"a%d", L"x");
  EXPECT_EQ(s, CString(L"梁=a%d|") + CString(L' ', 49) + L"x|");
  s.Format(L"%S", "narrow");
  EXPECT_EQ(s, L"narrow");
}

// Takes arguments by reference with their types kept, so Format can tell a 32-bit unsigned value
// from a 64-bit one.
template <typename... Args>
CString Fmt(const wchar_t* pattern, const Args&... args) {
  CString s;
  s.Format(pattern, args...);
  return s;
}

TEST(CStringFormat, Conversions) {
  const CString name(L"柱%d");
  // Width pads but never cuts: "%5s" leaves all seven letters of "abcdefg", while precision does
  // cut. Each star takes the next argument, so 4, 7, 2, 1.0 mean width 4 for 7 and two decimals
  // for 1.0. An unknown conversion or a lone % is copied as it stands. Plain "%x" shows the low 32
  // bits of -1LL, but "%d" prints 5000000000 in full.
  const struct {
    CString got;
    const wchar_t* expected;
  } cases[] = {
      {Fmt(L"%s", L"钢筋"), L"钢筋"},
      {Fmt(L"%s|%s", name, CString(L"x")), L"柱%d|x"},  // a '%' inside an argument stays
      {Fmt(L"%-5s|", L"ab"), L"ab   |"},
      {Fmt(L"%.2s", L"abc"), L"ab"},
      {Fmt(L"%5s", L"abcdefg"), L"abcdefg"},
      {Fmt(L"%d|%d", -5, 0), L"-5|0"},
      {Fmt(L"%04d", -5), L"-005"},
      {Fmt(L"%+d", 5), L"+5"},
      {Fmt(L"%u", -1), L"4294967295"},
      {Fmt(L"%x|%X", 255, 255u), L"ff|FF"},
      {Fmt(L"%ld|%I64d|%lld", 1L, 2LL, 3LL), L"1|2|3"},
      {Fmt(L"%.3f", 1.0005), L"1.000"},  // binary 1.0005 is just below the half
      {Fmt(L"%.3f", 2.5), L"2.500"},
      {Fmt(L"%.1f", 0.05), L"0.1"},
      {Fmt(L"%.1f", -0.04), L"-0.0"},
      {Fmt(L"%.0f", 2.5), L"2"},
      {Fmt(L"%f", 3), L"3.000000"},  // an int where a double is expected
      {Fmt(L"%g", 0.0001), L"0.0001"},
      {Fmt(L"%c%c", L'梁', 'a'), L"梁a"},
      {Fmt(L"%S|%hs", "narrow", "h"), L"narrow|h"},
      {Fmt(L"100%%"), L"100%"},
      {Fmt(L"%*d|%.*f", 4, 7, 2, 1.0), L"   7|1.00"},
      {Fmt(L"%q"), L"%q"},
      {Fmt(L"tail %"), L"tail %"},
      {Fmt(L"%s", static_cast<const wchar_t*>(nullptr)), L"(null)"},
      {Fmt(L"%d", static_cast<std::uint16_t>(65535)), L"65535"},
      // a code stored negative in a UINT reads back as the int it holds
      {Fmt(L"%d|%ld|%i", 0xFFFFFFFFu, 0xFFFFFFFEu, 0x80000000u), L"-1|-2|-2147483648"},
      {Fmt(L"%I64d|%lld", 0xFFFFFFFFu, 0xFFFFFFFFu), L"4294967295|4294967295"},
      {Fmt(L"%d", 5000000000ull), L"5000000000"},
      // a 64-bit size shows a negative value's 64-bit pattern
      {Fmt(L"%I64x|%llX|%I64u", -1LL, -2LL, -1LL), L"ffffffffffffffff|FFFFFFFFFFFFFFFE|18446744073709551615"},
      {Fmt(L"%x|%lx", -1LL, -1L), L"ffffffff|ffffffff"},
      // the 0 flag pads texts and characters with zeros
      {Fmt(L"%05s|%-05s|%03c", L"ab", L"ab", L'x'), L"000ab|ab   |00x"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST(CStringFormat, AppendFormat) {
  CString s(L"a=");
  // Each call adds to the existing text, which Format would replace.
  s.AppendFormat(L"%d;", 1);
  s.AppendFormat(L"%s", CString(L"b"));
  EXPECT_EQ(s, L"a=1;b");
}

TEST(CStringFormat, OutOfRangeArgumentsStayDefined) {
  // A double beyond the 64-bit range is held to its nearest end, and a NaN becomes 0.
  EXPECT_EQ(Fmt(L"%d", 1e300), L"9223372036854775807");
  EXPECT_EQ(Fmt(L"%d", -1e300), L"-9223372036854775808");
  EXPECT_EQ(Fmt(L"%d", std::nan("")), L"0");
  // A negative width means left-aligned, and INT_MIN has no positive counterpart in an int. The
  // width is held to 100000, and the bar makes 100001.
  EXPECT_EQ(Fmt(L"%*d|", INT_MIN, 5).GetLength(), 100001);  // left-aligned, width bounded
  EXPECT_EQ(Fmt(L"%*d|", 1e300, 5).GetLength(), 100001);
  // The precision is held to 100000 digits, plus "1" and the point. Cutting 1LL << 40 to 32 bits
  // would give precision 0 instead.
  EXPECT_EQ(Fmt(L"%.*f", 1LL << 40, 1.0).GetLength(), 100002);
}

TEST(CStringFormat, MismatchedArgumentsDoNotCrash) {
  CString s;
  // Text given to a numeric conversion counts as zero, while a number given to %s is printed as a
  // number.
  s.Format(L"%d %s %f", L"text", 7, L"t");
  EXPECT_EQ(s, L"0 7 0.000000");
  // The second %d has no argument and prints 0.
  s.Format(L"%d %d", 1);
  EXPECT_EQ(s, L"1 0");
}

}  // namespace
