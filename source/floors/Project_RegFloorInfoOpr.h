// Replacing the project's floor list by one given from outside, in steps on
// one object:
//
//   CProject_RegFloorInfoOpr reg;
//   reg.Reg_FloorLcmc(upperNames, basementNames, upperIds, basementIds);
//   reg.Reg_FloorInfo(id, elevation, storeyHeight, grade);        // per floor
//   reg.Reg_SetFloorGJXX_TQD(id, memberType, grade);               // as needed
//   reg.FinishRegFloorInfo();
//
// The names are mapped onto the stored floors (by showid order: basements
// from the floor named "1" down, upper floors from it up); floors are
// appended where there are more names than floors, each with a new drawing
// file, and stored floors no name took are dropped. FinishRegFloorInfo works
// out every elevation from floor 1 and the storey heights, checks that the
// floor numbers have no gaps, and writes everything in one transaction: the
// dependent rows of dropped and appended floors, the floor rows and the
// grades. Nothing is written before it, and nothing when it fails; the
// drawing files of a registration that does not finish are removed again.
//
// Floor names: "2~5" is a run of storeys, "2/3" a list of storeys; a
// storey's position is its name read as a number ("-1" a basement, "2.5"
// between 2 and 3; a name reading as 0 is a base storey and comes first).
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "CString.h"
#include "Collections.h"
#include "KtExport.h"
#include "Project_FloorOperate.h"

class CProject_FloorGJXXInfoTable;
class CProject_FloorTable;

class KT_EXPORT CProject_RegFloorInfoOpr {
 public:
  // One storey.
  class KT_EXPORT CFloorInfo {
   public:
    int m_iFloorID = 0;  // several storeys share the id of a run's row
    CString m_strName;   // the storey's own name
    float m_fCg = 0;     // storey height, millimetres
    float m_fLdmbg = 0;  // elevation, metres
  };

  CProject_RegFloorInfoOpr();
  // Writes nothing; removes the drawing files made for a registration that
  // did not finish.
  virtual ~CProject_RegFloorInfoOpr();
  CProject_RegFloorInfoOpr(const CProject_RegFloorInfoOpr&) = delete;
  CProject_RegFloorInfoOpr& operator=(const CProject_RegFloorInfoOpr&) = delete;

  // Maps the names above ground (from the first floor up) and of the
  // basements (from the first basement down) onto floor ids, appending to
  // the out arrays: position k holds the id the name at k now has. The basement
  // name "0" is floor id 0. A new floor gets a drawing file named after it;
  // when the template cannot be copied it is added without one (empty
  // `filename`). 1; 0 with nothing pending when the stored floors cannot be
  // read, none is named "1", a floor cannot be appended (no floor 1) or the
  // call is repeated.
  int Reg_FloorLcmc(const CStringArray& upperNames, const CStringArray& basementNames, CUIntArray& upperIds,
                    CUIntArray& basementIds);
  // The elevation and storey height (millimetres) of a pending floor and,
  // when not empty, its concrete grade. Only floor 1's elevation is kept:
  // the others are worked out from it. 1, or 0 for a floor not pending.
  int Reg_FloorInfo(int floorId, int elevation, int storeyHeight, const CString& grade);
  // The concrete grade of a floor's rebar settings of the member type's
  // category, written with the floors, or at once after FinishRegFloorInfo
  // has written them (the appended floors have their rows then). 1, or 0
  // when the floor has no such row (floors appended by the registration
  // take their floor row's grade until then) or the write fails.
  int Reg_SetFloorGJXX_TQD(int floorId, int memberType, const CString& grade);
  // Works out the elevations and writes the registration in one
  // transaction. 1; 0 when the elevations cannot be worked out (with a
  // message) or a write fails: nothing is then written, the drawing files
  // made are removed, and the pending floors stay for another try.
  int FinishRegFloorInfo();
  // Works out every pending floor's elevation (`ldmbg`) and `showid` from
  // floor 1's elevation and the storey heights, in single precision. 0 with
  // "输入不合法" for a run whose end is not above its start, with "楼层有缺号."
  // for a gap in the floor numbers, with "floor error!" when the names cannot
  // be read, and without a message when nothing is pending, two storeys have
  // the same position or no storey belongs to floor 1.
  int ReSumFloorLADMBG();

 protected:
  using FloorList = std::vector<std::unique_ptr<CFloorInfo>>;
  // Inserts by position: base storeys first, then by increasing position; 0
  // (the entry dropped) for a second storey of a position.
  static int InsertObArray(FloorList& floors, std::unique_ptr<CFloorInfo> entry);

 private:
  int BuildStoreys();
  int WorkOutElevations();
  // Gives the pending floor its drawing; the file is recorded so that it
  // can be removed again.
  void MakeDrawing(int row);
  // Copies back drawings removed after a failed try; a floor whose drawing
  // cannot be made again keeps no file name.
  void RestoreDrawings();
  void RemoveDrawings();

  CProject_FloorOperate m_floorOperate;
  FloorList m_floors;
  std::unique_ptr<CProject_FloorTable> m_pFloorDataSet;         // the pending floor list
  std::unique_ptr<CProject_FloorGJXXInfoTable> m_pGjxxDataSet;  // pending grades
  std::vector<std::pair<int, CString>> m_drawings;              // floor id, file path
  bool m_bFinished = false;                                     // the floors are written
};
