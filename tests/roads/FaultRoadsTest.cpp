// The fault pass over the roads: each write of a road is run once for every
// row write it makes, with that row write failing (a trigger), on a fresh
// project each time. The write must say it failed and leave every table as
// it was; run again without the fault, it must store what a clean run
// stores, so that nothing in memory went astray either.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

#include "AccessProject_ComponentsTable.h"
#include "AccessProject_FloorBGModeTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "ComponentsContainer.h"
#include "DbContent.h"
#include "HostProject.h"
#include "HostSteps.h"
#include "Project_FloorOperate.h"
#include "Project_RegFloorInfoOpr.h"
#include "AccessProject_FloorTable.h"
#include "AccessPublicGj_ComponentsTable.h"
#include "CKT_StorageDataSet.h"
#include "CSQLDataSet.h"
#include "Project_ManageVectorGraph.h"
#include "Sinks.h"
#include "VQComponentManager.h"
#include "WriteFault.h"

namespace roads {
namespace {

using Parm = CSysComParamsSetTable::CFieldInfo;

CVQComponentManager& Manager() { return *CVQComponentManager::Instance(); }

// The lines of a database content that only one side holds; "" when equal.
std::string Diff(const std::string& expected, const std::string& actual) {
  auto lines = [](const std::string& text) {
    std::multiset<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.insert(line.size() > 160 ? line.substr(0, 160) + "..." : line);
    return out;
  };
  const std::multiset<std::string> a = lines(expected), b = lines(actual);
  std::string out;
  for (const std::string& line : a)
    if (!b.count(line)) out += "- " + line + "\n";
  for (const std::string& line : b)
    if (!a.count(line)) out += "+ " + line + "\n";
  if (out.empty() && expected != actual) out = "(the same lines in another order)\n";
  return out;
}

// What a scenario's steps share.
struct State {
  HostProject* project = nullptr;
  RoadComponents made;
  int copy = -1;
  int publicId = 0;
};

struct Scenario {
  const char* name;
  // The project before the write (the databases exist); false when a step fails.
  std::function<bool(State&)> prepare;
  // The write: true when it reports success.
  std::function<bool(State&)> call;
  // Whether the write answers at all (some answer nothing, or always 1).
  bool reportsFailure = true;
  // The database whose writes fail: the project's, or the public library's.
  bool publicLibrary = false;
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

bool Floors(State&) { return HostProject::WriteFloorList() && HostProject::WriteFloorSettings(); }
bool Components(State& s) { return Floors(s) && AddRoadComponents(s.made); }

// Edits on every component, not yet saved.
bool Edited(State& s) {
  if (!Components(s)) return false;
  NDataModelDataSet* raw = nullptr;
  if (!Manager().GetComParmDataSet(s.made.kz1, raw)) return false;
  const std::unique_ptr<NDataModelDataSet> view(raw);
  view->SetAsString(Parm::parmvalue_Index, RowOf(*view, L"b"), L"450");
  return Manager().SetComParmDataSet(s.made.kz1, view.get()) == 1 &&
         CComponentsContainer::SetComAttribute(s.made.kz2, L"h", L"450") == 1 &&
         CComponentsContainer::SetComAttribute(s.made.kl1, L"gj", L"A10@100") == 1;
}

bool FloorRows(State& s) { return Components(s) && AddFloorDependentRows(); }

CStringArray Names(std::initializer_list<const wchar_t*> names) {
  CStringArray out;
  for (const wchar_t* name : names) out.Add(name);
  return out;
}

// The registration of the floor-list road: floors appended above and below,
// floor 4 dropped, a grade set.
bool Register(State&) {
  CProject_RegFloorInfoOpr registration;
  CUIntArray upper, basements;
  if (!registration.Reg_FloorLcmc(Names({L"1", L"2"}), Names({L"-1", L"-2"}), upper, basements)) return false;
  registration.Reg_FloorInfo(1, 0, 3600, L"");
  registration.Reg_SetFloorGJXX_TQD(3, kColumn, L"C40");
  return registration.FinishRegFloorInfo() == 1;
}

// The pending list of the synchronisation road: a floor appended, floor 4
// dropped.
bool Synchronise(State&) {
  CAccessProject_FloorTable floorTable;
  std::unique_ptr<NDataModelDataSet> list(floorTable.GetSortDataSet());
  auto* pending = dynamic_cast<CSQLDataSet*>(list.get());
  if (!pending) return false;
  CProject_FloorOperate floors;
  if (floors.AddFloor(pending, 1) != 5) return false;
  for (int row = 1; row <= pending->GetRowCount(); ++row)
    if (pending->GetAsInteger(L"id", row) == 4) pending->DeleteRow(row);
  return floors.UpdateInfoWithFloor(pending) == 1;
}

// The road components with the first copied into the public library.
bool InPublicLibrary(State& s) {
  if (!Components(s)) return false;
  s.project->CreatePublicLibrary();
  CAccessPublicGj_ComponentsTable library;
  return !::testing::Test::HasFatalFailure() && AddOwnRowsOf(s.made.kz1) &&
         library.Insert(s.made.kz1, L"公共柱", s.publicId) == 1;
}

// The road components exported, to be imported again onto floor 3.
struct Export {
  CKT_StorageDataSet* sets[5] = {};
  ~Export() {
    for (CKT_StorageDataSet* set : sets) delete set;
  }
};

bool ImportOntoFloor3(State& s) {
  Export out;
  CUIntArray ids, oldIds, newIds;
  for (int id : {s.made.kz1, s.made.kz2, s.made.kl1}) ids.Add(static_cast<UINT>(id));
  CComponentsContainer container;
  if (!container.GetComponentInfoDataSetArr(ids, out.sets[0], out.sets[1], out.sets[2], out.sets[3], out.sets[4]))
    return false;
  Manager().SetCurFloorID(3);
  return container.AppendComponentInfoDataSetArr(out.sets[0], out.sets[1], out.sets[2], out.sets[3], out.sets[4],
                                                 oldIds, newIds, 0) == 1;
}

const Scenario kScenarios[] = {
    {"FloorList", [](State&) { return true; }, [](State&) { return HostProject::WriteFloorList(); }},
    {"FloorSettings", [](State&) { return HostProject::WriteFloorList(); },
     [](State&) { return HostProject::WriteFloorSettings(); }},
    {"ElevationModesFollowTheTemplate", Floors,
     [](State&) {
       // The accessor brings the table in step as it is made; asked again,
       // it says whether the table is in step now.
       CAccessProject_FloorBGModeTable modes;
       return modes.TryUpdateTableContent() == 1;
     }},
    {"DiagramPair", Floors, [](State&) { return AddColumnDiagram().vq > 0; }},
    {"NewComponent", Floors, [](State&) { return AddComponent(kColumn, 1, L"KZ9") > 0; }},
    {"DiagramParameters",
     [](State& s) {
       s.made.diagram = AddColumnDiagram();
       s.made.kz1 = AddComponent(kColumn, 1, L"KZ1");
       return Floors(s) && s.made.diagram.vq > 0 && s.made.kz1 > 0;
     },
     [](State& s) { return GiveDiagram(s.made.kz1, s.made.diagram, L"3000"); }},
    {"SaveProject", Edited, [](State&) { return Manager().SaveProject() == 1; }},
    {"Rename", Components, [](State& s) { return Manager().SetComName(s.made.kz2, L"KZ2a") == 1; }},
    {"CopyComponent", Edited,
     [](State& s) {
       CString name = L"KZ1";
       CAccessProject_ComponentsTable components;
       s.copy = components.CopyRow(s.made.kz1, kColumn, 1, name);
       return s.copy > 0;
     }},
    {"DeleteComponent", Components, [](State& s) { return Manager().DelComponent_ID(s.made.kz2) == 1; }},
    {"DeleteComponentWithItsRows", [](State& s) { return Components(s) && AddOwnRowsOf(s.made.kz2) && AddOwnRowsOf(s.made.kz1); },
     [](State& s) { return CComponentsContainer::DelComponent_ID(s.made.kz2) == 1; }},
    {"DeleteDiagram", Components,
     [](State& s) { return CProject_ManageVectorGraph::DelVector_AllInfo(s.made.diagram.vq) == 1; }},
    {"SaveDefaults", Components, [](State&) { return Manager().SaveDefComParmsDataSet() == 1; }},
    {"AddFloor", FloorRows, [](State&) { return CProject_FloorOperate().AddFloor() == 5; }},
    {"CopyFloor", FloorRows, [](State&) { return CProject_FloorOperate().CopyFloor(3) == 5; }},
    {"DeleteFloor", FloorRows, [](State&) { return CProject_FloorOperate().DelFloor(3) == 1; }},
    {"SynchroniseFloorList", FloorRows, Synchronise},
    {"RegisterFloorList", FloorRows, Register},
    {"CopyToPublicLibrary",
     [](State& s) {
       if (!Components(s)) return false;
       s.project->CreatePublicLibrary();
       return !::testing::Test::HasFatalFailure() && AddOwnRowsOf(s.made.kz1);
     },
     [](State& s) {
       CAccessPublicGj_ComponentsTable library;
       return library.Insert(s.made.kz1, L"公共柱", s.publicId) == 1;
     },
     true, true},
    {"DeleteFromPublicLibrary", InPublicLibrary,
     [](State& s) { return CAccessPublicGj_ComponentsTable().DelSysComponent(s.publicId) == 1; }, true, true},
    {"DiagramsBackFromPublicLibrary", InPublicLibrary,
     [](State&) {
       CString vq = L"10000001";
       CString gj = L"10000001";
       return CProject_ManageVectorGraph::Insert2Project(vq, gj) == 0;
     }},
    {"ImportComponents", Components, ImportOntoFloor3},
    {"RebarMode", Components,
     [](State&) {
       Manager().SetProjectGangJinMode(CAccessProject_ProjectInfoTable::GangJinMode_11G);
       return true;
     },
     false},
};

class FaultRoads : public ::testing::TestWithParam<Scenario> {
 protected:
  void SetUp() override {
    // The failed writes' diagnostics and messages are expected.
    previousDiagnostics_ = sinks::SetDiagnosticSink([](const std::wstring&, int) {});
    previousMessages_ = sinks::SetMessageSink([](const std::wstring&, const std::wstring&, unsigned) { return 1; });
  }
  void TearDown() override {
    project_.reset();
    sinks::SetDiagnosticSink(previousDiagnostics_);
    sinks::SetMessageSink(previousMessages_);
  }

  // A new project with the scenario's state; its content before the write.
  std::string Fresh(State& state) {
    project_.reset();
    project_ = std::make_unique<HostProject>();
    project_->Create();
    state.project = project_.get();
    EXPECT_TRUE(GetParam().prepare(state)) << "the steps before the write";
    return Content();
  }

  // The project database, the drawing files beside it and the public
  // library.
  std::string Content() const {
    std::string files = "[drawings]\n";
    for (const std::string& name : project_->Drawings()) files += name + "\n";
    std::string library;
    if (std::filesystem::exists(project_->PublicDb())) library = "[public library]\n" + faults::DbContent(project_->PublicDb());
    return faults::DbContent(project_->ProjectDb()) + files + library;
  }
  std::filesystem::path Target() const {
    return GetParam().publicLibrary ? project_->PublicDb() : project_->ProjectDb();
  }

  std::unique_ptr<HostProject> project_;

 private:
  sinks::DiagnosticSink previousDiagnostics_;
  sinks::MessageSink previousMessages_;
};

TEST_P(FaultRoads, EachFailingRowWriteLeavesTheProjectAsItWas) {
  const Scenario& scenario = GetParam();
  State clean;
  const std::string untouched = Fresh(clean);
  WriteFault::Arm(Target(), 0);
  ASSERT_TRUE(scenario.call(clean)) << "the write without a fault";
  const int writes = WriteFault::Seen(Target());
  WriteFault::Disarm(Target());
  const std::string written = Content();
  ASSERT_GT(writes, 0);
  ASSERT_NE(written, untouched);

  for (int nth = 1; nth <= writes; ++nth) {
    SCOPED_TRACE("row write " + std::to_string(nth) + " of " + std::to_string(writes) + " fails");
    State state;
    const std::string before = Fresh(state);
    ASSERT_EQ(before, untouched);
    WriteFault::Arm(Target(), nth);
    const bool reported = scenario.call(state);
    WriteFault::Disarm(Target());
    if (scenario.reportsFailure) {
      EXPECT_FALSE(reported) << "a failed write reported as success";
    }
    EXPECT_EQ(faults::IntegrityCheck(Target()), "ok");
    EXPECT_EQ(Diff(before, Content()), "") << "the failed write changed the project";

    EXPECT_TRUE(scenario.call(state)) << "the same write without the fault";
    EXPECT_EQ(Diff(written, Content()), "") << "the write after a failure stores otherwise";
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, FaultRoads, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace roads
