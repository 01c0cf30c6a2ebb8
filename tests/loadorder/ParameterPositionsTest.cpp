// The positions of parameter rows are valid from load: this program declares
// no schema (no InitFieldStr runs in it) before it reads parameter sets by
// those positions. Keep it so: a test here that declares a schema would hide
// constants that are only set when some schema declares its fields.
#include <gtest/gtest.h>

#include <memory>

#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_SteelDiagram_ParamsTable.h"
#include "KtSpecialDataSetOpr.h"
#include "NDbDataSet.h"

namespace {

using Parm = CSysComParamsSetTable::CFieldInfo;

// The columns of a parameter row as the host's own sets hold them, in order.
const struct {
  // The place of an entry in this array is the expected position of its column: parmid is 0,
  // parmname 7, parmvalue 8 and treenode 16. Moving an entry changes both the sets built below and
  // the positions the first test expects.
  const wchar_t* column;
  int type;
} kLayout[] = {
    {L"parmid", FieldType_Integer},      {L"gangjin_mode", FieldType_Integer}, {L"updatemode", FieldType_Integer},
    {L"parmtype", FieldType_Integer},    {L"comtype", FieldType_Integer},      {L"subcomtype", FieldType_Integer},
    {L"parmdisplayname", FieldType_Text}, {L"parmname", FieldType_Text},       {L"parmvalue", FieldType_Text},
    {L"processtype", FieldType_Integer}, {L"exp", FieldType_Text},             {L"invalidmsg", FieldType_Text},
    {L"inputmode", FieldType_Integer},   {L"datatype", FieldType_Integer},     {L"hide", FieldType_Integer},
    {L"sortid", FieldType_Integer},      {L"treenode", FieldType_Integer},
};

// A parameter set built field by field, without the schema class.
std::unique_ptr<NDbDataSet> ParameterSet() {
  auto set = std::make_unique<NDbDataSet>();
  // Fields are added in the order of the array, so code that reads by position finds parmvalue at
  // 8 and invalidmsg at 11. The set starts without rows.
  for (const auto& field : kLayout) set->AddField(field.column, field.type, 0);
  return set;
}

// Writes by column name and not by position, so the rows are right even when the position
// constants under test are wrong. Columns not written here keep what InsertRow gave them.
int AddRow(NDataModelDataSet& set, int id, int type, const wchar_t* name, const wchar_t* value,
           const wchar_t* message) {
  const int row = set.InsertRow(0);
  set.SetAsInteger(L"parmid", row, id);
  set.SetAsInteger(L"parmtype", row, type);
  set.SetAsString(L"parmname", row, name);
  set.SetAsString(L"parmvalue", row, value);
  set.SetAsString(L"invalidmsg", row, message);
  return row;
}

// Each entry pairs a position constant with its name constant, and the loop holds both against the
// same entry of kLayout: for i = 8 the position must be 8 and the name parmvalue. Checking the two
// together catches a position that is valid but belongs to another column.
TEST(ParameterPositionsAtLoad, FollowTheColumnsOfTheParameterTable) {
  const struct {
    int index;
    const CString& name;
  } constants[] = {
      {Parm::ParmID_Index, Parm::ParmID},
      {Parm::gangjin_mode_Index, Parm::gangjin_mode},
      {Parm::UpdateMode_Index, Parm::UpdateMode},
      {Parm::parmtype_Index, Parm::parmtype},
      {Parm::comtype_Index, Parm::comtype},
      {Parm::SubComType_Index, Parm::SubComType},
      {Parm::parmdisplayname_Index, Parm::parmdisplayname},
      {Parm::parmname_Index, Parm::parmname},
      {Parm::parmvalue_Index, Parm::parmvalue},
      {Parm::processType_Index, Parm::processType},
      {Parm::exp_Index, Parm::exp},
      {Parm::InvalidMsg_Index, Parm::InvalidMsg},
      {Parm::InputMode_Index, Parm::InputMode},
      {Parm::DataType_Index, Parm::DataType},
      {Parm::Hide_Index, Parm::Hide},
      {Parm::SortID_Index, Parm::SortID},
      {Parm::TreeNode_Index, Parm::TreeNode},
  };
  // The loop runs over the length of kLayout but also indexes constants, so the two arrays must be
  // equally long.
  static_assert(sizeof constants / sizeof constants[0] == sizeof kLayout / sizeof kLayout[0], "one per column");
  for (int i = 0; i < static_cast<int>(sizeof kLayout / sizeof kLayout[0]); ++i) {
    EXPECT_EQ(constants[i].index, i) << i;
    EXPECT_EQ(constants[i].name, kLayout[i].column) << i;
  }
  EXPECT_EQ(CSysComParamsSetTable::CTableData::table_name, L"comparmsset");
}

// The name A occurs under types 3 and 4 with different values, so a4 can only come from matching
// type and name together. Looking up C returns 0 and leaves value as the call before set it.
TEST(ParameterPositionsAtLoad, ValueOfAParameterSet) {
  auto set = ParameterSet();
  AddRow(*set, 1, 3, L"A", L"a", L"");
  AddRow(*set, 2, 4, L"A", L"a4", L"");
  AddRow(*set, 3, 4, L"B", L"b4", L"");
  CString value = L"untouched";
  EXPECT_EQ(CKtSpecialDataSetOpr::GetComParmSet_ParmValue(set.get(), 4, L"A", value), 1);
  EXPECT_EQ(value, L"a4");
  EXPECT_EQ(CKtSpecialDataSetOpr::GetComParmSet_ParmValue(set.get(), 4, L"C", value), 0);
  EXPECT_EQ(value, L"a4");
}

// The source gets B first and the target gets A first. A copy that paired the rows in the order
// they were added would give A the value b-new, so the rows have to be brought together by
// parameter.
TEST(ParameterPositionsAtLoad, CopyOfValuesAndMessagesInParameterOrder) {
  auto source = ParameterSet();
  auto target = ParameterSet();
  AddRow(*source, 2, 3, L"B", L"b-new", L"mb");
  AddRow(*source, 1, 3, L"A", L"a-new", L"ma");
  AddRow(*target, 1, 3, L"A", L"a-old", L"");
  AddRow(*target, 2, 3, L"B", L"b-old", L"");
  ASSERT_EQ(CKtSpecialDataSetOpr::CopyComParmsDataSet(source.get(), target.get()), 1);
  for (int row = 1; row <= 2; ++row) {
    // The expected texts are chosen by the name found in the row, so the check holds in whichever
    // order the copy leaves the target's rows.
    const CString name = target->GetAsString(L"parmname", row);
    EXPECT_EQ(target->GetAsString(L"parmvalue", row), name == L"A" ? L"a-new" : L"b-new") << row;
    EXPECT_EQ(target->GetAsString(L"invalidmsg", row), name == L"A" ? L"ma" : L"mb") << row;
  }
}

// Six names cover five positions: ScriptParm_Idx and ParmType_Idx both stand for 3, and
// ParmValue_Idx follows at 4.
TEST(ParameterPositionsAtLoad, SteelDiagramParameterPositions) {
  using Steel = CSysSteelDiagram_ParamsTable::CFieldInfo;
  EXPECT_EQ(Steel::sdid_Idx, 0);
  EXPECT_EQ(Steel::id_Idx, 1);
  EXPECT_EQ(Steel::parmName_Idx, 2);
  EXPECT_EQ(Steel::ScriptParm_Idx, 3);
  EXPECT_EQ(Steel::ParmType_Idx, 3);
  EXPECT_EQ(Steel::ParmValue_Idx, 4);
}

}  // namespace
