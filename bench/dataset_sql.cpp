// Filling a data set from a select and writing it back with DoSqlUpdate,
// each beside a raw sqlite3 loop doing the same work in the same run. The
// counter "ratio" is data-set time over raw time.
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

#include "CSQLDataSet.h"
#include "KTSQLBaseCtrl.h"

namespace {

constexpr int kRows = 100000;
constexpr const char* kColumns = "id,i1,i2,i3,d1,d2,d3,s1,s2,s3";

struct Row {
  long long id, i1, i2, i3;
  double d1, d2, d3;
  std::string s1, s2, s3;
};

Row MakeRow(int n) {
  return Row{n,
             n * 3LL,
             n % 97,
             -n,
             n * 0.25,
             n / 7.0,
             1e6 - n,
             "name-" + std::to_string(n),
             "钢筋" + std::to_string(n % 1000),
             n % 2 ? "short" : ""};
}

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

// One database file in a temporary folder with a filled table "src", a raw
// connection for the baselines and the handle for the data sets.
class Fixture {
 public:
  Fixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-sql-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
    const std::string path = folder_ + "/bench.db";
    // The same open mode as the handle's: no per-call connection mutex.
    Check(
        sqlite3_open_v2(path.c_str(), &raw_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr),
        raw_);
    const std::string columns =
        "(id integer primary key, i1 integer, i2 integer, i3 integer, d1 float, d2 float, d3 float,"
        " s1 text, s2 text, s3 text)";
    Exec(raw_, "create table src" + columns + "; create table dst" + columns);
    Exec(raw_, "begin");
    sqlite3_stmt* insert = nullptr;
    Check(sqlite3_prepare_v2(raw_, "insert into src values(?,?,?,?,?,?,?,?,?,?)", -1, &insert, nullptr), raw_);
    for (int n = 1; n <= kRows; ++n) {
      BindRow(insert, MakeRow(n));
      Check(sqlite3_step(insert), raw_);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    Exec(raw_, "commit");
    if (!handle_.ConnectSQLDataBase(CString(path.c_str()))) std::abort();
  }
  ~Fixture() {
    handle_.DisConnectSQLDataBase();
    sqlite3_close(raw_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  static void BindRow(sqlite3_stmt* stmt, const Row& row) {
    sqlite3_bind_int64(stmt, 1, row.id);
    sqlite3_bind_int64(stmt, 2, row.i1);
    sqlite3_bind_int64(stmt, 3, row.i2);
    sqlite3_bind_int64(stmt, 4, row.i3);
    sqlite3_bind_double(stmt, 5, row.d1);
    sqlite3_bind_double(stmt, 6, row.d2);
    sqlite3_bind_double(stmt, 7, row.d3);
    sqlite3_bind_text(stmt, 8, row.s1.data(), static_cast<int>(row.s1.size()), SQLITE_STATIC);
    sqlite3_bind_text(stmt, 9, row.s2.data(), static_cast<int>(row.s2.size()), SQLITE_STATIC);
    sqlite3_bind_text(stmt, 10, row.s3.data(), static_cast<int>(row.s3.size()), SQLITE_STATIC);
  }

  std::unique_ptr<CSQLDataSet> Schema(const wchar_t* table) {
    auto set = std::make_unique<CSQLDataSet>();
    const wchar_t* names[] = {L"id", L"i1", L"i2", L"i3", L"d1", L"d2", L"d3", L"s1", L"s2", L"s3"};
    for (int f = 0; f < 10; ++f) set->AddField(names[f], f < 4 ? 3 : f < 7 ? 6 : 15, 0);
    set->SetFieldPK(L"id", 1);
    set->SetTableName(table);
    set->SetSqlBaseCtrl(&handle_);
    return set;
  }

  sqlite3* Raw() const { return raw_; }
  CKTSQLBaseCtrl& Handle() { return handle_; }

 private:
  std::string folder_;
  sqlite3* raw_ = nullptr;
  CKTSQLBaseCtrl handle_;
};

// Freed memory stays in the heap instead of going back to the system to be
// faulted in again: otherwise each side's figure depends on what the other
// side's frees left behind (a heap full of small free blocks is reused, one
// large free block at the top is returned).
bool KeepFreedMemory() {
  return mallopt(M_TRIM_THRESHOLD, 1 << 30) == 1 && mallopt(M_MMAP_THRESHOLD, 32 << 20) == 1;
}

Fixture& Shared() {
  static const bool kept = KeepFreedMemory();
  if (!kept) std::abort();
  static Fixture fixture;
  return fixture;
}

void Report(benchmark::State& state, double raw, double dataset) {
  state.counters["raw_ms"] = raw / static_cast<double>(state.iterations());
  state.counters["dataset_ms"] = dataset / static_cast<double>(state.iterations());
  state.counters["ratio"] = dataset / raw;
}

void BM_FillFromSelect(benchmark::State& state) {
  Fixture& fx = Shared();
  const std::string sql = std::string("select ") + kColumns + " from src";
  double raw = 0;
  double dataset = 0;
  for (auto _ : state) {
    std::vector<Row> rows;
    raw += Millis([&] {
      sqlite3_stmt* stmt = nullptr;
      Check(sqlite3_prepare_v2(fx.Raw(), sql.c_str(), -1, &stmt, nullptr), fx.Raw());
      auto text = [&](int c) {
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                           static_cast<std::size_t>(sqlite3_column_bytes(stmt, c)));
      };
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        rows.push_back(Row{sqlite3_column_int64(stmt, 0), sqlite3_column_int64(stmt, 1), sqlite3_column_int64(stmt, 2),
                           sqlite3_column_int64(stmt, 3), sqlite3_column_double(stmt, 4),
                           sqlite3_column_double(stmt, 5), sqlite3_column_double(stmt, 6), text(7), text(8), text(9)});
      }
      sqlite3_finalize(stmt);
    });
    auto set = fx.Schema(L"src");
    dataset += Millis([&] {
      if (!fx.Handle().GetDataSet(CString(sql.c_str()), set.get())) std::abort();
    });
    if (set->GetRowCount() != kRows || rows.size() != static_cast<std::size_t>(kRows)) std::abort();
    benchmark::DoNotOptimize(rows.data());
  }
  Report(state, raw, dataset);
}

void BM_InsertNewRows(benchmark::State& state) {
  Fixture& fx = Shared();
  std::vector<Row> rows;
  for (int n = 1; n <= kRows; ++n) rows.push_back(MakeRow(n));
  double raw = 0;
  double dataset = 0;
  for (auto _ : state) {
    Exec(fx.Raw(), "delete from dst");
    raw += Millis([&] {
      Exec(fx.Raw(), "begin");
      sqlite3_stmt* stmt = nullptr;
      Check(sqlite3_prepare_v2(fx.Raw(), "insert into dst(id,i1,i2,i3,d1,d2,d3,s1,s2,s3) values(?,?,?,?,?,?,?,?,?,?)",
                               -1, &stmt, nullptr),
            fx.Raw());
      for (const Row& row : rows) {
        Fixture::BindRow(stmt, row);
        Check(sqlite3_step(stmt), fx.Raw());
        sqlite3_reset(stmt);
      }
      sqlite3_finalize(stmt);
      Exec(fx.Raw(), "commit");
    });
    Exec(fx.Raw(), "delete from dst");
    auto set = fx.Schema(L"dst");
    for (const Row& r : rows) {
      const int row = set->InsertRow(0);
      set->SetAsInteger(0, row, static_cast<int>(r.id));
      set->SetAsInteger(1, row, static_cast<int>(r.i1));
      set->SetAsInteger(2, row, static_cast<int>(r.i2));
      set->SetAsInteger(3, row, static_cast<int>(r.i3));
      set->SetAsDouble(4, row, r.d1);
      set->SetAsDouble(5, row, r.d2);
      set->SetAsDouble(6, row, r.d3);
      set->SetAsString(7, row, CString::FromUtf8(r.s1));
      set->SetAsString(8, row, CString::FromUtf8(r.s2));
      set->SetAsString(9, row, CString::FromUtf8(r.s3));
    }
    dataset += Millis([&] {
      if (!set->DoSqlUpdate()) std::abort();
    });
  }
  Report(state, raw, dataset);
}

// The raw side's update: i1 and s1 of every row by primary key in one
// transaction.
void RawUpdate(sqlite3* db, const std::vector<Row>& rows) {
  Exec(db, "begin");
  sqlite3_stmt* stmt = nullptr;
  Check(sqlite3_prepare_v2(db, "update src set i1=?,s1=? where id=?", -1, &stmt, nullptr), db);
  for (const Row& row : rows) {
    sqlite3_bind_int64(stmt, 1, row.i1);
    sqlite3_bind_text(stmt, 2, row.s1.data(), static_cast<int>(row.s1.size()), SQLITE_STATIC);
    sqlite3_bind_int64(stmt, 3, row.id);
    Check(sqlite3_step(stmt), db);
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
  Exec(db, "commit");
}

// Runs both sides of one pass, the raw side first on odd passes and second
// on even ones, so that neither always meets the file as the other left it.
void BothSides(int pass, const std::function<void()>& raw, const std::function<void()>& dataset) {
  if (pass % 2) {
    raw();
    dataset();
  } else {
    dataset();
    raw();
  }
}

std::string ChangedText(const char* prefix, long long value) { return prefix + std::to_string(value); }

// DoSqlUpdate of 100,000 modified rows (two columns each) against the raw
// update loop; both sides' values and texts are built before the timed part.
void BM_UpdateModifiedRows(benchmark::State& state) {
  Fixture& fx = Shared();
  const std::string select = std::string("select ") + kColumns + " from src";
  double raw = 0;
  double dataset = 0;
  int pass = 0;
  for (auto _ : state) {
    ++pass;
    const auto rawSide = [&] {
      std::vector<Row> rows(kRows);
      for (int n = 1; n <= kRows; ++n) {
        Row& row = rows[static_cast<std::size_t>(n - 1)];
        row.id = n;
        row.i1 = n + pass;
        row.s1 = ChangedText("raw-", n + pass);
      }
      raw += Millis([&] { RawUpdate(fx.Raw(), rows); });
    };
    const auto dataSetSide = [&] {
      auto set = fx.Schema(L"src");
      if (!fx.Handle().GetDataSet(CString(select.c_str()), set.get())) std::abort();
      for (int row = 1; row <= set->GetRowCount(); ++row) {
        const int id = set->GetAsInteger(0, row);
        set->SetAsInteger(1, row, id - pass);
        set->SetAsString(7, row, CString::FromUtf8(ChangedText("set-", id - pass)));
      }
      dataset += Millis([&] {
        if (!set->DoSqlUpdate()) std::abort();
      });
    };
    BothSides(pass, rawSide, dataSetSide);
  }
  Report(state, raw, dataset);
}

// End to end: fill from a select, change two columns of every row, write the
// changes back; the raw side reads the rows into structs, changes them and
// runs the update loop. Both build the same texts inside the timed part (the
// data set's side converts each into its own text type).
void BM_FillChangeUpdate(benchmark::State& state) {
  Fixture& fx = Shared();
  const std::string select = std::string("select ") + kColumns + " from src";
  double raw = 0;
  double dataset = 0;
  int pass = 0;
  for (auto _ : state) {
    ++pass;
    const auto rawSide = [&] {
      std::vector<Row> rows;
      rows.reserve(kRows);
      sqlite3_stmt* stmt = nullptr;
      Check(sqlite3_prepare_v2(fx.Raw(), select.c_str(), -1, &stmt, nullptr), fx.Raw());
      auto text = [&](int c) {
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                           static_cast<std::size_t>(sqlite3_column_bytes(stmt, c)));
      };
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        rows.push_back(Row{sqlite3_column_int64(stmt, 0), sqlite3_column_int64(stmt, 1), sqlite3_column_int64(stmt, 2),
                           sqlite3_column_int64(stmt, 3), sqlite3_column_double(stmt, 4),
                           sqlite3_column_double(stmt, 5), sqlite3_column_double(stmt, 6), text(7), text(8), text(9)});
      }
      sqlite3_finalize(stmt);
      for (Row& row : rows) {
        row.i1 = row.id + pass;
        row.s1 = ChangedText("raw-", row.id + pass);
      }
      if (rows.size() != static_cast<std::size_t>(kRows)) std::abort();
      RawUpdate(fx.Raw(), rows);
    };
    const auto dataSetSide = [&] {
      auto set = fx.Schema(L"src");
      if (!fx.Handle().GetDataSet(CString(select.c_str()), set.get())) std::abort();
      for (int row = 1; row <= set->GetRowCount(); ++row) {
        const int id = set->GetAsInteger(0, row);
        set->SetAsInteger(1, row, id - pass);
        set->SetAsString(7, row, CString::FromUtf8(ChangedText("set-", id - pass)));
      }
      if (set->GetRowCount() != kRows || !set->DoSqlUpdate()) std::abort();
    };
    BothSides(pass, [&] { raw += Millis(rawSide); }, [&] { dataset += Millis(dataSetSide); });
  }
  Report(state, raw, dataset);
}

BENCHMARK(BM_FillFromSelect)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_InsertNewRows)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_UpdateModifiedRows)->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK(BM_FillChangeUpdate)->Unit(benchmark::kMillisecond)->Iterations(12);

}  // namespace

BENCHMARK_MAIN();
