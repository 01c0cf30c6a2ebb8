// A project as a host makes one: empty database files in a folder of its own,
// connected by kind through CConnectManager, every table created by its
// schema class, the system database filled with the default rows a shipped
// one holds, and the project's floor list and settings written through the
// library's data sets. Only exported classes are used.
//
//   HostProject project;          // a fresh folder, removed at the end
//   project.Create();             // files, connections, tables, defaults
//   project.WriteFloors();        // the floor list with its settings
//   ... CVQComponentManager::Instance() ...
//   project.Reopen();             // everything released and connected again
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CString.h"
#include "KtDataBase.h"
#include "RawDb.h"

class CSQLDataSet;

namespace roads {

// Column name and value text of one row written through a data set.
using Cells = std::vector<std::pair<const wchar_t*, CString>>;

// One floor of the floor list.
struct FloorSpec {
  int id;
  int showid;
  CString name;
  int storeyHeight;
  int elevation;
  CString grade;  // concrete grade of the floor and of its column settings
  int cover;      // concrete cover of its column settings
};

// The floor list every road starts from: a basement, the template floor 1,
// floor 2 and a run of like floors.
const std::vector<FloorSpec>& Floors();

// Component types of the roads: a column (member category 300) and a beam
// (category 100).
constexpr int kColumn = 301;
constexpr int kBeam = 101;

class HostProject {
 public:
  HostProject();
  ~HostProject();
  HostProject(const HostProject&) = delete;
  HostProject& operator=(const HostProject&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path ProjectDb() const { return folder_ / "project.db"; }
  std::filesystem::path SysDb() const { return folder_ / "sysdata.db"; }
  // The template new floors' drawings are copied from; the project folder is
  // also the host's system data folder.
  std::filesystem::path DrawingTemplate() const { return folder_ / "SysData" / "Tem.dwg"; }
  // The drawing files in the project folder, by name.
  std::vector<std::string> Drawings() const;

  // Empty files, connected, every project and system table created by its
  // schema class, the system defaults and the project settings written.
  void Create();
  // The public component library beside the project: an empty file,
  // connected, its tables made by their schema classes.
  void CreatePublicLibrary();
  std::filesystem::path PublicDb() const { return folder_ / "public.db"; }
  // Connects the two files (and the public library once it exists); false
  // when a kind does not connect.
  bool Connect();
  // Releases the component manager and every connection, as a host closing
  // the project does.
  void Close();
  void Reopen() {
    Close();
    Connect();
  }

  // The floor list, and each floor's column and beam settings, written
  // through the floor accessors' data sets: false when a write fails.
  static bool WriteFloorList();
  static bool WriteFloorSettings();
  void WriteFloors() {
    ASSERT_TRUE(WriteFloorList());
    ASSERT_TRUE(WriteFloorSettings());
  }

  // Appends rows to the schema's table through a data set attached to the
  // kind's connection and written back; the cells not named keep the
  // schema's empty values.
  static bool AddRows(CKtDataBase::DataBaseName kind, CSQLDataSet& declared, const std::vector<Cells>& rows);

  // Names of every table this project holds, and the schema of each (new,
  // declared, caller's), in the two databases.
  struct Table {
    std::string name;
    std::vector<std::string> fields;
  };
  static std::vector<Table> Schemas(CKtDataBase::DataBaseName kind);

 private:
  void CreateTables(CKtDataBase::DataBaseName kind);
  void WriteDefaults();

  std::filesystem::path folder_;
};

}  // namespace roads
