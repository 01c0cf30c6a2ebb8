// The components' parameter sets: built from the cache's default rows and the
// stored values, handed out as views, taken back, saved and measured.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <functional>
#include <unordered_map>
#include <vector>

#include "AccessProject_ComponentsTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "CKT_SharebufferDataSet.h"
#include "CTiming.h"
#include "KTERROR.h"
#include "ProjectConnectTransaction.h"
#include "Project_ParmValueTable.h"
#include "StorageDataSetCast.h"
#include "UIMessageBox.h"
#include "VQComponentManager.h"

namespace {
using Parm = CSysComParamsSetTable::CFieldInfo;
using Stored = CProject_ParmValueTable::CFieldInfo;
constexpr wchar_t kGroup[] = L"CVQComponentManager";

// Copies a cell's raw bytes, no text conversion on the way.
void CopyRaw(const NDataModelDataSet& from, int fromField, int fromRow, NDataModelDataSet& to, int toField,
             int toRow) {
  BYTE* bytes = nullptr;
  long length = 0;
  from.GetBlob(fromField, fromRow, bytes, length);
  const std::unique_ptr<BYTE[]> owned(bytes);
  to.SetBlob(toField, toRow, bytes, length);
}

void CopyRaw(const NDataCell& from, NDataModelDataSet& to, int toField, int toRow) {
  const std::unique_ptr<BYTE[]> bytes(new BYTE[from.RawLength() + 1]);
  from.CopyRaw(bytes.get());
  to.SetBlob(toField, toRow, bytes.get(), static_cast<long>(from.RawLength()));
}

// The rows a view of the record's own set wrote, matched by sub-type,
// parameter type and name.
void TakeWrittenRows(const CKT_SharebufferDataSet& view, NDataModelDataSet& own) {
  for (const NDataModelRecord* written : view.GetMdfBufferArr()) {
    const int subComType = written->GetAsInteger(Parm::SubComType_Index);
    const int parmType = written->GetAsInteger(Parm::parmtype_Index);
    const CString name = written->GetAsString(Parm::parmname_Index);
    for (int row = 1; row <= own.GetRowCount(); ++row) {
      if (own.GetAsInteger(Parm::SubComType_Index, row) != subComType ||
          own.GetAsInteger(Parm::parmtype_Index, row) != parmType ||
          own.GetAsString(Parm::parmname_Index, row) != name)
        continue;
      CopyRaw(written->GetCell(Parm::parmvalue_Index), own, Parm::parmvalue_Index, row);
      own.SetAsString(Parm::InvalidMsg_Index, row, written->GetAsString(Parm::InvalidMsg_Index));
      break;
    }
  }
}

// Every row of another set, matched by parmid (the first row of each id).
void TakeRowsByParmId(const NDataModelDataSet& edited, NDataModelDataSet& own) {
  const int idField = edited.GetFieldIndex(Parm::ParmID);
  const int valueField = edited.GetFieldIndex(Parm::parmvalue);
  const int msgField = edited.GetFieldIndex(Parm::InvalidMsg);
  if (idField < 0) return;
  std::unordered_map<int, int> firstRow;
  for (int row = edited.GetRowCount(); row >= 1; --row) firstRow[edited.GetAsInteger(idField, row)] = row;
  for (int row = 1; row <= own.GetRowCount(); ++row) {
    const auto found = firstRow.find(own.GetAsInteger(Parm::ParmID_Index, row));
    if (found == firstRow.end()) continue;
    if (valueField >= 0) CopyRaw(edited, valueField, found->second, own, Parm::parmvalue_Index, row);
    if (msgField >= 0) own.SetAsString(Parm::InvalidMsg_Index, row, edited.GetAsString(msgField, found->second));
  }
}

// Whether two cells hold the same raw contents.
bool SameRaw(const NDataCell& a, const NDataCell& b) {
  if (a.GetKind() == b.GetKind()) return a == b;
  const std::size_t length = a.RawLength();
  if (length != b.RawLength()) return false;
  std::vector<BYTE> x(length + 1), y(length + 1);
  a.CopyRaw(x.data());
  b.CopyRaw(y.data());
  return std::equal(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(length), y.begin());
}

// The stored rows by (parmname, subcomtype), the first stored row of a pair
// winning, in an open-addressing table built once per component: each
// default row is then found in about one probe. Names are compared as the
// UTF-8 bytes their cells hold, without making texts.
class StoredIndex {
 public:
  explicit StoredIndex(const NDataModelDataSet& stored) {
    const std::size_t count = static_cast<std::size_t>(stored.GetRowCount());
    std::size_t size = 16;
    while (size < 2 * count) size *= 2;
    slots_.assign(size, -1);
    entries_.reserve(count);
    for (int row = 1; row <= stored.GetRowCount(); ++row) {
      const NDataModelRecord* record = stored.GetRecord(row);
      const std::string_view name = NameOf(record->GetCell(Stored::ParmName_Index));
      const std::int64_t subComType = record->GetCell(Stored::SubComType_Index).AsInt64();
      std::size_t slot = SlotOf(name, subComType);
      while (slots_[slot] >= 0 && !Holds(entries_[static_cast<std::size_t>(slots_[slot])], name, subComType))
        slot = (slot + 1) & (slots_.size() - 1);
      if (slots_[slot] >= 0) continue;  // a later row of a pair already held
      slots_[slot] = static_cast<int>(entries_.size());
      entries_.push_back({name, subComType, record});
    }
  }
  StoredIndex(const StoredIndex&) = delete;
  StoredIndex& operator=(const StoredIndex&) = delete;

  const NDataModelRecord* Find(const NDataCell& nameCell, std::int64_t subComType) {
    const std::string_view name = NameOf(nameCell);
    for (std::size_t slot = SlotOf(name, subComType); slots_[slot] >= 0; slot = (slot + 1) & (slots_.size() - 1)) {
      const Entry& entry = entries_[static_cast<std::size_t>(slots_[slot])];
      if (Holds(entry, name, subComType)) return entry.record;
    }
    return nullptr;
  }

 private:
  struct Entry {
    std::string_view name;
    std::int64_t subComType;
    const NDataModelRecord* record;
  };
  static bool Holds(const Entry& entry, std::string_view name, std::int64_t subComType) {
    return entry.subComType == subComType && entry.name == name;
  }
  std::size_t SlotOf(std::string_view name, std::int64_t subComType) const {
    const std::size_t h = std::hash<std::string_view>()(name) ^ (static_cast<std::size_t>(subComType) * 0x9e3779b97f4a7c15ULL);
    return h & (slots_.size() - 1);
  }
  // A text cell's bytes as they lie; any other cell's text, kept here.
  std::string_view NameOf(const NDataCell& cell) {
    if (cell.GetKind() == NDataCell::Text) return cell.GetBytes();
    converted_.push_back(cell.AsString().ToUtf8());
    return converted_.back();
  }
  std::vector<int> slots_;
  std::vector<Entry> entries_;
  std::deque<std::string> converted_;
};

// The stored values laid over the default rows by (parmname, subcomtype). A
// value equal to the default is not written, so the row stays shared: a
// component costs memory only for the rows it changes.
void LayOver(const NDataModelDataSet& stored, NDataModelDataSet& view) {
  StoredIndex index(stored);
  for (int row = 1; row <= view.GetRowCount(); ++row) {
    const NDataModelRecord* to = view.GetRecord(row);
    const NDataModelRecord* from =
        index.Find(to->GetCell(Parm::parmname_Index), to->GetCell(Parm::SubComType_Index).AsInt64());
    if (!from) continue;
    // Both read before either is written: a write copies the view's row.
    const bool valueDiffers = !SameRaw(from->GetCell(Stored::ParmValue_Index), to->GetCell(Parm::parmvalue_Index));
    const bool messageDiffers = !SameRaw(from->GetCell(Stored::InvalidMsg_Index), to->GetCell(Parm::InvalidMsg_Index));
    if (valueDiffers) CopyRaw(from->GetCell(Stored::ParmValue_Index), view, Parm::parmvalue_Index, row);
    if (messageDiffers) CopyRaw(from->GetCell(Stored::InvalidMsg_Index), view, Parm::InvalidMsg_Index, row);
  }
}

// Appends a copy of the cell, as it is stored, to a row of the loading path.
void CopyCell(const NDataCell& from, NDataModelRecord& to, int field) {
  switch (from.GetKind()) {
    case NDataCell::Integer:
      to.SetLoadedInteger(field, from.GetInt64());
      break;
    case NDataCell::Double:
      to.SetLoadedDouble(field, from.GetDouble());
      break;
    case NDataCell::Text:
      to.SetLoadedText(field, from.GetBytes().data(), from.GetBytes().size());
      break;
    case NDataCell::Blob:
      to.SetLoadedBlob(field, from.GetBytes().data(), from.GetBytes().size());
      break;
    default:
      to.SetLoadedNull(field);
      break;
  }
}

// The bytes a row's texts and blobs take.
long StoredBytes(const NDataModelDataSet& set, const NDataModelRecord& row) {
  long bytes = 0;
  for (int field = 0; field < set.GetFieldCount(); ++field)
    if (set.GetFieldDataType(field) == FieldType_Text) bytes += row.GetStoredLength(field);
  return bytes;
}
}  // namespace

int CVQComponentManager::GetComParmDataSet(int comId, NDataModelDataSet*& ds) {
  CTiming timing(L"CVQComponentManager::GetComParmDataSet", true, kGroup, false);
  const auto found = m_mapComponentInfo.find(comId);
  CComponentInfo* info = found == m_mapComponentInfo.end() ? nullptr : found->second.get();
  if (!info || !info->GetComParmSet()) {
    // The record and its stored values read in one read transaction: one
    // snapshot, and the database locked once rather than per statement.
    CProjectConnectTransaction snapshot;
    info = GetComponentInfo(comId);
    if (!info) return 0;
    if (!info->GetComParmSet() && !Try_InitComParmSetCache(comId, info)) return 0;
  }
  ds = new CKT_SharebufferDataSet(info->GetComParmSet());
  return 1;
}

int CVQComponentManager::SetComParmDataSet(int comId, NDataModelDataSet* ds) {
  CTiming timing(L"CVQComponentManager::SetComParmDataSet::ChangeParm", true, kGroup, false);
  if (!ds) return 1;
  CComponentInfo* info = GetComponentInfo(comId);
  if (!info) return 0;
  if (NDataModelDataSet* own = info->GetComParmSet()) {
    if (!ds->IsKindOf(RUNTIME_CLASS(CKT_SharebufferDataSet))) {
      UIFunction::KTMessageBox(L"CVQComponentManager::SetComParmDataSet::不支持的数据结构保存！", CString(), 0);
      return 0;
    }
    const auto* view = static_cast<const CKT_SharebufferDataSet*>(ds);
    if (view->CheckIsPrimaryDataSet(own))
      TakeWrittenRows(*view, *own);
    else
      TakeRowsByParmId(*ds, *own);
  } else {
    // Built with the stored values: defaults alone would overwrite them at
    // the next save.
    if (!Try_InitComParmSetCache(comId, info)) {
      NDataModelDataSet* probe = nullptr;
      if (!m_ComParmsCache.GetComParmsDataSet(info->GetComType(), probe)) return 1;  // nothing to take into
      delete probe;
      return 0;
    }
    TakeRowsByParmId(*ds, *info->GetComParmSet());
  }
  info->SetComParm_SaveMode(1);
  return 1;
}

int CVQComponentManager::Try_InitComParmSetCache(int comId, CComponentInfo* info) {
  CTiming timing(L"CVQComponentManager::Try_InitComParmSetCache", true, kGroup, false);
  if (!info) return 0;
  CKTSQLTableCtrl* rawCursor = nullptr;
  if (!CAccessProject_ComponentsTable().GetComParmBuffer_Table(comId, rawCursor)) return 0;
  std::unique_ptr<CKTSQLTableCtrl> cursor(rawCursor);
  if (!cursor->TableNextRow()) return 0;
  const BYTE* bytes = nullptr;
  int length = 0;
  if (!cursor->GetAsBlob(0, bytes, length)) return 0;
  NDataModelDataSet* rawView = nullptr;
  if (!m_ComParmsCache.GetComParmsDataSet(info->GetComType(), rawView)) return 0;
  std::unique_ptr<NDataModelDataSet> view(rawView);

  auto stored = std::make_unique<CProject_ParmValueTable>();
  stored->InitFieldStr();
  // Bytes that are no packed set leave it empty: the component then takes
  // its floor's settings.
  if (CKT_StorageDataSet* storage = KT_STORAGE_DATASET_CAST(stored.get())) storage->Buffer2DataSet(bytes, length, 0);
  cursor.reset();

  if (stored->GetRowCount() > 0)
    LayOver(*stored, *view);
  else
    SetDefaultComParmValue(comId, info->GetComType(), info->GetFloorID(), view.get());
  info->SetComParmSet(view.release());
  return 1;
}

int CVQComponentManager::SaveProject() {
  std::vector<std::pair<int, CComponentInfo*>> marked;
  for (const auto& entry : m_mapComponentInfo)
    if (entry.second->CheckNeedSave() && entry.second->GetComParmSet()) marked.emplace_back(entry.first, entry.second.get());
  if (marked.empty()) return 1;
  if (!WriteMarkedSets(marked)) return 0;
  ClearMarks(marked);
  return 1;
}

int CVQComponentManager::WriteMarkedSets(const std::vector<std::pair<int, CComponentInfo*>>& marked) {
  CProjectConnectTransaction scope;
  CProject_ParmValueTable storage;
  storage.InitFieldStr();
  CAccessProject_ComponentsTable access;
  for (const auto& entry : marked) {
    const NDataModelDataSet& set = *entry.second->GetComParmSet();
    storage.Reset();
    storage.ReserveRows(static_cast<std::size_t>(set.GetRowCount()));
    for (int row = 1; row <= set.GetRowCount(); ++row) {
      const NDataModelRecord& from = *set.GetRecord(row);
      NDataModelRecord& to = storage.AppendLoadedRow();
      to.SetLoadedInteger(Stored::SubComType_Index, from.GetCell(Parm::SubComType_Index).AsInt64());
      // Name, message and value as they are held: no text conversion.
      CopyCell(from.GetCell(Parm::parmname_Index), to, Stored::ParmName_Index);
      CopyCell(from.GetCell(Parm::InvalidMsg_Index), to, Stored::InvalidMsg_Index);
      CopyCell(from.GetCell(Parm::parmvalue_Index), to, Stored::ParmValue_Index);
    }
    BYTE* raw = nullptr;
    long length = 0;
    const int packed = storage.DataSet2Buffer(raw, length);
    const std::unique_ptr<BYTE[]> buffer(raw);
    if (!packed || !access.SetComParmBuffer(entry.first, buffer.get(), length)) {
      scope.SetFailed();
      scope.End();
      return 0;
    }
  }
  return scope.End() ? 1 : 0;
}

void CVQComponentManager::CalComParmMemSize() {
  long totalSet = 0;
  long totalShared = 0;
  for (const auto& entry : m_mapComponentInfo) {
    const NDataModelDataSet* set = entry.second->GetComParmSet();
    if (!set) continue;
    long setSize = set->GetRowBufferSize() * set->GetRowCount();
    for (int row = 1; row <= set->GetRowCount(); ++row)
      if (const NDataModelRecord* record = set->GetRecord(row)) setSize += StoredBytes(*set, *record);
    long sharedSize = 0;
    int sharedRows = 0;
    if (set->IsKindOf(RUNTIME_CLASS(CKT_SharebufferDataSet))) {
      const auto written = static_cast<const CKT_SharebufferDataSet*>(set)->GetMdfBufferArr();
      sharedRows = static_cast<int>(written.size());
      for (const NDataModelRecord* record : written) sharedSize += set->GetRowBufferSize() + StoredBytes(*set, *record);
    }
    CString line;
    line.Format(L"构件ID\t%d\t参数表行数\t%d\t共享行数\t%d\t参数表大小\t%d\t共享大小\t%d\t", entry.first, set->GetRowCount(),
                sharedRows, static_cast<int>(setSize), static_cast<int>(sharedSize));
    KTERROR::PrintInfo(line, 1);
    totalSet += setSize;
    totalShared += sharedSize;
  }
  CString line;
  line.Format(L"参数表总大小\t%d\t%d", static_cast<int>(totalSet), static_cast<int>(totalShared));
  KTERROR::PrintInfo(line, 1);
}
