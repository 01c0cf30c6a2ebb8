// Table "drawindex": per floor, the component types of the floor's drawing
// with a name and a display order. Floor additions and copies add rows to it,
// floor deletions remove them.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "Collections.h"
#include "KTVQAccessTable.h"

class CProject_DrawIndexTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_DrawIndexTable)

 public:
  struct CFieldInfo {
    static const CString table_name;
    static const CString id;
    static const CString floorid;
    static const CString comtype;
    static const CString name;
    static const CString showindex;
  };

  int InitFieldStr() override;
};

// No empty-set getter and no save: callers write their own set of this schema.
class CAccessProject_DrawIndexTable : public CKTVQAccessTable {
 public:
  CAccessProject_DrawIndexTable();
  ~CAccessProject_DrawIndexTable() override;

  int TryUpdateTableField() override { return 1; }
  // 0 select of all fields, 1 select of the component types of a floor.
  static std::wstring GetSql(int n);
  enum { kSqlCount = 2 };

  // Every row, attached so that it can be changed and written back.
  CProject_DrawIndexTable* GetDataSet();
  CProject_DrawIndexTable* GetFloorID_DataSet(int floorId);
  // Appends the floor's component types (-1 for one that cannot be read),
  // keeping what the array holds.
  int GetDrawIndex_ComTypeArr(int floorId, CUIntArray& comTypes);
  // The greatest id, 0 for an empty table.
  int GetTable_MaxID(int& maxId);
};
