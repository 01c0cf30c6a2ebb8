// The base of the system-database accessors: takes the system connection
// (null when the system database is not open) and leaves it open.
#pragma once

#include "KTVQAccessTable.h"

class CAccessSysDataTable : public CKTVQAccessTable {
 public:
  CAccessSysDataTable();
  ~CAccessSysDataTable() override;

  int TryUpdateTableField() override = 0;
};
