// Table "graphicsresult": the rebar lines computed for the drawing entities
// of the project, one row per line of one component on one floor, tied to the
// CAD handle (or several handles joined by "|") of the entity. The host fills
// the rows; the library numbers them, reads them back, sums them and deletes
// them when components, floors or entities go. A result type of 10 or more
// is locked (the ordinary type plus 10): the delete by floor and member type
// leaves locked rows alone. The table must exist in the project database;
// the library works with its newest layout (version 4) and never upgrades it.
#pragma once

#include <map>
#include <set>
#include <string>

#include "CSQLDataSet.h"
#include "Collections.h"
#include "KTVQAccessTable.h"
#include "ProjectRebarLineColumns.h"

// Newest first: each version adds its columns in front of the older ones.
#define KT_GRAPHICSRESULT_COLUMNS(X)                                    \
  X(jtdrawbuffer, "jtdrawbuffer", FieldType_Text, 0, KtColumn_Blob)     \
  X(mtxs, "mtxs", FieldType_Text, 0, 0)                                 \
  X(mtgs, "mtgs", FieldType_Integer, 0, 0)                              \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)                       \
  X(floorid, "floorid", FieldType_Integer, 0, 0)                        \
  X(comid, "comid", FieldType_Integer, 0, 0)                            \
  X(cadhandle, "cadhandle", FieldType_Text, 0, 0)                       \
  X(positions, "positions", FieldType_Text, 0, 0)                       \
  X(topaxis, "topaxis", FieldType_Integer, 0, 0)                        \
  X(buttonaxis, "buttonaxis", FieldType_Integer, 0, 0)                  \
  X(rightaxis, "rightaxis", FieldType_Integer, 0, 0)                    \
  X(leftaxis, "leftaxis", FieldType_Integer, 0, 0)                      \
  KT_REBAR_LINE_COLUMNS(X, FieldType_Double)

// Not creatable by class name.
class KT_EXPORT CProject_GraphicsResultTable : public CSQLDataSet {
  DECLARE_DYNAMIC(CProject_GraphicsResultTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"graphicsresult"};
    // Index constants are the positions of the newest layout.
    KT_COLUMNS(KT_GRAPHICSRESULT_COLUMNS, _Idx)
  };
  struct KT_EXPORT CTableData {
    static const int cur_version;
  };

  // The newest layout (version 4, 38 fields).
  int InitFieldStr() override { return InitFieldStr(CTableData::cur_version); }
  // The layout of a version: 38, 37, 36 or 35 fields for versions 4 to 1,
  // none (0) for any other number. The table name is set in every case.
  int InitFieldStr(int version);
};

// ids of components mapped to the handles that still exist for each.
using KtInt2StrSetMap = std::map<int, std::set<std::wstring>>;

// 0 to 10 are published; the negative ones are the accessor's own.
#define KT_GRAPHICSRESULT_STATEMENTS(X) \
  X(kSelectAll, 0)                      \
  X(kSelectComFloor, 1)                 \
  X(kDeleteId, 2)                       \
  X(kDeleteUnlockedComTypeFloor, 3)     \
  X(kDeleteCom, 4)                      \
  X(kInsert, 5)                         \
  X(kDeleteComHandle, 6)                \
  X(kSelectFloorHandles, 7)             \
  X(kSelectComTypeFloor, 8)             \
  X(kDeleteFloorHandle, 9)              \
  X(kDeleteComs, 10)                    \
  X(kSelectIds, -1)                     \
  X(kDeleteIds, -2)                     \
  X(kSelectFloorComHandles, -3)         \
  X(kDeleteFloor, -4)                   \
  X(kSelectAllByComId, -5)              \
  X(kSelectFloorsTypesByComId, -6)

class KT_EXPORT CAccessProject_GraphicsResultTable : public CKTVQAccessTable {
 public:
  CAccessProject_GraphicsResultTable();
  ~CAccessProject_GraphicsResultTable() override;

  int TryUpdateTableField() override { return 1; }
  // 0 select of all fields; 1 the rows of a component (at 1) on a floor (at
  // 2) by id; 2 delete of a row; 3 delete of the unlocked rows of the
  // components of listed types ("%s") on listed floors ("%s"); 4 delete of a
  // component's rows; 5 insert of all fields; 6 delete by component and
  // handle; 7 ids and handles of a floor; 8 the rows of the components of
  // listed types ("%s") on listed floors ("%s"); 9 delete by floor and
  // handle; 10 delete of the rows of listed components ("%s"). Any other
  // number gives empty text.
  KT_STATEMENTS(CAccessProject_GraphicsResultTable, KT_GRAPHICSRESULT_STATEMENTS)
  static std::wstring GetSQL(int n) { return PublishedSql(n); }

  // Every row, unattached; null without cursor.
  NDataModelDataSet* GetDataSet();
  // The rows with the listed ids (none for an empty list), attached; null
  // without cursor.
  CSQLDataSet* GetDataSet(const CUIntArray& ids);
  // Attached, without rows; null without connection.
  CSQLDataSet* GetEmptyDataSet();
  int SaveDataSet(CSQLDataSet* dataSet);

  // Cursors the caller steps and deletes; 1 with the cursor, else 0.
  // Columns id and cadhandle of the floor's rows:
  int GetTableCtrl(int floorId, CKTSQLTableCtrl*& cursor);
  // The rows of a component on a floor, by id:
  int GetResult_ComIDFloorID_TableCtrl(int comId, int floorId, CKTSQLTableCtrl*& cursor);
  // The rows of the components of a type on a floor, in no fixed order:
  int GetResult_ComType_FloorId_TableCtrl(int comType, int floorId, CKTSQLTableCtrl*& cursor);
  // The rows of the components (of table components) on the listed floors
  // with the listed types ("2,5"), ordered by comid; every row when both
  // texts are empty, none when only one is. 0 also when an element of a list
  // is not an integer.
  int GetTableCtrl(const CString& floorIds, const CString& comTypes, CKTSQLTableCtrl*& cursor);

  // Stores the rows of the set (the newest layout) under new ids, the table
  // maximum plus one onwards, written into the set; mtxs is stored as text.
  // All rows or none. The integer is not used. 1 when stored, 0 otherwise
  // (no connection, no set, a failed write, ids that would pass the largest
  // int).
  int InsertResult(int unused, NDataModelDataSet* dataSet);

  // Deletes the rows of a component, or of each listed component.
  void DelResult(int comId);
  void DelResult(const CUIntArray& comIds);
  // Deletes the rows with the listed ids in one statement.
  void DeleteResult(const CUIntArray& ids);
  // Deletes the rows with the listed ids, each through one prepared delete,
  // all or none: 1 when every delete ran (also for an empty list), else 0.
  int DeleteResultInfo(const CUIntArray& ids);
  // Deletes the rows of every component of the floor, locked ones included;
  // 1 when the delete ran.
  int DelResultFloor(int floorId);
  // Deletes the unlocked rows (result type 0 or 1) of the components of the
  // listed types on the listed floors; 1 when the delete ran.
  int DelResultFloor_ComType(const CUIntArray& floorIds, const CUIntArray& comTypes);

  // Result types: 10 and above are locked.
  int IsLock(int resultType) const { return resultType >= 10 ? 1 : 0; }
  int GetOrgResultType(int resultType) const { return resultType >= 10 ? resultType - 10 : resultType; }
  int GetLockResultType(int resultType) const { return resultType < 10 ? resultType + 10 : resultType; }

  // ---- by drawing entity

  // The summed zz of the component's rows on the floor that hold the handle
  // (one of its "|" parts); 1 when the rows were read, 0 (weight 0) otherwise.
  int GetResultSumWeight_GJ(int floorId, int comId, CString handle, double& weight);
  // Deletes the component's rows on the floor whose handle text is the
  // handle or holds it as one of its "|" parts; 1 after deleting (also when
  // no row matched), 0 when the rows cannot be read or deleted.
  int DelResultFloor_Component(int floorId, int comId, const CString& handle);
  // The same on the component manager's current floor; while a batch
  // deletion is open the handle is only queued, with that floor and the
  // component, and 1 answered.
  int DelResultCurFloor_Component(int comId, const CString& handle);
  // "构件总重量:" and the component's weight on the entity, on the floor the
  // component manager gives it (0 for a component it does not know), with
  // three decimals. The second integer is not used. 1, or 0 (text untouched)
  // when the rows cannot be read.
  int GetCalResult(int comId, int unused, const CString& handle, CString& text);
  // A new set of the newest layout, never null, unattached, holding copies
  // of the rows of every component of the component's type on the floor
  // whose handle text holds the handle as a "|" part; the last such text goes
  // to matchedText (untouched when no row matched).
  NDataModelDataSet* GetResultDataSet_DGJCL(int floorId, int comId, CString handle, CString& matchedText);
  // Replaces the rows whose handle text is exactly the handle on the
  // component's floor (-1 for a component the manager does not know), of
  // every component, by the rows of the set, numbered as InsertResult
  // numbers them. All or nothing; a null or empty set only deletes. The first
  // integer is not used. 1 when done, 0 otherwise.
  int SaveResult_SimCom(int unused, int comId, const CString& handle, NDataModelDataSet* dataSet);

 protected:
  // Appends the ids of the component's rows on the floor whose handle texts
  // hold none of the handles (the ones that still exist). 1, or 0 when the
  // rows cannot be read (nothing appended).
  int GetResultId(int floorId, int comId, const std::set<std::wstring>& handles, CUIntArray& ids);
  // Deletes, for each component of the map, its rows on the floor whose
  // handles are not among its own; components not in the map keep theirs.
  // All or none: 1 when done, 0 otherwise.
  int DelResult(const int iFloorId, const KtInt2StrSetMap& mapComId2HandleAry);

  // Columns id, comid and cadhandle of the floor's rows: one pass over a
  // floor for the batch deletion.
  friend class CKtDataBaseBatchOpr;
  int GetTableCtrl_FloorComHandles(int floorId, CKTSQLTableCtrl*& cursor);

  // Numbers and inserts the set's rows through the prepared insert.
  int InsertRows(NDataModelDataSet* dataSet, CKTSQLTableCtrl& insert);
  int InsertDataSet(NDataModelDataSet* dataSet);
};

// Facade: each operation builds the accessor for one call.
class KT_EXPORT CProjectGraphicsResultOpr {
 public:
  static NDataModelDataSet* GetDataSet() {
    CAccessProject_GraphicsResultTable access;
    return access.GetDataSet();
  }
  static NDataModelDataSet* GetEmptyDataSet() {
    CAccessProject_GraphicsResultTable access;
    return access.GetEmptyDataSet();
  }
  static int InsertResult(int unused, NDataModelDataSet* dataSet) {
    CAccessProject_GraphicsResultTable access;
    return access.InsertResult(unused, dataSet);
  }
  static int IsLock(int resultType) { return CAccessProject_GraphicsResultTable().IsLock(resultType); }
  static int GetOrgResultType(int resultType) {
    return CAccessProject_GraphicsResultTable().GetOrgResultType(resultType);
  }
  static int GetLockResultType(int resultType) {
    return CAccessProject_GraphicsResultTable().GetLockResultType(resultType);
  }
};
