// Table "gjjminfo": section information of the rebar results, one row per CAD
// entity of a component. The host fills and reads it through data sets and
// clears it by floor and member type. The table must exist in the project
// database.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "Collections.h"
#include "KTVQAccessTable.h"

#define KT_GJJMINFO_COLUMNS(X)                            \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)         \
  X(cadhandle, "cadhandle", FieldType_Text, 0, 0)         \
  X(comid, "comid", FieldType_Integer, 0, 0)              \
  X(comtype, "comtype", FieldType_Integer, 0, 0)          \
  X(floorid, "floorid", FieldType_Integer, 0, 0)          \
  X(pathlength, "pathlength", FieldType_Text, 0, 0)       \
  X(jminfo, "jminfo", FieldType_Text, 0, 0)               \
  X(jmarea, "jmarea", FieldType_Text, 0, 0)               \
  X(width, "width", FieldType_Text, 0, 0)                 \
  X(dingbg, "dingbg", FieldType_Text, 0, 0)               \
  X(dibg, "dibg", FieldType_Text, 0, 0)                   \
  X(jmb, "jmb", FieldType_Text, 0, 0)                     \
  X(jmh, "jmh", FieldType_Text, 0, 0)                     \
  X(jmgirth, "jmgirth", FieldType_Text, 0, 0)             \
  X(pmxz, "pmxz", FieldType_Integer, 0, 0)                \
  X(extend, "extend", FieldType_Text, 0, 0)

class KT_EXPORT CProject_GJJMInfoTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_GJJMInfoTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"gjjminfo"};
    KT_COLUMNS(KT_GJJMINFO_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

// The table publishes no statement numbers; these are its own.
#define KT_GJJMINFO_STATEMENTS(X) X(kDeleteFloorComType, -1)

class KT_EXPORT CAccessProject_GJJMInfoTable : public CKTVQAccessTable {
 public:
  CAccessProject_GJJMInfoTable();
  ~CAccessProject_GJJMInfoTable() override;

  int TryUpdateTableField() override { return 1; }
  // The delete by member types and floors: the first "%s" takes the types,
  // the second the floors, as comma lists.
  KT_STATEMENTS(CAccessProject_GJJMInfoTable, KT_GJJMINFO_STATEMENTS)

  // Every row, attached; null without connection or table.
  CSQLDataSet* GetDataSet();
  // Attached, without rows; null without connection.
  CSQLDataSet* GetEmptyDataSet();
  int SaveDataSet(CSQLDataSet* dataSet);
  // The largest id (0 for an empty table); 1 when it was read. Callers add 1.
  int GetTable_MaxID(int& maxId);
  // Deletes the rows whose own comtype and floorid are in the lists, whether
  // or not their component still exists; an empty list deletes nothing. 1
  // when the delete ran.
  int DelResultFloor_ComType(const CUIntArray& floorIds, const CUIntArray& comTypes);
};
