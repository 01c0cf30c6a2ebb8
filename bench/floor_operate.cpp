// Adding a floor copied from a template floor that holds 10,000 components,
// and deleting it again (by the single-floor calls, and by the floor list
// route of the registration), beside the raw SQL the operations amount to in
// the same run: one transaction of insert ... select per table for the add, one
// transaction of deletes by floor for the delete. The counter "ratio" is
// library time over raw time.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AccessProject_ComFolderTable.h"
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
#include "AccessSysData_FloorBGModeTable.h"
#include "AccessSysData_LayerInfoTable.h"
#include "ConnectManager.h"
#include "Project_FloorOperate.h"
#include "Project_ParmValueTable.h"
#include "VQComponentManager.h"

namespace {

// The components get ids 102 to 10101, so the offset of 100000 that RawAdd puts on copied ids
// lands on 100102 to 110101, clear of the originals. Keep the count below that offset if you raise
// it.
constexpr int kComponents = 10000;
constexpr int kParameters = 40;  // rows of each packed parameter set
constexpr int kMemberTypes = 10;
constexpr int kCategories = 9;
// The id that the benchmark expects the new floor to get. The row checks in Pass spell it out as
// "floorid = 2", so a change here has to be made there too.
constexpr int kNewFloor = 2;

double Millis(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// SQLITE_ROW and SQLITE_DONE are what a successful step returns, so they pass along with
// SQLITE_OK. Anything else ends the process, because timings over a half-built database would mean
// nothing.
void Check(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
    std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
    std::abort();
  }
}

void Exec(sqlite3* db, const std::string& sql) { Check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), db); }

// Returns the first column of the first row as text. No row and an SQL NULL both come back as an
// empty string. The text belongs to the statement, so it is copied out before the finalize.
std::string Scalar(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  Check(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), db);
  std::string value;
  if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
    value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  sqlite3_finalize(stmt);
  return value;
}

// Creates a table through the library's own connection, so its layout is the library's and not a
// copy kept here. The database of that kind must already be connected.
template <typename Schema>
void Create(CKtDataBase::DataBaseName kind) {
  Schema schema;
  schema.InitFieldStr();
  if (!CConnectManager::Instance()->GetConnectCtrl(kind)->DoCreateSQLTable(&schema)) std::abort();
}

// A packed parameter set of kParameters rows, as the component manager saves it.
std::vector<unsigned char> PackedParameters() {
  CProject_ParmValueTable set;
  set.InitFieldStr();
  for (int p = 0; p < kParameters; ++p) {
    const int r = set.InsertRow(0);
    // The values cycle so that rows differ: p = 4 gives sub-type 1, "Parm4" and "$ZDJ", while p =
    // 5 gives sub-type 2, "Parm5" and "C30".
    set.SetAsInteger(CProject_ParmValueTable::CFieldInfo::SubComType_Index, r, p % 3);
    set.SetAsString(CProject_ParmValueTable::CFieldInfo::ParmName_Index, r,
                    CString(L"Parm") + CString(std::to_wstring(p).c_str()));
    set.SetAsString(CProject_ParmValueTable::CFieldInfo::ParmValue_Index, r, p % 2 ? L"C30" : L"$ZDJ");
  }
  BYTE* raw = nullptr;
  long length = 0;
  // The call hands back a new array through raw. The unique_ptr takes it over at once, so it is
  // freed with delete[] even if building the vector throws.
  if (!set.DataSet2Buffer(raw, length)) std::abort();
  const std::unique_ptr<BYTE[]> bytes(raw);
  return std::vector<unsigned char>(bytes.get(), bytes.get() + length);
}

// A project whose floor 1 holds 10,000 components with packed parameters,
// nine rebar-setting rows with 28 anchorage rows each, 20 folders, and ten
// member types of elevation modes, layers and drawing index, in step with
// their templates in a system database.
class Fixture {
 public:
  // The order matters: the files are created first, then the library connects and makes its
  // tables, and last the raw connections open and fill them.
  Fixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-floor-operate-XXXXXX").string();
    // mkdtemp writes the generated name over the X characters in place, which is why it gets the
    // string's own buffer and the folder name is taken from it afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
    const std::string project = folder_ + "/project.db";
    const std::string sysData = folder_ + "/sysdata.db";
    for (const std::string& path : {project, sysData}) {
      sqlite3* db = nullptr;
      Check(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), db);
      // SQLite writes nothing to a new file until the first change. Creating and dropping a table
      // leaves a real database file with a header, but no tables, for the library to connect to.
      Exec(db, "create table probe(x); drop table probe;");
      sqlite3_close(db);
    }
    CConnectManager* connections = CConnectManager::Instance();
    if (!connections->ConnectDataBase(CKtDataBase::DB_Project, CString::FromUtf8(project)) ||
        !connections->ConnectDataBase(CKtDataBase::DB_SysData, CString::FromUtf8(sysData)))
      std::abort();
    Create<CSysFloorBGModeTable>(CKtDataBase::DB_SysData);
    Create<CSysLayerInfoTable>(CKtDataBase::DB_SysData);
    Create<CProject_FloorTable>(CKtDataBase::DB_Project);
    Create<CProject_FloorGJXXInfoTable>(CKtDataBase::DB_Project);
    Create<CProject_FloorDJMGInfoTable>(CKtDataBase::DB_Project);
    Create<CProject_ComFolderTable>(CKtDataBase::DB_Project);
    Create<CProject_FloorBGModeTable>(CKtDataBase::DB_Project);
    Create<CProject_LayerInfoTable>(CKtDataBase::DB_Project);
    Create<CProject_DrawIndexTable>(CKtDataBase::DB_Project);
    Create<CProject_ComponentsTable>(CKtDataBase::DB_Project);
    Create<CProject_OwnGangjinVectorTable>(CKtDataBase::DB_Project);
    Create<CProject_EditOtherItemTable>(CKtDataBase::DB_Project);
    Create<CProject_ProjectInfoTable>(CKtDataBase::DB_Project);

    // Without SQLITE_OPEN_CREATE a wrong path fails here instead of silently producing a second,
    // empty database. SQLITE_OPEN_NOMUTEX means that a connection must not be used by two threads
    // at once.
    Check(sqlite3_open_v2(sysData.c_str(), &sys_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr), sys_);
    Check(sqlite3_open_v2(project.c_str(), &raw_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr), raw_);
    // One transaction per file covers the whole fill; otherwise each of the more than 10,000
    // inserts would be committed to disk on its own.
    Exec(sys_, "begin");
    Exec(raw_, "begin");
    Exec(raw_,
         "insert into floor(id, showid, lcmc, cs, cg, ldmbg, tqd, filename) values (1, 0, '1', 1, '3000', 0, "
         "'C30', '1.dwg')");
    // For t = 3 the member type is 103. The system tables get row 3, and the two project tables
    // get row 3 under floor -1 and row 103 under floor 1. Only the floor 1 rows are picked up by
    // the raw copy.
    for (int t = 1; t <= kMemberTypes; ++t) {
      const std::string type = std::to_string(100 + t);
      const std::string id = std::to_string(t);
      Exec(sys_, "insert into floorbgmode values (" + id + ", -1, " + type + ", '类型', 0)");
      Exec(sys_, "insert into layerinfo(id, floorid, comtype, layer) values (" + id + ", -1, " + type + ", '层')");
      for (const char* table : {"floorbgmode", "layerinfo"}) {
        Exec(raw_, std::string("insert into ") + table + "(id, floorid, comtype) values (" + id + ", -1, " + type +
                       "), (" + std::to_string(100 + t) + ", 1, " + type + ")");
      }
      Exec(raw_, "insert into drawindex values (" + id + ", 1, " + type + ", '类型', " + id + ")");
    }
    for (int f = 1; f <= 20; ++f)
      Exec(raw_, "insert into comfolder(comfolderid, floorid, foldername) values (" + std::to_string(100 + f) +
                     ", 1, '文件夹')");
    // Runs on across the categories, so the anchorage ids go from 1 to 9 * 28 = 252 without
    // repeating.
    int anchorage = 0;
    for (int c = 1; c <= kCategories; ++c) {
      const std::string id = std::to_string(100 + c);
      Exec(raw_, "insert into floorgjxxinfo(id, floorid, comtype, tqd) values (" + id + ", 1, " +
                     std::to_string(c * 100) + ", 'C30')");
      // As 2 and 7 share no factor, the 28 rows cover the 14 pairs of mode and grade twice: a = 0
      // and a = 14 both give mode 0 and grade '1'.
      for (int a = 0; a < 28; ++a)
        Exec(raw_, "insert into floordjmginfo values (" + std::to_string(++anchorage) + ", " + id + ", " +
                       std::to_string(a % 2) + ", '" + std::to_string(a % 7 + 1) + "', 20, '35*d', '49*d')");
    }
    const std::vector<unsigned char> parameters = PackedParameters();
    const unsigned char small[] = {1, 2, 3, 4, 5, 6, 7, 8};
    sqlite3_stmt* insert = nullptr;
    // The values are positional. The six parameters are the id, comname, comparms, qddedata,
    // vectorparms and showid; floor 1, type 211 and the rest are fixed.
    Check(sqlite3_prepare_v2(raw_, "insert into components values(?,?,1,211,1,?,?,?,?,'备注',0)", -1, &insert, nullptr),
          raw_);
    for (int n = 0; n < kComponents; ++n) {
      const int id = 102 + n;
      const std::string name = "KZ" + std::to_string(n);
      sqlite3_bind_int(insert, 1, id);
      // The name is rebuilt on each turn, so SQLite has to take its own copy. The blobs below
      // outlive the statement and can be bound without copying.
      sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_blob(insert, 3, parameters.data(), static_cast<int>(parameters.size()), SQLITE_STATIC);
      sqlite3_bind_blob(insert, 4, small, sizeof small, SQLITE_STATIC);
      sqlite3_bind_blob(insert, 5, small, sizeof small, SQLITE_STATIC);
      sqlite3_bind_int(insert, 6, id);
      Check(sqlite3_step(insert), raw_);
      // A statement that has been stepped refuses new bindings until it is reset.
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    // The library works over its own connections, which see these rows only after the commit and
    // could not write while this transaction held the lock.
    Exec(raw_, "commit");
    Exec(sys_, "commit");
  }
  // The managers are released before the raw connections close, and the folder goes last, when no
  // connection has its files open. The error code keeps a failed removal from throwing out of the
  // destructor.
  ~Fixture() {
    CVQComponentManager::Release();
    CConnectManager::Release();
    sqlite3_close(raw_);
    sqlite3_close(sys_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // The rows a floor copied from floor 1 gets, written by hand.
  void RawAdd() const {
    // The id offsets are fixed: setting rows 101 to 109 become 1101 to 1109, and the anchorage
    // rows add the same 1000 to floorgjxxid, so they follow their copied parents. Folders keep
    // their comfolderid and change only the floor. A second call without RawDelete between would
    // insert the same ids again.
    const std::string to = std::to_string(kNewFloor);
    Exec(raw_,
         "begin;"
         "insert into floor select " +
             to + ", showid + 1, '" + to + "', lcxz, 1, cg, ldmbg, tqd, zdj, sjdj, '" + to +
             ".dwg', bz, ztjzmj, ytjzmj, jss, bh, dmj from floor where id = 1;"
             "insert into floorgjxxinfo select id + 1000, " +
             to +
             ", comtype, component, tqd, zdj, sjdj, jdff, ldzg, bhc, kzdj, gjlx, bfl, zdcmg, zdcdj, sel_rdgjxs, "
             "rdgjxs, sel_bhchdxs, bhchdxs from floorgjxxinfo where floorid = 1;"
             "insert into floordjmginfo select id + 100000, floorgjxxid + 1000, ganjinmode, gjindex, zjinfo, mgz, djz "
             "from floordjmginfo where floorgjxxid in (select id from floorgjxxinfo where floorid = 1);"
             "insert into comfolder select comfolderid, " +
             to +
             ", allowownercom, parentid, foldername, imageindex, selectedindex, comtype, allowadduserfolder, "
             "initcreate, volume, showid from comfolder where floorid = 1;"
             "insert into floorbgmode select id + 1000, " +
             to +
             ", comtype, comname, bgmode from floorbgmode where "
             "floorid = 1;"
             "insert into layerinfo select id + 1000, " +
             to +
             ", comtype, layer, color, showindex, showcolor, layerinfo, alllayername, showsize, controlmode from "
             "layerinfo where floorid = 1;"
             "insert into drawindex select id + 1000, " +
             to +
             ", comtype, name, showindex from drawindex where "
             "floorid = 1;"
             "insert into components select id + 100000, comname, " +
             to +
             ", comtype, volume, comparms, qddedata, vectorparms, showid, bz, editmode from components where "
             "floorid = 1;"
             "commit;");
  }
  void RawDelete() const {
    // Child rows go first: the anchorage and ownganjinvector deletes find their rows by a
    // subselect on floorgjxxinfo and components, and would match nothing once those rows were
    // gone. The fixture puts no rows in ownganjinvector or editotheritem, but their deletes still
    // run as part of the work.
    const std::string of = std::to_string(kNewFloor);
    Exec(raw_,
         "begin;"
         "delete from floordjmginfo where floorgjxxid in (select id from floorgjxxinfo where floorid = " +
             of +
             ");"
             "delete from floorgjxxinfo where floorid = " +
             of +
             ";"
             "delete from comfolder where floorid = " +
             of +
             ";"
             "delete from floorbgmode where floorid = " +
             of +
             ";"
             "delete from layerinfo where floorid = " +
             of +
             ";"
             "delete from drawindex where floorid = " +
             of +
             ";"
             "delete from ownganjinvector where id in (select id from components where floorid = " +
             of +
             ");"
             "delete from editotheritem where floorid = " +
             of +
             ";"
             "delete from components where floorid = " +
             of +
             ";"
             "delete from floor where id = " +
             of +
             ";"
             "commit;");
  }
  // The condition is pasted into the SQL as it stands. The count runs on the raw connection, so it
  // sees the library's changes only once they are committed.
  std::string Count(const std::string& where) const {
    return Scalar(raw_, "select count(*) from components where " + where);
  }

 private:
  std::string folder_;
  sqlite3* raw_ = nullptr;
  // Used to fill the system templates; after the constructor it is only kept open until the
  // destructor.
  sqlite3* sys_ = nullptr;
};

// Freed memory at the top of the heap is kept until it passes 1 GiB, and blocks under 32 MiB come
// from the heap instead of their own mapping. This keeps the cost of returning pages and faulting
// them in again out of the timings. mallopt returns 1 on success.
bool KeepFreedMemory() { return mallopt(M_TRIM_THRESHOLD, 1 << 30) == 1 && mallopt(M_MMAP_THRESHOLD, 32 << 20) == 1; }

// The allocator is set before the fixture makes its large allocations. One fixture serves the four
// benchmarks and lives until exit, so a pass has to leave the database as it found it, with floor
// 1 only.
Fixture& Shared() {
  static const bool kept = KeepFreedMemory();
  if (!kept) std::abort();
  static Fixture fixture;
  return fixture;
}

// The two times are means per pass, while the ratio is taken from the totals: 30 ms of library and
// 20 ms of raw time over 10 passes give 3, 2 and 1.5.
void Report(benchmark::State& state, double raw, double library) {
  state.counters["raw_ms"] = raw / static_cast<double>(state.iterations());
  state.counters["library_ms"] = library / static_cast<double>(state.iterations());
  state.counters["ratio"] = library / raw;
}

// The floor list route of the registration: the stored floors with floor 2
// appended, or without it.
std::unique_ptr<CProject_FloorTable> FloorList(bool withNewFloor) {
  std::unique_ptr<CProject_FloorTable> floors(CAccessProject_FloorTable().GetDataSet());
  if (!floors) std::abort();
  using Field = CProject_FloorTable::CFieldInfo;
  // Rows count from 1. Going from the last row down, a deletion moves only rows that have already
  // been looked at.
  for (int row = floors->GetRowCount(); row >= 1; --row) {
    if (floors->GetAsInteger(Field::id_Idx, row) == kNewFloor) floors->DeleteRow(row);
  }
  if (withNewFloor && CProject_FloorOperate().AddFloor(floors.get(), 1) != kNewFloor) std::abort();
  return floors;
}

// Each pass adds the floor and deletes it again, both ways; the add and the
// delete are timed apart. With `list` the library goes the registration's
// way (UpdateInfoWithFloor), else the single-floor calls.
void Pass(benchmark::State& state, bool timeAdd, bool list) {
  // Library and raw work take turns on the same database, and both adds start from floor 1 alone.
  // The lists are built and the counts checked outside the timed calls.
  Fixture& fx = Shared();
  double raw = 0;
  double library = 0;
  for (auto _ : state) {
    CProject_FloorOperate operate;
    int id = 0;
    std::unique_ptr<CProject_FloorTable> floors = list ? FloorList(true) : nullptr;
    const double libraryAdd =
        Millis([&] { id = list ? (operate.UpdateInfoWithFloor(floors.get()) ? kNewFloor : 0) : operate.AddFloor(); });
    if (id != kNewFloor || fx.Count("floorid = 2") != std::to_string(kComponents)) std::abort();
    // Read again from the database, which now holds floor 2, and stripped of it; handing this list
    // over is what asks for the deletion.
    if (list) floors = FloorList(false);
    const double libraryDelete = Millis([&] {
      if (!(list ? operate.UpdateInfoWithFloor(floors.get()) : operate.DelFloor(kNewFloor))) std::abort();
    });
    if (fx.Count("floorid = 2") != "0") std::abort();
    const double rawAdd = Millis([&] { fx.RawAdd(); });
    if (fx.Count("floorid = 2") != std::to_string(kComponents)) std::abort();
    const double rawDelete = Millis([&] { fx.RawDelete(); });
    if (fx.Count("floorid = 2") != "0") std::abort();
    // Both halves run in each pass, since the next add needs the floor gone, but only the half
    // asked for is counted. The benchmark's own time column covers the whole pass, so read the
    // counters instead.
    library += timeAdd ? libraryAdd : libraryDelete;
    raw += timeAdd ? rawAdd : rawDelete;
  }
  Report(state, raw, library);
}

void BM_AddFloorOf10000Components(benchmark::State& state) { Pass(state, true, false); }
void BM_DeleteFloorOf10000Components(benchmark::State& state) { Pass(state, false, false); }
void BM_FloorListAddsFloorOf10000Components(benchmark::State& state) { Pass(state, true, true); }
void BM_FloorListDropsFloorOf10000Components(benchmark::State& state) { Pass(state, false, true); }

// A pass is long, so the default running time would give few of them; at least three seconds gives
// steadier means. The unit affects the time columns only, as the counters are already in
// milliseconds.
BENCHMARK(BM_AddFloorOf10000Components)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_DeleteFloorOf10000Components)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_FloorListAddsFloorOf10000Components)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_FloorListDropsFloorOf10000Components)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
