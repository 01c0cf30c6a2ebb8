// The one entry to a diagram wherever it is stored: an id up to 10000000
// names a library diagram of the system database, a larger one a diagram of
// the project. Stateless; every operation builds its accessors for the call.
#pragma once

#include "KTVectorEntityInfo.h"
#include "KtExport.h"

class KT_EXPORT CProject_ManageVectorGraph {
 public:
  // The largest id of a library diagram.
  static constexpr int kLastLibraryVectorId = 10000000;

  CProject_ManageVectorGraph() = default;
  virtual ~CProject_ManageVectorGraph() = default;

  // The entity model of a component diagram in a new object (the caller's):
  // 1, or 0 with info null when the diagram has no row, its table cannot be
  // read or its archive does not read. An empty archive gives an empty model.
  static int GetVQVectorInfo(int vqId, CKTVectorEntityInfo*& info);
};
