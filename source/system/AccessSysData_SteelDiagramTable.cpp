/*
 * Looks up steel shapes and replaces their drawings. Lookups of single fields open a cursor on a
 * statement from BuildSql, bind the values and step it once. Row sets that must be attached come
 * from a declared Schema with a condition, which the connection fills. Saving a drawing takes this
 * second path, because only a set can write its change back.
 */
#include "AccessSysData_SteelDiagramTable.h"

#include <memory>

#include "CTiming.h"
#include "KtSpecialDataSetOpr.h"
#include "SQLConst.h"
#include "SysTableSql.h"
#include "WinCrt.h"

// ---- CSysSteelDiagramTable

IMPLEMENT_DYNCREATE(CSysSteelDiagramTable, CSQLDataSet)

const int CSysSteelDiagramTable::CTableData::cur_version = 1;

CSysSteelDiagramTable::CSysSteelDiagramTable() = default;

CSysSteelDiagramTable::~CSysSteelDiagramTable() = default;

// ---- CAccessSysData_SteelDiagramTable

namespace {
using Schema = CSysSteelDiagramTable;
using Field = CSysSteelDiagramTable::CFieldInfo;
using Access = CAccessSysData_SteelDiagramTable;

// Shapes of the libraries 300 to 399 are rebar shapes.
constexpr int kRebarLibraryGroup = 3;
// Integer division by this size gives the group: 300 and 399 both give 3, while 400 gives 4.
constexpr int kLibraryGroupSize = 100;

// Turns a column name into a condition with a placeholder, so "id" becomes "id=?"; the value is
// bound after the cursor is opened.
CString Equals(const CString& column) {
  CString where;
  where.Format(L"%s=?", column.GetString());
  return where;
}

// A declared set of the schema with the condition, filled by the select of
// its fields and attached; null when the read fails.
std::unique_ptr<Schema> ReadWhere(CConnect_sqlite& connection, const CString& where) {
  // The fields and the condition must be in place before the connection reads, since the select is
  // made from them. On failure the smart pointer frees the set.
  auto dataSet = std::make_unique<Schema>();
  dataSet->InitFieldStr();
  dataSet->SetWhere(where);
  if (!connection.GetDataSet(dataSet.get())) return nullptr;
  return dataSet;
}
}  // namespace

Access::CAccessSysData_SteelDiagramTable() = default;

Access::~CAccessSysData_SteelDiagramTable() = default;

std::wstring Access::BuildSql(int n) {
  switch (n) {
    case kSelectAll:
      return SelectAllSql<Schema>();
    case kDiagramById:
      return (CString(SQLConst::Select) + Field::diagram + SQLConst::From + Field::table_name + SQLConst::Where +
              Field::id + L"=?")
          .str();
    case kSelectById:
      return systable::SelectWhereSql<Schema>(Equals(Field::id));
    // Both ends belong to the range. The lower bound is parameter 1 and the upper one parameter 2,
    // the order in which GetSteelDiagramDataSet_Range binds them.
    case kSelectRange: {
      CString where;
      where.Format(L"%s>=? and %s<=?", Field::id.GetString(), Field::id.GetString());
      return systable::SelectWhereSql<Schema>(where);
    }
    case kSelectByScript:
      return systable::SelectWhereSql<Schema>(Equals(Field::ScriptFormula));
    default:
      return std::wstring();
  }
}

NDataModelDataSet* Access::GetDataSet() { return GetDataSetByCursor<Schema>(Sql(kSelectAll), true); }

NDataModelDataSet* Access::GetEmptyDataSet() { return EmptyDataSet<Schema>(false, false); }

int Access::GetAllRow_TableCtrl(CKTSQLTableCtrl*& ctrl) {
  // This call uses the connection directly instead of OpenCursor, so it has to test for null
  // itself.
  if (!m_pConnect) return 0;
  return m_pConnect->GetSQLTableCtrl(CString(Sql(kSelectAll)), ctrl) ? 1 : 0;
}

int Access::GetTablcCtrl_Id(int id, CKTSQLTableCtrl*& ctrl) {
  auto cursor = OpenCursor(Sql(kSelectById));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, id);
  // The cursor is handed over bound but not stepped, so the caller's first TableNextRow reaches
  // the first row.
  ctrl = cursor.release();
  return 1;
}

int Access::GetTableCtrl_ScriptFormula(const CString& scriptformula, CKTSQLTableCtrl*& ctrl) {
  auto cursor = OpenCursor(Sql(kSelectByScript));
  if (!cursor) return 0;
  cursor->BindAsString(1, scriptformula);
  ctrl = cursor.release();
  return 1;
}

int Access::GetSteeldiagram(int id, void*& buffer, long& length) {
  auto cursor = OpenCursor(Sql(kDiagramById));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, id);
  return systable::ReadFirstBlob(*cursor, buffer, length) ? 1 : 0;
}

int Access::SetSteeldiagram(int id, void* buffer, long length) {
  CSQLDataSet* raw = nullptr;
  if (!GetDataSet_VectorID(id, raw)) return 0;
  const std::unique_ptr<CSQLDataSet> dataSet(raw);
  // A successful read can still hold no row for an unknown id. Such an id is refused here; this
  // method does not add shapes.
  if (dataSet->GetRowCount() < 1) return 0;
  if (!dataSet->SetBlob(Field::diagram, 1, buffer, length)) return 0;
  return dataSet->DoSqlUpdate() ? 1 : 0;
}

int Access::GetLibid(int id) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTablcCtrl_Id(id, raw)) return -1;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  // The -1 remains when the row is missing, so callers can tell this from a stored library.
  int libid = -1;
  if (cursor->TableNextRow()) cursor->GetAsInterger(Field::libid, libid);
  return libid;
}

int Access::IsGj(const CString& id) {
  // A shape in library 350 gives 350 / 100 = 3 and counts as rebar. A missing shape gives -1 / 100
  // = 0 and does not. Text that is not a number becomes id 0 in _wtoi and is looked up as such.
  return GetLibid(_wtoi(id)) / kLibraryGroupSize == kRebarLibraryGroup ? 1 : 0;
}

namespace {
// Works for different columns because the statement by id selects all fields and the column is
// then read by name. The cursor from GetTablcCtrl_Id belongs to this function and is freed on
// return.
CString ReadTextOfId(Access& access, int id, const CString& column) {
  CString text;
  CKTSQLTableCtrl* raw = nullptr;
  if (!access.GetTablcCtrl_Id(id, raw)) return text;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (cursor->TableNextRow()) cursor->GetAsString(column, text);
  return text;
}
}  // namespace

CString Access::GetFormula(int id) { return ReadTextOfId(*this, id, Field::formula); }

CString Access::GetScriptFormula(int id) { return ReadTextOfId(*this, id, Field::ScriptFormula); }

int Access::GetID_ScriptFormula(const CString& scriptformula, int& id) {
  CTiming timing(L"CAccessSysData_SteelDiagramTable::GetID_ScriptFormula", true, L"CAccessSysData_SteelDiagramTable",
                 false);
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTableCtrl_ScriptFormula(scriptformula, raw)) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (!cursor->TableNextRow()) return 0;
  // Reading by position relies on the statement selecting the fields in their declared order.
  return cursor->GetAsInterger(Field::id_Idx, id) ? 1 : 0;
}

NDataModelDataSet* Access::GetSteeldiagramDataSet(int libid) {
  if (!m_pConnect) return nullptr;
  // An integer can be written straight into the condition, so library 305 gives "libid=305" and
  // nothing has to be bound.
  CString where;
  where.Format(L"%s=%d", Field::libid.GetString(), libid);
  return ReadWhere(*m_pConnect, where).release();
}

int Access::GetDataSet_VectorID(int id, CSQLDataSet*& dataSet) {
  if (!m_pConnect) return 0;
  CString where;
  where.Format(L"%s=%d", Field::id.GetString(), id);
  dataSet = ReadWhere(*m_pConnect, where).release();
  return dataSet ? 1 : 0;
}

// From 10 to 12 takes the ids 10, 11 and 12. When from is greater than to, no id fits and the
// result is null, not an empty set.
NDataModelDataSet* Access::GetSteelDiagramDataSet_Range(int from, int to) {
  auto cursor = OpenCursor(Sql(kSelectRange));
  if (!cursor) return nullptr;
  cursor->BindAsInterger(1, from);
  cursor->BindAsInterger(2, to);
  // The row stepped onto here is the first row of the set.
  if (!cursor->TableNextRow()) return nullptr;
  return systable::FillFromCursor<Schema>(*cursor);
}

NDataModelDataSet* Access::GetSteelDiagramDataSet_Arr(CUIntArray& ids) {
  if (!m_pConnect) return nullptr;
  auto dataSet = std::make_unique<Schema>();
  dataSet->InitFieldStr();
  CString where;
  where.Format(L"%s in (%s)", Field::id.GetString(), CString(GetIDArrStr(ids)).GetString());
  // An empty list leaves "id in ()", which SQLite accepts and which matches no row.
  dataSet->SetWhere(where);
  m_pConnect->GetDataSet(dataSet.get());
  // The set is returned whatever the read yields, so null here only means a missing connection.
  return dataSet.release();
}
