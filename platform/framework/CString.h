// Wide text as the host framework knows it: one wchar_t per code point,
// value semantics, 0-based character positions.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "KtExport.h"
#include "WFormat.h"

// Keeps its whole value in one std::wstring and lays the framework's string interface over it,
// with int lengths and positions. Null pointers given to the inline constructors, assignments and
// appends count as empty text. Reads go through the const conversions to the stored characters,
// while edits change the string in place and often return it, so calls can be chained. The free
// operators below compare the stored text or go through Compare, and the hash reads the same
// stored text as equality.
class KT_EXPORT CString {
 public:
  CString() = default;
  CString(const wchar_t* text) : s_(text ? text : L"") {}  // NOLINT(google-explicit-constructor)
  CString(const wchar_t* text, int length);
  CString(wchar_t ch, int repeat = 1);  // NOLINT(google-explicit-constructor)
  // Taken by value and moved, so a temporary wstring hands over its storage without a copy.
  CString(std::wstring text) : s_(std::move(text)) {}  // NOLINT(google-explicit-constructor)
  CString(std::wstring_view text) : s_(text) {}  // NOLINT(google-explicit-constructor)
  // Narrow text is taken as UTF-8.
  explicit CString(const char* utf8);

  static CString FromUtf8(std::string_view utf8);
  static CString FromUtf16(const char16_t* units, std::size_t count);
  std::string ToUtf8() const;
  std::u16string ToUtf16() const;

  CString& operator=(const wchar_t* text) { s_ = text ? text : L""; return *this; }
  CString& operator=(wchar_t ch) { s_.assign(1, ch); return *this; }
  CString& operator=(const std::wstring& text) { s_ = text; return *this; }

  CString& operator+=(const CString& other) { s_ += other.s_; return *this; }
  // Null appends nothing; std::wstring itself would read through the pointer.
  CString& operator+=(const wchar_t* text) { if (text) s_ += text; return *this; }
  CString& operator+=(wchar_t ch) { s_ += ch; return *this; }

  // The pointer stays good only until the string is next changed or destroyed; one taken from a
  // temporary ends with the full expression.
  operator const wchar_t*() const { return s_.c_str(); }  // NOLINT(google-explicit-constructor)
  const wchar_t* GetString() const { return s_.c_str(); }
  const std::wstring& str() const { return s_; }
  std::wstring& str() { return s_; }

  // The size is narrowed to int, so a length must stay within the range of int. A NUL stored
  // inside the text counts here, though code reading through the pointer stops at it.
  int GetLength() const { return static_cast<int>(s_.size()); }
  bool IsEmpty() const { return s_.empty(); }
  void Empty() { s_.clear(); }
  // A position out of range gives 0 instead of undefined behaviour.
  wchar_t GetAt(int index) const;
  void SetAt(int index, wchar_t ch);
  // Returns a copy of the character, so text cannot be changed through an index; SetAt does that.
  // On "abc", index 2 gives 'c' and index 3 gives 0.
  wchar_t operator[](int index) const { return GetAt(index); }

  // A writable buffer of at least minLength characters; ReleaseBuffer cuts at
  // the given length, or at the first NUL when it is -1.
  wchar_t* GetBuffer(int minLength = 0);
  wchar_t* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);

  int Compare(const wchar_t* other) const;
  // Folds ASCII letters only, as the C locale does; other text compares exactly.
  int CompareNoCase(const wchar_t* other) const;

  int Find(wchar_t ch, int start = 0) const;
  int Find(const wchar_t* sub, int start = 0) const;
  int ReverseFind(wchar_t ch) const;
  int FindOneOf(const wchar_t* chars) const;

  CString Left(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Right(int count) const;
  CString SpanIncluding(const wchar_t* chars) const;
  CString SpanExcluding(const wchar_t* chars) const;

  CString& Trim();
  CString& Trim(wchar_t ch);
  CString& Trim(const wchar_t* chars);
  CString& TrimLeft();
  CString& TrimLeft(wchar_t ch);
  CString& TrimLeft(const wchar_t* chars);
  CString& TrimRight();
  CString& TrimRight(wchar_t ch);
  CString& TrimRight(const wchar_t* chars);

  int Replace(wchar_t from, wchar_t to);
  int Replace(const wchar_t* from, const wchar_t* to);
  int Remove(wchar_t ch);
  int Insert(int index, wchar_t ch);
  int Insert(int index, const wchar_t* text);
  int Delete(int index, int count = 1);

  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();

  template <typename... Args>
  void Format(const wchar_t* pattern, const Args&... args) {
    // The new text is built in full before s_ changes, so this string may itself be one of the
    // arguments.
    s_ = wformat::FormatText(pattern, args...);
  }
  template <typename... Args>
  void AppendFormat(const wchar_t* pattern, const Args&... args) {
    s_ += wformat::FormatText(pattern, args...);
  }

 private:
  std::wstring s_;
};

KT_EXPORT CString operator+(const CString& a, const CString& b);
KT_EXPORT CString operator+(const CString& a, const wchar_t* b);
KT_EXPORT CString operator+(const wchar_t* a, const CString& b);
// An exact match for a character keeps text + L'x' from being weighed against pointer arithmetic,
// which the implicit conversion to const wchar_t* would otherwise bring in.
KT_EXPORT CString operator+(const CString& a, wchar_t b);
KT_EXPORT CString operator+(wchar_t a, const CString& b);

inline bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
// The pointer overloads settle what would be ambiguous: the text could become a pointer, or the
// pointer a CString. They also compare without building a temporary string.
inline bool operator==(const CString& a, const wchar_t* b) { return a.Compare(b) == 0; }
inline bool operator==(const wchar_t* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
inline bool operator!=(const wchar_t* a, const CString& b) { return !(a == b); }
// Orders by the numeric value of the characters, not by locale, so L"Z" comes before L"a".
inline bool operator<(const CString& a, const CString& b) { return a.str() < b.str(); }
inline bool operator<(const CString& a, const wchar_t* b) { return a.Compare(b) < 0; }
// Compare runs from b's side, so the sign is turned round: a is less than b when b compares
// greater than a.
inline bool operator<(const wchar_t* a, const CString& b) { return b.Compare(a) > 0; }
inline bool operator>(const CString& a, const CString& b) { return b < a; }
inline bool operator<=(const CString& a, const CString& b) { return !(b < a); }
inline bool operator>=(const CString& a, const CString& b) { return !(a < b); }

// Equal strings must hash alike for unordered containers to find them; hashing the very wstring
// that operator== compares ensures it.
template <>
struct std::hash<CString> {
  std::size_t operator()(const CString& s) const noexcept { return std::hash<std::wstring>()(s.str()); }
};
