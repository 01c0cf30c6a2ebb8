// Unpacking arbitrary bytes into a storage data set, declared or not, must
// fail or succeed cleanly; what succeeds must pack again; and what a buffer
// builds stays within the bound of the bytes given.
//
// An input that starts with "XPND" is expanded before it is unpacked, so
// that small inputs reach buffers of many megabytes:
//   "XPND", copies (u32 LE), prefix length (u32 LE), bytes...
// gives the prefix followed by `copies` copies of the rest, up to 32 MiB.
#include <sanitizer/allocator_interface.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "CKT_StorageDataSet.h"

namespace {

constexpr std::size_t kMaxExpanded = std::size_t{32} << 20;

std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The bytes to unpack: the input itself, or its expansion.
bool Buffer(const std::uint8_t* data, std::size_t size, std::string& out) {
  if (size < 12 || std::memcmp(data, "XPND", 4) != 0) {
    out.assign(reinterpret_cast<const char*>(data), size);
    return true;
  }
  const std::size_t copies = U32(data + 4);
  const std::size_t prefix = U32(data + 8);
  const std::uint8_t* body = data + 12;
  const std::size_t left = size - 12;
  if (prefix > left) return false;
  const std::size_t unit = left - prefix;
  if (unit && copies > (kMaxExpanded - prefix) / unit) return false;
  out.assign(reinterpret_cast<const char*>(body), prefix);
  out.reserve(prefix + unit * copies);
  for (std::size_t c = 0; c < copies && unit; ++c) out.append(reinterpret_cast<const char*>(body) + prefix, unit);
  return true;
}

// Unpacks into the set and checks that the rows it holds afterwards keep to
// the bound (the set started empty).
bool UnpackBounded(CKT_StorageDataSet& set, const std::string& bytes, int flag) {
  const std::size_t before = __sanitizer_get_current_allocated_bytes();
  const bool ok = set.Buffer2DataSet(bytes.data(), static_cast<long>(bytes.size()), flag) != 0;
  const std::size_t after = __sanitizer_get_current_allocated_bytes();
  const std::size_t bound = bytes.size() * CKT_StorageDataSet::kHeapPerPackedByte + CKT_StorageDataSet::kHeapSlack;
  if (after > before && after - before > bound) std::abort();
  return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes;
  if (!Buffer(data, size, bytes)) return 0;
  {
    CKT_StorageDataSet bare;
    if (UnpackBounded(bare, bytes, 0)) {
      BYTE* packed = nullptr;
      long length = 0;
      // What was read packs again (names that were no UTF-8 come back
      // longer, with their replacements, never shorter).
      if (!bare.DataSet2Buffer(packed, length)) std::abort();
      std::unique_ptr<BYTE[]> owned(packed);
      if (static_cast<std::size_t>(length) < bytes.size()) std::abort();
      for (int r = 1; r <= bare.GetRowCount(); ++r)
        for (int f = 0; f < bare.GetFieldCount(); ++f) (void)bare.GetAsString(f, r);
    }
  }
  CKT_StorageDataSet declared;
  declared.AddField(L"id", FieldType_Integer, 10);
  declared.AddField(L"name", FieldType_Text, 0);
  for (int f = 0; f < 30; ++f) declared.AddField(CString(L"wide") + CString(std::to_wstring(f)), FieldType_Text, 0);
  UnpackBounded(declared, bytes, 1);
  return 0;
}
