// One cell and one row of a data set.
//
// A cell keeps what was stored in it: an integer, a double, text (kept as
// UTF-8, the form SQLite hands it over in), bytes, or nothing. Reading it as
// another kind converts on the way out, never in place. Texts and byte runs
// of up to 16 bytes (most names and codes) live inside the cell, longer ones
// in one heap block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "CString.h"
#include "KtExport.h"
#include "MfcTypes.h"
#include "NDataTypes.h"

class KT_EXPORT NDataCell {
 public:
  enum Kind : std::uint8_t { Null = 0, Integer = 1, Double = 2, Text = 3, Blob = 4 };

  NDataCell() noexcept : kind_(Null), changed_(0), size_(0), i_(0) {}
  ~NDataCell() { Release(); }
  NDataCell(const NDataCell& other);
  NDataCell& operator=(const NDataCell& other);
  NDataCell(NDataCell&& other) noexcept;
  NDataCell& operator=(NDataCell&& other) noexcept;

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Null; }
  // The stored value of an Integer or Double cell (0 for other kinds).
  std::int64_t GetInt64() const { return kind_ == Integer ? i_ : 0; }
  double GetDouble() const { return kind_ == Double ? d_ : 0.0; }
  // The stored bytes of a Text (UTF-8) or Blob cell; empty for other kinds.
  std::string_view GetBytes() const {
    if (kind_ != Text && kind_ != Blob) return {};
    return {size_ <= kInline ? inline_ : p_, size_};
  }

  void SetNull() { Release(); }
  void SetInt64(std::int64_t value) { Release(); kind_ = Integer; i_ = value; }
  void SetDouble(double value) { Release(); kind_ = Double; d_ = value; }
  // Text as UTF-8 bytes, taken as they are (invalid bytes are kept and read
  // back as U+FFFD).
  void SetText(const char* utf8, std::size_t length) { SetBytes(Text, utf8, length); }
  void SetText(const CString& text);
  void SetBlob(const void* bytes, std::size_t length) { SetBytes(Blob, bytes, length); }

  // Conversions for reading: an integer reads as its decimal text, a double as
  // the shortest text that reads back to it, a null as empty text or 0, a
  // text as a number by its leading number, a blob as UTF-16LE text.
  CString AsString() const;
  std::int64_t AsInt64() const;
  int AsInteger() const;
  double AsDouble() const;
  // Raw bytes as GetBlob gives them: a blob's bytes, a text's UTF-16LE code
  // units, an integer or double as its decimal text in UTF-16LE, nothing for
  // null.
  std::size_t RawLength() const;
  void CopyRaw(BYTE* out) const;  // writes RawLength() bytes

  bool operator==(const NDataCell& other) const;
  bool operator!=(const NDataCell& other) const { return !(*this == other); }

 private:
  friend class NDataModelRecord;
  static constexpr std::uint32_t kInline = 16;
  void Release() noexcept {
    if ((kind_ == Text || kind_ == Blob) && size_ > kInline) delete[] p_;
    kind_ = Null;
    size_ = 0;
    i_ = 0;
  }
  void SetBytes(Kind kind, const void* bytes, std::size_t length);

  Kind kind_;
  std::uint8_t changed_;  // set by the owning record for modified rows
  std::uint32_t size_;    // bytes of Text and Blob cells
  union {
    std::int64_t i_;
    double d_;
    char* p_;
    char inline_[kInline];
  };
};

// One row: a cell per field, the row state, and for a modified row the
// original value of every cell changed since the row was last written.
// Rows are shared between a data set and its views; a shared row is copied
// before it is written (see NDataModelDataSet).
//
// Rows made by the data sets keep their cells in the record's own block (one
// allocation a row); a record made with new keeps them in a second block.
// Either kind is freed with delete.
class KT_EXPORT NDataModelRecord {
 public:
  explicit NDataModelRecord(int fieldCount);
  // A copy of the cells, state, change flags and original values.
  NDataModelRecord(const NDataModelRecord& other);
  NDataModelRecord& operator=(const NDataModelRecord&) = delete;
  ~NDataModelRecord() = default;

  static void* operator new(std::size_t size) { return ::operator new(size); }
  static void operator delete(void* block) noexcept { ::operator delete(block); }

  int GetFieldCount() const { return cells_.Count(); }
  // The cell of a 0-based field; a field out of range reads as a null cell.
  const NDataCell& GetCell(int field) const { return Has(field) ? cells_[field] : NullCell(); }
  NDataRowStatus GetStatus() const { return status_; }
  // True when the cell was changed since the row was loaded or last written
  // (modified rows only).
  bool IsFieldChanged(int field) const { return Has(field) && cells_[field].changed_; }
  // The value the cell had when the row was loaded or last written: the
  // original of a changed cell, else the cell itself.
  const NDataCell& GetOriginalCell(int field) const;

  CString GetAsString(int field) const { return GetCell(field).AsString(); }
  int GetAsInteger(int field) const { return GetCell(field).AsInteger(); }
  double GetAsDouble(int field) const { return GetCell(field).AsDouble(); }
  // The number of bytes GetBlob gives for the field.
  long GetStoredLength(int field) const { return static_cast<long>(GetCell(field).RawLength()); }

  // Loading path: sets a cell of a row just appended by
  // NDataModelDataSet::AppendLoadedRow, leaving the row unchanged. A field
  // out of range is ignored.
  void SetLoadedNull(int field) { if (Has(field)) cells_[field].SetNull(); }
  void SetLoadedInteger(int field, std::int64_t value) { if (Has(field)) cells_[field].SetInt64(value); }
  void SetLoadedDouble(int field, double value) { if (Has(field)) cells_[field].SetDouble(value); }
  void SetLoadedText(int field, const char* utf8, std::size_t length) {
    if (Has(field)) cells_[field].SetText(utf8, length);
  }
  void SetLoadedBlob(int field, const void* bytes, std::size_t length) {
    if (Has(field)) cells_[field].SetBlob(bytes, length);
  }

 private:
  friend class NDataModelDataSet;

  // The cells of a row: in the record's block or, once the row grew or when
  // it was made with plain new, in a heap array. Destroys them either way.
  class Cells {
   public:
    Cells(NDataCell* inBlock, int count) noexcept;
    explicit Cells(int count);
    Cells(const Cells&) = delete;
    Cells& operator=(const Cells&) = delete;
    ~Cells();
    int Count() const { return count_; }
    NDataCell& operator[](int field) { return data_[field]; }
    const NDataCell& operator[](int field) const { return data_[field]; }
    // Moves the cells into a heap array of `count` cells (count > Count()).
    void Grow(int count);

   private:
    NDataCell* data_;
    int count_;
    std::unique_ptr<NDataCell[]> heap_;  // null while the cells are in the block
  };

  // Marks the form of new that puts the cells behind the record.
  struct InBlock {
    int fieldCount;
  };
  static void* operator new(std::size_t size, InBlock cells);
  static void operator delete(void* block, InBlock) noexcept;
  NDataModelRecord(InBlock cells, int fieldCount);
  NDataModelRecord(InBlock cells, const NDataModelRecord& other);
  // One-block rows for the data sets.
  static NDataModelRecord* Make(int fieldCount);
  static NDataModelRecord* Copy(const NDataModelRecord& other);
  NDataCell* BlockCells() { return reinterpret_cast<NDataCell*>(this + 1); }
  void CopyFrom(const NDataModelRecord& other);

  static const NDataCell& NullCell();
  bool Has(int field) const { return field >= 0 && field < cells_.Count(); }
  // Cell for writing; grows the row when the set gained fields since.
  NDataCell& Writable(int field);
  // Records the original value (first change only) and the change flag.
  void NoteChange(int field);
  void MarkAllChanged();
  void ClearChanges();
  void Resize(int fieldCount);

  std::uint32_t refs_ = 0;          // data sets holding this row
  NDataRowStatus status_ = NDataRowStatus::New;
  const void* creator_ = nullptr;   // the data set that made this row
  Cells cells_;
  std::unique_ptr<NDataCell[]> originals_;  // per field; only changed ones are set
};

// A search key: an integer, a double or a text. It is compared with a field
// by the field's type (an integer field reads a text key by its leading
// number, a text field reads a number key as its decimal text).
class KT_EXPORT NDataValue {
 public:
  enum Kind { Null, Integer, Double, Text };
  NDataValue() = default;
  NDataValue(int value) : kind_(Integer), i_(value) {}  // NOLINT(google-explicit-constructor)
  NDataValue(long long value) : kind_(Integer), i_(value) {}  // NOLINT(google-explicit-constructor)
  NDataValue(double value) : kind_(Double), d_(value) {}  // NOLINT(google-explicit-constructor)
  NDataValue(const wchar_t* text) : kind_(Text), s_(text) {}  // NOLINT(google-explicit-constructor)
  NDataValue(const CString& text) : kind_(Text), s_(text) {}  // NOLINT(google-explicit-constructor)

  Kind GetKind() const { return kind_; }
  std::int64_t GetInt64() const { return i_; }
  double GetDouble() const { return d_; }
  const CString& GetText() const { return s_; }

 private:
  Kind kind_ = Null;
  std::int64_t i_ = 0;
  double d_ = 0.0;
  CString s_;
};
