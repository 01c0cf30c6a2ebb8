// Table "result": the project's calculation result lines, one per calculated
// item of a component and drawing entity. The host writes the rows; the
// library reads, lists and deletes them.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "Collections.h"
#include "KTSQLTableCtrl.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "ResultAccess.h"
#include "ResultColumns.h"

class KT_EXPORT CProject_ResultTable : public CSQLDataSet {
  DECLARE_DYNAMIC(CProject_ResultTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"result"};
    KT_COLUMNS(KT_RESULT_COLUMNS, _Idx)
    KT_RESULT_REPORT_ALIASES
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_RESULT_STATEMENTS(X) \
  X(kSelectByComponent, 1)      \
  X(kSelectByFloorType, 2)      \
  X(kReport, 3)                 \
  X(kDeleteAll, 4)              \
  X(kDeleteByFloorTypes, 5)     \
  X(kDeleteByFloor, 6)

class KT_EXPORT CAccessProject_ResultTable : public CResultAccess<CProject_ResultTable, CAccessProject_ResultTable> {
 public:
  CAccessProject_ResultTable() = default;
  ~CAccessProject_ResultTable() override;

  int TryUpdateTableField() override { return 1; }
  // 1 rows of a component, 2 rows of a floor and member type, 3 the report
  // join with its three "%s" places; 4 to 6 the deletes (by both id lists
  // as "%s", by one floor as "%d").
  KT_STATEMENTS(CAccessProject_ResultTable, KT_RESULT_STATEMENTS)
  static std::wstring GetSQL(int n) { return n >= kSelectByComponent && n <= kReport ? BuildSql(n) : std::wstring(); }

  // Deletes the rows of the floor's components; 1 when it ran.
  int DelResultFloor(int floorId);

  // The report join, restricted to the floors and member types of the comma
  // lists of integers (an empty list does not restrict; an element that is
  // not an integer fails) and to rows whose mainmode is 1 when mainMode is not
  // 0, else to rows whose mainmode is 0.
  int GetTableCtrl_ForReport(const CString& floorIds, const CString& comTypes, CKTSQLTableCtrl*& tableCtrl,
                             int mainMode);
};
