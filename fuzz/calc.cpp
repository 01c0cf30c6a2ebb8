// Expressions come from stored diagrams and parameter sets: any text must give
// a finite value (0 when it cannot be evaluated) without crashing.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "CString.h"
#include "ktcommon.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CString text = CString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
  const double value = ktcommon::Calc(text);
  if (!std::isfinite(value)) std::abort();
  return 0;
}
