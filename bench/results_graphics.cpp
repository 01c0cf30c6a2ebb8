// The graphic-result table under load, each figure beside a raw sqlite3 loop
// doing the same work in the same run. The counter "ratio" is library time
// over raw time.
//
// BM_InsertDataSet: InsertResult of 100,000 rows of 38 fields (new ids from
// the table maximum, every row bound from the data set, one transaction)
// beside a prepared insert of the same values from plain structs in one
// transaction.
//
// BM_CloseBatch: closing a batch that queued 10,000 handle deletions (100
// components with 100 entities each on the current floor, beside as many rows
// on another floor) beside a prepared delete by id of the same 10,000 rows in
// one transaction, the ids known beforehand: the least work those deletes
// can be.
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

#include "AccessProject_GraphicsResultTable.h"
#include "ConnectManager.h"
#include "KtDataBaseBatchOpr.h"
#include "VQComponentManager.h"

namespace {

using Field = CProject_GraphicsResultTable::CFieldInfo;

// The handle and other values repeat over these rows. The component numbers made by MakeLine run
// from 102 to 102 + 99999 / 50 = 2101.
constexpr int kInsertRows = 100000;
// Multiplied by kEntitiesPerComponent this gives the 10,000 rows per floor that BM_CloseBatch
// deletes and checks against.
constexpr int kComponents = 100;
constexpr int kEntitiesPerComponent = 100;

// Returns wall time in milliseconds from a monotonic clock. The std::function call costs one
// indirection per timed block, not per row, so it does not weigh on the figures.
double Millis(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes the three codes that mean success, so one check serves prepare, exec and step alike.
// Anything else prints the connection's last message and aborts, because a figure from a failed
// run would mean nothing.
void Check(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
    std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
    std::abort();
  }
}

// The text may hold several statements separated by semicolons. Result rows are dropped, as no
// callback is passed.
void Exec(sqlite3* db, const std::string& sql) { Check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), db); }

// The values of one result line, as a host would hand them over.
struct Line {
  // May contain zero bytes: MakeLine(0) and MakeLine(128) both give 24 of them. Its length must
  // therefore come from size(), never from a terminator.
  std::string draw;  // bytes
  std::string mtxs, handle, positions, gjlb, gjlx, gjjb, jsgs, wg, tqd, dj, jtgs, gsms, jtparms, jtformula;
  int mtgs, floorid, comid, axis[4], gs, th, jt, index[3], sttype, resulttype, djxs, errortype, cc, ccamount;
  double zj, cd, zz;
};

// Every value depends on n alone, so the raw side and the library side store the same data and
// each run repeats it. Example: n = 7 gives floorid 1 + 7 % 5 = 3, comid 102, and the handle
// "106497|176129", since to_string writes the hexadecimal bases in decimal. Four neighbouring
// lines share a handle and fifty share a comid.
Line MakeLine(int n) {
  Line l;
  l.draw = std::string(24, static_cast<char>(n & 0x7F));
  l.mtxs = "1.2";
  l.handle = std::to_string(0x1A000 + n / 4) + "|" + std::to_string(0x2B000 + n / 4);
  l.positions = "A-1/B-2";
  l.gjlb = "主筋";
  l.gjlx = "HRB400";
  l.gjjb = "3";
  l.jsgs = "L+2*15d";
  l.wg = "90";
  l.tqd = "C30";
  l.dj = "2";
  l.jtgs = "1";
  l.gsms = "n=" + std::to_string(n % 17);
  l.jtparms = "L=3000;H=600";
  l.jtformula = "L+H";
  l.mtgs = n % 3;
  l.floorid = 1 + n % 5;
  l.comid = 102 + n / 50;
  for (int& a : l.axis) a = n % 11;
  l.gs = 4;
  l.th = 1;
  l.jt = 0;
  for (int& i : l.index) i = n % 7;
  l.sttype = 1;
  l.resulttype = n % 2;
  l.djxs = 1;
  l.errortype = 0;
  l.cc = 0;
  l.ccamount = 0;
  l.zj = 20;
  l.cd = 3120.5;
  l.zz = 7.704 + n % 9;
  return l;
}

// A project database in a temporary folder, connected as the library's
// project, with a raw connection on the same file for the baselines.
class Project {
 public:
  Project() {
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer; folder_ is
    // taken only after that, when the name is final.
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-results-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
    const std::string path = folder_ + "/project.db";
    Check(
        sqlite3_open_v2(path.c_str(), &raw_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr),
        raw_);
    // SQLite writes nothing to a new file until the first change. Creating and dropping a table
    // leaves a real, empty database on disk before the library connects to the same path.
    Exec(raw_, "create table probe(x); drop table probe;");
    if (!CConnectManager::Instance()->ConnectDataBase(CKtDataBase::DB_Project, CString(path.c_str()))) std::abort();
    CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(CKtDataBase::DB_Project);
    // The library's table and the raw side's, of one layout.
    for (const wchar_t* table : {L"graphicsresult", L"rawresult", L"keptresult"}) {
      // A fresh schema object for each name keeps the three tables identical column by column.
      // BM_CloseBatch relies on this when it copies keptresult into graphicsresult with "select
      // *", which matches columns by position.
      CProject_GraphicsResultTable schema;
      schema.InitFieldStr();
      schema.SetTableName(table);
      if (!connection->DoCreateSQLTable(&schema)) std::abort();
    }
  }
  // Both library singletons are released and the raw connection closed before the folder goes, so
  // the files are no longer in use. The error_code overload keeps a failed removal from throwing
  // out of the destructor.
  ~Project() {
    CConnectManager::Release();
    CVQComponentManager::Release();
    sqlite3_close(raw_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  sqlite3* Raw() const { return raw_; }

 private:
  std::string folder_;
  sqlite3* raw_ = nullptr;
};

// Keeps freed memory in the process, so later passes reuse it instead of paying again for page
// faults. Up to 1 GiB may stay free at the top of the heap, and blocks below 32 MiB come from the
// heap rather than their own mapping. mallopt returns 1 on success, and both calls must succeed.
bool KeepFreedMemory() { return mallopt(M_TRIM_THRESHOLD, 1 << 30) == 1 && mallopt(M_MMAP_THRESHOLD, 32 << 20) == 1; }

Project& Shared() {
  // Must come before the project: local statics are initialised in the order they are reached, so
  // the allocator settings are in force before the library makes its connection. Both statics are
  // set up once, and the two benchmarks share one database, which is why each clears the tables it
  // uses.
  static const bool kept = KeepFreedMemory();
  if (!kept) std::abort();
  static Project project;
  return project;
}

// Takes totals over all passes. With 5 passes, raw 1000 and library 1500 it reports 200, 300 and a
// ratio of 1.5; the ratio needs no division by passes because they cancel out.
void Report(benchmark::State& state, double raw, double library) {
  state.counters["raw_ms"] = raw / static_cast<double>(state.iterations());
  state.counters["library_ms"] = library / static_cast<double>(state.iterations());
  state.counters["ratio"] = library / raw;
}

// SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the text must stay alive and
// unchanged until the statement has been stepped. A temporary must not be passed here.
void BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Binds a line in the table's column order; the id at 4.
void BindLine(sqlite3_stmt* stmt, const Line& l, int id) {
  // Parameters count from 1, and each bind moves on by one up to 38. The order has to equal the
  // field order that InsertText reads from the schema; a bind added, dropped or moved shifts every
  // later value into the wrong column.
  int i = 1;
  sqlite3_bind_blob(stmt, i++, l.draw.data(), static_cast<int>(l.draw.size()), SQLITE_STATIC);
  BindText(stmt, i++, l.mtxs);
  sqlite3_bind_int(stmt, i++, l.mtgs);
  sqlite3_bind_int(stmt, i++, id);
  sqlite3_bind_int(stmt, i++, l.floorid);
  sqlite3_bind_int(stmt, i++, l.comid);
  BindText(stmt, i++, l.handle);
  BindText(stmt, i++, l.positions);
  // Takes parameters 9 to 12, in the order top, button, right, left that LinesAsSet uses for the
  // same array.
  for (int a : l.axis) sqlite3_bind_int(stmt, i++, a);
  BindText(stmt, i++, l.gjlb);
  BindText(stmt, i++, l.gjlx);
  BindText(stmt, i++, l.gjjb);
  sqlite3_bind_double(stmt, i++, l.zj);
  sqlite3_bind_int(stmt, i++, l.gs);
  sqlite3_bind_int(stmt, i++, l.th);
  sqlite3_bind_int(stmt, i++, l.jt);
  BindText(stmt, i++, l.jsgs);
  BindText(stmt, i++, l.wg);
  BindText(stmt, i++, l.tqd);
  BindText(stmt, i++, l.dj);
  sqlite3_bind_double(stmt, i++, l.cd);
  BindText(stmt, i++, l.jtgs);
  sqlite3_bind_double(stmt, i++, l.zz);
  BindText(stmt, i++, l.gsms);
  for (int x : l.index) sqlite3_bind_int(stmt, i++, x);
  BindText(stmt, i++, l.jtparms);
  sqlite3_bind_int(stmt, i++, l.sttype);
  BindText(stmt, i++, l.jtformula);
  sqlite3_bind_int(stmt, i++, l.resulttype);
  sqlite3_bind_int(stmt, i++, l.djxs);
  sqlite3_bind_int(stmt, i++, l.errortype);
  sqlite3_bind_int(stmt, i++, l.cc);
  sqlite3_bind_int(stmt, i++, l.ccamount);
}

// Takes names and their order from the schema, with one mark per field: fields a, b, c give
// "(a,b,c) values (?,?,?)". The table name is joined in as text because SQLite cannot bind an
// identifier.
std::string InsertText(const char* table) {
  CProject_GraphicsResultTable schema;
  schema.InitFieldStr();
  std::string fields;
  std::string marks;
  for (int f = 0; f < schema.GetFieldCount(); ++f) {
    fields += (f ? "," : "") + schema.GetFieldName(f).ToUtf8();
    marks += f ? ",?" : "?";
  }
  return std::string("insert into ") + table + " (" + fields + ") values (" + marks + ")";
}

// The lines as a data set of the table's layout, as a host fills one.
std::unique_ptr<CProject_GraphicsResultTable> LinesAsSet(const std::vector<Line>& lines) {
  // No id is set on any row, as ids are given out during the insert. Conversion from UTF-8 happens
  // here, outside the timed part, and the caller owns the set.
  auto set = std::make_unique<CProject_GraphicsResultTable>();
  set->InitFieldStr();
  set->ReserveRows(lines.size());
  for (const Line& l : lines) {
    const int r = set->InsertRow(0);
    set->SetBlob(Field::jtdrawbuffer_Idx, r, l.draw.data(), static_cast<long>(l.draw.size()));
    set->SetAsString(Field::mtxs_Idx, r, CString::FromUtf8(l.mtxs));
    set->SetAsInteger(Field::mtgs_Idx, r, l.mtgs);
    set->SetAsInteger(Field::floorid_Idx, r, l.floorid);
    set->SetAsInteger(Field::comid_Idx, r, l.comid);
    set->SetAsString(Field::cadhandle_Idx, r, CString::FromUtf8(l.handle));
    set->SetAsString(Field::positions_Idx, r, CString::FromUtf8(l.positions));
    set->SetAsInteger(Field::topaxis_Idx, r, l.axis[0]);
    set->SetAsInteger(Field::buttonaxis_Idx, r, l.axis[1]);
    set->SetAsInteger(Field::rightaxis_Idx, r, l.axis[2]);
    set->SetAsInteger(Field::leftaxis_Idx, r, l.axis[3]);
    set->SetAsString(Field::gjlb_Idx, r, CString::FromUtf8(l.gjlb));
    set->SetAsString(Field::gjlx_Idx, r, CString::FromUtf8(l.gjlx));
    set->SetAsString(Field::gjjb_Idx, r, CString::FromUtf8(l.gjjb));
    set->SetAsDouble(Field::zj_Idx, r, l.zj);
    set->SetAsInteger(Field::gs_Idx, r, l.gs);
    set->SetAsInteger(Field::th_Idx, r, l.th);
    set->SetAsInteger(Field::jt_Idx, r, l.jt);
    set->SetAsString(Field::jsgs_Idx, r, CString::FromUtf8(l.jsgs));
    set->SetAsString(Field::wg_Idx, r, CString::FromUtf8(l.wg));
    set->SetAsString(Field::tqd_Idx, r, CString::FromUtf8(l.tqd));
    set->SetAsString(Field::dj_Idx, r, CString::FromUtf8(l.dj));
    set->SetAsDouble(Field::cd_Idx, r, l.cd);
    set->SetAsString(Field::jtgs_Idx, r, CString::FromUtf8(l.jtgs));
    set->SetAsDouble(Field::zz_Idx, r, l.zz);
    set->SetAsString(Field::gsms_Idx, r, CString::FromUtf8(l.gsms));
    set->SetAsInteger(Field::index0_Idx, r, l.index[0]);
    set->SetAsInteger(Field::index1_Idx, r, l.index[1]);
    set->SetAsInteger(Field::index2_Idx, r, l.index[2]);
    set->SetAsString(Field::jtparms_Idx, r, CString::FromUtf8(l.jtparms));
    set->SetAsInteger(Field::sttype_Idx, r, l.sttype);
    set->SetAsString(Field::jtformula_Idx, r, CString::FromUtf8(l.jtformula));
    set->SetAsInteger(Field::resulttype_Idx, r, l.resulttype);
    set->SetAsInteger(Field::djxs_Idx, r, l.djxs);
    set->SetAsInteger(Field::errortype_Idx, r, l.errortype);
    set->SetAsInteger(Field::cc_Idx, r, l.cc);
    set->SetAsInteger(Field::ccamount_Idx, r, l.ccamount);
  }
  return set;
}

// count(*) yields exactly one row even for an empty table, so a single step is enough. The value
// is read before finalize, which ends its life.
int Count(sqlite3* db, const char* table) {
  sqlite3_stmt* stmt = nullptr;
  Check(sqlite3_prepare_v2(db, (std::string("select count(*) from ") + table).c_str(), -1, &stmt, nullptr), db);
  Check(sqlite3_step(stmt), db);
  const int count = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  return count;
}

void BM_InsertDataSet(benchmark::State& state) {
  Project& project = Shared();
  sqlite3* raw = project.Raw();
  std::vector<Line> lines;
  lines.reserve(kInsertRows);
  for (int n = 0; n < kInsertRows; ++n) lines.push_back(MakeLine(n));
  const auto set = LinesAsSet(lines);
  const std::string insert = InsertText("rawresult");
  double rawMs = 0;
  double libraryMs = 0;
  // The time printed by the benchmark library covers this whole body, including clearing and
  // counting. Only the Millis blocks feed the counters.
  for (auto _ : state) {
    Exec(raw, "delete from rawresult; delete from graphicsresult;");
    rawMs += Millis([&] {
      Exec(raw, "begin");
      sqlite3_stmt* max = nullptr;
      Check(sqlite3_prepare_v2(raw, "select max(id) from rawresult", -1, &max, nullptr), raw);
      Check(sqlite3_step(max), raw);
      // On the emptied table max(id) is NULL, which SQLite reads as 0, so the first row gets id 1
      // through the increment in the loop.
      int id = sqlite3_column_int(max, 0);
      sqlite3_finalize(max);
      sqlite3_stmt* stmt = nullptr;
      Check(sqlite3_prepare_v2(raw, insert.c_str(), -1, &stmt, nullptr), raw);
      for (const Line& l : lines) {
        BindLine(stmt, l, ++id);
        Check(sqlite3_step(stmt), raw);
        // A statement must be reset before it can be bound again. Reset keeps the old bindings,
        // but BindLine replaces all of them before the next step.
        sqlite3_reset(stmt);
      }
      sqlite3_finalize(stmt);
      Exec(raw, "commit");
    });
    libraryMs += Millis([&] {
      if (!CProjectGraphicsResultOpr::InsertResult(0, set.get())) std::abort();
    });
    // Counting over the raw connection sees only what the library has committed, so an insert left
    // in an open transaction would not pass.
    if (Count(raw, "graphicsresult") != kInsertRows || Count(raw, "rawresult") != kInsertRows) std::abort();
  }
  Report(state, rawMs, libraryMs);
}

void BM_CloseBatch(benchmark::State& state) {
  Project& project = Shared();
  sqlite3* raw = project.Raw();
  // Floor 1 holds the rows to delete, floor 2 as many that stay.
  Exec(raw, "delete from graphicsresult; delete from keptresult;");
  // One transaction for the 20,000 setup rows; otherwise each insert would commit on its own.
  Exec(raw, "begin");
  {
    sqlite3_stmt* stmt = nullptr;
    Check(sqlite3_prepare_v2(raw, InsertText("keptresult").c_str(), -1, &stmt, nullptr), raw);
    int id = 0;
    for (int floor = 1; floor <= 2; ++floor)
      for (int c = 0; c < kComponents; ++c)
        for (int e = 0; e < kEntitiesPerComponent; ++e) {
          // Ids run on across floors: id = (floor - 1) * 10000 + c * 100 + e + 1. Floor 1 thus has
          // ids 1 to 10000 and floor 2 has 10001 to 20000.
          Line l = MakeLine(id);
          l.floorid = floor;
          l.comid = 102 + c;
          // Every third entity gets a second part: c = 2, e = 5 gives "H2_5", while e = 6 gives
          // "H2_6|X6". The deletion asks for "H2_6" alone, so the library has to match one part of
          // a joined handle for the final count to come out.
          l.handle = "H" + std::to_string(c) + "_" + std::to_string(e) + (e % 3 ? "" : "|X" + std::to_string(e));
          BindLine(stmt, l, ++id);
          Check(sqlite3_step(stmt), raw);
          sqlite3_reset(stmt);
        }
    sqlite3_finalize(stmt);
  }
  Exec(raw, "commit");
  // Also the number of rows that must remain, since floor 2 holds as many: 20000 - 10000.
  const int deleted = kComponents * kEntitiesPerComponent;
  std::vector<int> ids;
  for (int id = 1; id <= deleted; ++id) ids.push_back(id);

  double rawMs = 0;
  double libraryMs = 0;
  for (auto _ : state) {
    // Restores all 20,000 rows with their original ids, so the id list stays valid on every pass.
    // The same refill before the library's turn gives both sides an equal start.
    Exec(raw, "delete from graphicsresult; insert into graphicsresult select * from keptresult;");
    rawMs += Millis([&] {
      Exec(raw, "begin");
      sqlite3_stmt* stmt = nullptr;
      Check(sqlite3_prepare_v2(raw, "delete from graphicsresult where id=?", -1, &stmt, nullptr), raw);
      for (int id : ids) {
        sqlite3_bind_int(stmt, 1, id);
        Check(sqlite3_step(stmt), raw);
        sqlite3_reset(stmt);
      }
      sqlite3_finalize(stmt);
      Exec(raw, "commit");
    });
    if (Count(raw, "graphicsresult") != deleted) std::abort();

    Exec(raw, "delete from graphicsresult; insert into graphicsresult select * from keptresult;");
    // Set before the deletions are requested, because DelResultCurFloor_Component is given no
    // floor. The same handles exist on floor 2 and must survive.
    CVQComponentManager::Instance()->SetCurFloorID(1);
    CKtDataBaseBatchOpr& batch = CKtDataBaseBatchOpr::Instance();
    // Batch mode has to be on before the calls below, so that they queue up and the work falls
    // into the timed close.
    batch.SetBatchDeleteResult(1);
    {
      CAccessProject_GraphicsResultTable access;
      for (int c = 0; c < kComponents; ++c)
        for (int e = 0; e < kEntitiesPerComponent; ++e)
          access.DelResultCurFloor_Component(102 + c,
                                             CString::FromUtf8("H" + std::to_string(c) + "_" + std::to_string(e)));
    }
    // Only the close is timed; the 10,000 queueing calls above are left out of the figure.
    libraryMs += Millis([&] { batch.SetBatchDeleteResult(0); });
    if (Count(raw, "graphicsresult") != deleted) std::abort();
  }
  Report(state, rawMs, libraryMs);
}

// A fixed pass count stops the benchmark library from choosing its own, which would repeat the
// costly untimed refills.
BENCHMARK(BM_InsertDataSet)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CloseBatch)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
