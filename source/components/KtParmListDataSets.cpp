/*
 * Builds each holder's set from its column list and passes ownership to the caller; three of the
 * four functions also rewrite their holder's shared static positions on every call.
 */
#include "KtParmListDataSets.h"

#include <memory>

namespace {
template <typename Holder>
NDataModelDataSet* Declared() {
  auto set = std::make_unique<NDataModelDataSet>();
  KtDeclareColumns(*set, Holder::Columns(), nullptr);
  return set.release();
}

template <typename Holder>
NDataModelDataSet* DeclaredWithPositions() {
  // The fields must be declared first, because StorePositions looks each one up by name.
  NDataModelDataSet* set = Declared<Holder>();
  Holder::StorePositions(*set);
  return set;
}
}  // namespace

NDataModelDataSet* CNameValue_Com::GetDataSet() { return Declared<CNameValue_Com>(); }

NDataModelDataSet* CQDDE_JSGZ_Com::GetDataSet() { return DeclaredWithPositions<CQDDE_JSGZ_Com>(); }

NDataModelDataSet* CDE_SWL_Com::GetDataSet() { return DeclaredWithPositions<CDE_SWL_Com>(); }

NDataModelDataSet* CQDDE_FJCC_Com::GetDataSet() { return DeclaredWithPositions<CQDDE_FJCC_Com>(); }
