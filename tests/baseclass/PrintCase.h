// Short ASCII renderings of case texts for test names: CTest takes the printed
// parameter into the name, where ';', brackets and non-ASCII text would break.
#pragma once

#include <ostream>
#include <string>

inline std::string CaseText(const wchar_t* text) {
  std::string out = "'";
  for (const wchar_t* p = text; *p && out.size() < 40; ++p) {
    const wchar_t c = *p;
    const bool plain = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') ||
                       std::wstring(L" +-*/().,|~_^<").find(c) != std::wstring::npos;
    out += plain ? static_cast<char>(c) : '?';
  }
  return out + "'";
}
