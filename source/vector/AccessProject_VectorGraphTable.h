// The project's own component diagrams ("vectorgraph" of the project
// database, ids above 10000000), on the schema and statement texts of the
// system table (AccessSysData_VectorGraphTable.h).
#pragma once

#include "KTSQLTableCtrl.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"

class KT_EXPORT CAccessProject_VectorGraphTable : public CKTVQAccessTable {
 public:
  CAccessProject_VectorGraphTable();
  ~CAccessProject_VectorGraphTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }

  // A cursor (the caller's, at most one row, column 0 the entity-info blob)
  // on the diagram's archive; 1, or 0 without connection or statement.
  int GetVectorDrawInfo_Table(int id, CKTSQLTableCtrl*& cursor);
};
