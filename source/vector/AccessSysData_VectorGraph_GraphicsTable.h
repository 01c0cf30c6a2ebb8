// Table "vectorgraphgraphics": the rebar diagrams, one row per diagram with
// its drawing and the bytes of the diagram's own rebar. The system, the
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

#define KT_VECTORGRAPHGRAPHICS_COLUMNS(X)                         \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)                 \
  X(comtype, "comtype", FieldType_Integer, 0, 0)                  \
  X(VectorIndex, "vectorindex", FieldType_Integer, 0, 0)          \
  X(VectorGraphName, "vectorgraphname", FieldType_Text, 0, 0)     \
  X(VectorGraph, "vectorgraph", FieldType_Text, 0, KtColumn_Blob) \
  X(GangJinVector, "gangjinvector", FieldType_Text, 0, KtColumn_Blob)

class KT_EXPORT CSysVectorGraph_GraphicsTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysVectorGraph_GraphicsTable)

 public:
  CSysVectorGraph_GraphicsTable();
  ~CSysVectorGraph_GraphicsTable() override;

  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"vectorgraphgraphics"};
    // id_Idx 0, comtype_Idx 1, VectorIndex_Idx 2, VectorGraphName_Idx 3,
    // VectorGraph_Idx 4, GangJinVector_Idx 5.
    KT_COLUMNS(KT_VECTORGRAPHGRAPHICS_COLUMNS, _Idx)
    // The rebar-drawing library's column; no field of this table.
    static inline const CString VectorGraphType{L"vectorgraphtype"};
    enum : int { VectorGraphType_Idx = -1 };
  };
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

// The select of every row is run but not published.
#define KT_VECTORGRAPHGRAPHICS_STATEMENTS(X) \
  X(kSelectAll, -1)                          \
  X(kSelectVectorGraph, 1)                   \
  X(kUpdateVectorGraph, 2)                   \
  X(kInsert, 3)                              \
  X(kSelectVectorName, 4)                    \
  X(kDeleteVectorID, 5)                      \
  X(kSelectGangJinVector, 6)                 \
  X(kUpdateGangJinVector, 7)                 \
  X(kSelectAllInfo_VectorID, 8)

class KT_EXPORT CAccessSysData_VectorGraph_GraphicsTable : public CAccessSysDataTable {
 public:
  KT_STATEMENTS(CAccessSysData_VectorGraph_GraphicsTable, KT_VECTORGRAPHGRAPHICS_STATEMENTS)
  static std::wstring GetSQL(int n) { return PublishedSql(n); }

  CAccessSysData_VectorGraph_GraphicsTable();
  ~CAccessSysData_VectorGraph_GraphicsTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }

  // Buffers handed out are new[] copies the caller frees with delete[]; the
  // ones handed in stay the caller's. Reads answer 1 with a row, else 0 and
  // leave their outputs untouched; writes 1 when a row took the bytes.
  int GetVectorGraph_VectorID(int id, void*& buffer, long& length);
  int SetVectorGraph_VectorID(int id, void* buffer, long length);
  int GetVectorName_VectorID(int id, CString& name);
  // 1 when the delete ran, also when no row had the id.
  int DeleteVector_VectorID(int id);
  int GetOwnGangJinVector_VectorID(int id, void*& buffer, long& length);
  int SetOwnGangJinVector_VectorID(int id, void* buffer, long length);
  // The cursor belongs to the caller, who steps and deletes it.
  int GetAllRow_TableCtrl(CKTSQLTableCtrl*& cursor);

  // Every row, attached to the connection; null when it cannot be read.
  CSysVectorGraph_GraphicsTable* GetDataSet();
};
