/*
 * Builds a view by taking over the primary's field model and then sharing its rows one by one,
 * either all of them or those listed. Later, the view's own rows are told from shared ones by
 * asking where each record was created.
 */
#include "CKT_SharebufferDataSet.h"

IMPLEMENT_DYNCREATE(CKT_SharebufferDataSet, CKT_StorageDataSet)

CKT_SharebufferDataSet::CKT_SharebufferDataSet(NDataModelDataSet* primary) { Share(primary, nullptr); }

CKT_SharebufferDataSet::CKT_SharebufferDataSet(const CUIntArray& rows, NDataModelDataSet* primary) {
  Share(primary, &rows);
}

void CKT_SharebufferDataSet::Share(NDataModelDataSet* primary, const CUIntArray* rows) {
  primary_ = primary;
  // A null primary leaves the view without fields or rows.
  if (!primary) return;
  CopyFieldModel(*primary);
  // Not every primary carries a version; the runtime class test is what makes the cast below
  // valid.
  if (primary->IsKindOf(RUNTIME_CLASS(CKT_StorageDataSet)))
    SetVersionID(static_cast<const CKT_StorageDataSet*>(primary)->GetVersionID());
  const int count = primary->GetRowCount();
  auto share = [&](int row) { ShareRowOf(*primary, row); };
  if (rows) {
    ReserveRows(static_cast<std::size_t>(rows->GetSize()));
    for (INT_PTR i = 0; i < rows->GetSize(); ++i) share(static_cast<int>((*rows)[i]));
  } else {
    ReserveRows(static_cast<std::size_t>(count));
    for (int row = 1; row <= count; ++row) share(row);
  }
  // The view starts in the primary's row order, not in any sort order.
}

std::vector<const NDataModelRecord*> CKT_SharebufferDataSet::GetMdfBufferArr() const {
  std::vector<const NDataModelRecord*> own;
  // Row numbers start at 1, so the count itself is the last valid row.
  for (int row = 1; row <= GetRowCount(); ++row) {
    const NDataModelRecord* r = GetRecord(row);
    if (IsCreatedHere(r)) own.push_back(r);
  }
  return own;
}
