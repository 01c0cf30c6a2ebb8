/*
 * Reads the quota chapters in order of px and saves changed sets back. The constructor binds the
 * connection, which the read and the save then use.
 */
#include "AccessDEData_ChapterTable.h"

#include <memory>

#include "LibrarySql.h"
#include "SQLConst.h"

IMPLEMENT_DYNCREATE(CDEChapterTable, CSQLDataSet)

namespace {
using Field = CDEChapterTable::CFieldInfo;
}  // namespace

CAccessDEData_ChapterTable::CAccessDEData_ChapterTable() {
  m_pConnect = Connection(CKtDataBase::DB_DEData);
  TryUpdateTableField();
}

CAccessDEData_ChapterTable::~CAccessDEData_ChapterTable() = default;

std::wstring CAccessDEData_ChapterTable::BuildSql(int n) {
  if (n != kSelectAllOrdered) return std::wstring();
  return library_detail::SelectAllWhereSql<CDEChapterTable>(CString()) + SQLConst::OrderBy + Field::px.str();
}

CDEChapterTable* CAccessDEData_ChapterTable::GetDataSet() {
  if (!m_pConnect) return nullptr;
  auto set = std::make_unique<CDEChapterTable>();
  set->InitFieldStr();
  // The set is still held by the unique_ptr here, so a failed read frees it. Ownership passes to
  // the caller only through release, after the rows are in.
  if (!m_pConnect->GetDataSet(CString(Sql(kSelectAllOrdered)), set.get())) return nullptr;
  return set.release();
}

CDEChapterTable* CAccessDEData_ChapterTable::GetEmptyDataSet() { return EmptyDataSet<CDEChapterTable>(false, false); }

int CAccessDEData_ChapterTable::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }
