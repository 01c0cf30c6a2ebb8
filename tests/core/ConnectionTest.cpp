/*
 * Checks the connection manager, which keeps one connection for each database kind, and the
 * transaction scope for the project database. Connections belong to the manager and end with a
 * disconnect or Release, while cursors belong to the caller and may outlive them. Release also
 * drops the manager, and the next call to Instance starts an empty one. Faults in the use count
 * are told as diagnostics, which SinkCapture collects in the order they arise.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ConnectManager.h"
#include "KTSQLTableCtrl.h"
#include "ProjectConnectTransaction.h"
#include "ProjectFixture.h"
#include "SinkCapture.h"

namespace {

using testsupport::ProjectFixture;
using testsupport::RawScalar;
using Kind = CKtDataBase;

// Asks for the instance at every use. A reference kept across Release would point to a deleted
// manager.
CConnectManager& Manager() { return *CConnectManager::Instance(); }

class Connection : public ProjectFixture {};

TEST_F(Connection, SecondConnectOfAKindFailsAndKeepsTheFirst) {
  const CString other = Folder().File(L"other.db");
  testsupport::CreateEmptyDatabase(other);
  CConnect_sqlite* first = Manager().GetConnectCtrl(Kind::DB_Project);
  ASSERT_NE(first, nullptr);

  // The other file is a valid database, so the refusal can only come from the kind being taken
  // already.
  EXPECT_FALSE(Manager().ConnectDataBase(Kind::DB_Project, other));
  EXPECT_EQ(Manager().GetConnectCtrl(Kind::DB_Project), first);
  EXPECT_EQ(Manager().GetFilePath(Kind::DB_Project), ProjectPath());
  // Running a statement shows that the first connection is still open, not merely still listed.
  EXPECT_TRUE(first->GetSQLBaseCtrl()->ExecuteSQL(L"create table t(a)"));
}

TEST_F(Connection, MissingFileLeavesTheKindUnconnectedAndCreatesNothing) {
  const CString missing = Folder().File(L"missing.db");
  EXPECT_FALSE(Manager().ConnectDataBase(Kind::DB_QDData, missing));
  EXPECT_EQ(Manager().GetConnectCtrl(Kind::DB_QDData), nullptr);
  EXPECT_TRUE(Manager().GetFilePath(Kind::DB_QDData).IsEmpty());
  // The query needs no table, so even an empty database would answer 1. The empty answer shows
  // that the failed connect did not create the file.
  EXPECT_EQ(RawScalar(missing, "select 1"), "");
}

TEST_F(Connection, KindNeverConnectedAnswersEmptyText) {
  // With no connection of this kind there is nothing to keep the path in, so it is dropped and
  // GetIniPath stays empty.
  Manager().SetIniPath(Kind::DB_DEData, L"/x/de.ini");
  EXPECT_EQ(Manager().GetConnectCtrl(Kind::DB_DEData), nullptr);
  EXPECT_TRUE(Manager().GetFilePath(Kind::DB_DEData).IsEmpty());
  EXPECT_TRUE(Manager().GetFileDir(Kind::DB_DEData).IsEmpty());
  EXPECT_TRUE(Manager().GetIniPath(Kind::DB_DEData).IsEmpty());
  EXPECT_FALSE(Manager().DisConnectDataBase(Kind::DB_DEData));
}

TEST_F(Connection, PathsOfAConnectedKind) {
  EXPECT_EQ(Manager().GetFilePath(Kind::DB_SysData), SysDataPath());
  EXPECT_EQ(Manager().GetFileDir(Kind::DB_SysData), Folder().Path());
  EXPECT_TRUE(Manager().GetIniPath(Kind::DB_SysData).IsEmpty());
  Manager().SetIniPath(Kind::DB_SysData, L"C:\\data\\sys.ini");
  EXPECT_EQ(Manager().GetIniPath(Kind::DB_SysData), L"C:\\data\\sys.ini");
}

TEST_F(Connection, DisconnectRemovesTheKindAndAllowsAnotherPath) {
  CKTSQLTableCtrl* raw = nullptr;
  ASSERT_TRUE(Manager().GetConnectCtrl(Kind::DB_Project)->GetSQLBaseCtrl()->GetSQLTableCtrl(L"select 1", raw));
  // The call hands the cursor to the caller through a raw pointer. It is kept alive across the
  // disconnect on purpose, to be stepped afterwards.
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);

  EXPECT_TRUE(Manager().DisConnectDataBase(Kind::DB_Project));
  EXPECT_EQ(Manager().GetConnectCtrl(Kind::DB_Project), nullptr);
  EXPECT_FALSE(Manager().DisConnectDataBase(Kind::DB_Project));
  EXPECT_EQ(cursor->TableNextRow(), 0) << "a cursor outliving its connection fails cleanly";

  const CString other = Folder().File(L"other.db");
  testsupport::CreateEmptyDatabase(other);
  EXPECT_TRUE(Manager().ConnectDataBase(Kind::DB_Project, other));
  EXPECT_EQ(Manager().GetFilePath(Kind::DB_Project), other);
}

TEST_F(Connection, ReleaseClosesEveryKindAndANewManagerIsEmpty) {
  // Adds a kind beyond those the fixture connects, so that Release has more than the usual ones to
  // close.
  ConnectNew(Kind::DB_PublicGj, L"public.db");
  CKTSQLTableCtrl* raw = nullptr;
  ASSERT_TRUE(Manager().GetConnectCtrl(Kind::DB_PublicGj)->GetSQLBaseCtrl()->GetSQLTableCtrl(L"select 1", raw));
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);

  CConnectManager::Release();
  CConnectManager::Release();  // nothing to release: no effect
  EXPECT_EQ(cursor->TableNextRow(), 0);
  // The first pass makes a new manager, and none of the old connections may turn up in it.
  for (Kind::DataBaseName kind : {Kind::DB_Project, Kind::DB_SysData, Kind::DB_DEData, Kind::DB_QDData,
                                  Kind::DB_YZBTj, Kind::DB_BZCTTj, Kind::DB_PublicGj})
    EXPECT_EQ(Manager().GetConnectCtrl(kind), nullptr) << kind;
}

// The use count is the host's: while it is raised the connection refuses to
// close, and a connection deleted with it raised says so.
TEST_F(Connection, UseCountHeldByTheHost) {
  // Must exist before the first fault is provoked, as the messages are counted from here.
  testsupport::SinkCapture capture;
  CConnect_sqlite* project = Manager().GetConnectCtrl(Kind::DB_Project);
  EXPECT_TRUE(project->AddUseCount());

  EXPECT_FALSE(Manager().DisConnectDataBase(Kind::DB_Project));
  // A refused disconnect leaves the same object in place, so pointers held by others stay valid.
  EXPECT_EQ(Manager().GetConnectCtrl(Kind::DB_Project), project);
  ASSERT_EQ(capture.diagnostics.size(), 1u);
  EXPECT_EQ(capture.diagnostics[0].message, L"CConnectBase::DisconnectBase:没有完全释放连接" + ProjectPath().str());
  EXPECT_EQ(capture.diagnostics[0].level, 10000);

  // The count goes from 1 to 0, which is fine, and then from 0 to -1, which returns false and is
  // reported.
  EXPECT_TRUE(project->SubUseCount());
  EXPECT_FALSE(project->SubUseCount());
  ASSERT_EQ(capture.diagnostics.size(), 2u);
  EXPECT_EQ(capture.diagnostics[1].message, L"CConnectBase::SubUseCount:连接释放异常");
  EXPECT_EQ(capture.diagnostics[1].level, 10000);

  // At -1: Release still disconnects and deletes it, and both faults are told.
  capture.diagnostics.clear();
  // The connection is deleted here, so the project pointer must not be used below. The path in the
  // messages comes from the fixture.
  CConnectManager::Release();
  ASSERT_EQ(capture.diagnostics.size(), 2u);
  EXPECT_EQ(capture.diagnostics[0].message, L"CConnectBase::DisconnectBase:没有完全释放连接" + ProjectPath().str());
  EXPECT_EQ(capture.diagnostics[1].message, L"CConnectBase连接没有释放:" + ProjectPath().str());
  EXPECT_EQ(capture.diagnostics[1].level, 10000);
}

TEST_F(Connection, ReleaseClosesAndDeletesEachConnectionInKindOrder) {
  // Raised for the system database first and the project second, the reverse of the expected
  // reports, so the order seen is that of the kinds and not of these calls.
  Manager().GetConnectCtrl(Kind::DB_SysData)->AddUseCount();
  Manager().GetConnectCtrl(Kind::DB_Project)->AddUseCount();
  testsupport::SinkCapture capture;
  CConnectManager::Release();
  const std::wstring project = ProjectPath().str();
  const std::wstring sys = SysDataPath().str();
  // Two messages for each connection: the refused close, then the deletion with the count still
  // raised. The project is finished with both before the system database begins.
  ASSERT_EQ(capture.diagnostics.size(), 4u);
  EXPECT_EQ(capture.diagnostics[0].message, L"CConnectBase::DisconnectBase:没有完全释放连接" + project);
  EXPECT_EQ(capture.diagnostics[1].message, L"CConnectBase连接没有释放:" + project);
  EXPECT_EQ(capture.diagnostics[2].message, L"CConnectBase::DisconnectBase:没有完全释放连接" + sys);
  EXPECT_EQ(capture.diagnostics[3].message, L"CConnectBase连接没有释放:" + sys);
}

// Stands in for a connection so that the folder rule can be tried on any path.
class PathOnly : public CConnectBase {
 public:
  // Stores the path and opens nothing, which is enough for GetFileDir.
  bool ConnectBase(const CString& path) override {
    m_strFilePath = path;
    return true;
  }
  bool DisconnectBase() override { return true; }
};

// The last slash or backslash counts, whichever comes later, and the text before it is the folder.
// In C:\work/project\p.db that is the backslash before p.db, giving C:\work/project. Without a
// separator after index 0 the whole path comes back.
TEST(ConnectionFolder, CutsAtTheLastSeparatorOfEitherKind) {
  const struct {
    const wchar_t* path;
    const wchar_t* folder;
  } cases[] = {
      {L"C:\\work\\project\\p.db", L"C:\\work\\project"},
      {L"/tmp/project/p.db", L"/tmp/project"},
      {L"C:\\work/project\\p.db", L"C:\\work/project"},
      {L"/tmp\\p.db", L"/tmp"},
      {L"p.db", L"p.db"},
      {L"\\p.db", L"\\p.db"},  // a separator at index 0 does not cut
      {L"/p.db", L"/p.db"},
      {L"", L""},
  };
  for (const auto& c : cases) {
    PathOnly connection;
    connection.ConnectBase(c.path);
    EXPECT_EQ(connection.GetFileDir(), c.folder) << CString(c.path).ToUtf8();
  }
}

class Transaction : public ProjectFixture {
 protected:
  // The base set-up comes first because it makes the connection Execute uses. The table is created
  // outside any scope, so it is committed before a test begins.
  void SetUp() override {
    ProjectFixture::SetUp();
    ASSERT_TRUE(Execute(L"create table t(a INTEGER)"));
  }
  static bool Execute(const wchar_t* sql) {
    return Manager().GetConnectCtrl(Kind::DB_Project)->GetSQLBaseCtrl()->ExecuteSQL(sql);
  }
  // group_concat over no rows is null and reads as empty text, so an empty answer means that no
  // row has been committed.
  std::string Committed() const { return RawScalar(ProjectPath(), "select group_concat(a) from t"); }
};

TEST_F(Transaction, NestedScopesWriteEverythingWhenTheOuterEnds) {
  {
    // Neither scope calls End. The destructors finish them, and a scope that was not marked as
    // failed is committed.
    CProjectConnectTransaction outer;
    ASSERT_TRUE(Execute(L"insert into t values(1)"));
    {
      CProjectConnectTransaction inner;
      ASSERT_TRUE(Execute(L"insert into t values(2)"));
    }
    EXPECT_EQ(Committed(), "") << "the inner scope must not end the outer transaction";
    ASSERT_TRUE(Execute(L"insert into t values(3)"));
  }
  EXPECT_EQ(Committed(), "1,2,3");
}

TEST_F(Transaction, WithoutProjectDatabaseTheScopeDoesNothing) {
  ASSERT_TRUE(Manager().DisConnectDataBase(Kind::DB_Project));
  CConnect_sqlite* sys = Manager().GetConnectCtrl(Kind::DB_SysData);
  ASSERT_TRUE(sys->GetSQLBaseCtrl()->ExecuteSQL(L"create table s(a)"));
  CProjectConnectTransaction scope;
  // The project is disconnected when the scope is built. Had the scope opened a transaction on
  // this database instead, the row would still be pending and the read by path would not find it.
  ASSERT_TRUE(sys->GetSQLBaseCtrl()->ExecuteSQL(L"insert into s values(7)"));
  EXPECT_EQ(RawScalar(SysDataPath(), "select a from s"), "7") << "no transaction was opened elsewhere";
}

}  // namespace
