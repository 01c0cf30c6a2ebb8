// Table "swlgjjminfo": section information of the second set of result
// lines, one row per drawing entity of a component, in the layout of
// "gjjminfo"; created when missing.
#pragma once

#include "AccessProject_GJJMInfoTable.h"
#include "CSQLDataSet.h"
#include "Collections.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"

class KT_EXPORT CProject_SwlGJJMInfoTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_SwlGJJMInfoTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"swlgjjminfo"};
    KT_COLUMNS(KT_GJJMINFO_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_SWLGJJMINFO_STATEMENTS(X) X(kDeleteByFloorTypes, 0)

class KT_EXPORT CAccessProject_SwlGJJMInfoTable : public CKTVQAccessTable {
 public:
  // Creates the table when the project database lacks it.
  CAccessProject_SwlGJJMInfoTable();
  ~CAccessProject_SwlGJJMInfoTable() override;

  int TryUpdateTableField() override { return 1; }
  // 0 the delete by member types and floors ("%s" twice); not published.
  KT_STATEMENTS(CAccessProject_SwlGJJMInfoTable, KT_SWLGJJMINFO_STATEMENTS)

  CSQLDataSet* GetDataSet();
  CSQLDataSet* GetEmptyDataSet();
  int SaveDataSet(CSQLDataSet* dataSet);
  int GetTable_MaxID(int& maxId);
  // Deletes by the rows' own member type and floor; 1 when it ran.
  int DelResultFloor_ComType(CUIntArray& floorIds, CUIntArray& comTypes);
};
