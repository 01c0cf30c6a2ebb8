// Text conversions of the data-set cells. Cells keep texts as UTF-8; these
// conversions are lossless for every code point a CString can hold below
// U+110000, lone surrogates included (encoded as three-byte sequences), so a
// text read from a cell is the text that was put in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ndata_text {

void AppendUtf8(std::string& out, const wchar_t* text, std::size_t length);
std::string ToUtf8(std::wstring_view text);
// Bytes that are not such UTF-8 read as U+FFFD, one per byte.
std::wstring FromUtf8(std::string_view bytes);

// UTF-16LE code units (surrogate pairs above the BMP; lone surrogates as they
// are). Two bytes per unit.
std::size_t Utf16Length(std::string_view utf8);
void Utf8ToUtf16LE(std::string_view utf8, unsigned char* out);
// Whole units only; a pair becomes one code point, a lone surrogate stays.
std::wstring FromUtf16LE(const unsigned char* bytes, std::size_t length);

// The decimal text of an integer, and the shortest text that reads back to
// the same double.
std::string IntegerText(std::int64_t value);
std::string DoubleText(double value);

// The leading number of a text by the rules of _wtoi64 / _wtof, read from
// UTF-8 without building a wide string.
std::int64_t LeadingInteger(std::string_view utf8);
double LeadingDouble(std::string_view utf8);

}  // namespace ndata_text
