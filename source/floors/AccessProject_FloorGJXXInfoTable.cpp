/*
 * Reads, changes and copies the rebar settings of the floors, held as one row per floor and member
 * category, together with the anchorage and lap rows that hang on each row's id. Most single-value
 * getters share GetFloorGJXXInfo, which opens a cursor on one floor and category, and then read
 * its first row. Callers holding a member type turn it into a category with one of the two Convert
 * functions first. Changes are made on loaded sets that are then saved whole; copying between
 * floors does this for both tables inside one transaction. CProjectFloorGjxxOpr repeats some of
 * the reads as static calls, each on a temporary accessor.
 */
#include "AccessProject_FloorGJXXInfoTable.h"

#include <map>
#include <memory>
#include <tuple>

#include "AccessProject_ProjectInfoTable.h"
#include "CTiming.h"
#include "KtSpecialDataSetOpr.h"
#include "SQLConst.h"
#include "VQComponentManager.h"
#include "WinCrt.h"
#include "ktcommon.h"

// ---- CProject_FloorGJXXInfoTable

IMPLEMENT_DYNCREATE(CProject_FloorGJXXInfoTable, CSQLDataSet)

int CProject_FloorGJXXInfoTable::GetCreateIndexSQL(CStringArray& fields, CString& indexName) {
  // The two indexed columns are the ones by which both statements in BuildSql select.
  fields.Add(CFieldInfo::comtype);
  fields.Add(CFieldInfo::floorid);
  indexName = L"floorgjxxInfo_Index";
  return 1;
}

// ---- CAccessProject_FloorGJXXInfoTable

namespace {
using Field = CProject_FloorGJXXInfoTable::CFieldInfo;
using Schema = CProject_FloorGJXXInfoTable;
using MgField = CProject_FloorDJMGInfoTable::CFieldInfo;
using MgSchema = CProject_FloorDJMGInfoTable;

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

void SortById(NDataModelDataSet& rows) {
  rows.ResetSortField();
  rows.AddSortField(Field::id, 1);
  rows.Sort();
}

// Rows paired by a key: the k-th row of a key on one side with the k-th row
// of the same key on the other. Rows without a partner stay unpaired.
template <typename Key, typename KeyOf>
std::vector<std::pair<int, int>> PairRowsByKey(NDataModelDataSet& from, NDataModelDataSet& to, KeyOf keyOf) {
  // Example: with the keys 100, 200, 100 on the from side and 100, 100, 100 on the to side, the
  // pairs are (1,1) and (3,2); the third target row finds no source row left and stays out. Pairs
  // come in the order of the target rows.
  std::map<Key, std::vector<int>> fromRows;
  for (int r = 1; r <= from.GetRowCount(); ++r) fromRows[keyOf(from, r)].push_back(r);
  std::map<Key, std::size_t> used;
  std::vector<std::pair<int, int>> pairs;
  for (int r = 1; r <= to.GetRowCount(); ++r) {
    const Key key = keyOf(to, r);
    auto found = fromRows.find(key);
    if (found == fromRows.end()) continue;
    // A key met for the first time starts at 0, as the map creates its counter with that value. It
    // is a reference, so the increment below moves the counter on for the next row with this key.
    std::size_t& next = used[key];
    if (next >= found->second.size()) continue;
    pairs.emplace_back(found->second[next++], r);
  }
  return pairs;
}
}  // namespace

CAccessProject_FloorGJXXInfoTable::CAccessProject_FloorGJXXInfoTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_FloorGJXXInfoTable::~CAccessProject_FloorGJXXInfoTable() = default;

std::wstring CAccessProject_FloorGJXXInfoTable::BuildSql(int n) {
  const CString gjxx = Field::table_name + SQLConst::Dot;
  const CString mg = MgField::table_name + SQLConst::Dot;
  switch (n) {
    // The floor is the first parameter and the category the second; in the join below the category
    // comes first.
    case kFloorComType:
      return (CString(L"select * from ") + Field::table_name + SQLConst::Where + Field::floorid + L"=? and " +
              Field::comtype + L"=? ")
          .str();
    case kAnchorageLap:
      // GetMG_DJInfo reads the result by position, so mgz must stay column 0 and djz column 1.
      return (CString(SQLConst::Select) + mg + MgField::mgz + SQLConst::Comma + mg + MgField::djz + SQLConst::From +
              Field::table_name + SQLConst::InnerJoin + MgField::table_name + SQLConst::On + gjxx + Field::id +
              SQLConst::Equal + mg + MgField::floorgjxxid + SQLConst::Where + gjxx + Field::comtype + L"=? and " +
              gjxx + Field::floorid + L"=? and " + mg + MgField::gangjinmode + L"=? and " + mg + MgField::gjindex +
              L"=? and " + mg + MgField::zjinfo + L"=?;")
          .str();
    default:
      return std::wstring();
  }
}

int CAccessProject_FloorGJXXInfoTable::ConvertComType(int comType) {
  // The groups share no code, so the order of the tests does not matter. The hundreds digit does
  // not decide the category: 203 goes to 300, 104 to 500, and 103 or 310 to the catch-all 900. The
  // code -1 passes through unchanged.
  const int c = comType;
  if (c == -1) return -1;
  if (c == 100 || c == 101 || c == 108 || c == 109) return 100;
  if (c == 102) return 102;
  if (c == 105 || c == 110) return 105;
  if (c == 200 || c == 201 || c == 204 || c == 205) return 200;
  if (c == 202) return 202;
  if (c == 111 || c == 112 || c == 203 || InRange(c, 300, 309) || InRange(c, 312, 314) || InRange(c, 601, 603))
    return 300;
  if (InRange(c, 400, 407) || InRange(c, 1101, 1108) || c == 1110) return 400;
  if (c == 104 || c == 107 || c == 113 || InRange(c, 500, 511) || InRange(c, 1201, 1208) || c == 1210) return 500;
  return 900;
}

int CAccessProject_FloorGJXXInfoTable::ConvertComType_Gj(int comType) {
  // Rebar-component codes are numbered differently from the member types in ConvertComType, so the
  // two functions cannot stand in for each other: 111 gives 100 here but 300 there. Neighbours can
  // part too, as 417 gives 400 and 418 gives 500. There is no special case for -1, which ends in
  // 900.
  const int c = comType;
  if (InRange(c, 111, 116) || InRange(c, 141, 144) || c == 199) return 100;
  if (InRange(c, 121, 125)) return 102;
  if (InRange(c, 211, 215) || c == 240 || c == 241 || c == 299) return 200;
  if (InRange(c, 221, 223)) return 202;
  if (c == 231 || InRange(c, 311, 313) || InRange(c, 321, 324) || c == 399) return 300;
  if (InRange(c, 411, 417)) return 400;
  if (InRange(c, 131, 133) || c == 418 || c == 419 || InRange(c, 422, 427) || InRange(c, 511, 513) ||
      InRange(c, 521, 524) || InRange(c, 531, 538) || c == 541 || c == 542 || InRange(c, 550, 552) ||
      InRange(c, 561, 563) || c == 571 || InRange(c, 580, 583) || c == 599)
    return 500;
  return 900;
}

int CAccessProject_FloorGJXXInfoTable::GetFloorGJXXInfo(int floorId, int category, CKTSQLTableCtrl*& tableCtrl) {
  auto cursor = OpenCursor(Sql(kFloorComType));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, floorId);
  cursor->BindAsInterger(2, category);
  // The cursor passes to the caller, who must delete it; the callers here put it straight into a
  // unique_ptr. It has not been moved to a row yet, so 1 means that the query is open, not that a
  // row exists. On 0 the pointer is left alone.
  tableCtrl = cursor.release();
  return 1;
}

CProject_FloorGJXXInfoTable* CAccessProject_FloorGJXXInfoTable::GetDataSet(int floorId, int category) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetFloorGJXXInfo(floorId, category, raw)) return nullptr;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  std::unique_ptr<Schema> rows(EmptyDataSet<Schema>(true, true));
  if (!rows || !cursor->GetDataSet(rows.get())) return nullptr;
  return rows.release();
}

int CAccessProject_FloorGJXXInfoTable::GetSpecifyText(int floorId, int category, const CString& column,
                                                      CString& value) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetFloorGJXXInfo(floorId, category, raw)) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  // No row for this floor and category gives 0 with the value untouched. Should there be several
  // rows, the first one counts.
  if (!cursor->TableNextRow()) return 0;
  return cursor->GetAsString(column, value) ? 1 : 0;
}

int CAccessProject_FloorGJXXInfoTable::GetSpecifyTQD(int floorId, int category, CString& value) {
  return GetSpecifyText(floorId, category, Field::tqd, value);
}

int CAccessProject_FloorGJXXInfoTable::GetSpecifyLDZG(int floorId, int category, CString& value) {
  return GetSpecifyText(floorId, category, Field::ldzg, value);
}

int CAccessProject_FloorGJXXInfoTable::GetSpecifyZDJ(int floorId, int category, CString& value) {
  return GetSpecifyText(floorId, category, Field::zdj, value);
}

int CAccessProject_FloorGJXXInfoTable::GetSpecifySJDJ(int floorId, int category, CString& value) {
  return GetSpecifyText(floorId, category, Field::sjdj, value);
}

int CAccessProject_FloorGJXXInfoTable::GetSpecifyJDFF(int floorId, int category, CString& value) {
  return GetSpecifyText(floorId, category, Field::jdff, value);
}

int CAccessProject_FloorGJXXInfoTable::GetSpecifyBHC(int floorId, int category, int& cover) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetFloorGJXXInfo(floorId, category, raw)) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (!cursor->TableNextRow()) return 0;
  // The cover is read as an integer, which is why this getter does not go through GetSpecifyText.
  return cursor->GetAsInterger(Field::bhc, cover) ? 1 : 0;
}

int CAccessProject_FloorGJXXInfoTable::GetMG_DJInfo(int floorId, int category, const CString& gradeIndex,
                                                    CProject_FloorDJMGInfoTable::GJZJ diameterClass, int which,
                                                    CString& value) {
  CTiming timing(L"CAccessProject_FloorGJXXInfoTable::GetMG_DJInfo", true, L"CAccessProject_FloorGJXXInfoTable", false);
  if (!m_pConnect) return 0;
  // The grade index arrives as text such as "3" and is bound as the number 3.
  const int grade = _wtoi(gradeIndex);
  // The rebar mode is not a parameter: it is the project's current one, so the same call can give
  // another text after the mode changes.
  const int mode = CVQComponentManager::Instance()->GetProjectGangJinMode();
  auto cursor = OpenCursor(Sql(kAnchorageLap));
  if (!cursor) return 0;
  // A grade index and a class compare with the stored texts and integers as
  // the columns' affinities convert them.
  const int values[] = {category, floorId, mode, grade, static_cast<int>(diameterClass)};
  // Parameters count from 1 and the array from 0. The array's order must match the question marks
  // of kAnchorageLap: category, floor, mode, grade, diameter class.
  for (int i = 0; i < 5; ++i) cursor->BindAsInterger(i + 1, values[i]);
  if (!cursor->TableNextRow()) return 0;
  // A `which` of 1 gives the anchorage text mgz; any other value gives the lap text djz.
  return cursor->GetAsString(which == 1 ? 0 : 1, value) ? 1 : 0;
}

CProject_FloorGJXXInfoTable* CAccessProject_FloorGJXXInfoTable::GetDataSet() { return GetDataSetBySelect<Schema>(); }

CProject_FloorGJXXInfoTable* CAccessProject_FloorGJXXInfoTable::GetFloorID_DataSet(int floorId) {
  CString where;
  where.Format(L"%s=%d", Field::floorid, floorId);
  // The set covers all categories of the floor; SetColValue and CopyFloorComTypeInfo filter them
  // row by row.
  return GetDataSetBySelect<Schema>(where);
}

int CAccessProject_FloorGJXXInfoTable::GetTable_MaxID(int& maxId) {
  if (!m_pConnect) return 0;
  // Cleared first, so the caller sees 0 and not an old value if the lookup writes nothing.
  maxId = 0;
  m_pConnect->GetTable_ColMaxValue(Field::id, Field::table_name, maxId);
  return 1;
}

int CAccessProject_FloorGJXXInfoTable::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

int CAccessProject_FloorGJXXInfoTable::GetFloorGJXX_XZXS(int floorId, int category, double& factor1, double& factor2) {
  const int mode = CVQComponentManager::Instance()->GetProjectGangJinMode();
  // Both factors are set before the first exit, so they hold the neutral 1.0 even when the
  // function returns 0.
  factor1 = 1.0;
  factor2 = 1.0;
  // Under the 03G mode the stored factors do not apply, and success is reported without a look at
  // the table.
  if (mode == CAccessProject_ProjectInfoTable::GangJinMode_03G) return 1;
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetFloorGJXXInfo(floorId, category, raw)) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (!cursor->TableNextRow()) return 0;
  // The switches start at 0, so one that cannot be read counts as off.
  int on1 = 0;
  int on2 = 0;
  cursor->GetAsInterger(Field::sel_rdgjxs, on1);
  cursor->GetAsInterger(Field::sel_bhchdxs, on2);
  CString text;
  // A factor replaces 1.0 only when its switch is above 0. With sel_rdgjxs 1, rdgjxs "1.1" and
  // sel_bhchdxs 0, the results are 1.1 and 1.0, whatever bhchdxs holds.
  if (on1 > 0 && cursor->GetAsString(Field::rdgjxs, text)) factor1 = _wtof(text);
  if (on2 > 0 && cursor->GetAsString(Field::bhchdxs, text)) factor2 = _wtof(text);
  return 1;
}

int CAccessProject_FloorGJXXInfoTable::GetFloorGJXX_XZXS_Row(NDataModelDataSet* rows, int row, double& factor1,
                                                             double& factor2) {
  const int mode = CVQComponentManager::Instance()->GetProjectGangJinMode();
  factor1 = 1.0;
  factor2 = 1.0;
  // The mode is tested before the arguments, so under 03G even a null set or a row out of range
  // gives 1 with both factors at 1.0.
  if (mode == CAccessProject_ProjectInfoTable::GangJinMode_03G) return 1;
  if (!rows || row < 1 || row > rows->GetRowCount()) return 0;
  // The same rule as in GetFloorGJXX_XZXS, applied to a row already loaded. Fields are found by
  // name, so the set need not be of this table's own class.
  if (_wtoi(rows->GetAsString(Field::sel_rdgjxs, row)) > 0) factor1 = _wtof(rows->GetAsString(Field::rdgjxs, row));
  if (_wtoi(rows->GetAsString(Field::sel_bhchdxs, row)) > 0) factor2 = _wtof(rows->GetAsString(Field::bhchdxs, row));
  return 1;
}

int CAccessProject_FloorGJXXInfoTable::GetFloorGJXXInfoDataSet(int floorId, int category, NDataModelDataSet*& rows,
                                                               NDataModelDataSet*& anchorage) {
  // Both outputs are cleared at once, so after a 0 the caller holds two nulls and has nothing to
  // free.
  rows = nullptr;
  anchorage = nullptr;
  std::unique_ptr<Schema> own(GetDataSet(floorId, category));
  if (!own) return 0;
  // The mode comes from the project info table here, not from the component manager. 03G is the
  // starting value and stands if the call below does not set another.
  CAccessProject_ProjectInfoTable::GangJinMode mode = CAccessProject_ProjectInfoTable::GangJinMode_03G;
  CAccessProject_ProjectInfoTable().GetProject_GangJinMode(mode);
  CUIntArray ids;
  // The ids of the settings rows are the parents under which the anchorage rows are filed.
  for (int r = 1; r <= own->GetRowCount(); ++r) ids.Add(static_cast<UINT>(own->GetAsInteger(Field::id_Idx, r)));
  std::unique_ptr<NDataModelDataSet> mg(CAccessProject_FloorDJMGInfoTable().GetDataSet(ids, mode));
  if (!mg) return 0;
  // Ownership is given up only once both sets exist, so the caller gets either both, to delete
  // later, or neither.
  rows = own.release();
  anchorage = mg.release();
  return 1;
}

int CAccessProject_FloorGJXXInfoTable::ReSetTQd(int floorId, CString value, const CUIntArray& leftOut) {
  // As in the two functions below, leftOut lists the categories whose rows keep their value.
  return SetColValue(Field::tqd, value, floorId, leftOut);
}

int CAccessProject_FloorGJXXInfoTable::ReSetSjdj(int floorId, CString value, const CUIntArray& leftOut) {
  return SetColValue(Field::sjdj, value, floorId, leftOut);
}

int CAccessProject_FloorGJXXInfoTable::ReSetZdj(int floorId, CString value, const CUIntArray& leftOut) {
  return SetColValue(Field::zdj, value, floorId, leftOut);
}

int CAccessProject_FloorGJXXInfoTable::SetColValue(const CString& column, CString value, int floorId,
                                                   const CUIntArray& leftOut) {
  const std::unique_ptr<Schema> rows(GetFloorID_DataSet(floorId));
  if (!rows) return 0;
  for (int r = 1; r <= rows->GetRowCount(); ++r) {
    const int category = rows->GetAsInteger(Field::comtype_Idx, r);
    // The comparison is with the stored comtype, which holds categories such as 100 or 500. A raw
    // member type like 104 in leftOut would therefore protect nothing.
    if (!IsValueInArr(static_cast<UINT>(category), leftOut)) rows->SetAsString(column, r, value);
  }
  // The changed rows are written in one save, which also runs when leftOut covered them all.
  return SaveDataSet(rows.get());
}

int CAccessProject_FloorGJXXInfoTable::CopyFloorComTypeInfo(int sourceFloorId, const CUIntArray& targetFloorIds,
                                                            const CUIntArray& categories) {
  // All target floors share one transaction, and any failed read or write leaves the body at once
  // with 0, so a later floor's failure concerns the earlier floors too.
  return InTransaction([&] {
    const std::unique_ptr<Schema> source(GetFloorID_DataSet(sourceFloorId));
    if (!source) return 0;
    // Source and target are both sorted by id, so that when a category occurs more than once its
    // first row is paired with the first, its second with the second.
    SortById(*source);
    CAccessProject_FloorDJMGInfoTable anchorageTable;
    for (INT_PTR t = 0; t < targetFloorIds.GetSize(); ++t) {
      const int targetId = static_cast<int>(targetFloorIds[t]);
      const CString targetText = ktcommon::CStr(targetId);
      const std::unique_ptr<Schema> target(GetFloorID_DataSet(targetId));
      if (!target) return 0;
      SortById(*target);
      // A floor with another number of rows is passed over, not treated as a failure: the
      // remaining floors are still copied and the result can still be 1.
      if (target->GetRowCount() != source->GetRowCount()) continue;
      // Pairing goes by category and not by position, so the two floors may hold their categories
      // in a different order.
      const auto rowPairs = PairRowsByKey<int>(
          *source, *target, [](NDataModelDataSet& set, int r) { return set.GetAsInteger(Field::comtype_Idx, r); });
      for (const auto& [from, to] : rowPairs) {
        // Paired rows have the same category, so testing the target's is enough.
        if (!IsValueInArr(static_cast<UINT>(target->GetAsInteger(Field::comtype_Idx, to)), categories)) continue;
        // The copy starts at field 1 and leaves field 0 alone; the target row must keep its own
        // id, by which its anchorage rows are looked up below.
        for (int f = 1; f < target->GetFieldCount(); ++f) target->SetAsString(f, to, source->GetAsString(f, from));
        // The loop above also brought over the source's floor id. Without this line the row would
        // move to the source floor when saved.
        target->SetAsString(Field::floorid_Idx, to, targetText);

        // Anchorage rows are loaded by parent alone, so the texts of both rebar modes are copied,
        // not just those of the current one.
        const std::unique_ptr<MgSchema> fromMg(
            anchorageTable.GetFloorGJXXID_DataSet(source->GetAsInteger(Field::id_Idx, from)));
        const std::unique_ptr<MgSchema> toMg(
            anchorageTable.GetFloorGJXXID_DataSet(target->GetAsInteger(Field::id_Idx, to)));
        if (!fromMg || !toMg) return 0;
        using MgKey = std::tuple<int, std::wstring, int>;
        // An anchorage row matches when mode, grade index and diameter class all agree: (1, "3",
        // 20) takes the texts of (1, "3", 20), not those of (1, "3", 30).
        const auto mgPairs = PairRowsByKey<MgKey>(*fromMg, *toMg, [](NDataModelDataSet& set, int r) {
          return MgKey(set.GetAsInteger(MgField::gangjinmode_Idx, r), set.GetAsString(MgField::gjindex_Idx, r).str(),
                       set.GetAsInteger(MgField::zjinfo_Idx, r));
        });
        for (const auto& [mgFrom, mgTo] : mgPairs) {
          // Only the two texts are taken over. Ids and parents stay, which keeps the rows under
          // the target floor, and a row without a partner keeps its old texts.
          toMg->SetAsString(MgField::mgz_Idx, mgTo, fromMg->GetAsString(MgField::mgz_Idx, mgFrom));
          toMg->SetAsString(MgField::djz_Idx, mgTo, fromMg->GetAsString(MgField::djz_Idx, mgFrom));
        }
        // Saved pair by pair, as each pair has its own anchorage set; the settings rows of the
        // floor follow in one save after the loop.
        if (!anchorageTable.SaveDataSet(toMg.get())) return 0;
      }
      if (!SaveDataSet(target.get())) return 0;
    }
    return 1;
  });
}

// ---- CProjectFloorGjxxOpr

namespace {
using Access = CAccessProject_FloorGJXXInfoTable;
}  // namespace

int CProjectFloorGjxxOpr::GetFloorGJXX_XZXS(int floorId, int category, double& factor1, double& factor2) {
  // The temporary accessor lives until the end of the statement, long enough for the read, and the
  // results come back through the references.
  return Access().GetFloorGJXX_XZXS(floorId, category, factor1, factor2);
}

int CProjectFloorGjxxOpr::GetSpecifyTQD(int floorId, int category, CString& value) {
  return Access().GetSpecifyTQD(floorId, category, value);
}

int CProjectFloorGjxxOpr::GetSpecifyLDZG(int floorId, int category, CString& value) {
  return Access().GetSpecifyLDZG(floorId, category, value);
}

int CProjectFloorGjxxOpr::GetSpecifyZDJ(int floorId, int category, CString& value) {
  return Access().GetSpecifyZDJ(floorId, category, value);
}

int CProjectFloorGjxxOpr::GetSpecifySJDJ(int floorId, int category, CString& value) {
  return Access().GetSpecifySJDJ(floorId, category, value);
}

int CProjectFloorGjxxOpr::GetSpecifyJDFF(int floorId, int category, CString& value) {
  return Access().GetSpecifyJDFF(floorId, category, value);
}

int CProjectFloorGjxxOpr::GetSpecifyBHC(int floorId, int category, int& cover) {
  return Access().GetSpecifyBHC(floorId, category, cover);
}

int CProjectFloorGjxxOpr::GetSpecifyBHC(int floorId, int category, CString& cover) {
  int value = 0;
  const int found = Access().GetSpecifyBHC(floorId, category, value);
  // Unlike the getters that leave their text untouched, this overload writes the cover in any
  // case. When the floor has no row for the category it becomes the text of 0, so the result must
  // be checked to tell that from a stored zero.
  cover = ktcommon::CStr(value);
  return found;
}
