// A small host of the library: it makes a fresh project with its system
// database in a folder, registers a floor list, adds components, edits and
// saves their parameters, copies a floor, and prints after each step what the
// tables hold.
//
//   example_host [folder]      (a new temporary folder when none is given)
//
// It uses the library as a host does: the public classes, the connections by
// database kind, data sets and cursors. It exits non-zero when a step fails.

#include <cstdio>
#include <cstdlib>
#include <stdlib.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "AccessProject_ComFolderTable.h"
#include "AccessProject_ComParmsSetTable.h"
#include "AccessProject_ComParmsSet_TotalTable.h"
#include "AccessProject_ComponentsTable.h"
#include "AccessProject_DrawIndexTable.h"
#include "AccessProject_EditOtherItemTable.h"
#include "AccessProject_FloorBGModeTable.h"
#include "AccessProject_FloorDJMGInfoTable.h"
#include "AccessProject_FloorDJXSTable.h"
#include "AccessProject_FloorGJXXInfoTable.h"
#include "AccessProject_FloorTable.h"
#include "AccessProject_LayerInfoTable.h"
#include "AccessProject_OwnGangjinVectorTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "AccessSysData_FloorBGModeTable.h"
#include "AccessSysData_LayerInfoTable.h"
#include "ComponentsContainer.h"
#include "ConnectManager.h"
#include "Connect_sqlite.h"
#include "KTSQLTableCtrl.h"
#include "KtMfcFun.h"
#include "Project_FloorOperate.h"
#include "Project_RegFloorInfoOpr.h"
#include "VQComponentManager.h"

namespace fs = std::filesystem;

namespace {

// Walks through a fixed script: main connects two empty SQLite files, creates and seeds their
// tables, registers floors, adds beams, edits and saves parameters, reads them back in a new
// manager and copies a floor. Steps build on rows left by earlier ones, so their order matters.
// Check prints each outcome and counts failures; one in the setup ends the run, later ones only
// turn the exit code to 1. Show goes through SQL, so it prints stored rows, not values held in
// memory.
int failures = 0;

void Check(bool ok, const char* step) {
  std::printf("%s %s\n", ok ? "  ok  " : "  FAIL", step);
  if (!ok) ++failures;
}

// Callers use the result without testing it, so the database of that kind has to be connected
// first.
CConnect_sqlite* Db(CKtDataBase::DataBaseName kind) { return CConnectManager::Instance()->GetConnectCtrl(kind); }

// Prints the rows of a select, one line each, columns joined by " | ".
void Show(const char* title, const wchar_t* sql) {
  std::printf("  -- %s\n", title);
  CKTSQLTableCtrl* raw = nullptr;
  // A select that cannot be read is reported in the output but does not count as a failed step.
  if (!Db(CKtDataBase::DB_Project)->GetSQLTableCtrl(sql, raw)) {
    std::printf("     (cannot read)\n");
    return;
  }
  // The raw pointer from GetSQLTableCtrl is the caller's to delete; the unique_ptr does so when
  // the function ends.
  const std::unique_ptr<CKTSQLTableCtrl> rows(raw);
  // The step to the next row comes before the first read, so an empty result prints only the
  // title.
  while (rows->TableNextRow()) {
    std::string line;
    for (int c = 0; c < rows->GetColumnCount(); ++c) {
      CString value;
      rows->GetAsString(c, value);
      // The separator goes before every column except the first, as in "1 | KL1 | 1 | 101".
      line += (c ? " | " : "") + value.ToUtf8();
    }
    std::printf("     %s\n", line.c_str());
  }
}

// A new empty database file: SQLite takes an empty file as an empty database.
CString NewDatabase(const fs::path& file) {
  // The temporary stream creates or truncates the file and closes it at the end of this statement,
  // before SQLite opens it. A file left by an earlier run in the same folder is emptied, so each
  // run starts from nothing.
  std::ofstream(file, std::ios::binary | std::ios::trunc);
  return CString(file.wstring().c_str());
}

template <typename Schema>
bool Create(CKtDataBase::DataBaseName kind) {
  // The schema object is needed only during this call; the table stays in the database of the
  // given kind.
  Schema schema;
  schema.InitFieldStr();
  return Db(kind)->DoCreateSQLTable(&schema);
}

bool CreateProjectTables() {
  using K = CKtDataBase;
  // The chain stops at the first table that cannot be created, and the rest are then not tried.
  // Fourteen tables go to the project database and the last four to the system database.
  return Create<CProject_ProjectInfoTable>(K::DB_Project) && Create<CProject_FloorTable>(K::DB_Project) &&
         Create<CProject_ComponentsTable>(K::DB_Project) && Create<CProject_ComFolderTable>(K::DB_Project) &&
         Create<CProject_FloorGJXXInfoTable>(K::DB_Project) && Create<CProject_FloorDJMGInfoTable>(K::DB_Project) &&
         Create<CProject_FloorDJXSTable>(K::DB_Project) && Create<CProject_FloorBGModeTable>(K::DB_Project) &&
         Create<CProject_LayerInfoTable>(K::DB_Project) && Create<CProject_DrawIndexTable>(K::DB_Project) &&
         Create<CProject_EditOtherItemTable>(K::DB_Project) && Create<CProject_OwnGangjinVectorTable>(K::DB_Project) &&
         Create<CProject_ComParmsSetTable>(K::DB_Project) && Create<CProject_ComParmsSet_TotalTable>(K::DB_Project) &&
         Create<CSysComParamsSetTable>(K::DB_SysData) && Create<CSysComParamsSet_TotalTable>(K::DB_SysData) &&
         Create<CSysFloorBGModeTable>(K::DB_SysData) && Create<CSysLayerInfoTable>(K::DB_SysData);
}

// The defaults of a beam (type 101): a section width, a height and a
// concrete grade, for both rebar modes (-1).
bool SeedSystemDefaults() {
  // Later steps depend on these values: step 4 expects the width 300 as the default, and steps 3
  // and 6 use floor 1. The tables must exist already, and a failed insert keeps the following ones
  // from running.
  return Db(CKtDataBase::DB_SysData)
             ->ExecuteSQL(L"insert into comparmsset(parmid, gangjin_mode, updatemode, parmtype, comtype, subcomtype, "
                          L"parmdisplayname, parmname, parmvalue, sortid) values "
                          L"(1, -1, 0, 2, 101, 0, '截面宽', 'B', '300', 1), "
                          L"(2, -1, 0, 2, 101, 0, '截面高', 'H', '600', 2), "
                          L"(3, -1, 0, 2, 101, 0, '砼标号', 'TQD', 'C30', 3)") &&
         Db(CKtDataBase::DB_Project)
             ->ExecuteSQL(L"insert into projectinfo(id, parmname, parmvalue) values (1, 'GangJinMode', '1')") &&
         Db(CKtDataBase::DB_Project)->ExecuteSQL(L"insert into floor(id, showid, lcmc, cs, cg, ldmbg) "
                                                 L"values (1, 1, '1', 1, '3000', 0)");
}

}  // namespace

int main(int argc, char** argv) {
  fs::path folder;
  if (argc > 1) {
    folder = argv[1];
  } else {
    // mkdtemp replaces the six X characters in place, so it needs a writable string, which then
    // holds the real folder name. It returns null on failure, and the run ends before anything is
    // written.
    std::string pattern = (fs::temp_directory_path() / "rebardata-host-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    folder = pattern;
  }
  std::error_code ec;
  // Makes every missing part of the path, including a folder named on the command line that does
  // not exist yet. The error-code form does not throw.
  fs::create_directories(folder / "SysData", ec);
  // The drawing template every new floor's drawing is copied from.
  std::ofstream(folder / "SysData" / "Tem.dwg", std::ios::binary) << "template drawing";
  // Takes the folder that contains SysData, not SysData itself. It is set before step 2, where the
  // first new floors are made.
  KtMfc::Fun::SetSysDataPath(CString(folder.wstring().c_str()));
  std::printf("project folder %s\n", folder.string().c_str());

  std::printf("1. a fresh project and system database\n");
  CConnectManager* connections = CConnectManager::Instance();
  Check(connections->ConnectDataBase(CKtDataBase::DB_Project, NewDatabase(folder / "project.db")), "project opened");
  Check(connections->ConnectDataBase(CKtDataBase::DB_SysData, NewDatabase(folder / "sysdata.db")), "system opened");
  Check(CreateProjectTables(), "tables created by the schema classes");
  Check(SeedSystemDefaults(), "beam defaults, rebar mode and floor 1 stored");
  // Without connections, tables and seed rows every later step would fail as well, so the run
  // stops here.
  if (failures) return 1;

  std::printf("2. the floor list -1, 1, 2~3 registered\n");
  {
    // The calls depend on each other: Reg_FloorLcmc fills the id arrays, Reg_FloorInfo needs those
    // ids, and FinishRegFloorInfo closes the registration. "1" names the seeded floor again, and
    // "2~3" is a single entry for a range of storeys.
    CProject_RegFloorInfoOpr reg;
    CStringArray upper, basement;
    upper.Add(L"1");
    upper.Add(L"2~3");
    basement.Add(L"-1");
    CUIntArray upperIds, basementIds;
    Check(reg.Reg_FloorLcmc(upper, basement, upperIds, basementIds) == 1, "names mapped onto floors");
    for (int i = 0; i < upperIds.GetSize(); ++i) reg.Reg_FloorInfo(upperIds[i], 0, 3000, L"C30");
    for (int i = 0; i < basementIds.GetSize(); ++i) reg.Reg_FloorInfo(basementIds[i], 0, 4000, L"C35");
    Check(reg.FinishRegFloorInfo() == 1, "registration written");
  }
  Show("floors: id, name, storeys, storey height, elevation, drawing",
       L"select id, lcmc, cs, cg, ldmbg, filename from floor order by showid");

  std::printf("3. two beams on floor 1\n");
  int first = 0, second = 0;
  CAccessProject_ComponentsTable components;
  // The new id comes back in the last argument; the edits and the reads after the save address the
  // beams by it.
  Check(components.InsertGJ(101, 1, L"KL1", first) == 1, "KL1 added");
  Check(components.InsertGJ(101, 1, L"KL2", second) == 1, "KL2 added");
  Show("components: id, name, floor, type", L"select id, comname, floorid, comtype from components order by id");

  std::printf("4. parameters edited in the manager and saved\n");
  CString width;
  // Asked before any edit, so the answer has to come from the seeded default and not from a value
  // set on this beam. Values are compared as text.
  Check(CComponentsContainer::GetComAttribute(first, L"B", width) == 1 && width == L"300", "KL1 width is the default 300");
  Check(CComponentsContainer::SetComAttribute(first, L"B", L"350") == 1, "KL1 width set to 350");
  Check(CComponentsContainer::SetComAttribute(second, L"H", L"700") == 1, "KL2 height set to 700");
  // Has to come before the manager is released in step 5, which expects to find both edits in the
  // database.
  Check(CVQComponentManager::Instance()->SaveProject() == 1, "project saved in one transaction");
  Show("components: id, name, bytes of the stored parameter blob",
       L"select id, comname, length(comparms) from components order by id");

  std::printf("5. read back in a new manager\n");
  // Drops the manager that holds the edited values. Without this the reads below could be answered
  // from memory and would prove nothing about what was saved.
  CVQComponentManager::Release();
  CString height;
  Check(CComponentsContainer::GetComAttribute(first, L"B", width) == 1 && width == L"350", "KL1 width reads 350");
  Check(CComponentsContainer::GetComAttribute(second, L"H", height) == 1 && height == L"700", "KL2 height reads 700");

  std::printf("6. floor 1 copied with its components\n");
  {
    CProject_FloorOperate operation;
    // Any result other than -1000 passes. The block destroys the operation object before the
    // tables are shown and the managers released.
    Check(operation.CopyFloor(1) != -1000, "floor copied above the top floor");
  }
  Show("floors: id, name, drawing", L"select id, lcmc, filename from floor order by showid");
  Show("components: id, name, floor, bytes of the stored parameter blob",
       L"select id, comname, floorid, length(comparms) from components order by id");

  // The component manager goes before the connections, and both go before the folder with the
  // database files is deleted.
  CVQComponentManager::Release();
  CConnectManager::Release();
  // Both formats receive the count; the success text has no placeholder, and printf ignores
  // surplus arguments.
  std::printf(failures ? "%d step(s) failed\n" : "every step passed\n", failures);
  // Only a temporary folder made by this run is deleted; one given on the command line stays with
  // its databases. The error-code form keeps a failed deletion from changing the exit code.
  if (argc <= 1) fs::remove_all(folder, ec);
  return failures ? 1 : 0;
}
