// The parameter cache: building it for 60 component types of 300 parameters
// each (plus 100 global parameters), beside a raw select of the same system
// rows into a std::vector; the same once the project holds a value for every
// row, beside the raw select of the system and project rows; and handing out
// 10,000 views of one type, in time beside copying the same row pointers and
// in memory beside one full copy of the type's rows. The counter "ratio" is
// the library's figure over the baseline's.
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

#include "AccessProject_ComParmsSetTable.h"
#include "AccessProject_ComParmsSet_TotalTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "ConnectManager.h"
#include "VQComponentManager.h"

namespace {

constexpr int kTypes = 60;
constexpr int kParmsPerType = 300;
constexpr int kGlobals = 100;
constexpr int kViews = 10000;

// Heap bytes in use (the sets' memory comes from the main heap: no
// allocation here is large enough for its own mapping, see KeepFreedMemory).
long long LiveBytes() { return static_cast<long long>(mallinfo2().uordblks); }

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

// A system parameter row as the raw side keeps it.
struct SysRow {
  long long parmid, mode, updatemode, parmtype, comtype, subcomtype;
  std::string displayname, name, value;
  long long processtype;
  std::string exp, invalidmsg;
  long long inputmode, datatype, hide, sortid, treenode;
};
struct ProjectRow {
  long long parmid, mode, comtype, subcomtype;
  std::string name, value, invalidmsg;
};

std::string Text(sqlite3_stmt* stmt, int column) {
  const unsigned char* text = sqlite3_column_text(stmt, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
              : std::string();
}

void SelectSystem(sqlite3* db, const char* table, std::vector<SysRow>& rows) {
  const std::string sql = std::string("select * from ") + table + " order by parmid";
  sqlite3_stmt* stmt = nullptr;
  Check(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), db);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    auto i = [&](int c) { return sqlite3_column_int64(stmt, c); };
    rows.push_back(SysRow{i(0), i(1), i(2), i(3), i(4), i(5), Text(stmt, 6), Text(stmt, 7), Text(stmt, 8), i(9),
                          Text(stmt, 10), Text(stmt, 11), i(12), i(13), i(14), i(15), i(16)});
  }
  sqlite3_finalize(stmt);
}

void SelectProject(sqlite3* db, const char* table, std::vector<ProjectRow>& rows) {
  const std::string sql = std::string("select * from ") + table + " where gangjin_mode=1";
  sqlite3_stmt* stmt = nullptr;
  Check(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), db);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    auto i = [&](int c) { return sqlite3_column_int64(stmt, c); };
    rows.push_back(ProjectRow{i(0), i(1), i(2), i(3), Text(stmt, 4), Text(stmt, 5), Text(stmt, 6)});
  }
  sqlite3_finalize(stmt);
}

// A project and a system database in a temporary folder, connected to the
// library, with raw connections of their own for the baselines.
class Fixture {
 public:
  Fixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-parms-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
    project_ = Open(folder_ + "/project.db");
    system_ = Open(folder_ + "/sysdata.db");
    Create(CKtDataBase::DB_Project, "project.db");
    Create(CKtDataBase::DB_SysData, "sysdata.db");
    CreateSchema<CProject_ProjectInfoTable>(CKtDataBase::DB_Project);
    CreateSchema<CProject_ComParmsSet_TotalTable>(CKtDataBase::DB_Project);
    CreateSchema<CProject_ComParmsSetTable>(CKtDataBase::DB_Project);
    CreateSchema<CSysComParamsSet_TotalTable>(CKtDataBase::DB_SysData);
    CreateSchema<CSysComParamsSetTable>(CKtDataBase::DB_SysData);
    Exec(project_, "insert into projectinfo(id, parmname, parmvalue) values(1, 'GangJinMode', '1')");

    Exec(system_, "begin");
    sqlite3_stmt* insert = nullptr;
    auto fill = [&](const char* table, int id, int mode, int comtype, int n) {
      const std::string sql = std::string("insert into ") + table + " values(?,?,0,?,?,0,?,?,?,0,'',?,0,0,0,?,0)";
      Check(sqlite3_prepare_v2(system_, sql.c_str(), -1, &insert, nullptr), system_);
      const std::string name = "PARM" + std::to_string(n);
      const std::string display = "参数" + std::to_string(n);
      const std::string value = std::to_string(n * 10);
      const std::string message = n % 4 ? "" : "请输入正确的值";
      sqlite3_bind_int(insert, 1, id);
      sqlite3_bind_int(insert, 2, mode);
      sqlite3_bind_int(insert, 3, n % 5);
      sqlite3_bind_int(insert, 4, comtype);
      sqlite3_bind_text(insert, 5, display.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 6, name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 7, value.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 8, message.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(insert, 9, id);
      Check(sqlite3_step(insert), system_);
      sqlite3_finalize(insert);
    };
    int id = 1;
    for (int n = 0; n < kGlobals; ++n) fill("comparmsset_total", id++, n % 10 ? -1 : 1, -1, n);
    // Every tenth parameter has a row for each mode; the 03G one is left out.
    for (int type = 0; type < kTypes; ++type) {
      for (int n = 0; n < kParmsPerType; ++n) {
        const int comtype = 101 + type;
        if (n % 10 == 0) {
          fill("comparmsset", id++, 1, comtype, n);
          fill("comparmsset", id++, 0, comtype, n);
        } else {
          fill("comparmsset", id++, -1, comtype, n);
        }
      }
    }
    Exec(system_, "commit");
  }
  ~Fixture() {
    CVQComponentManager::Release();
    CConnectManager::Release();
    sqlite3_close(project_);
    sqlite3_close(system_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  sqlite3* Project() const { return project_; }
  sqlite3* System() const { return system_; }

 private:
  static sqlite3* Open(const std::string& path) {
    sqlite3* db = nullptr;
    Check(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr),
          db);
    Exec(db, "create table probe(x); drop table probe;");
    return db;
  }
  void Create(CKtDataBase::DataBaseName kind, const char* file) {
    if (!CConnectManager::Instance()->ConnectDataBase(kind, CString((folder_ + "/" + file).c_str())))
      std::abort();
  }
  template <typename Schema>
  static void CreateSchema(CKtDataBase::DataBaseName kind) {
    Schema schema;
    schema.InitFieldStr();
    if (!CConnectManager::Instance()->GetConnectCtrl(kind)->DoCreateSQLTable(&schema)) std::abort();
  }

  std::string folder_;
  sqlite3* project_ = nullptr;
  sqlite3* system_ = nullptr;
};

bool KeepFreedMemory() {
  return mallopt(M_TRIM_THRESHOLD, 1 << 30) == 1 && mallopt(M_MMAP_THRESHOLD, 32 << 20) == 1;
}

Fixture& Shared() {
  static const bool kept = KeepFreedMemory();
  if (!kept) std::abort();
  static Fixture fixture;
  return fixture;
}

void Report(benchmark::State& state, double raw, double library) {
  state.counters["raw_ms"] = raw / static_cast<double>(state.iterations());
  state.counters["cache_ms"] = library / static_cast<double>(state.iterations());
  state.counters["ratio"] = library / raw;
}

// Builds the cache (through the manager that owns it) and checks its size.
void Build() {
  CVQComponentManager* manager = CVQComponentManager::Instance();
  NDataModelDataSet* shared = nullptr;
  manager->GetDefComParmDataSet(shared);
  if (!shared || shared->GetRowCount() != kGlobals + kTypes * kParmsPerType) std::abort();
}

// Both sides of one pass, the raw side first on odd passes.
void BothSides(int pass, const std::function<void()>& raw, const std::function<void()>& cache) {
  if (pass % 2) {
    raw();
    cache();
  } else {
    cache();
    raw();
  }
}

void BuildBeside(benchmark::State& state, bool withProjectRows) {
  Fixture& fx = Shared();
  CVQComponentManager::Release();
  Exec(fx.Project(), "delete from comparmsset_total; delete from comparmsset");
  if (withProjectRows) {
    // The project holds a value for every default row, as after a save.
    Build();
    if (!CVQComponentManager::Instance()->SaveDefComParmsDataSet()) std::abort();
    CVQComponentManager::Release();
  }
  double raw = 0;
  double cache = 0;
  int pass = 0;
  for (auto _ : state) {
    BothSides(
        ++pass,
        [&] {
          std::vector<SysRow> rows;
          std::vector<ProjectRow> values;
          raw += Millis([&] {
            SelectSystem(fx.System(), "comparmsset_total", rows);
            SelectSystem(fx.System(), "comparmsset", rows);
            if (withProjectRows) {
              SelectProject(fx.Project(), "comparmsset_total", values);
              SelectProject(fx.Project(), "comparmsset", values);
            }
          });
          benchmark::DoNotOptimize(rows.data());
        },
        [&] {
          cache += Millis(Build);
          CVQComponentManager::Release();
        });
  }
  Report(state, raw, cache);
}

void BM_BuildCache(benchmark::State& state) { BuildBeside(state, false); }
void BM_BuildCacheWithProjectValues(benchmark::State& state) { BuildBeside(state, true); }

// 10,000 views of type 101 (the global rows and its own 300): time beside
// copying the same row pointers into vectors, memory per view beside one
// full copy of the type's rows.
void BM_HandOutViews(benchmark::State& state) {
  Fixture& fx = Shared();
  static_cast<void>(fx);
  CVQComponentManager::Release();
  Build();
  CVQComponentManager* manager = CVQComponentManager::Instance();
  double raw = 0;
  double views = 0;
  long long viewBytes = 0;
  long long copyBytes = 0;
  int pass = 0;
  for (auto _ : state) {
    NDataModelDataSet* first = nullptr;
    if (!manager->GetComParmsDataSet_ComType(101, first)) std::abort();
    const std::unique_ptr<NDataModelDataSet> one(first);
    std::vector<const void*> pointers;
    for (int row = 1; row <= one->GetRowCount(); ++row) pointers.push_back(one->GetRecord(row));

    std::vector<std::unique_ptr<NDataModelDataSet>> handed;
    std::vector<std::vector<const void*>> lists;
    handed.reserve(kViews);
    lists.reserve(kViews);
    BothSides(
        ++pass, [&] { raw += Millis([&] { for (int i = 0; i < kViews; ++i) lists.push_back(pointers); }); },
        [&] {
          const long long before = LiveBytes();
          views += Millis([&] {
            for (int i = 0; i < kViews; ++i) {
              NDataModelDataSet* view = nullptr;
              manager->GetComParmsDataSet_ComType(101, view);
              handed.emplace_back(view);
            }
          });
          viewBytes = (LiveBytes() - before) / kViews;
        });
    const long long before = LiveBytes();
    {
      CSysComParamsSetTable copy;
      copy.InitFieldStr();
      one->RowsCopy(1, one->GetRowCount(), NDataBuffer_Primary, &copy, 0, NDataBuffer_Primary);
      copyBytes = LiveBytes() - before;
    }
  }
  Report(state, raw, views);
  state.counters["bytes_per_view"] = static_cast<double>(viewBytes);
  state.counters["bytes_full_copy"] = static_cast<double>(copyBytes);
  state.counters["view_over_copy"] = static_cast<double>(viewBytes) / static_cast<double>(copyBytes);
}

}  // namespace

BENCHMARK(BM_BuildCache)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_BuildCacheWithProjectValues)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_HandOutViews)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
