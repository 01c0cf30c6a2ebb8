// The base of the system-database schemas: a table data set that adds nothing.
#pragma once

#include "CSQLDataSet.h"
#include "KtExport.h"

class KT_EXPORT CSysDataTable : public CSQLDataSet {
  DECLARE_DYNAMIC(CSysDataTable)

 public:
  CSysDataTable();
  ~CSysDataTable() override;

  int InitFieldStr() override = 0;
};
