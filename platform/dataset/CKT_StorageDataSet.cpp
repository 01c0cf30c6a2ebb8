/*
 * Packs a data set into one block of bytes and rebuilds a set from such a block. The writer first
 * adds up the exact size, then allocates once and fills the block in the same order. The reader
 * checks each count and length against the bytes left and against a memory budget, gathers
 * everything in a local LoadedData and commits it at the very end. Both directions share the
 * layout, the flag bits and the memory estimate, so a change to one of these must be made on both
 * sides.
 */
#include "CKT_StorageDataSet.h"

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "NDataModelRecord.h"
#include "TextCodec.h"

IMPLEMENT_DYNCREATE(CKT_StorageDataSet, NDbDataSet)

namespace {

constexpr char kMagic[4] = {'K', 'T', 'D', 'S'};
constexpr std::uint16_t kFormat = 1;
constexpr std::uint8_t kPk = 1, kBlob = 2;

// Writes without any bounds check, so the block must be at least as large as the size computed
// beforehand. Numbers go out low byte first whatever the machine's byte order: U16 of 0x1234
// writes 34, then 12.
class Packer {
 public:
  explicit Packer(BYTE* out) : p_(out) {}
  void Bytes(const void* data, std::size_t n) {
    // memcpy must not be given a null pointer even for zero bytes, and an empty view may hold one.
    if (n) std::memcpy(p_, data, n);
    p_ += n;
  }
  void U8(std::uint8_t v) { *p_++ = v; }
  void U16(std::uint16_t v) { for (int k = 0; k < 2; ++k) *p_++ = static_cast<BYTE>(v >> (8 * k)); }
  void U32(std::uint32_t v) { for (int k = 0; k < 4; ++k) *p_++ = static_cast<BYTE>(v >> (8 * k)); }
  void U64(std::uint64_t v) { for (int k = 0; k < 8; ++k) *p_++ = static_cast<BYTE>(v >> (8 * k)); }
  void Text(std::string_view s) {
    U32(static_cast<std::uint32_t>(s.size()));
    Bytes(s.data(), s.size());
  }

 private:
  BYTE* p_;
};

// Reads packed bytes; every read checks what is left first.
class Unpacker {
 public:
  Unpacker(const BYTE* data, std::size_t size) : p_(data), left_(size) {}
  std::size_t Left() const { return left_; }
  bool Bytes(void* out, std::size_t n) {
    if (n > left_) return false;
    if (n) std::memcpy(out, p_, n);
    p_ += n;
    left_ -= n;
    return true;
  }
  // Hands out a view into the packed bytes without copying, so the view is valid only as long as
  // the buffer is.
  bool Skip(std::string_view& view, std::size_t n) {
    if (n > left_) return false;
    view = std::string_view(reinterpret_cast<const char*>(p_), n);
    p_ += n;
    left_ -= n;
    return true;
  }
  // Puts the low-byte-first bytes together in an unsigned 64-bit value, so that shifts of up to 56
  // bits are well defined, then narrows to T.
  template <typename T>
  bool Int(T& v) {
    BYTE b[sizeof(T)];
    if (!Bytes(b, sizeof b)) return false;
    std::uint64_t u = 0;
    for (std::size_t k = 0; k < sizeof b; ++k) u |= static_cast<std::uint64_t>(b[k]) << (8 * k);
    v = static_cast<T>(u);
    return true;
  }
  bool Text(std::string_view& s) {
    std::uint32_t n;
    return Int(n) && Skip(s, n);
  }

 private:
  const BYTE* p_;
  std::size_t left_;
};

// The memory one row takes in a set of `fields` fields: the record with
// its cells in one block, the block's own overhead and the slots that hold it
// while loading and in the set.
constexpr std::size_t kBlockOverhead = 16;
// An estimate, used by the writer and the reader alike. If the two counted differently, the writer
// could produce bytes that the reader turns down.
std::size_t RowCost(std::size_t fields) {
  return sizeof(NDataModelRecord) + fields * sizeof(NDataCell) + kBlockOverhead + 2 * sizeof(void*);
}

// What reading `length` packed bytes may build.
std::size_t HeapBudget(std::size_t length) {
  constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
  const std::size_t perByte = CKT_StorageDataSet::kHeapPerPackedByte;
  // Tests by division, because the product itself could wrap around to a small budget. A length
  // too large for the sum gets the largest value instead.
  if (length > (kMax - CKT_StorageDataSet::kHeapSlack) / perByte) return kMax;
  return length * perByte + CKT_StorageDataSet::kHeapSlack;
}

// The packed size of a cell, which must match what the writing loop emits: a kind byte, then 8
// bytes for a number, or a 4-byte length and the bytes. A text of 3 bytes takes 8.
std::size_t CellSize(const NDataCell& c) {
  switch (c.GetKind()) {
    case NDataCell::Null: return 1;
    case NDataCell::Integer:
    case NDataCell::Double: return 9;
    default: return 5 + c.GetBytes().size();
  }
}

}  // namespace

// On success the caller owns the block and must release it with delete[]. On a refusal buffer
// stays null, length stays 0 and the result is 0.
int CKT_StorageDataSet::DataSet2Buffer(BYTE*& buffer, long& length) const {
  buffer = nullptr;
  length = 0;
  const int fields = GetFieldCount();
  std::vector<std::string> names;
  // Mark, format, reserved value and version: 12 bytes before the table name.
  std::size_t size = 4 + 2 + 2 + 4;
  const std::string table = textcodec::WideToUtf8(GetTableName().str());
  // A 4-byte length and the name, then the 4-byte field count.
  size += 4 + table.size() + 4;
  for (const Field& f : Fields()) {
    names.push_back(textcodec::WideToUtf8(f.name.str()));
    // Each field takes 13 bytes besides its name: the name's length, type, size and one byte of
    // flags.
    size += 4 + names.back().size() + 4 + 4 + 1;
  }
  size += 4;
  // All rows: the visible ones, then those a filter hides.
  std::vector<const NDataModelRecord*> rows;
  rows.reserve(static_cast<std::size_t>(GetRowCount()) + static_cast<std::size_t>(GetRowCount(NDataBuffer_Filter)));
  for (int list : {NDataBuffer_Primary, NDataBuffer_Filter})
    for (int r = 1; r <= GetRowCount(list); ++r) rows.push_back(GetRecord(r, list));
  // The row count is stored in 32 bits and would be cut short beyond that.
  if (rows.size() > std::numeric_limits<std::uint32_t>::max()) return 0;
  std::size_t heap = rows.size() * RowCost(static_cast<std::size_t>(fields));
  for (const NDataModelRecord* rec : rows) {
    size += 1;
    for (int f = 0; f < fields; ++f) {
      const NDataCell& cell = rec->GetCell(f);
      size += CellSize(cell);
      heap += cell.GetBytes().size();
    }
  }
  // The length goes back as a long, which has 32 bits on some platforms, so the size must fit
  // before it is cast.
  if (size > static_cast<std::size_t>(std::numeric_limits<long>::max())) return 0;
  // A reader would refuse these bytes: they would build more than it spends.
  if (heap > HeapBudget(size)) return 0;

  auto* out = new BYTE[size];
  Packer p(out);
  p.Bytes(kMagic, 4);
  p.U16(kFormat);
  p.U16(0);
  p.U32(static_cast<std::uint32_t>(version_));
  p.Text(table);
  p.U32(static_cast<std::uint32_t>(fields));
  for (std::size_t f = 0; f < names.size(); ++f) {
    const Field& field = Fields()[f];
    p.Text(names[f]);
    p.U32(static_cast<std::uint32_t>(field.type));
    p.U32(static_cast<std::uint32_t>(field.size));
    p.U8(static_cast<std::uint8_t>((field.pk ? kPk : 0) | (field.blob ? kBlob : 0)));
  }
  p.U32(static_cast<std::uint32_t>(rows.size()));
  for (const NDataModelRecord* rec : rows) {
    p.U8(0);  // row flags, none yet
    for (int f = 0; f < fields; ++f) {
      const NDataCell& c = rec->GetCell(f);
      p.U8(c.GetKind());
      switch (c.GetKind()) {
        case NDataCell::Null: break;
        case NDataCell::Integer: p.U64(static_cast<std::uint64_t>(c.GetInt64())); break;
        case NDataCell::Double: {
          std::uint64_t bits;
          const double d = c.GetDouble();
          // Copies the bit pattern instead of converting the value, so the double comes back
          // exactly, NaN and negative zero included.
          std::memcpy(&bits, &d, sizeof bits);
          p.U64(bits);
          break;
        }
        default: p.Text(c.GetBytes()); break;
      }
    }
  }
  buffer = out;
  length = static_cast<long>(size);
  return 1;
}

// Returns 0 at the first thing that doesn't fit the layout. CommitLoaded and the version
// assignment come after the last check, so rows from a half-read block are never committed.
int CKT_StorageDataSet::Buffer2DataSet(const BYTE* buffer, long length, int flag) {
  if (!buffer || length <= 0) return 0;
  Unpacker in(buffer, static_cast<std::size_t>(length));
  char magic[4];
  std::uint16_t format, reserved;
  std::uint32_t version, fieldCount, rowCount;
  if (!in.Bytes(magic, 4) || std::memcmp(magic, kMagic, 4) != 0) return 0;
  // The format must match exactly. The reserved value is read to move past it and isn't compared
  // with anything.
  if (!in.Int(format) || format != kFormat || !in.Int(reserved) || !in.Int(version)) return 0;

  LoadedData loaded;
  std::string_view text;
  if (!in.Text(text)) return 0;
  loaded.table = CString(textcodec::Utf8ToWide(text));
  // Each field takes at least 13 bytes and each row at least one per field
  // plus one, so counts beyond what is left are refused before anything is
  // allocated for them.
  if (!in.Int(fieldCount) || fieldCount > in.Left() / 13) return 0;
  for (std::uint32_t f = 0; f < fieldCount; ++f) {
    Field field;
    std::uint32_t type, size;
    std::uint8_t flags;
    // A flag bit other than the two known ones refuses the whole block.
    if (!in.Text(text) || !in.Int(type) || !in.Int(size) || !in.Int(flags) || (flags & ~(kPk | kBlob))) return 0;
    field.name = CString(textcodec::Utf8ToWide(text));
    field.type = static_cast<int>(type);
    field.size = static_cast<int>(size);
    field.pk = flags & kPk;
    field.blob = flags & kBlob;
    loaded.fields.push_back(field);
  }
  // With 3 fields a row takes at least 4 bytes, so 40 bytes left allow at most 10 rows. The added
  // 1 also keeps the divisor above zero when there are no fields.
  if (!in.Int(rowCount) || rowCount > in.Left() / (1 + static_cast<std::size_t>(fieldCount))) return 0;
  // What the rows will take, charged before anything is allocated for them:
  // the stored rows, and the set's own rows when its fields differ from the
  // stored ones (a row of no fields or of null cells is cheap in bytes, not
  // in memory).
  bool remapped = GetFieldCount() != 0;
  // Equal counts aren't enough: each stored field must sit at the same index in this set. Stored
  // fields A, B against a set with B, A count as remapped.
  if (remapped && GetFieldCount() == static_cast<int>(fieldCount)) {
    remapped = false;
    for (std::uint32_t f = 0; f < fieldCount && !remapped; ++f)
      remapped = GetFieldIndex(loaded.fields[f].name) != static_cast<int>(f);
  }
  const std::size_t budget = HeapBudget(static_cast<std::size_t>(length));
  std::size_t perRow = RowCost(fieldCount);
  if (remapped) perRow += RowCost(static_cast<std::size_t>(GetFieldCount()));
  // Dividing the budget avoids a product that could overflow, and makes the multiplication below
  // fit within the budget.
  if (rowCount > budget / perRow) return 0;
  std::size_t heap = rowCount * perRow;
  loaded.rows.reserve(rowCount);
  for (std::uint32_t r = 0; r < rowCount; ++r) {
    std::uint8_t rowFlags;
    // The writer puts 0 here, and any other value is refused.
    if (!in.Int(rowFlags) || rowFlags != 0) return 0;
    auto record = NewStoredRow(static_cast<int>(fieldCount));
    SetLoadedStatus(*record, NDataRowStatus::Unchanged);
    for (std::uint32_t f = 0; f < fieldCount; ++f) {
      std::uint8_t kind;
      if (!in.Int(kind)) return 0;
      const int column = static_cast<int>(f);
      switch (kind) {
        // Nothing follows the kind byte of a null cell.
        case NDataCell::Null: break;
        case NDataCell::Integer: {
          std::uint64_t v;
          if (!in.Int(v)) return 0;
          record->SetLoadedInteger(column, static_cast<std::int64_t>(v));
          break;
        }
        case NDataCell::Double: {
          std::uint64_t bits;
          if (!in.Int(bits)) return 0;
          double d;
          std::memcpy(&d, &bits, sizeof d);
          record->SetLoadedDouble(column, d);
          break;
        }
        case NDataCell::Text:
        case NDataCell::Blob:
          if (!in.Text(text)) return 0;
          // Text and blob bytes are charged on top of the row estimate, before the record is given
          // them, so the budget covers both together.
          heap += text.size();
          if (heap > budget) return 0;
          if (kind == NDataCell::Text) record->SetLoadedText(column, text.data(), text.size());
          else record->SetLoadedBlob(column, text.data(), text.size());
          break;
        default: return 0;
      }
    }
    loaded.rows.push_back(std::move(record));
  }
  // Bytes left over mean that the block isn't what its counts say, so it is refused.
  if (in.Left() != 0) return 0;
  CommitLoaded(loaded, flag);
  version_ = static_cast<int>(version);
  return 1;
}
