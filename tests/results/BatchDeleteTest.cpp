/*
 * Checks that deletions of graphics results are queued while a batch is open and carried out when
 * its last level closes. Levels nest, and both the level count and the queue live in one shared
 * batch object, so they outlast a single test. Each queued deletion is compared with the rows
 * still stored, including when the close fails or the project database is disconnected. The last
 * test covers a separate flag kept by the same object.
 */
#include <gtest/gtest.h>

#include "CTiming.h"
#include "ConnectManager.h"
#include "GraphicsResultFixture.h"
#include "KtDataBaseBatchOpr.h"
#include "VQComponentManager.h"

namespace {

using resultstest::GraphicsRow;

CKtDataBaseBatchOpr& Batch() { return CKtDataBaseBatchOpr::Instance(); }

// The count runs on across tests, so callers compare it before and after a step. No entry yet
// means that no update has been timed, which counts as 0.
long long UpdateRuns() {
  CTiming::Entry entry;
  return CTiming::Lookup(L"CKtDataBaseBatchOpr::UpdateResult", entry) ? entry.count : 0;
}

class BatchDelete : public resultstest::GraphicsResultFixture {
 protected:
  void SetUp() override {
    ASSERT_EQ(Batch().IsBatchDeleteResult(), 0) << "an earlier test left a batch open";
    GraphicsResultFixture::SetUp();
    // Deletion goes by the current floor, so it is set here for the tests that do not choose one.
    CVQComponentManager::Instance()->SetCurFloorID(1);
  }
  // Each close lowers the level by one, so the loop ends a batch that a failed test left open. It
  // runs before the base class tears down, because the last close carries out the queue.
  void TearDown() override {
    while (Batch().IsBatchDeleteResult()) Batch().SetBatchDeleteResult(0);
    CVQComponentManager::Release();
    GraphicsResultFixture::TearDown();
  }
  int Delete(int comId, const wchar_t* handle) {
    return CAccessProject_GraphicsResultTable().DelResultCurFloor_Component(comId, handle);
  }
};

TEST_F(BatchDelete, OnlyTheLastCloseDeletes) {
  // GraphicsRow takes the row id, floor, component and handle, in that order.
  AddRows({GraphicsRow(1, 1, 5, L"A"), GraphicsRow(2, 1, 5, L"B")});
  Batch().SetBatchDeleteResult(1);
  Batch().SetBatchDeleteResult(1);
  EXPECT_EQ(Delete(5, L"A"), 1);
  EXPECT_EQ(StoredIds(), "1,2") << "queued, not deleted";
  // Two opens make level 2; this close only lowers it to 1, and the next one reaches 0 and deletes
  // row 1.
  Batch().SetBatchDeleteResult(0);
  EXPECT_EQ(Batch().IsBatchDeleteResult(), 1);
  EXPECT_EQ(StoredIds(), "1,2");
  Batch().SetBatchDeleteResult(0);
  EXPECT_EQ(Batch().IsBatchDeleteResult(), 0);
  EXPECT_EQ(StoredIds(), "2");
}

TEST_F(BatchDelete, CloseWithoutOpenLevelDoesNothing) {
  const long long before = UpdateRuns();
  Batch().SetBatchDeleteResult(0);
  EXPECT_EQ(Batch().IsBatchDeleteResult(), 0);
  EXPECT_EQ(UpdateRuns(), before);
  // If the extra close had taken the level to -1, this open would only bring it back to 0 and no
  // batch would be open.
  Batch().SetBatchDeleteResult(1);
  EXPECT_EQ(Batch().IsBatchDeleteResult(), 1) << "one open after extra closes is one level";
  Batch().SetBatchDeleteResult(0);
  EXPECT_EQ(UpdateRuns(), before + 1);
}

TEST_F(BatchDelete, QueuedDeletionKeepsItsComponentAndFloor) {
  AddRows({GraphicsRow(1, 1, 5, L"A|B"), GraphicsRow(2, 1, 6, L"B"), GraphicsRow(3, 2, 5, L"B"),
           GraphicsRow(4, 1, 5, L"AB"), GraphicsRow(5, 2, 7, L"C"), GraphicsRow(6, 1, 5, L"C|B|D")});
  Batch().SetBatchDeleteResult(1);
  // The floor current at this call, 1, is stored with the entry; the later one for component 7
  // stores floor 2. At the close, rows 1 and 6 go for part B and row 5 for C.
  EXPECT_EQ(Delete(5, L"B"), 1);
  EXPECT_EQ(Delete(5, L"B"), 1) << "queued twice, deleted once";
  CVQComponentManager::Instance()->SetCurFloorID(2);
  EXPECT_EQ(Delete(7, L"C"), 1);
  CVQComponentManager::Instance()->SetCurFloorID(3);  // the floor at close plays no part
  Batch().SetBatchDeleteResult(0);
  EXPECT_EQ(StoredIds(), "2,3,4") << "component 6's B and floor 2's B stay, AB is no B";
}

TEST_F(BatchDelete, QueueAndDeleteAtOnceRemoveTheSameRows) {
  // The handles include an empty one, empty parts at the start, middle and end, and B2 beside B.
  // The expected ids are not written down: what the immediate deletion leaves is the measure for
  // the queued one.
  const testsupport::Rows rows = {GraphicsRow(1, 1, 5, L""),     GraphicsRow(2, 1, 5, L"B"),
                                  GraphicsRow(3, 1, 5, L"B|"),   GraphicsRow(4, 1, 5, L"|B"),
                                  GraphicsRow(5, 1, 5, L"x||y"), GraphicsRow(6, 1, 5, L"B2|A")};
  for (const wchar_t* handle : {L"B", L"", L"A", L"B|A"}) {
    AddRows(rows);
    ASSERT_EQ(Delete(5, handle), 1);
    const std::string atOnce = StoredIds();
    Exec(L"delete from graphicsresult");

    AddRows(rows);
    Batch().SetBatchDeleteResult(1);
    Delete(5, handle);
    Batch().SetBatchDeleteResult(0);
    EXPECT_EQ(StoredIds(), atOnce) << CString(handle).ToUtf8();
    Exec(L"delete from graphicsresult");
  }
}

TEST_F(BatchDelete, HandlesAddedByTheHostGoForEveryComponentOfTheCurrentFloor) {
  AddRows({GraphicsRow(1, 1, 5, L"A|B"), GraphicsRow(2, 1, 6, L"B"), GraphicsRow(3, 2, 5, L"B"),
           GraphicsRow(4, 1, 5, L"AB")});
  Batch().SetBatchDeleteResult(1);
  // Only a handle is given, so the component plays no part: rows 1 and 2 go although they belong
  // to components 5 and 6. Row 3 lies on floor 2, and AB is a different part.
  Batch().AddHandle(L"B");
  Batch().SetBatchDeleteResult(0);
  EXPECT_EQ(StoredIds(), "3,4");
}

TEST_F(BatchDelete, AFailedCloseDeletesNothingAndKeepsTheQueue) {
  AddRows({GraphicsRow(1, 1, 5, L"A"), GraphicsRow(2, 1, 6, L"B"), GraphicsRow(3, 1, 7, L"C")});
  // The trigger aborts the deletion of row 2 alone. Row 1 must survive as well, which shows that a
  // close deletes everything queued or nothing.
  Exec(L"create trigger keep before delete on graphicsresult when old.id = 2 begin select raise(abort, 'no'); end");
  Batch().SetBatchDeleteResult(1);
  Delete(5, L"A");
  Delete(6, L"B");
  Batch().SetBatchDeleteResult(0);
  EXPECT_EQ(StoredIds(), "1,2,3");

  Exec(L"drop trigger keep");
  // Opening and closing with nothing new added is enough to run the kept queue again.
  Batch().SetBatchDeleteResult(1);
  Batch().SetBatchDeleteResult(0);
  EXPECT_EQ(StoredIds(), "3") << "the next close deletes what was queued before";
}

TEST_F(BatchDelete, WithoutProjectDatabaseTheQueueWaits) {
  AddRows({GraphicsRow(1, 1, 5, L"A"), GraphicsRow(2, 1, 5, L"B")});
  Batch().SetBatchDeleteResult(1);
  Delete(5, L"A");
  // With the database disconnected the close still ends the level but cannot delete, so the entry
  // stays queued until a close after reconnecting.
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(CKtDataBase::DB_Project));
  Batch().SetBatchDeleteResult(0);
  ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(CKtDataBase::DB_Project, ProjectPath()));
  EXPECT_EQ(StoredIds(), "1,2");
  Batch().SetBatchDeleteResult(1);
  Batch().SetBatchDeleteResult(0);
  EXPECT_EQ(StoredIds(), "2");
}

TEST(CalSteel, FlagAsGiven) {
  EXPECT_EQ(Batch().IsCalSteel(), 0);
  // The value comes back as given and is not reduced to 0 or 1, as 2 and -3 show. The final 0
  // restores the starting value in the shared object.
  for (int on : {1, 2, 0, -3, 0}) {
    Batch().SetCalSteel(on);
    EXPECT_EQ(Batch().IsCalSteel(), on);
  }
}

}  // namespace
