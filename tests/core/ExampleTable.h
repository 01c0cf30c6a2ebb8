// A worked example of the table pattern described in KTVQAccessTable.h: a
// project table "example" (schema, accessor, facade) and a system table
// "example_sys". The core's tests run on them; every table of the library is
// written the same way.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "Collections.h"
#include "KTVQAccessTable.h"
#include "CSQLDataSet.h"
#include "SysDataTable.h"

// Schema of the project table "example". Its column-index constants are set
// by InitFieldStr (the third way).
class CProject_ExampleTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_ExampleTable)

 public:
  struct CFieldInfo {
    static const CString table_name;
    static const CString id;
    static const CString floorid;
    static const CString name;
    static const CString code;
    static const CString ratio;
    static const CString data;
    static int id_Idx;
    static int floorid_Idx;
    static int name_Idx;
    static int code_Idx;
    static int ratio_Idx;
    static int data_Idx;
  };
  struct CTableData {
    static const int cur_version;
  };

  int InitFieldStr() override;
  // Index "example_Index" on floorid, name.
  int GetCreateIndexSQL(CStringArray& fields, CString& indexName) override;
};

// Accessor of "example": created when missing, form A of GetDataSet.
class CAccessProject_ExampleTable : public CKTVQAccessTable {
 public:
  CAccessProject_ExampleTable();
  ~CAccessProject_ExampleTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  // 0 select of all fields, 1 insert of all fields, 2 update of the name by
  // id, 3 delete by an id list ("%s"), 4 select of the name by id.
  static std::wstring GetSql(int n);
  enum { kSqlCount = 5 };

  CProject_ExampleTable* GetDataSet();
  CProject_ExampleTable* GetDataSet(int floorId);
  CProject_ExampleTable* GetEmptyDataSet();
  int SaveDataSet(CSQLDataSet* dataSet);

  // The new id, or -1.
  int InsertInfo(int floorId, const CString& name);
  int UpdateName(int id, const CString& name);
  int DeleteInfo(const CUIntArray& ids);
  // Empty text when there is no such row.
  CString GetName(int id);
};

// Facade: each operation builds the accessor for one call.
class CProjectExampleOpr {
 public:
  static CProject_ExampleTable* GetDataSet() {
    CAccessProject_ExampleTable access;
    return access.GetDataSet();
  }
  static int InsertInfo(int floorId, const CString& name) {
    CAccessProject_ExampleTable access;
    return access.InsertInfo(floorId, name);
  }
  static CString GetName(int id) {
    CAccessProject_ExampleTable access;
    return access.GetName(id);
  }
};

// Schema of the system table "example_sys"; constants by the counter at load
// (the first way).
class CSysExampleTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysExampleTable)

 public:
  struct CFieldInfo {
    static const CString table_name;
    static const CString id;
    static const CString text;
    static int idx_step;
    static const int id_Idx;
    static const int text_Idx;
  };

  int InitFieldStr() override;
};

// Accessor of "example_sys": form B of GetDataSet, an empty set never attached.
class CAccessSysData_ExampleTable : public CAccessSysDataTable {
 public:
  int TryUpdateTableField() override { return 1; }
  // 0 select of all fields.
  static std::wstring GetSql(int n);
  enum { kSqlCount = 1 };

  CSysExampleTable* GetDataSet();
  CSysExampleTable* GetEmptyDataSet();
};
