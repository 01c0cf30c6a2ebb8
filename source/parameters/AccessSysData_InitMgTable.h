// The system table of default anchorage lengths ("initmg"): multiples of the
// bar diameter by rebar mode, seismic grade, rebar type, rebar kind and
// concrete grade. The accessor turns a row into the anchorage text of a floor
// setting (a number followed by "*d") and derives the lap length from it.
#pragma once

#include <string>

#include "AccessProject_ProjectInfoTable.h"
#include "AccessSysDataTable.h"
#include "CString.h"
#include "KtExport.h"
#include "SysDataTable.h"

#define KT_INITMG_COLUMNS(X)                                          \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)                     \
  X(gangjin_mode, "gangjin_mode", FieldType_Integer, 0, KtColumn_Key) \
  X(kzdj, "kzdj", FieldType_Text, 0, 0)                               \
  X(gjlx, "gjlx", FieldType_Text, 0, 0)                               \
  X(gjzl, "gjzl", FieldType_Text, 0, 0)                               \
  X(tqd, "tqd", FieldType_Text, 0, 0)                                 \
  X(mgz1, "mgz1", FieldType_Text, 0, 0)                               \
  X(mgz2, "mgz2", FieldType_Text, 0, 0)

class KT_EXPORT CSysInitMgTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysInitMgTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"initmg"};
    KT_COLUMNS(KT_INITMG_COLUMNS, _Idx)
  };
  struct KT_EXPORT CTableData {
    static const int cur_version;
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_INITMG_STATEMENTS(X) \
  X(kSelectAll, 0)              \
  X(kSelectMg, 1)

class KT_EXPORT CAccessSysData_InitMgTable : public CAccessSysDataTable {
 public:
  int TryUpdateTableField() override { return 1; }
  static int GetCurVersion() { return 1; }
  // 0 select of every field; 1 the two anchorage columns of one key.
  KT_STATEMENTS(CAccessSysData_InitMgTable, KT_INITMG_STATEMENTS)
  static std::wstring GetSql(int n) { return BuildSql(n); }

  // Every row, not attached; null without connection or cursor.
  CSysInitMgTable* GetDataSet();

  // The anchorage and lap texts of one floor setting: the concrete grade is
  // reduced to its standard class, the rebar type becomes "2" for "7" and "1"
  // otherwise, the seismic grade "0" for "4" and "1" for "2"; the row of the
  // project's rebar mode gives mgz1 (column "1") or mgz2 (column "0"), which
  // is scaled by both factors. The lap is empty for a lap code other than 1,
  // 2 or 3. 1 with both outputs written; 0 without connection or row, both
  // outputs untouched.
  //
  // The rebar mode is the component manager's when one exists, else the
  // project setting "GangJinMode" (0 without it), which is what a manager
  // created now would hold: reading this table never creates the manager.
  int GetMgDj(const CString& kzdj, const CString& gjlx, const CString& gjzl, const CString& concreteGrade,
              const CString& lapCode, const CString& column, double factor1, double factor2, CString& anchorage,
              CString& lap);
  // The lap text of an anchorage text: factor 1.2, 1.4 or 1.6 for the lap
  // codes 1, 2 and 3; empty text for any other code.
  static CString GetDjValue(const CString& anchorage, const CString& lapCode);
  // A value text scaled by the factor: one decimal, or a whole number when
  // the text has no "*" and the fraction is below 0.1.
  static CString GetDjValue(const CString& text, double factor);
  // A value text scaled by the factor and truncated to a whole number.
  static CString GetMgValue(const CString& text, double factor);

 protected:
  // Both columns of the first row of the key under the project's rebar mode;
  // 1, or 0 without a row (outputs untouched).
  int GetMg(const CString& kzdj, const CString& gjlx, const CString& gjzl, const CString& tqd, CString& mgz1,
            CString& mgz2);

 private:
  using GangJinMode = CAccessProject_ProjectInfoTable::GangJinMode;
  int GetMg(GangJinMode mode, const CString& kzdj, const CString& gjlx, const CString& gjzl, const CString& tqd,
            CString& mgz1, CString& mgz2);
  static GangJinMode ProjectGangJinMode();
};

class KT_EXPORT CSysData_InitMgOpr {
 public:
  static int GetMgDj(const CString& kzdj, const CString& gjlx, const CString& gjzl, const CString& concreteGrade,
                     const CString& lapCode, const CString& column, double factor1, double factor2, CString& anchorage,
                     CString& lap);
  static CString GetDjValue(const CString& anchorage, const CString& lapCode);
  static CString GetDjValue(const CString& text, double factor);
  static CString GetMgValue(const CString& text, double factor);
};
