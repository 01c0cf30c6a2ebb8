// Floor lookups beside raw baselines doing the same work in the same run:
// layer names through the layer cache beside a std::unordered_map of the same
// names, and the rebar settings of 200 floors (per floor, and per floor and
// category with their anchorage rows) beside raw sqlite3 selects of the same
// rows. The counter "ratio" is library time over raw time.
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
#include <unordered_map>
#include <vector>

#include "AccessProject_FloorDJMGInfoTable.h"
#include "AccessProject_FloorGJXXInfoTable.h"
#include "AccessProject_LayerInfoTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "ConnectManager.h"
#include "Project_CheckLayerCache.h"
#include "VQComponentManager.h"

namespace {

constexpr int kFloors = 200;
// Nine categories. The row checks in the benchmarks below carry this 9 as a literal and must
// change with the list.
constexpr int kCategories[] = {100, 102, 105, 200, 202, 300, 400, 500, 900};
constexpr int kLayerNames = 2000;

// Runs the work once and returns fractional milliseconds. The steady clock is not moved by changes
// to the system time.
double Millis(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Check(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
    std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
    std::abort();
  }
}

void Exec(sqlite3* db, const std::string& sql) { Check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), db); }

// Builds the statement from the schema's own field list, with no connection needed. Fields that
// are not integers become TEXT. An integer key "id" followed by a text field "a" would give "(id
// INTEGER primary key,a TEXT)".
template <typename Schema>
std::string CreateSql() {
  Schema schema;
  schema.InitFieldStr();
  std::string sql = "create table " + schema.GetTableName().ToUtf8() + "(";
  for (int f = 0; f < schema.GetFieldCount(); ++f) {
    if (f) sql += ",";
    sql += schema.GetFieldName(f).ToUtf8() + (schema.GetFieldDataType(f) == FieldType_Integer ? " INTEGER" : " TEXT");
    if (schema.IsPK(f)) sql += " primary key";
  }
  return sql + ")";
}

// A project of 200 floors: nine rebar-setting rows per floor, 28 anchorage
// rows under each (two modes, seven grades, two diameter classes), and layer
// rows whose name lists hold half of the names the cache is asked for.
class Fixture {
 public:
  // Tables, indexes and rows are written over the raw connection and committed before the library
  // connects, so the library opens a finished database and meets no lock.
  Fixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-floors-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
    const std::string path = folder_ + "/project.db";
    Check(
        sqlite3_open_v2(path.c_str(), &raw_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr),
        raw_);
    Exec(raw_, CreateSql<CProject_FloorGJXXInfoTable>());
    Exec(raw_, CreateSql<CProject_FloorDJMGInfoTable>());
    Exec(raw_, CreateSql<CProject_LayerInfoTable>());
    Exec(raw_, CreateSql<CProject_ProjectInfoTable>());
    // The category leads this index, so a lookup by category and floor can seek in it, while a
    // select by floor alone has no leading column to seek on.
    Exec(raw_, "create index floorgjxxInfo_Index on floorgjxxinfo(comtype, floorid)");
    Exec(raw_, "create index parent_index on floordjmginfo(floorgjxxid)");
    // The value '1' selects the anchorage rows of mode 1, which is half of the 28 under a setting
    // row.
    Exec(raw_, "insert into projectinfo(id, parmname, parmvalue) values (1, 'GangJinMode', '1')");
    Exec(raw_, "begin");
    sqlite3_stmt* gjxx = nullptr;
    Check(
        sqlite3_prepare_v2(raw_,
                           "insert into floorgjxxinfo(id, floorid, comtype, component, tqd, zdj, sjdj, jdff, ldzg, bhc,"
                           " kzdj, gjlx, bfl, zdcmg, zdcdj, sel_rdgjxs, rdgjxs, sel_bhchdxs, bhchdxs)"
                           " values (?, ?, ?, '构件', 'C30', 'Z', 'S', 'J', 'L', '25', '2', '1', '2', '1', '1', '0',"
                           " '1.0', '0', '1.0')",
                           -1, &gjxx, nullptr),
        raw_);
    sqlite3_stmt* mg = nullptr;
    Check(sqlite3_prepare_v2(raw_, "insert into floordjmginfo values (?, ?, ?, ?, ?, '35*d', '49.0*d')", -1, &mg,
                             nullptr),
          raw_);
    int mgId = 0;
    for (int floor = 1; floor <= kFloors; ++floor) {
      int n = 0;
      for (int category : kCategories) {
        // The number within the floor starts at 1 and ends at 9, so ids cannot run into the next
        // floor's: category 105, the third, on floor 3 gets id 303.
        const int id = floor * 100 + ++n;
        sqlite3_bind_int(gjxx, 1, id);
        sqlite3_bind_int(gjxx, 2, floor);
        sqlite3_bind_int(gjxx, 3, category);
        Check(sqlite3_step(gjxx), raw_);
        sqlite3_reset(gjxx);
        // 2 modes, 7 grades and 2 diameter classes make 28 rows per setting row, and 200 * 9 * 28
        // = 50,400 in the whole table.
        for (int mode = 0; mode <= 1; ++mode) {
          for (int grade = 1; grade <= 7; ++grade) {
            for (int diameterClass : {20, 30}) {
              sqlite3_bind_int(mg, 1, ++mgId);
              sqlite3_bind_int(mg, 2, id);
              sqlite3_bind_int(mg, 3, mode);
              const std::string gradeText = std::to_string(grade);
              // gradeText goes out of scope at the end of the turn while the binding stays on the
              // statement, so SQLite is told to copy it.
              sqlite3_bind_text(mg, 4, gradeText.c_str(), -1, SQLITE_TRANSIENT);
              sqlite3_bind_int(mg, 5, diameterClass);
              Check(sqlite3_step(mg), raw_);
              sqlite3_reset(mg);
            }
          }
        }
      }
    }
    sqlite3_finalize(gjxx);
    sqlite3_finalize(mg);
    // Writes 100 rows of ten names joined by "|". For type = 20 the row has id 21, member type 121
    // and the names numbered 20 to 29.
    for (int type = 0; type < kLayerNames / 2; type += 10) {
      std::string names;
      for (int k = type; k < type + 10; ++k) names += (k > type ? "|" : "") + LayerName(k).ToUtf8();
      Exec(raw_, "insert into layerinfo(id, floorid, comtype, alllayername) values (" + std::to_string(type + 1) +
                     ", -1, " + std::to_string(101 + type) + ", '" + names + "')");
    }
    Exec(raw_, "commit");
    // Comes last, after the commit, so the library's first read already finds the full tables.
    if (!CConnectManager::Instance()->ConnectDataBase(CKtDataBase::DB_Project, CString::FromUtf8(path))) std::abort();
  }
  // The library lets go of the file before the raw connection closes and the folder is removed.
  // Errors from the removal are dropped, since a destructor must not throw.
  ~Fixture() {
    CVQComponentManager::Release();
    CConnectManager::Release();
    sqlite3_close(raw_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Names 0 to 999 are listed in the layer table, the others are not.
  static CString LayerName(int n) { return CString(L"KT_层") + CString(std::to_wstring(n)); }
  sqlite3* Raw() const { return raw_; }

 private:
  std::string folder_;
  sqlite3* raw_ = nullptr;
};

// Both thresholds are raised so that freed blocks stay in the process and are reused, instead of
// going back to the system and being faulted in again inside a timed region. The result is true
// only if both settings were accepted.
bool KeepFreedMemory() { return mallopt(M_TRIM_THRESHOLD, 1 << 30) == 1 && mallopt(M_MMAP_THRESHOLD, 32 << 20) == 1; }

// Static locals are set up in the order they are reached, so the allocator settings are in force
// before the fixture is built. The three benchmarks share the one project, which they only read.
Fixture& Shared() {
  static const bool kept = KeepFreedMemory();
  if (!kept) std::abort();
  static Fixture fixture;
  return fixture;
}

void Report(benchmark::State& state, double raw, double library) {
  state.counters["raw_ms"] = raw / static_cast<double>(state.iterations());
  state.counters["library_ms"] = library / static_cast<double>(state.iterations());
  state.counters["ratio"] = library / raw;
}

// Every name asked once per pass, through a warm cache and through a plain
// unordered_map holding the same answers.
void BM_LayerCacheLookups(benchmark::State& state) {
  // Called for its effect: the project database has to be connected before the cache is asked for
  // anything.
  Shared();
  std::vector<CString> names;
  for (int n = 0; n < kLayerNames; ++n) names.push_back(Fixture::LayerName(n));
  CProject_CheckLayerCache cache;
  std::unordered_map<CString, std::unique_ptr<CAccessProject_LayerInfoTable::CLayerInfo>> map;
  // This first round warms the cache and records its answers in the map. Names that were not found
  // are stored as null, so the baseline also answers misses with one lookup.
  for (const CString& name : names) {
    CAccessProject_LayerInfoTable::CLayerInfo info;
    if (cache.GetLayerInfo(name, info))
      map.emplace(name, std::make_unique<CAccessProject_LayerInfoTable::CLayerInfo>(info));
    else
      map.emplace(name, nullptr);
  }
  double raw = 0;
  double library = 0;
  // The raw side adds the member types it finds and the library side subtracts them, so equal
  // answers cancel to zero. It also keeps the lookups from being optimized away.
  long long found = 0;
  for (auto _ : state) {
    raw += Millis([&] {
      for (const CString& name : names) {
        CAccessProject_LayerInfoTable::CLayerInfo info;
        const auto hit = map.find(name);
        if (hit != map.end() && hit->second) {
          // The whole record is copied, not just read in place, because the library call also
          // fills in a record for its caller.
          info = *hit->second;
          found += info.m_nComType;
        }
      }
    });
    library += Millis([&] {
      for (const CString& name : names) {
        CAccessProject_LayerInfoTable::CLayerInfo info;
        if (cache.GetLayerInfo(name, info)) found -= info.m_nComType;
      }
    });
  }
  if (found != 0) std::abort();
  Report(state, raw, library);
}

// Three integers and 16 texts, matching the 19 columns of kSettingColumns in their order.
struct SettingRow {
  int id, floorId, comType;
  std::string texts[16];
};

// Reads by position, so it fits only statements that start with kSettingColumns. A NULL column
// becomes an empty string, with a byte count of 0. The text is fetched before its length, so the
// length is that of the UTF-8 form.
SettingRow ReadSetting(sqlite3_stmt* stmt) {
  SettingRow row{sqlite3_column_int(stmt, 0), sqlite3_column_int(stmt, 1), sqlite3_column_int(stmt, 2), {}};
  for (int c = 0; c < 16; ++c) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c + 3));
    row.texts[c].assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, c + 3)));
  }
  return row;
}

// Has no condition, so callers append their own "where". ReadSetting depends on the order: columns
// 0 to 2 are integers and 3 to 18 are texts.
const char kSettingColumns[] =
    "select id, floorid, comtype, component, tqd, zdj, sjdj, jdff, ldzg, bhc, kzdj, gjlx, bfl, zdcmg, zdcdj,"
    " sel_rdgjxs, rdgjxs, sel_bhchdxs, bhchdxs from floorgjxxinfo";

// The rows of each of the 200 floors as a data set, beside one prepared
// select bound per floor.
void BM_FloorSettingsPerFloor(benchmark::State& state) {
  Fixture& fx = Shared();
  double raw = 0;
  double library = 0;
  for (auto _ : state) {
    // Declared outside the timed call so that the rows survive for the check below. Filling the
    // vector is timed, freeing it is not.
    std::vector<SettingRow> rows;
    raw += Millis([&] {
      sqlite3_stmt* stmt = nullptr;
      Check(
          sqlite3_prepare_v2(fx.Raw(), (std::string(kSettingColumns) + " where floorid=?").c_str(), -1, &stmt, nullptr),
          fx.Raw());
      for (int floor = 1; floor <= kFloors; ++floor) {
        sqlite3_bind_int(stmt, 1, floor);
        while (sqlite3_step(stmt) == SQLITE_ROW) rows.push_back(ReadSetting(stmt));
        // Ends the finished select so that the next floor can be bound; the statement itself is
        // prepared once per pass.
        sqlite3_reset(stmt);
      }
      sqlite3_finalize(stmt);
    });
    long long count = 0;
    library += Millis([&] {
      CAccessProject_FloorGJXXInfoTable access;
      for (int floor = 1; floor <= kFloors; ++floor) {
        // The caller owns the returned set. It is freed at the end of each turn, so its release
        // counts as library time.
        std::unique_ptr<CProject_FloorGJXXInfoTable> set(access.GetFloorID_DataSet(floor));
        count += set->GetRowCount();
      }
    });
    // Both sides must have read 200 * 9 = 1,800 rows; otherwise they did different work and the
    // ratio would be meaningless.
    if (count != static_cast<long long>(rows.size()) || rows.size() != kFloors * 9u) std::abort();
  }
  Report(state, raw, library);
}

// Each floor and category with its anchorage rows under the project's mode
// (GetFloorGJXXInfoDataSet), beside the same three selects prepared once.
void BM_FloorSettingsWithAnchorage(benchmark::State& state) {
  Fixture& fx = Shared();
  double raw = 0;
  double library = 0;
  for (auto _ : state) {
    long long rawRows = 0;
    raw += Millis([&] {
      sqlite3_stmt* mode = nullptr;
      sqlite3_stmt* rows = nullptr;
      sqlite3_stmt* mg = nullptr;
      Check(sqlite3_prepare_v2(fx.Raw(), "select parmvalue from projectinfo where parmname=?", -1, &mode, nullptr),
            fx.Raw());
      Check(sqlite3_prepare_v2(fx.Raw(), (std::string(kSettingColumns) + " where floorid=? and comtype=?").c_str(), -1,
                               &rows, nullptr),
            fx.Raw());
      Check(sqlite3_prepare_v2(fx.Raw(),
                               "select id, floorgjxxid, ganjinmode, gjindex, zjinfo, mgz, djz from floordjmginfo"
                               " where floorgjxxid=? and ganjinmode=?",
                               -1, &mg, nullptr),
            fx.Raw());
      for (int floor = 1; floor <= kFloors; ++floor) {
        for (int category : kCategories) {
          std::vector<SettingRow> settings;
          sqlite3_bind_int(rows, 1, floor);
          sqlite3_bind_int(rows, 2, category);
          while (sqlite3_step(rows) == SQLITE_ROW) settings.push_back(ReadSetting(rows));
          sqlite3_reset(rows);
          // The mode is looked up again for each floor and category, 1,800 times a pass, although
          // it does not change, so the baseline pays for that select per lookup too.
          sqlite3_bind_text(mode, 1, "GangJinMode", -1, SQLITE_STATIC);
          // Only the text "1" gives mode 1; another value or a missing row gives 0. The fixture
          // stores '1'.
          int gangJinMode = 0;
          if (sqlite3_step(mode) == SQLITE_ROW)
            gangJinMode = std::string(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0))) == "1" ? 1 : 0;
          sqlite3_reset(mode);
          std::vector<std::string> texts;
          for (const SettingRow& setting : settings) {
            sqlite3_bind_int(mg, 1, setting.id);
            sqlite3_bind_int(mg, 2, gangJinMode);
            while (sqlite3_step(mg) == SQLITE_ROW) {
              ++rawRows;
              // Columns 3 to 6 are gjindex, zjinfo, mgz and djz. SQLite turns the integer zjinfo
              // into text, and the texts are copied because the next step invalidates the
              // pointers.
              for (int c = 3; c < 7; ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mg, c));
                texts.emplace_back(text ? text : "");
              }
            }
            sqlite3_reset(mg);
          }
          benchmark::DoNotOptimize(texts.data());
        }
      }
      sqlite3_finalize(mode);
      sqlite3_finalize(rows);
      sqlite3_finalize(mg);
    });
    long long libraryRows = 0;
    library += Millis([&] {
      CAccessProject_FloorGJXXInfoTable access;
      for (int floor = 1; floor <= kFloors; ++floor) {
        for (int category : kCategories) {
          NDataModelDataSet* rows = nullptr;
          NDataModelDataSet* anchorage = nullptr;
          if (!access.GetFloorGJXXInfoDataSet(floor, category, rows, anchorage)) std::abort();
          // Only the anchorage rows are counted, as on the raw side. Both data sets then belong to
          // this loop and are deleted inside the timed call.
          libraryRows += anchorage->GetRowCount();
          delete rows;
          delete anchorage;
        }
      }
    });
    // With one mode chosen, a setting row has 7 * 2 = 14 anchorage rows, so a pass reads 200 * 9 *
    // 14 = 25,200. A side that ignored the mode would get twice that and stop the run here.
    if (rawRows != libraryRows || rawRows != kFloors * 9LL * 14) std::abort();
  }
  Report(state, raw, library);
}

}  // namespace

BENCHMARK(BM_LayerCacheLookups)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorSettingsPerFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorSettingsWithAnchorage)->Unit(benchmark::kMillisecond);
// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
