// The project's own tree of bill (qd) and quota (de) entries
// ("qddecustomize"), created when a project lacks it. Two reserved rows carry
// library names: qdde_id -1 the bill library's, -2 the quota library's.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "CString.h"
#include "KTVQAccessTable.h"

// No run-time class of its own: it reports the base's class.
class CProject_QddeCustomizeTable : public CSQLDataSet {
 public:
  struct CFieldInfo {
    static const CString table_name;
    static const CString qdde_index;
    static const CString qdde_id;
    static const CString qdde_parent;
    static const CString qdde_level;
    static const CString qdde_node;
    static const CString qdde_attr;
    static const CString qdde_att_content;
    static const CString qdde_code;
    static const CString qdde_name;
    static const CString qdde_unit;
    static const CString qdde_add;
    // The reserved rows: "-1" the bill library, "-2" the quota library.
    static const CString m_strQdId;
    static const CString m_strDeId;
  };

  int InitFieldStr() override;
};

// Every data set handed out is attached to the connection, so it writes
// itself back; the accessor has no save of its own.
class CAccessProject_QddeCustomizeTable : public CKTVQAccessTable {
 public:
  // Creates the table when the project lacks it.
  CAccessProject_QddeCustomizeTable();
  ~CAccessProject_QddeCustomizeTable() override;

  int TryUpdateTableField() override { return 1; }
  // No cached statements: every number gives empty text.
  static std::wstring GetSql(int n);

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
