/*
 * Tests the run-time class before the static_cast, so a set of another class yields a message and
 * null instead of an invalid pointer.
 */
#include "StorageDataSetCast.h"

#include "AfxMessageBox.h"

CKT_StorageDataSet* KtStorageDataSetCast(CObject* set, const char* sourceFile, int line) {
  if (!set) return nullptr;
  if (set->IsKindOf(RUNTIME_CLASS(CKT_StorageDataSet))) return static_cast<CKT_StorageDataSet*>(set);
  CString message;
  message.Format(L"CKT_StorageDataSet强制转换出错:%s(%d)", CString(sourceFile), line);
  AfxMessageBox(message, 0, 0);
  return nullptr;
}
