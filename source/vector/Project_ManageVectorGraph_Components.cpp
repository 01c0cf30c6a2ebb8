// The diagram side of component parameters: a pile cap's diagram parameters
// under the names of its drawing atlas, and the repair of component diagram
// ids that a project rebar diagram implies.
#include <memory>

#include "AccessProject_ComponentsTable.h"
#include "AccessProject_GraphMapTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "Collections.h"
#include "ComponentsContainer.h"
#include "Project_ManageVectorGraph.h"
#include "Project_VectorParmsTable.h"
#include "VQComponentManager.h"
#include "WinCrt.h"

namespace {

using Manage = CProject_ManageVectorGraph;
using Name = CComParmsSet_ParmName;
using Parm = CSysComParamsSetTable::CFieldInfo;

// Ids up to it belong to the system's own components.
constexpr int kLastReservedComponentID = 101;

// Drawings of the pile-cap series whose parameters keep their plain names.
bool IsSecondSeries(int drawingId) { return drawingId >= 53651 && drawingId <= 53665; }

// The pile-cap drawing the component's rebar diagram names (-1 when no
// parameter names one); false when the component has no parameter set.
bool PileCapDrawing(int comId, int& drawing) {
  NDataModelDataSet* raw = nullptr;
  if (!CVQComponentManager::Instance()->GetComParmDataSet(comId, raw) || !raw) return false;
  const std::unique_ptr<NDataModelDataSet> view(raw);
  drawing = -1;
  for (int row = 1; row <= view->GetRowCount(); ++row) {
    if (view->GetAsString(Parm::parmname, row) == Name::VectorID_Gj) {
      drawing = Manage::GetCtVectorID(_wtoi(view->GetAsString(Parm::parmvalue, row).GetString()));
      break;
    }
  }
  return true;
}

// Each name is looked up once, so renamed names do not chain ("h2" becomes
// "h", which is not renamed again).
CString AtlasName(const CString& name, bool firstSeries) {
  if (name == L"1gj") return L"gj1";
  if (name == L"2gj") return L"gj2";
  if (name == L"3gj") return L"gj3";
  if (name == L"4gj") return L"gj4";
  if (name == L"b") return firstSeries ? L"zdbbc2" : L"zxfzbc2";
  if (name == L"a") return firstSeries ? L"zdbbc" : L"zxfzbc";
  if (name == L"h") return firstSeries ? L"h1" : name;
  if (name == L"D") return L"fzbc";
  if (name == L"h2") return firstSeries ? L"h" : name;
  return name;
}

int ParmAsInt(int comId, int parmType, const CString& name) {
  CString value;
  CComponentsContainer::GetComAttribute(comId, parmType, name, value);
  return _wtoi(value.GetString());
}

}  // namespace

CProject_VectorParmsTable* Manage::GetBzctPamrs(int comId) {
  int drawing = -1;
  if (!PileCapDrawing(comId, drawing)) return nullptr;
  const bool firstSeries = !IsSecondSeries(drawing);
  CProject_VectorParmsTable* raw = nullptr;
  if (!CAccessProject_ComponentsTable().GetVectorParmDataSet(comId, raw) || !raw) return nullptr;
  std::unique_ptr<CProject_VectorParmsTable> parms(raw);
  using Field = CProject_VectorParmsTable::CFieldInfo;
  for (int row = 1; row <= parms->GetRowCount(); ++row) {
    const CString name = parms->GetAsString(Field::parmname_Index, row);
    const CString renamed = AtlasName(name, firstSeries);
    if (renamed != name) parms->SetAsString(Field::parmname_Index, row, renamed);
  }
  return parms.release();
}

void Manage::UpdateVector() {
  CUIntArray ids;
  if (!CAccessProject_ComponentsTable().GetAllComIDArr(ids)) return;
  CAccessProject_GraphMapTable graphMap;
  for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
    const int id = static_cast<int>(ids[i]);
    if (id <= kLastReservedComponentID) continue;
    const int vq = ParmAsInt(id, Name::VQ_ParmType, Name::VectorID);
    const int gj = ParmAsInt(id, Name::GJ_ParmType, Name::VectorID_Gj);
    // A library component diagram beside a project rebar diagram: the
    // project's own component diagram of that rebar diagram takes its place.
    if (!CVectorIDRange::IsLibraryID(vq) || !CVectorIDRange::IsProjectID(gj)) continue;
    const int projectVq = graphMap.GetVQVectorID(gj);
    if (!CVectorIDRange::IsProjectID(projectVq)) continue;
    CString text;
    text.Format(L"%d", projectVq);
    CComponentsContainer::SetComAttribute(id, Name::VQ_ParmType, Name::VectorID, text);
  }
}
