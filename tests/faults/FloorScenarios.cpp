/*
 * Builds a two-floor project on disk and in two databases, then offers four floor operations on it
 * as attempts whose Call answers true only for the exact result expected from that seed. The base
 * Prepare has to run first, because the expected ids, row positions and file names follow from its
 * rows. Two scenarios add a check of their own: the list synchronisation exposes its in-memory
 * rows as text, and the registration looks for drawings left in the project folder. The system
 * data path is process-wide state, saved in Prepare and put back by the destructor.
 */
#include "FloorScenarios.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "AccessProject_ComFolderTable.h"
#include "AccessProject_ComponentsTable.h"
#include "AccessProject_DrawIndexTable.h"
#include "AccessProject_EditOtherItemTable.h"
#include "AccessProject_FloorBGModeTable.h"
#include "AccessProject_FloorDJMGInfoTable.h"
#include "AccessProject_FloorGJXXInfoTable.h"
#include "AccessProject_FloorTable.h"
#include "AccessProject_GraphicsResultTable.h"
#include "AccessProject_LayerInfoTable.h"
#include "AccessProject_OwnGangjinVectorTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "AccessProject_RoomTable.h"
#include "AccessSysData_FloorBGModeTable.h"
#include "AccessSysData_LayerInfoTable.h"
#include "CFile.h"
#include "ConnectManager.h"
#include "KtMfcFun.h"
#include "ProjectFixture.h"
#include "Project_FloorOperate.h"
#include "Project_RegFloorInfoOpr.h"
#include "VQComponentManager.h"

namespace faults {

namespace fs = std::filesystem;

namespace {

CConnect_sqlite* Connection(CKtDataBase::DataBaseName kind) {
  return CConnectManager::Instance()->GetConnectCtrl(kind);
}

fs::path ProjectFolder() {
  return fs::u8path(CFile::NativePath(CConnectManager::Instance()->GetFileDir(CKtDataBase::DB_Project)));
}

// The schema object has no columns or table name until InitFieldStr has run, so that call precedes
// the create. The ASSERT leaves only this helper; callers wrap it in ASSERT_NO_FATAL_FAILURE to
// stop as well.
template <typename Schema>
void Create(CKtDataBase::DataBaseName kind) {
  Schema schema;
  schema.InitFieldStr();
  ASSERT_TRUE(Connection(kind)->DoCreateSQLTable(&schema)) << schema.GetTableName().ToUtf8();
}

// The string may hold several statements: Prepare passes its whole seed script in one call.
void Run(CKtDataBase::DataBaseName kind, const std::string& sql) {
  ASSERT_TRUE(Connection(kind)->ExecuteSQL(CString(sql.c_str()))) << sql;
}

// The dependent rows of one floor (ids from the floor id).
std::string FloorRows(int id, const char* name) {
  // Row ids are built by appending digits to the floor id, so floors do not collide. Floor 2 gets
  // setting 201 with anchorage rows 2011 and 2012, showid 2000, and component 100 + 2 * 10 + 1 =
  // 121. The template rows with id 1 stay clear of 11 and 21. The name goes into the SQL
  // unescaped, so it must hold no quote.
  const std::string f = std::to_string(id);
  const std::string beam = std::to_string(100 + id * 10 + 1);
  return "insert into floor(id, showid, lcmc, cs, cg, ldmbg, tqd, filename) values (" + f + ", " + f + "000, '" + name +
         "', 1, '3000', 0, 'C30', '" + name + ".dwg');" +
         "insert into floorgjxxinfo(id, floorid, comtype, tqd) values (" + f + "01, " + f + ", 100, 'C30');" +
         "insert into floordjmginfo(id, floorgjxxid, ganjinmode, gjindex, zjinfo, mgz) values (" + f + "011, " + f +
         "01, 1, '1', 20, '35*d'), (" + f + "012, " + f + "01, 0, '1', 20, '33*d');" +
         "insert into comfolder(comfolderid, floorid, foldername) values (101, " + f + ", '梁');" +
         "insert into floorbgmode values (" + f + "1, " + f + ", 101, '梁', 1);" +
         "insert into layerinfo(id, floorid, comtype, layer) values (" + f + "1, " + f + ", 101, '梁');" +
         "insert into drawindex values (" + f + "1, " + f + ", 101, '梁', 1);" +
         "insert into components(id, comname, floorid, comtype, comparms) values (" + beam + ", 'KL1', " + f +
         ", 101, x'0102030405060708');" + "insert into ownganjinvector values (" + beam + ", x'cafe');" +
         "insert into editotheritem(id, floorid, calitemname) values (" + f + ", " + f + ", '其他');" +
         "insert into graphicsresult(id, floorid, comid, cadhandle) values (" + f + ", " + f + ", " + beam + ", 'A');" +
         "insert into room(id, fjcomid, floorid) values (" + f + ", " + beam + ", " + f + ");";
}

// Every row of every buffer of the set, with its state.
std::string StateOf(const NDataModelDataSet& set) {
  std::string out;
  // Deleted and filtered rows are included because a pending deletion shows up only outside the
  // primary buffer. Rows count from 1 and fields from 0. Each line starts with buffer and status,
  // so a changed row status alone makes two texts differ.
  for (int buffer : {NDataBuffer_Primary, NDataBuffer_Delete, NDataBuffer_Filter}) {
    for (int row = 1; row <= set.GetRowCount(buffer); ++row) {
      out += std::to_string(buffer) + "/" + std::to_string(static_cast<int>(set.GetRowStatus(row, buffer))) + ":";
      for (int field = 0; field < set.GetFieldCount(); ++field)
        out += set.GetAsString(field, row, buffer).ToUtf8() + "|";
      out += "\n";
    }
  }
  return out;
}

class AddFloor : public FloorProject {
 public:
  // With floors 1 and 2 seeded, the new floor is expected to be number 3; any other answer counts
  // as a failed call.
  bool Call() override { return CProject_FloorOperate().AddFloor() == 3; }
};

class DeleteFloor : public FloorProject {
 public:
  bool Call() override { return CProject_FloorOperate().DelFloor(2) == 1; }
};

class FloorListSync : public FloorProject {
 public:
  void Prepare() override {
    FloorProject::Prepare();
    // A fatal assertion in the base Prepare returns only from the base, so it is tested here
    // before the tables are read.
    if (::testing::Test::HasFatalFailure()) return;
    // The data set returned is owned by the scenario from here on; Call lends it out and SetsState
    // reads it afterwards.
    list_.reset(CAccessProject_FloorTable().GetDataSet());
    ASSERT_NE(list_, nullptr);
    // Row 2 is a position, not an id; it is floor 2 as long as the list comes in seed order.
    list_->DeleteRow(2);
    const int row = list_->InsertRow(0);
    list_->SetAsInteger(CProject_FloorTable::CFieldInfo::id_Idx, row, 3);
    // The new floor 3 takes the name "2" of the floor being deleted, so the synchronisation has to
    // cope with a name that is freed and reused in the same list.
    list_->SetAsString(CProject_FloorTable::CFieldInfo::lcmc_Idx, row, L"2");
    list_->SetAsString(CProject_FloorTable::CFieldInfo::tqd_Idx, row, L"C40");
  }
  bool Call() override { return CProject_FloorOperate().UpdateInfoWithFloor(list_.get()) == 1; }
  std::string SetsState() const override { return StateOf(*list_); }

 private:
  std::unique_ptr<CProject_FloorTable> list_;
};

class FloorRegistration : public FloorProject {
 public:
  bool Call() override {
    bool finished = false;
    {
      CProject_RegFloorInfoOpr reg;
      CStringArray upper, basements;
      upper.Add(L"1");
      basements.Add(L"-1");
      CUIntArray upperIds, basementIds;
      // The upper floor "1" is already in the project, while the basement "-1" is new and its id
      // is known only from basementIds. The size check guards the index used below.
      if (reg.Reg_FloorLcmc(upper, basements, upperIds, basementIds) && basementIds.GetSize() == 1) {
        // The literal 1 is the id of the seeded floor named "1".
        reg.Reg_FloorInfo(1, 0, 3000, L"");
        reg.Reg_FloorInfo(static_cast<int>(basementIds[0]), 0, 4500, L"C35");
        finished = reg.FinishRegFloorInfo() == 1;
      }
    }
    if (!finished) {
      // Prepare removed every drawing and creates none beside the project, although the seeded
      // rows name 1.dwg and 2.dwg. A file found here therefore came from the registration. EXPECT
      // lets the attempt still report its failure to the loop.
      EXPECT_EQ(Drawings(), "") << "a failed registration left its drawing";
    }
    return finished;
  }
};

}  // namespace

FloorProject::~FloorProject() {
  // Without the flag, an attempt destroyed before Prepare reached the path change would overwrite
  // the global path with an empty string.
  if (sysDataSet_) KtMfc::Fun::SetSysDataPath(previousSysData_);
}

void FloorProject::Prepare() {
  // The component manager is a singleton; releasing it first keeps what it held for the previous
  // attempt out of this one.
  CVQComponentManager::Release();
  const fs::path folder = ProjectFolder();
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".dwg") fs::remove(entry.path());
  }
  fs::create_directories(folder / "sys" / "SysData");
  // The template lies two folders down, so the non-recursive scan in Drawings does not count it.
  std::ofstream(folder / "sys" / "SysData" / "Tem.dwg") << "template";
  // The old path has to be read before it is replaced, and the flag is set only once there is a
  // value to restore.
  previousSysData_ = KtMfc::Fun::GetSysDataPath();
  sysDataSet_ = true;
  KtMfc::Fun::SetSysDataPath(CString((folder / "sys").wstring()));

  const fs::path sysData = folder / "sysdata.db";
  // SQLite's side files go together with the database: a journal or log left by an interrupted
  // attempt could otherwise be applied to the new file of the same name.
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(sysData.string() + suffix);
  testsupport::CreateEmptyDatabase(CString(sysData.wstring()));
  ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(CKtDataBase::DB_SysData, CString(sysData.wstring())));
  ASSERT_NO_FATAL_FAILURE(Create<CSysFloorBGModeTable>(CKtDataBase::DB_SysData));
  ASSERT_NO_FATAL_FAILURE(Create<CSysLayerInfoTable>(CKtDataBase::DB_SysData));
  // Rows with floorid -1 are the templates, here for type 101; the project database gets the same
  // pair below.
  Run(CKtDataBase::DB_SysData,
      "insert into floorbgmode values (1, -1, 101, '梁', 0);"
      "insert into layerinfo(id, floorid, comtype, layer) values (1, -1, 101, '梁')");

  // All tables must exist before the seed script runs, since it names nearly all of them. Only
  // projectinfo is created and left empty.
  ASSERT_NO_FATAL_FAILURE(Create<CProject_FloorTable>(CKtDataBase::DB_Project));
  ASSERT_NO_FATAL_FAILURE(Create<CProject_FloorGJXXInfoTable>(CKtDataBase::DB_Project));
  ASSERT_NO_FATAL_FAILURE(Create<CProject_FloorDJMGInfoTable>(CKtDataBase::DB_Project));
  ASSERT_NO_FATAL_FAILURE(Create<CProject_ComFolderTable>(CKtDataBase::DB_Project));
  ASSERT_NO_FATAL_FAILURE(Create<CProject_FloorBGModeTable>(CKtDataBase::DB_Project));
  ASSERT_NO_FATAL_FAILURE(Create<CProject_LayerInfoTable>(CKtDataBase::DB_Project));
  ASSERT_NO_FATAL_FAILURE(Create<CProject_DrawIndexTable>(CKtDataBase::DB_Project));
  ASSERT_NO_FATAL_FAILURE(Create<CProject_ComponentsTable>(CKtDataBase::DB_Project));
  ASSERT_NO_FATAL_FAILURE(Create<CProject_OwnGangjinVectorTable>(CKtDataBase::DB_Project));
  ASSERT_NO_FATAL_FAILURE(Create<CProject_EditOtherItemTable>(CKtDataBase::DB_Project));
  ASSERT_NO_FATAL_FAILURE(Create<CProject_GraphicsResultTable>(CKtDataBase::DB_Project));
  ASSERT_NO_FATAL_FAILURE(Create<CProject_RoomTable>(CKtDataBase::DB_Project));
  ASSERT_NO_FATAL_FAILURE(Create<CProject_ProjectInfoTable>(CKtDataBase::DB_Project));
  // One transaction around both floors makes the seed a single commit. FloorRows ends with a
  // semicolon, so "commit;" can be appended directly.
  Run(CKtDataBase::DB_Project,
      "begin;"
      "insert into floorbgmode values (1, -1, 101, '梁', 0);"
      "insert into layerinfo(id, floorid, comtype, layer) values (1, -1, 101, '梁');" +
          FloorRows(1, "1") + FloorRows(2, "2") + "commit;");
}

std::string FloorProject::Drawings() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(ProjectFolder())) {
    if (entry.path().extension() == ".dwg") names.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified, so the names are sorted to make the text comparable. Two files
  // give "1.dwg 2.dwg " with a trailing space, and no file gives the empty string the registration
  // expects.
  std::sort(names.begin(), names.end());
  std::string all;
  for (const auto& name : names) all += name + " ";
  return all;
}

std::unique_ptr<Attempt> MakeAddFloor() { return std::make_unique<AddFloor>(); }
std::unique_ptr<Attempt> MakeDeleteFloor() { return std::make_unique<DeleteFloor>(); }
std::unique_ptr<Attempt> MakeFloorListSync() { return std::make_unique<FloorListSync>(); }
std::unique_ptr<Attempt> MakeFloorRegistration() { return std::make_unique<FloorRegistration>(); }

}  // namespace faults
