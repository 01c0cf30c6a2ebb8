/*
 * Tests reading and saving the chapter and ration tables of a quota database through their
 * accessor classes. The fixture creates both tables in de.db, and the tests compare what the
 * accessors return with the rows seeded there, mostly by id. Cursors handed out by the accessors
 * go to IdsOf, which reads them to the end and deletes them, so one pointer variable can serve
 * several queries in turn. The last test disconnects the database to see how the same calls fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AccessDEData_ChapterTable.h"
#include "AccessDEData_RationTable.h"
#include "ConnectManager.h"
#include "KTSQLTableCtrl.h"
#include "ProjectFixture.h"
#include "StatementCheck.h"

namespace {

using Kind = CKtDataBase;
using Ration = CDERationTable::CFieldInfo;

// The ids a cursor yields, in its order; the cursor is deleted here.
std::vector<int> IdsOf(CKTSQLTableCtrl* raw) {
  // Ownership is taken before the first read, so the cursor is deleted however the function ends.
  // A null cursor gives an empty list.
  std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  std::vector<int> ids;
  // The cursor starts in front of its first row, so it has to be advanced once before anything is
  // read.
  while (cursor && cursor->TableNextRow()) {
    // Declared inside the loop, so a read that writes nothing shows up as 0 and not as the id of
    // the row before.
    int id = 0;
    cursor->GetAsInterger(Ration::id, id);
    ids.push_back(id);
  }
  return ids;
}

// The six rations are chosen to be confused with each other: 1 and 5 share the number 1-1, which
// 1-10 merely begins with; the names of 2 and 3 differ only in a_b against axb; the number of 6
// contains quotes. Each chapter has two rations. Changing a row changes the expected ids of
// several tests.
class QuotaLibrary : public testsupport::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    ConnectNew(Kind::DB_DEData, L"de.db");
    // Without a key the table keeps its rows in the order written.
    ASSERT_TRUE(Connection(Kind::DB_DEData)
                    ->ExecuteSQL(L"create table chapter(px integer, chapter text, chaptername text);"
                                 L"insert into chapter values(3,'A3','third'),(1,'A1','first'),(2,'A2','second')"));
    // Texts with the characters a LIKE pattern gives a meaning to.
    CreateTable<CDERationTable>(Kind::DB_DEData, {{L"1", L"1-1", L"混凝土 50%", L"0", L"m3", L"A1"},
                                                  {L"2", L"1-10", L"a_b", L"0", L"m3", L"A1"},
                                                  {L"3", L"1-2", L"axb", L"0", L"m2", L"A2"},
                                                  {L"4", L"2\\1", L"c\\d", L"1", L"t", L"A2"},
                                                  {L"5", L"1-1", L"again", L"0", L"m3", L"A3"},
                                                  {L"6", L"x' or '1'='1", L"quote", L"0", L"", L"A3"}});
  }
};

// Valid statement numbers are 1 to 4; 0 and 5, just outside, must give an empty text. The named
// constant and the named statement are tied to numbers 2 and 4, so renumbering the statements
// fails here.
TEST_F(QuotaLibrary, StatementsPrepareAndOnlyTheListedNumbersArePublished) {
  testsupport::ExpectStatementsPrepare<CAccessDEData_ChapterTable>(Kind::DB_DEData);
  testsupport::ExpectStatementsPrepare<CAccessDEData_RationTable>(Kind::DB_DEData);
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(CAccessDEData_RationTable::GetSQL(n).empty()) << n;
  EXPECT_TRUE(CAccessDEData_RationTable::GetSQL(0).empty());
  EXPECT_TRUE(CAccessDEData_RationTable::GetSQL(5).empty());
  EXPECT_EQ(CAccessDEData_RationTable::SQLInfo::m_iSelectAllInfo_nameOrdenum, 2);
  EXPECT_EQ(CAccessDEData_RationTable::SQLInfo::m_strSelectAllInfo_id(), CAccessDEData_RationTable::GetSQL(4));
}

// The chapters are stored as 3, 1, 2, so row r holds position r only if the read sorts them. Rows
// are counted from 1.
TEST_F(QuotaLibrary, ChaptersComeInAscendingPositionWhateverTheStoredOrder) {
  std::unique_ptr<CDEChapterTable> chapters(CAccessDEData_ChapterTable().GetDataSet());
  ASSERT_NE(chapters, nullptr);
  ASSERT_EQ(chapters->GetRowCount(), 3);
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(chapters->GetAsInteger(CDEChapterTable::CFieldInfo::px, row), row);
  EXPECT_EQ(chapters->GetAsString(CDEChapterTable::CFieldInfo::chaptername, 1), L"first");

  // The set is attached: the host's edit goes back.
  chapters->SetAsString(CDEChapterTable::CFieldInfo::chaptername, 2, L"renamed");
  EXPECT_EQ(CAccessDEData_ChapterTable().SaveDataSet(chapters.get()), 1);
  // Here the rows come back as stored, not sorted. Row 2 of the sorted set is the chapter stored
  // third, so the new name in third place shows that the save found its row by content and not by
  // row number.
  EXPECT_EQ(testsupport::RawScalar(Folder().File(L"de.db"), "select group_concat(chaptername) from chapter"),
            "third,first,renamed");
}

TEST_F(QuotaLibrary, RationsByNumberChapterAndId) {
  CKTSQLTableCtrl* cursor = nullptr;
  // The explicit CString picks the overload for a single number; another one takes a list.
  ASSERT_EQ(CAccessDEData_RationTable().GetTableCtrl_DeNumber(CString(L"1-1"), cursor), 1);
  EXPECT_EQ(IdsOf(cursor), (std::vector<int>{1, 5}));
  ASSERT_EQ(CAccessDEData_RationTable().GetTableCtrl_Chapter(L"A2", cursor), 1);
  EXPECT_EQ(IdsOf(cursor), (std::vector<int>{3, 4}));
  ASSERT_EQ(CAccessDEData_RationTable().GetTableCtrl_ID(6, cursor), 1);
  EXPECT_EQ(IdsOf(cursor), (std::vector<int>{6}));
  ASSERT_EQ(CAccessDEData_RationTable().GetAllRow_TableCtrl(cursor), 1);
  EXPECT_EQ(IdsOf(cursor).size(), 6u);

  std::unique_ptr<CDERationTable> all(CAccessDEData_RationTable().GetDataSet());
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->GetRowCount(), 6);
  EXPECT_EQ(all->GetAsString(Ration::denumber, 4), L"2\\1");
}

// Rations 1 and 5 both have the number 1-1, and 5 is what remains in id. For 9-9 the result is
// still 1, so it says that the query ran and not that a row was found. A caller has to preset id
// with a value no row uses, as -7 here, to notice a missing number.
TEST_F(QuotaLibrary, TheIdOfANumberIsTheLastRowReadAndAMissingNumberLeavesTheIdAlone) {
  int id = -7;
  EXPECT_EQ(CAccessDEData_RationTable().GetID_DeNumber(L"1-1", id), 1);
  EXPECT_EQ(id, 5);
  id = -7;
  EXPECT_EQ(CAccessDEData_RationTable().GetID_DeNumber(L"9-9", id), 1);
  EXPECT_EQ(id, -7);
}

// A search finds the text anywhere in the name or the number, and the text
// is taken literally: '%', '_' and '\' match only themselves.
TEST_F(QuotaLibrary, ASearchTakesTheTextLiterally) {
  const struct {
    const wchar_t* text;
    std::vector<int> ids;
  } cases[] = {
      {L"%", {1}},                            // not every row
      {L"_", {2}},                            // not every row with a character there
      {L"a_b", {2}},                          // not "axb"
      {L"\\", {4}},                           // the escape character itself
      {L"c\\d", {4}},        {L"凝土", {1}},  // inside the name
      {L"-1", {1, 2, 5}},                     // inside the number, not only at its start
      {L"' or '1'='1", {6}},                  // a quote is a character like any other
      {L"nothing", {}},
  };
  for (const auto& c : cases) {
    CKTSQLTableCtrl* cursor = nullptr;
    // A search without a match also returns 1; only the list of ids is empty.
    ASSERT_EQ(CAccessDEData_RationTable().SreachName_DeNum_TableCtrl(c.text, cursor), 1);
    EXPECT_EQ(IdsOf(cursor), c.ids) << CString(c.text).ToUtf8();
  }
}

// The text 1- begins four of the stored numbers but equals none, so it adds no row. The number
// with quotes must find ration 6 alone; if its quotes ended the literal, its own "or" would become
// part of the condition.
TEST_F(QuotaLibrary, AListOfNumbersComparesEachAsOneWholeValue) {
  CStringArray numbers;
  numbers.Add(L"1-1");
  numbers.Add(L"x' or '1'='1");
  numbers.Add(L"1-");
  CKTSQLTableCtrl* cursor = nullptr;
  ASSERT_EQ(CAccessDEData_RationTable().GetTableCtrl_DeNumber(numbers, cursor), 1);
  EXPECT_EQ(IdsOf(cursor), (std::vector<int>{1, 5, 6})) << "no 1-10, no 1-2";

  CStringArray none;
  // A marker that is not null and is only compared, not read through. It shows that an empty list
  // sets the cursor to null itself, besides returning 0; a cursor that was null before could not
  // show this.
  cursor = reinterpret_cast<CKTSQLTableCtrl*>(1);
  EXPECT_EQ(CAccessDEData_RationTable().GetTableCtrl_DeNumber(none, cursor), 0);
  EXPECT_EQ(cursor, nullptr);
}

TEST_F(QuotaLibrary, WithoutTheLibraryEveryReadFailsAndEmptySetsStillCome) {
  // Has to succeed, or the reads below would still find an open database and their failures would
  // mean nothing.
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_DEData));
  EXPECT_EQ(CAccessDEData_ChapterTable().GetDataSet(), nullptr);
  EXPECT_EQ(CAccessDEData_RationTable().GetDataSet(), nullptr);
  CKTSQLTableCtrl* cursor = nullptr;
  EXPECT_EQ(CAccessDEData_RationTable().GetTableCtrl_ID(1, cursor), 0);
  EXPECT_EQ(CAccessDEData_RationTable().SreachName_DeNum_TableCtrl(L"1", cursor), 0);
  EXPECT_EQ(cursor, nullptr);
  int id = 3;
  // Without a connection the result is 0, whereas a missing number in an open database gives 1.
  // The id is left alone in both cases.
  EXPECT_EQ(CAccessDEData_RationTable().GetID_DeNumber(L"1-1", id), 0);
  EXPECT_EQ(id, 3);

  std::unique_ptr<CDEChapterTable> chapters(CAccessDEData_ChapterTable().GetEmptyDataSet());
  ASSERT_NE(chapters, nullptr);
  EXPECT_EQ(chapters->GetFieldCount(), 3);
  // An empty set can be made without the database, but saving it returns 0.
  EXPECT_EQ(CAccessDEData_ChapterTable().SaveDataSet(chapters.get()), 0);
  std::unique_ptr<CDERationTable> rations(CAccessDEData_RationTable().GetEmptyDataSet());
  ASSERT_NE(rations, nullptr);
  EXPECT_EQ(rations->GetFieldCount(), 6);
  EXPECT_EQ(rations->GetRowCount(), 0);
}

}  // namespace
