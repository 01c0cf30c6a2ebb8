/*
 * Checks reading and writing the floor table, both through CAccessProject_FloorTable and through
 * the static CProjectFloorOpr calls. Each test fills the table with a few rows, asks single
 * values, ordered lists or name-based checks, and then looks at what a missing floor or table does
 * to the result and to the caller's variable. Those outcomes differ between the forms of a call,
 * so the output variables are seeded with recognisable values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AccessProject_FloorTable.h"
#include "ConnectManager.h"
#include "FloorsFixture.h"
#include "StatementCheck.h"
#include "ktcommon.h"

namespace {

using floortest::Row;
using Kind = CKtDataBase;
using Field = CProject_FloorTable::CFieldInfo;

class FloorTable : public floortest::FloorsFixture {
 protected:
  // Creates the floor table with the given rows. Tests that leave it out run without the table.
  void Floors(const testsupport::Rows& rows) { CreateTable<CProject_FloorTable>(Kind::DB_Project, rows); }
};

TEST_F(FloorTable, StatementsPrepareAndOnlyThreeArePublishedByNumber) {
  // The table is empty but must exist, or the statements could not be prepared.
  Floors({});
  // The update's "%s" takes a column name.
  testsupport::ExpectStatementsPrepare<CAccessProject_FloorTable>(Kind::DB_Project, [](int n, const std::wstring& sql) {
    // A placeholder for a column name cannot be bound, so this one statement is filled with a real
    // column before it is prepared. The others are used as they are.
    if (n != CAccessProject_FloorTable::kSetColValue) return sql;
    std::wstring filled;
    ktcommon::format(filled, sql, Field::bz);
    return filled;
  });
  // Numbers outside 1 to 3 give an empty text instead of failing.
  EXPECT_FALSE(CAccessProject_FloorTable::GetSql(1).empty());
  EXPECT_FALSE(CAccessProject_FloorTable::GetSql(3).empty());
  EXPECT_TRUE(CAccessProject_FloorTable::GetSql(0).empty());
  EXPECT_TRUE(CAccessProject_FloorTable::GetSql(4).empty());
  EXPECT_TRUE(CAccessProject_FloorTable::GetSql(-1).empty());
  EXPECT_FALSE(CAccessProject_FloorTable::SQLInfo::m_selectLCMC_SQL().empty());
}

TEST_F(FloorTable, ElevationAndStoreyHeightInEveryForm) {
  Floors({Row<CProject_FloorTable>({{L"id", L"1"}, {L"lcmc", L"1"}, {L"ldmbg", L"-450"}, {L"cg", L"3000"}}),
          Row<CProject_FloorTable>({{L"id", L"4"}, {L"lcmc", L"2"}, {L"ldmbg", L"3600"}, {L"cs", L"3"}})});
  // Starts at a value that is not stored, so a call that succeeds without writing would show.
  int elevation = 7;
  EXPECT_EQ(CProjectFloorOpr::GetFloorLDMBG(4, elevation), 1);
  EXPECT_EQ(elevation, 3600);
  double asDouble = 7.0;
  EXPECT_EQ(CProjectFloorOpr::GetFloorLDMBG(4, asDouble), 1);
  EXPECT_EQ(asDouble, 3600.0);
  CString asText;
  EXPECT_EQ(CProjectFloorOpr::GetFloorLDMBG(4, asText), 1);
  EXPECT_EQ(asText, L"3600");

  // A missing floor: the int is untouched, the other forms are written.
  EXPECT_EQ(CProjectFloorOpr::GetFloorLDMBG(9, elevation), 0);
  EXPECT_EQ(elevation, 3600);
  EXPECT_EQ(CProjectFloorOpr::GetFloorLDMBG(9, asDouble), 0);
  EXPECT_EQ(asDouble, 0.0);
  EXPECT_EQ(CProjectFloorOpr::GetFloorLDMBG(9, asText), 0);
  EXPECT_EQ(asText, L"0");

  int height = 0;
  EXPECT_EQ(CProjectFloorOpr::GetFloorCg(1, height), 1);
  EXPECT_EQ(height, 3000);
  CString heightText;
  EXPECT_EQ(CProjectFloorOpr::GetFloorCg(1, heightText), 1);
  EXPECT_EQ(heightText, L"3000");
  EXPECT_EQ(CProjectFloorOpr::GetFloorCg(9, heightText), 1) << "the text form answers 1 for a missing floor";
  EXPECT_EQ(heightText, L"0");

  EXPECT_EQ(CProjectFloorOpr::GetFloorCs(4), 3);
  EXPECT_EQ(CProjectFloorOpr::GetFloorCs(9), 0);
  // Takes the elevation of floor 1, here -450.
  EXPECT_EQ(CProjectFloorOpr::GetSnbg(), -450.0);
}

TEST_F(FloorTable, SnbgWithoutFloorOneIsZero) {
  // The row is named "1" but has id 2, so a lookup by id finds no floor 1.
  Floors({Floor(2, 1, L"1")});
  EXPECT_EQ(CProjectFloorOpr::GetSnbg(), 0.0);
}

TEST_F(FloorTable, SingleFieldsReadAndWriteByIdAndBindTheirValues) {
  Floors({Row<CProject_FloorTable>(
      {{L"id", L"3"}, {L"showid", L"5"}, {L"lcmc", L"2~5"}, {L"filename", L"2~5.dwg"}, {L"bh", L"12"}})});
  CAccessProject_FloorTable access;
  int showId = 0;
  EXPECT_EQ(access.GetFloorShowID(3, showId), 1);
  EXPECT_EQ(showId, 5);
  CString text;
  EXPECT_EQ(CProjectFloorOpr::GetFloorLCMC(3, text), 1);
  EXPECT_EQ(text, L"2~5");
  EXPECT_EQ(CProjectFloorOpr::GetFloorDwgName(3, text), 1);
  EXPECT_EQ(text, L"2~5.dwg");
  int bh = 0;
  EXPECT_EQ(CProjectFloorOpr::GetFloorBh(3, bh), 1);
  EXPECT_EQ(bh, 12);

  // The quote and the second statement must come back as plain text. If the value were pasted into
  // the SQL, the update would break or drop the table.
  CProjectFloorOpr::SetZtjzmj(3, L"12'; drop table floor;--");
  CProjectFloorOpr::SetYtjzmj(3, L"面积");
  EXPECT_EQ(CProjectFloorOpr::GetZtjzmj(3, text), 1);
  EXPECT_EQ(text, L"12'; drop table floor;--");
  EXPECT_EQ(CProjectFloorOpr::GetYtjzmj(3, text), 1);
  EXPECT_EQ(text, L"面积");

  // A missing floor must leave the caller's text as it was.
  text = L"kept";
  EXPECT_EQ(CProjectFloorOpr::GetZtjzmj(8, text), 0);
  EXPECT_EQ(CProjectFloorOpr::GetFloorLCMC(8, text), 0);
  EXPECT_EQ(text, L"kept");
}

TEST_F(FloorTable, UnderBaseFloorByLeadingNumber) {
  struct Case {
    const wchar_t* name;
    // The number at the start of the name decides, and up to 1 counts as under the base floor.
    // "1.5" is above 1, and "2~5" reads as 2. A name without digits counts too, but an empty one
    // does not.
    int expected;
  } const cases[] = {{L"1", 1}, {L"0", 1}, {L"-1", 1}, {L"屋面", 1}, {L"1.5", 0}, {L"2", 0}, {L"2~5", 0}, {L"", 0}};
  testsupport::Rows rows;
  int id = 0;
  for (const Case& c : cases) {
    ++id;
    rows.push_back(Floor(id, id, c.name));
  }
  Floors(rows);
  // Ids were given by position, so the second loop counts again from 1 in the same order.
  id = 1;
  for (const Case& c : cases) {
    EXPECT_EQ(CProjectFloorOpr::IsUnderBaseFloor(id++), c.expected) << CString(c.name).ToUtf8();
  }
  EXPECT_EQ(CProjectFloorOpr::IsUnderBaseFloor(99), 0);
}

TEST_F(FloorTable, BasementsAreAppendedBehindWhatTheCallerHas) {
  // Only the names that start with a negative number are basements: "-2" and the run "-1~-1".
  // "2/3" and a lone "~" must not be taken for one.
  Floors({Floor(1, 1, L"-2"), Floor(2, 2, L"-1~-1"), Floor(3, 3, L"1"), Floor(4, 4, L"2/3"), Floor(5, 5, L"~")});
  CUIntArray ids;
  ids.Add(77);
  EXPECT_EQ(CProjectFloorOpr::GetUnderFloors(ids), 1);
  ASSERT_EQ(ids.GetSize(), 3);
  EXPECT_EQ(ids[0], 77u);
  EXPECT_EQ(ids[1], 1u);
  EXPECT_EQ(ids[2], 2u);
  EXPECT_EQ(CProjectFloorOpr::HasDxs(), 1);
}

TEST_F(FloorTable, WithoutBasementsOrFloorsNothingIsAdded) {
  Floors({Floor(1, 1, L"1"), Floor(2, 2, L"2~5")});
  CUIntArray ids;
  // Finding no basement is a success with nothing added. A table that cannot be read gives 0
  // instead, as the second half shows.
  EXPECT_EQ(CProjectFloorOpr::GetUnderFloors(ids), 1);
  EXPECT_EQ(ids.GetSize(), 0);
  EXPECT_EQ(CProjectFloorOpr::HasDxs(), 0);

  // A table that cannot be read fails cleanly: the array stays as it was.
  Exec(Kind::DB_Project, L"drop table floor");
  ids.Add(5);
  EXPECT_EQ(CProjectFloorOpr::GetUnderFloors(ids), 0);
  ASSERT_EQ(ids.GetSize(), 1);
  EXPECT_EQ(CProjectFloorOpr::HasDxs(), 0);
}

TEST_F(FloorTable, BaseAndBasementChecks) {
  Floors({Floor(1, 1, L"0"), Floor(2, 2, L"1")});
  CAccessProject_FloorTable access;
  EXPECT_EQ(access.CheckBaseFloor(), 1);
  EXPECT_EQ(access.CheckUnderBaseFloor(), 0);

  Exec(Kind::DB_Project, L"update floor set lcmc='-1' where id=1");
  EXPECT_EQ(access.CheckUnderBaseFloor(), 1);
  // A floor "-1" satisfies both checks, even though no floor is named "0" any more.
  EXPECT_EQ(access.CheckBaseFloor(), 1);

  Exec(Kind::DB_Project, L"update floor set lcmc='00' where id=1");
  EXPECT_EQ(access.CheckBaseFloor(), 0) << "only the name \"0\" itself is a base floor";
}

TEST_F(FloorTable, TopFloorIsTheLargestShowId) {
  Floors({});
  CAccessProject_FloorTable access;
  // No row can outrank the id in an empty table, so even an unknown id counts as the top.
  EXPECT_EQ(access.IsTopFloor(42), 1) << "an empty table";

  // Ids and insertion order disagree with showid: the largest id, 7, has the smallest showid, so
  // only a comparison by showid finds floor 5.
  Exec(Kind::DB_Project, L"insert into floor(id, showid, lcmc) values (7, 1, '1'), (5, 3, '3'), (6, 2, '2')");
  EXPECT_EQ(access.IsTopFloor(5), 1);
  EXPECT_EQ(access.IsTopFloor(6), 0);
  EXPECT_EQ(access.IsTopFloor(7), 0);
}

TEST_F(FloorTable, OrderedReadsFollowShowId) {
  Floors({Floor(1, 3, L"3"), Floor(2, 1, L"-1"), Floor(3, 2, L"1")});
  CAccessProject_FloorTable access;
  // The data set belongs to the caller, who has to free it.
  std::unique_ptr<NDataModelDataSet> sorted(CProjectFloorOpr::GetSortDataSet());
  ASSERT_NE(sorted, nullptr);
  ASSERT_EQ(sorted->GetRowCount(), 3);
  EXPECT_EQ(sorted->GetAsInteger(Field::id, 1), 2);
  EXPECT_EQ(sorted->GetAsInteger(Field::id, 3), 1);

  CUIntArray ids;
  CStringArray names;
  names.Add(L"before");
  EXPECT_EQ(access.GetFloorInfo_FloorID_LCMC(ids, names), 1);
  ASSERT_EQ(ids.GetSize(), 3);
  EXPECT_EQ(ids[0], 2u);
  // The names are appended behind the existing entry, so they sit one place further than the
  // matching ids: names[1] goes with ids[0].
  ASSERT_EQ(names.GetSize(), 4);
  EXPECT_EQ(names[0], L"before");
  EXPECT_EQ(names[1], L"-1");

  int maxId = -1;
  EXPECT_EQ(access.GetMaxFloorID(maxId), 1);
  EXPECT_EQ(maxId, 3);
  int count = 0;
  EXPECT_EQ(CProjectFloorOpr::GetRowCount(count), 1);
  EXPECT_EQ(count, 3);

  // Loads one floor as an editable set; the change reaches the table only through SaveDataSet.
  std::unique_ptr<CProject_FloorTable> one(access.GetFloorID_DataSet(3));
  ASSERT_NE(one, nullptr);
  ASSERT_EQ(one->GetRowCount(), 1);
  one->SetAsString(Field::lcmc, 1, L"1F");
  EXPECT_EQ(access.SaveDataSet(one.get()), 1);
  EXPECT_EQ(Committed("select lcmc from floor where id=3"), "1F");
}

TEST_F(FloorTable, MissingTableGivesNothingAndCreatesNothing) {
  CAccessProject_FloorTable access;
  int value = 5;
  CString text = L"kept";
  EXPECT_EQ(access.GetFloorCg(1, value), 0);
  EXPECT_EQ(access.GetFloorLCMC(1, text), 0);
  EXPECT_EQ(access.GetFloorCS(1, value), 0);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(text, L"kept");
  EXPECT_EQ(access.GetSortDataSet(), nullptr);
  EXPECT_EQ(access.GetDataSet(), nullptr);
  // A missing table gives 0 here, unlike an empty one, which gives 1.
  EXPECT_EQ(access.IsTopFloor(1), 0);
  // Failed reads must not create the table as a side effect.
  EXPECT_EQ(Committed("select count(*) from sqlite_master where name='floor'"), "0");
}

TEST_F(FloorTable, AllFloorDrawingIsComparedWholeWhateverTheCaseOrSeparator) {
  const CString folder = CConnectManager::Instance()->GetFileDir(Kind::DB_Project);
  CString windowsFolder = folder;
  // Turns the folder's own separators round too, so both parts of the path are compared in the
  // other form.
  windowsFolder.Replace(L'/', L'\\');
  CAccessProject_FloorTable access;
  struct Case {
    CString path;
    int expected;
  } const cases[] = {
      {folder + L"\\ALLFLOOR.DWG", 1},
      {folder + L"/allfloor.dwg", 1},
      {windowsFolder + L"\\AllFloor.Dwg", 1},
      {folder + L"/ALLFLOOR.DWG.bak", 0},
      {folder + L"/1.dwg", 0},
      {folder + L"/sub/ALLFLOOR.DWG", 0},
      {L"ALLFLOOR.DWG", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(access.CheckIsAllFloorDWG(c.path), c.expected) << c.path.ToUtf8();

  // Without a project database only the bare name in the root compares equal.
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_Project));
  // Uses a new object after the connection is closed. The folder part is then empty, which leaves
  // "/allfloor.dwg" as the path that matches.
  CAccessProject_FloorTable unconnected;
  EXPECT_EQ(unconnected.CheckIsAllFloorDWG(L"/allfloor.dwg"), 1);
  EXPECT_EQ(unconnected.CheckIsAllFloorDWG(folder + L"/ALLFLOOR.DWG"), 0);
}

}  // namespace
