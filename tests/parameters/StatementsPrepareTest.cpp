// Every statement of the parameter tables prepares against the tables their
// schemas create, so that a misspelt table or column fails here.
#include <gtest/gtest.h>

#include "AccessProject_ComParamsSet_GjTable.h"
#include "AccessProject_ComParmsSetTable.h"
#include "AccessProject_ComParmsSet_TotalTable.h"
#include "AccessSysData_CheckRegTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_GjTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "ProjectFixture.h"
#include "StatementCheck.h"

namespace {

using Kind = CKtDataBase;

// Adds only a suite name; the databases come from the project fixture.
class ParameterStatements : public testsupport::ProjectFixture {};

// Preparing compiles a statement against the schema without running it, so the tables can stay
// empty. They are all created first, since SQLite refuses a statement that names a table it cannot
// find.
TEST_F(ParameterStatements, EveryListedStatementPrepares) {
  CreateTable<CSysComParamsSetTable>(Kind::DB_SysData);
  CreateTable<CSysComParamsSet_TotalTable>(Kind::DB_SysData);
  CreateTable<CSysComParamsSet_GjTable>(Kind::DB_SysData);
  CreateTable<CSysCheckRegTable>(Kind::DB_SysData);
  CreateTable<CProject_ComParmsSetTable>(Kind::DB_Project);
  CreateTable<CProject_ComParmsSet_TotalTable>(Kind::DB_Project);
  CreateTable<CProject_ComParamsSet_GjTable>(Kind::DB_Project);

  // The database passed must be the one the class works on. Both databases have a comparmsset,
  // with 17 columns in the system one and 7 in the project one, so a statement checked against the
  // other could fail on a column that is right in its own.
  testsupport::ExpectStatementsPrepare<CAccessSysData_ComParamsSetTable>(Kind::DB_SysData);
  testsupport::ExpectStatementsPrepare<CAccessSysData_ComParamsSet_TatalTable>(Kind::DB_SysData);
  testsupport::ExpectStatementsPrepare<CAccessSysData_ComParamsSet_GjTable>(Kind::DB_SysData);
  testsupport::ExpectStatementsPrepare<CAccessSysData_CheckRegTable>(Kind::DB_SysData);
  testsupport::ExpectStatementsPrepare<CAccessProject_ComParmsSetTable>(Kind::DB_Project);
  testsupport::ExpectStatementsPrepare<CAccessProject_ComParmsSet_TotalTable>(Kind::DB_Project);
  testsupport::ExpectStatementsPrepare<CAccessProject_ComParamsSet_GjTable>(Kind::DB_Project);
}

}  // namespace
