// The project table "comparmsset_total": the project's own values of the
// global parameters, by rebar mode, in the layout of the project's
// "comparmsset".
#pragma once

#include <string>

#include "AccessProject_ComParmsSetTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "CSQLDataSet.h"
#include "CString.h"
#include "KTSQLTableCtrl.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "TableSchema.h"

class KT_EXPORT CProject_ComParmsSet_TotalTable : public CSQLDataSet {
  DECLARE_DYNAMIC(CProject_ComParmsSet_TotalTable)

 public:
  // Names and positions (parmid_Index 0 to invalidmsg_Index 6), valid from load.
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"comparmsset_total"};
    KT_COLUMNS(KT_PROJECT_COMPARMSSET_COLUMNS, _Index)
  };
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

// 0 every row; 1 the rows of a name for one mode and for every mode; 2 the
// row of one mode, type, sub-type and name; 3 the delete of one mode's rows
// (published, run by no operation); 4 the delete of every row; the insert of
// a row and the reading of one mode's rows are not published.
#define KT_PROJECT_COMPARMSSET_TOTAL_STATEMENTS(X) \
  X(kInsert, -2)                                   \
  X(kSelectMode, -1)                               \
  X(kSelectAll, 0)                                 \
  X(kSelectNameMode, 1)                            \
  X(kSelectModeTypeName, 2)                        \
  X(kDeleteMode, 3)                                \
  X(kDeleteAll, 4)

class KT_EXPORT CAccessProject_ComParmsSet_TotalTable : public CKTVQAccessTable {
 public:
  using GangJinMode = CAccessProject_ProjectInfoTable::GangJinMode;

  CAccessProject_ComParmsSet_TotalTable();
  ~CAccessProject_ComParmsSet_TotalTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  KT_STATEMENTS(CAccessProject_ComParmsSet_TotalTable, KT_PROJECT_COMPARMSSET_TOTAL_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  // Every row in a new set, attached; null without connection or cursor.
  CSQLDataSet* GetDataSet();
  // A cursor (the caller's) over the row of the mode, type, sub-type and
  // name; 1, or 0 when it cannot be opened.
  int GetTableCtrl_ComTypeSubComTypeGangJinModeParmName(int comtype, int subcomtype, GangJinMode mode,
                                                        const CString& parmname, CKTSQLTableCtrl*& ctrl);
  // A cursor (the caller's) over every row stored for the mode, in table order.
  int GetTableCtrl_GangJinMode(GangJinMode mode, CKTSQLTableCtrl*& ctrl);
  // The rows of the key in a new set; 0 with the pointer null when they
  // cannot be read.
  int GetDataSet_ComTypeSubComTypeGangJinModeParmName(int comtype, int subcomtype, GangJinMode mode,
                                                      const CString& parmname, CSQLDataSet*& ds);
  // The value of the first row of the name whose mode is the given one or
  // -1, in table order; 1, or 0 with the value untouched.
  int GetParamValue(const CString& parmname, int mode, CString& value);
  int SaveDataSet(CSQLDataSet* ds);
  // Empties the table and stores every row of the set (the layout of the
  // system parameter rows) whose type is -1, under the mode. One
  // transaction: 1 when every statement ran, else 0 and the table as before.
  int SaveDataSet_DefDataSet(GangJinMode mode, NDataModelDataSet* ds);
  // Deletes every row; 1 when the delete ran.
  int DeleteAll();

 protected:
  // A cursor (the caller's) over the rows of the name for the mode and -1.
  int GetTableCtrl_ParamName_GangJinMode(const CString& parmname, int mode, CKTSQLTableCtrl*& ctrl);
};
