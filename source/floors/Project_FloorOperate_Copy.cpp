// Copying a floor: a new floor taking the copied floor's row, settings,
// folders and components.
#include "ProjectConnectTransaction.h"
#include "Project_FloorOperate.h"

int CProject_FloorOperate::CopyFloor(int floorId) {
  const RunAs copy(m_run, Run::kCopy);
  CProjectConnectTransaction scope;
  int id = -1000;
  // Every dependent row comes from the copied floor, its elevation modes,
  // layers and drawing index as well; own rebar diagrams are not copied.
  const bool ok = TemplateTablesInStep() && AppendNewFloorRow(floorId, id) && AddFloorRows(id, floorId, false);
  return Finish(scope, ok) ? id : -1000;
}
