/*
 * Checks a statement by preparing it on the library's connection without running it. Since that
 * call reports only success or failure, a failed text is prepared again on a raw read-only
 * connection to get SQLite's message.
 */
#include "StatementCheck.h"

#include <sqlite3.h>

#include "ConnectManager.h"
#include "Connect_sqlite.h"
#include "KTSQLTableCtrl.h"

namespace testsupport {

::testing::AssertionResult StatementPrepares(CKtDataBase::DataBaseName kind, const std::wstring& sql) {
  CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(kind);
  if (!connection) return ::testing::AssertionFailure() << "kind " << kind << " is not connected";
  std::wstring filled;
  for (std::size_t i = 0; i < sql.size(); ++i) {
    // "id in (%s) and n=%d" becomes "id in (0) and n=0"; a percent sign before any other
    // character, or at the end, is copied as it is.
    if (sql[i] == L'%' && i + 1 < sql.size() && (sql[i + 1] == L'd' || sql[i + 1] == L's')) {
      filled += L'0';
      ++i;
    } else {
      filled += sql[i];
    }
  }
  CKTSQLTableCtrl* cursor = nullptr;
  const bool prepared = connection->GetSQLTableCtrl(CString(filled), cursor);
  delete cursor;
  if (prepared) return ::testing::AssertionSuccess();
  // The reason, from a connection of our own on the same file.
  const std::string utf8 = CString(filled).ToUtf8();
  sqlite3* db = nullptr;
  std::string reason = "cannot open the file";
  if (sqlite3_open_v2(connection->GetFilePath().ToUtf8().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, utf8.c_str(), -1, &stmt, nullptr);
    sqlite3_finalize(stmt);
    // The message belongs to db, so it is copied before the close; finalizing the null statement
    // of a failed prepare leaves it unchanged.
    reason = sqlite3_errmsg(db);
  }
  sqlite3_close(db);
  return ::testing::AssertionFailure() << reason << " in: " << utf8;
}

}  // namespace testsupport
