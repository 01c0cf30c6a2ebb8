/*
 * Loads and saves the stirrup setup rows and looks up the combination type for a leg combination.
 * Whole sets go through GetDataSet and SaveDataSet, whereas GetCombinedType reads one text
 * straight from a cursor. BuildSql supplies the text for both kinds of reading.
 */
#include "AccessSysData_GjSetUpTable.h"

#include "KTSQLTableCtrl.h"
#include "SQLConst.h"

// ---- CSysGjSetUpTable

IMPLEMENT_DYNCREATE(CSysGjSetUpTable, CSQLDataSet)

const int CSysGjSetUpTable::CTableData::cur_version = 1;

CSysGjSetUpTable::CSysGjSetUpTable() = default;

CSysGjSetUpTable::~CSysGjSetUpTable() = default;

// ---- CAccessSysData_GjSetUpTable

namespace {
using Field = CSysGjSetUpTable::CFieldInfo;
}  // namespace

CAccessSysData_GjSetUpTable::CAccessSysData_GjSetUpTable() { TryUpdateTableField(); }

CAccessSysData_GjSetUpTable::~CAccessSysData_GjSetUpTable() = default;

std::wstring CAccessSysData_GjSetUpTable::BuildSql(int n) {
  switch (n) {
    case kSelectAll:
      return SelectAllSql<CSysGjSetUpTable>();
    case kSelectCombinedType:
      // " select combinedtype from gjsetup where combinedzs = ?;"
      return (CString(SQLConst::Select) + Field::combinedType + SQLConst::From + Field::table_name +
              SQLConst::Where + Field::combinedzs + SQLConst::Equal + SQLConst::Param + SQLConst::Semicolon)
          .str();
    default:
      return std::wstring();
  }
}

CSQLDataSet* CAccessSysData_GjSetUpTable::GetDataSet() {
  return GetDataSetByCursor<CSysGjSetUpTable>(Sql(kSelectAll), true);
}

int CAccessSysData_GjSetUpTable::SaveDataSet(CSQLDataSet* ds) { return SaveSQLDataSet(ds); }

// The result is empty when no cursor opens or no row matches, so a caller cannot tell these cases
// from a stored empty text.
CString CAccessSysData_GjSetUpTable::GetCombinedType(const CString& combinedzs) {
  CString type;
  auto cursor = OpenCursor(Sql(kSelectCombinedType));
  if (!cursor) return type;
  cursor->BindAsString(1, combinedzs);
  // Only the first matching row is read, and position 0 is the single column of this select, not a
  // position in the table.
  if (cursor->TableNextRow()) cursor->GetAsString(0, type);
  return type;
}
