// The project fixture with the helpers the result tables' tests share:
// committed values read through a connection of their own, SQL run on the
// library's project connection (triggers that make a write fail), and cursor
// rows read into texts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Connect_sqlite.h"
#include "KTSQLTableCtrl.h"
#include "ProjectFixture.h"

namespace resultstest {

class ResultsFixture : public testsupport::ProjectFixture {
 protected:
  std::string Committed(const std::string& sql) const { return testsupport::RawScalar(ProjectPath(), sql); }
  // Runs SQL on the library's project connection; fails the test when it fails.
  void Exec(const wchar_t* sql) {
    ASSERT_TRUE(Connection(CKtDataBase::DB_Project)->ExecuteSQL(sql)) << CString(sql).ToUtf8();
  }
  // A trigger that aborts every statement of the kind ("insert", "delete",
  // "update") on the table.
  void FailOn(const wchar_t* kind, const wchar_t* table) {
    CString sql;
    sql.Format(L"create trigger fail_%s_%s before %s on %s begin select raise(abort, 'refused'); end", kind, table,
               kind, table);
    Exec(sql);
  }
};

// One column of every remaining row of the cursor, joined by ','; the cursor
// is deleted.
inline std::string Column(CKTSQLTableCtrl* raw, const wchar_t* column) {
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  std::string joined;
  if (!cursor) return "(no cursor)";
  while (cursor->TableNextRow()) {
    CString value;
    cursor->GetAsString(CString(column), value);
    if (!joined.empty()) joined += ',';
    joined += value.ToUtf8();
  }
  return joined;
}

}  // namespace resultstest
