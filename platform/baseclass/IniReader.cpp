/*
 * Turns the raw bytes of an ini file into wide text and finds one value in that text. The caller
 * decodes first and passes the result to the search, which walks it line by line. The search works
 * on views into the text, so the text must outlive the call, and copies out just the value it
 * finds. Nothing is kept between calls.
 */
#include "IniReader.h"

#include "TextCodec.h"

namespace baseclass {
namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

std::wstring_view TrimBlanks(std::wstring_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

wchar_t FoldAscii(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

bool EqualNoCase(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  return true;
}

std::wstring_view Unquote(std::wstring_view value) {
  // The size test keeps a lone quote from counting as both ends. "a" in double quotes gives a,
  // while a text that opens with ' and closes with " stays as it is.
  if (value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

}  // namespace

std::wstring DecodeIniBytes(std::string_view bytes) {
  // Plain char may be signed, so without the casts a 0xFF byte could compare as -1 and the mark
  // would be missed.
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE)
    return textcodec::Utf16LEBytesToWide(reinterpret_cast<const unsigned char*>(bytes.data()) + 2, bytes.size() - 2);
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") return textcodec::Utf8ToWide(bytes.substr(3));
  if (textcodec::IsUtf8(bytes)) return textcodec::Utf8ToWide(bytes);
  return textcodec::CodePageToWide(bytes, textcodec::SystemCodePage());
}

bool FindIniValue(std::wstring_view text, std::wstring_view section, std::wstring_view key, std::wstring& value) {
  if (key.empty()) return false;
  const std::wstring_view wantedSection = TrimBlanks(section);
  const bool keyHasTrailingBlank = !key.empty() && IsBlank(key.back());
  bool inSection = false;
  std::size_t pos = 0;
  // A position equal to the size is still a valid, empty line; the step past the end then makes
  // pos size + 1 and stops the loop. A CR LF pair yields one extra empty line, which is skipped.
  while (pos <= text.size()) {
    std::size_t end = text.find_first_of(L"\r\n", pos);
    if (end == std::wstring_view::npos) end = text.size();
    std::wstring_view line = text.substr(pos, end - pos);
    pos = end + 1;
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    if (line.empty() || line.front() == L';') continue;
    if (line.front() == L'[') {
      const std::size_t close = line.find(L']');
      // A header without ']' is ignored, so the section before it goes on.
      if (close == std::wstring_view::npos) continue;
      // Set anew at each header, so a section that appears twice is searched in both places. In
      // "[ab]" close is 3, and the two characters from index 1 are the name.
      inSection = EqualNoCase(TrimBlanks(line.substr(1, close - 1)), wantedSection);
      continue;
    }
    if (!inSection) continue;
    const std::size_t equals = line.find(L'=');
    if (equals == std::wstring_view::npos) continue;
    const std::wstring_view fileKey = line.substr(0, equals);
    if (!EqualNoCase(fileKey, key) && (keyHasTrailingBlank || !EqualNoCase(TrimBlanks(fileKey), key))) continue;
    // Blanks are trimmed before the quotes go, so blanks inside the quotes survive.
    value.assign(Unquote(TrimBlanks(line.substr(equals + 1))));
    return true;
  }
  return false;
}

}  // namespace baseclass
