// What unpacking builds is bounded by the bytes it is given: rows of no
// fields, null cells and stored rows spread over many declared fields cost
// memory without costing bytes, and a buffer that would build more than the
// bound is refused; the writer refuses what a reader would refuse.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "CKT_StorageDataSet.h"

namespace {

// A packed set by hand: the header, the fields (all text), the row count,
// then `rowBytes` for each row.
std::string Packed(const std::vector<std::string>& fields, std::uint32_t rows, const std::string& rowBytes) {
  auto u16 = [](std::string& s, std::uint16_t v) { s += static_cast<char>(v & 0xFF); s += static_cast<char>(v >> 8); };
  auto u32 = [](std::string& s, std::uint32_t v) { for (int k = 0; k < 4; ++k) s += static_cast<char>(v >> (8 * k)); };
  std::string out = "KTDS";
  u16(out, 1);
  u16(out, 0);
  u32(out, 7);  // version id
  u32(out, 0);  // no table name
  u32(out, static_cast<std::uint32_t>(fields.size()));
  for (const std::string& name : fields) {
    u32(out, static_cast<std::uint32_t>(name.size()));
    out += name;
    u32(out, FieldType_Text);
    u32(out, 0);
    out += '\0';
  }
  u32(out, rows);
  out.reserve(out.size() + rows * rowBytes.size());
  for (std::uint32_t r = 0; r < rows; ++r) out += rowBytes;
  return out;
}

int Unpack(CKT_StorageDataSet& set, const std::string& bytes) {
  return set.Buffer2DataSet(bytes.data(), static_cast<long>(bytes.size()), 0);
}

TEST(PackedBounds, RowsOfNoFieldsAreChargedWhatTheyTake) {
  // Two million one-byte rows: 2 MB that would build over 150 MB of rows.
  const std::string many = Packed({}, 2'000'000, std::string(1, '\0'));
  CKT_StorageDataSet set;
  EXPECT_EQ(Unpack(set, many), 0);
  EXPECT_EQ(set.GetRowCount(), 0);
  // A few thousand load.
  EXPECT_EQ(Unpack(set, Packed({}, 5000, std::string(1, '\0'))), 1);
  EXPECT_EQ(set.GetRowCount(), 5000);
}

TEST(PackedBounds, StoredRowsSpreadOverManyDeclaredFieldsAreCharged) {
  // 10,000 rows of one null cell of a field the set does not have: 20 kB
  // that would build 10,000 rows of a thousand cells each.
  const std::string bytes = Packed({"other"}, 10'000, std::string(2, '\0'));
  CKT_StorageDataSet wide;
  for (int f = 0; f < 1000; ++f) wide.AddField(CString(L"f") + CString(std::to_wstring(f)), FieldType_Text, 0);
  EXPECT_EQ(Unpack(wide, bytes), 0);
  EXPECT_EQ(wide.GetRowCount(), 0);
  // The same bytes in a set of its own fields are cheap.
  CKT_StorageDataSet bare;
  EXPECT_EQ(Unpack(bare, bytes), 1);
  EXPECT_EQ(bare.GetRowCount(), 10'000);
}

TEST(PackedBounds, NullCellsAreChargedAndTheWriterRefusesWhatAReaderWould) {
  CKT_StorageDataSet set;
  for (int f = 0; f < 1000; ++f) set.AddField(CString(L"f") + CString(std::to_wstring(f)), FieldType_Text, 0);
  for (int r = 0; r < 4000; ++r) set.AppendLoadedRow();  // every cell null
  BYTE* buffer = nullptr;
  long length = 0;
  EXPECT_EQ(set.DataSet2Buffer(buffer, length), 0);
  EXPECT_EQ(buffer, nullptr);
  std::vector<std::string> names;
  for (int f = 0; f < 1000; ++f) names.push_back("f" + std::to_string(f));
  CKT_StorageDataSet back;
  EXPECT_EQ(Unpack(back, Packed(names, 4000, std::string(1001, '\0'))), 0);
}

TEST(PackedBounds, LargeSetsOfRealCellsPackAndLoad) {
  // 50,000 rows of an id, a short code, a long text and a null: several
  // megabytes that build a few times their size.
  CKT_StorageDataSet set;
  set.AddField(L"id", FieldType_Integer, 10);
  set.AddField(L"code", FieldType_Text, 0);
  set.AddField(L"note", FieldType_Text, 0);
  set.AddField(L"empty", FieldType_Text, 0);
  const std::string note(40, 'n');
  for (int r = 1; r <= 50'000; ++r) {
    NDataModelRecord& row = set.AppendLoadedRow();
    row.SetLoadedInteger(0, r);
    row.SetLoadedText(1, "GJ", 2);
    row.SetLoadedText(2, note.data(), note.size());
  }
  BYTE* buffer = nullptr;
  long length = 0;
  ASSERT_EQ(set.DataSet2Buffer(buffer, length), 1);
  std::unique_ptr<BYTE[]> owned(buffer);
  CKT_StorageDataSet back;
  ASSERT_EQ(back.Buffer2DataSet(buffer, length, 0), 1);
  EXPECT_EQ(back.GetRowCount(), 50'000);
  EXPECT_EQ(back.GetAsInteger(0, 50'000), 50'000);
}

}  // namespace
