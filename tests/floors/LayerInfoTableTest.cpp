/*
 * Checks how layer names, colours and flags are looked up and changed in a project's layerinfo
 * table, and how that table is rebuilt when a floor is added. Each test starts from the same
 * template rows, floors and project rows, changes the tables by SQL or through the access classes,
 * and compares answers with what was committed. Constructing the access object already brings the
 * table into step, so the rebuild tests add their floor before they make one. The component
 * manager supplies the current floor, which several calls take for a floor id of -1000.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "AccessProject_ComponentsTable.h"
#include "AccessProject_FloorTable.h"
#include "AccessProject_LayerInfoTable.h"
#include "AccessSysData_LayerInfoTable.h"
#include "CKT_StorageDataSet.h"
#include "ConnectManager.h"
#include "FloorsFixture.h"
#include "Project_CheckLayerCache.h"
#include "SinkCapture.h"
#include "StatementCheck.h"
#include "VQComponentManager.h"

namespace {

using floortest::Row;
using Kind = CKtDataBase;
using Access = CAccessProject_LayerInfoTable;
using LayerInfo = CAccessProject_LayerInfoTable::CLayerInfo;

// The defaults leave layerinfo and showsize at 0, so a row carries a flag only where a test asks
// for it. A floorid of -1 marks a template row.
std::vector<CString> Layer(int id, int floorId, int comType, const wchar_t* layer, const wchar_t* all, int color = 1,
                           int showColor = 2, int setting = 0, int showSize = 0) {
  return Row<CProject_LayerInfoTable>({{L"id", ktcommon::CStr(id)},
                                       {L"floorid", ktcommon::CStr(floorId)},
                                       {L"comtype", ktcommon::CStr(comType)},
                                       {L"layer", layer},
                                       {L"color", ktcommon::CStr(color)},
                                       {L"showcolor", ktcommon::CStr(showColor)},
                                       {L"layerinfo", ktcommon::CStr(setting)},
                                       {L"alllayername", all},
                                       {L"showsize", ktcommon::CStr(showSize)}});
}

// Template: beams 101 and walls 301 (one row each); floors 1 and 2; the
// project table in step with its own colours per floor.
class Layers : public floortest::FloorsFixture {
 protected:
  void SetUp() override {
    FloorsFixture::SetUp();
    CreateTable<CSysLayerInfoTable>(Kind::DB_SysData, {Layer(1, -1, 101, L"梁", L"KT_梁|KT_梁2", 1, 2),
                                                       Layer(2, -1, 301, L"墙", L"KT_墙|AXB", 3, 4)});
    CreateTable<CProject_FloorTable>(Kind::DB_Project, {Floor(1, 1, L"1"), Floor(2, 2, L"2")});
    // Two template rows for each of floors -1, 1 and 2 make 6 rows, the count at which no rebuild
    // happens. Colours differ by floor (11 and 21 for beams), so a result tells which row
    // answered.
    CreateTable<CProject_LayerInfoTable>(
        Kind::DB_Project,
        {Layer(1, -1, 101, L"梁", L"KT_梁|KT_梁2", 1, 2), Layer(2, -1, 301, L"墙", L"KT_墙|AXB", 3, 4),
         Layer(3, 1, 101, L"梁1", L"KT_梁|KT_梁2", 11, 12, 1, 1), Layer(4, 1, 301, L"墙1", L"KT_墙|AXB", 13, 14),
         Layer(5, 2, 101, L"梁2", L"KT_梁|KT_梁2", 21, 22), Layer(6, 2, 301, L"墙2", L"KT_墙|AXB", 23, 24, 0, 1)});
  }
  std::string Count() const { return Committed("select count(*) from layerinfo"); }
  // The inner select feeds the rows in by id, so two snapshots compare as plain text, with entries
  // like 3:1:101:梁1:11. The showsize and layerinfo flags are not part of it.
  std::string Snapshot() const {
    return Committed(
        "select group_concat(id || ':' || floorid || ':' || comtype || ':' || layer || ':' || color, ' ') "
        "from (select * from layerinfo order by id)");
  }
};

TEST_F(Layers, StatementsPrepare) {
  testsupport::ExpectStatementsPrepare<Access>(Kind::DB_Project);
  testsupport::ExpectStatementsPrepare<CAccessSysData_LayerInfoTable>(Kind::DB_SysData);
}

// A name must equal one whole entry of the list in alllayername: KT_梁2 is the second entry, while
// KT_ is only a prefix. A_B and A%B would hit AXB if they reached a LIKE pattern unescaped.
TEST_F(Layers, MemberTypeOfALayerNameIgnoresCaseButNotLength) {
  Access access;
  struct Case {
    const wchar_t* name;
    int comType;  // 0: not found
  } const cases[] = {{L"KT_梁", 101}, {L"kt_梁", 101}, {L"KT_梁2", 101}, {L"KT_梁1", 0}, {L"KT_", 0},
                     {L"axb", 301},   {L"A_B", 0},     {L"A%B", 0},      {L"", 0}};
  for (const Case& c : cases) {
    LayerInfo info;
    // Marker values show that a miss writes neither field. A hit stores the name as it was asked
    // for, so kt_梁 comes back in lower case.
    info.m_strLayerName = L"before";
    info.m_nComType = -7;
    const int found = access.GetLayerInfo(c.name, info);
    EXPECT_EQ(found, c.comType ? 1 : 0) << CString(c.name).ToUtf8();
    EXPECT_EQ(info.m_nComType, c.comType ? c.comType : -7) << CString(c.name).ToUtf8();
    EXPECT_EQ(info.m_strLayerName, c.comType ? CString(c.name) : CString(L"before"));
  }
  EXPECT_EQ(LayerInfo().m_nComType, 0) << "a record starts without a member type";
}

TEST_F(Layers, SystemLayers) {
  Exec(Kind::DB_Project, L"update layerinfo set alllayername='KT_墙|KT_3dent|KT_A' where id=4");
  Exec(Kind::DB_Project, L"update layerinfo set alllayername='KTxA-1' where id=6");
  Access access;
  struct Case {
    const wchar_t* name;
    int expected;
  } const cases[] = {{L"AmLayer", 1},  {L"liangzz", 1},  {L"TEMPLAYERNAME", 1},   {L"WALL", 0},   {L"KT_3DENT", 1},
                     {L"KT_3dent", 1}, {L"kt_3dent", 0}, {L"KT_跨层构件子体", 1}, {L"KT_梁", 1},  {L"KT_梁-1", 1},
                     {L"KT_梁1", 0},   {L"KT_柱", 0},    {L"KT_A-1", 1},          {L"KT_墙xx", 1}};
  // KT_梁-1, KT_A-1 and KT_墙xx pass although the lists hold only the names without their last two
  // characters; KT_梁1, with one extra character, does not. Case counts here, unlike in
  // GetLayerInfo: kt_3dent fails where KT_3dent is listed.
  for (const Case& c : cases) EXPECT_EQ(access.CheckLayer(c.name), c.expected) << CString(c.name).ToUtf8();

  // The names decided by their text alone need no table.
  Exec(Kind::DB_Project, L"drop table layerinfo");
  for (const wchar_t* name : {L"AmLayer", L"KT_3DENT"}) EXPECT_EQ(CProjectLayerInfoOpr::CheckLayer(name), 1);
  // KT_梁 passed above through its list entry. With the table gone the lookup cannot succeed, and
  // the answer is 0.
  for (const wchar_t* name : {L"WALL", L"kt_3dent", L"KT_梁"}) EXPECT_EQ(CProjectLayerInfoOpr::CheckLayer(name), 0);
}

TEST_F(Layers, CacheAsksTheTableOncePerNameAsWritten) {
  testsupport::TimingCapture timing;
  // Counts table reads by the timing entry each one leaves, so an answer from the cache shows as
  // an unchanged count.
  auto tableLookups = [&] {
    int n = 0;
    for (const auto& t : timing.timings) n += t.label == L"CAccessProject_LayerInfoTable::GetLayerInfo";
    return n;
  };
  CProject_CheckLayerCache cache;
  LayerInfo info;
  EXPECT_EQ(cache.GetLayerInfo(L"Wall", info), 0);
  // A miss is cached too: the second question for Wall adds no table read. WALL is a separate key
  // and costs one more.
  EXPECT_EQ(cache.GetLayerInfo(L"Wall", info), 0);
  EXPECT_EQ(tableLookups(), 1);
  EXPECT_EQ(cache.GetLayerInfo(L"WALL", info), 0);
  EXPECT_EQ(tableLookups(), 2);

  EXPECT_EQ(cache.GetLayerInfo(L"kt_梁", info), 1);
  EXPECT_EQ(info.m_nComType, 101);
  EXPECT_EQ(info.m_strLayerName, L"kt_梁");
  // Emptying the table proves that the next answer comes from memory. The final count of 3 stands
  // for Wall, WALL and kt_梁.
  Exec(Kind::DB_Project, L"delete from layerinfo");
  LayerInfo again;
  EXPECT_EQ(cache.GetLayerInfo(L"kt_梁", again), 1) << "the cache is never refreshed";
  EXPECT_EQ(again.m_nComType, 101);
  EXPECT_EQ(tableLookups(), 3);

  static_assert(!std::is_copy_constructible_v<CProject_CheckLayerCache>);
  static_assert(!std::is_copy_assignable_v<CProject_CheckLayerCache>);
}

TEST_F(Layers, ANameLookedUpWithoutTheProjectStaysUnknownInThatCache) {
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_Project));
  CProject_CheckLayerCache cache;
  LayerInfo info;
  EXPECT_EQ(cache.GetLayerInfo(L"KT_梁", info), 0);
  ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(Kind::DB_Project, ProjectPath()));
  // The failed lookup was stored like a real miss, so reconnecting does not help this cache. The
  // fresh one on the next line reads the table and finds the name.
  EXPECT_EQ(cache.GetLayerInfo(L"KT_梁", info), 0);
  EXPECT_EQ(CProject_CheckLayerCache().GetLayerInfo(L"KT_梁", info), 1);
}

TEST_F(Layers, WithoutTheProjectNoLayerIsNamedAndNothingIsEmptied) {
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_Project));
  Access access;
  CString layer = L"kept";
  EXPECT_EQ(access.Get3DLayerName(101, layer), 0);
  EXPECT_EQ(layer, L"kept");
  CArray<int, int&> types;
  // CArray<int, int&> takes the element by non-const reference, so Add needs a named variable.
  int stale = 5;
  types.Add(stale);
  // On failure the array keeps its old content; a successful call empties it first, as
  // ShowSizeFlags shows.
  EXPECT_EQ(access.GetComTypeShowSizeArr(1, types), 0);
  ASSERT_EQ(types.GetSize(), 1);
  EXPECT_EQ(types[0], 5);
}

TEST_F(Layers, NamesAndSettingsByFloorAndTheCurrentFloor) {
  // With floor 2 current, -1000 yields 梁2, while an explicit floor 1 still yields 梁1.
  CVQComponentManager::Instance()->SetCurFloorID(2);
  Access access;
  CString layer;
  EXPECT_EQ(CProjectLayerInfoOpr::GetLayerName(101, layer, -1000), 1);
  EXPECT_EQ(layer, L"梁2");
  EXPECT_EQ(CProjectLayerInfoOpr::GetLayerName(101, layer, 1), 1);
  EXPECT_EQ(layer, L"梁1");
  // This call takes no floor and uses the current one: 梁2 plus the suffix 3D gives 梁23D. Type 105
  // has no row, yet succeeds with the bare suffix; 100 and 0 are refused and leave the text alone.
  EXPECT_EQ(CProjectLayerInfoOpr::Get3DLayerName(101, layer), 1);
  EXPECT_EQ(layer, L"梁23D");
  EXPECT_EQ(CProjectLayerInfoOpr::Get3DLayerName(105, layer), 1);
  EXPECT_EQ(layer, L"3D");
  layer = L"kept";
  EXPECT_EQ(CProjectLayerInfoOpr::Get3DLayerName(100, layer), 0);
  EXPECT_EQ(CProjectLayerInfoOpr::Get3DLayerName(0, layer), 0);
  EXPECT_EQ(layer, L"kept");

  CString all;
  // control starts at 5 so that the 0 is seen to be written. It is not the row's showsize, which
  // is 1.
  int color = 0, setting = 0, control = 5;
  EXPECT_EQ(access.GetLayerInfo(101, layer, color, setting, all, control, 1), 1);
  EXPECT_EQ(layer, L"梁1");
  EXPECT_EQ(color, 11);
  EXPECT_EQ(setting, 1);
  EXPECT_EQ(all, L"KT_梁|KT_梁2");
  EXPECT_EQ(control, 0);
  EXPECT_EQ(access.GetLayerInfo(999, layer, color, setting, all, control, 1), 0);

  setting = 9;
  EXPECT_EQ(CProjectLayerInfoOpr::GetGJShowInfo(999, setting, -1000), 1) << "no row is no failure";
  EXPECT_EQ(setting, 9);
  // Here -1000 writes the wall row of floor 2, id 6. The committed read of id 4 shows that floor 1
  // kept its 0.
  EXPECT_EQ(access.SetGJShowInfo(301, 4, -1000), 1);
  EXPECT_EQ(access.GetGJShowInfo(301, setting, 2), 1);
  EXPECT_EQ(setting, 4);
  EXPECT_EQ(Committed("select layerinfo from layerinfo where id=4"), "0");

  // The 2D colour comes from color, 13 for the walls of floor 1; the 3D colour comes from
  // showcolor, 24 for those of floor 2.
  EXPECT_EQ(access.Get2DColor(301, 1, color), 1);
  EXPECT_EQ(color, 13);
  EXPECT_EQ(access.Get2DColor(301, -1000, color), 0) << "the 2D colour takes the floor id as it is";
  EXPECT_EQ(access.Get3DColor(301, -1000, color), 1);
  EXPECT_EQ(color, 24);

  CreateTable<CProject_ComponentsTable>(Kind::DB_Project);
  Exec(Kind::DB_Project, L"insert into components (id, comname, floorid, comtype) values (102, 'KL1', 1, 101)");
  // This overload takes a component id: 102 leads to type 101 on floor 1, and so to the showcolor
  // of row 3.
  EXPECT_EQ(access.Get3DColor(102, color), 1);
  EXPECT_EQ(color, 12) << "the component's type on its own floor, not the current one";
  color = 3;
  EXPECT_EQ(access.Get3DColor(999, color), 0);
  EXPECT_EQ(color, 3);

  CStringArray layers;
  layers.Add(L"first");
  // Appends to the array instead of emptying it. For floor 1 and the value 100 only the beam layer
  // is added, not the wall layer.
  EXPECT_EQ(access.GetLayerNameDL(1, 100, layers), 1);
  ASSERT_EQ(layers.GetSize(), 2);
  EXPECT_EQ(layers[1], L"梁1");
}

TEST_F(Layers, ColoursChangeOnEveryFloorAndTogether) {
  // No floor is given, so the template row changes along with those of floors 1 and 2: three rows,
  // three sevens.
  CProjectLayerInfoOpr::SetLayerColor(101, 7);
  CProjectLayerInfoOpr::SetLayerShowColor(301, 8);
  EXPECT_EQ(Committed("select group_concat(color) from (select color from layerinfo where comtype=101 order by id)"),
            "7,7,7");
  EXPECT_EQ(Committed("select group_concat(distinct showcolor) from layerinfo where comtype=301"), "8");

  CKT_StorageDataSet colors;
  colors.AddField(L"comtype", FieldType_Integer, 0);
  colors.AddField(L"color", FieldType_Integer, 0);
  for (auto [type, color] : {std::pair<int, int>{101, 5}, {301, 6}}) {
    const int row = colors.InsertRow(0);
    colors.SetAsInteger(0, row, type);
    colors.SetAsInteger(1, row, color);
  }
  // The trigger refuses type 301 only. SQLite's abort undoes just the failing statement, so type
  // 101 is sure to keep its 7 only if the whole set is applied as one unit.
  Exec(Kind::DB_Project,
       L"create trigger refuse before update of color on layerinfo when new.comtype=301 "
       L"begin select raise(abort, 'x'); end");
  CProjectLayerInfoOpr::SetLayerColor(&colors);
  EXPECT_EQ(Committed("select group_concat(distinct color) from layerinfo where comtype=101"), "7")
      << "one refused row keeps every colour";
  Exec(Kind::DB_Project, L"drop trigger refuse");
  CProjectLayerInfoOpr::SetLayerColor(&colors);
  EXPECT_EQ(Committed("select group_concat(distinct color) from layerinfo where comtype=301"), "6");
}

TEST_F(Layers, ShowSizeFlags) {
  Access access;
  CArray<int, int&> types;
  int stale = 5;
  types.Add(stale);
  // Only row 3 of floor 1 has showsize set, so 101 replaces the stale 5.
  EXPECT_EQ(access.GetComTypeShowSizeArr(1, types), 1);
  ASSERT_EQ(types.GetSize(), 1);
  EXPECT_EQ(types[0], 101);
  // The flag is stored as 0 or 1: the 7 given here is read back as 1 below.
  EXPECT_EQ(access.SetComTypeShowSize(1, 301, 7), 1);
  EXPECT_EQ(access.SetComTypeShowSize(1, 101, 0), 1);
  EXPECT_EQ(access.GetComTypeShowSizeArr(1, types), 1);
  ASSERT_EQ(types.GetSize(), 1);
  EXPECT_EQ(types[0], 301);
  EXPECT_EQ(Committed("select showsize from layerinfo where id=4"), "1");
  // A type without a row is a failure here, whereas GetGJShowInfo answers 1 for one.
  EXPECT_EQ(access.SetComTypeShowSize(1, 999, 1), 0);
}

TEST_F(Layers, ANewFloorRebuildsTheTableKeepingEachFloorsRowsWhole) {
  const std::string before = Snapshot();
  // The temporary is made for its constructor, which checks the table against the floors.
  Access();
  EXPECT_EQ(Snapshot(), before) << "6 rows for 2 floors and 2 template rows: in step";

  Exec(Kind::DB_Project, L"insert into floor(id, showid, lcmc) values (3, 3, '3')");
  Access access;
  EXPECT_EQ(Count(), "8");
  // A third floor calls for 2 x 4 = 8 rows. Rows 1 to 6 keep their ids, names and colours; 7 and 8
  // are copies of the template rows with floor 3 filled in.
  EXPECT_EQ(Snapshot(),
            "1:-1:101:梁:1 2:-1:301:墙:3 3:1:101:梁1:11 4:1:301:墙1:13 5:2:101:梁2:21 6:2:301:墙2:23 "
            "7:3:101:梁:1 8:3:301:墙:3");
  // The snapshot leaves the flags out, so they are read here: showsize 1 joined to layerinfo 1
  // gives the text 11.
  EXPECT_EQ(Committed("select showsize || layerinfo from layerinfo where id=3"), "11") << "flags stay with the row";
}

TEST_F(Layers, ARebuildThatFailsPartWayLeavesTheTableUnchanged) {
  Exec(Kind::DB_Project, L"insert into floor(id, showid, lcmc) values (3, 3, '3')");
  const std::string before = Snapshot();
  // Only rows of the new floor are refused, so a rebuild may already have written others. The
  // equal snapshot shows that nothing of it stays.
  Exec(Kind::DB_Project,
       L"create trigger refuse before insert on layerinfo when new.floorid=3 begin select raise(abort, 'x'); end");
  EXPECT_EQ(Access().TryUpdateTableContent(), 0);
  EXPECT_EQ(Snapshot(), before);

  Exec(Kind::DB_Project, L"drop trigger refuse");
  // Renaming the table makes the floor list unreadable, which must count as a failure and not as a
  // project without floors.
  Exec(Kind::DB_Project, L"alter table floor rename to floor_gone");
  EXPECT_EQ(Access().TryUpdateTableContent(), 0) << "without the floors nothing is written";
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace
