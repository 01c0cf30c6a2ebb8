#include "KTApplayFloorGjxxToParms.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "AccessProject_ComponentsTable.h"
#include "AccessProject_Components_GJTable.h"
#include "AccessProject_FloorDJXSTable.h"
#include "AccessProject_FloorGJXXInfoTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "AccessSysData_GjSetUpTable.h"
#include "CTiming.h"
#include "KtComParamsOpr.h"
#include "KtSpecialDataSetOpr.h"
#include "ProjectConnectTransaction.h"
#include "StorageDataSetCast.h"
#include "VQComponentManager.h"

namespace {
using Parm = CSysComParamsSetTable::CFieldInfo;
using Names = CComParmsSet_ParmName;
using Row = CProject_Components_GJTable::CFieldInfo;
using SetPtr = std::unique_ptr<NDataModelDataSet>;

enum class Family { Gjxx, Djxs, Gjsx, Jsgz, Jssz, Reset };

constexpr int kFirstComponentId = 101;

bool Contains(const CUIntArray& values, int value) { return IsValueInArr(static_cast<UINT>(value), values) != 0; }

// The first row of the name, from row 1; 0 when there is none.
int FirstRowNamed(const NDataModelDataSet& set, int nameField, const CString& name) {
  for (int row = 1; row <= set.GetRowCount(); ++row)
    if (set.GetAsString(nameField, row) == name) return row;
  return 0;
}

// Writes the text only where it differs: a view keeps a row of its own for
// every row written through it.
void SetText(NDataModelDataSet& set, int field, int row, const CString& text) {
  if (set.GetAsString(field, row) != text) set.SetAsString(field, row, text);
}

// The values of a default set by (parmname, subcomtype): what a lookup in
// the set sorted on those two fields finds, the first row of a pair
// winning. Built once per default set and call, so each component costs a
// hash lookup per row.
class DefaultValues {
 public:
  explicit DefaultValues(const NDataModelDataSet& defaults) {
    const int nameField = defaults.GetFieldIndex(Parm::parmname);
    const int subField = defaults.GetFieldIndex(Parm::SubComType);
    const int valueField = defaults.GetFieldIndex(Parm::parmvalue);
    if (nameField < 0 || valueField < 0) return;
    for (int row = 1; row <= defaults.GetRowCount(); ++row) {
      auto& subTypes = byName_[defaults.GetAsString(nameField, row).str()];
      const int sub = subField >= 0 ? defaults.GetAsInteger(subField, row) : 0;
      auto at = subTypes.begin();
      while (at != subTypes.end() && at->first < sub) ++at;
      if (at == subTypes.end() || at->first != sub) subTypes.insert(at, {sub, defaults.GetAsString(valueField, row)});
    }
  }
  // The default of the name and sub-type; of the name's lowest sub-type when
  // the target has none. Null when there is none.
  const CString* Find(const CString& name, const int* subcomtype) const {
    const auto found = byName_.find(name.str());
    if (found == byName_.end() || found->second.empty()) return nullptr;
    if (!subcomtype) return &found->second.front().second;
    for (const auto& entry : found->second)
      if (entry.first == *subcomtype) return &entry.second;
    return nullptr;
  }

 private:
  std::unordered_map<std::wstring, std::vector<std::pair<int, CString>>> byName_;
};

// Each row of the target takes the value of the default row of the same
// name and sub-type (by name alone when the target has no sub-type field, as
// a rebar component's blob has none); rows without a default keep theirs.
void TakeDefaults(const DefaultValues* defaults, NDataModelDataSet& target) {
  if (!defaults) return;
  const int nameField = target.GetFieldIndex(Parm::parmname);
  const int valueField = target.GetFieldIndex(Parm::parmvalue);
  const int subField = target.GetFieldIndex(Parm::SubComType);
  if (nameField < 0 || valueField < 0) return;
  for (int row = 1; row <= target.GetRowCount(); ++row) {
    const int sub = subField >= 0 ? target.GetAsInteger(subField, row) : 0;
    if (const CString* value = defaults->Find(target.GetAsString(nameField, row), subField >= 0 ? &sub : nullptr))
      SetText(target, valueField, row, *value);
  }
}

// A default set with its values by name, built on first use.
struct Defaults {
  SetPtr set;
  std::unique_ptr<DefaultValues> values;
};

// The project-wide rebar settings, read once per call from the cached global
// rows; a name the cache does not hold is not applied.
struct GlobalSetting {
  const wchar_t* name;
  CString value;
  bool found;
};
// What one call covers, in order, inside one project transaction: the rebar
// components' writes, then the ordinary components' changes, which reach
// the manager only once the transaction has committed.
struct Parts {
  const CUIntArray* floorIds = nullptr;  // null: every floor
  const CUIntArray* folderIds = nullptr;
  const CUIntArray* comTypes = nullptr;  // null: every type
  bool rebar = false;
  bool components = false;
  bool transaction = true;
};

#define KT_APPLY_TIMING(method) \
  CTiming timing(L"CKTApplayFloorGjxxToParms::" #method, true, L"CKTApplayFloorGjxxToParms", false)
}  // namespace

// The state of one call: the defaults built so far, by floor and type, and
// the ordinary components' changed sets, handed to the manager once the
// call's transaction has committed.
struct CKTApplayFloorGjxxToParms::Run {
  explicit Run(Family which) : family(which), manager(CVQComponentManager::Instance()) {}

  const Defaults& FloorDefaults(int floorId, int comType) {
    return Cached(floorDefaults, {floorId, comType}, [&] { return InitData(floorId, comType); });
  }
  const Defaults& RebarDefaults(int floorId, int comType) {
    return Cached(rebarDefaults, {floorId, comType}, [&] { return InitData2(floorId, comType); });
  }
  const Defaults& Jssz(int comType) {
    return Cached(jsszDefaults, {0, comType}, [&] { return InitDataJssz(comType); });
  }
  const Defaults& Rules() {
    return Cached(rules, {0, 0}, [] { return InitDataJsgz(); });
  }
  const CString& DjxsText(int comType, bool rebar) {
    std::map<int, CString>& texts = rebar ? djxsGj : djxs;
    const auto found = texts.find(comType);
    if (found != texts.end()) return found->second;
    // A type without lap-splice forms gets empty text.
    CString text;
    CAccessProject_FloorDJXSTable table;
    if (rebar)
      table.GetDJXS_Str_Gj(comType, 0, text);
    else
      table.GetDJXS_Str(comType, 0, text);
    return texts.emplace(comType, text).first->second;
  }

  void Change(NDataModelDataSet& set, int floorId, int comType, bool rebar) {
    switch (family) {
      case Family::Gjxx:
        TakeDefaults((rebar ? RebarDefaults(floorId, comType) : FloorDefaults(floorId, comType)).values.get(), set);
        break;
      case Family::Djxs: {
        const int nameField = set.GetFieldIndex(Parm::parmname);
        const int valueField = set.GetFieldIndex(Parm::parmvalue);
        if (nameField < 0 || valueField < 0) break;
        if (const int row = FirstRowNamed(set, nameField, Names::DJXS))
          SetText(set, valueField, row, DjxsText(comType, rebar));
        break;
      }
      case Family::Gjsx:
        ChangeGjsx(set, comType);
        break;
      case Family::Jsgz:
        TakeDefaults(Rules().values.get(), set);
        break;
      case Family::Jssz:
        TakeDefaults(Jssz(comType).values.get(), set);
        break;
      case Family::Reset:
        Reset(set, FloorDefaults(floorId, comType).values.get());
        break;
    }
  }

  void ChangeGjsx(NDataModelDataSet& set, int comType) {
    if (!globalsRead) {
      for (GlobalSetting& global : globals)
        global.found = manager->GetComParms_TotalTable_ParmValue(global.name, global.value) != 0;
      globalsRead = true;
    }
    const int nameField = set.GetFieldIndex(Parm::parmname);
    const int valueField = set.GetFieldIndex(Parm::parmvalue);
    const int msgField = set.GetFieldIndex(Parm::InvalidMsg);
    if (nameField < 0 || valueField < 0) return;
    const bool combined = comType == 201 || comType == 202;
    for (int row = 1; row <= set.GetRowCount(); ++row) {
      const CString name = set.GetAsString(nameField, row);
      for (const GlobalSetting& global : globals)
        if (global.found && name == global.name) SetText(set, valueField, row, global.value);
      if (combined && msgField >= 0 && name == L"kjzh") {
        if (!combinations) combinations = std::make_unique<CAccessSysData_GjSetUpTable>();
        SetText(set, msgField, row, combinations->GetCombinedType(set.GetAsString(valueField, row)));
      }
    }
  }

  // The floor's defaults back into a component's set: the grade macros
  // first, then every parameter that has a default.
  static void Reset(NDataModelDataSet& set, const DefaultValues* defaults) {
    const int nameField = set.GetFieldIndex(Parm::parmname);
    const int valueField = set.GetFieldIndex(Parm::parmvalue);
    if (nameField < 0 || valueField < 0) return;
    for (int row = 1; row <= set.GetRowCount(); ++row) {
      const CString name = set.GetAsString(nameField, row);
      if (name == L"TQD" || name == L"JCTQD")
        SetText(set, valueField, row, L"$tqd");
      else if (name == L"DCTQD")
        SetText(set, valueField, row, L"$dcdj");
    }
    TakeDefaults(defaults, set);
  }

  // Ordinary components from id 101, on the floors and of the types where
  // they are given. 0 when the components table cannot be read.
  int CollectComponents(const CUIntArray* floorIds, const CUIntArray* comTypes) {
    CUIntArray ids;
    if (!CAccessProject_ComponentsTable().GetAllComIDArr(ids)) return 0;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
      const int id = static_cast<int>(ids[i]);
      if (id < kFirstComponentId) continue;
      int comType = 0;
      int floorId = 0;
      if (!manager->GetComType(id, comType) || !manager->GetFloorId(id, floorId)) continue;
      if (floorIds && !Contains(*floorIds, floorId)) continue;
      if (comTypes && !Contains(*comTypes, comType)) continue;
      NDataModelDataSet* raw = nullptr;
      if (!manager->GetComParmDataSet(id, raw) || !raw) continue;  // left as it is
      SetPtr set(raw);
      Change(*set, floorId, comType, false);
      edits.emplace_back(id, std::move(set));
    }
    return 1;
  }

  // Every changed set back to the manager, which marks its component.
  int HandBack() {
    int result = 1;
    for (auto& edit : edits)
      if (!manager->SetComParmDataSet(edit.first, edit.second.get())) result = 0;
    edits.clear();
    return result;
  }

  // Rebar components on the floors and in the folders (reset: every one above
  // id 101), their blobs changed and written back. 0 when the table cannot
  // be read or a write fails; the caller's transaction then rolls back.
  int WriteRebarComponents(const CUIntArray* floorIds, const CUIntArray* folderIds) {
    CAccessProject_Components_GJTable access;
    NDataModelDataSet rows;
    if (!ReadRebarRows(access, rows)) return 0;
    for (int r = 1; r <= rows.GetRowCount(); ++r) {
      const int id = rows.GetAsInteger(Row::id, r);
      const int floorId = rows.GetAsInteger(Row::floorid, r);
      const int comType = rows.GetAsInteger(Row::comtype, r);
      SetPtr set;
      if (family == Family::Reset) {
        if (id <= kFirstComponentId) continue;
        set = DefaultGlobals(floorId, comType);
      } else {
        if (!Contains(*floorIds, floorId) || !Contains(*folderIds, rows.GetAsInteger(Row::folderid, r))) continue;
        set = StoredParms(rows, r);
        // Bytes that are no parameter set are kept; a set without rows has
        // nothing to change.
        if (set && set->GetRowCount() > 0)
          Change(*set, floorId, comType, true);
        else
          set.reset();
      }
      if (set && !access.SetComParmsDataSet(id, set.get())) return 0;
    }
    return 1;
  }

  // Id, floor, folder, type and parameter blob of every rebar component, in
  // one read that fails as a whole.
  static int ReadRebarRows(CAccessProject_Components_GJTable& access, NDataModelDataSet& rows) {
    rows.AddField(Row::id, FieldType_Integer, 0);
    rows.AddField(Row::floorid, FieldType_Integer, 0);
    rows.AddField(Row::folderid, FieldType_Integer, 0);
    rows.AddField(Row::comtype, FieldType_Integer, 0);
    rows.AddField(Row::comparms, FieldType_Text, 0);
    rows.SetUpdateAsBlobFiled(Row::comparms, 1);
    CKTSQLTableCtrl* raw = nullptr;
    if (!access.GetAllRow_TableCtrl(raw) || !raw) return 0;
    const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
    return cursor->GetDataSet(&rows);
  }

  // The stored parameter set of a row; null for bytes that do not unpack.
  static SetPtr StoredParms(const NDataModelDataSet& rows, int r) {
    SetPtr set(CAccessProject_Components_GJTable::GetComParmsDataSet());
    BYTE* raw = nullptr;
    long length = 0;
    rows.GetBlob(Row::comparms, r, raw, length);
    const std::unique_ptr<BYTE[]> bytes(raw);
    if (!bytes || length <= 0) return set;
    CKT_StorageDataSet* storage = KT_STORAGE_DATASET_CAST(set.get());
    if (!storage || !storage->Buffer2DataSet(bytes.get(), length, 0)) return nullptr;
    return set;
  }

  // A new parameter blob set holding the floor's global defaults alone; null
  // when type 101 is not cached.
  SetPtr DefaultGlobals(int floorId, int comType) {
    const NDataModelDataSet* defaults = RebarDefaults(floorId, comType).set.get();
    if (!defaults) return nullptr;
    SetPtr set(CAccessProject_Components_GJTable::GetComParmsDataSet());
    const int idField = set->GetFieldIndex(Parm::ParmID);
    const int nameField = set->GetFieldIndex(Parm::parmname);
    const int valueField = set->GetFieldIndex(Parm::parmvalue);
    const int msgField = set->GetFieldIndex(Parm::InvalidMsg);
    for (int row = 1; row <= defaults->GetRowCount(); ++row) {
      const int to = set->InsertRow(0);
      set->SetAsInteger(idField, to, defaults->GetAsInteger(Parm::ParmID_Index, row));
      set->SetAsString(nameField, to, defaults->GetAsString(Parm::parmname_Index, row));
      set->SetAsString(valueField, to, defaults->GetAsString(Parm::parmvalue_Index, row));
      set->SetAsString(msgField, to, defaults->GetAsString(Parm::InvalidMsg_Index, row));
    }
    return set;
  }

  template <typename Build>
  static const Defaults& Cached(std::map<std::pair<int, int>, Defaults>& sets, std::pair<int, int> key, Build build) {
    const auto found = sets.find(key);
    if (found != sets.end()) return found->second;
    Defaults& made = sets[key];
    made.set.reset(build());
    if (made.set) made.values = std::make_unique<DefaultValues>(*made.set);
    return made;
  }

  static int Apply(Family family, const Parts& parts) {
    Run run(family);
    if (!parts.transaction) return run.CollectComponents(parts.floorIds, parts.comTypes) ? run.HandBack() : 0;
    CProjectConnectTransaction scope;
    bool ok = true;
    if (parts.rebar) ok = run.WriteRebarComponents(parts.floorIds, parts.folderIds) != 0;
    if (ok && parts.components) ok = run.CollectComponents(parts.floorIds, parts.comTypes) != 0;
    if (!ok) scope.SetFailed();
    if (!scope.End() || !ok) return 0;
    return run.HandBack();
  }
  static int WholeProject(Family family, bool transaction) {
    Parts parts;
    parts.components = true;
    parts.transaction = transaction;
    return Apply(family, parts);
  }
  static int Chosen(Family family, const CUIntArray& floorIds, const CUIntArray& comTypes) {
    Parts parts;
    parts.floorIds = &floorIds;
    parts.comTypes = &comTypes;
    parts.components = true;
    return Apply(family, parts);
  }
  static int Rebar(Family family, const CUIntArray& floorIds, const CUIntArray& folderIds) {
    Parts parts;
    parts.floorIds = &floorIds;
    parts.folderIds = &folderIds;
    parts.rebar = true;
    return Apply(family, parts);
  }
  static int Both(Family family, const CUIntArray& floorIds, const CUIntArray& folderIds, const CUIntArray& comTypes) {
    if (floorIds.GetSize() == 0) return 1;
    Parts parts;
    parts.floorIds = &floorIds;
    parts.folderIds = &folderIds;
    parts.comTypes = &comTypes;
    parts.rebar = folderIds.GetSize() > 0;
    parts.components = comTypes.GetSize() > 0;
    return Apply(family, parts);
  }

  Family family;
  CVQComponentManager* manager;
  std::map<std::pair<int, int>, Defaults> floorDefaults;
  std::map<std::pair<int, int>, Defaults> rebarDefaults;
  std::map<std::pair<int, int>, Defaults> jsszDefaults;
  std::map<std::pair<int, int>, Defaults> rules;
  std::map<int, CString> djxs;
  std::map<int, CString> djxsGj;
  GlobalSetting globals[3] = {{L"GJWG", CString(), false}, {L"GJJSGZ", CString(), false}, {L"GJZS", CString(), false}};
  bool globalsRead = false;
  std::unique_ptr<CAccessSysData_GjSetUpTable> combinations;
  std::vector<std::pair<int, SetPtr>> edits;
};

CKTApplayFloorGjxxToParms::~CKTApplayFloorGjxxToParms() = default;

// ---- defaults

NDataModelDataSet* CKTApplayFloorGjxxToParms::InitData(int floorId, int comType) {
  CUIntArray parmTypes;
  parmTypes.Add(Names::Globel_ParmType);
  parmTypes.Add(Names::GJ_JSSZ_ParmType);
  NDataModelDataSet* raw = nullptr;
  if (!CVQComponentManager::Instance()->GetComParmsDataSet_ComType(comType, parmTypes, raw)) return nullptr;
  // A floor without settings for the category leaves the cached values.
  CKtComParamsOpr::SetDefaultComParmValue(CAccessProject_FloorGJXXInfoTable::ConvertComType(comType), floorId, raw, 1);
  return raw;
}

NDataModelDataSet* CKTApplayFloorGjxxToParms::InitData2(int floorId, int comType) {
  CUIntArray parmTypes;
  parmTypes.Add(Names::Globel_ParmType);
  NDataModelDataSet* raw = nullptr;
  if (!CVQComponentManager::Instance()->GetComParmsDataSet_ComType(kFirstComponentId, parmTypes, raw)) return nullptr;
  CKtComParamsOpr::SetDefaultComParmValue(CAccessProject_FloorGJXXInfoTable::ConvertComType_Gj(comType), floorId, raw,
                                          0);
  return raw;
}

NDataModelDataSet* CKTApplayFloorGjxxToParms::InitDataJsgz() {
  return CVQComponentManager::Instance()->GetJsgzDataSet();
}

NDataModelDataSet* CKTApplayFloorGjxxToParms::InitDataJssz(int comType) {
  CUIntArray parmTypes;
  parmTypes.Add(Names::GJ_JSSZ_ParmType);
  NDataModelDataSet* raw = nullptr;
  if (!CVQComponentManager::Instance()->GetComParmsDataSet_ComType(comType, parmTypes, raw)) return nullptr;
  return raw;
}

// ---- the whole project

int CKTApplayFloorGjxxToParms::ApplyGjxxToProject() {
  KT_APPLY_TIMING(ApplyGjxxToProject);
  return Run::WholeProject(Family::Gjxx, true);
}

int CKTApplayFloorGjxxToParms::ApplyDjxsToProject() {
  KT_APPLY_TIMING(ApplyDjxsToProject);
  return Run::WholeProject(Family::Djxs, false);
}

int CKTApplayFloorGjxxToParms::ApplyGjsxToProject() {
  KT_APPLY_TIMING(ApplyGjsxToProject);
  return Run::WholeProject(Family::Gjsx, false);
}

int CKTApplayFloorGjxxToParms::ApplyJsgzToProject() {
  KT_APPLY_TIMING(ApplyJsgzToProject);
  return Run::WholeProject(Family::Jsgz, true);
}

int CKTApplayFloorGjxxToParms::ApplyJsszToProject() {
  KT_APPLY_TIMING(ApplyJsszToProject);
  return Run::WholeProject(Family::Jssz, true);
}

int CKTApplayFloorGjxxToParms::UpdateDefalutComponents() {
  KT_APPLY_TIMING(UpdateDefalutComponents);
  return Run::WholeProject(Family::Reset, true);
}

int CKTApplayFloorGjxxToParms::UpdateDefalutComponents2() {
  KT_APPLY_TIMING(UpdateDefalutComponents2);
  Parts parts;
  parts.rebar = true;
  return Run::Apply(Family::Reset, parts);
}

void CKTApplayFloorGjxxToParms::RemoveDirtyData() {}

// ---- chosen components

int CKTApplayFloorGjxxToParms::ApplyGjxxToProject(const CUIntArray& floorIds, const CUIntArray& comTypes) {
  KT_APPLY_TIMING(ApplyGjxxToProject);
  return Run::Chosen(Family::Gjxx, floorIds, comTypes);
}

int CKTApplayFloorGjxxToParms::ApplyDjxsToProject(const CUIntArray& floorIds, const CUIntArray& comTypes) {
  KT_APPLY_TIMING(ApplyDjxsToProject);
  return Run::Chosen(Family::Djxs, floorIds, comTypes);
}

int CKTApplayFloorGjxxToParms::ApplyGjsxToProject(const CUIntArray& floorIds, const CUIntArray& comTypes) {
  KT_APPLY_TIMING(ApplyGjsxToProject);
  return Run::Chosen(Family::Gjsx, floorIds, comTypes);
}

int CKTApplayFloorGjxxToParms::ApplyJsgzToProject(const CUIntArray& floorIds, const CUIntArray& comTypes) {
  KT_APPLY_TIMING(ApplyJsgzToProject);
  return Run::Chosen(Family::Jsgz, floorIds, comTypes);
}

int CKTApplayFloorGjxxToParms::ApplyJsszToProject(const CUIntArray& floorIds, const CUIntArray& comTypes) {
  KT_APPLY_TIMING(ApplyJsszToProject);
  return Run::Chosen(Family::Jssz, floorIds, comTypes);
}

// ---- rebar components

int CKTApplayFloorGjxxToParms::ApplyGjxxToProject2(const CUIntArray& floorIds, const CUIntArray& folderIds) {
  KT_APPLY_TIMING(ApplyGjxxToProject2);
  return Run::Rebar(Family::Gjxx, floorIds, folderIds);
}

int CKTApplayFloorGjxxToParms::ApplyDjxsToProject2(const CUIntArray& floorIds, const CUIntArray& folderIds) {
  KT_APPLY_TIMING(ApplyDjxsToProject2);
  return Run::Rebar(Family::Djxs, floorIds, folderIds);
}

int CKTApplayFloorGjxxToParms::ApplyGjsxToProject2(const CUIntArray& floorIds, const CUIntArray& folderIds) {
  KT_APPLY_TIMING(ApplyGjsxToProject2);
  return Run::Rebar(Family::Gjsx, floorIds, folderIds);
}

int CKTApplayFloorGjxxToParms::ApplyJsgzToProject2(const CUIntArray& floorIds, const CUIntArray& folderIds) {
  KT_APPLY_TIMING(ApplyJsgzToProject2);
  return Run::Rebar(Family::Jsgz, floorIds, folderIds);
}

// ---- both

int CKTApplayFloorGjxxToParms::ApplyGjxxToProject(const CUIntArray& floorIds, const CUIntArray& folderIds,
                                                  const CUIntArray& comTypes) {
  KT_APPLY_TIMING(ApplyGjxxToProject);
  return Run::Both(Family::Gjxx, floorIds, folderIds, comTypes);
}

int CKTApplayFloorGjxxToParms::ApplyDjxsToProject(const CUIntArray& floorIds, const CUIntArray& folderIds,
                                                  const CUIntArray& comTypes) {
  KT_APPLY_TIMING(ApplyDjxsToProject);
  return Run::Both(Family::Djxs, floorIds, folderIds, comTypes);
}

int CKTApplayFloorGjxxToParms::ApplyGjsxToProject(const CUIntArray& floorIds, const CUIntArray& folderIds,
                                                  const CUIntArray& comTypes) {
  KT_APPLY_TIMING(ApplyGjsxToProject);
  return Run::Both(Family::Gjsx, floorIds, folderIds, comTypes);
}

int CKTApplayFloorGjxxToParms::ApplyJsgzToProject(const CUIntArray& floorIds, const CUIntArray& folderIds,
                                                  const CUIntArray& comTypes) {
  KT_APPLY_TIMING(ApplyJsgzToProject);
  return Run::Both(Family::Jsgz, floorIds, folderIds, comTypes);
}
