/*
 * Holds each new set in a unique_ptr while its columns are declared, without a table name, then
 * releases it to the caller.
 */
#include "KtEditorDataSets.h"

#include <memory>

CKT_StorageDataSet* CQL_GraphicDataSet::GetDataSet() {
  auto set = std::make_unique<CKT_StorageDataSet>();
  KtDeclareColumns(*set, Columns(), nullptr);
  return set.release();
}

NDataModelDataSet* CLayerColorShowDataSet::GetDataSet() {
  auto set = std::make_unique<NDataModelDataSet>();
  KtDeclareColumns(*set, Columns(), nullptr);
  return set.release();
}
