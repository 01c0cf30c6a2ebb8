#include "AccessProject_QddeCustomizeTable.h"

#include <memory>

#include "SQLConst.h"

// ---- CProject_QddeCustomizeTable

const CString CProject_QddeCustomizeTable::CFieldInfo::table_name = L"qddecustomize";
const CString CProject_QddeCustomizeTable::CFieldInfo::qdde_index = L"qdde_index";
const CString CProject_QddeCustomizeTable::CFieldInfo::qdde_id = L"qdde_id";
const CString CProject_QddeCustomizeTable::CFieldInfo::qdde_parent = L"qdde_parent";
const CString CProject_QddeCustomizeTable::CFieldInfo::qdde_level = L"qdde_level";
const CString CProject_QddeCustomizeTable::CFieldInfo::qdde_node = L"qdde_node";
const CString CProject_QddeCustomizeTable::CFieldInfo::qdde_attr = L"qdde_attr";
const CString CProject_QddeCustomizeTable::CFieldInfo::qdde_att_content = L"qdde_att_content";
const CString CProject_QddeCustomizeTable::CFieldInfo::qdde_code = L"qdde_code";
const CString CProject_QddeCustomizeTable::CFieldInfo::qdde_name = L"qdde_name";
const CString CProject_QddeCustomizeTable::CFieldInfo::qdde_unit = L"qdde_unit";
const CString CProject_QddeCustomizeTable::CFieldInfo::qdde_add = L"qdde_add";
const CString CProject_QddeCustomizeTable::CFieldInfo::m_strQdId = L"-1";
const CString CProject_QddeCustomizeTable::CFieldInfo::m_strDeId = L"-2";

int CProject_QddeCustomizeTable::InitFieldStr() {
  AddField(CFieldInfo::qdde_index, FieldType_Text, 0);
  AddField(CFieldInfo::qdde_id, FieldType_Integer, 0);
  AddField(CFieldInfo::qdde_parent, FieldType_Text, 0);
  AddField(CFieldInfo::qdde_level, FieldType_Text, 0);
  AddField(CFieldInfo::qdde_node, FieldType_Text, 0);
  AddField(CFieldInfo::qdde_attr, FieldType_Text, 0);
  AddField(CFieldInfo::qdde_att_content, FieldType_Text, 0);
  AddField(CFieldInfo::qdde_code, FieldType_Text, 0);
  AddField(CFieldInfo::qdde_name, FieldType_Text, 0);
  AddField(CFieldInfo::qdde_unit, FieldType_Text, 0);
  AddField(CFieldInfo::qdde_add, FieldType_Text, 0);
  SetFieldPK(GetColNum(CFieldInfo::qdde_id), 1);
  SetTableName(CFieldInfo::table_name);
  return GetFieldCount();
}

// ---- CAccessProject_QddeCustomizeTable

namespace {

using TreeField = CProject_QddeCustomizeTable::CFieldInfo;

// The select of every column with the condition, built at the call.
CString SelectWhere(const CString& where) {
  CProject_QddeCustomizeTable schema;
  schema.InitFieldStr();
  schema.SetWhere(where);
  std::wstring sql;
  CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, &schema, sql);
  return CString(sql);
}

CString NodeSelect() { return SelectWhere(TreeField::qdde_node + L"=?"); }

}  // namespace

CAccessProject_QddeCustomizeTable::CAccessProject_QddeCustomizeTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
  CreateTableIfMissing<CProject_QddeCustomizeTable>();
}

CAccessProject_QddeCustomizeTable::~CAccessProject_QddeCustomizeTable() = default;

std::wstring CAccessProject_QddeCustomizeTable::GetSql(int) { return std::wstring(); }

CSQLDataSet* CAccessProject_QddeCustomizeTable::GetDataSet() {
  return GetDataSetBySelect<CProject_QddeCustomizeTable>();
}

CSQLDataSet* CAccessProject_QddeCustomizeTable::GetEmptyDataSet() {
  return EmptyDataSet<CProject_QddeCustomizeTable>(true, true);
}

CSQLDataSet* CAccessProject_QddeCustomizeTable::GetDataSet(const CString& node) {
  auto cursor = OpenCursor(NodeSelect());
  if (!cursor) return nullptr;
  cursor->BindAsString(1, node);
  auto dataSet = std::make_unique<CProject_QddeCustomizeTable>();
  dataSet->InitFieldStr();
  m_pConnect->RegSQLCtrl(dataSet.get());
  if (!cursor->GetDataSet(dataSet.get())) return nullptr;
  return dataSet.release();
}

int CAccessProject_QddeCustomizeTable::GetMaxID(int& maxId) {
  maxId = 0;
  if (!m_pConnect) return 0;
  m_pConnect->GetTable_ColMaxValue(TreeField::qdde_id, TreeField::table_name, maxId);
  return 1;
}

int CAccessProject_QddeCustomizeTable::DeleteAllRow() {
  if (!m_pConnect) return 0;
  return m_pConnect->ExecuteSQL(CString(SQLConst::Delete) + SQLConst::From + TreeField::table_name) ? 1 : 0;
}

int CAccessProject_QddeCustomizeTable::HasNodeId(const CString& node) {
  auto cursor = OpenCursor(NodeSelect());
  if (!cursor) return 0;
  cursor->BindAsString(1, node);
  return cursor->TableNextRow() ? 1 : 0;
}

CString CAccessProject_QddeCustomizeTable::GetBaseName(const CString& reservedId) {
  CString name;
  auto cursor = OpenCursor(SelectWhere(TreeField::qdde_id + L"=" + reservedId));
  if (cursor && cursor->TableNextRow()) cursor->GetAsString(TreeField::qdde_name, name);
  return name;
}

CString CAccessProject_QddeCustomizeTable::GetQdBaseName() { return GetBaseName(TreeField::m_strQdId); }

CString CAccessProject_QddeCustomizeTable::GetDeBaseName() { return GetBaseName(TreeField::m_strDeId); }

int CAccessProject_QddeCustomizeTable::IsAddQdId(const CString& qdCode) {
  auto cursor = OpenCursor(SelectWhere(TreeField::qdde_code + L"=?" + SQLConst::And + TreeField::qdde_level + L"=" +
                                       SQLConst::Quote + SQLConst::One + SQLConst::Quote));
  if (!cursor) return 1;
  cursor->BindAsString(1, qdCode);
  if (!cursor->TableNextRow()) return 0;
  CString added;
  cursor->GetAsString(TreeField::qdde_add, added);
  return added == L"1" ? 1 : 0;
}
