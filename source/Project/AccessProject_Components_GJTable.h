// Table "components_gj": the project's rebar components, entered by their
// rebar input alone, each on a floor and in a component folder. A row carries
// two packed sets: `comparms`, the rebar parameters (see GetComParmsDataSet),
// and `inputdata`, the rebar input in the layout of the component's type (see
// GetInputDataSetByType). Its rebar lines are the rows of `componentresult`
// keyed by the component id, read, copied and rewritten here.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "Collections.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"

#define KT_COMPONENTS_GJ_COLUMNS(X)                             \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)               \
  X(comname, "comname", FieldType_Text, 0, 0)                   \
  X(floorid, "floorid", FieldType_Integer, 0, 0)                \
  X(folderid, "folderid", FieldType_Integer, 0, 0)              \
  X(comtype, "comtype", FieldType_Integer, 0, 0)                \
  X(volume, "volume", FieldType_Integer, 0, 0)                  \
  X(comparms, "comparms", FieldType_Text, 0, KtColumn_Blob)     \
  X(inputdata, "inputdata", FieldType_Text, 0, KtColumn_Blob)   \
  X(showid, "showid", FieldType_Integer, 0, 0)                  \
  X(sumvolume, "sumvolume", FieldType_Integer, 0, 0)

class KT_EXPORT CProject_Components_GJTable : public CSQLDataSet {
  DECLARE_DYNAMIC(CProject_Components_GJTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"components_gj"};
    // id_Idx .. sumvolume_Idx.
    KT_COLUMNS(KT_COMPONENTS_GJ_COLUMNS, _Idx)
    // The numbering counter's value once every column had its index.
    static constexpr int idx_step = kColumnCount - 1;
  };
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };

  CProject_Components_GJTable() = default;
  ~CProject_Components_GJTable() override;

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_COMPONENTS_GJ_STATEMENTS(X) \
  X(kSelectAll, 0)                     \
  X(kSelectId, 1)                      \
  X(kUpdateComParms, 2)                \
  X(kUpdateInputData, 3)               \
  X(kDeleteIdIn, 4)                    \
  X(kDeleteFloor, 5)                   \
  X(kInsert, 6)                        \
  X(kUpdateShowId, 7)                  \
  X(kUpdateComName, 8)                 \
  X(kUpdateVolume, 9)                  \
  X(kUpdateSumVolume, 10)              \
  X(kUpdateColumn, 11)

class KT_EXPORT CAccessProject_Components_GJTable : public CKTVQAccessTable {
 public:
  CAccessProject_Components_GJTable();
  ~CAccessProject_Components_GJTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  // 0 select of all columns, 1 by id, 2 and 3 the blobs by id, 4 delete by
  // an id list ("%s"), 5 delete by floor, 6 insert of all columns, 7 to 10
  // show id, name, volume and summed volume by id, 11 one column by id, the
  // column's name (a schema constant) written into "%s" at the call.
  KT_STATEMENTS(CAccessProject_Components_GJTable, KT_COMPONENTS_GJ_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  // ---- cursors (owned by the caller, not stepped)
  int GetTableCtrl_ComID(int id, CKTSQLTableCtrl*& tableCtrl);
  int GetAllRow_TableCtrl(CKTSQLTableCtrl*& tableCtrl);

  // ---- data sets (owned by the caller), attached so they can be saved
  CProject_Components_GJTable* GetDataSet();
  CProject_Components_GJTable* GetDataSet(int id);
  // 0 and null on failure.
  int GetDataSet_FloorComType(int floorId, int comType, CSQLDataSet*& dataSet);
  // The rows where each named column equals its value (bound as text). Null
  // for a name that is not a column of the table or fewer values than names;
  // no names give every row.
  CProject_Components_GJTable* GetDataSet(const CStringArray& fields, const CStringArray& values);

  // ---- single columns of a row: -1 or empty text without one
  int GetComType(int id);
  int GetFloorID(int id);
  int GetComSumVolume(int id);
  CString GetComName(int id);
  CString GetComVolume(int id);
  CString GetComFolderID(int id);

  // ---- writes: the statement's result
  int SetComParms(int id, const void* buffer, long length);
  int SetInputData(int id, const void* buffer, long length);
  int SetShowID(int id, int showId);
  int SetComName(int id, const CString& comName);
  int SetComVolume(int id, float volume);
  int SetComSumVolume(int id, float sumVolume);
  int SetComType(int id, int comType);
  int SetComFolder(int id, int folderId);
  int DelOwnCom(int id);
  int DelOwnCom(const CUIntArray& ids);
  int DelOneFloor(int floorId);

  // A new row: the type only (Insert(int)), or floor, folder id as text,
  // name, type, volume and summed volume. The new id is the greatest + 1;
  // -1 when nothing was stored.
  int Insert(int comType);
  int Insert(int floorId, const CString& folderId, const CString& comName, const int& comType, int volume,
             int sumVolume);
  // The greatest id, 0 for an empty table (not raised).
  int GetMaxComId(int& maxId);
  int GetRowCount(int& rowCount);
  // Appends the ids of the rows on one of the floors and in one of the folders.
  int GetComID(const CUIntArray& floorIds, const CUIntArray& folderIds, CUIntArray& ids);

  // ---- rebar lines (table componentresult)
  NDataModelDataSet* GetCalResultDataSet(int id);
  // Replaces the component's lines, all or nothing.
  int SetCalResultDataSet(int id, NDataModelDataSet* dataSet);

  // ---- the packed sets
  // A new empty parameter set of the `comparms` layout: version 2, fields
  // parmid (integer), parmname, parmvalue, listdata, invalidmsg (text).
  static NDataModelDataSet* GetComParmsDataSet();
  // A new empty input set of the layout the type's `inputdata` holds.
  static NDataModelDataSet* GetInputDataSetByType(int comType);
  // The row's packed sets, unpacked; empty when the row or its bytes are
  // missing, null only when the set cannot be made.
  NDataModelDataSet* GetComParmsDataSet(int id);
  NDataModelDataSet* GetInputDataSet(int id);
  // Packs the set into the row. A set that is not a storage set shows the
  // cast-failure message and writes nothing. 1 when the blob was written.
  int SetComParmsDataSet(int id, NDataModelDataSet* dataSet);
  int SetInputDataSet(int id, NDataModelDataSet* dataSet);

  // ---- copies and moves, each in one transaction
  // Copies the component, its lines, input and parameters onto the floor and
  // into the folder (id as text): the new id, 0 when nothing was stored.
  int CopyOneRow(int srcId, int floorId, CString folderId);
  // Moves the component onto the floor and into the folder and rewrites its
  // lines for it; 0, writing nothing, when the component has no row.
  int ModifyOneRow(int id, int floorId, const CString& folderId);

 private:
  int GetComParms(int id, BYTE*& buffer, int& length);
  int GetInputData(int id, BYTE*& buffer, int& length);
  // The value, as text, into the column (one of the schema's) of the row.
  int SetColValue(int id, const CString& column, const CString& value);
  int GetTable_MaxID(int& maxId);
  // Sets `cc` and `ccamount` of every line to the floor and its storey
  // count, unless the type is a column of category 2 other than 241.
  void RestampLines(NDataModelDataSet& lines, int comType, int floorId);
};

// Facade: each operation builds the accessor for one call. The three data-set
// writes run in a project transaction: all or nothing.
class KT_EXPORT CProjectComponentsGjOpr {
 public:
  static int GetComType(int id);
  static int GetFloorID(int id);
  static int GetComSumVolume(int id);
  static CString GetComVolume(int id);
  static CString GetComName(int id);
  static CString GetComFolderID(int id);
  static NDataModelDataSet* GetInputDataSet(int id);
  static NDataModelDataSet* GetCalResultDataSet(int id);
  static NDataModelDataSet* GetComParmsDataSet(int id);
  static int SetInputDataSet(int id, NDataModelDataSet* dataSet);
  static int SetCalResultDataSet(int id, NDataModelDataSet* dataSet);
  static int SetComParmsDataSet(int id, NDataModelDataSet* dataSet);
  static int DelOwnCom(int id);
  static int DelOwnCom(const CUIntArray& ids);
  static int DelOneFloor(int floorId);
  static int Insert(int comType);
  static int Insert(int floorId, const CString& folderId, const CString& comName, const int& comType, int volume,
                    int sumVolume);
  static int GetRowCount(int& rowCount);
  static NDataModelDataSet* GetDataSet(const CStringArray& fields, const CStringArray& values);
  static NDataModelDataSet* GetDataSet();
  static int SetComType(int id, int comType);
  static int SetComFolder(int id, int folderId);
  static int SetComName(int id, const CString& comName);
  // The name of the component's folder; empty text without one.
  static CString GetComFoldName(int id);
};
