// Floor operations as fault scenarios: a small project of two floors with a
// row in every table a floor operation writes, the elevation-mode and layer
// templates in a system database beside it, and a drawing template.
#pragma once

#include <memory>
#include <string>

#include "CString.h"
#include "FaultLoop.h"

namespace faults {

class FloorProject : public Attempt {
 public:
  ~FloorProject() override;
  // The tables and rows; the drawings of earlier runs removed.
  void Prepare() override;

 protected:
  // The *.dwg files of the project folder, sorted.
  static std::string Drawings();

 private:
  CString previousSysData_;
  bool sysDataSet_ = false;
};

std::unique_ptr<Attempt> MakeAddFloor();
std::unique_ptr<Attempt> MakeDeleteFloor();
// UpdateInfoWithFloor on a pending list without floor 2 and with a new
// floor 3; the list's state is compared.
std::unique_ptr<Attempt> MakeFloorListSync();
// The whole registration (names, heights, finish) on one object; a failed
// one must leave no drawing file.
std::unique_ptr<Attempt> MakeFloorRegistration();

}  // namespace faults
