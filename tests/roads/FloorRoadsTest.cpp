// The floor roads of a host: a floor list registered, floors added, copied
// and deleted, a new floor list brought into the project; each checked in
// every table that keeps rows per floor, read with plain SQLite.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AccessProject_FloorTable.h"
#include "Project_FloorOperate.h"
#include "Project_RegFloorInfoOpr.h"
#include "RoadsFixture.h"
#include "Sinks.h"

namespace roads {
namespace {

// Tables that keep rows per floor, by their floor column.
const char* const kFloorTables[] = {"floorgjxxinfo", "comfolder", "floorbgmode", "layerinfo", "drawindex", "components"};

// Starts each test from a saved project of four floors with components and rows in every table
// that depends on floors. Ids 1, 3 and 4 are the upper floors "1", "2" and "3~5"; id 2 is the
// basement "-1".
class FloorRoads : public Roads {
 protected:
  void SetUp() override {
    // A fatal failure inside a helper only leaves that helper. The wrapper makes SetUp stop as
    // well, so no later step runs on a half-built project.
    ASSERT_NO_FATAL_FAILURE(Roads::SetUp());
    ASSERT_NO_FATAL_FAILURE(AddAndSave());
    ASSERT_TRUE(AddFloorDependentRows());
    // Both tables hold two rows per floor plus one further set: (4 + 1) x 2 = 10. Later counts
    // follow the same sum.
    ASSERT_EQ(One("select count(*) from floorbgmode") + "|" + One("select count(*) from layerinfo"), "10|10");
  }

  // Every row that refers to the floor, table by table: "table:count|...".
  std::string RowsOfFloor(int floorId) const {
    // The counts are joined into one text so that two floors can be compared in a single check,
    // with the table that differs visible in the failure message.
    std::string out;
    for (const char* table : kFloorTables)
      out += std::string(table) + ":" +
             One(std::string("select count(*) from ") + table + " where floorid = " + std::to_string(floorId)) + "|";
    // floordjmginfo has no floor column; its rows hang on a settings row in floorgjxxinfo. Once a
    // floor's settings are gone this count is 0 whatever floordjmginfo still holds, so a test for
    // leftovers must ask by settings id.
    out += "floordjmginfo:" +
           One("select count(*) from floordjmginfo where floorgjxxid in (select id from floorgjxxinfo where floorid = " +
               std::to_string(floorId) + ")");
    return out;
  }
};

CStringArray Names(std::initializer_list<const wchar_t*> names) {
  CStringArray out;
  for (const wchar_t* name : names) out.Add(name);
  return out;
}

// A vector can be compared and printed by the test macros.
std::vector<unsigned> Ids(const CUIntArray& ids) {
  std::vector<unsigned> out;
  for (INT_PTR i = 0; i < ids.GetSize(); ++i) out.push_back(ids[i]);
  return out;
}

// Registration has a fixed order: Reg_FloorLcmc takes the names and hands out the floor ids,
// Reg_FloorInfo and Reg_SetFloorGJXX_TQD use those ids, and FinishRegFloorInfo writes everything.
TEST_F(FloorRoads, AFloorListIsRegistered) {
  CUIntArray upper, basements;
  {
    CProject_RegFloorInfoOpr registration;
    ASSERT_EQ(registration.Reg_FloorLcmc(Names({L"1", L"2", L"3~5", L"6"}), Names({L"-1", L"-2"}), upper, basements), 1);
    // Stored floors keep their ids; the two appended ones are numbered after the largest stored
    // id, 4. The basement "-2" gets 5 and the upper floor "6" gets 6.
    EXPECT_EQ(Ids(upper), (std::vector<unsigned>{1, 3, 4, 6}));
    EXPECT_EQ(Ids(basements), (std::vector<unsigned>{2, 5}));
    // Nothing is written before the registration finishes.
    EXPECT_EQ(One("select count(*) from floor"), "4");
    // Only floor 1's elevation counts; the 99999 given for the others is replaced. Upwards, floor
    // 3 lies at 0 + 3600 = 3600 and floor 4 at 3600 + 3300 = 6900. Floor 4 stands for three
    // storeys of 3000, so floor 6 lies at 6900 + 9000 = 15900. Downwards a floor's own height is
    // taken off: 0 - 4200 = -4200, then -4200 - 3900 = -8100. An empty grade is not stored as
    // such: floor 2 still reads C35 afterwards.
    for (const auto& [id, height, grade] : std::vector<std::tuple<int, int, const wchar_t*>>{
             {1, 3600, L""}, {2, 4200, L""}, {3, 3300, L""}, {4, 3000, L""}, {5, 3900, L"C40"}, {6, 3000, L"C25"}})
      EXPECT_EQ(registration.Reg_FloorInfo(id, id == 1 ? 0 : 99999, height, grade), 1) << id;
    EXPECT_EQ(registration.Reg_SetFloorGJXX_TQD(3, kColumn, L"C40"), 1);
    EXPECT_EQ(registration.Reg_SetFloorGJXX_TQD(6, kColumn, L"C50"), 0) << "an appended floor has no settings yet";
    ASSERT_EQ(registration.FinishRegFloorInfo(), 1);
  }
  // Elevations worked out from floor 1 and the storey heights; the display
  // order follows them; new floors copy floor 1's row and get a drawing.
  EXPECT_EQ(Rows("select id, showid, lcmc, cs, cg, ldmbg, tqd, filename from floor order by id"),
            (std::vector<Row>{{"1", "0", "1", "1", "3600", "0", "C30", "1.dwg"},
                              {"2", "-4200", "-1", "1", "4200", "-4200", "C35", "-1.dwg"},
                              {"3", "3600", "2", "1", "3300", "3600", "C30", "2.dwg"},
                              {"4", "6900", "3~5", "1", "3000", "6900", "C25", "3~5.dwg"},
                              {"5", "-8100", "-2", "1", "3900", "-8100", "C40", "-2.dwg"},
                              {"6", "15900", "6", "1", "3000", "15900", "C25", "6.dwg"}}));
  // Only appended floors get a file. The stored floors' rows name drawings too, but this project's
  // folder holds none for them.
  EXPECT_EQ(project_.Drawings(), (std::vector<std::string>{"-2.dwg", "6.dwg"}));
  std::ifstream drawing(project_.Folder() / "6.dwg");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(drawing), {}), "template drawing");

  // The new floors carry copies of floor 1's rows, their settings with the
  // grade of their own floor row.
  for (int floor : {5, 6}) EXPECT_EQ(RowsOfFloor(floor), RowsOfFloor(1)) << floor;
  // New settings rows are numbered after the table's largest id.
  EXPECT_EQ(Rows("select id, floorid, comtype, tqd, bhc from floorgjxxinfo where floorid in (5, 6) order by id"),
            (std::vector<Row>{{"403", "5", "300", "C40", "25"},
                              {"404", "5", "100", "C40", "30"},
                              {"405", "6", "300", "C25", "25"},
                              {"406", "6", "100", "C25", "30"}}));
  // The copied rows must point at the new settings ids 403 to 406. Had they kept floor 1's ids 101
  // and 102, the new floors would have no anchorage rows of their own.
  EXPECT_EQ(Rows("select floorgjxxid, mgz, djz from floordjmginfo where floorgjxxid > 402 order by floorgjxxid"),
            (std::vector<Row>{{"403", "35*d", "42*d"}, {"404", "30*d", "36*d"}, {"405", "35*d", "42*d"},
                              {"406", "30*d", "36*d"}}));
  // The grade was set for one component type on floor 3, so only that type's settings row changes
  // and its neighbour 302 keeps C30.
  EXPECT_EQ(One("select tqd from floorgjxxinfo where id = 301"), "C40");
  EXPECT_EQ(One("select tqd from floorgjxxinfo where id = 302"), "C30");
  // Floor 1's components copied whole, under new ids.
  EXPECT_EQ(Rows("select floorid, comname, comtype from components where id > 104 order by id"),
            (std::vector<Row>{{"5", "KZ1", "301"}, {"5", "KZ2", "301"}, {"6", "KZ1", "301"}, {"6", "KZ2", "301"}}));
  // One KZ1 on each new floor, with both parameter texts equal to those of component 102, makes 2.
  // A copy that lost or altered either text would lower the count.
  EXPECT_EQ(One("select count(*) from components c, components s where c.floorid in (5, 6) and s.id = 102 and "
                "c.comname = 'KZ1' and c.comparms = s.comparms and c.vectorparms = s.vectorparms"),
            "2");
  // Six floors now: (6 + 1) x 2 = 14.
  EXPECT_EQ(One("select count(*) from floorbgmode") + "|" + One("select count(*) from layerinfo"), "14|14");
}

// The gap is not noticed by Reg_FloorLcmc, which still answers 1; the refusal comes from
// FinishRegFloorInfo. By then drawings have been made, so the failure has files to remove as well
// as rows to hold back.
TEST_F(FloorRoads, AFloorListWithAGapIsRefusedAndNothingWritten) {
  // Ids and names run together into one text, to be compared after the refusal.
  const std::string before = Rows("select * from floor order by id").size() ? One("select group_concat(id || lcmc) from floor") : "";
  std::vector<std::string> drawings;
  {
    CProject_RegFloorInfoOpr registration;
    CUIntArray upper, basements;
    ASSERT_EQ(registration.Reg_FloorLcmc(Names({L"1", L"3", L"4", L"5", L"7"}), Names({L"-1"}), upper, basements), 1);
    // Read before FinishRegFloorInfo, since afterwards the files are gone. Five upper names meet
    // three stored upper floors, so only the last two, "5" and "7", are appended and have
    // drawings.
    drawings = project_.Drawings();
    EXPECT_EQ(registration.FinishRegFloorInfo(), 0);
  }
  EXPECT_EQ(drawings, (std::vector<std::string>{"5.dwg", "7.dwg"})) << "the appended floors' drawings while pending";
  EXPECT_EQ(project_.Drawings(), std::vector<std::string>{}) << "removed with the registration that failed";
  EXPECT_EQ(One("select group_concat(id || lcmc) from floor"), before);
  // 5 is the first id an appended floor would have received.
  EXPECT_EQ(RowsOfFloor(5), "floorgjxxinfo:0|comfolder:0|floorbgmode:0|layerinfo:0|drawindex:0|components:0|floordjmginfo:0");
}

TEST_F(FloorRoads, AFloorListRegisteredWithoutTheDrawingTemplateGivesNewFloorsNoDrawing) {
  // Removed before Reg_FloorLcmc, because that call already makes the drawings of appended floors,
  // ahead of any row being written.
  std::filesystem::remove(project_.DrawingTemplate());
  std::vector<std::wstring> diagnostics;
  const sinks::DiagnosticSink previous =
      sinks::SetDiagnosticSink([&](const std::wstring& text, int) { diagnostics.push_back(text); });
  {
    CProject_RegFloorInfoOpr registration;
    CUIntArray upper, basements;
    ASSERT_EQ(registration.Reg_FloorLcmc(Names({L"1", L"2", L"3~5", L"6"}), Names({L"-1"}), upper, basements), 1);
    EXPECT_EQ(registration.FinishRegFloorInfo(), 1);
  }
  sinks::SetDiagnosticSink(previous);
  // The file name is left empty instead of naming a drawing that does not exist. Floor "6" has id
  // 5 here, since no second basement is appended ahead of it.
  EXPECT_EQ(Rows("select id, lcmc, filename from floor where id = 5"), (std::vector<Row>{{"5", "6", ""}}));
  EXPECT_EQ(project_.Drawings(), std::vector<std::string>{});
  EXPECT_FALSE(diagnostics.empty()) << "the failed copy is reported";
  EXPECT_EQ(RowsOfFloor(5), RowsOfFloor(1)) << "the floor itself is added";
}

// AddFloor without arguments writes to the project at once and returns the new floor's id.
TEST_F(FloorRoads, AFloorIsAddedAsACopyOfFloorOne) {
  CProject_FloorOperate floors;
  const int added = floors.AddFloor();
  ASSERT_EQ(added, 5);
  // The new name follows the top floor "3~5", hence "6". Height and elevation are floor 1's own,
  // 3600 and 0: unlike a registration, adding a floor works out no elevations. The last column
  // tests that the floor is listed after the others.
  EXPECT_EQ(Rows("select lcmc, cs, cg, ldmbg, tqd, filename, showid > 4 from floor where id = 5"),
            (std::vector<Row>{{"6", "1", "3600", "0", "C30", "6.dwg", "1"}}));
  EXPECT_EQ(RowsOfFloor(5), RowsOfFloor(1));
  EXPECT_EQ(Rows("select id, comtype, tqd, bhc from floorgjxxinfo where floorid = 5 order by id"),
            (std::vector<Row>{{"403", "300", "C30", "25"}, {"404", "100", "C30", "30"}}));
  // The anchorage rows hang on the new settings rows 403 and 404.
  EXPECT_EQ(Rows("select floorgjxxid, mgz from floordjmginfo where floorgjxxid > 402 order by floorgjxxid"),
            (std::vector<Row>{{"403", "35*d"}, {"404", "30*d"}}));
  EXPECT_EQ(Rows("select id, comname from components where floorid = 5 order by id"),
            (std::vector<Row>{{"105", "KZ1"}, {"106", "KZ2"}}));
  EXPECT_EQ(ComParms(105), ComParms(kz1_));
  EXPECT_EQ(project_.Drawings(), std::vector<std::string>{}) << "adding a floor makes no drawing";
  // The copies are components like any other.
  EXPECT_EQ(Attribute(105, L"VectorID"), std::to_string(diagram_.vq));
  // The manager must find a component that AddFloor stored, although no step of the test handed it
  // over.
  EXPECT_EQ(Manager().GetFloorId(105), 5);
}

TEST_F(FloorRoads, AFloorIsCopiedWithItsComponentsAndSettings) {
  CProject_FloorOperate floors;
  const int copy = floors.CopyFloor(3);
  ASSERT_EQ(copy, 5);
  // Height, elevation and grade are floor 3's. Only the name and the drawing's file name are new,
  // so the copy shares the elevation 3600 until the host sets another.
  EXPECT_EQ(Rows("select lcmc, cs, cg, ldmbg, tqd, filename from floor where id = 5"),
            (std::vector<Row>{{"6", "1", "3300", "3600", "C30", "6.dwg"}}));
  EXPECT_NE(One("select showid from floor where id = 5"), One("select showid from floor where id = 3"))
      << "the copy has its own place in the list";
  EXPECT_EQ(Rows("select id, comtype, tqd, bhc from floorgjxxinfo where floorid = 5 order by id"),
            (std::vector<Row>{{"403", "300", "C30", "25"}, {"404", "100", "C30", "30"}}));
  // Floor 3 has a single anchorage row, with a value that differs from floor 1's "35*d". Finding
  // "33*d" under 403 and nothing under 404 shows that the copy came from floor 3 and was not
  // filled up from floor 1.
  EXPECT_EQ(Rows("select floorgjxxid, mgz from floordjmginfo where floorgjxxid > 402"), (std::vector<Row>{{"403", "33*d"}}))
      << "floor 3's own anchorage rows";
  EXPECT_EQ(Rows("select comfolderid, foldername from comfolder where floorid = 5"), (std::vector<Row>{{"101", "柱"}}));
  EXPECT_EQ(Rows("select id, comname, comtype from components where floorid = 5"),
            (std::vector<Row>{{"105", "KL1", "101"}}));
  EXPECT_EQ(Rows("select count(*) from components where floorid = 3"), (std::vector<Row>{{"1"}})) << "the source stays";
  EXPECT_EQ(One("select count(*) from floorbgmode where floorid = 5") + "|" +
                One("select count(*) from layerinfo where floorid = 5"),
            "2|2");
}

TEST_F(FloorRoads, AFloorIsDeletedWithEveryRowThatBelongsToIt) {
  // Makes sure the manager knows the component before the delete. Without this, the null expected
  // afterwards would prove nothing about forgetting it.
  ASSERT_NE(Manager().GetComponentInfo(kl1_), nullptr);
  CProject_FloorOperate floors;
  ASSERT_EQ(floors.DelFloor(3), 1);
  EXPECT_EQ(One("select count(*) from floor where id = 3"), "0");
  EXPECT_EQ(RowsOfFloor(3), "floorgjxxinfo:0|comfolder:0|floorbgmode:0|layerinfo:0|drawindex:0|components:0|floordjmginfo:0");
  // Asked by the settings ids floor 3 used to have, because RowsOfFloor can no longer reach these
  // rows once the settings are deleted.
  EXPECT_EQ(One("select count(*) from floordjmginfo where floorgjxxid in (301, 302)"), "0") << "no row left behind";
  EXPECT_EQ(Manager().GetComponentInfo(kl1_), nullptr) << "the manager forgets the floor's components";
  // The other floors keep theirs.
  EXPECT_EQ(RowsOfFloor(1), "floorgjxxinfo:2|comfolder:1|floorbgmode:2|layerinfo:2|drawindex:1|components:2|floordjmginfo:2");
  EXPECT_EQ(One("select count(*) from floorbgmode"), "8") << "(floors + 1) x template rows";
}

// Changes are collected in a loaded floor list first; UpdateInfoWithFloor then stores the list and
// makes the tables that depend on floors follow it.
TEST_F(FloorRoads, ANewFloorListIsBroughtIntoTheProject) {
  CAccessProject_FloorTable floorTable;
  std::unique_ptr<NDataModelDataSet> list(floorTable.GetSortDataSet());
  ASSERT_NE(list, nullptr);
  // The floor operations take a CSQLDataSet. The cast pointer is only a view; list keeps
  // ownership.
  auto* pending = dynamic_cast<CSQLDataSet*>(list.get());
  ASSERT_NE(pending, nullptr);
  // The host appends a floor copied from floor 1 and drops floor 4.
  CProject_FloorOperate floors;
  // The second argument is the id of the floor to copy, and the answer is the id of the appended
  // row.
  const int added = floors.AddFloor(pending, 1);
  ASSERT_EQ(added, 5);
  for (int row = 1; row <= pending->GetRowCount(); ++row)
    if (pending->GetAsInteger(L"id", row) == 4) pending->DeleteRow(row);
  // Set on the pending row after the copy, so the floor's grade differs from floor 1's C30. The
  // settings check below can then tell which of the two was used.
  for (int row = 1; row <= pending->GetRowCount(); ++row)
    if (pending->GetAsInteger(L"id", row) == added) pending->SetAsString(L"tqd", row, L"C40");
  ASSERT_EQ(floors.UpdateInfoWithFloor(pending), 1);

  // Ids are not closed up after a drop: 4 stays unused and the new floor keeps 5.
  EXPECT_EQ(Rows("select id, lcmc from floor order by id"),
            (std::vector<Row>{{"1", "1"}, {"2", "-1"}, {"3", "2"}, {"5", "6"}}));
  EXPECT_EQ(RowsOfFloor(4), "floorgjxxinfo:0|comfolder:0|floorbgmode:0|layerinfo:0|drawindex:0|components:0|floordjmginfo:0");
  EXPECT_EQ(RowsOfFloor(5), RowsOfFloor(1));
  EXPECT_EQ(Rows("select tqd from floorgjxxinfo where floorid = 5 order by id"), (std::vector<Row>{{"C40"}, {"C40"}}))
      << "the new floor's settings take its floor row's grade";
  // Floor 1 was only the source of the copy, so its settings must not pick up C40.
  EXPECT_EQ(Rows("select id, tqd from floorgjxxinfo where floorid = 1 order by id"),
            (std::vector<Row>{{"101", "C30"}, {"102", "C30"}}));
}

TEST_F(FloorRoads, AFloorAppendedAfterTheTopFloorWasDroppedIsANewFloor) {
  // Gives floor 4 a component of its own, to show later that the dropped floor's content really
  // went.
  ASSERT_GT(AddComponent(kColumn, 4, L"KZ4"), 0);
  CAccessProject_FloorTable floorTable;
  std::unique_ptr<NDataModelDataSet> list(floorTable.GetSortDataSet());
  auto* pending = dynamic_cast<CSQLDataSet*>(list.get());
  ASSERT_NE(pending, nullptr);
  // Here the drop comes before the append, so the largest id left in the list is 3. Counting on
  // from the list alone would give the new floor id 4; the list would then hold a floor 4 again,
  // and the old floor's rows, KZ4 among them, could pass for the new floor's.
  for (int row = 1; row <= pending->GetRowCount(); ++row)
    if (pending->GetAsInteger(L"id", row) == 4) pending->DeleteRow(row);
  CProject_FloorOperate floors;
  // Floor 4 is still stored: its id is not free.
  ASSERT_EQ(floors.AddFloor(pending, 1), 5);
  ASSERT_EQ(floors.UpdateInfoWithFloor(pending), 1);
  EXPECT_EQ(Rows("select id from floor order by id"), (std::vector<Row>{{"1"}, {"2"}, {"3"}, {"5"}}));
  EXPECT_EQ(RowsOfFloor(4), "floorgjxxinfo:0|comfolder:0|floorbgmode:0|layerinfo:0|drawindex:0|components:0|floordjmginfo:0")
      << "the dropped floor's rows go with it";
  // A KZ4 left in the table would have been taken over by the new floor or orphaned.
  EXPECT_EQ(One("select count(*) from components where comname = 'KZ4'"), "0");
  EXPECT_EQ(Rows("select tqd, bhc from floorgjxxinfo where floorid = 5 order by id"),
            (std::vector<Row>{{"C30", "25"}, {"C30", "30"}}))
      << "the new floor's settings are floor 1's";
}

}  // namespace
}  // namespace roads
