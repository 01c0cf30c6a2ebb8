// Reading arbitrary text as a data set's XML form must fail or succeed
// cleanly; what succeeds must be written again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "NDbDataSet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > (1u << 18)) return 0;
  const CString text = CString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
  NDbDataSet set;
  if (set.LoadDataSetXMLBuf(text, 0)) {
    CString again;
    set.SaveDataSetXMLBuf(again);
    for (int r = 1; r <= set.GetRowCount(); ++r)
      for (int f = 0; f < set.GetFieldCount(); ++f) (void)set.GetAsString(f, r);
  }
  return 0;
}
