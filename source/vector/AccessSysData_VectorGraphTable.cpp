/*
 * Builds the SQL texts of the vectorgraph table and runs them on the system database's connection.
 * Calls that take an id look rows up by vectorindex, not by the key column id. An accessor picks
 * its text through Sql() and passes it with m_pConnect to the vector_rows helpers, which read,
 * write or open a cursor. GetVectorDrawInfo_Table alone looks at the range of the id first and
 * hands project ids to the project's accessor; the others go straight to this table.
 */
#include "AccessSysData_VectorGraphTable.h"

#include "AccessProject_VectorGraphTable.h"
#include "SQLConst.h"
#include "VectorGraphRows.h"
#include "VectorIdRange.h"

// ---- CSysVectorGraphTable

IMPLEMENT_DYNCREATE(CSysVectorGraphTable, CSysDataTable)

const int CSysVectorGraphTable::CTableData::cur_version = 1;

CSysVectorGraphTable::CSysVectorGraphTable() = default;

CSysVectorGraphTable::~CSysVectorGraphTable() = default;

// ---- CAccessSysData_VectorGraphTable

namespace {

using Field = CSysVectorGraphTable::CFieldInfo;
using Access = CAccessSysData_VectorGraphTable;

// The tail supplies the comparison, so one helper makes both kinds of text: "=?" leaves a
// parameter to bind, "=%d" a pattern to be formatted with the id.
std::wstring SelectById(const CString& column, const wchar_t* tail) {
  return (CString(SQLConst::Select) + column + SQLConst::From + Field::table_name + SQLConst::Where +
          Field::VectorIndex + tail)
      .str();
}

// The parameter order follows the text: 1 is the new column value, 2 is the id.
std::wstring UpdateById(const CString& column) {
  return (CString(SQLConst::Update) + Field::table_name + SQLConst::Set + column + L"=? " + SQLConst::Where +
          Field::VectorIndex + L"=? ")
      .str();
}

}  // namespace

// The connection is set before TryUpdateTableField, so an upgrade step there would find it ready.
// Called from a constructor, it runs this class's version, even for an object of a derived class.
Access::CAccessSysData_VectorGraphTable() {
  m_pConnect = Connection(CKtDataBase::DB_SysData);
  TryUpdateTableField();
}

Access::~CAccessSysData_VectorGraphTable() = default;

// A number outside the list gives an empty text, not an error.
std::wstring Access::BuildSql(int n) {
  switch (n) {
    case kSelectVectorInfoBound:
      return SelectById(Field::VectorInfo, L"=?");
    case kSelectVectorInfo:
      return SelectById(Field::VectorInfo, L"=%d");
    case kSelectAllRowVectorInfo:
      return SelectAllSql<CSysVectorGraphTable>();
    case kSelectVectorGraph:
      return SelectById(Field::VectorGraph, L"=? ");
    case kUpdateVectorGraph:
      return UpdateById(Field::VectorGraph);
    case kInsertVectorInfo:
      return InsertAllSql<CSysVectorGraphTable>();
    case kSelectVectorName:
      return SelectById(Field::VectorGraphName, L"=? ");
    case kDeleteVectorID:
      return (CString(SQLConst::Delete) + SQLConst::From + Field::table_name + SQLConst::Where + Field::VectorIndex +
              L"=? ")
          .str();
    case kSelectVectorBz:
      return SelectById(Field::Bz, L"=? ");
    // The condition is appended directly, so SelectAllSql must yield a text without its own WHERE
    // or closing semicolon.
    case kSelectAllInfo_VectorID:
      return SelectAllSql<CSysVectorGraphTable>() + SQLConst::Where + Field::VectorIndex.str() + L"=?";
    case kUpdateVectorInfo:
      return UpdateById(Field::VectorInfo);
    default:
      return std::wstring();
  }
}

int Access::GetVectorGraph_VectorID(int id, void*& buffer, long& length) {
  return vector_rows::ReadBlob(m_pConnect, Sql(kSelectVectorGraph), id, buffer, length);
}

int Access::SetVectorGraph_VectorID(int id, void* buffer, long length) {
  return vector_rows::WriteBlob(m_pConnect, Sql(kUpdateVectorGraph), id, buffer, length);
}

int Access::GetVectorName_VectorID(int id, CString& name) {
  return vector_rows::ReadText(m_pConnect, Sql(kSelectVectorName), id, name);
}

int Access::GetVectorBz_VectorID(int id, CString& bz) {
  return vector_rows::ReadText(m_pConnect, Sql(kSelectVectorBz), id, bz);
}

int Access::DeleteVector_VectorID(int id) { return vector_rows::Run(m_pConnect, Sql(kDeleteVectorID), id); }

int Access::GetTableCtrl_VectorID(int id, CKTSQLTableCtrl*& cursor) {
  return vector_rows::Open(m_pConnect, Sql(kSelectAllInfo_VectorID), id, true, cursor);
}

// This statement has no parameter, hence the 0 and false where the lookups by id pass the id and
// true.
int Access::GetAllRow_TableCtrl(CKTSQLTableCtrl*& cursor) {
  return vector_rows::Open(m_pConnect, Sql(kSelectAllRowVectorInfo), 0, false, cursor);
}

int Access::GetVectorDrawInfo_Table(int id, CKTSQLTableCtrl*& cursor) {
  // Cleared before either branch, so a pointer left over from an earlier call does not survive a
  // failed open.
  cursor = nullptr;
  // The project accessor is destroyed on return while the cursor goes on to the caller, so the
  // cursor must not depend on that object.
  if (CVectorIDRange::IsProjectID(id)) {
    CAccessProject_VectorGraphTable project;
    return project.GetVectorDrawInfo_Table(id, cursor);
  }
  return vector_rows::Open(m_pConnect, Sql(kSelectVectorInfoBound), id, true, cursor);
}

CSysVectorGraphTable* Access::GetDataSet() { return GetDataSetBySelect<CSysVectorGraphTable>(); }

int Access::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }
