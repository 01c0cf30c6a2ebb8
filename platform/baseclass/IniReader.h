// Reading values from the bytes of a Windows private-profile (ini) file.
#pragma once

#include <string>
#include <string_view>

namespace baseclass {

// The text of an ini file: UTF-16LE after an FF FE mark, UTF-8 after an
// EF BB BF mark or when the bytes are well-formed UTF-8, otherwise the code
// page that archives read single-byte texts in (textcodec::SystemCodePage).
std::wstring DecodeIniBytes(std::string_view bytes);

// The value of key in section. Sections and keys match without regard to ASCII
// case; a section name is trimmed, a key name is not: "TQDListData " matches
// only a file key with that blank. A key without a trailing blank also matches
// a file key written "key = value". The value is trimmed and loses one pair of
// enclosing quotes. Lines starting with ';' are comments. The first match in
// file order wins. False when the section or key is missing.
bool FindIniValue(std::wstring_view text, std::wstring_view section, std::wstring_view key, std::wstring& value);

}  // namespace baseclass
