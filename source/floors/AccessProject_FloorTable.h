// The project's floors ("floor"): one row per floor or run of like floors.
// Every other floor-dependent table refers to a floor by its id here.
//
// Floor names read as numbers by their leading number: "1" is the first
// floor above ground, negative names are basements, "0" is a base floor, and
// a run of storeys is written "2~5" or "2/5" (the part before the first "~"
// or "/" decides).
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "CString.h"
#include "Collections.h"
#include "KTSQLTableCtrl.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"

#define KT_FLOOR_COLUMNS(X)                       \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key) \
  X(showid, "showid", FieldType_Integer, 0, 0)    \
  X(lcmc, "lcmc", FieldType_Text, 0, 0)           \
  X(lcxz, "lcxz", FieldType_Text, 0, 0)           \
  X(cs, "cs", FieldType_Integer, 0, 0)            \
  X(cg, "cg", FieldType_Text, 0, 0)               \
  X(ldmbg, "ldmbg", FieldType_Integer, 0, 0)      \
  X(tqd, "tqd", FieldType_Text, 0, 0)             \
  X(zdj, "zdj", FieldType_Text, 0, 0)             \
  X(sjdj, "sjdj", FieldType_Text, 0, 0)           \
  X(filename, "filename", FieldType_Text, 0, 0)   \
  X(bz, "bz", FieldType_Text, 0, 0)               \
  X(ztjzmj, "ztjzmj", FieldType_Text, 0, 0)       \
  X(ytjzmj, "ytjzmj", FieldType_Text, 0, 0)       \
  X(jss, "jss", FieldType_Text, 0, 0)             \
  X(bh, "bh", FieldType_Integer, 0, 0)            \
  X(dmj, "dmj", FieldType_Integer, 0, 0)

// Schema of "floor". The storey height `cg` is text; `ldmbg` is the
// elevation in millimetres.
class KT_EXPORT CProject_FloorTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_FloorTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"floor"};
    KT_COLUMNS(KT_FLOOR_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

// Statements 1 to 3 are published by number; the single-column selects by
// name only (SQLInfo).
#define KT_FLOOR_STATEMENTS(X) \
  X(kSelectTopFloor, -6)       \
  X(kSelectDWGFileName, -5)    \
  X(kSelectLCMC, -4)           \
  X(kSelectLDMBG, -3)          \
  X(kSelectCG, -2)             \
  X(kSelectShowID, -1)         \
  X(kGetSortDataSet, 1)        \
  X(kSelectAllInfo_FloorID, 2) \
  X(kSetColValue, 3)

class KT_EXPORT CAccessProject_FloorTable : public CKTVQAccessTable {
 public:
  KT_STATEMENTS(CAccessProject_FloorTable, KT_FLOOR_STATEMENTS)

  // The cached statements, built once on first use.
  struct KT_EXPORT SQLInfo {
    static constexpr int m_iGetSortDataSet = kGetSortDataSet;
    static constexpr int m_iSelectAllInfo_FloorID = kSelectAllInfo_FloorID;
    static constexpr int m_iSetColValue = kSetColValue;
    // Every floor, ordered by showid.
    static const std::wstring& m_strGetSortDataSet() { return Sql(kGetSortDataSet); }
    // Every column of one floor, the id bound at 1.
    static const std::wstring& m_strSelectAllInfo_FloorID() { return Sql(kSelectAllInfo_FloorID); }
    // Update of the column named in "%s": value at 1, id at 2.
    static const std::wstring& m_strSetColValue() { return Sql(kSetColValue); }
    // Single columns by id bound at 1; the elevation's id is formatted in.
    static const std::wstring& m_selectShowID_SQL() { return Sql(kSelectShowID); }
    static const std::wstring& m_selectCG_SQL() { return Sql(kSelectCG); }
    static const std::wstring& m_selectLDMBG_SQL() { return Sql(kSelectLDMBG); }
    static const std::wstring& m_selectLCMC_SQL() { return Sql(kSelectLCMC); }
    static const std::wstring& m_selectDWGFileName_SQL() { return Sql(kSelectDWGFileName); }
  };

  CAccessProject_FloorTable();
  ~CAccessProject_FloorTable() override;

  int TryUpdateTableField() override { return 1; }
  // 1 to 3 as SQLInfo says; every other number empty text.
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  // Reads by id: 1 with the value; 0 without the row, the output untouched.
  int GetFloorShowID(int floorId, int& showId);
  int GetFloorLCMC(int floorId, CString& name);
  int GetFloorDwgName(int floorId, CString& fileName);
  int GetFloorLDMBG(int floorId, int& elevation);
  // The storey height text read as an integer.
  int GetFloorCg(int floorId, int& height);
  int GetFloorCS(int floorId, int& storeys);
  int GetFloorBh(int floorId, int& bh);
  int GetZtjzmj(int floorId, CString& value);
  int GetYtjzmj(int floorId, CString& value);
  void SetZtjzmj(int floorId, const CString& value);
  void SetYtjzmj(int floorId, const CString& value);

  // A cursor, owned by the caller, on every column of one floor.
  int GetTableCtrl_FloorID(int floorId, CKTSQLTableCtrl*& tableCtrl);
  // A cursor, owned by the caller, on every floor ordered by showid.
  int GetAllInfo_TableCtrl(CKTSQLTableCtrl*& tableCtrl);

  // 0 for an empty table; 1 whenever connected.
  int GetMaxFloorID(int& maxId);
  int GetRowCount(int& rowCount);

  CProject_FloorTable* GetDataSet();
  // Ordered by showid; the set is returned even when filling it failed.
  CProject_FloorTable* GetSortDataSet();
  CProject_FloorTable* GetFloorID_DataSet(int floorId);
  int SaveDataSet(CSQLDataSet* dataSet);

  // 1 for the floor named "1" and every floor below it (a name without a
  // leading number reads as 0); 0 for a missing floor or an empty name.
  int IsUnderBaseFloor(int floorId);
  // Appends the ids of the basement floors to the array (not emptied first);
  // 1, or 0 with the array untouched when the floors cannot be read.
  int GetUnderFloors(CUIntArray& ids);
  int HasDxs();
  // 1 when some floor name begins with "-".
  int CheckUnderBaseFloor();
  // The same, or a floor named exactly "0".
  int CheckBaseFloor();
  // Appends every floor's id and name in showid order.
  int GetFloorInfo_FloorID_LCMC(CUIntArray& ids, CStringArray& names);
  // 1 for the floor with the largest showid, and for any id of an empty table.
  int IsTopFloor(int floorId);
  // 1 when the path is the project's whole-building drawing "ALLFLOOR.DWG":
  // compared whole, without regard to case or to the kind of separator.
  int CheckIsAllFloorDWG(CString path);

 private:
  int ReadColumnById(const std::wstring& sql, int floorId, int& value);
  int ReadColumnById(const std::wstring& sql, int floorId, CString& value);
  template <typename Value>
  int ReadNamedColumn(int floorId, const CString& column, Value& value);
  int SetColValue(int floorId, const CString& column, const CString& value);
  // Steps the showid-ordered cursor until `stop` holds for a row's name.
  template <typename Stop>
  int FindFloorName(Stop stop);
};

class KT_EXPORT CProjectFloorOpr {
 public:
  static NDataModelDataSet* GetDataSet();
  static NDataModelDataSet* GetSortDataSet();
  static int GetFloorLDMBG(int floorId, int& elevation);
  // Always writes: 0.0 or "0" for a missing floor; the read's result.
  static int GetFloorLDMBG(int floorId, double& elevation);
  static int GetFloorLDMBG(int floorId, CString& elevation);
  static int GetFloorCg(int floorId, int& height);
  // Always writes the text ("0" for a missing floor) and answers 1.
  static int GetFloorCg(int floorId, CString& height);
  static int GetFloorCS(int floorId, int& storeys);
  // The storey count, 0 for a missing floor.
  static int GetFloorCs(int floorId);
  static int GetFloorLCMC(int floorId, CString& name);
  static int GetFloorDwgName(int floorId, CString& fileName);
  static int GetFloorBh(int floorId, int& bh);
  static int GetZtjzmj(int floorId, CString& value);
  static int GetYtjzmj(int floorId, CString& value);
  static void SetZtjzmj(int floorId, const CString& value);
  static void SetYtjzmj(int floorId, const CString& value);
  static int GetUnderFloors(CUIntArray& ids);
  static int HasDxs();
  static int GetRowCount(int& rowCount);
  static int IsUnderBaseFloor(int floorId);
  // The elevation of floor 1 in millimetres, 0.0 without it.
  static double GetSnbg();
};
