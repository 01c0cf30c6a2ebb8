// Table "liangbanzs": per floor, pairs of beam and slab figures with the CAD
// handles of both entities. The host fills and reads it; the library only
// carries the rows. The table must exist in the project database.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "KTVQAccessTable.h"

#define KT_LIANGBANZS_COLUMNS(X)                           \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)          \
  X(floorid, "floorid", FieldType_Integer, 0, 0)           \
  X(liangvolume, "liangvolume", FieldType_Integer, 0, 0)   \
  X(banvolume, "banvolume", FieldType_Integer, 0, 0)       \
  X(banarea, "banarea", FieldType_Integer, 0, 0)           \
  X(banhd, "banhd", FieldType_Integer, 0, 0)               \
  X(lianghandle, "lianghandle", FieldType_Text, 0, 0)      \
  X(banhandle, "banhandle", FieldType_Text, 0, 0)

class KT_EXPORT CProject_LiangBanZsTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_LiangBanZsTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"liangbanzs"};
    KT_COLUMNS(KT_LIANGBANZS_COLUMNS, _Idx)
  };

  int InitFieldStr() override {
    return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name);
  }
};

#define KT_LIANGBANZS_STATEMENTS(X) \
  X(kSelectAll, 1)                  \
  X(kSelectFloors, 2)

class KT_EXPORT CAccessProject_LiangBanZsTable : public CKTVQAccessTable {
 public:
  CAccessProject_LiangBanZsTable();
  ~CAccessProject_LiangBanZsTable() override;

  int TryUpdateTableField() override { return 1; }
  // 1 select of all fields, 2 the same for the floors of a list ("%s" takes
  // one placeholder per floor).
  KT_STATEMENTS(CAccessProject_LiangBanZsTable, KT_LIANGBANZS_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  // Every row, attached; null without connection or table.
  CSQLDataSet* GetDataSet();
  int SaveDataSet(CSQLDataSet* dataSet);
  // A cursor on the rows of the listed floors ("2,5"), or on every row for
  // empty text; the caller steps and deletes it. 1 with the cursor; 0 without
  // connection or table, or when an element of the list is not an integer.
  int GetTableCtrl(const CString& floorIds, CKTSQLTableCtrl*& cursor);
};
