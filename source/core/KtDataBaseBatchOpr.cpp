/*
 * Holds back the deletion of graphic results while a batch is open and carries it out in one go,
 * and keeps a lap-splice cache while calculate-steel mode is on. The AddHandle overloads fill two
 * maps, and closing the last level runs UpdateResult. That method merges both maps by floor, reads
 * each floor's rows through a cursor, gathers the ids of the matching rows and deletes them
 * together.
 */
#include "KtDataBaseBatchOpr.h"

#include <memory>
#include <optional>
#include <vector>

#include "AccessProject_GraphicsResultTable.h"
#include "CTiming.h"
#include "CadHandleText.h"
#include "KtComDjxsCach.h"
#include "ProjectConnectTransaction.h"
#include "VQComponentManager.h"

CKtDataBaseBatchOpr& CKtDataBaseBatchOpr::Instance() {
  static CKtDataBaseBatchOpr instance;
  return instance;
}

CKtDataBaseBatchOpr::~CKtDataBaseBatchOpr() = default;

void CKtDataBaseBatchOpr::SetCalSteel(int on) {
  m_pDjxsCache.reset();
  if (on) m_pDjxsCache = std::make_unique<CKtComDjxsCach_V2>();
  m_iCalSteel = on;
}

int CKtDataBaseBatchOpr::GetDjxs(int comId, double diameter, int vertical) {
  return m_pDjxsCache ? m_pDjxsCache->GetDjxs(comId, diameter, vertical) : 1;
}

int CKtDataBaseBatchOpr::GetDjxs(int comId, const CString& diameter, int vertical) {
  return m_pDjxsCache ? m_pDjxsCache->GetDjxs(comId, diameter, vertical) : 1;
}

void CKtDataBaseBatchOpr::SetBatchDeleteResult(int open) {
  if (open) {
    ++m_iBatchDepth;
    return;
  }
  // Without this check an unmatched close would take the depth to -1, and the next open would only
  // bring it back to 0, so that batch would not count as open.
  if (m_iBatchDepth <= 0) return;
  if (--m_iBatchDepth == 0) UpdateResult();
}

void CKtDataBaseBatchOpr::AddHandle(const CString& handle) {
  // The floor is read when the handle is queued, so a later change of the current floor does not
  // move the entry.
  m_floorHandles[CVQComponentManager::Instance()->GetCurFloorID()].insert(handle.str());
}

void CKtDataBaseBatchOpr::AddHandle(int floorId, int comId, const CString& handle) {
  m_comHandles[{floorId, comId}].insert(handle.str());
}

namespace {

// What is queued for one floor: handles for every component, and handles per
// component.
struct FloorQueue {
  // Points into m_floorHandles, so that map must stay unchanged while the queue is in use; null
  // when the floor has no such handles.
  const std::set<std::wstring>* anyComponent = nullptr;
  std::map<int, kthandle::HandleSet> byComponent;

  bool Holds(int comId, const CString& text) const {
    if (anyComponent && kthandle::WholeOrPartIn(text, *anyComponent)) return true;
    const auto it = byComponent.find(comId);
    return it != byComponent.end() && it->second.HeldBy(text);
  }
};

}  // namespace

int CKtDataBaseBatchOpr::UpdateResult() {
  CTiming timing(L"CKtDataBaseBatchOpr::UpdateResult", true, L"CKtDataBaseBatchOpr", false);
  if (m_comHandles.empty() && m_floorHandles.empty()) return 1;

  std::map<int, FloorQueue> floors;
  for (const auto& [floorId, handles] : m_floorHandles) floors[floorId].anyComponent = &handles;
  for (const auto& [key, handles] : m_comHandles) floors[key.first].byComponent.emplace(key.second, handles);

  CProjectConnectTransaction transaction;
  CAccessProject_GraphicsResultTable access;
  CUIntArray ids;
  bool read = true;
  for (const auto& [floorId, queue] : floors) {
    CKTSQLTableCtrl* raw = nullptr;
    if (!access.GetTableCtrl_FloorComHandles(floorId, raw)) {
      read = false;
      break;
    }
    const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
    // Rows of one entity come together: test each run of equal texts once.
    std::optional<std::pair<int, CString>> previous;
    bool chosen = false;
    int id = 0;
    int comId = 0;
    CString text;
    while (cursor->TableNextRow()) {
      cursor->GetAsInterger(0, id);
      cursor->GetAsInterger(1, comId);
      cursor->GetAsString(2, text);
      // Texts A, A, B of one component need two lookups, and the second A reuses the first answer.
      // Equal rows that are not adjacent are merely looked up again.
      if (!previous || previous->first != comId || previous->second != text) {
        chosen = queue.Holds(comId, text);
        previous.emplace(comId, text);
      }
      if (chosen) ids.Add(static_cast<UINT>(id));
    }
  }
  // A floor that could not be read fails the transaction before DeleteResultInfo is tried, so a
  // partial id list is never used for deleting.
  if (!read || !access.DeleteResultInfo(ids)) transaction.SetFailed();
  if (!transaction.End()) return 0;
  m_comHandles.clear();
  m_floorHandles.clear();
  return 1;
}
