// Table "vectorgraph": the component diagrams, one row per diagram with its
// drawing, its entity-info archive, its name and a note. The system, the
// project and the public library each keep one; this schema and these
// statement texts serve all three.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "CString.h"
#include "KtExport.h"
#include "SysDataTable.h"
#include "TableSchema.h"

class CKTSQLTableCtrl;

#define KT_VECTORGRAPH_COLUMNS(X)                                 \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)                 \
  X(comtype, "comtype", FieldType_Integer, 0, 0)                  \
  X(VectorIndex, "vectorindex", FieldType_Integer, 0, 0)          \
  X(VectorGraphName, "vectorgraphname", FieldType_Text, 0, 0)     \
  X(VectorGraph, "vectorgraph", FieldType_Text, 0, KtColumn_Blob) \
  X(VectorInfo, "vectorinfo", FieldType_Text, 0, KtColumn_Blob)   \
  X(Bz, "bz", FieldType_Text, 0, 0)

class KT_EXPORT CSysVectorGraphTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysVectorGraphTable)

 public:
  CSysVectorGraphTable();
  ~CSysVectorGraphTable() override;

  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"vectorgraph"};
    // id_Idx 0, comtype_Idx 1, VectorIndex_Idx 2, VectorGraphName_Idx 3,
    // VectorGraph_Idx 4, VectorInfo_Idx 5, Bz_Idx 6.
    KT_COLUMNS(KT_VECTORGRAPH_COLUMNS, _Idx)
    // Names of the other diagram tables' columns; no field of this one.
    static inline const CString VectorGraphType{L"vectorgraphtype"};
    static inline const CString GangJinVector{L"gangjinvector"};
    enum : int { VectorGraphType_Idx = -1, GangJinVector_Idx = -1 };
  };
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

// Statement 1 is published as a format pattern; the accessors run its bound
// form, which one prepared statement serves for every id.
#define KT_VECTORGRAPH_STATEMENTS(X) \
  X(kSelectVectorInfoBound, -1)      \
  X(kSelectVectorInfo, 1)            \
  X(kSelectAllRowVectorInfo, 2)      \
  X(kSelectVectorGraph, 3)           \
  X(kUpdateVectorGraph, 4)           \
  X(kInsertVectorInfo, 5)            \
  X(kSelectVectorName, 6)            \
  X(kDeleteVectorID, 7)              \
  X(kSelectVectorBz, 8)              \
  X(kSelectAllInfo_VectorID, 9)      \
  X(kUpdateVectorInfo, 10)

class KT_EXPORT CAccessSysData_VectorGraphTable : public CAccessSysDataTable {
 public:
  KT_STATEMENTS(CAccessSysData_VectorGraphTable, KT_VECTORGRAPH_STATEMENTS)
  static std::wstring GetSQL(int n) { return PublishedSql(n); }

  // The statements by number and text. Statement 1 is a format pattern: the
  // id goes in as a decimal number ("%d").
  struct KT_EXPORT SQLInfo {
    static constexpr int m_iSelectVectorInfo_Sql = kSelectVectorInfo;
    static constexpr int m_iSelectAllRowVectorInfo_Sql = kSelectAllRowVectorInfo;
    static constexpr int m_iSelectVectorGraph_Sql = kSelectVectorGraph;
    static constexpr int m_iUpdateVectorGraph_Sql = kUpdateVectorGraph;
    static constexpr int m_iInsertVectorInfo_Sql = kInsertVectorInfo;
    static constexpr int m_iSelectVectorName_Sql = kSelectVectorName;
    static constexpr int m_iDeleteVectorID_Sql = kDeleteVectorID;
    static constexpr int m_iSelectVectorBz_Sql = kSelectVectorBz;
    static constexpr int m_iSelectAllInfo_VectorID_Sql = kSelectAllInfo_VectorID;
    static constexpr int m_iUpdateVectorInfo_Sql = kUpdateVectorInfo;
    static const std::wstring& m_strSelectVectorInfo_Sql() { return Sql(kSelectVectorInfo); }
    static const std::wstring& m_strSelectAllRowVectorInfo_Sql() { return Sql(kSelectAllRowVectorInfo); }
    static const std::wstring& m_strSelectVectorGraph_Sql() { return Sql(kSelectVectorGraph); }
    static const std::wstring& m_strUpdateVectorGraph_Sql() { return Sql(kUpdateVectorGraph); }
    static const std::wstring& m_strInsertVectorInfo_Sql() { return Sql(kInsertVectorInfo); }
    static const std::wstring& m_strSelectVectorName_Sql() { return Sql(kSelectVectorName); }
    static const std::wstring& m_strDeleteVectorID_Sql() { return Sql(kDeleteVectorID); }
    static const std::wstring& m_strSelectVectorBz_Sql() { return Sql(kSelectVectorBz); }
    static const std::wstring& m_strSelectAllInfo_VectorID_Sql() { return Sql(kSelectAllInfo_VectorID); }
    static const std::wstring& m_strUpdateVectorInfo_Sql() { return Sql(kUpdateVectorInfo); }
  };

  CAccessSysData_VectorGraphTable();
  ~CAccessSysData_VectorGraphTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }

  // Buffers handed out are new[] copies the caller frees with delete[]; the
  // ones handed in stay the caller's. Reads answer 1 with a row, else 0 and
  // leave their outputs untouched.
  int GetVectorGraph_VectorID(int id, void*& buffer, long& length);
  // 1 when a row took the drawing; 0 when no row has the id.
  int SetVectorGraph_VectorID(int id, void* buffer, long length);
  int GetVectorName_VectorID(int id, CString& name);
  int GetVectorBz_VectorID(int id, CString& bz);
  // 1 when the delete ran, also when no row had the id.
  int DeleteVector_VectorID(int id);
  // Cursors handed over belong to the caller, who steps and deletes them.
  int GetTableCtrl_VectorID(int id, CKTSQLTableCtrl*& cursor);
  int GetAllRow_TableCtrl(CKTSQLTableCtrl*& cursor);
  // The entity-info blob of a diagram (one row at most, column 0); a project
  // id is read from the project's table.
  int GetVectorDrawInfo_Table(int id, CKTSQLTableCtrl*& cursor);

  // Every row, attached to the connection so that SaveDataSet writes it back;
  // null when it cannot be read. The caller owns it.
  CSysVectorGraphTable* GetDataSet();
  int SaveDataSet(CSQLDataSet* dataSet);
};
