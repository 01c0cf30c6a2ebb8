/*
 * Checks deletion of components, the rebar-insert callback and the refresh of a room's references,
 * all through the static calls of the components container. The deletion tests compare a text
 * snapshot of three project tables before and after each call, and read the cached record beside
 * it, so that database and memory must agree. The callback tests share two global records and one
 * registration slot, which is emptied around each test. The room tests run the refresh once on a
 * caller's view and once on the cached set, against the same expected text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AccessProject_GraphicsResultTable.h"
#include "AccessProject_OwnGangjinVectorTable.h"
#include "ComopsFixture.h"
#include "ComponentsContainer.h"
#include "SinkCapture.h"
#include "VQComponentManager.h"

namespace {

using comops::ComopsFixture;
using CC = CComponentsContainer;
using Kind = CKtDataBase;
// Type rows are added under this parameter type, and edits and reads of an attribute must name the
// same one.
constexpr int kQ = 2;

// Holds components 101 to 103 with dependent rows spread unevenly, plus rows of 104 and 105, which
// have no component. Those strays show that a deletion goes by id and does not sweep up orphans.
class Deletion : public ComopsFixture {
 protected:
  void SetUp() override {
    ComopsFixture::SetUp();
    // The type row has to be in place before SetComAttribute below, which already needs the
    // component's Width.
    AddTypeParms({{1, 101, kQ, L"Width", L"100"}});
    for (int id : {101, 102, 103}) AddComponent(id, 101, 1, L"beam");
    CProject_OwnGangjinVectorTable own;
    own.InitFieldStr();
    // 103 has no rebar row and 104 no component, so a deletion also meets an id without dependents
    // here.
    InsertRows(Kind::DB_Project, own, {{L"101", L"a"}, {L"102", L"b"}, {L"104", L"other"}});
    int id = 0;
    // 101 comes twice, so deleting it has to remove two graphic results; id numbers the rows 1 to
    // 5.
    for (int comId : {101, 101, 102, 103, 105}) {
      ++id;
      const std::wstring insert = L"insert into graphicsresult(id, floorid, comid, cadhandle) values(" +
                                  std::to_wstring(id) + L", 1, " + std::to_wstring(comId) + L", 'h')";
      Exec(Kind::DB_Project, insert.c_str());
    }
    // An unsaved edit: the record must go only with its row.
    ASSERT_EQ(CC::SetComAttribute(101, kQ, L"Width", L"edited"), 1);
  }

  // The inner select sorts before the values are joined, so the text does not depend on storage
  // order. An empty table gives an empty text, because group_concat over no rows is NULL.
  std::string Ids(const char* table, const char* column) const {
    return Raw(std::string("select group_concat(") + column + ", ',') from (select " + column + " from " + table +
               " order by " + column + ")");
  }
  // Components, rebar drawings and graphic results in one text, for example "102,103 / 102,104 /
  // 102,103,105" once 101 is gone.
  std::string Contents() const {
    return Ids("components", "id") + " / " + Ids("ownganjinvector", "id") + " / " + Ids("graphicsresult", "comid");
  }
  // Asks the container, not the database, so it sees the unsaved "edited" and shows whether the
  // record has survived.
  static CString CachedWidth(int comId) {
    CString value;
    CC::GetComAttribute(comId, kQ, L"Width", value);
    return value;
  }
};

TEST_F(Deletion, AComponentGoesWithEveryDependentRow) {
  ASSERT_EQ(Contents(), "101,102,103 / 101,102,104 / 101,101,102,103,105");
  EXPECT_EQ(CC::DelComponent_ID(101), 1);
  EXPECT_EQ(Contents(), "102,103 / 102,104 / 102,103,105");
  EXPECT_EQ(CVQComponentManager::Instance()->GetComponentInfo(101), nullptr);

  CUIntArray ids;
  // 999 is no component and must not make the whole array fail; 103 is deleted although it has no
  // rebar row.
  for (UINT id : {102u, 103u, 999u}) ids.Add(id);
  EXPECT_EQ(CC::DelComponent_IDArr(ids), 1);
  // The components table is now empty, hence nothing before the first slash; the strays 104 and
  // 105 stay.
  EXPECT_EQ(Contents(), " / 104 / 105");
  // An empty array counts as success, not as failure.
  EXPECT_EQ(CC::DelComponent_IDArr(CUIntArray()), 1);
}

TEST_F(Deletion, ADeletionThatFailsPartWayChangesNothing) {
  const std::string before = Contents();
  // Each table refuses in turn, so the failure is met before, between and after the other deletes,
  // whatever order the container uses.
  for (const char* table : {"components", "ownganjinvector", "graphicsresult"}) {
    SCOPED_TRACE(table);
    // In SQLite, raise(abort) undoes the refused statement but keeps earlier ones of the same
    // transaction. The tables stay equal only if the deletion itself rolls back. The trigger fires
    // per row, and 101 has a row in all three tables.
    const std::wstring trigger = L"create trigger refuse before delete on " + CString(table).str() +
                                 L" begin select raise(abort, 'refused'); end";
    Exec(Kind::DB_Project, trigger.c_str());
    {
      testsupport::SinkCapture sinks;  // the refused statement is reported
      EXPECT_EQ(CC::DelComponent_ID(101), 0);
      CUIntArray ids;
      for (UINT id : {101u, 102u}) ids.Add(id);
      EXPECT_EQ(CC::DelComponent_IDArr(ids), 0);
    }
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(CachedWidth(101), L"edited") << "the record keeps its edits";
    // The trigger must go before the next round, which creates one of the same name on another
    // table.
    Exec(Kind::DB_Project, L"drop trigger refuse");
  }
  // With no trigger left the same call succeeds, so the failed attempts have left nothing behind
  // that blocks it.
  EXPECT_EQ(CC::DelComponent_ID(101), 1);
  EXPECT_EQ(Contents(), "102,103 / 102,104 / 102,103,105");
}

TEST_F(Deletion, AMissingDependentTableDeletesNothing) {
  // Here the statement on the missing table fails as a whole, without a trigger; the rows of the
  // other two tables must still be there afterwards.
  Exec(Kind::DB_Project, L"drop table graphicsresult");
  testsupport::SinkCapture sinks;
  EXPECT_EQ(CC::DelComponent_ID(101), 0);
  EXPECT_EQ(Ids("components", "id"), "101,102,103");
  EXPECT_EQ(Ids("ownganjinvector", "id"), "101,102,104");
}

// ---- the rebar-insert callback

struct Call {
  int a = 0, b = 0, c = 0;
  CString text;
  int calls = 0;
};
Call g_first, g_second;

// Records its arguments and answers with values of its own, so the test can tell that both the
// result 17 and the out value 4711 are passed through. The text is the third parameter but the
// fourth member, hence the changed order in the braces.
int First(int a, int b, CString text, int c, int& out) {
  g_first = {a, b, c, text, g_first.calls + 1};
  out = 4711;
  return 17;
}
int Second(int, int, CString, int, int& out) {
  ++g_second.calls;
  out = 1;
  return 2;
}

// The registration outlives a test and this class does not use the project fixture, so the slot is
// emptied here, both before and after.
class InsertCallback : public ::testing::Test {
 protected:
  void SetUp() override { CC::UnRegistInsertGJAllParmCallBack(); }
  void TearDown() override { CC::UnRegistInsertGJAllParmCallBack(); }
};

TEST_F(InsertCallback, TheFirstRegisteredOneIsCalledWithTheArguments) {
  g_first = {};
  g_second = {};
  int out = -5;
  // Without a callback the result is -1 and out keeps its -5.
  EXPECT_EQ(CC::InsertGJ_AllParm(1, 2, L"t", 3, out), -1);
  EXPECT_EQ(out, -5);
  // A null pointer is refused with 0 and leaves the slot empty, as the next call shows.
  EXPECT_EQ(CC::RegistInsertGJAllParmCallBack(nullptr), 0);
  EXPECT_EQ(CC::InsertGJ_AllParm(1, 2, L"t", 3, out), -1);

  EXPECT_EQ(CC::RegistInsertGJAllParmCallBack(&First), 1);
  // The second registration also answers 1 although First stays in place: the result does not tell
  // which function will be called.
  EXPECT_EQ(CC::RegistInsertGJAllParmCallBack(&Second), 1);
  EXPECT_EQ(CC::InsertGJ_AllParm(301, 5, L"钢筋", -7, out), 17);
  EXPECT_EQ(out, 4711);
  EXPECT_EQ(g_first.calls, 1);
  EXPECT_EQ(g_first.a, 301);
  EXPECT_EQ(g_first.b, 5);
  EXPECT_EQ(g_first.text, L"钢筋");
  EXPECT_EQ(g_first.c, -7);
  EXPECT_EQ(g_second.calls, 0);

  EXPECT_EQ(CC::UnRegistInsertGJAllParmCallBack(), 1);
  EXPECT_EQ(CC::InsertGJ_AllParm(1, 2, L"t", 3, out), -1);
  // Replacing a callback takes an unregister first; after it Second is accepted and called.
  EXPECT_EQ(CC::RegistInsertGJAllParmCallBack(&Second), 1);
  EXPECT_EQ(CC::InsertGJ_AllParm(1, 2, L"t", 3, out), 2);
  EXPECT_EQ(g_second.calls, 1);
  EXPECT_EQ(g_first.calls, 1);
}

// ---- room references

class RoomReferences : public ComopsFixture {
 protected:
  void SetUp() override {
    ComopsFixture::SetUp();
    // The first seven rows have datatype 7 and are treated as references; note has datatype 0, so
    // its 201 must survive as plain text.
    AddTypeParms({{1, 701, kQ, L"Tnqm", L"-1", 0, 7},
                  {2, 701, kQ, L"Znqm", L"-1", 0, 7},
                  {3, 701, kQ, L"Qnqm", L"-1", 0, 7},
                  {4, 701, kQ, L"ldm", L"-1", 0, 7},
                  {5, 701, kQ, L"tp", L"-1", 0, 7},
                  {6, 701, kQ, L"xx", L"-1", 0, 7},
                  {7, 701, kQ, L"unknown", L"-1", 0, 7},
                  {8, 701, kQ, L"note", L"", 0, 0}});
    // The room is on floor 5. N1 exists on floors 4 and 5, D1 on floor 4 alone and T1 on floor 5,
    // which gives one target that moves, one that is lost and one that stays.
    AddComponent(201, 704, 4, L"N1");
    AddComponent(202, 704, 5, L"N1");
    AddComponent(203, 702, 4, L"D1");
    AddComponent(204, 710, 5, L"T1");
    AddComponent(101, 701, 5, L"room",
                 {{L"Tnqm", L"201"},
                  {L"Znqm", L"202"},
                  {L"Qnqm", L"-1"},
                  {L"ldm", L"203"},
                  {L"tp", L"204"},
                  {L"xx", L"202"},
                  {L"unknown", L"999"},
                  {L"note", L"201"}});
  }
  // Tnqm moves from 201 to 202, the N1 of floor 5. ldm becomes -1 because floor 5 has no D1, and
  // unknown because 999 does not exist. xx is cleared even though 202 is on the room's floor. The
  // leading DJXS comes from the global type row.
  static constexpr const wchar_t* kRefreshed =
      L"DJXS=,Tnqm=202,Znqm=202,Qnqm=-1,ldm=-1,tp=204,xx=-1,unknown=-1,note=201";
};

TEST_F(RoomReferences, ReferencesFollowTheRoomsFloor) {
  const std::unique_ptr<NDataModelDataSet> view(View(101));
  EXPECT_EQ(CC::ReFreshFangJianComParms_ComID(101, view.get()), 1);
  EXPECT_EQ(Values(*view), kRefreshed);
  // The cached set is not touched by the two-argument form.
  const std::unique_ptr<NDataModelDataSet> cached(View(101));
  EXPECT_EQ(ValueOf(*cached, L"Tnqm"), L"201");
  // Without a set there is nothing to refresh, and the result is 0.
  EXPECT_EQ(CC::ReFreshFangJianComParms_ComID(101, nullptr), 0);
}

TEST_F(RoomReferences, TheCachedSetIsRefreshedAndMarked) {
  EXPECT_EQ(CC::ReFreshFangJianComParms_ComID(101), 1);
  const std::unique_ptr<NDataModelDataSet> cached(View(101));
  EXPECT_EQ(Values(*cached), kRefreshed);
  // The one-argument form changes the cached record itself, so the record must report that it
  // needs saving.
  EXPECT_EQ(CVQComponentManager::Instance()->GetComponentInfo(101)->CheckNeedSave(), 1);
  EXPECT_EQ(CC::ReFreshFangJianComParms_ComID(999), 0);
}

}  // namespace
