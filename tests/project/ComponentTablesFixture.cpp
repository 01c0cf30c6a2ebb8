/*
 * Builds the tables that the component tests share and gives them ways to look at the outcome from
 * outside. Dumps open the database file on a connection of their own, so work that the project
 * connection has not committed does not show up. Setup creates the tables after the base fixture
 * has prepared the project. Tests then change data through the project connection, and can add
 * triggers that make a chosen kind of write fail.
 */
#include "ComponentTablesFixture.h"

#include <sqlite3.h>

#include <memory>

#include "AccessProject_ComFolderTable.h"
#include "AccessProject_ComponentResultTable.h"
#include "AccessProject_ComponentsTable.h"
#include "AccessProject_Components_GJTable.h"
#include "AccessProject_FloorTable.h"
#include "AccessProject_OwnGangjinVectorTable.h"
#include "CKT_StorageDataSet.h"
#include "Connect_sqlite.h"

namespace testsupport {

std::string TableDump(const CString& databasePath, const char* table) {
  sqlite3* db = nullptr;
  std::string dump;
  if (sqlite3_open_v2(databasePath.ToUtf8().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    const std::string sql = std::string("select * from ") + table + " order by rowid";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
          if (c > 0) dump += ',';
          // The type is asked before the value is fetched, because fetching a number as text may
          // convert it and make the reported type unreliable.
          switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_NULL:
              dump += "NULL";
              break;
            case SQLITE_BLOB: {
              const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(stmt, c));
              static const char hex[] = "0123456789ABCDEF";
              dump += "X'";
              for (int i = 0; i < sqlite3_column_bytes(stmt, c); ++i) {
                // The high half of the byte comes first, so 0x2F is written as 2 and then F.
                dump += hex[bytes[i] >> 4];
                dump += hex[bytes[i] & 15];
              }
              dump += "'";
              break;
            }
            case SQLITE_TEXT:
              dump += "'" + std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))) + "'";
              break;
            default:
              dump += reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
          }
        }
        dump += ";";
      }
    } else {
      // The error text keeps a missing table apart from an empty one, which dumps as an empty
      // string.
      dump = std::string("no table: ") + sqlite3_errmsg(db);
    }
    // After a failed prepare the statement is null, which finalize accepts.
    sqlite3_finalize(stmt);
  }
  // SQLite usually hands out a handle even when opening fails, so closing is needed on both paths.
  sqlite3_close(db);
  return dump;
}

std::vector<BYTE> Packed(NDataModelDataSet& set) {
  auto* storage = dynamic_cast<CKT_StorageDataSet*>(&set);
  // A set of another class has no packed form and gives an empty vector, as does failed packing.
  if (!storage) return {};
  BYTE* raw = nullptr;
  long length = 0;
  if (!storage->DataSet2Buffer(raw, length)) return {};
  // The packed buffer belongs to the caller and is freed as an array, also if the copy below
  // throws.
  const std::unique_ptr<BYTE[]> bytes(raw);
  return std::vector<BYTE>(bytes.get(), bytes.get() + length);
}

void ComponentTables::SetUp() {
  ProjectFixture::SetUp();
  CreateTable<CProject_ComponentsTable>(CKtDataBase::DB_Project);
  CreateTable<CProject_Components_GJTable>(CKtDataBase::DB_Project);
  CreateTable<CProject_ComponentResultTable>(CKtDataBase::DB_Project);
  CreateTable<CProject_FloorTable>(CKtDataBase::DB_Project);
  CreateTable<CProject_OwnGangjinVectorTable>(CKtDataBase::DB_Project);
  CreateTable<CProject_ComFolderTable>(CKtDataBase::DB_Project);
}

void ComponentTables::Exec(const char* sql) {
  ASSERT_TRUE(Connection(CKtDataBase::DB_Project)->ExecuteSQL(CString::FromUtf8(sql))) << sql;
}

std::string ComponentTables::DumpAll() const {
  // The floor and comfolder tables are not part of the dump, so a change to them does not show in
  // a before and after comparison.
  std::string all;
  for (const char* table : {"components", "components_gj", "componentresult", "ownganjinvector"})
    all += std::string(table) + ":" + Dump(table) + "\n";
  return all;
}

void ComponentTables::FailOn(const char* event, const char* table) {
  // The trigger's name is built from event and table, such as fail_insert_componentresult, and
  // tests drop it by that name. An abort undoes only the failing statement and keeps an open
  // transaction open, so undoing earlier statements is left to the code under test.
  const std::string sql = std::string("create trigger fail_") + event + "_" + table + " before " + event + " on " +
                          table + " begin select raise(abort, 'refused'); end";
  Exec(sql.c_str());
}

}  // namespace testsupport
