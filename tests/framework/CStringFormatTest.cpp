#include <gtest/gtest.h>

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
    if (std::wstring(c.pattern).find(L'f') != std::wstring::npos) s.Format(c.pattern, 42.0);
    else s.Format(c.pattern, 42);
    EXPECT_EQ(s, c.expected) << c.pattern;
  }
}

TEST(CStringFormat, WideTextAndCStringArguments) {
  CString name(L"梁");
  CString s;
  s.Format(L"%s=%s|%50s|", name, L"a%d", L"x");
  EXPECT_EQ(s, CString(L"梁=a%d|") + CString(L' ', 49) + L"x|");
  s.Format(L"%S", "narrow");
  EXPECT_EQ(s, L"narrow");
}

TEST(CStringFormat, MismatchedArgumentsDoNotCrash) {
  CString s;
  s.Format(L"%d %s %f", L"text", 7, L"t");
  EXPECT_EQ(s, L"0 7 0.000000");
  s.Format(L"%d %d", 1);
  EXPECT_EQ(s, L"1 0");
}

}  // namespace
