// Table "axis": the project's axis grids, each with a type, a name and its
// definition as XML text in the host's own form, stored unchanged.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "KTVQAccessTable.h"

class CProject_AxisTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_AxisTable)

 public:
  struct CFieldInfo {
    static const CString table_name;
    static const CString id;
    static const CString type;
    static const CString name;
    static const CString axisxml;
  };

  int InitFieldStr() override;
};

class CAccessProject_AxisTable : public CKTVQAccessTable {
 public:
  CAccessProject_AxisTable();
  ~CAccessProject_AxisTable() override;

  int TryUpdateTableField() override { return 1; }
  // 0 select of all fields.
  static std::wstring GetSql(int n);
  enum { kSqlCount = 1 };

  // Every row, attached so that it can be changed and written back.
  CProject_AxisTable* GetDataSet();
  int SaveDataSet(CSQLDataSet*& dataSet);
};
