#include "KtSpecialDataSet.h"

#include <memory>

#include "KTPfInputDataSet.h"
#include "Project_VectorParmsTable.h"

namespace {

template <typename Schema>
NDataModelDataSet* Declared() {
  auto set = std::make_unique<Schema>();
  set->InitFieldStr();
  return set.release();
}

NDataModelDataSet* StorageSet(const KtColumnList& columns) {
  auto set = std::make_unique<CKT_StorageDataSet>();
  KtDeclareColumns(*set, columns, nullptr);
  set->SetVersionID(1);
  return set.release();
}

}  // namespace

NDataModelDataSet* CKtSpecialDataSet::GetPfliangDataSet() { return Declared<CKTLiangInputDataSet>(); }

NDataModelDataSet* CKtSpecialDataSet::GetPfZhuDataSet() { return Declared<CKTPf_ZhuDataSet>(); }

NDataModelDataSet* CKtSpecialDataSet::GetPfAnZhuDataSet() { return StorageSet(CKT_PfAnZhu::Columns()); }

NDataModelDataSet* CKtSpecialDataSet::GetPfFajiDataSet() { return StorageSet(CKT_PfFaJi::Columns()); }

NDataModelDataSet* CKtSpecialDataSet::GetPfBanDataSet() { return StorageSet(CKT_PfBan::Columns()); }

NDataModelDataSet* CKtSpecialDataSet::GetVectorGraphParms() { return Declared<CProject_VectorParmsTable>(); }
