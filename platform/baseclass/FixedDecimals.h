// Decimal text of a double with a fixed count of decimals, shared by the
// number-to-text helpers of the base-class layer.
#pragma once

#include <string>

namespace baseclass {

// Rounds the number as it reads (its shortest exact decimal form), half away
// from zero, so 2.675 gives "2.68" and 0.125 gives "0.13" at two decimals,
// as a user expects. A zero result carries no sign ("-0.0004" gives "0.000").
// digits below 0 count as 0; the C locale's '.' always.
std::wstring FixedDecimals(double value, int digits);

}  // namespace baseclass
