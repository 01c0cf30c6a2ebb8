/*
 * Reads and writes the "floordjmginfo" rows over the project database connection that the
 * constructor takes. BuildSql supplies the numbered statements; FillFromCursor runs both the bound
 * select for one parent and the list select, whose values are already in its text. SaveMGDJDataSet
 * joins the two directions: it loads a parent's stored rows, lays the edited texts over them and
 * writes that set back. Sets handed out by the getters belong to the caller. The last two
 * functions need no table and turn stored codes into display texts.
 */
#include "AccessProject_FloorDJMGInfoTable.h"

#include <memory>

#include "CTiming.h"
#include "FloorSql.h"
#include "KtSpecialDataSetOpr.h"
#include "SQLConst.h"
#include "ktcommon.h"

// ---- CProject_FloorDJMGInfoTable

IMPLEMENT_DYNCREATE(CProject_FloorDJMGInfoTable, CSQLDataSet)

int CProject_FloorDJMGInfoTable::GetCreateIndexSQL(CStringArray& fields, CString& indexName) {
  fields.Add(CFieldInfo::gangjinmode);
  fields.Add(CFieldInfo::gjindex);
  fields.Add(CFieldInfo::zjinfo);
  indexName = L"floordjmginfo_index";
  return 1;
}

// ---- CAccessProject_FloorDJMGInfoTable

namespace {
using Field = CProject_FloorDJMGInfoTable::CFieldInfo;
using Schema = CProject_FloorDJMGInfoTable;
}  // namespace

CAccessProject_FloorDJMGInfoTable::CAccessProject_FloorDJMGInfoTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_FloorDJMGInfoTable::~CAccessProject_FloorDJMGInfoTable() = default;

std::wstring CAccessProject_FloorDJMGInfoTable::BuildSql(int n) {
  switch (n) {
    case kDeleteByParent:
      return (CString(SQLConst::Delete) + SQLConst::From + Field::table_name + SQLConst::Where + Field::floorgjxxid +
              L"=?")
          .str();
    // The parameter order is parent, then mode; FillFromCursor binds positions 1 and 2 in that
    // order.
    case kSelectByParentMode:
      return SelectAllWhereSql<Schema>(Field::floorgjxxid + SQLConst::Equal + SQLConst::Param + SQLConst::And +
                                       Field::gangjinmode + SQLConst::Equal + SQLConst::Param);
    // This text is a format, not yet a runnable statement: the list overload of GetDataSet puts
    // the ids and the mode into it before a cursor sees it.
    case kSelectByParentsMode:
      return SelectAllWhereSql<Schema>(Field::floorgjxxid + SQLConst::In + SQLConst::LeftBracket +
                                       SQLConst::TextFormat + SQLConst::RightBracket + SQLConst::And +
                                       Field::gangjinmode + SQLConst::Equal + SQLConst::IntFormat);
    default:
      return std::wstring();
  }
}

CProject_FloorDJMGInfoTable* CAccessProject_FloorDJMGInfoTable::GetDataSet() {
  // A failed read falls through to a set without rows, so the caller cannot tell it from an empty
  // table.
  if (Schema* rows = GetDataSetBySelect<Schema>()) return rows;
  return EmptyDataSet<Schema>(true, false);
}

CProject_FloorDJMGInfoTable* CAccessProject_FloorDJMGInfoTable::GetFloorGJXXID_DataSet(int parentId) {
  CTiming timing(L"CAccessProject_FloorDJMGInfoTable::GetFloorGJXXID_DataSet", true,
                 L"CAccessProject_FloorDJMGInfoTable", false);
  CString where;
  where.Format(L"%s=%d", Field::floorgjxxid, parentId);
  // The condition names the parent alone. SaveMGDJDataSet depends on this, as its edited rows may
  // belong to either rebar mode.
  return GetDataSetBySelect<Schema>(where);
}

int CAccessProject_FloorDJMGInfoTable::DeleteInfo_FloorGJXX(int parentId) {
  auto cursor = OpenCursor(Sql(kDeleteByParent));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, parentId);
  return cursor->Update();
}

int CAccessProject_FloorDJMGInfoTable::GetTable_MaxID(int& maxId) {
  if (!m_pConnect) return 0;
  maxId = 0;
  m_pConnect->GetTable_ColMaxValue(Field::id, Field::table_name, maxId);
  return 1;
}

CProject_FloorDJMGInfoTable* CAccessProject_FloorDJMGInfoTable::FillFromCursor(const CString& sql, int parentId,
                                                                               int mode, bool bind) {
  auto cursor = OpenCursor(sql);
  if (!cursor) return nullptr;
  // Without bind the statement has no parameters left, and parentId and mode are ignored.
  if (bind) {
    cursor->BindAsInterger(1, parentId);
    cursor->BindAsInterger(2, mode);
  }
  // The set stays in the unique_ptr until it is filled, so a failed read frees it instead of
  // returning it half filled.
  std::unique_ptr<Schema> rows(EmptyDataSet<Schema>(true, true));
  if (!rows || !cursor->GetDataSet(rows.get())) return nullptr;
  return rows.release();
}

CProject_FloorDJMGInfoTable* CAccessProject_FloorDJMGInfoTable::GetDataSet(int parentId, int mode) {
  return FillFromCursor(Sql(kSelectByParentMode), parentId, mode, true);
}

NDataModelDataSet* CAccessProject_FloorDJMGInfoTable::GetDataSet(const CUIntArray& parentIds, int mode) {
  if (!m_pConnect) return nullptr;
  std::wstring sql;
  ktcommon::format(sql, Sql(kSelectByParentsMode), GetIDArrStr(parentIds), mode);
  return FillFromCursor(sql, 0, 0, false);
}

int CAccessProject_FloorDJMGInfoTable::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

int CAccessProject_FloorDJMGInfoTable::SaveMGDJDataSet(NDataModelDataSet* edited, int row) {
  if (!edited || edited->GetRowCount() == 0) return 0;
  // Rows count from 1. The given row serves only to find the parent; the loop below still goes
  // through the whole edited set.
  if (row < 1 || row > edited->GetRowCount()) return 0;
  const int parentId = edited->GetAsInteger(Field::floorgjxxid, row);
  const std::unique_ptr<Schema> stored(GetFloorGJXXID_DataSet(parentId));
  if (!stored) return 0;
  for (int r = 1; r <= edited->GetRowCount(); ++r) {
    const int id = edited->GetAsInteger(Field::id, r);
    // Rows with a negative id are passed over without a search; an id that is not among the
    // parent's stored rows changes nothing either.
    if (id < 0) continue;
    for (int s = 1; s <= stored->GetRowCount(); ++s) {
      if (stored->GetAsInteger(Field::id_Idx, s) != id) continue;
      // The edited set is read by field name, because its column order is not fixed here, while
      // the stored set has this table's schema and can be addressed by position.
      stored->SetAsString(Field::mgz_Idx, s, edited->GetAsString(Field::mgz, r));
      stored->SetAsString(Field::djz_Idx, s, edited->GetAsString(Field::djz, r));
      break;
    }
  }
  return SaveDataSet(stored.get());
}

CString CAccessProject_FloorDJMGInfoTable::GetFloorDJMG_ChangeGJZJ(int, int diameterClass) {
  switch (diameterClass) {
    case CProject_FloorDJMGInfoTable::GJZJ_LE25:
      return L"<=25";
    case CProject_FloorDJMGInfoTable::GJZJ_GT25:
      return L">25";
    default:
      return CString();
  }
}

CString CAccessProject_FloorDJMGInfoTable::GetFloorDJMG_ChangeGJName(int mode, const CString& gradeIndex) {
  using Index = CProject_FloorDJMGInfoTable::CGJIndex;
  // The position in this list selects the name in both tables below, so all three must keep the
  // same order and length.
  static const CString* const kIndexes[] = {&Index::strA, &Index::strB, &Index::strC, &Index::strD,
                                            &Index::strE, &Index::strF, &Index::strG};
  // The same index can name another grade in each table: "4" is at position 3, which is HRB500
  // here but the cold-rolled ribbed bar 冷轧带肋 in the 03G names.
  static const wchar_t* const kNames11G[] = {L"HPB300[A]",
                                             L"HRB335[B]、HRBF335[BF]",
                                             L"HRB400[C]、HRBF400[CF]、RRB400[D]",
                                             L"HRB500[E]、HRBF500[EF]",
                                             L"冷轧带肋[G]",
                                             L"冷轧扭[F]",
                                             L"其他"};
  // The 03G names end one grade earlier; the empty last entry makes "7" give empty text, as an
  // unknown index does.
  static const wchar_t* const kNames03G[] = {
      L"HPB235[A]", L"HRB335[B]", L"HRB400[C]、RRB400[D]", L"冷轧带肋[G]", L"冷轧扭[F]", L"其他", L""};
  for (int i = 0; i < 7; ++i) {
    if (gradeIndex == *kIndexes[i]) return mode != 0 ? kNames11G[i] : kNames03G[i];
  }
  return CString();
}
