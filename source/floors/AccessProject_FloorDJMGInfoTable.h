// The anchorage and lap lengths of a floor's rebar settings
// ("floordjmginfo"): under each row of "floorgjxxinfo", one row per rebar
// mode, rebar grade and diameter class, holding texts such as "35*d" (a
// multiple of the bar diameter).
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "CString.h"
#include "Collections.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"

// The column "ganjinmode" is spelt so in every project; its constant is
// gangjinmode.
#define KT_FLOORDJMG_COLUMNS(X)                          \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)        \
  X(floorgjxxid, "floorgjxxid", FieldType_Integer, 0, 0) \
  X(gangjinmode, "ganjinmode", FieldType_Integer, 0, 0)  \
  X(gjindex, "gjindex", FieldType_Text, 0, 0)            \
  X(zjinfo, "zjinfo", FieldType_Integer, 0, 0)           \
  X(mgz, "mgz", FieldType_Text, 0, 0)                    \
  X(djz, "djz", FieldType_Text, 0, 0)

class KT_EXPORT CProject_FloorDJMGInfoTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_FloorDJMGInfoTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"floordjmginfo"};
    KT_COLUMNS(KT_FLOORDJMG_COLUMNS, _Idx)
  };
  // The rebar-grade indexes.
  struct KT_EXPORT CGJIndex {
    static inline const CString strA{L"1"};
    static inline const CString strB{L"2"};
    static inline const CString strC{L"3"};
    static inline const CString strD{L"4"};
    static inline const CString strE{L"5"};
    static inline const CString strF{L"6"};
    static inline const CString strG{L"7"};
  };
  // The diameter class stored in zjinfo.
  enum GJZJ : int {
    GJZJ_None = 0,   // a grade without diameter classes
    GJZJ_LE25 = 20,  // diameters up to 25, shown "<=25"
    GJZJ_GT25 = 30,  // diameters above 25, shown ">25"
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
  // Index "floordjmginfo_index" on ganjinmode, gjindex, zjinfo.
  int GetCreateIndexSQL(CStringArray& fields, CString& indexName) override;
};

#define KT_FLOORDJMG_STATEMENTS(X) \
  X(kDeleteByParent, 1)            \
  X(kSelectByParentMode, 2)        \
  X(kSelectByParentsMode, 3)

class KT_EXPORT CAccessProject_FloorDJMGInfoTable : public CKTVQAccessTable {
 public:
  CAccessProject_FloorDJMGInfoTable();
  ~CAccessProject_FloorDJMGInfoTable() override;

  int TryUpdateTableField() override { return 1; }
  // 1 delete of a parent's rows; 2 the rows of a parent (bound) under a mode
  // (bound); 3 the rows of a parent list ("%s") under a mode ("%d").
  KT_STATEMENTS(CAccessProject_FloorDJMGInfoTable, KT_FLOORDJMG_STATEMENTS)
  static std::wstring GetSQL(int n) { return BuildSql(n); }

  // Every row; a set without rows (never null) when they cannot be read.
  CProject_FloorDJMGInfoTable* GetDataSet();
  // Every row of one parent, under both rebar modes; null when unreadable.
  CProject_FloorDJMGInfoTable* GetFloorGJXXID_DataSet(int parentId);
  // The result of the delete.
  int DeleteInfo_FloorGJXX(int parentId);
  int GetTable_MaxID(int& maxId);
  // The rows of a parent under a rebar mode, attached; null without cursor.
  CProject_FloorDJMGInfoTable* GetDataSet(int parentId, int mode);
  // The rows of the parents under a rebar mode; no ids give an empty set.
  NDataModelDataSet* GetDataSet(const CUIntArray& parentIds, int mode);
  int SaveDataSet(CSQLDataSet* dataSet);
  // Takes the host's edited anchorage and lap texts of one parent: the parent
  // is the floorgjxxid of the given row; every edited row whose id is a row of
  // that parent gives that row its mgz and djz. 0 for an empty set, a row out
  // of range or a parent whose rows cannot be read; else the write's result.
  int SaveMGDJDataSet(NDataModelDataSet* edited, int row);

  // "<=25" for 20, ">25" for 30, empty text otherwise; the first argument is
  // not read.
  static CString GetFloorDJMG_ChangeGJZJ(int unused, int diameterClass);
  // The display name of a grade index under a rebar mode (0 the 03G names,
  // any other the 11G names); empty text for an unknown index.
  static CString GetFloorDJMG_ChangeGJName(int mode, const CString& gradeIndex);

 private:
  CProject_FloorDJMGInfoTable* FillFromCursor(const CString& sql, int parentId, int mode, bool bind);
};
