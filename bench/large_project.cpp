// A large project as a host opens and edits it: 30 floors with their rebar
// settings, 10,000 components of two types (columns and beams), each with a
// stored parameter set, diagram parameters and one of 20 project diagrams.
// Each figure stands beside a raw loop doing the same work in the same run;
// the counter "ratio" is library time over raw time.
//
// BM_OpenAndLoadAll: connecting the two databases, creating the component
// manager (the parameter cache), and asking every component for its
// parameters and its evaluated diagram, beside opening the two files, reading
// the default rows, and a prepared select of each component's row (name,
// floor, type and both blobs) with the unpacking of both blobs and a select
// of its diagram's archive. It also reports the memory the loaded project
// holds: "heap_MB", the heap in use after loading less before opening, and
// "peak_rss_MB", the peak resident size during the open and load less the
// size before; "stored_MB" is the size of the components' blobs on disk.
//
// BM_SaveAfterEditingEveryComponent: one parameter of every component set
// through the attribute access, then the project saved in one transaction,
// beside packing the same sets and a prepared update of each blob by id in
// one transaction ("ratio" counts the edits and the save, "save_ratio" the
// save alone).
//
// BM_AddAndDeleteAFloor: a floor added as a copy of floor 1 (its settings,
// elevation modes, layers and its 333 components), then deleted with every
// row of it, beside one transaction of insert ... select per table and one
// of deletes by floor.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AccessProject_ComFolderTable.h"
#include "AccessProject_ComParmsSetTable.h"
#include "AccessProject_ComParmsSet_TotalTable.h"
#include "AccessProject_ComponentsTable.h"
#include "AccessProject_DrawIndexTable.h"
#include "AccessProject_EditOtherItemTable.h"
#include "AccessProject_FloorBGModeTable.h"
#include "AccessProject_FloorDJMGInfoTable.h"
#include "AccessProject_FloorGJXXInfoTable.h"
#include "AccessProject_FloorTable.h"
#include "AccessProject_LayerInfoTable.h"
#include "AccessProject_OwnGangjinVectorTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "AccessSysData_FloorBGModeTable.h"
#include "AccessSysData_GraphMapTable.h"
#include "AccessSysData_LayerInfoTable.h"
#include "AccessSysData_VectorGraphTable.h"
#include "AccessSysData_VectorGraph_GraphicsTable.h"
#include "ComponentsContainer.h"
#include "ConnectManager.h"
#include "Connect_sqlite.h"
#include "KTVectorEntityInfo.h"
#include "NDataModelRecord.h"
#include "Project_FloorOperate.h"
#include "Project_ParmValueTable.h"
#include "Project_VectorBuildInfoTable.h"
#include "Project_VectorParmsTable.h"
#include "VQComponentManager.h"
#include "WinCrt.h"

namespace {

// These sizes are tied together by the modulo rules below. kDiagrams and kFloors are multiples of
// the two types, so all components sharing a diagram have the same type as that diagram.
constexpr int kFloors = 30;
constexpr int kComponents = 10000;
constexpr int kDiagrams = 20;   // project component diagrams, shared by the components
constexpr int kGlobals = 20;    // global parameters
constexpr int kTypeParameters = 40;
// With 60 parameters the step is 60 / 8 = 7. Multiples of 7 below 60 are nine, but 21 is a diagram
// parameter, which leaves exactly eight changed values.
constexpr int kChanged = 8;     // stored values of a component that differ from the defaults
constexpr int kFirstId = 102;
constexpr int kFirstDiagram = 10000001;
constexpr int kTypes[] = {301, 101};

using Parm = CSysComParamsSetTable::CFieldInfo;
using Stored = CProject_ParmValueTable::CFieldInfo;
using VectorParm = CProject_VectorParmsTable::CFieldInfo;
using Blob = std::vector<unsigned char>;

double Millis(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// DONE and ROW count as success because step results pass through here too. Anything else prints
// the connection's last message and ends the run, so no figure is reported from a half-built
// project.
void Check(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
    std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
    std::abort();
  }
}

void Exec(sqlite3* db, const std::string& sql) { Check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), db); }

// These three take the zero-based component number, not the database id, which is kFirstId higher.
// Component 37 is of type 101, on floor 8 (37 % 30 + 1) and uses diagram 10000018 (37 % 20 = 17).
int TypeOf(int component) { return kTypes[component % 2]; }
// 10,000 components over 30 floors leave a remainder of 10, so floors 1 to 10 get 334 components
// and the others 333.
int FloorOf(int component) { return 1 + component % kFloors; }
int DiagramOf(int component) { return kFirstDiagram + component % kDiagrams; }

// Parameter p of a type: the global ones first, VectorID and VectorID_Gj
// among the type's own.
std::string ParmName(int p) {
  // Indices 0 to 19 give G0 to G19, 20 to 23 the four fixed names, and 24 to 59 give P24 to P59.
  // Both component types share these names, so a default row is told apart by its comtype.
  if (p < kGlobals) return "G" + std::to_string(p);
  if (p == kGlobals) return "VectorID";
  if (p == kGlobals + 1) return "VectorID_Gj";
  if (p == kGlobals + 2) return "b";
  if (p == kGlobals + 3) return "h";
  return "P" + std::to_string(p);
}
int ParmType(int p) {
  if (p < kGlobals) return 1;
  // The conditional binds last, so this reads as (21 or a multiple of 3) ? 3 : 2. Parameter 22
  // gets 2 and 24 gets 3.
  return p == kGlobals + 1 || p % 3 == 0 ? 3 : 2;
}
std::string DefaultValue(int p) {
  // b and h need numeric defaults because the diagram's points and extents are written in terms of
  // them.
  if (p == kGlobals + 2 || p == kGlobals + 3) return "400";
  if (p == kGlobals || p == kGlobals + 1) return "";
  return "v" + std::to_string(p);
}

Blob Take(BYTE* raw, long length) {
  // Takes over a buffer allocated by one of the pack calls; it is freed on return, also when the
  // copy throws.
  const std::unique_ptr<BYTE[]> owned(raw);
  return Blob(raw, raw + length);
}

// Every parameter of the component's type, a few of them its own.
Blob StoredValues(int component) {
  CProject_ParmValueTable set;
  set.InitFieldStr();
  for (int p = 0; p < kGlobals + kTypeParameters; ++p) {
    // Rows are written in the order of p. The raw load depends on that order when it picks the
    // diagram id by row number instead of searching for the name.
    const int r = set.InsertRow(0);
    set.SetAsInteger(Stored::SubComType_Index, r, 0);
    set.SetAsString(Stored::ParmName_Index, r, CString::FromUtf8(ParmName(p)));
    std::string value = DefaultValue(p);
    // Both diagram parameters are tested first, so 21 gets the diagram id although it is a
    // multiple of 7. For component 37, parameters 20 and 21 hold 10000018, parameter 28 holds 37,
    // and 24 keeps its default v24.
    if (p == kGlobals || p == kGlobals + 1) value = std::to_string(DiagramOf(component));
    else if (p % ((kGlobals + kTypeParameters) / kChanged) == 0) value = std::to_string(component);
    set.SetAsString(Stored::ParmValue_Index, r, CString::FromUtf8(value));
    set.SetAsString(Stored::InvalidMsg_Index, r, L"");
  }
  BYTE* raw = nullptr;
  long length = 0;
  if (!set.DataSet2Buffer(raw, length)) std::abort();
  return Take(raw, length);
}

Blob DiagramParameters(int component) {
  CProject_VectorParmsTable set;
  set.InitFieldStr();
  // L takes seven values from 2800 to 3400 in steps of 100. Component 10 has 10 % 7 = 3, so it
  // stores 3100|0|0.
  const std::pair<const wchar_t*, std::wstring> parms[] = {{L"L", std::to_wstring(2800 + component % 7 * 100) + L"|0|0"},
                                                           {L"n", L"4"}};
  int id = 0;
  for (const auto& [name, value] : parms) {
    const int r = set.InsertRow(0);
    // The id is raised here, before the mode is chosen two lines down, so only the first
    // parameter, L, is marked as Line.
    set.SetAsInteger(VectorParm::parmid_Index, r, ++id);
    set.SetAsInteger(VectorParm::vectorid_Index, r, DiagramOf(component));
    set.SetAsString(VectorParm::parmmode_Index, r, id == 1 ? L"Line" : L"");
    set.SetAsString(VectorParm::parmname_Index, r, name);
    set.SetAsString(VectorParm::parmvalue_Index, r, value.c_str());
  }
  BYTE* raw = nullptr;
  long length = 0;
  if (!set.DataSet2Buffer(raw, length)) std::abort();
  return Take(raw, length);
}

// A box of the component's b and h and the diagram parameter L.
Blob DiagramArchive() {
  CProject_VectorBuildInfoTable solids;
  solids.InitFieldStr();
  const int r = solids.InsertRow(0);
  solids.SetAsInteger(CProject_VectorBuildInfoTable::CFieldInfo::id, r, 1);
  solids.SetAsString(CProject_VectorBuildInfoTable::CFieldInfo::hzxx, r, L"CFT");
  // Points and height are expressions over b, h and L instead of numbers, so one archive can serve
  // components of different sizes.
  solids.SetAsString(CProject_VectorBuildInfoTable::CFieldInfo::qdm, r, L"0,0,0;b,0,0;b,h,L;");
  solids.SetAsString(CProject_VectorBuildInfoTable::CFieldInfo::gd, r, L"L");
  solids.SetAsString(CProject_VectorBuildInfoTable::CFieldInfo::tgx, r, L"1");
  CString xml;
  CKTVectorEntityInfo model;
  // The left side fills xml before the right side uses it, an order that || guarantees. The text
  // handed to the model is the names used by the expressions, a $ sign, the XML of the solids and
  // a closing # sign.
  if (!solids.SaveDataSetXMLBuf_NoDelete(xml) || !model.ReadFromDataSet(CString(L"b;h;L;;;$") + xml + L"#"))
    std::abort();
  unsigned char* raw = nullptr;
  long length = 0;
  if (!model.WriteToBuffer(raw, length)) std::abort();
  return Take(raw, length);
}

template <typename Schema>
void Create(CKtDataBase::DataBaseName kind) {
  // Goes through the library's own connection, so the given database must be connected first.
  Schema schema;
  schema.InitFieldStr();
  if (!CConnectManager::Instance()->GetConnectCtrl(kind)->DoCreateSQLTable(&schema)) std::abort();
}

// Bytes in use on the heap, and the resident sizes of the process.
std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  // uordblks covers blocks inside the heap arenas and hblkhd those that malloc mapped separately;
  // without the second, large buffers would be missing from the figure.
  return info.uordblks + info.hblkhd;
}
// Looks for the first line that starts with the key, colon included. stod skips the padding and
// stops at the unit; the kernel reports kB, so a line with 20480 gives 20. Returns 0 if no line
// matches.
double StatusMB(const char* key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(key, 0) == 0) return std::stod(line.substr(std::string(key).size())) / 1024.0;
  return 0;
}
// Lets the peak resident size start again from the current one.
void ResetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Owns the temporary folder and its two database files for the whole run. The library reaches them
// through the global connection manager, switched by Connect and Disconnect, while the raw side
// gets SQLite handles of its own from OpenRaw.
class Project {
 public:
  Project() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-large-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
    // Each stream creates a file and closes it at once. SQLite accepts a file of zero length as an
    // empty database, so the tables can be created in it directly.
    for (const auto* name : {"/project.db", "/sysdata.db"}) std::ofstream(folder_ + name, std::ios::binary);
    Connect();
    Create<CSysComParamsSet_TotalTable>(CKtDataBase::DB_SysData);
    Create<CSysComParamsSetTable>(CKtDataBase::DB_SysData);
    Create<CProject_ProjectInfoTable>(CKtDataBase::DB_Project);
    Create<CProject_ComParmsSet_TotalTable>(CKtDataBase::DB_Project);
    Create<CProject_ComParmsSetTable>(CKtDataBase::DB_Project);
    Create<CProject_ComponentsTable>(CKtDataBase::DB_Project);
    Create<CProject_FloorTable>(CKtDataBase::DB_Project);
    Create<CProject_FloorGJXXInfoTable>(CKtDataBase::DB_Project);
    Create<CSysVectorGraphTable>(CKtDataBase::DB_Project);
    Create<CSysVectorGraph_GraphicsTable>(CKtDataBase::DB_Project);
    Create<CSysGraphMapTable>(CKtDataBase::DB_Project);
    Create<CProject_FloorDJMGInfoTable>(CKtDataBase::DB_Project);
    Create<CProject_ComFolderTable>(CKtDataBase::DB_Project);
    Create<CProject_FloorBGModeTable>(CKtDataBase::DB_Project);
    Create<CProject_LayerInfoTable>(CKtDataBase::DB_Project);
    Create<CProject_DrawIndexTable>(CKtDataBase::DB_Project);
    Create<CProject_OwnGangjinVectorTable>(CKtDataBase::DB_Project);
    Create<CProject_EditOtherItemTable>(CKtDataBase::DB_Project);
    Create<CSysFloorBGModeTable>(CKtDataBase::DB_SysData);
    Create<CSysLayerInfoTable>(CKtDataBase::DB_SysData);
    // The library lets go of both files before the raw connections fill them, so the bulk
    // transactions below meet no other connection.
    Disconnect();

    sqlite3* system = OpenRaw("/sysdata.db");
    Exec(system, "begin");
    for (int p = 0; p < kGlobals; ++p)
      Exec(system, "insert into comparmsset_total (parmid, gangjin_mode, updatemode, parmtype, comtype, subcomtype, "
                   "parmname, parmvalue, invalidmsg, hide) values (" +
                       std::to_string(p + 1) + ", -1, 0, 1, -1, 0, '" + ParmName(p) + "', '" + DefaultValue(p) +
                       "', '', 0)");
    // Counted up before use, so the first type's 40 rows get ids 101 to 140 and the second type's
    // 141 to 180. The raw load reads them back in this order.
    int parmid = 100;
    for (int type : kTypes)
      for (int p = kGlobals; p < kGlobals + kTypeParameters; ++p)
        Exec(system, "insert into comparmsset (parmid, gangjin_mode, updatemode, parmtype, comtype, subcomtype, "
                     "parmname, parmvalue, invalidmsg, hide) values (" +
                         std::to_string(++parmid) + ", -1, 0, " + std::to_string(ParmType(p)) + ", " +
                         std::to_string(type) + ", 0, '" + ParmName(p) + "', '" + DefaultValue(p) + "', '', 0)");
    // One elevation mode and one layer per type, stored under floor id -1000 as the templates that
    // the project's floors are matched against at the end of this constructor. The first insert
    // names no columns, so it depends on the column order of the schema.
    for (int type : kTypes) {
      Exec(system, "insert into floorbgmode values (" + std::to_string(type) + ", -1000, " + std::to_string(type) +
                       ", 't', 0)");
      Exec(system, "insert into layerinfo(id, floorid, comtype, layer) values (" + std::to_string(type) + ", -1000, " +
                       std::to_string(type) + ", 'l')");
    }
    Exec(system, "commit");
    sqlite3_close(system);

    sqlite3* project = OpenRaw("/project.db");
    Exec(project, "begin");
    Exec(project, "insert into projectinfo (id, parmtype, parmname, parmvalue) values (1, 1, 'GangJinMode', '0')");
    // Each floor is 3000 high and starts where the one below ends: floor 1 at 0, floor 2 at 3000,
    // floor 30 at 87000.
    for (int f = 1; f <= kFloors; ++f) {
      Exec(project, "insert into floor (id, showid, lcmc, cs, cg, ldmbg, tqd, filename) values (" +
                        std::to_string(f) + ", " + std::to_string(f) + ", '" + std::to_string(f) + "', 1, '3000', " +
                        std::to_string((f - 1) * 3000) + ", 'C30', '" + std::to_string(f) + ".dwg')");
      // One settings row for each hundred that the component types fall in, 301 under 300 and 101
      // under 100. Ids combine floor and category, so floor 2 gets 203 and 201 and no two rows
      // collide.
      for (int category : {300, 100})
        Exec(project, "insert into floorgjxxinfo (id, floorid, comtype, tqd, bhc) values (" +
                          std::to_string(f * 100 + category / 100) + ", " + std::to_string(f) + ", " +
                          std::to_string(category) + ", 'C30', '25')");
    }
    const Blob archive = DiagramArchive();
    sqlite3_stmt* diagram = nullptr;
    Check(sqlite3_prepare_v2(project, "insert into vectorgraph values (?, ?, ?, 'd', x'00', ?, '')", -1, &diagram, nullptr),
          project);
    // Types alternate here in the same order as in TypeOf, so diagram d has the type of the
    // components that DiagramOf sends to it. The 20 rows all bind the one archive, which stays
    // alive until after the finalize.
    for (int d = 0; d < kDiagrams; ++d) {
      const int id = kFirstDiagram + d;
      sqlite3_bind_int(diagram, 1, id);
      sqlite3_bind_int(diagram, 2, kTypes[d % 2]);
      sqlite3_bind_int(diagram, 3, id);
      sqlite3_bind_blob(diagram, 4, archive.data(), static_cast<int>(archive.size()), SQLITE_STATIC);
      Check(sqlite3_step(diagram), project);
      sqlite3_reset(diagram);
      Exec(project, "insert into vectorgraphgraphics values (" + std::to_string(id) + ", " +
                        std::to_string(kTypes[d % 2]) + ", " + std::to_string(id) + ", 'd', x'00', null)");
      Exec(project, "insert into graphmap values (" + std::to_string(d + 1) + ", '" + std::to_string(id) + "', '" +
                        std::to_string(id) + "')");
    }
    sqlite3_finalize(diagram);
    sqlite3_stmt* insert = nullptr;
    Check(sqlite3_prepare_v2(project,
                             "insert into components (id, comname, floorid, comtype, volume, comparms, vectorparms, "
                             "showid) values (?, ?, ?, ?, 1, ?, ?, ?)",
                             -1, &insert, nullptr),
          project);
    for (int c = 0; c < kComponents; ++c) {
      const Blob parms = StoredValues(c);
      const Blob vector = DiagramParameters(c);
      const std::string name = (TypeOf(c) == 301 ? "KZ" : "KL") + std::to_string(c);
      // Counts only the two blobs, not names, ids or SQLite's page overhead.
      storedBytes_ += parms.size() + vector.size();
      sqlite3_bind_int(insert, 1, kFirstId + c);
      // Name and blobs are locals of this pass, and a reset leaves bindings in place.
      // SQLITE_TRANSIENT has SQLite keep its own copies, so no binding points at freed memory when
      // the next pass begins.
      sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(insert, 3, FloorOf(c));
      sqlite3_bind_int(insert, 4, TypeOf(c));
      sqlite3_bind_blob(insert, 5, parms.data(), static_cast<int>(parms.size()), SQLITE_TRANSIENT);
      sqlite3_bind_blob(insert, 6, vector.data(), static_cast<int>(vector.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(insert, 7, kFirstId + c);
      Check(sqlite3_step(insert), project);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    Exec(project, "commit");
    sqlite3_close(project);
    // The elevation modes and layers brought in step with their templates.
    Connect();
    // Both objects are created only for the work their constructors do, which needs the
    // connections opened just above. Doing it here keeps this one-time step out of the timings.
    CAccessProject_FloorBGModeTable modes;
    CAccessProject_LayerInfoTable layers;
    Disconnect();
  }
  // Disconnects first, so the library no longer holds the files when the folder is removed.
  ~Project() {
    Disconnect();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  void Connect() {
    if (!CConnectManager::Instance()->ConnectDataBase(CKtDataBase::DB_Project, CString::FromUtf8(folder_ + "/project.db")) ||
        !CConnectManager::Instance()->ConnectDataBase(CKtDataBase::DB_SysData, CString::FromUtf8(folder_ + "/sysdata.db")))
      std::abort();
  }
  // The project closed as a host closes it.
  static void Disconnect() {
    // The manager is released ahead of the connections it works with. Dropping it also drops its
    // cache, so the next OpenAndLoad has to read everything again. Only global objects are
    // touched, hence the method is static.
    CVQComponentManager::Release();
    CConnectManager::Release();
  }
  sqlite3* OpenRaw(const char* name) const {
    sqlite3* db = nullptr;
    // Without the create flag a missing file is an error and not a new empty database. NOMUTEX
    // leaves out the connection's lock, so a handle must not be used by two threads at once. The
    // caller closes it.
    Check(sqlite3_open_v2((folder_ + name).c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr), db);
    return db;
  }
  double StoredMB() const { return static_cast<double>(storedBytes_) / (1024.0 * 1024.0); }

 private:
  std::string folder_;
  std::size_t storedBytes_ = 0;
};

// The first benchmark that runs pays for building the project, outside its timed parts; the later
// ones share the same files and see what earlier ones wrote.
Project& Shared() {
  static Project project;
  return project;
}

void Report(benchmark::State& state, double raw, double library) {
  state.counters["raw_ms"] = raw / static_cast<double>(state.iterations());
  state.counters["library_ms"] = library / static_cast<double>(state.iterations());
  // Both sums cover the same iterations, so the totals can be divided directly.
  state.counters["ratio"] = library / raw;
}

// What a host does on opening: connect, then ask every component for its
// parameters and its diagram.
void OpenAndLoad(Project& project) {
  project.Connect();
  CVQComponentManager* manager = CVQComponentManager::Instance();
  CUIntArray ids;
  // This table object supplies only the ids; parameters and diagrams come from the manager. A
  // count other than 10,000 would make the comparison with the raw load meaningless, so it ends
  // the run.
  CAccessProject_ComponentsTable components;
  if (!components.GetAllComIDArr(ids) || ids.GetSize() != kComponents) std::abort();
  for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
    const int id = static_cast<int>(ids[i]);
    NDataModelDataSet* view = nullptr;
    if (!manager->GetComParmDataSet(id, view)) std::abort();
    // The view is handed over to the caller and freed here, so it does not count in the heap
    // figure. The diagram asked for next is only tested for null and is not freed here.
    delete view;
    if (!manager->GetVectorEntityInfo(id)) std::abort();
  }
}

// The same reads in raw SQL, the blobs unpacked with the stored format's
// own schemas.
std::size_t RawOpenAndLoad(Project& project) {
  // Gathers a number from everything read, which gives the reads a visible result that the
  // benchmark passes to DoNotOptimize.
  std::size_t seen = 0;
  sqlite3* system = project.OpenRaw("/sysdata.db");
  sqlite3* db = project.OpenRaw("/project.db");
  for (const char* table : {"comparmsset_total", "comparmsset"}) {
    sqlite3_stmt* all = nullptr;
    Check(sqlite3_prepare_v2(system, (std::string("select * from ") + table + " order by parmid").c_str(), -1, &all,
                             nullptr),
          system);
    std::vector<std::vector<std::string>> rows;
    while (sqlite3_step(all) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int c = 0; c < sqlite3_column_count(all); ++c) {
        const unsigned char* text = sqlite3_column_text(all, c);
        // A NULL column comes back as a null pointer, from which a std::string must not be built.
        row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
      }
      rows.push_back(std::move(row));
    }
    seen += rows.size();
    sqlite3_finalize(all);
  }
  Exec(db, "begin");
  sqlite3_stmt* ids = nullptr;
  sqlite3_stmt* row = nullptr;
  sqlite3_stmt* diagram = nullptr;
  Check(sqlite3_prepare_v2(db, "select id from components", -1, &ids, nullptr), db);
  Check(sqlite3_prepare_v2(db, "select comname, floorid, comtype, comparms, vectorparms from components where id = ?",
                           -1, &row, nullptr),
        db);
  Check(sqlite3_prepare_v2(db, "select vectorinfo from vectorgraph where vectorindex = ?", -1, &diagram, nullptr), db);
  // The id statement stays open and is stepped row by row, while the other two are reset and bound
  // again for each component.
  while (sqlite3_step(ids) == SQLITE_ROW) {
    sqlite3_bind_int(row, 1, sqlite3_column_int(ids, 0));
    Check(sqlite3_step(row), db);
    seen += static_cast<std::size_t>(sqlite3_column_bytes(row, 0) + sqlite3_column_int(row, 1) + sqlite3_column_int(row, 2));
    CProject_ParmValueTable parms;
    parms.InitFieldStr();
    CProject_VectorParmsTable vector;
    vector.InitFieldStr();
    // Unpacks straight from SQLite's memory. Those pointers hold only until the statement is
    // stepped again or reset, so the reset of row waits until the end of the pass.
    if (!parms.Buffer2DataSet(sqlite3_column_blob(row, 3), sqlite3_column_bytes(row, 3), 0) ||
        !vector.Buffer2DataSet(sqlite3_column_blob(row, 4), sqlite3_column_bytes(row, 4), 0))
      std::abort();
    // Rows count from 1, so row 21 is parameter 20, VectorID. StoredValues writes the diagram id
    // there as a number.
    sqlite3_bind_int(diagram, 1, _wtoi(parms.GetAsString(Stored::ParmValue_Index, kGlobals + 1)));
    Check(sqlite3_step(diagram), db);
    // Copies the archive before the reset below ends the life of the column's memory. Its bytes
    // are fetched but not unpacked.
    const Blob archive(static_cast<const unsigned char*>(sqlite3_column_blob(diagram, 0)),
                       static_cast<const unsigned char*>(sqlite3_column_blob(diagram, 0)) + sqlite3_column_bytes(diagram, 0));
    seen += static_cast<std::size_t>(parms.GetRowCount() + vector.GetRowCount()) + archive.size();
    sqlite3_reset(diagram);
    sqlite3_reset(row);
  }
  sqlite3_finalize(ids);
  sqlite3_finalize(row);
  sqlite3_finalize(diagram);
  Exec(db, "commit");
  sqlite3_close(db);
  sqlite3_close(system);
  return seen;
}

void BM_OpenAndLoadAll(benchmark::State& state) {
  Project& project = Shared();
  double rawMs = 0;
  double libraryMs = 0;
  double heapMB = 0;
  double peakMB = 0;
  std::size_t seen = 0;
  for (auto _ : state) {
    // Each round starts closed, so the library has to connect and fill its cache anew instead of
    // finding the previous round's.
    Project::Disconnect();
    malloc_trim(0);  // what the last round freed goes back, so the resident size starts low
    const std::size_t heapBefore = HeapInUse();
    const double rssBefore = StatusMB("VmRSS:");
    ResetPeakRss();
    libraryMs += Millis([&] { OpenAndLoad(project); });
    // Taken while the project is still loaded and before the raw pass allocates anything. Both
    // memory figures are assigned, not summed, so the last round's values are reported.
    heapMB = static_cast<double>(HeapInUse() - heapBefore) / (1024.0 * 1024.0);
    // The peak was restarted just before the load, so this is the highest point of the load above
    // its starting size: 50 MB before and a peak of 170 MB give 120.
    peakMB = StatusMB("VmHWM:") - rssBefore;
    rawMs += Millis([&] { seen += RawOpenAndLoad(project); });
  }
  benchmark::DoNotOptimize(seen);
  Report(state, rawMs, libraryMs);
  state.counters["heap_MB"] = heapMB;
  state.counters["peak_rss_MB"] = peakMB;
  state.counters["stored_MB"] = project.StoredMB();
}

void BM_SaveAfterEditingEveryComponent(benchmark::State& state) {
  Project& project = Shared();
  Project::Disconnect();
  // Loads everything before the timed loop, so the edits are measured on sets already in memory.
  OpenAndLoad(project);
  CVQComponentManager* manager = CVQComponentManager::Instance();
  sqlite3* raw = project.OpenRaw("/project.db");
  double rawMs = 0;
  double editMs = 0;
  double saveMs = 0;
  int round = 0;
  for (auto _ : state) {
    ++round;
    editMs += Millis([&] {
      // The value moves with the round, so each edit is a real change: component 0 gets 401 in
      // round 1 and 402 in round 2. Within a round the components spread over 50 values.
      for (int c = 0; c < kComponents; ++c)
        if (!CComponentsContainer::SetComAttribute(kFirstId + c, L"b", CString(std::to_wstring(400 + round + c % 50).c_str())))
          std::abort();
    });
    saveMs += Millis([&] {
      // A result other than 1 counts as failure. It must not be ignored, as the time of a failed
      // save would still enter the ratio.
      if (manager->SaveProject() != 1) std::abort();
    });
    // The raw save writes other values of "b" than the library wrote: SQLite
    // skips rewriting a blob that has not changed, which would favour
    // whichever save runs second.
    std::vector<const NDataModelDataSet*> sets;
    std::vector<int> bRows;
    const std::string rawValue = std::to_string(900 + round);
    // The sets and the row of b in each are looked up before the raw clock starts, so the raw time
    // holds only packing and writing. The set pointers are borrowed from the manager and are not
    // freed here.
    for (int c = 0; c < kComponents; ++c) {
      sets.push_back(manager->GetComponentInfo(kFirstId + c)->GetComParmSet());
      // Rows count from 1. If no row is named b, the index ends one past the last row, matches
      // nothing later, and that set is packed unchanged.
      int row = 1;
      while (row <= sets.back()->GetRowCount() && sets.back()->GetAsString(Parm::parmname_Index, row) != L"b") ++row;
      bRows.push_back(row);
    }
    rawMs += Millis([&] {
      Exec(raw, "begin");
      sqlite3_stmt* update = nullptr;
      Check(sqlite3_prepare_v2(raw, "update components set comparms = ? where id = ?", -1, &update, nullptr), raw);
      CProject_ParmValueTable storage;
      storage.InitFieldStr();
      for (int c = 0; c < kComponents; ++c) {
        const NDataModelDataSet& set = *sets[static_cast<std::size_t>(c)];
        // One storage set serves all components. It must be emptied on each pass, or every blob
        // would also carry the rows of the components before it.
        storage.Reset();
        storage.ReserveRows(static_cast<std::size_t>(set.GetRowCount()));
        for (int r = 1; r <= set.GetRowCount(); ++r) {
          const NDataModelRecord& from = *set.GetRecord(r);
          NDataModelRecord& to = storage.AppendLoadedRow();
          to.SetLoadedInteger(Stored::SubComType_Index, from.GetCell(Parm::SubComType_Index).AsInt64());
          // Maps three text columns of the parameter set to their places in the stored format; the
          // sub-type was copied above as an integer. The int{} casts give all pairs one type,
          // which the list needs.
          for (const auto& [source, target] : {std::make_pair(int{Parm::parmname_Index}, int{Stored::ParmName_Index}),
                                               std::make_pair(int{Parm::parmvalue_Index}, int{Stored::ParmValue_Index}),
                                               std::make_pair(int{Parm::InvalidMsg_Index}, int{Stored::InvalidMsg_Index})}) {
            // A view into the manager's cell, not a copy, so the set has to stay unchanged until
            // the bytes are stored.
            const std::string_view bytes = from.GetCell(source).GetBytes();
            if (source == Parm::parmvalue_Index && r == bRows[static_cast<std::size_t>(c)])
              to.SetLoadedText(target, rawValue.data(), rawValue.size());
            else
              to.SetLoadedText(target, bytes.data(), bytes.size());
          }
        }
        BYTE* bytes = nullptr;
        long length = 0;
        if (!storage.DataSet2Buffer(bytes, length)) std::abort();
        const std::unique_ptr<BYTE[]> owned(bytes);
        // Bound without a copy: the buffer lives to the end of this pass, and the step that reads
        // it comes before that.
        sqlite3_bind_blob(update, 1, bytes, static_cast<int>(length), SQLITE_STATIC);
        sqlite3_bind_int(update, 2, kFirstId + c);
        Check(sqlite3_step(update), raw);
        sqlite3_reset(update);
      }
      sqlite3_finalize(update);
      Exec(raw, "commit");
    });
  }
  sqlite3_close(raw);
  Report(state, rawMs, editMs + saveMs);
  // The save alone, beside the same raw work.
  state.counters["edit_ms"] = editMs / static_cast<double>(state.iterations());
  // The raw work is the same as for the main ratio; only the edits are left out on the library's
  // side.
  state.counters["save_ratio"] = saveMs / rawMs;
}

// Floor 1 copied, with its settings, elevation modes, layers and
// components, to a new floor, and that floor deleted with every row of it.
std::string CopyOfFloorOne(int floor, sqlite3* db) {
  // Gives the offset for copied ids. With positive ids, adding the largest one lands above every
  // existing row and keeps the copies distinct: component ids end at 10101, so the copy of 102
  // becomes 10203. On an empty table max is NULL, which reads as 0.
  auto largest = [db](const char* table) {
    sqlite3_stmt* max = nullptr;
    Check(sqlite3_prepare_v2(db, (std::string("select max(id) from ") + table).c_str(), -1, &max, nullptr), db);
    Check(sqlite3_step(max), db);
    const std::string value = std::to_string(sqlite3_column_int(max, 0));
    sqlite3_finalize(max);
    return value;
  };
  const std::string f = std::to_string(floor);
  // Five statements in one string, run together by Exec. The offsets are queried while the string
  // is built, so no other rows may be added to these tables before it runs.
  return "insert into floor select " + f + ", showid + 1000, 'new', lcxz, cs, cg, ldmbg, tqd, zdj, sjdj, 'new.dwg', bz, "
         "ztjzmj, ytjzmj, jss, bh, dmj from floor where id = 1;"
         "insert into floorgjxxinfo select id + " + largest("floorgjxxinfo") + ", " + f +
         ", comtype, component, tqd, zdj, sjdj, jdff, ldzg, bhc, kzdj, gjlx, bfl, zdcmg, zdcdj, sel_rdgjxs, rdgjxs, "
         "sel_bhchdxs, bhchdxs from floorgjxxinfo where floorid = 1;"
         "insert into floorbgmode select id + " + largest("floorbgmode") + ", " + f +
         ", comtype, comname, bgmode from floorbgmode where floorid = 1;"
         "insert into layerinfo select id + " + largest("layerinfo") + ", " + f +
         ", comtype, layer, color, showindex, showcolor, layerinfo, alllayername, showsize, controlmode from layerinfo "
         "where floorid = 1;"
         "insert into components select id + " + largest("components") + ", comname, " + f +
         ", comtype, volume, comparms, qddedata, vectorparms, showid, bz, editmode from components where floorid = 1;";
}

std::string RowsOfFloorDeleted(int floor) {
  const std::string f = std::to_string(floor);
  // The order matters: rows tied to the floor only through a settings row or a component are found
  // by a subselect, so they go before floorgjxxinfo and components are emptied. The floor's own
  // row goes last.
  return "delete from floordjmginfo where floorgjxxid in (select id from floorgjxxinfo where floorid = " + f + ");"
         "delete from floorgjxxinfo where floorid = " + f + "; delete from comfolder where floorid = " + f +
         "; delete from floorbgmode where floorid = " + f + "; delete from layerinfo where floorid = " + f +
         "; delete from drawindex where floorid = " + f +
         "; delete from ownganjinvector where id in (select id from components where floorid = " + f +
         "); delete from editotheritem where floorid = " + f + "; delete from components where floorid = " + f +
         "; delete from floor where id = " + f + ";";
}

void BM_AddAndDeleteAFloor(benchmark::State& state) {
  Project& project = Shared();
  // Reconnecting drops what the manager still holds from an earlier benchmark, so the floor work
  // starts from the files.
  Project::Disconnect();
  project.Connect();
  sqlite3* raw = project.OpenRaw("/project.db");
  double addMs = 0, deleteMs = 0, rawAddMs = 0, rawDeleteMs = 0;
  for (auto _ : state) {
    int added = -1000;
    addMs += Millis([&] { added = CProject_FloorOperate().AddFloor(); });
    // Both deletes below take the new floor away again, so each round starts with 30 floors and
    // has to get id 31. Any other id means a round left something behind.
    if (added != kFloors + 1) std::abort();
    deleteMs += Millis([&] {
      if (CProject_FloorOperate().DelFloor(added) != 1) std::abort();
    });
    rawAddMs += Millis([&] {
      // The library's copy is already deleted here, so the raw copy can take the same id. Building
      // the SQL counts as raw time, including the queries for the largest ids.
      const std::string sql = CopyOfFloorOne(added, raw);
      Exec(raw, "begin;" + sql + "commit;");
    });
    rawDeleteMs += Millis([&] { Exec(raw, "begin;" + RowsOfFloorDeleted(added) + "commit;"); });
  }
  sqlite3_close(raw);
  const double n = static_cast<double>(state.iterations());
  state.counters["add_ms"] = addMs / n;
  state.counters["raw_add_ms"] = rawAddMs / n;
  state.counters["add_ratio"] = addMs / rawAddMs;
  state.counters["delete_ms"] = deleteMs / n;
  state.counters["raw_delete_ms"] = rawDeleteMs / n;
  state.counters["delete_ratio"] = deleteMs / rawDeleteMs;
  // Weighs add and delete by the time they take, so the slower of the two dominates this figure.
  state.counters["ratio"] = (addMs + deleteMs) / (rawAddMs + rawDeleteMs);
}

}  // namespace

// Fixed counts keep the benchmark library from calling these functions again and again to find a
// suitable number of iterations, as each round handles the whole project.
BENCHMARK(BM_OpenAndLoadAll)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveAfterEditingEveryComponent)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AddAndDeleteAFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
