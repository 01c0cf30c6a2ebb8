/*
 * Turns a comma-separated text into integers and binds them to an SQL statement. The statement
 * needs as many marks from Placeholders as there are values to bind, so both steps should use the
 * same parsed vector.
 */
#include "KtIntListText.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cwchar>

#include "KTSQLTableCtrl.h"
#include "KtMfcFun.h"

namespace ktintlist {

namespace {

bool ParseOne(CString piece, int& value) {
  piece.Trim();
  const std::wstring& text = piece.str();
  std::size_t at = 0;
  if (at < text.size() && (text[at] == L'+' || text[at] == L'-')) ++at;
  // Rejects empty text as well as a sign with no digit after it.
  if (at == text.size()) return false;
  for (std::size_t i = at; i < text.size(); ++i)
    if (text[i] < L'0' || text[i] > L'9') return false;
  errno = 0;
  const long long number = std::wcstoll(text.c_str(), nullptr, 10);
  // A number too large for long long sets ERANGE, while 3000000000 is read correctly and then
  // refused because it exceeds INT_MAX.
  if (errno == ERANGE || number < INT_MIN || number > INT_MAX) return false;
  value = static_cast<int>(number);
  return true;
}

}  // namespace

bool Parse(const CString& text, std::vector<int>& values) {
  values.clear();
  CStringArray pieces;
  KtMfc::Fun::SplitCString(text, pieces, L',');
  values.reserve(static_cast<std::size_t>(pieces.GetSize()));
  for (const CString& piece : pieces) {
    int value = 0;
    if (!ParseOne(piece, value)) {
      values.clear();
      return false;
    }
    values.push_back(value);
  }
  return true;
}

std::wstring Placeholders(std::size_t count) {
  std::wstring marks;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) marks += L',';
    marks += L'?';
  }
  return marks;
}

int Bind(CKTSQLTableCtrl& cursor, const std::vector<int>& values, int first) {
  int index = first;
  // With first = 2 and three values, parameters 2, 3 and 4 are bound and 5 is returned; an empty
  // list returns first itself.
  for (int value : values)
    if (!cursor.BindAsInterger(index++, value)) return 0;
  return index;
}

}  // namespace ktintlist
