// Rows, cells, row states and copies of the in-memory data set.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "CKT_SharebufferDataSet.h"
#include "CKT_StorageDataSet.h"
#include "NDataModelDataSet.h"
#include "NDbDataSet.h"

namespace {

// id (integer, key), name (fixed text of 10), value (double), note (text),
// data (blob).
std::unique_ptr<NDbDataSet> MakeSet() {
  // The order of the AddField calls fixes the field numbers 0 to 4, which the tests below also use
  // in place of names.
  auto set = std::make_unique<NDbDataSet>();
  set->AddField(L"id", FieldType_Integer, 10);
  set->AddField(L"name", FieldType_FixedText, 10);
  set->AddField(L"value", FieldType_Double, 8);
  set->AddField(L"note", FieldType_Text, 0);
  set->AddField(L"data", FieldType_Text, 0);
  set->SetFieldPK(L"id", 1);
  // The column is declared as a text field, and this flag makes it hold raw bytes: SetBlob leaves
  // a Blob cell here, but a Text cell in a plain text field such as name.
  set->SetUpdateAsBlobFiled(L"data", 1);
  set->SetTableName(L"things");
  return set;
}

// Rows with ids 1..n, name "n<id>", loaded as stored (unchanged).
void Load(NDataModelDataSet& set, int n) {
  // The SetLoaded calls fill cells without marking the row changed. Fields 3 and 4 are left out,
  // so note and data start as null, which the state tests rely on.
  for (int id = 1; id <= n; ++id) {
    NDataModelRecord& r = set.AppendLoadedRow();
    r.SetLoadedInteger(0, id);
    const std::string name = "n" + std::to_string(id);
    r.SetLoadedText(1, name.data(), name.size());
    r.SetLoadedDouble(2, id * 0.5);
  }
}

// Fields count from 0 while rows count from 1, so a failed field lookup gives -1 and a failed row
// call gives 0.
TEST(ModelFields, ModelAnswersByNameAndIndex) {
  auto set = MakeSet();
  EXPECT_EQ(set->GetFieldCount(), 5);
  EXPECT_EQ(set->GetFieldIndex(L"value"), 2);
  // GetColNum finds the field whatever the case of the name.
  EXPECT_EQ(set->GetColNum(L"VALUE"), 2);
  EXPECT_EQ(set->GetColNum(L"missing"), -1);
  EXPECT_EQ(set->GetFieldName(1), CString(L"name"));
  EXPECT_EQ(set->GetFieldName(9), CString());
  EXPECT_EQ(set->GetFieldDataType(L"name"), 1);
  EXPECT_EQ(set->GetFieldDataType(7), 0);
  EXPECT_EQ(set->GetFieldSize(L"name"), 22);  // (10 + 1) * 2
  // An integer field reports its declared size as it is, unlike the fixed text above, which counts
  // a terminator and two bytes a character.
  EXPECT_EQ(set->GetFieldSize(L"id"), 10);
  EXPECT_TRUE(set->IsPK(L"id"));
  EXPECT_FALSE(set->IsPK(L"name"));
  EXPECT_FALSE(set->IsPK(-1));
  EXPECT_TRUE(set->IsUpdateAsBlobFiled(L"data"));
  EXPECT_FALSE(set->IsUpdateAsBlobFiled(L"note"));
  EXPECT_EQ(set->SetFieldPK(17, 1), 0);
  EXPECT_EQ(set->GetTableName(), CString(L"things"));
}

TEST(ModelCells, CellsKeepWhatWasStored) {
  auto set = MakeSet();
  // Passing 0 appends, and the result is the number of the new row, which is 1 in an empty set.
  const int row = set->InsertRow(0);
  ASSERT_EQ(row, 1);
  // A text in an integer field stays that text, and reads by its leading
  // number as an integer.
  set->SetAsString(L"id", row, L"3~5");
  EXPECT_EQ(set->GetAsString(L"id", row), CString(L"3~5"));
  EXPECT_EQ(set->GetAsInteger(L"id", row), 3);
  set->SetAsInteger(L"note", row, -42);
  EXPECT_EQ(set->GetAsString(L"note", row), CString(L"-42"));
  set->SetAsDouble(L"value", row, 0.1);
  // The text is the short form, not a long binary expansion, and the next line needs the very same
  // double back.
  EXPECT_EQ(set->GetAsString(L"value", row), CString(L"0.1"));
  EXPECT_EQ(set->GetAsDouble(L"value", row), 0.1);
  set->SetAsDouble(L"value", row, 2.75);
  // Reading a double as an integer drops the fraction, so 2.75 gives 2 and not 3.
  EXPECT_EQ(set->GetAsInteger(L"value", row), 2);
  // Null reads as empty text or 0.
  EXPECT_EQ(set->GetAsString(L"name", row), CString());
  EXPECT_EQ(set->GetAsInteger(L"name", row), 0);
  EXPECT_TRUE(set->GetRecord(row)->GetCell(1).IsNull());
}

TEST(ModelCells, OutOfRangeFailsQuietly) {
  auto set = MakeSet();
  Load(*set, 2);
  // Two rows are loaded, so 1 and 2 are valid; 0 and 3 are the nearest misses on each side.
  for (int row : {0, -1, 3, 1000}) {
    EXPECT_EQ(set->GetAsString(0, row), CString());
    EXPECT_EQ(set->GetAsInteger(0, row), 0);
    EXPECT_EQ(set->GetAsDouble(0, row), 0.0);
    EXPECT_EQ(set->SetAsString(0, row, L"x"), 0);
    EXPECT_EQ(set->SetAsInteger(0, row, 1), 0);
    EXPECT_EQ(set->GetRowModified(row), 0);
    EXPECT_EQ(set->SetRowModified(row, 1), 0);
    EXPECT_EQ(set->DeleteRow(row), 0);
    EXPECT_EQ(set->CloneRecord(row), nullptr);
    EXPECT_EQ(set->GetRecord(row), nullptr);
    // The outputs start as a non-null pointer and a non-zero length to show that a failing GetBlob
    // clears both. The made-up pointer is only compared, never read through.
    BYTE* data = reinterpret_cast<BYTE*>(1);
    long length = 5;
    EXPECT_EQ(set->GetBlob(0, row, data, length), 0);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(length, 0);
  }
  // With five fields the last valid number is 4, so 5 is the first one past the end.
  for (int field : {-1, 5, 99}) {
    EXPECT_EQ(set->GetAsString(field, 1), CString());
    EXPECT_EQ(set->SetAsString(field, 1, L"x"), 0);
  }
  EXPECT_EQ(set->GetAsString(L"missing", 1), CString());
  EXPECT_EQ(set->SetAsInteger(L"missing", 1, 3), 0);
  EXPECT_EQ(set->GetRowCount(7), 0);
  // With two rows the largest position InsertRow takes is 3, which appends; 4 would leave a gap.
  EXPECT_EQ(set->InsertRow(4), 0);
  EXPECT_EQ(set->InsertRow(-2), 0);
  // Nothing above changed a row.
  EXPECT_EQ(set->GetRowModified(1) + set->GetRowModified(2), 0);
}

TEST(ModelCells, BlobsGiveBackTheirBytes) {
  auto set = MakeSet();
  const int row = set->InsertRow(0);
  // Zeros at both ends and bytes from 0x80 up would be lost or altered if the blob were handled as
  // terminated or encoded text.
  const BYTE bytes[] = {0, 1, 2, 0xFF, 0x80, 7, 0};
  ASSERT_EQ(set->SetBlob(L"data", row, bytes, sizeof bytes), 1);
  BYTE* out = nullptr;
  long length = 0;
  ASSERT_EQ(set->GetBlob(L"data", row, out, length), 1);
  // GetBlob hands over an array that the caller must free with delete[]. Taking ownership before
  // the next assertion avoids a leak if that one returns early, and lets out be reused further
  // down.
  std::unique_ptr<BYTE[]> owned(out);
  ASSERT_EQ(length, static_cast<long>(sizeof bytes));
  EXPECT_EQ(0, std::memcmp(out, bytes, sizeof bytes));

  // A text cell's raw bytes are its UTF-16LE units, and setting them back on
  // another text field gives the same text.
  const CString text = L"a\u4e2d\U0001F600";
  set->SetAsString(L"note", row, text);
  ASSERT_EQ(set->GetBlob(L"note", row, out, length), 1);
  std::unique_ptr<BYTE[]> units(out);
  ASSERT_EQ(length, 8);  // a, one CJK unit, a surrogate pair
  EXPECT_EQ(units[0], 'a');
  EXPECT_EQ(units[1], 0);
  // U+1F600 less 0x10000 is 0xF600, whose upper ten bits are 0x3D, so the high surrogate is
  // 0xD83D. It follows two units of two bytes each and is stored low byte first, as 3D D8 at
  // offsets 4 and 5.
  EXPECT_EQ(units[4], 0x3D);
  EXPECT_EQ(units[5], 0xD8);
  ASSERT_EQ(set->SetBlob(L"name", row, units.get(), length), 1);
  EXPECT_EQ(set->GetAsString(L"name", row), text);
  EXPECT_EQ(set->GetRecord(row)->GetCell(1).GetKind(), NDataCell::Text);
  // The text takes 8 bytes in either encoding: 1 + 3 + 4 in UTF-8 and 2 + 2 + 4 in UTF-16.
  EXPECT_EQ(set->GetRecord(row)->GetStoredLength(1), 8);

  // An empty blob stays a blob, not null; no bytes come back.
  ASSERT_EQ(set->SetBlob(L"data", row, nullptr, 0), 1);
  EXPECT_EQ(set->GetRecord(row)->GetCell(4).GetKind(), NDataCell::Blob);
  ASSERT_EQ(set->GetBlob(L"data", row, out, length), 1);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(length, 0);
  // A null pointer is accepted only with length 0; with a length of 3 there is nothing to read, so
  // the call is refused.
  EXPECT_EQ(set->SetBlob(L"data", row, nullptr, 3), 0);
}

TEST(ModelRows, InsertBeforeAndDeleteRenumber) {
  auto set = MakeSet();
  Load(*set, 3);
  // The new row goes before row 2 and takes its number, so the old rows 2 and 3 become 3 and 4.
  EXPECT_EQ(set->InsertRow(2), 2);
  set->SetAsInteger(L"id", 2, 99);
  EXPECT_EQ(set->GetRowCount(), 4);
  const int expected[] = {1, 99, 2, 3};
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(set->GetAsInteger(L"id", r), expected[r - 1]) << r;
  EXPECT_EQ(set->InsertRow(5), 5);  // count + 1 appends
  EXPECT_EQ(set->GetRowCount(), 5);

  ASSERT_EQ(set->DeleteRow(1), 1);
  EXPECT_EQ(set->GetAsInteger(L"id", 1), 99);
  EXPECT_EQ(set->GetAsInteger(L"id", 2), 2);
  EXPECT_EQ(set->GetRowCount(), 4);
  // The stored row moved to the delete buffer; the new rows just vanish.
  EXPECT_EQ(set->GetRowCount(NDataBuffer_Delete), 1);
  EXPECT_EQ(set->GetAsInteger(L"id", 1, NDataBuffer_Delete), 1);
  // Row 1 is now the inserted row with id 99. It was never stored, so deleting it succeeds but
  // leaves the delete buffer at one row.
  ASSERT_EQ(set->DeleteRow(1), 1);
  EXPECT_EQ(set->GetRowCount(NDataBuffer_Delete), 1);

  // Reset empties the primary and delete buffers but keeps the field definitions, so the set can
  // be filled again at once.
  set->Reset();
  EXPECT_EQ(set->GetRowCount(), 0);
  EXPECT_EQ(set->GetRowCount(NDataBuffer_Delete), 0);
  EXPECT_EQ(set->GetFieldCount(), 5);
}

TEST(ModelStates, ChangesKeepOriginalsUntilAccepted) {
  auto set = MakeSet();
  Load(*set, 3);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(set->GetRowStatus(r), NDataRowStatus::Unchanged);

  set->SetAsInteger(L"id", 2, 20);
  // The id goes from 2 to 20 to 21. Only the first change saves an original, so GetOriginalCell
  // still gives 2, the key the row was loaded with.
  set->SetAsInteger(L"id", 2, 21);  // the original stays the first one
  set->SetAsString(L"note", 2, L"x");
  const NDataModelRecord* row = set->GetRecord(2);
  EXPECT_EQ(row->GetStatus(), NDataRowStatus::Modified);
  EXPECT_EQ(set->GetRowModified(2), 1);
  EXPECT_TRUE(row->IsFieldChanged(0));
  EXPECT_FALSE(row->IsFieldChanged(1));
  EXPECT_TRUE(row->IsFieldChanged(3));
  EXPECT_EQ(row->GetCell(0).GetInt64(), 21);
  EXPECT_EQ(row->GetOriginalCell(0).GetInt64(), 2);
  // The note was never loaded, so its original is null, and going from null to a text counts as a
  // change.
  EXPECT_TRUE(row->GetOriginalCell(3).IsNull());
  // For a field that was not changed, the original is simply its current value.
  EXPECT_EQ(row->GetOriginalCell(1).AsString(), CString(L"n2"));

  // A deleted modified row keeps its original key for the delete.
  set->SetAsInteger(L"id", 3, 30);
  set->DeleteRow(3);
  ASSERT_EQ(set->GetRowCount(NDataBuffer_Delete), 1);
  EXPECT_EQ(set->GetRecord(1, NDataBuffer_Delete)->GetOriginalCell(0).GetInt64(), 3);

  const int added = set->InsertRow(0);
  set->SetAsInteger(L"id", added, 7);
  EXPECT_EQ(set->GetRowStatus(added), NDataRowStatus::New);
  // A new row has no stored values to differ from, so setting its cells does not mark them as
  // changed.
  EXPECT_FALSE(set->GetRecord(added)->IsFieldChanged(0));

  // Accepting drops the deleted rows and turns modified and new rows into unchanged ones. Current
  // values become the originals, so row 2 now answers 21 where it answered 2 before.
  set->AcceptChanges();
  EXPECT_EQ(set->GetRowCount(NDataBuffer_Delete), 0);
  for (int r = 1; r <= set->GetRowCount(); ++r) {
    EXPECT_EQ(set->GetRowStatus(r), NDataRowStatus::Unchanged) << r;
    EXPECT_FALSE(set->GetRecord(r)->IsFieldChanged(0));
  }
  EXPECT_EQ(set->GetRecord(2)->GetOriginalCell(0).GetInt64(), 21);
}

TEST(ModelStates, SetRowModifiedMarksEveryCell) {
  auto set = MakeSet();
  Load(*set, 2);
  // No cell value is touched here: the flag alone makes the row Modified and marks all its fields,
  // including the null ones.
  ASSERT_EQ(set->SetRowModified(1, 1), 1);
  EXPECT_EQ(set->GetRowStatus(1), NDataRowStatus::Modified);
  for (int f = 0; f < set->GetFieldCount(); ++f) EXPECT_TRUE(set->GetRecord(1)->IsFieldChanged(f)) << f;
  ASSERT_EQ(set->SetRowModified(1, 0), 1);
  EXPECT_EQ(set->GetRowModified(1), 0);
  EXPECT_FALSE(set->GetRecord(1)->IsFieldChanged(0));
  const int added = set->InsertRow(0);
  // Marking a new row leaves it New, since it has not been stored yet; clearing the mark below
  // does turn it into Unchanged.
  set->SetRowModified(added, 1);
  EXPECT_EQ(set->GetRowStatus(added), NDataRowStatus::New);
  set->SetRowModified(added, 0);
  EXPECT_EQ(set->GetRowStatus(added), NDataRowStatus::Unchanged);
}

TEST(ModelCopies, RowsCopyAndCloneRecord) {
  auto source = MakeSet();
  Load(*source, 4);
  auto target = MakeSet();
  Load(*target, 2);
  // Rows 2..3 before target row 2.
  ASSERT_EQ(source->RowsCopy(2, 3, 0, target.get(), 2, 0), 1);
  const int ids[] = {1, 2, 3, 2};
  ASSERT_EQ(target->GetRowCount(), 4);
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(target->GetAsInteger(L"id", r), ids[r - 1]) << r;
  EXPECT_EQ(target->GetRowStatus(2), NDataRowStatus::New);
  EXPECT_EQ(target->GetRowStatus(1), NDataRowStatus::Unchanged);
  // The copies are the target's own: changing one leaves the source alone.
  target->SetAsString(L"name", 2, L"changed");
  EXPECT_EQ(source->GetAsString(L"name", 2), CString(L"n2"));

  // A whole set into itself, appended.
  ASSERT_EQ(source->RowsCopy(1, source->GetRowCount(), 0, source.get(), 0, 0), 1);
  EXPECT_EQ(source->GetRowCount(), 8);
  EXPECT_EQ(source->GetAsInteger(L"id", 5), 1);

  EXPECT_EQ(source->RowsCopy(0, 2, 0, target.get(), 0, 0), 0);
  // The source has 8 rows by now, so a last row of 9 is out of range and the whole copy is
  // refused, not shortened.
  EXPECT_EQ(source->RowsCopy(1, 9, 0, target.get(), 0, 0), 0);
  EXPECT_EQ(source->RowsCopy(1, 2, 0, nullptr, 0, 0), 0);
  NDbDataSet empty;
  // A last row just below the first is an empty range, which succeeds even for a set without rows
  // or fields.
  EXPECT_EQ(empty.RowsCopy(1, 0, 0, target.get(), 1, 0), 1);  // nothing to copy

  std::unique_ptr<NDataModelRecord> clone(source->CloneRecord(3));
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetAsInteger(0), 3);
  EXPECT_EQ(clone->GetStatus(), NDataRowStatus::New);
  // CloneRecord gives the caller a record to own and AddRecord takes that ownership over, hence
  // the release; keeping the pointer in clone would free the record twice.
  const int row = target->AddRecord(clone.release());
  EXPECT_EQ(row, target->GetRowCount());
  EXPECT_EQ(target->GetAsString(L"name", row), CString(L"n3"));
  EXPECT_EQ(target->GetRowStatus(row), NDataRowStatus::New);
  EXPECT_EQ(target->AddRecord(nullptr), 0);
}

TEST(ModelFields, FieldsAddedAfterRowsReadAsNull) {
  NDbDataSet set;
  set.AddField(L"a", FieldType_Integer, 4);
  set.InsertRow(0);
  set.SetAsInteger(L"a", 1, 5);
  set.AddField(L"b", FieldType_Text, 0);
  EXPECT_EQ(set.GetAsString(L"b", 1), CString());
  // The row was made with a single cell, so this write has to grow it, and the value of a must
  // survive the move.
  EXPECT_EQ(set.SetAsString(L"b", 1, L"late"), 1);
  EXPECT_EQ(set.GetAsString(L"b", 1), CString(L"late"));
  EXPECT_EQ(set.GetAsInteger(L"a", 1), 5);
}

// Texts on both sides of what a cell keeps inline, through every path that
// copies or moves cells: a view's copy on write, originals of a changed row,
// RowsCopy, CloneRecord and a row that grows when a field is added.
TEST(ModelCells, TextsAroundTheInlineLimitSurviveCopies) {
  // The Chinese texts have far fewer characters than bytes, so they catch a limit that is counted
  // in characters.
  const std::string texts[] = {"", std::string(15, 'a'), std::string(16, 'b'), std::string(17, 'c'),
                               "钢筋-钢筋-x",  // 15 bytes
                               "钢筋钢筋钢a",  // 16 bytes
                               std::string(300, 'd')};
  auto set = MakeSet();
  for (const std::string& text : texts) {
    NDataModelRecord& r = set->AppendLoadedRow();
    r.SetLoadedText(1, text.data(), text.size());
    r.SetLoadedBlob(4, text.data(), text.size());
  }
  // The text cell and the blob cell of a row hold the same bytes, so one expected string checks
  // both. The assertion on the pointer leaves only this lambda, not the test.
  auto expect = [&](const NDataModelDataSet& s, int row, const std::string& text) {
    const NDataModelRecord* r = s.GetRecord(row);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetCell(1).GetBytes(), text) << row;
    EXPECT_EQ(r->GetCell(4).GetBytes(), text) << row;
  };
  const int rows = static_cast<int>(std::size(texts));

  // The view starts out sharing the rows of the set. Each write through it must give the view its
  // own row and leave the set as it was.
  CKT_SharebufferDataSet view(set.get());
  auto copies = MakeSet();
  ASSERT_EQ(set->RowsCopy(1, rows, NDataBuffer_Primary, copies.get(), 0, NDataBuffer_Primary), 1);
  for (int row = 1; row <= rows; ++row) {
    // Each length replaced by the next, so every inline/heap pairing occurs.
    const std::string& next = texts[row % rows];
    const CString nextText = CString::FromUtf8(next);
    ASSERT_EQ(view.SetAsString(L"name", row, nextText), 1);
    ASSERT_EQ(view.SetBlob(L"data", row, next.data(), static_cast<long>(next.size())), 1);
    expect(view, row, next);
    EXPECT_EQ(view.GetRecord(row)->GetOriginalCell(1).GetBytes(), texts[row - 1]) << row;
    expect(*set, row, texts[row - 1]);
    expect(*copies, row, texts[row - 1]);
    std::unique_ptr<NDataModelRecord> clone(view.CloneRecord(row));
    EXPECT_EQ(clone->GetCell(4).GetBytes(), next) << row;
  }
  // Growing moves the cells (and the originals) into a larger row.
  view.AddField(L"late", FieldType_Text, 0);
  for (int row = 1; row <= rows; ++row) {
    // The new field has number 5. Writing it makes the row grow, and its original is null because
    // the row had no such cell when it was loaded.
    ASSERT_EQ(view.SetAsString(L"late", row, L"grown"), 1);
    expect(view, row, texts[row % rows]);
    EXPECT_EQ(view.GetRecord(row)->GetOriginalCell(4).GetBytes(), texts[row - 1]) << row;
    EXPECT_TRUE(view.GetRecord(row)->GetOriginalCell(5).IsNull());
  }
  // The view must keep its rows alive after the set it was built on is gone.
  set.reset();
  expect(view, rows, texts[0]);
}

// Rows far wider than usual keep every cell apart.
TEST(ModelRows, WideRowsKeepEveryCell) {
  constexpr int kFields = 300;
  NDbDataSet set;
  for (int f = 0; f < kFields; ++f)
    set.AddField(CString(L"f") + CString::FromUtf8(std::to_string(f)), f % 2 ? FieldType_Text : FieldType_Integer, 0);
  for (int row = 0; row < 3; ++row) {
    NDataModelRecord& r = set.AppendLoadedRow();
    // Each integer is unique across the set, for example 304 for field 4 of the second row, so a
    // cell read from the wrong place shows up.
    for (int f = 0; f < kFields; f += 2) r.SetLoadedInteger(f, row * kFields + f);
    for (int f = 1; f < kFields; f += 2) {
      // The lengths run from 2 to 42 bytes, so short and long texts lie side by side in one row.
      const std::string text = std::string(static_cast<std::size_t>(f % 40), 'x') + std::to_string(f);
      r.SetLoadedText(f, text.data(), text.size());
    }
  }
  CKT_SharebufferDataSet view(&set);
  // This is field 298, the last integer one, in the middle row, so an offset error near the end of
  // a wide row would reach a neighbour.
  ASSERT_EQ(view.SetAsInteger(kFields - 2, 2, -1), 1);
  for (int row = 1; row <= 3; ++row) {
    for (int f = 0; f < kFields; f += 2) {
      const int stored = (row - 1) * kFields + f;
      EXPECT_EQ(set.GetAsInteger(f, row), stored);
      EXPECT_EQ(view.GetAsInteger(f, row), row == 2 && f == kFields - 2 ? -1 : stored);
    }
    for (int f = 1; f < kFields; f += 2) {
      const CString text = CString::FromUtf8(std::string(static_cast<std::size_t>(f % 40), 'x') + std::to_string(f));
      EXPECT_EQ(view.GetAsString(f, row), text);
    }
  }
  // Row 2 was loaded with 1 * 300 + 298 = 598 in this field, and the view keeps that as the
  // original behind its -1.
  EXPECT_EQ(view.GetRecord(2)->GetOriginalCell(kFields - 2).GetInt64(), kFields + kFields - 2);
}

TEST(ModelFields, RunTimeClasses) {
  // The object is created from its class name alone and belongs to the caller. The checks after it
  // follow the base classes upwards, and the last one shows that a base object is not of the
  // derived kind.
  std::unique_ptr<CObject> made(CRuntimeClass::CreateObject("CKT_StorageDataSet"));
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(NDbDataSet)));
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(NDataModelBaseDataSet)));
  NDbDataSet plain;
  EXPECT_FALSE(plain.IsKindOf(RUNTIME_CLASS(CKT_StorageDataSet)));
}

}  // namespace
