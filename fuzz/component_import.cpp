// Imports exported component sets built from arbitrary bytes into a project.
// The import must succeed or fail cleanly; a failed import leaves the project
// as it was, and a successful one reports one new id per component row.
//
// Input: a mode byte, then five sets, each a length (u32 LE) and the packed
// bytes of a storage set: component rows, diagram links, component
// diagrams, rebar diagrams, own rebar vectors. Inputs whose sets do not
// unpack are skipped (unpacking has its own target, storage_buffer).
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "AccessProject_ComParmsSetTable.h"
#include "AccessProject_ComParmsSet_TotalTable.h"
#include "AccessProject_ComponentsTable.h"
#include "AccessProject_OwnGangjinVectorTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "AccessSysData_GraphMapTable.h"
#include "AccessSysData_VectorGraphTable.h"
#include "AccessSysData_VectorGraph_GraphicsTable.h"
#include "CKT_StorageDataSet.h"
#include "ComponentsContainer.h"
#include "ConnectManager.h"
#include "KTSQLTableCtrl.h"
#include "Sinks.h"
#include "VQComponentManager.h"

namespace {

namespace fs = std::filesystem;

CConnect_sqlite* Db(CKtDataBase::DataBaseName kind) { return CConnectManager::Instance()->GetConnectCtrl(kind); }

void Require(bool ok) {
  if (!ok) std::abort();
}

template <typename Schema>
void Create(CKtDataBase::DataBaseName kind) {
  Schema schema;
  schema.InitFieldStr();
  Require(Db(kind)->DoCreateSQLTable(&schema));
}

void NewDatabase(const fs::path& path, CKtDataBase::DataBaseName kind) {
  fs::remove(path);
  sqlite3* db = nullptr;
  Require(sqlite3_open(path.c_str(), &db) == SQLITE_OK);
  sqlite3_exec(db, "create table probe(x); drop table probe;", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  Require(CConnectManager::Instance()->ConnectDataBase(kind, CString(path.wstring().c_str())));
  // Speed over durability: the files are thrown away.
  Require(Db(kind)->ExecuteSQL(L"pragma synchronous=off; pragma journal_mode=memory"));
}

// A project with one component and one diagram on floor 1, and the system
// defaults of type 301 with its diagram ids.
void SetUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  sinks::SetDiagnosticSink([](const std::wstring&, int) {});
  sinks::SetMessageSink([](const std::wstring&, const std::wstring&, unsigned) { return 0; });
  static const fs::path folder = fs::temp_directory_path() / ("rebardata-fuzz-import-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::atexit([] {
    CVQComponentManager::Release();
    CConnectManager::Release();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  });
  NewDatabase(folder / "sysdata.db", CKtDataBase::DB_SysData);
  NewDatabase(folder / "project.db", CKtDataBase::DB_Project);
  Create<CSysComParamsSet_TotalTable>(CKtDataBase::DB_SysData);
  Create<CSysComParamsSetTable>(CKtDataBase::DB_SysData);
  Require(Db(CKtDataBase::DB_SysData)
              ->ExecuteSQL(L"insert into comparmsset_total values(1,-1,0,1,-1,0,'','TQD','C20',0,'','',0,0,0,1,0);"
                           L"insert into comparmsset values(10,-1,0,2,301,0,'','VectorID','0',0,'','',0,0,0,10,0),"
                           L"(11,-1,0,3,301,0,'','VectorID_Gj','0',0,'','',0,0,0,11,0),"
                           L"(12,-1,0,2,301,0,'','b','400',0,'','',0,0,0,12,0)"));
  Create<CProject_ComParmsSet_TotalTable>(CKtDataBase::DB_Project);
  Create<CProject_ComParmsSetTable>(CKtDataBase::DB_Project);
  Create<CProject_ProjectInfoTable>(CKtDataBase::DB_Project);
  Create<CProject_ComponentsTable>(CKtDataBase::DB_Project);
  Create<CProject_OwnGangjinVectorTable>(CKtDataBase::DB_Project);
  Create<CSysVectorGraphTable>(CKtDataBase::DB_Project);
  Create<CSysVectorGraph_GraphicsTable>(CKtDataBase::DB_Project);
  Create<CSysGraphMapTable>(CKtDataBase::DB_Project);
  Require(Db(CKtDataBase::DB_Project)
              ->ExecuteSQL(L"insert into components(id, comname, floorid, comtype, volume, showid) "
                           L"values(300, 'KZ1', 1, 301, 1, 300);"
                           L"insert into vectorgraph values(10000001, 301, 10000001, 'present', X'01', X'', '')"));
  CVQComponentManager::Instance()->SetCurFloorID(1);
}

// What the import may change, as one text.
std::string Content() {
  std::string out;
  for (const wchar_t* sql :
       {L"select count(*) || ',' || ifnull(sum(length(comparms)), 0) || ',' || max(id) from components",
        L"select count(*) from ownganjinvector", L"select count(*) || ',' || max(id) from vectorgraph",
        L"select count(*) from vectorgraphgraphics", L"select count(*) from graphmap"}) {
    CKTSQLTableCtrl* raw = nullptr;
    Require(Db(CKtDataBase::DB_Project)->GetSQLTableCtrl(sql, raw));
    const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
    CString value;
    if (cursor->TableNextRow()) cursor->GetAsString(0, value);
    out += value.ToUtf8() + ";";
  }
  return out;
}

void Reset() {
  CVQComponentManager::Instance()->FreeComponentMem();
  Require(Db(CKtDataBase::DB_Project)
              ->ExecuteSQL(L"delete from components where id<>300; delete from ownganjinvector;"
                           L"delete from vectorgraph where id<>10000001; delete from vectorgraphgraphics;"
                           L"delete from graphmap"));
}

std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SetUpOnce();
  if (size < 1) return 0;
  const int mode = data[0] % 3;
  std::size_t at = 1;
  std::array<std::unique_ptr<CKT_StorageDataSet>, 5> sets;
  for (auto& set : sets) {
    if (size - at < 4) return 0;
    const std::size_t length = U32(data + at);
    at += 4;
    if (length > size - at) return 0;
    set = std::make_unique<CKT_StorageDataSet>();
    if (!set->Buffer2DataSet(data + at, static_cast<long>(length), 0)) return 0;
    at += length;
  }
  // Keep each run small: the import writes a row per component row.
  if (sets[0]->GetRowCount() > 64 || sets[1]->GetRowCount() > 64) return 0;

  const std::string before = Content();
  CUIntArray oldIds, newIds;
  const int imported = CComponentsContainer().AppendComponentInfoDataSetArr(
      sets[0].get(), sets[1].get(), sets[2].get(), sets[3].get(), sets[4].get(), oldIds, newIds, mode);
  if (!imported) {
    // A failed import changes nothing and reports no id.
    if (Content() != before || newIds.GetSize() != 0 || oldIds.GetSize() != 0) std::abort();
    return 0;
  }
  if (newIds.GetSize() != sets[0]->GetRowCount() || oldIds.GetSize() != newIds.GetSize()) std::abort();
  Reset();
  return 0;
}
