// The project's component diagrams (table "vectorgraph", the schema and
// statement texts of CAccessSysData_VectorGraphTable on the project
// connection). New diagrams are numbered above every library id.
#pragma once

#include "AccessSysData_VectorGraphTable.h"
#include "CString.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"

class CKTSQLTableCtrl;
class CSQLDataSet;

class KT_EXPORT CAccessProject_VectorGraphTable : public CKTVQAccessTable {
 public:
  CAccessProject_VectorGraphTable();
  ~CAccessProject_VectorGraphTable() override;

  int TryUpdateTableField() override { return 1; }

  // Every row, attached to the connection; null when it cannot be read.
  CSysVectorGraphTable* GetDataSet();
  int SaveDataSet(CSQLDataSet* dataSet);
  // Cursors handed over belong to the caller, who steps and deletes them.
  int GetAllRow_TableCtrl(CKTSQLTableCtrl*& cursor);
  int GetTableCtrl_VectorID(int id, CKTSQLTableCtrl*& cursor);
  // One row at most; column 0 the entity-info blob.
  int GetVectorDrawInfo_Table(int id, CKTSQLTableCtrl*& cursor);

  // Buffers handed out are new[] copies the caller frees with delete[]; the
  // ones handed in stay the caller's. Reads answer 1 with a row, else 0 and
  // leave their outputs untouched; writes 1 when a row took the bytes.
  int GetVectorGraph_VectorID(int id, void*& buffer, long& length);
  int SetVectorGraph_VectorID(int id, void* buffer, long length);
  int SetVectorInfo_VectorID(int id, void* buffer, long length);
  int GetVectorName_VectorID(int id, CString& name);
  int GetVectorBz_VectorID(int id, CString& bz);
  // 1 when the delete ran, also when no row had the id.
  int DeleteVector_VectorID(int id);

  // Adds a diagram under a new id (the table's largest vectorindex, at least
  // the last library id, plus 1), read in the insert's own transaction and
  // written to both id and vectorindex. 1 with newId set; 0 with newId
  // untouched.
  int InsertVector(int comType, const CString& name, const CString& bz, void* drawing, long drawingLength, void* info,
                   long infoLength, int& newId);
};
