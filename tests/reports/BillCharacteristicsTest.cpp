/*
 * Checks how the characteristics of a bill item are read, seeded and saved. A read first looks for
 * the item's rows in the project table qdxmatt; if there are none, it copies the templates found
 * in the library table under the first nine characters of the number and stores them. The caller
 * gets a detached copy, edits it and hands it back to SaveQDXMTZDataSet, which updates the values
 * of stored rows and inserts nothing. Project and library are separate databases, so either can be
 * missing by itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AccessProject_QDXMAttTable.h"
#include "AccessQDData_QDAttTable.h"
#include "ConnectManager.h"
#include "ProjectFixture.h"
#include "StatementCheck.h"

namespace {

using Kind = CKtDataBase;
using Field = CProject_QDXMAttTable::CFieldInfo;
using testsupport::RawScalar;

class BillCharacteristics : public testsupport::ProjectFixture {
 protected:
  // The base set-up comes first, then the library is opened as a second database. The project
  // table is left to each test, because the rows already in it decide whether a read seeds.
  void SetUp() override {
    ProjectFixture::SetUp();
    ConnectNew(Kind::DB_QDData, L"qd.db");
    // Templates of the key "010101001": three for it, one for another key.
    CreateTable<CQDAttTable>(Kind::DB_QDData, {{L"1", L"010101001", L"材质", L"C30", L"C25,C30", L"", L"0", L"7"},
                                                {L"2", L"010101001", L"部位", L"", L"", L"", L"1", L"7"},
                                                {L"3", L"010101001", L"厚度", L"100", L"", L"\\d+", L"0", L"7"},
                                                {L"4", L"010101002", L"其他", L"x", L"", L"", L"0", L"7"},
                                                {L"5", L"0101", L"短", L"", L"", L"", L"0", L"7"}});
  }
  void CreateProjectRows(const testsupport::Rows& rows) { CreateTable<CProject_QDXMAttTable>(Kind::DB_Project, rows); }
  std::string Scalar(const std::string& sql) { return RawScalar(ProjectPath(), sql); }
};

TEST_F(BillCharacteristics, StatementsPrepare) {
  CreateProjectRows({});
  testsupport::ExpectStatementsPrepare<CAccessProject_QDXMAttTable>(Kind::DB_Project);
  testsupport::ExpectStatementsPrepare<CAccessQDData_QDAttTable>(Kind::DB_QDData);
  EXPECT_TRUE(CAccessProject_QDXMAttTable::GetSQL(2).empty()) << "only statement 1 is published";
}

TEST_F(BillCharacteristics, AnItemWithoutRowsIsSeededFromTheTemplatesOfItsFirstNineCharacters) {
  // The row of another item sets the largest id to 40, so the three seeded rows have to get 41, 42
  // and 43.
  CreateProjectRows({{L"40", L"999999999999", L"x", L"", L"", L"", L""}});
  // The number has twelve characters; its first nine, "010101001", select templates 1 to 3.
  // Template 4 has another key, and template 5's shorter key "0101" is not taken as a prefix.
  std::unique_ptr<NDataModelDataSet> set(CAccessProject_QDXMAttTable().GetQDXMTZ_Dataset(L"010101001003"));
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->GetRowCount(), 3);
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(set->GetAsInteger(Field::id_Idx, row), 40 + row) << "ids follow the table's largest";
    EXPECT_EQ(set->GetAsString(Field::qdnumber_Idx, row), L"010101001003") << "the whole number, not the key";
  }
  EXPECT_EQ(set->GetAsString(Field::parmdisplayname_Idx, 1), L"材质");
  EXPECT_EQ(set->GetAsString(Field::checkreg_Idx, 3), L"\\d+");
  EXPECT_EQ(set->GetFieldCount(), 7) << "the template's output1 is not copied";
  // No save was called, so the read itself has stored the seeded rows.
  EXPECT_EQ(Scalar("select group_concat(id) from qdxmatt where qdnumber='010101001003' order by id"), "41,42,43");

  // Read again: the stored rows are used, nothing is seeded twice.
  std::unique_ptr<NDataModelDataSet> again(CAccessProject_QDXMAttTable().GetQDXMTZ_Dataset(L"010101001003"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetRowCount(), 3);
  // Three seeded rows and the one of the other item; a second seeding would give 7.
  EXPECT_EQ(Scalar("select count(*) from qdxmatt"), "4");
}

// A seeding write that fails leaves the table as it was; the caller still
// gets the library's characteristics, unsaved.
TEST_F(BillCharacteristics, ASeedingThatCannotBeStoredStillAnswersTheTemplates) {
  CreateProjectRows({{L"40", L"999999999999", L"x", L"", L"", L"", L""}});
  // The trigger refuses each insert, so the read and the template lookup still work and just the
  // storing fails.
  ASSERT_TRUE(Connection(Kind::DB_Project)
                  ->ExecuteSQL(L"create trigger refuse before insert on qdxmatt begin select raise(abort, 'no'); end"));
  std::unique_ptr<NDataModelDataSet> set(CAccessProject_QDXMAttTable().GetQDXMTZ_Dataset(L"010101001003"));
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->GetRowCount(), 3);
  // The ids are given out before the write, so the unsaved rows carry them too.
  EXPECT_EQ(set->GetAsInteger(Field::id_Idx, 1), 41);
  EXPECT_EQ(set->GetAsString(Field::parmdisplayname_Idx, 3), L"厚度");
  EXPECT_EQ(Scalar("select group_concat(id) from qdxmatt"), "40") << "nothing of the seeding was stored";
}

TEST_F(BillCharacteristics, ShortNumbersKeyByTheWholeTextAndUnknownKeysSeedNothing) {
  CreateProjectRows({});
  // With fewer than nine characters the whole number is the key, so "0101" finds template 5.
  std::unique_ptr<NDataModelDataSet> shortNumber(CAccessProject_QDXMAttTable().GetQDXMTZ_Dataset(L"0101"));
  ASSERT_NE(shortNumber, nullptr);
  ASSERT_EQ(shortNumber->GetRowCount(), 1);
  EXPECT_EQ(shortNumber->GetAsString(Field::parmdisplayname_Idx, 1), L"短");
  // No template has this key, so the result is a set without rows and not null.
  std::unique_ptr<NDataModelDataSet> none(CAccessProject_QDXMAttTable().GetQDXMTZ_Dataset(L"0102"));
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->GetRowCount(), 0);
  EXPECT_EQ(Scalar("select count(*) from qdxmatt"), "1");

  // The number asked for next has three templates but no project rows, so an empty result can only
  // come from the closed library.
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_QDData));
  std::unique_ptr<NDataModelDataSet> closed(CAccessProject_QDXMAttTable().GetQDXMTZ_Dataset(L"010101001"));
  ASSERT_NE(closed, nullptr) << "without the library the result is empty";
  EXPECT_EQ(closed->GetRowCount(), 0);
}

TEST_F(BillCharacteristics, StoredRowsComeBackInIdOrder) {
  // Id 9 is put in before id 3, so insertion order would give the wrong sequence.
  CreateProjectRows({{L"9", L"A", L"second", L"2", L"", L"", L""}, {L"3", L"A", L"first", L"1", L"", L"", L""},
                     {L"5", L"B", L"other", L"", L"", L"", L""}});
  std::unique_ptr<NDataModelDataSet> set(CAccessProject_QDXMAttTable().GetQDXMTZ_Dataset(L"A"));
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->GetRowCount(), 2);
  EXPECT_EQ(set->GetAsString(Field::parmdisplayname_Idx, 1), L"first");
  EXPECT_EQ(set->GetAsString(Field::parmdisplayname_Idx, 2), L"second");
}

TEST_F(BillCharacteristics, SavingChangesOnlyTheValuesOfMatchingRows) {
  CreateProjectRows({{L"1", L"A", L"材质", L"C25", L"L", L"R", L"0"}, {L"2", L"A", L"部位", L"", L"", L"", L"1"}});
  std::unique_ptr<NDataModelDataSet> edited(CAccessProject_QDXMAttTable().GetQDXMTZ_Dataset(L"A"));
  ASSERT_NE(edited, nullptr);
  edited->SetAsString(Field::parmvalue_Idx, 1, L"C35");
  // The save takes over the value column alone, so this change has to be dropped: the row ends as
  // C35 with its old list "L".
  edited->SetAsString(Field::listdata_Idx, 1, L"ignored");
  // The extra row has the right number but a display name that no stored row has. Rows are matched
  // by that name, so its value has nowhere to go.
  const int extra = edited->InsertRow(0);
  edited->SetAsString(Field::qdnumber_Idx, extra, L"A");
  edited->SetAsString(Field::parmdisplayname_Idx, extra, L"无此项");
  edited->SetAsString(Field::parmvalue_Idx, extra, L"lost");
  // An edit without a match does not count as a failure.
  EXPECT_EQ(CAccessProject_QDXMAttTable().SaveQDXMTZDataSet(L"A", edited.get()), 1);
  EXPECT_EQ(Scalar("select parmvalue || '/' || listdata from qdxmatt where id=1"), "C35/L");
  EXPECT_EQ(Scalar("select count(*) from qdxmatt"), "2") << "an unmatched edit inserts nothing";
}

// The characteristics handed out are a copy: only the save writes them.
TEST_F(BillCharacteristics, TheResultIsNotAttachedToTheProject) {
  CreateProjectRows({{L"1", L"A", L"材质", L"C25", L"", L"", L""}});
  std::unique_ptr<NDataModelDataSet> edited(CAccessProject_QDXMAttTable().GetQDXMTZ_Dataset(L"A"));
  ASSERT_NE(edited, nullptr);
  edited->SetAsString(Field::parmvalue_Idx, 1, L"C40");
  // The result is a CSQLDataSet underneath and so offers DoSqlUpdate, but without an attached
  // connection that call answers 0 and the stored C25 stays.
  auto* sqlSet = dynamic_cast<CSQLDataSet*>(edited.get());
  ASSERT_NE(sqlSet, nullptr);
  EXPECT_EQ(sqlSet->DoSqlUpdate(), 0);
  EXPECT_EQ(Scalar("select parmvalue from qdxmatt where id=1"), "C25");
  EXPECT_EQ(CAccessProject_QDXMAttTable().SaveQDXMTZDataSet(L"A", edited.get()), 1);
  EXPECT_EQ(Scalar("select parmvalue from qdxmatt where id=1"), "C40");
}

TEST_F(BillCharacteristics, AnEditOfAnotherNumberWritesNothing) {
  CreateProjectRows({{L"1", L"A", L"材质", L"C25", L"", L"", L""}});
  // A plain data set without table or connection will do for the save, as long as it has this
  // table's fields. InitFieldStr runs before the copy so that there are fields to copy.
  NDataModelDataSet edited;
  CProject_QDXMAttTable schema;
  schema.InitFieldStr();
  edited.CopyFieldModel(schema);
  // The "A" row is a valid change of the stored row; the "B" row next to it does not belong to the
  // item being saved.
  for (const wchar_t* number : {L"A", L"B"}) {
    const int row = edited.InsertRow(0);
    edited.SetAsString(Field::qdnumber_Idx, row, number);
    edited.SetAsString(Field::parmdisplayname_Idx, row, L"材质");
    edited.SetAsString(Field::parmvalue_Idx, row, L"C40");
  }
  // One foreign row refuses the whole save, so the valid change to C40 is not written either.
  EXPECT_EQ(CAccessProject_QDXMAttTable().SaveQDXMTZDataSet(L"A", &edited), 0);
  EXPECT_EQ(Scalar("select parmvalue from qdxmatt where id=1"), "C25") << "not even the earlier row's value";
  // The same edits pass here because the save goes through the stored rows of the item, and "none"
  // has none.
  EXPECT_EQ(CAccessProject_QDXMAttTable().SaveQDXMTZDataSet(L"none", &edited), 1) << "no stored rows: nothing to walk";
}

TEST_F(BillCharacteristics, AFailingWriteIsReported) {
  CreateProjectRows({{L"1", L"A", L"材质", L"C25", L"", L"", L""}});
  std::unique_ptr<NDataModelDataSet> edited(CAccessProject_QDXMAttTable().GetQDXMTZ_Dataset(L"A"));
  ASSERT_NE(edited, nullptr);
  edited->SetAsString(Field::parmvalue_Idx, 1, L"C40");
  // The trigger is added after the read and before the save, so that the update is the one step
  // that fails.
  ASSERT_TRUE(Connection(Kind::DB_Project)
                  ->ExecuteSQL(L"create trigger refuse before update on qdxmatt begin select raise(abort, 'no'); end"));
  EXPECT_EQ(CAccessProject_QDXMAttTable().SaveQDXMTZDataSet(L"A", edited.get()), 0);
  EXPECT_EQ(Scalar("select parmvalue from qdxmatt where id=1"), "C25");
}

TEST_F(BillCharacteristics, WithoutConnectionEverythingFailsQuietly) {
  // Releases the manager with both connections, so neither the project nor the library can be
  // reached.
  CConnectManager::Release();
  CAccessProject_QDXMAttTable access;
  EXPECT_EQ(access.GetQDXMTZ_Dataset(L"A"), nullptr);
  EXPECT_EQ(access.GetDataSet(), nullptr);
  // This address is compared and not read through. It gives the argument a known non-null value,
  // so the check after the call can tell whether a failed call changed it.
  CSQLDataSet* untouched = reinterpret_cast<CSQLDataSet*>(&access);
  EXPECT_EQ(access.GetDataSet_QDNumber(L"A", untouched), 0);
  EXPECT_EQ(untouched, reinterpret_cast<CSQLDataSet*>(&access));
  // The null set does no harm here, as the call answers 0 without a connection.
  EXPECT_EQ(access.SaveQDXMTZDataSet(L"A", nullptr), 0);
  EXPECT_EQ(access.DeleteAllRow(), 0);
}

}  // namespace
