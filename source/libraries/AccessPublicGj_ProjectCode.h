// The settings table of the public component library. The library reads
// nothing from it; the accessor binds the public component library for the
// host and has no operations of its own.
#pragma once

#include "KTVQAccessTable.h"
#include "KtExport.h"

class KT_EXPORT CAccessPublicGj_ProjectCode : public CKTVQAccessTable {
 public:
  CAccessPublicGj_ProjectCode();
  ~CAccessPublicGj_ProjectCode() override;

  int TryUpdateTableField() override { return 1; }
};
