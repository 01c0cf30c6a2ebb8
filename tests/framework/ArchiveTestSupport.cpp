/*
 * Turns hex text into bytes and back, runs a caller's function on an archive over memory, and
 * defines how the small test classes write and read themselves. Tests compare the output of Store
 * with bytes from Hex, or feed bytes to Load. Each Serialize must read its fields in the order it
 * writes them, since the bytes carry no field names.
 */
#include "ArchiveTestSupport.h"

#include <cstdio>
#include <stdexcept>

namespace archive_test {

Bytes Hex(const std::string& text) {
  Bytes out;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == ' ') {
      ++i;
    } else if (c == '\'') {
      // The run is copied as it stands, spaces included, so it cannot contain a quote itself.
      const std::size_t close = text.find('\'', i + 1);
      if (close == std::string::npos) throw std::invalid_argument("unclosed quote");
      out.insert(out.end(), text.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                 text.begin() + static_cast<std::ptrdiff_t>(close));
      i = close + 1;
    } else {
      out.push_back(static_cast<BYTE>(std::stoul(text.substr(i, 2), nullptr, 16)));
      i += 2;
    }
  }
  return out;
}

std::string ToHex(const Bytes& bytes) {
  std::string out;
  // Two digits, the space and the terminating zero.
  char two[4];
  for (BYTE b : bytes) {
    std::snprintf(two, sizeof two, "%02X ", b);
    out += two;
  }
  if (!out.empty()) out.pop_back();
  return out;
}

Bytes Store(const std::function<void(CArchive&)>& fn) {
  CMemFile file(1024);
  CArchive ar(&file, CArchive::store, 4096);
  fn(ar);
  ar.Close();
  // The length is taken before Detach, which hands the buffer over; the unique_ptr then frees it.
  const ULONGLONG length = file.GetLength();
  std::unique_ptr<BYTE[]> buffer(file.Detach());
  return Bytes(buffer.get(), buffer.get() + length);
}

void Load(const Bytes& bytes, const std::function<void(CArchive&)>& fn) {
  // The cast only fits the constructor, as a loading archive refuses writes. The bytes must
  // outlive the file attached to them.
  CMemFile file(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()), 0);
  CArchive ar(&file, CArchive::load, 4096);
  fn(ar);
}

int ArShape::live = 0;

IMPLEMENT_SERIAL(ArShape, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(ArCircle, ArShape, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(ArNode, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(ArOther, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(ArFixed, CObject, 2)
IMPLEMENT_DYNCREATE(ArDynOnly, CObject)

void ArShape::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << value;
  } else {
    schemaSeen = ar.GetObjectSchema();
    ar >> value;
  }
}

void ArCircle::Serialize(CArchive& ar) {
  ArShape::Serialize(ar);
  if (ar.IsStoring()) ar << radius;
  else ar >> radius;
}

void ArNode::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<int>(children.size());
    for (const auto& child : children) ar.WriteObject(child.get());
    ar << name;
    return;
  }
  schemaSeen = ar.GetObjectSchema();
  children.clear();
  int n = 0;
  ar >> n;
  // Each child takes at least a tag word.
  if (n < 0 || static_cast<ULONGLONG>(n) > ar.BytesLeft() / 2)
    throw CArchiveException(CArchiveException::endOfFile, "bad count");
  for (int i = 0; i < n; ++i) {
    // ReadObject hands over ownership, so the pointer is wrapped at once and a later throw frees
    // it. Null children are dropped, which can leave fewer than n.
    std::unique_ptr<ArShape> child(static_cast<ArShape*>(ar.ReadObject(RUNTIME_CLASS(ArShape))));
    if (child) children.push_back(std::move(child));
  }
  // The schema after nested reads is still this object's.
  if (ar.GetObjectSchema() != schemaSeen) throw CArchiveException(CArchiveException::badSchema, "schema lost");
  ar >> name;
}

}  // namespace archive_test
