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

#define KT_EXAMPLE_COLUMNS(X)                              \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)          \
  X(floorid, "floorid", FieldType_Integer, 0, 0)           \
  X(name, "name", FieldType_Text, 0, 0)                    \
  X(code, "code", FieldType_FixedText, 32, 0)              \
  X(ratio, "ratio", FieldType_Double, 0, 0)                \
  X(data, "data", FieldType_Text, 0, KtColumn_Blob)

// Schema of the project table "example".
class CProject_ExampleTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_ExampleTable)

 public:
  struct CFieldInfo {
    static inline const CString table_name{L"example"};
    KT_COLUMNS(KT_EXAMPLE_COLUMNS, _Idx)
  };
  struct CTableData {
    static const int cur_version;
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
  // Index "example_Index" on floorid, name.
  int GetCreateIndexSQL(CStringArray& fields, CString& indexName) override;
};

#define KT_EXAMPLE_STATEMENTS(X) \
  X(kSelectAll, 0)               \
  X(kInsert, 1)                  \
  X(kUpdateName, 2)              \
  X(kDeleteByIds, 3)             \
  X(kSelectName, 4)

// Accessor of "example": created when missing, form A of GetDataSet.
class CAccessProject_ExampleTable : public CKTVQAccessTable {
 public:
  CAccessProject_ExampleTable();
  ~CAccessProject_ExampleTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  // 0 select of all fields, 1 insert of all fields, 2 update of the name by
  // id, 3 delete by an id list ("%s"), 4 select of the name by id.
  KT_STATEMENTS(CAccessProject_ExampleTable, KT_EXAMPLE_STATEMENTS)
  static std::wstring GetSql(int n) { return BuildSql(n); }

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

#define KT_EXAMPLE_SYS_COLUMNS(X)                  \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)  \
  X(text, "text", FieldType_FixedText, 50, 0)

// Schema of the system table "example_sys".
class CSysExampleTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysExampleTable)

 public:
  struct CFieldInfo {
    static inline const CString table_name{L"example_sys"};
    KT_COLUMNS(KT_EXAMPLE_SYS_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_EXAMPLE_SYS_STATEMENTS(X) X(kSelectAll, 0)

// Accessor of "example_sys": form B of GetDataSet, an empty set never attached.
class CAccessSysData_ExampleTable : public CAccessSysDataTable {
 public:
  int TryUpdateTableField() override { return 1; }
  // 0 select of all fields.
  KT_STATEMENTS(CAccessSysData_ExampleTable, KT_EXAMPLE_SYS_STATEMENTS)
  static std::wstring GetSql(int n) { return BuildSql(n); }

  CSysExampleTable* GetDataSet();
  CSysExampleTable* GetEmptyDataSet();
};
