// A project for the component manager: default parameter rows in the system
// tables "comparmsset_total" (global rows) and "comparmsset" (type rows),
// components with their stored values, floors with their rebar settings and
// elevation modes, and project settings. Tables are made by the library's
// schema classes; the manager, which reads the defaults once when it is
// created, is released after every test.
//
//   class ManagerTest : public testsupport::ComponentProject {};
//   TEST_F(ManagerTest, Loads) {
//     Globals({{1, L"TQD", L"C20"}});
//     TypeRows({{10, 301, L"b", L"400"}});
//     Component(102, L"KZ1", 1, 301, {{0, L"b", L"500"}});
//     ... CVQComponentManager::Instance() ...
//   }
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "CString.h"
#include "MfcTypes.h"
#include "ProjectFixture.h"

namespace testsupport {

// A default parameter row; every mode (-1) unless given.
struct DefaultRow {
  int parmid;
  int comtype;
  CString name;
  CString value;
  int parmtype = 2;
  int subcomtype = 0;
  int mode = -1;
  CString display = CString();
  CString invalidmsg = CString();
  int inputmode = 0;
  int datatype = 0;
  int hide = 0;
};

// A global row (comtype -1, parameter type 1).
struct GlobalRow {
  int parmid;
  CString name;
  CString value;
  int parmtype = 1;
};

// A stored value of a component, as its `comparms` blob keeps it.
struct StoredValue {
  int subcomtype;
  CString name;
  CString value;
  CString invalidmsg = CString();
  bool operator==(const StoredValue& other) const {
    return subcomtype == other.subcomtype && name == other.name && value == other.value &&
           invalidmsg == other.invalidmsg;
  }
};

inline void PrintTo(const StoredValue& v, std::ostream* out) {
  *out << "{" << v.subcomtype << ", " << v.name.ToUtf8() << ", " << v.value.ToUtf8() << ", " << v.invalidmsg.ToUtf8()
       << "}";
}

// A diagram parameter of a component, as its `vectorparms` blob keeps it.
struct VectorValue {
  CString mode;
  CString name;
  CString value;
};

using Columns = std::vector<std::pair<const wchar_t*, CString>>;

// The packed `comparms` bytes of stored values.
std::vector<BYTE> PackedValues(const std::vector<StoredValue>& values);

class ComponentProject : public ProjectFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Globals(const std::vector<GlobalRow>& rows);
  void TypeRows(const std::vector<DefaultRow>& rows);
  // A project setting row.
  void Setting(const wchar_t* key, const CString& value);
  // A component row; with values, its `comparms` blob packs them (without,
  // the blob is NULL).
  void Component(int id, const CString& name, int floorId, int comType, const std::vector<StoredValue>& values = {},
                 bool withBlob = true);
  // Writes the component's `comparms` blob as given.
  void StoreBlob(int id, const std::vector<BYTE>& bytes);
  // The stored values of a component's blob, in stored order; empty for no
  // blob.
  std::vector<StoredValue> Stored(int id) const;
  // The raw `comparms` bytes committed.
  std::vector<BYTE> Blob(int id) const;
  void Floor(int id, const CString& name, int storeyHeight, int baseElevation);
  // A floorgjxxinfo row of the floor and category, the named columns set.
  void FloorSettings(int id, int floorId, int category, const Columns& columns);
  // Writes the component's `vectorparms` blob.
  void VectorParms(int id, const std::vector<VectorValue>& values);
  // A component diagram row of "vectorgraph" in the kind's database (the
  // table is made on first use) with the archive of a model of no solids.
  void Diagram(CKtDataBase::DataBaseName kind, int id, const CString& length, const CString& width,
               const CString& height, const CString& edges);
  // The archive bytes of such a model.
  static std::vector<BYTE> ModelArchive(const CString& length, const CString& width, const CString& height,
                                        const CString& edges);
  // A floorbgmode row.
  void ElevationMode(int id, int floorId, int comType, int mode);
  // Runs a statement on the kind's connection.
  void Exec(CKtDataBase::DataBaseName kind, const wchar_t* sql);

  static std::vector<BYTE> Pack(const std::vector<StoredValue>& values) { return PackedValues(values); }
};

// One row in the schema's field order: the named cells, "0" in the other
// integer fields and empty text in the other text fields.
std::vector<CString> RowByName(CSQLDataSet& declared, const Columns& cells);

}  // namespace testsupport
