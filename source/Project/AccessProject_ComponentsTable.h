// Table "components": one row per modelled component of the project, with its
// name, floor, type, volume, display order, remark and three packed data sets
// (its parameter values, its bill and quota rows, its diagram parameters).
// Ids up to 101 are never handed out: the first component gets 102. The
// statements of SQLInfo are also run on tables of the same layout in other
// databases (the public component library).
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "Collections.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "Project_VectorParmsTable.h"

#define KT_COMPONENTS_COLUMNS(X)                                 \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)                \
  X(comname, "comname", FieldType_Text, 0, 0)                    \
  X(floorid, "floorid", FieldType_Integer, 0, 0)                 \
  X(comtype, "comtype", FieldType_Integer, 0, 0)                 \
  X(volume, "volume", FieldType_Integer, 0, 0)                   \
  X(comparms, "comparms", FieldType_Text, 0, KtColumn_Blob)      \
  X(qddedata, "qddedata", FieldType_Text, 0, KtColumn_Blob)      \
  X(vectorparms, "vectorparms", FieldType_Text, 0, KtColumn_Blob) \
  X(showid, "showid", FieldType_Integer, 0, 0)                   \
  X(bz, "bz", FieldType_Text, 0, 0)                              \
  X(editmode, "editmode", FieldType_Integer, 0, 0)

class KT_EXPORT CProject_ComponentsTable : public CSQLDataSet {
  DECLARE_DYNAMIC(CProject_ComponentsTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"components"};
    KT_COLUMNS(KT_COMPONENTS_COLUMNS, _Idx)
  };
  // Texts for the host: the parameter that holds the mechanical anchorage
  // form, and the four forms with their column and beam vector numbers.
  struct KT_EXPORT CTableData {
    static inline const CString strJxmtfs{L"jxmtfs"};
    static inline const CString strYcthmj{L"末端一侧贴焊锚筋"};
    static inline const CString strYcthmj_Zhu{L"20155"};
    static inline const CString strYcthmj_Liang{L"10154"};
    static inline const CString strLcthmj{L"末端两侧贴焊锚筋"};
    static inline const CString strLcthmj_Zhu{L"20156"};
    static inline const CString strLcthmj_Liang{L"10155"};
    static inline const CString strGbcksh{L"末端与钢板穿孔塞焊"};
    static inline const CString strGbcksh_Zhu{L"20157"};
    static inline const CString strGbcksh_Liang{L"10156"};
    static inline const CString strDlsmt{L"末端带螺栓锚头"};
    static inline const CString strDlsmt_Zhu{L"20158"};
    static inline const CString strDlsmt_Liang{L"10157"};
  };

  CProject_ComponentsTable() = default;
  ~CProject_ComponentsTable() override;

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
  // Index "components_Index" on comtype, floorid, comname.
  int GetCreateIndexSQL(CStringArray& fields, CString& indexName) override;
};

// Where a copied component's cached parameters come from and go to: the
// component manager, which keeps every component's parameter set in memory
// and writes it to `comparms` when the project is saved.
class KT_EXPORT CComParmSetHolder {
 public:
  virtual ~CComParmSetHolder() = default;
  // A new view on the component's cached set, owned by the caller; 0 (the
  // view untouched) when the component has none.
  virtual int GetComParmDataSet(int comId, NDataModelDataSet*& view) = 0;
  // Takes the set's values into the component's cached set and marks the
  // component to be saved; the caller keeps the set.
  virtual int SetComParmDataSet(int comId, NDataModelDataSet* set) = 0;
};

// 1 to 15 are published; the negative ones the accessor runs for itself.
#define KT_COMPONENTS_STATEMENTS(X)      \
  X(kSelectComParmBuffer, 1)             \
  X(kSelectVectorParmBuffer, 2)          \
  X(kSelectComponentInfo, 3)             \
  X(kUpdateVectorParmBuffer, 4)          \
  X(kInsertInfo, 5)                      \
  X(kDeleteFloorComponent, 6)            \
  X(kSelectAllTable, 7)                  \
  X(kSelectComID_ComTypeComNameFloor, 8) \
  X(kSelectAllInfo_ComID, 9)             \
  X(kUpdateBz_ComID, 10)                 \
  X(kSelectAllInfo_FloorIDComName, 11)   \
  X(kDeleteInfo_ComID, 12)               \
  X(kUpdateComParmBuffer, 13)            \
  X(kUpdateQDDEData_ComID, 14)           \
  X(kSelectAllInfo_FloorComTypeName, 15) \
  X(kSelectFloorComTypeByShowId, -1)     \
  X(kSelectComTypeIn, -2)                \
  X(kSelectFloorInComTypeIn, -3)         \
  X(kSelectFloorComType, -4)             \
  X(kDeleteIdIn, -5)                     \
  X(kSelectComParmBufferById, -6)        \
  X(kSelectComponentInfoById, -7)

class KT_EXPORT CAccessProject_ComponentsTable : public CKTVQAccessTable {
 public:
  KT_STATEMENTS(CAccessProject_ComponentsTable, KT_COMPONENTS_STATEMENTS)
  // The published statements; empty text for any other number.
  static std::wstring GetSQL(int n) { return PublishedSql(n); }

  // The published statements, each number beside its cached text. "%d" is
  // filled with ktcommon::format, '?' are bound from 1.
  struct KT_EXPORT SQLInfo {
    static constexpr int m_iSelectComParmBuffer_SQL = kSelectComParmBuffer;
    static constexpr int m_iSelectVectorParmBuffer_SQL = kSelectVectorParmBuffer;
    static constexpr int m_iSelectComponentInfoBuffer_SQL = kSelectComponentInfo;
    static constexpr int m_iUpdateVectorParmBuffer_SQL = kUpdateVectorParmBuffer;
    static constexpr int m_iInsertInfo_SQL = kInsertInfo;
    static constexpr int m_iDeleteFloorComponent_SQL = kDeleteFloorComponent;
    static constexpr int m_iSelectAllTable_SQL = kSelectAllTable;
    static constexpr int m_iSelectComID_ComTypeComNameFloor_Sql = kSelectComID_ComTypeComNameFloor;
    static constexpr int m_iSelectAllInfo_ComID_Sql = kSelectAllInfo_ComID;
    static constexpr int m_iUpdateBz_ComID_Sql = kUpdateBz_ComID;
    static constexpr int m_iSelectAllInfo_FloorIDComName = kSelectAllInfo_FloorIDComName;
    static constexpr int m_iDeleteInfo_ComID = kDeleteInfo_ComID;
    static constexpr int m_iUpdateComParmBuffer_SQL = kUpdateComParmBuffer;
    static constexpr int m_iUpdateQDDEData_ComID_Sql = kUpdateQDDEData_ComID;
    static constexpr int m_iSelectAllInfo_Floor_ComType_ComName = kSelectAllInfo_FloorComTypeName;
    static const std::wstring& m_strSelectComParmBuffer_SQL() { return Sql(kSelectComParmBuffer); }
    static const std::wstring& m_strSelectVectorParmBuffer_SQL() { return Sql(kSelectVectorParmBuffer); }
    static const std::wstring& m_strSelectComponentInfoBuffer_SQL() { return Sql(kSelectComponentInfo); }
    static const std::wstring& m_strUpdateVectorParmBuffer_SQL() { return Sql(kUpdateVectorParmBuffer); }
    static const std::wstring& m_strInsertInfo_SQL() { return Sql(kInsertInfo); }
    static const std::wstring& m_strDeleteFloorComponent_SQL() { return Sql(kDeleteFloorComponent); }
    static const std::wstring& m_strSelectAllTable_SQL() { return Sql(kSelectAllTable); }
    static const std::wstring& m_strSelectComID_ComTypeComNameFloor_Sql() { return Sql(kSelectComID_ComTypeComNameFloor); }
    static const std::wstring& m_strSelectAllInfo_ComID_Sql() { return Sql(kSelectAllInfo_ComID); }
    static const std::wstring& m_strUpdateBz_ComID_Sql() { return Sql(kUpdateBz_ComID); }
    static const std::wstring& m_strSelectAllInfo_FloorIDComName() { return Sql(kSelectAllInfo_FloorIDComName); }
    static const std::wstring& m_strDeleteInfo_ComID() { return Sql(kDeleteInfo_ComID); }
    static const std::wstring& m_strUpdateComParmBuffer_SQL() { return Sql(kUpdateComParmBuffer); }
    static const std::wstring& m_strUpdateQDDEData_ComID_Sql() { return Sql(kUpdateQDDEData_ComID); }
    static const std::wstring& m_strSelectAllInfo_Floor_ComType_ComName() { return Sql(kSelectAllInfo_FloorComTypeName); }
  };

  CAccessProject_ComponentsTable();
  ~CAccessProject_ComponentsTable() override;

  int TryUpdateTableField() override { return 1; }

  // ---- data sets (owned by the caller)
  // Every row; null on failure.
  CProject_ComponentsTable* GetDataSet();
  // Writes the set's changed rows back.
  int SaveDataSet(CSQLDataSet* dataSet);
  // Takes `comname`, `bz` and `showid` of the set's modified rows into the
  // stored rows of the floor and type with the same id, and writes those:
  // no other column, blobs least of all. The write's result.
  int SaveDataSet(CSQLDataSet* dataSet, int floorId, int comType);
  // The rows of the floor and type; 0 and null on failure.
  int GetDataSet_FloorComType(int floorId, int comType, CSQLDataSet*& dataSet);
  CProject_ComponentsTable* GetFloorID_DataSet(int floorId);
  // The row of the id. The set is handed to the caller before the select and
  // stays the caller's also when 0 is returned.
  int GetDataSet_ComID(int id, CSQLDataSet*& dataSet);
  // Empty: nothing names components alike.
  CSQLDataSet* GetSameNameDataSet() { return nullptr; }

  // ---- cursors (owned by the caller, not stepped)
  int GetTableCtrl_ComID(int id, CKTSQLTableCtrl*& tableCtrl);
  int GetAllRow_TableCtrl(CKTSQLTableCtrl*& tableCtrl);
  // The floor's components of the type, by `showid`.
  int GetTableCtrl_FloorComType(int floorId, int comType, CKTSQLTableCtrl*& tableCtrl);
  int GetTableCtrl_ComTypeArr(const CUIntArray& comTypes, CKTSQLTableCtrl*& tableCtrl);
  // The `comparms` blob of the id in column 0.
  int GetComParmBuffer_Table(int id, CKTSQLTableCtrl*& tableCtrl);

  // ---- blobs
  // The write's result; the caller keeps the buffer.
  int SetComParmBuffer(int id, const void* buffer, long length);
  int SetVectorParm_Buffer(int id, const void* buffer, long length);
  // 1 and a new set (the caller's) unpacked from `vectorparms`; 0 without a
  // row or without bytes.
  int GetVectorParmDataSet(int id, CProject_VectorParmsTable*& dataSet);
  // 1 also when no parameter has the name (the value then stays as it was);
  // 0 when there is no diagram-parameter set.
  int GetVectorParmValue(int id, const CString& parmName, CString& value);
  // 1 and a new CProject_QDDE_Table (the caller's) with the rows of
  // `qddedata`, empty when the blob is empty or unreadable; 0 without a row.
  int GetQDDEDataSet(int id, NDataModelDataSet*& dataSet);
  // Packs the set into `qddedata`. A set that is not a storage set shows the
  // cast-failure message and writes nothing. The write's result.
  int SetQDDEDataSet(int id, NDataModelDataSet* dataSet);

  // ---- ids, inserts and copies
  // The greatest id, raised to 101; 1 with a connection.
  int GetTable_MaxID(int& id);
  // A new row of the type on the floor (volume 1, showid equal to the id,
  // no blobs): 1 and its id; 0 with newId untouched when nothing was stored.
  int InsertGJ(int comType, int floorId, const CString& comName, int& newId);
  // Copies the component onto the floor as the type: the name (the source's
  // when empty) is made unique among the floor's components of that type by
  // appending "[n]" (A, A[1], A[1][2]) and written back; the copy takes the
  // volume, remark, bill and diagram blobs and own rebar diagram of the
  // source. The rows are written in one transaction; the source's cached
  // parameters are then handed to the holder for the new component (its
  // `comparms` is written when the project is saved): at once, or inside a
  // caller's scope once that scope commits (never when it rolls back), so the
  // holder must outlive the caller's scope. The new id, or -1 when nothing
  // was stored.
  int CopyRow(int srcId, int comType, int floorId, CString& comName, CComParmSetHolder& parms);
  // The same with the component manager as the holder, as a host copies.
  int CopyRow(int srcId, int comType, int floorId, CString& comName);

  // ---- single values
  int GetComponentsBaseInfo(int id, int& comType, int& floorId, CString& comName);
  int FindComponent_ComName(const CString& comName, int comType, int& id, int floorId);
  // Nonzero when the floor has a component of that name (of that type).
  int HasSameName_Floor(int floorId, const CString& comName);
  int HasSameName_Floor_ComType(int floorId, int comType, const CString& comName);
  int GetComponentBz(int id, CString& bz);
  int SetComponentBz(int id, const CString& bz);
  int GetShowId(int id, int& showId);
  // 0 without a row, -1 when the row cannot be read at all.
  int GetShowId(int id);

  // ---- anchorage settings read from the component's cached parameters
  // The value of parameter "jxmtfs" of the rebar calculation settings
  // (parameter type 4); 1.
  int GetJxMgVectorId(int id, CString& value);
  // The message of the option diagram whose value-vector id is that value;
  // GetMsg's result.
  int GetJxmgXs(int id, CString& text);
  // The anchorage length kept in that parameter's invalid message (the XML
  // form of a diagram-parameter set): the one row's value, "0" unless the
  // set has exactly one row; 1.
  int GetJxmgLen(int id, CString& length);

  // ---- id and name lists (appended to)
  int GetAllComIDArr(CUIntArray& ids);
  int GetComIDArr_ComTypeArr(const CUIntArray& comTypes, CUIntArray& ids);
  // The ids of the floors' components of the types, by `showid`.
  int GetComponent_ComIDArr(const CUIntArray& floorIds, const CUIntArray& comTypes, CUIntArray& ids);
  int GetComNameArr_FloorComType(int floorId, int comType, CStringArray& names);
  int GetComsListData(int floorId, int comType, CUIntArray& ids, CStringArray& names);
  // "name\id;" for each component of the floor and type, by `showid`.
  CString GetComsListData(int floorId, int comType);

  // ---- deletes: the statement's result
  int DelComponent_ID(int id);
  int DelComponent_IDArr(const CUIntArray& ids);
  int DelComponentInfo_Floor(int floorId);
  int GetRowCount(int& rowCount);
};

// Facade: each operation builds the accessor for one call.
class KT_EXPORT CProjectComponentsOpr {
 public:
  static int SetComponentBz(int id, const CString& bz);
  static int GetComponentBz(int id, CString& bz);
  static int GetJxMgVectorId(int id, CString& value) { return CAccessProject_ComponentsTable().GetJxMgVectorId(id, value); }
  static int GetJxmgXs(int id, CString& text) { return CAccessProject_ComponentsTable().GetJxmgXs(id, text); }
  static int GetJxmgLen(int id, CString& length) { return CAccessProject_ComponentsTable().GetJxmgLen(id, length); }
  static int GetVectorParmValue(int id, const CString& parmName, CString& value);
  static int GetVectorParmDataSet(int id, CProject_VectorParmsTable*& dataSet);
  static int GetQDDEDataSet(int id, NDataModelDataSet*& dataSet);
  static int SetQDDEDataSet(int id, NDataModelDataSet* dataSet);
  static int GetRowCount(int& rowCount);
  static int HasSameName_Floor(int floorId, const CString& comName);
  static int HasSameName_Floor_ComType(int floorId, int comType, const CString& comName);
  static int GetComponent_ComIDArr(const CUIntArray& floorIds, const CUIntArray& comTypes, CUIntArray& ids);
  static int GetComponent_ComIDArr(int floorId, int comType, CUIntArray& ids);
  static int GetShowId(int id, int& showId);
  static int GetShowId(int id);
  // The component's quantity-side and rebar diagram ids, read from its
  // diagram parameters "VectorID" and "VectorID_Gj"; 0 when missing.
  static int GetVectorID(const int& id);
  static int GetVectorID_Gj(const int& id);
  // Do nothing: the ids live in the component's parameters.
  static void SetVectorID(const int& id, const int& vectorId);
  static void SetVectorID_Gj(const int& id, const int& vectorId);
};
