// A typed in-memory row set. Rows count from 1, fields from 0.
//
// Every row is an NDataModelRecord held by pointer in one of three buffers:
// the primary buffer (the visible rows), the delete buffer (rows deleted since
// the last write, with their original values) and the filter buffer (rows a
// filter hides). Rows may be shared with views (CKT_SharebufferDataSet); a
// set copies a shared row before it changes it, so no other set sees the
// change.
//
// Row states: InsertRow and RowsCopy make new rows; setting a cell of an
// unchanged row makes it modified and keeps the cell's original value;
// DeleteRow moves a row that is not new to the delete buffer (a new row was
// never stored, so it is dropped). AcceptChanges forgets all of it after a
// successful write.
//
// Every row or field out of range fails with 0, -1 or empty text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Collections.h"
#include "KtExport.h"
#include "MfcTypes.h"
#include "NDataModelBaseDataSet.h"
#include "NDataModelRecord.h"

class KT_EXPORT NDataModelDataSet : public NDataModelBaseDataSet {
  DECLARE_DYNCREATE(NDataModelDataSet)

 public:
  NDataModelDataSet() = default;
  ~NDataModelDataSet() override;
  NDataModelDataSet(const NDataModelDataSet&) = delete;
  NDataModelDataSet& operator=(const NDataModelDataSet&) = delete;

  // ---- rows
  int GetRowCount(int buffer = NDataBuffer_Primary) const;
  // 0 appends; a row number 1..count inserts before it (count + 1 appends).
  // Returns the new row's number, or 0 for a row out of range.
  int InsertRow(int beforeRow = 0);
  // Later rows move up by one. 1, or 0 for a row out of range.
  int DeleteRow(int row);
  // Empties every buffer; the fields, sort keys and filter stay; no deletes
  // are recorded.
  void Reset();

  // ---- cells, by 0-based field index or by field name, rows from 1
  CString GetAsString(int field, int row, int buffer = NDataBuffer_Primary) const;
  CString GetAsString(const CString& field, int row, int buffer = NDataBuffer_Primary) const {
    return GetAsString(GetFieldIndex(field), row, buffer);
  }
  int GetAsInteger(int field, int row, int buffer = NDataBuffer_Primary) const;
  int GetAsInteger(const CString& field, int row, int buffer = NDataBuffer_Primary) const {
    return GetAsInteger(GetFieldIndex(field), row, buffer);
  }
  double GetAsDouble(int field, int row, int buffer = NDataBuffer_Primary) const;
  double GetAsDouble(const CString& field, int row, int buffer = NDataBuffer_Primary) const {
    return GetAsDouble(GetFieldIndex(field), row, buffer);
  }
  // Setters answer 1, or 0 for a row or field out of range. A text is kept as
  // text whatever the field's type.
  int SetAsString(int field, int row, const CString& value);
  int SetAsString(const CString& field, int row, const CString& value) {
    return SetAsString(GetFieldIndex(field), row, value);
  }
  int SetAsInteger(int field, int row, int value);
  int SetAsInteger(const CString& field, int row, int value) { return SetAsInteger(GetFieldIndex(field), row, value); }
  int SetAsDouble(int field, int row, double value);
  int SetAsDouble(const CString& field, int row, double value) { return SetAsDouble(GetFieldIndex(field), row, value); }
  int SetNull(int field, int row);
  // Raw field bytes: a new[] copy the caller frees with delete[] (null when
  // there are no bytes). A text cell gives its UTF-16LE code units. 1, or 0
  // for a row or field out of range (data null, length 0).
  int GetBlob(int field, int row, BYTE*& data, long& length, int buffer = NDataBuffer_Primary) const;
  int GetBlob(const CString& field, int row, BYTE*& data, long& length, int buffer = NDataBuffer_Primary) const {
    return GetBlob(GetFieldIndex(field), row, data, length, buffer);
  }
  // Stores bytes. On a text field (type 1, or 15 not flagged as blob) bytes of
  // whole UTF-16LE units are stored as the text they spell; any other bytes
  // are kept as they are. GetBlob gives the same bytes back.
  int SetBlob(int field, int row, const void* data, long length);
  int SetBlob(const CString& field, int row, const void* data, long length) {
    return SetBlob(GetFieldIndex(field), row, data, length);
  }

  // ---- row states
  // 1 for a new or modified row, 0 for an unchanged one or a row out of range.
  int GetRowModified(int row, int buffer = NDataBuffer_Primary) const;
  // flag nonzero: an unchanged row becomes modified with every cell counted
  // as changed; a new row stays new. flag 0: the row becomes unchanged, its
  // change flags and original values are dropped (a new row then counts as
  // stored). 1, or 0 for a row out of range.
  int SetRowModified(int row, int flag, int buffer = NDataBuffer_Primary);
  NDataRowStatus GetRowStatus(int row, int buffer = NDataBuffer_Primary) const;
  // The row itself, for reading its cells, change flags and original values;
  // null out of range. Valid until the set changes.
  const NDataModelRecord* GetRecord(int row, int buffer = NDataBuffer_Primary) const;
  // After a successful write: every row becomes unchanged and the delete
  // buffer is emptied.
  void AcceptChanges();

  // ---- copies of rows
  // A new row (owned by the caller, deleted with delete) holding a copy of
  // the row's cells, state new; null out of range.
  NDataModelRecord* CloneRecord(int row, int buffer = NDataBuffer_Primary) const;
  // Appends a record to the primary buffer as a new row and takes it over
  // (a record already held by a set is copied instead). Returns the row, 0 for
  // null.
  int AddRecord(NDataModelRecord* record);
  // Copies rows start..end of a buffer into the target set's buffer before
  // row `before` (0, or beyond the target's count, appends). Cells go by field
  // index; copies in the target are new rows. 1, or 0 for a null target or a
  // range out of bounds; start > end copies nothing and answers 1.
  int RowsCopy(int start, int end, int buffer, NDataModelDataSet* target, int before, int targetBuffer);
  // The memory a row takes besides its texts and bytes.
  long GetRowBufferSize() const;

  // ---- loading path (readers that fill the set from stored rows)
  // Reserves room for more rows in the primary buffer.
  void ReserveRows(std::size_t rows);
  // Appends an unchanged row of null cells to the primary buffer; set its
  // cells with the record's SetLoaded* operations.
  NDataModelRecord& AppendLoadedRow();

  // ---- sorting and search
  void ResetSortField();
  // 1, or 0 for an unknown field.
  int AddSortField(const CString& field, int ascending);
  int AddSortField(int field, int ascending);
  int GetSortFieldCount() const { return static_cast<int>(sortKeys_.size()); }
  // Stable sort of the primary buffer by the sort fields, each compared by its
  // field's type (integer, double, text by code point, bytes). 1.
  int Sort();
  // True when the set is not in the order of exactly these keys: other sort
  // fields are set, or rows changed since the last sort.
  BOOL CheckIsNeedSort(const CString& field, int ascending) const;
  BOOL CheckIsNeedSort(const CStringArray& fields, const CUIntArray& ascending) const;
  // The 0-based position of the lowest row whose field equals the key, or -1.
  // When the field leads the sort fields the search halves, re-sorting first
  // if rows changed since the last sort; otherwise it scans.
  int Bisearch(int field, const NDataValue& key, int buffer = NDataBuffer_Primary);
  int Bisearch(const CString& field, const NDataValue& key, int buffer = NDataBuffer_Primary) {
    return Bisearch(GetFieldIndex(field), key, buffer);
  }
  // The same on the leading sort fields at once, one key per sort field in
  // their order (fewer keys search a prefix); -1 with no keys or more keys
  // than sort fields.
  int Bisearch(const std::vector<NDataValue>& keys, int buffer = NDataBuffer_Primary);
  // The lowest row whose fields (0-based) equal their keys, one key per
  // field, or -1. When the fields are the leading sort fields, in any order,
  // the search halves; otherwise it scans.
  int Bisearch(const std::vector<int>& fields, const std::vector<NDataValue>& keys,
               int buffer = NDataBuffer_Primary);

  // ---- filters
  // Clears the conditions; with restore nonzero the hidden rows come back at
  // the end of the primary buffer.
  void ResetFilter(int restore = 1);
  // Adds a condition (all must hold): field, one of "=", "<>", "!=", "<",
  // "<=", ">", ">=", and a value compared by the field's type. 1, or 0 for an
  // unknown field or operator.
  int SetFilter(const CString& field, const CString& op, const CString& value);
  // Moves rows that fail the conditions to the filter buffer and hidden rows
  // that now pass back to the end of the primary buffer. 1.
  int DoFilter();

  // ---- XML text form
  // The fields, the rows with their states and (not in _NoDelete) the delete
  // buffer, as XML text. 1, or 0 when the text cannot be made.
  int SaveDataSetXMLBuf(CString& text) const;
  int SaveDataSetXMLBuf_NoDelete(CString& text) const;
  // Reads such a text. Columns go to the declared fields by name; a set
  // without fields takes the text's. flag 0 replaces the rows, nonzero
  // appends them. 1, or 0 for a text that is not such XML (the set is then
  // unchanged).
  int LoadDataSetXMLBuf(const CString& text, int flag);

 protected:
  using RowList = std::vector<NDataModelRecord*>;
  RowList& Buffer(int buffer);
  const RowList* FindBuffer(int buffer) const;
  const NDataModelRecord* Row(int row, int buffer) const;
  // The row ready for writing: copied first when another set shares it or
  // made it.
  NDataModelRecord* WritableRow(int row, int buffer);
  // Adds a primary row of another set to this one's primary buffer; the
  // row is shared, not copied (views use it).
  void ShareRowOf(NDataModelDataSet& other, int row);
  // Takes a record into a buffer (refcount + 1).
  void Hold(NDataModelRecord* record);
  static void Drop(NDataModelRecord* record);
  bool IsCreatedHere(const NDataModelRecord* record) const { return record->creator_ == this; }
  // Rows whose order may no longer follow the sort fields.
  void MarkUnsorted() { sorted_ = false; }

  // What a reader of stored rows (packed bytes, XML text) has read, checked
  // whole before the set changes.
  struct LoadedData {
    std::vector<Field> fields;  // as stored
    CString table;
    // Cells by stored column; states as stored.
    std::vector<std::unique_ptr<NDataModelRecord>> rows;
    std::vector<std::unique_ptr<NDataModelRecord>> deleted;
  };
  // Takes loaded rows in: columns go to the declared fields by name (a set
  // without fields takes the stored ones and the table name); flag 0 replaces
  // the rows, nonzero appends.
  void CommitLoaded(LoadedData& loaded, int flag);
  // A row of null cells for LoadedData, its cells in the record's block.
  static std::unique_ptr<NDataModelRecord> NewStoredRow(int fieldCount) {
    return std::unique_ptr<NDataModelRecord>(NDataModelRecord::Make(fieldCount));
  }
  static void SetLoadedStatus(NDataModelRecord& record, NDataRowStatus status);

 private:
  struct SortKey {
    int field;
    bool ascending;
  };
  struct Condition {
    int field;
    int op;
    NDataValue value;
  };
  // Prepares a cell change on a row: copy on share, state, original value.
  NDataCell* BeginCellChange(int field, int row);
  void EnsureSorted();
  int CompareRows(const NDataModelRecord* a, const NDataModelRecord* b) const;
  int CompareCellKey(int field, const NDataCell& cell, const NDataValue& key) const;
  int CompareCells(int field, const NDataCell& a, const NDataCell& b) const;
  bool Passes(const NDataModelRecord* row) const;
  int ScanFor(const std::vector<int>& fields, const std::vector<NDataValue>& keys, int buffer) const;
  // The halving search of the primary rows on the leading sort field (there
  // is one), sorting first when needed.
  int HalveOnLeadingField(const NDataValue& key);
  int SaveXml(CString& text, bool withDeleted) const;
  void ClearBuffer(RowList& rows);

  RowList primary_;
  RowList deleted_;
  RowList filtered_;
  std::vector<SortKey> sortKeys_;
  bool sorted_ = false;
  std::vector<Condition> conditions_;
};
