#include "KtDataBaseBatchOpr.h"

#include <memory>

#include "AccessProject_GraphicsResultTable.h"
#include "CTiming.h"
#include "CadHandleText.h"
#include "ProjectConnectTransaction.h"
#include "VQComponentManager.h"

namespace {
using Field = CProject_GraphicsResultTable::CFieldInfo;

// Appends the ids of the cursor's rows whose handle text passes the test,
// testing each run of equal texts once.
template <typename Test>
void CollectIds(CKTSQLTableCtrl& cursor, const Test& holds, CUIntArray& ids) {
  CString previous;
  bool tested = false;
  bool chosen = false;
  CString text;
  int id = 0;
  while (cursor.TableNextRow()) {
    cursor.GetAsString(Field::cadhandle, text);
    if (!tested || text != previous) {
      chosen = holds(text);
      previous = text;
      tested = true;
    }
    if (!chosen) continue;
    cursor.GetAsInterger(Field::id, id);
    ids.Add(static_cast<UINT>(id));
  }
}
}  // namespace

CKtDataBaseBatchOpr& CKtDataBaseBatchOpr::Instance() {
  static CKtDataBaseBatchOpr instance;
  return instance;
}

CKtDataBaseBatchOpr::~CKtDataBaseBatchOpr() = default;

void CKtDataBaseBatchOpr::SetBatchDeleteResult(int open) {
  if (open) {
    ++m_iBatchDepth;
    return;
  }
  if (m_iBatchDepth <= 0) return;
  if (--m_iBatchDepth == 0) UpdateResult();
}

void CKtDataBaseBatchOpr::AddHandle(const CString& handle) {
  m_floorHandles[CVQComponentManager::Instance()->GetCurFloorID()].insert(handle.str());
}

void CKtDataBaseBatchOpr::AddHandle(int floorId, int comId, const CString& handle) {
  m_comHandles[{floorId, comId}].insert(handle.str());
}

int CKtDataBaseBatchOpr::UpdateResult() {
  CTiming timing(L"CKtDataBaseBatchOpr::UpdateResult", true, L"CKtDataBaseBatchOpr", false);
  if (m_comHandles.empty() && m_floorHandles.empty()) return 1;
  CProjectConnectTransaction transaction;
  CAccessProject_GraphicsResultTable access;
  CUIntArray ids;
  bool read = true;
  for (const auto& [key, handles] : m_comHandles) {
    CKTSQLTableCtrl* raw = nullptr;
    if (!access.GetResult_ComIDFloorID_TableCtrl(key.second, key.first, raw)) {
      read = false;
      break;
    }
    const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
    const kthandle::HandleSet queued(handles);
    CollectIds(*cursor, [&](const CString& text) { return queued.HeldBy(text); }, ids);
  }
  for (auto it = m_floorHandles.begin(); read && it != m_floorHandles.end(); ++it) {
    CKTSQLTableCtrl* raw = nullptr;
    if (!access.GetTableCtrl(it->first, raw)) {
      read = false;
      break;
    }
    const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
    const std::set<std::wstring>& handles = it->second;
    CollectIds(*cursor, [&](const CString& text) { return kthandle::WholeOrPartIn(text, handles); }, ids);
  }
  if (!read || !access.DeleteResultInfo(ids)) transaction.SetFailed();
  if (!transaction.End()) return 0;
  m_comHandles.clear();
  m_floorHandles.clear();
  return 1;
}
