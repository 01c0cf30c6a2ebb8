/*
 * Checks ktcommon::Calc, which turns an arithmetic text into a double and answers 0 for whatever
 * it cannot evaluate. Tables of text and expected value run through one parameterized test;
 * separate tests cover numeric range, nesting depth and length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ktcommon.h"
#include "PrintCase.h"

namespace {

struct CalcCase {
  const wchar_t* text;
  double value;
};

// GoogleTest finds this by argument lookup and uses it to show the case text in its output.
void PrintTo(const CalcCase& c, std::ostream* os) { *os << CaseText(c.text); }

class CalcTest : public ::testing::TestWithParam<CalcCase> {};

TEST_P(CalcTest, Evaluates) {
  const CalcCase& c = GetParam();
  const double value = ktcommon::Calc(c.text);
  EXPECT_DOUBLE_EQ(value, c.value);
  // Needed as a separate check because -0.0 compares equal to 0, so the line above would accept it
  // for "-0".
  EXPECT_FALSE(std::signbit(value) && value == 0) << "negative zero";
}

// Several cases pin the grouping: 10-4-3 is 3 only from the left (from the right it would be 9),
// and 8/4/2 is 1, not 4.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, CalcTest,
    ::testing::Values(CalcCase{L"1+2*3", 7}, CalcCase{L"(1+2)*3", 9}, CalcCase{L"10-4-3", 3},
                      CalcCase{L"8/4/2", 1}, CalcCase{L"2*3/4", 1.5}, CalcCase{L"500/2+200", 450},
                      CalcCase{L"-3+5", 2}, CalcCase{L"-(2+3)", -5}, CalcCase{L"2*-3", -6},
                      CalcCase{L"--3", 3}, CalcCase{L"+4", 4}, CalcCase{L"-2*-2", 4},
                      CalcCase{L"1.5*2", 3}, CalcCase{L".5+5.", 5.5}, CalcCase{L"((2))", 2},
                      CalcCase{L"0.1+0.2", 0.1 + 0.2}, CalcCase{L"-0", 0},
                      CalcCase{L" 1 + 2 ", 3}, CalcCase{L"\t2*\r\n3", 6}));

INSTANTIATE_TEST_SUITE_P(
    GivesZero, CalcTest,
    ::testing::Values(CalcCase{L"", 0}, CalcCase{L"   ", 0},                         // empty
                      CalcCase{L"1/0", 0}, CalcCase{L"0/0", 0}, CalcCase{L"5/(2-2)", 0},  // division by zero
                      CalcCase{L"L+5", 0}, CalcCase{L"abc", 0}, CalcCase{L"_pi", 0},     // names
                      CalcCase{L"sin(0)", 0}, CalcCase{L"2^3", 0}, CalcCase{L"1e3", 0},  // beyond the grammar
                      CalcCase{L"1<2", 0}, CalcCase{L"1,5", 0}, CalcCase{L"１+1", 0},
                      CalcCase{L"(1+2", 0}, CalcCase{L"1+2)", 0}, CalcCase{L"()", 0},    // malformed
                      CalcCase{L"1 2", 0}, CalcCase{L"1..2", 0}, CalcCase{L"1+", 0},
                      CalcCase{L"*2", 0}, CalcCase{L".", 0}, CalcCase{L"-", 0}));

TEST(CalcLimits, ResultsOutOfRangeGiveZeroNotInfinity) {
  // 1 with 400 zeros is beyond the largest double, about 1.8e308. 1e300 fits, but its square does
  // not.
  const std::wstring huge = L"1" + std::wstring(400, L'0');
  EXPECT_EQ(ktcommon::Calc(huge.c_str()), 0);
  const std::wstring big = L"1" + std::wstring(300, L'0');
  EXPECT_EQ(ktcommon::Calc((big + L"*" + big).c_str()), 0);
  // Underflow is no error: 1/1e300/1e300 drops to 0, and the rest still gives 0*0+7 = 7.
  EXPECT_EQ(ktcommon::Calc((L"1/" + big + L"/" + big + L"*0+7").c_str()), 7);
}

TEST(CalcLimits, DeepNestingFailsCleanly) {
  auto nested = [](int depth) {
    return std::wstring(static_cast<std::size_t>(depth), L'(') + L"1" + std::wstring(static_cast<std::size_t>(depth), L')');
  };
  EXPECT_EQ(ktcommon::Calc(nested(50).c_str()), 1);
  EXPECT_EQ(ktcommon::Calc(nested(100000).c_str()), 0);
  // An even number of minus signs would give 1, so the 0 shows that the sign chain is refused, as
  // deep brackets are.
  EXPECT_EQ(ktcommon::Calc((std::wstring(100000, L'-') + L"1").c_str()), 0);
}

TEST(CalcLimits, LongFlatExpressionsEvaluate) {
  // Ten thousand operators in a row must not count as nesting.
  std::wstring sum = L"0";
  for (int i = 0; i < 10000; ++i) sum += L"+1";
  EXPECT_EQ(ktcommon::Calc(sum.c_str()), 10000);
  const std::wstring longNumber = L"0." + std::wstring(100, L'0') + L"5";
  EXPECT_DOUBLE_EQ(ktcommon::Calc((longNumber + L"*1e0").c_str()), 0);  // 'e' is a name
  // The number is 5e-101, so doubling it gives 1e-100 and shows that its hundred leading zeros
  // lose nothing.
  EXPECT_DOUBLE_EQ(ktcommon::Calc((L"2*" + longNumber).c_str()), 1e-100);
}

}  // namespace
