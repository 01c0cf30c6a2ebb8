// The system table "hjdfaceinfo": one row per rebar item of the post-cast
// strip sections, keyed by the item key ("HJD1" to "HJD27"). The library
// carries the texts into section schemes without reading them.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "CString.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "SysDataTable.h"
#include "TableSchema.h"

#define KT_HJDFACEINFO_COLUMNS(X)                      \
  X(BH, "bh", FieldType_Text, 0, 0)                    \
  X(GJMC, "gjmc", FieldType_Text, 0, 0)                \
  X(GJName, "gjname", FieldType_Text, 0, KtColumn_Key) \
  X(GJValue, "gjvalue", FieldType_Text, 0, 0)          \
  X(CheckValue, "checkvalue", FieldType_Text, 0, 0)    \
  X(VQValue, "vqvalue", FieldType_Text, 0, 0)          \
  X(VQConst, "vqconst", FieldType_Text, 0, 0)          \
  X(LenValue, "lenvalue", FieldType_Text, 0, 0)        \
  X(LenConst, "lenconst", FieldType_Text, 0, 0)        \
  X(VQHitInfo, "vqhitinfo", FieldType_Text, 0, 0)      \
  X(LenHitInfo, "lenhitinfo", FieldType_Text, 0, 0)

class KT_EXPORT CSysHjdface_InfoTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysHjdface_InfoTable)

 public:
  CSysHjdface_InfoTable();
  ~CSysHjdface_InfoTable() override;

  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"hjdfaceinfo"};
    // BH_Idx 0, GJMC_Idx 1, GJName_Idx 2, GJValue_Idx 3, CheckValue_Idx 4,
    // VQValue_Idx 5 .. LenConst_Idx 8, VQHitInfo_Idx 9, LenHitInfo_Idx 10.
    KT_COLUMNS(KT_HJDFACEINFO_COLUMNS, _Idx)
  };
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

// One row of "hjdfaceinfo", its texts in field order; all empty when made.
struct KT_EXPORT CHjdFaceInfo {
  CString bh;
  CString gjmc;
  CString gjname;
  CString gjvalue;
  CString checkvalue;
  CString vqvalue;
  CString vqconst;
  CString lenvalue;
  CString lenconst;
  CString vqhitinfo;
  CString lenhitinfo;
};

#define KT_HJDFACEINFO_STATEMENTS(X) \
  X(kSelectAll, 0)                   \
  X(kSelectByKey, 1)

class KT_EXPORT CAccessSysData_Hjdface_InfoTable : public CAccessSysDataTable {
 public:
  CAccessSysData_Hjdface_InfoTable();
  ~CAccessSysData_Hjdface_InfoTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  // 0 the select of every field; 1 the same for one item key.
  KT_STATEMENTS(CAccessSysData_Hjdface_InfoTable, KT_HJDFACEINFO_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  // Every row in a new set (not attached) the caller owns; null without the
  // system database or the table.
  NDataModelDataSet* GetDataSet();
  // A declared set without rows; needs no database.
  static NDataModelDataSet* GetEmptyDataSet();
  // The row of the key into info: 1 with a row; 0 without one (info
  // untouched), without the database or the table.
  int GetHjdFaceInfo(const CString& key, CHjdFaceInfo& info);
};
