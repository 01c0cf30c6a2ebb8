/*
 * Keeps the default parameter rows of two system tables in one shared set, overlaid with the
 * project's values, and finds them by component type. InitComParmsCache must read the total table
 * first, because the row numbers gathered there are copied to the front of the list of each type
 * read afterwards. AppendSystemRows filters, overlays and appends the rows, and FinishRecord files
 * the finished lists in the type map. The lists are plain row positions, so the shared set may
 * grow at its end but must not lose or reorder rows. Restoring and saving work on that same set.
 */
#include "Project_ComParmsCache.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "AccessProject_ComParmsSetTable.h"
#include "AccessProject_ComParmsSet_TotalTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "CKT_SharebufferDataSet.h"
#include "CTiming.h"
#include "ProjectConnectTransaction.h"

namespace {

using Parm = CSysComParamsSetTable::CFieldInfo;
using ProjectParm = CProject_ComParmsSetTable::CFieldInfo;

// A parameter as the project tables and the restore find it: type, sub-type,
// rebar mode where it counts, and the name exactly as stored (UTF-8).
struct ParmKey {
  // Holds 0 when the key was built without a mode column, so keys built with and without the mode
  // must not share one map.
  std::int64_t comtype;
  std::int64_t subcomtype;
  std::int64_t mode;
  std::string name;
  bool operator==(const ParmKey& other) const {
    return comtype == other.comtype && subcomtype == other.subcomtype && mode == other.mode && name == other.name;
  }
};
struct ParmKeyHash {
  // Covers the same four fields as operator==, so equal keys hash alike. Folding the running hash
  // into each step makes the order count: type 1 with sub-type 2 normally hashes differently from
  // type 2 with sub-type 1.
  std::size_t operator()(const ParmKey& key) const {
    std::size_t h = std::hash<std::string>()(key.name);
    for (std::int64_t part : {key.comtype, key.subcomtype, key.mode})
      h ^= std::hash<std::int64_t>()(part) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
  }
};

// Text bytes are taken directly, without a conversion to wide text and back; a cell of another
// kind goes through its text form, so a name stored as a number still compares with the same name
// stored as text.
std::string NameBytes(const NDataCell& cell) {
  if (cell.GetKind() == NDataCell::Text) return std::string(cell.GetBytes());
  return cell.AsString().ToUtf8();
}

// The column arguments are field indexes of the table the row comes from, as the system and
// project tables have their own. A negative mode index leaves the mode out of the comparison.
ParmKey KeyOf(const NDataModelRecord& row, int comtype, int subcomtype, int name, int mode) {
  return {row.GetCell(comtype).AsInt64(), row.GetCell(subcomtype).AsInt64(),
          mode < 0 ? 0 : row.GetCell(mode).AsInt64(), NameBytes(row.GetCell(name))};
}

// Copies a cell as it is stored into a row of the loading path.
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
      // A null source cell also clears the target, so a project row with an empty value replaces a
      // system value instead of leaving it.
      to.SetLoadedNull(field);
      break;
  }
}

// The project's values of one rebar mode by (type, sub-type, name): the
// first row of each key, in table order, as the lookup of a single row
// would find it.
class ProjectValues {
 public:
  explicit ProjectValues(CKTSQLTableCtrl* rows) {
    // Without a cursor the map stays empty and Find answers null for every key, which leaves the
    // system values standing.
    if (!rows) return;
    set_.InitFieldStr();
    rows->GetDataSet(&set_);
    for (int row = 1; row <= set_.GetRowCount(); ++row)
      byKey_.emplace(KeyOf(*set_.GetRecord(row), ProjectParm::comtype_Index, ProjectParm::subcomtype_Index,
                           ProjectParm::parmname_Index, -1),
                     row);
  }
  // The stored row of the key, or null.
  const NDataModelRecord* Find(const ParmKey& key) const {
    auto it = byKey_.find(key);
    return it == byKey_.end() ? nullptr : set_.GetRecord(it->second);
  }

 private:
  CProject_ComParmsSetTable set_;
  // Row numbers in set_, starting at 1. emplace ignores a key it already holds, so of rows 3 and 7
  // with equal keys row 3 stays.
  std::unordered_map<ParmKey, int, ParmKeyHash> byKey_;
};

}  // namespace

CComParmsCache::CComParmsCache() = default;

CComParmsCache::~CComParmsCache() {
  m_pDefDataSet.reset();
  // The map holds plain pointers released to it by FinishRecord, so the records have to be deleted
  // before the entries go.
  for (const auto& entry : m_TypeMap) delete entry.second;
  m_TypeMap.RemoveAll();
}

int CComParmsCache::InitComParmsCache() {
  // The old lists number rows of the set replaced below, so they are dropped together with it and
  // a rebuild starts from nothing.
  for (const auto& entry : m_TypeMap) delete entry.second;
  m_TypeMap.RemoveAll();
  m_GlobalRows.RemoveAll();
  m_pDefDataSet = std::make_unique<CSysComParamsSetTable>();
  m_pDefDataSet->InitFieldStr();

  CKTSQLTableCtrl* raw = nullptr;
  if (!CAccessSysData_ComParamsSet_TatalTable().GetSQLDataSetTable(raw) || !raw) return 0;
  std::unique_ptr<CKTSQLTableCtrl> system(raw);
  // A project without the setting is taken as in 03G mode.
  CAccessProject_ProjectInfoTable::GangJinMode mode = CAccessProject_ProjectInfoTable::GangJinMode_03G;
  CAccessProject_ProjectInfoTable().GetProject_GangJinMode(mode);

  CKTSQLTableCtrl* projectRaw = nullptr;
  CAccessProject_ComParmsSet_TotalTable().GetTableCtrl_GangJinMode(mode, projectRaw);
  std::unique_ptr<CKTSQLTableCtrl> project(projectRaw);
  if (!AppendSystemRows(*system, project.get(), mode, true)) return 0;

  raw = nullptr;
  if (!CAccessSysData_ComParamsSetTable().GetSQLDataSetTable(raw) || !raw) return 0;
  system.reset(raw);
  projectRaw = nullptr;
  CAccessProject_ComParmsSetTable().GetTableCtrl_GangJinMode(mode, projectRaw);
  project.reset(projectRaw);
  return AppendSystemRows(*system, project.get(), mode, false) ? 1 : 0;
}

bool CComParmsCache::AppendSystemRows(CKTSQLTableCtrl& systemRows, CKTSQLTableCtrl* projectRows, int mode,
                                     bool globalTable) {
  CSysComParamsSetTable system;
  system.InitFieldStr();
  if (!systemRows.GetDataSet(&system)) return false;
  const ProjectValues overrides(projectRows);

  CSysComParamsSetTable& shared = *m_pDefDataSet;
  // An upper bound, as rows turned down below are never appended.
  shared.ReserveRows(static_cast<std::size_t>(shared.GetRowCount() + system.GetRowCount()));
  std::unique_ptr<CComParmsInfo> current;
  for (int row = 1; row <= system.GetRowCount(); ++row) {
    const NDataModelRecord& from = *system.GetRecord(row);
    const std::int64_t rowMode = from.GetCell(Parm::gangjin_mode_Index).AsInt64();
    const int comtype = from.GetCell(Parm::comtype_Index).AsInteger();
    // A row of mode -1 counts for every project mode; any other row has to carry exactly the
    // project's mode.
    if (rowMode != mode && rowMode != -1) continue;
    // The total table loses only its rows of type -2, while the type table loses every negative
    // type.
    if (globalTable ? comtype == -2 : comtype < 0) continue;
    // A record covers one unbroken run of a type. Types 1, 1, 2, 1 give three records, and
    // FinishRecord merges the third into the first.
    if (!globalTable && (!current || comtype != current->m_iComType)) {
      if (current) FinishRecord(std::move(current));
      current = std::make_unique<CComParmsInfo>(comtype);
      current->m_RowArr.Copy(m_GlobalRows);
    }

    NDataModelRecord& to = shared.AppendLoadedRow();
    for (int field = 0; field < Parm::kColumnCount; ++field) CopyCell(from.GetCell(field), to, field);
    // Project values are stored under the project's mode, also for rows of
    // every mode.
    const ParmKey key = KeyOf(from, Parm::comtype_Index, Parm::SubComType_Index, Parm::parmname_Index, -1);
    // Only the value and the invalid message come from the project; name, types and mode stay
    // those of the system row, which Resume later needs to find it again.
    if (const NDataModelRecord* stored = overrides.Find(key)) {
      CopyCell(stored->GetCell(ProjectParm::parmvalue_Index), to, Parm::parmvalue_Index);
      CopyCell(stored->GetCell(ProjectParm::invalidmsg_Index), to, Parm::InvalidMsg_Index);
    }
    // The row was appended at the end, so the row count is its number.
    const int added = shared.GetRowCount();
    if (globalTable) m_GlobalRows.Add(added);
    else current->m_RowArr.Add(added);
  }
  // No change of type follows the last run, so it is closed here. For the total table no record
  // was ever started.
  if (current) FinishRecord(std::move(current));
  return true;
}

void CComParmsCache::FinishRecord(std::unique_ptr<CComParmsInfo> record) {
  const int comType = record->m_iComType;
  CComParmsInfo* earlier = nullptr;
  if (!m_TypeMap.Lookup(comType, earlier)) {
    // From here the map owns the record; a record merged below is freed on return instead.
    m_TypeMap.SetAt(comType, record.release());
    return;
  }
  // A later run of the same type adds its own rows; the global rows it
  // starts with are in the earlier list already.
  const CUIntArray& rows = record->m_RowArr;
  // With 5 global rows, the run's own rows start at index 5. Copying from index 0 would list the
  // global rows twice.
  for (INT_PTR i = m_GlobalRows.GetSize(); i < rows.GetSize(); ++i) earlier->m_RowArr.Add(rows[i]);
}

int CComParmsCache::GetComParmsDataSet(int comType, NDataModelDataSet*& view) {
  CTiming timing(L"CComParmsCache::GetComParmsDataSet", true, L"CVQComponentManager", false);
  if (!m_pDefDataSet && !InitComParmsCache()) return 0;
  CComParmsInfo* info = nullptr;
  // Only types with accepted rows in the type table have an entry; global rows alone do not create
  // one.
  if (!m_TypeMap.Lookup(comType, info)) return 0;
  CTiming create(L"CComParmsCache::GetComParmsDataSet::Create", true, L"CVQComponentManager", false);
  auto made = std::make_unique<CKT_SharebufferDataSet>(info->m_RowArr, m_pDefDataSet.get());
  made->SetVersionID(1);
  view = made.release();
  return 1;
}

NDataModelDataSet* CComParmsCache::GetDefComParmDataSet() { return m_pDefDataSet.get(); }

int CComParmsCache::ComParmsSet_TotalTable_Resume() {
  CKTSQLTableCtrl* raw = nullptr;
  CAccessSysData_ComParamsSet_TatalTable().GetSQLDataSetTable(raw);
  return Resume(raw);
}

int CComParmsCache::ComParmsSetTable_Resume() {
  CKTSQLTableCtrl* raw = nullptr;
  CAccessSysData_ComParamsSetTable().GetSQLDataSetTable(raw);
  return Resume(raw);
}

// Takes over the cursor, which may be null when the table did not open. Without a shared set there
// is nothing to put back, and that counts as success.
int CComParmsCache::Resume(CKTSQLTableCtrl* raw) {
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (!cursor) return 0;
  if (!m_pDefDataSet) return 1;
  CSysComParamsSetTable& shared = *m_pDefDataSet;
  // Each system row matches the first shared row of its type, sub-type, mode
  // and name from the scan start on; the rows of each key, ascending, find it
  // without scanning.
  std::unordered_map<ParmKey, std::vector<int>, ParmKeyHash> rowsByKey;
  // Visiting the rows in ascending order leaves each list sorted, which lower_bound below relies
  // on. The mode is part of the key here, because the shared rows kept the mode of their system
  // row.
  for (int row = 1; row <= shared.GetRowCount(); ++row)
    rowsByKey[KeyOf(*shared.GetRecord(row), Parm::comtype_Index, Parm::SubComType_Index, Parm::parmname_Index,
                    Parm::gangjin_mode_Index)]
        .push_back(row);

  CSysComParamsSetTable system;
  system.InitFieldStr();
  if (!cursor->GetDataSet(&system)) return 0;
  int start = 1;
  for (int row = 1; row <= system.GetRowCount(); ++row) {
    const NDataModelRecord& from = *system.GetRecord(row);
    auto it = rowsByKey.find(
        KeyOf(from, Parm::comtype_Index, Parm::SubComType_Index, Parm::parmname_Index, Parm::gangjin_mode_Index));
    // System rows filtered out at the build, such as those of another mode, have no shared row.
    if (it == rowsByKey.end()) continue;
    // Takes the first row of the key at or after the scan start: with rows 4 and 9 and a start of
    // 5 that is row 9. A key whose rows all lie before the start is passed over.
    auto match = std::lower_bound(it->second.begin(), it->second.end(), start);
    if (match == it->second.end()) continue;
    shared.SetAsString(Parm::parmvalue_Index, *match, from.GetAsString(Parm::parmvalue_Index));
    shared.SetAsString(Parm::InvalidMsg_Index, *match, from.GetAsString(Parm::InvalidMsg_Index));
    // Steps back one row from the match, so a match at 9 continues from 8 and the same row can be
    // found again. A match at 1 would give 0, hence the lower bound of 1.
    start = std::max(1, *match - 1);
  }
  return 1;
}

int CComParmsCache::SaveDefComParmsDataSet(CAccessProject_ProjectInfoTable::GangJinMode mode) {
  if (!m_pDefDataSet) return 0;
  CProjectConnectTransaction transaction;
  const bool written = CAccessProject_ComParmsSet_TotalTable().SaveDataSet_DefDataSet(mode, m_pDefDataSet.get()) &&
                       CAccessProject_ComParmsSetTable().SaveDataSet_DefDataSet(mode, m_pDefDataSet.get());
  // The failure has to be marked before End, which is called in either case and so closes the
  // transaction after a failed write too. The second table is not written once the first has
  // failed.
  if (!written) transaction.SetFailed();
  return transaction.End() && written ? 1 : 0;
}
