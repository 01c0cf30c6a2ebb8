// The component manager's diagram parameters and evaluated diagrams.
#include <gtest/gtest.h>

#include <memory>

#include "ComponentProject.h"
#include "CSQLDataSet.h"
#include "SinkCapture.h"
#include "VQComponentManager.h"

namespace {

CVQComponentManager& Manager() { return *CVQComponentManager::Instance(); }

class ComponentDiagram : public testsupport::ComponentProject {
 protected:
  void SetUp() override {
    ComponentProject::SetUp();
    // VectorID 5 ties the type to the diagram stored below. Its texts for length, width, height
    // and the last part use L, W, H, g, E and B, which the tests supply from different sources. W,
    // H and B have no default here, E is empty, and g has parameter type 3.
    TypeRows({{10, 301, L"VectorID", L"5"}, {11, 301, L"L", L"1500"}, {12, 301, L"E", L"", 2}, {13, 301, L"g", L"9", 3}});
    Diagram(CKtDataBase::DB_SysData, 5, L"L*2", L"W", L"H+g", L"E;B");
  }
};

TEST_F(ComponentDiagram, EvaluatedInTheStoredDiagramParametersAndTheQuantitySideOnes) {
  Component(102, L"KZ1", 1, 301, {});
  // Names are replaced in the diagram's text and nothing is calculated. L*2 takes the type's 1500,
  // not the stored 999. W is a Line value, so 300|1|2 is cut to 300, while the Text value H keeps
  // 7|8 whole. The g stays as a name, and the empty E and B turn into 0;0.
  VectorParms(102, {{L"Line", L"W", L"300|1|2"}, {L"Text", L"H", L"7|8"}, {L"Text", L"L", L"999"}, {L"", L"B", L""}});
  const CKTVectorEntityInfo* diagram = Manager().GetVectorEntityInfo(102);
  ASSERT_NE(diagram, nullptr);
  EXPECT_EQ(diagram->GetVectorLength(), L"1500*2") << "a quantity-side parameter wins over the stored one";
  EXPECT_EQ(diagram->GetVectorWidth(), L"300") << "a geometry value is its first part";
  EXPECT_EQ(diagram->GetVectorHeight(), L"7|8+g") << "only geometry values are cut; rebar parameters are not used";
  EXPECT_EQ(diagram->GetVectorBianInfo(), L"0;0") << "empty values become 0";
  EXPECT_EQ(Manager().GetVectorEntityInfo(102), diagram) << "kept by the record";
}

TEST_F(ComponentDiagram, AComponentWithoutStoredDiagramParametersIsStillEvaluatedInItsOwn) {
  // The component's own 1800 replaces the type default 1500. No source defines W, so its name
  // stays in the result.
  Component(102, L"KZ1", 1, 301, {{0, L"L", L"1800"}});
  const CKTVectorEntityInfo* diagram = Manager().GetVectorEntityInfo(102);
  ASSERT_NE(diagram, nullptr);
  EXPECT_EQ(diagram->GetVectorLength(), L"1800*2");
  EXPECT_EQ(diagram->GetVectorWidth(), L"W");
}

TEST_F(ComponentDiagram, RewritingTheDiagramParametersDropsTheKeptDiagram) {
  Component(102, L"KZ1", 1, 301, {});
  VectorParms(102, {{L"Line", L"W", L"300|1"}});
  ASSERT_NE(Manager().GetVectorEntityInfo(102), nullptr);
  EXPECT_EQ(Manager().SetVectorParm(102, L"W", L"450|1"), 1);
  // The diagram is fetched again after the write instead of using an earlier pointer, because the
  // write drops the one the record kept.
  EXPECT_EQ(Manager().GetVectorEntityInfo(102)->GetVectorWidth(), L"450");
  CString value;
  EXPECT_EQ(Manager().GetVectorParmValue(102, L"W", value), 1);
  // Reading the parameter gives the whole stored text; cutting at the first bar happens when a
  // diagram is evaluated.
  EXPECT_EQ(value, L"450|1");
  EXPECT_EQ(Manager().SetVectorParm(102, L"w", L"1"), 0) << "names are compared exactly";
  EXPECT_EQ(Manager().SetVectorParm(555, L"W", L"1"), 0);
}

TEST_F(ComponentDiagram, WritingTheDiagramParametersReportsTheWrite) {
  Component(102, L"KZ1", 1, 301, {});
  VectorParms(102, {{L"Line", L"W", L"300|1"}});
  CProject_VectorParmsTable* raw = nullptr;
  ASSERT_EQ(Manager().GetVectorParmDataSet(102, raw), 1);
  // The set given out by GetVectorParmDataSet is the caller's to free, and the setters below do
  // not take it over.
  const std::unique_ptr<CProject_VectorParmsTable> set(raw);
  EXPECT_EQ(Manager().SetVectorParmDataSet(555, set.get()), 0);
  EXPECT_EQ(Manager().SetVectorParmDataSet(102, nullptr), 0);
  EXPECT_EQ(Manager().SetVectorEntityInfo(102, nullptr), 0);

  // With updates refused, the component and the set are both valid, so a result of 0 can come only
  // from the write.
  Exec(CKtDataBase::DB_Project,
       L"create trigger no_update before update on components begin select raise(abort, 'no'); end");
  testsupport::SinkCapture capture;
  EXPECT_EQ(Manager().SetVectorParmDataSet(102, set.get()), 0) << "the write failed";
  EXPECT_EQ(Manager().SetVectorEntityInfo(102, set.get()), 0);
  EXPECT_EQ(Manager().SetVectorParm(102, L"W", L"1"), 0);
  Exec(CKtDataBase::DB_Project, L"drop trigger no_update");
  // The same call with the same set succeeds once the trigger is gone.
  EXPECT_EQ(Manager().SetVectorEntityInfo(102, set.get()), 1);

  // A plain CSQLDataSet passes the compiler but is not the kind of set the manager can store, so
  // it is refused at run time with a message.
  CSQLDataSet plain;
  EXPECT_EQ(Manager().SetVectorEntityInfo(102, &plain), 0);
  ASSERT_FALSE(capture.messages.empty());
  // Finding the prefix at position 0 is a starts-with test. The last message is used because the
  // refused writes may have reported some before it.
  EXPECT_EQ(capture.messages.back().text.rfind(L"CKT_StorageDataSet强制转换出错:", 0), 0u);
}

TEST_F(ComponentDiagram, NoDiagram) {
  TypeRows({{20, 302, L"L", L"1"}, {30, 303, L"VectorID", L"6"}});
  Component(102, L"KZ1", 1, 302, {});  // no "VectorID"
  Component(103, L"KZ2", 1, 303, {});  // no such diagram
  Component(104, L"KZ3", 1, 999, {});  // no parameter set
  EXPECT_EQ(Manager().GetVectorEntityInfo(102), nullptr);
  EXPECT_EQ(Manager().GetVectorEntityInfo(103), nullptr);
  EXPECT_EQ(Manager().GetVectorEntityInfo(104), nullptr);
  // No component 555 exists, which ends in null just like the incomplete ones.
  EXPECT_EQ(Manager().GetVectorEntityInfo(555), nullptr);
}

TEST_F(ComponentDiagram, AProjectDiagram) {
  // The diagram is stored in the project database this time. The component's own VectorID replaces
  // the type's 5 and leads to it, and L+1 with the default 1500 becomes 1500+1.
  Diagram(CKtDataBase::DB_Project, 10000001, L"L+1", L"", L"", L"");
  Component(102, L"KZ1", 1, 301, {{0, L"VectorID", L"10000001"}});
  const CKTVectorEntityInfo* diagram = Manager().GetVectorEntityInfo(102);
  ASSERT_NE(diagram, nullptr);
  EXPECT_EQ(diagram->GetVectorLength(), L"1500+1");
}

}  // namespace
