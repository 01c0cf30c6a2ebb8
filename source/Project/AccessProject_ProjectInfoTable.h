// The project-wide settings: one row of "projectinfo" per setting, found by
// its key (parmname). Generic key access, the typed settings the library
// names, and the facade CProjectInfoOpr.
//
// Nothing here inserts a row: the rows come with the project database (or a
// data set the host saves), so a setting whose row is missing stays missing
// and reads as its default.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "CString.h"
#include "Collections.h"
#include "KTSQLTableCtrl.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "TableSchema.h"

#define KT_PROJECTINFO_COLUMNS(X)                     \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)     \
  X(parmtype, "parmtype", FieldType_Integer, 0, 0)    \
  X(parmname, "parmname", FieldType_Text, 0, 0)       \
  X(disparmname, "disparmname", FieldType_Text, 0, 0) \
  X(parmvalue, "parmvalue", FieldType_Text, 0, 0)     \
  X(inputmode, "inputmode", FieldType_Integer, 0, 0)  \
  X(datatype, "datatype", FieldType_Integer, 0, 0)    \
  X(listdata, "listdata", FieldType_Text, 0, 0)       \
  X(checkreg, "checkreg", FieldType_Text, 0, 0)

// Schema of "projectinfo". The key column is not unique: readers take the
// first row a statement yields, a write by key changes every row of the key.
class KT_EXPORT CProject_ProjectInfoTable : public CSQLDataSet {
  DECLARE_DYNAMIC(CProject_ProjectInfoTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"projectinfo"};
    KT_COLUMNS(KT_PROJECTINFO_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

// The key read and the key write are run but not published.
#define KT_PROJECTINFO_STATEMENTS(X) \
  X(kKeyWrite, -2)                   \
  X(kKeyRead, -1)                    \
  X(kSelectByKey, 3)

class KT_EXPORT CAccessProject_ProjectInfoTable : public CKTVQAccessTable {
 public:
  // The rebar mode: 1 the 11G rules, 0 the 03G rules. Parameter rows and
  // lookups also pass -1, every mode, so the type holds any int.
  enum GangJinMode : int {
    GangJinMode_03G = 0,
    GangJinMode_11G = 1,
  };

  // Group codes of the three feature groups, and the initial elevation, for
  // the host.
  static const int nParmType_Tfdy;
  static const int nParmType_Clsz;
  static const int nParmType_Zmsz;
  static const double dSnbg_Init;

  CAccessProject_ProjectInfoTable();
  ~CAccessProject_ProjectInfoTable() override;

  int TryUpdateTableField() override { return 1; }
  // 3 the select of every column by key; every other number empty text.
  KT_STATEMENTS(CAccessProject_ProjectInfoTable, KT_PROJECTINFO_STATEMENTS)
  static std::wstring GetSQL(int n) { return PublishedSql(n); }

  // ---- generic key access
  // 1 and the value of the key's first row; 0 without a row (value untouched).
  int GetProjectInfo_ParmValue(const CString& key, CString& value);
  // The same with the row's listdata.
  int GetProjectInfo_ParmValueList(const CString& key, CString& value, CString& list);
  // A cursor, owned by the caller, on the key's rows (every column).
  int GetTableCtrl_ParmName(const CString& key, CKTSQLTableCtrl*& tableCtrl);
  // Changes the value of every row of the key; a key without a row stays
  // absent. The result of the write.
  int SetProjectInfo_ParmValue(const CString& key, const CString& value);

  CSQLDataSet* GetDataSet();
  // The rows of the groups, in ascending id order; an empty list gives an
  // empty set.
  CSQLDataSet* GetDataSet(const CUIntArray& parmTypes);
  // Group 1, general project information.
  CSQLDataSet* GetGcxxDataSet();
  // The feature groups -5, -6 and -7.
  CSQLDataSet* GetGctzDataSet();
  int SaveDataSet(CSQLDataSet* dataSet);

  // ---- settings read by their value alone (empty text when missing)
  CString GetProjectName();
  CString GetColorOfLockGj();
  CString GetInvisibleColumns();
  // 1 with the value; 0 without the row, the output untouched.
  int GetColorOfAxis(CString& value);
  int GetProjectSWSJDPBG(CString& value);
  int GetProjectDERuleFileName(CString& value);
  int GetProjectQDRuleFileName(CString& value);
  int GetProjectQDBaseName(CString& value);
  int GetProjectDEBaseName(CString& value);
  int GetCgsz(CString& value);

  // Material and finish settings, named after their keys.
  CString GetMCL();
  CString GetCCL();
  CString GetLDMCL();
  CString GetJCCL();
  CString GetNQZSCL();
  CString GetWQZSCL();
  CString GetZMZSCL();
  CString GetTPZSCL();
  CString GetZJCCL();
  CString GetZMCL();
  CString GetDNQCL();
  CString GetWQCL();
  CString GetNQCL();
  CString GetSDCCL();
  CString GetZDCCL();
  CString GetXDCCL();
  CString GetMBLX();
  CString GetLGCL();
  CString GetTBHYQ();
  CString GetTRLB();
  CString GetKWTFS();
  CString GetWTFS();
  CString GetYTJL();

  // ---- settings read as two texts of their first row (1), or 0 with both
  // untouched; the setters answer the write's result.
  // Display name first, value second:
  int GetQbg(CString& name, CString& value);
  int GetZbg(CString& name, CString& value);
  int GetLbg(CString& name, CString& value);
  int GetBbg(CString& name, CString& value);
  int GetCd(CString& name, CString& value);
  int GetTj(CString& name, CString& value);
  int GetMj(CString& name, CString& value);
  int GetZl(CString& name, CString& value);
  // Value first, then checkreg:
  int GetDxsw(CString& value, CString& checkReg);
  int GetSwsjdpbg(CString& value, CString& checkReg);
  int GetZrsjdpbg(CString& value, CString& checkReg);
  // Value first, then listdata:
  int GetListMode(CString& value, CString& list);
  int GetDxswMode(CString& value, CString& list);

  int SetQbg(const CString& value);
  int SetZbg(const CString& value);
  int SetLbg(CString value);
  int SetBbg(CString value);
  int SetCd(CString value);
  int SetTj(CString value);
  int SetMj(CString value);
  int SetZl(CString value);
  int SetDxsw(CString value);
  int SetSwsjdpbg(CString value);
  int SetZrsjdpbg(CString value);
  int SetListMode(CString value);
  int SetDxswMode(CString value);

  // Setters whose result is not passed on.
  void SetProjectName(const CString& value);
  void SetProjecBZRQ(const CString& value);
  void SetColorOfAxis(const CString& value);
  void SetColorOfLockGj(const CString& value);
  void SetInvisibleColumns(const CString& value);

  // ---- interpreted settings (every comparison exact and case-sensitive)
  // 1 with the mode (1 only for exactly "1"); 0 without the row, mode untouched.
  int GetProject_GangJinMode(GangJinMode& mode);
  // The mode is 1 first; exactly "0" gives 0. 0 without the row.
  int GetProjectQDMode(int& mode);
  // 1 when the value is exactly "按构件顶标高", else 0.
  int GetZmfs();
  // 1 when the value is exactly "1", else 0.
  int GetTjjzcg();
  // 1 with the leading number of "ZRSJDPBG" times 1000; 0 without the row.
  int GetProjectZRDPG(double& elevation);

  // Bill library name, quota library name and list, bill rule and list, quota
  // rule and list. 0 at the first missing row; outputs read before it keep
  // what they received.
  int GetDefaultValueOfQDDE(CString& qdBaseName, CString& deBaseName, CString& deBaseList, CString& qdRule,
                            CString& qdRuleList, CString& deRule, CString& deRuleList);
  // Writes the bill mode ("1" for mode 1, else "0") and the six texts into the
  // rows that exist, through one saved data set; keys without a row are passed
  // over. 0 without a data set or when the save fails.
  int SetUserValueOfQDDE(int qdMode, const CString& qdBaseName, const CString& deBaseName,
                         const CString& deBaseList, const CString& qdRule, const CString& qdRuleList,
                         const CString& deRule, const CString& deRuleList);
};

// The most used settings without an accessor object.
class KT_EXPORT CProjectInfoOpr {
 public:
  static int GetColorOfAxis(CString& value);
  static CString GetProjectName();
  static int GetProjectZRDPG(double& elevation);
  // The leading number of "DXSW" (0 without the row or a number); always 1.
  static int GetProjectDXSW(double& value);
  static int GetProjectSWSJDPBG(CString& value);
  static int GetProjectQDMode(int& mode);
  static void SetProjectName(const CString& value);
  static void SetProjecBZRQ(const CString& value);
  // The rebar mode 0 or 1; -1 when the project has no such setting.
  static int GetGangJinMode();
  static int GetZmfs();
  static int GetCgsz(CString& value);
  static int GetTjjzcg();
  static CString GetColorOfLockGj();
  static void SetColorOfLockGj(const CString& value);
  static CString GetInvisibleColumns();
  static void SetInvisibleColumns(const CString& value);
};
