// The check every blob operation makes before it packs or unpacks a data set:
// a set of another class is shown as "CKT_StorageDataSet强制转换出错:<file>(<line>)"
// in the framework's message box, and the operation goes on without it.
#pragma once

#include "CKT_StorageDataSet.h"
#include "KtExport.h"

// The set as a storage set, or null (with the message when it is of another
// class; a null set gives null without one).
KT_EXPORT CKT_StorageDataSet* KtStorageDataSetCast(CObject* set, const char* sourceFile, int line);

#define KT_STORAGE_DATASET_CAST(set) KtStorageDataSetCast((set), __FILE__, __LINE__)
