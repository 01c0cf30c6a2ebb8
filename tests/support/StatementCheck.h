// Prepares every statement an accessor lists against the tables its schemas
// create, so that a misspelt table or column fails here, not in a host.
//
//   TEST_F(TablesTest, StatementsPrepare) {
//     CreateTable<CProject_ExampleTable>(CKtDataBase::DB_Project);
//     testsupport::ExpectStatementsPrepare<CAccessProject_ExampleTable>(CKtDataBase::DB_Project);
//   }
//
// "%d" and "%s" in a text are filled with 0 first (id lists, numbers). The
// statements a table runs without publishing them (negative numbers) are
// prepared too. A text that its operation completes at the call (an in-list
// added behind it) is completed by the function given as the second argument,
// called with the number and the text.
#pragma once

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "CString.h"
#include "KtDataBase.h"

namespace testsupport {

// Whether the text, with its format holes filled, prepares on the kind's
// connection; the SQLite message otherwise.
::testing::AssertionResult StatementPrepares(CKtDataBase::DataBaseName kind, const std::wstring& sql);

template <typename Access, typename Complete>
void ExpectStatementsPrepare(CKtDataBase::DataBaseName kind, Complete complete) {
  int built = 0;
  for (int n = Access::kFirstStatement; n < Access::kStatementCount; ++n) {
    const std::wstring sql = Access::BuildSql(n);
    if (sql.empty()) continue;
    ++built;
    EXPECT_TRUE(StatementPrepares(kind, complete(n, sql))) << "statement " << n;
  }
  EXPECT_GT(built, 0) << "the accessor lists no statement";
}

// The texts given by number are prepared in place of the built ones (a hole
// that takes a column name).
template <typename Access>
void ExpectStatementsPrepare(CKtDataBase::DataBaseName kind, const std::map<int, std::wstring>& filled) {
  ExpectStatementsPrepare<Access>(kind, [&filled](int n, const std::wstring& sql) {
    const auto given = filled.find(n);
    return given == filled.end() ? sql : given->second;
  });
}

template <typename Access>
void ExpectStatementsPrepare(CKtDataBase::DataBaseName kind) {
  ExpectStatementsPrepare<Access>(kind, [](int, const std::wstring& sql) { return sql; });
}

}  // namespace testsupport
