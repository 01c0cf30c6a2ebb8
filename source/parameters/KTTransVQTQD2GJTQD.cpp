/*
 * Parsing goes through SplitTQDInfo, and each caller answers a text that does not parse in its own
 * way: an empty code, class 50 or a 0 result. The way back from a code skips the parser and
 * indexes a table. The conversions lose detail, so a round trip can change a grade: "C10" becomes
 * "0" and returns as "C15", "C60" becomes "7" and returns as "C50".
 */
#include "KTTransVQTQD2GJTQD.h"

#include "VQComponentManager.h"
#include "WinCrt.h"
#include "ktcommon.h"

namespace {

// A whole number between carriage returns and line feeds.
bool ReadWholeNumber(CString part, int& value) {
  part.Trim(L"\r\n");
  // The separate search for a point keeps fractions out, since _wtoi would cut "32.5" to 32.
  if (!ktcommon::IsNumeric(part) || part.Find(L'.') >= 0) return false;
  value = _wtoi(part);
  return true;
}

CString GradeText(int strength) {
  CString text;
  text.Format(L"C%d", strength);
  return text;
}

}  // namespace

int CKTTransVQTQD2GJTQD::SplitTQDInfo(const CString& grade, int& strength, int& impermeability) {
  if (grade.Find(L'C') != 0) return 0;
  // For "C35/P8" p is 3, so Mid(1, 2) gives "35" and Mid(5) gives "8". Without "/P" the whole rest
  // after "C" must be the number.
  const int p = grade.Find(L"/P");
  const CString strengthPart = p >= 0 ? grade.Mid(1, p - 1) : grade.Mid(1);
  if (!ReadWholeNumber(strengthPart, strength)) return 0;
  if (p >= 0 && !ReadWholeNumber(grade.Mid(p + 2), impermeability)) return 0;
  return 1;
}

CString CKTTransVQTQD2GJTQD::TransVQTQD2GJTQD(int, const CString& grade) {
  int strength = 0;
  int impermeability = 0;
  if (!SplitTQDInfo(grade, strength, impermeability)) return CString();
  switch (strength) {
    case 0:
    case 5:
    case 10:
    case 15:
      return L"0";
    case 20:
      return L"1";
    case 25:
      return L"2";
    case 30:
      return L"3";
    case 35:
      return L"4";
    case 40:
      return L"5";
    case 45:
      return L"6";
    default:
      return L"7";
  }
}

CString CKTTransVQTQD2GJTQD::TransGJTQD2VQTQD(const CString& code) {
  static const wchar_t* const kGrades[] = {L"C15", L"C20", L"C25", L"C30", L"C35", L"C40", L"C45"};
  const int n = _wtoi(code);
  return n >= 0 && n <= 6 ? CString(kGrades[n]) : CString(L"C50");
}

CString CKTTransVQTQD2GJTQD::TransComplexToSample(const CString& grade) {
  const auto mode = CVQComponentManager::Instance()->Is11G() ? CAccessProject_ProjectInfoTable::GangJinMode_11G
                                                             : CAccessProject_ProjectInfoTable::GangJinMode_03G;
  return TransComplexToSample(mode, grade);
}

CString CKTTransVQTQD2GJTQD::TransComplexToSample(CAccessProject_ProjectInfoTable::GangJinMode mode, CString grade) {
  int strength = 0;
  int impermeability = 0;
  // Class 50 then passes through the switch like a parsed one: "C50" under 11G, "C40" under 03G.
  if (!SplitTQDInfo(grade, strength, impermeability)) strength = 50;
  const bool is11G = mode != CAccessProject_ProjectInfoTable::GangJinMode_03G;
  switch (strength) {
    case 0:
    case 5:
    case 10:
    case 15:
    case 20:
      return GradeText(20);
    case 25:
    case 30:
    case 35:
      return GradeText(strength);
    case 40:
      return GradeText(40);
    case 45:
    case 50:
    case 55:
      // The 03G classes end at C40, so "C55" stays "C55" only under 11G.
      return GradeText(is11G ? strength : 40);
    default:
      return GradeText(is11G ? 60 : 40);
  }
}

int CKTTransVQTQD2GJTQD::CheckTQDIsOk(const CString& grade) {
  int strength = 0;
  int impermeability = 0;
  if (!SplitTQDInfo(grade, strength, impermeability)) return 0;
  // "C35/P8" passes, while "C35/P7" fails on the odd class and "C32" on the step of 5.
  return strength >= 10 && strength % 5 == 0 && impermeability % 2 == 0 ? 1 : 0;
}
