/*
 * Checks the declared columns, keys and position constants of the steeldiagramparms schema, then
 * reads stored rows back through those constants. The schema tests work on an object alone, while
 * the last test has the project fixture create the table in the system database and queries it. A
 * new schema object has no fields, so InitFieldStr has to run before fields are examined or a
 * query fills the set.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AccessSysData_SteelDiagram_ParamsTable.h"
#include "ConnectManager.h"
#include "KTSQLTableCtrl.h"
#include "ProjectFixture.h"

namespace {

using Kind = CKtDataBase;
using Info = CSysSteelDiagram_ParamsTable::CFieldInfo;

TEST(SteelDiagramParamsSchema, ColumnsKeysAndTable) {
  std::unique_ptr<CObject> object(CRuntimeClass::CreateObject("CSysSteelDiagram_ParamsTable"));
  auto* schema = dynamic_cast<CSysSteelDiagram_ParamsTable*>(object.get());
  ASSERT_NE(schema, nullptr);
  EXPECT_TRUE(schema->IsKindOf(RUNTIME_CLASS(CSQLDataSet)));
  EXPECT_EQ(schema->GetFieldCount(), 0);
  ASSERT_EQ(schema->InitFieldStr(), 4);
  const struct {
    const wchar_t* name;
    int type;
    bool key;
  } columns[] = {
      {L"sdid", FieldType_Integer, true},
      {L"id", FieldType_Integer, true},
      {L"parmname", FieldType_Text, false},
      {L"scriptparm", FieldType_Text, false},
  };
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(schema->GetFieldName(i), columns[i].name) << i;
    EXPECT_EQ(schema->GetFieldDataType(i), columns[i].type) << i;
    EXPECT_EQ(static_cast<bool>(schema->IsPK(i)), columns[i].key) << i;
  }
  EXPECT_EQ(schema->GetTableName(), L"steeldiagramparms");
  EXPECT_EQ(CSysSteelDiagram_ParamsTable::CTableData::cur_version, 1);
  EXPECT_EQ(Info::parmName, L"parmname");
  EXPECT_EQ(Info::ParmType, L"parmtype");
  EXPECT_EQ(Info::ParmValue, L"parmvalue");
}

TEST(SteelDiagramParamsSchema, PositionsOfTheColumnsFollowTheFieldsTheOthersKeepTheirLoadValues) {
  CSysSteelDiagram_ParamsTable schema;
  schema.InitFieldStr();
  EXPECT_EQ(Info::sdid_Idx, 0);
  EXPECT_EQ(Info::id_Idx, 1);
  EXPECT_EQ(Info::parmName_Idx, 2);
  EXPECT_EQ(Info::ScriptParm_Idx, 3);
  // parmtype and parmvalue are not among the four declared columns. ParmType_Idx therefore shares
  // position 3 with ScriptParm_Idx, and ParmValue_Idx lies past the last column.
  EXPECT_EQ(Info::ParmType_Idx, 3);
  EXPECT_EQ(Info::ParmValue_Idx, 4);
}

class SteelDiagramParamsTable : public testsupport::ProjectFixture {};

// Rows read back by the position constants land on the right columns.
TEST_F(SteelDiagramParamsTable, StoredRowsReadByPosition) {
  // The row with sdid 2 is listed first, so finding "A" in row 1 depends on the "order by sdid"
  // below. Rows count from 1, columns from 0.
  CreateTable<CSysSteelDiagram_ParamsTable>(Kind::DB_SysData, {{L"2", L"7", L"B", L"b"}, {L"1", L"7", L"A", L"a"}});
  CSysSteelDiagram_ParamsTable set;
  set.InitFieldStr();
  set.SetWhere(L"id = 7 order by sdid");
  ASSERT_TRUE(Connection(Kind::DB_SysData)->GetDataSet(&set));
  ASSERT_EQ(set.GetRowCount(), 2);
  EXPECT_EQ(set.GetAsString(Info::parmName_Idx, 1), L"A");
  EXPECT_EQ(set.GetAsInteger(Info::sdid_Idx, 2), 2);
  EXPECT_EQ(set.GetAsInteger(Info::id_Idx, 2), 7);
  EXPECT_EQ(set.GetAsString(Info::ScriptParm_Idx, 2), L"b");
}

}  // namespace
