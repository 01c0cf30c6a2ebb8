// Table "drawindex": per floor, the component types of the floor's drawing
// with a name and a display order. Floor additions and copies add rows to it,
// floor deletions remove them.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "Collections.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "TableSchema.h"

#define KT_DRAWINDEX_COLUMNS(X)                      \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)    \
  X(floorid, "floorid", FieldType_Integer, 0, 0)     \
  X(comtype, "comtype", FieldType_Integer, 0, 0)     \
  X(name, "name", FieldType_Text, 0, 0)              \
  X(showindex, "showindex", FieldType_Integer, 0, 0)

class KT_EXPORT CProject_DrawIndexTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_DrawIndexTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"drawindex"};
    KT_COLUMNS(KT_DRAWINDEX_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_DRAWINDEX_STATEMENTS(X) \
  X(kSelectAll, 0)                 \
  X(kSelectFloorComTypes, 1)

// No empty-set getter and no save: callers write their own set of this schema.
class KT_EXPORT CAccessProject_DrawIndexTable : public CKTVQAccessTable {
 public:
  CAccessProject_DrawIndexTable();
  ~CAccessProject_DrawIndexTable() override;

  int TryUpdateTableField() override { return 1; }
  // 0 select of all fields, 1 select of the component types of a floor.
  KT_STATEMENTS(CAccessProject_DrawIndexTable, KT_DRAWINDEX_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  // Every row, attached so that it can be changed and written back.
  CProject_DrawIndexTable* GetDataSet();
  CProject_DrawIndexTable* GetFloorID_DataSet(int floorId);
  // Appends the floor's component types (-1 for one that cannot be read),
  // keeping what the array holds.
  int GetDrawIndex_ComTypeArr(int floorId, CUIntArray& comTypes);
  // The greatest id, 0 for an empty table.
  int GetTable_MaxID(int& maxId);
};
