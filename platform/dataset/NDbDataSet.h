// A plain table-shaped data set: the base of the sets bound to a database
// table.
#pragma once

#include "KtExport.h"
#include "NDataModelDataSet.h"

class KT_EXPORT NDbDataSet : public NDataModelDataSet {
  DECLARE_DYNCREATE(NDbDataSet)

 public:
  NDbDataSet() = default;
  ~NDbDataSet() override = default;
};
