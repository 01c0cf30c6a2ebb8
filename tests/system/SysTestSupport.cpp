/*
 * Helpers that write or query through the connection the connect manager holds for a database
 * kind. WriteBytes reports problems as fatal test failures, which end only the helper and not the
 * calling test, while Execute leaves the judgement to its caller.
 */
#include "SysTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

#include "ConnectManager.h"
#include "KTSQLTableCtrl.h"

namespace systest {

void WriteBytes(CKtDataBase::DataBaseName kind, const CString& table, const CString& column, const CString& condition,
                const std::vector<unsigned char>& bytes) {
  CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(kind);
  ASSERT_NE(connection, nullptr);
  CKTSQLTableCtrl* raw = nullptr;
  // Table, column and condition become part of the SQL text; only the bytes are bound, as
  // parameter 1.
  const CString sql = L"update " + table + L" set " + column + L"=? where " + condition;
  ASSERT_TRUE(connection->GetSQLTableCtrl(sql, raw)) << sql.ToUtf8();
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  cursor->BindAsBlob(1, bytes.data(), static_cast<int>(bytes.size()));
  ASSERT_TRUE(cursor->Update());
  // An update that matches no row still succeeds, so only the row count reveals a wrong condition.
  ASSERT_GT(cursor->GetChangedRows(), 0) << "no row for " << condition.ToUtf8();
}

bool Execute(CKtDataBase::DataBaseName kind, const CString& sql) {
  CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(kind);
  return connection && connection->ExecuteSQL(sql);
}

std::vector<int> Ids(const NDataModelDataSet& set, const CString& field) {
  std::vector<int> ids;
  for (int row = 1; row <= set.GetRowCount(); ++row) ids.push_back(set.GetAsInteger(field, row));
  return ids;
}

}  // namespace systest
