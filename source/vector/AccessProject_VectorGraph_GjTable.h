// Table "vectorgraph_gj" of the project: rebar drawings keyed by id and
// drawing type. The schema is there for the host to create by name; no
// statement of the library reads the table.
#pragma once

#include "CSQLDataSet.h"
#include "CString.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"

class KT_EXPORT CVectorGraph_GjTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CVectorGraph_GjTable)

 public:
  CVectorGraph_GjTable();
  ~CVectorGraph_GjTable() override;

  struct KT_EXPORT CFieldInfo {
    static inline const CString m_table_name{L"vectorgraph_gj"};
    static inline const CString m_id{L"id"};
    static inline const CString m_vectorgraphtype{L"vectorgraphtype"};
    static inline const CString m_vectorgraphname{L"vectorgraphname"};
    static inline const CString m_vectorgraph{L"vectorgraph"};
  };

  // id, vectorgraphtype, vectorgraphname and the blob vectorgraph; the key is
  // the pair (id, vectorgraphtype).
  int InitFieldStr() override;
};

// The project's accessor of the table binds the project and offers nothing
// more; it is internal.
class CAccessProject_VectorGraph_GjTable : public CKTVQAccessTable {
 public:
  CAccessProject_VectorGraph_GjTable();
  ~CAccessProject_VectorGraph_GjTable() override;

  int TryUpdateTableField() override { return 1; }
};
