// Transaction scopes on the project database as the accessors use them:
// nesting, failure at any depth, and data sets written inside a scope.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "ConnectManager.h"
#include "ExampleTable.h"
#include "ProjectConnectTransaction.h"
#include "ProjectFixture.h"

namespace {

using testsupport::RawScalar;
using Kind = CKtDataBase;
using Example = std::unique_ptr<CProject_ExampleTable>;

// The example accessor with its transaction helper open to the test.
class ExampleOperations : public CAccessProject_ExampleTable {
 public:
  using CKTVQAccessTable::InTransaction;
};

class TransactionScope : public testsupport::ProjectFixture {
 protected:
  void SetUp() override {
    // The base set-up has to come first, since the accessor works on the project database it
    // prepares.
    ProjectFixture::SetUp();
    CAccessProject_ExampleTable created;  // creates the table
  }
  // group_concat gives null for a table without rows, and ifnull turns that into an empty text to
  // compare with. The query goes by file path, so the tests call it once their scopes have ended.
  std::string Names() const { return RawScalar(ProjectPath(), "select ifnull(group_concat(name), '') from example"); }
};

TEST_F(TransactionScope, AnInnerScopeMarkedFailedLeavesNothingWritten) {
  CAccessProject_ExampleTable access;
  {
    CProjectConnectTransaction outer;
    EXPECT_EQ(access.InsertInfo(1, L"outer"), 1);
    {
      CProjectConnectTransaction inner;
      EXPECT_EQ(access.InsertInfo(1, L"inner"), 2);
      // The mark on the inner scope dooms the whole transaction: the next insert returns -1 and
      // the outer end fails, though nobody marked the outer scope.
      inner.SetFailed();
      EXPECT_FALSE(inner.End());
    }
    EXPECT_EQ(access.InsertInfo(1, L"after"), -1) << "a write in a transaction bound to roll back fails";
    EXPECT_FALSE(outer.End()) << "the failure reaches the outermost end";
    EXPECT_FALSE(outer.End()) << "a scope ends once";
  }
  EXPECT_EQ(Names(), "");
  // The new row gets id 1 again, so the rolled back rows left no trace in the numbering.
  EXPECT_EQ(access.InsertInfo(1, L"later"), 1) << "a later scope starts afresh";
  EXPECT_EQ(Names(), "later");
}

TEST_F(TransactionScope, AnOperationWithAScopeCallingOthersKeepsAllTheirChanges) {
  ExampleOperations access;
  int first = 0;
  int second = 0;
  // The block's own result is passed on when the transaction commits, here the 1 of UpdateName.
  // Ids handed out inside the block can be used in it at once.
  const int result = access.InTransaction([&] {
    first = access.InsertInfo(1, L"a");
    second = access.InsertInfo(2, L"b");
    return access.UpdateName(first, L"a2");
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(Names(), "a2,b");
}

TEST_F(TransactionScope, AFailingInnerBlockFailsTheOuterOne) {
  ExampleOperations access;
  const int result = access.InTransaction([&] {
    access.InsertInfo(1, L"a");
    const int inner = access.InTransaction([&] {
      access.InsertInfo(1, L"b");
      // A result of 0 counts as failure and marks the transaction, which also takes the outer
      // block's row "a" with it.
      return 0;
    });
    EXPECT_EQ(inner, 0);
    return 1;  // the outer block itself succeeds
  });
  EXPECT_EQ(result, 0) << "the transaction rolled back";
  EXPECT_EQ(Names(), "");
}

TEST_F(TransactionScope, ABlockThatThrowsRollsBackAndLeavesNoScopeOpen) {
  ExampleOperations access;
  EXPECT_THROW(access.InTransaction([&]() -> int {
    access.InsertInfo(1, L"lost");
    throw std::runtime_error("stop");
  }),
               std::runtime_error);
  EXPECT_EQ(Names(), "");
  EXPECT_EQ(access.InsertInfo(1, L"kept"), 1);
  EXPECT_EQ(Names(), "kept") << "committed by itself: no scope was left open";
}

TEST_F(TransactionScope, ASetSavedInAFailedScopeIsSavedByTheNextCall) {
  CAccessProject_ExampleTable access;
  access.InsertInfo(1, L"a");
  Example set(access.GetDataSet());
  ASSERT_NE(set, nullptr);
  set->SetAsString(CProject_ExampleTable::CFieldInfo::name, 1, L"renamed");
  {
    CProjectConnectTransaction scope;
    ASSERT_EQ(access.SaveDataSet(set.get()), 1);
    // End is not called; leaving the block ends the scope and rolls back.
    scope.SetFailed();
  }
  EXPECT_EQ(Names(), "a");
  // The save had succeeded, but its rollback has to make the row Modified again. Otherwise the
  // next save would find nothing to write and the new name would be lost.
  EXPECT_EQ(set->GetRowStatus(1), NDataRowStatus::Modified);
  ASSERT_EQ(access.SaveDataSet(set.get()), 1);
  EXPECT_EQ(Names(), "renamed");
}

TEST_F(TransactionScope, ADisconnectWhileAScopeLivesKeepsTheSetsChanges) {
  CAccessProject_ExampleTable access;
  access.InsertInfo(1, L"a");
  Example set(access.GetDataSet());
  ASSERT_NE(set, nullptr);
  set->SetAsString(CProject_ExampleTable::CFieldInfo::name, 1, L"renamed");
  // The scope is held by pointer so that it outlives the disconnect and is ended by hand after it.
  auto scope = std::make_unique<CProjectConnectTransaction>();
  ASSERT_EQ(access.SaveDataSet(set.get()), 1);
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_Project));
  EXPECT_FALSE(scope->End());
  EXPECT_EQ(set->GetRowStatus(1), NDataRowStatus::Modified);
  EXPECT_EQ(Names(), "a");

  ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(Kind::DB_Project, ProjectPath()));
  CAccessProject_ExampleTable again;
  // The set was filled through the connection that is now closed, so it is registered with the new
  // one before it is saved.
  Connection(Kind::DB_Project)->RegSQLCtrl(set.get());
  ASSERT_EQ(again.SaveDataSet(set.get()), 1);
  EXPECT_EQ(Names(), "renamed");
}

}  // namespace
