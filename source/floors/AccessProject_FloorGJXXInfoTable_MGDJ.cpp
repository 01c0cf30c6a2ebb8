// Recomputing the anchorage and lap texts of a floor's rebar settings from
// the system table of anchorage values.
#include <memory>
#include <unordered_map>
#include <vector>

#include "AccessProject_FloorGJXXInfoTable.h"
#include "AccessSysData_InitMgTable.h"
#include "CTiming.h"
#include "KTERROR.h"
#include "VQComponentManager.h"

namespace {
using Field = CProject_FloorGJXXInfoTable::CFieldInfo;
using Schema = CProject_FloorGJXXInfoTable;
using MgField = CProject_FloorDJMGInfoTable::CFieldInfo;
using MgSchema = CProject_FloorDJMGInfoTable;

const wchar_t kFactorFault[] = L"CAccessFloorGJXXInfoTable::ChangeWithKzdj::GetFloorGJXX_XZXS_Row 返回错误!";
constexpr int kFactorFaultLevel = 10;

// The anchorage rows of one parent under one rebar mode, in stored order.
std::vector<int> RowsOfParent(NDataModelDataSet& anchorage, int parentId, int mode) {
  // Rows of a data set are numbered from 1, so the indexes collected here go straight into
  // GetAsString and SetAsString.
  std::vector<int> rows;
  for (int k = 1; k <= anchorage.GetRowCount(); ++k) {
    if (anchorage.GetAsInteger(MgField::floorgjxxid_Idx, k) == parentId &&
        anchorage.GetAsInteger(MgField::gangjinmode_Idx, k) == mode)
      rows.push_back(k);
  }
  return rows;
}

// The anchorage rows of every parent under one rebar mode, read in one pass.
std::unordered_map<int, std::vector<int>> RowsByParent(NDataModelDataSet& anchorage, int mode) {
  // Grouping once spares RecomputeAll a scan of the whole anchorage table for each settings row. A
  // parent with no rows under the mode gets no entry, so a lookup has to allow for a miss.
  std::unordered_map<int, std::vector<int>> byParent;
  for (int k = 1; k <= anchorage.GetRowCount(); ++k) {
    if (anchorage.GetAsInteger(MgField::gangjinmode_Idx, k) == mode)
      byParent[anchorage.GetAsInteger(MgField::floorgjxxid_Idx, k)].push_back(k);
  }
  return byParent;
}
}  // namespace

// The inputs of one anchorage lookup. ReadRecomputedRow fills all but seismicGrade, which the
// caller sets afterwards because it comes either from the row or from the code passed to
// ChangeWithKzdj.
struct CAccessProject_FloorGJXXInfoTable::Recompute {
  int id = 0;
  CString seismicGrade;
  CString gjlx;
  CString tqd;
  CString bfl;
  double factor1 = 1.0;
  double factor2 = 1.0;
};

bool CAccessProject_FloorGJXXInfoTable::ReadRecomputedRow(NDataModelDataSet& rows, int row, Recompute& settings) {
  // Both flags must hold exactly the text "1". An empty or other text leaves the row out before
  // any setting is read.
  if (rows.GetAsString(Field::zdcmg_Idx, row) != L"1" || rows.GetAsString(Field::zdcdj_Idx, row) != L"1") return false;
  settings.id = rows.GetAsInteger(Field::id_Idx, row);
  settings.gjlx = rows.GetAsString(Field::gjlx_Idx, row);
  settings.tqd = rows.GetAsString(Field::tqd_Idx, row);
  settings.bfl = rows.GetAsString(Field::bfl_Idx, row);
  // A failed factor read is only reported. The row is still recomputed, with factors of 1.0 unless
  // the call changed them.
  settings.factor1 = 1.0;
  settings.factor2 = 1.0;
  if (!GetFloorGJXX_XZXS_Row(&rows, row, settings.factor1, settings.factor2))
    KTERROR::PrintInfo(kFactorFault, kFactorFaultLevel);
  return true;
}

void CAccessProject_FloorGJXXInfoTable::RecomputeAnchorage(CAccessSysData_InitMgTable& initMg,
                                                           const Recompute& settings, NDataModelDataSet& anchorage,
                                                           const std::vector<int>& anchorageRows) {
  // Changes only the data set in memory; the caller has to save it.
  for (const int k : anchorageRows) {
    const CString gradeIndex = anchorage.GetAsString(MgField::gjindex_Idx, k);
    const int diameterClass = anchorage.GetAsInteger(MgField::zjinfo_Idx, k);
    // Diameter classes up to and including GJZJ_LE25 look up with "1", the later ones with "0".
    const CString column = diameterClass <= CProject_FloorDJMGInfoTable::GJZJ_LE25 ? L"1" : L"0";
    // Declared inside the loop so that one row's texts cannot carry over into the next. Both are
    // stored together, and only after a successful lookup.
    CString mgz;
    CString djz;
    if (!initMg.GetMgDj(settings.seismicGrade, settings.gjlx, gradeIndex, settings.tqd, settings.bfl, column,
                        settings.factor1, settings.factor2, mgz, djz))
      continue;
    anchorage.SetAsString(MgField::mgz_Idx, k, mgz);
    anchorage.SetAsString(MgField::djz_Idx, k, djz);
  }
}

int CAccessProject_FloorGJXXInfoTable::RecomputeAll(const CString* seismicGrade) {
  return InTransaction([&] {
    const int mode = CVQComponentManager::Instance()->GetProjectGangJinMode();
    CAccessProject_FloorDJMGInfoTable anchorageTable;
    CAccessSysData_InitMgTable initMg;
    const std::unique_ptr<Schema> rows(GetDataSet());
    if (!rows) return 0;
    const std::unique_ptr<MgSchema> anchorage(anchorageTable.GetDataSet());
    const auto byParent = RowsByParent(*anchorage, mode);
    // Both arms of the conditional below are const vectors, so the row list is passed by reference
    // and not copied.
    static const std::vector<int> kNone;
    for (int r = 1; r <= rows->GetRowCount(); ++r) {
      const int category = rows->GetAsInteger(Field::comtype_Idx, r);
      if (category == -1) continue;
      // The code also narrows the choice of rows: with one, categories 400 and 900 keep their kzdj
      // and texts; without one, they are recomputed from their own kzdj.
      if (seismicGrade) {
        if (category == 400 || category == 900) continue;
        // Set before the flags are tested, so a row whose flags are not "1" still takes the new
        // grade while its anchorage texts stay.
        rows->SetAsString(Field::kzdj_Idx, r, *seismicGrade);
      }
      Recompute settings;
      if (!ReadRecomputedRow(*rows, r, settings)) continue;
      settings.seismicGrade = seismicGrade ? *seismicGrade : rows->GetAsString(Field::kzdj_Idx, r);
      const auto found = byParent.find(settings.id);
      RecomputeAnchorage(initMg, settings, *anchorage, found == byParent.end() ? kNone : found->second);
    }
    // The anchorage rows are saved first; if that fails, the 0 ends the transaction before the
    // settings rows are saved.
    if (!anchorageTable.SaveDataSet(anchorage.get())) return 0;
    return SaveDataSet(rows.get());
  });
}

int CAccessProject_FloorGJXXInfoTable::ChangeWithKzdj(const CString& seismicGrade) {
  CTiming timing(L"CAccessProject_FloorGJXXInfoTable::ChangeWithKzdj", true, L"CAccessProject_FloorGJXXInfoTable",
                 false);
  // Returns before a transaction is opened.
  if (seismicGrade.IsEmpty()) return 1;
  return RecomputeAll(&seismicGrade);
}

int CAccessProject_FloorGJXXInfoTable::ReFreshMGDJ() { return RecomputeAll(nullptr); }

// Works from the tqd already stored in the rows, so a new grade must be saved there before this
// call.
int CAccessProject_FloorGJXXInfoTable::ChangeWithTqd(CString, int floorId) {
  CTiming timing(L"CAccessProject_FloorGJXXInfoTable::ChangeWithTqd", true, L"CAccessProject_FloorGJXXInfoTable",
                 false);
  return InTransaction([&] {
    const int mode = CVQComponentManager::Instance()->GetProjectGangJinMode();
    CAccessProject_FloorDJMGInfoTable anchorageTable;
    CAccessSysData_InitMgTable initMg;
    const std::unique_ptr<Schema> rows(GetFloorID_DataSet(floorId));
    if (!rows) return 0;
    for (int r = 1; r <= rows->GetRowCount(); ++r) {
      if (rows->GetAsInteger(Field::comtype_Idx, r) == -1) continue;
      Recompute settings;
      if (!ReadRecomputedRow(*rows, r, settings)) continue;
      settings.seismicGrade = rows->GetAsString(Field::kzdj_Idx, r);
      // Loads and saves the anchorage rows of one settings row at a time, where RecomputeAll holds
      // the whole table. A failure at any row returns 0 for the whole floor.
      const std::unique_ptr<MgSchema> anchorage(anchorageTable.GetDataSet(settings.id, mode));
      if (!anchorage) return 0;
      RecomputeAnchorage(initMg, settings, *anchorage, RowsOfParent(*anchorage, settings.id, mode));
      if (!anchorageTable.SaveDataSet(anchorage.get())) return 0;
    }
    return SaveDataSet(rows.get());
  });
}
