// The project table "comparmsset_gj": the project's own values of the
// parameters of rebar-only components, seeded from the system table of the
// same name. Rows are told apart by component type and parameter name, as
// every read and write here finds them; parmid is the system row's and is
// carried along.
#pragma once

#include <string>

#include "AccessSysData_ComParamsSet_GjTable.h"
#include "CSQLDataSet.h"
#include "CString.h"
#include "Collections.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "TableSchema.h"

#define KT_PROJECT_COMPARMSSET_GJ_COLUMNS(X)                   \
  X(ParmID, "parmid", FieldType_Integer, 0, KtColumn_Key)      \
  X(comtype, "comtype", FieldType_Integer, 0, 0)               \
  X(SubComType, "subcomtype", FieldType_Integer, 0, 0)         \
  X(parmname, "parmname", FieldType_Text, 0, 0)                \
  X(parmvalue, "parmvalue", FieldType_Text, 0, 0)              \
  X(InvalidMsg, "invalidmsg", FieldType_Text, 0, 0)

class KT_EXPORT CProject_ComParamsSet_GjTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_ComParamsSet_GjTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"comparmsset_gj"};
    KT_COLUMNS(KT_PROJECT_COMPARMSSET_GJ_COLUMNS, _idx)
  };
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

// 0 every row, 1 the value and message of a type's parameter; the delete of
// every row is not published.
#define KT_PROJECT_COMPARMSSET_GJ_STATEMENTS(X) \
  X(kDeleteAll, -1)                             \
  X(kSelectAll, 0)                              \
  X(kSelectValue, 1)

class KT_EXPORT CAccessProject_ComParamsSet_GjTable : public CKTVQAccessTable {
 public:
  CAccessProject_ComParamsSet_GjTable();
  ~CAccessProject_ComParamsSet_GjTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  KT_STATEMENTS(CAccessProject_ComParamsSet_GjTable, KT_PROJECT_COMPARMSSET_GJ_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  // Every project row in a new set, attached; null without connection or
  // cursor.
  NDataModelDataSet* GetDataSet();
  // The system rows of the same overload (the one-argument form with the
  // global rows), overlaid with the project's values; null when the system
  // read gives none.
  NDataModelDataSet* GetDataSet(int comtype);
  NDataModelDataSet* GetDataSet(int comtype, int parmtype);
  NDataModelDataSet* GetDataSet(int comtype, int parmtype, int hide);
  CSysComParamsSet_GjTable* GetEmptyDataSet();
  // Takes the value and message of every row of the set into the project row
  // of the same type and name, inserting the row where the project has none;
  // one transaction. 1 when it was written, else 0 and the table as before.
  int SaveDataSet(NDataModelDataSet* ds);
  // Replaces every row by the system rows. When those cannot be read the
  // user is told, nothing is deleted and the answer is 0; else the result of
  // the write, all or nothing.
  int InitProjectDataSet();

 private:
  // The project value and message of a type's parameter, else the project's
  // global value for its rebar mode (the message then left as it was).
  int GetValueAndInvalidMsg(int comtype, const CString& parmname, CString& value, CString& invalidmsg);
  void SynsValueAndInvalidMsg(NDataModelDataSet* ds);
  NDataModelDataSet* Overlaid(NDataModelDataSet* systemRows);
};

// The rebar-component parameters without an accessor object.
class KT_EXPORT CProjectComParamsSetGjOpr {
 public:
  static NDataModelDataSet* GetDataSet();
  static NDataModelDataSet* GetDataSet(int comtype);
  static NDataModelDataSet* GetDataSet(int comtype, int parmtype);
  static NDataModelDataSet* GetDataSet(int comtype, int parmtype, int hide);
  // The rows of each parameter type of the list, in list order; an empty
  // list gives an empty set.
  static NDataModelDataSet* GetDataSet(int comtype, const CUIntArray& parmtypes);
  static CSysComParamsSet_GjTable* GetEmptyDataSet();
  static int SaveDataSet(NDataModelDataSet* ds);
  static int InitProjectDataSet();
};
