#include <gtest/gtest.h>

#include <vector>

#include "KtMfcFun.h"
#include "PrintCase.h"

namespace {

struct SplitCase {
  const wchar_t* text;
  const wchar_t* separator;
  std::vector<std::wstring> pieces;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << CaseText(c.text) << " at " << CaseText(c.separator); }

std::vector<std::wstring> Pieces(const CStringArray& array) {
  std::vector<std::wstring> out;
  for (const CString& piece : array) out.push_back(piece.str());
  return out;
}

class SplitCStringTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCStringTest, GivesThePiecesBetweenSeparators) {
  const SplitCase& c = GetParam();
  CStringArray array;
  array.Add(L"left over");  // the split replaces what was there
  KtMfc::Fun::SplitCString(c.text, array, CString(c.separator));
  EXPECT_EQ(Pieces(array), c.pieces);

  if (std::wcslen(c.separator) == 1) {
    CStringArray byChar;
    byChar.Add(L"left over");
    KtMfc::Fun::SplitCString(c.text, byChar, c.separator[0]);
    EXPECT_EQ(Pieces(byChar), c.pieces);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCStringTest,
    ::testing::Values(
        SplitCase{L"X,,Z;", L",", {L"X", L"", L"Z;"}},           // inner empty piece kept
        SplitCase{L"a|b|", L"|", {L"a", L"b"}},                 // trailing separator: no last piece
        SplitCase{L"a,,", L",", {L"a", L""}},                   // only the very last piece is dropped
        SplitCase{L",a", L",", {L"", L"a"}},                    // separator at the start
        SplitCase{L",", L",", {L""}},
        SplitCase{L"", L",", {}},                               // empty text: no piece
        SplitCase{L"abc", L",", {L"abc"}},
        SplitCase{L"0,0,0;500,0,0;", L";", {L"0,0,0", L"500,0,0"}},
        SplitCase{L"2~5", L"~", {L"2", L"5"}},
        SplitCase{L"层1|层2", L"|", {L"层1", L"层2"}},
        SplitCase{L"a||b||c", L"||", {L"a", L"b", L"c"}},       // text separator
        SplitCase{L"a||", L"||", {L"a"}},
        SplitCase{L"a|b", L"||", {L"a|b"}},
        SplitCase{L"a|||b", L"||", {L"a", L"|b"}},
        SplitCase{L"abc", L"", {L"abc"}}));                     // empty separator: text whole

// The array is cleared before the pieces go in, so a text or separator that is
// one of its own elements must still be read whole.
TEST(SplitCStringInPlace, SplitsOneOfTheArraysOwnElements) {
  CStringArray array;
  array.Add(L"0,0,0;500,0,0;");
  array.Add(L";");
  KtMfc::Fun::SplitCString(array[0], array, array[1]);
  EXPECT_EQ(Pieces(array), (std::vector<std::wstring>{L"0,0,0", L"500,0,0"}));

  KtMfc::Fun::SplitCString(array[1], array, L',');
  EXPECT_EQ(Pieces(array), (std::vector<std::wstring>{L"500", L"0", L"0"}));

  array.Add(L"<>");
  array.Add(L"first<>second<>third");
  KtMfc::Fun::SplitCString(array[4], array, CString(L"<>"));
  EXPECT_EQ(Pieces(array), (std::vector<std::wstring>{L"first", L"second", L"third"}));
}

}  // namespace
