/*
 * Reads and edits macro texts by key. BuildSql supplies the statement texts, and the lookups by
 * key open a cursor on one of them and bind the key as parameter 1. Writing goes through a row set
 * instead: SetMacroContent fetches the key's row with GetDataSet_MacroPath, changes it in memory
 * and lets the set write itself back.
 */
#include "AccessSysData_MacrosTable.h"

#include <memory>

#include "SQLConst.h"
#include "SysTableSql.h"

// ---- CSysMacrosTable

IMPLEMENT_DYNCREATE(CSysMacrosTable, CSQLDataSet)

const int CSysMacrosTable::CTableData::cur_version = 1;

CSysMacrosTable::CSysMacrosTable() = default;

CSysMacrosTable::~CSysMacrosTable() = default;

// ---- CAccessSysData_MacrosTable

namespace {
using Schema = CSysMacrosTable;
using Field = CSysMacrosTable::CFieldInfo;
using Access = CAccessSysData_MacrosTable;
}  // namespace

Access::CAccessSysData_MacrosTable() = default;

Access::~CAccessSysData_MacrosTable() = default;

std::wstring Access::BuildSql(int n) {
  switch (n) {
    case kSelectAll:
      return SelectAllSql<Schema>();
    case kContentByKey:
      // The content is the only selected column, so GetMacroContent reads it at position 0;
      // parameters, in contrast, are counted from 1.
      return (CString(SQLConst::Select) + Field::content + SQLConst::From + Field::table_name + SQLConst::Where +
              Field::key_ch + L" = ?" + SQLConst::Semicolon)
          .str();
    case kSelectByKey:
      return systable::SelectWhereSql<Schema>(Field::key_ch + L" = ?");
    default:
      return std::wstring();
  }
}

CSQLDataSet* Access::GetDataSet() { return GetDataSetByCursor<Schema>(Sql(kSelectAll), true); }

int Access::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

int Access::GetMacroContent(const CString& key, CString& content) {
  auto cursor = OpenCursor(Sql(kContentByKey));
  if (!cursor) return 0;
  cursor->BindAsString(1, key);
  if (!cursor->TableNextRow()) return 0;
  return cursor->GetAsString(0, content) ? 1 : 0;
}

int Access::GetDataSet_MacroPath(const CString& key, CSQLDataSet*& dataSet) {
  auto cursor = OpenCursor(Sql(kSelectByKey));
  if (!cursor) return 0;
  cursor->BindAsString(1, key);
  // The connection goes along to attach the set; SetMacroContent needs that for its DoSqlUpdate.
  dataSet = systable::FillFromCursor<Schema>(*cursor, m_pConnect);
  return 1;
}

int Access::SetMacroContent(const CString& key, const CString& content) {
  // The row is read and written in one transaction.
  return InTransaction([&] {
    CSQLDataSet* raw = nullptr;
    if (!GetDataSet_MacroPath(key, raw)) return 0;
    // Ownership is taken at once, so the set is freed on each way out.
    const std::unique_ptr<CSQLDataSet> dataSet(raw);
    if (dataSet->GetRowCount() >= 1) {
      dataSet->SetAsString(Field::content, 1, content);
    } else {
      // Rows count from 1, and InsertRow returns the new row's number, which both fields must use.
      const int row = dataSet->InsertRow(0);
      dataSet->SetAsString(Field::key_ch, row, key);
      dataSet->SetAsString(Field::content, row, content);
    }
    return dataSet->DoSqlUpdate() ? 1 : 0;
  });
}
