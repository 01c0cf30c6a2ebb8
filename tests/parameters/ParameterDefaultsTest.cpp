// Parameter defaults from a floor's settings, the floor's anchorage and lap
// values under both rebar rules, the option lists of "constdata.ini" and the
// edits of the shared default set.
#include <gtest/gtest.h>

#include <memory>

#include "AccessProject_ComParmsSet_TotalTable.h"
#include "AccessProject_FloorDJMGInfoTable.h"
#include "AccessProject_FloorDJXSTable.h"
#include "AccessProject_FloorGJXXInfoTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_GjSetUpTable.h"
#include "ComponentProject.h"
#include "ConnectManager.h"
#include "KtComParamsOpr.h"
#include "SinkCapture.h"
#include "VQComponentManager.h"

namespace {

using O = CKtComParamsOpr;
using Parm = CSysComParamsSetTable::CFieldInfo;
using Mode = CAccessProject_ProjectInfoTable::GangJinMode;

CString Num(int n) {
  CString text;
  text.Format(L"%d", n);
  return text;
}

// Gives floor 1 one settings row, id 7, for category 300, plus the anchorage, lap and lap-splice
// tables. The anchorage and lap texts name the row they come from, so a wrong rule, grade or class
// shows in the value itself.
class ParameterDefaults : public testsupport::ComponentProject {
 protected:
  void SetUp() override {
    ComponentProject::SetUp();
    Floor(1, L"2", 3000, 0);
    FloorSettings(7, 1, 300,
                  {{L"tqd", L"C30/P8"}, {L"bfl", L"1.1"}, {L"kzdj", L"二级"}, {L"bhc", L"25"}, {L"gjlx", L"HRB400"},
                   {L"zdcmg", L"1"}, {L"zdcdj", L"0"}});
    // Anchorage "m<grade>-<class>" and lap "d<grade>-<class>" of every key,
    // under both rules (the 11G texts end in "'").
    CProject_FloorDJMGInfoTable anchorage;
    anchorage.InitFieldStr();
    testsupport::Rows rows;
    int id = 1;
    // Makes 2 x 7 x 3 = 42 rows, ids 1 to 42. Every combination has a row, even those whose name
    // is refused, so a refusal cannot be mistaken for a missing row.
    for (int mode : {0, 1})
      for (int grade = 1; grade <= 7; ++grade)
        for (int diameterClass : {0, 20, 30}) {
          const CString key = Num(grade) + L"-" + Num(diameterClass) + (mode ? L"'" : L"");
          rows.push_back(testsupport::RowByName(anchorage, {{L"id", Num(id++)},
                                                            {L"floorgjxxid", L"7"},
                                                            {L"ganjinmode", Num(mode)},
                                                            {L"gjindex", Num(grade)},
                                                            {L"zjinfo", Num(diameterClass)},
                                                            {L"mgz", L"m" + key},
                                                            {L"djz", L"d" + key}}));
        }
    CreateTable(CKtDataBase::DB_Project, anchorage, rows);
    CreateTable<CProject_FloorDJXSTable>(CKtDataBase::DB_Project, {{L"1", L"6-14", L"1", L"2", L"3", L"4", L"5",
                                                                    L"6", L"7", L"8"}});
  }
  static void UseMode(int mode) {
    CVQComponentManager::Instance()->SetProjectGangJinMode(static_cast<Mode>(mode));
  }
  // The value a name takes from floor 1's settings of category 300, starting
  // from "start"; the result of the lookup in `result`.
  static CString FloorValue(const wchar_t* name, int& result) {
    CKTSQLTableCtrl* raw = nullptr;
    EXPECT_EQ(CAccessProject_FloorGJXXInfoTable().GetFloorGJXXInfo(1, 300, raw), 1);
    const std::unique_ptr<CKTSQLTableCtrl> row(raw);
    EXPECT_TRUE(row->TableNextRow());
    CString value = L"start";
    result = O::GetFloorGJXX_ParmValue(1, 300, name, value, row.get());
    return value;
  }
};

// Names are matched exactly, case included: bhc is answered while BHC gives 0 and leaves the
// value. In MG and DJ names the digit is the grade, and a B before it asks for class 30 instead of
// 20. Which grades have these two classes depends on the rule: 1 to 3 in mode 0, 2 to 4 in mode 1.
// The other grades listed read class 0, so MGB4 is refused in mode 0 and MGB1 in mode 1. Grade 7
// is answered in mode 1 only.
TEST_F(ParameterDefaults, OneValueOfTheFloorUnderEachRule) {
  struct Case {
    const wchar_t* name;
    int mode;
    int result;
    const wchar_t* value;
  } const cases[] = {
      {L"bfl", 0, 1, L"1.1"},       {L"KZDJ", 1, 1, L"二级"},     {L"bhc", 0, 1, L"25"},
      {L"GJLX", 0, 1, L"HRB400"},   {L"ZDCMG", 0, 1, L"1"},       {L"ZDCDJ", 0, 1, L"0"},
      {L"TQD", 0, 1, L"3"},         {L"BHC", 0, 0, L"start"},     {L"tqd", 1, 0, L"start"},
      {L"MG1", 0, 1, L"m1-20"},     {L"DJ1", 0, 1, L"d1-20"},     {L"MGB1", 0, 1, L"m1-30"},
      {L"MG2", 0, 1, L"m2-20"},     {L"MGB2", 0, 1, L"m2-30"},    {L"DJB2", 0, 1, L"d2-30"},
      {L"MG3", 0, 1, L"m3-20"},     {L"MGB3", 0, 1, L"m3-30"},    {L"MG4", 0, 1, L"m4-0"},
      {L"MGB4", 0, 0, L"start"},    {L"MG5", 0, 1, L"m5-0"},      {L"DJ6", 0, 1, L"d6-0"},
      {L"MG7", 0, 0, L"start"},     {L"MG1", 1, 1, L"m1-0'"},     {L"MGB1", 1, 0, L"start"},
      {L"MG2", 1, 1, L"m2-20'"},    {L"DJB3", 1, 1, L"d3-30'"},   {L"MG4", 1, 1, L"m4-20'"},
      {L"MGB4", 1, 1, L"m4-30'"},   {L"DJB4", 1, 1, L"d4-30'"},   {L"MG5", 1, 1, L"m5-0'"},
      {L"MG7", 1, 1, L"m7-0'"},     {L"DJ7", 1, 1, L"d7-0'"},     {L"MG", 0, 0, L"start"},
      {L"mg2", 0, 0, L"start"},     {L"MG2x", 1, 0, L"start"},
  };
  // TQD is the one plain setting that is converted: the stored C30/P8 comes back as 3, while bfl,
  // bhc and the others come back as stored.
  for (const Case& c : cases) {
    UseMode(c.mode);
    int result = -1;
    EXPECT_EQ(FloorValue(c.name, result), c.value) << CString(c.name).ToUtf8() << " mode " << c.mode;
    EXPECT_EQ(result, c.result) << CString(c.name).ToUtf8() << " mode " << c.mode;
  }
}

// The result tells whether the name is handled, not whether a value was found. MG2 gives 1 under
// 03G although its rows are gone, so a caller cannot take 1 as proof that the value was replaced.
TEST_F(ParameterDefaults, AHandledNameWithoutItsRowKeepsTheValue) {
  Exec(CKtDataBase::DB_Project, L"delete from floordjmginfo where gjindex = '2'");
  CString value = L"kept";
  EXPECT_EQ(O::Get03GFloorMGDJValue(1, 300, L"MG2", value), 1);
  EXPECT_EQ(value, L"kept");
  EXPECT_EQ(O::Get11GFloorMGDJValue(1, 300, L"MGB1", value), 0);
  EXPECT_EQ(O::Get03GFloorMGDJValue(1, 900, L"MG3", value), 1) << "a category without settings";
  EXPECT_EQ(value, L"kept");
}

// Only rows of parameter type 1 follow the floor: TQD of type 2, DJXS of type 3 and MG2 of type 4
// keep their texts. Within type 1, MGB4 keeps 40*d because mode 0 refuses that name. The null
// entry marks the row that receives a whole data set and is checked separately.
TEST_F(ParameterDefaults, TheGlobalRowsOfASetTakeTheFloorSettings) {
  CSysComParamsSetTable set;
  set.InitFieldStr();
  struct Row {
    int parmtype;
    const wchar_t* name;
    const wchar_t* before;
    const wchar_t* after;
  } const rows[] = {{1, L"TQD", L"C20", L"3"},      {1, L"bfl", L"1.0", L"1.1"},   {1, L"MG2", L"30*d", L"m2-20"},
                    {1, L"MGB4", L"40*d", L"40*d"}, {1, L"other", L"x", L"x"},     {2, L"TQD", L"C20", L"C20"},
                    {3, L"DJXS", L"old", L"old"},   {4, L"MG2", L"30*d", L"30*d"}, {1, L"DJXS", L"old", nullptr}};
  for (const Row& r : rows) {
    const int row = set.InsertRow(0);
    set.SetAsInteger(Parm::parmtype_Index, row, r.parmtype);
    set.SetAsString(Parm::parmname_Index, row, r.name);
    set.SetAsString(Parm::parmvalue_Index, row, r.before);
  }
  UseMode(0);
  EXPECT_EQ(O::SetDefaultComParmValue(300, 1, &set, 1), 1);
  for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
    if (!rows[i].after) continue;
    EXPECT_EQ(set.GetAsString(Parm::parmvalue_Index, i + 1), rows[i].after) << i;
  }
  // DJXS: the lap-splice forms of the category, read as the member type it
  // stands for (walls, column qsp).
  std::unique_ptr<CKT_StorageDataSet> forms(CAccessProject_FloorDJXSTable::GetMiniDataSet());
  // The value is a data set stored as XML text, so it is loaded into an empty set of the same
  // layout. The numbers stored in SetUp run from 1 to 8 without repeats, so 3 can come from one
  // column only.
  ASSERT_EQ(forms->LoadDataSetXMLBuf(set.GetAsString(Parm::parmvalue_Index, 9), 0), 1);
  ASSERT_EQ(forms->GetRowCount(), 1);
  EXPECT_EQ(forms->GetAsString(CProject_FloorDJXSTable::CFieldInfo::zjfw, 1), L"6-14");
  EXPECT_EQ(forms->GetAsString(CProject_FloorDJXSTable::CFieldInfo::sz_value, 1), L"3");
}

// Category 400 and floor 2 have no settings, which gives 0. The last call finds settings and gives
// 1, but the row is by then of type 3 and stays as it was, so 1 does not mean that a row changed.
TEST_F(ParameterDefaults, NoSettingsChangeNothing) {
  CSysComParamsSetTable set;
  set.InitFieldStr();
  const int row = set.InsertRow(0);
  set.SetAsInteger(Parm::parmtype_Index, row, 1);
  set.SetAsString(Parm::parmname_Index, row, L"TQD");
  set.SetAsString(Parm::parmvalue_Index, row, L"C20");
  EXPECT_EQ(O::SetDefaultComParmValue(400, 1, &set, 0), 0);
  EXPECT_EQ(O::SetDefaultComParmValue(300, 2, &set, 0), 0);
  EXPECT_EQ(set.GetAsString(Parm::parmvalue_Index, row), L"C20");
  set.SetAsInteger(Parm::parmtype_Index, row, 3);
  EXPECT_EQ(O::SetDefaultComParmValue(300, 1, &set, 0), 1);
  EXPECT_EQ(set.GetAsString(Parm::parmvalue_Index, row), L"C20");
}

// Codes 1 to 3 differ by 8*d and 2*d between the modes: the first length goes from 8*d to 0 for
// code 1, from 0 to -8*d for code 2 and from 4*d to -4*d for code 3. Code 4 writes "0" in both. An
// unknown or empty code leaves the outputs alone but still gives 1.
TEST_F(ParameterDefaults, LengthAdjustmentsOfTheCalculationRules) {
  struct Case {
    int mode;
    const wchar_t* code;
    const wchar_t* first;
    const wchar_t* second;
  } const cases[] = {{0, L"1", L"8*d", L"2*d"},  {1, L"1", L"0", L"0"},       {0, L"2", L"0", L"0"},
                     {1, L"2", L"-8*d", L"-2*d"}, {0, L"3", L"4*d", L"d"},    {1, L"3", L"-4*d", L"-d"},
                     {0, L"4", L"0", L"0"},      {1, L"4", L"0", L"0"},       {0, L"5", L"a", L"b"},
                     {1, L"", L"a", L"b"},       {-1, L"3", L"4*d", L"d"}};
  for (const Case& c : cases) {
    UseMode(c.mode);
    CString first = L"a", second = L"b";
    EXPECT_EQ(O::GetGJTZZ_Const(c.code, first, second), 1);
    EXPECT_EQ(first, c.first) << c.mode << " " << CString(c.code).ToUtf8();
    EXPECT_EQ(second, c.second) << c.mode << " " << CString(c.code).ToUtf8();
  }
}

// Builds the shared default set from two global rows and eight type rows. Rows count from 1 with
// the global ones first, so 1 and 2 are GJJSGZ and TQD, 3 to 7 belong to type 201, 8 and 9 to 302,
// and 10 to 303. The tests address rows by these numbers, so a row inserted here shifts them.
class SharedDefaults : public testsupport::ComponentProject {
 protected:
  void SetUp() override {
    ComponentProject::SetUp();
    Globals({{1, L"GJJSGZ", L"3"}, {2, L"TQD", L"C20"}});
    TypeRows({{10, 201, L"kjzh", L"4*4"},
              {11, 201, L"TQD", L"C30"},
              {12, 201, L"b", L"400", 3},
              {13, 201, L"b", L"410", 2},
              {14, 201, L"b", L"420", 3, 1},
              {20, 302, L"jssz", L"1", 4},
              {21, 302, L"b", L"1", 2},
              {30, 303, L"jssz", L"2", 4}});
  }
  static NDataModelDataSet& Shared() {
    NDataModelDataSet* shared = nullptr;
    CVQComponentManager::Instance()->GetDefComParmDataSet(shared);
    return *shared;
  }
  static CString SharedValue(int row) { return Shared().GetAsString(Parm::parmvalue_Index, row); }
};

// Both TotalTable calls give 1 even when no row has the name, so the result alone does not show
// that anything was set or read. The option list comes from the ini file, where the section of a
// global row uses type -1.
TEST_F(SharedDefaults, AValueAndItsOptionList) {
  Folder().Write("ComParamsSet.ini", "[-1|0|TQD]\r\nListData=C20;C25\r\n");
  EXPECT_EQ(O::SetComParms_TotalTable_ParmValue(L"TQD", L"C25"), 1);
  EXPECT_EQ(SharedValue(2), L"C25");
  EXPECT_EQ(SharedValue(4), L"C30") << "the global row comes first";
  EXPECT_EQ(O::SetComParms_TotalTable_ParmValue(L"none", L"x"), 1);
  CString value = L"v", list = L"l";
  EXPECT_EQ(O::GetComParms_TotalTable_ParmValueList(L"TQD", value, list), 1);
  EXPECT_EQ(value, L"C25");
  EXPECT_EQ(list, L"C20;C25");
  EXPECT_EQ(O::GetComParms_TotalTable_ParmValueList(L"none", value, list), 1);
  EXPECT_EQ(value, L"C25");
  // Views made afterwards see the edit.
  NDataModelDataSet* raw = nullptr;
  ASSERT_EQ(CVQComponentManager::Instance()->GetComParmsDataSet_ComType(201, raw), 1);
  const std::unique_ptr<NDataModelDataSet> view(raw);
  EXPECT_EQ(view->GetAsString(Parm::parmvalue_Index, 2), L"C25");

  CString first, second;
  // GJJSGZ holds code 3, which becomes the two lengths that GetGJTZZ_Const gives for it in mode 0.
  EXPECT_EQ(O::GetGJTZZ_ComParmSet(first, second), 1);
  EXPECT_EQ(first, L"4*d");
  EXPECT_EQ(second, L"d");
}

TEST_F(SharedDefaults, StirrupCombinationTypes) {
  CreateTable<CSysGjSetUpTable>(CKtDataBase::DB_SysData, {{L"1", L"1", L"4*4", L"双肢", L"5"}});
  EXPECT_EQ(O::SetComParmGujinZhuhe(), 1);
  EXPECT_EQ(Shared().GetAsString(Parm::InvalidMsg_Index, 3), L"双肢");
}

TEST_F(SharedDefaults, EditedDefaultsOfOneTypeAndParameterType) {
  Component(102, L"Z1", 1, 201, {{0, L"b", L"500"}});
  NDataModelDataSet* raw = nullptr;
  ASSERT_EQ(CVQComponentManager::Instance()->GetComParmDataSet(102, raw), 1);
  std::unique_ptr<NDataModelDataSet> view(raw);
  view->SetAsString(Parm::parmvalue_Index, 6, L"777");
  ASSERT_EQ(CVQComponentManager::Instance()->SetComParmDataSet(102, view.get()), 1);

  // Edited rows of type 201 whose first row has parameter type 3.
  CSysComParamsSetTable edited;
  edited.InitFieldStr();
  struct Row {
    int parmtype;
    int subcomtype;
    const wchar_t* name;
    const wchar_t* value;
  } const rows[] = {{3, 1, L"b", L"421"}, {3, 0, L"b", L"401"}, {2, 0, L"TQD", L"C99"}};
  for (const Row& r : rows) {
    const int row = edited.InsertRow(0);
    edited.SetAsInteger(Parm::comtype_Index, row, 201);
    edited.SetAsInteger(Parm::parmtype_Index, row, r.parmtype);
    edited.SetAsInteger(Parm::SubComType_Index, row, r.subcomtype);
    edited.SetAsString(Parm::parmname_Index, row, r.name);
    edited.SetAsString(Parm::parmvalue_Index, row, r.value);
    edited.SetAsString(Parm::InvalidMsg_Index, row, L"edited");
  }
  // Only rows with the first row's parameter type, here 3, are taken. They are matched by sub-type
  // and name, not by position: 421 with sub-type 1 lands in row 7 and 401 with sub-type 0 in row
  // 5, although they come in the opposite order. TQD of type 2 is passed over, so row 4 keeps C30.
  O::SaveComParmTable_DataSet(&edited);
  EXPECT_EQ(SharedValue(5), L"401");
  EXPECT_EQ(Shared().GetAsString(Parm::InvalidMsg_Index, 5), L"edited");
  EXPECT_EQ(SharedValue(6), L"410") << "parameter type 2 is not taken";
  EXPECT_EQ(SharedValue(7), L"421");
  EXPECT_EQ(SharedValue(4), L"C30");
  // The edited component was saved first, then dropped.
  EXPECT_EQ(Stored(102)[5].value, L"777");
  EXPECT_EQ(CVQComponentManager::Instance()->GetComponentInfo(102)->GetComParmSet(), nullptr);
}

// Edited components must be written before the defaults change. The trigger makes every update of
// components fail, so the call has to stop there, with row 5 still 400 and the component still
// needing a save.
TEST_F(SharedDefaults, EditedDefaultsWaitForAFailedSave) {
  Component(102, L"Z1", 1, 201, {{0, L"b", L"500"}});
  NDataModelDataSet* raw = nullptr;
  ASSERT_EQ(CVQComponentManager::Instance()->GetComParmDataSet(102, raw), 1);
  std::unique_ptr<NDataModelDataSet> view(raw);
  view->SetAsString(Parm::parmvalue_Index, 6, L"777");
  ASSERT_EQ(CVQComponentManager::Instance()->SetComParmDataSet(102, view.get()), 1);
  Exec(CKtDataBase::DB_Project,
       L"create trigger no_update before update on components begin select raise(abort, 'no'); end");
  CSysComParamsSetTable edited;
  edited.InitFieldStr();
  const int row = edited.InsertRow(0);
  edited.SetAsInteger(Parm::comtype_Index, row, 201);
  edited.SetAsInteger(Parm::parmtype_Index, row, 3);
  edited.SetAsString(Parm::parmname_Index, row, L"b");
  edited.SetAsString(Parm::parmvalue_Index, row, L"401");
  {
    testsupport::SinkCapture quiet;
    O::SaveComParmTable_DataSet(&edited);
  }
  EXPECT_EQ(SharedValue(5), L"400");
  const CVQComponentManager::CComponentInfo* info = CVQComponentManager::Instance()->GetComponentInfo(102);
  ASSERT_NE(info->GetComParmSet(), nullptr) << "the unsaved edit is kept";
  EXPECT_EQ(info->CheckNeedSave(), 1);
}

// Each result holds just the jssz row; the b row of type 302 and the global rows are left out.
// Type 313 has no rows of its own and answers with the value of 302, not that of 303. The caller
// owns the returned set, and gets null when there is none.
TEST_F(SharedDefaults, CalculationSettingsOfAType) {
  for (const auto& [type, expected] : std::vector<std::pair<int, const wchar_t*>>{{302, L"1"}, {313, L"1"}, {303, L"2"}}) {
    const std::unique_ptr<NDataModelDataSet> settings(O::GetComParmsTable_Jssz(type));
    ASSERT_NE(settings, nullptr) << type;
    ASSERT_EQ(settings->GetRowCount(), 1) << type;
    EXPECT_EQ(settings->GetAsString(Parm::parmvalue, 1), expected) << type;
  }
  EXPECT_EQ(O::GetComParmsTable_Jssz(314), nullptr) << "304 is not cached";
  // An independent copy: editing it leaves the defaults.
  const std::unique_ptr<NDataModelDataSet> settings(O::GetComParmsTable_Jssz(302));
  settings->SetAsString(Parm::parmvalue, 1, L"9");
  const std::unique_ptr<NDataModelDataSet> again(O::GetComParmsTable_Jssz(302));
  EXPECT_EQ(again->GetAsString(Parm::parmvalue, 1), L"1");
}

// The value follows the project's mode, whatever the method's name suggests: with GangJinMode 1
// the result is C40, and the C35 of mode 0 is passed over. Unlike the lookups in the shared set, a
// missing name gives 0 here.
TEST_F(SharedDefaults, TheProjectsStoredGlobalValue) {
  Setting(L"GangJinMode", L"1");
  CProject_ComParmsSet_TotalTable schema;
  schema.InitFieldStr();
  InsertRows(CKtDataBase::DB_Project, schema,
             {testsupport::RowByName(schema, {{L"parmid", L"1"}, {L"gangjin_mode", L"0"}, {L"comtype", L"-1"},
                                              {L"parmname", L"TQD"}, {L"parmvalue", L"C35"}}),
              testsupport::RowByName(schema, {{L"parmid", L"2"}, {L"gangjin_mode", L"1"}, {L"comtype", L"-1"},
                                              {L"parmname", L"TQD"}, {L"parmvalue", L"C40"}})});
  CString value = L"kept";
  EXPECT_EQ(O::GetComParms_Total03GTable_ParmValue(L"TQD", value), 1);
  EXPECT_EQ(value, L"C40");
  EXPECT_EQ(O::GetComParms_Total03GTable_ParmValue(L"none", value), 0);
  EXPECT_EQ(value, L"C40");
}

class ConstantLists : public testsupport::ComponentProject {};

// The key for TQD ends in a blank. The file holds both spellings with different texts, so a lookup
// without the blank is caught by getting "no blank". The text "error" counts as no value, which is
// why ZDJ is empty.
TEST_F(ConstantLists, EachListByItsKey) {
  Folder().Write("constdata.ini",
                 "[ListData]\r\nlcxzListData=普通层;标准层\r\nTQDListData=no blank\r\nTQDListData =C20;C25\r\n"
                 "ZDJListData=error\r\nSJDJListData=1;2\r\nKZDJListData=k\r\nGJLXListData=g\r\nbflListData=b\r\n"
                 "JDFFListData=j\r\nbhcListData=h\r\nCGListData=3000\r\ndjxsListData=d\r\n");
  Folder().Write("ComParamsSet.ini", "[301|0|GJLX]\r\nCheckReg=rule\r\n");
  struct Case {
    CString (*list)();
    const wchar_t* value;
  } const cases[] = {{&O::Getlcxz, L"普通层;标准层"}, {&O::GetTQD, L"C20;C25"}, {&O::GetZDJ, L""},
                     {&O::GetSJDJ, L"1;2"},           {&O::GetKZDJ, L"k"},       {&O::GetGJLX, L"g"},
                     {&O::Getbfl, L"b"},               {&O::GetJDFF, L"j"},       {&O::Getbhc, L"h"},
                     {&O::GetCG, L"3000"},             {&O::GetDjxs, L"d"}};
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].list(), cases[i].value) << i;
  CString rule = L"kept";
  EXPECT_EQ(O::GetComParmSetTable_CheckReg(301, L"GJLX", rule), 1);
  EXPECT_EQ(rule, L"rule");
  // A name without a rule still gives 1 but clears the output, so an earlier text does not survive
  // the call.
  EXPECT_EQ(O::GetComParmSetTable_CheckReg(301, L"none", rule), 1);
  EXPECT_EQ(rule, L"");

  // The ini file is still in the folder, yet the lists come back empty: reading them needs the
  // system database connected.
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(CKtDataBase::DB_SysData));
  EXPECT_EQ(O::GetTQD(), L"");
  EXPECT_EQ(O::GetCG(), L"");
}

}  // namespace
