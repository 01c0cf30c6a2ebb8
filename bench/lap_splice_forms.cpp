// Lap-splice forms of components in calculate-steel mode beside a raw
// baseline doing the same work in the same run: 200 components with four
// diameter ranges each, 30 diameters asked of every component through the
// batch state's cache, beside an unordered_map of the same ranges walked the
// same way. The counter "ratio" is library time over raw time; "uncached_ms"
// is the same lookups without the cache (each one reads the component's
// lap-splice-form text again), for scale.
#include <benchmark/benchmark.h>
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

#include "AccessProject_ComParmsSetTable.h"
#include "AccessProject_ComParmsSet_TotalTable.h"
#include "AccessProject_ComponentsTable.h"
#include "AccessProject_FloorDJXSTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "ComponentsContainer.h"
#include "ConnectManager.h"
#include "KtDataBaseBatchOpr.h"
#include "Project_ParmValueTable.h"
#include "VQComponentManager.h"

namespace {

// Ids run from kFirstId to kFirstId + kComponents - 1, here 102 to 301. The inserts, the warm-up
// and both timed loops walk this same span, so a change here reaches them together.
constexpr int kComponents = 200;
constexpr int kFirstId = 102;

// Bounds are held in tenths, so that half sizes compare as integers: a bound of 12 is stored as
// 120, and 12.5 becomes 125. The walk takes the first range whose upper bound is not below the
// key, so the array has to stay in ascending order.
struct Range {
  int upper;  // x 10
  int spvalue;
  int szvalue;
};
// The ranges every component stores, as the cache keeps them.
const Range kRanges[] = {{120, 3, 4}, {140, 2, 5}, {250, 1, 6}, {400, 4, 7}};

double Millis(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes the result of open, exec, prepare and step alike, which is why DONE and ROW pass as well
// as OK.
void Check(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
    std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
    std::abort();
  }
}

void Exec(sqlite3* db, const std::string& sql) { Check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), db); }

template <typename Schema>
std::string CreateSql() {
  // Columns come from the schema's own field list, so the inserts below have to use its names.
  // Whatever is not an integer becomes TEXT, which SQLite lets hold a blob unchanged. The key is
  // written inline on its column, so a schema may mark only one field as key.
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

// The packed parameter values of a component: its lap-splice forms.
std::vector<BYTE> PackedForms() {
  const std::unique_ptr<CKT_StorageDataSet> mini(CAccessProject_FloorDJXSTable::GetMiniDataSet());
  const wchar_t* const ranges[] = {L"6-12", L"13-14", L"16-25", L"28-40"};
  // Text i and kRanges[i] must describe the same range: "16-25" ends at 25, hence upper 250 there.
  // If the two drift apart, the cached answers differ from the raw ones and the benchmark aborts
  // on its totals.
  for (int i = 0; i < 4; ++i) {
    const int row = mini->InsertRow(0);
    mini->SetAsInteger(CProject_FloorDJXSTable::CFieldInfo::id, row, i + 1);
    mini->SetAsString(CProject_FloorDJXSTable::CFieldInfo::zjfw, row, ranges[i]);
    mini->SetAsString(CProject_FloorDJXSTable::CFieldInfo::sp_value, row, std::to_wstring(kRanges[i].spvalue));
    mini->SetAsString(CProject_FloorDJXSTable::CFieldInfo::sz_value, row, std::to_wstring(kRanges[i].szvalue));
  }
  CString text;
  if (!mini->SaveDataSetXMLBuf(text)) std::abort();
  CProject_ParmValueTable values;
  values.InitFieldStr();
  const int row = values.InsertRow(0);
  // Sub-type 0 and the name DJXS match the default row that the fixture puts into
  // comparmsset_total.
  values.SetAsInteger(CProject_ParmValueTable::CFieldInfo::SubComType_Index, row, 0);
  values.SetAsString(CProject_ParmValueTable::CFieldInfo::ParmName_Index, row, L"DJXS");
  values.SetAsString(CProject_ParmValueTable::CFieldInfo::ParmValue_Index, row, text);
  BYTE* raw = nullptr;
  long length = 0;
  if (!values.DataSet2Buffer(raw, length)) std::abort();
  // The buffer filled by DataSet2Buffer belongs to the caller; it is released here once its bytes
  // are copied into the vector.
  const std::unique_ptr<BYTE[]> buffer(raw);
  return std::vector<BYTE>(buffer.get(), buffer.get() + length);
}

// A project of 200 beams whose parameter sets carry the lap-splice forms.
class Fixture {
 public:
  // Both files are written and closed through plain SQLite first, and only then handed to the
  // library, so it connects to finished, committed data.
  Fixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-djxs-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the writable string, and the folder
    // name is read back from it afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
    const std::string system = folder_ + "/sysdata.db";
    const std::string project = folder_ + "/project.db";
    sqlite3* db = nullptr;
    Check(sqlite3_open(system.c_str(), &db), db);
    Exec(db, CreateSql<CSysComParamsSet_TotalTable>());
    Exec(db, CreateSql<CSysComParamsSetTable>());
    Exec(db,
         "insert into comparmsset_total(parmid, gangjin_mode, parmtype, comtype, subcomtype, parmname, parmvalue)"
         " values (1, -1, 1, -1, 0, 'DJXS', '')");
    Exec(db,
         "insert into comparmsset(parmid, gangjin_mode, parmtype, comtype, subcomtype, parmname, parmvalue)"
         " values (2, -1, 2, 101, 0, 'Width', '300')");
    sqlite3_close(db);
    Check(sqlite3_open(project.c_str(), &db), db);
    Exec(db, CreateSql<CProject_ComponentsTable>());
    Exec(db, CreateSql<CProject_ProjectInfoTable>());
    Exec(db, CreateSql<CProject_ComParmsSet_TotalTable>());
    Exec(db, CreateSql<CProject_ComParmsSetTable>());
    Exec(db, "insert into projectinfo(id, parmname, parmvalue) values (1, 'GangJinMode', '0')");
    const std::vector<BYTE> forms = PackedForms();
    sqlite3_stmt* insert = nullptr;
    Check(sqlite3_prepare_v2(db,
                             "insert into components(id, comname, floorid, comtype, volume, comparms, showid)"
                             " values (?, 'KL', 1, 101, 1, ?, ?)",
                             -1, &insert, nullptr),
          db);
    Exec(db, "begin");
    for (int id = kFirstId; id < kFirstId + kComponents; ++id) {
      sqlite3_bind_int(insert, 1, id);
      // The same packed bytes serve all 200 rows. SQLITE_STATIC makes SQLite use them without a
      // copy, which holds because the vector outlives the statement.
      sqlite3_bind_blob(insert, 2, forms.data(), static_cast<int>(forms.size()), SQLITE_STATIC);
      sqlite3_bind_int(insert, 3, id);
      Check(sqlite3_step(insert), db);
      sqlite3_reset(insert);
    }
    Exec(db, "commit");
    sqlite3_finalize(insert);
    sqlite3_close(db);
    if (!CConnectManager::Instance()->ConnectDataBase(CKtDataBase::DB_SysData, CString::FromUtf8(system)) ||
        !CConnectManager::Instance()->ConnectDataBase(CKtDataBase::DB_Project, CString::FromUtf8(project)))
      std::abort();
  }
  // The mode is switched off and the manager and connections are released before the folder goes,
  // so the files are not deleted under open connections. The error code keeps a failed removal
  // from throwing out of the destructor.
  ~Fixture() {
    CKtDataBaseBatchOpr::Instance().SetCalSteel(0);
    CVQComponentManager::Release();
    CConnectManager::Release();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::string folder_;
};

// Built on the first call, which comes before the timed loop, and kept until the process exits.
Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

std::vector<double> Diameters() {
  std::vector<double> diameters;
  // 18 even sizes from 6 to 40, then 12 halves. Some halves fall between two stored ranges: 12.5
  // gives key 125, above 120, and so lands in the range ending at 140. The largest, 40, gives 400
  // and still fits the last range.
  for (int d = 6; d <= 40; d += 2) diameters.push_back(d);
  for (double d : {6.5, 8.5, 10.5, 12.5, 13.5, 14.5, 16.5, 18.5, 22.5, 25.5, 28.5, 32.5}) diameters.push_back(d);
  return diameters;  // 30 diameters
}

void BM_CachedLapSpliceForms(benchmark::State& state) {
  Shared();
  const std::vector<double> diameters = Diameters();
  std::unordered_map<int, std::vector<Range>> map;
  for (int id = kFirstId; id < kFirstId + kComponents; ++id) map[id].assign(std::begin(kRanges), std::end(kRanges));
  CKtDataBaseBatchOpr& batch = CKtDataBaseBatchOpr::Instance();
  // The cached mode has to be on before the warm-up, or the timed loop would not start from a
  // filled cache.
  batch.SetCalSteel(1);
  long long sum = 0;
  // Warm: every component read once.
  for (int id = kFirstId; id < kFirstId + kComponents; ++id) sum += CComponentsContainer::GetComDjxs(id, 12.0, 0);
  double raw = 0;
  double library = 0;
  long long check = 0;
  for (auto _ : state) {
    raw += Millis([&] {
      for (int id = kFirstId; id < kFirstId + kComponents; ++id) {
        const auto& ranges = map.find(id)->second;
        for (double d : diameters) {
          const int key = static_cast<int>(d * 10);
          // Form 1 is the fallback when no range reaches the key.
          int form = 1;
          for (const Range& r : ranges) {
            if (r.upper < key) continue;
            form = r.spvalue;
            break;
          }
          // Added here and subtracted in the library loop, so equal totals leave zero. One
          // component's 30 diameters give 7 x 3 + 3 x 2 + 9 x 1 + 11 x 4 = 80, which makes 16,000
          // a side in each iteration.
          check += form;
        }
      }
    });
    library += Millis([&] {
      for (int id = kFirstId; id < kFirstId + kComponents; ++id)
        for (double d : diameters) check -= CComponentsContainer::GetComDjxs(id, d, 0);
    });
  }
  // The warm-up asked for diameter 12, key 120, which is form 3, hence 3 per component. This test
  // must stay ahead of the uncached pass, which goes on adding to sum.
  if (check != 0 || sum != 3 * kComponents) std::abort();
  state.counters["raw_ms"] = raw / static_cast<double>(state.iterations());
  state.counters["library_ms"] = library / static_cast<double>(state.iterations());
  state.counters["ratio"] = library / raw;
  // For scale: the same lookups without the cache, once.
  batch.SetCalSteel(0);
  state.counters["uncached_ms"] = Millis([&] {
    for (int id = kFirstId; id < kFirstId + kComponents; ++id)
      for (double d : diameters) sum += CComponentsContainer::GetComDjxs(id, d, 0);
  });
}
BENCHMARK(BM_CachedLapSpliceForms)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
