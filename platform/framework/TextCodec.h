// Conversions between the in-memory wide text and the byte forms that leave
// the process: UTF-8 (SQLite, ini files), UTF-16LE (archives, text dumps) and
// the single-byte code page of stored Windows files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "KtExport.h"

namespace textcodec {

// Invalid sequences become U+FFFD; nothing throws.
KT_EXPORT std::string WideToUtf8(std::wstring_view text);
KT_EXPORT std::wstring Utf8ToWide(std::string_view bytes);

// UTF-16 code units; code points above the BMP become surrogate pairs.
KT_EXPORT std::u16string WideToUtf16(std::wstring_view text);
KT_EXPORT std::wstring Utf16ToWide(const char16_t* units, std::size_t count);
// Little-endian bytes; an odd trailing byte is ignored.
KT_EXPORT std::wstring Utf16LEBytesToWide(const unsigned char* bytes, std::size_t length);
// The same into out, replacing what it held and reusing its storage.
KT_EXPORT void Utf16LEBytesToWide(const unsigned char* bytes, std::size_t length, std::wstring& out);
KT_EXPORT std::string WideToUtf16LEBytes(std::wstring_view text);
// The number of UTF-16 code units of text, and the same bytes written to
// out, which has room for twice that many.
KT_EXPORT std::size_t Utf16Length(std::wstring_view text);
KT_EXPORT void WideToUtf16LEBytes(std::wstring_view text, unsigned char* out);

// Text in a named iconv code page ("GB18030", "CP1252", ...). Bytes that do
// not convert become U+FFFD.
KT_EXPORT std::wstring CodePageToWide(std::string_view bytes, const char* codePage);

// The code page that single-byte texts of stored Windows files are read in.
// Defaults to GB18030 (a superset of the Chinese Windows code page 936).
KT_EXPORT const char* SystemCodePage();
KT_EXPORT void SetSystemCodePage(const char* codePage);

}  // namespace textcodec
