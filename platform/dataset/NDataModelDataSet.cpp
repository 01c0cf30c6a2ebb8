/*
 * Stores rows as counted record pointers in three lists, so that one record can stand in several
 * sets at once. Reads go through Row, which checks the range. Cell writes go through
 * BeginCellChange and WritableRow, which swap a shared or foreign record for a private copy and
 * note the change before the setter stores the value. Rows enter by insertion, copying, sharing or
 * loading, and each list slot holds one reference that Drop gives back. Changes that can break the
 * sort order clear a shared flag, so the order is known to be stale.
 */
#include "NDataModelDataSet.h"

#include <algorithm>
#include <string>

#include "NDataText.h"
#include "TextCodec.h"

IMPLEMENT_DYNCREATE(NDataModelDataSet, NDataModelBaseDataSet)

NDataModelDataSet::~NDataModelDataSet() {
  ClearBuffer(primary_);
  ClearBuffer(deleted_);
  ClearBuffer(filtered_);
}

// ---- buffers and shared rows

NDataModelDataSet::RowList& NDataModelDataSet::Buffer(int buffer) {
  // An unknown number falls through to the primary buffer here, so callers with an unchecked
  // number test it first with FindBuffer or Row.
  if (buffer == NDataBuffer_Delete) return deleted_;
  if (buffer == NDataBuffer_Filter) return filtered_;
  return primary_;
}

const NDataModelDataSet::RowList* NDataModelDataSet::FindBuffer(int buffer) const {
  switch (buffer) {
    case NDataBuffer_Primary: return &primary_;
    case NDataBuffer_Delete: return &deleted_;
    case NDataBuffer_Filter: return &filtered_;
    default: return nullptr;
  }
}

const NDataModelRecord* NDataModelDataSet::Row(int row, int buffer) const {
  const RowList* rows = FindBuffer(buffer);
  // The test for row < 1 comes before the cast, since a negative row would turn into a huge
  // unsigned number. Row 1 is element 0.
  if (!rows || row < 1 || static_cast<std::size_t>(row) > rows->size()) return nullptr;
  return (*rows)[static_cast<std::size_t>(row) - 1];
}

NDataModelRecord* NDataModelDataSet::WritableRow(int row, int buffer) {
  if (!Row(row, buffer)) return nullptr;
  NDataModelRecord*& slot = Buffer(buffer)[static_cast<std::size_t>(row) - 1];
  // A row made by another set is copied even when no one else holds it any
  // more (that set changed or dropped its own copy): a view lists as its own
  // only the rows it made.
  if (slot->refs_ > 1 || !IsCreatedHere(slot)) {
    // The copy is made before Drop, because this slot may be the last holder and Drop would then
    // delete the source. Only this buffer's slot is replaced, so a record pointer fetched earlier
    // may no longer be the set's row.
    auto* copy = NDataModelRecord::Copy(*slot);
    copy->creator_ = this;
    Hold(copy);
    Drop(slot);
    slot = copy;
  }
  return slot;
}

void NDataModelDataSet::Hold(NDataModelRecord* record) { ++record->refs_; }

// The caller must also remove or overwrite its slot, as the pointer may dangle after this.
void NDataModelDataSet::Drop(NDataModelRecord* record) {
  if (--record->refs_ == 0) delete record;
}

void NDataModelDataSet::ShareRowOf(NDataModelDataSet& other, int row) {
  if (!other.Row(row, NDataBuffer_Primary)) return;
  NDataModelRecord* record = other.primary_[static_cast<std::size_t>(row) - 1];
  // The creator stays the other set, so the first write through this set copies the row even if
  // the other set has let it go by then.
  Hold(record);
  primary_.push_back(record);
  MarkUnsorted();
}

void NDataModelDataSet::ClearBuffer(RowList& rows) {
  for (NDataModelRecord* r : rows) Drop(r);
  rows.clear();
}

// ---- rows

int NDataModelDataSet::GetRowCount(int buffer) const {
  const RowList* rows = FindBuffer(buffer);
  return rows ? static_cast<int>(rows->size()) : 0;
}

int NDataModelDataSet::InsertRow(int beforeRow) {
  const int count = GetRowCount();
  if (beforeRow < 0 || beforeRow > count + 1) return 0;
  // With 3 rows, 0 gives position 3 and returns row 4, while 2 gives position 1 and returns row 2.
  // In an empty set both 0 and 1 are accepted.
  const int at = beforeRow == 0 ? count : beforeRow - 1;
  auto* record = NDataModelRecord::Make(GetFieldCount());
  record->creator_ = this;
  Hold(record);
  primary_.insert(primary_.begin() + at, record);
  MarkUnsorted();
  return at + 1;
}

int NDataModelDataSet::DeleteRow(int row) {
  if (!Row(row, NDataBuffer_Primary)) return 0;
  // The slot's reference moves with the pointer to the delete buffer, so there is no Hold here.
  // The sorted flag stays, since removing a row leaves the others in order.
  NDataModelRecord* record = primary_[static_cast<std::size_t>(row) - 1];
  primary_.erase(primary_.begin() + (row - 1));
  // A new row was never stored, so there is nothing to delete for it.
  if (record->status_ == NDataRowStatus::New) Drop(record);
  else deleted_.push_back(record);
  return 1;
}

void NDataModelDataSet::Reset() {
  ClearBuffer(primary_);
  ClearBuffer(deleted_);
  ClearBuffer(filtered_);
  // An empty buffer is in order for whatever sort fields are set.
  sorted_ = true;
}

// ---- cells

CString NDataModelDataSet::GetAsString(int field, int row, int buffer) const {
  const NDataModelRecord* r = Row(row, buffer);
  return r && HasField(field) ? r->GetCell(field).AsString() : CString();
}

int NDataModelDataSet::GetAsInteger(int field, int row, int buffer) const {
  const NDataModelRecord* r = Row(row, buffer);
  return r && HasField(field) ? r->GetCell(field).AsInteger() : 0;
}

double NDataModelDataSet::GetAsDouble(int field, int row, int buffer) const {
  const NDataModelRecord* r = Row(row, buffer);
  return r && HasField(field) ? r->GetCell(field).AsDouble() : 0.0;
}

// The setters store their value only after this returns, so NoteChange runs while the cell still
// has its old content. A bad field is refused before WritableRow, which would otherwise copy a
// shared row for nothing.
NDataCell* NDataModelDataSet::BeginCellChange(int field, int row) {
  if (!HasField(field)) return nullptr;
  NDataModelRecord* r = WritableRow(row, NDataBuffer_Primary);
  if (!r) return nullptr;
  NDataCell& cell = r->Writable(field);
  r->NoteChange(field);
  // Only a change to a sort field can disturb the order; writes to other fields leave the flag
  // alone.
  for (const SortKey& k : sortKeys_)
    if (k.field == field) MarkUnsorted();
  return &cell;
}

int NDataModelDataSet::SetAsString(int field, int row, const CString& value) {
  NDataCell* cell = BeginCellChange(field, row);
  if (!cell) return 0;
  cell->SetText(value);
  return 1;
}

int NDataModelDataSet::SetAsInteger(int field, int row, int value) {
  NDataCell* cell = BeginCellChange(field, row);
  if (!cell) return 0;
  cell->SetInt64(value);
  return 1;
}

int NDataModelDataSet::SetAsDouble(int field, int row, double value) {
  NDataCell* cell = BeginCellChange(field, row);
  if (!cell) return 0;
  cell->SetDouble(value);
  return 1;
}

int NDataModelDataSet::SetNull(int field, int row) {
  NDataCell* cell = BeginCellChange(field, row);
  if (!cell) return 0;
  cell->SetNull();
  return 1;
}

int NDataModelDataSet::GetBlob(int field, int row, BYTE*& data, long& length, int buffer) const {
  data = nullptr;
  length = 0;
  const NDataModelRecord* r = Row(row, buffer);
  if (!r || !HasField(field)) return 0;
  const NDataCell& cell = r->GetCell(field);
  const std::size_t n = cell.RawLength();
  // An empty cell is a success with null data, so callers tell it from a bad row or field by the
  // result alone.
  if (n == 0) return 1;
  data = new BYTE[n];
  cell.CopyRaw(data);
  length = static_cast<long>(n);
  return 1;
}

int NDataModelDataSet::SetBlob(int field, int row, const void* data, long length) {
  if (length < 0 || (length > 0 && !data)) return 0;
  // On a text field 6 bytes become three UTF-16 units of text, while 5 bytes cannot be whole units
  // and stay a blob. Length 0 on a text field stores an empty text. A field out of range counts as
  // bytes and is then refused by BeginCellChange.
  const bool asText = !IsBytesField(field) && length % 2 == 0;
  NDataCell* cell = BeginCellChange(field, row);
  if (!cell) return 0;
  if (asText) {
    const std::wstring text =
        textcodec::Utf16LEBytesToWide(static_cast<const unsigned char*>(data), static_cast<std::size_t>(length));
    const std::string utf8 = textcodec::WideToUtf8(text);
    cell->SetText(utf8.data(), utf8.size());
  } else {
    cell->SetBlob(data, static_cast<std::size_t>(length));
  }
  return 1;
}

// ---- row states

int NDataModelDataSet::GetRowModified(int row, int buffer) const {
  const NDataModelRecord* r = Row(row, buffer);
  return r && r->status_ != NDataRowStatus::Unchanged ? 1 : 0;
}

int NDataModelDataSet::SetRowModified(int row, int flag, int buffer) {
  // Changing the state also copies a shared row first, so other sets keep their own view of its
  // state.
  NDataModelRecord* r = WritableRow(row, buffer);
  if (!r) return 0;
  if (flag) {
    // A row made before further fields were added can have fewer cells than the set has fields;
    // resizing first lets the marking cover them all.
    r->Resize(GetFieldCount());
    r->MarkAllChanged();
  } else {
    r->ClearChanges();
  }
  return 1;
}

NDataRowStatus NDataModelDataSet::GetRowStatus(int row, int buffer) const {
  const NDataModelRecord* r = Row(row, buffer);
  return r ? r->status_ : NDataRowStatus::Unchanged;
}

const NDataModelRecord* NDataModelDataSet::GetRecord(int row, int buffer) const { return Row(row, buffer); }

void NDataModelDataSet::AcceptChanges() {
  // Hidden rows are accepted along with the visible ones. Unchanged rows are passed over, so rows
  // shared with other sets are not copied without need.
  for (int buffer : {NDataBuffer_Primary, NDataBuffer_Filter}) {
    RowList& rows = Buffer(buffer);
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i]->status_ != NDataRowStatus::Unchanged) WritableRow(static_cast<int>(i) + 1, buffer)->ClearChanges();
  }
  ClearBuffer(deleted_);
}

// ---- copies of rows

NDataModelRecord* NDataModelDataSet::CloneRecord(int row, int buffer) const {
  const NDataModelRecord* r = Row(row, buffer);
  if (!r) return nullptr;
  auto* copy = NDataModelRecord::Copy(*r);
  // ClearChanges leaves the row unchanged, so the New state has to be set after it.
  copy->ClearChanges();
  copy->status_ = NDataRowStatus::New;
  return copy;
}

int NDataModelDataSet::AddRecord(NDataModelRecord* record) {
  if (!record) return 0;
  // A record that a set already holds is copied and stays where it is. An unheld one now belongs
  // to this set, and the caller must not delete it.
  if (record->refs_ > 0) record = NDataModelRecord::Copy(*record);
  record->ClearChanges();
  record->status_ = NDataRowStatus::New;
  record->creator_ = this;
  Hold(record);
  primary_.push_back(record);
  MarkUnsorted();
  return GetRowCount();
}

int NDataModelDataSet::RowsCopy(int start, int end, int buffer, NDataModelDataSet* target, int before,
                                int targetBuffer) {
  const RowList* source = FindBuffer(buffer);
  if (!source || !target || !target->FindBuffer(targetBuffer)) return 0;
  // This comes after the checks on target and buffers, so an empty range still fails for a null
  // target.
  if (start > end) return 1;
  if (start < 1 || static_cast<std::size_t>(end) > source->size()) return 0;
  const int fields = target->GetFieldCount();
  // Copy first: the source may be the target.
  RowList copies;
  copies.reserve(static_cast<std::size_t>(end - start + 1));
  for (int row = start; row <= end; ++row) {
    const NDataModelRecord* from = (*source)[static_cast<std::size_t>(row) - 1];
    auto* copy = NDataModelRecord::Make(fields);
    // Copying from 5 fields to 3 drops the last two cells; from 3 to 5 leaves the last two null.
    const int shared = std::min(fields, from->GetFieldCount());
    for (int f = 0; f < shared; ++f) copy->cells_[f] = from->cells_[f];
    // The delete buffer holds stored rows only, as DeleteRow drops new ones, so copies going there
    // are not marked new.
    copy->status_ = targetBuffer == NDataBuffer_Delete ? NDataRowStatus::Unchanged : NDataRowStatus::New;
    copy->creator_ = target;
    target->Hold(copy);
    copies.push_back(copy);
  }
  RowList& into = target->Buffer(targetBuffer);
  // With 4 rows in the target, before = 2 gives position 1, and 0 or 5 gives the end. The size is
  // read after the copies are made but before they go in.
  const std::size_t at =
      before <= 0 || static_cast<std::size_t>(before) > into.size() ? into.size() : static_cast<std::size_t>(before) - 1;
  into.insert(into.begin() + static_cast<std::ptrdiff_t>(at), copies.begin(), copies.end());
  if (targetBuffer == NDataBuffer_Primary) target->MarkUnsorted();
  return 1;
}

long NDataModelDataSet::GetRowBufferSize() const {
  return static_cast<long>(sizeof(NDataModelRecord) + sizeof(NDataCell) * static_cast<std::size_t>(GetFieldCount()));
}

// ---- loading path

void NDataModelDataSet::ReserveRows(std::size_t rows) { primary_.reserve(primary_.size() + rows); }

// The reference survives further appends, since a growing list moves only its pointers and not the
// records.
NDataModelRecord& NDataModelDataSet::AppendLoadedRow() {
  auto* record = NDataModelRecord::Make(GetFieldCount());
  record->status_ = NDataRowStatus::Unchanged;
  record->creator_ = this;
  Hold(record);
  primary_.push_back(record);
  sorted_ = false;
  return *record;
}

// ---- taking in stored rows

void NDataModelDataSet::SetLoadedStatus(NDataModelRecord& record, NDataRowStatus status) {
  record.status_ = status;
}

// First maps each stored column to a field number, or -1 for none, then moves the rows over. For
// fields A, B and stored columns B, X, A the map is 1, -1, 0, so X is left out. The records in
// loaded are used up.
void NDataModelDataSet::CommitLoaded(LoadedData& loaded, int flag) {
  std::vector<int> target;
  target.reserve(loaded.fields.size());
  if (GetFieldCount() == 0) {
    // Taken fields keep their positions, so columns of the same name stay
    // apart.
    for (const Field& f : loaded.fields) {
      const int index = AddField(f.name, f.type, f.size);
      SetFieldPK(index, f.pk);
      SetUpdateAsBlobFiled(index, f.blob);
      target.push_back(index);
    }
    if (GetTableName().IsEmpty()) SetTableName(loaded.table);
  } else {
    for (const Field& f : loaded.fields) target.push_back(GetFieldIndex(f.name));
  }
  // Reset keeps the fields, so the map made above stays valid.
  if (flag == 0) Reset();
  const int fields = GetFieldCount();
  // Stored columns that are exactly the set's fields need no remapping.
  bool same = target.size() == static_cast<std::size_t>(fields);
  for (std::size_t c = 0; same && c < target.size(); ++c) same = target[c] == static_cast<int>(c);
  auto take = [&](std::unique_ptr<NDataModelRecord>& stored, RowList& into) {
    // The cell count is checked for each row too: a shorter record takes the remapping path, where
    // the cells it lacks stay null.
    if (same && stored->GetFieldCount() == fields) {
      NDataModelRecord* record = stored.release();
      if (record->status_ == NDataRowStatus::Modified) {
        record->status_ = NDataRowStatus::Unchanged;
        record->MarkAllChanged();
      }
      record->creator_ = this;
      Hold(record);
      into.push_back(record);
      return;
    }
    // If two stored columns map to the same field, the later one replaces the earlier.
    auto* record = NDataModelRecord::Make(fields);
    for (std::size_t c = 0; c < target.size() && static_cast<int>(c) < stored->GetFieldCount(); ++c)
      if (target[c] >= 0) record->cells_[target[c]] = std::move(stored->cells_[c]);
    record->status_ = stored->status_;
    // Originals are not stored: a modified row counts every cell as changed.
    if (stored->status_ == NDataRowStatus::Modified) record->MarkAllChanged();
    record->creator_ = this;
    Hold(record);
    into.push_back(record);
    // Freeing each stored record at once keeps a large load from holding both forms of all its
    // rows.
    stored.reset();
  };
  primary_.reserve(primary_.size() + loaded.rows.size());
  for (auto& r : loaded.rows) take(r, primary_);
  for (auto& r : loaded.deleted) take(r, deleted_);
  // Loaded rows come in stored order, so this also undoes the sorted mark that Reset may have set.
  MarkUnsorted();
}
