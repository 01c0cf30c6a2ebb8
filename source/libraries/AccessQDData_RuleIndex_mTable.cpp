/*
 * Answers questions about the rule index that links bill tree nodes to bill ids, component types
 * and variables. Queries by node pass through FirstRowOfNode, and GetNodeID goes the other way,
 * from bill id to node, so where several rules match, the first row returned decides. Lists packed
 * into one text field are split here: component types by IsIn, variables by VariablesOf, which
 * serves both a library row and a rule set the caller already holds.
 */
#include "AccessQDData_RuleIndex_mTable.h"

#include <memory>

#include "KtMfcFun.h"
#include "KtParmListDataSets.h"
#include "LibrarySql.h"
#include "SQLConst.h"
#include "UIDataSetSearch.h"

IMPLEMENT_DYNCREATE(CQDRuleIndex_mTable, CSQLDataSet)

namespace {

using Field = CQDRuleIndex_mTable::CFieldInfo;
using library_detail::EqualsParam;
using library_detail::HandOver;
using library_detail::SelectAllWhereSql;

// One name and value row per "value|name" piece of the ";" list; pieces of
// any other shape are skipped.
NDataModelDataSet* VariablesOf(const CString& variables) {
  std::unique_ptr<NDataModelDataSet> set(CNameValue_Com::GetDataSet());
  if (!set) return nullptr;
  CStringArray pieces;
  KtMfc::Fun::SplitCString(variables, pieces, L';');
  for (int i = 0; i < pieces.GetSize(); ++i) {
    CStringArray parts;
    KtMfc::Fun::SplitCString(pieces.GetAt(i), parts, CString(SQLConst::Bar));
    // For "3|H;bad;2|B" the pieces give H with value 3 and B with value 2; "bad" splits into a
    // single part and is skipped.
    if (parts.GetSize() != 2) continue;
    const int row = set->InsertRow(0);
    // The stored order is value first, so part 1 is the name and part 0 the value.
    set->SetAsString(CNameValue_Com::name, row, parts.GetAt(1));
    set->SetAsString(CNameValue_Com::value, row, parts.GetAt(0));
  }
  return set.release();
}

}  // namespace

CAccessQDData_RuleIndex_mTable::CAccessQDData_RuleIndex_mTable() {
  m_pConnect = Connection(CKtDataBase::DB_QDData);
  TryUpdateTableField();
}

CAccessQDData_RuleIndex_mTable::~CAccessQDData_RuleIndex_mTable() = default;

std::wstring CAccessQDData_RuleIndex_mTable::BuildSql(int n) {
  switch (n) {
    case kSelectAllById:
      // The condition is empty because this select takes no parameter; the sort gives GetDataSet
      // its ascending ids.
      return SelectAllWhereSql<CQDRuleIndex_mTable>(CString()) + SQLConst::OrderBy + Field::id.str();
    case kSelectByNodeId:
      return SelectAllWhereSql<CQDRuleIndex_mTable>(EqualsParam(Field::nodeid));
    case kSelectByQdId:
      return SelectAllWhereSql<CQDRuleIndex_mTable>(EqualsParam(Field::qdid));
    default:
      return std::wstring();
  }
}

CQDRuleIndex_mTable* CAccessQDData_RuleIndex_mTable::GetDataSet() {
  if (!m_pConnect) return nullptr;
  auto set = std::make_unique<CQDRuleIndex_mTable>();
  set->InitFieldStr();
  // Run directly on the connection so that the sorted select is used; on failure the set is freed
  // on return.
  if (!m_pConnect->GetDataSet(CString(Sql(kSelectAllById)), set.get())) return nullptr;
  return set.release();
}

CQDRuleIndex_mTable* CAccessQDData_RuleIndex_mTable::GetEmptyDataSet() {
  return EmptyDataSet<CQDRuleIndex_mTable>(false, false);
}

int CAccessQDData_RuleIndex_mTable::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

int CAccessQDData_RuleIndex_mTable::GetTableCtrl_NodeID(const CString& nodeId, CKTSQLTableCtrl*& ctrl) {
  ctrl = nullptr;
  auto cursor = OpenCursor(Sql(kSelectByNodeId));
  if (!cursor || !cursor->BindAsString(1, nodeId)) return 0;
  return HandOver(std::move(cursor), ctrl);
}

int CAccessQDData_RuleIndex_mTable::GetTableCtrl_QDID(const CString& qdId, CKTSQLTableCtrl*& ctrl) {
  ctrl = nullptr;
  auto cursor = OpenCursor(Sql(kSelectByQdId));
  if (!cursor || !cursor->BindAsString(1, qdId)) return 0;
  return HandOver(std::move(cursor), ctrl);
}

// The cursor comes back already standing on the row, so callers read fields at once; another
// TableNextRow would move them off the first rule.
std::unique_ptr<CKTSQLTableCtrl> CAccessQDData_RuleIndex_mTable::FirstRowOfNode(const CString& nodeId) {
  CKTSQLTableCtrl* raw = nullptr;
  GetTableCtrl_NodeID(nodeId, raw);
  std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (!cursor || !cursor->TableNextRow()) return nullptr;
  return cursor;
}

CString CAccessQDData_RuleIndex_mTable::GetNodeID(const CString& qdId) {
  if (qdId.IsEmpty()) return m_strCusNodeID;
  CKTSQLTableCtrl* raw = nullptr;
  GetTableCtrl_QDID(qdId, raw);
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  CString nodeId;
  // The cursor has no current row until it is stepped, so TableNextRow must precede the field
  // read. A failed read counts as an unknown bill id.
  if (!cursor || !cursor->TableNextRow() || !cursor->GetAsString(Field::nodeid, nodeId)) return m_strCusNodeID;
  return nodeId;
}

int CAccessQDData_RuleIndex_mTable::GetQdInfo(const CString& nodeId, CString& qdId, CString& qdName, CString& unit) {
  const auto cursor = FirstRowOfNode(nodeId);
  CString id, name, unitText;
  // Reading into locals first means the caller's three outputs change together or not at all.
  if (!cursor || !cursor->GetAsString(Field::qdid, id) || !cursor->GetAsString(Field::nodename, name) ||
      !cursor->GetAsString(Field::unit, unitText)) {
    return 0;
  }
  qdId = id;
  qdName = GetQdName(name);
  unit = unitText;
  return 1;
}

CString CAccessQDData_RuleIndex_mTable::GetQdName(const CString& nodeName) {
  // Only the first blank separates number from name: "0101 Site levelling" gives "Site levelling".
  // Trimming comes afterwards, so a leading blank counts as the separator and " 0101 Wall" gives
  // "0101 Wall".
  const int blank = nodeName.Find(L' ');
  CString name = blank < 0 ? nodeName : nodeName.Mid(blank + 1);
  name.Trim();
  return name;
}

int CAccessQDData_RuleIndex_mTable::IsIn(CString nodeId, CString comType) {
  const auto cursor = FirstRowOfNode(nodeId);
  CString types;
  if (!cursor || !cursor->GetAsString(Field::comtype, types)) return 0;
  CStringArray entries;
  KtMfc::Fun::SplitCString(types, entries, CString(SQLConst::Bar));
  for (int i = 0; i < entries.GetSize(); ++i) {
    // Whole entries are compared, so type "1" is not found in "12|3", where a plain text search
    // would match it.
    if (entries.GetAt(i) == comType) return 1;
  }
  return 0;
}

NDataModelDataSet* CAccessQDData_RuleIndex_mTable::GetVariableDataSet(const CString& nodeId) {
  const auto cursor = FirstRowOfNode(nodeId);
  CString variables;
  if (!cursor || !cursor->GetAsString(Field::variables, variables)) return nullptr;
  // An empty variables text gives a set without rows, not null; callers can thus tell a node
  // without variables from a node without a rule.
  return VariablesOf(variables);
}

NDataModelDataSet* CAccessQDData_RuleIndex_mTable::GetVariableDataSet(NDataModelDataSet* rules, const CString& nodeId) {
  if (!rules) return nullptr;
  const int row = UIFunction::FindString_DataSet(rules, Field::nodeid, nodeId, 1);
  // The search reports -1 when no row of the held set carries the node; no query is made in this
  // overload.
  if (row == -1) return nullptr;
  return VariablesOf(rules->GetAsString(Field::variables, row));
}
