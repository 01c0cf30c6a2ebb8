// The public component library's component diagrams (table "vectorgraph",
// the schema and statement texts of CAccessSysData_VectorGraphTable on the
// library's connection): copies of project diagrams, numbered above every
// library id, with vectorindex equal to id.
#pragma once

#include "KTVQAccessTable.h"
#include "KtExport.h"

class CKTSQLTableCtrl;

class KT_EXPORT CAccessPublicGj_VectorGraphTable : public CKTVQAccessTable {
 public:
  // Binds the public component library (null when it is not open).
  CAccessPublicGj_VectorGraphTable();
  ~CAccessPublicGj_VectorGraphTable() override;

  int TryUpdateTableField() override { return 1; }

  // Copies the project's component diagram into the library under a new id
  // (the library table's largest id, at least the last library id, plus 1,
  // read in the insert's own transaction). 1 with publicVectorId set once
  // the row is stored; 0 with it untouched for a library id, a diagram the
  // project lacks or a failed write.
  int InsertVector(int projectVectorId, int& publicVectorId);
  // 1 when the delete ran, also when no row had the id; else 0.
  int DeleteVector_VectorID(int vectorId);
  // Every field of the diagram's row; the cursor belongs to the caller, who
  // steps and deletes it. 1, or 0 and a null cursor.
  int GetTablCtrl_VectorID(int vectorId, CKTSQLTableCtrl*& ctrl);
};
