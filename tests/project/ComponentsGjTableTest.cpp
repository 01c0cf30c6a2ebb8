/*
 * Checks components and the data that hangs on them: their row, packed input and parameters, and
 * result lines. The tests go through two doors, an accessor object and a class of static calls
 * that works on the same tables, and often write by one and read by the other. Copying, moving and
 * replacing lines touch several tables, so those tests make one statement fail and compare dumps
 * from before and after. Expected line amounts rest on the two floors of the fixture: floor 1 has
 * one storey, floor 5 has three.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AccessProject_ComponentResultTable.h"
#include "AccessProject_Components_GJTable.h"
#include "AccessProject_FloorTable.h"
#include "AccessSysData_ComParamsSet_GjTable.h"
#include "ComponentTablesFixture.h"
#include "ConnectManager.h"
#include "KTPfInputDataSet.h"
#include "KTSQLTableCtrl.h"
#include "ProjectConnectTransaction.h"
#include "Project_VectorParmsTable.h"
#include "SinkCapture.h"

namespace {

using Kind = CKtDataBase;
using Access = CAccessProject_Components_GJTable;
using Opr = CProjectComponentsGjOpr;
using Field = CProject_Components_GJTable::CFieldInfo;
using LineField = CProject_ComponentResultTable::CFieldInfo;
using DataSetPtr = std::unique_ptr<NDataModelDataSet>;

// Values are cast to unsigned, so a negative id or floor would turn into a large number.
CUIntArray Ids(std::initializer_list<int> values) {
  CUIntArray ids;
  for (int v : values) ids.Add(static_cast<UINT>(v));
  return ids;
}

CStringArray Texts(std::initializer_list<const wchar_t*> values) {
  CStringArray texts;
  for (const wchar_t* v : values) texts.Add(v);
  return texts;
}

class ComponentsGjTable : public testsupport::ComponentTables {
 protected:
  void SetUp() override {
    ComponentTables::SetUp();
    // Floor 1 counts once, floor 5 three times.
    Exec("insert into floor(id, showid, lcmc, cs) values (1, 1, '1', 1), (5, 2, '2~4', 3)");
  }
  // The volumes are SQL text placed unquoted in the statement, which lets a test store an exact
  // fraction such as 2.75. The showid repeats the id.
  void AddGj(int id, const char* name, int floor, int folder, int type, const char* volume = "1",
             const char* sumVolume = "1") {
    const std::string sql = "insert into components_gj(id, comname, floorid, folderid, comtype, volume, showid, sumvolume) "
                            "values (" + std::to_string(id) + ", '" + name + "', " + std::to_string(floor) + ", " +
                            std::to_string(folder) + ", " + std::to_string(type) + ", " + volume + ", " +
                            std::to_string(id) + ", " + sumVolume + ")";
    Exec(sql.c_str());
  }
  // A line of the component, counted for floor cc; its id the next free one.
  void AddLine(int comId, int cc, const char* gjlb = "a") {
    // The line's own floorid is fixed at 1 and its zj at 12.5. The copy test relies on both to
    // tell columns that are carried over from those that are restamped.
    const std::string sql = "insert into componentresult(floorid, comid, gjlb, zj, cc, ccamount) values (1, " +
                            std::to_string(comId) + ", '" + gjlb + "', 12.5, " + std::to_string(cc) + ", 1)";
    Exec(sql.c_str());
  }
  // "cc/ccamount" of the component's lines, in id order.
  std::string Stamps(int comId) const {
    // The inner select orders the lines first, because the aggregate on its own promises no order.
    return Committed("select group_concat(cc || '/' || ccamount, ' ') from (select * from componentresult where comid = " +
                     std::to_string(comId) + " order by id)");
  }
  // A set of the result layout with lines that name their kind in gjlb.
  static std::unique_ptr<CProject_ComponentResultTable> Lines(std::initializer_list<const wchar_t*> kinds) {
    auto set = std::make_unique<CProject_ComponentResultTable>();
    set->InitFieldStr();
    for (const wchar_t* kind : kinds) {
      const int r = set->InsertRow(0);
      set->SetAsString(LineField::gjlb_Idx, r, kind);
      set->SetAsInteger(LineField::floorid_Idx, r, 77);
    }
    return set;
  }
};

// The texts are compared to the character, including leading and doubled spaces. The %s is a place
// for an id list or a column name, which cannot be bound as a parameter, while each ? stays for a
// bound value. A number without a statement gives an empty string.
TEST(ComponentsGjStatements, PublishedTexts) {
  EXPECT_EQ(Access::GetSql(4), L" delete  from components_gj where id in (%s)");
  EXPECT_EQ(Access::GetSql(11), L" update components_gj set %s=? where id=?");
  EXPECT_EQ(Access::GetSql(10), L" update components_gj set sumvolume=? where id=?");
  for (int other : {12, 13, 14, -1}) EXPECT_TRUE(Access::GetSql(other).empty()) << other;
  EXPECT_EQ(CAccessProject_ComponentResultTable::GetSQL(2), L" delete  from componentresult where comid = ?;");
  EXPECT_TRUE(CAccessProject_ComponentResultTable::GetSQL(-1).empty());
  EXPECT_TRUE(CAccessProject_ComponentResultTable::GetSQL(0).empty());
}

TEST_F(ComponentsGjTable, InsertTakesTheLargestIdPlusOne) {
  // The table is empty, so the first id is 1. This short form stores only the id and the type and
  // leaves the other columns NULL.
  EXPECT_EQ(Opr::Insert(101), 1);
  EXPECT_EQ(Dump("components_gj"), "1,NULL,NULL,NULL,101,NULL,NULL,NULL,NULL,NULL;");
  AddGj(250, "L1", 1, 3, 111);
  // The largest id is 250, hence 251. The quote in the name must arrive unchanged, and the folder,
  // passed as text, must be stored as an integer.
  EXPECT_EQ(Opr::Insert(5, L"12", L"KZ'1", 211, 4, 40), 251);
  EXPECT_EQ(Committed("select comname || '|' || floorid || '|' || typeof(folderid) || folderid || '|' || comtype || '|' || "
                      "volume || '|' || sumvolume || '|' || quote(showid) from components_gj where id = 251"),
            "KZ'1|5|integer12|211|4|40|NULL");
  int maxId = 0;
  EXPECT_EQ(Access().GetMaxComId(maxId), 1);
  EXPECT_EQ(maxId, 251);

  // The id is worked out before the row is written, so a refused insert must answer -1 and not the
  // id it had picked.
  FailOn("insert", "components_gj");
  EXPECT_EQ(Opr::Insert(101), -1) << "nothing stored, no id";
  EXPECT_EQ(Opr::Insert(5, L"12", L"x", 211, 1, 1), -1);
}

// A copy keeps name and type, takes the target floor and folder, cuts the
// volumes to whole numbers and brings its lines, input and parameters.
TEST_F(ComponentsGjTable, CopyBringsLinesInputAndParameters) {
  // The fractions show that volumes are cut and not rounded: 2.75 becomes 2 and 10.6 becomes 10.
  AddGj(102, "L1", 1, 3, 111, "2.75", "10.6");
  AddLine(102, 1, "a");
  AddLine(102, 1, "b");
  Access access;
  CKTLiangInputDataSet input;
  input.InitFieldStr();
  const int row = input.InsertRow(0);
  input.SetAsInteger(CKTLiangInputDataSet::CFieldInfo::id_Idx, row, 1);
  input.SetAsString(CKTLiangInputDataSet::CFieldInfo::jm, row, L"300*600");
  ASSERT_EQ(access.SetInputDataSet(102, &input), 1);
  const DataSetPtr parms(Access::GetComParmsDataSet());
  // The column is addressed by name. The index constants belong to the wider system table, where
  // listdata is column 9, while this parameter set has five columns.
  parms->SetAsString(CSysComParamsSet_GjTable::CFieldInfo::parmname, parms->InsertRow(0), L"TQD");
  ASSERT_EQ(access.SetComParmsDataSet(102, parms.get()), 1);

  const int id = access.CopyOneRow(102, 5, L"8");
  ASSERT_EQ(id, 103);
  EXPECT_EQ(Committed("select comname || '|' || floorid || '|' || folderid || '|' || comtype || '|' || volume || '|' || "
                      "sumvolume from components_gj where id = 103"),
            "L1|5|8|111|2|10");
  // Both blobs were filled above, so this compares real packed bytes. The hex form also keeps the
  // joined text from turning NULL.
  EXPECT_EQ(Committed("select hex(inputdata) || hex(comparms) from components_gj where id = 103"),
            Committed("select hex(inputdata) || hex(comparms) from components_gj where id = 102"));
  // In 3a12.51 the parts are id 3, gjlb a, zj 12.5 and floorid 1. The line's floorid stays 1
  // although the copy stands on floor 5; the new floor goes into cc.
  EXPECT_EQ(Committed("select group_concat(id || gjlb || zj || floorid, ' ') from componentresult where comid = 103"),
            "3a12.51 4b12.51")
      << "numbered after the table's largest id; the other columns as they were";
  EXPECT_EQ(Stamps(103), "5/3 5/3");
  EXPECT_EQ(Stamps(102), "1/1 1/1") << "the source's lines stay";
}

// Columns of category 2 keep the floor their lines count for and count once;
// 241 and other categories take the target floor and its storey count.
TEST_F(ComponentsGjTable, CopiedAndMovedLinesCountForTheirFloorByType) {
  // Every component starts on floor 1 with a line stamped 1/1 and goes to floor 5. A stamp of 5/3
  // means that the line now counts for floor 5 with its three storeys.
  const struct {
    int type;
    const char* stamps;
  } cases[] = {{211, "1/1"}, {223, "1/1"}, {241, "5/3"}, {111, "5/3"}, {-1, "5/3"}};
  int id = 102;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    AddGj(id, "C", 1, 3, c.type);
    AddLine(id, 1);
    const int copy = Access().CopyOneRow(id, 5, L"3");
    ASSERT_GT(copy, 0);
    EXPECT_EQ(Stamps(copy), c.stamps);
    // The original is moved after it was copied, and its lines must follow the same rule as those
    // of the copy.
    EXPECT_EQ(Access().ModifyOneRow(id, 5, L"4"), 1);
    EXPECT_EQ(Stamps(id), c.stamps);
    // The component's own floor changes for all types, also where its lines keep the old floor.
    EXPECT_EQ(Committed("select floorid || '|' || folderid from components_gj where id = " + std::to_string(id)), "5|4");
    // The copy took the next id, so the following case starts after it: 102 is copied to 103, and
    // the next component is 104.
    id = copy + 1;
  }
}

TEST_F(ComponentsGjTable, CopyOrMoveOfAMissingComponentWritesNothing) {
  AddLine(150, 1);  // lines without their component
  const std::string before = DumpAll();
  // Both operations must find the component before they touch its lines. Otherwise the lines of
  // 150 would be copied or restamped for a component that does not exist.
  EXPECT_EQ(Access().CopyOneRow(150, 5, L"3"), 0);
  EXPECT_EQ(Access().ModifyOneRow(150, 5, L"3"), 0);
  EXPECT_EQ(DumpAll(), before);
}

TEST_F(ComponentsGjTable, CopyOrMoveMadeToFailPartWayLeavesEveryTableAsItWas) {
  AddGj(102, "L1", 1, 3, 111);
  AddLine(102, 1);
  const std::string before = DumpAll();
  // A copy deletes no line (the new component has none), so only the move
  // meets the failing delete.
  const struct {
    // The update case applies to a copy too, because a copy inserts its row and then updates it. A
    // failure there must take the inserted row back.
    const char* event;
    const char* table;
    bool copyMeetsIt;
  } cases[] = {{"insert", "componentresult", true}, {"update", "components_gj", true}, {"delete", "componentresult", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.event) + " " + c.table);
    FailOn(c.event, c.table);
    if (c.copyMeetsIt) {
      EXPECT_EQ(Access().CopyOneRow(102, 5, L"3"), 0);
    }
    EXPECT_EQ(DumpAll(), before);
    EXPECT_EQ(Access().ModifyOneRow(102, 5, L"3"), 0);
    EXPECT_EQ(DumpAll(), before);
    // Dropping the trigger leaves one failing step per round; with two in place the earlier one
    // would hide the later.
    Exec((std::string("drop trigger fail_") + c.event + "_" + c.table).c_str());
  }
}

TEST_F(ComponentsGjTable, SingleColumnsAndTheirWrites) {
  AddGj(7, "L1", 1, 3, 111);
  AddGj(8, "L2", 1, 3, 111);
  Access access;
  const std::string other = Committed("select * from components_gj where id = 8");
  EXPECT_EQ(Opr::SetComFolder(7, 12), 1);
  EXPECT_EQ(Committed("select folderid from components_gj where id = 7"), "12");
  // The folder id is read back as text although the column holds a number.
  EXPECT_EQ(Opr::GetComFolderID(7), L"12");
  EXPECT_EQ(Opr::SetComType(7, 211), 1);
  EXPECT_EQ(Opr::GetComType(7), 211);
  EXPECT_EQ(Opr::SetComName(7, L"柱'1"), 1);
  EXPECT_EQ(Opr::GetComName(7), L"柱'1");
  EXPECT_EQ(access.SetShowID(7, 40), 1);
  // 2.75 and 10.5 have exact binary forms, so the text read back has no rounding tail. The sum
  // volume is read as a whole number, which cuts 10.5 to 10.
  EXPECT_EQ(access.SetComVolume(7, 2.75F), 1);
  EXPECT_EQ(Opr::GetComVolume(7), L"2.75");
  EXPECT_EQ(access.SetComSumVolume(7, 10.5F), 1);
  EXPECT_EQ(Opr::GetComSumVolume(7), 10);
  EXPECT_EQ(Opr::GetFloorID(7), 1);
  EXPECT_EQ(Committed("select * from components_gj where id = 8"), other) << "only row 7 changed";

  // A missing row is reported by -1 for numbers and by an empty string for texts.
  EXPECT_EQ(Opr::GetComType(99), -1);
  EXPECT_EQ(Opr::GetFloorID(99), -1);
  EXPECT_EQ(Opr::GetComSumVolume(99), -1);
  EXPECT_TRUE(Opr::GetComName(99).IsEmpty());
  EXPECT_TRUE(Opr::GetComFolderID(99).IsEmpty());
}

TEST_F(ComponentsGjTable, InputLayoutFollowsTheType) {
  // The full type number picks the layout, not its hundreds: 223 has the 19 fields of 211, but its
  // neighbour 224 falls back to the 7 fields that -1 and 114 also get.
  const struct {
    int type;
    int fields;
    int version;
  } cases[] = {{111, 45, 2}, {132, 45, 2}, {211, 19, 1}, {223, 19, 1}, {231, 13, 1}, {321, 13, 1},
               {413, 18, 1}, {563, 25, 1}, {224, 7, 3},  {-1, 7, 3},   {114, 7, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const DataSetPtr set(Access::GetInputDataSetByType(c.type));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetFieldCount(), c.fields);
    EXPECT_EQ(dynamic_cast<CKT_StorageDataSet&>(*set).GetVersionID(), c.version);
  }
  // The caller owns the returned set and gets an empty one, not null, for a component that does
  // not exist.
  const DataSetPtr missing(Opr::GetInputDataSet(99));
  ASSERT_NE(missing, nullptr);
  EXPECT_NE(dynamic_cast<CProject_VectorParmsTable*>(missing.get()), nullptr) << "no row: type -1";
  EXPECT_EQ(missing->GetRowCount(), 0);
}

TEST_F(ComponentsGjTable, PackedSetsRoundTripAndAWrongClassWritesNothing) {
  AddGj(102, "Z1", 1, 3, 211);
  CKTPf_ZhuDataSet input;
  input.InitFieldStr();
  const int r = input.InsertRow(0);
  // A negative fraction and a text with an asterisk go through packing here. The comparison below
  // is on packed bytes, so it covers the layout as well as the cells.
  input.SetAsDouble(CKTPf_ZhuDataSet::CFieldInfo::dbg_Idx, r, -0.05);
  input.SetAsString(CKTPf_ZhuDataSet::CFieldInfo::jmcc_Idx, r, L"500*500");
  EXPECT_EQ(Opr::SetInputDataSet(102, &input), 1);
  const DataSetPtr read(Opr::GetInputDataSet(102));
  ASSERT_NE(dynamic_cast<CKTPf_ZhuDataSet*>(read.get()), nullptr);
  EXPECT_EQ(testsupport::Packed(*read), testsupport::Packed(input));

  const DataSetPtr parms(Access::GetComParmsDataSet());
  const int p = parms->InsertRow(0);
  parms->SetAsInteger(0, p, 17);
  parms->SetAsString(CSysComParamsSet_GjTable::CFieldInfo::ListData, p, L"a|b");
  EXPECT_EQ(Opr::SetComParmsDataSet(102, parms.get()), 1);
  const DataSetPtr stored(Opr::GetComParmsDataSet(102));
  EXPECT_EQ(testsupport::Packed(*stored), testsupport::Packed(*parms));
  // Without a row the result still has the five parameter columns, so callers can add rows to it
  // at once.
  const DataSetPtr none(Opr::GetComParmsDataSet(99));
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->GetRowCount(), 0);
  EXPECT_EQ(none->GetFieldCount(), 5);

  const std::string before = Dump("components_gj");
  // This plain set is not a storage set and cannot be packed. Each of the two calls must stop
  // before its update and report one message.
  NDataModelDataSet plain;
  plain.AddField(L"x", FieldType_Text, 0);
  testsupport::SinkCapture capture;
  EXPECT_EQ(Opr::SetComParmsDataSet(102, &plain), 0);
  EXPECT_EQ(Opr::SetInputDataSet(102, &plain), 0);
  EXPECT_EQ(capture.messages.size(), 2U);
  EXPECT_EQ(Dump("components_gj"), before) << "no empty blob over the stored ones";
  // The set is valid here, but an update that matches no row also counts as failure.
  EXPECT_EQ(Opr::SetComParmsDataSet(99, parms.get()), 0) << "no row took the bytes";
}

TEST_F(ComponentsGjTable, SelectionByColumnValues) {
  AddGj(102, "A", 3, 1, 221);
  AddGj(103, "B", 3, 1, 222);
  AddGj(104, "C", 4, 1, 221);
  // Column names are matched without regard to case and must exist, and both lists need the same
  // length; otherwise the result is null. Values are compared as data, so the text with quotes and
  // an or is just a name that no row has. Empty lists select all rows.
  const struct {
    CStringArray fields;
    CStringArray values;
    int rows;  // -1: null
  } cases[] = {
      {Texts({L"floorid", L"comtype"}), Texts({L"3", L"221"}), 1},
      {Texts({L"COMTYPE"}), Texts({L"221"}), 2},
      {Texts({}), Texts({}), 3},
      {Texts({L"comname"}), Texts({L"A' or '1'='1"}), 0},
      {Texts({L"floorid", L"nosuch"}), Texts({L"3", L"1"}), -1},
      {Texts({L"floorid", L"comtype"}), Texts({L"3"}), -1},
  };
  for (const auto& c : cases) {
    const DataSetPtr set(Opr::GetDataSet(c.fields, c.values));
    if (c.rows < 0) {
      EXPECT_EQ(set, nullptr);
      continue;
    }
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetRowCount(), c.rows);
  }
  const DataSetPtr all(Opr::GetDataSet());
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->GetRowCount(), 3);
  const std::unique_ptr<CProject_Components_GJTable> one(Access().GetDataSet(103));
  // The one row is edited in memory and saved through the set itself, which works only while the
  // set is attached to its table.
  ASSERT_EQ(one->GetRowCount(), 1);
  one->SetAsString(Field::comname_Idx, 1, L"B2");
  EXPECT_EQ(one->DoSqlUpdate(), 1) << "attached";
  EXPECT_EQ(Opr::GetComName(103), L"B2");
  CSQLDataSet* raw = nullptr;
  ASSERT_EQ(Access().GetDataSet_FloorComType(3, 221, raw), 1);
  // The set comes back through a raw pointer that the caller has to delete.
  const std::unique_ptr<CSQLDataSet> floor(raw);
  EXPECT_EQ(floor->GetRowCount(), 1);
}

TEST_F(ComponentsGjTable, DeletesAndIdLists) {
  // This gives 102 and 103 on floor 3 in folder 1, 104 on floor 3 in folder 2, and 105 on floor 4
  // in folder 1.
  for (int id : {102, 103, 104, 105}) AddGj(id, "A", id == 105 ? 4 : 3, id == 104 ? 2 : 1, 111);
  CUIntArray ids = Ids({9});
  Access access;
  EXPECT_EQ(access.GetComID(Ids({3}), Ids({7}), ids), 1);
  EXPECT_EQ(ids.GetSize(), 1) << "nothing appended, the earlier element kept";
  // A component must match both lists. Floors 3 and 4 with folder 1 give 102, 103 and 105,
  // appended behind the 9 already there, so 105 lands at index 3.
  EXPECT_EQ(access.GetComID(Ids({3, 4}), Ids({1}), ids), 1);
  ASSERT_EQ(ids.GetSize(), 4);
  EXPECT_EQ(ids[1], 102U);
  EXPECT_EQ(ids[3], 105U);

  // An empty list is a success that deletes nothing; it must not be taken as a wish to delete all.
  EXPECT_EQ(Opr::DelOwnCom(CUIntArray()), 1);
  EXPECT_EQ(Committed("select count(*) from components_gj"), "4");
  EXPECT_EQ(Opr::DelOwnCom(Ids({102, 103})), 1);
  EXPECT_EQ(Opr::DelOwnCom(104), 1);
  // Only 105 is left by now and it stands on floor 4, so this call empties the table.
  EXPECT_EQ(Opr::DelOneFloor(4), 1);
  int count = -1;
  EXPECT_EQ(Opr::GetRowCount(count), 1);
  EXPECT_EQ(count, 0);
}

TEST_F(ComponentsGjTable, FolderNameOfAComponent) {
  // Folder 0 is there on purpose: if the missing folder of component 99 were read as 0, the lookup
  // would find root.
  Exec("insert into comfolder(comfolderid, floorid, foldername) values (0, 1, 'root'), (12, 1, '框架柱')");
  AddGj(102, "A", 1, 12, 211);
  EXPECT_EQ(Opr::GetComFoldName(102), L"框架柱");
  EXPECT_TRUE(Opr::GetComFoldName(99).IsEmpty()) << "not the folder with id 0";
}

TEST_F(ComponentsGjTable, FacadeDataSetWritesAreAllOrNothing) {
  AddGj(102, "A", 5, 1, 111);
  AddLine(102, 5, "old");
  const std::string before = DumpAll();
  Exec("create trigger no_bad before insert on componentresult when new.gjlb = 'bad' "
       "begin select raise(abort, 'refused'); end");
  // The good line goes in before the bad one is refused, so the dump also shows that no half of
  // the new set stays behind.
  auto lines = Lines({L"good", L"bad"});
  EXPECT_EQ(Opr::SetCalResultDataSet(102, lines.get()), 0);
  EXPECT_EQ(DumpAll(), before) << "the delete went back with the failed insert";

  {
    // The call runs inside a transaction that is already open and must join it. The block closes
    // before the check because that check reads over another connection, which sees the new lines
    // only once the outer transaction has ended.
    CProjectConnectTransaction outer;
    lines = Lines({L"n1", L"n2"});
    EXPECT_EQ(Opr::SetCalResultDataSet(102, lines.get()), 1);
    EXPECT_TRUE(outer.End());
  }
  // n11023 reads as gjlb n1, component 102 and amount 3: the component stands on floor 5 and its
  // type 111 takes the storey count.
  EXPECT_EQ(Committed("select group_concat(gjlb || comid || ccamount, ' ') from componentresult"), "n11023 n21023");
  const DataSetPtr read(Opr::GetCalResultDataSet(102));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetRowCount(), 2);
}

TEST_F(ComponentsGjTable, WithoutConnectionEveryOperationFailsQuietly) {
  AddGj(102, "A", 1, 1, 111);
  // The component is stored first, so the failures below come from the lost connection and not
  // from a missing row.
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_Project));
  Access access;
  EXPECT_EQ(Opr::Insert(101), -1);
  EXPECT_EQ(Opr::GetComType(102), -1);
  EXPECT_TRUE(Opr::GetComName(102).IsEmpty());
  EXPECT_EQ(Opr::GetDataSet(), nullptr);
  EXPECT_EQ(access.CopyOneRow(102, 5, L"1"), 0);
  EXPECT_EQ(access.ModifyOneRow(102, 5, L"1"), 0);
  // The temporary owner lives until the end of the full statement, so the raw pointer stays valid
  // during the call.
  EXPECT_EQ(Opr::SetComParmsDataSet(102, DataSetPtr(Access::GetComParmsDataSet()).get()), 0);
  EXPECT_EQ(Opr::GetCalResultDataSet(102), nullptr);
  int maxId = -1;
  EXPECT_EQ(access.GetMaxComId(maxId), 0);
  CUIntArray ids;
  // An empty array serves as both filters and as the output, so the 0 can only stand for the
  // failed connection.
  EXPECT_EQ(access.GetComID(ids, ids, ids), 0);
}

TEST(ComponentsGjSchema, ColumnsConstantsAndTheParameterLayout) {
  CProject_Components_GJTable schema;
  EXPECT_EQ(schema.InitFieldStr(), 10);
  EXPECT_EQ(schema.GetTableName(), L"components_gj");
  EXPECT_EQ(CProject_Components_GJTable::CTableData::table_name, L"components_gj");
  EXPECT_EQ(CProject_Components_GJTable::CTableData::cur_version, 1);
  EXPECT_EQ(Access::GetCurVersion(), 1);
  EXPECT_EQ(Field::sumvolume_Idx, 9);
  // The step equals the last zero-based index, 9, and not the number of columns, which is 10.
  EXPECT_EQ(Field::idx_step, 9);
  // Both columns hold packed sets, so they have to be written as bytes and not as text.
  EXPECT_TRUE(schema.IsUpdateAsBlobFiled(Field::comparms_Idx));
  EXPECT_TRUE(schema.IsUpdateAsBlobFiled(Field::inputdata_Idx));

  const DataSetPtr parms(Access::GetComParmsDataSet());
  ASSERT_EQ(parms->GetFieldCount(), 5);
  const wchar_t* names[] = {L"parmid", L"parmname", L"parmvalue", L"listdata", L"invalidmsg"};
  // The order counts as well as the names, since other code here writes column 0 by number.
  for (int f = 0; f < 5; ++f) EXPECT_EQ(parms->GetFieldName(f), names[f]);
  EXPECT_EQ(parms->GetFieldDataType(0), FieldType_Integer);
  EXPECT_EQ(dynamic_cast<CKT_StorageDataSet&>(*parms).GetVersionID(), 2);

  CSysComParamsSet_GjTable system;
  EXPECT_EQ(system.InitFieldStr(), 22);
  EXPECT_EQ(system.GetTableName(), L"comparmsset_gj");
  using SysField = CSysComParamsSet_GjTable::CFieldInfo;
  // These constants index the 22 columns of the system table. The five-column set above has
  // listdata at 3, so the two kinds of index must not be mixed.
  EXPECT_EQ(SysField::ListData_idx, 9);
  EXPECT_EQ(SysField::InvalidMsg_idx, 17);
  EXPECT_EQ(SysField::TreeNode_idx, 21);
  EXPECT_EQ(system.GetFieldName(SysField::HitInfo_idx), L"hitinfo");
  EXPECT_TRUE(system.IsPK(SysField::ParmID_idx));
}

}  // namespace
