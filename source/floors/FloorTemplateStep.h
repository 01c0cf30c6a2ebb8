// Whether a project table that holds a copy of a system template for every
// floor (and for the template floor -1) is in step with that template: as
// many rows per floor as the template has.
#pragma once

#include "AccessProject_FloorTable.h"
#include "ConnectManager.h"

namespace floortemplate {

enum class Step {
  kInStep,      // nothing to do
  kUnreadable,  // a count could not be read
  kRebuild,     // the table must be built again from the template
};

// A count that cannot be read is no count of 0: the rebuild it would start
// renumbers every row. Without a system database the template counts as
// empty.
template <typename ProjectAccess, typename SystemAccess>
Step Compare(ProjectAccess& project, SystemAccess& system) {
  int floors = 0;
  if (!CProjectFloorOpr::GetRowCount(floors)) return Step::kUnreadable;
  floors += 1;
  int rows = 0;
  if (!project.GetRowCount(rows)) return Step::kUnreadable;
  int templateRows = 0;
  if (!system.GetRowCount(templateRows) && CConnectManager::Instance()->GetConnectCtrl(CKtDataBase::DB_SysData))
    return Step::kUnreadable;
  return templateRows == rows / floors ? Step::kInStep : Step::kRebuild;
}

}  // namespace floortemplate
