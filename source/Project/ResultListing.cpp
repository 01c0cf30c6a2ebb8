/*
 * Prints result rows as text and turns comma lists of integers into SQL conditions with
 * placeholders. ListRows steps the cursor itself, picks its run of rows through HandleInText and
 * has Line format each one. InListCondition only collects the numbers; its caller has to bind them
 * in the order of the placeholders.
 */
#include "ResultListing.h"

#include <cwchar>
#include <cerrno>
#include <climits>

#include "Collections.h"
#include "KTSQLTableCtrl.h"
#include "KtMfcFun.h"
#include "ResultColumns.h"
#include "SQLConst.h"
#include "WinCrt.h"

namespace resultlisting {
namespace {

struct ResultField {
  KT_COLUMNS(KT_RESULT_COLUMNS, _Idx)
};

CString ReadText(CKTSQLTableCtrl& rows, int column) {
  CString value;
  rows.GetAsString(column, value);
  return value;
}

// Compares whole parts, so the handle 2A is found in 1F|2A but not in 12A.
bool HandleInText(const CString& joined, const CString& handle) {
  CStringArray parts;
  KtMfc::Fun::SplitCString(joined, parts, L'|');
  for (int i = 0; i < parts.GetSize(); ++i)
    if (parts[i] == handle) return true;
  return false;
}

CString Line(CKTSQLTableCtrl& rows) {
  const CString transformula = ReadText(rows, ResultField::transformula_Idx);
  CString line = ReadText(rows, ResultField::qddeid_Idx) + L" " + ReadText(rows, ResultField::qddename_Idx) + L"    " +
                 ReadText(rows, ResultField::positions_Idx) + L"  A=" + transformula;
  // With a formula of 2*3 the line reads A=2*3= and then the quantity; without one the quantity
  // follows A= directly. Quantity text that is not a number counts as 0, as _wtof returns that.
  if (!transformula.IsEmpty()) line += L"=";
  line += KtMfc::Fun::DoubleToString(_wtof(ReadText(rows, ResultField::quantity_Idx)), 3);
  line += L"  " + ReadText(rows, ResultField::unit_Idx) + SQLConst::CrLf;
  return line;
}

// Accepts a decimal integer with spaces around it: " 12 " gives 12, while "12a", blank text and
// numbers outside the int range fail and leave value alone.
bool ParseInt(const CString& text, int& value) {
  const std::wstring& s = text.str();
  std::size_t begin = s.find_first_not_of(L' ');
  std::size_t end = s.find_last_not_of(L' ');
  if (begin == std::wstring::npos) return false;
  const std::wstring digits = s.substr(begin, end - begin + 1);
  wchar_t* stop = nullptr;
  // wcstol sets errno only on an error, so an old value would look like an overflow.
  errno = 0;
  const long parsed = std::wcstol(digits.c_str(), &stop, 10);
  if (errno || stop == digits.c_str() || *stop != L'\0' || parsed < INT_MIN || parsed > INT_MAX) return false;
  value = static_cast<int>(parsed);
  return true;
}

}  // namespace

bool ListRows(CKTSQLTableCtrl& rows, const CString& handle, int qdMode, CString& text) {
  text.Empty();
  bool found = false;
  bool quotaHeaderPending = false;
  CString matched;
  while (rows.TableNextRow()) {
    const CString joined = ReadText(rows, ResultField::cadhandle_Idx);
    if (!found) {
      if (!HandleInText(joined, handle)) continue;
      found = true;
      matched = joined;
    } else if (joined != matched) {
      // The run ends at the first different handle text. For 1A|1B, 1A|1B, 1C, 1A|1B and the
      // handle 1A, only the first two rows are listed.
      break;
    }
    const CString itemId = ReadText(rows, ResultField::calitemid_Idx);
    // An item id ending in 0 marks a bill line: 010 is one, 011 is not, and neither is an empty
    // id.
    const bool billLine = !itemId.IsEmpty() && itemId.GetAt(itemId.GetLength() - 1) == L'0';
    if (billLine) {
      // Set even when the bill line itself is left out, so the quota heading still comes once
      // before the next other line. Ids 10, 11, 12 print the bill heading once and the quota
      // heading once, before 11.
      quotaHeaderPending = true;
      if (qdMode == 0) continue;
      text += L"清单:\r\n";
    } else if (quotaHeaderPending) {
      text += L"定额:\r\n";
      quotaHeaderPending = false;
    }
    text += Line(rows);
  }
  return found;
}

bool InListCondition(const CString& table, const CString& column, const CString& list, CString& condition,
                     std::vector<int>& values) {
  condition.Empty();
  if (list.IsEmpty()) return true;
  CStringArray parts;
  KtMfc::Fun::SplitCString(list, parts, L',');
  CString holes;
  for (int i = 0; i < parts.GetSize(); ++i) {
    int value = 0;
    // Numbers parsed before the bad element stay in values, so the caller has to give up the whole
    // statement.
    if (!ParseInt(parts[i], value)) return false;
    values.push_back(value);
    holes += i ? L",?" : L"?";
  }
  // A list that is not empty but splits into no parts is refused, as an empty bracket would
  // otherwise result.
  if (holes.IsEmpty()) return false;
  condition = CString(SQLConst::And) + table + SQLConst::Dot + column + SQLConst::In + SQLConst::LeftBracket + holes +
              SQLConst::RightBracket;
  return true;
}

}  // namespace resultlisting
