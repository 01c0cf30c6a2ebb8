/*
 * Keeps the project's customized tree of entries, read whole, by node, or as single facts such as
 * a library name or an added mark. The constructor connects and creates the table if needed, so
 * the later statements have something to run on. Queries share the select builder SelectWhere and
 * differ only in their condition; values are either bound to a ? or formatted into the text.
 */
#include "AccessProject_QddeCustomizeTable.h"

#include <memory>

#include "SQLConst.h"
#include "ktcommon.h"

// ---- CAccessProject_QddeCustomizeTable

namespace {

using TreeField = CProject_QddeCustomizeTable::CFieldInfo;

// The select of every column with the condition.
std::wstring SelectWhere(const CString& where) {
  CProject_QddeCustomizeTable schema;
  schema.InitFieldStr();
  schema.SetWhere(where);
  std::wstring sql;
  CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, &schema, sql);
  return sql;
}

}  // namespace

CAccessProject_QddeCustomizeTable::CAccessProject_QddeCustomizeTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
  CreateTableIfMissing<CProject_QddeCustomizeTable>();
}

CAccessProject_QddeCustomizeTable::~CAccessProject_QddeCustomizeTable() = default;

std::wstring CAccessProject_QddeCustomizeTable::BuildSql(int n) {
  switch (n) {
    case kSelectAddedCode:
      // The level is compared with a quoted 1 because qdde_level is a text column.
      return SelectWhere(TreeField::qdde_code + L"=?" + SQLConst::And + TreeField::qdde_level + L"=" +
                         SQLConst::Quote + SQLConst::One + SQLConst::Quote);
    case kSelectReservedRow:
      // The reserved id ("%s") is one of the constants m_strQdId, m_strDeId.
      return SelectWhere(TreeField::qdde_id + L"=" + SQLConst::TextFormat);
    case kDeleteAll:
      return (CString(SQLConst::Delete) + SQLConst::From + TreeField::table_name).str();
    case kSelectNode:
      return SelectWhere(TreeField::qdde_node + L"=?");
    default:
      return std::wstring();
  }
}

CSQLDataSet* CAccessProject_QddeCustomizeTable::GetDataSet() {
  return GetDataSetBySelect<CProject_QddeCustomizeTable>();
}

CSQLDataSet* CAccessProject_QddeCustomizeTable::GetEmptyDataSet() {
  return EmptyDataSet<CProject_QddeCustomizeTable>(true, true);
}

// Opening the cursor also proves there is a connection, so m_pConnect is used below without a
// further test.
CSQLDataSet* CAccessProject_QddeCustomizeTable::GetDataSet(const CString& node) {
  auto cursor = OpenCursor(Sql(kSelectNode));
  if (!cursor) return nullptr;
  cursor->BindAsString(1, node);
  auto dataSet = std::make_unique<CProject_QddeCustomizeTable>();
  dataSet->InitFieldStr();
  m_pConnect->RegSQLCtrl(dataSet.get());
  if (!cursor->GetDataSet(dataSet.get())) return nullptr;
  return dataSet.release();
}

// The output is cleared first and the result of the query is not passed on: 1 means only that a
// connection existed. With ids -2, -1 and 7 the output is 7.
int CAccessProject_QddeCustomizeTable::GetMaxID(int& maxId) {
  maxId = 0;
  if (!m_pConnect) return 0;
  m_pConnect->GetTable_ColMaxValue(TreeField::qdde_id, TreeField::table_name, maxId);
  return 1;
}

int CAccessProject_QddeCustomizeTable::DeleteAllRow() {
  if (!m_pConnect) return 0;
  return m_pConnect->ExecuteSQL(CString(Sql(kDeleteAll))) ? 1 : 0;
}

// Fetching one row is enough to answer; the rest of the node is not read.
int CAccessProject_QddeCustomizeTable::HasNodeId(const CString& node) {
  auto cursor = OpenCursor(Sql(kSelectNode));
  if (!cursor) return 0;
  cursor->BindAsString(1, node);
  return cursor->TableNextRow() ? 1 : 0;
}

CString CAccessProject_QddeCustomizeTable::GetBaseName(const CString& reservedId) {
  CString name;
  CString sql;
  // The id goes in as plain text without quotes, since qdde_id is an integer column: "-1" gives
  // the condition qdde_id=-1.
  ktcommon::format(sql, Sql(kSelectReservedRow), reservedId);
  auto cursor = OpenCursor(sql);
  if (cursor && cursor->TableNextRow()) cursor->GetAsString(TreeField::qdde_name, name);
  return name;
}

CString CAccessProject_QddeCustomizeTable::GetQdBaseName() { return GetBaseName(TreeField::m_strQdId); }

CString CAccessProject_QddeCustomizeTable::GetDeBaseName() { return GetBaseName(TreeField::m_strDeId); }

int CAccessProject_QddeCustomizeTable::IsAddQdId(const CString& qdCode) {
  auto cursor = OpenCursor(Sql(kSelectAddedCode));
  // An unreadable tree counts as added, whereas a readable one without the code gives 0 below.
  if (!cursor) return 1;
  cursor->BindAsString(1, qdCode);
  if (!cursor->TableNextRow()) return 0;
  CString added;
  cursor->GetAsString(TreeField::qdde_add, added);
  return added == L"1" ? 1 : 0;
}
