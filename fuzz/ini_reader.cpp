// Ini files come from outside: decoding any bytes and looking keys up in the
// result must never crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "IniReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::wstring text = baseclass::DecodeIniBytes(bytes);
  std::wstring value;
  static const wchar_t* const kLookups[][2] = {
      {L"ListData", L"lcxzListData"}, {L"ListData", L"TQDListData "}, {L"301|0|GJLX", L"CheckReg"},
      {L"钢筋", L"提示"},             {L"", L""},                     {L"a", L"k"},
  };
  for (const auto& lookup : kLookups) baseclass::FindIniValue(text, lookup[0], lookup[1], value);
  // A section and key taken from the input itself, so matches happen often.
  if (text.size() > 4) {
    const std::wstring_view view(text);
    baseclass::FindIniValue(text, view.substr(1, 2), view.substr(3, 2), value);
  }
  return 0;
}
