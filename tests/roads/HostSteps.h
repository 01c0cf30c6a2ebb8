// The steps of the roads as a host takes them, each through the library's
// exported classes, and the readers that turn stored blobs back into rows
// (the blobs are read with plain SQLite and unpacked with the schema
// classes a host has).
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CString.h"
#include "RawDb.h"

class CKTVectorEntityInfo;
class NDataModelDataSet;

namespace roads {

// A diagram pair put into the project.
struct DiagramIds {
  int vq = -1;
  int gj = -1;
};

// A column diagram: a box of the component's b and h and the diagram
// parameter L, with one cuboid solid.
std::unique_ptr<CKTVectorEntityInfo> ColumnModel();
// Its archive bytes, as the diagram table keeps them.
Bytes ModelArchive(CKTVectorEntityInfo& model);

// The column diagram copied into the project with its rebar diagram and
// their link; ids -1 when the insert fails.
DiagramIds AddColumnDiagram();
// A new component row; its id, or -1.
int AddComponent(int comType, int floorId, const CString& name);
// Points the component at the diagram pair (its parameters VectorID and
// VectorID_Gj) and writes its diagram parameters (L among them); false when
// a step fails.
bool GiveDiagram(int comId, const DiagramIds& ids, const CString& length);

// The components most roads work on: two columns on floor 1 with the column
// diagram (diagram length 3000 and 2800), a beam on floor 3, all saved.
struct RoadComponents {
  DiagramIds diagram;
  int kz1 = -1, kz2 = -1, kl1 = -1;
};
// false when a step fails.
bool AddRoadComponents(RoadComponents& made);

// An own rebar drawing and a graphic result of the component; false when a
// write fails.
bool AddOwnRowsOf(int comId);

// Anchorage and lap rows under floor 1's and floor 3's settings, a folder
// and a drawing index on floors 1 and 3, and the elevation-mode and layer
// tables brought in step with their templates; false when a write fails.
bool AddFloorDependentRows();

// One stored parameter value of a `comparms` blob.
struct StoredValue {
  int subcomtype;
  std::string name;
  std::string value;
  bool operator==(const StoredValue& other) const {
    return subcomtype == other.subcomtype && name == other.name && value == other.value;
  }
};
inline std::ostream& operator<<(std::ostream& out, const StoredValue& v) {
  return out << "{" << v.subcomtype << ", " << v.name << ", " << v.value << "}";
}
// The rows of a packed parameter set; empty for no bytes, one row named
// "<unreadable>" for bytes that do not unpack.
std::vector<StoredValue> StoredValues(const Bytes& blob);
// The stored value of the name; "<none>" when the blob has no such row.
std::string StoredValueOf(const Bytes& blob, const std::string& name);
// The stored invalid message of the name; "<none>" without such a row.
std::string StoredInvalidMsgOf(const Bytes& blob, const std::string& name);
// name=value|... of a packed diagram-parameter set.
std::string VectorParms(const Bytes& blob);

// The committed blob of a component's column (comparms, vectorparms, ...).
Bytes ComponentBlob(const std::filesystem::path& db, int comId, const std::string& column);

// The value of the first row of a parameter set with the name; "<none>".
std::string ValueOf(const NDataModelDataSet& set, const wchar_t* name);
int RowOf(const NDataModelDataSet& set, const wchar_t* name);

// UTF-8 of a library text, for comparisons.
std::string U8(const CString& text);

}  // namespace roads
