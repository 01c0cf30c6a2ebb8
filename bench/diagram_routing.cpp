// Loading component diagrams as entity models through the diagram routing
// (CProject_ManageVectorGraph::GetVQVectorInfo, one call per diagram) beside
// the same work done by hand in the same run: a prepared sqlite3 select of
// each diagram's entity-info blob by id on a raw connection to the same
// file, read with the model's own codec (ReadFromBuffer). The counter
// "ratio" is routing time over that baseline: the cost of the routing, the
// statement cache and the cursor layer. "codec_ms" is the codec alone on
// blobs already in memory.
//
// BM_LoadProjectModels: 1,000 project diagrams (ids above the last library id).
// BM_LoadLibraryModels: 1,000 library diagrams of the system database.
// Argument 1 runs on tables that have an index on vectorindex, where the
// routing's own cost shows; argument 0 on the tables as the library creates
// them, without one, where every lookup on both sides scans the table.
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

#include "AccessSysData_VectorGraphTable.h"
#include "CArchive.h"
#include "CMemFile.h"
#include "ConnectManager.h"
#include "KTVectorEntityInfo.h"
#include "Project_ManageVectorGraph.h"

namespace {

constexpr int kDiagrams = 1000;
constexpr int kSolidsPerDiagram = 12;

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

// The entity-info blob of a diagram of n solids of the usual kinds.
std::vector<unsigned char> MakeBlob(int n) {
  std::vector<std::unique_ptr<CKTVectorEntityInfo_SimEnt>> solids;
  for (int i = 0; i < n; ++i) {
    std::unique_ptr<CKTVectorEntityInfo_SimEnt> solid;
    CString qdm, zzm;
    switch (i % 3) {
      case 0:
        solid = std::make_unique<CKTVectorEntityInfo_CFT>();
        qdm = L"0,0,0;L,0,0;L,W,H;";
        break;
      case 1:
        solid = std::make_unique<CKTVectorEntityInfo_ZHU>();
        qdm = L"LINE|0,0,0;L,0,0;&LINE|L,0,0;L,W,0;&XHN|0,0,0,0;L,0,0,0.5;L,W,0,0;";
        break;
      default:
        solid = std::make_unique<CKTVectorEntityInfo_TAI>();
        qdm = L"CLRCLE|0,0,0;R,0,0;R;";
        zzm = L"CLRCLE|0,0,H;R2,0,H;R2;";
        break;
    }
    solid->BuildEntInfo(qdm, zzm, L"H+100", L"2", L"");
    solids.push_back(std::move(solid));
  }
  CMemFile file(1024);
  {
    CArchive ar(&file, CArchive::store, 4096);
    ar << 1;
    for (const wchar_t* text : {L"L", L"W", L"H", L"", L"", L"B1;B2", L""}) ar << CString(text);
    ar << n;
    for (const auto& solid : solids) ar.WriteObject(solid.get());
    ar.Close();
  }
  const auto length = static_cast<std::size_t>(file.GetLength());
  std::unique_ptr<BYTE[]> bytes(file.Detach());
  return std::vector<unsigned char>(bytes.get(), bytes.get() + length);
}

// A project and a system database in a temporary folder, each holding the
// component-diagram table with kDiagrams rows of one blob, connected as the
// library's, with raw connections on the same files for the baselines.
class Databases {
 public:
  explicit Databases(bool indexed) : blob_(MakeBlob(kSolidsPerDiagram)), indexed_(indexed) {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-diagrams-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
    project_ =
        Open(CKtDataBase::DB_Project, folder_ + "/project.db", CProject_ManageVectorGraph::kLastLibraryVectorID + 1);
    system_ = Open(CKtDataBase::DB_SysData, folder_ + "/sysdata.db", 1);
  }
  ~Databases() {
    CConnectManager::Release();
    sqlite3_close(project_);
    sqlite3_close(system_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  sqlite3* Raw(bool project) const { return project ? project_ : system_; }
  const std::vector<unsigned char>& Blob() const { return blob_; }

 private:
  sqlite3* Open(CKtDataBase::DataBaseName kind, const std::string& path, int firstId) {
    sqlite3* raw = nullptr;
    Check(
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr),
        raw);
    Exec(raw, "create table probe(x); drop table probe;");
    if (!CConnectManager::Instance()->ConnectDataBase(kind, CString(path.c_str()))) std::abort();
    CSysVectorGraphTable schema;
    schema.InitFieldStr();
    if (!CConnectManager::Instance()->GetConnectCtrl(kind)->DoCreateSQLTable(&schema)) std::abort();
    Exec(raw, "begin");
    sqlite3_stmt* stmt = nullptr;
    Check(sqlite3_prepare_v2(raw, "insert into vectorgraph values(?, 301, ?, 'diagram', x'00', ?, '')", -1, &stmt,
                             nullptr),
          raw);
    for (int id = firstId; id < firstId + kDiagrams; ++id) {
      sqlite3_bind_int(stmt, 1, id);
      sqlite3_bind_int(stmt, 2, id);
      sqlite3_bind_blob(stmt, 3, blob_.data(), static_cast<int>(blob_.size()), SQLITE_STATIC);
      Check(sqlite3_step(stmt), raw);
      sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    Exec(raw, "commit");
    if (indexed_) Exec(raw, "create index vectorgraph_vectorindex on vectorgraph(vectorindex)");
    return raw;
  }

  std::vector<unsigned char> blob_;
  bool indexed_;
  std::string folder_;
  sqlite3* project_ = nullptr;
  sqlite3* system_ = nullptr;
};

// One pair of databases at a time: the library holds one connection a kind.
Databases& Shared(bool indexed) {
  static std::unique_ptr<Databases> databases;
  static bool current = false;
  if (!databases || current != indexed) {
    databases.reset();
    databases = std::make_unique<Databases>(indexed);
    current = indexed;
  }
  return *databases;
}

void Load(benchmark::State& state, bool project) {
  Databases& databases = Shared(state.range(0) != 0);
  sqlite3* raw = databases.Raw(project);
  const int first = project ? CProject_ManageVectorGraph::kLastLibraryVectorID + 1 : 1;
  std::vector<unsigned char> blob = databases.Blob();
  double rawMs = 0;
  double libraryMs = 0;
  double codecMs = 0;
  for (auto _ : state) {
    rawMs += Millis([&] {
      sqlite3_stmt* stmt = nullptr;
      Check(sqlite3_prepare_v2(raw, "select vectorinfo from vectorgraph where vectorindex=?", -1, &stmt, nullptr), raw);
      for (int id = first; id < first + kDiagrams; ++id) {
        sqlite3_bind_int(stmt, 1, id);
        if (sqlite3_step(stmt) != SQLITE_ROW) std::abort();
        auto* bytes = static_cast<unsigned char*>(const_cast<void*>(sqlite3_column_blob(stmt, 0)));
        auto info = std::make_unique<CKTVectorEntityInfo>();
        if (!info->ReadFromBuffer(bytes, sqlite3_column_bytes(stmt, 0))) std::abort();
        benchmark::DoNotOptimize(info.get());
        sqlite3_reset(stmt);
      }
      sqlite3_finalize(stmt);
    });
    libraryMs += Millis([&] {
      for (int id = first; id < first + kDiagrams; ++id) {
        CKTVectorEntityInfo* loaded = nullptr;
        if (!CProject_ManageVectorGraph::GetVQVectorInfo(id, loaded)) std::abort();
        const std::unique_ptr<CKTVectorEntityInfo> info(loaded);
        benchmark::DoNotOptimize(info.get());
      }
    });
    codecMs += Millis([&] {
      for (int n = 0; n < kDiagrams; ++n) {
        auto info = std::make_unique<CKTVectorEntityInfo>();
        if (!info->ReadFromBuffer(blob.data(), static_cast<long>(blob.size()))) std::abort();
        benchmark::DoNotOptimize(info.get());
      }
    });
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["raw_ms"] = rawMs / runs;
  state.counters["library_ms"] = libraryMs / runs;
  state.counters["codec_ms"] = codecMs / runs;
  state.counters["ratio"] = libraryMs / rawMs;
  state.counters["blob_bytes"] = static_cast<double>(blob.size());
}

void BM_LoadProjectModels(benchmark::State& state) { Load(state, true); }
void BM_LoadLibraryModels(benchmark::State& state) { Load(state, false); }

}  // namespace

BENCHMARK(BM_LoadProjectModels)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLibraryModels)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
