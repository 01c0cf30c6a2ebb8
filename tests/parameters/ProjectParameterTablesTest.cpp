/*
 * Checks the project's own parameter tables: rewriting them from default rows, looking up single
 * values, and seeding, reading and saving the rebar parameters that overlay the system ones. The
 * tests fill tables through the fixture, call an access class or the facade, and check stored rows
 * by raw SQL, so a wrong write cannot hide behind a matching wrong read. Triggers that abort make
 * one chosen write fail, to show that the other rows stay as they were. Both fixtures set the
 * project to mode 1, which decides the rows that answer when a call names no mode.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AccessProject_ComParamsSet_GjTable.h"
#include "AccessProject_ComParmsSetTable.h"
#include "AccessProject_ComParmsSet_TotalTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "ConnectManager.h"
#include "ParameterFixture.h"
#include "SinkCapture.h"

namespace {

using Kind = CKtDataBase;
using paramtest::GjRows;
using paramtest::ProjectRows;
using paramtest::SysRows;
using Mode = CAccessProject_ProjectInfoTable::GangJinMode;
using Gj = CSysComParamsSet_GjTable::CFieldInfo;

// Sets mode 1 and two empty override tables. No system table is needed, as Defaults() builds its
// rows in memory.
class ProjectParameterTables : public paramtest::ParameterFixture {
 protected:
  void SetUp() override {
    ParameterFixture::SetUp();
    CreateProjectInfo(L"1");
    CreateTable<CProject_ComParmsSet_TotalTable>(Kind::DB_Project);
    CreateTable<CProject_ComParmsSetTable>(Kind::DB_Project);
  }
  // A set in the layout of the system parameter rows.
  static std::unique_ptr<CSysComParamsSetTable> Defaults() {
    // The component types sit on both sides of the borders that the rewrites draw: -1 belongs to
    // the global table, 101 and 201 to the type table, while -2, 0 and 100 belong to neither.
    auto set = std::make_unique<CSysComParamsSetTable>();
    // The fields are set up before any row is added, because the cells below are addressed by
    // field name.
    set->InitFieldStr();
    const struct {
      int id, mode, comtype;
      const wchar_t* name;
    } rows[] = {{1, -1, -1, L"TQD"}, {2, 1, -1, L"KZDJ"}, {3, -1, -2, L"WP"}, {4, -1, 0, L"Zero"},
                {5, -1, 100, L"Hundred"}, {6, -1, 101, L"Length"}, {7, 0, 201, L"GJ"}};
    for (const auto& r : rows) {
      // The setters use the row number that InsertRow returns, so they do not depend on where the
      // new row is placed.
      const int row = set->InsertRow(0);
      set->SetAsInteger(L"parmid", row, r.id);
      set->SetAsInteger(L"gangjin_mode", row, r.mode);
      set->SetAsInteger(L"comtype", row, r.comtype);
      set->SetAsInteger(L"subcomtype", row, 0);
      set->SetAsString(L"parmname", row, r.name);
      set->SetAsString(L"parmvalue", row, CString(L"v") + r.name);
      set->SetAsString(L"invalidmsg", row, CString(L"m") + r.name);
    }
    return set;
  }
};

// Old row 9 must be gone afterwards, so a rewrite replaces the table's content and does not merge
// into it.
TEST_F(ProjectParameterTables, ARewriteKeepsOnlyItsTypesUnderTheGivenMode) {
  CProject_ComParmsSet_TotalTable total;
  total.InitFieldStr();
  InsertRows(Kind::DB_Project, total, ProjectRows({{9, 0, -1, 0, L"Old", L"o", L""}}));
  const auto defaults = Defaults();
  EXPECT_EQ(CAccessProject_ComParmsSet_TotalTable().SaveDataSet_DefDataSet(Mode::GangJinMode_11G, defaults.get()), 1);
  // Of seven defaults only the two of type -1 arrive. TQD had mode -1 and is stored with 1, so the
  // mode passed in replaces the one in the set.
  EXPECT_EQ(RawRows(Kind::DB_Project, "select * from comparmsset_total order by parmid"),
            "1|1|-1|0|TQD|vTQD|mTQD;2|1|-1|0|KZDJ|vKZDJ|mKZDJ");
  // 03G is passed although the project is set to 11G: the argument decides, and Length goes from
  // mode -1 to 0.
  EXPECT_EQ(CAccessProject_ComParmsSetTable().SaveDataSet_DefDataSet(Mode::GangJinMode_03G, defaults.get()), 1);
  EXPECT_EQ(RawRows(Kind::DB_Project, "select * from comparmsset order by parmid"),
            "6|0|101|0|Length|vLength|mLength;7|0|201|0|GJ|vGJ|mGJ");
  // A null set writes nothing.
  EXPECT_EQ(CAccessProject_ComParmsSetTable().SaveDataSet_DefDataSet(Mode::GangJinMode_03G, nullptr), 0);
  EXPECT_EQ(Raw(Kind::DB_Project, "select count(*) from comparmsset"), "2");
}

// The trigger refuses only parmid 7, while parmid 6 could be written. The old row 6 must still
// read "kept" and not "vLength", so the delete and any insert before the failure have to be undone
// together.
TEST_F(ProjectParameterTables, ARewriteThatCannotInsertDeletesNothing) {
  CProject_ComParmsSetTable types;
  types.InitFieldStr();
  InsertRows(Kind::DB_Project, types, ProjectRows({{6, 1, 101, 0, L"Length", L"kept", L""}}));
  ASSERT_TRUE(Connection(Kind::DB_Project)
                  ->ExecuteSQL(L"create trigger refuse before insert on comparmsset when new.parmid = 7 "
                               L"begin select raise(abort, 'refused'); end"));
  const auto defaults = Defaults();
  EXPECT_EQ(CAccessProject_ComParmsSetTable().SaveDataSet_DefDataSet(Mode::GangJinMode_11G, defaults.get()), 0);
  EXPECT_EQ(RawRows(Kind::DB_Project, "select * from comparmsset"), "6|1|101|0|Length|kept|");
  // A delete that does not run is no success.
  ASSERT_TRUE(Connection(Kind::DB_Project)
                  ->ExecuteSQL(L"create trigger keep before delete on comparmsset "
                               L"begin select raise(abort, 'kept'); end"));
  EXPECT_EQ(CAccessProject_ComParmsSetTable().DeleteAll(), 0);
  EXPECT_EQ(Raw(Kind::DB_Project, "select count(*) from comparmsset"), "1");
  ASSERT_TRUE(Connection(Kind::DB_Project)->ExecuteSQL(L"drop trigger keep"));
  // With the trigger gone the same call succeeds. Once the table itself is dropped it returns 0
  // again, so 1 means that the delete really ran.
  EXPECT_EQ(CAccessProject_ComParmsSetTable().DeleteAll(), 1);
  EXPECT_EQ(Raw(Kind::DB_Project, "select count(*) from comparmsset"), "0");
  ASSERT_TRUE(Connection(Kind::DB_Project)->ExecuteSQL(L"drop table comparmsset"));
  EXPECT_EQ(CAccessProject_ComParmsSetTable().DeleteAll(), 0);
}

// Covers the three ways to ask for one value: by name and mode in the global table, by type and
// name under the project's mode, and by type and name under a mode given in the call.
TEST_F(ProjectParameterTables, SingleValuesByNameModeAndType) {
  CProject_ComParmsSet_TotalTable total;
  total.InitFieldStr();
  InsertRows(Kind::DB_Project, total,
             ProjectRows({{1, -1, -1, 0, L"TQD", L"every", L""}, {2, 1, -1, 0, L"KZDJ", L"eleven", L""}}));
  CProject_ComParmsSetTable types;
  types.InitFieldStr();
  InsertRows(Kind::DB_Project, types,
             ProjectRows({{6, 1, 101, 0, L"Length", L"5", L"m5"}, {7, 0, 101, 0, L"Length", L"6", L"m6"}}));

  CAccessProject_ComParmsSet_TotalTable access;
  // TQD is stored with mode -1 and answers for 0 and for 1. KZDJ is stored for mode 1 alone, so
  // mode 0 finds nothing, and "kzdj" fails because names are compared with case.
  const struct {
    const wchar_t* name;
    int mode;
    int found;
    const wchar_t* value;
  } cases[] = {
      {L"TQD", 0, 1, L"every"}, {L"TQD", 1, 1, L"every"},   {L"KZDJ", 1, 1, L"eleven"},
      {L"KZDJ", 0, 0, L"kept"}, {L"kzdj", 1, 0, L"kept"},
  };
  for (const auto& c : cases) {
    // The preset shows that a lookup without a match leaves the caller's value alone.
    CString value = L"kept";
    EXPECT_EQ(access.GetParamValue(c.name, c.mode, value), c.found) << CString(c.name).ToUtf8() << c.mode;
    EXPECT_EQ(value, c.value) << CString(c.name).ToUtf8() << c.mode;
  }

  // The project's mode (1) picks the row.
  CString value, message;
  ASSERT_EQ(CAccessProject_ComParmsSetTable().GetParmValueInvalidMsg_ComTypeSubComTypeParmName(101, 0, L"Length",
                                                                                               value, message),
            1);
  EXPECT_EQ(value, L"5");
  EXPECT_EQ(message, L"m5");
  CSQLDataSet* set = nullptr;
  // The mode in the call overrides the project's: 03G finds the second Length row with "6", where
  // the lookup above found "5". The caller owns the set it gets back.
  ASSERT_EQ(CAccessProject_ComParmsSetTable().GetDataSet_ComTypeSubComTypeGangJinModeParmName(
                101, 0, Mode::GangJinMode_03G, L"Length", set),
            1);
  const std::unique_ptr<CSQLDataSet> owned(set);
  ASSERT_EQ(set->GetRowCount(), 1);
  EXPECT_EQ(set->GetAsString(L"parmvalue", 1), L"6");
  const std::unique_ptr<CSQLDataSet> all(access.GetDataSet());
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->GetRowCount(), 2);

  ASSERT_TRUE(Connection(Kind::DB_Project)->ExecuteSQL(L"drop table comparmsset_total"));
  // A non-null pointer is put in on purpose, so that the null check below proves the failed call
  // cleared it. It is only compared, not used as a set.
  set = reinterpret_cast<CSQLDataSet*>(this);
  EXPECT_EQ(access.GetDataSet_ComTypeSubComTypeGangJinModeParmName(-1, 0, Mode::GangJinMode_11G, L"TQD", set), 0);
  EXPECT_EQ(set, nullptr);
}

// Type 501 has rows of parameter types 3 and 4. The global TQD has parmid 2, the same as JS, which
// sets up the clash of numbers in the saving test.
class RebarProjectParameters : public paramtest::ParameterFixture {
 protected:
  void SetUp() override {
    ParameterFixture::SetUp();
    CreateProjectInfo(L"1");
    CreateTable<CSysComParamsSet_TotalTable>(Kind::DB_SysData,
                                             SysRows({{2, -1, -1, 0, 1, L"TQD", L"C30", L"tqd?"}}));
    CreateTable<CSysComParamsSet_GjTable>(Kind::DB_SysData, GjRows({{1, 501, 0, 3, L"GJZJ", L"12", L"gj?"},
                                                                   {2, 501, 0, 4, L"JS", L"1", L"js?"},
                                                                   {3, 501, 0, 3, L"LJ", L"0", L""}}));
    CreateTable<CProject_ComParmsSet_TotalTable>(Kind::DB_Project);
    CreateTable<CProject_ComParamsSet_GjTable>(Kind::DB_Project);
  }
  // The project's rebar table has six columns: parmid, comtype, subcomtype, name, value and
  // message. It stores no mode, unlike the other two override tables.
  std::string ProjectRowsText() const {
    return RawRows(Kind::DB_Project, "select * from comparmsset_gj order by parmid");
  }
};

// The stale row 99 has to disappear, so seeding replaces what the project had.
TEST_F(RebarProjectParameters, SeedingCopiesTheSystemRowsAndReadsOverlayThem) {
  CProject_ComParamsSet_GjTable seed;
  seed.InitFieldStr();
  InsertRows(Kind::DB_Project, seed, {{L"99", L"1", L"0", L"stale", L"s", L""}});
  ASSERT_EQ(CProjectComParamsSetGjOpr::InitProjectDataSet(), 1);
  EXPECT_EQ(ProjectRowsText(), "1|501|0|GJZJ|12|gj?;2|501|0|JS|1|js?;3|501|0|LJ|0|");

  // The row is changed by plain SQL to differ from the system row, so "16" and "own" below can
  // only come from the project.
  ASSERT_TRUE(Connection(Kind::DB_Project)
                  ->ExecuteSQL(L"update comparmsset_gj set parmvalue='16', invalidmsg='own' where parmid=1"));
  CProject_ComParmsSet_TotalTable total;
  total.InitFieldStr();
  InsertRows(Kind::DB_Project, total, ProjectRows({{2, 1, -1, 0, L"TQD", L"C40", L"ignored"}}));
  const std::unique_ptr<NDataModelDataSet> set(CProjectComParamsSetGjOpr::GetDataSet(501));
  ASSERT_NE(set, nullptr);
  // GJZJ takes 16 from the project's rebar table. TQD has no row there, so it falls back to the
  // project's global table, where mode 1 gives C40 in place of the system's C30.
  EXPECT_EQ(Values(*set), L"GJZJ=16,JS=1,LJ=0,TQD=C40");
  EXPECT_EQ(set->GetAsString(Gj::InvalidMsg, 1), L"own");
  // A value found only among the global values leaves the message empty.
  EXPECT_EQ(set->GetAsString(Gj::InvalidMsg, 4), L"");
}

// A missing system table and an empty one are different cases: the first returns 0, reports a
// message and keeps row 99, the second returns 1 and leaves the project table empty.
TEST_F(RebarProjectParameters, SeedingWithoutSystemRowsTellsTheUserAndDeletesNothing) {
  CProject_ComParamsSet_GjTable seed;
  seed.InitFieldStr();
  InsertRows(Kind::DB_Project, seed, {{L"99", L"1", L"0", L"kept", L"k", L""}});
  ASSERT_TRUE(Connection(Kind::DB_SysData)->ExecuteSQL(L"drop table comparmsset_gj"));
  // The capture has to exist before the call, as it collects the messages sent while it is alive.
  testsupport::SinkCapture sinks;
  EXPECT_EQ(CProjectComParamsSetGjOpr::InitProjectDataSet(), 0);
  ASSERT_EQ(sinks.messages.size(), 1u);
  EXPECT_EQ(sinks.messages[0].text, L"错误：默认构件法参数总表获取失败，请确定软件安装正常!");
  EXPECT_EQ(sinks.messages[0].caption, L"");
  EXPECT_EQ(ProjectRowsText(), "99|1|0|kept|k|");

  // An empty system table empties the project table, without a word.
  CSysComParamsSet_GjTable schema;
  schema.InitFieldStr();
  ASSERT_TRUE(Connection(Kind::DB_SysData)->DoCreateSQLTable(&schema));
  EXPECT_EQ(CProjectComParamsSetGjOpr::InitProjectDataSet(), 1);
  // Still one message, the one from the first call.
  EXPECT_EQ(sinks.messages.size(), 1u);
  EXPECT_EQ(ProjectRowsText(), "");
}

TEST_F(RebarProjectParameters, SavingUpdatesTheRowsOfTypeAndNameAndAddsTheMissingOnes) {
  ASSERT_EQ(CProjectComParamsSetGjOpr::InitProjectDataSet(), 1);
  // LJ stays in the set that is read next, because its row comes from the system table, but saving
  // it now needs an insert and not an update.
  ASSERT_TRUE(Connection(Kind::DB_Project)->ExecuteSQL(L"delete from comparmsset_gj where parmid=3"));
  std::unique_ptr<NDataModelDataSet> edit(CProjectComParamsSetGjOpr::GetDataSet(501));
  ASSERT_EQ(Names(*edit), L"GJZJ,JS,LJ,TQD");
  for (int row = 1; row <= edit->GetRowCount(); ++row) {
    // Each value becomes "e" plus the row's own name, so a value saved to the wrong row would
    // show.
    edit->SetAsString(Gj::parmvalue, row, CString(L"e") + edit->GetAsString(Gj::parmname, row));
    edit->SetAsString(Gj::InvalidMsg, row, L"edited");
  }
  ASSERT_EQ(CProjectComParamsSetGjOpr::SaveDataSet(edit.get()), 1);
  // LJ comes back under its own number; the global TQD shares number 2 with
  // JS and takes the next free one.
  EXPECT_EQ(ProjectRowsText(),
            "1|501|0|GJZJ|eGJZJ|edited;2|501|0|JS|eJS|edited;3|501|0|LJ|eLJ|edited;4|-1|0|TQD|eTQD|edited");
  // Read again from the database. TQD was saved under type -1, yet a read for type 501 picks it
  // up, so the overlay also looks for global rows in the rebar table.
  edit.reset(CProjectComParamsSetGjOpr::GetDataSet(501));
  EXPECT_EQ(Values(*edit), L"GJZJ=eGJZJ,JS=eJS,LJ=eLJ,TQD=eTQD");

  // A write that fails leaves the table as it was.
  ASSERT_TRUE(Connection(Kind::DB_Project)
                  ->ExecuteSQL(L"create trigger refuse before update on comparmsset_gj when new.parmid = 3 "
                               L"begin select raise(abort, 'refused'); end"));
  const std::string before = ProjectRowsText();
  // Row 1 could be updated, but row 3 is LJ with parmid 3, which the trigger refuses. Equal text
  // before and after therefore means that the update of row 1 did not stay either.
  edit->SetAsString(Gj::parmvalue, 1, L"again");
  edit->SetAsString(Gj::parmvalue, 3, L"again");
  EXPECT_EQ(CProjectComParamsSetGjOpr::SaveDataSet(edit.get()), 0);
  EXPECT_EQ(ProjectRowsText(), before);
}

// The list holds 4, then 3, so JS comes before GJZJ and LJ although its parmid lies between
// theirs. The global TQD is not added here, as it is by GetDataSet(501).
TEST_F(RebarProjectParameters, TheFacadeJoinsParameterTypesInListOrder) {
  CUIntArray types;
  types.Add(4);
  types.Add(3);
  const std::unique_ptr<NDataModelDataSet> joined(CProjectComParamsSetGjOpr::GetDataSet(501, types));
  ASSERT_NE(joined, nullptr);
  EXPECT_EQ(Names(*joined), L"JS,GJZJ,LJ");
  const std::unique_ptr<NDataModelDataSet> none(CProjectComParamsSetGjOpr::GetDataSet(501, CUIntArray()));
  // An empty list gives a set with all 22 fields and no rows, not null, so a caller can use its
  // columns without a special case.
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->GetRowCount(), 0);
  EXPECT_EQ(none->GetFieldCount(), 22);
}

}  // namespace
