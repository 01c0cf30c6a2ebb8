// The library-side writes under a failing disk: a project component copied
// into the public component library, and exported components imported into a
// project.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AccessProject_ComponentsTable.h"
#include "AccessProject_OwnGangjinVectorTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "AccessPublicGj_Component_QDDETable.h"
#include "AccessPublicGj_ComponentsTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "AccessSysData_GraphMapTable.h"
#include "AccessSysData_VectorGraphTable.h"
#include "AccessSysData_VectorGraph_GraphicsTable.h"
#include "ComponentProject.h"
#include "ComponentsContainer.h"
#include "ConnectManager.h"
#include "FaultLoop.h"
#include "KtSpecialDataSetOpr.h"
#include "ProjectFixture.h"
#include "TempFolder.h"
#include "VQComponentManager.h"

namespace {

using faults::Attempt;
using faults::FaultLoop;
using Kind = CKtDataBase;

CConnect_sqlite* Connection(Kind::DataBaseName kind) { return CConnectManager::Instance()->GetConnectCtrl(kind); }

// InitFieldStr fills in the table name and columns, so it has to run before the create statement
// is made from the schema.
template <typename Schema>
void Create(Kind::DataBaseName kind) {
  Schema schema;
  schema.InitFieldStr();
  ASSERT_TRUE(Connection(kind)->DoCreateSQLTable(&schema));
}

void Run(Kind::DataBaseName kind, const std::wstring& sql) {
  ASSERT_TRUE(Connection(kind)->ExecuteSQL(CString(sql.c_str()))) << CString(sql.c_str()).ToUtf8();
}

// A parameter row of the system tables (17 columns).
std::wstring ParameterRow(int id, int comtype, const std::wstring& name, const std::wstring& value, int parmtype) {
  const std::wstring n = std::to_wstring(id);
  return L"(" + n + L",-1,0," + std::to_wstring(parmtype) + L"," + std::to_wstring(comtype) + L",0,''," + L"'" + name +
         L"','" + value + L"',0,'','',0,0,0," + n + L",0)";
}

// The system defaults of type 301 with its two diagram ids, on a new system
// database in the folder; the manager is built on them afresh.
void SystemDefaults(const testsupport::TempFolder& folder) {
  // Released before the system database changes, so that the next Instance() cannot answer from
  // defaults read out of an earlier folder.
  CVQComponentManager::Release();
  const CString system = folder.File(L"sysdata.db");
  testsupport::CreateEmptyDatabase(system);
  ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(Kind::DB_SysData, system));
  Create<CSysComParamsSet_TotalTable>(Kind::DB_SysData);
  Create<CSysComParamsSetTable>(Kind::DB_SysData);
  // The general defaults row carries type -1, unlike the three rows below, which belong to type
  // 301.
  Run(Kind::DB_SysData, L"insert into comparmsset_total values" + ParameterRow(1, -1, L"TQD", L"C20", 1));
  // The two diagram ids default to 0; a component with diagrams overrides them in its own packed
  // parameters.
  Run(Kind::DB_SysData, L"insert into comparmsset values" + ParameterRow(10, 301, L"VectorID", L"0", 2) + L"," +
                            ParameterRow(11, 301, L"VectorID_Gj", L"0", 3) + L"," +
                            ParameterRow(12, 301, L"b", L"400", 2));
  for (auto kind : {Kind::DB_Project}) {
    Create<CProject_ProjectInfoTable>(kind);
    Create<CProject_ComponentsTable>(kind);
    Create<CProject_OwnGangjinVectorTable>(kind);
    // The diagram tables of a project are created from the system schema classes, and PublicCopy
    // uses the same classes for the public library, so the layouts agree on both sides of a copy.
    Create<CSysVectorGraphTable>(kind);
    Create<CSysVectorGraph_GraphicsTable>(kind);
    Create<CSysGraphMapTable>(kind);
  }
}

void StoreParameters(Kind::DataBaseName kind, int id, const std::vector<testsupport::StoredValue>& values) {
  // Parameters are stored as one packed blob, which is why they are bound to a statement instead
  // of being written into the SQL text. The buffer stays alive until Update has run.
  const std::vector<BYTE> bytes = testsupport::PackedValues(values);
  CKTSQLTableCtrl* raw = nullptr;
  ASSERT_TRUE(Connection(kind)->GetSQLTableCtrl(L"update components set comparms=? where id=?", raw));
  // The cursor comes back as a raw pointer that the caller owns; wrapping it at once frees it even
  // when the assertion below returns early.
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  cursor->BindAsBlob(1, bytes.data(), static_cast<int>(bytes.size()));
  cursor->BindAsInterger(2, id);
  ASSERT_TRUE(cursor->Update());
}

// Component 102 with a project diagram pair and an own rebar vector, copied
// into a public library that holds one component already.
class PublicCopy : public Attempt {
 public:
  // The destructor body runs before the members are destroyed, so the manager is gone before
  // folder_ and the databases in it.
  ~PublicCopy() override { CVQComponentManager::Release(); }
  void Prepare() override {
    // This also creates the project tables that the inserts below need, so it has to come first.
    SystemDefaults(folder_);
    Run(Kind::DB_Project, L"insert into projectinfo(id, parmname, parmvalue) values(1, 'QDName', 'qd')");
    Run(Kind::DB_Project,
        L"insert into components(id, comname, floorid, comtype, volume, showid, bz, qddedata) "
        L"values(102, 'KZ1', 1, 301, 1, 102, 'remark', X'0102')");
    // Both ids must equal the vectorindex of the rows inserted next: VectorID leads to vectorgraph
    // and VectorID_Gj to vectorgraphgraphics, here both under 10000001.
    StoreParameters(Kind::DB_Project, 102, {{0, L"VectorID", L"10000001"}, {0, L"VectorID_Gj", L"10000001"}});
    Run(Kind::DB_Project, L"insert into vectorgraph values(10000001, 301, 10000001, 'vq', X'01', X'', '')");
    Run(Kind::DB_Project, L"insert into vectorgraphgraphics values(10000001, 301, 10000001, 'gj', X'02', X'')");
    Run(Kind::DB_Project, L"insert into ownganjinvector values(102, X'AABB')");

    // The path is kept in a member because WrittenFile has to name this file after Prepare has
    // returned.
    public_ = folder_.path() / "public.db";
    testsupport::CreateEmptyDatabase(CString(public_.wstring().c_str()));
    ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(Kind::DB_PublicGj, CString(public_.wstring().c_str())));
    Create<CProject_ComponentsTable>(Kind::DB_PublicGj);
    Create<CProject_OwnGangjinVectorTable>(Kind::DB_PublicGj);
    Create<CPublic_Component_QDDETable>(Kind::DB_PublicGj);
    Create<CSysVectorGraphTable>(Kind::DB_PublicGj);
    Create<CSysVectorGraph_GraphicsTable>(Kind::DB_PublicGj);
    Create<CSysGraphMapTable>(Kind::DB_PublicGj);
    // The row already present takes id 1, so the copied component must get a number of its own
    // rather than keep 102 or start at 1.
    Run(Kind::DB_PublicGj, L"insert into components(id, comname, floorid, comtype) values(1, 'other', -1000, 301)");
    // The component's parameters are held before the call.
    NDataModelDataSet* view = nullptr;
    // This comes after the parameters and diagrams are stored, because the manager reads the
    // component at this point.
    ASSERT_EQ(CVQComponentManager::Instance()->GetComParmDataSet(102, view), 1);
    // The returned view belongs to the caller and is not needed; the call was made for its effect
    // on the manager.
    delete view;
  }
  bool Call() override {
    int id = 0;
    // Success needs both the return value 1 and the id 2, the next after the existing component 1.
    // A call that reports success under another id counts as failed.
    return CAccessPublicGj_ComponentsTable().Insert(102, L"public", id) == 1 && id == 2;
  }
  // The call writes to the public library and not to the project, so the file is named here;
  // Import has no such override because its target is the project itself.
  std::filesystem::path WrittenFile() const override { return public_; }

 private:
  testsupport::TempFolder folder_;
  std::filesystem::path public_;
};

// Two exported components sharing a diagram pair, imported onto floor 1 of a
// project that holds one of their names already.
class Import : public Attempt {
 public:
  // As in PublicCopy, the manager must go before the folder that holds its databases.
  ~Import() override { CVQComponentManager::Release(); }
  void Prepare() override {
    SystemDefaults(folder_);
    // Component 300 sets up two conditions at once: its name KZ1 clashes with the first import,
    // and its id makes 301 the next free one.
    Run(Kind::DB_Project,
        L"insert into components(id, comname, floorid, comtype, volume, showid) "
        L"values(300, 'KZ1', 1, 301, 1, 300)");
    // A diagram numbered 10000001 is already present for type 301, so the import adds to a table
    // that is not empty.
    Run(Kind::DB_Project, L"insert into vectorgraph values(10000001, 301, 10000001, 'present', X'01', X'', '')");
    // The imported rows carry no floor id and Call passes none, so the manager's current floor is
    // what places them on floor 1.
    CVQComponentManager::Instance()->SetCurFloorID(1);

    components_.reset(Empty<CProject_ComponentsTable>());
    links_.reset(Empty<CSysGraphMapTable>());
    graphs_.reset(Empty<CSysVectorGraphTable>());
    rebars_.reset(Empty<CSysVectorGraph_GraphicsTable>());
    own_.reset(Empty<CProject_OwnGangjinVectorTable>());
    // One packed blob serves both components, which is how they come to share the diagram pair
    // 10000005 and 10000007. These numbers recur in the link, graph and rebar rows below and must
    // be changed together.
    const std::vector<BYTE> parms =
        testsupport::PackedValues({{0, L"VectorID", L"10000005"}, {0, L"VectorID_Gj", L"10000007"}});
    // Both components get an own rebar row under their old id, so the import has to carry those
    // rows over to the new ids.
    for (int id : {102, 103}) {
      const int row = components_->InsertRow(0);
      components_->SetAsInteger(L"id", row, id);
      components_->SetAsString(L"comname", row, id == 102 ? L"KZ1" : L"KZ2");
      components_->SetAsInteger(L"comtype", row, 301);
      components_->SetBlob(L"comparms", row, parms.data(), static_cast<long>(parms.size()));
      const int own = own_->InsertRow(0);
      own_->SetAsInteger(L"id", own, id);
      own_->SetBlob(L"ganjinvectorgraph", own, "own", 3);
    }
    // InsertRow returns the new row's number. The set was empty, so that number is 1, and the next
    // line can address the same link row directly.
    links_->SetAsString(L"vectorindex", links_->InsertRow(0), L"10000005");
    links_->SetAsString(L"graphicsvectorindex", 1, L"10000007");
    const int graph = graphs_->InsertRow(0);
    graphs_->SetAsInteger(L"comtype", graph, 301);
    graphs_->SetAsInteger(L"vectorindex", graph, 10000005);
    graphs_->SetBlob(L"vectorgraph", graph, "vq", 2);
    const int rebar = rebars_->InsertRow(0);
    rebars_->SetAsInteger(L"comtype", rebar, 301);
    // The rebar graphic uses the second number of the pair, matching VectorID_Gj; 10000005 belongs
    // to the graph row above.
    rebars_->SetAsInteger(L"vectorindex", rebar, 10000007);
    rebars_->SetBlob(L"vectorgraph", rebar, "gj", 2);
    rebars_->SetBlob(L"gangjinvector", rebar, "rebar", 5);
  }
  bool Call() override {
    CUIntArray oldIds, newIds;
    // The data sets are lent, not given away: the unique_ptrs keep them. Two new ids must come
    // back, the first being 301, one above the existing component 300; the old ids 102 and 103 are
    // not expected to survive.
    return CComponentsContainer().AppendComponentInfoDataSetArr(components_.get(), links_.get(), graphs_.get(),
                                                                rebars_.get(), own_.get(), oldIds, newIds, 0) == 1 &&
           newIds.GetSize() == 2 && newIds[0] == 301;
  }

 private:
  template <typename Schema>
  static CKT_StorageDataSet* Empty() {
    Schema schema;
    schema.InitFieldStr();
    return CKtSpecialDataSetOpr::RowsCopy(&schema);
  }
  testsupport::TempFolder folder_;
  std::unique_ptr<CKT_StorageDataSet> components_, links_, graphs_, rebars_, own_;
};

class LibraryFaults : public FaultLoop {};

TEST_F(LibraryFaults, AComponentCopiedIntoThePublicLibrary) {
  // The lambda builds a new attempt on each call, so each one has its own temporary folder and
  // databases. The false leaves the write-ahead log off.
  const auto result = Run([] { return std::make_unique<PublicCopy>(); }, false);
  RecordProperty("fault_points", result.faultPoints);
  std::printf("fault points %d, failed calls %d\n", result.faultPoints, result.failedCalls);
  EXPECT_GT(result.failedCalls, 0) << "no fault reached the write";
}

TEST_F(LibraryFaults, ComponentsImportedWithTheirDiagrams) {
  const auto result = Run([] { return std::make_unique<Import>(); }, false);
  RecordProperty("fault_points", result.faultPoints);
  std::printf("fault points %d, failed calls %d\n", result.faultPoints, result.failedCalls);
  // The printed counts only inform; this check keeps the test from passing when no injected fault
  // affected the import.
  EXPECT_GT(result.failedCalls, 0) << "no fault reached the write";
}

}  // namespace
