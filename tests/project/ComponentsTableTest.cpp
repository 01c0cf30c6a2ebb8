/*
 * Exercises the storage of component rows: inserts, copies, lookups, blob columns, saves and
 * deletes. A typical test seeds rows with AddComponent, calls one operation through Access or the
 * static Opr functions, then reads the tables back as text with Dump, DumpAll or Committed, so the
 * check does not rest on the code under test. FailOn makes one kind of write on one table fail,
 * which shows what a half-done operation leaves behind. ParmSets plays the holder that CopyRow
 * asks for parameter values and later gives the copy's values to. Calls that return a raw set or
 * cursor pass ownership to the test, which wraps it before reusing the variable.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AccessProject_ComponentsTable.h"
#include "AccessProject_OwnGangjinVectorTable.h"
#include "ComponentTablesFixture.h"
#include "ConnectManager.h"
#include "KTSQLTableCtrl.h"
#include "ProjectConnectTransaction.h"
#include "Project_QDDE_Table.h"
#include "SinkCapture.h"

namespace {

using Kind = CKtDataBase;
using Access = CAccessProject_ComponentsTable;
using Opr = CProjectComponentsOpr;
using Field = CProject_ComponentsTable::CFieldInfo;
using VectorField = CProject_VectorParmsTable::CFieldInfo;
using QDDEField = CProject_QDDE_Table::CFieldInfo;
using Bytes = std::vector<BYTE>;
using DataSetPtr = std::unique_ptr<NDataModelDataSet>;

// The arrays under test hold UINT, so the ints are cast here and cast back in Values, which
// returns a vector that gtest can compare and print.
CUIntArray Ids(std::initializer_list<int> values) {
  CUIntArray ids;
  for (int v : values) ids.Add(static_cast<UINT>(v));
  return ids;
}

std::vector<int> Values(const CUIntArray& ids) {
  std::vector<int> values;
  for (INT_PTR i = 0; i < ids.GetSize(); ++i) values.push_back(static_cast<int>(ids[i]));
  return values;
}

// A diagram-parameter set with (name, value) rows.
std::unique_ptr<CProject_VectorParmsTable> VectorParms(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> rows) {
  // InitFieldStr has to come first, because the setters below address columns by index. Parameter
  // ids count up from 1 in list order, while vectorid and mode are the same in each row, so sets
  // differ just by the names and values passed in.
  auto set = std::make_unique<CProject_VectorParmsTable>();
  set->InitFieldStr();
  int id = 1;
  for (const auto& row : rows) {
    // InsertRow returns the number of the new row. Rows count from 1 and columns from 0, so the
    // result is used directly instead of a loop index.
    const int r = set->InsertRow(0);
    set->SetAsInteger(VectorField::parmid_Index, r, id++);
    set->SetAsInteger(VectorField::vectorid_Index, r, 10000001);
    set->SetAsString(VectorField::parmmode_Index, r, L"Line");
    set->SetAsString(VectorField::parmname_Index, r, row.first);
    set->SetAsString(VectorField::parmvalue_Index, r, row.second);
  }
  return set;
}

// The component manager's part in a copy, as a test sees it: a cached set
// per component, views handed out, values taken over by id.
class ParmSets : public CComParmSetHolder {
 public:
  // Filled by a test to give a source component its parameters, and by SetComParmDataSet for a
  // copy. A component without an entry counts as having no cached set.
  std::map<int, std::vector<CString>> cached;  // component id -> parameter values
  // Keeps one entry per call, repeats included, so a test can tell a single hand-over from a
  // double one, and an empty list proves that the holder was not told.
  std::vector<int> takenFor;                   // ids SetComParmDataSet was called with

  // Builds a new one-column set on each call and releases it to the caller, who must free it. With
  // nothing cached for comId it returns 0 and leaves view as it was.
  int GetComParmDataSet(int comId, NDataModelDataSet*& view) override {
    const auto found = cached.find(comId);
    if (found == cached.end()) return 0;
    auto set = std::make_unique<CKT_StorageDataSet>();
    set->AddField(L"parmvalue", FieldType_Text, 0);
    for (const CString& value : found->second) set->SetAsString(0, set->InsertRow(0), value);
    view = set.release();
    return 1;
  }
  // Copies the values out, so the set remains the caller's. Existing values for the id are
  // replaced, not appended to.
  int SetComParmDataSet(int comId, NDataModelDataSet* set) override {
    takenFor.push_back(comId);
    std::vector<CString>& values = cached[comId];
    values.clear();
    for (int r = 1; r <= set->GetRowCount(); ++r) values.push_back(set->GetAsString(0, r));
    return 1;
  }
};

class ComponentsTable : public testsupport::ComponentTables {
 protected:
  // A component row; blobs and remark stay NULL.
  void AddComponent(int id, const wchar_t* name, int floor, int type, int showId = 0) {
    // The ASSERT macros leave this helper only, not the calling test, which then goes on without
    // the row.
    CKTSQLTableCtrl* raw = nullptr;
    ASSERT_TRUE(Connection(Kind::DB_Project)->GetSQLTableCtrl(
        L"insert into components(id, comname, floorid, comtype, volume, showid) values(?, ?, ?, ?, 1, ?)", raw));
    const std::unique_ptr<CKTSQLTableCtrl> insert(raw);
    // Parameters are numbered from 1. Volume is the literal 1 in the statement, so showid is
    // parameter 5 although it is the sixth column listed.
    insert->BindAsInterger(1, id);
    insert->BindAsString(2, name);
    insert->BindAsInterger(3, floor);
    insert->BindAsInterger(4, type);
    // A showId of 0 means "use the id", so a row stored by this helper cannot have display order
    // 0.
    insert->BindAsInterger(5, showId ? showId : id);
    ASSERT_TRUE(insert->Update());
  }
  int Insert(int type, int floor, const wchar_t* name) {
    // -7 is a value no insert hands out, so an id that was not written is visible in the caller's
    // comparison.
    int id = -7;
    EXPECT_EQ(Access().InsertGJ(type, floor, name, id), 1);
    return id;
  }
};

TEST_F(ComponentsTable, PublishedStatementsAreNumbered) {
  const struct {
    int number;
    const std::wstring& text;
  } published[] = {
      {Access::SQLInfo::m_iSelectComParmBuffer_SQL, Access::SQLInfo::m_strSelectComParmBuffer_SQL()},
      {Access::SQLInfo::m_iInsertInfo_SQL, Access::SQLInfo::m_strInsertInfo_SQL()},
      {Access::SQLInfo::m_iSelectComID_ComTypeComNameFloor_Sql, Access::SQLInfo::m_strSelectComID_ComTypeComNameFloor_Sql()},
      {Access::SQLInfo::m_iSelectAllInfo_ComID_Sql, Access::SQLInfo::m_strSelectAllInfo_ComID_Sql()},
      {Access::SQLInfo::m_iDeleteInfo_ComID, Access::SQLInfo::m_strDeleteInfo_ComID()},
      {Access::SQLInfo::m_iSelectAllInfo_Floor_ComType_ComName, Access::SQLInfo::m_strSelectAllInfo_Floor_ComType_ComName()},
  };
  // Each statement is reachable by its number and by its text function. Both routes must give the
  // same text, or callers using one would run different SQL from callers using the other.
  for (const auto& p : published) {
    EXPECT_FALSE(p.text.empty()) << p.number;
    EXPECT_EQ(p.text, Access::GetSQL(p.number));
  }
  // The literals are compared exactly, spacing included. Statement 3 takes its id through %d
  // formatting, whereas 8 and 12 take bound parameters, so a caller has to know which kind it
  // holds.
  EXPECT_EQ(Access::GetSQL(3), L" select comname,floorid,comtype from components where id=%d");
  EXPECT_EQ(Access::GetSQL(8), L" select id from components where comtype=? and floorid=? and comname=?");
  EXPECT_EQ(Access::GetSQL(12), L" delete  from components where id=?");
  // A number with no statement gives an empty text, not a neighbouring statement.
  for (int unpublished : {0, 16, -1, -5}) EXPECT_TRUE(Access::GetSQL(unpublished).empty()) << unpublished;
}

// The same texts run on another database with a table of this layout.
TEST_F(ComponentsTable, PublishedStatementsRunOnTheLibraryDatabase) {
  ConnectNew(Kind::DB_PublicGj, L"public.db");
  CreateTable<CProject_ComponentsTable>(Kind::DB_PublicGj, {{L"120", L"KZ1", L"-1000", L"211", L"1", L"", L"", L"", L"120", L"", L"0"}});
  CKTSQLTableCtrl* raw = nullptr;
  ASSERT_TRUE(Connection(Kind::DB_PublicGj)->GetSQLTableCtrl(CString(Access::SQLInfo::m_strSelectComID_ComTypeComNameFloor_Sql()), raw));
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  // The bind order follows the statement: type, floor, name. AddComponent binds floor before type,
  // so the two orders must not be mixed up.
  cursor->BindAsInterger(1, 211);
  cursor->BindAsInterger(2, -1000);
  cursor->BindAsString(3, L"KZ1");
  ASSERT_TRUE(cursor->TableNextRow());
  int id = 0;
  cursor->GetAsInterger(0, id);
  EXPECT_EQ(id, 120);
}

// The next id is the larger of 101 and the largest stored id, plus 1. An empty table gives 102,
// and a largest id of 500 gives 501.
TEST_F(ComponentsTable, IdsStartAbove101AndFollowTheLargest) {
  EXPECT_EQ(Insert(211, 3, L"KZ1"), 102);
  EXPECT_EQ(Insert(211, 3, L"KZ2"), 103);
  // A plain insert stores volume 1 and uses the new id as showid. The blob columns and the remark
  // stay NULL.
  EXPECT_EQ(Dump("components"), "102,'KZ1',3,211,1,NULL,NULL,NULL,102,NULL,NULL;103,'KZ2',3,211,1,NULL,NULL,NULL,103,NULL,NULL;");
  AddComponent(500, L"L1", 3, 111);
  EXPECT_EQ(Insert(111, 3, L"L2"), 501);
  int maxId = 0;
  EXPECT_EQ(Access().GetTable_MaxID(maxId), 1);
  EXPECT_EQ(maxId, 501);

  Exec("delete from components; insert into components(id) values (7)");
  // maxId still holds 501 from the call above, so 101 proves that it was written again: the stored
  // 7 is below the floor of 101.
  Access().GetTable_MaxID(maxId);
  EXPECT_EQ(maxId, 101) << "a small largest id is raised to the reserved 101";
  EXPECT_EQ(Insert(111, 3, L"L3"), 102);
}

TEST_F(ComponentsTable, AnInsertThatStoresNothingHandsOutNoId) {
  FailOn("insert", "components");
  int id = -7;
  EXPECT_EQ(Access().InsertGJ(211, 3, L"KZ1", id), 0);
  // The output id is set only once a row is stored, so a caller's variable keeps its old value
  // after a failure.
  EXPECT_EQ(id, -7);
  EXPECT_EQ(Dump("components"), "");
}

TEST_F(ComponentsTable, CopyMakesTheNameUniqueWithinTheFloorAndType) {
  AddComponent(102, L"A", 3, 211);
  AddComponent(103, L"A[1]", 3, 211);
  AddComponent(104, L"B", 3, 211);
  AddComponent(105, L"A", 4, 211);  // another floor
  AddComponent(106, L"B", 3, 212);  // another type
  // This holder caches nothing, and the copies below still succeed: missing parameters do not stop
  // a copy.
  ParmSets parms;
  Access access;

  const struct {
    int source;
    const wchar_t* name;
    int type;
    int floor;
    const wchar_t* expected;
  } cases[] = {
      {102, L"A", 211, 3, L"A[1][2]"},  // the suffix goes on the previous candidate
      {104, L"", 211, 3, L"B[1]"},      // empty: the source's name
      {104, L"B", 212, 3, L"B[1]"},     // the other type has its own B
      {104, L"B", 213, 3, L"B"},        // a type without B keeps it
      {105, L"C", 211, 4, L"C"},
  };
  // The cases build on each other, since each copy stays in the table and takes the next id, from
  // 107 to 111. In the first, A and A[1] are taken, so the counter reaches 2 and is added to A[1],
  // giving A[1][2].
  for (const auto& c : cases) {
    CString name = c.name;
    // name goes in as the wish and comes back as the name really stored, so a caller must read it
    // again after the call.
    const int id = access.CopyRow(c.source, c.type, c.floor, name, parms);
    EXPECT_GT(id, 106) << c.expected;
    EXPECT_EQ(name, c.expected);
    CString stored;
    int type = 0;
    int floor = 0;
    ASSERT_EQ(access.GetComponentsBaseInfo(id, type, floor, stored), 1);
    EXPECT_EQ(stored, c.expected);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(floor, c.floor);
  }
  CString again = L"A";
  // The five cases used 107 to 111, so this copy gets 112. A, A[1] and now A[1][2] are all taken,
  // which leads to A[1][2][3].
  EXPECT_EQ(access.CopyRow(102, 211, 3, again, parms), 112);
  EXPECT_EQ(again, L"A[1][2][3]");
}

TEST_F(ComponentsTable, CopyTakesVolumeRemarkBlobsOwnDiagramAndCachedParameters) {
  // Display order 9 differs from both ids, so the 103 found on the copy can't have been carried
  // over from the source.
  AddComponent(102, L"KZ1", 3, 211, 9);
  Access access;
  const auto vector = VectorParms({{L"VectorID", L"10000005"}, {L"H", L"3000|1|2"}});
  Bytes vectorBytes = testsupport::Packed(*vector);
  ASSERT_EQ(access.SetVectorParm_Buffer(102, vectorBytes.data(), static_cast<long>(vectorBytes.size())), 1);
  ASSERT_EQ(access.SetComponentBz(102, L"备注 'x'"), 1);
  // Volume 4 differs from the 1 that a new row gets, which shows that the copy reads the source's
  // volume.
  Exec("update components set volume = 4 where id = 102");
  // The zero byte before the end would cut the diagram short if it were handled as text. The
  // expected hex 0908070006 shows all five bytes.
  const BYTE diagram[] = {9, 8, 7, 0, 6};
  ASSERT_EQ(CAccessProject_OwnGangjinVectorTable().SetOwnGangJinVector(102, const_cast<BYTE*>(diagram), 5), 1);
  ParmSets parms;
  parms.cached[102] = {L"C30", L"25"};

  CString name;
  const int id = access.CopyRow(102, 211, 5, name, parms);
  ASSERT_EQ(id, 103);
  // quote() turns NULL into the word NULL. Joining a bare NULL with || would make the whole result
  // NULL and hide the other columns.
  EXPECT_EQ(Committed("select volume || '|' || showid || '|' || bz || '|' || quote(comparms) || '|' || quote(qddedata) "
                      "from components where id = 103"),
            "4|103|备注 'x'|NULL|NULL")
      << "showid is the new id; a NULL blob stays NULL; comparms waits for the manager's save";
  EXPECT_EQ(Committed("select hex(vectorparms) from components where id = 103"),
            Committed("select hex(vectorparms) from components where id = 102"));
  EXPECT_EQ(Committed("select hex(ganjinvectorgraph) from ownganjinvector where id = 103"), "0908070006");
  EXPECT_EQ(parms.takenFor, std::vector<int>{103});
  EXPECT_EQ(parms.cached[103], (std::vector<CString>{L"C30", L"25"}));
  EXPECT_EQ(Opr::GetVectorID(id), 10000005);
}

TEST_F(ComponentsTable, CopyOfAMissingComponentWritesNothing) {
  AddComponent(102, L"A", 3, 211);
  const std::string before = DumpAll();
  ParmSets parms;
  // The missing component does have cached parameters, so an empty takenFor means that the copy
  // stopped at the absent row, not that there was nothing to hand over.
  parms.cached[150] = {L"x"};
  CString name = L"A";
  EXPECT_EQ(Access().CopyRow(150, 211, 3, name, parms), -1);
  EXPECT_EQ(name, L"A");
  EXPECT_EQ(DumpAll(), before);
  EXPECT_TRUE(parms.takenFor.empty());
}

// A copy whose last write fails leaves every table as it was, the caller's
// name untouched and the manager unasked.
TEST_F(ComponentsTable, CopyMadeToFailPartWayLeavesEveryTableAsItWas) {
  AddComponent(102, L"A", 3, 211);
  const BYTE diagram[] = {1, 2};
  ASSERT_EQ(CAccessProject_OwnGangjinVectorTable().SetOwnGangJinVector(102, const_cast<BYTE*>(diagram), 2), 1);
  const std::string before = DumpAll();
  ParmSets parms;
  parms.cached[102] = {L"v"};
  // Both writes come after the new component row is inserted, so each failure has to undo at least
  // that row. Comparing DumpAll also covers the diagram table.
  for (const auto& [event, table] : {std::pair{"insert", "ownganjinvector"}, std::pair{"update", "components"}}) {
    SCOPED_TRACE(table);
    FailOn(event, table);
    CString name = L"A";
    EXPECT_EQ(Access().CopyRow(102, 211, 3, name, parms), -1);
    EXPECT_EQ(name, L"A");
    EXPECT_EQ(DumpAll(), before);
    EXPECT_TRUE(parms.takenFor.empty());
    // Without this the first trigger would still be active in the second round, and the update
    // failure would not be reached.
    Exec((std::string("drop trigger fail_") + event + "_" + table).c_str());
  }
  CString name = L"A";
  EXPECT_EQ(Access().CopyRow(102, 211, 3, name, parms), 103) << "the id of the rolled-back copy is free again";
}

// Inside a caller's scope the copy's parameters reach the holder only once
// that scope commits: a scope that rolls back frees the id again, and a
// holder told of it would later save the source's parameters over the next
// component to take the id.
TEST_F(ComponentsTable, CopyInsideACallersScopeHandsOverParametersOnlyWhenItCommits) {
  AddComponent(102, L"A", 3, 211);
  const std::string before = DumpAll();
  // Declared outside both scopes because the hand-over happens when the outer scope ends. A holder
  // has to live at least that long.
  ParmSets parms;
  parms.cached[102] = {L"v"};
  {
    CProjectConnectTransaction outer;
    CString name = L"A";
    EXPECT_EQ(Access().CopyRow(102, 211, 3, name, parms), 103);
    EXPECT_TRUE(parms.takenFor.empty()) << "not before the caller's scope has committed";
    // The copy itself succeeded, so the failure must be set on the outer scope. End then reports
    // false and the copy's rows are rolled back with it.
    outer.SetFailed();
    EXPECT_FALSE(outer.End());
  }
  EXPECT_EQ(DumpAll(), before);
  EXPECT_TRUE(parms.takenFor.empty()) << "a rolled-back copy is never handed over";

  {
    CProjectConnectTransaction outer;
    CString name = L"A";
    // The id is 103 again, the very reuse that makes an early hand-over harmful: the first copy's
    // parameters would now belong to a different component.
    EXPECT_EQ(Access().CopyRow(102, 211, 3, name, parms), 103);
    EXPECT_TRUE(parms.takenFor.empty());
    EXPECT_TRUE(outer.End());
  }
  EXPECT_EQ(parms.takenFor, std::vector<int>{103});
  EXPECT_EQ(parms.cached[103], std::vector<CString>{L"v"});
}

TEST_F(ComponentsTable, VectorParametersRoundTripAndAnswerByName) {
  AddComponent(102, L"A", 3, 211);
  AddComponent(103, L"B", 3, 211);
  Access access;
  CProject_VectorParmsTable* raw = nullptr;
  // A component without diagram parameters gives 0 and no set, unlike GetQDDEDataSet, which
  // answers a NULL blob with an empty set.
  EXPECT_EQ(access.GetVectorParmDataSet(102, raw), 0) << "NULL blob";
  EXPECT_EQ(raw, nullptr);

  const auto stored = VectorParms({{L"VectorID", L"10000003"}, {L"VectorID_Gj", L"10000051"}, {L"b", L""}});
  const Bytes bytes = testsupport::Packed(*stored);
  ASSERT_EQ(access.SetVectorParm_Buffer(102, bytes.data(), static_cast<long>(bytes.size())), 1);
  ASSERT_EQ(access.GetVectorParmDataSet(102, raw), 1);
  const std::unique_ptr<CProject_VectorParmsTable> read(raw);
  EXPECT_EQ(read->GetVersionID(), 3);
  EXPECT_EQ(testsupport::Packed(*read), bytes) << "byte for byte";

  CString value = L"untouched";
  EXPECT_EQ(Opr::GetVectorParmValue(102, L"VectorID_Gj", value), 1);
  EXPECT_EQ(value, L"10000051");
  value = L"untouched";
  // The result 1 says that the parameter set was read, not that the name was found. An unknown
  // name leaves value alone, so callers should give it a default first.
  EXPECT_EQ(Opr::GetVectorParmValue(102, L"vectorid", value), 1) << "names compare exactly";
  EXPECT_EQ(value, L"untouched");
  EXPECT_EQ(Opr::GetVectorParmValue(103, L"VectorID", value), 0);
  EXPECT_EQ(Opr::GetVectorID(102), 10000003);
  EXPECT_EQ(Opr::GetVectorID_Gj(102), 10000051);
  // 0 stands both for a component without parameters and for one that does not exist. The caller
  // can't tell them apart from this result.
  EXPECT_EQ(Opr::GetVectorID(103), 0);
  EXPECT_EQ(Opr::GetVectorID(999), 0);
}

TEST_F(ComponentsTable, BillAndQuotaRowsRoundTripAndAnEmptyBlobGivesAnEmptySet) {
  AddComponent(102, L"A", 3, 211);
  NDataModelDataSet* raw = nullptr;
  EXPECT_EQ(Opr::GetQDDEDataSet(999, raw), 0);
  // A missing component gives 0, but an existing one with a NULL blob gives 1 and a set with its
  // 16 columns ready for new rows.
  ASSERT_EQ(Opr::GetQDDEDataSet(102, raw), 1) << "NULL qddedata";
  DataSetPtr empty(raw);
  ASSERT_NE(dynamic_cast<CProject_QDDE_Table*>(empty.get()), nullptr);
  EXPECT_EQ(empty->GetRowCount(), 0);
  EXPECT_EQ(empty->GetFieldCount(), 16);

  CProject_QDDE_Table bill;
  bill.InitFieldStr();
  const int r = bill.InsertRow(0);
  bill.SetAsString(QDDEField::id_Index, r, L"010101001");
  bill.SetAsInteger(QDDEField::ComType_Index, r, 211);
  bill.SetAsString(QDDEField::name_Index, r, L"矩形柱");
  const BYTE character[] = {0, 1, 2, 255};
  bill.SetBlob(QDDEField::ItemCharacter_Index, r, character, 4);
  bill.SetAsString(QDDEField::EditMode_Index, r, L"1");
  ASSERT_EQ(Opr::SetQDDEDataSet(102, &bill), 1);
  ASSERT_EQ(Opr::GetQDDEDataSet(102, raw), 1);
  const DataSetPtr read(raw);
  EXPECT_EQ(testsupport::Packed(*read), testsupport::Packed(bill));

  // A stored blob that can't be unpacked is treated like an empty one: the call still returns 1,
  // with no rows. Saving such a set would replace the stored bytes.
  Exec("update components set qddedata = x'00010203' where id = 102");
  ASSERT_EQ(Opr::GetQDDEDataSet(102, raw), 1) << "bytes that do not unpack";
  const DataSetPtr unreadable(raw);
  EXPECT_EQ(unreadable->GetRowCount(), 0);
}

TEST_F(ComponentsTable, ABlobWriterHandedAnotherClassShowsTheMessageAndKeepsTheStoredBlob) {
  AddComponent(102, L"A", 3, 211);
  CProject_QDDE_Table bill;
  bill.InitFieldStr();
  bill.SetAsString(QDDEField::id_Index, bill.InsertRow(0), L"1");
  ASSERT_EQ(Opr::SetQDDEDataSet(102, &bill), 1);
  const std::string before = Dump("components");

  NDataModelDataSet plain;
  plain.AddField(L"id", FieldType_Text, 0);
  // Created just before the bad call, so the count below covers only messages shown from here on.
  testsupport::SinkCapture capture;
  EXPECT_EQ(Opr::SetQDDEDataSet(102, &plain), 0);
  ASSERT_EQ(capture.messages.size(), 1U);
  // rfind with position 0 tests for a prefix, which leaves the rest of the message free to vary.
  EXPECT_EQ(capture.messages[0].text.rfind(L"CKT_StorageDataSet强制转换出错:", 0), 0U) << CString(capture.messages[0].text).ToUtf8();
  EXPECT_EQ(Opr::SetQDDEDataSet(102, nullptr), 0);
  EXPECT_EQ(capture.messages.size(), 1U) << "a null set shows nothing";
  EXPECT_EQ(Dump("components"), before);
}

TEST_F(ComponentsTable, ParameterBlobIsStoredAndReadWhole) {
  AddComponent(102, L"A", 3, 211);
  Access access;
  const BYTE bytes[] = {1, 0, 2, 0, 3};
  ASSERT_EQ(access.SetComParmBuffer(102, bytes, 5), 1);
  CKTSQLTableCtrl* raw = nullptr;
  ASSERT_EQ(access.GetComParmBuffer_Table(102, raw), 1);
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  // The call returns a cursor that has not been stepped yet, so a row must be fetched before the
  // blob is read. The bytes are then compared while the cursor is still alive.
  ASSERT_TRUE(cursor->TableNextRow());
  const BYTE* data = nullptr;
  int length = 0;
  ASSERT_TRUE(cursor->GetAsBlob(0, data, length));
  EXPECT_EQ(Bytes(data, data + length), Bytes(bytes, bytes + 5));
  EXPECT_EQ(access.SetComParmBuffer(102, nullptr, 3), 0) << "no bytes behind a length";
}

TEST_F(ComponentsTable, ListsComeInDisplayOrder) {
  AddComponent(105, L"B", 3, 211, 2);
  AddComponent(104, L"A", 3, 211, 1);
  AddComponent(106, L"C", 3, 212, 3);
  // Passing 0 stores 107 as the display order, which places D last in the lists below.
  AddComponent(107, L"D", 4, 211, 0);
  Access access;
  // Each entry is name, one backslash, id and a semicolon. A comes first because its showid is 1
  // and B's is 2, although B was inserted earlier.
  EXPECT_EQ(access.GetComsListData(3, 211), L"A\\104;B\\105;");
  EXPECT_TRUE(access.GetComsListData(9, 211).IsEmpty());

  // The 1 already in the array must survive, since results are added behind what the caller holds.
  // Callers who want a fresh list clear it first, as done below.
  CUIntArray ids = Ids({1});
  EXPECT_EQ(Opr::GetComponent_ComIDArr(Ids({3, 4}), Ids({211}), ids), 1);
  EXPECT_EQ(Values(ids), (std::vector<int>{1, 104, 105, 107})) << "appended, by showid";
  ids.RemoveAll();
  EXPECT_EQ(Opr::GetComponent_ComIDArr(3, 212, ids), 1);
  EXPECT_EQ(Values(ids), std::vector<int>{106});

  ids.RemoveAll();
  EXPECT_EQ(access.GetComIDArr_ComTypeArr(Ids({212, 999}), ids), 1);
  EXPECT_EQ(Values(ids), std::vector<int>{106});
  ids.RemoveAll();
  EXPECT_EQ(access.GetAllComIDArr(ids), 1);
  EXPECT_EQ(ids.GetSize(), 4);
  CStringArray names;
  EXPECT_EQ(access.GetComNameArr_FloorComType(3, 211, names), 1);
  EXPECT_EQ(names.GetSize(), 2);
}

TEST_F(ComponentsTable, SingleValuesByIdAndName) {
  // The apostrophe would end a quoted SQL text early, so the lookups below succeed only if the
  // name reaches the database intact.
  AddComponent(102, L"KZ'1", 3, 211, 7);
  Access access;
  int id = 0;
  EXPECT_EQ(access.FindComponent_ComName(L"KZ'1", 211, id, 3), 1);
  EXPECT_EQ(id, 102);
  EXPECT_EQ(access.FindComponent_ComName(L"KZ'1", 211, id, 4), 0);
  EXPECT_NE(Opr::HasSameName_Floor(3, L"KZ'1"), 0);
  // Name comparison is case-sensitive, so kz'1 does not clash with KZ'1.
  EXPECT_EQ(Opr::HasSameName_Floor(3, L"kz'1"), 0);
  EXPECT_NE(Opr::HasSameName_Floor_ComType(3, 211, L"KZ'1"), 0);
  EXPECT_EQ(Opr::HasSameName_Floor_ComType(3, 212, L"KZ'1"), 0);

  int showId = -5;
  EXPECT_EQ(Opr::GetShowId(102, showId), 1);
  EXPECT_EQ(showId, 7);
  EXPECT_EQ(Opr::GetShowId(999, showId), 0);
  // This overload returns the display order itself, with 0 for a missing component, while the one
  // above returns success and writes the value through its argument.
  EXPECT_EQ(Opr::GetShowId(102), 7);
  EXPECT_EQ(Opr::GetShowId(999), 0);

  CString bz = L"untouched";
  EXPECT_EQ(Opr::SetComponentBz(102, L"a;b"), 1);
  EXPECT_EQ(Opr::GetComponentBz(102, bz), 1);
  EXPECT_EQ(bz, L"a;b");
  EXPECT_EQ(Opr::GetComponentBz(999, bz), 0);
  int count = 0;
  EXPECT_EQ(Opr::GetRowCount(count), 1);
  EXPECT_EQ(count, 1);
}

// Only the modified rows' name, remark and display order are written.
TEST_F(ComponentsTable, SaveOfEditedRowsWritesNameRemarkAndOrderOnly) {
  AddComponent(102, L"A", 3, 211);
  AddComponent(103, L"B", 3, 211);
  Exec("update components set comparms = x'01', volume = 5");
  Access access;
  CSQLDataSet* raw = nullptr;
  ASSERT_EQ(access.GetDataSet_FloorComType(3, 211, raw), 1);
  const std::unique_ptr<CSQLDataSet> edited(raw);
  ASSERT_EQ(edited->GetRowCount(), 2);
  edited->SetAsString(Field::comname_Idx, 1, L"A2");
  edited->SetAsInteger(Field::showid_Idx, 1, 50);
  edited->SetAsInteger(Field::volume_Idx, 1, 99);
  edited->SetNull(Field::comparms_Idx, 1);
  // Clears the modified state, so the edits that follow are what mark row 1 for saving. The
  // earlier showid 50 is still written, because a modified row is saved with its current name,
  // remark and order, not just the columns changed since.
  edited->AcceptChanges();
  edited->SetAsString(Field::comname_Idx, 1, L"A3");
  edited->SetAsString(Field::bz_Idx, 1, L"r");
  edited->SetAsInteger(Field::volume_Idx, 1, 98);
  // Marks row 2 as modified through a column that is not saved. Its stored comparms must stay
  // X'01' although the set now holds NULL.
  edited->SetNull(Field::comparms_Idx, 2);  // row 2 is modified too, unchanged in name, remark and order
  EXPECT_EQ(access.SaveDataSet(edited.get(), 3, 211), 1);
  EXPECT_EQ(Dump("components"), "102,'A3',3,211,5,X'01',NULL,NULL,50,'r',NULL;103,'B',3,211,5,X'01',NULL,NULL,103,NULL,NULL;");

  edited->SetAsString(Field::comname_Idx, 1, L"A4");
  FailOn("update", "components");
  EXPECT_EQ(access.SaveDataSet(edited.get(), 3, 211), 0) << "a write that did not run is reported";
}

TEST_F(ComponentsTable, DataSetsByFloorAndById) {
  AddComponent(102, L"A", 3, 211);
  AddComponent(103, L"B", 4, 211);
  Access access;
  const std::unique_ptr<CProject_ComponentsTable> all(access.GetDataSet());
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->GetRowCount(), 2);
  const std::unique_ptr<CProject_ComponentsTable> floor(access.GetFloorID_DataSet(4));
  ASSERT_NE(floor, nullptr);
  ASSERT_EQ(floor->GetRowCount(), 1);
  EXPECT_EQ(floor->GetAsString(Field::comname_Idx, 1), L"B");

  CSQLDataSet* raw = nullptr;
  EXPECT_EQ(access.GetDataSet_ComID(103, raw), 1);
  std::unique_ptr<CSQLDataSet> one(raw);
  ASSERT_EQ(one->GetRowCount(), 1);
  one->SetAsString(Field::comname_Idx, 1, L"B2");
  EXPECT_EQ(access.SaveDataSet(one.get()), 1);
  EXPECT_EQ(Committed("select comname from components where id = 103"), "B2");

  Exec("drop table components");
  raw = nullptr;
  // After a failed query this call returns 0 yet still hands over a set, so the caller has to free
  // it even on failure. Without a connection the pointer stays null instead.
  EXPECT_EQ(access.GetDataSet_ComID(103, raw), 0);
  EXPECT_NE(raw, nullptr) << "the set stays the caller's";
  delete raw;
  EXPECT_EQ(access.GetDataSet(), nullptr);
  // raw still holds the deleted address here. The call must overwrite it with null on failure,
  // which the next check confirms.
  EXPECT_EQ(access.GetDataSet_FloorComType(3, 211, raw), 0);
  EXPECT_EQ(raw, nullptr);
  EXPECT_EQ(access.GetSameNameDataSet(), nullptr);
}

TEST_F(ComponentsTable, DeletesByIdListAndFloor) {
  for (int id : {102, 103, 104}) AddComponent(id, L"A", id == 104 ? 4 : 3, 211);
  Access access;
  EXPECT_EQ(access.DelComponent_IDArr(CUIntArray()), 1) << "an empty list deletes nothing";
  EXPECT_EQ(Committed("select count(*) from components"), "3");
  // Id 999 has no row and is passed over without making the call fail.
  EXPECT_EQ(access.DelComponent_IDArr(Ids({102, 999})), 1);
  EXPECT_EQ(access.DelComponentInfo_Floor(4), 1);
  EXPECT_EQ(Committed("select group_concat(id) from components"), "103");
  EXPECT_EQ(access.DelComponent_ID(103), 1);
  EXPECT_EQ(Committed("select count(*) from components"), "0");

  FailOn("delete", "components");
  // A row must exist on floor 4, since the trigger fires per deleted row. It blocks deletes only,
  // so this insert still works.
  AddComponent(110, L"A", 4, 211);
  EXPECT_EQ(access.DelComponentInfo_Floor(4), 0) << "the delete's own result";
}

TEST_F(ComponentsTable, WithoutConnectionEveryOperationFailsQuietly) {
  // The row exists before the connection is closed, so the failures below can't come from a
  // missing component.
  AddComponent(102, L"A", 3, 211);
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_Project));
  Access access;
  int id = -7;
  EXPECT_EQ(access.InsertGJ(211, 3, L"A", id), 0);
  EXPECT_EQ(id, -7);
  EXPECT_EQ(access.GetTable_MaxID(id), 0);
  ParmSets parms;
  CString name = L"A";
  EXPECT_EQ(access.CopyRow(102, 211, 3, name, parms), -1);
  // -1 marks a query that could not run, as opposed to 0 for a component that was not found.
  EXPECT_EQ(Opr::GetShowId(102), -1);
  EXPECT_TRUE(access.GetComsListData(3, 211).IsEmpty());
  EXPECT_EQ(access.GetDataSet(), nullptr);
  CSQLDataSet* raw = nullptr;
  EXPECT_EQ(access.GetDataSet_ComID(102, raw), 0);
  EXPECT_EQ(raw, nullptr);
  CUIntArray ids;
  EXPECT_EQ(access.GetAllComIDArr(ids), 0);
  // With a connection an empty list returns 1, so the 0 here comes from the lost connection.
  EXPECT_EQ(access.DelComponent_IDArr(ids), 0);
  EXPECT_EQ(Opr::GetVectorID(102), 0);
}

// Uses plain TEST because the schema object describes its columns without a database. InitFieldStr
// is called first, since it fills in the 11 columns that the later checks ask about.
TEST(ComponentsSchema, ColumnsIndexAndConstants) {
  CProject_ComponentsTable schema;
  ASSERT_EQ(schema.InitFieldStr(), 11);
  EXPECT_EQ(schema.GetTableName(), L"components");
  EXPECT_TRUE(schema.IsPK(Field::id_Idx));
  // These three columns are written as binary data; the remark is ordinary text.
  for (int blob : {Field::comparms_Idx, Field::qddedata_Idx, Field::vectorparms_Idx})
    EXPECT_TRUE(schema.IsUpdateAsBlobFiled(blob)) << blob;
  EXPECT_FALSE(schema.IsUpdateAsBlobFiled(Field::bz_Idx));
  CStringArray fields;
  CString index;
  ASSERT_EQ(schema.GetCreateIndexSQL(fields, index), 1);
  EXPECT_EQ(index, L"components_Index");
  ASSERT_EQ(fields.GetSize(), 3);
  EXPECT_EQ(fields[0], L"comtype");
  EXPECT_EQ(fields[2], L"comname");
  EXPECT_EQ(CProject_ComponentsTable::CTableData::strDlsmt_Liang, L"10157");
  EXPECT_EQ(CProject_ComponentsTable::CTableData::strJxmtfs, L"jxmtfs");
  EXPECT_EQ(CRuntimeClass::CreateObject("CProject_ComponentsTable"), nullptr) << "not creatable by name";
}

}  // namespace
