// The project's own tree of bill (qd) and quota (de) entries
// ("qddecustomize"), created when a project lacks it. Two reserved rows carry
// library names: qdde_id -1 the bill library's, -2 the quota library's.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "CString.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "TableSchema.h"

#define KT_QDDECUSTOMIZE_COLUMNS(X)                             \
  X(qdde_index, "qdde_index", FieldType_Text, 0, 0)             \
  X(qdde_id, "qdde_id", FieldType_Integer, 0, KtColumn_Key)     \
  X(qdde_parent, "qdde_parent", FieldType_Text, 0, 0)           \
  X(qdde_level, "qdde_level", FieldType_Text, 0, 0)             \
  X(qdde_node, "qdde_node", FieldType_Text, 0, 0)               \
  X(qdde_attr, "qdde_attr", FieldType_Text, 0, 0)               \
  X(qdde_att_content, "qdde_att_content", FieldType_Text, 0, 0) \
  X(qdde_code, "qdde_code", FieldType_Text, 0, 0)               \
  X(qdde_name, "qdde_name", FieldType_Text, 0, 0)               \
  X(qdde_unit, "qdde_unit", FieldType_Text, 0, 0)               \
  X(qdde_add, "qdde_add", FieldType_Text, 0, 0)

// No run-time class of its own: it reports the base's class.
class KT_EXPORT CProject_QddeCustomizeTable : public CSQLDataSet {
 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"qddecustomize"};
    KT_COLUMNS(KT_QDDECUSTOMIZE_COLUMNS, _Idx)
    // The reserved rows: "-1" the bill library, "-2" the quota library.
    static inline const CString m_strQdId{L"-1"};
    static inline const CString m_strDeId{L"-2"};
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

// Every statement is run but none is published.
#define KT_QDDECUSTOMIZE_STATEMENTS(X) \
  X(kSelectAddedCode, -4)              \
  X(kSelectReservedRow, -3)            \
  X(kDeleteAll, -2)                    \
  X(kSelectNode, -1)

// Every data set handed out is attached to the connection, so it writes
// itself back; the accessor has no save of its own.
class KT_EXPORT CAccessProject_QddeCustomizeTable : public CKTVQAccessTable {
 public:
  // Creates the table when the project lacks it.
  CAccessProject_QddeCustomizeTable();
  ~CAccessProject_QddeCustomizeTable() override;

  int TryUpdateTableField() override { return 1; }
  // No published statements: every number gives empty text.
  KT_STATEMENTS(CAccessProject_QddeCustomizeTable, KT_QDDECUSTOMIZE_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  CSQLDataSet* GetDataSet();
  CSQLDataSet* GetEmptyDataSet();
  // The rows of the node; null when the select fails.
  CSQLDataSet* GetDataSet(const CString& node);
  // The largest qdde_id in the output (0 for an empty tree); 1, or 0 without
  // connection.
  int GetMaxID(int& maxId);
  int DeleteAllRow();
  // 1 when a row of the node exists.
  int HasNodeId(const CString& node);
  // The names in the reserved rows; empty text without the row.
  CString GetQdBaseName();
  CString GetDeBaseName();
  // 1 when the level-1 row of the bill code is marked as added ("1"); 0
  // without such a row. 1 when the tree cannot be read at all.
  int IsAddQdId(const CString& qdCode);

 private:
  CString GetBaseName(const CString& reservedId);
};
