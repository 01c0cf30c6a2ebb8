/*
 * Checks how _wtoi, _wtoi64 and _wtof read a number from the front of wide text: parsing stops at
 * the first character that does not fit, and text without a number, or a null pointer, gives 0.
 */
#include <gtest/gtest.h>

#include <climits>

#include "WinCrt.h"

namespace {

// Values out of range stop at INT_MAX or INT_MIN. The ideographic space U+3000 is not skipped as a
// blank.
TEST(WinCrt, WtoiTakesTheLeadingNumber) {
  const struct {
    const wchar_t* text;
    int expected;
  } cases[] = {
      {L"42", 42},         {L"  \t42", 42}, {L"-7", -7},      {L"+3", 3},
      {L"3~5", 3},         {L"", 0},        {L"abc", 0},      {L"- 3", 0},
      {L"+-3", 0},         {L"12abc", 12},  {L"1.9", 1},      {L"007", 7},
      {L"99999999999", INT_MAX}, {L"-99999999999", INT_MIN}, {L"\u3000" L"5", 0}, {nullptr, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(_wtoi(c.text), c.expected) << (c.text ? "" : "null");
  // Below INT_MIN, so a 32-bit parse could not return it.
  EXPECT_EQ(_wtoi64(L"-9000000000"), -9000000000LL);
}

// An exponent counts only when digits follow, so "1e+" is 1. Unlike strtod, this takes no "inf",
// "nan" or hexadecimal.
TEST(WinCrt, WtofTakesTheLeadingDecimalInTheCLocale) {
  const struct {
    const wchar_t* text;
    double expected;
  } cases[] = {
      {L"1.5", 1.5},     {L" \t-2.25", -2.25}, {L"+.5", 0.5},    {L"3~5", 3},     {L"-2.5e2", -250},
      {L"1E-3x", 0.001}, {L"1e", 1},           {L"1e+", 1},      {L"5.", 5},      {L"", 0},
      {L"abc", 0},       {L".", 0},            {L"-", 0},        {L"1,5", 1},     {L"inf", 0},
      {L"nan", 0},       {L"0x10", 0},         {L"1.5.5", 1.5},  {nullptr, 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(_wtof(c.text), c.expected) << (c.text ? "" : "null");
}

}  // namespace
