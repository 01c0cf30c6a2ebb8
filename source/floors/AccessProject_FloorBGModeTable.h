// The elevation mode of every floor and member type ("floorbgmode").
//
// The member types and their default modes come from the same-named template
// of the system database. A table in step holds a copy of every template row,
// then one row per floor and template row: (floors + 1) x (template rows).
// Every construction of the accessor checks the row count against that and,
// when it no longer fits, rebuilds the table from the template, keeping each
// floor's stored mode of each member type.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "CString.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"

#define KT_FLOORBGMODE_COLUMNS(X)                 \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key) \
  X(floorid, "floorid", FieldType_Integer, 0, 0)  \
  X(comtype, "comtype", FieldType_Integer, 0, 0)  \
  X(comname, "comname", FieldType_Text, 0, 0)     \
  X(bgmode, "bgmode", FieldType_Integer, 0, 0)

class KT_EXPORT CProject_FloorBGModeTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_FloorBGModeTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"floorbgmode"};
    KT_COLUMNS(KT_FLOORBGMODE_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_FLOORBGMODE_STATEMENTS(X) X(kSelectBGMode, 1)

class KT_EXPORT CAccessProject_FloorBGModeTable : public CKTVQAccessTable {
 public:
  // Brings the table in step with the template and the floors first.
  CAccessProject_FloorBGModeTable();
  ~CAccessProject_FloorBGModeTable() override;

  int TryUpdateTableField() override { return 1; }
  // 1 when the table was in step or has been rebuilt; 0 when a row count
  // cannot be read (without a system database the template counts as
  // empty), when the rebuild could not read the table, the template or the
  // floors (nothing written) or when its write failed (rolled back).
  virtual int TryUpdateTableContent();

  // 1 the mode of a floor (bound) and member type (bound).
  KT_STATEMENTS(CAccessProject_FloorBGModeTable, KT_FLOORBGMODE_STATEMENTS)
  static std::wstring GetSQL(int n) { return BuildSql(n); }

  CProject_FloorBGModeTable* GetDataSet();
  int SaveDataSet(CSQLDataSet* dataSet);
  int GetRowCount(int& rowCount);
  int GetTable_MaxID(int& maxId);
  CProject_FloorBGModeTable* GetFloorID_DataSet(int floorId);
  // 1 with the mode; 0 without the row, the mode untouched.
  int GetFloor_ComTypeBGMode(int floorId, int comType, int& mode);
  // The same, read from the table as it stands: for readers that must write
  // nothing, so the table is not brought in step first.
  static int ReadFloor_ComTypeBGMode(int floorId, int comType, int& mode);
  // Gives each of the floor's rows the parmvalue of the first row of `values`
  // with its comtype; the write's result (0 when the rows cannot be read).
  int SetFloorBGMode(int floorId, NDataModelDataSet* values);

 private:
  struct ReadOnly {};
  // The connection only.
  explicit CAccessProject_FloorBGModeTable(ReadOnly);
};
