// The two modes the host switches for a while: batch deletion of graphic
// results and calculate-steel mode.
//
// While a batch is open (SetBatchDeleteResult(1), levels nest), deleting a
// component's results on a drawing entity only queues the entity's handle
// with the floor and component it was asked for; closing the last level
// deletes every queued result in one transaction. When that fails nothing is
// deleted and the queue is kept for the next close.
//
// In calculate-steel mode the object owns the lap-splice-form cache that the
// component operations ask instead of reading each component's forms anew.
//
// Not thread-safe: every call comes from the host's thread.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "CString.h"
#include "KtExport.h"

class CKtComDjxsCach_V2;

class KT_EXPORT CKtDataBaseBatchOpr {
 public:
  // The one object, built on the first call and destroyed at unload.
  static CKtDataBaseBatchOpr& Instance();
  virtual ~CKtDataBaseBatchOpr();
  CKtDataBaseBatchOpr(const CKtDataBaseBatchOpr&) = delete;
  CKtDataBaseBatchOpr& operator=(const CKtDataBaseBatchOpr&) = delete;

  // Nonzero opens one more level; zero closes one, and closing the last one
  // deletes the queued results. A close with no level open does nothing.
  void SetBatchDeleteResult(int open);
  // 1 while a level is open.
  int IsBatchDeleteResult() const { return m_iBatchDepth > 0 ? 1 : 0; }

  // Queues the results of every component on the component manager's
  // current floor whose handle text is the handle or holds it as a "|" part.
  void AddHandle(const CString& handle);
  // Queues the component's results on the floor whose handle text is the
  // handle or holds it between bars: what deleting them at once would remove.
  void AddHandle(int floorId, int comId, const CString& handle);

  // Stored as given; IsCalSteel answers it (0 before the first call). Any
  // lap-splice-form cache held is discarded; nonzero starts a new, empty one.
  void SetCalSteel(int on);
  int IsCalSteel() const { return m_iCalSteel; }
  // The lap-splice form of the component's bar diameter from the cache; 1
  // while no cache is held.
  int GetDjxs(int comId, double diameter, int vertical);
  int GetDjxs(int comId, const CString& diameter, int vertical);

 private:
  CKtDataBaseBatchOpr() = default;
  // Deletes every queued result in one transaction; 1 when it committed (the
  // queue is then empty), 0 when nothing was deleted (the queue stays).
  int UpdateResult();

  // (floor id, component id) -> handles queued for that component.
  std::map<std::pair<int, int>, std::set<std::wstring>> m_comHandles;
  // floor id -> handles queued for every component of the floor.
  std::map<int, std::set<std::wstring>> m_floorHandles;
  int m_iBatchDepth = 0;
  int m_iCalSteel = 0;
  std::unique_ptr<CKtComDjxsCach_V2> m_pDjxsCache;
};
