/*
 * Sets each layout's version id before declaring its columns; the beam set passes a table name,
 * the column set passes null.
 */
#include "KTPfInputDataSet.h"

CKTLiangInputDataSet::~CKTLiangInputDataSet() = default;

int CKTLiangInputDataSet::InitFieldStr() {
  SetVersionID(kVersion);
  return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name);
}

CKTPf_ZhuDataSet::~CKTPf_ZhuDataSet() = default;

int CKTPf_ZhuDataSet::InitFieldStr() {
  SetVersionID(kVersion);
  return KtDeclareColumns(*this, CFieldInfo::Columns(), nullptr);
}
