// One stored text reads back the same by every path it can take: a data-set
// cell, a cursor bind and read, a set filled from the file, the archive, the
// XML form, the packed form and an ini file. Texts without a Unicode form (a
// lone surrogate, bytes that are no UTF-8) come back with U+FFFD in the same
// places whichever way they went.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CArchive.h"
#include "CKT_StorageDataSet.h"
#include "CMemFile.h"
#include "KTSQLBaseCtrl.h"
#include "KTSQLTableCtrl.h"
#include "KtMfcFun.h"
#include "NDbDataSet.h"
#include "SqlTestDb.h"
#include "TextCodec.h"

namespace {

std::wstring Wide(std::initializer_list<unsigned> points) {
  std::wstring out;
  for (unsigned p : points) out += static_cast<wchar_t>(p);
  return out;
}

std::string HexOf(const std::string& bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    out += kHex[c >> 4];
    out += kHex[c & 15];
  }
  return out;
}

class TextPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    db_.Exec("create table t(id integer primary key, s text)");
    ASSERT_TRUE(handle_.ConnectSQLDataBase(db_.WidePath().c_str()));
  }

  // The one-field set holding the rows of t.
  std::unique_ptr<CKT_StorageDataSet> Filled() {
    auto set = std::make_unique<CKT_StorageDataSet>();
    set->AddField(L"s", FieldType_Text, 0);
    EXPECT_TRUE(handle_.GetDataSet(L"select s from t order by id", set.get()));
    return set;
  }

  // Every text of t read by a cursor.
  std::vector<CString> ByCursor() {
    CKTSQLTableCtrl* raw = nullptr;
    EXPECT_TRUE(handle_.GetSQLTableCtrl(L"select s from t order by id", raw));
    std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
    std::vector<CString> out;
    while (cursor && cursor->TableNextRow()) {
      CString value;
      cursor->GetAsString(0, value);
      out.push_back(value);
    }
    return out;
  }

  static CString ThroughXml(const CKT_StorageDataSet& set, int row) {
    CString xml;
    EXPECT_EQ(set.SaveDataSetXMLBuf(xml), 1);
    NDbDataSet back;
    EXPECT_EQ(back.LoadDataSetXMLBuf(xml, 0), 1);
    return back.GetAsString(0, row);
  }

  static CString ThroughPacked(const CKT_StorageDataSet& set, int row) {
    BYTE* buffer = nullptr;
    long length = 0;
    EXPECT_EQ(set.DataSet2Buffer(buffer, length), 1);
    std::unique_ptr<BYTE[]> owned(buffer);
    CKT_StorageDataSet back;
    EXPECT_EQ(back.Buffer2DataSet(buffer, length, 0), 1);
    return back.GetAsString(0, row);
  }

  static CString ThroughArchive(const CString& text) {
    CMemFile file(1024);
    {
      CArchive out(&file, CArchive::store, 4096);
      out << text;
      out.Close();
    }
    file.SeekToBegin();
    CArchive in(&file, CArchive::load, 4096);
    CString back;
    in >> back;
    return back;
  }

  CString ThroughIni(const std::string& fileBytes) {
    const auto path = db_.Folder() + "/codec.ini";
    FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_TRUE(f);
    std::fwrite(fileBytes.data(), 1, fileBytes.size(), f);
    std::fclose(f);
    CString value;
    KtMfc::Fun::ReadIniFileInfo(L"s", L"k", value, CString::FromUtf8(path));
    return value;
  }

  sqltest::TempDb db_;
  CKTSQLBaseCtrl handle_;
};

TEST_F(TextPaths, WideTextWithoutAUnicodeFormReadsBackTheSameByEveryPath) {
  const std::wstring cases[] = {
      Wide({'a', 0xD800, 'b'}),          // lone lead surrogate
      Wide({0xDFFF}),                    // lone trail surrogate
      Wide({'x', 0xD83D, 0xDE00, 'y'}),  // a UTF-16 pair as two wide characters
      Wide({0x110000, 0x4E2D}),          // beyond U+10FFFF
      L"钢筋\U0001F600\r\n\t",            // well-formed: unchanged everywhere
  };
  int id = 0;
  for (const std::wstring& text : cases) {
    const std::wstring expected = textcodec::Utf8ToWide(textcodec::WideToUtf8(text));
    SCOPED_TRACE(textcodec::WideToUtf8(expected));
    // A data-set cell, and its raw UTF-16 bytes set on another text cell.
    CKT_StorageDataSet set;
    set.AddField(L"s", FieldType_Text, 0);
    set.AddField(L"copy", FieldType_Text, 0);
    const int row = set.InsertRow(0);
    set.SetAsString(0, row, CString(text));
    EXPECT_EQ(set.GetAsString(0, row).str(), expected) << "data set";
    BYTE* raw = nullptr;
    long length = 0;
    ASSERT_EQ(set.GetBlob(0, row, raw, length), 1);
    std::unique_ptr<BYTE[]> owned(raw);
    set.SetBlob(1, row, raw, length);
    EXPECT_EQ(set.GetAsString(1, row).str(), expected) << "raw cell bytes";
    // A cursor bind, read back by a cursor and by a filled set.
    CKTSQLTableCtrl* cursor = nullptr;
    ASSERT_TRUE(handle_.GetSQLTableCtrl(L"insert into t(id, s) values(?, ?)", cursor));
    std::unique_ptr<CKTSQLTableCtrl> insert(cursor);
    insert->BindAsInterger(1, ++id);
    insert->BindAsString(2, CString(text));
    ASSERT_EQ(insert->Update(), 1);
    EXPECT_EQ(ByCursor().back().str(), expected) << "cursor";
    const auto filled = Filled();
    EXPECT_EQ(filled->GetAsString(0, id).str(), expected) << "filled set";
    // The stored forms.
    EXPECT_EQ(ThroughArchive(CString(text)).str(), expected) << "archive";
    EXPECT_EQ(ThroughXml(set, row).str(), expected) << "XML";
    EXPECT_EQ(ThroughPacked(set, row).str(), expected) << "packed";
  }
}

TEST_F(TextPaths, BytesThatAreNoUtf8ReadBackTheSameByEveryPath) {
  const std::string cases[] = {
      "a\xFF" "b",          // a stray byte
      "\xED\xA0\x80" "z",   // an encoded surrogate
      "x\xE6\xA2",          // cut at the end
      "\xC0\xAF\xF4\x90\x80\x80",  // overlong, then above U+10FFFF
  };
  int id = 0;
  for (const std::string& bytes : cases) {
    const std::wstring expected = textcodec::Utf8ToWide(bytes);
    SCOPED_TRACE(HexOf(bytes));
    ASSERT_NE(expected.find(L'\uFFFD'), std::wstring::npos);
    // Stored by another writer as they are.
    db_.Exec("insert into t(id, s) values(" + std::to_string(++id) + ", cast(X'" + HexOf(bytes) + "' as text))");
    EXPECT_EQ(ByCursor().back().str(), expected) << "cursor";
    const auto filled = Filled();
    EXPECT_EQ(filled->GetAsString(0, id).str(), expected) << "filled set";
    EXPECT_EQ(ThroughXml(*filled, id).str(), expected) << "XML";
    EXPECT_EQ(ThroughPacked(*filled, id).str(), expected) << "packed";
    // An ini file marked as UTF-8.
    EXPECT_EQ(ThroughIni("\xEF\xBB\xBF[s]\r\nk=" + bytes + "\r\n").str(), expected) << "ini";
  }
}

TEST_F(TextPaths, LoneUtf16UnitsReadBackTheSameByEveryPath) {
  const std::u16string units = u"a\xD800" u"b\xDC00";
  std::string le;
  for (char16_t u : units) {
    le += static_cast<char>(u & 0xFF);
    le += static_cast<char>(u >> 8);
  }
  const std::wstring expected = L"a\uFFFDb\uFFFD";
  // The archive: a marked text of four units.
  std::string archived = "\xFF\xFE\xFF\x04" + le;
  CMemFile file(reinterpret_cast<BYTE*>(archived.data()), static_cast<UINT>(archived.size()), 0);
  CArchive in(&file, CArchive::load, 4096);
  CString fromArchive;
  in >> fromArchive;
  EXPECT_EQ(fromArchive.str(), expected) << "archive";
  // Raw bytes of a text cell.
  CKT_StorageDataSet set;
  set.AddField(L"s", FieldType_Text, 0);
  const int row = set.InsertRow(0);
  ASSERT_EQ(set.SetBlob(0, row, le.data(), static_cast<long>(le.size())), 1);
  EXPECT_EQ(set.GetAsString(0, row).str(), expected) << "raw cell bytes";
  EXPECT_EQ(ThroughXml(set, row).str(), expected) << "XML";
  EXPECT_EQ(ThroughPacked(set, row).str(), expected) << "packed";
  // An ini file in UTF-16LE.
  const std::string head = textcodec::WideToUtf16LEBytes(L"[s]\r\nk=");
  EXPECT_EQ(ThroughIni("\xFF\xFE" + head + le).str(), expected) << "ini";
}

TEST_F(TextPaths, IniFilesThatAreNoUtf8ReadInTheArchivesCodePage) {
  // "\xE9" is no GB18030 character by itself, and "é" in CP1252: the setting
  // the archive reads single-byte texts in decides for ini files as well.
  const std::string ini = "[s]\r\nk=caf\xE9\r\n";
  std::string archived = "\x04" "caf\xE9";
  auto fromArchive = [&archived] {
    CMemFile file(reinterpret_cast<BYTE*>(archived.data()), static_cast<UINT>(archived.size()), 0);
    CArchive in(&file, CArchive::load, 4096);
    CString text;
    in >> text;
    return text;
  };
  EXPECT_EQ(ThroughIni(ini), CString(L"caf\uFFFD"));
  EXPECT_EQ(fromArchive(), CString(L"caf\uFFFD"));
  textcodec::SetSystemCodePage("CP1252");
  const CString ini1252 = ThroughIni(ini);
  const CString archive1252 = fromArchive();
  textcodec::SetSystemCodePage(nullptr);
  EXPECT_EQ(ini1252, CString(L"café"));
  EXPECT_EQ(archive1252, CString(L"café"));
}

}  // namespace
