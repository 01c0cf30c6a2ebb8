// Reading one floor's components (GetDataSet_FloorComType) and unpacking
// their parameter blobs, each beside a raw sqlite3 loop doing the same work
// in the same run: the same select copied into plain rows, and the same
// bytes copied out with memcpy. The counter "ratio" is library time over raw
// time.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AccessProject_ComponentsTable.h"
#include "ConnectManager.h"
#include "Connect_sqlite.h"
#include "Project_ParmValueTable.h"

namespace {

// ReadFloor aborts unless the floor holds exactly this many rows, so the fixture's split of rows
// between the floors must keep matching it.
constexpr int kComponents = 10000;  // on the floor read, and as many on another floor
constexpr int kParameters = 40;     // rows of each packed parameter set
constexpr int kFloor = 3;
constexpr int kType = 211;

using Field = CProject_ComponentsTable::CFieldInfo;
using Blob = std::vector<unsigned char>;

// RawSelect fills this by position, so the order of the members matters: six integers, two texts,
// three blobs, which is not the column order of the select.
struct Row {
  long long id, floorid, comtype, volume, showid, editmode;
  std::string comname, bz;
  Blob comparms, qddedata, vectorparms;
};

double Millis(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes the success codes of prepare, exec and step alike. Anything else ends the run, so no
// figure is reported from a failed statement.
void Check(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
    std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
    std::abort();
  }
}

// A packed parameter set of kParameters rows, as the component manager saves it.
Blob PackedParameters() {
  CProject_ParmValueTable set;
  set.InitFieldStr();
  for (int p = 0; p < kParameters; ++p) {
    const int r = set.InsertRow(0);
    // The values vary by row: the sub-type cycles through 0, 1, 2, the value alternates, and the
    // message is non-empty where p is a multiple of 5, which is 8 of the 40 rows.
    set.SetAsInteger(CProject_ParmValueTable::CFieldInfo::SubComType_Index, r, p % 3);
    set.SetAsString(CProject_ParmValueTable::CFieldInfo::ParmName_Index, r, CString(L"Parm") + CString(std::to_wstring(p).c_str()));
    set.SetAsString(CProject_ParmValueTable::CFieldInfo::ParmValue_Index, r, p % 2 ? L"C30" : L"$ZDJ");
    set.SetAsString(CProject_ParmValueTable::CFieldInfo::InvalidMsg_Index, r, p % 5 ? L"" : L"值须大于0");
  }
  BYTE* raw = nullptr;
  long length = 0;
  if (!set.DataSet2Buffer(raw, length)) std::abort();
  // The buffer comes back as an array the caller must delete, so it is owned here and copied into
  // the Blob before it is freed.
  const std::unique_ptr<BYTE[]> bytes(raw);
  return Blob(bytes.get(), bytes.get() + length);
}

// A project database with the components table of two floors, open both
// through the library (DB_Project) and through a raw connection.
class Fixture {
 public:
  Fixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-components-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the string must be writable and holds the
    // real folder name only after the call.
    if (!mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
    const std::string path = folder_ + "/project.db";
    Check(sqlite3_open_v2(path.c_str(), &raw_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr),
          raw_);
    // SQLite puts off writing a new database until the first change. Creating and dropping a table
    // leaves a real database on disk before the library connects to the same path.
    Check(sqlite3_exec(raw_, "create table probe(x); drop table probe;", nullptr, nullptr, nullptr), raw_);
    if (!CConnectManager::Instance()->ConnectDataBase(CKtDataBase::DB_Project, CString(path.c_str()))) std::abort();
    CProject_ComponentsTable schema;
    schema.InitFieldStr();
    if (!CConnectManager::Instance()->GetConnectCtrl(CKtDataBase::DB_Project)->DoCreateSQLTable(&schema)) std::abort();

    parameters_ = PackedParameters();
    const unsigned char small[] = {1, 2, 3, 4, 5, 6, 7, 8};
    // One transaction for all 20,000 rows; otherwise every insert would commit by itself and setup
    // would be far slower.
    Check(sqlite3_exec(raw_, "begin", nullptr, nullptr, nullptr), raw_);
    sqlite3_stmt* insert = nullptr;
    // The values are bound by position, so the eleven parameters must follow the column order of
    // the table the library has just created.
    Check(sqlite3_prepare_v2(raw_, "insert into components values(?,?,?,?,?,?,?,?,?,?,?)", -1, &insert, nullptr), raw_);
    for (int n = 0; n < 2 * kComponents; ++n) {
      const int id = 102 + n;
      const std::string name = "KZ" + std::to_string(n);
      sqlite3_bind_int(insert, 1, id);
      sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
      // Odd n goes to the floor that is read, even n to the other: n=0 gives id 102 on floor 4,
      // n=1 gives id 103 on floor 3. The rows are interleaved, so the select has to pick its rows
      // from among the others.
      sqlite3_bind_int(insert, 3, n % 2 ? kFloor : kFloor + 1);
      sqlite3_bind_int(insert, 4, kType);
      sqlite3_bind_int(insert, 5, 1);
      // SQLITE_STATIC makes SQLite keep the pointer, which is fine as the member outlives the
      // statement. The name above dies with each pass and so is bound as SQLITE_TRANSIENT, which
      // copies it.
      sqlite3_bind_blob(insert, 6, parameters_.data(), static_cast<int>(parameters_.size()), SQLITE_STATIC);
      sqlite3_bind_blob(insert, 7, small, sizeof small, SQLITE_STATIC);
      sqlite3_bind_blob(insert, 8, small, sizeof small, SQLITE_STATIC);
      sqlite3_bind_int(insert, 9, id);
      sqlite3_bind_text(insert, 10, "备注", -1, SQLITE_STATIC);
      sqlite3_bind_int(insert, 11, 0);
      Check(sqlite3_step(insert), raw_);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    Check(sqlite3_exec(raw_, "commit", nullptr, nullptr, nullptr), raw_);
  }
  // Both connections are closed before the folder is removed. The error_code overload keeps a
  // failed removal from throwing out of the destructor.
  ~Fixture() {
    CConnectManager::Release();
    sqlite3_close(raw_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // The select the accessor runs, read into plain rows.
  std::vector<Row> RawSelect() const {
    const std::string sql = "select id,comname,floorid,comtype,volume,comparms,qddedata,vectorparms,showid,bz,editmode "
                            "from components where floorid=" + std::to_string(kFloor) + " and comtype=" +
                            std::to_string(kType);
    std::vector<Row> rows;
    sqlite3_stmt* stmt = nullptr;
    Check(sqlite3_prepare_v2(raw_, sql.c_str(), -1, &stmt, nullptr), raw_);
    // The text is fetched before its byte count, since fetching may convert the value and change
    // its length. NULL becomes an empty string.
    auto text = [&](int c) {
      const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
      return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt, c))) : std::string();
    };
    // SQLite returns a null pointer for a zero-length blob as well as for NULL; both become an
    // empty Blob.
    auto blob = [&](int c) {
      const auto* p = static_cast<const unsigned char*>(sqlite3_column_blob(stmt, c));
      return p ? Blob(p, p + sqlite3_column_bytes(stmt, c)) : Blob();
    };
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      rows.push_back(Row{sqlite3_column_int64(stmt, 0), sqlite3_column_int64(stmt, 2), sqlite3_column_int64(stmt, 3),
                         sqlite3_column_int64(stmt, 4), sqlite3_column_int64(stmt, 8), sqlite3_column_int64(stmt, 10),
                         text(1), text(9), blob(5), blob(6), blob(7)});
    }
    sqlite3_finalize(stmt);
    return rows;
  }

  const Blob& Parameters() const { return parameters_; }

 private:
  std::string folder_;
  sqlite3* raw_ = nullptr;
  Blob parameters_;
};

// Freed memory stays in the heap, so neither side pays for faulting in what
// the other side's frees gave back to the system.
bool KeepFreedMemory() {
  // mallopt returns 1 on success. The heap is trimmed only above 1 GiB of free space at its top,
  // and requests below 32 MiB stay off mmap, whose blocks go back to the system when freed.
  return mallopt(M_TRIM_THRESHOLD, 1 << 30) == 1 && mallopt(M_MMAP_THRESHOLD, 32 << 20) == 1;
}

Fixture& Shared() {
  // Must come before the fixture, so that its allocations already follow these settings. Both
  // statics are set up once, on the first call, which each benchmark makes ahead of its timed
  // loop.
  static const bool kept = KeepFreedMemory();
  if (!kept) std::abort();
  static Fixture fixture;
  return fixture;
}

std::unique_ptr<CSQLDataSet> ReadFloor() {
  CAccessProject_ComponentsTable access;
  CSQLDataSet* raw = nullptr;
  if (!access.GetDataSet_FloorComType(kFloor, kType, raw)) std::abort();
  // The accessor hands the set over through the pointer, and the caller deletes it.
  std::unique_ptr<CSQLDataSet> set(raw);
  if (set->GetRowCount() != kComponents) std::abort();
  return set;
}

// Both arguments are totals over all iterations, so the ratio needs no division by their count:
// totals of 40 and 60 ms over 4 iterations give 10, 15 and 1.5.
void Report(benchmark::State& state, double raw, double library) {
  state.counters["raw_ms"] = raw / static_cast<double>(state.iterations());
  state.counters["library_ms"] = library / static_cast<double>(state.iterations());
  state.counters["ratio"] = library / raw;
}

void BM_FloorSelect(benchmark::State& state) {
  Fixture& fx = Shared();
  double raw = 0;
  double library = 0;
  for (auto _ : state) {
    // Declared outside the timed lambda, as is the set below, so freeing the results counts for
    // neither side.
    std::vector<Row> rows;
    raw += Millis([&] { rows = fx.RawSelect(); });
    std::unique_ptr<CSQLDataSet> set;
    library += Millis([&] { set = ReadFloor(); });
    if (rows.size() != static_cast<std::size_t>(kComponents)) std::abort();
    benchmark::DoNotOptimize(rows.data());
  }
  Report(state, raw, library);
}

// The select, then every parameter blob: unpacked into a parameter set by the
// library, copied out with memcpy by the baseline.
void BM_FloorSelectAndUnpack(benchmark::State& state) {
  Fixture& fx = Shared();
  double raw = 0;
  double library = 0;
  long long unpackedRows = 0;
  for (auto _ : state) {
    std::vector<Blob> copies;
    raw += Millis([&] {
      // Unlike in BM_FloorSelect, the rows die inside the lambda, so freeing them is timed, just
      // as the library side pays for freeing its set.
      const std::vector<Row> rows = fx.RawSelect();
      copies.reserve(rows.size());
      for (const Row& row : rows) {
        Blob copy(row.comparms.size());
        std::memcpy(copy.data(), row.comparms.data(), row.comparms.size());
        copies.push_back(std::move(copy));
      }
    });
    library += Millis([&] {
      const std::unique_ptr<CSQLDataSet> set = ReadFloor();
      // One set is reused for all blobs. The final row check relies on each unpacking replacing
      // the rows of the one before.
      CProject_ParmValueTable parms;
      parms.InitFieldStr();
      // Rows of the library's sets count from 1, so the last index equals the row count.
      for (int r = 1; r <= set->GetRowCount(); ++r) {
        BYTE* bytes = nullptr;
        long length = 0;
        set->GetBlob(Field::comparms_Idx, r, bytes, length);
        // GetBlob's array belongs to the caller and is freed at the end of each pass, inside the
        // timing.
        const std::unique_ptr<BYTE[]> owned(bytes);
        if (!parms.Buffer2DataSet(owned.get(), length, 0)) std::abort();
        unpackedRows += parms.GetRowCount();
      }
    });
    if (copies.size() != static_cast<std::size_t>(kComponents) || copies.front() != fx.Parameters()) std::abort();
    benchmark::DoNotOptimize(copies.data());
  }
  // Each iteration must unpack 10,000 blobs of 40 rows, 400,000 in all; a blob that lost or
  // gathered rows would break the total.
  if (unpackedRows != static_cast<long long>(state.iterations()) * kComponents * kParameters) std::abort();
  Report(state, raw, library);
}

BENCHMARK(BM_FloorSelect)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FloorSelectAndUnpack)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
