// Byte helpers and small serializable classes shared by the archive tests.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CArchive.h"
#include "CMemFile.h"
#include "CObject.h"
#include "CString.h"

namespace archive_test {

using Bytes = std::vector<BYTE>;

// "FF FE 01" to bytes; a quoted run like 'Ab' stands for its ASCII bytes.
Bytes Hex(const std::string& text);
std::string ToHex(const Bytes& bytes);

// Runs fn on a storing archive over a growable memory file and answers the
// bytes it wrote (through Detach, as the library's writers do).
Bytes Store(const std::function<void(CArchive&)>& fn);
// Runs fn on a loading archive attached to the bytes without copying.
void Load(const Bytes& bytes, const std::function<void(CArchive&)>& fn);

// A versionable class with an int body; counts live instances so that tests
// see leaks without a sanitizer.
class ArShape : public CObject {
  DECLARE_SERIAL(ArShape)
 public:
  ArShape() { ++live; }
  explicit ArShape(int v) : value(v) { ++live; }
  ArShape(const ArShape&) = delete;
  ArShape& operator=(const ArShape&) = delete;
  ~ArShape() override { --live; }
  void Serialize(CArchive& ar) override;

  int value = 0;
  UINT schemaSeen = 0;
  static int live;
};

// Derived: the base body, then a double.
class ArCircle : public ArShape {
  DECLARE_SERIAL(ArCircle)
 public:
  ArCircle() = default;
  ArCircle(int v, double r) : ArShape(v), radius(r) {}
  void Serialize(CArchive& ar) override;

  double radius = 0;
};

// Owns shapes read as tagged objects, then a name.
class ArNode : public CObject {
  DECLARE_SERIAL(ArNode)
 public:
  void Serialize(CArchive& ar) override;

  std::vector<std::unique_ptr<ArShape>> children;
  CString name;
  UINT schemaSeen = 0;
};

// Unrelated to ArShape, with an empty body.
class ArOther : public CObject {
  DECLARE_SERIAL(ArOther)
 public:
  void Serialize(CArchive&) override {}
};

// Not versionable: a reader wants exactly schema 2.
class ArFixed : public CObject {
  DECLARE_SERIAL(ArFixed)
 public:
  void Serialize(CArchive&) override {}
};

// Creatable by name but not serializable.
class ArDynOnly : public CObject {
  DECLARE_DYNCREATE(ArDynOnly)
};

}  // namespace archive_test
