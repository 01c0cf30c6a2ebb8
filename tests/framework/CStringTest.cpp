/*
 * Checks a wide string class: comparison, searching, slicing, editing, trimming, joining and
 * conversion to and from encoded bytes. Most tests build a table of results beside the expected
 * values, then compare them in a loop that names the failing case. Out-of-range positions and null
 * pointers get defined results throughout, though searching refuses a negative start where slicing
 * and editing clamp it. The conversion tests first send text through each encoding and back, then
 * feed in malformed input.
 */
#include <gtest/gtest.h>

#include <string>

#include "CString.h"
#include "TextCodec.h"

namespace {

TEST(CString, CompareNoCaseFoldsAsciiAndKeepsCjkExact) {
  const struct {
    const wchar_t* a;
    const wchar_t* b;
    int expected;
  } cases[] = {
      {L"ZHU", L"zhu", 0},
      {L"梁Kl", L"梁kL", 0},
      {L"梁", L"柱", 1},  // by code point: U+6881 after U+67F1
      {L"", L"", 0},
      {L"a", L"", 1},
      {L"Ａ", L"ａ", -1},  // full-width letters are not folded
      {L"abc", L"ABD", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CString(c.a).CompareNoCase(c.b), c.expected) << CString(c.a).ToUtf8() << " vs " << CString(c.b).ToUtf8();
    // Swapping the operands must flip the sign. Results are exactly -1, 0 or 1, so negating the
    // expected value is enough.
    EXPECT_EQ(CString(c.b).CompareNoCase(c.a), -c.expected);
  }
  // A null pointer compares like an empty string, so any text is greater.
  EXPECT_EQ(CString(L"abc").CompareNoCase(nullptr), 1);
  EXPECT_TRUE(CString(L"梁") == L"梁");
  EXPECT_FALSE(CString(L"A") == L"a");
}

TEST(CString, FindEdgeCases) {
  // The commas are at 1, 3 and 4 and the length is 6. A start equal to the length finds nothing,
  // and so does a negative one. From 4 only one comma is left, so the pair is not found.
  const CString s(L"a,b,,c");
  const struct {
    int got;
    int expected;
  } cases[] = {
      {s.Find(L','), 1},
      {s.Find(L',', 2), 3},
      {s.Find(L',', 5), -1},
      {s.Find(L',', 6), -1},
      {s.Find(L',', -1), -1},
      {s.Find(L",,"), 3},
      {s.Find(L",,", 4), -1},
      {s.Find(L"c", 5), 5},
      {s.Find(L"x"), -1},
      {s.Find(static_cast<const wchar_t*>(nullptr)), -1},
      {s.ReverseFind(L','), 4},
      {s.ReverseFind(L'x'), -1},
      {CString().Find(L'a'), -1},
      {CString(L"钢筋HRB400").Find(L"HRB"), 2},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST(CString, SubstringsClampTheirArguments) {
  const CString s(L"abcdef");
  // A negative start moves to 0 without shortening the count, so Mid(-3, 2) gives "ab". A negative
  // count gives an empty string, and so does a start at or past the end.
  const struct {
    CString got;
    const wchar_t* expected;
  } cases[] = {
      {s.Left(2), L"ab"},   {s.Left(-1), L""},   {s.Left(99), L"abcdef"}, {s.Mid(2), L"cdef"},
      {s.Mid(2, 2), L"cd"}, {s.Mid(5, 9), L"f"}, {s.Mid(6), L""},         {s.Mid(9, 1), L""},
      {s.Mid(-3, 2), L"ab"}, {s.Mid(1, -1), L""}, {s.Right(2), L"ef"},     {s.Right(0), L""},
      {s.Right(99), L"abcdef"}, {CString().Mid(0, 1), L""},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
  // Reading at the length or at a negative index yields a null character instead of throwing.
  EXPECT_EQ(s.GetAt(6), L'\0');
  EXPECT_EQ(s.GetAt(-1), L'\0');
  EXPECT_EQ(s.GetAt(5), L'f');
}

TEST(CString, InsertAndDeleteClampTheirArguments) {
  // Starts from a fresh string on each call and checks that the returned value is the new length.
  auto deleted = [](int index, int count) {
    CString s(L"abcdef");
    const int length = s.Delete(index, count);
    EXPECT_EQ(length, s.GetLength());
    return s;
  };
  auto inserted = [](int index, const wchar_t* text) {
    CString s(L"abc");
    const int length = s.Insert(index, text);
    EXPECT_EQ(length, s.GetLength());
    return s;
  };
  // Deleting at -1 with count 2 removes "ab", since the count is not reduced by the clamping. An
  // insert position past the end appends.
  const struct {
    CString got;
    const wchar_t* expected;
  } cases[] = {
      {deleted(1, 2), L"adef"}, {deleted(4, 9), L"abcd"}, {deleted(6, 1), L"abcdef"}, {deleted(2, 0), L"abcdef"},
      {deleted(2, -1), L"abcdef"}, {deleted(-1, 2), L"cdef"},  // a negative index counts from 0
      {inserted(1, L"xy"), L"axybc"}, {inserted(-5, L"x"), L"xabc"}, {inserted(9, L"x"), L"abcx"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST(CString, TrimWhiteSpaceCharactersAndSets) {
  // A text argument is a set of characters, not a suffix: trimming "ab" from the right of "abcab"
  // removes b, then a, and stops at c. An empty set removes nothing. The ideographic space U+3000
  // counts as white space.
  const struct {
    CString got;
    const wchar_t* expected;
  } cases[] = {
      {CString(L" \t a b \r\n").Trim(), L"a b"},
      {CString(L"\u3000全角\u3000").Trim(), L"全角"},
      {CString(L"   ").Trim(), L""},
      {CString(L"  x ").TrimLeft(), L"x "},
      {CString(L"  x ").TrimRight(), L"  x"},
      {CString(L"xxaxx").Trim(L'x'), L"a"},
      {CString(L"xxaxx").TrimLeft(L'x'), L"axx"},
      {CString(L"0.500").TrimRight(L'0'), L"0.5"},
      {CString(L";,a,b;,").Trim(L",;"), L"a,b"},
      {CString(L"abcab").TrimRight(L"ab"), L"abc"},
      {CString(L"abc").TrimRight(L""), L"abc"},
      {CString(L"aaa").TrimLeft(L"a"), L""},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST(CString, ReplaceAndCase) {
  CString s(L"a..b..c");
  // The return value is the number of replacements.
  EXPECT_EQ(s.Replace(L"..", L"."), 2);
  EXPECT_EQ(s, L"a.b.c");
  // An empty search text matches nothing, so the string stays as it was.
  EXPECT_EQ(s.Replace(L"", L"x"), 0);
  EXPECT_EQ(s.Replace(L'.', L'|'), 2);
  EXPECT_EQ(s, L"a|b|c");
  // A null replacement deletes each match.
  EXPECT_EQ(s.Replace(L"|", nullptr), 2);
  EXPECT_EQ(s, L"abc");
  CString grow(L"aa");
  EXPECT_EQ(grow.Replace(L"a", L"aa"), 2);  // replacements are not rescanned
  EXPECT_EQ(grow, L"aaaa");
  CString mixed(L"Hrb400梁a");
  // Works on a copy because MakeUpper changes the string it is called on, and mixed is needed
  // again below.
  EXPECT_EQ(CString(mixed).MakeUpper(), L"HRB400梁A");
  EXPECT_EQ(CString(mixed).MakeLower(), L"hrb400梁a");
}

TEST(CString, ConcatenationAndComparisons) {
  CString s = CString(L"a") + L"b" + L'c' + CString(L"d");
  s += L"e";
  s += L'f';
  EXPECT_EQ(s, L"abcdef");
  // Here the left operand is a plain literal, not a CString.
  EXPECT_EQ(L"x" + s.Left(1), L"xa");
  EXPECT_TRUE(CString(L"a") < CString(L"b"));
  EXPECT_EQ(CString(L"b").Compare(L"a"), 1);
  EXPECT_EQ(CString(L"a").Compare(nullptr), 1);
  EXPECT_TRUE(CString(static_cast<const wchar_t*>(nullptr)).IsEmpty());
  // A character with a count repeats it, while a text with a count keeps that many leading
  // characters.
  EXPECT_EQ(CString(L'-', 3), L"---");
  EXPECT_EQ(CString(L"abc", 2), L"ab");
}

TEST(CString, Utf8AndUtf16RoundTrips) {
  // The last text holds encoding limits: U+07FF is the last two-byte UTF-8 character, U+0800 the
  // first of three bytes, and U+FFFF the last that fits one UTF-16 unit.
  const CString texts[] = {CString(), CString(L"ascii"), CString(L"钢筋直径"), CString(L"\U00020000\U0001F600x"),
                           CString(L"\u00e9\u07ff\u0800\uffff")};
  for (const auto& t : texts) {
    EXPECT_EQ(CString::FromUtf8(t.ToUtf8()), t);
    const std::u16string units = t.ToUtf16();
    EXPECT_EQ(CString::FromUtf16(units.data(), units.size()), t);
    const std::string le = textcodec::WideToUtf16LEBytes(t.str());
    EXPECT_EQ(textcodec::Utf16LEBytesToWide(reinterpret_cast<const unsigned char*>(le.data()), le.size()), t.str());
  }
  // Above the BMP: four UTF-8 bytes, a surrogate pair in UTF-16.
  const CString emoji(L"\U0001F600");
  // One wide character holds the whole code point, so the length is 1. For UTF-16, 0x1F600 -
  // 0x10000 = 0xF600, whose upper ten bits 0x3D give D83D and lower ten bits 0x200 give DE00.
  EXPECT_EQ(emoji.GetLength(), 1);
  EXPECT_EQ(emoji.ToUtf8(), "\xF0\x9F\x98\x80");
  EXPECT_EQ(emoji.ToUtf16(), std::u16string(u"\xD83D\xDE00"));
}

TEST(CString, MalformedBytesBecomeReplacementCharacters) {
  // Some literals are split because a hex escape takes in every hex digit that follows: "\xE6a"
  // would be read as one escape. A cut sequence yields one replacement character, while bytes that
  // cannot form a valid sequence are each replaced separately.
  const struct {
    std::string utf8;
    const wchar_t* expected;
  } cases[] = {
      {"a\xFF" "b", L"a\uFFFDb"},
      {"\xE6\xA2", L"\uFFFD"},       // cut sequence
      {"\xE6" "a", L"\uFFFDa"},       // the next character survives
      {"\xC0\x80", L"\uFFFD\uFFFD"},            // overlong: neither byte begins a character
      {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(CString::FromUtf8(c.utf8), c.expected);
  // A high surrogate without its partner is replaced alone, and the b after it is kept.
  const char16_t lone[] = {u'a', 0xD800, u'b'};
  EXPECT_EQ(CString::FromUtf16(lone, 3), L"a\uFFFDb");
  EXPECT_EQ(textcodec::CodePageToWide("\xB8\xD6" "a", "GB18030"), L"钢a");
}

}  // namespace
