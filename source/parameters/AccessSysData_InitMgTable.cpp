/*
 * Looks up default anchorage lengths in "initmg" and turns them into anchorage and lap texts such
 * as "38.5*d". GetMgDj maps the caller's codes to the table's keys, reads one row for the
 * project's rebar mode, scales the chosen column and derives the lap from the scaled result. The
 * static text helpers do the scaling alone and need no connection. CSysData_InitMgOpr offers the
 * same operations without the caller holding an accessor.
 */
#include "AccessSysData_InitMgTable.h"

#include <cmath>
#include <limits>

#include "KTTransVQTQD2GJTQD.h"
#include "KtMfcFun.h"
#include "SQLConst.h"
#include "VQComponentManager.h"
#include "WinCrt.h"

// ---- CSysInitMgTable

IMPLEMENT_DYNCREATE(CSysInitMgTable, CSysDataTable)

const int CSysInitMgTable::CTableData::cur_version = 1;

// ---- CAccessSysData_InitMgTable

namespace {
using Field = CSysInitMgTable::CFieldInfo;

// Truncated toward zero; values beyond the int range are held at its ends.
int Truncate(double value) {
  // NaN would pass both range tests below and reach the cast, which is undefined for it;
  // infinities also end here as 0.
  if (!std::isfinite(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}
}  // namespace

std::wstring CAccessSysData_InitMgTable::BuildSql(int n) {
  switch (n) {
    case kSelectAll:
      return SelectAllSql<CSysInitMgTable>();
    case kSelectMg:
      // Parameters 1 to 5 are mode, kzdj, gjlx, gjzl and tqd. GetMg reads mgz1 and mgz2 by
      // position 0 and 1, so their order in the select matters too.
      return (CString(SQLConst::Select) + Field::mgz1 + SQLConst::Comma + Field::mgz2 + SQLConst::From +
              Field::table_name + SQLConst::Where + Field::gangjin_mode + SQLConst::Equal + SQLConst::Param +
              SQLConst::And + Field::kzdj + SQLConst::Equal + SQLConst::Param + SQLConst::And + Field::gjlx +
              SQLConst::Equal + SQLConst::Param + SQLConst::And + Field::gjzl + SQLConst::Equal + SQLConst::Param +
              SQLConst::And + Field::tqd + SQLConst::Equal + SQLConst::Param + SQLConst::Semicolon)
          .str();
    default:
      return std::wstring();
  }
}

CSysInitMgTable* CAccessSysData_InitMgTable::GetDataSet() {
  return GetDataSetByCursor<CSysInitMgTable>(Sql(kSelectAll), false);
}

CAccessSysData_InitMgTable::GangJinMode CAccessSysData_InitMgTable::ProjectGangJinMode() {
  if (const CVQComponentManager* manager = CVQComponentManager::InstanceIfCreated())
    return manager->GetProjectGangJinMode();
  // This starting value stands when the project setting does not supply a mode.
  GangJinMode mode = CAccessProject_ProjectInfoTable::GangJinMode_03G;
  CAccessProject_ProjectInfoTable().GetProject_GangJinMode(mode);
  return mode;
}

int CAccessSysData_InitMgTable::GetMg(const CString& kzdj, const CString& gjlx, const CString& gjzl, const CString& tqd,
                                      CString& mgz1, CString& mgz2) {
  return GetMg(ProjectGangJinMode(), kzdj, gjlx, gjzl, tqd, mgz1, mgz2);
}

int CAccessSysData_InitMgTable::GetMg(GangJinMode mode, const CString& kzdj, const CString& gjlx, const CString& gjzl,
                                      const CString& tqd, CString& mgz1, CString& mgz2) {
  auto cursor = OpenCursor(Sql(kSelectMg));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, mode);
  cursor->BindAsString(2, kzdj);
  cursor->BindAsString(3, gjlx);
  cursor->BindAsString(4, gjzl);
  cursor->BindAsString(5, tqd);
  // Both outputs are written only once a row is found, and rows after the first are ignored. A 0
  // can mean no cursor or no row.
  if (!cursor->TableNextRow()) return 0;
  cursor->GetAsString(0, mgz1);
  cursor->GetAsString(1, mgz2);
  return 1;
}

int CAccessSysData_InitMgTable::GetMgDj(const CString& kzdj, const CString& gjlx, const CString& gjzl,
                                        const CString& concreteGrade, const CString& lapCode, const CString& column,
                                        double factor1, double factor2, CString& anchorage, CString& lap) {
  if (!m_pConnect) return 0;
  // The mode is read once so that the concrete grade is reduced, and the row chosen, under the
  // same mode.
  const GangJinMode mode = ProjectGangJinMode();
  const CString grade = CKTTransVQTQD2GJTQD::TransComplexToSample(mode, concreteGrade);
  const CString rebarType = gjlx == L"7" ? L"2" : L"1";
  // Grades other than "4" and "2" pass unchanged, so "2" and "1" share the same rows, as do "4"
  // and "0".
  CString seismic = kzdj;
  if (kzdj == L"4")
    seismic = L"0";
  else if (kzdj == L"2")
    seismic = L"1";

  // Local texts receive the row, which keeps the caller's outputs intact if the lookup fails.
  CString mgz1;
  CString mgz2;
  // A key without a row writes nothing: a stored value is never replaced by
  // one made from no value.
  if (!GetMg(mode, seismic, rebarType, gjzl, grade, mgz1, mgz2)) return 0;
  CString value = column == L"1" ? mgz1 : column == L"0" ? mgz2 : CString();
  value.Replace(L"*d", L"");
  // With column "1", mgz1 "35*d" and factors 1.1 and 1.0, the suffix is stripped, 35 becomes 38.5
  // and "*d" is put back.
  anchorage = KtMfc::Fun::DoubleToString(_wtof(value) * factor1 * factor2, 3) + L"*d";
  // The lap starts from the scaled anchorage, so both factors are already in it: 38.5 with lap
  // code "2" gives "53.9*d".
  lap = GetDjValue(anchorage, lapCode);
  return 1;
}

CString CAccessSysData_InitMgTable::GetDjValue(const CString& anchorage, const CString& lapCode) {
  // Text that is not a number converts to 0 and so gives an empty lap.
  switch (_wtoi(lapCode)) {
    case 1:
      return GetDjValue(anchorage, 1.2);
    case 2:
      return GetDjValue(anchorage, 1.4);
    case 3:
      return GetDjValue(anchorage, 1.6);
    default:
      return CString();
  }
}

CString CAccessSysData_InitMgTable::GetDjValue(const CString& text, double factor) {
  CString result;
  const int star = text.Find(L'*');
  if (star >= 0) {
    // Only the part before the first "*" is scaled, and the rest is kept as it is. The small
    // addend lifts a product lying on a half: "30.25*d" with factor 1 becomes "30.3*d".
    result.Format(L"%.1f", _wtof(text.Left(star)) * factor + 0.00001);
    return result + text.Mid(star);
  }
  const double x = _wtof(text) * factor;
  const int whole = Truncate(x);
  // "35" by 1.2 gives 42 and prints "42"; "30.5" by 1.4 leaves a fraction of 0.7 and prints
  // "42.7".
  if (x - whole < 0.1)
    result.Format(L"%d", whole);
  else
    result.Format(L"%.1f", x + 0.00001);
  return result;
}

CString CAccessSysData_InitMgTable::GetMgValue(const CString& text, double factor) {
  CString result;
  const int star = text.Find(L'*');
  if (star >= 0) {
    // The addend comes before truncation because a product can fall just under a whole number: 100
    // * 0.29 is stored slightly below 29 and would give 28. Real fractions are still cut, so
    // "35*d" by 1.1 gives "38*d".
    result.Format(L"%d", Truncate(_wtof(text.Left(star)) * factor + 0.00001));
    return result + text.Mid(star);
  }
  result.Format(L"%d", Truncate(_wtof(text) * factor + 0.00001));
  return result;
}

// ---- CSysData_InitMgOpr

int CSysData_InitMgOpr::GetMgDj(const CString& kzdj, const CString& gjlx, const CString& gjzl,
                                const CString& concreteGrade, const CString& lapCode, const CString& column,
                                double factor1, double factor2, CString& anchorage, CString& lap) {
  // An accessor is created for each call because the lookup needs a connection; the text helpers
  // below are static and need none.
  CAccessSysData_InitMgTable access;
  return access.GetMgDj(kzdj, gjlx, gjzl, concreteGrade, lapCode, column, factor1, factor2, anchorage, lap);
}

CString CSysData_InitMgOpr::GetDjValue(const CString& anchorage, const CString& lapCode) {
  return CAccessSysData_InitMgTable::GetDjValue(anchorage, lapCode);
}

CString CSysData_InitMgOpr::GetDjValue(const CString& text, double factor) {
  return CAccessSysData_InitMgTable::GetDjValue(text, factor);
}

CString CSysData_InitMgOpr::GetMgValue(const CString& text, double factor) {
  return CAccessSysData_InitMgTable::GetMgValue(text, factor);
}
