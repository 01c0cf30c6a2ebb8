/*
 * Checks the reading of the system parameter tables: their layout, their SQL texts, single
 * lookups, a value cache, and the rebar read that joins type rows, global rows, an ini file and
 * project values. Much of it turns on the mode column, where -1 stands for every mode and another
 * value has to match the mode in force. That mode comes from the call or from the project setting,
 * so tests that rely on the setting create it before they read. For a closed database the tests
 * disconnect first and then make a new access object or cache.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AccessProject_ComParmsSet_TotalTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_GjTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "ConnectManager.h"
#include "ParameterFixture.h"
#include "SysDataComParmSet_ParmValueCache.h"
#include "VQComponentManager.h"

namespace {

using Kind = CKtDataBase;
using paramtest::GjRows;
using paramtest::ProjectRows;
using paramtest::SysRows;
using Mode = CAccessProject_ProjectInfoTable::GangJinMode;
using Gj = CSysComParamsSet_GjTable::CFieldInfo;

constexpr Mode kEveryMode = static_cast<Mode>(-1);

// The row builders of the fixture fill cells by position, so they depend on the layout checked
// here. Position 5 tells the layouts apart: in the rebar table parmtype follows subcomtype, in the
// other two it comes before comtype.
TEST(SystemParameterSchemas, CreatableByNameWithTheirFieldsKeyAndTable) {
  const struct {
    const char* className;
    int fields;
    const wchar_t* table;
    const wchar_t* field5;  // the field at position 5
  } cases[] = {
      {"CSysComParamsSetTable", 17, L"comparmsset", L"subcomtype"},
      {"CSysComParamsSet_TotalTable", 17, L"comparmsset_total", L"subcomtype"},
      {"CSysComParamsSet_GjTable", 22, L"comparmsset_gj", L"parmtype"},
  };
  for (const auto& c : cases) {
    // Creation by name works only for a class known to the runtime class registry, so this also
    // checks that each schema is registered.
    std::unique_ptr<CObject> object(CRuntimeClass::CreateObject(c.className));
    // A null object and an object of another class both give null here, so one check covers the
    // two.
    auto* schema = dynamic_cast<CSysDataTable*>(object.get());
    ASSERT_NE(schema, nullptr) << c.className;
    EXPECT_EQ(schema->InitFieldStr(), c.fields) << c.className;
    EXPECT_EQ(schema->GetTableName(), c.table) << c.className;
    EXPECT_EQ(schema->GetFieldName(5), c.field5) << c.className;
    EXPECT_TRUE(schema->IsPK(0)) << c.className;
    EXPECT_EQ(schema->GetFieldName(0), L"parmid") << c.className;
    for (int field = 1; field < c.fields; ++field) EXPECT_FALSE(schema->IsPK(field)) << c.className << field;
  }
  // These fixed positions have to agree with the field list; GjRows puts its message in cell 17
  // and "stored list" in cell 9.
  EXPECT_EQ(Gj::InvalidMsg_idx, 17);
  EXPECT_EQ(Gj::ListData_idx, 9);
  EXPECT_EQ(CComParmsSet_ParmName::Topbg, L"dbg");
  EXPECT_EQ(CComParmsSet_ParmName::Bottombg, L"dibg");
}

// Some texts are compared whole, with their leading space and closing semicolon, so a change of
// spacing alone fails here.
TEST(SystemParameterStatements, TheTextsHostsRunThemselves) {
  EXPECT_EQ(CAccessSysData_ComParamsSetTable::GetSql(1),
            L" select parmdisplayname from comparmsset where comtype = ? and parmname = ?;");
  EXPECT_EQ(CAccessSysData_ComParamsSetTable::GetSql(2),
            L" select inputmode from comparmsset where comtype = ? and parmname = ?;");
  const std::wstring all = CAccessSysData_ComParamsSetTable::GetSql(0);
  // The ending is exactly 16 characters long, with its leading space.
  EXPECT_EQ(all.substr(all.size() - 16), L" order by parmid");
  // A number without a statement gives an empty text, whether it is negative or a gap: 2 is empty
  // here although 5 is not.
  EXPECT_EQ(CAccessSysData_ComParamsSet_TatalTable::GetSql(2), L"");
  EXPECT_EQ(CAccessSysData_ComParamsSet_TatalTable::GetSql(-1), L"");
  const std::wstring byName = CAccessSysData_ComParamsSet_TatalTable::GetSql(5);
  // The text is cut from "where" to its end, so nothing may follow the name. The list "(? , -1)"
  // lets one bound mode also match the rows for every mode.
  EXPECT_EQ(byName.substr(byName.find(L" where ")), L" where gangjin_mode in (? , -1) and parmname = ?");
  EXPECT_EQ(CAccessSysData_ComParamsSet_GjTable::GetSql(5), L"");
}

// H has a row for every mode and one for mode 1. W has a mode 0 row under subcomtype 0 and a mode
// 1 row under subcomtype 1, so a wrong mode or subtype changes the answer. The project setting is
// left to the tests that need it.
class SystemParameterTables : public paramtest::ParameterFixture {
 protected:
  void SetUp() override {
    ParameterFixture::SetUp();
    CreateTable<CSysComParamsSetTable>(
        Kind::DB_SysData, SysRows({{1, -1, 101, 0, 2, L"H", L"every", L"m-every", 3},
                                   {2, 1, 101, 0, 2, L"H", L"eleven", L"m-eleven", 4},
                                   {3, 0, 101, 0, 2, L"W", L"ten", L"", 0},
                                   {4, 1, 101, 1, 2, L"W", L"10", L"", 0},
                                   {5, 1, 101, 0, 4, L"jxmtfs", L"1", L""},
                                   {6, -1, 101, 0, 4, L"jsgz", L"2", L""},
                                   {7, 0, 101, 0, 4, L"other", L"3", L""},
                                   {8, 1, 201, 0, 4, L"type201", L"4", L""}}));
  }
};

TEST_F(SystemParameterTables, InputModeAndDisplayName) {
  CAccessSysData_ComParamsSetTable access;
  // Two rows fit type and name, with input modes 3 and 4; the statement has no mode condition, and
  // the row with the lower parmid answers.
  EXPECT_EQ(access.GetInputMode(101, L"H"), 3);
  EXPECT_EQ(access.GetInputMode(101, L"none"), 0);
  EXPECT_EQ(access.GetDisplayName(101, L"W"), L"display W");
  EXPECT_EQ(access.GetDisplayName(101, L"w"), L"");
  CConnectManager::Instance()->DisConnectDataBase(Kind::DB_SysData);
  CAccessSysData_ComParamsSetTable closed;
  // A closed database gives -1, which a caller can tell from the 0 for a parameter that is not
  // found. The display name is empty in both cases.
  EXPECT_EQ(closed.GetInputMode(101, L"H"), -1);
  EXPECT_EQ(closed.GetDisplayName(101, L"H"), L"");
  EXPECT_EQ(closed.GetDataSet(), nullptr);
}

// Values are compared as text: "10.0" differs from "10" although the numbers are equal. The mode
// must match exactly, since H has a row for every mode and "anything" for 03G would otherwise
// count as a change.
TEST_F(SystemParameterTables, AChangeIsAnyDifferenceFromAStoredDefault) {
  const struct {
    Mode mode;
    int subcomtype;
    const wchar_t* name;
    const wchar_t* value;
    int changed;
  } cases[] = {
      {Mode::GangJinMode_11G, 1, L"W", L"10", 0},
      {Mode::GangJinMode_11G, 1, L"W", L"10.0", 1},
      {Mode::GangJinMode_11G, 0, L"H", L"Eleven", 1},
      {Mode::GangJinMode_03G, 0, L"W", L"ten", 0},
      {Mode::GangJinMode_03G, 0, L"H", L"anything", 0},  // no row for 03G
  };
  CAccessSysData_ComParamsSetTable access;
  for (const auto& c : cases)
    EXPECT_EQ(access.CheckValueHasChange(c.mode, 101, c.subcomtype, c.name, c.value), c.changed)
        << CString(c.name).ToUtf8() << "=" << CString(c.value).ToUtf8();
}

// In mode 1 both H rows apply, and the one stored with -1 is chosen.
TEST_F(SystemParameterTables, TheRowForEveryModeWinsOverTheProjectMode) {
  CreateProjectInfo(L"1");
  CAccessSysData_ComParamsSetTable access;
  CString value = L"untouched";
  ASSERT_EQ(access.GetParmValue_ComTypeSubComTypeParmName(101, 0, L"H", value), 1);
  EXPECT_EQ(value, L"every");
  ASSERT_EQ(access.GetParmValue_ComTypeSubComTypeParmName(101, 1, L"W", value), 1);
  EXPECT_EQ(value, L"10");
  value = L"untouched";
  // This W row belongs to mode 0 and the project is in mode 1. The lookup returns 0 and leaves the
  // caller's text as it was.
  EXPECT_EQ(access.GetParmValue_ComTypeSubComTypeParmName(101, 0, L"W", value), 0);  // 03G only
  EXPECT_EQ(value, L"untouched");

  // The cache has to give the same answers as the direct lookup, and the message as well.
  CSysDataComParmSet_ParmValueCache cache;
  CString message;
  ASSERT_EQ(cache.GetParmValue(101, 0, L"H", value, message), 1);
  EXPECT_EQ(value, L"every");
  EXPECT_EQ(message, L"m-every");
  ASSERT_EQ(cache.GetParmValue(101, 1, L"W", value, message), 1);
  EXPECT_EQ(value, L"10");
  // Both outputs are preset, to show that neither is touched when the mode or the case of the name
  // does not fit.
  value = message = L"untouched";
  EXPECT_EQ(cache.GetParmValue(101, 0, L"W", value, message), 0);
  EXPECT_EQ(cache.GetParmValue(101, 0, L"h", value, message), 0);
  EXPECT_EQ(value, L"untouched");
  EXPECT_EQ(message, L"untouched");
}

// The cache is made in mode 0 and the manager is switched to 11G afterwards. W under subcomtype 0
// still gives "ten", and the mode 1 row under subcomtype 1 stays out of reach, so a change of mode
// needs a new cache.
TEST_F(SystemParameterTables, TheValueCacheKeepsTheModeOfItsMaking) {
  CreateProjectInfo(L"0");
  CSysDataComParmSet_ParmValueCache cache;
  CVQComponentManager::Instance()->SetProjectGangJinMode(Mode::GangJinMode_11G);
  CString value, message;
  ASSERT_EQ(cache.GetParmValue(101, 0, L"W", value, message), 1);
  EXPECT_EQ(value, L"ten");
  EXPECT_EQ(cache.GetParmValue(101, 1, L"W", value, message), 0);
  // Without the system database it holds nothing and answers 0.
  CVQComponentManager::Release();
  CConnectManager::Instance()->DisConnectDataBase(Kind::DB_SysData);
  CSysDataComParmSet_ParmValueCache empty;
  EXPECT_EQ(empty.GetParmValue(101, 0, L"W", value, message), 0);
}

// Rows 5 to 7 have parmtype 4 and type 101: mode 1 takes 5 and 6, mode 0 takes 6 and 7. H and W,
// of parmtype 2, stay out even where their mode fits, and so does the row of type 201.
TEST_F(SystemParameterTables, CalculationSettingsOfATypeForTheModeAndEveryMode) {
  CAccessSysData_ComParamsSetTable access;
  const std::unique_ptr<NDataModelDataSet> eleven(access.GetDataSet_JSSZ(Mode::GangJinMode_11G, 101));
  ASSERT_NE(eleven, nullptr);
  EXPECT_EQ(Names(*eleven), L"jxmtfs,jsgz");
  const std::unique_ptr<NDataModelDataSet> three(access.GetDataSet_JSSZ(Mode::GangJinMode_03G, 101));
  EXPECT_EQ(Names(*three), L"jsgz,other");
}

TEST_F(SystemParameterTables, GlobalRowsOfTypeMinusTwoAndTheAnchorageNames) {
  CreateTable<CSysComParamsSet_TotalTable>(
      Kind::DB_SysData, SysRows({{1, -1, -1, 0, 1, L"TQD", L"C30", L""}, {2, -1, -2, 0, 1, L"WP", L"w", L""}}));
  CAccessSysData_ComParamsSet_TatalTable access;
  const std::unique_ptr<NDataModelDataSet> wp(access.GetWpDataSet());
  ASSERT_NE(wp, nullptr);
  EXPECT_EQ(Names(*wp), L"WP");

  // The using declaration makes the method callable from the test through a derived type.
  struct Names27 : CAccessSysData_ComParamsSet_TatalTable {
    using CAccessSysData_ComParamsSet_TatalTable::GetMgDj_NotIncludeDjxs;
  } names;
  CStringArray all;
  // The old entry shows that the array is cleared before it is filled: the size must be 28, not
  // 29.
  all.Add(L"left over");
  names.GetMgDj(all);
  ASSERT_EQ(all.GetSize(), 28);
  EXPECT_EQ(all[0], L"DJXS");
  EXPECT_EQ(all[1], L"MG1");
  EXPECT_EQ(all[27], L"TQD");
  CStringArray rest;
  rest.Add(L"left over");
  names.GetMgDj_NotIncludeDjxs(rest);
  ASSERT_EQ(rest.GetSize(), 27);
  // The shorter list is the full one without its first entry, DJXS, in the same order: rest[0] is
  // all[1], "MG1", and rest[26] is all[27], "TQD".
  for (INT_PTR i = 0; i < 27; ++i) EXPECT_EQ(rest[i], all[i + 1]) << i;
  for (const CString& name : rest) EXPECT_TRUE(name != L"MGB1" && name != L"DJB1");
}

// NotGlobal lies in the global table under type 301, so it would show up if the join did not
// filter on type -1. GJZJ exists for 501 and for 502, where it is hidden.
class RebarParameterRead : public paramtest::ParameterFixture {
 protected:
  void SetUp() override {
    ParameterFixture::SetUp();
    CreateProjectInfo(L"1");
    CreateTable<CSysComParamsSet_TotalTable>(Kind::DB_SysData,
                                             SysRows({{1, -1, -1, 0, 1, L"TQD", L"C30", L"tqd?"},
                                                      {2, 0, -1, 0, 1, L"KZDJ", L"2", L""},
                                                      {3, 1, -1, 0, 1, L"KZDJ", L"1", L""},
                                                      {4, -1, 301, 0, 1, L"NotGlobal", L"x", L""}}));
    CreateTable<CSysComParamsSet_GjTable>(Kind::DB_SysData,
                                          GjRows({{1, 501, 0, 3, L"GJZJ", L"12", L"gj?"},
                                                  {2, 502, 0, 3, L"GJZJ", L"14", L"", 1},
                                                  {3, 501, 0, 4, L"JS", L"1", L""}}));
    CreateTable<CProject_ComParmsSet_TotalTable>(Kind::DB_Project);
    // The section name is built from comtype, subcomtype and name, and fits the TQD row. KZDJ gets
    // no section, to show what a row without configuration looks like.
    Folder().Write("ComParamsSet.ini",
                   "[-1|0|TQD]\r\nListData=C20,C25,C30\r\nCheckReg11=grade11\r\nCheckReg03=grade03\r\n"
                   "ValidateExpr=v\r\nHitInfo=error\r\n");
  }
};

// Type rows come first, then the global rows that fit mode 1. TQD takes C35 from the project; the
// project's KZDJ value 9 belongs to mode 0, so the system's 1 stays.
TEST_F(RebarParameterRead, TheTypeRowsThenTheGlobalRowsWithTheirConfigurationAndProjectValue) {
  // The value stored for the project's mode reaches the row of every mode.
  CProject_ComParmsSet_TotalTable total;
  total.InitFieldStr();
  InsertRows(Kind::DB_Project, total,
             ProjectRows({{1, 1, -1, 0, L"TQD", L"C35", L""}, {3, 0, -1, 0, L"KZDJ", L"9", L""}}));
  const std::unique_ptr<NDataModelDataSet> set(CAccessSysData_ComParamsSet_GjTable().GetDataSet(501));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(Values(*set), L"GJZJ=12,JS=1,TQD=C35,KZDJ=1");
  // Columns copied by name: parmid as it is, the rebar-only columns empty.
  EXPECT_EQ(set->GetAsInteger(Gj::ParmID, 3), 1);
  EXPECT_EQ(set->GetAsInteger(Gj::comtype, 3), -1);
  EXPECT_EQ(set->GetAsString(Gj::InvalidMsg, 3), L"tqd?");
  EXPECT_EQ(set->GetAsString(Gj::ListData, 3), L"C20,C25,C30");
  // Mode 1 selects CheckReg11; CheckReg03 is in the same section but is not used.
  EXPECT_EQ(set->GetAsString(Gj::CheckReg, 3), L"grade11");
  EXPECT_EQ(set->GetAsString(Gj::ValidateExpr, 3), L"v");
  EXPECT_EQ(set->GetAsString(Gj::HitInfo, 3), L"");  // "error" counts as missing
  EXPECT_EQ(set->GetAsString(Gj::ListData, 4), L"");
  // A type row keeps the list stored in its own table, whereas the global rows above take theirs
  // from the ini file.
  EXPECT_EQ(set->GetAsString(Gj::ListData, 1), L"stored list");
}

// The two halves of the join do not depend on each other: an unknown type still gets the global
// rows, and without the global table the type rows are still returned.
TEST_F(RebarParameterRead, ATypeWithoutRowsGetsTheGlobalRowsAndAMissingGlobalTableNone) {
  std::unique_ptr<NDataModelDataSet> set(CAccessSysData_ComParamsSet_GjTable().GetDataSet(999));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(Values(*set), L"TQD=C30,KZDJ=1");
  ASSERT_TRUE(Connection(Kind::DB_SysData)->ExecuteSQL(L"drop table comparmsset_total"));
  set.reset(CAccessSysData_ComParamsSet_GjTable().GetDataSet(501));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(Names(*set), L"GJZJ,JS");
}

// These overloads filter the rebar table only and add no global rows. The read by name goes across
// types and takes hidden rows too, so it finds GJZJ of both 501 and 502.
TEST_F(RebarParameterRead, TheNarrowerReads) {
  CAccessSysData_ComParamsSet_GjTable access;
  const std::unique_ptr<NDataModelDataSet> byName(access.GetDataSet(CString(L"GJZJ"), 3));
  EXPECT_EQ(Values(*byName), L"GJZJ=12,GJZJ=14");
  const std::unique_ptr<NDataModelDataSet> byType(access.GetDataSet(501, 4));
  EXPECT_EQ(Names(*byType), L"JS");
  const std::unique_ptr<NDataModelDataSet> hidden(access.GetDataSet(502, 3, 1));
  EXPECT_EQ(Values(*hidden), L"GJZJ=14");
  // The only row of type 502 has hide 1, so asking for 0 gives a set without rows, not null. Null
  // is the answer for a closed database, as below.
  const std::unique_ptr<NDataModelDataSet> shown(access.GetDataSet(502, 3, 0));
  EXPECT_EQ(shown->GetRowCount(), 0);

  CConnectManager::Instance()->DisConnectDataBase(Kind::DB_SysData);
  CAccessSysData_ComParamsSet_GjTable closed;
  EXPECT_EQ(closed.GetDataSet(501), nullptr);
  EXPECT_EQ(closed.GetDataSet(501, 3), nullptr);
  // The empty set needs no connection: its 22 fields come from the schema, so it is available even
  // when the reads return null.
  const std::unique_ptr<CSysComParamsSet_GjTable> empty(closed.GetEmptyDataSet());
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->GetFieldCount(), 22);
}

}  // namespace
