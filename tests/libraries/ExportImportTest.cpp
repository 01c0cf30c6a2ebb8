// Components exported from one project as five storage sets, carried as
// bytes, and imported into another project.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "AccessProject_ComParmsSetTable.h"
#include "AccessProject_ComParmsSet_TotalTable.h"
#include "AccessProject_ComponentsTable.h"
#include "AccessProject_OwnGangjinVectorTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "AccessSysData_GraphMapTable.h"
#include "AccessSysData_VectorGraphTable.h"
#include "AccessSysData_VectorGraph_GraphicsTable.h"
#include "CKT_StorageDataSet.h"
#include "ComponentProject.h"
#include "ComponentsContainer.h"
#include "ConnectManager.h"
#include "ProjectConnectTransaction.h"
#include "PublicLibraryFixture.h"
#include "SinkCapture.h"
#include "VQComponentManager.h"

namespace {

using Kind = CKtDataBase;
using publictest::BytesOf;
using publictest::Hex;
using Bytes = std::vector<BYTE>;

// First diagram id given to the projects in these tests. The second project holds three component
// diagrams from here on but one rebar diagram, so the next free ids differ between the two tables.
constexpr int kFirst = 10000001;

// The protected name rule, for the test.
struct Names : CComponentsContainer {
  // A derived class can reach the protected static function; no container is created.
  static CString Next(CString name) { return ReBuildGjName(name); }
};

// The five sets of an export, packed as a host would carry them.
struct Carried {
  // The order is fixed: components, diagram links, component diagrams, rebar diagrams, own rebar
  // of each component. Export, Import and the tests address the sets by this position.
  std::array<Bytes, 5> sets;
};

// Takes over the set and deletes it on return. The buffer that DataSet2Buffer allocates is the
// caller's as well, and is freed once its bytes are copied.
Bytes PackSet(CKT_StorageDataSet* set) {
  const std::unique_ptr<CKT_StorageDataSet> owned(set);
  BYTE* raw = nullptr;
  long length = 0;
  EXPECT_TRUE(owned->DataSet2Buffer(raw, length));
  const std::unique_ptr<BYTE[]> bytes(raw);
  return Bytes(raw, raw + length);
}

// Builds a new set from the bytes alone, so nothing can pass from one project to the other except
// through them.
std::unique_ptr<CKT_StorageDataSet> Unpack(const Bytes& bytes) {
  auto set = std::make_unique<CKT_StorageDataSet>();
  EXPECT_TRUE(set->Buffer2DataSet(bytes.data(), static_cast<long>(bytes.size()), 0));
  return set;
}

// Sets up the project to export from. A test exports first and then calls SecondProject, because
// that call closes the first project.
class ExportImport : public publictest::PublicLibraryFixture {
 protected:
  void SetUp() override {
    PublicLibraryFixture::SetUp();
    Defaults();
    // KZ1 and KZ2 share one project diagram pair; KZ3 has a library
    // diagram; KZ4's project diagram is missing.
    Component(102, L"KZ1", 1, 301,
              {{0, L"VectorID", L"10000001"}, {0, L"VectorID_Gj", L"10000001"}, {0, L"b", L"500"}});
    Component(103, L"KZ2", 1, 301, {{0, L"VectorID", L"10000001"}, {0, L"VectorID_Gj", L"10000001"}});
    Component(104, L"KZ3", 1, 301, {{0, L"VectorID", L"80905"}, {0, L"VectorID_Gj", L"80951"}});
    Component(105, L"KZ4", 1, 301, {{0, L"VectorID", L"10000009"}, {0, L"VectorID_Gj", L"10000009"}});
    // Gives every component a remark to follow through the import, and leaves two columns NULL so
    // that an export with absent data is covered too.
    Execute(Kind::DB_Project, L"update components set bz='remark', qddedata=NULL, vectorparms=NULL");
    // Kept in a member because the second project's diagrams use the same bytes and a test
    // compares the imported copy with them.
    model_ = testsupport::ComponentProject::ModelArchive(L"L", L"W", L"H", L"");
    AddComponentDiagram(Kind::DB_Project, kFirst, 301, L"柱", BytesOf("vq drawing"), model_, L"note");
    AddRebarDiagram(Kind::DB_Project, kFirst, 301, L"柱筋", BytesOf("gj drawing"), BytesOf("own rebar"));
    AddLink(Kind::DB_Project, 1, kFirst, kFirst);
    // Only KZ1 gets rebar bytes of its own; the others test the empty case.
    Execute(Kind::DB_Project, L"insert into ownganjinvector values(102, X'AABB')");
  }

  void Defaults() {
    Globals({{1, L"TQD", L"C20"}});
    // The last number is the attribute type that later reads must pass: 2 for VectorID and b, 3
    // for VectorID_Gj. The default b of 400 differs from every value stored for a component, so
    // falling back to it would be noticed.
    TypeRows({{10, 301, L"VectorID", L"0", 2}, {11, 301, L"VectorID_Gj", L"0", 3}, {12, 301, L"b", L"400", 2}});
  }

  // The export fills five pointers with new sets in the order of Carried. PackSet then deletes
  // each one, so only bytes leave this function.
  Carried Export(std::vector<UINT> ids) {
    CUIntArray list;
    for (UINT id : ids) list.Add(id);
    std::array<CKT_StorageDataSet*, 5> sets{};
    EXPECT_EQ(CComponentsContainer().GetComponentInfoDataSetArr(list, sets[0], sets[1], sets[2], sets[3], sets[4]), 1);
    Carried carried;
    for (std::size_t i = 0; i < sets.size(); ++i) carried.sets[i] = PackSet(sets[i]);
    return carried;
  }

  // Closes the first project and opens a second one on the same system
  // database, holding KZ1 and KZ1_1 on floor 1 and a few diagrams.
  void SecondProject() {
    // The manager goes before the connection, so no record of the first project is left to answer
    // for an id of the second.
    CVQComponentManager::Release();
    ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_Project));
    second_ = ConnectNew(Kind::DB_Project, L"second.db");
    CreateTable<CProject_ComParmsSet_TotalTable>(Kind::DB_Project);
    CreateTable<CProject_ComParmsSetTable>(Kind::DB_Project);
    CreateTable<CProject_ProjectInfoTable>(Kind::DB_Project);
    CreateTable<CProject_ComponentsTable>(Kind::DB_Project);
    CreateTable<CProject_OwnGangjinVectorTable>(Kind::DB_Project);
    CreateTable<CSysVectorGraphTable>(Kind::DB_Project);
    CreateTable<CSysVectorGraph_GraphicsTable>(Kind::DB_Project);
    CreateTable<CSysGraphMapTable>(Kind::DB_Project);
    // Ids 300 and 301 are taken, so the next inserted component gets 302. Both names also block
    // the first two candidates for an imported KZ1.
    Component(300, L"KZ1", 1, 301, {{0, L"b", L"450"}});
    Component(301, L"KZ1_1", 1, 301, {});
    // Occupies 10000001 to 10000003, so an imported diagram becomes 10000004. Its rebar partner
    // becomes 10000002, as one rebar diagram is present. The unequal numbers expose any mix-up of
    // the two series.
    for (int id = kFirst; id < kFirst + 3; ++id) {
      AddComponentDiagram(Kind::DB_Project, id, 301, L"present", BytesOf("d"), model_, L"");
    }
    AddRebarDiagram(Kind::DB_Project, kFirst, 301, L"present", BytesOf("g"), BytesOf(""));
    // Names are compared on the current floor, so this decides which components count as already
    // present.
    CVQComponentManager::Instance()->SetCurFloorID(1);
  }

  // Unpacks the bytes afresh at each call, so the same export can be imported several times. The
  // sets stay owned here and live until the import returns.
  int Import(const Carried& carried, int mode, CUIntArray& oldIds, CUIntArray& newIds) {
    std::array<std::unique_ptr<CKT_StorageDataSet>, 5> sets;
    for (std::size_t i = 0; i < sets.size(); ++i) sets[i] = Unpack(carried.sets[i]);
    return CComponentsContainer().AppendComponentInfoDataSetArr(sets[0].get(), sets[1].get(), sets[2].get(),
                                                                sets[3].get(), sets[4].get(), oldIds, newIds, mode);
  }

  // Asks the file of the second project directly and so shows what is stored, not what the manager
  // holds in memory.
  std::string Second(const std::string& sql) const { return testsupport::RawScalar(second_, sql); }
  // The return code is dropped, so a failed read shows only in the text that comes back.
  static CString Attribute(int id, int type, const wchar_t* name) {
    CString value;
    CComponentsContainer::GetComAttribute_NotTrans(id, type, name, value);
    return value;
  }

  Bytes model_;
  CString second_;
};

// KZ1 and KZ2 name the same diagram pair, which travels once. The library diagrams of KZ3 are not
// carried, and KZ4 contributes nothing because its diagram does not exist. Id 999 has no component
// at all.
TEST_F(ExportImport, ASharedDiagramIsExportedOnceAndAMissingOneLinksNothing) {
  const Carried carried = Export({102, 103, 104, 105, 999});
  const auto components = Unpack(carried.sets[0]);
  const auto links = Unpack(carried.sets[1]);
  const auto graphs = Unpack(carried.sets[2]);
  const auto rebars = Unpack(carried.sets[3]);
  const auto own = Unpack(carried.sets[4]);
  EXPECT_EQ(components->GetRowCount(), 4) << "an id without a row is skipped";
  EXPECT_EQ(components->GetAsString(L"comname", 4), L"KZ4");
  ASSERT_EQ(links->GetRowCount(), 1);
  EXPECT_EQ(links->GetAsString(L"id", 1), L"1");
  EXPECT_EQ(links->GetAsString(L"vectorindex", 1), L"10000001");
  EXPECT_EQ(links->GetAsString(L"graphicsvectorindex", 1), L"10000001");
  EXPECT_EQ(graphs->GetRowCount(), 1);
  EXPECT_EQ(rebars->GetRowCount(), 1);
  ASSERT_EQ(own->GetRowCount(), 4) << "one per exported component, empty when it has none";
  BYTE* raw = nullptr;
  long length = 0;
  own->GetBlob(L"ganjinvectorgraph", 1, raw, length);
  EXPECT_EQ(Hex(publictest::Take(raw, length)), "AABB");
  own->GetBlob(L"ganjinvectorgraph", 2, raw, length);
  EXPECT_EQ(length, 0);
  // Deleting null is allowed, so an empty blob may come back with or without a buffer.
  delete[] raw;
}

TEST_F(ExportImport, ImportedUnderNewNamesWithRenumberedDiagramsNothingLostOrDoubled) {
  const Carried carried = Export({102, 103, 104, 105});
  SecondProject();
  CUIntArray oldIds, newIds;
  ASSERT_EQ(Import(carried, 0, oldIds, newIds), 1);
  ASSERT_EQ(newIds.GetSize(), 4);
  // The two id lists run in parallel: position i names the same component before and after the
  // import.
  EXPECT_EQ(oldIds[0], 102u);
  EXPECT_EQ(oldIds[3], 105u);
  const int kz1 = static_cast<int>(newIds[0]);
  const int kz2 = static_cast<int>(newIds[1]);
  EXPECT_EQ(kz1, 302);
  // KZ1 and KZ1_1 are taken in the second project, so the imported KZ1 becomes KZ1_2. The other
  // names are free and stay.
  EXPECT_EQ(Second("select group_concat(comname, ',') from (select comname from components order by id)"),
            "KZ1,KZ1_1,KZ1_2,KZ2,KZ3,KZ4");
  EXPECT_EQ(Second("select bz from components where id=302"), "remark");

  // One copy of the shared pair, under the second project's next ids, with
  // its own rebar bytes and one link.
  EXPECT_EQ(Second("select count(*) from vectorgraph"), "4");
  EXPECT_EQ(Second("select vectorgraphname||'|'||bz||'|'||vectorgraph from vectorgraph where id=10000004"),
            "柱|note|vq drawing");
  EXPECT_EQ(Second("select hex(vectorinfo) from vectorgraph where id=10000004"), Hex(model_));
  EXPECT_EQ(Second("select count(*) from vectorgraphgraphics"), "2");
  EXPECT_EQ(Second("select vectorgraph||'|'||gangjinvector from vectorgraphgraphics where id=10000002"),
            "gj drawing|own rebar");
  // The link is rewritten with both new numbers; its old form was 10000001 to 10000001.
  EXPECT_EQ(Second("select group_concat(vectorindex||'>'||graphicsvectorindex) from graphmap"), "10000004>10000002");
  // The rebar bytes follow their component from id 102 to 302.
  EXPECT_EQ(Second("select id||'|'||hex(ganjinvectorgraph) from ownganjinvector"), "302|AABB");

  // Both sharing components name the copy; the library ids and the id of
  // the missing diagram stay.
  for (int id : {kz1, kz2}) {
    EXPECT_EQ(Attribute(id, 2, L"VectorID"), L"10000004") << id;
    EXPECT_EQ(Attribute(id, 3, L"VectorID_Gj"), L"10000002") << id;
  }
  // A library id means the same in every project, so it must not be renumbered.
  EXPECT_EQ(Attribute(static_cast<int>(newIds[2]), 2, L"VectorID"), L"80905");
  EXPECT_EQ(Attribute(static_cast<int>(newIds[3]), 2, L"VectorID"), L"10000009");
  EXPECT_EQ(Attribute(kz1, 2, L"b"), L"500");
  // Saving and then dropping the manager forces the next read to come from the database. Before
  // this point the new id could have been correct in memory only.
  ASSERT_EQ(CVQComponentManager::Instance()->SaveProject(), 1);
  CVQComponentManager::Release();
  EXPECT_EQ(Attribute(kz2, 2, L"VectorID"), L"10000004") << "stored once the project is saved";
}

// Mode 1 overwrites a component of the same name and keeps its id. The risk lies in the record the
// manager already holds: if it survived, the next save would write its values over the imported
// ones.
TEST_F(ExportImport, ModeOneCopiesOntoTheComponentOfTheNameAndItsCachedRecordGoes) {
  const Carried carried = Export({102});
  SecondProject();
  // The second project's KZ1 is held by the manager, with an edit of its own.
  ASSERT_EQ(CComponentsContainer::SetComAttribute(300, L"b", L"999"), 1);
  CUIntArray oldIds, newIds;
  ASSERT_EQ(Import(carried, 1, oldIds, newIds), 1);
  ASSERT_EQ(newIds.GetSize(), 1);
  EXPECT_EQ(newIds[0], 300u) << "the existing component keeps its id";
  EXPECT_EQ(Attribute(300, 2, L"b"), L"500");
  ASSERT_EQ(CVQComponentManager::Instance()->SaveProject(), 1);
  CVQComponentManager::Release();
  EXPECT_EQ(Attribute(300, 2, L"b"), L"500") << "no stale record wrote its old values back";
  EXPECT_EQ(Attribute(300, 2, L"VectorID"), L"10000004");
  // Nothing was inserted: the count is still the two components made by SecondProject.
  EXPECT_EQ(Second("select count(*) from components"), "2");
}

// KZ1 is found and reported as 300. KZ2 is not on the floor, so a row is created to have an id to
// report. No attributes or diagrams are copied.
TEST_F(ExportImport, ModeTwoOnlyReportsTheIds) {
  const Carried carried = Export({102, 103});
  SecondProject();
  CUIntArray oldIds, newIds;
  ASSERT_EQ(Import(carried, 2, oldIds, newIds), 1);
  ASSERT_EQ(newIds.GetSize(), 2);
  EXPECT_EQ(newIds[0], 300u);
  EXPECT_EQ(newIds[1], 302u) << "KZ2 is inserted, empty";
  EXPECT_EQ(Second("select count(*) from vectorgraph"), "3");
  EXPECT_EQ(Second("select comparms is null from components where id=302"), "1");
  EXPECT_EQ(Attribute(300, 2, L"b"), L"450");
}

TEST_F(ExportImport, SetsThatDoNotReadOrAFailingWriteChangeNothing) {
  const Carried carried = Export({102, 103});
  SecondProject();
  testsupport::SinkCapture sinks;
  // Copies the export, replaces one blob in the first row of one set and packs it again. The outer
  // set therefore still unpacks, and the damage shows only when the import reads the blob inside.
  // PackSet deletes its argument, hence release().
  const auto tamper = [&](std::size_t set, const wchar_t* field, const Bytes& bytes) {
    Carried bad = carried;
    auto unpacked = Unpack(bad.sets[set]);
    unpacked->SetBlob(field, 1, bytes.data(), static_cast<long>(bytes.size()));
    bad.sets[set] = PackSet(unpacked.release());
    return bad;
  };
  const Carried cases[] = {tamper(0, L"comparms", {0x4B, 0x54, 0x44, 0x53, 9}), tamper(0, L"vectorparms", {1, 2, 3}),
                           tamper(2, L"vectorinfo", {1, 0, 0, 0, 0xFF})};
  for (const Carried& bad : cases) {
    CUIntArray oldIds, newIds;
    EXPECT_EQ(Import(bad, 0, oldIds, newIds), 0);
    // The id list stays empty, so a caller cannot act on components that were never kept.
    EXPECT_EQ(newIds.GetSize(), 0);
  }
  // A set of another layout.
  Carried wrong = carried;
  // Puts the own rebar set where the links belong: a readable set with the wrong fields.
  wrong.sets[1] = wrong.sets[4];
  CUIntArray oldIds, newIds;
  EXPECT_EQ(Import(wrong, 0, oldIds, newIds), 0);

  // The diagram link cannot be written: the components go too.
  Execute(Kind::DB_Project, L"drop table graphmap");
  EXPECT_EQ(Import(carried, 0, oldIds, newIds), 0);
  EXPECT_EQ(newIds.GetSize(), 0);
  // The counts are those SecondProject left behind: two components, three diagrams and no own
  // rebar.
  EXPECT_EQ(Second("select count(*) from components"), "2");
  EXPECT_EQ(Second("select count(*) from vectorgraph"), "3");
  EXPECT_EQ(Second("select count(*) from ownganjinvector"), "0");
  EXPECT_EQ(CVQComponentManager::Instance()->GetComponentInfo(302), nullptr) << "no record of a rolled-back row";
}

TEST_F(ExportImport, NamesAlreadyOnTheFloor) {
  const Carried carried = Export({102, 104});
  SecondProject();
  const auto components = Unpack(carried.sets[0]);
  CStringArray same;
  // Starts at 0 and is set when at least one name is not on the floor yet. Here that is KZ3, while
  // KZ1 is reported as the same.
  int hasNew = 0;
  ASSERT_EQ(CComponentsContainer().GetSameComNameAry_Kgj(components.get(), same, hasNew), 1);
  ASSERT_EQ(same.GetSize(), 1);
  EXPECT_EQ(same[0], L"KZ1");
  EXPECT_EQ(hasNew, 1);
  CVQComponentManager::Instance()->SetCurFloorID(2);
  // Cleared by hand so that the check sees only what the second call reports.
  same.RemoveAll();
  hasNew = 0;
  CComponentsContainer().GetSameComNameAry_Kgj(components.get(), same, hasNew);
  EXPECT_EQ(same.GetSize(), 0) << "another floor";
}

// When only digits follow the underscore, the number goes up by one; otherwise "_1" is appended.
// "KZ_" counts as zero and gives KZ_1, and the zeros in front are lost, so KZ_007 gives KZ_8. The
// carry can lengthen the number, as twenty nines show.
TEST(ExportNames, TheNextCandidateName) {
  const struct {
    const wchar_t* name;
    const wchar_t* next;
  } cases[] = {{L"KZ1", L"KZ1_1"}, {L"KZ1_1", L"KZ1_2"}, {L"KZ_", L"KZ_1"},  {L"KZ_9", L"KZ_10"},
               {L"123", L"123_1"}, {L"", L"_1"},         {L"a_b", L"a_b_1"}, {L"KZ_2147483647", L"KZ_2147483648"},
               // Counting on never overflows, however long the number.
               {L"KZ_9223372036854775807", L"KZ_9223372036854775808"},
               {L"KZ_99999999999999999999", L"KZ_100000000000000000000"},
               {L"KZ_007", L"KZ_8"}};
  for (const auto& c : cases) EXPECT_EQ(Names::Next(c.name), c.next) << CString(c.name).ToUtf8();
}

// A host's own scope around the import decides: rolled back, the records
// built from the imported rows go with them, so the ids handed out again
// start clean.
TEST_F(ExportImport, AnImportRolledBackByTheCallersScopeLeavesNoRecord) {
  const Carried carried = Export({102});
  SecondProject();
  CVQComponentManager* manager = CVQComponentManager::Instance();
  {
    // The import runs inside this outer scope, so its own success is not final.
    CProjectConnectTransaction host;
    CUIntArray oldIds, newIds;
    ASSERT_EQ(Import(carried, 0, oldIds, newIds), 1);
    ASSERT_EQ(newIds.GetSize(), 1);
    ASSERT_EQ(newIds[0], 302u);
    EXPECT_NE(manager->GetComponentInfo(302), nullptr) << "held while the scope is open";
    // Marks the scope as failed, and leaving the block then rolls everything back, the finished
    // import included.
    host.SetFailed();
  }
  EXPECT_EQ(Second("select count(*) from components"), "2");
  EXPECT_EQ(manager->GetComponentInfo(302), nullptr);

  int id = 0;
  // The rollback freed id 302, so an unrelated component now receives it. This is the situation in
  // which a leftover record would do harm.
  ASSERT_EQ(CAccessProject_ComponentsTable().InsertGJ(301, 1, L"KZ9", id), 1);
  ASSERT_EQ(id, 302);
  // Would write any record still held for 302 into the new row, which must remain without
  // parameters.
  ASSERT_EQ(manager->SaveProject(), 1);
  EXPECT_EQ(Second("select comparms is null from components where id=302"), "1")
      << "nothing of the rolled-back import is saved over the new component";

  {
    CProjectConnectTransaction host;
    CUIntArray oldIds, newIds;
    ASSERT_EQ(Import(carried, 0, oldIds, newIds), 1);
    // End commits, so the same import now lasts beyond the block.
    EXPECT_TRUE(host.End());
  }
  // The id is 303 this time because KZ9 has taken 302.
  EXPECT_EQ(Attribute(303, 2, L"b"), L"500") << "committed: the import stands";
}

}  // namespace
