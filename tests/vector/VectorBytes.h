// Builds archive bytes by hand, so tests state the stored layout directly.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "KTVectorEntityInfo.h"

namespace vectortest {

class Bytes {
 public:
  Bytes& Int(int32_t v) { return Raw(&v, 4); }
  Bytes& Word(uint16_t v) { return Raw(&v, 2); }
  Bytes& Byte(uint8_t v) { return Raw(&v, 1); }
  Bytes& Double(double v) { return Raw(&v, 8); }
  // A text as the writer stores it: marker, length, UTF-16 code units.
  Bytes& Text(const std::u16string& s) {
    Byte(0xFF).Word(0xFFFE);
    if (s.size() < 0xFF) {
      Byte(static_cast<uint8_t>(s.size()));
    } else {
      Byte(0xFF);
      Word(static_cast<uint16_t>(s.size()));
    }
    for (char16_t c : s) Word(static_cast<uint16_t>(c));
    return *this;
  }
  Bytes& NewClass(const std::string& name) {
    Word(0xFFFF).Word(1).Word(static_cast<uint16_t>(name.size()));
    return Raw(name.data(), name.size());
  }
  Bytes& ClassTag(uint16_t index) { return Word(static_cast<uint16_t>(0x8000 | index)); }
  // The tag of a new object of a class, keeping the shared index counter:
  // the class's first object introduces it, later ones use its class tag.
  Bytes& Obj(const std::string& name) {
    auto it = classes_.find(name);
    if (it == classes_.end()) {
      classes_[name] = next_++;
      NewClass(name);
    } else {
      ClassTag(it->second);
    }
    ++next_;
    return *this;
  }
  Bytes& Append(const Bytes& other) { return Raw(other.v.data(), other.v.size()); }
  // The model's head: version 1, the seven texts, the entity count.
  Bytes& Head(int count, const std::u16string& length = u"") {
    Int(1).Text(length);
    for (int i = 0; i < 6; ++i) Text(u"");
    return Int(count);
  }
  // The common solid body: version, GD, DTBL, relation.
  Bytes& SolidBody(const std::u16string& gd = u"", const std::u16string& dtbl = u"", int relation = 2) {
    return Int(1).Text(gd).Text(dtbl).Int(relation);
  }
  Bytes& Point(const std::u16string& x, const std::u16string& y, const std::u16string& z) {
    return Int(1).Text(x).Text(y).Text(z);
  }

  Bytes& Raw(const void* p, std::size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    v.insert(v.end(), b, b + n);
    return *this;
  }

  std::vector<uint8_t> v;

 private:
  std::map<std::string, uint16_t> classes_;
  uint16_t next_ = 1;
};

inline std::vector<uint8_t> Write(CKTVectorEntityInfo& info) {
  unsigned char* buf = nullptr;
  long len = 0;
  if (!info.WriteToBuffer(buf, len)) return {};
  std::vector<uint8_t> out(buf, buf + len);
  delete[] buf;
  return out;
}

inline int Read(CKTVectorEntityInfo& info, std::vector<uint8_t> bytes) {
  return info.ReadFromBuffer(bytes.data(), static_cast<long>(bytes.size()));
}

}  // namespace vectortest
