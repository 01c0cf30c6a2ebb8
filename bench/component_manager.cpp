// The component manager under load, each figure beside a raw loop doing the
// same work in the same run. The counter "ratio" is library time over raw
// time.
//
// BM_LoadOnFirstUse: 10,000 components of one type (100 parameters: 20
// global, 80 of the type), each with a stored blob of all 100 values of which
// 10 differ from the defaults, loaded on first use (record, blob, overlay on
// a view of the cached defaults) beside what that amounts to in raw SQL: a
// prepared select of each component's name, floor, type and blob by id and
// the unpacking of the blob into a parameter-value set. The parameter cache is built
// before the clock starts and the records are dropped between runs.
//
// BM_SaveProject: the same 10,000 components loaded and marked, saved in one
// transaction, beside packing the same sets (their cells copied into a
// parameter-value set, then packed) and a prepared update of each blob by id
// in one transaction.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AccessProject_ComParmsSetTable.h"
#include "AccessProject_ComParmsSet_TotalTable.h"
#include "AccessProject_ComponentsTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "ConnectManager.h"
#include "Connect_sqlite.h"
#include "Project_ParmValueTable.h"
#include "VQComponentManager.h"

namespace {

constexpr int kComponents = 10000;
constexpr int kGlobals = 20;
constexpr int kTypeParameters = 80;
constexpr int kChanged = 10;  // stored values that differ from the defaults
constexpr int kType = 301;
constexpr int kFirstId = 102;

using Parm = CSysComParamsSetTable::CFieldInfo;
using Stored = CProject_ParmValueTable::CFieldInfo;
using Blob = std::vector<unsigned char>;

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

std::string Name(int p) { return (p < kGlobals ? "G" : "P") + std::to_string(p); }

// The stored values of one component: every parameter, a few changed.
Blob StoredValues(int component) {
  CProject_ParmValueTable set;
  set.InitFieldStr();
  for (int p = 0; p < kGlobals + kTypeParameters; ++p) {
    const int r = set.InsertRow(0);
    set.SetAsInteger(Stored::SubComType_Index, r, 0);
    set.SetAsString(Stored::ParmName_Index, r, CString::FromUtf8(Name(p)));
    const bool changed = p % ((kGlobals + kTypeParameters) / kChanged) == 0;
    set.SetAsString(Stored::ParmValue_Index, r,
                    CString::FromUtf8(changed ? std::to_string(component) : "v" + std::to_string(p)));
    set.SetAsString(Stored::InvalidMsg_Index, r, L"");
  }
  BYTE* raw = nullptr;
  long length = 0;
  if (!set.DataSet2Buffer(raw, length)) std::abort();
  const std::unique_ptr<BYTE[]> owned(raw);
  return Blob(raw, raw + length);
}

template <typename Schema>
void Create(CKtDataBase::DataBaseName kind) {
  Schema schema;
  schema.InitFieldStr();
  if (!CConnectManager::Instance()->GetConnectCtrl(kind)->DoCreateSQLTable(&schema)) std::abort();
}

// A project and a system database in a temporary folder, connected as the
// library's, with raw connections on the same files for the baselines.
class Project {
 public:
  Project() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-manager-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
    project_ = Open(folder_ + "/project.db", CKtDataBase::DB_Project);
    system_ = Open(folder_ + "/sysdata.db", CKtDataBase::DB_SysData);
    {
      CSysComParamsSet_TotalTable globals;
      globals.InitFieldStr();
      if (!CConnectManager::Instance()->GetConnectCtrl(CKtDataBase::DB_SysData)->DoCreateSQLTable(&globals))
        std::abort();
    }
    Create<CSysComParamsSetTable>(CKtDataBase::DB_SysData);
    Create<CProject_ProjectInfoTable>(CKtDataBase::DB_Project);
    Create<CProject_ComParmsSet_TotalTable>(CKtDataBase::DB_Project);
    Create<CProject_ComParmsSetTable>(CKtDataBase::DB_Project);
    Create<CProject_ComponentsTable>(CKtDataBase::DB_Project);

    Exec(system_, "begin");
    for (int p = 0; p < kGlobals + kTypeParameters; ++p) {
      const bool global = p < kGlobals;
      Exec(system_, std::string("insert into ") + (global ? "comparmsset_total" : "comparmsset") +
                        " (parmid, gangjin_mode, updatemode, parmtype, comtype, subcomtype, parmname, parmvalue, "
                        "invalidmsg, hide) values (" +
                        std::to_string(p + 1) + ", -1, 0, " + (global ? "1, -1" : "2, " + std::to_string(kType)) +
                        ", 0, '" + Name(p) + "', 'v" + std::to_string(p) + "', '', 0)");
    }
    Exec(system_, "commit");

    Exec(project_, "begin");
    sqlite3_stmt* insert = nullptr;
    Check(sqlite3_prepare_v2(project_,
                             "insert into components (id, comname, floorid, comtype, volume, comparms, showid) "
                             "values (?, 'KZ', 1, ?, 1, ?, ?)",
                             -1, &insert, nullptr),
          project_);
    for (int c = 0; c < kComponents; ++c) {
      const Blob blob = StoredValues(c);
      sqlite3_bind_int(insert, 1, kFirstId + c);
      sqlite3_bind_int(insert, 2, kType);
      sqlite3_bind_blob(insert, 3, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(insert, 4, kFirstId + c);
      Check(sqlite3_step(insert), project_);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    Exec(project_, "commit");
    // The defaults are read once, before any clock.
    CVQComponentManager::Instance();
  }
  ~Project() {
    CVQComponentManager::Release();
    CConnectManager::Release();
    sqlite3_close(project_);
    sqlite3_close(system_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  sqlite3* Raw() const { return project_; }

 private:
  static sqlite3* Open(const std::string& path, CKtDataBase::DataBaseName kind) {
    sqlite3* db = nullptr;
    Check(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr),
          db);
    Exec(db, "create table probe(x); drop table probe;");
    if (!CConnectManager::Instance()->ConnectDataBase(kind, CString(path.c_str()))) std::abort();
    return db;
  }
  std::string folder_;
  sqlite3* project_ = nullptr;
  sqlite3* system_ = nullptr;
};

Project& Shared() {
  static Project project;
  return project;
}

void Report(benchmark::State& state, double raw, double library) {
  state.counters["raw_ms"] = raw / static_cast<double>(state.iterations());
  state.counters["library_ms"] = library / static_cast<double>(state.iterations());
  state.counters["ratio"] = library / raw;
}

// Each component's parameters asked for once, as a host's first read does.
void LoadAll() {
  CVQComponentManager* manager = CVQComponentManager::Instance();
  for (int c = 0; c < kComponents; ++c) {
    NDataModelDataSet* view = nullptr;
    if (!manager->GetComParmDataSet(kFirstId + c, view)) std::abort();
    delete view;
  }
}

void BM_LoadOnFirstUse(benchmark::State& state) {
  Project& project = Shared();
  sqlite3* raw = project.Raw();
  CVQComponentManager* manager = CVQComponentManager::Instance();
  double rawMs = 0;
  double libraryMs = 0;
  std::size_t rows = 0;
  for (auto _ : state) {
    manager->FreeComponentMem();
    libraryMs += Millis(LoadAll);
    rawMs += Millis([&] {
      sqlite3_stmt* select = nullptr;
      Check(sqlite3_prepare_v2(raw, "select comname, floorid, comtype, comparms from components where id = ?", -1,
                               &select, nullptr),
            raw);
      for (int c = 0; c < kComponents; ++c) {
        sqlite3_bind_int(select, 1, kFirstId + c);
        Check(sqlite3_step(select), raw);
        rows += static_cast<std::size_t>(sqlite3_column_int(select, 1) + sqlite3_column_int(select, 2)) +
                static_cast<std::size_t>(sqlite3_column_bytes(select, 0));
        CProject_ParmValueTable set;
        set.InitFieldStr();
        if (!set.Buffer2DataSet(sqlite3_column_blob(select, 3), sqlite3_column_bytes(select, 3), 0)) std::abort();
        rows += static_cast<std::size_t>(set.GetRowCount());
        sqlite3_reset(select);
      }
      sqlite3_finalize(select);
    });
  }
  benchmark::DoNotOptimize(rows);
  Report(state, rawMs, libraryMs);
}

void BM_SaveProject(benchmark::State& state) {
  Project& project = Shared();
  sqlite3* raw = project.Raw();
  CVQComponentManager* manager = CVQComponentManager::Instance();
  manager->FreeComponentMem();
  LoadAll();
  std::vector<const NDataModelDataSet*> sets;
  for (int c = 0; c < kComponents; ++c) sets.push_back(manager->GetComponentInfo(kFirstId + c)->GetComParmSet());
  double rawMs = 0;
  double libraryMs = 0;
  for (auto _ : state) {
    for (int c = 0; c < kComponents; ++c) manager->GetComponentInfo(kFirstId + c)->SetComParm_SaveMode(1);
    libraryMs += Millis([&] {
      if (manager->SaveProject() != 1) std::abort();
    });
    rawMs += Millis([&] {
      Exec(raw, "begin");
      sqlite3_stmt* update = nullptr;
      Check(sqlite3_prepare_v2(raw, "update components set comparms = ? where id = ?", -1, &update, nullptr), raw);
      CProject_ParmValueTable storage;
      storage.InitFieldStr();
      for (int c = 0; c < kComponents; ++c) {
        const NDataModelDataSet& set = *sets[static_cast<std::size_t>(c)];
        storage.Reset();
        storage.ReserveRows(static_cast<std::size_t>(set.GetRowCount()));
        for (int row = 1; row <= set.GetRowCount(); ++row) {
          const NDataModelRecord& from = *set.GetRecord(row);
          NDataModelRecord& to = storage.AppendLoadedRow();
          to.SetLoadedInteger(Stored::SubComType_Index, from.GetCell(Parm::SubComType_Index).AsInt64());
          for (const auto& [source, target] : {std::make_pair(int{Parm::parmname_Index}, int{Stored::ParmName_Index}),
                                               std::make_pair(int{Parm::parmvalue_Index}, int{Stored::ParmValue_Index}),
                                               std::make_pair(int{Parm::InvalidMsg_Index}, int{Stored::InvalidMsg_Index})}) {
            const std::string_view bytes = from.GetCell(source).GetBytes();
            to.SetLoadedText(target, bytes.data(), bytes.size());
          }
        }
        BYTE* bytes = nullptr;
        long length = 0;
        if (!storage.DataSet2Buffer(bytes, length)) std::abort();
        const std::unique_ptr<BYTE[]> owned(bytes);
        sqlite3_bind_blob(update, 1, bytes, static_cast<int>(length), SQLITE_STATIC);
        sqlite3_bind_int(update, 2, kFirstId + c);
        Check(sqlite3_step(update), raw);
        sqlite3_reset(update);
      }
      sqlite3_finalize(update);
      Exec(raw, "commit");
    });
  }
  Report(state, rawMs, libraryMs);
}

}  // namespace

BENCHMARK(BM_LoadOnFirstUse)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
