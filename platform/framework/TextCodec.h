// The one text codec of the library: every conversion between the in-memory
// wide text (one wchar_t per code point) and the byte forms that leave the
// process goes through here: UTF-8 (SQLite, data-set cells, XML, packed sets,
// ini files, file paths), UTF-16 (archives, text dumps, raw cell bytes) and
// the single-byte code page of stored Windows files.
//
// One policy for every direction. Well-formed text converts exactly. What is
// not a Unicode scalar value becomes one U+FFFD each:
//   - in wide text, a surrogate (U+D800..U+DFFF) and a value above U+10FFFF;
//   - in UTF-16, a surrogate unit that is not half of a pair;
//   - in UTF-8, each maximal ill-formed subpart (an overlong form, an encoded
//     surrogate, a value above U+10FFFF, a cut sequence, a stray byte): the
//     practice the Unicode Standard recommends, so "\xED\xA0\x80" gives three
//     replacements and "\xE6\xA2" followed by "a" gives one and then "a";
//   - in a code page, each byte that does not convert.
// So a lone surrogate reads back as U+FFFD by every path, and nothing throws.
// The UTF-8 and UTF-16 rules are ICU's (unicode/utf8.h, unicode/utf16.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "KtExport.h"

namespace textcodec {

// ---- UTF-8
KT_EXPORT std::string WideToUtf8(std::wstring_view text);
// Appends the UTF-8 of text to out.
KT_EXPORT void AppendUtf8(std::string& out, std::wstring_view text);
KT_EXPORT std::wstring Utf8ToWide(std::string_view bytes);
// The same into out, replacing what it held and reusing its storage.
KT_EXPORT void Utf8ToWide(std::string_view bytes, std::wstring& out);
// Whether the bytes are well-formed UTF-8 (nothing would be replaced).
KT_EXPORT bool IsUtf8(std::string_view bytes);

// ---- UTF-16
KT_EXPORT std::u16string WideToUtf16(std::wstring_view text);
KT_EXPORT std::wstring Utf16ToWide(const char16_t* units, std::size_t count);
// Little-endian bytes; an odd trailing byte is ignored.
KT_EXPORT std::wstring Utf16LEBytesToWide(const unsigned char* bytes, std::size_t length);
KT_EXPORT void Utf16LEBytesToWide(const unsigned char* bytes, std::size_t length, std::wstring& out);
KT_EXPORT std::string WideToUtf16LEBytes(std::wstring_view text);
// The number of UTF-16 code units of text, and the same units written to
// out as little-endian bytes (room for twice that many).
KT_EXPORT std::size_t Utf16Length(std::wstring_view text);
KT_EXPORT void WideToUtf16LEBytes(std::wstring_view text, unsigned char* out);
// The same from UTF-8 without a wide copy in between.
KT_EXPORT std::size_t Utf16Length(std::string_view utf8);
KT_EXPORT void Utf8ToUtf16LEBytes(std::string_view utf8, unsigned char* out);

// ---- code pages
// Text in a named iconv code page ("GB18030", "CP1252", ...). An unknown code
// page keeps ASCII and replaces every other byte.
KT_EXPORT std::wstring CodePageToWide(std::string_view bytes, const char* codePage);

// The code page that single-byte texts of stored Windows files are read in:
// texts of the archive without the UTF-16 mark, ini files that are not
// UTF-8 or UTF-16. Defaults to GB18030 (a superset of the Chinese Windows
// code page 936); null restores the default.
KT_EXPORT const char* SystemCodePage();
KT_EXPORT void SetSystemCodePage(const char* codePage);

}  // namespace textcodec
