// Concrete grades in their two forms: the grade text of the quantity side and
// the floor settings ("C30", "C35/P8": strength class, optionally "/P" and an
// impermeability class) and the one-digit grade code "0" to "7" of the rebar
// side. Converts between them, reduces a grade to the standard classes of a
// rebar mode and checks a grade text.
#pragma once

#include "AccessProject_ProjectInfoTable.h"
#include "CString.h"
#include "KtExport.h"

class KT_EXPORT CKTTransVQTQD2GJTQD {
 public:
  virtual ~CKTTransVQTQD2GJTQD() = default;

  // The grade code of a grade text; empty text when it does not parse. The
  // integer is not used.
  static CString TransVQTQD2GJTQD(int unused, const CString& grade);
  // The grade text of a code read as an integer: "C15" for 0 (and for text
  // that is not a number) up to "C45" for 6, "C50" for anything else.
  static CString TransGJTQD2VQTQD(const CString& code);
  // The grade reduced to the standard classes of the project's rebar mode.
  // A text that does not parse counts as class 50.
  static CString TransComplexToSample(const CString& grade);
  // The same for a given mode: the 03G classes for mode 0, the 11G classes
  // for any other.
  static CString TransComplexToSample(CAccessProject_ProjectInfoTable::GangJinMode mode, CString grade);
  // 1 when the text parses, its strength class is at least 10 and a multiple
  // of 5 and its impermeability class (0 without one) is even.
  static int CheckTQDIsOk(const CString& grade);

 private:
  // 1 when the text parses; the impermeability class is written only when
  // the text has "/P".
  static int SplitTQDInfo(const CString& grade, int& strength, int& impermeability);
};
