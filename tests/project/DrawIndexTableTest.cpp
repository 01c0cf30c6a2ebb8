/*
 * Checks reading and writing of the drawing index, which lists component types per floor, in an
 * SQLite project database. Most tests fill the table through CreateIndex and then compare the
 * accessor's answers with those five rows. The accessor does not create the table, so without that
 * step its queries fail, and the last test relies on this.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AccessProject_DrawIndexTable.h"
#include "ConnectManager.h"
#include "ProjectFixture.h"

namespace {

using Kind = CKtDataBase;
using Field = CProject_DrawIndexTable::CFieldInfo;
using testsupport::RawScalar;

// Puts a space after every number, the last one included, so expected texts end in a space.
std::wstring Text(const CUIntArray& values) {
  std::wstring text;
  for (INT_PTR i = 0; i < values.GetSize(); ++i) text += std::to_wstring(static_cast<int>(values[i])) + L" ";
  return text;
}

class DrawIndexTable : public testsupport::ProjectFixture {
 protected:
  // ids 1..5: floor 1 types 101, 201, 301; floor 2 types 102, 202.
  void CreateIndex() {
    CreateTable<CProject_DrawIndexTable>(Kind::DB_Project, {{L"1", L"1", L"101", L"梁", L"1"},
                                                            {L"2", L"1", L"201", L"柱", L"2"},
                                                            {L"3", L"1", L"301", L"墙", L"3"},
                                                            {L"4", L"2", L"102", L"b", L"1"},
                                                            {L"5", L"2", L"202", L"c", L"2"}});
  }
};

TEST_F(DrawIndexTable, Statements) {
  // Statement numbers start at 0 here, and 2 is the first without a statement.
  EXPECT_FALSE(CAccessProject_DrawIndexTable::GetSql(0).empty());
  EXPECT_FALSE(CAccessProject_DrawIndexTable::GetSql(1).empty());
  EXPECT_TRUE(CAccessProject_DrawIndexTable::GetSql(2).empty());
  // MFC finds the class by its name at run time and returns null for an unknown one, so this also
  // shows that the schema class is registered for dynamic creation.
  std::unique_ptr<CObject> schema(CRuntimeClass::CreateObject("CProject_DrawIndexTable"));
  EXPECT_NE(dynamic_cast<CProject_DrawIndexTable*>(schema.get()), nullptr);
}

TEST_F(DrawIndexTable, ComponentTypesOfAFloorAreAppended) {
  CreateIndex();
  CAccessProject_DrawIndexTable access;
  CUIntArray types;
  // An entry from before the calls shows that results are added behind existing content. A caller
  // who wants one floor only has to pass an empty array.
  types.Add(7);
  EXPECT_EQ(access.GetDrawIndex_ComTypeArr(9, types), 1);
  EXPECT_EQ(Text(types), L"7 ") << "a floor without rows leaves the array";
  EXPECT_EQ(access.GetDrawIndex_ComTypeArr(1, types), 1);
  EXPECT_EQ(Text(types), L"7 101 201 301 ");
}

TEST_F(DrawIndexTable, FloorRowsAndMaximum) {
  CreateIndex();
  CAccessProject_DrawIndexTable access;
  std::unique_ptr<CProject_DrawIndexTable> floor2(access.GetFloorID_DataSet(2));
  ASSERT_NE(floor2, nullptr);
  ASSERT_EQ(floor2->GetRowCount(), 2);
  for (int row = 1; row <= 2; ++row) EXPECT_EQ(floor2->GetAsInteger(Field::floorid, row), 2);
  int maxId = -1;
  EXPECT_EQ(access.GetTable_MaxID(maxId), 1);
  EXPECT_EQ(maxId, 5);
}

TEST_F(DrawIndexTable, MaximumOfAnEmptyTable) {
  CreateTable<CProject_DrawIndexTable>(Kind::DB_Project);
  CAccessProject_DrawIndexTable access;
  int maxId = -1;
  // SQL's max over no rows is null; the accessor reports success and turns it into 0, so maximum
  // plus one gives 1 as the first id.
  EXPECT_EQ(access.GetTable_MaxID(maxId), 1);
  EXPECT_EQ(maxId, 0);
}

// The floor operations delete and add rows in the set and write it back.
TEST_F(DrawIndexTable, TheWholeSetIsAttached) {
  CreateIndex();
  CAccessProject_DrawIndexTable access;
  std::unique_ptr<CProject_DrawIndexTable> set(access.GetDataSet());
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->GetRowCount(), 5);
  // The deleted row is the one with id 1. Row numbers count from 1 and shift after a delete, so
  // the new row is addressed by the number InsertRow returns.
  set->DeleteRow(1);
  const int row = set->InsertRow(0);
  set->SetAsInteger(Field::id, row, 6);
  set->SetAsInteger(Field::floorid, row, 3);
  set->SetAsInteger(Field::comtype, row, 101);
  set->SetAsString(Field::name, row, L"it's");
  set->SetAsInteger(Field::showindex, row, 1);
  // One call writes both the deletion and the new row; until then the changes exist in the set
  // only.
  EXPECT_EQ(set->DoSqlUpdate(), 1);
  // The inner query sorts first, because group_concat promises no order of its own.
  EXPECT_EQ(RawScalar(ProjectPath(), "select group_concat(id) from (select id from drawindex order by id)"),
            "2,3,4,5,6");
  EXPECT_EQ(RawScalar(ProjectPath(), "select name from drawindex where id = 6"), "it's");
}

TEST_F(DrawIndexTable, MissingTableOrConnection) {
  // The first pass has a connection but no table, the second has neither. The order matters, since
  // nothing in the loop connects again.
  for (bool connected : {true, false}) {
    SCOPED_TRACE(connected);
    if (!connected) {
      ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_Project));
    }
    CAccessProject_DrawIndexTable access;
    EXPECT_EQ(access.GetDataSet(), nullptr);
    EXPECT_EQ(access.GetFloorID_DataSet(1), nullptr);
    CUIntArray types;
    EXPECT_EQ(access.GetDrawIndex_ComTypeArr(1, types), 0);
    EXPECT_EQ(types.GetSize(), 0);
    int maxId = 42;
    EXPECT_EQ(access.GetTable_MaxID(maxId), 0);
    // On failure the output keeps its value, unlike on an empty table, where it becomes 0.
    EXPECT_EQ(maxId, 42);
  }
}

}  // namespace
