// The packed and XML forms read back exactly what was written, and refuse
// anything else without harm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "CKT_StorageDataSet.h"
#include "CKT_TranStringDataSet.h"
#include "NDbDataSet.h"

namespace {

// Texts that are easily damaged on the way: XML markup and a CDATA end, bare carriage returns that
// XML parsers turn into line feeds, control characters that XML 1.0 forbids, characters beyond
// U+FFFF, and blanks at the edges that trimming would remove.
const wchar_t* const kTexts[] = {
    L"",
    L"plain",
    L"a&b<c>d\"e'f",
    L"line\r\nnext\rcr only",
    L"\ttab\t",
    L"ctl\x01\x02\x1f\x7f end",
    L"\u94a2\u7b4b\u53c2\u6570",
    L"\U0001F600 and \U00020000",
    L"  spaces  ",
    L"\n",
    L"]]> <![CDATA[",
};

// Every cell kind in every field type, the texts above in a text field.
template <typename Set>
std::unique_ptr<Set> Sample() {
  auto set = std::make_unique<Set>();
  set->AddField(L"id", FieldType_Integer, 10);
  set->AddField(L"name", FieldType_FixedText, 32);
  set->AddField(L"value", FieldType_Double, 8);
  set->AddField(L"note", FieldType_Text, 0);
  set->AddField(L"data", FieldType_Text, 0);
  // Type 99 is none of the field types named here; it has to come back as the same number.
  set->AddField(L"odd", 99, 4);
  set->SetFieldPK(L"id", 1);
  set->SetUpdateAsBlobFiled(L"data", 1);
  set->SetTableName(L"t\u8868");
  int id = 0;
  for (const wchar_t* text : kTexts) {
    // Rows are appended as loaded ones, so they start as unchanged and the state checks further
    // down can tell edited rows from them.
    NDataModelRecord& r = set->AppendLoadedRow();
    // The id is raised here, before the rest of the row uses it. Row 3 gets the smallest 64-bit
    // integer, whose positive counterpart doesn't fit the type.
    r.SetLoadedInteger(0, ++id == 3 ? std::numeric_limits<std::int64_t>::min() : id);
    const std::string name = "n" + std::to_string(id);
    r.SetLoadedText(1, name.data(), name.size());
    // The sum is 0.30000000000000004 and needs 17 digits, so a form written with fewer would not
    // read back equal. The other rows hold tiny negative values.
    r.SetLoadedDouble(2, id == 2 ? 0.1 + 0.2 : id * -1e-300);
    NDataCell cell;
    cell.SetText(CString(text));
    // The view points into the cell, which therefore has to live until the text has been stored.
    const std::string_view utf8 = cell.GetBytes();
    r.SetLoadedText(3, utf8.data(), utf8.size());
    const BYTE bytes[] = {0, 0xFF, static_cast<BYTE>(id), 0x80, '#', '$'};
    // The length runs from 1 to 6 and is 0 for row 7, so an empty blob is covered, and '#' and '$'
    // are included from length 5 and 6 on.
    r.SetLoadedBlob(4, bytes, static_cast<std::size_t>(id % 7));
  }
  // A text in an integer field, an integer in a text field, nulls.
  NDataModelRecord& r = set->AppendLoadedRow();
  r.SetLoadedText(0, "3~5", 3);
  r.SetLoadedInteger(3, 77);
  r.SetLoadedDouble(1, std::numeric_limits<double>::infinity());
  // Bytes that are not UTF-8 stay as stored.
  r.SetLoadedText(5, "\xff\xfe\xc3", 3);
  return set;
}

// Fields are compared first, because the cells are then read by field index. A failing ASSERT
// leaves only this helper, not the calling test. The text form of a cell serves just for the
// failure message.
void ExpectSameRows(const NDataModelDataSet& a, const NDataModelDataSet& b, int buffer = NDataBuffer_Primary) {
  ASSERT_EQ(a.GetFieldCount(), b.GetFieldCount());
  for (int f = 0; f < a.GetFieldCount(); ++f) {
    EXPECT_EQ(a.GetFieldName(f), b.GetFieldName(f));
    EXPECT_EQ(a.GetFieldDataType(f), b.GetFieldDataType(f));
    EXPECT_EQ(a.GetFieldSize(f), b.GetFieldSize(f));
  }
  ASSERT_EQ(a.GetRowCount(buffer), b.GetRowCount(buffer));
  for (int r = 1; r <= a.GetRowCount(buffer); ++r)
    for (int f = 0; f < a.GetFieldCount(); ++f)
      EXPECT_TRUE(a.GetRecord(r, buffer)->GetCell(f) == b.GetRecord(r, buffer)->GetCell(f))
          << "row " << r << " field " << f << ": " << a.GetAsString(f, r, buffer).ToUtf8() << " / "
          << b.GetAsString(f, r, buffer).ToUtf8();
}

TEST(ModelPacking, RoundTripKeepsEveryCell) {
  auto set = Sample<CKT_StorageDataSet>();
  set->SetVersionID(3);
  BYTE* buffer = nullptr;
  long length = 0;
  ASSERT_EQ(set->DataSet2Buffer(buffer, length), 1);
  // The buffer comes from the call as a new array and the caller has to free it.
  std::unique_ptr<BYTE[]> owned(buffer);

  // Into a set without fields: it takes the packed ones.
  CKT_StorageDataSet back;
  ASSERT_EQ(back.Buffer2DataSet(buffer, length, 0), 1);
  ExpectSameRows(*set, back);
  EXPECT_EQ(back.GetVersionID(), 3);
  EXPECT_TRUE(back.IsPK(L"id"));
  EXPECT_TRUE(back.IsUpdateAsBlobFiled(L"data"));
  EXPECT_EQ(back.GetTableName(), set->GetTableName());
  // Unpacked rows count as loaded, not as edited.
  EXPECT_EQ(back.GetRowModified(1), 0);

  // Into declared fields in another order: columns go by name.
  CKT_TranStringDataSet declared;
  // Two of the six packed columns are declared, in reverse order; the other four are dropped and
  // the declared fields stay as they are.
  declared.AddField(L"note", FieldType_Text, 0);
  declared.AddField(L"id", FieldType_Integer, 10);
  // With flag 0 this row has to disappear: the count afterwards is the packed one alone.
  declared.InsertRow(0);
  ASSERT_EQ(declared.Buffer2DataSet(buffer, length, 0), 1);
  ASSERT_EQ(declared.GetRowCount(), set->GetRowCount());
  EXPECT_EQ(declared.GetFieldCount(), 2);
  for (int r = 1; r <= set->GetRowCount(); ++r) {
    EXPECT_EQ(declared.GetAsString(L"note", r), set->GetAsString(L"note", r));
    EXPECT_EQ(declared.GetAsString(L"id", r), set->GetAsString(L"id", r));
  }
  // A nonzero flag appends.
  ASSERT_EQ(declared.Buffer2DataSet(buffer, length, 1), 1);
  // The sample has 12 rows, so the second load brings the count to 24.
  EXPECT_EQ(declared.GetRowCount(), 2 * set->GetRowCount());
}

TEST(ModelPacking, EmptySetRoundTrips) {
  CKT_StorageDataSet set;
  BYTE* buffer = nullptr;
  long length = 0;
  // A set without fields and rows still gives a valid buffer, which is read back with success and
  // not taken for a broken one.
  ASSERT_EQ(set.DataSet2Buffer(buffer, length), 1);
  std::unique_ptr<BYTE[]> owned(buffer);
  CKT_StorageDataSet back;
  ASSERT_EQ(back.Buffer2DataSet(buffer, length, 0), 1);
  EXPECT_EQ(back.GetRowCount(), 0);
  EXPECT_EQ(back.GetFieldCount(), 0);
}

TEST(ModelPacking, EveryTruncationAndBadBytesFail) {
  auto set = Sample<CKT_StorageDataSet>();
  BYTE* buffer = nullptr;
  long length = 0;
  ASSERT_EQ(set->DataSet2Buffer(buffer, length), 1);
  std::unique_ptr<BYTE[]> owned(buffer);
  CKT_StorageDataSet target;
  // The row with 42 is the witness: a refused load must leave the set untouched, so nothing may be
  // replaced before the whole buffer has proved readable.
  target.AddField(L"id", FieldType_Integer, 10);
  target.InsertRow(0);
  target.SetAsInteger(L"id", 1, 42);
  for (long n = 0; n < length; ++n) {
    // A copy of exactly n bytes, so reading past it is caught by the sanitizer.
    std::unique_ptr<BYTE[]> cut(new BYTE[n ? n : 1]);
    std::memcpy(cut.get(), buffer, static_cast<std::size_t>(n));
    ASSERT_EQ(target.Buffer2DataSet(cut.get(), n, 0), 0) << n;
  }
  // The set kept its row through all of it.
  ASSERT_EQ(target.GetRowCount(), 1);
  EXPECT_EQ(target.GetAsInteger(L"id", 1), 42);
  // Trailing bytes, a wrong magic, a huge row count.
  std::unique_ptr<BYTE[]> longer(new BYTE[length + 1]);
  std::memcpy(longer.get(), buffer, static_cast<std::size_t>(length));
  longer[length] = 0;
  // The length has to be used up exactly; even one zero byte too many is refused.
  EXPECT_EQ(target.Buffer2DataSet(longer.get(), length + 1, 0), 0);
  // The length passed below is the right one again, so only the changed first byte can cause the
  // refusal.
  longer[0] = 'X';
  EXPECT_EQ(target.Buffer2DataSet(longer.get(), length, 0), 0);
  EXPECT_EQ(target.Buffer2DataSet(static_cast<const BYTE*>(nullptr), 10, 0), 0);
  const BYTE huge[] = {'K', 'T', 'D', 'S', 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(target.Buffer2DataSet(huge, sizeof huge, 0), 0);
}

TEST(ModelXml, RoundTripKeepsEveryCellAndState) {
  auto set = Sample<NDbDataSet>();
  // The order matters: row 2 is edited first and becomes row 1 when the row before it is deleted,
  // so the edited row is looked for at row 1 below.
  set->SetAsString(L"note", 2, L"changed");
  set->DeleteRow(1);
  set->SetAsString(L"note", set->InsertRow(0), L"fresh");
  CString text;
  ASSERT_EQ(set->SaveDataSetXMLBuf(text), 1);
  // The text holds '#' or '$' only where the data does: only the blob has
  // them, and it is written in hex.
  EXPECT_EQ(text.Find(L'#'), -1);
  EXPECT_EQ(text.Find(L'$'), -1);

  NDbDataSet back;
  ASSERT_EQ(back.LoadDataSetXMLBuf(text, 0), 1);
  ExpectSameRows(*set, back);
  // The deleted row is written as well and comes back in the delete buffer.
  ExpectSameRows(*set, back, NDataBuffer_Delete);
  EXPECT_EQ(back.GetTableName(), set->GetTableName());
  EXPECT_TRUE(back.IsPK(L"id"));
  EXPECT_EQ(back.GetRowStatus(1), NDataRowStatus::Modified);
  EXPECT_EQ(back.GetRowStatus(2), NDataRowStatus::Unchanged);
  // The inserted row was appended, so it is the last one.
  EXPECT_EQ(back.GetRowStatus(back.GetRowCount()), NDataRowStatus::New);

  CString noDelete;
  ASSERT_EQ(set->SaveDataSetXMLBuf_NoDelete(noDelete), 1);
  NDbDataSet rows;
  ASSERT_EQ(rows.LoadDataSetXMLBuf(noDelete, 0), 1);
  // This form leaves out only the deleted rows; the primary rows are the same.
  ExpectSameRows(*set, rows);
  EXPECT_EQ(rows.GetRowCount(NDataBuffer_Delete), 0);
}

TEST(ModelXml, DataWithHashOrDollarKeepsThem) {
  NDbDataSet set;
  set.AddField(L"v", FieldType_Text, 0);
  set.SetAsString(L"v", set.InsertRow(0), L"a#b$c");
  CString text;
  ASSERT_EQ(set.SaveDataSetXMLBuf_NoDelete(text), 1);
  // Both characters stand in the text as they are, so the reader must not treat them as
  // separators.
  EXPECT_NE(text.Find(L"a#b$c"), -1);
  NDbDataSet back;
  ASSERT_EQ(back.LoadDataSetXMLBuf(text, 1), 1);
  EXPECT_EQ(back.GetAsString(L"v", 1), CString(L"a#b$c"));
}

TEST(ModelXml, EmptySetAndDeclaredFields) {
  NDbDataSet empty;
  empty.AddField(L"a", FieldType_Integer, 4);
  empty.AddField(L"b", FieldType_Text, 0);
  CString text;
  ASSERT_EQ(empty.SaveDataSetXMLBuf(text), 1);
  NDbDataSet back;
  ASSERT_EQ(back.LoadDataSetXMLBuf(text, 0), 1);
  // The field list is written even without rows, so the layout survives.
  EXPECT_EQ(back.GetFieldCount(), 2);
  EXPECT_EQ(back.GetRowCount(), 0);

  // Declared fields take the columns by name; others are left null.
  empty.SetAsInteger(L"a", empty.InsertRow(0), 9);
  empty.SetAsString(L"b", 1, L"x");
  ASSERT_EQ(empty.SaveDataSetXMLBuf(text), 1);
  NDbDataSet declared;
  // Column a finds no declared field and is dropped, while c finds no column and stays null.
  declared.AddField(L"b", FieldType_Text, 0);
  declared.AddField(L"c", FieldType_Text, 0);
  ASSERT_EQ(declared.LoadDataSetXMLBuf(text, 0), 1);
  ASSERT_EQ(declared.GetRowCount(), 1);
  EXPECT_EQ(declared.GetAsString(L"b", 1), CString(L"x"));
  EXPECT_TRUE(declared.GetRecord(1)->GetCell(1).IsNull());
}

TEST(ModelRoundTrip, FieldsOfTheSameNameStayApart) {
  CKT_StorageDataSet set;
  set.AddField(L"v", FieldType_Text, 0);
  set.AddField(L"V", FieldType_Integer, 4);
  const int row = set.InsertRow(0);
  // The cells are set by index, since the two names differ only in case and a name could not tell
  // them apart.
  set.SetAsString(0, row, L"text");
  set.SetAsInteger(1, row, 7);
  CString text;
  ASSERT_EQ(set.SaveDataSetXMLBuf(text), 1);
  NDbDataSet fromXml;
  ASSERT_EQ(fromXml.LoadDataSetXMLBuf(text, 0), 1);
  // Sets without fields take the columns by position. Matching them by name would put both values
  // into the same field.
  ExpectSameRows(set, fromXml);

  BYTE* buffer = nullptr;
  long length = 0;
  ASSERT_EQ(set.DataSet2Buffer(buffer, length), 1);
  std::unique_ptr<BYTE[]> owned(buffer);
  CKT_StorageDataSet unpacked;
  ASSERT_EQ(unpacked.Buffer2DataSet(buffer, length, 0), 1);
  ExpectSameRows(set, unpacked);
}

TEST(ModelXml, GarbageAndEveryTruncationFail) {
  auto set = Sample<NDbDataSet>();
  CString text;
  ASSERT_EQ(set->SaveDataSetXMLBuf(text), 1);
  NDbDataSet target;
  target.AddField(L"id", FieldType_Integer, 10);
  target.SetAsInteger(L"id", target.InsertRow(0), 42);
  // Cutting the closing tag of the root or any earlier point breaks the text.
  const int end = text.str().rfind(L"</dataset>");
  // This also catches a closing tag that was not found, which would give -1.
  ASSERT_GT(end, 0);
  // The longest cut still ends in "</datase", so every text tried here has an unclosed root.
  for (int n = 0; n <= end + 8; ++n) ASSERT_EQ(target.LoadDataSetXMLBuf(text.Left(n), 0), 0) << n;
  // The entries break different rules, among them a format other than 1, a missing field list, a
  // type or integer that is no number, more cells than fields, an odd count of hex digits, an
  // unknown cell element and a document type declaration.
  const wchar_t* garbage[] = {
      L"",
      L"not xml",
      L"<dataset/>",
      L"<dataset format=\"2\"><fields/><rows/></dataset>",
      L"<dataset format=\"1\"><rows/></dataset>",
      L"<dataset format=\"1\"><fields><f name=\"a\" type=\"x\" size=\"0\"/></fields><rows/></dataset>",
      L"<dataset format=\"1\"><fields><f name=\"a\" type=\"3\" size=\"0\"/></fields><rows><r><i>1x</i></r></rows></dataset>",
      L"<dataset format=\"1\"><fields><f name=\"a\" type=\"3\" size=\"0\"/></fields><rows><r><i>1</i><i>2</i></r></rows></dataset>",
      L"<dataset format=\"1\"><fields><f name=\"a\" type=\"3\" size=\"0\"/></fields><rows><r><b>abc</b></r></rows></dataset>",
      L"<dataset format=\"1\"><fields><f name=\"a\" type=\"3\" size=\"0\"/></fields><rows><r><q/></r></rows></dataset>",
      L"<!DOCTYPE dataset [<!ENTITY e \"x\">]><dataset format=\"1\"><fields/><rows/></dataset>",
  };
  for (const wchar_t* g : garbage) EXPECT_EQ(target.LoadDataSetXMLBuf(g, 0), 0) << CString(g).ToUtf8();
  ASSERT_EQ(target.GetRowCount(), 1);
  // As with the packed form, no refused text may have touched the row.
  EXPECT_EQ(target.GetAsInteger(L"id", 1), 42);
}

}  // namespace
