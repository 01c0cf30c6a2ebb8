// Text, number, ini-file and file helpers of the base-class layer.
#pragma once

#include "CString.h"
#include "Collections.h"
#include "KtExport.h"

namespace KtMfc {

class KT_EXPORT Fun {
 public:
  // Replaces the array's content with the pieces of text between separators,
  // in order. Inner empty pieces are kept ("X,,Z;" at ',' gives three), a
  // separator at the very end gives no empty last piece, empty text gives no
  // piece. An empty text separator leaves the text whole.
  static void SplitCString(const CString& text, CStringArray& pieces, wchar_t separator);
  static void SplitCString(const CString& text, CStringArray& pieces, const CString& separator);

  // The value with exactly `digits` decimals, rounded half away from zero as
  // the number reads; a zero result has no sign.
  static CString DoubleToString(double value, int digits);

  // One value of a Windows ini file (UTF-8 with or without mark, UTF-16LE
  // with mark, or GB18030). Sections and keys match without regard to ASCII
  // case; the key is compared as given, trailing blank included. Returns the
  // length of the value; a missing file, section or key gives empty text and 0.
  static int ReadIniFileInfo(const CString& section, const CString& key, CString& value, const CString& path);

  // The root folder of the system data, without a trailing separator (callers
  // append "\SysData\..."): the folder of the running program unless the host
  // set another. An empty text restores the default.
  static CString GetSysDataPath();
  static void SetSysDataPath(const CString& folder);

  // Nonzero when something exists at the path (a folder counts, so that a
  // caller looking for a free name never picks one that is taken).
  static int CheckFile(const CString& path);

  // Copies source to target; nonzero `overwrite` replaces an existing target,
  // 0 keeps it and fails. 1 on success, 0 on failure.
  static int CopySimFile(const CString& source, const CString& target, int overwrite);
};

}  // namespace KtMfc
