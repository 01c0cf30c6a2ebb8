/*
 * Implements the framework's string operations on one std::wstring, s_. Indexes and counts come in
 * as int and are tested or clamped before the cast to size_t, where a negative value would turn
 * huge. Searches answer -1 when nothing is found. Trimming and case changes work in place and
 * return the string for chaining, while Left, Mid, Right and the Span methods return new strings.
 */
#include "CString.h"

#include <algorithm>
#include <cwchar>

#include "TextCodec.h"

namespace {

// Only A to Z are folded, by adding 32 ('A' 65 becomes 'a' 97); accented and other letters keep
// their case whatever the locale.
wchar_t FoldAscii(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + 32) : c; }
wchar_t UpperAscii(wchar_t c) { return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - 32) : c; }

bool IsSpace(wchar_t c) {
  // Besides the ASCII blanks this takes in the ideographic space U+3000 and the no-break space
  // U+00A0.
  return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\v' || c == L'\f' ||
         c == 0x3000 || c == 0x00A0;
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

CString::CString(const wchar_t* text, int length) {
  // Copies exactly length characters, embedded nulls included, so text must hold that many. Null
  // text or a length of 0 or less gives an empty string.
  if (text && length > 0) s_.assign(text, static_cast<std::size_t>(length));
}

CString::CString(wchar_t ch, int repeat) {
  if (repeat > 0) s_.assign(static_cast<std::size_t>(repeat), ch);
}

CString::CString(const char* utf8) : s_(textcodec::Utf8ToWide(utf8 ? utf8 : "")) {}

CString CString::FromUtf8(std::string_view utf8) { return CString(textcodec::Utf8ToWide(utf8)); }
CString CString::FromUtf16(const char16_t* units, std::size_t count) {
  return CString(textcodec::Utf16ToWide(units, count));
}
std::string CString::ToUtf8() const { return textcodec::WideToUtf8(s_); }
std::u16string CString::ToUtf16() const { return textcodec::WideToUtf16(s_); }

wchar_t CString::GetAt(int index) const {
  return (index >= 0 && index < GetLength()) ? s_[static_cast<std::size_t>(index)] : L'\0';
}

void CString::SetAt(int index, wchar_t ch) {
  if (index >= 0 && index < GetLength()) s_[static_cast<std::size_t>(index)] = ch;
}

wchar_t* CString::GetBuffer(int minLength) {
  // Growing pads with nulls that count as part of the string until ReleaseBuffer cuts them. For
  // "ab" and minLength 8 the size is 8; after the caller writes "abcd", ReleaseBuffer(-1) brings
  // it to 4.
  if (minLength > GetLength()) s_.resize(static_cast<std::size_t>(minLength));
  return s_.data();
}

wchar_t* CString::GetBufferSetLength(int length) {
  s_.resize(static_cast<std::size_t>(std::max(length, 0)));
  return s_.data();
}

// Only ever shortens. A negative length cuts at the first null, if there is one; a length beyond
// the current size is ignored.
void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) {
    const std::size_t nul = s_.find(L'\0');
    if (nul != std::wstring::npos) s_.resize(nul);
  } else if (static_cast<std::size_t>(newLength) <= s_.size()) {
    s_.resize(static_cast<std::size_t>(newLength));
  }
}

int CString::Compare(const wchar_t* other) const {
  // wcscmp stops at the first null, so characters behind an embedded one do not count.
  const int r = std::wcscmp(s_.c_str(), other ? other : L"");
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const wchar_t* other) const {
  const wchar_t* a = s_.c_str();
  const wchar_t* b = other ? other : L"";
  for (;; ++a, ++b) {
    const wchar_t ca = FoldAscii(*a);
    const wchar_t cb = FoldAscii(*b);
    // At the end of the shorter text its null meets a real character and differs, so neither
    // pointer runs past its terminator. "ab" against "ABC" compares 0 with 'c' and gives -1.
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
}

int CString::Find(wchar_t ch, int start) const {
  if (start < 0 || start >= GetLength()) return -1;
  const std::size_t at = s_.find(ch, static_cast<std::size_t>(start));
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const wchar_t* sub, int start) const {
  // A start equal to the length is allowed, unlike in the character search: an empty sub is found
  // there, so "abc" with start 3 gives 3.
  if (!sub || start < 0 || start > GetLength()) return -1;
  const std::size_t at = s_.find(sub, static_cast<std::size_t>(start));
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(wchar_t ch) const {
  const std::size_t at = s_.rfind(ch);
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const wchar_t* chars) const {
  if (!chars) return -1;
  const std::size_t at = s_.find_first_of(chars);
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

CString CString::Left(int count) const {
  return CString(s_.substr(0, static_cast<std::size_t>(Clamp(count, 0, GetLength()))));
}

// The full length is more than can remain after first; the other overload trims it.
CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  // first is settled before count, whose limit depends on it. On "abcdef", Mid(4, 10) becomes 4
  // and 2, giving "ef"; Mid(-2, 3) starts at 0 and still takes three characters.
  first = Clamp(first, 0, GetLength());
  count = Clamp(count, 0, GetLength() - first);
  return CString(s_.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Right(int count) const {
  count = Clamp(count, 0, GetLength());
  return CString(s_.substr(static_cast<std::size_t>(GetLength() - count)));
}

CString CString::SpanIncluding(const wchar_t* chars) const {
  // A null set contains nothing, so no character is included here, while SpanExcluding returns the
  // whole string.
  if (!chars) return CString();
  const std::size_t at = s_.find_first_not_of(chars);
  return CString(at == std::wstring::npos ? s_ : s_.substr(0, at));
}

CString CString::SpanExcluding(const wchar_t* chars) const {
  if (!chars) return *this;
  const std::size_t at = s_.find_first_of(chars);
  return CString(at == std::wstring::npos ? s_ : s_.substr(0, at));
}

// Cutting the right end first leaves fewer characters for TrimLeft to shift down.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const wchar_t* chars) { return TrimRight(chars).TrimLeft(chars); }

CString& CString::TrimLeft() {
  std::size_t i = 0;
  while (i < s_.size() && IsSpace(s_[i])) ++i;
  s_.erase(0, i);
  return *this;
}

CString& CString::TrimLeft(wchar_t ch) {
  std::size_t i = 0;
  while (i < s_.size() && s_[i] == ch) ++i;
  s_.erase(0, i);
  return *this;
}

CString& CString::TrimLeft(const wchar_t* chars) {
  if (!chars || !*chars) return *this;
  const std::size_t at = s_.find_first_not_of(chars);
  // npos means that every character is in the set, so the whole string goes.
  s_.erase(0, at == std::wstring::npos ? s_.size() : at);
  return *this;
}

CString& CString::TrimRight() {
  std::size_t n = s_.size();
  while (n > 0 && IsSpace(s_[n - 1])) --n;
  s_.resize(n);
  return *this;
}

CString& CString::TrimRight(wchar_t ch) {
  std::size_t n = s_.size();
  while (n > 0 && s_[n - 1] == ch) --n;
  s_.resize(n);
  return *this;
}

CString& CString::TrimRight(const wchar_t* chars) {
  if (!chars || !*chars) return *this;
  const std::size_t at = s_.find_last_not_of(chars);
  // at is the last character to keep: "xxabxx" trimmed of "x" finds 3 and keeps 4 characters,
  // "xxab".
  s_.resize(at == std::wstring::npos ? 0 : at + 1);
  return *this;
}

int CString::Replace(wchar_t from, wchar_t to) {
  int n = 0;
  for (wchar_t& c : s_)
    if (c == from) { c = to; ++n; }
  return n;
}

int CString::Replace(const wchar_t* from, const wchar_t* to) {
  // An empty pattern would match at pos without advancing it, and the loop below would never end.
  if (!from || !*from) return 0;
  const std::wstring f(from);
  const std::wstring t(to ? to : L"");
  std::wstring out;
  int n = 0;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t at = s_.find(f, pos);
    if (at == std::wstring::npos) break;
    out.append(s_, pos, at - pos);
    out += t;
    // The search resumes behind the match in the source, so inserted text is not searched again
    // and matches do not overlap. "aaa" with "aa" replaced by "b" matches once and becomes "ba".
    pos = at + f.size();
    ++n;
  }
  // Without a match the string is left untouched.
  if (n) {
    out.append(s_, pos, std::wstring::npos);
    s_.swap(out);
  }
  return n;
}

int CString::Remove(wchar_t ch) {
  const std::size_t before = s_.size();
  // std::remove only moves the kept characters forward; erase then drops the leftover tail.
  s_.erase(std::remove(s_.begin(), s_.end(), ch), s_.end());
  return static_cast<int>(before - s_.size());
}

int CString::Insert(int index, wchar_t ch) {
  // Clamped, so a negative index inserts at the front and one past the end appends.
  s_.insert(static_cast<std::size_t>(Clamp(index, 0, GetLength())), 1, ch);
  return GetLength();
}

int CString::Insert(int index, const wchar_t* text) {
  if (text) s_.insert(static_cast<std::size_t>(Clamp(index, 0, GetLength())), text);
  return GetLength();
}

// A negative index counts from 0, as the framework clamps it.
int CString::Delete(int index, int count) {
  index = Clamp(index, 0, GetLength());
  // erase stops at the end of the string by itself: Delete(4, 10) on "abcdef" leaves "abcd" and
  // answers 4.
  if (count > 0) s_.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
  return GetLength();
}

CString& CString::MakeUpper() {
  for (wchar_t& c : s_) c = UpperAscii(c);
  return *this;
}

CString& CString::MakeLower() {
  // The same folding as CompareNoCase, so texts it finds equal also have equal lower-case forms.
  for (wchar_t& c : s_) c = FoldAscii(c);
  return *this;
}

CString& CString::MakeReverse() {
  // Reverses single wchar_t values, so a combining mark ends up before its base letter.
  std::reverse(s_.begin(), s_.end());
  return *this;
}

CString operator+(const CString& a, const CString& b) { return CString(a.str() + b.str()); }
// The mixed forms append to a CString made from the left operand, leaving both operands unchanged.
CString operator+(const CString& a, const wchar_t* b) { CString r(a); r += b; return r; }
CString operator+(const wchar_t* a, const CString& b) { CString r(a); r += b; return r; }
CString operator+(const CString& a, wchar_t b) { CString r(a); r += b; return r; }
CString operator+(wchar_t a, const CString& b) { CString r(a); r += b; return r; }
