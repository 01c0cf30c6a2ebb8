// Table "ownganjinvector" of the public component library (the project's
// schema CProject_OwnGangjinVectorTable and its statements on the library's
// connection): the own rebar vector of each public component, opaque bytes.
#pragma once

#include "KTVQAccessTable.h"
#include "KtExport.h"

class KT_EXPORT CAccessPublicGj_OwnGangjinVectorTable : public CKTVQAccessTable {
 public:
  // Binds the public component library (null when it is not open).
  CAccessPublicGj_OwnGangjinVectorTable();
  ~CAccessPublicGj_OwnGangjinVectorTable() override;

  int TryUpdateTableField() override { return 1; }

  // With a row: 1 and a new[] copy of the bytes the caller frees with
  // delete[] (null and 0 for no bytes). Without one: 0, outputs untouched.
  int GetOwnGangjinVector(int id, void*& bytes, long& length);
  // Replaces the component's bytes, or adds its row when it has none, so the
  // table ends with one row for the id. 1 when written, else 0. The bytes
  // stay the caller's.
  int SetOwnGangJinVector(int id, void* bytes, long length);
  // 1 when the delete ran, also when no row had the id.
  int RemoveOwnGangJinVector(int id);
};
