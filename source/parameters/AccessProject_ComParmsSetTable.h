// The project table "comparmsset": the project's own values of the
// parameters of modelled components, by rebar mode. It holds names and
// values only; every other property of a parameter comes from the system
// table of the same name. The parameter cache rewrites it from its shared
// default set and reads it back when it is built.
#pragma once

#include <string>

#include "AccessProject_ProjectInfoTable.h"
#include "CSQLDataSet.h"
#include "CString.h"
#include "KTSQLTableCtrl.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "TableSchema.h"

// The columns of "comparmsset" and "comparmsset_total" in the project.
#define KT_PROJECT_COMPARMSSET_COLUMNS(X)                        \
  X(parmid, "parmid", FieldType_Integer, 0, KtColumn_Key)        \
  X(gangjin_mode, "gangjin_mode", FieldType_Integer, 0, 0)       \
  X(comtype, "comtype", FieldType_Integer, 0, 0)                 \
  X(subcomtype, "subcomtype", FieldType_Integer, 0, 0)           \
  X(parmname, "parmname", FieldType_Text, 0, 0)                  \
  X(parmvalue, "parmvalue", FieldType_Text, 0, 0)                \
  X(invalidmsg, "invalidmsg", FieldType_Text, 0, 0)

class KT_EXPORT CProject_ComParmsSetTable : public CSQLDataSet {
  DECLARE_DYNAMIC(CProject_ComParmsSetTable)

 public:
  // Names and positions (parmid_Index 0 to invalidmsg_Index 6), valid from load.
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"comparmsset"};
    KT_COLUMNS(KT_PROJECT_COMPARMSSET_COLUMNS, _Index)
  };
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

// 1 the row of one mode, type, sub-type and name; 3 the delete of one mode's
// rows (published, run by no operation); 4 the delete of every row; the
// insert of a row and the reading of one mode's rows are not published.
#define KT_PROJECT_COMPARMSSET_STATEMENTS(X) \
  X(kInsert, -2)                             \
  X(kSelectMode, -1)                         \
  X(kSelectModeTypeName, 1)                  \
  X(kDeleteMode, 3)                          \
  X(kDeleteAll, 4)

class KT_EXPORT CAccessProject_ComParmsSetTable : public CKTVQAccessTable {
 public:
  using GangJinMode = CAccessProject_ProjectInfoTable::GangJinMode;

  CAccessProject_ComParmsSetTable();
  ~CAccessProject_ComParmsSetTable() override;

  int TryUpdateTableField() override { return 1; }
  KT_STATEMENTS(CAccessProject_ComParmsSetTable, KT_PROJECT_COMPARMSSET_STATEMENTS)
  static std::wstring GetSQL(int n) { return PublishedSql(n); }

  // A cursor (the caller's) over the row of the mode, type, sub-type and
  // name; 1, or 0 when it cannot be opened.
  int GetTableCtrl_ComTypeSubComTypeGangJinModeParmName(int comtype, int subcomtype, GangJinMode mode,
                                                        const CString& parmname, CKTSQLTableCtrl*& ctrl);
  // A cursor (the caller's) over every row stored for the mode, in table
  // order: what the parameter cache overlays, read in one pass.
  int GetTableCtrl_GangJinMode(GangJinMode mode, CKTSQLTableCtrl*& ctrl);
  // The value and message of the first row for the project's rebar mode; 1
  // when a row came back.
  int GetParmValueInvalidMsg_ComTypeSubComTypeParmName(int comtype, int subcomtype, const CString& parmname,
                                                       CString& value, CString& invalidmsg);
  // The rows of the key in a new set; 0 with the pointer null when they
  // cannot be read.
  int GetDataSet_ComTypeSubComTypeGangJinModeParmName(int comtype, int subcomtype, GangJinMode mode,
                                                      const CString& parmname, CSQLDataSet*& ds);
  int SaveDataSet(CSQLDataSet* ds);
  // Empties the table and stores every row of the set (the layout of the
  // system parameter rows) whose type is 101 or above, under the mode. One
  // transaction: 1 when every statement ran, else 0 and the table as before.
  int SaveDataSet_DefDataSet(GangJinMode mode, NDataModelDataSet* ds);
  // Deletes every row; 1 when the delete ran.
  int DeleteAll();
};
