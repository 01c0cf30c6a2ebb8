// The public component library's rebar diagrams (table
// "vectorgraphgraphics", the schema and statement texts of
// CAccessSysData_VectorGraph_GraphicsTable on the library's connection):
// copies of project rebar diagrams without their own-rebar bytes, numbered
// above every library id, with vectorindex equal to id.
#pragma once

#include "KTVQAccessTable.h"
#include "KtExport.h"

class CKTSQLTableCtrl;

class KT_EXPORT CAccessPublicGj_VectorGraphGraphicsTable : public CKTVQAccessTable {
 public:
  // Binds the public component library (null when it is not open).
  CAccessPublicGj_VectorGraphGraphicsTable();
  ~CAccessPublicGj_VectorGraphGraphicsTable() override;

  int TryUpdateTableField() override { return 1; }

  // Copies the project's rebar diagram (type, name and drawing; the
  // own-rebar bytes stay empty) under a new id, numbered as the component
  // diagrams are but in this table alone. 1 with publicVectorId set once the
  // row is stored; 0 with it untouched.
  int InsertVector(int projectVectorId, int& publicVectorId);
  // 1 when the delete ran, also when no row had the id; else 0.
  int DeleteVector_VectorID(int vectorId);
  // Every field of the diagram's row; the cursor belongs to the caller. 1, or
  // 0 and a null cursor.
  int GetTablCtrl_VectorID(int vectorId, CKTSQLTableCtrl*& ctrl);
};
