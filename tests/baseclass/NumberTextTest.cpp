/*
 * Fixes how numbers turn into text and which texts count as numbers. One table of cases runs
 * through both DoubleToString and SimpleStr, and GetNear must round the same way while staying a
 * number. Halves are judged by the decimal digits a value shows, not by its binary form, so a
 * change to the rounding in one of the three must be matched in the others.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "KtMfcFun.h"
#include "ktcommon.h"
#include "PrintCase.h"

namespace {

struct FixedCase {
  double value;
  int digits;
  const wchar_t* text;
};

// googletest finds this overload through the namespace of the type, so it must stay beside
// FixedCase; otherwise the case would be printed as raw bytes.
void PrintTo(const FixedCase& c, std::ostream* os) { *os << c.value << " at " << c.digits; }

class FixedTextTest : public ::testing::TestWithParam<FixedCase> {};

// DoubleToString and SimpleStr write the same text.
TEST_P(FixedTextTest, WritesThatManyDecimals) {
  const FixedCase& c = GetParam();
  EXPECT_EQ(KtMfc::Fun::DoubleToString(c.value, c.digits), CString(c.text));
  EXPECT_EQ(ktcommon::SimpleStr(c.value, c.digits), std::wstring(c.text));
}

// The double nearest to 2.675 lies slightly below it, so plain rounding of the binary value would
// give 2.67 where 2.68 is expected; 1.005 is the same. In 9.9995 and 999.5 the carry adds a digit
// in front. A negative count of decimals acts as 0: 123.456 at -1 gives 123.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedTextTest,
    ::testing::Values(FixedCase{35, 3, L"35.000"}, FixedCase{0, 3, L"0.000"}, FixedCase{6.5, 1, L"6.5"},
                      FixedCase{8, 1, L"8.0"}, FixedCase{1.0 / 3, 5, L"0.33333"}, FixedCase{-1.25, 3, L"-1.250"},
                      // halves round away from zero, as the number reads
                      FixedCase{2.5, 0, L"3"}, FixedCase{-2.5, 0, L"-3"}, FixedCase{0.125, 2, L"0.13"},
                      FixedCase{2.675, 2, L"2.68"}, FixedCase{-2.675, 2, L"-2.68"}, FixedCase{1.005, 2, L"1.01"},
                      FixedCase{2.4999, 0, L"2"}, FixedCase{9.9995, 3, L"10.000"}, FixedCase{999.5, 0, L"1000"},
                      FixedCase{-0.05, 1, L"-0.1"},
                      // a zero result has no sign
                      FixedCase{-0.0004, 3, L"0.000"}, FixedCase{-0.0, 3, L"0.000"}, FixedCase{-0.4, 0, L"0"},
                      // products that miss by an ulp, and single-precision values
                      FixedCase{3.3 * 1000, 3, L"3300.000"}, FixedCase{static_cast<double>(0.1f), 3, L"0.100"},
                      FixedCase{static_cast<double>(1234.567f), 3, L"1234.567"},
                      FixedCase{1e20, 0, L"100000000000000000000"}, FixedCase{1e-7, 3, L"0.000"},
                      FixedCase{123.456, -1, L"123"}));

TEST(GetNear, RoundsToTheNearestWholeNumberHalfAwayFromZero) {
  EXPECT_EQ(ktcommon::GetNear(2.5, 0), 3);
  EXPECT_EQ(ktcommon::GetNear(-2.5, 0), -3);
  EXPECT_EQ(ktcommon::GetNear(2.4999, 0), 2);
  EXPECT_EQ(ktcommon::GetNear(3.3 * 1000, 0), 3300);  // an elevation in metres to millimetres
  // This is the largest double below 0.5. Adding 0.5 to it gives exactly 1 in double arithmetic,
  // so rounding by floor(x + 0.5) would wrongly return 1.
  EXPECT_EQ(ktcommon::GetNear(0.49999999999999994, 0), 0);
  EXPECT_EQ(ktcommon::GetNear(-1e9 - 0.5), -1000000001);
  // -0.0 compares equal to 0, so only the sign bit can show that the zero is unsigned.
  EXPECT_FALSE(std::signbit(ktcommon::GetNear(-0.4, 0)));
}

TEST(GetNear, AgreesWithSimpleStrAtDecimals) {
  EXPECT_DOUBLE_EQ(ktcommon::GetNear(2.675, 2), 2.68);
  EXPECT_DOUBLE_EQ(ktcommon::GetNear(-0.125, 2), -0.13);
  EXPECT_DOUBLE_EQ(ktcommon::GetNear(1.23456, 3), 1.235);
}

TEST(CStr, WritesDecimalText) {
  EXPECT_EQ(ktcommon::CStr(0), L"0");
  EXPECT_EQ(ktcommon::CStr(-42), L"-42");
  // INT_MIN has no positive counterpart in int, so a conversion that negates first would overflow
  // here.
  EXPECT_EQ(ktcommon::CStr(INT_MIN), L"-2147483648");
}

struct NumericCase {
  const wchar_t* text;
  int numeric;
};

void PrintTo(const NumericCase& c, std::ostream* os) { *os << CaseText(c.text); }

class IsNumericTest : public ::testing::TestWithParam<NumericCase> {};

TEST_P(IsNumericTest, TellsANumber) {
  // Both sides are reduced to zero or non-zero, so IsNumeric may return any non-zero value for
  // yes.
  EXPECT_EQ(ktcommon::IsNumeric(GetParam().text) != 0, GetParam().numeric != 0) << GetParam().text;
}

// A number is at most one sign, then digits with at most one point and at least one digit. Blanks,
// exponents and full-width digits make it fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsNumericTest,
    ::testing::Values(NumericCase{L"30", 1}, NumericCase{L"-3.5", 1}, NumericCase{L"+7", 1}, NumericCase{L".5", 1},
                      NumericCase{L"5.", 1}, NumericCase{L"007", 1}, NumericCase{L"", 0}, NumericCase{L"-", 0},
                      NumericCase{L".", 0}, NumericCase{L"1.2.3", 0}, NumericCase{L" 1", 0}, NumericCase{L"1 ", 0},
                      NumericCase{L"1e3", 0}, NumericCase{L"30/P6", 0}, NumericCase{L"C30", 0},
                      NumericCase{L"３０", 0}, NumericCase{L"--1", 0}));

TEST(Format, UsesTheFrameworkFormatterForWideStringsAndCStrings) {
  std::wstring text;
  // %s takes wide text here, whether it comes as a literal, a CString or the result of CStr.
  ktcommon::format(text, L"%d|%s|%s", 301, L"0", CString(L"GJLX"));
  EXPECT_EQ(text, L"301|0|GJLX");

  const std::wstring pattern = L" select vectorinfo from vectorgraph where vectorindex=%d";
  ktcommon::format(text, pattern, 10000001);
  EXPECT_EQ(text, L" select vectorinfo from vectorgraph where vectorindex=10000001");

  // The old content must be replaced, not added to.
  CString out = L"old";
  ktcommon::format(out, L"%s=%.3f in (%s)", L"id", 1.5, ktcommon::CStr(7));
  EXPECT_EQ(out, CString(L"id=1.500 in (7)"));
  ktcommon::format(out, CString(L"构件总重量:%s"), KtMfc::Fun::DoubleToString(12.3456, 3));
  EXPECT_EQ(out, CString(L"构件总重量:12.346"));
}

}  // namespace
