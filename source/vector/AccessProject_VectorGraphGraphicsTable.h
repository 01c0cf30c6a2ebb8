// The project's rebar diagrams (table "vectorgraphgraphics", the schema and
// statement texts of CAccessSysData_VectorGraph_GraphicsTable on the project
// connection). New diagrams are numbered above every library id, apart from
// the component diagrams.
#pragma once

#include "AccessSysData_VectorGraph_GraphicsTable.h"
#include "CString.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"

class CKTSQLTableCtrl;
class CSQLDataSet;

class KT_EXPORT CAccessProject_VectorGraphGraphicsTable : public CKTVQAccessTable {
 public:
  CAccessProject_VectorGraphGraphicsTable();
  ~CAccessProject_VectorGraphGraphicsTable() override;

  int TryUpdateTableField() override { return 1; }

  // Every row, attached to the connection; null when it cannot be read.
  CSysVectorGraph_GraphicsTable* GetDataSet();
  int SaveDataSet(CSQLDataSet* dataSet);

  // Buffers handed out are new[] copies the caller frees with delete[]; the
  // ones handed in stay the caller's. Reads answer 1 with a row, else 0 and
  // leave their outputs untouched; writes 1 when a row took the bytes.
  int GetVectorGraph_VectorID(int id, void*& buffer, long& length);
  int SetVectorGraph_VectorID(int id, void* buffer, long length);
  int GetVectorName_VectorID(int id, CString& name);
  // 1 when the delete ran, also when no row had the id.
  int DeleteVector_VectorID(int id);
  int GetOwnGangJinVector_VectorID(int id, void*& buffer, long& length);
  int SetOwnGangJinVector_VectorID(int id, void* buffer, long length);
  // Cursors handed over belong to the caller, who steps and deletes them.
  int GetTableCtrl_VectorID(int id, CKTSQLTableCtrl*& cursor);
  int GetAllRow_TableCtrl(CKTSQLTableCtrl*& cursor);

  // Adds a diagram under a new id, numbered as the component diagrams are
  // but in this table alone. The own-rebar bytes start empty; the note is
  // not stored (the table has no column for it). 1 with newId set; 0 with
  // newId untouched.
  int InsertVector(int comType, const CString& name, const CString& bz, void* drawing, long length, int& newId);
};
