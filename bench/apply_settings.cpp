// A floor's rebar settings carried into the parameters of 10,000 components,
// beside the raw SQL of the same updates in one transaction:
//   - rebar components: ApplyGjxxToProject2 reads every parameter blob,
//     takes the floor's values into it and writes it back;
//   - ordinary components (their records loaded, as in a host with the
//     project open): ApplyGjxxToProject hands the changed sets to the
//     component manager and SaveProject writes them.
// The baseline binds the very blobs the library wrote to one prepared update
// per component, in one transaction, on a twin of the table that holds what
// the library's table held before the run (SQLite skips a write that changes
// no byte, so the twin must change as the table did). Between runs the
// floor's concrete grade is switched, outside the timing, so every run
// changes every component. The counter "ratio" is library time over raw
// time.
#include <benchmark/benchmark.h>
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
#include "AccessProject_ComponentsTable.h"
#include "AccessProject_Components_GJTable.h"
#include "AccessProject_FloorDJXSTable.h"
#include "AccessProject_FloorGJXXInfoTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "CKT_StorageDataSet.h"
#include "Collections.h"
#include "ConnectManager.h"
#include "KTApplayFloorGjxxToParms.h"
#include "Project_ParmValueTable.h"
#include "VQComponentManager.h"

namespace {

constexpr int kComponents = 10000;
constexpr int kGlobals = 8;
constexpr int kOwnParms = 22;
const wchar_t* const kGlobalNames[kGlobals] = {L"TQD", L"KZDJ", L"bhc", L"DJXS", L"GJWG", L"GJJSGZ", L"ZJWG", L"wgjd"};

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

std::vector<BYTE> Packed(const CKT_StorageDataSet& set) {
  BYTE* raw = nullptr;
  long length = 0;
  if (!set.DataSet2Buffer(raw, length)) std::abort();
  const std::unique_ptr<BYTE[]> owned(raw);
  return std::vector<BYTE>(raw, raw + length);
}

// A parameter row of the system tables.
std::string SystemRow(int id, int comtype, int parmtype, const std::wstring& name, const char* value) {
  return "(" + std::to_string(id) + ", -1, 0, " + std::to_string(parmtype) + ", " + std::to_string(comtype) +
         ", 0, '', '" + CString(name.c_str()).ToUtf8() + "', '" + value + "', 0, '', '', 0, 0, 0, " +
         std::to_string(id) + ", 0)";
}

// A project and system database: floor 1's rebar settings of category 200,
// the global parameters and 22 parameters of type 201, and 10,000 components
// of type 201 and 10,000 rebar components of type 211 on floor 1, each
// storing every parameter.
class Fixture {
 public:
  Fixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-apply-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
    const std::string project = folder_ + "/project.db";
    const std::string system = folder_ + "/sysdata.db";
    sqlite3* sys = nullptr;
    Check(sqlite3_open_v2(system.c_str(), &sys, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), sys);
    Exec(sys, CreateSql<CSysComParamsSet_TotalTable>());
    Exec(sys, CreateSql<CSysComParamsSetTable>());
    std::string globals = "insert into comparmsset_total values ";
    for (int g = 0; g < kGlobals; ++g) globals += (g ? "," : "") + SystemRow(g + 1, -1, 1, kGlobalNames[g], "def");
    Exec(sys, globals);
    std::string own = "insert into comparmsset values " + SystemRow(100, 101, 2, L"Height", "300");
    for (int p = 0; p < kOwnParms; ++p) own += "," + SystemRow(200 + p, 201, 2 + p % 3, L"P" + std::to_wstring(p), "v");
    Exec(sys, own);
    sqlite3_close(sys);

    Check(sqlite3_open_v2(project.c_str(), &raw_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), raw_);
    Exec(raw_, CreateSql<CProject_ProjectInfoTable>());
    Exec(raw_, CreateSql<CProject_ComParmsSet_TotalTable>());
    Exec(raw_, CreateSql<CProject_ComParmsSetTable>());
    Exec(raw_, CreateSql<CProject_FloorGJXXInfoTable>());
    Exec(raw_, CreateSql<CProject_FloorDJXSTable>());
    Exec(raw_, CreateSql<CProject_ComponentsTable>());
    Exec(raw_, CreateSql<CProject_Components_GJTable>());
    Exec(raw_, "create index floorgjxxInfo_Index on floorgjxxinfo(comtype, floorid)");
    Exec(raw_, "insert into projectinfo(id, parmname, parmvalue) values (1, 'GangJinMode', '0')");
    Exec(raw_,
         "insert into floorgjxxinfo values (1, 1, 200, '', 'C30', '', '', '', '', '25', '2', '1', '1', '0', '0', '',"
         " '', '', '')");
    Exec(raw_, "insert into floordjxs values (1, '6-14', 1, 2, 3, 4, 5, 6, 7, 8)");

    CProject_ParmValueTable stored;
    stored.InitFieldStr();
    std::unique_ptr<NDataModelDataSet> gj(CAccessProject_Components_GJTable::GetComParmsDataSet());
    for (int k = 0; k < kGlobals + kOwnParms; ++k) {
      const CString name =
          k < kGlobals ? CString(kGlobalNames[k]) : CString(L"P") + CString(std::to_wstring(k - kGlobals));
      const int row = stored.InsertRow(0);
      stored.SetAsInteger(CProject_ParmValueTable::CFieldInfo::SubComType_Index, row, 0);
      stored.SetAsString(CProject_ParmValueTable::CFieldInfo::ParmName_Index, row, name);
      stored.SetAsString(CProject_ParmValueTable::CFieldInfo::ParmValue_Index, row, L"stored value");
      const int g = gj->InsertRow(0);
      gj->SetAsInteger(L"parmid", g, k + 1);
      gj->SetAsString(L"parmname", g, name);
      gj->SetAsString(L"parmvalue", g, L"stored value");
    }
    const std::vector<BYTE> storedBytes = Packed(stored);
    const std::vector<BYTE> gjBytes = Packed(*static_cast<CKT_StorageDataSet*>(gj.get()));
    Exec(raw_, "begin");
    sqlite3_stmt* component = nullptr;
    Check(sqlite3_prepare_v2(raw_, "insert into components values (?, 'c', 1, 201, 1, ?, '', '', ?, '', 0)", -1,
                             &component, nullptr),
          raw_);
    sqlite3_stmt* rebar = nullptr;
    Check(sqlite3_prepare_v2(raw_, "insert into components_gj values (?, 'g', 1, 7, 211, 1, ?, '', ?, 1)", -1, &rebar,
                             nullptr),
          raw_);
    for (int i = 0; i < kComponents; ++i) {
      const int id = 102 + i;
      for (auto [stmt, bytes] : {std::make_pair(component, &storedBytes), std::make_pair(rebar, &gjBytes)}) {
        sqlite3_bind_int(stmt, 1, id);
        sqlite3_bind_blob(stmt, 2, bytes->data(), static_cast<int>(bytes->size()), SQLITE_STATIC);
        sqlite3_bind_int(stmt, 3, id);
        Check(sqlite3_step(stmt), raw_);
        sqlite3_reset(stmt);
      }
    }
    sqlite3_finalize(component);
    sqlite3_finalize(rebar);
    Exec(raw_, "commit");

    if (!CConnectManager::Instance()->ConnectDataBase(CKtDataBase::DB_Project, CString::FromUtf8(project)) ||
        !CConnectManager::Instance()->ConnectDataBase(CKtDataBase::DB_SysData, CString::FromUtf8(system)))
      std::abort();
    CVQComponentManager::Instance();
  }
  ~Fixture() {
    CVQComponentManager::Release();
    CConnectManager::Release();
    sqlite3_close(raw_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Switches floor 1's concrete grade, so that the next run changes every
  // component.
  void SwitchGrade() {
    grade_ = grade_ == "C30" ? "C35" : "C30";
    Exec(raw_, "update floorgjxxinfo set tqd='" + grade_ + "' where id=1");
  }
  // Every blob of the table, as the library left it.
  std::vector<std::vector<BYTE>> Blobs(const char* table) const {
    std::vector<std::vector<BYTE>> blobs;
    sqlite3_stmt* stmt = nullptr;
    Check(sqlite3_prepare_v2(raw_, (std::string("select comparms from ") + table + " order by id").c_str(), -1, &stmt,
                             nullptr),
          raw_);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const auto* data = static_cast<const BYTE*>(sqlite3_column_blob(stmt, 0));
      blobs.emplace_back(data, data + sqlite3_column_bytes(stmt, 0));
    }
    sqlite3_finalize(stmt);
    return blobs;
  }
  // A twin of the table with the same columns and rows.
  void Twin(const char* table, const std::string& createSql) const {
    const std::string twin = std::string(table) + "_raw";
    std::string sql = createSql;
    sql.replace(sql.find(table), std::string(table).size(), twin);
    Exec(raw_, "drop table if exists " + twin);
    Exec(raw_, sql);
    Exec(raw_, "insert into " + twin + " select * from " + table);
  }
  // The baseline: one prepared update per component, in one transaction.
  void RawUpdates(const char* table, const std::vector<std::vector<BYTE>>& blobs) const {
    Exec(raw_, "begin");
    sqlite3_stmt* stmt = nullptr;
    Check(sqlite3_prepare_v2(raw_, (std::string("update ") + table + " set comparms=? where id=?").c_str(), -1, &stmt,
                             nullptr),
          raw_);
    for (int i = 0; i < kComponents; ++i) {
      sqlite3_bind_blob(stmt, 1, blobs[static_cast<std::size_t>(i)].data(),
                        static_cast<int>(blobs[static_cast<std::size_t>(i)].size()), SQLITE_STATIC);
      sqlite3_bind_int(stmt, 2, 102 + i);
      Check(sqlite3_step(stmt), raw_);
      sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    Exec(raw_, "commit");
  }

 private:
  std::string folder_;
  sqlite3* raw_ = nullptr;
  std::string grade_ = "C30";
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void Report(benchmark::State& state, double raw, double library) {
  state.counters["raw_ms"] = raw / static_cast<double>(state.iterations());
  state.counters["library_ms"] = library / static_cast<double>(state.iterations());
  state.counters["ratio"] = library / raw;
}

CUIntArray One(UINT value) {
  CUIntArray values;
  values.Add(value);
  return values;
}

void BM_RebarComponents(benchmark::State& state) {
  Fixture& f = Shared();
  const CUIntArray floors = One(1);
  const CUIntArray folders = One(7);
  CKTApplayFloorGjxxToParms::ApplyGjxxToProject2(floors, folders);
  f.Twin("components_gj", CreateSql<CProject_Components_GJTable>());
  double raw = 0;
  double library = 0;
  for (auto _ : state) {
    state.PauseTiming();
    f.SwitchGrade();
    state.ResumeTiming();
    library += Millis([&] {
      if (!CKTApplayFloorGjxxToParms::ApplyGjxxToProject2(floors, folders)) std::abort();
    });
    state.PauseTiming();
    const auto blobs = f.Blobs("components_gj");
    state.ResumeTiming();
    raw += Millis([&] { f.RawUpdates("components_gj_raw", blobs); });
  }
  Report(state, raw, library);
}

void BM_Components(benchmark::State& state) {
  Fixture& f = Shared();
  const CUIntArray floors = One(1);
  const CUIntArray types = One(201);
  // The records are loaded once, as in a host that has the project open.
  CKTApplayFloorGjxxToParms::ApplyGjxxToProject(floors, types);
  CVQComponentManager::Instance()->SaveProject();
  f.Twin("components", CreateSql<CProject_ComponentsTable>());
  double raw = 0;
  double library = 0;
  double apply = 0;
  for (auto _ : state) {
    state.PauseTiming();
    f.SwitchGrade();
    state.ResumeTiming();
    const double applied = Millis([&] {
      if (!CKTApplayFloorGjxxToParms::ApplyGjxxToProject(floors, types)) std::abort();
    });
    const double saved = Millis([&] {
      if (!CVQComponentManager::Instance()->SaveProject()) std::abort();
    });
    apply += applied;
    library += applied + saved;
    state.PauseTiming();
    const auto blobs = f.Blobs("components");
    state.ResumeTiming();
    raw += Millis([&] { f.RawUpdates("components_raw", blobs); });
  }
  Report(state, raw, library);
  // The share of the in-memory part, before SaveProject writes.
  state.counters["apply_ms"] = apply / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_RebarComponents)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Components)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
