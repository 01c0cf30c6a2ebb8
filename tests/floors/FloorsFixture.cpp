/*
 * Builds table rows from named cells and runs set-up SQL for the floor tests; rows come out in
 * schema field order.
 */
#include "FloorsFixture.h"

#include "AccessProject_FloorTable.h"
#include "Connect_sqlite.h"
#include "VQComponentManager.h"
#include "ktcommon.h"

namespace floortest {

std::vector<CString> RowOf(const KtColumnList& columns, const Cells& cells) {
  std::vector<CString> row;
  for (std::size_t i = 0; i < columns.count; ++i) {
    const KtColumnDef& column = columns.columns[i];
    CString value = column.type == FieldType_Integer ? CString(L"0") : CString();
    for (const auto& [name, text] : cells) {
      // The loop runs on after a match, so the last of two cells with one name wins, and a cell
      // that fits no column is dropped silently.
      if (*column.name == name) value = text;
    }
    row.push_back(value);
  }
  return row;
}

void FloorsFixture::TearDown() {
  CVQComponentManager::Release();
  ProjectFixture::TearDown();
}

void FloorsFixture::SetRebarMode(int mode) {
  CVQComponentManager::Instance()->SetProjectGangJinMode(
      static_cast<CAccessProject_ProjectInfoTable::GangJinMode>(mode));
}

std::vector<CString> FloorsFixture::Floor(int id, int showId, const wchar_t* name) {
  return Row<CProject_FloorTable>({{L"id", ktcommon::CStr(id)}, {L"showid", ktcommon::CStr(showId)}, {L"lcmc", name}});
}

void FloorsFixture::Exec(CKtDataBase::DataBaseName kind, const wchar_t* sql) {
  CConnect_sqlite* connection = Connection(kind);
  // A fatal assertion returns from this helper only; the calling test runs on after a failure.
  ASSERT_NE(connection, nullptr);
  ASSERT_TRUE(connection->ExecuteSQL(sql)) << CString(sql).ToUtf8();
}

}  // namespace floortest
