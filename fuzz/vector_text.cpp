// Diagram text forms from the host: any text (taken as UTF-8) must read
// without a crash or a leak, and whatever reads must write a text form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "KTVectorEntityInfo.h"
#include "Sinks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    sinks::SetMessageSink([](const std::wstring&, const std::wstring&, unsigned) { return 1; });
    return true;
  }();
  (void)quiet;
  const CString text = CString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
  CKTVectorEntityInfo info;
  if (!info.ReadFromDataSet(text)) return 0;
  CString written;
  if (!info.WriteToDataSet(written)) std::abort();
  return 0;
}
