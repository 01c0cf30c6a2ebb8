/*
 * Checks reading and saving of the axis table through CAccessProject_AxisTable. A set is read from
 * the project database, edited in memory by field and 1-based row, then handed to SaveDataSet as a
 * plain CSQLDataSet pointer. Results are confirmed by a second read or by raw SQL on the project
 * file, so an edit that stayed in memory would not pass. The table does not exist until a test
 * calls CreateTable, which the failure test uses.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AccessProject_AxisTable.h"
#include "ConnectManager.h"
#include "ProjectFixture.h"

namespace {

using Kind = CKtDataBase;
using Field = CProject_AxisTable::CFieldInfo;
using testsupport::RawScalar;

class AxisTable : public testsupport::ProjectFixture {};

TEST_F(AxisTable, Statements) {
  EXPECT_FALSE(CAccessProject_AxisTable::GetSql(0).empty());
  EXPECT_TRUE(CAccessProject_AxisTable::GetSql(1).empty());
  // Creation by text name works when the class is registered under exactly this name; an unknown
  // name or another type both end as null here.
  std::unique_ptr<CObject> schema(CRuntimeClass::CreateObject("CProject_AxisTable"));
  EXPECT_NE(dynamic_cast<CProject_AxisTable*>(schema.get()), nullptr);
}

TEST_F(AxisTable, ChangedXmlIsStoredAsItStands) {
  CreateTable<CProject_AxisTable>(Kind::DB_Project, {{L"1", L"正交", L"轴网1", L"<a/>"}, {L"2", L"圆弧", L"轴网2", L"<b/>"}});
  CAccessProject_AxisTable access;
  std::unique_ptr<CProject_AxisTable> set(access.GetDataSet());
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->GetRowCount(), 2);
  // Both kinds of quote, a line break and a tab have to survive the round trip unchanged.
  const CString xml = L"<axis name=\"A'1\">\r\n\t<x v='3000'/></axis>";
  set->SetAsString(Field::axisxml, 2, xml);
  CSQLDataSet* toSave = set.get();
  EXPECT_EQ(access.SaveDataSet(toSave), 1);
  EXPECT_EQ(toSave, set.get()) << "the caller keeps its set";

  std::unique_ptr<CProject_AxisTable> back(CAccessProject_AxisTable().GetDataSet());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetAsString(Field::axisxml, 2), xml);
  EXPECT_EQ(RawScalar(ProjectPath(), "select axisxml from axis where id = 1"), "<a/>");
}

TEST_F(AxisTable, MissingTableOrConnection) {
  {
    CAccessProject_AxisTable access;
    EXPECT_EQ(access.GetDataSet(), nullptr);
  }
  CreateTable<CProject_AxisTable>(Kind::DB_Project, {{L"1", L"t", L"n", L"<a/>"}});
  std::unique_ptr<CProject_AxisTable> set(CAccessProject_AxisTable().GetDataSet());
  ASSERT_NE(set, nullptr);
  // The edit is made before disconnecting, so the save has a real change to write and returns 0
  // because of the connection.
  set->SetAsString(Field::axisxml, 1, L"<changed/>");
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_Project));
  CAccessProject_AxisTable access;
  EXPECT_EQ(access.GetDataSet(), nullptr);
  CSQLDataSet* toSave = set.get();
  EXPECT_EQ(access.SaveDataSet(toSave), 0);
  EXPECT_EQ(RawScalar(ProjectPath(), "select axisxml from axis where id = 1"), "<a/>");
}

}  // namespace
