/*
 * Feeds the library's writes to the fault loop: set updates, inserts, deletes and whole saves. An
 * Attempt subclass fills its tables in Prepare through CreateWithRows, makes the write in Call
 * and, where it watches data sets, describes them in SetsState through StateOf; a test hands the
 * loop a factory for it. The loop takes the expected content from a run without a fault, so
 * Prepare must give the same rows each time, and Call must be repeatable on the same object after
 * a failure.
 */
#include <cstdio>
#include <memory>
#include <string>

#include "AccessProject_AxisTable.h"
#include "AccessProject_ComFolderTable.h"
#include "AccessProject_ComParmsSetTable.h"
#include "AccessProject_ComParmsSet_TotalTable.h"
#include "AccessProject_ComponentsTable.h"
#include "AccessProject_Components_GJTable.h"
#include "AccessProject_CustomizeSteelDiagramTable.h"
#include "AccessProject_FloorDJXSTable.h"
#include "AccessProject_FloorGJXXInfoTable.h"
#include "AccessProject_GraphicsResultTable.h"
#include "AccessProject_OwnGangjinVectorTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "AccessSysData_GraphMapTable.h"
#include "AccessSysData_VectorGraphTable.h"
#include "AccessSysData_VectorGraph_GraphicsTable.h"
#include "CMemFile.h"
#include "ComponentProject.h"
#include "ComponentsContainer.h"
#include "ConnectManager.h"
#include "FaultLoop.h"
#include "KTApplayFloorGjxxToParms.h"
#include "KTSQLTableCtrl.h"
#include "ProjectFixture.h"
#include "Project_ComParmsCache.h"
#include "Project_ManageVectorGraph.h"
#include "TempFolder.h"
#include "ThreeTables.h"
#include "VQComponentManager.h"

namespace {

using faults::Attempt;
using faults::FaultLoop;

// Creates the schema's table with the rows (texts in field order) through
// the library's own create and a plain insert.
template <typename Schema>
void CreateWithRows(const std::vector<std::vector<std::wstring>>& rows,
                    CKtDataBase::DataBaseName kind = CKtDataBase::DB_Project) {
  // The connection for this kind must be open already. A failed ASSERT leaves this function alone,
  // so Prepare runs on until the loop sees the fatal failure.
  CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(kind);
  ASSERT_NE(connection, nullptr);
  Schema schema;
  schema.InitFieldStr();
  ASSERT_TRUE(connection->DoCreateSQLTable(&schema));
  for (const auto& row : rows) {
    // No column list is given, so a row needs a text for each column of the table, in the table's
    // order. The row {1, first} becomes values('1','first'), and SQLite's column affinity turns
    // numeric texts into numbers where the column is declared so.
    std::wstring sql = L"insert into " + std::wstring(schema.GetTableName().GetString()) + L" values(";
    for (std::size_t i = 0; i < row.size(); ++i) sql += (i ? L",'" : L"'") + row[i] + L"'";
    ASSERT_TRUE(connection->ExecuteSQL(CString((sql + L")").c_str())));
  }
}

// Every row of every buffer: state, cells, change flags and originals.
std::string StateOf(const NDataModelDataSet& set) {
  std::string out;
  // The buffer number starts each line, so a row that moved from one buffer to another changes the
  // text even if its cells are the same. Rows count from 1, fields from 0.
  for (int buffer : {NDataBuffer_Primary, NDataBuffer_Delete, NDataBuffer_Filter}) {
    for (int row = 1; row <= set.GetRowCount(buffer); ++row) {
      const NDataModelRecord* record = set.GetRecord(row, buffer);
      out += std::to_string(buffer) + "/" + std::to_string(static_cast<int>(set.GetRowStatus(row, buffer))) + ":";
      for (int field = 0; field < set.GetFieldCount(); ++field) {
        out += set.GetAsString(field, row, buffer).ToUtf8();
        // A changed cell is followed by its original: a name a2 set to renamed gives renamed<a2|.
        // This shows a change flag cleared too early, which the cell's value alone would hide.
        if (record && record->IsFieldChanged(field)) out += "<" + record->GetOriginalCell(field).AsString().ToUtf8();
        out += "|";
      }
      out += "\n";
    }
  }
  return out;
}

// A set with a delete, an update and an insert, written by DoSqlUpdate.
class SetUpdate : public Attempt {
 public:
  void Prepare() override {
    CreateWithRows<CProject_AxisTable>({{L"1", L"x", L"a1", L"<a/>"}, {L"2", L"x", L"a2", L"<b/>"},
                                        {L"3", L"y", L"a3", L"<c/>"}});
    set_.reset(CAccessProject_AxisTable().GetDataSet());
    ASSERT_NE(set_, nullptr);
    ASSERT_EQ(set_->GetRowCount(), 3);
    // Row 1 leaves the primary buffer here, so the next line renames a row that remains.
    set_->DeleteRow(1);
    set_->SetAsString(CProject_AxisTable::CFieldInfo::name, 1, L"renamed");
    // The new row is addressed by the number InsertRow returns. Its id 4 does not clash with the
    // ids 1 to 3 stored above.
    const int row = set_->InsertRow(0);
    set_->SetAsInteger(CProject_AxisTable::CFieldInfo::id, row, 4);
    set_->SetAsString(CProject_AxisTable::CFieldInfo::name, row, L"new");
  }
  bool Call() override { return set_->DoSqlUpdate() == 1; }
  // If a failed update reset the row states although the database rolled back, the retry could
  // have nothing left to write; this text makes such a reset visible.
  std::string SetsState() const override { return StateOf(*set_); }

 private:
  std::unique_ptr<CProject_AxisTable> set_;
};

// A single PlaceOrder call against three small tables. The loop compares the rows of the whole
// database, so a change left in one table while the others were undone shows up.
class NestedScopes : public Attempt {
 public:
  void Prepare() override {
    CreateWithRows<CFaultOrdersTable>({{L"1", L"first"}});
    CreateWithRows<CFaultLinesTable>({{L"1", L"l1"}, {L"2", L"l2"}, {L"9", L"l9"}});
    CreateWithRows<CFaultStockTable>({{L"1", L"s"}});
  }
  bool Call() override { return CAccessFaultTables().PlaceOrder(5, L"second") == 1; }
};

// One folder inserted into an empty table, with the new id as the call's result.
class FolderInsert : public Attempt {
 public:
  void Prepare() override { CreateWithRows<CProject_ComFolderTable>({}); }
  bool Call() override {
    const int first = CAccessProject_ComFolderTable().InsertOneRow(1, 1, 0, L"walls", 0, 0, 300, 1, 0, 0);
    // The returned id has to lie above 100; zero, a negative value or an id up to 100 counts as a
    // failed call.
    return first > 100;
  }
};

// Three diagrams inserted by one call that takes parallel arrays: the same index in each array
// belongs to one diagram. Index 1 has the bytes "drawing 1", the formula 1*d and a null parameter
// set.
class SteelInsert : public Attempt {
 public:
  void Prepare() override {
    CAccessProject_CustomizeSteelDiagramTable create;  // creates its table
    for (int i = 0; i < 3; ++i) {
      files_.push_back(std::make_unique<CMemFile>());
      const std::string bytes = "drawing " + std::to_string(i);
      files_.back()->Write(bytes.data(), static_cast<UINT>(bytes.size()));
      // The array holds plain pointers; files_ owns the files and must live as long as the array
      // is used.
      fileArg_.Add(files_.back().get());
      formulas_.Add(CString(std::to_wstring(i).c_str()) + L"*d");
      paramArg_.Add(nullptr);
    }
  }
  bool Call() override {
    CStringArray ids;
    // The files are filled once in Prepare but are passed twice when the loop repeats a failed
    // call, so the repeat relies on a failed insert leaving them usable. Success also needs one id
    // for each of the three diagrams.
    return CAccessProject_CustomizeSteelDiagramTable().InsertRows(fileArg_, formulas_, paramArg_, ids) &&
           ids.GetSize() == 3;
  }

 private:
  std::vector<std::unique_ptr<CMemFile>> files_;
  CArray<CMemFile*> fileArg_;
  CStringArray formulas_;
  CArray<NDataModelDataSet*> paramArg_;
};

// The parameter cache's save: both project override tables emptied and
// rewritten from the shared default rows, in one transaction.
class ParameterCacheSave : public Attempt {
 public:
  void Prepare() override {
    // The system database lies in the attempt's own folder, so each run starts with a new one, as
    // it does with the project.
    const CString system = folder_.File(L"sysdata.db");
    testsupport::CreateEmptyDatabase(system);
    ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(CKtDataBase::DB_SysData, system));
    std::vector<std::vector<std::wstring>> globals, types;
    for (int i = 1; i <= 5; ++i) globals.push_back(SystemRow(i, -1, L"G" + std::to_wstring(i)));
    // The types cycle through 101 to 103: id 10 gives 101 + 10 % 3 = 102, the type that the saved
    // override for P10 carries below.
    for (int i = 10; i < 50; ++i) types.push_back(SystemRow(i, 101 + i % 3, L"P" + std::to_wstring(i)));
    CreateWithRows<CSysComParamsSet_TotalTable>(globals, CKtDataBase::DB_SysData);
    CreateWithRows<CSysComParamsSetTable>(types, CKtDataBase::DB_SysData);
    CreateWithRows<CProject_ProjectInfoTable>({{L"1", L"0", L"GangJinMode", L"", L"1", L"0", L"0", L"", L""}});
    // Overrides saved earlier for the other mode, which the save removes.
    CreateWithRows<CProject_ComParmsSet_TotalTable>({{L"1", L"0", L"-1", L"0", L"G1", L"old", L""}});
    CreateWithRows<CProject_ComParmsSetTable>({{L"10", L"0", L"102", L"0", L"P10", L"old", L""}});
    ASSERT_EQ(cache_.InitComParmsCache(), 1);
    shared_ = cache_.GetDefComParmDataSet();
    // Edits the cache's own set in memory. The value differs from the v texts of the system rows,
    // so the save has a change to carry.
    shared_->SetAsString(L"parmvalue", 7, L"edited");
  }
  bool Call() override { return cache_.SaveDefComParmsDataSet(CAccessProject_ProjectInfoTable::GangJinMode_11G) == 1; }
  // The pointer stays null until Prepare has fetched the set, hence the check. The set belongs to
  // the cache and is not deleted here.
  std::string SetsState() const override { return shared_ ? StateOf(*shared_) : std::string(); }

 private:
  // Builds the 17 column texts of a system parameter row. SystemRow(10, 102, P10) has id 10, type
  // 102, name P10 and value v10, and repeats the id in the sixteenth column.
  static std::vector<std::wstring> SystemRow(int id, int comtype, const std::wstring& name) {
    const std::wstring n = std::to_wstring(id);
    return {n, L"-1", L"0", L"2", std::to_wstring(comtype), L"0", L"", name, L"v" + n, L"0", L"", L"", L"0",
            L"0", L"0", n, L"0"};
  }
  testsupport::TempFolder folder_;
  CComParmsCache cache_;
  NDataModelDataSet* shared_ = nullptr;  // the cache's
};

// Three components edited in the component manager, saved together.
class ComponentSave : public Attempt {
 public:
  // The manager is shared by the whole process, so it is released with the attempt. A destructor's
  // body runs before the members are destroyed, so the manager goes before folder_ with its system
  // database.
  ~ComponentSave() override { CVQComponentManager::Release(); }
  void Prepare() override {
    // Released at the start as well, because an earlier test may have left a manager with another
    // project's records.
    CVQComponentManager::Release();
    const CString system = folder_.File(L"sysdata.db");
    testsupport::CreateEmptyDatabase(system);
    ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(CKtDataBase::DB_SysData, system));
    CreateWithRows<CSysComParamsSet_TotalTable>({Row(1, -1, L"TQD", L"C20")}, CKtDataBase::DB_SysData);
    CreateWithRows<CSysComParamsSetTable>({Row(10, 301, L"b", L"400"), Row(11, 301, L"h", L"500")},
                                          CKtDataBase::DB_SysData);
    CreateWithRows<CProject_ProjectInfoTable>({});
    CreateWithRows<CProject_ComponentsTable>({});
    CConnect_sqlite* project = CConnectManager::Instance()->GetConnectCtrl(CKtDataBase::DB_Project);
    // The stored 450 for b differs from the 400 in the system row, so the components start with a
    // value of their own rather than the default.
    const std::vector<BYTE> stored = testsupport::PackedValues({{0, L"b", L"450"}});
    for (int id : {102, 103, 104}) {
      const std::wstring insert = L"insert into components(id, comname, floorid, comtype, volume, showid) values(" +
                                  std::to_wstring(id) + L", 'KZ', 1, 301, 1, " + std::to_wstring(id) + L")";
      ASSERT_TRUE(project->ExecuteSQL(CString(insert.c_str())));
      // The blob goes in through a bound statement, since the insert above is plain SQL text.
      // Parameters count from 1: the blob is 1, the id is 2.
      CKTSQLTableCtrl* raw = nullptr;
      ASSERT_TRUE(project->GetSQLTableCtrl(L"update components set comparms=? where id=?", raw));
      // Takes ownership, so the cursor does not outlive the iteration and is gone before the call
      // under test.
      const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
      cursor->BindAsBlob(1, stored.data(), static_cast<int>(stored.size()));
      cursor->BindAsInterger(2, id);
      ASSERT_TRUE(cursor->Update());
    }
    CVQComponentManager* manager = CVQComponentManager::Instance();
    for (int id : {102, 103, 104}) {
      NDataModelDataSet* raw = nullptr;
      ASSERT_EQ(manager->GetComParmDataSet(id, raw), 1);
      // The returned set is owned here, and SetComParmDataSet hands the edit back to the manager.
      // Component 102 gets the value 102 in row 2, component 103 gets 103, so the three saved
      // blobs differ.
      const std::unique_ptr<NDataModelDataSet> view(raw);
      view->SetAsString(CSysComParamsSetTable::CFieldInfo::parmvalue_Index, 2, std::to_wstring(id).c_str());
      ASSERT_EQ(manager->SetComParmDataSet(id, view.get()), 1);
    }
  }
  bool Call() override { return CVQComponentManager::Instance()->SaveProject() == 1; }
  // The marks and the parameter sets of the records.
  std::string SetsState() const override {
    // A failed save must leave the records marked: with the marks cleared, the loop's retry could
    // report success and write nothing.
    std::string out;
    for (int id : {102, 103, 104}) {
      const CVQComponentManager::CComponentInfo* info = CVQComponentManager::Instance()->GetComponentInfo(id);
      // A lost record gives a text unlike the one taken before the call, so the loop reports it
      // instead of following a null pointer.
      if (!info || !info->GetComParmSet()) return "no record " + std::to_string(id);
      out += std::to_string(id) + (info->CheckNeedSave() ? " marked\n" : " saved\n") + StateOf(*info->GetComParmSet());
    }
    return out;
  }

 private:
  // The fourth column follows the type: Row(1, -1, ...) gets 1 there and Row(10, 301, ...) gets 2.
  // The id fills both the first and the sixteenth of the 17 columns.
  static std::vector<std::wstring> Row(int id, int comtype, const std::wstring& name, const std::wstring& value) {
    const std::wstring n = std::to_wstring(id);
    return {n,     L"-1", L"0", comtype < 0 ? L"1" : L"2", std::to_wstring(comtype), L"0", L"", name, value, L"0",
            L"",   L"",   L"0", L"0",                      L"0",                     n,    L"0"};
  }
  testsupport::TempFolder folder_;
};

// A diagram pair copied into a project that holds one pair already: two
// diagram rows and their link.
class DiagramCopy : public Attempt {
 public:
  void Prepare() override {
    // The stored pair takes 10000001 in both tables, so the ids expected for the copy are 10000002
    // in each.
    CreateWithRows<CSysVectorGraphTable>({{L"10000001", L"301", L"10000001", L"old", L"d", L"i", L""}});
    CreateWithRows<CSysVectorGraph_GraphicsTable>({{L"10000001", L"301", L"10000001", L"old", L"d", L""}});
    CreateWithRows<CSysGraphMapTable>({{L"1", L"10000001", L"10000001"}});
  }
  bool Call() override {
    // Built inside the call, so that the loop's retry has a full drawing to copy again.
    CMemFile drawing;  // emptied by each copy
    drawing.Write("drawing", 7);
    char info[] = "entity info";
    int vq = 0;
    int gj = 0;
    // The length 11 covers "entity info" without its closing zero. Both new ids must be 10000002,
    // so an id used up by a failed call would make the retry fail.
    return CProject_ManageVectorGraph::InsertVector2Project(301, L"copy", &drawing, info, 11, L"note", vq, gj) == 1 &&
           vq == 10000002 && gj == 10000002;
  }
};

// A project diagram pair with a second rebar diagram in its list, deleted
// with its link; another pair stays.
class DiagramPairDeleted : public Attempt {
 public:
  void Prepare() override {
    CreateWithRows<CSysVectorGraphTable>({{L"10000001", L"301", L"10000001", L"a", L"d", L"i", L""},
                                          {L"10000002", L"301", L"10000002", L"b", L"d", L"i", L""}});
    CreateWithRows<CSysVectorGraph_GraphicsTable>({{L"10000001", L"301", L"10000001", L"a", L"d", L""},
                                                   {L"10000002", L"301", L"10000002", L"b", L"d", L""},
                                                   {L"10000003", L"301", L"10000003", L"c", L"d", L""}});
    // The first link lists two rebar diagrams, separated by a semicolon. The loop learns the
    // result from a run without a fault, so it checks that the deletion is whole, not which rows
    // it picks.
    CreateWithRows<CSysGraphMapTable>({{L"1", L"10000001", L"10000001;10000003"}, {L"2", L"10000002", L"10000002"}});
  }
  bool Call() override { return CProject_ManageVectorGraph::DelVector_AllInfo(10000001) == 1; }
};

// A floor's rebar settings carried into the parameter blobs of ten rebar
// components on two floors, in one transaction.
class RebarSettingsApplied : public Attempt {
 public:
  // Releases the shared manager before folder_ with the system database goes, as ComponentSave
  // does.
  ~RebarSettingsApplied() override { CVQComponentManager::Release(); }
  void Prepare() override {
    CVQComponentManager::Release();
    const CString system = folder_.File(L"sysdata.db");
    testsupport::CreateEmptyDatabase(system);
    ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(CKtDataBase::DB_SysData, system));
    CreateWithRows<CSysComParamsSet_TotalTable>(
        {GlobalRow(1, L"TQD", L"C25"), GlobalRow(2, L"KZDJ", L"3"), GlobalRow(3, L"bhc", L"20"),
         GlobalRow(4, L"DJXS", L"")},
        CKtDataBase::DB_SysData);
    CreateWithRows<CSysComParamsSetTable>({{L"20", L"-1", L"0", L"2", L"101", L"0", L"", L"Height", L"300", L"0",
                                            L"", L"", L"0", L"0", L"0", L"20", L"0"}},
                                          CKtDataBase::DB_SysData);
    CreateWithRows<CProject_ProjectInfoTable>({{L"1", L"0", L"GangJinMode", L"", L"0", L"0", L"0", L"", L""}});
    CreateWithRows<CProject_ComParmsSet_TotalTable>({});
    CreateWithRows<CProject_ComParmsSetTable>({});
    std::vector<std::vector<std::wstring>> settings;
    // Floor 1 gets C30 and 21, floor 2 gets C35 and 22 (f * 5 - 5 is 0, then 5), so the two floors
    // carry different settings.
    for (int f = 1; f <= 2; ++f)
      settings.push_back({std::to_wstring(f), std::to_wstring(f), L"200", L"", L"C3" + std::to_wstring(f * 5 - 5),
                          L"", L"", L"", L"", std::to_wstring(20 + f), std::to_wstring(f), L"1", L"1", L"0", L"0", L"",
                          L"", L"", L""});
    CreateWithRows<CProject_FloorGJXXInfoTable>(settings);
    CreateWithRows<CProject_FloorDJXSTable>({{L"1", L"6-14", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8"}});
    CreateWithRows<CProject_Components_GJTable>({});
    CAccessProject_Components_GJTable access;
    // Ids 102 to 111 alternate between the floors: 1 + 102 % 2 = 1 and 1 + 103 % 2 = 2, five
    // components on each. The 7 after the floor is the folder number that Call passes.
    for (int id = 102; id < 112; ++id) {
      const std::wstring n = std::to_wstring(id);
      ASSERT_TRUE(CConnectManager::Instance()->GetConnectCtrl(CKtDataBase::DB_Project)->ExecuteSQL(CString(
          (L"insert into components_gj values(" + n + L",'g" + n + L"'," + std::to_wstring(1 + id % 2) +
           L",7,211,1,'','',0,1)")
              .c_str())));
      std::unique_ptr<NDataModelDataSet> parms(CAccessProject_Components_GJTable::GetComParmsDataSet());
      const wchar_t* const names[] = {L"TQD", L"KZDJ", L"bhc", L"DJXS", L"LJ"};
      // The components store five parameters with the value "old", which the settings above do not
      // use, so a value carried over changes the blob. LJ has no row in the system tables filled
      // here.
      for (int k = 0; k < 5; ++k) {
        const int row = parms->InsertRow(0);
        parms->SetAsInteger(L"parmid", row, k + 1);
        parms->SetAsString(L"parmname", row, names[k]);
        parms->SetAsString(L"parmvalue", row, L"old");
      }
      ASSERT_EQ(access.SetComParmsDataSet(id, parms.get()), 1);
    }
    // The parameter cache is built before the call, as in a host.
    CVQComponentManager::Instance();
  }
  bool Call() override {
    // The two floors and the one folder together match all ten components prepared above.
    CUIntArray floors, folders;
    floors.Add(1);
    floors.Add(2);
    folders.Add(7);
    return CKTApplayFloorGjxxToParms::ApplyGjxxToProject2(floors, folders) == 1;
  }

 private:
  static std::vector<std::wstring> GlobalRow(int id, const wchar_t* name, const wchar_t* value) {
    const std::wstring n = std::to_wstring(id);
    return {n, L"-1", L"0", L"1", L"-1", L"0", L"", name, value, L"0", L"", L"", L"0", L"0", L"0", n, L"0"};
  }
  testsupport::TempFolder folder_;
};

// A component deleted with its own rebar drawing and its graphic results.
class ComponentDelete : public Attempt {
 public:
  void Prepare() override {
    CVQComponentManager::Release();  // no record of an earlier run's project
    // Component 102 has rows in the same dependent tables, so the deletion has neighbours to leave
    // alone.
    CreateWithRows<CProject_ComponentsTable>({{L"101", L"a", L"1", L"101", L"1", L"", L"", L"", L"101", L"", L"0"},
                                              {L"102", L"b", L"1", L"101", L"1", L"", L"", L"", L"102", L"", L"0"}});
    CreateWithRows<CProject_OwnGangjinVectorTable>({{L"101", L"own"}, {L"102", L"kept"}});
    CreateWithRows<CProject_GraphicsResultTable>({});
    CConnect_sqlite* project = CConnectManager::Instance()->GetConnectCtrl(CKtDataBase::DB_Project);
    // Two results belong to component 101 and one to 102. The columns left out of the insert take
    // their defaults.
    for (const wchar_t* row : {L"1, 101", L"2, 101", L"3, 102"})
      ASSERT_TRUE(project->ExecuteSQL(CString(L"insert into graphicsresult(id, comid) values(") + row + L")"));
  }
  bool Call() override { return CComponentsContainer::DelComponent_ID(101) == 1; }
};

// An empty subclass that gives the tests their suite name and access to the protected Run.
class Faults : public FaultLoop {};

// With a rollback journal, the old pages are saved to a second file before the database is
// written. The lambda is a factory that the loop calls for each run, so no data set is carried
// from one run to the next.
TEST_F(Faults, DataSetUpdateWithRollbackJournal) {
  const auto result = Run([] { return std::make_unique<SetUpdate>(); }, false);
  // Puts the count into the test report's XML; the line printed below shows it in the log.
  RecordProperty("fault_points", result.faultPoints);
  std::printf("fault points %d, failed calls %d\n", result.faultPoints, result.failedCalls);
  // Guards the test itself: if the library's files did not pass through the fault VFS, the loop
  // would end at step 1 without meeting a fault and its other checks would still hold.
  EXPECT_GT(result.failedCalls, 0) << "no fault reached the write";
}

// With a write-ahead log, a commit appends to the log and the database file is written at a
// checkpoint, so the faults fall at other places than with the journal.
TEST_F(Faults, DataSetUpdateWithWriteAheadLog) {
  const auto result = Run([] { return std::make_unique<SetUpdate>(); }, true);
  RecordProperty("fault_points", result.faultPoints);
  std::printf("fault points %d, failed calls %d\n", result.faultPoints, result.failedCalls);
  EXPECT_GT(result.failedCalls, 0) << "no fault reached the write";
}

// Once the call reports failure, rows from an inner scope must be gone along with those of the
// outer one.
TEST_F(Faults, NestedScopesOverThreeTables) {
  const auto result = Run([] { return std::make_unique<NestedScopes>(); }, false);
  RecordProperty("fault_points", result.faultPoints);
  std::printf("fault points %d, failed calls %d\n", result.faultPoints, result.failedCalls);
  EXPECT_GT(result.failedCalls, 0);
}

// Even a single row needs file reads, writes and syncs. A fault at one of them must leave the
// table empty when the call reports failure.
TEST_F(Faults, FolderIdInsert) {
  const auto result = Run([] { return std::make_unique<FolderInsert>(); }, false);
  RecordProperty("fault_points", result.faultPoints);
  std::printf("fault points %d, failed calls %d\n", result.faultPoints, result.failedCalls);
  EXPECT_GT(result.failedCalls, 0);
}

// TEST_F names its class after the suite and the test together, so this test can share the name
// ParameterCacheSave with the attempt it builds.
TEST_F(Faults, ParameterCacheSave) {
  const auto result = Run([] { return std::make_unique<ParameterCacheSave>(); }, false);
  RecordProperty("fault_points", result.faultPoints);
  std::printf("fault points %d, failed calls %d\n", result.faultPoints, result.failedCalls);
  EXPECT_GT(result.failedCalls, 0);
}

// The three diagrams go in with one call, so the loop rejects a file that holds one or two of
// them.
TEST_F(Faults, SteelDiagramsInsert) {
  const auto result = Run([] { return std::make_unique<SteelInsert>(); }, false);
  RecordProperty("fault_points", result.faultPoints);
  std::printf("fault points %d, failed calls %d\n", result.faultPoints, result.failedCalls);
  EXPECT_GT(result.failedCalls, 0);
}

// Besides the file, the loop compares the components' marks and parameter sets, which SetsState
// describes.
TEST_F(Faults, ComponentSave) {
  const auto result = Run([] { return std::make_unique<ComponentSave>(); }, false);
  RecordProperty("fault_points", result.faultPoints);
  std::printf("fault points %d, failed calls %d\n", result.faultPoints, result.failedCalls);
  EXPECT_GT(result.failedCalls, 0) << "no fault reached the write";
}

// A committed save may still lie in the log alone, so the crash copy needs the log beside the
// database file to show it.
TEST_F(Faults, ComponentSaveWithWriteAheadLog) {
  const auto result = Run([] { return std::make_unique<ComponentSave>(); }, true);
  RecordProperty("fault_points", result.faultPoints);
  std::printf("fault points %d, failed calls %d\n", result.faultPoints, result.failedCalls);
  EXPECT_GT(result.failedCalls, 0) << "no fault reached the write";
}

// Diagrams stored without their link match neither the content before nor the content after, and
// so fail the check.
TEST_F(Faults, DiagramPairCopiedWithItsLink) {
  const auto result = Run([] { return std::make_unique<DiagramCopy>(); }, false);
  RecordProperty("fault_points", result.faultPoints);
  std::printf("fault points %d, failed calls %d\n", result.faultPoints, result.failedCalls);
  EXPECT_GT(result.failedCalls, 0);
}

// A link that outlives its diagrams, or a diagram that outlives its link, is a mix the loop
// rejects.
TEST_F(Faults, DiagramPairDeletedWithItsLink) {
  const auto result = Run([] { return std::make_unique<DiagramPairDeleted>(); }, false);
  RecordProperty("fault_points", result.faultPoints);
  std::printf("fault points %d, failed calls %d\n", result.faultPoints, result.failedCalls);
  EXPECT_GT(result.failedCalls, 0);
}

// A fault between two components must leave none of the ten blobs changed, on either floor, once
// failure is reported.
TEST_F(Faults, FloorSettingsAppliedToRebarComponents) {
  const auto result = Run([] { return std::make_unique<RebarSettingsApplied>(); }, false);
  RecordProperty("fault_points", result.faultPoints);
  std::printf("fault points %d, failed calls %d\n", result.faultPoints, result.failedCalls);
  EXPECT_GT(result.failedCalls, 0);
}

// ComponentDelete does not override SetsState, so the loop judges this call by the database alone.
TEST_F(Faults, ComponentDeletedWithItsDependentRows) {
  const auto result = Run([] { return std::make_unique<ComponentDelete>(); }, false);
  RecordProperty("fault_points", result.faultPoints);
  std::printf("fault points %d, failed calls %d\n", result.faultPoints, result.failedCalls);
  EXPECT_GT(result.failedCalls, 0);
  // ComponentDelete has no destructor that releases the manager, so one left by its last attempt
  // is dropped here, before another test uses a different project.
  CVQComponentManager::Release();
}

}  // namespace
