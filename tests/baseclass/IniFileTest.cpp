/*
 * Checks how an INI value is found, from the bytes of the file to the text handed back. The
 * IniFileTest cases go through ReadIniFileInfo and a real file in the fixture's temporary folder,
 * while the IniReader cases call the decoding and the lookup directly on strings. ReadIniFileInfo
 * answers with the length of the value and overwrites the output text even when nothing is found,
 * so a missing key and an empty value look alike to its caller.
 */
#include <gtest/gtest.h>

#include <string>

#include "IniReader.h"
#include "KtMfcFun.h"
#include "TempFolder.h"

using testsupport::TempFolder;
#include "TextCodec.h"

namespace {

// Each line carries one edge case: a blank before the equals sign, blanks around the line, quotes,
// a repeated key, a commented key. lcxzListData stands in two sections, so a lookup that ignored
// sections would show.
const char kConstData[] =
    "; option lists of the floor settings\r\n"
    "[ListData]\r\n"
    "lcxzListData=1;2;3\r\n"
    "TQDListData =C15;C20;C25\r\n"
    "ZDJListData=error\r\n"
    "SJDJListData=\r\n"
    ";KZDJListData=commented out\r\n"
    "  GJLXListData = HPB300;HRB335  \r\n"
    "bflListData=\"25%;50%\"\r\n"
    "bflListData=second\r\n"
    "[301|0|GJLX]\r\n"
    "CheckReg11=rule11\r\n"
    "[other]\r\n"
    "lcxzListData=other section\r\n";

class IniFileTest : public ::testing::Test {
 protected:
  CString Path(const std::string& name) const { return CString::FromUtf8((folder_.path() / name).string()); }
  CString Write(const std::string& name, const std::string& bytes) const {
    folder_.Write(name, bytes);
    return Path(name);
  }
  TempFolder folder_;
};

struct Lookup {
  const wchar_t* section;
  const wchar_t* key;
  const wchar_t* value;  // null: missing
};

TEST_F(IniFileTest, LooksUpSectionsAndKeys) {
  const CString path = Write("constdata.ini", kConstData);
  const Lookup lookups[] = {
      {L"ListData", L"lcxzListData", L"1;2;3"},
      {L"listdata", L"LCXZLISTDATA", L"1;2;3"},        // no regard to case
      {L"ListData", L"TQDListData ", L"C15;C20;C25"},  // the blank is part of the key
      {L"ListData", L"ZDJListData", L"error"},         // callers treat "error" as missing
      {L"ListData", L"SJDJListData", L""},
      {L"ListData", L"KZDJListData", nullptr},         // a comment is no key
      {L"ListData", L"GJLXListData", L"HPB300;HRB335"},
      {L"ListData", L"bflListData", L"25%;50%"},       // quotes dropped, first one wins
      {L" 301|0|GJLX ", L"CheckReg11", L"rule11"},
      {L"301|0|GJLX", L"CheckReg", nullptr},
      {L"301|0|GJLX", L"lcxzListData", nullptr},       // keys belong to their section
      {L"Other", L"lcxzListData", L"other section"},
      {L"missing", L"lcxzListData", nullptr},
      {L"ListData", L"", nullptr},
  };
  for (const Lookup& l : lookups) {
    // Starting from junk proves that a failed lookup empties the text instead of leaving it alone.
    CString value = L"junk";
    const int result = KtMfc::Fun::ReadIniFileInfo(l.section, l.key, value, path);
    const std::wstring label = std::wstring(l.section) + L"/" + l.key;
    EXPECT_EQ(value, CString(l.value ? l.value : L"")) << testing::PrintToString(label);
    // The result counts characters: "1;2;3" gives 5, a missing key 0.
    EXPECT_EQ(result, value.GetLength()) << testing::PrintToString(label);
  }
}

TEST_F(IniFileTest, AKeyEndingInABlankIsNotFoundWithoutIt) {
  // Blanks count in one direction only. The table above finds "GJLXListData =" without asking for
  // the blank, but a request that ends in a blank needs one in the file, and here there is none.
  const CString path = Write("plain.ini", "[ListData]\nTQDListData=C15\n");
  CString value = L"junk";
  EXPECT_EQ(KtMfc::Fun::ReadIniFileInfo(L"ListData", L"TQDListData ", value, path), 0);
  EXPECT_EQ(value, CString(L""));
  EXPECT_EQ(KtMfc::Fun::ReadIniFileInfo(L"ListData", L"TQDListData", value, path), 3);
}

TEST_F(IniFileTest, MissingFileGivesEmptyText) {
  CString value = L"junk";
  EXPECT_EQ(KtMfc::Fun::ReadIniFileInfo(L"ListData", L"lcxzListData", value, Path("none.ini")), 0);
  EXPECT_TRUE(value.IsEmpty());
  // A folder in place of a file must also end as not found, as must a path whose folder part is
  // empty.
  EXPECT_EQ(KtMfc::Fun::ReadIniFileInfo(L"ListData", L"lcxzListData", value, CString::FromUtf8(folder_.path().string())), 0);
  EXPECT_EQ(KtMfc::Fun::ReadIniFileInfo(L"ListData", L"lcxzListData", value, L"\\ComParamsSet.ini"), 0);
}

TEST_F(IniFileTest, AcceptsBackslashesInThePath) {
  Write("constdata.ini", kConstData);
  CString path = Path("constdata.ini");
  path.Replace(L'/', L'\\');
  CString value;
  EXPECT_EQ(KtMfc::Fun::ReadIniFileInfo(L"ListData", L"lcxzListData", value, path), 5);
  EXPECT_EQ(value, CString(L"1;2;3"));
}

TEST_F(IniFileTest, ReadsEachEncoding) {
  const std::wstring text = L"[钢筋|0]\r\n提示=直径不能为零\r\n";
  const std::string utf8 = textcodec::WideToUtf8(text);
  // All four hold the same text. The second and third start with a byte order mark; the first and
  // last have none and must be told apart by whether the bytes form valid UTF-8.
  const std::string files[] = {
      utf8,
      "\xEF\xBB\xBF" + utf8,
      "\xFF\xFE" + textcodec::WideToUtf16LEBytes(text),
      // the same text in GB18030
      "[\xB8\xD6\xBD\xEE|0]\r\n\xCC\xE1\xCA\xBE=\xD6\xB1\xBE\xB6\xB2\xBB\xC4\xDC\xCE\xAA\xC1\xE3\r\n",
  };
  int n = 0;
  for (const std::string& bytes : files) {
    const CString path = Write("enc" + std::to_string(n++) + ".ini", bytes);
    CString value;
    // The count is 6 in every encoding because it is taken after decoding. n has already moved on,
    // so the message uses n - 1.
    EXPECT_EQ(KtMfc::Fun::ReadIniFileInfo(L"钢筋|0", L"提示", value, path), 6) << "file " << n - 1;
    EXPECT_EQ(value, CString(L"直径不能为零")) << "file " << n - 1;
  }
}

TEST(IniReader, TellsTheEncodingFromTheBytes) {
  EXPECT_EQ(baseclass::DecodeIniBytes(""), L"");
  // The literal is split because "a" is a hex digit and would otherwise be read as part of the
  // \xBF escape.
  EXPECT_EQ(baseclass::DecodeIniBytes("\xEF\xBB\xBF" "a"), L"a");
  // The length 6 is the mark plus two 2-byte units; it is needed because the text contains zero
  // bytes.
  EXPECT_EQ(baseclass::DecodeIniBytes(std::string("\xFF\xFE" "a\0b\0", 6)), L"ab");
  EXPECT_EQ(baseclass::DecodeIniBytes("\xE9\x92\xA2"), L"钢");  // valid UTF-8
  EXPECT_EQ(baseclass::DecodeIniBytes("\xB8\xD6"), L"钢");      // not UTF-8: GB18030
  // An encoded surrogate is no UTF-8, so it never comes through as one.
  EXPECT_EQ(baseclass::DecodeIniBytes("\xED\xA0\x80").find(wchar_t(0xD800)), std::wstring::npos);
}

TEST(IniReader, HandlesLoneCarriageReturnsAndUnclosedSections) {
  std::wstring value;
  // A lone carriage return ends a line, so this text has four lines. "[b" has no closing bracket
  // and opens no section b.
  EXPECT_TRUE(baseclass::FindIniValue(L"[a]\rk=1\r[b\rk=2", L"a", L"k", value));
  EXPECT_EQ(value, L"1");
  EXPECT_FALSE(baseclass::FindIniValue(L"[a]\rk=1\r[b\rk=2", L"b", L"k", value));
  EXPECT_FALSE(baseclass::FindIniValue(L"k=1", L"", L"k", value));  // no section yet
}

}  // namespace
