/*
 * Finds a row by binary search on one field, optionally sorting first. Both public searches wrap
 * their value in an NDataValue and share FindRow.
 */
#include "UIDataSetSearch.h"

#include "NDataModelDataSet.h"

namespace UIFunction {

namespace {

int FindRow(NDataModelDataSet* set, const CString& field, const NDataValue& key, int resort) {
  if (!set) return -1;
  const int index = set->GetFieldIndex(field);
  if (index < 0) return -1;
  if (resort) {
    // Earlier sort keys must go, or the field would not lead the order.
    set->ResetSortField();
    set->AddSortField(index, 1);
    set->Sort();
  }
  const int position = set->Bisearch(index, key);
  // Position 0 becomes row 1.
  return position < 0 ? -1 : position + 1;
}

}  // namespace

int FindString_DataSet(NDataModelDataSet* set, const CString& field, const CString& text, int resort) {
  return FindRow(set, field, NDataValue(text), resort);
}

int FindInt_DataSet(NDataModelDataSet* set, const CString& field, int value, int resort) {
  return FindRow(set, field, NDataValue(value), resort);
}

}  // namespace UIFunction
