// Adding, deleting and copying the project's floors together with every row
// that belongs to a floor, and bringing the stored floor list in line with a
// new one.
//
// An operation gathers its changes in data sets the object holds, one per
// table (floor, rebar settings, anchorage and lap lengths, folders,
// elevation modes, layers, drawing index, components, own rebar diagrams),
// and writes them together at its end; a deletion deletes the rows of the
// floor's components and of the other tables that refer to the floor at
// once, in the same transaction. Every public operation is
// all or nothing: it runs in one project transaction, and when any read or
// write fails the project is left as it was and the operation reports it.
// Between operations the object holds no data set.
//
// Two generations of operations: the host's single-floor calls (AddFloor(),
// DelFloor, CopyFloor, AddFloorGjxxInfo_Extern, DelFloorBGMode_Face) and the
// whole-list calls of the floor registration (AddFloor on a pending floor
// set, UpdateInfoWithFloor).
//
// Floor 1 is the template floor: new floors copy their floor row and their
// dependent rows from it.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "CSQLDataSet.h"
#include "CString.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"

class CProjectConnectTransaction;
class CProject_ComFolderTable;
class CProject_ComponentsTable;
class CProject_DrawIndexTable;
class CProject_FloorBGModeTable;
class CProject_FloorDJMGInfoTable;
class CProject_FloorGJXXInfoTable;
class CProject_FloorTable;
class CProject_LayerInfoTable;
class CProject_OwnGangjinVectorTable;

class KT_EXPORT CProject_FloorOperate {
 public:
  CProject_FloorOperate();
  // Frees sets still held without writing them.
  virtual ~CProject_FloorOperate();
  CProject_FloorOperate(const CProject_FloorOperate&) = delete;
  CProject_FloorOperate& operator=(const CProject_FloorOperate&) = delete;

  // The drawing of a new floor: copies the system template
  // "<system data>\SysData\Tem.dwg" into the project folder under the floor's
  // name, "_1" appended while the name is taken (5.dwg, 5_1.dwg, 5_1_1.dwg).
  // The name becomes a file name of that folder only: a separator, a control
  // character or ".." in it is replaced by '_'. 1 with the file name (without
  // the folder); 0 with empty text when there is no project database or the
  // template could not be copied (reported as a diagnostic).
  static int CreateNewDWGFile(CString name, CString& fileName);

  // Appends to the pending floor set a copy of the row of floor `floorId`
  // (of floor 1 when the set lacks it) with a new id (one above every id the
  // set holds or has deleted), the next floor name, one storey and the file
  // name "<name>.dwg".
  // The set is left sorted on id. Writes nothing. The new id, or -1000 for a
  // set without rows or without either floor.
  int AddFloor(CSQLDataSet* floors, int floorId);
  // Adds a floor copied from floor 1 with every dependent row, named after
  // the top floor's number plus one and placed above it. The new floor id, or
  // -1000 when nothing was added (no floor 1, a failed read or write).
  int AddFloor();
  // Gives an existing floor copies of floor 1's rebar settings with their
  // anchorage and lap rows. 1, or 0 with nothing written.
  int AddFloorGjxxInfo_Extern(int floorId);

  // Deletes the floor with every row that belongs to it or to its
  // components: rebar settings with their anchorage and lap rows, folders,
  // elevation modes, layers, drawing index, components with their own rebar
  // diagrams and results, extra items, rebar and custom steel components,
  // beam-slab figures and rooms. The component manager forgets the deleted
  // components. 1 (also for a floor that does not exist), or 0 with nothing
  // deleted.
  int DelFloor(int floorId);
  // Deletes the floor's elevation-mode rows alone. 1, or 0 with nothing
  // deleted.
  int DelFloorBGMode_Face(int floorId);

  // Adds a floor copied from the given one: its row (named after the top
  // floor's number plus one, placed above it), rebar settings with anchorage
  // and lap rows, folders, elevation modes, layers, drawing index and
  // components. The new floor id, or -1000 when nothing was added (no such
  // floor, a failed read or write).
  int CopyFloor(int floorId);

  // Makes the project match the pending floor set: the dependent rows of
  // stored floors missing from it are deleted, floors new in it get copies
  // of floor 1's dependent rows, the set's own changes are written, and the
  // new floors' rebar settings take the concrete and grade texts of their
  // floor rows. Then the rooms of the listed floors have their references
  // refreshed in the component manager. The set stays the caller's. 1, or 0
  // with nothing written (the set keeps its changes, so that it can be
  // written again).
  int UpdateInfoWithFloor(CSQLDataSet* floors);

 private:
  using IdMap = std::map<int, int>;

  // Writes the held sets in one transaction; 1 when every write ran.
  int UpdateDataSet();
  // Frees the held sets without writing them.
  void DeleteDataSet();
  // Ends a public operation begun with `scope`: writes the held sets when
  // `ok`, marks the scope failed otherwise, frees the sets, and answers
  // whether everything ran and the scope ended well.
  bool Finish(CProjectConnectTransaction& scope, bool ok);
  // The template tables of elevation modes and layers brought in step with
  // the stored floors before an operation copies or removes their rows.
  static bool TemplateTablesInStep();
  // The kind of operation running; its steps time under the labels of that
  // kind.
  enum class Run { kSingle, kCopy, kList };
  // Marks the running operation while it lives.
  class RunAs {
   public:
    RunAs(Run& run, Run as) : run_(run) { run_ = as; }
    ~RunAs() { run_ = Run::kSingle; }
    RunAs(const RunAs&) = delete;
    RunAs& operator=(const RunAs&) = delete;

   private:
    Run& run_;
  };
  // The timer label of a step: the list operations time under their own,
  // and a step the copy of a floor does its own way (floor row, settings,
  // folders, elevation modes: `inCopy` false) is not timed there. Null for
  // no timer.
  const wchar_t* Label(const wchar_t* single, const wchar_t* list, bool inCopy = true) const {
    if (m_run == Run::kList) return list;
    return m_run == Run::kCopy && !inCopy ? nullptr : single;
  }

  // ---- names and ids
  // The name after the floor with the largest showid: its last number plus
  // one. The set is left sorted on showid.
  static CString GetNewLcmc_v2(NDataModelDataSet* floors);
  // The same over the stored floors; false when they cannot be read.
  static bool GetNewLcmc(CString& name);
  // The largest id the set holds or has deleted, plus one; the set is left
  // sorted on id.
  static int GetNewFloorID_v2(NDataModelDataSet* floors);
  // The largest stored floor id plus one; false when it cannot be read.
  static bool GetNewFloorID(int& id);
  // Appends to the floor member a copy of the source floor's stored row with
  // a new id, the next name, its own showid above the top floor, one storey
  // and "<name>.dwg"; 0 when the source floor is missing or a read fails.
  int AppendNewFloorRow(int sourceFloorId, int& newId);

  // ---- adding: copies of floor `source`'s rows for floor `target`,
  // appended to the held sets; 0 when a read fails.
  // Every dependent table; the own rebar diagrams of the copied components
  // when `diagrams` is set.
  int AddFloorRows(int target, int source, bool diagrams);
  // The same with the progress messages of the list operations.
  int AddFloor_v2(int target, int source);
  // Rebar settings, each with the anchorage and lap rows under it.
  int AddFloorGjxxInfo(int target, int source);
  // The anchorage and lap rows of `anchorage` under one source settings row,
  // copied under the new row; `next` is the last id handed out.
  int AddFloorGJXX_MGDJDataSet(const NDataModelDataSet& anchorage, int oldId, int newId, int& next);
  int AddComFolder(int target, int source);
  int AddFloorBGMode(int target, int source);
  int AddFloorLayer(int target, int source);
  int AddFloorDrawIndex(int target, int source);
  // Records old to new component ids when `ids` is given.
  int CopyComponent(int target, int source, IdMap* ids);
  int AddGangJinVector_v2(int source, const IdMap& ids);

  // ---- deleting
  // Loads, once for all of them, the rows of the floors in the held sets of
  // rebar settings, anchorage and lap lengths, folders, elevation modes,
  // layers and drawing index.
  int FillForRemoval(const std::set<int>& floorIds);
  // Removes the floor's rows from those sets and deletes, in the tables, its
  // rows in every other table; the ids of its components are added.
  int RemoveFloor(int floorId, std::set<int>& componentIds);

  // ---- synchronising
  // The floor registration writes the list inside its own transaction and
  // does what follows the commit itself, once its transaction has committed.
  friend class CProject_RegFloorInfoOpr;
  // The writes of UpdateInfoWithFloor, in the caller's transaction scope;
  // gives the components of the removed floors and the listed floor ids.
  int WriteFloorList(CSQLDataSet* floors, std::set<int>& removedComponents, std::set<int>& listedIds);
  // Once the list is committed: the manager forgets the removed components
  // and the rooms of the listed floors refresh their references, after the
  // commit of a caller's outer scope when there is one.
  static void AfterFloorListCommitted(const std::set<int>& removedComponents, const std::set<int>& listedIds);
  int SynFloorInfo(const std::set<int>& added);
  // Refreshes the references of every room component on one of the floors
  // (in the component manager's cached sets, which marks them to be saved).
  static void RefreshRooms(const std::set<int>& floorIds);

  Run m_run = Run::kSingle;
  std::unique_ptr<CProject_FloorTable> m_pFloorDataSet;
  std::unique_ptr<CProject_FloorGJXXInfoTable> m_pFloorGjxxDataSet;
  std::unique_ptr<CProject_FloorDJMGInfoTable> m_pFloorDjmgDataSet;
  std::unique_ptr<CProject_ComFolderTable> m_pComFolderDataSet;
  std::unique_ptr<CProject_FloorBGModeTable> m_pFloorBGModeDataSet;
  std::unique_ptr<CProject_LayerInfoTable> m_pLayerInfoDataSet;
  std::unique_ptr<CProject_DrawIndexTable> m_pDrawIndexDataSet;
  std::unique_ptr<CProject_ComponentsTable> m_pComponentsDataSet;
  std::unique_ptr<CProject_OwnGangjinVectorTable> m_pOwnGangjinVectorDataSet;
};
