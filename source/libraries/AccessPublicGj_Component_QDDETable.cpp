/*
 * Stores and compares the text key that tells which bill and quota settings a public component was
 * saved with. GetProjectQDDEKey builds the key from the settings of the open project; the short
 * InsertCom_QDDE stores it and CheckIsSameQDDE compares it with the stored one. Both writing and
 * comparing go through GetQDDE_ComID, which finds the row by component id.
 */
#include "AccessPublicGj_Component_QDDETable.h"

#include <memory>

#include "AccessProject_ProjectInfoTable.h"
#include "SQLConst.h"

IMPLEMENT_DYNCREATE(CPublic_Component_QDDETable, CSQLDataSet)

namespace {
using Field = CPublic_Component_QDDETable::CFieldInfo;
}  // namespace

CAccessPublicGj_Component_QDDETable::CAccessPublicGj_Component_QDDETable() {
  m_pConnect = Connection(CKtDataBase::DB_PublicGj);
  TryUpdateTableField();
}

CAccessPublicGj_Component_QDDETable::~CAccessPublicGj_Component_QDDETable() = default;

std::wstring CAccessPublicGj_Component_QDDETable::BuildSql(int n) {
  switch (n) {
    case kSelectQDDE_ComID:
      return (CString(SQLConst::Select) + Field::com_qdde + SQLConst::From + Field::table_name + SQLConst::Where +
              Field::comid + L"=?")
          .str();
    case kDeleteInfo_ComID:
      return (CString(SQLConst::Delete) + SQLConst::From + Field::table_name + SQLConst::Where + Field::comid + L"=?")
          .str();
    case kUpdataQDDE_ComID:
      return (CString(SQLConst::Update) + Field::table_name + SQLConst::Set + Field::com_qdde + L"=?" +
              SQLConst::Where + Field::comid + L"=?")
          .str();
    default:
      return std::wstring();
  }
}

int CAccessPublicGj_Component_QDDETable::GetQDDE_ComID(int comId, CString& key) {
  auto cursor = OpenCursor(Sql(kSelectQDDE_ComID));
  // The tests run in this order: the id must be bound before the first step, and no row means no
  // key.
  if (!cursor || !cursor->BindAsInterger(1, comId) || !cursor->TableNextRow()) return 0;
  // Read into a local first, so that the caller's key changes only on success.
  CString stored;
  if (!cursor->GetAsString(0, stored)) return 0;
  key = stored;
  return 1;
}

int CAccessPublicGj_Component_QDDETable::DelSysComponent(int comId) {
  auto cursor = OpenCursor(Sql(kDeleteInfo_ComID));
  if (!cursor || !cursor->BindAsInterger(1, comId)) return 0;
  return cursor->Update() ? 1 : 0;
}

int CAccessPublicGj_Component_QDDETable::InsertCom_QDDE(int comId, CString key) {
  // The read that chooses between update and insert belongs to the write.
  return InTransaction([&] {
    CString stored;
    if (GetQDDE_ComID(comId, stored)) {
      auto cursor = OpenCursor(Sql(kUpdataQDDE_ComID));
      // Parameters follow their place in the update text: the new key in the set part is 1, the id
      // in the where part is 2.
      if (!cursor || !cursor->BindAsString(1, key) || !cursor->BindAsInterger(2, comId)) return 0;
      return cursor->Update() ? 1 : 0;
    }
    auto row = std::make_unique<CPublic_Component_QDDETable>();
    row->InitFieldStr();
    // The new set is tied to the connection before the row is added, since DoSqlUpdate takes no
    // connection of its own.
    m_pConnect->RegSQLCtrl(row.get());
    const int r = row->InsertRow(0);
    row->SetAsInteger(Field::comid_Idx, r, comId);
    row->SetAsString(Field::com_qdde_Idx, r, key);
    return row->DoSqlUpdate() ? 1 : 0;
  });
}

// The key is taken at the time of the call, so a later change of the project settings does not
// reach the stored row.
int CAccessPublicGj_Component_QDDETable::InsertCom_QDDE(int comId) { return InsertCom_QDDE(comId, GetProjectQDDEKey()); }

int CAccessPublicGj_Component_QDDETable::CheckIsSameQDDE(int comId) {
  CString stored;
  // Without this return a component with no stored key would be compared as empty text.
  if (!GetQDDE_ComID(comId, stored)) return 0;
  return stored == GetProjectQDDEKey() ? 1 : 0;
}

CString CAccessPublicGj_Component_QDDETable::GetProjectQDDEKey() {
  CAccessProject_ProjectInfoTable settings;
  CString qdName, qdRule, deName, deRule;
  settings.GetProjectQDBaseName(qdName);
  settings.GetProjectQDRuleFileName(qdRule);
  settings.GetProjectDEBaseName(deName);
  settings.GetProjectDERuleFileName(deRule);
  const CString bar(SQLConst::Bar);
  // The bars are written even around empty pieces, so a piece keeps its position: A, B, nothing
  // and D give A|B||D.
  return qdName + bar + qdRule + bar + deName + bar + deRule;
}
