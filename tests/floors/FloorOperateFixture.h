// A project for the floor operations: every table a floor has rows in, the
// templates of elevation modes and layers (member types 101 and 102), and a
// drawing template. Each floor AddStoredFloor builds holds:
//   rebar settings f*100+1 (category 100) and f*100+2 (category 202), each
//     with two anchorage rows (its id * 10 + 1 and + 2);
//   folders 101 and 102; elevation modes, layers and drawing index rows
//     f*10+1 and f*10+2; components 100+f*10+1 (with an own rebar diagram)
//     and 100+f*10+2, each with parameter blobs;
//   an extra item, graphic, calculation and section results of component
//     100+f*10+1, a rebar component with a result, a custom steel component
//     with a result, a beam-slab row and a room.
#pragma once

#include <string>
#include <vector>

#include "FloorsFixture.h"

namespace floorops_test {

class FloorOperateFixture : public floortest::FloorsFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A floor row and every dependent row listed above.
  void AddStoredFloor(int id, int showId, const wchar_t* name);
  // Every table of the project, row by row in rowid order, cells quoted.
  std::string Content() const;
  // The named columns (each quoted as SQLite's quote() gives it: 4, 'text',
  // X'0A') of the table's rows that meet the condition, one "a|b|c" line per
  // row in rowid order.
  std::string Rows(const std::string& table, const std::string& columns, const std::string& where = "1") const;
  // The tables holding rows that point at the floor or at one of the listed
  // components, with their counts ("" when none does).
  std::string PointingAt(int floorId, const std::vector<int>& componentIds) const;
  // The drawing template's bytes, and the path of a file in the project folder.
  static const std::string kTemplateBytes;
  std::string ProjectFile(const std::string& name) const;
  // The drawing files (*.dwg) of the project folder, sorted, each followed
  // by a blank.
  std::string Drawings() const;
  void RunSql(const char* sql) { Exec(CKtDataBase::DB_Project, CString(sql)); }

 private:
  CString previousSysData_;
};

}  // namespace floorops_test
