/*
 * Builds the SQL texts of the vectorgraphgraphics table and runs them through the vector_rows
 * helpers. Rows are looked up by vectorindex, although the key column is id. Each row carries two
 * blobs, the drawing and the diagram's own rebar, and each blob has its own select and update.
 * BuildSql is the one source of the texts, for the accessors here and for those who fetch them by
 * number.
 */
#include "AccessSysData_VectorGraph_GraphicsTable.h"

#include "SQLConst.h"
#include "VectorGraphRows.h"

// ---- CSysVectorGraph_GraphicsTable

IMPLEMENT_DYNCREATE(CSysVectorGraph_GraphicsTable, CSysDataTable)

const int CSysVectorGraph_GraphicsTable::CTableData::cur_version = 1;

CSysVectorGraph_GraphicsTable::CSysVectorGraph_GraphicsTable() = default;

CSysVectorGraph_GraphicsTable::~CSysVectorGraph_GraphicsTable() = default;

// ---- CAccessSysData_VectorGraph_GraphicsTable

namespace {

using Field = CSysVectorGraph_GraphicsTable::CFieldInfo;
using Access = CAccessSysData_VectorGraph_GraphicsTable;

// Every lookup here binds its id, so the comparison is fixed to one parameter.
std::wstring SelectById(const CString& column) {
  return (CString(SQLConst::Select) + column + SQLConst::From + Field::table_name + SQLConst::Where +
          Field::VectorIndex + L"=? ")
      .str();
}

// Parameter 1 is the new value and parameter 2 the id, in the order they stand in the text. Just
// the named column is set; the row's other blob keeps its bytes.
std::wstring UpdateById(const CString& column) {
  return (CString(SQLConst::Update) + Field::table_name + SQLConst::Set + column + L"=? " + SQLConst::Where +
          Field::VectorIndex + L"=? ")
      .str();
}

}  // namespace

// No connection is chosen here; m_pConnect is used as the base class leaves it.
Access::CAccessSysData_VectorGraph_GraphicsTable() = default;

Access::~CAccessSysData_VectorGraph_GraphicsTable() = default;

// The texts are put together from the column names in CFieldInfo, so a renamed column changes them
// all. An unlisted number gives an empty text.
std::wstring Access::BuildSql(int n) {
  switch (n) {
    case kSelectAll:
      return SelectAllSql<CSysVectorGraph_GraphicsTable>();
    case kSelectVectorGraph:
      return SelectById(Field::VectorGraph);
    case kUpdateVectorGraph:
      return UpdateById(Field::VectorGraph);
    case kInsert:
      return InsertAllSql<CSysVectorGraph_GraphicsTable>();
    case kSelectVectorName:
      return SelectById(Field::VectorGraphName);
    case kDeleteVectorID:
      return (CString(SQLConst::Delete) + SQLConst::From + Field::table_name + SQLConst::Where + Field::VectorIndex +
              L"=? ")
          .str();
    case kSelectGangJinVector:
      return SelectById(Field::GangJinVector);
    case kUpdateGangJinVector:
      return UpdateById(Field::GangJinVector);
    // The condition is added at the end, which works only while SelectAllSql yields a text without
    // WHERE or semicolon.
    case kSelectAllInfo_VectorID:
      return SelectAllSql<CSysVectorGraph_GraphicsTable>() + SQLConst::Where + Field::VectorIndex.str() + L"=?";
    default:
      return std::wstring();
  }
}

int Access::GetVectorGraph_VectorID(int id, void*& buffer, long& length) {
  return vector_rows::ReadBlob(m_pConnect, Sql(kSelectVectorGraph), id, buffer, length);
}

// An UPDATE replaces the drawing of a row that is already there and creates none; a new diagram
// has to be inserted first.
int Access::SetVectorGraph_VectorID(int id, void* buffer, long length) {
  return vector_rows::WriteBlob(m_pConnect, Sql(kUpdateVectorGraph), id, buffer, length);
}

int Access::GetVectorName_VectorID(int id, CString& name) {
  return vector_rows::ReadText(m_pConnect, Sql(kSelectVectorName), id, name);
}

// The statement names this table alone: a graphmap list that holds the id is not changed by it.
int Access::DeleteVector_VectorID(int id) { return vector_rows::Run(m_pConnect, Sql(kDeleteVectorID), id); }

int Access::GetOwnGangJinVector_VectorID(int id, void*& buffer, long& length) {
  return vector_rows::ReadBlob(m_pConnect, Sql(kSelectGangJinVector), id, buffer, length);
}

int Access::SetOwnGangJinVector_VectorID(int id, void* buffer, long length) {
  return vector_rows::WriteBlob(m_pConnect, Sql(kUpdateGangJinVector), id, buffer, length);
}

// No parameter in this text, so the 0 stands for no id and false goes with it.
int Access::GetAllRow_TableCtrl(CKTSQLTableCtrl*& cursor) {
  return vector_rows::Open(m_pConnect, Sql(kSelectAll), 0, false, cursor);
}

CSysVectorGraph_GraphicsTable* Access::GetDataSet() { return GetDataSetBySelect<CSysVectorGraph_GraphicsTable>(); }
