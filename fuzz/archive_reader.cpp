// Feeds arbitrary bytes to a loading archive. Each step reads an operation
// byte from the stream itself and then a primitive, a text or a tagged
// object; malformed input must end in CArchiveException and nothing else.
// An object that reads must write back to bytes that read and write again
// to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "CArchive.h"
#include "CFile.h"
#include "CMemFile.h"
#include "CObject.h"
#include "CString.h"

namespace fuzz_archive {

class FzBase : public CObject {
  DECLARE_SERIAL(FzBase)
 public:
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << tag << text;
    } else {
      ar >> tag >> text;
    }
  }
  int tag = 0;
  CString text;
};

// Owns children read as tagged objects; nesting is bounded so that the
// stack stays small.
class FzLeaf : public FzBase {
  DECLARE_SERIAL(FzLeaf)
 public:
  void Serialize(CArchive& ar) override {
    FzBase::Serialize(ar);
    if (ar.IsStoring()) {
      ar << value << static_cast<int>(children.size());
      for (const auto& child : children) ar.WriteObject(child.get());
      return;
    }
    // One guard lives per nested FzLeaf load, so 32 levels pass and the 33rd throws. The
    // constructor undoes its own increment before throwing, because no destructor runs for an
    // object whose constructor threw.
    struct Depth {
      Depth() { if (++depth > 32) { --depth; throw CArchiveException(CArchiveException::genericException, "deep"); } }
      ~Depth() { --depth; }
    } guard;
    int n = 0;
    ar >> value >> n;
    // A child takes at least a two-byte tag, so 10 bytes left allow at most 5 children; a negative
    // or larger count is refused before the loop starts.
    if (n < 0 || static_cast<ULONGLONG>(n) > ar.BytesLeft() / 2)
      throw CArchiveException(CArchiveException::endOfFile, "count");
    children.clear();
    for (int i = 0; i < n; ++i) {
      std::unique_ptr<FzBase> child(static_cast<FzBase*>(ar.ReadObject(RUNTIME_CLASS(FzBase))));
      // A null child is dropped, so the count stored later can be lower than the one read.
      if (child) children.push_back(std::move(child));
    }
  }
  double value = 0;
  std::vector<std::unique_ptr<FzBase>> children;
  // Static because the levels of one nested load are different objects; it is back at 0 once the
  // outermost load returns or unwinds.
  static int depth;
};
int FzLeaf::depth = 0;

class FzOther : public CObject {
  DECLARE_SERIAL(FzOther)
 public:
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) ar << word;
    else ar >> word;
  }
  WORD word = 0;
};

IMPLEMENT_SERIAL(FzBase, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(FzLeaf, FzBase, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(FzOther, CObject, 1)

std::vector<BYTE> StoreObject(const CObject* object) {
  CMemFile file(1024);
  CArchive ar(&file, CArchive::store);
  ar.WriteObject(object);
  // Close flushes what the archive still buffers, so the length below is complete; that length is
  // taken before Detach gives the buffer away.
  ar.Close();
  const ULONGLONG length = file.GetLength();
  std::unique_ptr<BYTE[]> buffer(file.Detach());
  return std::vector<BYTE>(buffer.get(), buffer.get() + length);
}

// Compares the first stored bytes with those stored after a reload, not with the fuzz input, which
// may hold forms, such as null children, that storing does not reproduce.
void CheckRoundTrip(const CObject* object) {
  const std::vector<BYTE> first = StoreObject(object);
  CMemFile file(const_cast<BYTE*>(first.data()), static_cast<UINT>(first.size()), 0);
  CArchive ar(&file, CArchive::load);
  std::unique_ptr<CObject> again(ar.ReadObject(nullptr));
  if (!again || ar.BytesLeft() != 0 || StoreObject(again.get()) != first) std::abort();
}

void ReadSteps(CArchive& ar) {
  for (int step = 0; step < 256 && ar.BytesLeft() > 0; ++step) {
    BYTE op = 0;
    ar >> op;
    switch (op % 8) {
      case 0: { int v; ar >> v; break; }
      case 1: { double v; ar >> v; break; }
      case 2: { WORD v; ar >> v; break; }
      case 3: { BYTE v; ar >> v; break; }
      case 4: { CString v; ar >> v; break; }
      default: {
        // Operations 5 and 7 demand a class; 6 accepts any, which is how an FzOther gets read:
        // byte 14 gives 14 % 8 = 6.
        const CRuntimeClass* expected = op % 8 == 5 ? RUNTIME_CLASS(FzBase)
                                        : op % 8 == 6 ? nullptr
                                                      : RUNTIME_CLASS(FzLeaf);
        std::unique_ptr<CObject> object(ar.ReadObject(expected));
        if (object && expected && !object->IsKindOf(expected)) std::abort();
        if (object) CheckRoundTrip(object.get());
        break;
      }
    }
  }
}

}  // namespace fuzz_archive

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The shift binds before the comparison, so inputs up to 1048576 bytes run, which also keeps the
  // cast to UINT lossless.
  if (size > 1 << 20) return 0;
  CMemFile file(const_cast<BYTE*>(data), static_cast<UINT>(size), 0);
  CArchive ar(&file, CArchive::load);
  try {
    fuzz_archive::ReadSteps(ar);
  } catch (const CArchiveException&) {
  }
  return 0;
}
