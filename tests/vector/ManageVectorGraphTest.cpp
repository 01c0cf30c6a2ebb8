// A component diagram's entity model read by id from the system or the
// project database.
#include <gtest/gtest.h>

#include <memory>

#include "AccessSysData_VectorGraphTable.h"
#include "ComponentProject.h"
#include "KTVectorEntityInfo.h"
#include "Project_ManageVectorGraph.h"
#include "StatementCheck.h"

namespace {

// Fixture with four stored diagrams. Id 10000000 exists in both databases under different length
// texts, so the text that comes back tells which database was read.
class ManageVectorGraph : public testsupport::ComponentProject {
 protected:
  void SetUp() override {
    ComponentProject::SetUp();
    Diagram(CKtDataBase::DB_SysData, 12, L"system", L"", L"", L"");
    Diagram(CKtDataBase::DB_SysData, 10000000, L"system boundary", L"", L"", L"");
    Diagram(CKtDataBase::DB_Project, 10000000, L"project boundary", L"", L"", L"");
    Diagram(CKtDataBase::DB_Project, 10000001, L"project", L"", L"", L"");
  }
  // The length text of the model of the id; "null" without one.
  static std::string LengthOf(int id, int& result) {
    // The pointer starts as a non-null junk value, so the call has to overwrite it even when it
    // finds nothing. If it were left at 1, the unique_ptr below would delete that address.
    CKTVectorEntityInfo* raw = reinterpret_cast<CKTVectorEntityInfo*>(1);
    result = CProject_ManageVectorGraph::GetVQVectorInfo(id, raw);
    const std::unique_ptr<CKTVectorEntityInfo> model(raw);
    return model ? model->GetVectorLength().ToUtf8() : "null";
  }
  void SetInfo(CKtDataBase::DataBaseName kind, int id, const std::vector<BYTE>& bytes) {
    CKTSQLTableCtrl* raw = nullptr;
    ASSERT_TRUE(Connection(kind)->GetSQLTableCtrl(L"update vectorgraph set vectorinfo=? where vectorindex=?", raw));
    const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
    cursor->BindAsBlob(1, bytes.data(), static_cast<int>(bytes.size()));
    cursor->BindAsInterger(2, id);
    ASSERT_TRUE(cursor->Update());
  }
};

// Ids below 10000000 go to the system database, and 10000000 itself already belongs to the
// project. 13 and 10000002 are missing on either side of the boundary and give result 0 with a
// null model.
TEST_F(ManageVectorGraph, TheIdTellsTheDatabase) {
  const struct {
    int id;
    int result;
    const char* length;
  } cases[] = {{12, 1, "system"},
               {10000000, 1, "project boundary"},
               {10000001, 1, "project"},
               {13, 0, "null"},
               {10000002, 0, "null"}};
  for (const auto& c : cases) {
    int result = -1;
    EXPECT_EQ(LengthOf(c.id, result), c.length) << c.id;
    EXPECT_EQ(result, c.result) << c.id;
  }
}

TEST_F(ManageVectorGraph, AnArchiveThatDoesNotReadIsNoModel) {
  // The four bytes 1, 0, 0, 0 are a complete little-endian version 1; the single 0xFF starts a
  // text marker that is cut off.
  SetInfo(CKtDataBase::DB_SysData, 12, {1, 0, 0, 0, 0xFF});
  int result = -1;
  EXPECT_EQ(LengthOf(12, result), "null");
  EXPECT_EQ(result, 0);
  SetInfo(CKtDataBase::DB_SysData, 12, {});
  EXPECT_EQ(LengthOf(12, result), "");
  EXPECT_EQ(result, 1) << "an empty archive is an empty model";
}

TEST_F(ManageVectorGraph, WithoutTheTable) {
  ASSERT_TRUE(Connection(CKtDataBase::DB_Project)->ExecuteSQL(L"drop table vectorgraph"));
  int result = -1;
  EXPECT_EQ(LengthOf(10000001, result), "null");
  EXPECT_EQ(result, 0);
  // Only the project's table was dropped, so an id below the boundary still reads.
  EXPECT_EQ(LengthOf(12, result), "system");
}

TEST_F(ManageVectorGraph, StatementsPrepare) {
  testsupport::ExpectStatementsPrepare<CAccessSysData_VectorGraphTable>(CKtDataBase::DB_SysData);
  EXPECT_EQ(CAccessSysData_VectorGraphTable::GetSQL(1), L" select vectorinfo from vectorgraph where vectorindex=%d");
  // A number without a statement gives an empty text.
  EXPECT_EQ(CAccessSysData_VectorGraphTable::GetSQL(2), L"");
}

}  // namespace
