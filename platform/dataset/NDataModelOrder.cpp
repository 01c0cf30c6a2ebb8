// Sorting, searching and filtering of a data set. Cells compare by the type
// of their field: integers and doubles by value (a text by its leading
// number), texts by code point, bytes by byte; a null reads as 0 or empty.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "NDataModelDataSet.h"
#include "NDataText.h"
#include "TextCodec.h"

namespace {

// How a field's values compare, chosen by OrderOf from the field's type. Both cell comparisons and
// prepared keys switch on it, so a cell and a key are converted to the same form before they meet.
enum class Order { Integer, Double, Text, Bytes };

enum FilterOp { OpEq, OpNe, OpLt, OpLe, OpGt, OpGe };

// string_view::compare may return an int of any size; callers negate the result or multiply it by
// a direction, so it is cut to -1, 0 or 1.
int Sign(int c) { return (c > 0) - (c < 0); }

// Subtracts the two truth values, not the operands, so it cannot overflow: the lowest 64-bit
// integer against 1 gives 0 - 1 = -1.
template <typename T>
int Compare3(T a, T b) { return (a > b) - (a < b); }

int CompareDouble(double a, double b) {
  // NaN first, so the order stays total.
  const bool na = std::isnan(a), nb = std::isnan(b);
  // Two NaNs give 0 and a NaN against 1.0 gives 0 - 1 = -1. Compare3 alone would call a NaN equal
  // to every number, which breaks the ordering that stable_sort and the halving search depend on.
  if (na || nb) return nb - na;
  return Compare3(a, b);
}

// Bytes compare as unsigned values and a prefix sorts before the longer run. For UTF-8 this byte
// order equals code point order, so texts need no decoding.
int CompareBytes(std::string_view a, std::string_view b) {
  const int c = a.compare(b);
  return Sign(c);
}

// A cell's text as UTF-8 (texts as stored, others converted).
std::string_view TextOf(const NDataCell& cell, std::string& scratch) {
  // The returned view points into the cell or into scratch, so both must outlive it. Comparing two
  // cells takes two scratch strings, or the second conversion would overwrite the first.
  if (cell.GetKind() == NDataCell::Text) return cell.GetBytes();
  scratch = textcodec::WideToUtf8(cell.AsString().str());
  return scratch;
}

// A cell's bytes for the byte order: a blob in place, any other kind as UTF-16LE text. Integer 12
// becomes the four bytes 31 00 32 00.
std::string_view RawOf(const NDataCell& cell, std::string& scratch) {
  if (cell.GetKind() == NDataCell::Blob) return cell.GetBytes();
  // CopyRaw writes RawLength() bytes without checking for room, so the string gets its full size
  // first.
  scratch.resize(cell.RawLength());
  cell.CopyRaw(reinterpret_cast<BYTE*>(scratch.data()));
  return scratch;
}

// Going through a cell makes a double key convert exactly as a double cell in an integer field
// does: 2.9 becomes 2, NaN becomes 0.
std::int64_t DoubleToInteger(double d) {
  NDataCell cell;  // its reading saturates instead of overflowing
  cell.SetDouble(d);
  return cell.AsInt64();
}

// A search key in the form its field compares in, made once per search.
struct PreparedKey {
  // Says which one of the members below Prepare has filled; the other two keep their defaults and
  // are not read.
  Order order = Order::Text;
  std::int64_t i = 0;
  double d = 0.0;
  std::string bytes;
};


// The blob flag matters only for FieldType_Text, where it switches from text to byte order. Types
// not listed here compare as bytes.
Order OrderOf(int type, bool blob) {
  switch (type) {
    case FieldType_Integer: return Order::Integer;
    case FieldType_Double: return Order::Double;
    case FieldType_FixedText: return Order::Text;
    case FieldType_Text: return blob ? Order::Bytes : Order::Text;
    default: return Order::Bytes;
  }
}

// Converts both cells on each call and returns -1, 0 or 1. Cells of different kinds can therefore
// tie: in an integer field, a null and a stored 0 compare equal.
int CompareCellsAs(Order order, const NDataCell& a, const NDataCell& b) {
  switch (order) {
    case Order::Integer: return Compare3(a.AsInt64(), b.AsInt64());
    case Order::Double: return CompareDouble(a.AsDouble(), b.AsDouble());
    case Order::Text: {
      std::string sa, sb;
      return CompareBytes(TextOf(a, sa), TextOf(b, sb));
    }
    // For texts this is not code point order, because the low byte of each UTF-16 unit comes
    // first: U+0100 (00 01) sorts before "A" (41 00).
    case Order::Bytes: {
      std::string sa, sb;
      return CompareBytes(RawOf(a, sa), RawOf(b, sb));
    }
  }
  return 0;
}

// The key as UTF-8 text, for text and byte orders and for a text key of a
// number field; read in place, the key's CString is not copied.
void KeyUtf8(const NDataValue& key, std::string& out) {
  switch (key.GetKind()) {
    case NDataValue::Text: {
      const std::wstring& text = key.GetText().str();
      out.reserve(text.size());
      // This branch appends while the others assign or clear, so out must arrive empty. The
      // reserve is only a lower bound, as characters beyond ASCII take more bytes.
      textcodec::AppendUtf8(out, text);
      return;
    }
    case NDataValue::Integer: out = ndata_text::IntegerText(key.GetInt64()); return;
    case NDataValue::Double: out = ndata_text::DoubleText(key.GetDouble()); return;
    case NDataValue::Null: break;
  }
  out.clear();
}

// Converts the key by the rules the cells follow, so that equal values compare as 0. A null key
// turns into 0 or empty and so also finds rows that store 0 or an empty text.
PreparedKey Prepare(Order order, const NDataValue& key) {
  PreparedKey k;
  k.order = order;
  const NDataValue::Kind kind = key.GetKind();
  switch (order) {
    case Order::Integer:
      k.i = kind == NDataValue::Integer  ? key.GetInt64()
            : kind == NDataValue::Double ? DoubleToInteger(key.GetDouble())
            : kind == NDataValue::Text   ? ndata_text::LeadingInteger(textcodec::WideToUtf8(key.GetText().str()))
                                         : 0;
      break;
    case Order::Double:
      // Integers beyond 2^53 can lose their last digits here: 9007199254740993 becomes
      // 9007199254740992. Integer cells are cast the same way in AsDouble, so equal integers still
      // match.
      k.d = kind == NDataValue::Double    ? key.GetDouble()
            : kind == NDataValue::Integer ? static_cast<double>(key.GetInt64())
            : kind == NDataValue::Text    ? ndata_text::LeadingDouble(textcodec::WideToUtf8(key.GetText().str()))
                                          : 0.0;
      break;
    case Order::Text: KeyUtf8(key, k.bytes); break;
    // The key passes through a text cell to get the UTF-16LE bytes RawOf produces for non-blob
    // cells. A key of 12 thus also equals a blob holding 31 00 32 00.
    case Order::Bytes: {
      std::string utf8;
      KeyUtf8(key, utf8);
      NDataCell cell;
      cell.SetText(utf8.data(), utf8.size());
      k.bytes.resize(cell.RawLength());
      cell.CopyRaw(reinterpret_cast<BYTE*>(k.bytes.data()));
      break;
    }
  }
  return k;
}

// Negative when the cell sorts before the key in ascending order; callers apply the direction.
// Only the cell is converted here.
int CompareToKey(const NDataCell& cell, const PreparedKey& key) {
  switch (key.order) {
    case Order::Integer: return Compare3(cell.AsInt64(), key.i);
    case Order::Double: return CompareDouble(cell.AsDouble(), key.d);
    case Order::Text: {
      std::string s;
      return CompareBytes(TextOf(cell, s), key.bytes);
    }
    case Order::Bytes: {
      std::string s;
      return CompareBytes(RawOf(cell, s), key.bytes);
    }
  }
  return 0;
}

// A cell read as an integer, the stored integer without a call.
std::int64_t IntegerOf(const NDataCell& cell) {
  return cell.GetKind() == NDataCell::Integer ? cell.GetInt64() : cell.AsInt64();
}

using Rows = std::vector<NDataModelRecord*>;

// The lowest row whose relation to the key is 0 in rows ordered by it
// (relation: negative when the row sorts before the key), or -1.
template <typename Relation>
int LowestMatch(const Rows& rows, Relation relation) {
  // Rows below lo sort before the key and rows from hi on do not; the loop narrows the gap until
  // the two meet.
  std::size_t lo = 0, hi = rows.size();
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    // A match moves hi, not lo, so the search runs on to the first duplicate. For 1, 3, 3, 5 and
    // key 3, mid is 2, 1, then 0, and lo ends at 1.
    if (relation(rows[mid]) < 0) lo = mid + 1;
    else hi = mid;
  }
  // lo is only the place where the key would belong, possibly past the end, so the row there must
  // still be tested. Empty rows give -1.
  return lo < rows.size() && relation(rows[lo]) == 0 ? static_cast<int>(lo) : -1;
}

// The search on one sort field; sign is 1 ascending, -1 descending. Each
// order has its own loop so no step switches on it.
int LowestMatchOn(const Rows& rows, int field, int sign, const PreparedKey& key) {
  switch (key.order) {
    case Order::Integer:
      return LowestMatch(rows, [&](const NDataModelRecord* row) {
        // The sign turns the comparison into row order. With descending rows 9, 5, 2 and key 5,
        // row 9 compares as 1 and becomes -1, meaning it lies before the key.
        return sign * Compare3(IntegerOf(row->GetCell(field)), key.i);
      });
    case Order::Double:
      return LowestMatch(rows, [&](const NDataModelRecord* row) {
        return sign * CompareDouble(row->GetCell(field).AsDouble(), key.d);
      });
    case Order::Text:
    case Order::Bytes:
      return LowestMatch(rows, [&](const NDataModelRecord* row) {
        return sign * CompareToKey(row->GetCell(field), key);
      });
  }
  return -1;
}

}  // namespace

int NDataModelDataSet::CompareCells(int field, const NDataCell& a, const NDataCell& b) const {
  return CompareCellsAs(OrderOf(GetFieldDataType(field), IsUpdateAsBlobFiled(field)), a, b);
}

// Prepares the key again on every call, which can allocate for text; a loop over many rows does
// better with one Prepare, as in ScanFor.
int NDataModelDataSet::CompareCellKey(int field, const NDataCell& cell, const NDataValue& key) const {
  return CompareToKey(cell, Prepare(OrderOf(GetFieldDataType(field), IsUpdateAsBlobFiled(field)), key));
}

// The first sort field that differs decides. The result is 0 when all sort fields tie or none is
// set.
int NDataModelDataSet::CompareRows(const NDataModelRecord* a, const NDataModelRecord* b) const {
  for (const SortKey& k : sortKeys_) {
    const int c = CompareCells(k.field, a->GetCell(k.field), b->GetCell(k.field));
    if (c) return k.ascending ? c : -c;
  }
  return 0;
}

// ---- sorting

void NDataModelDataSet::ResetSortField() {
  // The rows stay where they are; only the knowledge of their order is dropped.
  sortKeys_.clear();
  sorted_ = false;
}

// Adds a field of lower priority than those already added. No row moves until Sort or EnsureSorted
// runs, and an unknown field returns 0 without changing the sort state.
int NDataModelDataSet::AddSortField(int field, int ascending) {
  if (!HasField(field)) return 0;
  sortKeys_.push_back(SortKey{field, ascending != 0});
  sorted_ = false;
  return 1;
}

int NDataModelDataSet::AddSortField(const CString& field, int ascending) {
  return AddSortField(GetFieldIndex(field), ascending);
}

int NDataModelDataSet::Sort() {
  if (!sortKeys_.empty()) {
    // Each key's order is looked up once, not per comparison.
    std::vector<std::pair<int, Order>> keys;
    for (const SortKey& k : sortKeys_)
      keys.emplace_back(k.field, OrderOf(GetFieldDataType(k.field), IsUpdateAsBlobFiled(k.field)));
    // Stable, so rows equal in all sort fields keep their present order. Only the primary rows are
    // sorted; rows hidden by a filter are left alone.
    std::stable_sort(primary_.begin(), primary_.end(), [&](const NDataModelRecord* a, const NDataModelRecord* b) {
      for (std::size_t n = 0; n < keys.size(); ++n) {
        const int field = keys[n].first;
        const int c = CompareCellsAs(keys[n].second, a->GetCell(field), b->GetCell(field));
        if (c) return sortKeys_[n].ascending ? c < 0 : c > 0;
      }
      // Full ties must answer false: stable_sort requires that no row sorts before itself.
      return false;
    });
  }
  // Set even without sort fields, where any order counts as sorted.
  sorted_ = true;
  return 1;
}

// Must run before any halving search. It may reorder the primary rows, so a row index obtained
// earlier can then mean another row.
void NDataModelDataSet::EnsureSorted() {
  if (!sorted_) Sort();
}

BOOL NDataModelDataSet::CheckIsNeedSort(const CString& field, int ascending) const {
  CStringArray fields;
  CUIntArray directions;
  fields.Add(field);
  directions.Add(static_cast<UINT>(ascending != 0));
  return CheckIsNeedSort(fields, directions);
}

// FALSE only when the rows are sorted by exactly these fields, in this sequence and direction.
// Rows sorted by A then B still report TRUE for A alone.
BOOL NDataModelDataSet::CheckIsNeedSort(const CStringArray& fields, const CUIntArray& ascending) const {
  if (!sorted_ || static_cast<std::size_t>(fields.GetSize()) != sortKeys_.size()) return TRUE;
  for (INT_PTR n = 0; n < fields.GetSize(); ++n) {
    const SortKey& k = sortKeys_[static_cast<std::size_t>(n)];
    // A field without a matching direction entry counts as ascending.
    const bool asc = n < ascending.GetSize() ? ascending[n] != 0 : true;
    if (GetFieldIndex(fields[n]) != k.field || asc != k.ascending) return TRUE;
  }
  return FALSE;
}

// ---- search

int NDataModelDataSet::ScanFor(const std::vector<int>& fields, const std::vector<NDataValue>& keys,
                               int buffer) const {
  // An unknown buffer gives -1, the same answer as no match.
  const RowList* rows = FindBuffer(buffer);
  if (!rows) return -1;
  std::vector<PreparedKey> prepared;
  for (std::size_t n = 0; n < fields.size(); ++n)
    prepared.push_back(Prepare(OrderOf(GetFieldDataType(fields[n]), IsUpdateAsBlobFiled(fields[n])), keys[n]));
  // Returns the first row, in the buffer's present order, that equals every key. Fields and keys
  // are paired by position and must be equally long; with no fields, the first row would match.
  for (std::size_t r = 0; r < rows->size(); ++r) {
    bool match = true;
    for (std::size_t n = 0; n < fields.size() && match; ++n)
      match = CompareToKey((*rows)[r]->GetCell(fields[n]), prepared[n]) == 0;
    if (match) return static_cast<int>(r);
  }
  return -1;
}

int NDataModelDataSet::Bisearch(int field, const NDataValue& key, int buffer) {
  if (!HasField(field)) return -1;
  // Halving works only on primary rows ordered first by this field. Everything else is scanned,
  // which needs no order and does not trigger a sort.
  if (buffer != NDataBuffer_Primary || sortKeys_.empty() || sortKeys_[0].field != field)
    return ScanFor({field}, {key}, buffer);
  return HalveOnLeadingField(key);
}

// Needs at least one sort field, which both callers check. Further sort fields do no harm, since
// the rows are still ordered by the first one.
int NDataModelDataSet::HalveOnLeadingField(const NDataValue& key) {
  // Hot path: the key is prepared on the stack, nothing else is built.
  const SortKey lead = sortKeys_[0];
  const PreparedKey prepared = Prepare(OrderOf(GetFieldDataType(lead.field), IsUpdateAsBlobFiled(lead.field)), key);
  EnsureSorted();
  return LowestMatchOn(primary_, lead.field, lead.ascending ? 1 : -1, prepared);
}

// Keys belong to the leading sort fields by position. Fewer keys than sort fields are fine,
// because sorted rows are also ordered by any leading part; more keys give -1.
int NDataModelDataSet::Bisearch(const std::vector<NDataValue>& keys, int buffer) {
  if (keys.empty() || keys.size() > sortKeys_.size()) return -1;
  if (keys.size() == 1 && buffer == NDataBuffer_Primary) return HalveOnLeadingField(keys[0]);
  std::vector<int> fields;
  std::vector<PreparedKey> prepared;
  for (std::size_t n = 0; n < keys.size(); ++n) {
    const int f = sortKeys_[n].field;
    fields.push_back(f);
    prepared.push_back(Prepare(OrderOf(GetFieldDataType(f), IsUpdateAsBlobFiled(f)), keys[n]));
  }
  if (buffer != NDataBuffer_Primary) return ScanFor(fields, keys, buffer);
  EnsureSorted();
  // Each field applies its own direction. With A ascending and B descending and keys 1 and 5, row
  // (1, 9) ties on A, then its 1 on B flips to -1: it lies before the key.
  return LowestMatch(primary_, [&](const NDataModelRecord* row) {
    for (std::size_t n = 0; n < fields.size(); ++n) {
      const int c = CompareToKey(row->GetCell(fields[n]), prepared[n]);
      if (c) return sortKeys_[n].ascending ? c : -c;
    }
    return 0;
  });
}

// Takes the fields in any order. With sort fields A, B, C, the fields B, A with keys 2, 1 are
// rearranged to 1, 2 and halved; fields A, C leave B unmatched and are scanned.
int NDataModelDataSet::Bisearch(const std::vector<int>& fields, const std::vector<NDataValue>& keys, int buffer) {
  if (fields.empty() || fields.size() != keys.size()) return -1;
  for (int field : fields)
    if (!HasField(field)) return -1;
  // The keys in the order of the leading sort fields, when those are exactly
  // the given fields.
  std::vector<NDataValue> sorted;
  if (buffer == NDataBuffer_Primary && fields.size() <= sortKeys_.size()) {
    std::vector<bool> used(fields.size());
    for (std::size_t n = 0; n < fields.size(); ++n) {
      std::size_t given = 0;
      while (given < fields.size() && (used[given] || fields[given] != sortKeys_[n].field)) ++given;
      if (given == fields.size()) break;
      // Each given field serves one sort position only, so a field named twice cannot stand in for
      // two positions with the same key.
      used[given] = true;
      sorted.push_back(keys[given]);
    }
  }
  if (sorted.size() == fields.size()) return Bisearch(sorted, buffer);
  return ScanFor(fields, keys, buffer);
}

// ---- filters

void NDataModelDataSet::ResetFilter(int restore) {
  conditions_.clear();
  // Without restore, hidden rows stay hidden until the next DoFilter, which lets them all back
  // once no condition remains.
  if (restore && !filtered_.empty()) {
    // Returning rows go to the end, whatever their sort position, so the order has to be marked as
    // lost.
    primary_.insert(primary_.end(), filtered_.begin(), filtered_.end());
    filtered_.clear();
    MarkUnsorted();
  }
}

// Adds one more condition that rows must meet; nothing is hidden before DoFilter. An unknown field
// or operator returns 0 and adds nothing.
int NDataModelDataSet::SetFilter(const CString& field, const CString& op, const CString& value) {
  const int index = GetFieldIndex(field);
  if (index < 0) return 0;
  static const struct { const wchar_t* text; FilterOp op; } kOps[] = {
      {L"=", OpEq}, {L"==", OpEq}, {L"<>", OpNe}, {L"!=", OpNe},
      {L"<", OpLt}, {L"<=", OpLe}, {L">", OpGt}, {L">=", OpGe},
  };
  CString trimmed = op;
  trimmed.Trim();
  for (const auto& o : kOps) {
    if (trimmed == o.text) {
      // The value is kept as text and converted by the field's type on comparison. With > and 10,
      // a 9 fails in an integer field but passes in a text field, where "9" sorts after "10".
      conditions_.push_back(Condition{index, o.op, NDataValue(value)});
      return 1;
    }
  }
  return 0;
}

// Every condition must hold, and a row passes when there are none.
bool NDataModelDataSet::Passes(const NDataModelRecord* row) const {
  for (const Condition& c : conditions_) {
    const int r = CompareCellKey(c.field, row->GetCell(c.field), c.value);
    bool ok = false;
    switch (c.op) {
      case OpEq: ok = r == 0; break;
      case OpNe: ok = r != 0; break;
      case OpLt: ok = r < 0; break;
      case OpLe: ok = r <= 0; break;
      case OpGt: ok = r > 0; break;
      case OpGe: ok = r >= 0; break;
      default: break;
    }
    if (!ok) return false;
  }
  return true;
}

// Tests hidden rows as well as visible ones, so a loosened filter brings rows back. Only row
// pointers move between the two lists.
int NDataModelDataSet::DoFilter() {
  RowList shown, hidden;
  bool returned = false;
  for (NDataModelRecord* r : primary_) (Passes(r) ? shown : hidden).push_back(r);
  for (NDataModelRecord* r : filtered_) {
    if (Passes(r)) {
      shown.push_back(r);
      returned = true;
    } else {
      hidden.push_back(r);
    }
  }
  primary_.swap(shown);
  filtered_.swap(hidden);
  // Hiding rows keeps the rest in order; only rows coming back, appended at the end, can break the
  // sort.
  if (returned) MarkUnsorted();
  return 1;
}
