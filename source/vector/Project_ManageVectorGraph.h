// The one way to a diagram without knowing where it is stored: every
// operation sends a diagram id to the system database (a library id) or to
// the project (a larger id), by the rule of CVectorIDRange, and forwards to
// that side's accessor. It also maps component-diagram ids to rebar-diagram
// ids and back, copies diagram pairs into the project, and stores and loads
// a component diagram's entity model.
//
// Buffers handed out are new[] copies the caller frees with delete[];
// buffers handed in stay the caller's. Entity models handed out belong to
// the caller.
#pragma once

#include "CString.h"
#include "KtExport.h"
#include "VectorIdRange.h"

class CKTVectorEntityInfo;
class CMemFile;
class CProject_VectorParmsTable;

class KT_EXPORT CProject_ManageVectorGraph {
 public:
  // The last library id: ids up to it are read from the system database,
  // larger ones from the project (or the public component library).
  static constexpr int kLastLibraryVectorID = CVectorIDRange::kLastLibraryID;

  CProject_ManageVectorGraph() = default;
  virtual ~CProject_ManageVectorGraph() = default;

  // The drawing of a component or rebar diagram: 1 with a row, else 0.
  static int GetVQVectorData(int id, void*& buffer, long& length);
  static int GetGJVectorData(int id, void*& buffer, long& length);
  // Replaces a project diagram's drawing: 1 when its row took it, 0
  // otherwise. A library id answers 1 and writes nothing.
  static int SetVQVectorData(int id, void* buffer, long length);
  static int SetGJVectorData(int id, void* buffer, long length);
  static int GetVQVectorName(int id, CString& name);
  static int GetGJVectorName(int id, CString& name);
  static int GetVQVectorBzInfo(int id, CString& bz);
  // A rebar diagram's own rebar bytes; the setter writes the system database
  // for a library id.
  static int GetOwnGangjinInfo(int id, void*& buffer, long& length);
  static int SetOwnGangJinInfo(int id, void* buffer, int length);
  // The first rebar diagram of a component diagram into gjId (-1 when it has
  // none): 1, or 0 when it has none.
  static int GetGraphicsVector(int vqId, int& gjId);
  // The graph map's list that begins with the rebar diagram (see
  // CAccessSysData_GraphMapTable::FindGJVectorList).
  static int FindGJVectorList(const int& gjId, CString& list);
  // The component diagram of a rebar diagram, or -1.
  static int GJVectorID2VQVectorID(int gjId);
  // 1 when the component (rebar) diagram exists.
  static int FindGraphVector(const int& id);
  static int FindGraphicsGraphVector(const int& id);
  // The component type of a component diagram into comType (untouched without
  // a row): 1, or 0 when the table cannot be read.
  static int GetVectorComType(int id, int& comType);

  // Adds a project component diagram and a rebar diagram of the same type,
  // name and drawing, and the link between them, in one transaction. The
  // drawing is taken out of the memory file, which is left empty. 1 with both
  // new ids set; 0 with nothing written and the ids untouched.
  static int InsertVector2Project(int comType, const CString& name, CMemFile* drawing, void* info, long infoLength,
                                  const CString& bz, int& vqId, int& gjId);

  // kind 1 asks for the rebar diagram that belongs to the id, any other kind
  // for the component diagram. A library id's last two digits tell its kind
  // (00 to 50 a component diagram, 51 to 99 a rebar diagram): an id of the
  // kind asked comes back as given (trimmed), one of the other kind is mapped
  // through the system graph map ("-1" when it has no link). Project ids are
  // numbered one after the other, so their digits tell nothing: the project
  // graph map maps them, and an id it holds no link for comes back as given.
  static CString GetVectorID(int kind, CString id);
  static int GetVectorID(int kind, int id);
  // Whether two rebar diagrams belong to one component diagram. Two library
  // ids are compared through the system graph map; when neither has a link
  // the user is told so and the answer is 0.
  static int HaveSameJm(int a, int b);
  // Deletes a project component diagram, the rebar diagrams it lists and its
  // links, in one transaction; library diagrams the list names stay. 0 when
  // the project graph map has no list for it or a delete fails (nothing is
  // deleted then).
  static int DelVector_AllInfo(int vqId);
  // The pile-cap drawing of a pile-cap rebar diagram (50901 to 50950); -1
  // for any other id.
  static int GetCtVectorID(const int& id);

  // Stores the entity model of a project component diagram: 1 when its row
  // took it; 0 for a null model, a library id or a model that cannot be
  // written. The model stays the caller's.
  static int SetVQVectorInfo(int vqId, CKTVectorEntityInfo* info);
  // Loads a component diagram's entity model into a new object the caller
  // owns: 1 with the model (an empty stored blob gives an empty model); 0
  // with info null when the diagram has no row or its blob cannot be read.
  static int GetVQVectorInfo(int vqId, CKTVectorEntityInfo*& info);
  // Renames a component diagram (the first row of the id): 1 when the name
  // was written; 0 when no row has the id or the table cannot be read or
  // written. A library id renames the system's diagram.
  static int SetVQVectorName(int id, CString name);

  // ---- Component parameters (Project_ManageVectorGraph_Components.cpp)
  // The stored diagram parameters of a pile-cap component under the names of
  // the pile-cap drawing its rebar diagram ("VectorID_Gj") leads to: a new
  // set the caller owns, or null when the component has no parameter set or
  // no stored diagram parameters.
  static CProject_VectorParmsTable* GetBzctPamrs(int comId);
  // For every component (ids above 101) whose "VectorID" names a library
  // component diagram while its "VectorID_Gj" names a project rebar diagram:
  // "VectorID" takes the project component diagram the project graph map
  // links to that rebar diagram, when it has one. Only the cached parameter
  // sets change (the components are marked to be saved).
  static void UpdateVector();

  // ---- The public component library (Project_ManageVectorGraph_Public.cpp)
  // Copies a project diagram pair into the public library and links the two
  // in its graph map, in one transaction there. A library id, or one the
  // project has no row for, is not copied and keeps its value. Answers which
  // ids changed: 1 the component diagram, 2 the rebar diagram, 3 both, 0
  // none; -1 when a copy or the link could not be written (nothing written,
  // both ids untouched).
  static int OperatePublicComponent(int& vqId, int& gjId);
  // Copies a public diagram pair into the project under new ids with their
  // link, in one project transaction, and writes the new ids into the texts.
  // 0 on success; -1 with nothing written and the texts untouched when
  // either diagram is missing or a write fails.
  static int Insert2Project(CString& vqText, CString& gjText);
  // The drawing of a public component diagram (a library id reads the
  // system's): 1 with the bytes, a new[] copy the caller frees; 0 without
  // its row.
  static int GetPublicVectorData(int id, void*& buffer, long& length);
  // Deletes the diagram copies of a public component (the ids its stored
  // parameters "VectorID" and "VectorID_Gj" name) with their links, in one
  // transaction of the library; its components row is the caller's to
  // delete. A public component diagram goes with its rebar diagram and every
  // link of it; a public rebar diagram beside a library component diagram
  // goes with the link of that pair alone. 1 when the deletes ran (also when
  // there was nothing to delete), else 0 and nothing deleted.
  static int DelPublicComponent(int comId);

 protected:
  // Delete by the same rule: a library id deletes from the system database.
  static int DeleteVQVectorID(int id);
  static int DeleteGJVectorID(int id);
};
