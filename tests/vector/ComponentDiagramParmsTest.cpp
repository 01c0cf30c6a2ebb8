// The diagram side of component parameters: pile-cap parameters under the
// names of their drawing series, and component diagram ids repaired from the
// project graph map.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AccessProject_ComponentsTable.h"
#include "AccessSysData_GraphMapTable.h"
#include "ComponentProject.h"
#include "ComponentsContainer.h"
#include "Project_ManageVectorGraph.h"
#include "Project_VectorParmsTable.h"
#include "VQComponentManager.h"

namespace {

using Manage = CProject_ManageVectorGraph;
using testsupport::StoredValue;
using testsupport::VectorValue;
using Field = CProject_VectorParmsTable::CFieldInfo;

// Components of type 401 name their component diagram in "VectorID"
// (parameter type 2) and their rebar diagram in "VectorID_Gj" (type 3).
class ComponentDiagramParms : public testsupport::ComponentProject {
 protected:
  void SetUp() override {
    ComponentProject::SetUp();
    TypeRows({{1, 401, L"VectorID", L"0", 2}, {2, 401, L"VectorID_Gj", L"0", 3}, {3, 401, L"b", L"300", 2}});
    CreateTable<CSysGraphMapTable>(CKtDataBase::DB_Project);
  }

  void PileCap(int id, const std::vector<StoredValue>& values) {
    Component(id, L"CT" + CString(std::to_wstring(id).c_str()), 1, 401, values);
  }
  void WithDiagrams(int id, const wchar_t* vq, const wchar_t* gj) {
    Component(id, L"C" + CString(std::to_wstring(id).c_str()), 1, 401, {{0, L"VectorID", vq}, {0, L"VectorID_Gj", gj}});
  }
  void Link(int id, const wchar_t* vq, const wchar_t* gjList) {
    Exec(CKtDataBase::DB_Project,
         (L"insert into graphmap values(" + std::to_wstring(id) + L", '" + vq + L"', '" + gjList + L"')").c_str());
  }

  // "name=value" of every row, in row order.
  static std::string Names(const CProject_VectorParmsTable& parms) {
    std::string out;
    for (int row = 1; row <= parms.GetRowCount(); ++row) {
      out += (row > 1 ? " " : "") + parms.GetAsString(Field::parmname_Index, row).ToUtf8() + "=" +
             parms.GetAsString(Field::parmvalue_Index, row).ToUtf8();
    }
    return out;
  }

  // The cached "VectorID" and whether the component is marked to be saved.
  static std::string ComponentDiagram(int id) {
    CString value;
    CComponentsContainer::GetComAttribute(id, 2, L"VectorID", value);
    const bool marked = CVQComponentManager::Instance()->GetComponentInfo(id)->CheckNeedSave() == 1;
    return value.ToUtf8() + (marked ? " marked" : "");
  }

  std::string Committed(const std::string& sql) const { return testsupport::RawScalar(ProjectPath(), sql); }

  static const std::vector<VectorValue> kDrawingParms;
};

const std::vector<VectorValue> ComponentDiagramParms::kDrawingParms = {
    {L"0", L"1gj", L"c1"}, {L"0", L"2gj", L"c2"}, {L"0", L"3gj", L"c3"}, {L"0", L"4gj", L"c4"},
    {L"0", L"b", L"500"},  {L"0", L"a", L"400"},  {L"0", L"h", L"900"},  {L"0", L"D", L"600"},
    {L"0", L"h2", L"300"}, {L"0", L"A", L"1"},    {L"0", L"h ", L"2"}};

TEST_F(ComponentDiagramParms, PileCapParametersTakeTheNamesOfTheirDrawingSeries) {
  struct Case {
    const wchar_t* rebarDiagram;  // nullptr: no "VectorID_Gj" row at all
    const char* names;
  };
  const char* kFirstSeries = "gj1=c1 gj2=c2 gj3=c3 gj4=c4 zdbbc2=500 zdbbc=400 h1=900 fzbc=600 h=300 A=1 h =2";
  const char* kSecondSeries = "gj1=c1 gj2=c2 gj3=c3 gj4=c4 zxfzbc2=500 zxfzbc=400 h=900 fzbc=600 h2=300 A=1 h =2";
  const Case cases[] = {
      {L"50901", kFirstSeries},   // drawing 53601
      {L"50924", kFirstSeries},   // drawing 53632, the first series' last
      {L"50925", kSecondSeries},  // drawing 53651, the second series' first
      {L"50941", kSecondSeries},  // drawing 53665, its last
      {L"50942", kSecondSeries},  // drawing 53655
      {L"951", kFirstSeries},     // no pile-cap drawing
      {nullptr, kFirstSeries},
  };
  int id = 200;
  for (const Case& c : cases) {
    ++id;
    std::vector<StoredValue> values;
    if (c.rebarDiagram) values.push_back({0, L"VectorID_Gj", c.rebarDiagram});
    PileCap(id, values);
    VectorParms(id, kDrawingParms);
    const std::unique_ptr<CProject_VectorParmsTable> parms(Manage::GetBzctPamrs(id));
    ASSERT_NE(parms, nullptr) << id;
    EXPECT_EQ(Names(*parms), c.names) << (c.rebarDiagram ? CString(c.rebarDiagram).ToUtf8() : "no rebar diagram");
  }
  // The stored diagram parameters keep their names.
  CProject_VectorParmsTable* raw = nullptr;
  ASSERT_TRUE(CAccessProject_ComponentsTable().GetVectorParmDataSet(201, raw));
  const std::unique_ptr<CProject_VectorParmsTable> stored(raw);
  EXPECT_EQ(Names(*stored), "1gj=c1 2gj=c2 3gj=c3 4gj=c4 b=500 a=400 h=900 D=600 h2=300 A=1 h =2");
}

TEST_F(ComponentDiagramParms, PileCapParametersNeedAParameterSetAndStoredDiagramParameters) {
  PileCap(201, {{0, L"VectorID_Gj", L"50901"}});
  EXPECT_EQ(Manage::GetBzctPamrs(201), nullptr) << "no stored diagram parameters";
  EXPECT_EQ(Manage::GetBzctPamrs(999), nullptr) << "no such component";
}

TEST_F(ComponentDiagramParms, LibraryComponentDiagramsGiveWayToTheProjectDiagramOfTheirRebarDiagram) {
  Link(1, L"10000004", L"10000005;10000006");
  Link(2, L"10000000", L"10000007");
  WithDiagrams(201, L"12", L"10000005");
  WithDiagrams(202, L"12", L"10000006");
  WithDiagrams(203, L"10000003",
               L"10000005");                    // a project component diagram stays
  WithDiagrams(204, L"12", L"951");             // a library rebar diagram
  WithDiagrams(205, L"12", L"10000009");        // no link
  WithDiagrams(206, L"10000000", L"10000005");  // the last library id
  WithDiagrams(207, L"12", L"10000000");        // also a library id
  WithDiagrams(208, L"12", L"10000007");        // linked to a library id
  WithDiagrams(101, L"12", L"10000005");        // reserved ids are not looked at
  const std::string storedBefore = Committed("select group_concat(hex(comparms)) from components");

  Manage::UpdateVector();

  EXPECT_EQ(ComponentDiagram(201), "10000004 marked");
  EXPECT_EQ(ComponentDiagram(202), "10000004 marked");
  EXPECT_EQ(ComponentDiagram(203), "10000003");
  EXPECT_EQ(ComponentDiagram(204), "12");
  EXPECT_EQ(ComponentDiagram(205), "12");
  EXPECT_EQ(ComponentDiagram(206), "10000004 marked");
  EXPECT_EQ(ComponentDiagram(207), "12");
  EXPECT_EQ(ComponentDiagram(208), "12");
  EXPECT_EQ(ComponentDiagram(101), "12");
  EXPECT_EQ(Committed("select group_concat(hex(comparms)) from components"), storedBefore)
      << "the manager's save writes the repaired sets";

  ASSERT_EQ(CVQComponentManager::Instance()->SaveProject(), 1);
  CVQComponentManager::Release();
  EXPECT_EQ(ComponentDiagram(201), "10000004");
}

}  // namespace
