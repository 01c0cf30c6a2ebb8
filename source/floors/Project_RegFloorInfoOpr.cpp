/*
 * Edits a pending in-memory copy of the floor rows and hands it to
 * CProject_FloorOperate::WriteFloorList for storing. Reg_FloorLcmc has to come first, because it
 * loads m_pFloorDataSet, and the floor steps after it return 0 while that is null. Elevations are
 * worked out on a side list, m_floors, where a row naming several storeys becomes one entry per
 * storey, and are then copied back to the rows by floor id. Drawing files lie outside the database
 * transaction, so m_drawings records them for deletion when a registration fails or is abandoned.
 */
#include "Project_RegFloorInfoOpr.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <system_error>

#include "AccessProject_FloorGJXXInfoTable.h"
#include "AccessProject_FloorTable.h"
#include "CFile.h"
#include "ConnectManager.h"
#include "FloorOperateRows.h"
#include "KTERROR.h"
#include "KtMfcFun.h"
#include "ProjectConnectTransaction.h"
#include "UIMessageBox.h"
#include "WinCrt.h"
#include "ktcommon.h"

namespace {

using FloorField = CProject_FloorTable::CFieldInfo;
using GjxxField = CProject_FloorGJXXInfoTable::CFieldInfo;
using IdList = std::vector<int>;

// Positions are storey names read as doubles, so they are compared with a tolerance: "2.5" and
// "2.50" are one storey, "2.5" and "2.501" are two.
constexpr double kSamePosition = 0.0001;

bool Contains(const IdList& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Tests and removes in one step, so an id can be consumed only once.
bool Take(IdList& ids, int id) {
  const auto found = std::find(ids.begin(), ids.end(), id);
  if (found == ids.end()) return false;
  ids.erase(found);
  return true;
}

// The ids are collected in name order, so the index found here is also the index of the floor's
// name.
int PositionOf(const CUIntArray& ids, int id) {
  for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
    if (static_cast<int>(ids[i]) == id) return static_cast<int>(i);
  }
  return -1;
}

// The storey number of a run's end: the text before its first ".".
int RunNumber(const CString& part) {
  const int dot = part.Find(L'.');
  return _wtoi(dot >= 0 ? part.Left(dot) : part);
}

void Show(const wchar_t* text) { UIFunction::KTMessageBox(text, L"", 0); }

std::filesystem::path FsPath(const CString& path) { return std::filesystem::u8path(CFile::NativePath(path)); }

}  // namespace

CProject_RegFloorInfoOpr::CProject_RegFloorInfoOpr() = default;

CProject_RegFloorInfoOpr::~CProject_RegFloorInfoOpr() {
  // An unfinished registration leaves no file behind; it writes nothing.
  RemoveDrawings();
}

// ---- names to floors

int CProject_RegFloorInfoOpr::Reg_FloorLcmc(const CStringArray& upperNames, const CStringArray& basementNames,
                                            CUIntArray& upperIds, CUIntArray& basementIds) {
  // A second mapping would append floors on top of those already pending. FinishRegFloorInfo
  // resets the pointer, after which the object can be used again.
  if (m_pFloorDataSet) return 0;
  m_bFinished = false;
  std::unique_ptr<CProject_FloorTable> floors = floorops::LoadRows<CProject_FloorTable>();
  if (!floors) return 0;
  floors->ResetSortField();
  // WorkOutElevations stores the elevation as showid, so this order runs upwards and the rows
  // ahead of the one named "1" are the basements.
  floors->AddSortField(FloorField::showid, 1);
  floors->Sort();

  // Id 0 counts as known from the start, so floor 0 never gets a new drawing.
  IdList basements, uppers, known{0};
  bool aboveGround = false;
  for (int row = 1; row <= floors->GetRowCount(); ++row) {
    const int id = floors->GetAsInteger(FloorField::id_Idx, row);
    known.push_back(id);
    if (floors->GetAsString(FloorField::lcmc_Idx, row) == L"1") aboveGround = true;
    // Floor 0 joins neither list, so the clean-up loop below cannot delete its row.
    if (id == 0) continue;
    (aboveGround ? uppers : basements).push_back(id);
  }
  // Without the floor "1" every floor would count as a basement.
  if (!aboveGround) return 0;

  CUIntArray newUpper, newBasement;
  for (INT_PTR i = 0; i < basementNames.GetSize(); ++i) {
    int id = 0;
    if (basementNames[i] != L"0") {
      if (!basements.empty()) {
        // The last basement is the one nearest the ground, which matches the order of the names.
        // With stored ids 7, 6 below floor 1, the names "-1", "-2", "-3" take 6, 7 and a new id.
        id = basements.back();
        basements.pop_back();
      } else {
        id = m_floorOperate.AddFloor(floors.get(), 1);
      }
    }
    if (id == -1000) return 0;
    newBasement.Add(id);
  }
  for (INT_PTR i = 0; i < upperNames.GetSize(); ++i) {
    int id = 0;
    if (!uppers.empty()) {
      // Lowest first; the row named "1" was put here too, so the first upper name normally lands
      // on it.
      id = uppers.front();
      uppers.erase(uppers.begin());
    } else {
      id = m_floorOperate.AddFloor(floors.get(), 1);
    }
    if (id == -1000) return 0;
    newUpper.Add(id);
  }

  // The list becomes pending only after every name has an id, so the failures above leave the
  // object ready for another call. MakeDrawing needs the member set.
  m_pFloorDataSet = std::move(floors);
  for (int row = 1; row <= m_pFloorDataSet->GetRowCount();) {
    const int id = m_pFloorDataSet->GetAsInteger(FloorField::id_Idx, row);
    // A stored floor that no name took: its row goes, the next takes its place.
    if (Take(uppers, id) || Take(basements, id)) {
      m_pFloorDataSet->DeleteRow(row);
      continue;
    }
    int k = PositionOf(newUpper, id);
    const CString* name = k >= 0 ? &upperNames[k] : nullptr;
    if (!name && (k = PositionOf(newBasement, id)) >= 0) name = &basementNames[k];
    if (name) {
      m_pFloorDataSet->SetAsString(FloorField::lcmc_Idx, row, *name);
      m_pFloorDataSet->SetAsInteger(FloorField::cs_Idx, row, 1);
      // Runs after the name is set, because the drawing file is named after lcmc.
      if (!Contains(known, id)) MakeDrawing(row);
    }
    ++row;
  }
  // Filled last, so a failed call leaves the caller's arrays as they were.
  for (INT_PTR i = 0; i < newUpper.GetSize(); ++i) upperIds.Add(newUpper[i]);
  for (INT_PTR i = 0; i < newBasement.GetSize(); ++i) basementIds.Add(newBasement[i]);
  return 1;
}

// ---- per-floor values

int CProject_RegFloorInfoOpr::Reg_FloorInfo(int floorId, int elevation, int storeyHeight, const CString& grade) {
  if (!m_pFloorDataSet) return 0;
  for (int row = 1; row <= m_pFloorDataSet->GetRowCount(); ++row) {
    if (m_pFloorDataSet->GetAsInteger(FloorField::id_Idx, row) != floorId) continue;
    m_pFloorDataSet->SetAsInteger(FloorField::ldmbg_Idx, row, elevation);
    // This is the height of one storey, not of the whole row: BuildStoreys gives it to each
    // storey, so "2~5" at 3000 rises 12 m.
    m_pFloorDataSet->SetAsString(FloorField::cg_Idx, row, CString(ktcommon::CStr(storeyHeight)));
    if (!grade.IsEmpty()) m_pFloorDataSet->SetAsString(FloorField::tqd_Idx, row, grade);
    return 1;
  }
  return 0;
}

int CProject_RegFloorInfoOpr::Reg_SetFloorGJXX_TQD(int floorId, int memberType, const CString& grade) {
  if (!m_pGjxxDataSet) m_pGjxxDataSet = floorops::LoadRows<CProject_FloorGJXXInfoTable>();
  if (!m_pGjxxDataSet) return 0;
  // The settings rows are keyed by category, so the member type has to be converted before
  // comparing.
  const int category = CAccessProject_FloorGJXXInfoTable::ConvertComType(memberType);
  for (int row = 1; row <= m_pGjxxDataSet->GetRowCount(); ++row) {
    if (m_pGjxxDataSet->GetAsInteger(GjxxField::floorid_Idx, row) != floorId ||
        m_pGjxxDataSet->GetAsInteger(GjxxField::comtype_Idx, row) != category)
      continue;
    m_pGjxxDataSet->SetAsString(GjxxField::tqd_Idx, row, grade);
    // Once the floors are written nothing else writes the grade.
    if (m_bFinished) return m_pGjxxDataSet->DoSqlUpdate() ? 1 : 0;
    return 1;
  }
  return 0;
}

// ---- finishing

int CProject_RegFloorInfoOpr::FinishRegFloorInfo() {
  if (!m_pFloorDataSet || !ReSumFloorLADMBG()) {
    RemoveDrawings();
    return 0;
  }
  // Has to precede the write, since it may clear the file name of a row that is about to be
  // stored. On a first try the files are normally still there and nothing is copied.
  RestoreDrawings();
  CProjectConnectTransaction scope;
  std::set<int> removedComponents;
  std::set<int> listedIds;
  bool ok = m_floorOperate.WriteFloorList(m_pFloorDataSet.get(), removedComponents, listedIds) &&
            CAccessProject_FloorTable().SaveDataSet(m_pFloorDataSet.get());
  if (ok && m_pGjxxDataSet) ok = m_pGjxxDataSet->DoSqlUpdate() != 0;
  if (!ok) scope.SetFailed();
  // End stands first so that it also runs after a failed write; a failed commit is handled like a
  // failed write.
  if (!scope.End() || !ok) {
    RemoveDrawings();
    return 0;
  }
  // The component manager learns of the new list only once it is stored.
  CProject_FloorOperate::AfterFloorListCommitted(removedComponents, listedIds);
  // The drawings now belong to the project's floors.
  m_drawings.clear();
  m_pFloorDataSet.reset();
  // Dropped so that a later grade call reloads the table and finds the rows the appended floors
  // have just received.
  m_pGjxxDataSet.reset();
  m_bFinished = true;
  return 1;
}

// ---- elevations

int CProject_RegFloorInfoOpr::InsertObArray(FloorList& floors, std::unique_ptr<CFloorInfo> entry) {
  const double v = _wtof(entry->m_strName);
  // Text without a leading number also reads as 0 and lands here. A second base storey is
  // accepted, not treated as a duplicate.
  if (std::fabs(v) < kSamePosition) {
    floors.insert(floors.begin(), std::move(entry));
    return 1;
  }
  for (auto at = floors.begin(); at != floors.end(); ++at) {
    const double w = _wtof((*at)->m_strName);
    // A base storey must stay in front, so it is passed over: adding "-1" to 0, 1 gives 0, -1, 1.
    if (w != 0 && w > v) {
      floors.insert(at, std::move(entry));
      return 1;
    }
    // Catches a storey named by two rows, such as "2~4" and "3/5", which both contain 3.
    if (std::fabs(v - w) < kSamePosition) return 0;
  }
  floors.push_back(std::move(entry));
  return 1;
}

int CProject_RegFloorInfoOpr::ReSumFloorLADMBG() {
  if (!m_pFloorDataSet) return 0;
  try {
    // Worked out anew on every call, so that a corrected list can be tried
    // again.
    m_floors.clear();
    if (!BuildStoreys()) return 0;
    return WorkOutElevations();
  } catch (...) {
    Show(L"floor error!");
    return 0;
  }
}

int CProject_RegFloorInfoOpr::BuildStoreys() {
  auto add = [this](int id, const CString& name, float height, float elevation) {
    auto entry = std::make_unique<CFloorInfo>();
    entry->m_iFloorID = id;
    entry->m_strName = name;
    entry->m_fCg = height;
    entry->m_fLdmbg = elevation;
    return InsertObArray(m_floors, std::move(entry));
  };
  for (int row = 1; row <= m_pFloorDataSet->GetRowCount(); ++row) {
    const CString name = m_pFloorDataSet->GetAsString(FloorField::lcmc_Idx, row);
    const int id = m_pFloorDataSet->GetAsInteger(FloorField::id_Idx, row);
    const float height = static_cast<float>(_wtof(m_pFloorDataSet->GetAsString(FloorField::cg_Idx, row)));
    CStringArray parts;
    if (name.Find(L'~') >= 0) {
      KtMfc::Fun::SplitCString(name, parts, L'~');
      if (parts.GetSize() < 2) {
        Show(L"floor error!");
        return 0;
      }
      const CString first = parts[0];
      const CString last = parts[1];
      // Only the whole parts are compared, so "2.5~2.7" gives 2 and 2 and is rejected.
      const int lo = RunNumber(first);
      const int hi = RunNumber(last);
      if (hi <= lo) {
        Show(L"输入不合法");
        return 0;
      }
      // The ends keep their own text and the storeys between borrow the start's fraction:
      // "2.5~4.5" becomes 2.5, 3.5, 4.5.
      const int dot = first.Find(L'.');
      for (int n = lo; n <= hi; ++n) {
        CString storey;
        if (dot < 0) {
          storey.Format(L"%d", n);
        } else if (n == lo) {
          storey = first;
        } else if (n == hi) {
          storey = last;
        } else {
          storey.Format(L"%d%s", n, first.Mid(dot).GetString());
        }
        if (!add(id, storey, height, 0)) return 0;
      }
    } else if (name.Find(L'/') >= 0) {
      // The parts may stand in any order, as InsertObArray sorts them.
      KtMfc::Fun::SplitCString(name, parts, L'/');
      for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
        if (!add(id, parts[i], height, 0)) return 0;
      }
    } else {
      // Floor 1 is the anchor for all the others. The row holds millimetres and the storey metres,
      // so -50 becomes -0.05.
      const float elevation =
          id == 1 ? static_cast<float>(_wtof(m_pFloorDataSet->GetAsString(FloorField::ldmbg_Idx, row)) / 1000) : 0;
      if (!add(id, name, height, elevation)) return 0;
    }
  }
  return 1;
}

int CProject_RegFloorInfoOpr::WorkOutElevations() {
  // There is nothing to stack, so the row keeps its elevation and showid.
  if (m_floors.size() < 2) return 1;
  std::size_t first = 0;
  while (first < m_floors.size() && m_floors[first]->m_iFloorID != 1) ++first;
  if (first == m_floors.size()) return 0;

  // Downwards from floor 1, each storey below the one above by its height.
  float e = m_floors[first]->m_fLdmbg;
  int number = 0;
  for (std::size_t i = first; i-- > 0;) {
    CFloorInfo& storey = *m_floors[i];
    // A storey's elevation is its own bottom, so its own height is subtracted: below floor 1 at 0,
    // heights 3000 and 4000 give -3 and -7.
    storey.m_fLdmbg = e - storey.m_fCg / 1000;
    e = storey.m_fLdmbg;
    const int v = _wtoi(storey.m_strName);
    if (v == 1 || v == 0) continue;
    // A storey may repeat its neighbour's whole part, as -1.5 does after -1. A step from -1 to -3
    // leaves number at -1 and is reported as a gap.
    if (v == number - 1) --number;
    if (number != v) {
      Show(L"楼层有缺号.");
      return 0;
    }
    number = v;
  }
  // Upwards, each storey on top of the one below.
  number = _wtoi(m_floors[first]->m_strName);
  // Starts at the top of floor 1: at elevation 0 with heights 3000, 3000 and 3600, storey 2 lies
  // at 3 and storey 3 at 6.
  e = m_floors[first]->m_fLdmbg + m_floors[first]->m_fCg / 1000;
  for (std::size_t i = first + 1; i < m_floors.size(); ++i) {
    CFloorInfo& storey = *m_floors[i];
    storey.m_fLdmbg = e;
    e += storey.m_fCg / 1000;
    const int v = _wtoi(storey.m_strName);
    // When floor 1's own name reads as 0, number stays 0 and the gap check is skipped for the
    // whole upward pass.
    if (v == 1 || number == 0) continue;
    if (v == number + 1) ++number;
    if (number != v) {
      Show(L"楼层有缺号.");
      return 0;
    }
    number = v;
  }

  // A row takes the elevation of its lowest storey.
  for (int row = 1; row <= m_pFloorDataSet->GetRowCount(); ++row) {
    const int id = m_pFloorDataSet->GetAsInteger(FloorField::id_Idx, row);
    for (const auto& storey : m_floors) {
      // The list ascends, so the first match is the lowest: "2~5" takes the elevation of storey 2.
      if (storey->m_iFloorID != id) continue;
      // A bare cast would cut a float such as 5999.9995 down to 5999.
      const int elevation = static_cast<int>(ktcommon::GetNear(storey->m_fLdmbg * 1000.0f));
      m_pFloorDataSet->SetAsInteger(FloorField::ldmbg_Idx, row, elevation);
      m_pFloorDataSet->SetAsInteger(FloorField::showid_Idx, row, id == 0 ? -1000 : elevation);
      break;
    }
  }
  return 1;
}

// ---- drawings

void CProject_RegFloorInfoOpr::MakeDrawing(int row) {
  CString file;
  if (CProject_FloorOperate::CreateNewDWGFile(m_pFloorDataSet->GetAsString(FloorField::lcmc_Idx, row), file)) {
    const CString folder = CConnectManager::Instance()->GetFileDir(CKtDataBase::DB_Project);
    // The row stores the bare file name, but deleting and restoring need the full path.
    // CreateNewDWGFile may have added "_1" to the name, so its result is used.
    m_drawings.emplace_back(m_pFloorDataSet->GetAsInteger(FloorField::id_Idx, row), folder + L"\\" + file);
  }
  // Without a drawing the floor names none.
  m_pFloorDataSet->SetAsString(FloorField::filename_Idx, row, file);
}

void CProject_RegFloorInfoOpr::RestoreDrawings() {
  const CString drawingTemplate = KtMfc::Fun::GetSysDataPath() + L"\\SysData\\Tem.dwg";
  for (auto drawing = m_drawings.begin(); drawing != m_drawings.end();) {
    if (KtMfc::Fun::CheckFile(drawing->second) || KtMfc::Fun::CopySimFile(drawingTemplate, drawing->second, 0)) {
      ++drawing;
      continue;
    }
    KTERROR::PrintInfo(L"CProject_RegFloorInfoOpr: 无法复制图纸模板 " + drawingTemplate + L" 到 " + drawing->second, 0);
    for (int row = 1; row <= m_pFloorDataSet->GetRowCount(); ++row) {
      if (m_pFloorDataSet->GetAsInteger(FloorField::id_Idx, row) == drawing->first)
        m_pFloorDataSet->SetAsString(FloorField::filename_Idx, row, CString());
    }
    // Forgotten here, so RemoveDrawings will not touch a path this registration no longer holds.
    drawing = m_drawings.erase(drawing);
  }
}

// The list is kept, so that RestoreDrawings can make the same files again on another try.
void CProject_RegFloorInfoOpr::RemoveDrawings() {
  for (const auto& drawing : m_drawings) {
    std::error_code ignored;
    // With an error code a file that is locked or already gone raises no filesystem_error, which
    // matters because the destructor calls this.
    std::filesystem::remove(FsPath(drawing.second), ignored);
  }
}
