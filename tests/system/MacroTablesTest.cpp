/*
 * Exercises the accessors of three system-database tables: macro texts by key, named rules read as
 * a whole set, and value|name lists by component type. Each fixture first lets ProjectFixture set
 * up its project and then creates its table with known rows, so the expected values follow from
 * those literals. Writes go through the accessor or its data set and are then mostly checked by
 * RawScalar, which queries by database path and so does not depend on the accessor under test.
 * Some tests disconnect the database halfway to pin down what callers get without a connection.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AccessSysData_MacrosTable.h"
#include "AccessSysData_RegInfoTable.h"
#include "AccessSysData_SpecialVariableTable.h"
#include "ConnectManager.h"
#include "KtParmListDataSets.h"
#include "ProjectFixture.h"
#include "StatementCheck.h"
#include "SysTestSupport.h"

namespace {

using Kind = CKtDataBase;
using Macro = CSysMacrosTable::CFieldInfo;
using testsupport::RawScalar;

// Holds a single row, in the order key_ch, key_en, content, description. Only the first column
// serves as the lookup key, although the second looks like one too.
class Macros : public testsupport::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    CreateTable<CSysMacrosTable>(Kind::DB_SysData, {{L"$层高", L"$CG", L"3000", L"storey height"}});
  }
};

TEST_F(Macros, ContentOfAKey) {
  CAccessSysData_MacrosTable access;
  CString content = L"unchanged";
  EXPECT_EQ(access.GetMacroContent(L"$层高", content), 1);
  EXPECT_EQ(content, L"3000");
  // Set again before the failing lookup, so that the text can only still be "unchanged" if a
  // result of 0 leaves the output alone.
  content = L"unchanged";
  EXPECT_EQ(access.GetMacroContent(L"$CG", content), 0) << "the second key is not the key";
  EXPECT_EQ(content, L"unchanged");
}

TEST_F(Macros, SettingAKeyChangesOnlyItsContent) {
  CAccessSysData_MacrosTable access;
  EXPECT_EQ(access.SetMacroContent(L"$层高", L"3600"), 1);
  // Joining three columns into one scalar shows in a single comparison that content changed from
  // 3000 to 3600 while key_en and description kept their values.
  EXPECT_EQ(RawScalar(SysDataPath(), "select content || '/' || key_en || '/' || description from macros"),
            "3600/$CG/storey height");
  // Still one row: an existing key is updated in place, not added a second time.
  EXPECT_EQ(RawScalar(SysDataPath(), "select count(*) from macros"), "1");
}

TEST_F(Macros, SettingANewKeyAddsItsRow) {
  CAccessSysData_MacrosTable access;
  // The quote and the SQL inside this value come back unaltered only if the text reaches the
  // statement as data. Pasted in raw, it would end the literal early.
  EXPECT_EQ(access.SetMacroContent(L"$新", L"x'; drop table macros; --"), 1);
  CString content;
  EXPECT_EQ(access.GetMacroContent(L"$新", content), 1);
  EXPECT_EQ(content, L"x'; drop table macros; --");
  // Two rows are the fixture's row plus the new one; the count also shows that the table still
  // exists.
  EXPECT_EQ(RawScalar(SysDataPath(), "select count(*) from macros"), "2");
}

// A refused write reports failure and leaves the table as it was.
TEST_F(Macros, RefusedWriteAnswersZero) {
  // The trigger fires on updates only, so the refusal reaches SetMacroContent through the update
  // of an existing key, with the connection open and the statement valid.
  ASSERT_TRUE(systest::Execute(Kind::DB_SysData,
                               L"create trigger refuse before update on macros begin"
                               L" select raise(abort, 'refused'); end"));
  CAccessSysData_MacrosTable access;
  EXPECT_EQ(access.SetMacroContent(L"$层高", L"3600"), 0);
  EXPECT_EQ(RawScalar(SysDataPath(), "select content from macros"), "3000");
}

TEST_F(Macros, RowOfAKeyIsAnAttachedSet) {
  CAccessSysData_MacrosTable access;
  CSQLDataSet* raw = nullptr;
  ASSERT_EQ(access.GetDataSet_MacroPath(L"$层高", raw), 1);
  // The set comes back through a raw pointer reference and belongs to the caller, who has to
  // delete it.
  std::unique_ptr<CSQLDataSet> set(raw);
  ASSERT_NE(dynamic_cast<CSysMacrosTable*>(set.get()), nullptr);
  ASSERT_EQ(set->GetRowCount(), 1);
  // Data set rows count from 1. The edit is written by the set's own DoSqlUpdate, without the
  // accessor, which works only because the set is tied to its table.
  set->SetAsString(Macro::description, 1, L"edited");
  EXPECT_TRUE(set->DoSqlUpdate());
  EXPECT_EQ(RawScalar(SysDataPath(), "select description from macros"), "edited");

  // An unknown key is no failure: the answer is 1 with a set of zero rows. Callers must look at
  // the row count, not just the result. The previous set stays owned until the reset below.
  ASSERT_EQ(access.GetDataSet_MacroPath(L"none", raw), 1);
  set.reset(raw);
  EXPECT_EQ(set->GetRowCount(), 0);

  set.reset(access.GetDataSet());
  ASSERT_NE(set, nullptr);
  // Here the accessor, not the set, carries the change to the database: the deletion reaches the
  // table through SaveDataSet.
  set->DeleteRow(1);
  EXPECT_EQ(access.SaveDataSet(set.get()), 1);
  EXPECT_EQ(RawScalar(SysDataPath(), "select count(*) from macros"), "0");
}

TEST_F(Macros, WithoutTheSystemDatabase) {
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_SysData));
  CAccessSysData_MacrosTable access;
  CString content = L"unchanged";
  EXPECT_EQ(access.GetMacroContent(L"$层高", content), 0);
  EXPECT_EQ(content, L"unchanged");
  CSQLDataSet* set = nullptr;
  EXPECT_EQ(access.GetDataSet_MacroPath(L"$层高", set), 0);
  EXPECT_EQ(set, nullptr);
  EXPECT_EQ(access.SetMacroContent(L"$层高", L"1"), 0);
  EXPECT_EQ(access.GetDataSet(), nullptr);
  // Built by hand, with its fields declared by InitFieldStr, because the accessor can supply no
  // set here. Saving answers 0 even though the set has no rows to write.
  CSysMacrosTable unsaved;
  unsaved.InitFieldStr();
  EXPECT_EQ(access.SaveDataSet(&unsaved), 0);
}

TEST_F(Macros, NamedRulesAreReadWhole) {
  // The doubled backslashes are C++ escapes; the stored pattern is ^\d+$. It must come back
  // character for character, and the last column must be readable as the integer 2.
  CreateTable<CSysRegInfoTable>(Kind::DB_SysData, {{L"1", L"整数", L"^\\d+$", L"(^\\d+$)", L"2"}});
  CAccessSysData_RegInfoTable access;
  const std::unique_ptr<NDataModelDataSet> set(access.GetDataSet());
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->GetRowCount(), 1);
  EXPECT_EQ(set->GetAsString(CSysRegInfoTable::CFieldInfo::RegInfo, 1), L"^\\d+$");
  EXPECT_EQ(set->GetAsInteger(CSysRegInfoTable::CFieldInfo::Type_Idx, 1), 2);
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_SysData));
  EXPECT_EQ(CAccessSysData_RegInfoTable().GetDataSet(), nullptr);
}

class SpecialVariables : public testsupport::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // Items are separated by ";" and the value from its name by "|". Type 103 has a row with an
    // empty text, unlike a type that has no row at all.
    CreateTable<CSysSpecialVariableTable>(Kind::DB_SysData,
                                          {{L"101", L"10|A;20|B"},
                                           {L"102", L"1|one;plain;2|x|y;;3|three"},
                                           {L"103", L""}});
  }
};

TEST_F(SpecialVariables, ValueNamePairsOfAType) {
  // For 102, "plain" has one part, "2|x|y" has three and the item between ";;" is empty, so only
  // 1|one and 3|three remain. 103 (empty text) and 999 (no row) both give empty lists.
  const struct {
    int comtype;
    std::vector<CString> values;
    std::vector<CString> names;
  } cases[] = {
      {101, {L"10", L"20"}, {L"A", L"B"}},
      {102, {L"1", L"3"}, {L"one", L"three"}},  // items without two parts are skipped
      {103, {}, {}},
      {999, {}, {}},
  };
  CAccessSysData_SpecialVariableTable access;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comtype);
    CStringArray values;
    access.GetVariables(c.comtype, values);
    // Asserted rather than expected, because the loop below indexes by the expected size and would
    // run past a shorter array.
    ASSERT_EQ(values.GetSize(), static_cast<INT_PTR>(c.values.size()));
    for (std::size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(values[static_cast<INT_PTR>(i)], c.values[i]);
    const std::unique_ptr<NDataModelDataSet> set(access.GetVariableDataSet(c.comtype));
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->GetRowCount(), static_cast<int>(c.names.size()));
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      // The expected vectors count from 0 and the set's rows from 1, hence the + 1.
      EXPECT_EQ(set->GetAsString(CNameValue_Com::name, static_cast<int>(i) + 1), c.names[i]);
      EXPECT_EQ(set->GetAsString(CNameValue_Com::value, static_cast<int>(i) + 1), c.values[i]);
    }
  }
  // The overload without an array returns the stored text unsplit.
  EXPECT_EQ(access.GetVariables(101), L"10|A;20|B");
  EXPECT_EQ(access.GetVariables(999), L"");
}

TEST_F(SpecialVariables, ValuesAreAppended) {
  CAccessSysData_SpecialVariableTable access;
  CStringArray values;
  access.GetVariables(101, values);
  access.GetVariables(101, values);
  // Two calls give 10, 20, 10, 20: the array is not cleared first, so a caller reusing one must
  // empty it.
  ASSERT_EQ(values.GetSize(), 4);
  EXPECT_EQ(values[2], L"10");
  EXPECT_EQ(values[3], L"20");
}

TEST_F(SpecialVariables, WithoutTheSystemDatabase) {
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_SysData));
  CAccessSysData_SpecialVariableTable access;
  EXPECT_EQ(access.GetVariables(101), L"");
  EXPECT_EQ(access.GetDataSet(), nullptr);
  // Unlike GetDataSet, this call still yields a set, with its two fields and no rows, so its
  // callers see the same shape as for an unknown type.
  const std::unique_ptr<NDataModelDataSet> set(access.GetVariableDataSet(101));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->GetFieldCount(), 2);
  EXPECT_EQ(set->GetRowCount(), 0);
}

TEST_F(SpecialVariables, StatementsPrepare) {
  // The fixture creates only the special variable table. SQL that names an absent table cannot be
  // prepared, so the other two are added, without rows.
  CreateTable<CSysMacrosTable>(Kind::DB_SysData);
  CreateTable<CSysRegInfoTable>(Kind::DB_SysData);
  testsupport::ExpectStatementsPrepare<CAccessSysData_MacrosTable>(Kind::DB_SysData);
  testsupport::ExpectStatementsPrepare<CAccessSysData_RegInfoTable>(Kind::DB_SysData);
  testsupport::ExpectStatementsPrepare<CAccessSysData_SpecialVariableTable>(Kind::DB_SysData);
  // The comparison is exact: the leading blank and the closing semicolon belong to the text.
  EXPECT_EQ(CAccessSysData_MacrosTable::GetSql(1), L" select content from macros where key_ch = ?;");
  EXPECT_EQ(CAccessSysData_SpecialVariableTable::GetSql(1), L" select variables from specialvariable where comtype = ?;");
}

}  // namespace
