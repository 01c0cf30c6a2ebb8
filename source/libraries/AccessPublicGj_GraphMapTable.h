// The public component library's graph map (table "graphmap", the schema and
// statement texts of CAccessSysData_GraphMapTable on the library's
// connection): one row links a public component diagram to its rebar
// diagram.
#pragma once

#include <string>

#include "KTVQAccessTable.h"
#include "KtExport.h"

#define KT_PUBLIC_GRAPHMAP_STATEMENTS(X) X(kDeleteLink, -1)

class KT_EXPORT CAccessPublicGj_GraphMapTable : public CKTVQAccessTable {
 public:
  // Binds the public component library (null when it is not open).
  CAccessPublicGj_GraphMapTable();
  ~CAccessPublicGj_GraphMapTable() override;

  int TryUpdateTableField() override { return 1; }

  // Adds the link under the table's largest id plus 1 (1 on an empty table),
  // read in the insert's own transaction; both diagram ids are stored as
  // decimal texts. 1 when the row was written, else 0.
  int Insert(int vectorId, int gjVectorId);
  // Deletes every link of the component diagram, whatever its rebar diagram
  // (gjVectorId is not used): 1 when the delete ran, else 0.
  int DelOneRow(int vectorId, int gjVectorId);
  // Deletes the links of that one pair: 1 when the delete ran, else 0.
  int DelLink(int vectorId, int gjVectorId);

  // The delete of one pair's links; run, not published.
  KT_STATEMENTS(CAccessPublicGj_GraphMapTable, KT_PUBLIC_GRAPHMAP_STATEMENTS)
};
