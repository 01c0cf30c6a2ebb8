// The project's graph map (table "graphmap", the schema and statement texts
// of CAccessSysData_GraphMapTable on the project connection): one row links
// a project component diagram to its rebar diagram.
#pragma once

#include "AccessSysData_GraphMapTable.h"
#include "CString.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"

class KT_EXPORT CAccessProject_GraphMapTable : public CKTVQAccessTable {
 public:
  CAccessProject_GraphMapTable();
  ~CAccessProject_GraphMapTable() override;

  int TryUpdateTableField() override { return 1; }

  // Adds the link under the table's largest id plus 1, read in the insert's
  // own transaction; both diagram ids are stored as decimal texts.
  int Insert(int vqId, int gjId);
  // The lookups of CAccessSysData_GraphMapTable, on the project.
  int GetVQVectorID(int gjId);
  int GetGraphicsVectorID(int vqId);
  int FindGJVectorList(const int& gjId, CString& list);
  int FindVQVector(const int& vqId);
  // 1 and the component diagram's whole list as stored (blanks kept) when it
  // has a row; 0 otherwise, list untouched.
  int GetGJVectorList_VQVectorID(int vqId, CString& list);
  // Deletes the component diagram's links: 1 when the delete ran, also when
  // it had none.
  int DeleteInfo(int vqId);
};
