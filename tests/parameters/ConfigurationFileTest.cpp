/*
 * Checks how parameter texts are looked up in ComParamsSet.ini by type, name and sub-type, and how
 * the project's rebar mode takes part. The fixture writes the file for each test, and UseMode then
 * swaps the stored mode between lookups. The second test shows that the lookups need a connected
 * system database as well as the file.
 */
#include <gtest/gtest.h>

#include "ConnectManager.h"
#include "KtComParamsOpr.h"
#include "ParameterFixture.h"
#include "VQComponentManager.h"

namespace {

using Kind = CKtDataBase;

class ConfigurationFile : public paramtest::ParameterFixture {
 protected:
  void SetUp() override {
    ParameterFixture::SetUp();
    Folder().Write("ComParamsSet.ini",
                   "[301|0|GJLX]\r\nListData=A,B\r\nListData11=eleven\r\nCheckReg03=rule03\r\n"
                   "ValidateExpr=error\r\nValidateExpr03=v03\r\nValidateExpr11=v11\r\n"
                   "[301|2|GJLX]\r\nHitInfo=sub two\r\n");
  }
  void UseMode(const wchar_t* mode) {
    // Goes first so that no manager carrying the previous case's mode is left when the next lookup
    // runs.
    CVQComponentManager::Release();
    ASSERT_TRUE(Connection(Kind::DB_Project)->ExecuteSQL(L"delete from projectinfo"));
    CString insert;
    insert.Format(L"insert into projectinfo(id, parmname, parmvalue) values(1, 'GangJinMode', '%s')", mode);
    ASSERT_TRUE(Connection(Kind::DB_Project)->ExecuteSQL(insert));
  }
};

TEST_F(ConfigurationFile, TheBaseKeyWinsThenTheKeyOfTheProjectMode) {
  CreateProjectInfo(nullptr);
  const struct {
    const wchar_t* mode;
    const wchar_t* listData;
    const wchar_t* checkReg;
    const wchar_t* validateExpr;  // the base value "error" counts as missing
  } cases[] = {
      {L"0", L"A,B", L"rule03", L"v03"},
      {L"1", L"A,B", L"", L"v11"},
  };
  for (const auto& c : cases) {
    UseMode(c.mode);
    EXPECT_EQ(CKtComParamsOpr::GetListData(301, L"GJLX", 0), c.listData);
    EXPECT_EQ(CKtComParamsOpr::GetCheckReg(301, L"GJLX", 0), c.checkReg);
    EXPECT_EQ(CKtComParamsOpr::GetValidateExpr(301, L"GJLX", L"0"), c.validateExpr);
    EXPECT_EQ(CKtComParamsOpr::GetHitInfo(301, L"GJLX", 0), L"");
  }
  // The sub-type is part of the section name; its text and number forms agree.
  EXPECT_EQ(CKtComParamsOpr::GetHitInfo(301, L"GJLX", 2), L"sub two");
  EXPECT_EQ(CKtComParamsOpr::GetHitInfo(301, L"GJLX", L"2"), L"sub two");
  EXPECT_EQ(CKtComParamsOpr::GetListData(301, L"GJLY", 0), L"");
}

TEST_F(ConfigurationFile, WithoutTheSystemDatabaseNothingIsRead) {
  CreateProjectInfo(L"0");
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_SysData));
  EXPECT_EQ(CKtComParamsOpr::GetListData(301, L"GJLX", 0), L"");
  EXPECT_EQ(CKtComParamsOpr::GetCheckReg(301, L"GJLX", 0), L"");
}

}  // namespace
