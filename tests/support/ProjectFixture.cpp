/*
 * Gives each test a project of its own: database files made in the fixture's temporary folder,
 * connected under their kinds, then filled through the library's schema classes. SetUp connects
 * the project and system databases, and a test may add more kinds with ConnectNew before it
 * creates tables in them. Connections live in the shared CConnectManager rather than in the
 * fixture, so TearDown has to release them before the next test starts.
 */
#include "ProjectFixture.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "CSQLDataSet.h"
#include "ConnectManager.h"
#include "KTSQLTableCtrl.h"
#include "VQComponentManager.h"

namespace testsupport {

void CreateEmptyDatabase(const CString& path) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.ToUtf8().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Writing once gives the file its header, so it is a database, not an empty file.
  if (rc == SQLITE_OK) sqlite3_exec(db, "CREATE TABLE probe(x); DROP TABLE probe;", nullptr, nullptr, nullptr);
  // SQLite usually hands back a handle even when opening fails, so it is closed before the throw;
  // closing null does nothing.
  sqlite3_close(db);
  if (rc != SQLITE_OK) throw std::runtime_error("cannot create " + path.ToUtf8());
}

std::string RawScalar(const CString& databasePath, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string value;
  if (sqlite3_open_v2(databasePath.ToUtf8().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
      // A NULL column gives a null text pointer, so NULL, no row and a failed open or prepare all
      // come back as "".
      if (const unsigned char* text = sqlite3_column_text(stmt, 0)) value = reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return value;
}

void ProjectFixture::SetUp() {
  // A fatal failure here makes GoogleTest skip the test body but still run TearDown, so the
  // leftover connection is released and does not fail the tests after it.
  ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(CKtDataBase::DB_Project), nullptr)
      << "an earlier test left the project database connected";
  ConnectNew(CKtDataBase::DB_Project, L"project.db");
  ConnectNew(CKtDataBase::DB_SysData, L"sysdata.db");
}

// The component manager holds records of this test's project: it goes with
// the connections, as a host releases both when it closes a project.
void ProjectFixture::TearDown() {
  // folder_ is a member and is destroyed after TearDown, so the connections are released before
  // their files are deleted.
  CVQComponentManager::Release();
  CConnectManager::Release();
}

CConnect_sqlite* ProjectFixture::Connection(CKtDataBase::DataBaseName kind) {
  return CConnectManager::Instance()->GetConnectCtrl(kind);
}

CString ProjectFixture::ConnectNew(CKtDataBase::DataBaseName kind, const wchar_t* fileName) {
  const CString path = folder_.File(fileName);
  CreateEmptyDatabase(path);
  // ASSERT_TRUE needs a function returning void; here a failed connect is recorded and the path is
  // still returned.
  EXPECT_TRUE(CConnectManager::Instance()->ConnectDataBase(kind, path)) << path.ToUtf8();
  return path;
}

void ProjectFixture::CreateTable(CKtDataBase::DataBaseName kind, CSQLDataSet& declaredSchema, const Rows& rows) {
  CConnect_sqlite* connection = Connection(kind);
  ASSERT_NE(connection, nullptr) << "database kind " << kind << " is not connected";
  ASSERT_TRUE(connection->DoCreateSQLTable(&declaredSchema)) << declaredSchema.GetTableName().ToUtf8();
  InsertRows(kind, declaredSchema, rows);
}

void ProjectFixture::InsertRows(CKtDataBase::DataBaseName kind, CSQLDataSet& declaredSchema, const Rows& rows) {
  CConnect_sqlite* connection = Connection(kind);
  ASSERT_NE(connection, nullptr) << "database kind " << kind << " is not connected";
  std::wstring insert;
  // The insert text is built once from the schema and prepared again for each row.
  ASSERT_TRUE(CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Insert, &declaredSchema, insert));
  for (const auto& row : rows) {
    ASSERT_EQ(static_cast<int>(row.size()), declaredSchema.GetFieldCount()) << "a row needs one text per field";
    CKTSQLTableCtrl* raw = nullptr;
    ASSERT_TRUE(connection->GetSQLTableCtrl(CString(insert), raw)) << CString(insert).ToUtf8();
    // The ASSERT below returns from the function when it fails; the owner frees the cursor on that
    // path too.
    const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
    // Parameters count from 1 and row texts from 0, so row[0] goes to parameter 1 and, in a row of
    // six, row[5] to parameter 6.
    for (std::size_t i = 0; i < row.size(); ++i) cursor->BindAsString(static_cast<int>(i) + 1, row[i]);
    ASSERT_TRUE(cursor->Update()) << CString(insert).ToUtf8();
  }
}

}  // namespace testsupport
