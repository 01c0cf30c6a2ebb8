// Number texts of the data-set cells. Text itself converts through the one
// codec (TextCodec.h): cells keep UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ndata_text {

// The decimal text of an integer, and the shortest text that reads back to
// the same double.
std::string IntegerText(std::int64_t value);
std::string DoubleText(double value);

// The leading number of a text by the rules of _wtoi64 / _wtof, read from
// UTF-8 without building a wide string.
std::int64_t LeadingInteger(std::string_view utf8);
double LeadingDouble(std::string_view utf8);

}  // namespace ndata_text
