/*
 * Tests the bill library: bills, default quantities, characteristic templates, rule nodes and
 * settings. The tests write rows into a new database, then read them through the access classes,
 * and in places compare with the raw content of the file. Reads that find nothing answer with 0,
 * null or a fixed fallback, and the tests pin down which of these applies and whether output
 * arguments stay untouched. Sets and cursors handed out belong to the caller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AccessProject_ProjectInfoTable.h"
#include "AccessQDData_BillTable.h"
#include "AccessQDData_DefaultQdValueTable.h"
#include "AccessQDData_ProjectCodeTable.h"
#include "AccessQDData_QDAttTable.h"
#include "AccessQDData_RuleIndex_mTable.h"
#include "ConnectManager.h"
#include "KTSQLTableCtrl.h"
#include "KtParmListDataSets.h"
#include "ProjectFixture.h"
#include "StatementCheck.h"

namespace {

using Kind = CKtDataBase;
using Rule = CQDRuleIndex_mTable::CFieldInfo;
using RuleAccess = CAccessQDData_RuleIndex_mTable;

// Copies into a vector so that a whole array, its order included, can be compared in one
// expectation.
std::vector<std::wstring> Texts(const CStringArray& array) {
  std::vector<std::wstring> out;
  for (int i = 0; i < array.GetSize(); ++i) out.push_back(array.GetAt(i).str());
  return out;
}

// "name=value" per row of a name and value set.
std::vector<std::wstring> Pairs(const NDataModelDataSet* set) {
  std::vector<std::wstring> out;
  // A null set gives an empty list, so a failed read shows up as a mismatch and not as a crash.
  // Rows count from 1.
  for (int row = 1; set && row <= set->GetRowCount(); ++row) {
    out.push_back(
        (set->GetAsString(CNameValue_Com::name, row) + L"=" + set->GetAsString(CNameValue_Com::value, row)).str());
  }
  return out;
}

// Connects the library but creates no tables. Tests rely on this when they check a missing table
// or create one with a layout of their own.
class BillLibrary : public testsupport::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    ConnectNew(Kind::DB_QDData, L"qd.db");
  }
  // Queries the database by its file path and not through the access classes, so a fault in those
  // cannot hide in both sides of a comparison.
  std::string Library(const std::string& sql) const { return testsupport::RawScalar(Folder().File(L"qd.db"), sql); }
};

TEST_F(BillLibrary, StatementsPrepare) {
  CreateTable<CQDBillTable>(Kind::DB_QDData);
  CreateTable<CQDDefaultQdValueTable>(Kind::DB_QDData);
  CreateTable<CQDAttTable>(Kind::DB_QDData);
  CreateTable<CQDRuleIndex_mTable>(Kind::DB_QDData);
  CreateTable<CProject_ProjectCodeTable>(Kind::DB_QDData);
  // The checks come after all five tables exist, since a statement cannot be prepared against a
  // table that is missing.
  testsupport::ExpectStatementsPrepare<CAccessQDData_BillTable>(Kind::DB_QDData);
  testsupport::ExpectStatementsPrepare<CAccessQDData_DefaultQdValueTable>(Kind::DB_QDData);
  testsupport::ExpectStatementsPrepare<CAccessQDData_QDAttTable>(Kind::DB_QDData);
  testsupport::ExpectStatementsPrepare<RuleAccess>(Kind::DB_QDData);
  testsupport::ExpectStatementsPrepare<CAccessQDData_ProjectCodeTable>(Kind::DB_QDData);
  EXPECT_TRUE(RuleAccess::GetSQL(0).empty()) << "the ordered select is not published";
  EXPECT_TRUE(CAccessQDData_DefaultQdValueTable::GetSQL(3).empty());
}

TEST_F(BillLibrary, ABillNameInItsIntegerColumnReadsBackAsStored) {
  CreateTable<CQDBillTable>(Kind::DB_QDData, {{L"1", L"010101001", L"平整场地", L"m2", L"1001", L"0", L"", L"A1"},
                                              {L"2", L"010101002", L"0012", L"m3", L"1001", L"0", L"", L"A1"}});
  std::unique_ptr<CQDBillTable> bills(CAccessQDData_BillTable().GetDataSet());
  ASSERT_NE(bills, nullptr);
  ASSERT_EQ(bills->GetRowCount(), 2);
  EXPECT_EQ(bills->GetAsString(CQDBillTable::CFieldInfo::name, 1), L"平整场地");
  // A text that looks like a number is stored as one by the column: what
  // the database holds is what comes back.
  EXPECT_EQ(bills->GetAsString(CQDBillTable::CFieldInfo::name, 2),
            CString(Library("select name from bill where id=2").c_str()));

  // The cursor comes back through a reference argument and is the caller's to delete, so it is
  // wrapped as soon as the call is known to have succeeded.
  CKTSQLTableCtrl* raw = nullptr;
  ASSERT_EQ(CAccessQDData_BillTable().GetTableCtrl_QDNumber(L"010101001", raw), 1);
  std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  // The cursor starts in front of the first row, so it must be advanced once before any field is
  // read.
  ASSERT_TRUE(cursor->TableNextRow());
  CString name;
  ASSERT_TRUE(cursor->GetAsString(CQDBillTable::CFieldInfo::name, name));
  EXPECT_EQ(name, L"平整场地");
  // One row carries this number, so the second step finds the end.
  EXPECT_FALSE(cursor->TableNextRow());
}

// A call appends the first row of the type to three parallel arrays and does not clear them.
// Asking twice for 101 therefore gives the volume entry twice, and its second row, 模板, does not
// appear.
TEST_F(BillLibrary, DefaultValuesReadTheFirstRowAndAccumulateOnePerCall) {
  CreateTable<CQDDefaultQdValueTable>(Kind::DB_QDData, {{L"1", L"101", L"体积", L"V", L"梁|板"},
                                                        {L"2", L"101", L"模板", L"S", L""},
                                                        {L"3", L"201", L"体积", L"V2", L"柱"}});
  CAccessQDData_DefaultQdValueTable::CDefaultValue value;
  EXPECT_EQ(CAccessQDData_DefaultQdValueTable().GetQdValue(L"101", value), 1);
  EXPECT_EQ(CAccessQDData_DefaultQdValueTable().GetQdValue(L"101", value), 1);
  EXPECT_EQ(Texts(value.calItemNames), (std::vector<std::wstring>{L"体积", L"体积"}));
  EXPECT_EQ(Texts(value.qdValues), (std::vector<std::wstring>{L"V", L"V"}));
  // The sub-item list is kept as one text here; splitting at "|" is left to GetSubCalItemName.
  EXPECT_EQ(Texts(value.subCalItemNames), (std::vector<std::wstring>{L"梁|板", L"梁|板"}));
  // A type without rows returns 0 and adds nothing, so the two earlier entries remain.
  EXPECT_EQ(CAccessQDData_DefaultQdValueTable().GetQdValue(L"999", value), 0);
  EXPECT_EQ(value.calItemNames.GetSize(), 2);
}

// With a row the item's "|" list replaces the array; without one the item is
// appended as its own sub-item.
TEST_F(BillLibrary, SubItemsReplaceTheArrayAndAnItemWithoutARowIsItsOwnSubItem) {
  // The list ends in "|", and the empty piece after it must not become an item.
  CreateTable<CQDDefaultQdValueTable>(Kind::DB_QDData, {{L"1", L"101", L"体积", L"V", L"梁|板|"}});
  CStringArray items;
  items.Add(L"earlier");
  CAccessQDData_DefaultQdValueTable().GetSubCalItemName(L"101", L"体积", items);
  EXPECT_EQ(Texts(items), (std::vector<std::wstring>{L"梁", L"板"}));
  // Type 101 has no row for 模板, so the item itself is appended and the two earlier entries stay.
  CAccessQDData_DefaultQdValueTable().GetSubCalItemName(L"101", L"模板", items);
  EXPECT_EQ(Texts(items), (std::vector<std::wstring>{L"梁", L"板", L"模板"}));
  // Item and type must match together: 体积 exists, but only for 101. The item is appended as the
  // fourth entry.
  CAccessQDData_DefaultQdValueTable().GetSubCalItemName(L"201", L"体积", items);
  EXPECT_EQ(items.GetSize(), 4) << "another type's item has no row";
}

TEST_F(BillLibrary, CharacteristicTemplatesAndTheirPackedForm) {
  CreateTable<CQDAttTable>(Kind::DB_QDData, {{L"1", L"010101001", L"材质", L"C30", L"C25,C30", L"", L"0", L"7"},
                                             {L"2", L"010101002", L"部位", L"", L"", L"", L"1", L"0"}});
  std::unique_ptr<CQDAttTable> all(CAccessQDData_QDAttTable().GetDataSet());
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->GetRowCount(), 2);
  // Edits the set in memory only; the database changes with SaveDataSet, which the raw query then
  // confirms.
  all->SetAsString(CQDAttTable::CFieldInfo::m_parmvalue, 2, L"基础");
  EXPECT_EQ(CAccessQDData_QDAttTable().SaveDataSet(all.get()), 1);
  EXPECT_EQ(Library("select parmvalue from qdatt where id=2"), "基础");

  // The packed form must describe the same fields as the plain set, name by name and type by type,
  // or values stored under one layout could not be read with the other.
  std::unique_ptr<CKT_StorageDataSet> packed(CAccessQDData_QDAttTable::GetEmptyDataSet_Storage());
  ASSERT_NE(packed, nullptr);
  EXPECT_EQ(packed->GetVersionID(), 3);
  // Asserted because the loop uses one index for both sets.
  ASSERT_EQ(packed->GetFieldCount(), all->GetFieldCount());
  for (int f = 0; f < all->GetFieldCount(); ++f) {
    EXPECT_EQ(packed->GetFieldName(f), all->GetFieldName(f)) << f;
    EXPECT_EQ(packed->GetFieldDataType(f), all->GetFieldDataType(f)) << f;
  }
  EXPECT_EQ(packed->GetTableName(), L"qdatt");
  EXPECT_EQ(packed->GetRowCount(), 0);
}

// Adds rule rows built to separate right answers from near misses. Node 1001 has two rows, so
// "first row only" can be tested, and node 1002 has a variable list with malformed entries.
class RuleIndex : public BillLibrary {
 protected:
  void SetUp() override {
    BillLibrary::SetUp();
    // Blanks around the name and the entries 101 and 1012, one being the start of the other, are
    // deliberate: the tests below depend on them.
    CreateTable<CQDRuleIndex_mTable>(
        Kind::DB_QDData, {{L"3", L"1001", L"Q1", L"010101 平整场地 ", L"101|1012", L"m2", L"0", L"1|甲;2|乙;3|丙"},
                          {L"1", L"1002", L"Q2", L"挖土", L"201", L"m3", L"1", L"x;1|2|3;4|丁;"},
                          {L"4", L"1001", L"Q3", L"second row of the node", L"999", L"t", L"0", L""}});
  }
};

// Uses BillLibrary and not RuleIndex because the table must not exist yet. With an integer key the
// rows could come out in id order by themselves, and a select without ordering would pass
// unnoticed. Ids written as 3, 1, 4 must be read as 1, 3, 4, which gives the nodes a, c, d.
TEST_F(BillLibrary, RuleRowsComeInIdOrderWhateverTheStoredOrder) {
  // Without a key the table keeps its rows in the order written.
  ASSERT_TRUE(
      Connection(Kind::DB_QDData)
          ->ExecuteSQL(
              L"create table ruleindex_m(id integer, nodeid text, qdid text, nodename text, comtype text, unit text,"
              L" csxm integer, variables text);"
              L"insert into ruleindex_m(id, nodeid) values(3,'c'),(1,'a'),(4,'d')"));
  std::unique_ptr<CQDRuleIndex_mTable> rules(RuleAccess().GetDataSet());
  ASSERT_NE(rules, nullptr);
  ASSERT_EQ(rules->GetRowCount(), 3);
  EXPECT_EQ(rules->GetAsString(Rule::nodeid, 1), L"a");
  EXPECT_EQ(rules->GetAsString(Rule::nodeid, 2), L"c");
  EXPECT_EQ(rules->GetAsString(Rule::nodeid, 3), L"d");
}

TEST_F(RuleIndex, NodeOfABillIdAndTheNodesBill) {
  EXPECT_EQ(RuleAccess().GetNodeID(L"Q2"), L"1002");
  // An unknown bill id gives a fixed fallback node and not an empty text, so callers cannot detect
  // a miss by testing for emptiness.
  EXPECT_EQ(RuleAccess().GetNodeID(L"Q9"), L"999999999");
  EXPECT_EQ(RuleAccess().GetNodeID(L""), RuleAccess::m_strCusNodeID);

  // The dashes are markers: they show whether a call has written to its output arguments.
  CString qdId = L"-", name = L"-", unit = L"-";
  ASSERT_EQ(RuleAccess().GetQdInfo(L"1001", qdId, name, unit), 1);
  EXPECT_EQ(qdId, L"Q1") << "the node's first row";
  // The stored text is "010101 平整场地 "; the number in front and the blank at the end are both gone.
  EXPECT_EQ(name, L"平整场地");
  EXPECT_EQ(unit, L"m2");
  qdId = L"-";
  EXPECT_EQ(RuleAccess().GetQdInfo(L"7", qdId, name, unit), 0);
  // When no row is found the output keeps what the caller had put there.
  EXPECT_EQ(qdId, L"-");
}

// Only the first blank separates number and name, so the blank inside "挖 土" stays. Blanks around
// the result are removed, and a text with nothing to split is the name as a whole.
TEST_F(RuleIndex, BillNameIsTheTextAfterTheFirstBlank) {
  const struct {
    const wchar_t* nodeName;
    const wchar_t* name;
  } cases[] = {{L"010101 平整场地", L"平整场地"},
               {L"010101  挖 土 ", L"挖 土"},
               {L"  只有名称  ", L"只有名称"},
               {L"无空格", L"无空格"},
               {L"", L""}};
  for (const auto& c : cases) EXPECT_EQ(RuleAccess::GetQdName(c.nodeName), c.name) << CString(c.nodeName).ToUtf8();
}

// The list of node 1001 is "101|1012". A plain substring search would also accept "10", so entries
// have to be compared between the bars.
TEST_F(RuleIndex, ATypeMatchesOnlyAWholeEntryOfTheNodesList) {
  EXPECT_EQ(RuleAccess().IsIn(L"1001", L"101"), 1);
  EXPECT_EQ(RuleAccess().IsIn(L"1001", L"1012"), 1);
  EXPECT_EQ(RuleAccess().IsIn(L"1001", L"10"), 0);
  EXPECT_EQ(RuleAccess().IsIn(L"1001", L"999"), 0) << "only the node's first row counts";
  EXPECT_EQ(RuleAccess().IsIn(L"7", L"101"), 0);
}

// Entries are separated by ";" and hold the value before the name, so "1|甲" becomes 甲=1. In
// "x;1|2|3;4|丁;" the first entry has no bar and the second has two, so both are dropped, and the
// end of the list adds no empty row.
TEST_F(RuleIndex, VariablesAreValueAndNamePairsInOrder) {
  std::unique_ptr<NDataModelDataSet> three(RuleAccess().GetVariableDataSet(L"1001"));
  EXPECT_EQ(Pairs(three.get()), (std::vector<std::wstring>{L"甲=1", L"乙=2", L"丙=3"}));
  std::unique_ptr<NDataModelDataSet> skipped(RuleAccess().GetVariableDataSet(L"1002"));
  EXPECT_EQ(Pairs(skipped.get()), (std::vector<std::wstring>{L"丁=4"})) << "no '|', or two, gives no row";
  // An unknown node gives null and not a set without rows.
  EXPECT_EQ(RuleAccess().GetVariableDataSet(L"7"), nullptr);

  std::unique_ptr<CQDRuleIndex_mTable> rules(RuleAccess().GetDataSet());
  ASSERT_NE(rules, nullptr);
  // This overload searches a set that is already loaded. The result is a set of its own, and the
  // caller still owns the one passed in.
  std::unique_ptr<NDataModelDataSet> held(RuleAccess().GetVariableDataSet(rules.get(), L"1002"));
  EXPECT_EQ(Pairs(held.get()), (std::vector<std::wstring>{L"丁=4"}));
  EXPECT_EQ(RuleAccess().GetVariableDataSet(rules.get(), L"7"), nullptr);
  // A null source set is accepted and gives null.
  EXPECT_EQ(RuleAccess().GetVariableDataSet(nullptr, L"1002"), nullptr);
}

// The steps build on one another: first no table, then a table without the setting, then a series
// of stored values. Their order matters.
TEST_F(BillLibrary, LibrarySettings) {
  // No table: the bill ids are computed, and nothing matches the quota library.
  EXPECT_EQ(CAccessQDData_ProjectCodeTable().GetNeedCalQDID(), 1);
  EXPECT_EQ(CAccessQDData_ProjectCodeTable().CheckNeedXHL_DE(), 0);
  EXPECT_EQ(CAccessQDData_ProjectCodeTable().GetDataSet(), nullptr);

  CreateTable<CProject_ProjectCodeTable>(Kind::DB_QDData, {{L"RelDeku", L"定额库A"}});
  EXPECT_EQ(CAccessQDData_ProjectCodeTable().GetNeedCalQDID(), 1) << "no NeedCalQDID row";
  // The library's RelDeku is compared with the project's DEName, and the two live in different
  // databases.
  CreateTable<CProject_ProjectInfoTable>(Kind::DB_Project,
                                         {{L"1", L"0", L"DEName", L"", L"定额库A", L"0", L"0", L"", L""}});
  EXPECT_EQ(CAccessQDData_ProjectCodeTable().CheckNeedXHL_DE(), 1);
  // One letter in another case is enough to break the match.
  ASSERT_EQ(CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(L"DEName", L"定额库a"), 1);
  EXPECT_EQ(CAccessQDData_ProjectCodeTable().CheckNeedXHL_DE(), 0) << "the case counts";

  // Only the exact text "0" switches the computation off. "00" and " 0" would also be zero as
  // numbers but count as needed, so the comparison is made on text.
  for (const auto& [stored, need] :
       std::vector<std::pair<const wchar_t*, int>>{{L"0", 0}, {L"1", 1}, {L"00", 1}, {L" 0", 1}, {L"", 1}}) {
    // Removes the row of the previous pass. Otherwise several NeedCalQDID rows would pile up and
    // the value read might be an old one.
    ASSERT_TRUE(Connection(Kind::DB_QDData)->ExecuteSQL(L"delete from projectcode where parmname='NeedCalQDID'"));
    testsupport::Rows row{{L"NeedCalQDID", stored}};
    CProject_ProjectCodeTable schema;
    schema.InitFieldStr();
    InsertRows(Kind::DB_QDData, schema, row);
    EXPECT_EQ(CAccessQDData_ProjectCodeTable().GetNeedCalQDID(), need) << CString(stored).ToUtf8();
  }
  std::unique_ptr<CProject_ProjectCodeTable> settings(CAccessQDData_ProjectCodeTable().GetDataSet());
  ASSERT_NE(settings, nullptr);
  // The RelDeku row and the NeedCalQDID row of the last pass.
  EXPECT_EQ(settings->GetRowCount(), 2);
}

TEST_F(BillLibrary, WithoutTheLibraryReadsFailAndEmptySetsStillCome) {
  // Only the library is disconnected. From here the tests fix the answer each read gives without
  // it.
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_QDData));
  EXPECT_EQ(CAccessQDData_BillTable().GetDataSet(), nullptr);
  EXPECT_EQ(RuleAccess().GetDataSet(), nullptr);
  EXPECT_EQ(RuleAccess().GetNodeID(L"Q1"), L"999999999");
  EXPECT_EQ(RuleAccess().IsIn(L"1001", L"101"), 0);
  CAccessQDData_DefaultQdValueTable::CDefaultValue value;
  EXPECT_EQ(CAccessQDData_DefaultQdValueTable().GetQdValue(L"101", value), 0);
  CStringArray items;
  CAccessQDData_DefaultQdValueTable().GetSubCalItemName(L"101", L"体积", items);
  // A missing library is treated like a missing row: the item becomes its own sub-item.
  EXPECT_EQ(Texts(items), (std::vector<std::wstring>{L"体积"}));
  // A marker address that is compared but never followed. Starting from null would not show
  // whether the call had stored null itself.
  CSQLDataSet* set = reinterpret_cast<CSQLDataSet*>(1);
  EXPECT_EQ(CAccessQDData_QDAttTable().GetDataSet_QDNumber(L"1", set), 0);
  EXPECT_EQ(set, reinterpret_cast<CSQLDataSet*>(1)) << "untouched without the library";
  // The same default as for a missing table or row: bill ids are computed.
  EXPECT_EQ(CAccessQDData_ProjectCodeTable().GetNeedCalQDID(), 1);

  // The sets have different types but share a base, so one loop can check them. Each pass takes
  // ownership of its set.
  for (NDataModelDataSet* empty : std::vector<NDataModelDataSet*>{
           CAccessQDData_BillTable().GetEmptyDataSet(), CAccessQDData_DefaultQdValueTable().GetEmptyDataSet(),
           CAccessQDData_QDAttTable().GetEmptyDataSet(), RuleAccess().GetEmptyDataSet()}) {
    std::unique_ptr<NDataModelDataSet> owned(empty);
    ASSERT_NE(owned, nullptr);
    EXPECT_GT(owned->GetFieldCount(), 0);
    EXPECT_EQ(owned->GetRowCount(), 0);
  }
}

}  // namespace
