// A storage data set used to carry small parameter lists as packed bytes.
#pragma once

#include "CKT_StorageDataSet.h"
#include "KtExport.h"

class KT_EXPORT CKT_TranStringDataSet : public CKT_StorageDataSet {
  DECLARE_DYNCREATE(CKT_TranStringDataSet)

 public:
  CKT_TranStringDataSet() = default;
  ~CKT_TranStringDataSet() override = default;
};
