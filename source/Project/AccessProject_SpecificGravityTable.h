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
#include "NDataModelDataSet.h"

class CProject_SpecificGravityTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_SpecificGravityTable)

 public:
  struct CFieldInfo {
    static const CString id;
    static const CString xh;
    static const CString gjlx;
    static const CString diameter;
    static const CString sg;
  };
  // This table keeps its name beside its version.
  struct CTableData {
    static const CString table_name;
    static const int cur_version;
  };

  int InitFieldStr() override;
};

class CAccessProject_SpecificGravityTable : public CKTVQAccessTable {
 public:
  CAccessProject_SpecificGravityTable();
  ~CAccessProject_SpecificGravityTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  // 0 select of every column, 1 the weight by type and diameter.
  static std::wstring GetSql(int n);
  enum { kSqlCount = 2 };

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
class CProjectSpecificGravityOpr {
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
