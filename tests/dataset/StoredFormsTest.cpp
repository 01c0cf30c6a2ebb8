// The XML and packed forms at sizes and in states a host meets: sets larger
// than the XML library's default limits, sets with a filter on, documents
// with a document type, and what the XML library has to say about bad text.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "CKT_StorageDataSet.h"
#include "NDbDataSet.h"
#include "SinkCapture.h"

namespace {

// A set of `rows` rows, each an id and a text of `chars` characters.
std::unique_ptr<CKT_StorageDataSet> TextRows(int rows, int chars) {
  // Field 0 is the id and field 1 the note. Ids start at 1, as row numbers do, so a row's id
  // equals its number.
  auto set = std::make_unique<CKT_StorageDataSet>();
  set->AddField(L"id", FieldType_Integer, 10);
  set->AddField(L"note", FieldType_Text, 0);
  for (int r = 1; r <= rows; ++r) {
    NDataModelRecord& row = set->AppendLoadedRow();
    row.SetLoadedInteger(0, r);
    // The letter changes from row to row: row 1 is all 'b', row 26 wraps to 'a', and row 11000 is
    // 'c' because 11000 % 26 is 2. A load that slipped by one row would show up in a comparison.
    std::string text(static_cast<std::size_t>(chars), static_cast<char>('a' + r % 26));
    row.SetLoadedText(1, text.data(), text.size());
  }
  return set;
}

TEST(StoredXml, SetsAboveTenMegabytesLoad) {
  // 11,000 rows of 1,000-character texts: 11 MB of text nodes.
  {
    const auto set = TextRows(11000, 1000);
    CString xml;
    ASSERT_EQ(set->SaveDataSetXMLBuf(xml), 1);
    // The notes alone give 11000 * 1000 = 11,000,000 characters, so ids and markup must push the
    // length strictly past that.
    ASSERT_GT(xml.GetLength(), 11 * 1000 * 1000);
    // The capture has to exist before the load, or the check for no diagnostics would miss what
    // the load reports.
    testsupport::SinkCapture capture;
    NDbDataSet back;
    ASSERT_EQ(back.LoadDataSetXMLBuf(xml, 0), 1);
    ASSERT_EQ(back.GetRowCount(), 11000);
    EXPECT_EQ(back.GetAsString(1, 11000), set->GetAsString(1, 11000));
    EXPECT_TRUE(capture.diagnostics.empty());
  }
  // One blob of 5,500,000 bytes: one text node of 11,000,000 hex digits.
  CKT_StorageDataSet set;
  set.AddField(L"data", FieldType_Text, 0);
  set.SetUpdateAsBlobFiled(L"data", 1);
  std::string bytes(5'500'000, '\0');
  // Since 7 is odd, i * 7 passes through all 256 byte values before it repeats, zero and values
  // above 127 included.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  set.AppendLoadedRow().SetLoadedBlob(0, bytes.data(), bytes.size());
  CString xml;
  ASSERT_EQ(set.SaveDataSetXMLBuf(xml), 1);
  NDbDataSet back;
  ASSERT_EQ(back.LoadDataSetXMLBuf(xml, 0), 1);
  ASSERT_EQ(back.GetRowCount(), 1);
  EXPECT_TRUE(back.GetRecord(1)->GetCell(0) == set.GetRecord(1)->GetCell(0));
}

TEST(StoredXml, ADocumentTypeIsRefusedBeforeItsEntitiesAreRead) {
  // Nested entities that would expand to 10^9 characters.
  std::wstring laughs = L"<?xml version=\"1.0\"?><!DOCTYPE dataset [<!ENTITY l0 \"lol\">";
  // Each level refers ten times to the one below: l1 stands for 10 copies of l0, l2 for 100 and l9
  // for 10^9.
  for (int i = 1; i <= 9; ++i) {
    laughs += L"<!ENTITY l" + std::to_wstring(i) + L" \"";
    for (int k = 0; k < 10; ++k) laughs += L"&l" + std::to_wstring(i - 1) + L";";
    laughs += L"\">";
  }
  laughs += L"]><dataset format=\"1\"><fields><f name=\"a\" type=\"1\" size=\"0\"/></fields>"
            L"<rows><r><s>&l9;</s></r></rows></dataset>";
  const wchar_t* external =
      L"<!DOCTYPE dataset SYSTEM \"/etc/passwd\"><dataset format=\"1\"><fields/><rows/></dataset>";
  for (const std::wstring& text : {laughs, std::wstring(external)}) {
    testsupport::SinkCapture capture;
    NDbDataSet set;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(set.LoadDataSetXMLBuf(CString(text), 0), 0);
    // Refusing the text takes almost no time, while expanding l9 would not, so the time limit
    // tells the two apart.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(set.GetRowCount(), 0);
    // This must stop the test on failure, because the next check indexes the first diagnostic.
    ASSERT_EQ(capture.diagnostics.size(), 1u);
    EXPECT_NE(capture.diagnostics[0].message.find(L"document type"), std::wstring::npos)
        << CString(capture.diagnostics[0].message).ToUtf8();
  }
}

TEST(StoredXml, TheXmlLibrarysErrorsGoToTheDiagnosticSink) {
  const wchar_t* bad[] = {
      L"<dataset format=\"1\"><fields></dataset>",  // mismatched tags
      L"<dataset format=\"1\"",                     // cut
      L"<dataset format=\"1\"><fields/><rows/></dataset><more/>",
  };
  for (const wchar_t* text : bad) {
    // Both captures start before the load and stderr is collected in the same pass, since gtest
    // allows one stderr capture at a time.
    testing::internal::CaptureStderr();
    testsupport::SinkCapture capture;
    NDbDataSet set;
    EXPECT_EQ(set.LoadDataSetXMLBuf(text, 0), 0);
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_EQ(stderrText, "");
    // With no diagnostics the loop below would check nothing and pass.
    ASSERT_FALSE(capture.diagnostics.empty()) << CString(text).ToUtf8();
    for (const auto& d : capture.diagnostics) {
      // A search back from position 0 can match only at the start, so this tests for the prefix.
      EXPECT_EQ(d.message.rfind(L"XML", 0), 0u) << CString(d.message).ToUtf8();
      EXPECT_EQ(d.level, 10000);
    }
  }
}

// Rows 1 to 6 with ids 1..6; a filter keeps the even ids in view.
std::unique_ptr<CKT_StorageDataSet> Filtered() {
  // The filter is id <= 3, so ids 1, 2 and 3 stay in view while 4, 5 and 6 go to the filter
  // buffer, three rows on each side.
  auto set = TextRows(6, 3);
  EXPECT_EQ(set->SetFilter(L"id", L"<=", L"3"), 1);
  set->DoFilter();
  EXPECT_EQ(set->GetRowCount(), 3);
  EXPECT_EQ(set->GetRowCount(NDataBuffer_Filter), 3);
  return set;
}

// The sum 1 + 2 + ... + 6 = 21 leaves the row order open. The last check requires that a loaded
// set starts with no rows in its filter buffer. A failed ASSERT here leaves only this helper, and
// the calling test goes on.
void ExpectAllSixIds(const NDataModelDataSet& set) {
  ASSERT_EQ(set.GetRowCount(), 6);
  int sum = 0;
  for (int r = 1; r <= 6; ++r) sum += set.GetAsInteger(0, r);
  EXPECT_EQ(sum, 21);
  EXPECT_EQ(set.GetRowCount(NDataBuffer_Filter), 0);
}

TEST(StoredForms, RowsAFilterHidesAreStoredWithTheOthers) {
  const auto set = Filtered();
  CString xml;
  ASSERT_EQ(set->SaveDataSetXMLBuf(xml), 1);
  NDbDataSet fromXml;
  ASSERT_EQ(fromXml.LoadDataSetXMLBuf(xml, 0), 1);
  ExpectAllSixIds(fromXml);
  ASSERT_EQ(set->SaveDataSetXMLBuf_NoDelete(xml), 1);
  NDbDataSet fromXmlNoDelete;
  ASSERT_EQ(fromXmlNoDelete.LoadDataSetXMLBuf(xml, 0), 1);
  ExpectAllSixIds(fromXmlNoDelete);

  BYTE* buffer = nullptr;
  long length = 0;
  ASSERT_EQ(set->DataSet2Buffer(buffer, length), 1);
  // Ownership is taken at once, so the array is released even when a later ASSERT returns early.
  // It stays alive while Buffer2DataSet reads it.
  std::unique_ptr<BYTE[]> owned(buffer);
  CKT_StorageDataSet fromPacked;
  ASSERT_EQ(fromPacked.Buffer2DataSet(buffer, length, 0), 1);
  ExpectAllSixIds(fromPacked);
  // The set itself keeps its view.
  EXPECT_EQ(set->GetRowCount(), 3);
}

TEST(StoredForms, AHiddenRowKeepsItsStateInTheXmlForm) {
  auto set = TextRows(2, 3);
  // The edit comes before the filter, so the row is already marked as modified when id = 1 hides
  // it. After loading, row 2 must still carry the mark and row 1 must not.
  set->SetAsString(1, 2, L"changed");  // row 2 (id 2) modified
  ASSERT_EQ(set->SetFilter(L"id", L"=", L"1"), 1);
  set->DoFilter();
  ASSERT_EQ(set->GetRowCount(), 1);
  CString xml;
  ASSERT_EQ(set->SaveDataSetXMLBuf(xml), 1);
  NDbDataSet back;
  ASSERT_EQ(back.LoadDataSetXMLBuf(xml, 0), 1);
  ASSERT_EQ(back.GetRowCount(), 2);
  EXPECT_EQ(back.GetAsString(1, 2), CString(L"changed"));
  EXPECT_EQ(back.GetRowModified(2), 1);
  EXPECT_EQ(back.GetRowModified(1), 0);
}

}  // namespace
