/*
 * Tests the accessors for option lists, stirrup formulas, combination types and their diagrams,
 * several of which have a twin table with the suffix _gj. Each test creates the tables it needs
 * with a few rows chosen so that a wrong filter, order or source table changes the result. Column
 * flattens one field of a returned set into a comma-joined text, so content and row order are
 * compared at once. Most tests finish by disconnecting the database, after which the accessors
 * answer with null, an empty text, 0 or -1; steps that need stored data must therefore come before
 * that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AccessSysData_CsflibTable.h"
#include "AccessSysData_Csflib_GjTable.h"
#include "AccessSysData_GJSetupVectorDiagramTable.h"
#include "AccessSysData_GjFormulaTable.h"
#include "AccessSysData_GjFormula_GjTable.h"
#include "AccessSysData_GjSetUpTable.h"
#include "AccessSysData_GjzsTypeTable.h"
#include "ConnectManager.h"
#include "ProjectFixture.h"
#include "StatementCheck.h"

namespace {

using Kind = CKtDataBase;

// Column `field` of every row, joined by ",".
std::wstring Column(const NDataModelDataSet& set, int field) {
  // Takes a reference, so callers holding a pointer have to be sure it is not null. A set without
  // rows gives "", the same as one row with an empty value.
  std::wstring out;
  // Rows are numbered from 1 up to and including the row count.
  for (int row = 1; row <= set.GetRowCount(); ++row) {
    if (row > 1) out += L",";
    out += set.GetAsString(field, row).str();
  }
  return out;
}

// Adds nothing to the project fixture, since the tests need different rows, and some need the same
// table with other content.
class OptionAndStirrupTables : public testsupport::ProjectFixture {};

TEST_F(OptionAndStirrupTables, EveryListedStatementPrepares) {
  // The tables stay empty: preparing a statement needs the table and its columns to exist, but no
  // rows.
  CreateTable<CSysCsflibTable>(Kind::DB_SysData);
  CreateTable<CSysCsflib_GjTable>(Kind::DB_SysData);
  CreateTable<CSysGjFormulaTable>(Kind::DB_SysData);
  CreateTable<CSysGjFormula_GjTable>(Kind::DB_SysData);
  CreateTable<CSysGjSetUpTable>(Kind::DB_SysData);
  CreateTable<CSysGJSetupVectorDiagramTable>(Kind::DB_SysData);
  CreateTable<CSysGjzsTypeTable>(Kind::DB_SysData);
  testsupport::ExpectStatementsPrepare<CAccessSysData_CsflibTable>(Kind::DB_SysData);
  testsupport::ExpectStatementsPrepare<CAccessSysData_Csflib_GjTable>(Kind::DB_SysData);
  testsupport::ExpectStatementsPrepare<CAccessSysData_GjFormulaTable>(Kind::DB_SysData);
  testsupport::ExpectStatementsPrepare<CAccessSysData_GjFormula_GjTable>(Kind::DB_SysData);
  testsupport::ExpectStatementsPrepare<CAccessSysData_GjSetUpTable>(Kind::DB_SysData);
  testsupport::ExpectStatementsPrepare<CAccessSysData_GJSetupVectorDiagramTable>(Kind::DB_SysData);
  testsupport::ExpectStatementsPrepare<CAccessSysData_GjzsTypeTable>(Kind::DB_SysData);
}

TEST_F(OptionAndStirrupTables, OptionsOfOneTypeAndParameterFromTheirOwnTable) {
  using Field = CSysCsflibTable::CFieldInfo;
  // Asking for 101 and "GJLX" must drop the third row by letter case and the fourth by type. The
  // two left come back as "second,first", in stored order and not sorted by their code.
  CreateTable<CSysCsflibTable>(Kind::DB_SysData, {{L"2", L"101", L"GJLX", L"second"},
                                                  {L"1", L"101", L"GJLX", L"first"},
                                                  {L"1", L"101", L"gjlx", L"other case"},
                                                  {L"1", L"201", L"GJLX", L"other type"}});
  // Code 9 occurs in this table only, so finding it below proves that the rebar lookup does not
  // read csflib.
  CreateTable<CSysCsflib_GjTable>(Kind::DB_SysData, {{L"9", L"101", L"GJLX", L"rebar"}});
  const std::unique_ptr<NDataModelDataSet> options(CAccessSysData_CsflibTable().GetLibDataSet(101, L"GJLX"));
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(Column(*options, Field::des_Idx), L"second,first");
  const std::unique_ptr<NDataModelDataSet> rebar(CSysDataCsflibGjOpr::GetLibDataSet(101, L"GJLX"));
  ASSERT_NE(rebar, nullptr);
  EXPECT_EQ(Column(*rebar, Field::libcode_Idx), L"9");
  // "GJ" is the beginning of "GJLX" but not equal to it, so nothing matches. The result is still a
  // set with its four fields, not null.
  const std::unique_ptr<NDataModelDataSet> none(CAccessSysData_CsflibTable().GetLibDataSet(101, L"GJ"));
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->GetRowCount(), 0);
  EXPECT_EQ(none->GetFieldCount(), 4);
  const std::unique_ptr<NDataModelDataSet> all(CAccessSysData_CsflibTable().GetDataSet());
  EXPECT_EQ(all->GetRowCount(), 4);

  // A missing table gives an empty set; a closed database none at all, but
  // an empty declared set still.
  ASSERT_TRUE(Connection(Kind::DB_SysData)->ExecuteSQL(L"drop table csflib_gj"));
  const std::unique_ptr<NDataModelDataSet> missing(CSysDataCsflibGjOpr::GetLibDataSet(101, L"GJLX"));
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->GetRowCount(), 0);
  // Reading the whole table answers null when the table is absent, whereas the lookup just above
  // turns the same situation into an empty set. Callers of the two need different checks.
  EXPECT_EQ(CAccessSysData_Csflib_GjTable().GetDataSet(), nullptr);
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_SysData));
  EXPECT_EQ(CAccessSysData_CsflibTable().GetLibDataSet(101, L"GJLX"), nullptr);
  const std::unique_ptr<CSysCsflibTable> empty(CAccessSysData_CsflibTable().GetEmptyDataSet());
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->GetFieldCount(), 4);
  // The first three columns form the key together. That is why three rows above may share code 1:
  // they differ in type or in the case of the parameter.
  EXPECT_TRUE(empty->IsPK(0) && empty->IsPK(1) && empty->IsPK(2) && !empty->IsPK(3));
}

TEST_F(OptionAndStirrupTables, FormulaRowsByMethodLegsAndMode) {
  using Field = CSysGjFormulaTable::CFieldInfo;
  // The third and fourth columns are matched by the two-argument call: 2 and "4*4" keep the rows a
  // and a0, while the row with 3 is left out. The three-argument call also matches the second
  // column, so 0 leaves only a0.
  CreateTable<CSysGjFormulaTable>(Kind::DB_SysData,
                                  {{L"1", L"1", L"2", L"4*4", L"a", L"b", L"c", L"d", L"e"},
                                   {L"2", L"0", L"2", L"4*4", L"a0", L"b", L"c", L"d", L"e"},
                                   {L"3", L"1", L"3", L"4*4", L"x", L"b", L"c", L"d", L"e"}});
  // The value "2*2" appears only here, which shows that the rebar accessor reads its own table.
  CreateTable<CSysGjFormula_GjTable>(Kind::DB_SysData, {{L"7", L"1", L"2", L"2*2", L"g", L"", L"", L"", L""}});
  CAccessSysData_GjFormulaTable access;
  const std::unique_ptr<NDataModelDataSet> both(access.GetDataSet(2, L"4*4"));
  EXPECT_EQ(Column(*both, Field::GJBH_Idx), L"a,a0");
  const std::unique_ptr<NDataModelDataSet> one(access.GetDataSet(0, 2, L"4*4"));
  EXPECT_EQ(Column(*one, Field::GJBH_Idx), L"a0");
  const std::unique_ptr<NDataModelDataSet> rebar(CAccessSysData_GjFormula_GjTable().GetDataSet());
  // The field index comes from the other table's class; this works because both tables have the
  // column at the same position.
  EXPECT_EQ(Column(*rebar, Field::GJZS_Idx), L"2*2");
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_SysData));
  EXPECT_EQ(CAccessSysData_GjFormulaTable().GetDataSet(2, L"4*4"), nullptr);
  EXPECT_EQ(CAccessSysData_GjFormula_GjTable().GetDataSet(), nullptr);
}

TEST_F(OptionAndStirrupTables, CombinationTypesDiagramsAndTheirOrder) {
  CreateTable<CSysGjSetUpTable>(Kind::DB_SysData,
                                {{L"1", L"1", L"4*4", L"A", L"5"}, {L"2", L"1", L"4*4", L"B", L"6"}});
  // Stored out of order on purpose: as inserted, the diagram numbers would read 8, 0, 9, 7.
  CreateTable<CSysGJSetupVectorDiagramTable>(
      Kind::DB_SysData,
      {{L"2", L"4*4", L"A", L"8"}, {L"1", L"4*4", L"B", L"0"}, {L"1", L"2*2", L"A", L"9"}, {L"1", L"4*4", L"A", L"7"}});
  CreateTable<CSysGjzsTypeTable>(Kind::DB_SysData, {{L"1", L"0", L"4", L"2", L"11"}});
  CAccessSysData_GjSetUpTable setup;
  EXPECT_EQ(setup.GetCombinedType(L"4*4"), L"A");  // the first of two rows
  // A combination without a row gives an empty text.
  EXPECT_EQ(setup.GetCombinedType(L"6*6"), L"");
  CAccessSysData_GJSetupVectorDiagramTable diagrams;
  // 0 is a real stored number here, and a missing pair gives -1. A caller must compare with -1 and
  // not treat 0 as "none".
  EXPECT_EQ(diagrams.Get_GJGBVectorDiagramID(L"4*4", L"B"), 0);
  EXPECT_EQ(diagrams.Get_GJGBVectorDiagramID(L"2*2", L"A"), 9);
  EXPECT_EQ(diagrams.Get_GJGBVectorDiagramID(L"2*2", L"B"), -1);
  const std::unique_ptr<NDataModelDataSet> ordered(diagrams.GetDataSet());
  // Sorting by the first three columns gives (1, 2*2, A), (1, 4*4, A), (1, 4*4, B), (2, 4*4, A),
  // hence 9, 7, 0, 8.
  EXPECT_EQ(Column(*ordered, CSysGJSetupVectorDiagramTable::CFieldInfo::VertorDiagramID_Idx), L"9,7,0,8");
  EXPECT_EQ(CSysGJSetupVectorDiagramTable::CFieldInfo::id_Idx, 0);
  const std::unique_ptr<NDataModelDataSet> legs(CAccessSysData_GjzsTypeTable().Get_GJZSType_DataSet());
  EXPECT_EQ(Column(*legs, CSysGjzsTypeTable::CFieldInfo::VectorDiagramID_Idx), L"11");
}

TEST_F(OptionAndStirrupTables, EditedCombinationsAreSaved) {
  using Field = CSysGjSetUpTable::CFieldInfo;
  CreateTable<CSysGjSetUpTable>(Kind::DB_SysData, {{L"1", L"1", L"4*4", L"A", L"5"}});
  CAccessSysData_GjSetUpTable setup;
  const std::unique_ptr<CSQLDataSet> rows(setup.GetDataSet());
  ASSERT_NE(rows, nullptr);
  // One changed row and one new row go into the same set, so a single save has to carry out both
  // an update and an insert.
  rows->SetAsString(Field::combinedType_Idx, 1, L"C");
  // InsertRow returns the number of the new row. The following calls use that number instead of
  // assuming where the row was placed.
  const int added = rows->InsertRow(0);
  rows->SetAsInteger(Field::id_Idx, added, 2);
  rows->SetAsInteger(Field::gjtype_Idx, added, 1);
  rows->SetAsString(Field::combinedzs_Idx, added, L"2*2");
  rows->SetAsString(Field::combinedType_Idx, added, L"D");
  ASSERT_EQ(setup.SaveDataSet(rows.get()), 1);
  // Both answers are looked up through the accessor after the save: "4*4" has changed from A to C,
  // and "2*2" did not exist before.
  EXPECT_EQ(setup.GetCombinedType(L"4*4"), L"C");
  EXPECT_EQ(setup.GetCombinedType(L"2*2"), L"D");

  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_SysData));
  CAccessSysData_GjSetUpTable closed;
  // The set outlives the connection and keeps its rows in memory, but saving it now reports 0.
  EXPECT_EQ(closed.SaveDataSet(rows.get()), 0);
  // Without a connection the answers equal those for an unknown combination, "" and -1, so the
  // result alone does not tell the two cases apart.
  EXPECT_EQ(closed.GetCombinedType(L"4*4"), L"");
  EXPECT_EQ(CAccessSysData_GJSetupVectorDiagramTable().Get_GJGBVectorDiagramID(L"4*4", L"A"), -1);
}

}  // namespace
