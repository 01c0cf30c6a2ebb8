/*
 * Reads atlas tables back through their access classes and checks that texts, numbers and field
 * order survive. The fixture connects two new databases, and each test creates the tables it needs
 * before it reads them. Data sets come back as raw pointers owned by the caller, so they go
 * straight into a unique_ptr. A null set means the read failed, while a set with no rows means the
 * table is empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AccessBZCTTj_ContentTable.h"
#include "AccessBZCTTj_JiangSuTable.h"
#include "AccessBZCTTj_ZheJiangTable.h"
#include "AccessYZBTj_Attribute_MidSouthTable.h"
#include "AccessYZBTj_Attribute_RecentUsedTable.h"
#include "AccessYZBTj_Attribute_UserDefinedTable.h"
#include "AccessYZBTj_Zjbh_MidSouthTable.h"
#include "ConnectManager.h"
#include "ProjectFixture.h"
#include "StatementCheck.h"

namespace {

using Kind = CKtDataBase;

// The field names of a set joined by ",".
std::string FieldList(const NDataModelBaseDataSet& set) {
  std::string text;
  // Fields count from 0, unlike rows, which count from 1. The separator goes in front of each name
  // but the first, so no comma trails.
  for (int f = 0; f < set.GetFieldCount(); ++f) text += (f ? "," : "") + set.GetFieldName(f).ToUtf8();
  return text;
}

// Starts each test with both libraries connected but without tables, which lets a test check what
// a missing table does.
class Atlases : public testsupport::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    ConnectNew(Kind::DB_YZBTj, L"yzbtj.db");
    ConnectNew(Kind::DB_BZCTTj, L"bzcttj.db");
  }
};

TEST_F(Atlases, AttributeTablesKeepTheirTextsAndTheTreeItsParents) {
  // The volumes "0.250" and "1e3" are chosen because a detour through a number would alter them,
  // to 0.25 and 1000.
  const testsupport::Rows rows{{L"1", L"7", L"YKB-1", L"空心板", L"3600", L"600", L"120", L"0.250", L"C30"},
                               {L"2", L"7", L"YKB-2", L"空心板", L"3900", L"600", L"120", L"1e3", L""}};
  CreateTable<CAttribute_MidSouthTable>(Kind::DB_YZBTj, rows);
  CreateTable<CAttribute_RecentUsedTable>(Kind::DB_YZBTj, {rows[0]});
  CreateTable<CAttribute_UserDefinedTable>(Kind::DB_YZBTj, {});
  CreateTable<CKTZjbh_MidSouthTable>(Kind::DB_YZBTj,
                                     {{L"1", L"0", L"中南", L"板", L"1"}, {L"7", L"1", L"中南", L"空心板", L"2"}});

  std::unique_ptr<CAttribute_MidSouthTable> atlas(CAccessYZBTj_Attribute_MidSouthTable().GetDataSet());
  ASSERT_NE(atlas, nullptr);
  ASSERT_EQ(atlas->GetRowCount(), 2);
  // volume is a text field: its decimal text stays as written.
  EXPECT_EQ(atlas->GetAsString(CAttribute_MidSouthTable::CFieldInfo::m_volume, 1), L"0.250");
  EXPECT_EQ(atlas->GetAsString(CAttribute_MidSouthTable::CFieldInfo::m_volume, 2), L"1e3");
  EXPECT_EQ(atlas->GetAsInteger(CAttribute_MidSouthTable::CFieldInfo::m_length, 2), 3900);

  std::unique_ptr<CAttribute_RecentUsedTable> recent(CAccessYZBTj_Attribute_RecentUsedTable().GetDataSet());
  ASSERT_NE(recent, nullptr);
  EXPECT_EQ(recent->GetRowCount(), 1);
  std::unique_ptr<CAttribute_UserDefinedTable> own(CAccessYZBTj_Attribute_UserDefinedTable().GetDataSet());
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->GetRowCount(), 0);
  // Comparing the joined names covers both the names and their order in the two tables.
  EXPECT_EQ(FieldList(*own), FieldList(*atlas));

  std::unique_ptr<CKTZjbh_MidSouthTable> tree(CAccessYZBTj_Zjbh_MidSouthTable().GetDataSet());
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->GetRowCount(), 2);
  // Row 2 hangs under row 1: its parentid 1 is the id of the first row.
  EXPECT_EQ(tree->GetAsInteger(CKTZjbh_MidSouthTable::CFieldInfo::m_parentid, 2),
            tree->GetAsInteger(CKTZjbh_MidSouthTable::CFieldInfo::m_id, 1));
}

TEST_F(Atlases, ContentIdsAreTexts) {
  // The ids "10" and "010" are equal as numbers. If the column or the reader treated them as
  // integers, the two nodes would merge or the leading zero would be lost.
  CreateTable<CKTContentTable>(
      Kind::DB_BZCTTj, {{L"10", L"桩承台", L"", L"0", L"", L""}, {L"010", L"二桩", L"10", L"1", L"a<=500", L"53601"}});
  std::unique_ptr<CKTContentTable> content(CAccessBZCTTj_ContentTable().GetDataSet());
  ASSERT_NE(content, nullptr);
  ASSERT_EQ(content->GetRowCount(), 2) << "\"10\" and \"010\" are two nodes";
  EXPECT_EQ(content->GetAsString(CKTContentTable::CFieldInfo::id, 2), L"010");
  EXPECT_EQ(content->GetAsString(CKTContentTable::CFieldInfo::parentid, 2), L"10");
  EXPECT_EQ(content->GetAsString(CKTContentTable::CFieldInfo::range, 2), L"a<=500");
}

TEST_F(Atlases, ProvincialTablesThroughTheirFacades) {
  // Has to run before the table is created two lines below.
  EXPECT_EQ(CBzcttjJiangSuOpr::GetDataSet(), nullptr) << "a missing table gives null, not an empty set";
  CreateTable<CKTJiangSuTable>(Kind::DB_BZCTTj);
  // Preparing a statement resolves its table and column names, so the table must exist by now.
  testsupport::ExpectStatementsPrepare<CAccessBZCTTj_JiangSuTable>(Kind::DB_BZCTTj);
  CKTZheJiangTable zhejiang;
  zhejiang.InitFieldStr();
  // One row of 16 texts, one for each field of the table. The first is then overwritten because it
  // is the id. A new field in the table needs a new text here.
  testsupport::Rows row{std::vector<CString>(16, L"0.5")};
  row[0][0] = L"1";
  CreateTable(Kind::DB_BZCTTj, zhejiang, row);
  testsupport::ExpectStatementsPrepare<CAccessBZCTTj_ZheJiangTable>(Kind::DB_BZCTTj);

  std::unique_ptr<CKTJiangSuTable> jiangsu(CBzcttjJiangSuOpr::GetDataSet());
  ASSERT_NE(jiangsu, nullptr);
  EXPECT_EQ(jiangsu->GetRowCount(), 0);
  std::unique_ptr<CKTZheJiangTable> read(CBzcttjZheJiangOpr::GetDataSet());
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->GetRowCount(), 1);
  EXPECT_EQ(read->GetAsString(CKTZheJiangTable::CFieldInfo::gj4, 1), L"0.5") << "a text field";
  EXPECT_TRUE(CAccessBZCTTj_JiangSuTable::GetSql(1).empty());
}

TEST_F(Atlases, EmptyProvincialSetsNeedNoAtlasAndKeepTheFieldOrder) {
  // Drops the connections that SetUp made. The empty sets must come from the field definitions
  // alone.
  CConnectManager::Release();
  std::unique_ptr<CKTJiangSuTable> jiangsu(CBzcttjJiangSuOpr::GetEmptyDataSet());
  std::unique_ptr<CKTZheJiangTable> zhejiang(CBzcttjZheJiangOpr::GetEmptyDataSet());
  ASSERT_NE(jiangsu, nullptr);
  ASSERT_NE(zhejiang, nullptr);
  // Rows are filled by position, as in the row of 16 texts used for the other provincial table, so
  // a changed order would put values under the wrong names.
  EXPECT_EQ(FieldList(*jiangsu), "id,ctbh,dzfl,qddj,fzbc,zxfzbc,zxfzbc2,a,a1,a2,b,c,c1,c2,h,h1,h2,gj1,gj2,gj3");
  EXPECT_EQ(FieldList(*zhejiang), "id,ctbh,qddj,dzfl,zdbbc,zdbbc2,zjj,bp,l1,l2,h1,h2,gj1,gj2,gj3,gj4");
  EXPECT_EQ(CKTJiangSuTable::CTableData::table_name, L"jiangsu");
  EXPECT_EQ(CKTZheJiangTable::CTableData::cur_version, 1);
  // The facade and the plain access classes agree that without a connection a read gives null.
  EXPECT_EQ(CBzcttjJiangSuOpr::GetDataSet(), nullptr);
  EXPECT_EQ(CAccessYZBTj_Attribute_MidSouthTable().GetDataSet(), nullptr);
  EXPECT_EQ(CAccessBZCTTj_ContentTable().GetDataSet(), nullptr);
}

}  // namespace
