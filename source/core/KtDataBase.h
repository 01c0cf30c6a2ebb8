// The database kinds. The host opens one database per kind; there is no kind 1.
#pragma once

#include "KtExport.h"

class KT_EXPORT CKtDataBase {
 public:
  enum DataBaseName {
    DB_Project = 0,
    DB_SysData = 2,
    DB_DEData = 3,
    DB_QDData = 4,
    DB_YZBTj = 5,
    DB_BZCTTj = 6,
    DB_PublicGj = 7,
  };
};
