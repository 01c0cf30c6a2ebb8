// One parameter of a component read and written by name, the diagram's
// dimensions as the fallback, and the attribute list shown for a component.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "AccessSysData_ComParamsSetTable.h"
#include "ComponentProject.h"
#include "ComponentsContainer.h"
#include "VQComponentManager.h"

namespace {

using C = CComponentsContainer;
using Parm = CSysComParamsSetTable::CFieldInfo;

// Fixture for reading and writing single parameters. Components 102 and 90 share type 301 and its
// default values; they differ in that 90 lies below 101, where a name without a row is answered
// differently.
class ComponentAttributes : public testsupport::ComponentProject {
 protected:
  void SetUp() override {
    ComponentProject::SetUp();
    Floor(1, L"2", 3000, 6000);
    Globals({{1, L"TQD", L"C20"}});
    // Rows that omit the fifth value are of parameter type 2. The name b stands twice, as type 2
    // and as type 3, so that a lookup without a type shows which row wins.
    TypeRows({{10, 301, L"VectorID", L"5"},
              {11, 301, L"b", L"$cg", 2, 0, -1, L"宽度", L"too wide"},
              {12, 301, L"b", L"400", 3},
              {13, 301, L"note", L""},
              {14, 301, L"mark", L"a$b"},
              {15, 301, L"L", L"1500"},
              {16, 301, L"Length", L"7", 3}});
    // VectorID 5 links the components to this diagram. Its texts are Length, Width, Height and
    // JMBian in that order, and L in them stands for the component's parameter L, here 1500.
    Diagram(CKtDataBase::DB_SysData, 5, L"L*2", L"250", L"L/3", L"0,0;L,0");
    Component(102, L"KZ1", 1, 301, {});
    Component(90, L"global", 1, 301, {});
  }
  int Marked(int id) { return CVQComponentManager::Instance()->GetComponentInfo(id)->CheckNeedSave(); }
};

TEST_F(ComponentAttributes, ValuesByNameWithMacrosExpanded) {
  CString value;
  // Without a type the first row named b answers, and its $cg becomes 3000. Asking for type 3
  // reaches the second row.
  EXPECT_EQ(C::GetComAttribute(102, L"b", value), 1);
  EXPECT_EQ(value, L"3000") << "the storey height of the floor";
  EXPECT_EQ(C::GetComAttribute(102, 3, L"b", value), 1);
  EXPECT_EQ(value, L"400");
  EXPECT_EQ(C::GetComAttribute_NotTrans(102, L"b", value), 1);
  EXPECT_EQ(value, L"$cg");
  EXPECT_EQ(C::GetComAttribute(102, L"note", value), 1);
  EXPECT_EQ(value, L"") << "an empty value is not expanded";
  // A dollar sign in the middle of a value does not make it a macro, so the text comes back
  // unchanged.
  EXPECT_EQ(C::GetComAttribute(102, L"mark", value), 1);
  EXPECT_EQ(value, L"a$b");

  CString display, stored, message;
  // This call gives the stored text, so $cg stays unexpanded. When no row has the asked type it
  // returns 0 and leaves the outputs as they were.
  EXPECT_EQ(C::GetComParmInfo(102, 2, L"b", display, stored, message), 1);
  EXPECT_EQ(display, L"宽度");
  EXPECT_EQ(stored, L"$cg");
  EXPECT_EQ(message, L"too wide");
  display = L"kept";
  EXPECT_EQ(C::GetComParmInfo(102, 4, L"b", display, stored, message), 0);
  EXPECT_EQ(display, L"kept");
}

TEST_F(ComponentAttributes, DimensionsFallBackOnTheDiagram) {
  CString value = L"kept";
  // A row named "Length" exists only as a rebar parameter.
  EXPECT_EQ(C::GetComAttribute(102, 2, L"Length", value), 1);
  EXPECT_EQ(value, L"3000.000");
  EXPECT_EQ(C::GetComAttribute(102, L"Width", value), 1);
  EXPECT_EQ(value, L"250.000");
  // An outline stays text: L is replaced by 1500 inside it, but no number is calculated or given
  // decimals.
  EXPECT_EQ(C::GetComAttribute(102, L"JMBian", value), 1);
  EXPECT_EQ(value, L"0,0;1500,0");
  // The component has a diagram, but it offers no dimension of this name. The output is then
  // overwritten with "0" although the call fails.
  EXPECT_EQ(C::GetComAttribute(102, L"length", value), 0) << "names are compared exactly";
  EXPECT_EQ(value, L"0");
  EXPECT_EQ(C::GetComAttribute_NotTrans(102, 2, L"Height", value), 1);
  EXPECT_EQ(value, L"1500/3") << "the expression, not evaluated";
  EXPECT_EQ(C::GetComAttribute_NotTrans(102, L"other", value), 0);
  EXPECT_EQ(value, L"0");
  // Below 101 a name without a row is "0".
  EXPECT_EQ(C::GetComAttribute(90, 2, L"Length", value), 1);
  EXPECT_EQ(value, L"0");
  EXPECT_EQ(C::GetComAttribute_NotTrans(90, L"other", value), 1);
  EXPECT_EQ(value, L"0");
}

TEST_F(ComponentAttributes, WithoutADiagramOrAComponent) {
  TypeRows({{20, 302, L"b", L"1"}});
  Component(103, L"Q1", 1, 302, {});
  CString value = L"kept";
  // Type 302 has no VectorID, so there is no diagram to fall back on. GetComAttribute then leaves
  // the output alone, while GetComAttribute_NotTrans sets it to "0"; a caller cannot treat the two
  // failures alike.
  EXPECT_EQ(C::GetComAttribute(103, L"Length", value), 0);
  EXPECT_EQ(value, L"kept");
  EXPECT_EQ(C::GetComAttribute_NotTrans(103, L"Length", value), 0);
  EXPECT_EQ(value, L"0");
  value = L"kept";
  EXPECT_EQ(C::GetComAttribute(555, L"b", value), 0);
  EXPECT_EQ(value, L"kept");
  // -1 means that no diagram id was found. Component 102 has only the plain VectorID row, so its
  // rebar lookup gives -1 as well.
  EXPECT_EQ(C::GetComParms_VectorID(103), -1);
  EXPECT_EQ(C::GetComParms_VectorID(102), 5);
  EXPECT_EQ(C::GetComParms_VectorID_GJ(102), -1);
}

TEST_F(ComponentAttributes, WritesMarkTheComponentAlsoWhenNoRowMatches) {
  // The return value tells whether a row was found, not whether the component was marked. A 0 here
  // still leads to a rewrite at the next save.
  EXPECT_EQ(C::SetComAttribute(102, L"missing", L"1"), 0);
  EXPECT_EQ(Marked(102), 1);
  ASSERT_EQ(CVQComponentManager::Instance()->SaveProject(), 1);
  EXPECT_EQ(Stored(102).size(), 8u) << "the blob was rewritten";

  // Only the type 3 row is written. The type 2 row has held $cg from the start, which is why both
  // reads below give 3000.
  EXPECT_EQ(C::SetComAttribute(102, 3, L"b", L"$cg"), 1);
  CString value;
  C::GetComAttribute(102, 3, L"b", value);
  EXPECT_EQ(value, L"3000") << "stored as given, expanded when read";
  C::GetComAttribute(102, 2, L"b", value);
  EXPECT_EQ(value, L"3000");

  // Without a type the message goes to the first row named b; the rebar row keeps its empty
  // message.
  EXPECT_EQ(C::SetInvalidMsg(102, L"b", L"new"), 1);
  EXPECT_EQ(C::GetInvalidMsg(102, L"b", value), 1);
  EXPECT_EQ(value, L"new");
  EXPECT_EQ(C::GetInvalidMsg(102, 3, L"b", value), 1);
  EXPECT_EQ(value, L"");
  EXPECT_EQ(C::GetInvalidMsg(102, 4, L"b", value), 0);
  EXPECT_EQ(C::SetComAttribute(555, L"b", L"1"), 0);
}

TEST_F(ComponentAttributes, WhetherAValueNeedsTranslating) {
  // The flag is raised but not lowered: $cg sets it to 1, while a value without a macro or a
  // missing name leaves what was there, such as 5 or 3. A caller that wants a plain yes or no must
  // clear it first.
  struct Case {
    const wchar_t* name;
    int before;
    int after;
  } const cases[] = {{L"b", 0, 1}, {L"mark", 0, 0}, {L"mark", 5, 5}, {L"note", 0, 0}, {L"missing", 3, 3}};
  for (const Case& c : cases) {
    int flag = c.before;
    EXPECT_EQ(C::ComParmNeedTranslate(102, c.name, flag), 1) << CString(c.name).ToUtf8();
    EXPECT_EQ(flag, c.after) << CString(c.name).ToUtf8();
  }
  int flag = 0;
  EXPECT_EQ(C::ComParmNeedTranslate(555, L"b", flag), 0);
}

TEST_F(ComponentAttributes, AnyParameterSetByName) {
  // The set comes back through a raw pointer and belongs to the caller, so it goes straight into a
  // unique_ptr.
  NDataModelDataSet* raw = nullptr;
  ASSERT_EQ(CVQComponentManager::Instance()->GetComParmDataSet(102, raw), 1);
  const std::unique_ptr<NDataModelDataSet> view(raw);
  // These helpers work on the given set alone. They return the stored text unexpanded, compare
  // names exactly, and accept a null set as one without the name.
  EXPECT_EQ(C::GetParmValue(view.get(), L"b"), L"$cg");
  EXPECT_EQ(C::GetParmValue(view.get(), L"B"), L"");
  EXPECT_EQ(C::GetParmValue(nullptr, L"b"), L"");
  EXPECT_EQ(C::SetParmValue(view.get(), L"b", L"1"), 1);
  EXPECT_EQ(C::GetParmValue(view.get(), L"b"), L"1");
  EXPECT_EQ(C::SetParmValue(view.get(), L"B", L"1"), 0);
  EXPECT_EQ(C::SetParmValue(nullptr, L"b", L"1"), 0);

  CUIntArray types;
  types.Add(3);
  // Neither null nor a usable address, so the check after the call proves that the failing call
  // itself resets the pointer. It must not be dereferenced or owned before that.
  NDataModelDataSet* typed = reinterpret_cast<NDataModelDataSet*>(1);
  EXPECT_EQ(C::GetComParmsDataSet_ParmType(555, types, typed), 0);
  EXPECT_EQ(typed, nullptr);
  ASSERT_EQ(C::GetComParmsDataSet_ParmType(102, types, typed), 1);
  const std::unique_ptr<NDataModelDataSet> rebar(typed);
  // The type 3 rows of 301 are b and Length. They keep their order, and row numbers start at 1.
  ASSERT_EQ(rebar->GetRowCount(), 2);
  EXPECT_EQ(rebar->GetAsString(Parm::parmname_Index, 2), L"Length");
}

// Fixture for the attribute list as it is displayed. On floor 1, elevations of type 101 are shown
// absolute and those of type 0 relative to the floor, and the ini file gives names to stored
// choice values.
class ComponentAttributeList : public testsupport::ComponentProject {
 protected:
  void SetUp() override {
    ComponentProject::SetUp();
    Floor(1, L"2", 3000, 6000);
    ElevationMode(1, 1, 101, 1);
    ElevationMode(2, 1, 0, 0);
    ElevationMode(3, 1, 101, 0);  // a later row of the same type is not read
    // The stream closes when SetUp ends, so the file is complete before a test reads it. An entry
    // pairs a shown name with a stored value: 2 is shown as 二级.
    std::ofstream ini(Folder().File(L"ComParamsSet.ini").ToUtf8());
    ini << "[101|0|gjlx]\nListData=一级\\1;二级\\2;single\n";
  }
};

TEST_F(ComponentAttributeList, VisibleRowsWithTheirShownValues) {
  // The componenttype is 2, so the sub-type 1 row "other" is dropped while the sub-type 2 row
  // "mine" stays. The row "hidden" is dropped by its own mark, which leaves seven of nine rows.
  TypeRows({{10, 101, L"componenttype", L"2", 3},
            {11, 101, L"gjlx", L"2", 2, 0, -1, L"钢筋类型", L"", 2},
            {12, 101, L"ref", L"103", 2, 0, -1, L"参照", L"", 0, 3},
            {13, 101, L"qtgj", L"4C25", 3, 0, -1, L"其他钢筋", L"2C20+2C25"},
            {14, 101, L"hidden", L"1", 2, 0, -1, L"", L"", 0, 0, 1},
            {15, 101, L"other", L"1", 2, 1},
            {16, 101, L"mine", L"1", 2, 2},
            {17, 101, L"dbg", L"0", 2, 0, -1, L"顶标高"},
            {18, 101, L"unknown", L"9", 2, 0, -1, L"", L"", 2}});
  Component(102, L"KL1", 1, 101, {});
  // Needed as the target of "ref": its value 103 is a component id and is shown as that
  // component's name, KL2.
  Component(103, L"KL2", 1, 101, {});
  CParms parms;
  ASSERT_EQ(C::GetGJDisAllAttParm(102, parms), 1);
  // The values are the shown ones: qtgj shows its message text instead of 4C25, and dbg adds the
  // floor's 6000 to 0. The row "unknown" is a choice without an ini entry, so its stored 9 is
  // shown.
  struct Expected {
    const wchar_t* name;
    const wchar_t* value;
    const wchar_t* display;
  } const expected[] = {{L"componenttype", L"2", L""}, {L"gjlx", L"二级", L"钢筋类型"},
                        {L"ref", L"KL2", L"参照"},      {L"qtgj", L"2C20+2C25", L"其他钢筋"},
                        {L"mine", L"1", L""},          {L"dbg", L"6000", L"工程 顶标高"},
                        {L"unknown", L"9", L""}};
  ASSERT_EQ(parms.GetCount(), static_cast<int>(std::size(expected)));
  for (int i = 0; i < parms.GetCount(); ++i) {
    EXPECT_EQ(parms.GetAt(i).GetParmName(), expected[i].name) << i;
    EXPECT_EQ(parms.GetAt(i).GetParmValue(), expected[i].value) << i;
    EXPECT_EQ(parms.GetAt(i).GetDes(), expected[i].display) << i;
  }
  // The cached set itself is unchanged.
  CString value;
  C::GetComAttribute(102, L"dbg", value);
  EXPECT_EQ(value, L"0");
  EXPECT_EQ(C::GetGJDisAllAttParm(555, parms), 0);
}

TEST_F(ComponentAttributeList, BelowOneHundredAndOneTheTypeIsZero) {
  TypeRows({{10, 101, L"dbg", L"100", 2, 0, -1, L"顶标高"}});
  Component(90, L"global", 1, 101, {});
  Component(100, L"reserved", 1, 101, {});
  Component(101, L"globals", 1, 101, {});
  // The ids lie on both sides of the limit. All three components are of type 101, yet only id 101
  // is shown by that type's mode.
  for (const auto& [id, shown] : std::vector<std::pair<int, const wchar_t*>>{
           {90, L"楼层 顶标高"}, {100, L"楼层 顶标高"}, {101, L"工程 顶标高"}}) {
    CParms parms;
    ASSERT_EQ(C::GetGJDisAllAttParm(id, parms), 1);
    ASSERT_EQ(parms.GetCount(), 1);
    // Type 0 shows elevations relative to the floor, type 101 absolute.
    EXPECT_EQ(parms.GetAt(0).GetDes(), shown) << id;
  }
  CParms parms;
  ASSERT_EQ(C::GetGJDisAllAttParm(90, parms), 1);
  // A relative elevation is not shifted, so 100 stays 100 and does not become 6100.
  EXPECT_EQ(parms.GetAt(0).GetParmValue(), L"100");

  // The display name follows the component's own type.
  CString display = L"kept";
  EXPECT_EQ(C::GetComAttrDisParmName(90, L"dbg", display), 1);
  EXPECT_EQ(display, L"工程 顶标高");
  display = L"kept";
  // An unknown name is no failure here: the call returns 1 and leaves the output, so only an
  // unknown component gives 0.
  EXPECT_EQ(C::GetComAttrDisParmName(90, L"none", display), 1);
  EXPECT_EQ(display, L"kept");
  EXPECT_EQ(C::GetComAttrDisParmName(555, L"dbg", display), 0);
}

}  // namespace
