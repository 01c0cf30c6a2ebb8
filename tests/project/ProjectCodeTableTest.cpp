// The project version kept in the row "Version" of the project codes.
#include <gtest/gtest.h>

#include "AccessProject_ProjectCodeTable.h"
#include "ConnectManager.h"
#include "ProjectFixture.h"

namespace {

using testsupport::RawScalar;
using testsupport::Rows;
using Access = CAccessProject_ProjectCodeTable;

// Raw SQL reads the file by its path, so the stored version can still be checked after the project
// connection has been closed.
class ProjectCodeTable : public testsupport::ProjectFixture {
 protected:
  void Create(const Rows& rows) { CreateTable<CProject_ProjectCodeTable>(CKtDataBase::DB_Project, rows); }
  std::string StoredVersion() const {
    return RawScalar(ProjectPath(), "select parmvalue from projectcode where parmname='Version'");
  }
};

// The overload is chosen by the output's type, int or CString. The row "Other" comes first, so a
// lookup that just took the first row would give 3 instead of 7.
TEST_F(ProjectCodeTable, ReadsTheVersionAsNumberAndText) {
  Create({{L"Other", L"3"}, {L"Version", L"7"}});
  int version = 0;
  EXPECT_EQ(CProjectCodeOpr::GetProjectVersion(version), 1);
  EXPECT_EQ(version, 7);
  CString text;
  EXPECT_EQ(CProjectCodeOpr::GetProjectVersion(text), 1);
  EXPECT_EQ(text, L"7");
}

// The two overloads differ on a miss: the number keeps its old value 42, while the text is
// overwritten with "0" even though the result is 0. Callers must check the result before using the
// text.
TEST_F(ProjectCodeTable, WithoutTheVersionRowNothingIsReadOrWritten) {
  Create({{L"Other", L"3"}});
  int version = 42;
  EXPECT_EQ(CProjectCodeOpr::GetProjectVersion(version), 0);
  EXPECT_EQ(version, 42);
  CString text = L"untouched";
  EXPECT_EQ(CProjectCodeOpr::GetProjectVersion(text), 0);
  EXPECT_EQ(text, L"0");

  CProjectCodeOpr::SetProjectVersion(9);
  EXPECT_EQ(RawScalar(ProjectPath(), "select count(*) from projectcode"), "1") << "nothing is inserted";
  EXPECT_EQ(CProjectCodeOpr::GetProjectVersion(version), 0);
}

TEST_F(ProjectCodeTable, WritesTheVersionFromNumberOrLeadingDigits) {
  struct Case {
    const wchar_t* text;
    const char* stored;
  };
  // The text is turned into a number before it is stored: leading blanks are skipped, reading
  // stops at the first non-digit ("12abc" gives 12), and a text without leading digits gives 0,
  // still with result 1.
  const Case cases[] = {{L"12abc", "12"}, {L"", "0"}, {L"  5", "5"}, {L"v3", "0"}};
  Create({{L"Version", L"1"}});
  for (const Case& c : cases) {
    EXPECT_EQ(CProjectCodeOpr::SetProjectVersion(CString(c.text)), 1);
    EXPECT_EQ(StoredVersion(), c.stored) << CString(c.text).ToUtf8();
  }
  EXPECT_EQ(CProjectCodeOpr::SetProjectVersion(8), 1);
  int version = 0;
  EXPECT_EQ(CProjectCodeOpr::GetProjectVersion(version), 1);
  EXPECT_EQ(version, 8);
}

TEST_F(ProjectCodeTable, WithoutTableOrConnectionBothOperationsFail) {
  int version = 5;
  Access missingTable;
  EXPECT_EQ(missingTable.GetProjectVersion(version), 0);
  EXPECT_EQ(missingTable.SetProjectVersion(3), 0);

  // The table now exists with version 7, so the failures that follow come from the closed
  // connection alone, and the final raw read shows that 3 was not written.
  Create({{L"Version", L"7"}});
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(CKtDataBase::DB_Project));
  Access unconnected;
  EXPECT_EQ(unconnected.GetProjectVersion(version), 0);
  EXPECT_EQ(unconnected.SetProjectVersion(3), 0);
  EXPECT_EQ(version, 5);
  EXPECT_EQ(StoredVersion(), "7");
}

TEST_F(ProjectCodeTable, NothingToUpgrade) {
  Access access;
  // Starts at 1 so that the 0 below proves the call wrote its output. No table is created, and the
  // check still succeeds.
  int need = 1;
  EXPECT_EQ(access.CheckNeedUpDateTableField(need), 1);
  EXPECT_EQ(need, 0);
}

TEST_F(ProjectCodeTable, PublishedStatementsAreTheNumberedOnes) {
  EXPECT_EQ(Access::SQLInfo::m_strSelectProjectVer_Sql(), Access::GetSQL(Access::SQLInfo::m_iSelectProjectVer_Sql));
  EXPECT_EQ(Access::SQLInfo::m_strUpdateProjectVer_Sql(), Access::GetSQL(Access::SQLInfo::m_iUpdateProjectVer_Sql));
  EXPECT_TRUE(Access::GetSQL(0).empty());
  EXPECT_TRUE(Access::GetSQL(3).empty());
  // The schema class can be created through its runtime class. The caller owns the object and
  // deletes it through the CObject base.
  CObject* created = RUNTIME_CLASS(CProject_ProjectCodeTable)->CreateObject();
  ASSERT_NE(created, nullptr);
  EXPECT_TRUE(created->IsKindOf(RUNTIME_CLASS(CSQLDataSet)));
  delete created;
}

}  // namespace
