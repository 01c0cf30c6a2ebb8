/*
 * Checks the lookup that tells which parameters of a component type are elevations, and in which
 * mode. The fixture fills the system table with one, two or three rows per type, adds matching
 * type rows and gives each case a component. The lookups then go from component to type, from type
 * to its rows in parmid order, and from there to the component's stored values. Number of rows,
 * their order and their mode decide where a value lands, so changing one fixture row can move
 * several expectations.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AccessSysData_ComParamsSet_GdtzTable.h"
#include "ComopsFixture.h"
#include "ConnectManager.h"
#include "StatementCheck.h"
#include "VQComponentManager.h"

namespace {

using comops::ComopsFixture;
using Kind = CKtDataBase;
using Gdtz = CAccessSysData_ComParamsSet_GdtzTable;
constexpr int kQ = 2;

// Sets up types with one row (101, 401, 501), two rows (201, 502) and three rows (301), since the
// placement depends on that number.
class ElevationParameters : public ComopsFixture {
 protected:
  void SetUp() override {
    ComopsFixture::SetUp();
    // Rows stored out of parmid order: the reads order them.
    CreateTable<CSysComParamsSet_GdtzTable>(Kind::DB_SysData, {{L"6", L"201", L"dbg", L"顶标高", L"2"},
                                                               {L"5", L"201", L"dibg", L"底标高", L"1"},
                                                               {L"1", L"101", L"dbg", L"梁顶", L"2"},
                                                               {L"10", L"501", L"jdbg", L"基底", L"1"},
                                                               {L"20", L"502", L"jdbg", L"顶", L"2"},
                                                               {L"21", L"502", L"jdibg", L"底", L"1"},
                                                               {L"30", L"301", L"a", L"a", L"1"},
                                                               {L"31", L"301", L"b", L"b", L"1"},
                                                               {L"32", L"301", L"c", L"c", L"3"},
                                                               {L"40", L"401", L"dbg", L"板顶", L"3"}});
    // dibg of type 201 has input mode 2, which the display set test needs. Of the three names of
    // type 301 only a gets a type row.
    AddTypeParms({{1, 101, kQ, L"dbg"},
                  {2, 201, kQ, L"dbg"},
                  {3, 201, kQ, L"dibg", L"", 0, 0, 2},
                  {4, 501, kQ, L"jdbg"},
                  {5, 502, kQ, L"jdbg"},
                  {6, 502, kQ, L"jdibg"},
                  {7, 301, kQ, L"a"},
                  {8, 401, kQ, L"dbg"}});
    // Base 3000 and storey height 2900 differ, so a result shows which of them was used.
    AddFloor(1, L"1", 3000, 2900);
    // The macro is expected to expand to 2900, the storey height of floor 1.
    AddComponent(101, 101, 1, L"beam", {{L"dbg", L"$cg"}});
    AddComponent(102, 201, 1, L"column", {{L"dbg", L"3300"}, {L"dibg", L"0"}});
    AddComponent(103, 501, 1, L"footing", {{L"jdbg", L"-1500"}});
    AddComponent(104, 502, 1, L"pile cap", {{L"jdbg", L"1000"}, {L"jdibg", L"400"}});
    // Floor 9 is not added, so this component has values but no floor base.
    AddComponent(105, 502, 9, L"no floor row", {{L"jdbg", L"1000"}});
    AddComponent(106, 301, 1, L"wall", {{L"a", L"5"}});
    AddComponent(107, 401, 1, L"slab", {{L"dbg", L"5"}});
  }
};

TEST_F(ElevationParameters, StatementsPrepareAndRowsComeInParmidOrder) {
  testsupport::ExpectStatementsPrepare<Gdtz>(Kind::DB_SysData);
  const std::unique_ptr<NDataModelDataSet> all(Gdtz().GetDataSet());
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->GetRowCount(), 10);
  const std::unique_ptr<NDataModelDataSet> type(Gdtz().GetDataSet(201));
  ASSERT_NE(type, nullptr);
  ASSERT_EQ(type->GetRowCount(), 2);
  // Rows count from 1. Parmid 5 (dibg) comes before 6 (dbg) although it was stored after it.
  EXPECT_EQ(type->GetAsString(CSysComParamsSet_GdtzTable::CFieldInfo::parmname_Index, 1), L"dibg");
  EXPECT_EQ(type->GetAsInteger(CSysComParamsSet_GdtzTable::CFieldInfo::Mode_Index, 2), 2);
}

// For 201 the lowest parmid is 5 with mode 1; for 502 it is 20 with mode 2. An unknown type gives
// mode 0 and still the result 1, so callers must look at the mode.
TEST_F(ElevationParameters, TheModeIsTheFirstRowsMode) {
  const struct {
    int comType;
    int mode;
  } cases[] = {{201, 1}, {101, 2}, {502, 2}, {401, 3}, {999, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comType);
    int mode = -1;
    EXPECT_EQ(Gdtz().GetBgMode_ComType(c.comType, mode), 1);
    EXPECT_EQ(mode, c.mode);
  }
  int mode = -1;
  // 102 is a column of type 201, so its mode is that type's 1.
  EXPECT_EQ(Gdtz().GetBgMode_ComID(102, mode), 1);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(Gdtz().GetBgMode_ComID(999, mode), 1);
  EXPECT_EQ(mode, 0);
}

// A single row goes to the second output in mode 2 and to the first in the other modes used here.
// Two rows go in descending parmid, whatever their modes, and three rows fill neither output.
TEST_F(ElevationParameters, RecordsArePlacedByRowsAndMode) {
  const struct {
    int comId;
    int mode;
    const wchar_t* first;  // name=value (the parameter's display name) or "untouched"
    const wchar_t* second;
  } cases[] = {
      {101, 2, L"untouched", L"dbg=2900 (display dbg)"},              // one row, mode 2, macro expanded
      {103, 1, L"jdbg=-1500 (display jdbg)", L"untouched"},           // one row, mode 1
      {107, 3, L"dbg=5 (display dbg)", L"untouched"},                 // one row, any other mode
      {102, 1, L"dbg=3300 (display dbg)", L"dibg=0 (display dibg)"},  // the larger parmid first
      {106, 1, L"untouched", L"untouched"},                           // three rows
      {999, 0, L"untouched", L"untouched"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comId);
    int mode = -1;
    // Both outputs start with a marker name, so an output that was not written can be told from
    // one that was written empty.
    CParm first(L"untouched", L"", L"");
    CParm second(L"untouched", L"", L"");
    // The result is 1 even for the unknown 999; there, mode 0 and the untouched outputs are the
    // sign.
    EXPECT_EQ(Gdtz().GetBg(c.comId, mode, first, second), 1);
    EXPECT_EQ(mode, c.mode);
    auto text = [](const CParm& p) {
      if (p.GetParmName() == L"untouched") return CString(L"untouched");
      return p.GetParmName() + L"=" + p.GetParmValue() + L" (" + p.GetDes() + L")";
    };
    EXPECT_EQ(text(first).ToUtf8(), CString(c.first).ToUtf8());
    EXPECT_EQ(text(second).ToUtf8(), CString(c.second).ToUtf8());
  }
}

// Foundation values lose the floor base of 3000: -1500 gives -4500, and for 104, 400 and 1000 give
// -2600 and -2000. The beam and the column keep their stored values. For 102 the mode is 2, from
// the last row, while GetBg reports 1 for the same component.
TEST_F(ElevationParameters, ValuesRelativeToTheFloor) {
  const struct {
    int comId;
    int result;
    int mode;
    double first;
    double second;
  } cases[] = {
      {101, 1, 2, -1, 2900},      // shown on upper floors: absolute, first untouched
      {102, 1, 2, 3300, 0},       // two rows: the last row's mode
      {103, 1, 1, -4500, -1},     // a foundation: relative to the floor base
      {104, 1, 1, -2600, -2000},  // jdibg first, jdbg second
      {106, 1, 3, -1, -1},        // three rows
      {105, 0, -7, -1, -1},       // no floor row
      {999, 0, -7, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comId);
    // The start values -7 and -1 are no expected answers, so they prove that a failing call writes
    // no output.
    int mode = -7;
    double first = -1;
    double second = -1;
    EXPECT_EQ(Gdtz().GetBg_XDValue(c.comId, mode, first, second), c.result);
    EXPECT_EQ(mode, c.mode);
    EXPECT_DOUBLE_EQ(first, c.first);
    EXPECT_DOUBLE_EQ(second, c.second);
  }
}

TEST_F(ElevationParameters, TheDisplaySetTakesInputModesAndOptionTexts) {
  // A section is named by type, 0 and parameter name. For dibg, with input mode 2, the first item
  // "a$b" is dropped and "c;d" remains; the rows with input mode 0 pass their text on whole, even
  // "x$y".
  Folder().Write("ComParamsSet.ini",
                 "[201|0|dibg]\r\nListData=a$b;c;d\r\n[201|0|dbg]\r\nListData=a;b\r\n"
                 "[301|0|a]\r\nListData=x$y\r\n");
  const std::unique_ptr<NDataModelDataSet> shown(Gdtz().GetShowDataSet(201));
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(shown->GetFieldCount(), 7);
  // The position of each column is checked, not just its presence, because Cells below joins them
  // in this order.
  const wchar_t* const fields[] = {L"parmid",    L"comtype",   L"parmdisplayname", L"parmname",
                                   L"parmvalue", L"inputmode", L"listdata"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(shown->GetFieldIndex(fields[i]), i) << fields[i];
  ASSERT_EQ(shown->GetRowCount(), 2);
  // The empty fifth cell is parmvalue: both type rows have an empty default.
  EXPECT_EQ(Cells(*shown), L"5|201|底标高|dibg||2|c;d|\n6|201|顶标高|dbg||0|a;b|\n");
  const std::unique_ptr<NDataModelDataSet> wall(Gdtz().GetShowDataSet(301));
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->GetAsString(L"listdata", 1), L"x$y");
  // b has no section in the file, which gives an empty text and no error.
  EXPECT_EQ(wall->GetAsString(L"listdata", 2), L"");
}

TEST_F(ElevationParameters, WithoutTheSystemDatabase) {
  // The component is loaded while the database is still connected, so the later calls meet a known
  // component and lack only the system table.
  ASSERT_NE(CVQComponentManager::Instance()->GetComponentInfo(103), nullptr);
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_SysData));
  EXPECT_EQ(Gdtz().GetDataSet(), nullptr);
  EXPECT_EQ(Gdtz().GetShowDataSet(201), nullptr);
  int mode = -1;
  // A missing database looks the same as an unknown type here: result 1 and mode 0.
  EXPECT_EQ(Gdtz().GetBgMode_ComType(201, mode), 1);
  EXPECT_EQ(mode, 0);
  double first = -1;
  double second = -1;
  // The relative values do report the failure with 0, and first keeps its -1.
  EXPECT_EQ(Gdtz().GetBg_XDValue(103, mode, first, second), 0);
  EXPECT_DOUBLE_EQ(first, -1);
}

}  // namespace
