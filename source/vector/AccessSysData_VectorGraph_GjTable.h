// Table "vectorgraph_gj" of the system database: a library of rebar drawings
// keyed by id, each with its drawing type.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "CString.h"
#include "KtExport.h"
#include "SysDataTable.h"
#include "TableSchema.h"

class CSQLDataSet;

#define KT_VECTORGRAPH_GJ_COLUMNS(X)                             \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)                \
  X(VectorGraphType, "vectorgraphtype", FieldType_Integer, 0, 0) \
  X(VectorGraphName, "vectorgraphname", FieldType_Text, 0, 0)    \
  X(VectorGraph, "vectorgraph", FieldType_Text, 0, KtColumn_Blob)

class KT_EXPORT CSysVectorGraph_GjTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysVectorGraph_GjTable)

 public:
  CSysVectorGraph_GjTable();
  ~CSysVectorGraph_GjTable() override;

  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"vectorgraph_gj"};
    // id_Idx 0, VectorGraphType_Idx 1, VectorGraphName_Idx 2, VectorGraph_Idx 3.
    KT_COLUMNS(KT_VECTORGRAPH_GJ_COLUMNS, _Idx)
    // The component-diagram table's other names; no field of this table.
    static inline const CString VectorIndex{L"vectorindex"};
    static inline const CString comtype{L"comtype"};
    static inline const CString Bz{L"bz"};
    static inline const CString VectorInfo{L"vectorinfo"};
    static inline const CString GangJinVector{L"gangjinvector"};
    enum : int { VectorIndex_Idx = -1, comtype_Idx = -1, Bz_Idx = -1, VectorInfo_Idx = -1, GangJinVector_Idx = -1 };
  };
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_VECTORGRAPH_GJ_STATEMENTS(X) \
  X(kSelectAll, 0)                      \
  X(kSelectVectorGraph, 1)              \
  X(kSelectAllById, 2)

class KT_EXPORT CAccessSysData_VectorGraph_GjTable : public CAccessSysDataTable {
 public:
  // 0 every row, 1 the drawing of an id, 2 the row of an id.
  KT_STATEMENTS(CAccessSysData_VectorGraph_GjTable, KT_VECTORGRAPH_GJ_STATEMENTS)
  static std::wstring GetSql(int n) { return BuildSql(n); }

  CAccessSysData_VectorGraph_GjTable();
  ~CAccessSysData_VectorGraph_GjTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }

  // Every row, not attached to the connection; null without connection or
  // table. The caller owns it.
  CSysVectorGraph_GjTable* GetDataSet();
  // With a row: 1 and a new[] copy of the drawing the caller frees with
  // delete[]. Otherwise 0, outputs untouched. The type is not used.
  int GetVectorGraph(int id, unsigned char*& buffer, int& length);
  int GetVectorGraph(int id, int type, unsigned char*& buffer, int& length);
  // 1 and a new set (the caller owns it), attached to the connection, with
  // the row of the id or none; 0 when the row cannot be read.
  int GetDataSet_ID(int id, CSQLDataSet*& dataSet);
  // Replaces the drawing of the id: 1 when it was written; 0 when no row has
  // the id or the write fails. The buffer stays the caller's.
  int SetVectorData(int id, void* buffer, long length);
};

class KT_EXPORT CSysDataVectorGraphGjOpr {
 public:
  static int GetVectorGraph(int id, int type, unsigned char*& buffer, int& length);
  static int GetVectorGraph(int id, unsigned char*& buffer, int& length);
};
