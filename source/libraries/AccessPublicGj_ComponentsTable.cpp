#include "AccessPublicGj_ComponentsTable.h"

#include <memory>

#include "AccessPublicGj_OwnGangjinVectorTable.h"
#include "KTSQLTableCtrl.h"
#include "LibrarySql.h"
#include "Project_ParmValueTable.h"
#include "Project_QDDE_Table.h"
#include "Project_VectorParmsTable.h"
#include "VQComponentManager.h"

namespace {
using Field = CProject_ComponentsTable::CFieldInfo;
using Project = CAccessProject_ComponentsTable;
using library_detail::HandOver;
}  // namespace

CAccessPublicGj_ComponentsTable::CAccessPublicGj_ComponentsTable() {
  m_pConnect = Connection(CKtDataBase::DB_PublicGj);
  TryUpdateTableField();
}

CAccessPublicGj_ComponentsTable::~CAccessPublicGj_ComponentsTable() = default;

CProject_ComponentsTable* CAccessPublicGj_ComponentsTable::GetDataSet() {
  return GetDataSetBySelect<CProject_ComponentsTable>();
}

int CAccessPublicGj_ComponentsTable::GetAllRow_TableCtrl(CKTSQLTableCtrl*& ctrl) {
  ctrl = nullptr;
  return HandOver(OpenCursor(CString(SelectAllSql<CProject_ComponentsTable>())), ctrl);
}

int CAccessPublicGj_ComponentsTable::GetTableCtrl_ComTypeComName(int comType, const CString& name,
                                                                CKTSQLTableCtrl*& ctrl) {
  ctrl = nullptr;
  auto cursor = OpenCursor(Project::Sql(Project::kSelectComID_ComTypeComNameFloor));
  if (!cursor || !cursor->BindAsInterger(1, comType) || !cursor->BindAsInterger(2, kNoFloor) ||
      !cursor->BindAsString(3, name)) {
    return 0;
  }
  return HandOver(std::move(cursor), ctrl);
}

int CAccessPublicGj_ComponentsTable::GetTableCtrl_ComID(int id, CKTSQLTableCtrl*& ctrl) {
  ctrl = nullptr;
  auto cursor = OpenCursor(Project::Sql(Project::kSelectAllInfo_ComID));
  if (!cursor || !cursor->BindAsInterger(1, id)) return 0;
  return HandOver(std::move(cursor), ctrl);
}

int CAccessPublicGj_ComponentsTable::CheckHasSameName(int comId, CString name) {
  const int comType = CVQComponentManager::Instance()->GetComType(comId);
  CKTSQLTableCtrl* raw = nullptr;
  GetTableCtrl_ComTypeComName(comType, name, raw);
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  return cursor ? cursor->TableNextRow() : 0;
}

int CAccessPublicGj_ComponentsTable::GetComType(int id, int& comType) {
  CKTSQLTableCtrl* raw = nullptr;
  GetTableCtrl_ComID(id, raw);
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  int type = 0;
  if (!cursor || !cursor->TableNextRow() || !cursor->GetAsInterger(Field::comtype, type)) return 0;
  comType = type;
  return 1;
}

template <typename Schema>
Schema* CAccessPublicGj_ComponentsTable::UnpackBlob(int id, const CString& column) {
  CKTSQLTableCtrl* raw = nullptr;
  GetTableCtrl_ComID(id, raw);
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (!cursor || !cursor->TableNextRow()) return nullptr;
  const BYTE* bytes = nullptr;
  int length = 0;
  if (!cursor->GetAsBlob(column, bytes, length)) return nullptr;
  auto set = std::make_unique<Schema>();
  set->InitFieldStr();
  // Bytes that do not unpack are no set: the caller would take an empty one
  // for the component's stored values.
  if (length > 0 && !set->Buffer2DataSet(bytes, length, 0)) return nullptr;
  return set.release();
}

CProject_QDDE_Table* CAccessPublicGj_ComponentsTable::GetQDDEDataSet(int id) {
  return UnpackBlob<CProject_QDDE_Table>(id, Field::qddedata);
}

CProject_ParmValueTable* CAccessPublicGj_ComponentsTable::GetComParmsDataSet(int id) {
  return UnpackBlob<CProject_ParmValueTable>(id, Field::comparms);
}

CProject_VectorParmsTable* CAccessPublicGj_ComponentsTable::GetVectorParmDataSet(int id) {
  return UnpackBlob<CProject_VectorParmsTable>(id, Field::vectorparms);
}

int CAccessPublicGj_ComponentsTable::SetComponentOwnGanJinVector(int id, void* const bytes, int length) {
  return CAccessPublicGj_OwnGangjinVectorTable().SetOwnGangJinVector(id, bytes, length);
}

int CAccessPublicGj_ComponentsTable::GetComponentOwnGanJinVector(int id, void*& bytes, long& length) {
  return CAccessPublicGj_OwnGangjinVectorTable().GetOwnGangjinVector(id, bytes, length);
}

int CAccessPublicGj_ComponentsTable::RemoveComponentOwnGanJinVector(int id) {
  return CAccessPublicGj_OwnGangjinVectorTable().RemoveOwnGangJinVector(id);
}
