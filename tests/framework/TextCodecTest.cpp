// The codec's one policy, case by case, in each direction.
#include <gtest/gtest.h>

#include <string>

#include "TextCodec.h"

namespace {

// Puts one code point into one wchar_t, which needs a 32-bit wchar_t for values such as 0x10FFFF.
// It also builds text that no literal may hold, such as surrogates and numbers above the Unicode
// range.
std::wstring Wide(std::initializer_list<unsigned> points) {
  std::wstring out;
  for (unsigned p : points) out += static_cast<wchar_t>(p);
  return out;
}

// One U+FFFD stands for each longest piece that could have begun a valid sequence. In the first
// case F1 80 80, E1 80 and C2 are three such pieces, giving three replacements before "b". In the
// overlong E0 80 AF the byte 80 may not follow E0, so nothing joins up and three bytes give three
// replacements.
TEST(TextCodec, ReplacesEachMaximalIllFormedSubpartOfUtf8) {
  const struct {
    const char* name;
    std::string bytes;
    std::wstring expected;
  } cases[] = {
      // The example of the Unicode Standard's recommended practice.
      {"standard example", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
       L"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
      {"stray byte", "a\xFF" "b", L"a\uFFFDb"},
      {"cut at the end", "\xE6\xA2", L"\uFFFD"},
      {"cut before ASCII", "\xE6" "a", L"\uFFFDa"},
      {"cut four-byte", "\xF0\x9F\x98" "x", L"\uFFFDx"},
      {"overlong two-byte", "\xC0\xAF", L"\uFFFD\uFFFD"},
      {"overlong three-byte", "\xE0\x80\xAF", L"\uFFFD\uFFFD\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"lead F5", "\xF5\x80", L"\uFFFD\uFFFD"},
      {"largest scalar", "\xF4\x8F\xBF\xBF", Wide({0x10FFFF})},
      {"last before surrogates", "\xED\x9F\xBF", Wide({0xD7FF})},
      {"U+FFFF stays", "\xEF\xBF\xBF", Wide({0xFFFF})},
      {"NUL stays", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
      {"long ASCII then bad", std::string(20, 'x') + "\x80" + std::string(9, 'y'),
       std::wstring(20, L'x') + L"\uFFFD" + std::wstring(9, L'y')},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(textcodec::Utf8ToWide(c.bytes), c.expected) << c.name;
    // The expected answer is derived from a round trip: well-formed bytes come back unchanged,
    // while a replaced piece comes back as EF BF BD and differs.
    EXPECT_EQ(textcodec::IsUtf8(c.bytes), textcodec::WideToUtf8(c.expected) == c.bytes) << c.name;
    // Straight to UTF-16 the same characters come out.
    std::string le(textcodec::Utf16Length(std::string_view(c.bytes)) * 2, '\0');
    // The function gets no buffer size, so the length must be computed first, at two bytes a unit.
    // U+10FFFF needs two units and thus four bytes.
    textcodec::Utf8ToUtf16LEBytes(c.bytes, reinterpret_cast<unsigned char*>(le.data()));
    EXPECT_EQ(le, textcodec::WideToUtf16LEBytes(c.expected)) << c.name;
  }
}

// In wide text an element is a whole character, so D800 followed by DC00 is not joined as it would
// be in UTF-16. Both are replaced separately, and seven elements stay seven.
TEST(TextCodec, WideTextWithoutAScalarValueIsWrittenAsReplacements) {
  const std::wstring text = Wide({'a', 0xD800, 0xDC00, 0xDFFF, 0x110000, 0x7FFFFFFF, 'b'});
  const std::wstring expected = Wide({'a', 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 'b'});
  EXPECT_EQ(textcodec::Utf8ToWide(textcodec::WideToUtf8(text)), expected);
  EXPECT_EQ(textcodec::WideToUtf8(text), textcodec::WideToUtf8(expected));
  EXPECT_EQ(textcodec::WideToUtf16(text), textcodec::WideToUtf16(expected));
  // Each replacement is a single UTF-16 unit, so the length equals the element count.
  EXPECT_EQ(textcodec::Utf16Length(text), expected.size());
  std::string appended = "x";
  textcodec::AppendUtf8(appended, text);
  EXPECT_EQ(appended, "x" + textcodec::WideToUtf8(expected));
}

// A lead unit joins only the trail directly after it. D83D DE00 gives 0x10000 + 0x3D * 0x400 +
// 0x200 = 0x1F600. With two leads and a trail, the first lead is replaced and the second pairs up
// to U+10000.
TEST(TextCodec, JoinsSurrogatePairsAndReplacesLoneUnitsOfUtf16) {
  const struct {
    const char* name;
    std::u16string units;
    std::wstring expected;
  } cases[] = {
      {"pair", u"\xD83D\xDE00", Wide({0x1F600})},
      {"lone lead", u"a\xD800" u"b", L"a\uFFFDb"},
      {"lone trail", u"a\xDC00" u"b", L"a\uFFFDb"},
      {"lead at the end", u"a\xD800", L"a\uFFFD"},
      {"two leads then a trail", u"\xD800\xD800\xDC00", Wide({0xFFFD, 0x10000})},
      {"trail then lead", u"\xDC00\xD800", L"\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(textcodec::Utf16ToWide(c.units.data(), c.units.size()), c.expected) << c.name;
    std::string le;
    for (char16_t u : c.units) {
      // Low byte first, so D83D is written as 3D D8 whatever the byte order of the machine.
      le += static_cast<char>(u & 0xFF);
      le += static_cast<char>(u >> 8);
    }
    le += 'z';  // an odd trailing byte is no unit
    EXPECT_EQ(textcodec::Utf16LEBytesToWide(reinterpret_cast<const unsigned char*>(le.data()), le.size()),
              c.expected)
        << c.name;
  }
}

TEST(TextCodec, CodePagesReplaceWhatDoesNotConvert) {
  EXPECT_EQ(textcodec::CodePageToWide("\xB8\xD6" "a", "GB18030"), L"钢a");
  // B8 opens a two-byte character, as in the line above, but its second byte is absent.
  EXPECT_EQ(textcodec::CodePageToWide("a\xB8", "GB18030"), L"a\uFFFD");    // cut at the end
  EXPECT_EQ(textcodec::CodePageToWide("a\xFF" "b", "GB18030"), L"a\uFFFDb");
  // With an unknown page ASCII still passes and other bytes are replaced; the call does not fail.
  EXPECT_EQ(textcodec::CodePageToWide("a\xE9", "no-such-page"), L"a\uFFFD");
}

TEST(TextCodec, TheCodePageSettingRestoresItsDefault) {
  textcodec::SetSystemCodePage("CP1252");
  EXPECT_STREQ(textcodec::SystemCodePage(), "CP1252");
  // Null restores the default. The setting outlives the call, so a test that changes it has to put
  // it back.
  textcodec::SetSystemCodePage(nullptr);
  EXPECT_STREQ(textcodec::SystemCodePage(), "GB18030");
}

}  // namespace
