/*
 * Builds the statements of the two example tables and runs them. The project accessor takes its
 * connection and creates its table when it is constructed. Its operations then fetch a statement
 * by number, open a cursor on it, bind the values and run it, returning a failure value when no
 * cursor can be had. The system accessor only reads rows or hands out an empty set.
 */
#include "ExampleTable.h"

#include "KtSpecialDataSetOpr.h"
#include "SQLConst.h"
#include "ktcommon.h"

// ---- CProject_ExampleTable

IMPLEMENT_DYNCREATE(CProject_ExampleTable, CSQLDataSet)

const int CProject_ExampleTable::CTableData::cur_version = 1;

// The fields are indexed in the order added. With floorid first, a search by floor alone can use
// the index too.
int CProject_ExampleTable::GetCreateIndexSQL(CStringArray& fields, CString& indexName) {
  fields.Add(CFieldInfo::floorid);
  fields.Add(CFieldInfo::name);
  indexName = CFieldInfo::table_name + L"_Index";
  return 1;
}

// ---- CAccessProject_ExampleTable

namespace {
using Field = CProject_ExampleTable::CFieldInfo;
}  // namespace

CAccessProject_ExampleTable::CAccessProject_ExampleTable() {
  // Set before the table check, which needs it, and not looked up again later.
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
  CreateTableIfMissing<CProject_ExampleTable>();
}

CAccessProject_ExampleTable::~CAccessProject_ExampleTable() = default;

std::wstring CAccessProject_ExampleTable::BuildSql(int n) {
  switch (n) {
    case kSelectAll:
      return SelectAllSql<CProject_ExampleTable>();
    case kInsert:
      return InsertAllSql<CProject_ExampleTable>();
    case kUpdateName:
      return (CString(SQLConst::Update) + Field::table_name + SQLConst::Set + Field::name + L"=?" + SQLConst::Where +
              Field::id + L"=?")
          .str();
    case kDeleteByIds:
      // One parameter cannot stand for a list, so the text keeps a place for it that DeleteInfo
      // fills with ids such as 1,3.
      return (CString(SQLConst::Delete) + SQLConst::From + Field::table_name + SQLConst::Where + Field::id +
              SQLConst::In + L"(" + SQLConst::TextFormat + L")")
          .str();
    case kSelectName:
      return (CString(SQLConst::Select) + Field::name + SQLConst::From + Field::table_name + SQLConst::Where +
              Field::id + L"=?")
          .str();
    default:
      return std::wstring();
  }
}

CProject_ExampleTable* CAccessProject_ExampleTable::GetDataSet() { return GetDataSetBySelect<CProject_ExampleTable>(); }

CProject_ExampleTable* CAccessProject_ExampleTable::GetDataSet(int floorId) {
  CString where;
  where.Format(L"%s=%d", Field::floorid, floorId);
  return GetDataSetBySelect<CProject_ExampleTable>(where);
}

CProject_ExampleTable* CAccessProject_ExampleTable::GetEmptyDataSet() {
  // With both flags true the set needs a connection and comes attached to it. The system accessor
  // passes false twice and gets neither.
  return EmptyDataSet<CProject_ExampleTable>(true, true);
}

int CAccessProject_ExampleTable::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

int CAccessProject_ExampleTable::InsertInfo(int floorId, const CString& name) {
  int id = -1;
  // The id is read in the transaction of the insert that uses it.
  const int ok = InTransaction([&] {
    int maxId = 0;
    // Each return of 0 reports failure to InTransaction and leaves id at -1.
    if (!m_pConnect->GetTable_ColMaxValue(Field::id, Field::table_name, maxId)) return 0;
    auto cursor = OpenCursor(Sql(kInsert));
    if (!cursor) return 0;
    // Field indexes start at 0 and parameters at 1, so id binds at 1 and data at 5 + 1 = 6.
    cursor->BindAsInterger(Field::id_Idx + 1, maxId + 1);
    cursor->BindAsInterger(Field::floorid_Idx + 1, floorId);
    cursor->BindAsString(Field::name_Idx + 1, name);
    // The insert names all fields, so those the caller does not give get neutral values.
    cursor->BindAsString(Field::code_Idx + 1, CString());
    cursor->BindAsDouble(Field::ratio_Idx + 1, 0.0);
    cursor->BindAsBlob(Field::data_Idx + 1, nullptr, 0);
    if (!cursor->Update()) return 0;
    id = maxId + 1;
    return 1;
  });
  // The id is set before the transaction has ended, so it counts only if that succeeds too.
  return ok ? id : -1;
}

int CAccessProject_ExampleTable::UpdateName(int id, const CString& name) {
  auto cursor = OpenCursor(Sql(kUpdateName));
  if (!cursor) return 0;
  // Parameters follow the statement text, where the name comes before the id.
  cursor->BindAsString(1, name);
  cursor->BindAsInterger(2, id);
  return cursor->Update();
}

int CAccessProject_ExampleTable::DeleteInfo(const CUIntArray& ids) {
  std::wstring sql;
  ktcommon::format(sql, Sql(kDeleteByIds), GetIDArrStr(ids));
  auto cursor = OpenCursor(sql);
  return cursor ? cursor->Update() : 0;
}

CString CAccessProject_ExampleTable::GetName(int id) {
  auto cursor = OpenCursor(Sql(kSelectName));
  CString name;
  if (!cursor) return name;
  cursor->BindAsInterger(1, id);
  // Result columns count from 0, unlike the parameter above. Without a row the name stays empty.
  if (cursor->TableNextRow()) cursor->GetAsString(0, name);
  return name;
}

// ---- CSysExampleTable

IMPLEMENT_DYNCREATE(CSysExampleTable, CSysDataTable)

// ---- CAccessSysData_ExampleTable

std::wstring CAccessSysData_ExampleTable::BuildSql(int n) {
  return n == kSelectAll ? SelectAllSql<CSysExampleTable>() : std::wstring();
}

CSysExampleTable* CAccessSysData_ExampleTable::GetDataSet() {
  return GetDataSetByCursor<CSysExampleTable>(Sql(kSelectAll), true);
}

CSysExampleTable* CAccessSysData_ExampleTable::GetEmptyDataSet() { return EmptyDataSet<CSysExampleTable>(false, false); }
