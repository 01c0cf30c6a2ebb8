// Every statement of every project table prepares against the table its
// schema creates, so that a misspelt table or column fails here.
#include <gtest/gtest.h>

#include <string>

#include "AccessProject_AxisTable.h"
#include "AccessProject_ComFolderTable.h"
#include "AccessProject_ComponentResultTable.h"
#include "AccessProject_ComponentsTable.h"
#include "AccessProject_Components_GJTable.h"
#include "AccessProject_CustomizeSteelDiagramTable.h"
#include "AccessProject_DrawIndexTable.h"
#include "AccessProject_EditOtherItemTable.h"
#include "AccessProject_OwnGangjinVectorTable.h"
#include "AccessProject_ProjectCodeTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "AccessProject_QddeCustomizeTable.h"
#include "AccessProject_QtgjTable.h"
#include "AccessProject_SpecificGravityTable.h"
#include "ProjectFixture.h"
#include "StatementCheck.h"

namespace {

using Kind = CKtDataBase;

// Adds nothing to the fixture; it gives these checks a suite name of their own.
class ProjectStatements : public testsupport::ProjectFixture {};

TEST_F(ProjectStatements, EveryListedStatementPrepares) {
  // SQLite looks up table and column names while it prepares a statement, so the tables have to
  // exist before the checks below. No rows are passed, because preparing a statement does not run
  // it. A new project table needs a line here, one in the list of checks, and its header above.
  CreateTable<CProject_AxisTable>(Kind::DB_Project);
  CreateTable<CProject_ComFolderTable>(Kind::DB_Project);
  CreateTable<CProject_ComponentResultTable>(Kind::DB_Project);
  CreateTable<CProject_ComponentsTable>(Kind::DB_Project);
  CreateTable<CProject_Components_GJTable>(Kind::DB_Project);
  CreateTable<CProject_CustomizeSteelDiagramTable>(Kind::DB_Project);
  CreateTable<CProject_DrawIndexTable>(Kind::DB_Project);
  CreateTable<CProject_EditOtherItemTable>(Kind::DB_Project);
  CreateTable<CProject_OwnGangjinVectorTable>(Kind::DB_Project);
  CreateTable<CProject_ProjectCodeTable>(Kind::DB_Project);
  CreateTable<CProject_ProjectInfoTable>(Kind::DB_Project);
  CreateTable<CProject_QddeCustomizeTable>(Kind::DB_Project);
  CreateTable<CProject_QtgjTable>(Kind::DB_Project);
  CreateTable<CProject_SpecificGravityTable>(Kind::DB_Project);

  // Each accessor class is checked on the connection that holds its table. The two calls with a
  // lambda first complete statements that are not valid SQL as they are built.
  testsupport::ExpectStatementsPrepare<CAccessProject_AxisTable>(Kind::DB_Project);
  testsupport::ExpectStatementsPrepare<CAccessProject_ComFolderTable>(Kind::DB_Project);
  testsupport::ExpectStatementsPrepare<CAccessProject_ComponentResultTable>(Kind::DB_Project);
  testsupport::ExpectStatementsPrepare<CAccessProject_ComponentsTable>(Kind::DB_Project);
  // The single-column update takes its column's name at the call.
  testsupport::ExpectStatementsPrepare<CAccessProject_Components_GJTable>(
      Kind::DB_Project, [](int n, const std::wstring& sql) {
        // The statement arrives as a const reference, so the change is made on a copy.
        std::wstring text = sql;
        // SQLite cannot bind a column name as a parameter, so the name has to be in the text
        // before it is prepared. The two characters of the placeholder are replaced by a column of
        // this table. If the placeholder ever disappeared from the statement, find would return
        // npos and replace would throw, which fails the test.
        if (n == CAccessProject_Components_GJTable::kUpdateColumn) text.replace(text.find(L"%s"), 2, L"comtype");
        return text;
      });
  testsupport::ExpectStatementsPrepare<CAccessProject_CustomizeSteelDiagramTable>(Kind::DB_Project);
  testsupport::ExpectStatementsPrepare<CAccessProject_DrawIndexTable>(Kind::DB_Project);
  // The select by floor and names ends before its in-list, which the call adds.
  testsupport::ExpectStatementsPrepare<CAccessProject_EditOtherItemTable>(
      Kind::DB_Project, [](int n, const std::wstring& sql) {
        // One bound parameter is enough here: the length of the list has no influence on whether
        // the names resolve. Other statement numbers pass through unchanged.
        return n == CAccessProject_EditOtherItemTable::kSelectFloorNames ? sql + L"(?)" : sql;
      });
  testsupport::ExpectStatementsPrepare<CAccessProject_OwnGangjinVectorTable>(Kind::DB_Project);
  testsupport::ExpectStatementsPrepare<CAccessProject_ProjectCodeTable>(Kind::DB_Project);
  testsupport::ExpectStatementsPrepare<CAccessProject_ProjectInfoTable>(Kind::DB_Project);
  testsupport::ExpectStatementsPrepare<CAccessProject_QddeCustomizeTable>(Kind::DB_Project);
  testsupport::ExpectStatementsPrepare<CAccessProject_QtgjTable>(Kind::DB_Project);
  testsupport::ExpectStatementsPrepare<CAccessProject_SpecificGravityTable>(Kind::DB_Project);
}

// A statement the table runs without publishing it is built, but its number
// gives empty text from the public builder.
TEST(ProjectStatementNumbers, UnpublishedStatementsStayOutOfThePublicBuilder) {
  // Each entry asks both builders for the same statement number, so the two texts differ only
  // through what the class publishes. The public builder is spelt GetSQL in some classes and
  // GetSql in others, and an entry has to use the spelling of its class.
  const struct {
    // Serves as the message of a failed expectation, as the loop's lines are the same for each
    // entry.
    const char* table;
    // Has to be non-empty, which proves that the number names a real statement. Without this half,
    // a wrong number would also give empty published text and the test would pass for nothing.
    std::wstring built;
    // Has to be empty. A statement that becomes public later will fail here, and its entry then
    // has to be taken out.
    std::wstring published;
  } cases[] = {
      {"comfolder", CAccessProject_ComFolderTable::BuildSql(CAccessProject_ComFolderTable::kLastRowPerFolder),
       CAccessProject_ComFolderTable::GetSQL(CAccessProject_ComFolderTable::kLastRowPerFolder)},
      {"components", CAccessProject_ComponentsTable::BuildSql(CAccessProject_ComponentsTable::kDeleteIdIn),
       CAccessProject_ComponentsTable::GetSQL(CAccessProject_ComponentsTable::kDeleteIdIn)},
      {"componentresult",
       CAccessProject_ComponentResultTable::BuildSql(CAccessProject_ComponentResultTable::kSelectFloorFolder),
       CAccessProject_ComponentResultTable::GetSQL(CAccessProject_ComponentResultTable::kSelectFloorFolder)},
      {"customizesteeldiagram",
       CAccessProject_CustomizeSteelDiagramTable::BuildSql(CAccessProject_CustomizeSteelDiagramTable::kDeleteById),
       CAccessProject_CustomizeSteelDiagramTable::GetSQL(CAccessProject_CustomizeSteelDiagramTable::kDeleteById)},
      {"editotheritem", CAccessProject_EditOtherItemTable::BuildSql(CAccessProject_EditOtherItemTable::kDeleteAll),
       CAccessProject_EditOtherItemTable::GetSql(CAccessProject_EditOtherItemTable::kDeleteAll)},
      {"ownganjinvector",
       CAccessProject_OwnGangjinVectorTable::BuildSql(CAccessProject_OwnGangjinVectorTable::kDeleteIds),
       CAccessProject_OwnGangjinVectorTable::GetSQL(CAccessProject_OwnGangjinVectorTable::kDeleteIds)},
      {"projectinfo", CAccessProject_ProjectInfoTable::BuildSql(CAccessProject_ProjectInfoTable::kKeyRead),
       CAccessProject_ProjectInfoTable::GetSQL(CAccessProject_ProjectInfoTable::kKeyRead)},
      {"qddecustomize", CAccessProject_QddeCustomizeTable::BuildSql(CAccessProject_QddeCustomizeTable::kSelectNode),
       CAccessProject_QddeCustomizeTable::GetSql(CAccessProject_QddeCustomizeTable::kSelectNode)},
      {"specificgravity",
       CAccessProject_SpecificGravityTable::BuildSql(CAccessProject_SpecificGravityTable::kDiameterList),
       CAccessProject_SpecificGravityTable::GetSql(CAccessProject_SpecificGravityTable::kDiameterList)},
  };
  // Both expectations are non-fatal, so one wrong entry does not hide the ones after it.
  for (const auto& c : cases) {
    EXPECT_FALSE(c.built.empty()) << c.table;
    EXPECT_TRUE(c.published.empty()) << c.table;
  }
}

}  // namespace
