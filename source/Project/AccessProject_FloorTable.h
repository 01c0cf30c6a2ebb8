// Table "floor": one row per floor (or run of like floors) of the project,
// with its display order, name, storey count, storey height, elevation,
// materials and drawing file. Every floor-dependent table refers to a floor
// by the `id` of this table.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"

#define KT_FLOOR_COLUMNS(X)                              \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)        \
  X(showid, "showid", FieldType_Integer, 0, 0)           \
  X(lcmc, "lcmc", FieldType_Text, 0, 0)                  \
  X(lcxz, "lcxz", FieldType_Text, 0, 0)                  \
  X(cs, "cs", FieldType_Integer, 0, 0)                   \
  X(cg, "cg", FieldType_Text, 0, 0)                      \
  X(ldmbg, "ldmbg", FieldType_Integer, 0, 0)             \
  X(tqd, "tqd", FieldType_Text, 0, 0)                    \
  X(zdj, "zdj", FieldType_Text, 0, 0)                    \
  X(sjdj, "sjdj", FieldType_Text, 0, 0)                  \
  X(filename, "filename", FieldType_Text, 0, 0)          \
  X(bz, "bz", FieldType_Text, 0, 0)                      \
  X(ztjzmj, "ztjzmj", FieldType_Text, 0, 0)              \
  X(ytjzmj, "ytjzmj", FieldType_Text, 0, 0)              \
  X(jss, "jss", FieldType_Text, 0, 0)                    \
  X(bh, "bh", FieldType_Integer, 0, 0)                   \
  X(dmj, "dmj", FieldType_Integer, 0, 0)

class KT_EXPORT CProject_FloorTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_FloorTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"floor"};
    KT_COLUMNS(KT_FLOOR_COLUMNS, _Idx)
  };

  CProject_FloorTable() = default;
  ~CProject_FloorTable() override;

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_FLOOR_STATEMENTS(X) X(kSelectAllInfo_FloorID, 2)

class KT_EXPORT CAccessProject_FloorTable : public CKTVQAccessTable {
 public:
  struct KT_EXPORT SQLInfo {
    static const int m_iSelectAllInfo_FloorID = 2;
    // Every column of the floor whose id is bound at 1.
    static const std::wstring& m_strSelectAllInfo_FloorID();
  };

  CAccessProject_FloorTable();
  ~CAccessProject_FloorTable() override;

  int TryUpdateTableField() override { return 1; }
  KT_STATEMENTS(CAccessProject_FloorTable, KT_FLOOR_STATEMENTS)
  static std::wstring GetSql(int n) { return Sql(static_cast<Statement>(n)); }

  // A cursor, owned by the caller and not stepped, on the floor's row.
  int GetTableCtrl_FloorID(int floorId, CKTSQLTableCtrl*& tableCtrl);
  // The floor's storey count: 1 with a row, else 0 with the count untouched.
  int GetFloorCS(int floorId, int& cs);
};
