/*
 * Reads the option diagrams and adds new rows to their table. Most reads follow one path: open the
 * cursor of a numbered statement, bind its values together with the project's rebar mode, then
 * hand the cursor to a helper that fills a set or reads one value. The bind calls must follow the
 * order of the question marks in BuildSql, so a statement and the methods that use it have to
 * change together.
 */
#include "AccessSysData_CsfvectordiagramTable.h"

#include <memory>

#include "CsfTermFilter.h"
#include "SQLConst.h"
#include "SysTableSql.h"
#include "VQComponentManager.h"

// ---- CSysCsfvectordiagramTable

IMPLEMENT_DYNCREATE(CSysCsfvectordiagramTable, CSQLDataSet)

const int CSysCsfvectordiagramTable::CTableData::cur_version = 1;

CSysCsfvectordiagramTable::CSysCsfvectordiagramTable() = default;

CSysCsfvectordiagramTable::~CSysCsfvectordiagramTable() = default;

// ---- CAccessSysData_CsfvectordiagramTable

namespace {
using Schema = CSysCsfvectordiagramTable;
using Field = CSysCsfvectordiagramTable::CFieldInfo;
using Access = CAccessSysData_CsfvectordiagramTable;

// The project's rebar mode, asked at each call: 1 the 11G rules, 0 the 03G
// rules.
int ProjectGangJinMode() { return CVQComponentManager::Instance()->GetProjectGangJinMode(); }

// " select <column> from csfvectordiagram where <condition>;"
std::wstring SelectColumn(const CString& column, const CString& condition) {
  return (CString(SQLConst::Select) + column + SQLConst::From + Field::table_name + SQLConst::Where + condition +
          SQLConst::Semicolon)
      .str();
}

// Takes the first row only. Result columns count from 0, unlike bind positions, which start at 1.
int ReadText(CKTSQLTableCtrl& cursor, CString& text) {
  if (!cursor.TableNextRow()) return 0;
  return cursor.GetAsString(0, text);
}
}  // namespace

Access::CAccessSysData_CsfvectordiagramTable() = default;

Access::~CAccessSysData_CsfvectordiagramTable() = default;

std::wstring Access::BuildSql(int n) {
  // Shared by two statements, which therefore both bind type, parameter and mode as 1, 2 and 3;
  // kSelectByCode adds the option code as 4.
  const CString byTypeAndParm = Field::comtype + L" = ? and " + Field::parmName + L" = ? and " + Field::gangjin_mode +
                                L" = ?";
  switch (n) {
    case kSelectAll:
      return SelectAllSql<Schema>();
    case kGraphByValue:
      return SelectColumn(Field::VectorGraph,
                          Field::comtype + L"=? and " + Field::valuevectorid + L"=? and " + Field::gangjin_mode + L"=?");
    case kViewText:
      return SelectColumn(Field::viewtext, Field::valuevectorid + L" = ? and " + Field::gangjin_mode + L" = ?");
    case kMaxId:
      return (CString(SQLConst::Select) + SQLConst::Blank + L"max(" + Field::id + L")" + SQLConst::From +
              Field::table_name + SQLConst::Semicolon)
          .str();
    case kInsert:
      return InsertAllSql<Schema>();
    case kSelectByCode:
      // The parentheses around the "or" are needed: "and" binds tighter in SQL, so without them
      // the "-1" rows of other types, parameters and modes would match too.
      return systable::SelectWhereSql<Schema>(byTypeAndParm + L" and (" + Field::csflibcode + L" = ? or " +
                                              Field::csflibcode + L" = '-1') order by " + Field::id);
    case kGraphById:
      return SelectColumn(Field::VectorGraph, Field::id + L" = ? and " + Field::gangjin_mode + L" = ?");
    case kSelectByParm:
      return systable::SelectWhereSql<Schema>(byTypeAndParm);
    case kMsg:
      return SelectColumn(Field::Msg, Field::valuevectorid + L" = ? and " + Field::gangjin_mode + L" = ?");
    default:
      return std::wstring();
  }
}

// This select has no mode condition, so the set holds the rows of both rebar modes.
NDataModelDataSet* Access::GetDataSet() { return GetDataSetByCursor<Schema>(Sql(kSelectAll), true); }

CSysCsfvectordiagramTable* Access::GetEmptyDataSet() { return EmptyDataSet<Schema>(false, false); }

int Access::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

int Access::GetMaxId() {
  int maxId = -1;
  return ReadMaxId(maxId) ? maxId : -1;
}

// The temporary cursor lives until the end of the full expression, so the raw pointer stays valid
// throughout the call.
bool Access::ReadMaxId(int& maxId) { return systable::ReadLargestId(OpenCursor(Sql(kMaxId)).get(), maxId); }

// The new id is one above the largest in the table, whatever the mode: with 41 stored, the row
// gets 42. Reading and inserting share a transaction so that the number still fits when the row is
// written.
int Access::InsertCSFVector() {
  int id = -1;
  // The largest id is read in the transaction of the insert that uses it.
  const int ok = InTransaction([&] {
    const auto insert = OpenCursor(Sql(kInsert));
    // id_Idx is a column position counted from 0, and the 1 added turns it into a bind position.
    return systable::InsertNextId(OpenCursor(Sql(kMaxId)).get(), insert.get(), Field::id_Idx + 1, id);
  });
  // The id is handed out only when the transaction reports success, whatever the variable holds by
  // then.
  return ok ? id : -1;
}

// The code is compared as a whole text: "c1" finds rows stored as "c1" or "-1", but not one stored
// as "c1|c2". GetTermDiagramDataSet is the lookup for grouped codes.
NDataModelDataSet* Access::GetCSFVectorDiagramDataSet(int comtype, const CString& parmname, const CString& csflibcode) {
  auto cursor = OpenCursor(Sql(kSelectByCode));
  if (!cursor) return nullptr;
  cursor->BindAsInterger(1, comtype);
  cursor->BindAsString(2, parmname);
  cursor->BindAsInterger(3, ProjectGangJinMode());
  cursor->BindAsString(4, csflibcode);
  return systable::FillFromCursor<Schema>(*cursor);
}

// SQL equality cannot look inside a grouped code, so every row of the type, parameter and mode is
// loaded first and the term is applied to the set in memory.
NDataModelDataSet* Access::GetTermDiagramDataSet(int comtype, const CString& parmname, const CString& term) {
  auto cursor = OpenCursor(Sql(kSelectByParm));
  if (!cursor) return nullptr;
  cursor->BindAsInterger(1, comtype);
  cursor->BindAsString(2, parmname);
  cursor->BindAsInterger(3, ProjectGangJinMode());
  // The smart pointer owns the set while it is filtered, and release then passes it to the caller.
  std::unique_ptr<Schema> dataSet(systable::FillFromCursor<Schema>(*cursor));
  csfterm::KeepRowsOfTerm(*dataSet, Field::csflibcode, term);
  return dataSet.release();
}

int Access::GetVectorGraph(int id, void*& buffer, int& length) {
  auto cursor = OpenCursor(Sql(kGraphById));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, id);
  cursor->BindAsInterger(2, ProjectGangJinMode());
  return systable::ReadFirstBlob(*cursor, buffer, length);
}

// The second integer is ignored; the call gives the same drawing as the overload without it.
int Access::GetVectorGraph(int id, int, void*& buffer, int& length) { return GetVectorGraph(id, buffer, length); }

int Access::GetVectorGraph(int id, int, unsigned char*& buffer, int& length) {
  // A reference to void* cannot bind to an unsigned char* variable, hence the local copy. It
  // starts from the caller's pointer, so when no row is found the same pointer is written back.
  void* bytes = buffer;
  const int read = GetVectorGraph(id, bytes, length);
  buffer = static_cast<unsigned char*>(bytes);
  return read;
}

// Finds the drawing by component type and parameter value instead of by row id; the buffer follows
// the same ownership rule as in GetVectorGraph.
int Access::GetVectorGraph_VectorID(int comtype, int valuevectorid, void*& buffer, int& length) {
  auto cursor = OpenCursor(Sql(kGraphByValue));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, comtype);
  cursor->BindAsInterger(2, valuevectorid);
  cursor->BindAsInterger(3, ProjectGangJinMode());
  return systable::ReadFirstBlob(*cursor, buffer, length);
}

// The lookup uses only the value and the mode, without a component type, and GetMsg does the same
// for the message.
int Access::GetVectorName(int valuevectorid, CString& text) {
  auto cursor = OpenCursor(Sql(kViewText));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, valuevectorid);
  cursor->BindAsInterger(2, ProjectGangJinMode());
  return ReadText(*cursor, text);
}

int Access::GetMsg(int valuevectorid, CString& msg) {
  auto cursor = OpenCursor(Sql(kMsg));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, valuevectorid);
  cursor->BindAsInterger(2, ProjectGangJinMode());
  return ReadText(*cursor, msg);
}
