// The system table "comparmsset_total": the global parameters, shared by
// every component type, in the layout of "comparmsset". Declared beside it,
// the vocabulary of parameter types and names. The library only reads it.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "CString.h"
#include "Collections.h"
#include "KTSQLTableCtrl.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"

// The parameter types (values of column parmtype) and the parameter names the
// library looks up by name.
struct KT_EXPORT CComParmsSet_ParmName {
  static constexpr int Unkown_ParmType = -1;
  static constexpr int Vector_ParmType = 0;  // diagram parameters
  static constexpr int Globel_ParmType = 1;  // global parameters, filled from floor settings
  static constexpr int VQ_ParmType = 2;
  static constexpr int GJ_ParmType = 3;       // rebar parameters
  static constexpr int GJ_JSSZ_ParmType = 4;  // rebar calculation settings
  static constexpr int VQ_ParmType_OL = 5;

  static inline const CString d_length{L"d_length"};
  static inline const CString H_length{L"H_length"};
  static inline const CString ZDCDJ{L"ZDCDJ"};
  static inline const CString ZDCMG{L"ZDCMG"};
  static inline const CString bfl{L"bfl"};
  static inline const CString KZDJ{L"KZDJ"};
  static inline const CString DJ1{L"DJ1"};
  static inline const CString DJB1{L"DJB1"};
  static inline const CString DJ2{L"DJ2"};
  static inline const CString DJB2{L"DJB2"};
  static inline const CString DJ3{L"DJ3"};
  static inline const CString DJB3{L"DJB3"};
  static inline const CString DJ4{L"DJ4"};
  static inline const CString DJB4{L"DJB4"};
  static inline const CString DJ5{L"DJ5"};
  static inline const CString DJ6{L"DJ6"};
  static inline const CString DJ7{L"DJ7"};
  static inline const CString MG1{L"MG1"};
  static inline const CString MGB1{L"MGB1"};
  static inline const CString MG2{L"MG2"};
  static inline const CString MGB2{L"MGB2"};
  static inline const CString MG3{L"MG3"};
  static inline const CString MGB3{L"MGB3"};
  static inline const CString MG4{L"MG4"};
  static inline const CString MGB4{L"MGB4"};
  static inline const CString MG5{L"MG5"};
  static inline const CString MG6{L"MG6"};
  static inline const CString MG7{L"MG7"};
  static inline const CString ZJWG{L"ZJWG"};
  static inline const CString DJXS{L"DJXS"};
  static inline const CString GJWG{L"GJWG"};
  static inline const CString wgjd{L"wgjd"};
  static inline const CString TQD{L"TQD"};
  static inline const CString JCTQD{L"JCTQD"};
  static inline const CString DCTQD{L"DCTQD"};
  static inline const CString GJLX{L"GJLX"};
  static inline const CString GJZS{L"GJZS"};
  static inline const CString bhc{L"bhc"};
  static inline const CString def1jt{L"def1jt"};
  static inline const CString GJ_rule{L"GJ_rule"};
  static inline const CString GJJSGZ{L"GJJSGZ"};
  static inline const CString kwgjd{L"kwgjd"};
  static inline const CString component{L"component"};
  static inline const CString componenttype{L"componenttype"};
  static inline const CString jm{L"jm"};
  static inline const CString loss_coefficient{L"loss_coefficient"};
  static inline const CString Length{L"Length"};
  static inline const CString Width{L"Width"};
  static inline const CString Height{L"Height"};
  static inline const CString JMBian{L"JMBian"};
  static inline const CString Topbg{L"dbg"};
  static inline const CString Bottombg{L"dibg"};
  static inline const CString VectorID{L"VectorID"};
  static inline const CString VectorID_Gj{L"VectorID_Gj"};
};

// The schema of "comparmsset" under its own table name.
class KT_EXPORT CSysComParamsSet_TotalTable : public CSysComParamsSetTable {
  DECLARE_DYNCREATE(CSysComParamsSet_TotalTable)

 public:
  CSysComParamsSet_TotalTable();
  ~CSysComParamsSet_TotalTable() override;

  // The 17 fields and key of "comparmsset", in "comparmsset_total".
  int InitFieldStr() override;

  struct KT_EXPORT CTableData {
    static inline const CString table_name{L"comparmsset_total"};
    static const int cur_version;
  };
};

// 0 every row, 1 the rows of type -2, 3 the row of one mode, type, sub-type
// and name, 4 the rows of a type and 5 of a name for one mode and for every
// mode; the reading in parmid order is not published.
#define KT_SYS_COMPARMSSET_TOTAL_STATEMENTS(X) \
  X(kSelectAllInParmIdOrder, -1)               \
  X(kSelectAll, 0)                             \
  X(kSelectWp, 1)                              \
  X(kSelectModeTypeName, 3)                    \
  X(kSelectModeType, 4)                        \
  X(kSelectModeName, 5)

// The accessor's name is spelled as the host knows it.
class KT_EXPORT CAccessSysData_ComParamsSet_TatalTable : public CAccessSysDataTable {
 public:
  CAccessSysData_ComParamsSet_TatalTable();
  ~CAccessSysData_ComParamsSet_TatalTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  KT_STATEMENTS(CAccessSysData_ComParamsSet_TatalTable, KT_SYS_COMPARMSSET_TOTAL_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  // A cursor (the caller's) over every row in parmid order; 1, or 0.
  int GetSQLDataSetTable(CKTSQLTableCtrl*& ctrl);
  // Every row in a new set, attached; null without connection or cursor.
  NDataModelDataSet* GetDataSet();
  // The rows of type -2, not attached.
  NDataModelDataSet* GetWpDataSet();
  // A cursor (the caller's) over the rows of the type for the project's rebar
  // mode and for every mode.
  int GetTableCtrl(CKTSQLTableCtrl*& ctrl, int comtype);
  // A cursor (the caller's) over the rows of the name for the mode and for
  // every mode.
  int GetTableCtrl_ParmName(const CString& parmname, int mode, CKTSQLTableCtrl*& ctrl);
  // "DJXS" and the anchorage and lap names, 28 in all; the array is emptied
  // first.
  void GetMgDj(CStringArray& names);

 protected:
  // The 27 anchorage and lap names without "DJXS".
  void GetMgDj_NotIncludeDjxs(CStringArray& names);
};
