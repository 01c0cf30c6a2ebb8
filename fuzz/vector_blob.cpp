// Diagram blobs from outside: any bytes must read without a crash, a leak or
// a huge allocation, and whatever reads must write back a blob that reads
// again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "KTVectorEntityInfo.h"
#include "Sinks.h"

namespace {

std::vector<unsigned char> Write(CKTVectorEntityInfo& info) {
  unsigned char* buf = nullptr;
  long len = 0;
  if (!info.WriteToBuffer(buf, len)) std::abort();
  std::vector<unsigned char> bytes(buf, buf + len);
  delete[] buf;
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    sinks::SetMessageSink([](const std::wstring&, const std::wstring&, unsigned) { return 1; });
    return true;
  }();
  (void)quiet;
  std::vector<unsigned char> input(data, data + size);
  CKTVectorEntityInfo info;
  if (!info.ReadFromBuffer(input.data(), static_cast<long>(input.size()))) return 0;
  std::vector<unsigned char> first = Write(info);
  CKTVectorEntityInfo again;
  if (!again.ReadFromBuffer(first.data(), static_cast<long>(first.size()))) std::abort();
  if (Write(again) != first) std::abort();
  return 0;
}
