// A floor's rebar settings per member category ("floorgjxxinfo"): concrete
// grade, the grade texts of the anchorage lookup, cover, the recompute flags
// and two correction factors. Each row owns the anchorage and lap rows of
// "floordjmginfo" (AccessProject_FloorDJMGInfoTable.h).
//
// The member category here is a code of its own (100, 102, 105, 200, 202,
// 300, 400, 500, 900 or -1), given by ConvertComType and ConvertComType_Gj.
// The row of a floor and category is the first the floor-and-category
// statement yields; nothing makes the pair unique.
#pragma once

#include <string>
#include <vector>

#include "AccessProject_FloorDJMGInfoTable.h"
#include "CSQLDataSet.h"
#include "CString.h"
#include "Collections.h"
#include "KTSQLTableCtrl.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"

class CAccessSysData_InitMgTable;

#define KT_FLOORGJXX_COLUMNS(X)                       \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)     \
  X(floorid, "floorid", FieldType_Integer, 0, 0)      \
  X(comtype, "comtype", FieldType_Integer, 0, 0)      \
  X(component, "component", FieldType_Text, 0, 0)     \
  X(tqd, "tqd", FieldType_Text, 0, 0)                 \
  X(zdj, "zdj", FieldType_Text, 0, 0)                 \
  X(sjdj, "sjdj", FieldType_Text, 0, 0)               \
  X(jdff, "jdff", FieldType_Text, 0, 0)               \
  X(ldzg, "ldzg", FieldType_Text, 0, 0)               \
  X(bhc, "bhc", FieldType_Text, 0, 0)                 \
  X(kzdj, "kzdj", FieldType_Text, 0, 0)               \
  X(gjlx, "gjlx", FieldType_Text, 0, 0)               \
  X(bfl, "bfl", FieldType_Text, 0, 0)                 \
  X(zdcmg, "zdcmg", FieldType_Text, 0, 0)             \
  X(zdcdj, "zdcdj", FieldType_Text, 0, 0)             \
  X(sel_rdgjxs, "sel_rdgjxs", FieldType_Text, 0, 0)   \
  X(rdgjxs, "rdgjxs", FieldType_Text, 0, 0)           \
  X(sel_bhchdxs, "sel_bhchdxs", FieldType_Text, 0, 0) \
  X(bhchdxs, "bhchdxs", FieldType_Text, 0, 0)

class KT_EXPORT CProject_FloorGJXXInfoTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_FloorGJXXInfoTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"floorgjxxinfo"};
    KT_COLUMNS(KT_FLOORGJXX_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
  // Index "floorgjxxInfo_Index" on comtype, floorid.
  int GetCreateIndexSQL(CStringArray& fields, CString& indexName) override;
};

#define KT_FLOORGJXX_STATEMENTS(X) \
  X(kAnchorageLap, -2)             \
  X(kFloorComType, -1)

class KT_EXPORT CAccessProject_FloorGJXXInfoTable : public CKTVQAccessTable {
 public:
  CAccessProject_FloorGJXXInfoTable();
  ~CAccessProject_FloorGJXXInfoTable() override;

  int TryUpdateTableField() override { return 1; }
  // Neither is published: the rows of a floor and category; the anchorage and
  // lap texts of a category, floor, rebar mode, grade index and diameter
  // class. Every value is bound.
  KT_STATEMENTS(CAccessProject_FloorGJXXInfoTable, KT_FLOORGJXX_STATEMENTS)

  // The member category of a component type, and of a rebar-component type.
  static int ConvertComType(int comType);
  static int ConvertComType_Gj(int comType);

  // A cursor, owned by the caller, on the rows of a floor and category.
  int GetFloorGJXXInfo(int floorId, int category, CKTSQLTableCtrl*& tableCtrl);
  // The same rows as an attached data set; null without cursor.
  CProject_FloorGJXXInfoTable* GetDataSet(int floorId, int category);
  // One column of the row of a floor and category: 1, or 0 without the row
  // (output untouched).
  int GetSpecifyTQD(int floorId, int category, CString& value);
  int GetSpecifyLDZG(int floorId, int category, CString& value);
  int GetSpecifyZDJ(int floorId, int category, CString& value);
  int GetSpecifySJDJ(int floorId, int category, CString& value);
  int GetSpecifyJDFF(int floorId, int category, CString& value);
  int GetSpecifyBHC(int floorId, int category, int& cover);
  // The anchorage text (which 1) or the lap text (any other) of the floor's
  // row of that grade index and diameter class under the project's rebar
  // mode; 0 without it, the output untouched.
  int GetMG_DJInfo(int floorId, int category, const CString& gradeIndex,
                   CProject_FloorDJMGInfoTable::GJZJ diameterClass, int which, CString& value);

  CProject_FloorGJXXInfoTable* GetDataSet();
  CProject_FloorGJXXInfoTable* GetFloorID_DataSet(int floorId);
  int GetTable_MaxID(int& maxId);
  int SaveDataSet(CSQLDataSet* dataSet);

  // The two correction factors of a floor's category: 1.0 unless switched on
  // (and always 1.0 under the 03G rules, answering 1). 0 without the row.
  int GetFloorGJXX_XZXS(int floorId, int category, double& factor1, double& factor2);
  // The rows of a floor and category, and their anchorage and lap rows under
  // the rebar mode of the project settings (0 without that setting). Both
  // owned by the caller; 1, or 0 with both null when either cannot be read.
  int GetFloorGJXXInfoDataSet(int floorId, int category, NDataModelDataSet*& rows, NDataModelDataSet*& anchorage);

  // Sets the column on every row of the floor whose category is not left
  // out, in one write; the write's result (0 when the rows cannot be read).
  int ReSetTQd(int floorId, CString value, const CUIntArray& leftOut);
  int ReSetSjdj(int floorId, CString value, const CUIntArray& leftOut);
  int ReSetZdj(int floorId, CString value, const CUIntArray& leftOut);
  int SetColValue(const CString& column, CString value, int floorId, const CUIntArray& leftOut);

  // Copies the settings of the chosen categories, with their anchorage and
  // lap texts, from the source floor to each target floor. A target whose
  // row count differs from the source's is left alone. Rows are paired by
  // category, anchorage rows by rebar mode, grade index and diameter class,
  // so rows without a partner are left alone. All in one transaction: 1, or
  // 0 with nothing written.
  int CopyFloorComTypeInfo(int sourceFloorId, const CUIntArray& targetFloorIds, const CUIntArray& categories);

  // Recomputations of the anchorage and lap texts from the system table of
  // anchorage values, for rows whose zdcmg and zdcdj are both "1"; each in
  // one transaction. A key that the system table cannot answer (no system
  // database, no row) keeps its stored texts. 1 when the writes ran, 0 with
  // nothing written.
  //
  // Writes the seismic grade into kzdj of every row outside the categories
  // 400, 900 and -1, and recomputes those rows with it; an empty code changes
  // nothing.
  int ChangeWithKzdj(const CString& seismicGrade);
  // Recomputes every row but those of category -1 from its own settings.
  int ReFreshMGDJ();
  // Recomputes the rows of one floor (but category -1); the text is not read.
  int ChangeWithTqd(CString unused, int floorId);

 protected:
  // The correction factors of one row of a floorgjxxinfo set; 0 for a row
  // out of range.
  int GetFloorGJXX_XZXS_Row(NDataModelDataSet* rows, int row, double& factor1, double& factor2);

 private:
  struct Recompute;
  int GetSpecifyText(int floorId, int category, const CString& column, CString& value);
  // What a row gives the anchorage lookup; false when its flags leave it.
  bool ReadRecomputedRow(NDataModelDataSet& rows, int row, Recompute& settings);
  static void RecomputeAnchorage(CAccessSysData_InitMgTable& initMg, const Recompute& settings,
                                 NDataModelDataSet& anchorage, const std::vector<int>& anchorageRows);
  // ChangeWithKzdj and ReFreshMGDJ: the whole table, with or without a code.
  int RecomputeAll(const CString* seismicGrade);
};

class KT_EXPORT CProjectFloorGjxxOpr {
 public:
  static int GetFloorGJXX_XZXS(int floorId, int category, double& factor1, double& factor2);
  static int GetSpecifyTQD(int floorId, int category, CString& value);
  static int GetSpecifyLDZG(int floorId, int category, CString& value);
  static int GetSpecifyZDJ(int floorId, int category, CString& value);
  static int GetSpecifySJDJ(int floorId, int category, CString& value);
  static int GetSpecifyJDFF(int floorId, int category, CString& value);
  static int GetSpecifyBHC(int floorId, int category, int& cover);
  // Always writes the cover's text ("0" without the row); the read's result.
  static int GetSpecifyBHC(int floorId, int category, CString& cover);
};
