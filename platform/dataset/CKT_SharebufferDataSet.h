// A view on rows of a primary data set (which may itself be a view).
//
// The view holds the primary's rows by pointer: reads go through, and a row
// written through the view is first copied into the view's own buffer, so the
// primary and other views keep their values. Sorting, searching, deleting and
// packing work on the view's own list of rows. Rows are reference-counted, so
// a view stays valid even if its primary changes or goes first; a row the
// primary changes after the view was made is copied there, and the view keeps
// the value it saw.
#pragma once

#include <vector>

#include "CKT_StorageDataSet.h"
#include "Collections.h"
#include "KtExport.h"

class KT_EXPORT CKT_SharebufferDataSet : public CKT_StorageDataSet {
  DECLARE_DYNCREATE(CKT_SharebufferDataSet)

 public:
  // A view on nothing (no fields, no rows).
  CKT_SharebufferDataSet() = default;
  // A view on all primary rows of the set, in row order.
  explicit CKT_SharebufferDataSet(NDataModelDataSet* primary);
  // A view on the listed 1-based rows of the set, in list order; numbers out
  // of range are skipped.
  CKT_SharebufferDataSet(const CUIntArray& rows, NDataModelDataSet* primary);
  ~CKT_SharebufferDataSet() override = default;

  // True when the set is the one this view was made on.
  BOOL CheckIsPrimaryDataSet(const NDataModelDataSet* set) const { return set && set == primary_; }
  // The rows the view holds in its own buffer (written through it or
  // inserted into it), in row order.
  std::vector<const NDataModelRecord*> GetMdfBufferArr() const;

 private:
  void Share(NDataModelDataSet* primary, const CUIntArray* rows);
  const NDataModelDataSet* primary_ = nullptr;  // compared only, never used
};
