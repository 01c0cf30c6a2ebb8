// Builds a long text piece by piece without reallocating for every piece.
#pragma once

#include <string>

#include "CString.h"
#include "KtExport.h"

class KT_EXPORT CStringBuilder {
 public:
  CStringBuilder() = default;

  // Appends the whole text; growBy is how much room to add beyond it when the
  // buffer must grow (a null text appends nothing, but still starts the text).
  void Append(const wchar_t* text, int growBy = 4096);
  void Append(const CString& text, int growBy = 4096) { Append(text.GetString(), growBy); }
  void Append(wchar_t ch);

  // Null until the first Append, then the text built so far.
  const wchar_t* GetString() const { return started_ ? text_.c_str() : nullptr; }

 private:
  void Reserve(std::size_t extra, std::size_t growBy);

  std::wstring text_;
  bool started_ = false;
};
