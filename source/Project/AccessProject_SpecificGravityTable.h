// Rebar unit weights of the project ("specificgravity"): one row per rebar
// type and diameter. Diameters are stored in tenths of a millimetre; the
// operations that take or give diameter texts use millimetres with at most one
// decimal ("6.5", "10").
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "CString.h"
#include "Collections.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "TableSchema.h"
#include "NDataModelDataSet.h"

#define KT_SPECIFICGRAVITY_COLUMNS(X)              \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)  \
  X(xh, "xh", FieldType_Integer, 0, 0)             \
  X(gjlx, "gjlx", FieldType_Integer, 0, 0)         \
  X(diameter, "diameter", FieldType_Integer, 0, 0) \
  X(sg, "sg", FieldType_Text, 0, 0)

class KT_EXPORT CProject_SpecificGravityTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_SpecificGravityTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"specificgravity"};
    KT_COLUMNS(KT_SPECIFICGRAVITY_COLUMNS, _Idx)
  };
  // Callers know the table name from here, beside the version.
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

// The diameter list is run but not published.
#define KT_SPECIFICGRAVITY_STATEMENTS(X) \
  X(kDiameterList, -1)                   \
  X(kSelectAll, 0)                       \
  X(kSelectWeight, 1)

class KT_EXPORT CAccessProject_SpecificGravityTable : public CKTVQAccessTable {
 public:
  CAccessProject_SpecificGravityTable();
  ~CAccessProject_SpecificGravityTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  // 0 select of every column, 1 the weight by type and diameter.
  KT_STATEMENTS(CAccessProject_SpecificGravityTable, KT_SPECIFICGRAVITY_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  // Every row, owned by the caller; null without connection or statement.
  NDataModelDataSet* GetDataSet();
  // The weight text of the type and diameter (tenths); "0" without such a
  // row, empty text without connection or statement.
  CString GetSpecificGravity(int type, int diameter);
  // Appends each diameter of the table (tenths) once, ascending.
  void GetDiaArr(CUIntArray& diameters);
  // The next larger or smaller diameter of the table, in millimetres; empty
  // text when the diameter is not in the table or has no such neighbour.
  CString GetAfterDiameter(const CString& diameter);
  CString GetBeforDiameter(const CString& diameter);
  // 1 when the diameter (millimetres) is in the table.
  int JugeDiameter(const CString& diameter);

 private:
  // The table's diameters and the position of the given one in them (-1).
  int FindDiameter(const CString& diameter, CUIntArray& diameters);
};

// Type letters: "F" is type 6, "G" type 5, any other text type 1.
class KT_EXPORT CProjectSpecificGravityOpr {
 public:
  // The weight of the type and diameter (millimetres); 0 when there is none.
  static float GetSpecificGravity(int type, float diameter);
  // The weight text of the type letter and diameter text, as the table has it.
  static CString GetSpecificGravity(const CString& typeLetter, const CString& diameter);
  // 1 when the type and diameter have a weight (neither empty nor "0").
  static int CheckDiameter(int type, const CString& diameter);
  static int CheckDiameter(CString typeLetter, const CString& diameter);
  // Every pair of letters and diameters has a weight; 0 when the lengths differ.
  static int CheckDiameter(const CStringArray& typeLetters, const CStringArray& diameters);
};
