// Statements and reads the calculation-result accessors build alike from
// their schemas: the selects by component and by floor and member type, the
// report joins with the component and floor tables, the deletes by
// component, and the report cursor with its bound id lists.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AccessProject_ComponentsTable.h"
#include "CSQLDataSet.h"
#include "Connect_sqlite.h"
#include "KTSQLTableCtrl.h"
#include "SQLConst.h"
#include "TableSchema.h"

namespace resultreport {

// The select of every field of the schema whose comid is bound at 1, in id
// order: the listing of a drawing entity takes the first run of its rows.
template <typename Schema>
std::wstring SelectByComponent() {
  using F = typename Schema::CFieldInfo;
  Schema schema;
  schema.InitFieldStr();
  schema.SetWhere(CString(F::comid) + L"=?" + SQLConst::OrderBy + F::id);
  std::wstring sql;
  CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, &schema, sql);
  return sql;
}

// The select of every field of the schema for the components of one member
// type (bound at 1) on one floor (bound at 2).
template <typename Schema>
std::wstring SelectByFloorType() {
  using F = typename Schema::CFieldInfo;
  using Com = CProject_ComponentsTable::CFieldInfo;
  Schema schema;
  schema.InitFieldStr();
  CString where;
  where.Format(L"%s in (select %s from %s where %s=? and %s=?)", F::comid.GetString(), Com::id.GetString(),
               Com::table_name.GetString(), Com::comtype.GetString(), Com::floorid.GetString());
  schema.SetWhere(where);
  std::wstring sql;
  CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, &schema, sql);
  return sql;
}

// " select t.f1 , t.f2 , ... " over every listed column.
CString QualifiedColumns(const CString& table, const KtColumnList& columns);
// "table.column alias ," for the floor id and show id and the component
// type, name and show id; the last without its comma unless lastComma.
CString AliasColumns(bool lastComma);
// "a.x = b.y ".
CString Join(const CString& tableA, const CString& columnA, const CString& tableB, const CString& columnB);

// " delete from table where comid in ( select id from components where
// condition)".
std::wstring DeleteByComponents(const CString& table, const CString& comIdColumn, const CString& condition);

// Fills a new schema set from the cursor; on success hands it to the out
// pointer and answers 1; a failed read answers 0, leaving it as it was.
template <typename Schema>
int FillFromCursor(std::unique_ptr<CKTSQLTableCtrl> cursor, CSQLDataSet*& dataSet) {
  auto set = std::make_unique<Schema>();
  set->InitFieldStr();
  if (!cursor->GetDataSet(set.get())) return 0;
  dataSet = set.release();
  return 1;
}

// A cursor on the report text, its "%s" places filled in order with the
// floor condition, the member-type condition and the tails (texts placed
// unchanged), the elements of both id lists bound in that order. Null for
// a list element that is not an integer or a text that does not prepare.
std::unique_ptr<CKTSQLTableCtrl> OpenReport(CConnect_sqlite& connection, const std::wstring& report,
                                            const CString& floorIds, const CString& comTypes,
                                            const std::vector<CString>& tails);

}  // namespace resultreport
