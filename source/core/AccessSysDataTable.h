// The base of the system-database accessors: takes the system connection
// (null when the system database is not open) and leaves it open.
#pragma once

#include "KtExport.h"
#include "KTVQAccessTable.h"

class KT_EXPORT CAccessSysDataTable : public CKTVQAccessTable {
 public:
  CAccessSysDataTable();
  ~CAccessSysDataTable() override;

  int TryUpdateTableField() override = 0;
};
