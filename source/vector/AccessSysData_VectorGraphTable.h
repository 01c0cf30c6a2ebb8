// The component diagrams ("vectorgraph"): one row per diagram of a component
// type, with its drawing bytes, its entity-info archive (CKTVectorEntityInfo)
// and a note. The system database holds the library diagrams, ids up to
// 10000000; the project and the public component library keep their own
// diagrams in a table of the same schema, with ids above it. The statement
// texts are shared by the accessors of every database.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "CString.h"
#include "KTSQLTableCtrl.h"
#include "KtExport.h"
#include "SysDataTable.h"
#include "TableSchema.h"

#define KT_VECTORGRAPH_COLUMNS(X)                                        \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)                        \
  X(comtype, "comtype", FieldType_Integer, 0, 0)                         \
  X(VectorIndex, "vectorindex", FieldType_Integer, 0, 0)                 \
  X(VectorGraphName, "vectorgraphname", FieldType_Text, 0, 0)            \
  X(VectorGraph, "vectorgraph", FieldType_Text, 0, KtColumn_Blob)        \
  X(VectorInfo, "vectorinfo", FieldType_Text, 0, KtColumn_Blob)          \
  X(Bz, "bz", FieldType_Text, 0, 0)

class KT_EXPORT CSysVectorGraphTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysVectorGraphTable)

 public:
  CSysVectorGraphTable();
  ~CSysVectorGraphTable() override;

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }

  // Names and positions (id_Idx 0 to Bz_Idx 6), valid from load. The two
  // names of the rebar-diagram tables that this table lacks have no position.
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"vectorgraph"};
    KT_COLUMNS(KT_VECTORGRAPH_COLUMNS, _Idx)
    static inline const CString VectorGraphType{L"vectorgraphtype"};
    static inline const CString GangJinVector{L"gangjinvector"};
    static constexpr int VectorGraphType_Idx = -1;
    static constexpr int GangJinVector_Idx = -1;
  };
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };
};

// 1 the entity-info archive of a diagram ("%d" the id).
#define KT_SYS_VECTORGRAPH_STATEMENTS(X) X(kSelectVectorInfo, 1)

class KT_EXPORT CAccessSysData_VectorGraphTable : public CAccessSysDataTable {
 public:
  CAccessSysData_VectorGraphTable();
  ~CAccessSysData_VectorGraphTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  KT_STATEMENTS(CAccessSysData_VectorGraphTable, KT_SYS_VECTORGRAPH_STATEMENTS)
  static std::wstring GetSQL(int n) { return PublishedSql(n); }

  struct KT_EXPORT SQLInfo {
    static constexpr int m_iSelectVectorInfo_Sql = kSelectVectorInfo;
    static const std::wstring& m_strSelectVectorInfo_Sql() { return Sql(kSelectVectorInfo); }
  };

  // A cursor (the caller's, at most one row, column 0 the entity-info blob)
  // on the diagram's archive: here for a library id, in the project for an
  // id of 10000000 or more. 1, or 0 with the cursor null when the statement
  // cannot be prepared.
  int GetVectorDrawInfo_Table(int id, CKTSQLTableCtrl*& cursor);
};
