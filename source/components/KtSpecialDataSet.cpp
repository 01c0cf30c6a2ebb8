/*
 * Builds the editors' sets by a few shared recipes: schema classes declare themselves through
 * InitFieldStr(), column lists go into either a versioned storage set or a plain set, and a few
 * layouts are written out field by field. A unique_ptr holds each set until it is complete, then
 * release() hands it to the caller. Only the GetDataSet() function touches a database: it extends
 * the grid-style layout with help fields, then fills it from a joined query.
 */
#include "KtSpecialDataSet.h"

#include <memory>
#include <string>

#include "AccessSysData_FaceHelpInfoTable.h"
#include "ConnectManager.h"
#include "KTGridStyleTable.h"
#include "KTPfInputDataSet.h"
#include "NDbDataSet.h"
#include "Project_VectorParmsTable.h"
#include "SQLConst.h"
#include "ktcommon.h"

namespace {

// Schema must derive from NDataModelDataSet and bring its own InitFieldStr(), which decides the
// fields and any version; its return value is not checked here.
template <typename Schema>
NDataModelDataSet* Declared() {
  auto set = std::make_unique<Schema>();
  set->InitFieldStr();
  return set.release();
}

// For layouts that exist only as a column list: no table name is given, and the version is set
// here because the list carries none.
NDataModelDataSet* StorageSet(const KtColumnList& columns) {
  auto set = std::make_unique<CKT_StorageDataSet>();
  KtDeclareColumns(*set, columns, nullptr);
  set->SetVersionID(1);
  return set.release();
}

// Same as StorageSet but on NDbDataSet, so there is no version id to set.
NDataModelDataSet* PlainSet(const KtColumnList& columns) {
  auto set = std::make_unique<NDbDataSet>();
  KtDeclareColumns(*set, columns, nullptr);
  return set.release();
}

// The text of a line (ln) and its kind (zzlx, one character).
NDataModelDataSet* LineAndKindSet() {
  // Two editors share this layout, so a change to a field or to the version affects both.
  auto set = std::make_unique<CKT_StorageDataSet>();
  set->AddField(L"ln", FieldType_Text, 0);
  set->AddField(L"zzlx", FieldType_FixedText, 1);
  set->SetVersionID(1);
  return set.release();
}

// The grid-style rows of a group and component type (the two %d, in this
// order) joined with their help rows on the parameter name and the type.
std::wstring GridStyleWithHelpSql() {
  using Grid = CKTGridStyleTable::CFieldInfo;
  using Help = CSysFaceHelpInfoTable::CFieldInfo;
  // Both tables have a type column, so each is written as table.column; the bare name would be
  // ambiguous in the join.
  const CString gridType = Grid::table_name + SQLConst::Dot + Grid::comType;
  const CString helpType = Help::table_name + SQLConst::Dot + Help::comtype;
  // The result becomes a format string, so its two %d must stay the only percent signs, group
  // before type. The select list ends with chname, value and exp, the order in which GetDataSet()
  // appends those fields.
  const CString sql =
      CString(SQLConst::Select) + Grid::order + SQLConst::Comma + gridType + SQLConst::Comma + Grid::parmName +
      SQLConst::Comma + Grid::parmValue + SQLConst::Comma + Grid::ListData + SQLConst::Comma + Grid::InputMode +
      SQLConst::Comma + Grid::groupid + SQLConst::Comma + Help::table_name + SQLConst::Dot + Help::chname +
      SQLConst::Comma + Help::value + SQLConst::Comma + Help::exp + SQLConst::From + SQLConst::Blank +
      Grid::table_name + L" INNER JOIN " + Help::table_name + L" ON " + Grid::parmName + L"=" + Help::colname +
      SQLConst::And + SQLConst::LeftBracket + gridType + SQLConst::Equal + helpType + SQLConst::RightBracket +
      SQLConst::Where + SQLConst::LeftBracket + Grid::groupid + SQLConst::Equal + SQLConst::IntFormat +
      SQLConst::RightBracket + SQLConst::And + SQLConst::LeftBracket + gridType + SQLConst::Equal +
      SQLConst::IntFormat + SQLConst::Blank + SQLConst::RightBracket + SQLConst::OrderBy + Grid::order;
  return sql.str();
}

}  // namespace

NDataModelDataSet* CKtSpecialDataSet::GetPfliangDataSet() { return Declared<CKTLiangInputDataSet>(); }

NDataModelDataSet* CKtSpecialDataSet::GetPfZhuDataSet() { return Declared<CKTPf_ZhuDataSet>(); }

NDataModelDataSet* CKtSpecialDataSet::GetPfAnZhuDataSet() { return StorageSet(CKT_PfAnZhu::Columns()); }

NDataModelDataSet* CKtSpecialDataSet::GetPfFajiDataSet() { return StorageSet(CKT_PfFaJi::Columns()); }

NDataModelDataSet* CKtSpecialDataSet::GetPfBanDataSet() { return StorageSet(CKT_PfBan::Columns()); }

NDataModelDataSet* CKtSpecialDataSet::GetVectorGraphParms() { return Declared<CProject_VectorParmsTable>(); }

// The parameters come in the opposite order to the placeholders: GetDataSet(3, 7) asks for group 7
// of component type 3, so format() receives groupId first.
NDataModelDataSet* CKtSpecialDataSet::GetDataSet(int const& comType, int const& groupId) {
  auto set = std::make_unique<CKTGridStyleTable>();
  set->InitFieldStr();
  // The help columns belong to another table, so InitFieldStr() does not declare them; they are
  // added before the query runs so that its rows have fields to go into.
  set->AddField(CSysFaceHelpInfoTable::CFieldInfo::chname, FieldType_Text, 0);
  set->AddField(CSysFaceHelpInfoTable::CFieldInfo::value, FieldType_Text, 0);
  set->AddField(CSysFaceHelpInfoTable::CFieldInfo::exp, FieldType_Text, 0);
  CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(CKtDataBase::DB_SysData);
  // The early return also frees the half-built set, which the unique_ptr still owns.
  if (!connection) return nullptr;
  std::wstring sql;
  ktcommon::format(sql, GridStyleWithHelpSql(), groupId, comType);
  // A failing query leaves the set without rows; it is returned all the same.
  connection->GetDataSet(CString(sql), set.get());
  return set.release();
}

NDataModelDataSet* CKtSpecialDataSet::GetPFTJDataSet() { return PlainSet(CKT_PfTJ::Columns()); }

// The field names are literals here, so this function alone fixes their spelling and order.
NDataModelDataSet* CKtSpecialDataSet::GetEditOtherItemDetailDataSet() {
  auto set = std::make_unique<NDbDataSet>();
  set->AddField(L"id", FieldType_Integer, 0);
  set->AddField(L"positions", FieldType_Text, 0);
  set->AddField(L"quantity", FieldType_Text, 0);
  set->AddField(L"transformula", FieldType_Text, 0);
  return set.release();
}

NDataModelDataSet* CKtSpecialDataSet::GetQTGJDataSet() { return PlainSet(CKT_QTGJ::Columns()); }

// Copies the column input's layout instead of repeating it, so a field added to that list shows up
// here too and moves the extra fields back by one.
NDataModelDataSet* CKtSpecialDataSet::GetGrahpPfZhuDataSet() {
  using Zhu = CKTPf_ZhuDataSet::CFieldInfo;
  auto set = std::make_unique<NDbDataSet>();
  const KtColumnList& columns = Zhu::Columns();
  for (std::size_t i = 0; i < columns.count; ++i) {
    // The comparison is by address: a list entry points at the static name constant itself, so dbg
    // is recognised without comparing text. It keeps its place in the order; only its type
    // changes.
    const KtColumnDef& column = columns.columns[i];
    // The editor keeps the bottom elevation as it was typed.
    const int type = column.name == &Zhu::dbg ? FieldType_Text : column.type;
    // Name, type and length are all that is carried over; flags in the list have no effect on this
    // set.
    set->AddField(*column.name, type, column.length);
  }
  // With the 19 input fields at positions 0 to 18, this one lands at 19 and the six text fields
  // below at 20 to 25.
  set->AddField(Zhu::bFillGjxx, FieldType_Integer, 0);
  // The order of this list is the field order; pointers are used so that no name is copied.
  for (const CString* name : {&Zhu::bjmcz, &Zhu::bjmjcz, &Zhu::jdygj, &Zhu::cjgj, &Zhu::xbck, &Zhu::sbck})
    set->AddField(*name, FieldType_Text, 0);
  return set.release();
}

NDataModelDataSet* CKtSpecialDataSet::GetGraphHJDDataSet() { return StorageSet(CKT_GraphHJD::Columns()); }

NDataModelDataSet* CKtSpecialDataSet::GetGraphYaDingDataSet() { return LineAndKindSet(); }

NDataModelDataSet* CKtSpecialDataSet::GetGraphLanBanDataSet() { return LineAndKindSet(); }

NDataModelDataSet* CKtSpecialDataSet::GetGraphJSJDataSet() { return StorageSet(CKT_GraphJSJ::Columns()); }

// Both arguments are ignored.
CString CKtSpecialDataSet::GetDjxs(int, int) { return CString(); }
