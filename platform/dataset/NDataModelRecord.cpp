/*
 * Stores single values in compact cells, converts them on reading, and groups cells into rows that
 * remember the originals of edited fields. Text and blob writes end in SetBytes, which puts up to
 * 16 bytes inside the cell and more on the heap; afterwards the size alone tells which, for
 * reading and for freeing. A row's cells lie right behind the record or in a heap array, and
 * growing a row moves them to the heap. For an edit, the row must first be large enough, then
 * NoteChange must run before the new value is stored, because it saves what the cell holds at that
 * moment. ClearChanges makes the current values the new baseline.
 */
#include "NDataModelRecord.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "NDataText.h"
#include "TextCodec.h"

// ---- NDataCell

static_assert(sizeof(NDataCell) == 24, "a cell stays three words");

// The bytes must not belong to this cell, since its old value is released before they are copied.
// The change flag is left as it was.
void NDataCell::SetBytes(Kind kind, const void* bytes, std::size_t length) {
  // Cells keep at most 4 GiB; a data set never holds more in one value.
  if (length > std::numeric_limits<std::uint32_t>::max()) length = std::numeric_limits<std::uint32_t>::max();
  char* target;
  if (length <= kInline) {
    Release();
    target = inline_;
  } else {
    // Allocated before the old value is released, so a failed allocation leaves the cell intact.
    char* block = new char[length];
    Release();
    p_ = block;
    target = block;
  }
  // An empty value may come with a null pointer, which memcpy must not be given.
  if (length) std::memcpy(target, bytes, length);
  // Kind and size are set last because Release resets both.
  kind_ = kind;
  size_ = static_cast<std::uint32_t>(length);
}

void NDataCell::SetText(const CString& text) {
  const std::string utf8 = textcodec::WideToUtf8(text.str());
  SetText(utf8.data(), utf8.size());
}

// The default constructor runs first so that the assignment finds a valid null cell to release.
NDataCell::NDataCell(const NDataCell& other) : NDataCell() { *this = other; }

// Copies the value but not the change flag, which belongs to the cell's place in its row; CopyFrom
// carries the flag over itself.
NDataCell& NDataCell::operator=(const NDataCell& other) {
  if (this == &other) return *this;
  switch (other.kind_) {
    case Null: SetNull(); break;
    case Integer: SetInt64(other.i_); break;
    case Double: SetDouble(other.d_); break;
    case Text:
    case Blob: {
      const std::string_view b = other.GetBytes();
      SetBytes(other.kind_, b.data(), b.size());
      break;
    }
  }
  return *this;
}

NDataCell::NDataCell(NDataCell&& other) noexcept : kind_(other.kind_), changed_(0), size_(other.size_) {
  // Copies the whole union, whichever member is in use. A heap block thereby changes owner, and
  // the source must become null or both cells would free it.
  std::memcpy(inline_, other.inline_, kInline);
  other.kind_ = Null;
  other.size_ = 0;
  other.i_ = 0;
}

// As with copying, the target keeps its own change flag.
NDataCell& NDataCell::operator=(NDataCell&& other) noexcept {
  if (this == &other) return *this;
  Release();
  kind_ = other.kind_;
  size_ = other.size_;
  std::memcpy(inline_, other.inline_, kInline);
  other.kind_ = Null;
  other.size_ = 0;
  other.i_ = 0;
  return *this;
}

// Compares stored values without converting, so integer 1, double 1.0 and text "1" all differ.
bool NDataCell::operator==(const NDataCell& other) const {
  if (kind_ != other.kind_) return false;
  switch (kind_) {
    case Null: return true;
    case Integer: return i_ == other.i_;
    // Compares bits: a NaN equals an identical NaN, while 0.0 and -0.0 differ.
    case Double: return std::memcmp(&d_, &other.d_, sizeof d_) == 0;
    default: return GetBytes() == other.GetBytes();
  }
}

CString NDataCell::AsString() const {
  switch (kind_) {
    case Null: return CString();
    case Integer: return CString::FromUtf8(ndata_text::IntegerText(i_));
    case Double: return CString::FromUtf8(ndata_text::DoubleText(d_));
    case Text: return CString(textcodec::Utf8ToWide(GetBytes()));
    case Blob: {
      const std::string_view b = GetBytes();
      return CString(textcodec::Utf16LEBytesToWide(reinterpret_cast<const unsigned char*>(b.data()), b.size()));
    }
  }
  return CString();
}

std::int64_t NDataCell::AsInt64() const {
  switch (kind_) {
    case Integer: return i_;
    case Double: {
      // Truncates toward zero; out of range saturates instead of overflowing.
      if (std::isnan(d_)) return 0;
      // This constant is 2^63, one more than the largest 64-bit integer; casting a double that
      // large would be undefined.
      if (d_ >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
      if (d_ <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
      return static_cast<std::int64_t>(d_);
    }
    case Text: return ndata_text::LeadingInteger(GetBytes());
    case Blob: return ndata_text::LeadingInteger(textcodec::WideToUtf8(AsString().str()));
    case Null: break;
  }
  return 0;
}

// Clamps instead of cutting off high bits: 3000000000 reads as 2147483647.
int NDataCell::AsInteger() const {
  const std::int64_t v = AsInt64();
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

double NDataCell::AsDouble() const {
  switch (kind_) {
    case Integer: return static_cast<double>(i_);
    case Double: return d_;
    case Text: return ndata_text::LeadingDouble(GetBytes());
    case Blob: return ndata_text::LeadingDouble(textcodec::WideToUtf8(AsString().str()));
    case Null: break;
  }
  return 0.0;
}

// Must agree with CopyRaw for every kind, since callers size their buffers by it. Number texts are
// ASCII, so -12 takes 3 * 2 = 6 bytes.
std::size_t NDataCell::RawLength() const {
  switch (kind_) {
    case Null: return 0;
    case Blob: return size_;
    case Text: return textcodec::Utf16Length(GetBytes()) * 2;
    case Integer: return ndata_text::IntegerText(i_).size() * 2;
    case Double: return ndata_text::DoubleText(d_).size() * 2;
  }
  return 0;
}

void NDataCell::CopyRaw(BYTE* out) const {
  switch (kind_) {
    case Null: return;
    case Blob: if (size_) std::memcpy(out, GetBytes().data(), size_); return;
    case Text: textcodec::Utf8ToUtf16LEBytes(GetBytes(), out); return;
    case Integer: textcodec::Utf8ToUtf16LEBytes(ndata_text::IntegerText(i_), out); return;
    case Double: textcodec::Utf8ToUtf16LEBytes(ndata_text::DoubleText(d_), out); return;
  }
}

// ---- NDataModelRecord

namespace {
// Both the allocation and the constructors use this, so a negative count gives no cells in either
// place.
int FieldsOf(int fieldCount) { return fieldCount > 0 ? fieldCount : 0; }
}  // namespace

// The block is raw memory at this point; this makes each cell a valid null cell.
NDataModelRecord::Cells::Cells(NDataCell* inBlock, int count) noexcept : data_(inBlock), count_(count) {
  std::uninitialized_default_construct_n(data_, count_);
}

NDataModelRecord::Cells::Cells(int count)
    : data_(nullptr), count_(count), heap_(count ? new NDataCell[static_cast<std::size_t>(count)] : nullptr) {
  // heap_ is declared after data_ and so initialized later; its pointer can only be taken here.
  data_ = heap_.get();
}

NDataModelRecord::Cells::~Cells() {
  // Cells in the block have no owner of their own and need explicit destruction; heap cells are
  // destroyed by heap_.
  if (!heap_) std::destroy_n(data_, count_);
}

void NDataModelRecord::Cells::Grow(int count) {
  std::unique_ptr<NDataCell[]> cells(new NDataCell[static_cast<std::size_t>(count)]);
  for (int f = 0; f < count_; ++f) {
    // Move assignment leaves the target's flag alone, so the flag is carried across by hand.
    const std::uint8_t changed = data_[f].changed_;
    cells[f] = std::move(data_[f]);
    cells[f].changed_ = changed;
  }
  // The block's cells are empty now; destroy them (the block itself stays
  // with the record).
  if (!heap_) std::destroy_n(data_, count_);
  heap_ = std::move(cells);
  data_ = heap_.get();
  count_ = count;
}

static_assert(sizeof(NDataModelRecord) % alignof(NDataCell) == 0, "cells follow the record unpadded");

// Room for the record and its cells: three fields add 3 * 24 = 72 bytes.
void* NDataModelRecord::operator new(std::size_t size, InBlock cells) {
  return ::operator new(size + sizeof(NDataCell) * static_cast<std::size_t>(FieldsOf(cells.fieldCount)));
}

// Called only when a constructor throws during the matching form of new; finished rows go through
// the plain delete.
void NDataModelRecord::operator delete(void* block, InBlock) noexcept { ::operator delete(block); }

NDataModelRecord::NDataModelRecord(int fieldCount) : cells_(FieldsOf(fieldCount)) {}

// Valid only for a record allocated with the InBlock form of new for the same count, as the cells
// are built in the memory behind it.
NDataModelRecord::NDataModelRecord(InBlock, int fieldCount) : cells_(BlockCells(), FieldsOf(fieldCount)) {}

NDataModelRecord::NDataModelRecord(const NDataModelRecord& other) : cells_(other.GetFieldCount()) { CopyFrom(other); }

NDataModelRecord::NDataModelRecord(InBlock, const NDataModelRecord& other)
    : cells_(BlockCells(), other.GetFieldCount()) {
  CopyFrom(other);
}

NDataModelRecord* NDataModelRecord::Make(int fieldCount) {
  return new (InBlock{fieldCount}) NDataModelRecord(InBlock{fieldCount}, fieldCount);
}

NDataModelRecord* NDataModelRecord::Copy(const NDataModelRecord& other) {
  const InBlock cells{other.GetFieldCount()};
  return new (cells) NDataModelRecord(cells, other);
}

// Expects a freshly built row with as many cells as the other. The reference count and creator are
// not copied, so the copy starts with none.
void NDataModelRecord::CopyFrom(const NDataModelRecord& other) {
  status_ = other.status_;
  const int count = cells_.Count();
  for (int f = 0; f < count; ++f) {
    cells_[f] = other.cells_[f];
    cells_[f].changed_ = other.cells_[f].changed_;
  }
  if (other.originals_) {
    originals_.reset(new NDataCell[static_cast<std::size_t>(count)]);
    for (int f = 0; f < count; ++f) originals_[f] = other.originals_[f];
  }
}

const NDataCell& NDataModelRecord::NullCell() {
  static const NDataCell null;
  return null;
}

const NDataCell& NDataModelRecord::GetOriginalCell(int field) const {
  if (!Has(field)) return NullCell();
  // Rows with status New get no change flags from NoteChange, so they answer with the current
  // cell.
  if (cells_[field].changed_ && originals_) return originals_[field];
  return cells_[field];
}

void NDataModelRecord::Resize(int fieldCount) {
  const int count = cells_.Count();
  if (fieldCount <= count) return;
  // Originals are indexed by field like the cells, so both arrays must grow together.
  if (originals_) {
    std::unique_ptr<NDataCell[]> originals(new NDataCell[static_cast<std::size_t>(fieldCount)]);
    for (int f = 0; f < count; ++f) originals[f] = std::move(originals_[f]);
    originals_ = std::move(originals);
  }
  cells_.Grow(fieldCount);
}

// The field must not be negative. The reference is valid only until the row grows again, because
// growing moves the cells.
NDataCell& NDataModelRecord::Writable(int field) {
  if (field >= cells_.Count()) Resize(field + 1);
  return cells_[field];
}

void NDataModelRecord::NoteChange(int field) {
  if (status_ == NDataRowStatus::New) return;
  status_ = NDataRowStatus::Modified;
  NDataCell& cell = cells_[field];
  // Only the first change saves an original: after 5, 7, 9 it is still 5. Setting the cell back to
  // 5 does not clear the flag.
  if (cell.changed_) return;
  if (!originals_) originals_.reset(new NDataCell[static_cast<std::size_t>(cells_.Count())]);
  originals_[field] = cell;
  cell.changed_ = 1;
}

void NDataModelRecord::MarkAllChanged() {
  for (int f = 0; f < cells_.Count(); ++f) NoteChange(f);
}

// Applies to new rows too: they become Unchanged, and later edits start to record originals.
void NDataModelRecord::ClearChanges() {
  for (int f = 0; f < cells_.Count(); ++f) cells_[f].changed_ = 0;
  originals_.reset();
  status_ = NDataRowStatus::Unchanged;
}
