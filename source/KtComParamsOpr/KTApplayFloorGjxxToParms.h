// Carries changed settings into the parameters of the components already
// drawn, one family of operations per kind of setting:
//   Gjxx  the floor rebar information (grades, cover, rebar type, anchorage
//         and lap lengths) of each component's floor and member category;
//   Djxs  the lap-splice forms of the floor table;
//   Gjsx  the project-wide rebar settings GJWG, GJJSGZ and GJZS, and the
//         combination type of the stirrup combination "kjzh";
//   Jsgz  the calculation rules (global ZJWG, wgjd, GJ_rule, ...);
//   Jssz  the calculation settings (parameter type 4) of each type.
// Each family works on the whole project or on chosen floors and component
// types; the first four also on rebar components (table components_gj),
// chosen by floors and folders, and on both at once.
//
// Ordinary components are changed through the component manager: their sets
// are changed in memory and marked, and CVQComponentManager::SaveProject
// writes them. Rebar components have no manager: their parameter blobs are
// read, changed and written back at once.
//
// Every operation answers 1 when it ran and 0 when it could not: the
// component tables could not be read or a blob write failed. The blob writes
// of one call run in one project transaction and the in-memory changes are
// handed to the manager only once that transaction has committed, so a call
// that fails leaves the database and the manager's sets as they were.
//
// Defaults are built afresh for each floor and type a call meets (the
// components of one floor and type share them), so no value of one floor
// reaches a component of another. A project-wide setting the cache does not
// hold is left alone rather than written as empty text.
#pragma once

#include "Collections.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"

class KT_EXPORT CKTApplayFloorGjxxToParms {
 public:
  virtual ~CKTApplayFloorGjxxToParms();

  // ---- the whole project (ordinary components)
  static int ApplyGjxxToProject();
  static int ApplyDjxsToProject();
  static int ApplyGjsxToProject();
  static int ApplyJsgzToProject();
  static int ApplyJsszToProject();
  // Every component from id 101 with a parameter set back to its floor's
  // defaults: "TQD" and "JCTQD" become "$tqd", "DCTQD" "$dcdj", then every
  // parameter with a default takes it.
  static int UpdateDefalutComponents();
  // Every rebar component above id 101 keeps only the global parameters,
  // filled from its floor.
  static int UpdateDefalutComponents2();
  // Nothing to remove: kept for the host's callers.
  static void RemoveDirtyData();

  // ---- ordinary components on the floors and of the types
  static int ApplyGjxxToProject(const CUIntArray& floorIds, const CUIntArray& comTypes);
  static int ApplyDjxsToProject(const CUIntArray& floorIds, const CUIntArray& comTypes);
  static int ApplyGjsxToProject(const CUIntArray& floorIds, const CUIntArray& comTypes);
  static int ApplyJsgzToProject(const CUIntArray& floorIds, const CUIntArray& comTypes);
  static int ApplyJsszToProject(const CUIntArray& floorIds, const CUIntArray& comTypes);

  // ---- rebar components on the floors and in the folders
  static int ApplyGjxxToProject2(const CUIntArray& floorIds, const CUIntArray& folderIds);
  static int ApplyDjxsToProject2(const CUIntArray& floorIds, const CUIntArray& folderIds);
  static int ApplyGjsxToProject2(const CUIntArray& floorIds, const CUIntArray& folderIds);
  static int ApplyJsgzToProject2(const CUIntArray& floorIds, const CUIntArray& folderIds);

  // ---- both: nothing without floors; the rebar components of the folders
  // when folders are given, then the components of the types when types are
  // given, all or nothing
  static int ApplyGjxxToProject(const CUIntArray& floorIds, const CUIntArray& folderIds, const CUIntArray& comTypes);
  static int ApplyDjxsToProject(const CUIntArray& floorIds, const CUIntArray& folderIds, const CUIntArray& comTypes);
  static int ApplyGjsxToProject(const CUIntArray& floorIds, const CUIntArray& folderIds, const CUIntArray& comTypes);
  static int ApplyJsgzToProject(const CUIntArray& floorIds, const CUIntArray& folderIds, const CUIntArray& comTypes);

 private:
  // Defaults, each a new set (the caller's), null when the type is not
  // cached: the type's global and calculation-setting rows filled from the
  // floor; the global rows filled from the floor for a rebar-component type;
  // the calculation rules; the type's calculation settings.
  static NDataModelDataSet* InitData(int floorId, int comType);
  static NDataModelDataSet* InitData2(int floorId, int comType);
  static NDataModelDataSet* InitDataJsgz();
  static NDataModelDataSet* InitDataJssz(int comType);

  // One call's defaults and changes.
  struct Run;
};
