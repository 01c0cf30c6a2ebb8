// The settings table of the quota library. The library reads nothing from it;
// the accessor binds the quota library for the host and has no operations of
// its own.
#pragma once

#include "KTVQAccessTable.h"
#include "KtExport.h"

class KT_EXPORT CAccessDEData_ProjectCodeTable : public CKTVQAccessTable {
 public:
  CAccessDEData_ProjectCodeTable();
  ~CAccessDEData_ProjectCodeTable() override;

  int TryUpdateTableField() override { return 1; }
};
