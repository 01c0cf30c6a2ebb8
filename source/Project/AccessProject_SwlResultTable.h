// Table "swlresult": the second set of calculation result lines, in the
// layout of "result"; created when missing. Its report cursors add the
// member-category flags and the section information of "swlgjjminfo".
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "Collections.h"
#include "KTSQLTableCtrl.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "ResultAccess.h"
#include "ResultColumns.h"

class KT_EXPORT CProject_SwlResultTable : public CSQLDataSet {
  DECLARE_DYNAMIC(CProject_SwlResultTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"swlresult"};
    KT_COLUMNS(KT_RESULT_COLUMNS, _Idx)
    KT_RESULT_REPORT_ALIASES
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_SWLRESULT_STATEMENTS(X) \
  X(kSelectByComponent, 1)         \
  X(kSelectByFloorType, 2)         \
  X(kReport, 3)                    \
  X(kReportJmInfo, 4)              \
  X(kDeleteAll, 5)                 \
  X(kDeleteByFloorTypes, 6)

class KT_EXPORT CAccessProject_SwlResultTable
    : public CResultAccess<CProject_SwlResultTable, CAccessProject_SwlResultTable> {
 public:
  // Creates the table when the project database lacks it.
  CAccessProject_SwlResultTable();
  ~CAccessProject_SwlResultTable() override;

  int TryUpdateTableField() override { return 1; }
  // 1 rows of a component, 2 rows of a floor and member type, 3 the report
  // join with the category flags (three "%s" places), 4 the report join with
  // the section information (four places); 5 and 6 the deletes.
  KT_STATEMENTS(CAccessProject_SwlResultTable, KT_SWLRESULT_STATEMENTS)
  static std::wstring GetSQL(int n) {
    return n >= kSelectByComponent && n <= kReportJmInfo ? BuildSql(n) : std::wstring();
  }

  // The report cursors. The floor and member-type lists are comma lists of
  // integers, bound one placeholder per element. The further texts are
  // trusted SQL composed by the host (conditions that continue the where
  // clause, or a trailing clause): they are placed unchanged, never used as
  // a format pattern; an empty text adds nothing.
  int GetTableCtrl_ForReport(const CString& floorIds, const CString& comTypes, const CString& further,
                             CKTSQLTableCtrl*& tableCtrl);
  int GetTableCtrlForReportJmInfo(const CString& floorIds, const CString& comTypes, const CString& further1,
                                  const CString& further2, CKTSQLTableCtrl*& tableCtrl);
};
