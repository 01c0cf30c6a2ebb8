/*
 * Looks up rebar unit weights by type and diameter, and finds a diameter's neighbours among those
 * the table holds. Diameters given in millimetres become whole tenths before they reach a query or
 * a comparison, and neighbours are turned back into millimetre texts. The neighbour and membership
 * tests share one search, which reads the diameter list from the database again at every call. The
 * static operations build a short-lived accessor for each lookup and work on the weight text it
 * returns.
 */
#include "AccessProject_SpecificGravityTable.h"

#include <climits>
#include <cmath>
#include <memory>

#include "SQLConst.h"
#include "WinCrt.h"
#include "ktcommon.h"

// ---- CProject_SpecificGravityTable

IMPLEMENT_DYNCREATE(CProject_SpecificGravityTable, CSQLDataSet)

const int CProject_SpecificGravityTable::CTableData::cur_version = 1;

// ---- CAccessProject_SpecificGravityTable

namespace {

using WeightField = CProject_SpecificGravityTable::CFieldInfo;

// Truncates toward zero; a value beyond int saturates (a cast would be
// undefined), and a value that is no number is 0.
int Truncated(double tenths) {
  // This test has to come first: comparisons with NaN are false, so NaN would pass both range
  // checks and reach the cast.
  if (std::isnan(tenths)) return 0;
  if (tenths >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (tenths <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(tenths);
}

// Millimetres to tenths, truncated toward zero: "6.55" and "6.59" are 65.
int TenthsOf(const CString& millimetres) { return Truncated(_wtof(millimetres) * 10.0); }

// Tenths to millimetres with at most one decimal: 65 is "6.5", 100 is "10".
CString MillimetresOf(UINT tenths) {
  // Whole millimetres take the integer path, so 100 gives "10" without a decimal point; 65 leaves
  // a remainder of 5 and is written from 6.5.
  if (tenths % 10 == 0) return CString(ktcommon::CStr(static_cast<int>(tenths / 10)));
  return CString(ktcommon::SimpleStr(tenths / 10.0, 1));
}

int TypeOfLetter(const CString& letter) {
  if (letter == L"F") return 6;
  if (letter == L"G") return 5;
  return 1;
}

}  // namespace

// A virtual call inside a constructor runs this class's own TryUpdateTableField, even when the
// object being built is of a derived class.
CAccessProject_SpecificGravityTable::CAccessProject_SpecificGravityTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_SpecificGravityTable::~CAccessProject_SpecificGravityTable() = default;

std::wstring CAccessProject_SpecificGravityTable::BuildSql(int n) {
  switch (n) {
    // The order by diameter matters beyond display: the neighbour lookups take the next and
    // previous list positions as the next larger and smaller diameters. With rows (id 1, 65), (id
    // 2, 80) and (id 4, 65), the inner select keeps ids 4 and 2, and the list is 65, 80.
    case kDiameterList:
      // Each diameter once, from the row with the largest id among its rows.
      return (CString(SQLConst::Select) + WeightField::diameter + SQLConst::From + WeightField::table_name +
              SQLConst::Where + WeightField::id + SQLConst::In + SQLConst::LeftBracket + SQLConst::Select + L"max(" +
              WeightField::id + L")" + SQLConst::From + WeightField::table_name + SQLConst::GroupBy +
              WeightField::diameter + L" " + SQLConst::RightBracket + SQLConst::OrderBy + WeightField::diameter +
              L" ; ")
          .str();
    case kSelectAll:
      return SelectAllSql<CProject_SpecificGravityTable>();
    // The first placeholder is the type and the second the diameter; GetSpecificGravity binds by
    // these positions and reads the weight as column 0, so the three must change together.
    case kSelectWeight:
      return (CString(SQLConst::Select) + WeightField::sg + SQLConst::From + WeightField::table_name +
              SQLConst::Where + WeightField::gjlx + L"=?" + SQLConst::And + WeightField::diameter + L"=?" +
              SQLConst::Semicolon)
          .str();
    default:
      return std::wstring();
  }
}

NDataModelDataSet* CAccessProject_SpecificGravityTable::GetDataSet() {
  return GetDataSetByCursor<CProject_SpecificGravityTable>(Sql(kSelectAll), false);
}

CString CAccessProject_SpecificGravityTable::GetSpecificGravity(int type, int diameter) {
  auto cursor = OpenCursor(Sql(kSelectWeight));
  if (!cursor) return CString();
  cursor->BindAsInterger(1, type);
  cursor->BindAsInterger(2, diameter);
  CString weight = L"0";
  // The preset "0" stays when no row matches. If several rows share type and diameter, the first
  // one delivered counts, and the statement sets no order among them.
  if (cursor->TableNextRow()) cursor->GetAsString(0, weight);
  return weight;
}

// The array is not cleared first, and without a cursor it stays as it was.
void CAccessProject_SpecificGravityTable::GetDiaArr(CUIntArray& diameters) {
  auto cursor = OpenCursor(Sql(kDiameterList));
  if (!cursor) return;
  while (cursor->TableNextRow()) {
    int diameter = 0;
    cursor->GetAsInterger(0, diameter);
    diameters.Add(static_cast<UINT>(diameter));
  }
}

// The position returned counts from the start of the array, so callers pass an empty one to make
// it a position in the table's list. An empty list, as after a failed open, also ends in -1.
int CAccessProject_SpecificGravityTable::FindDiameter(const CString& diameter, CUIntArray& diameters) {
  GetDiaArr(diameters);
  // GetDiaArr converts the stored values to UINT in the same way, so equal values still match even
  // if negative.
  const UINT tenths = static_cast<UINT>(TenthsOf(diameter));
  for (INT_PTR i = 0; i < diameters.GetSize(); ++i) {
    if (diameters[i] == tenths) return static_cast<int>(i);
  }
  return -1;
}

CString CAccessProject_SpecificGravityTable::GetAfterDiameter(const CString& diameter) {
  CUIntArray diameters;
  const int position = FindDiameter(diameter, diameters);
  // A missing diameter must be caught before the addition: -1 + 1 is 0 and would yield the first
  // diameter of the table. With 60, 65 and 80 stored, "6.5" is at position 1 and gives "8", while
  // "8" is last and gives empty text.
  if (position < 0 || position + 1 >= diameters.GetSize()) return CString();
  return MillimetresOf(diameters[position + 1]);
}

CString CAccessProject_SpecificGravityTable::GetBeforDiameter(const CString& diameter) {
  CUIntArray diameters;
  const int position = FindDiameter(diameter, diameters);
  // Covers both a diameter that is not in the table (-1) and the smallest one (0), which has
  // nothing before it.
  if (position <= 0) return CString();
  return MillimetresOf(diameters[position - 1]);
}

int CAccessProject_SpecificGravityTable::JugeDiameter(const CString& diameter) {
  CUIntArray diameters;
  return FindDiameter(diameter, diameters) >= 0 ? 1 : 0;
}

// ---- CProjectSpecificGravityOpr

float CProjectSpecificGravityOpr::GetSpecificGravity(int type, float diameter) {
  CAccessProject_SpecificGravityTable access;
  // Multiplied in single precision, as the callers' diameters are.
  const float tenths = diameter * 10.0f;
  // The single-precision product is rounded before it is cut: 6.6f lies slightly below 6.6, yet
  // times 10.0f it gives 66, where a double product would stay just under 66 and be cut to 65. An
  // empty weight text reads as 0.
  return static_cast<float>(_wtof(access.GetSpecificGravity(type, Truncated(tenths))));
}

// "F" with "6.5" asks for type 6 and 65 tenths.
CString CProjectSpecificGravityOpr::GetSpecificGravity(const CString& typeLetter, const CString& diameter) {
  return CAccessProject_SpecificGravityTable().GetSpecificGravity(TypeOfLetter(typeLetter), TenthsOf(diameter));
}

int CProjectSpecificGravityOpr::CheckDiameter(int type, const CString& diameter) {
  CAccessProject_SpecificGravityTable access;
  const CString weight = access.GetSpecificGravity(type, TenthsOf(diameter));
  // The weight is judged as text, not as a number. Empty text (no cursor) and "0" (no row) both
  // count as no weight.
  return !weight.IsEmpty() && weight != L"0" ? 1 : 0;
}

int CProjectSpecificGravityOpr::CheckDiameter(CString typeLetter, const CString& diameter) {
  return CheckDiameter(TypeOfLetter(typeLetter), diameter);
}

int CProjectSpecificGravityOpr::CheckDiameter(const CStringArray& typeLetters, const CStringArray& diameters) {
  // Equal lengths are required because one index reads both arrays. Two empty arrays pass and give
  // 1.
  if (typeLetters.GetSize() != diameters.GetSize()) return 0;
  for (INT_PTR i = 0; i < typeLetters.GetSize(); ++i) {
    // The first pair without a weight ends the check; each pair tested runs its own query.
    if (!CheckDiameter(typeLetters[i], diameters[i])) return 0;
  }
  return 1;
}
