// Table "ruleindex_m" of the bill-of-quantities library: the rule index that
// ties the nodes of the bill tree to bill ids, component types and
// variables.
#pragma once

#include <memory>
#include <string>

#include "CSQLDataSet.h"
#include "CString.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "TableSchema.h"

class CKTSQLTableCtrl;

// nodename: a number, a blank and the bill name; comtype: component types
// joined by "|"; variables: value|name pairs joined by ";".
#define KT_QDRULEINDEX_COLUMNS(X)                 \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key) \
  X(nodeid, "nodeid", FieldType_Text, 0, 0)       \
  X(qdid, "qdid", FieldType_Text, 0, 0)           \
  X(nodename, "nodename", FieldType_Text, 0, 0)   \
  X(comtype, "comtype", FieldType_Text, 0, 0)     \
  X(unit, "unit", FieldType_Text, 0, 0)           \
  X(csxm, "csxm", FieldType_Integer, 0, 0)        \
  X(variables, "variables", FieldType_Text, 0, 0)

class KT_EXPORT CQDRuleIndex_mTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CQDRuleIndex_mTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"ruleindex_m"};
    // id_Idx 0 .. variables_Idx 7.
    KT_COLUMNS(KT_QDRULEINDEX_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_QDRULEINDEX_STATEMENTS(X) \
  X(kSelectAllById, -1)              \
  X(kSelectByNodeId, 1)              \
  X(kSelectByQdId, 2)

class KT_EXPORT CAccessQDData_RuleIndex_mTable : public CKTVQAccessTable {
 public:
  // The node of bills that are not in the tree.
  static inline const CString m_strCusNodeID{L"999999999"};
  // The branch of supplementary bills: its node ids and names.
  static inline const CString m_strAddQdNode1{L"10"};
  static inline const CString m_strAddQdNode2{L"1001"};
  static inline const CString m_strAddQdNode3{L"100101"};
  static inline const CString m_strAddQdNode4{L"100101001"};
  static inline const CString m_strAddQdNode4_1{L"100101002"};
  static inline const CString m_strQddQdNodeName{L"补充清单"};
  static inline const CString m_strQddQdNodeName4{L"补充清单(分部)"};
  static inline const CString m_strQddQdNodeName4_1{L"补充清单(措施)"};

  // Binds the bill library (null when it is not open).
  CAccessQDData_RuleIndex_mTable();
  ~CAccessQDData_RuleIndex_mTable() override;

  int TryUpdateTableField() override { return 1; }
  // 1 the select of every field of a node; 2 of a bill id.
  KT_STATEMENTS(CAccessQDData_RuleIndex_mTable, KT_QDRULEINDEX_STATEMENTS)
  static std::wstring GetSQL(int n) { return PublishedSql(n); }

  // Every row in ascending id, attached; null without the library or when
  // the read fails.
  CQDRuleIndex_mTable* GetDataSet();
  // A declared set without rows, not attached; needs no library.
  CQDRuleIndex_mTable* GetEmptyDataSet();
  int SaveDataSet(CSQLDataSet* dataSet);

  // Cursors handed over belong to the caller. 1, or 0 and a null cursor.
  int GetTableCtrl_NodeID(const CString& nodeId, CKTSQLTableCtrl*& ctrl);
  int GetTableCtrl_QDID(const CString& qdId, CKTSQLTableCtrl*& ctrl);

  // The node of the first rule row of the bill id; m_strCusNodeID for an
  // empty id (without reading), an id no row has, or no library.
  CString GetNodeID(const CString& qdId);
  // The bill id, bill name and unit of the node's first rule row: 1, or 0
  // with the outputs untouched.
  int GetQdInfo(const CString& nodeId, CString& qdId, CString& qdName, CString& unit);
  // The text after the first blank, trimmed; the whole text trimmed when it
  // has no blank.
  static CString GetQdName(const CString& nodeName);
  // 1 when the type is one whole entry of the node's "|" list of types.
  int IsIn(CString nodeId, CString comType);
  // The variables of the node's first rule row as a new name and value set
  // (one row per value|name pair, in order); null without a row.
  NDataModelDataSet* GetVariableDataSet(const CString& nodeId);
  // The same from a rule-index set the caller holds (its row of the node);
  // null when the set has none.
  NDataModelDataSet* GetVariableDataSet(NDataModelDataSet* rules, const CString& nodeId);

 private:
  // The node's first rule row, or null.
  std::unique_ptr<CKTSQLTableCtrl> FirstRowOfNode(const CString& nodeId);
};
