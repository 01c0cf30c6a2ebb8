// The rows that belong to a floor, or to one of its components, in the
// tables a floor deletion does not hold as data sets: own rebar diagrams,
// extra items, the graphic, calculation, section and rebar-component
// results, the rebar and custom steel components with their results, the
// beam-slab figures and the rooms. A floor that is deleted takes them with
// it, so that no row is left pointing at a floor or component that is gone.
// Used by CProject_FloorOperate only; not part of the host's interface.
#pragma once

#include <set>
#include <string>

#include "KTVQAccessTable.h"

// Statements by floor id (bound at 1, and at 2 where a row may also belong to
// the floor through its component).
#define KT_FLOORDEPENDENT_STATEMENTS(X) \
  X(kSelectComponentIds, 0)             \
  X(kDeleteOwnVectors, 1)               \
  X(kDeleteEditItems, 2)                \
  X(kDeleteGraphicsResults, 3)          \
  X(kDeleteResults, 4)                  \
  X(kDeleteSwlResults, 5)               \
  X(kDeleteSectionInfo, 6)              \
  X(kDeleteSwlSectionInfo, 7)           \
  X(kDeleteRebarResults, 8)             \
  X(kDeleteRebarComponents, 9)          \
  X(kDeleteSteelResults, 10)            \
  X(kDeleteSteelComponents, 11)         \
  X(kDeleteBeamSlabs, 12)               \
  X(kDeleteRooms, 13)                   \
  X(kDeleteSwlRooms, 14)                \
  X(kSelectTables, 15)

class CAccessProject_FloorDependentRows : public CKTVQAccessTable {
 public:
  CAccessProject_FloorDependentRows();
  ~CAccessProject_FloorDependentRows() override;

  int TryUpdateTableField() override { return 1; }
  KT_STATEMENTS(CAccessProject_FloorDependentRows, KT_FLOORDEPENDENT_STATEMENTS)

  // Deletes the floor's rows in every such table the project has (a table it
  // lacks holds nothing to delete) but the own rebar diagrams, all in one
  // transaction, every statement prepared before the first runs. Run it
  // while the floor's components are still stored. 1, or 0 with nothing
  // deleted.
  int DeleteFloorRows(int floorId);
  // Deletes the own rebar diagrams of the floor's components, likewise.
  int DeleteOwnDiagrams(int floorId);
  // Adds the ids of the floor's components; 1, or 0 when they cannot be read.
  int GetComponentIds(int floorId, std::set<int>& ids);

 private:
  // The deletes of the diagrams, or of every other table.
  int DeleteRows(int floorId, bool diagrams);
  // The names of the project's tables; 0 when they cannot be read.
  int ExistingTables(std::set<std::wstring>& tables);
};
