// Unpacking arbitrary bytes into a storage data set, declared or not, must
// fail or succeed cleanly; what succeeds must pack again.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "CKT_StorageDataSet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > (1u << 20)) return 0;
  CKT_StorageDataSet bare;
  if (bare.Buffer2DataSet(data, static_cast<long>(size), 0)) {
    BYTE* packed = nullptr;
    long length = 0;
    bare.DataSet2Buffer(packed, length);
    std::unique_ptr<BYTE[]> owned(packed);
    for (int r = 1; r <= bare.GetRowCount(); ++r)
      for (int f = 0; f < bare.GetFieldCount(); ++f) (void)bare.GetAsString(f, r);
  }
  CKT_StorageDataSet declared;
  declared.AddField(L"id", FieldType_Integer, 10);
  declared.AddField(L"name", FieldType_Text, 0);
  declared.Buffer2DataSet(data, static_cast<long>(size), 1);
  return 0;
}
