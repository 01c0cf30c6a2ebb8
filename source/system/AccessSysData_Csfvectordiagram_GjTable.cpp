/*
 * Builds the SQL for a table of diagrams and runs it to read rows, add a row, save a set or load
 * one drawing. BuildSql composes the text for a statement number; the query methods open a cursor
 * on it, bind values in the order of its question marks and only then fetch.
 * GetCSFVectorDiagramDataSet lets the SQL choose by code, whereas GetTermDiagramDataSet reads the
 * rows of a type and parameter and narrows them in memory. The GetVectorGraph overloads all end in
 * the one without the unused number.
 */
#include "AccessSysData_Csfvectordiagram_GjTable.h"

#include <memory>

#include "CsfTermFilter.h"
#include "SQLConst.h"
#include "SysTableSql.h"

// ---- CSysCsfvectordiagram_GjTable

IMPLEMENT_DYNCREATE(CSysCsfvectordiagram_GjTable, CSQLDataSet)

const int CSysCsfvectordiagram_GjTable::CTableData::cur_version = 1;

CSysCsfvectordiagram_GjTable::CSysCsfvectordiagram_GjTable() = default;

CSysCsfvectordiagram_GjTable::~CSysCsfvectordiagram_GjTable() = default;

// ---- CAccessSysData_Csfvectordiagram_GjTable

namespace {
using Schema = CSysCsfvectordiagram_GjTable;
using Field = CSysCsfvectordiagram_GjTable::CFieldInfo;
using Access = CAccessSysData_Csfvectordiagram_GjTable;

// The text is built on the first call, so it does not depend on the order in which static objects
// of different source files are initialised.
const CString& TheCodeEveryOption() {
  static const CString code(SQLConst::MinusOne);
  return code;
}
}  // namespace

Access::CAccessSysData_Csfvectordiagram_GjTable() = default;

Access::~CAccessSysData_Csfvectordiagram_GjTable() = default;

std::wstring Access::BuildSql(int n) {
  const CString byTypeAndParm = Field::comtype + L" = ? and " + Field::parmName + L" = ?";
  switch (n) {
    case kSelectAll:
      return SelectAllSql<Schema>();
    case kMaxId:
      return (CString(SQLConst::Select) + SQLConst::Blank + L"max(" + Field::id + L")" + SQLConst::From +
              Field::table_name + SQLConst::Semicolon)
          .str();
    case kInsert:
      return InsertAllSql<Schema>();
    // The parentheses around the two code tests matter: "and" binds tighter than "or", so without
    // them the rows with code '-1' of every type and parameter would match.
    case kSelectByCode:
      return systable::SelectWhereSql<Schema>(byTypeAndParm + L" and (" + Field::csflibcode + L" = ? or " +
                                              Field::csflibcode + L" = '-1') order by " + Field::id);
    case kGraphById:
      return (CString(SQLConst::Select) + Field::VectorGraph + SQLConst::From + Field::table_name + SQLConst::Where +
              Field::id + L" = ?" + SQLConst::Semicolon)
          .str();
    case kSelectByParm:
      return systable::SelectWhereSql<Schema>(byTypeAndParm);
    default:
      return std::wstring();
  }
}

NDataModelDataSet* Access::GetDataSet() { return GetDataSetByCursor<Schema>(Sql(kSelectAll), true); }

CSysCsfvectordiagram_GjTable* Access::GetEmptyDataSet() { return EmptyDataSet<Schema>(false, false); }

int Access::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

int Access::GetMaxId() {
  int maxId = -1;
  return ReadMaxId(maxId) ? maxId : -1;
}

bool Access::ReadMaxId(int& maxId) { return systable::ReadLargestId(OpenCursor(Sql(kMaxId)).get(), maxId); }

int Access::InsertCSFVector() {
  int id = -1;
  // The largest id is read in the transaction of the insert that uses it.
  const int ok = InTransaction([&] {
    const auto insert = OpenCursor(Sql(kInsert));
    // Parameters count from 1 but column positions from 0, hence the + 1: id_Idx 0 becomes
    // parameter 1.
    return systable::InsertNextId(OpenCursor(Sql(kMaxId)).get(), insert.get(), Field::id_Idx + 1, id);
  });
  // The id counts only when the transaction succeeded, whatever the lambda has already stored in
  // it.
  return ok ? id : -1;
}

NDataModelDataSet* Access::GetCSFVectorDiagramDataSet(int comtype, const CString& parmname, const CString& csflibcode) {
  const bool everyOption = csflibcode == TheCodeEveryOption();
  auto cursor = OpenCursor(Sql(everyOption ? kSelectByParm : kSelectByCode));
  if (!cursor) return nullptr;
  cursor->BindAsInterger(1, comtype);
  cursor->BindAsString(2, parmname);
  // Only kSelectByCode has a third question mark; kSelectByParm ends after the parameter name.
  if (!everyOption) cursor->BindAsString(3, csflibcode);
  return systable::FillFromCursor<Schema>(*cursor);
}

NDataModelDataSet* Access::GetTermDiagramDataSet(int comtype, const CString& parmname, const CString& term) {
  auto cursor = OpenCursor(Sql(kSelectByParm));
  if (!cursor) return nullptr;
  cursor->BindAsInterger(1, comtype);
  cursor->BindAsString(2, parmname);
  // The pointer owns the set while rows are filtered, so an exception there frees it; release then
  // hands it to the caller.
  std::unique_ptr<Schema> dataSet(systable::FillFromCursor<Schema>(*cursor));
  csfterm::KeepRowsOfTerm(*dataSet, Field::csflibcode, term);
  return dataSet.release();
}

int Access::GetVectorGraph(int id, void*& buffer, int& length) {
  auto cursor = OpenCursor(Sql(kGraphById));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, id);
  return systable::ReadFirstBlob(*cursor, buffer, length);
}

int Access::GetVectorGraph(int id, int, void*& buffer, int& length) { return GetVectorGraph(id, buffer, length); }

int Access::GetVectorGraph(int id, int, unsigned char*& buffer, int& length) {
  // An unsigned char* cannot bind to a void*&, so a local stands in. Starting it from buffer keeps
  // the caller's pointer unchanged when nothing is read.
  void* bytes = buffer;
  const int read = GetVectorGraph(id, bytes, length);
  buffer = static_cast<unsigned char*>(bytes);
  return read;
}
