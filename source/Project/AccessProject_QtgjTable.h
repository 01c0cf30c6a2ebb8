// Table "qtgj": the other-rebar entry of each component type. The host reads
// and edits it as one data set; the library does not interpret the text. The
// table is created the first time it is read from a project that lacks it.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "KTVQAccessTable.h"

class CProject_QtgjTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_QtgjTable)

 public:
  struct CFieldInfo {
    static const CString comtype;
    static const CString showname;
    static const CString qtgj;
  };
  struct CTableData {
    static const CString table_name;
    static const int cur_version;
  };

  int InitFieldStr() override;
};

class CAccessProject_QtgjTable : public CKTVQAccessTable {
 public:
  CAccessProject_QtgjTable();
  ~CAccessProject_QtgjTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  // 0 select of all fields.
  static std::wstring GetSql(int n);
  enum { kSqlCount = 1 };

  // Every row; the table is created (and the set left empty) when it is
  // missing. Null only without connection.
  CProject_QtgjTable* GetDataSet();
  // Attached when there is a connection; never null.
  CProject_QtgjTable* GetEmptyDataSet();
  int SaveDataSet(CSQLDataSet* dataSet);
  // Appends a row to the set (nothing is stored until the set is saved) and
  // answers its row number; 0 for a null set.
  int Insert(NDataModelDataSet* dataSet, int comType, const CString& showName, const CString& qtgj);
};
