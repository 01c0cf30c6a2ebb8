// A project to test against: a fresh temporary folder holding an empty project
// database ("project.db") and system database ("sysdata.db"), connected through
// CConnectManager as DB_Project and DB_SysData. Tables are created by the
// schema classes themselves (their own CREATE TABLE and index), with the rows
// the test gives. At the end the component manager and every connection are
// released (the connection manager too)
// and the folder removed.
//
//   class FloorTest : public testsupport::ProjectFixture {};
//
//   TEST_F(FloorTest, ReadsRows) {
//     CreateTable<CProject_FloorTable>(CKtDataBase::DB_Project, {
//         {L"1", L"1", L"0"},        // one row: texts in field order
//         {L"2", L"2", L"3000"}});
//     ConnectNew(CKtDataBase::DB_PublicGj, L"public.db");  // more kinds when needed
//     ...
//   }
//
// Values are bound as texts (SQLite's column affinity turns "12" into 12 in an
// INTEGER column); a test that needs NULLs or blobs writes them itself. The
// helpers fail the test when a step fails; wrap a call in
// ASSERT_NO_FATAL_FAILURE to stop the test there. A test may disconnect or
// Release() itself: TearDown releases whatever is left. RawScalar reads what
// was committed through a connection of its own. tests/core/AccessorTest.cpp
// shows it all on the example tables.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CString.h"
#include "TempFolder.h"
#include "KtDataBase.h"

class CConnect_sqlite;
class CSQLDataSet;

namespace testsupport {

// Creates an empty SQLite database file (the library opens existing files only).
void CreateEmptyDatabase(const CString& path);

// The first value of a select, as text ("" when there is no row), read through a
// raw SQLite connection of its own: what another process would see committed.
std::string RawScalar(const CString& databasePath, const std::string& sql);

using Rows = std::vector<std::vector<CString>>;

class ProjectFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates the schema's table in the kind's database through
  // CConnect_sqlite::DoCreateSQLTable, then inserts the rows.
  template <typename Schema>
  void CreateTable(CKtDataBase::DataBaseName kind, const Rows& rows = {}) {
    Schema schema;
    schema.InitFieldStr();
    CreateTable(kind, schema, rows);
  }
  void CreateTable(CKtDataBase::DataBaseName kind, CSQLDataSet& declaredSchema, const Rows& rows);
  // Inserts rows (texts in field order) into the declared schema's table.
  void InsertRows(CKtDataBase::DataBaseName kind, CSQLDataSet& declaredSchema, const Rows& rows);

  // Creates an empty database file in the folder and connects it as the kind.
  CString ConnectNew(CKtDataBase::DataBaseName kind, const wchar_t* fileName);

  // The kind's connection; null when it is not connected.
  static CConnect_sqlite* Connection(CKtDataBase::DataBaseName kind);

  const TempFolder& Folder() const { return folder_; }
  CString ProjectPath() const { return folder_.File(L"project.db"); }
  CString SysDataPath() const { return folder_.File(L"sysdata.db"); }

 private:
  TempFolder folder_;
};

}  // namespace testsupport
