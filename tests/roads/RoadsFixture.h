// The fixture of the roads: a host's project with its floor list, the
// component manager, and plain-SQLite readers of the project's tables.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ComponentsContainer.h"
#include "HostProject.h"
#include "HostSteps.h"
#include "NDataModelDataSet.h"
#include "VQComponentManager.h"

namespace roads {

inline CVQComponentManager& Manager() { return *CVQComponentManager::Instance(); }

// A new view on the component's parameter set; null when it has none.
inline std::unique_ptr<NDataModelDataSet> ViewOf(int comId) {
  NDataModelDataSet* raw = nullptr;
  if (!Manager().GetComParmDataSet(comId, raw)) return nullptr;
  return std::unique_ptr<NDataModelDataSet>(raw);
}

// A parameter's value as the attribute access gives it; "<failed>".
inline std::string Attribute(int comId, const wchar_t* name) {
  CString value = L"<unset>";
  if (!CComponentsContainer::GetComAttribute(comId, name, value)) return "<failed>";
  return U8(value);
}

class Roads : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(project_.Create());
    ASSERT_NO_FATAL_FAILURE(project_.WriteFloors());
  }

  std::vector<Row> Rows(const std::string& sql) const { return Query(project_.ProjectDb(), sql); }
  std::string One(const std::string& sql) const { return Scalar(project_.ProjectDb(), sql); }
  Bytes ComParms(int id) const { return ComponentBlob(project_.ProjectDb(), id, "comparms"); }

  // The road components (HostSteps.h), added and saved.
  void AddAndSave() {
    RoadComponents made;
    ASSERT_TRUE(AddRoadComponents(made));
    diagram_ = made.diagram;
    kz1_ = made.kz1;
    kz2_ = made.kz2;
    kl1_ = made.kl1;
  }

  HostProject project_;
  DiagramIds diagram_;
  int kz1_ = -1, kz2_ = -1, kl1_ = -1;
};

}  // namespace roads
