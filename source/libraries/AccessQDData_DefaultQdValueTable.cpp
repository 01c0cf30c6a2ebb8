/*
 * Looks up the default bill values of a component type and the sub-items of its calculation items.
 * BuildSql holds two selects, by type and by type plus item, and the lookups bind their arguments
 * to them in parameter order. GetSubCalItemName builds on the cursor of
 * GetTableCtrl_ComTypeCalItemName and falls back to the item itself when no row answers.
 */
#include "AccessQDData_DefaultQdValueTable.h"

#include <memory>

#include "KtMfcFun.h"
#include "LibrarySql.h"
#include "SQLConst.h"

IMPLEMENT_DYNCREATE(CQDDefaultQdValueTable, CSQLDataSet)

namespace {
using Field = CQDDefaultQdValueTable::CFieldInfo;
using library_detail::EqualsParam;
}  // namespace

CAccessQDData_DefaultQdValueTable::CAccessQDData_DefaultQdValueTable() {
  m_pConnect = Connection(CKtDataBase::DB_QDData);
  TryUpdateTableField();
}

CAccessQDData_DefaultQdValueTable::~CAccessQDData_DefaultQdValueTable() = default;

std::wstring CAccessQDData_DefaultQdValueTable::BuildSql(int n) {
  switch (n) {
    case kSelectByComType:
      return library_detail::SelectAllWhereSql<CQDDefaultQdValueTable>(EqualsParam(Field::comtype));
    case kSelectByComTypeItem:
      // Parameter 1 is the component type and parameter 2 the item name; swapping the conditions
      // means swapping the binds too.
      return library_detail::SelectAllWhereSql<CQDDefaultQdValueTable>(EqualsParam(Field::comtype) + SQLConst::And +
                                                                       EqualsParam(Field::calitemname));
    default:
      return std::wstring();
  }
}

CQDDefaultQdValueTable* CAccessQDData_DefaultQdValueTable::GetDataSet() {
  return GetDataSetBySelect<CQDDefaultQdValueTable>();
}

CQDDefaultQdValueTable* CAccessQDData_DefaultQdValueTable::GetEmptyDataSet() {
  return EmptyDataSet<CQDDefaultQdValueTable>(false, false);
}

int CAccessQDData_DefaultQdValueTable::GetQdValue(CString comType, CDefaultValue& value) {
  auto cursor = OpenCursor(Sql(kSelectByComType));
  if (!cursor || !cursor->BindAsString(1, comType) || !cursor->TableNextRow()) return 0;
  CString item, qdValue, subItems;
  // All three texts are read into locals before the first Add, so a failed read cannot leave the
  // arrays with different lengths and equal indexes keep describing the same row.
  if (!cursor->GetAsString(Field::calitemname, item) || !cursor->GetAsString(Field::qdvalue, qdValue) ||
      !cursor->GetAsString(Field::subcalitemname, subItems)) {
    return 0;
  }
  value.calItemNames.Add(item);
  value.qdValues.Add(qdValue);
  value.subCalItemNames.Add(subItems);
  return 1;
}

int CAccessQDData_DefaultQdValueTable::GetTableCtrl_ComTypeCalItemName(const CString& comType,
                                                                       const CString& calItemName,
                                                                       CKTSQLTableCtrl*& ctrl) {
  ctrl = nullptr;
  auto cursor = OpenCursor(Sql(kSelectByComTypeItem));
  if (!cursor || !cursor->BindAsString(1, comType) || !cursor->BindAsString(2, calItemName)) return 0;
  return library_detail::HandOver(std::move(cursor), ctrl);
}

void CAccessQDData_DefaultQdValueTable::GetSubCalItemName(const CString& comType, const CString& calItemName,
                                                          CStringArray& items) {
  CKTSQLTableCtrl* raw = nullptr;
  GetTableCtrl_ComTypeCalItemName(comType, calItemName, raw);
  // Takes ownership at once, so both exits delete the cursor; a failed call left raw null, which
  // the test below covers.
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  CString subItems;
  if (cursor && cursor->TableNextRow() && cursor->GetAsString(Field::subcalitemname, subItems)) {
    // With items holding "x", a stored "a|b" leaves a and b, while a missing row for item "c"
    // leaves x and c.
    KtMfc::Fun::SplitCString(subItems, items, CString(SQLConst::Bar));
    return;
  }
  items.Add(calItemName);
}
