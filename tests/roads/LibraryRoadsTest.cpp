// The roads between a project and the outside: a component copied into the
// public component library and taken back into a project, and components
// exported as packed sets and imported, into the same project and into
// another one. Every step is checked in the tables of both databases.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AccessPublicGj_Component_QDDETable.h"
#include "AccessPublicGj_ComponentsTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "CKT_StorageDataSet.h"
#include "Project_ManageVectorGraph.h"
#include "Project_ParmValueTable.h"
#include "Project_VectorParmsTable.h"
#include "RoadsFixture.h"

namespace roads {
namespace {

using Parm = CSysComParamsSetTable::CFieldInfo;

// Each test here starts with columns 102 and 103 on floor 1 and beam 104 on floor 3 already saved.
// The ids written as plain numbers in the tests rest on that start. The public library is not made
// here, so a test that needs it creates it first.
class LibraryRoads : public Roads {
 protected:
  // The base has to run first, since AddAndSave writes into the project it creates. A fatal
  // assertion leaves only the helper it stands in, so each call is wrapped to stop the set-up as
  // well.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Roads::SetUp());
    ASSERT_NO_FATAL_FAILURE(AddAndSave());
  }
  std::vector<Row> PublicRows(const std::string& sql) const { return Query(project_.PublicDb(), sql); }
  std::string PublicOne(const std::string& sql) const { return Scalar(project_.PublicDb(), sql); }
};

// The component's cached values set from a stored parameter set, as a host
// takes a library component over.
bool TakeValues(int comId, const CProject_ParmValueTable& stored) {
  // The values are laid into a view and reach the manager only when the view is handed back. The
  // tables get them at the next SaveProject.
  std::unique_ptr<NDataModelDataSet> view = ViewOf(comId);
  if (!view) return false;
  using F = CProject_ParmValueTable::CFieldInfo;
  // Rows count from 1 up to and including GetRowCount. VectorID and VectorID_Gj are copied like
  // the rest, so the component then names the library's diagram pair until the caller sets the
  // project's own ids.
  for (int row = 1; row <= stored.GetRowCount(); ++row)
    CComponentsContainer::SetParmValue(view.get(), stored.GetAsString(F::ParmName_Index, row),
                                       stored.GetAsString(F::ParmValue_Index, row));
  return Manager().SetComParmDataSet(comId, view.get()) == 1;
}

// Column kz1_ changes three times on this road: b is 400 as saved, 450 for the first copy and 480
// for the second, so each check tells which state a copy was made from. The last part deletes the
// library component and looks for leftovers.
TEST_F(LibraryRoads, AComponentGoesToThePublicLibraryAndBack) {
  ASSERT_NO_FATAL_FAILURE(project_.CreatePublicLibrary());
  ASSERT_TRUE(AddOwnRowsOf(kz1_));
  // The copy takes the values the manager holds, saved or not.
  ASSERT_EQ(CComponentsContainer::SetComAttribute(kz1_, L"b", L"450"), 1);

  CAccessPublicGj_ComponentsTable library;
  int first = 0;
  int second = 0;
  // kz2_ goes in first on purpose: the copy of kz1_ then gets library id 2 and diagram 10000002,
  // while its project diagram is 10000001. An id carried over without translation would show in
  // the checks below.
  ASSERT_EQ(library.Insert(kz2_, L"公共柱B", first), 1);
  ASSERT_EQ(library.Insert(kz1_, L"公共柱", second), 1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(PublicRows("select id, comname, floorid, comtype, volume, showid, editmode from components where id = 2"),
            (std::vector<Row>{{"2", "公共柱", "-1000", "301", "1", "2", "0"}}));
  // Each copy takes a diagram pair of its own, with its link.
  EXPECT_EQ(PublicRows("select vectorindex from vectorgraph order by vectorindex"),
            (std::vector<Row>{{"10000001"}, {"10000002"}}));
  EXPECT_EQ(PublicRows("select vectorindex, graphicsvectorindex from graphmap order by id"),
            (std::vector<Row>{{"10000001", "10000001"}, {"10000002", "10000002"}}));
  // In the project both columns share pair 10000001, so the library's second pair must hold the
  // same model bytes under another number.
  EXPECT_EQ(Blob(project_.PublicDb(), "select vectorinfo from vectorgraph where vectorindex = 10000002"),
            Blob(project_.ProjectDb(), "select vectorinfo from vectorgraph where vectorindex = 10000001"));
  const Bytes stored = Blob(project_.PublicDb(), "select comparms from components where id = 2");
  EXPECT_EQ(StoredValueOf(stored, "b"), "450");
  EXPECT_EQ(StoredValueOf(stored, "VectorID"), "10000002");
  EXPECT_EQ(StoredValueOf(stored, "VectorID_Gj"), "10000002");
  // This holds only while nothing has saved the project since b was set to 450; a SaveProject
  // above would make the stored value 450 too.
  EXPECT_EQ(StoredValueOf(ComParms(kz1_), "b"), "400") << "the project's component is not changed";
  EXPECT_EQ(Blob(project_.PublicDb(), "select vectorparms from components where id = 2"),
            ComponentBlob(project_.ProjectDb(), kz1_, "vectorparms"));
  // Project id 102 is kz1_, whose drawing AddOwnRowsOf wrote at the start.
  EXPECT_EQ(Blob(project_.PublicDb(), "select ganjinvectorgraph from ownganjinvector where id = 2"),
            Blob(project_.ProjectDb(), "select ganjinvectorgraph from ownganjinvector where id = 102"));
  EXPECT_EQ(PublicOne("select com_qdde from component_qdde where comid = 2"), "清单2013|清单规则|定额2013|定额规则");
  CAccessPublicGj_Component_QDDETable keys;
  EXPECT_EQ(keys.CheckIsSameQDDE(2), 1);

  // A second copy under the same name overwrites the first and keeps its id.
  ASSERT_EQ(CComponentsContainer::SetComAttribute(kz1_, L"b", L"480"), 1);
  // Starts at 0, so the 2 checked below can only come from the insert.
  int again = 0;
  ASSERT_EQ(library.Insert(kz1_, L"公共柱", again), 1);
  EXPECT_EQ(again, 2);
  EXPECT_EQ(PublicOne("select count(*) from components"), "2");
  EXPECT_EQ(StoredValueOf(Blob(project_.PublicDb(), "select comparms from components where id = 2"), "b"), "480");
  // The overwritten copy's diagram number is read back instead of being taken as 10000002, and all
  // later library checks use it.
  const std::string publicVq = StoredValueOf(Blob(project_.PublicDb(), "select comparms from components where id = 2"),
                                             "VectorID");

  // The editor's view of it: the type's quantity-side defaults with its values.
  std::unique_ptr<NDataModelDataSet> shown(library.GetComParmsDataSet_UI(2));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(ValueOf(*shown, L"b"), "480");
  EXPECT_EQ(ValueOf(*shown, L"zj"), "<none>") << "a rebar parameter is not shown";

  // Back into the project, onto floor 3: the diagram pair under new project
  // ids, a new component with the library component's values.
  CString vq = CString(publicVq.c_str());
  // Both arguments go in with library numbers and come back with project numbers. One number
  // serves for both halves, as the library links equal numbers. Success is 0 here, unlike the 1 of
  // the other calls. The project holds only 10000001, so the new pair becomes 10000002.
  CString gj = vq;
  ASSERT_EQ(CProject_ManageVectorGraph::Insert2Project(vq, gj), 0);
  EXPECT_EQ(U8(vq), "10000002");
  EXPECT_EQ(Blob(project_.ProjectDb(), "select vectorinfo from vectorgraph where vectorindex = 10000002"),
            Blob(project_.PublicDb(), "select vectorinfo from vectorgraph where vectorindex = " + publicVq));
  const int back = AddComponent(kColumn, 3, L"公共柱");
  ASSERT_GT(back, 0);
  std::unique_ptr<CProject_ParmValueTable> values(library.GetComParmsDataSet(2));
  ASSERT_NE(values, nullptr);
  // The values must come before the two diagram ids. In the other order the copied VectorID and
  // VectorID_Gj would put the library's numbers back over the project's.
  ASSERT_TRUE(TakeValues(back, *values));
  ASSERT_EQ(CComponentsContainer::SetComAttribute(back, 2, L"VectorID", vq), 1);
  ASSERT_EQ(CComponentsContainer::SetComAttribute(back, 3, L"VectorID_Gj", gj), 1);
  // The diagram parameters are stored apart from the parameter values, so they are carried over in
  // a step of their own.
  std::unique_ptr<CProject_VectorParmsTable> diagramParms(library.GetVectorParmDataSet(2));
  ASSERT_NE(diagramParms, nullptr);
  ASSERT_EQ(Manager().SetVectorParmDataSet(back, diagramParms.get()), 1);
  // The checks below read the committed tables, where the new parameter set arrives only with this
  // save.
  ASSERT_EQ(Manager().SaveProject(), 1);
  EXPECT_EQ(StoredValueOf(ComParms(back), "b"), "480");
  EXPECT_EQ(StoredValueOf(ComParms(back), "VectorID"), "10000002");
  EXPECT_EQ(StoredValueOf(ComParms(back), "TQD"), "3");
  // The 3000 is the L given to kz1_, which has passed through the library copy into the new
  // component.
  EXPECT_EQ(Attribute(back, L"Height"), "3000.000") << "its diagram, evaluated in its values";

  // Deleted from the library with everything it owns; the other stays.
  EXPECT_EQ(library.DelSysComponent(2), 1);
  // Five counts are joined as text, so each must be 0. A query that fails adds its error text and
  // breaks the comparison too.
  EXPECT_EQ(PublicOne("select count(*) from components where id = 2") +
                PublicOne("select count(*) from component_qdde where comid = 2") +
                PublicOne("select count(*) from ownganjinvector where id = 2") +
                PublicOne("select count(*) from vectorgraph where vectorindex = " + publicVq) +
                PublicOne("select count(*) from graphmap where vectorindex = '" + publicVq + "'"),
            "00000");
  EXPECT_EQ(PublicOne("select count(*) from components where id = 1") +
                PublicOne("select count(*) from vectorgraph where vectorindex = 10000001"),
            "11");
}

// The five sets of an export.
struct Exported {
  // All start as null, so the destructor also works after an export that filled only some of them.
  // The struct owns the sets: pass it by reference, since a copy would delete them a second time.
  CKT_StorageDataSet* sets[5] = {};
  ~Exported() {
    for (CKT_StorageDataSet* set : sets) delete set;
  }
  CKT_StorageDataSet& Components() const { return *sets[0]; }
  CKT_StorageDataSet& Links() const { return *sets[1]; }
};

// The order of the ids is the order of the component rows: with kz1_ first, row 1 is KZ1.
bool Export(std::vector<int> ids, Exported& out) {
  CUIntArray list;
  for (int id : ids) list.Add(static_cast<UINT>(id));
  return CComponentsContainer().GetComponentInfoDataSetArr(list, out.sets[0], out.sets[1], out.sets[2], out.sets[3],
                                                            out.sets[4]) == 1;
}

// The new ids are added to newIds, even when the import fails, so a caller that uses the vector
// again clears it first. The five sets go in by position, in the order Export filled them.
bool Import(const Exported& in, int mode, std::vector<unsigned>& newIds) {
  CUIntArray oldIds, made;
  const int imported = CComponentsContainer().AppendComponentInfoDataSetArr(in.sets[0], in.sets[1], in.sets[2],
                                                                            in.sets[3], in.sets[4], oldIds, made, mode);
  for (INT_PTR i = 0; i < made.GetSize(); ++i) newIds.push_back(made[i]);
  return imported == 1;
}

// A set packed as a host keeps it in a file, and unpacked again.
Bytes Pack(const CKT_StorageDataSet& set) {
  BYTE* raw = nullptr;
  long length = 0;
  if (!set.DataSet2Buffer(raw, length)) return {};
  // The buffer belongs to the caller and is released here after its bytes are copied into the
  // result. A failed packing gives empty bytes.
  const std::unique_ptr<BYTE[]> owned(raw);
  return Bytes(raw, raw + length);
}

// One export is imported three times: onto floor 3 where only KL1 is taken, onto the same floor
// where all names are taken, and into an empty project. New ids, names and diagram numbers must
// fit each target.
TEST_F(LibraryRoads, ComponentsAreExportedAndImported) {
  ASSERT_TRUE(AddOwnRowsOf(kz1_));
  Exported out;
  ASSERT_TRUE(Export({kz1_, kz2_, kl1_}, out));
  ASSERT_EQ(out.Components().GetRowCount(), 3);
  EXPECT_EQ(out.Components().GetAsString(L"comname", 1), L"KZ1");
  EXPECT_EQ(out.Links().GetRowCount(), 1) << "the one diagram pair the two columns share";

  // Into the same project, on floor 3: new components under their names, the
  // diagram pair under new ids, the values and diagram parameters copied.
  Manager().SetCurFloorID(3);
  std::vector<unsigned> ids;
  ASSERT_TRUE(Import(out, 0, ids));
  EXPECT_EQ(ids, (std::vector<unsigned>{105, 106, 107}));
  ASSERT_EQ(Manager().SaveProject(), 1);
  // Floor 3 already holds beam KL1, so its copy becomes KL1_1. KZ1 and KZ2 exist only on floor 1
  // and keep their names.
  EXPECT_EQ(Rows("select id, comname, floorid, comtype from components where id > 104 order by id"),
            (std::vector<Row>{{"105", "KZ1", "3", "301"}, {"106", "KZ2", "3", "301"}, {"107", "KL1_1", "3", "101"}}))
      << "a name the floor holds is renamed";
  // The two columns shared one pair before the export and still do: one new pair is made, not one
  // for each column.
  EXPECT_EQ(Rows("select vectorindex from vectorgraph order by id"), (std::vector<Row>{{"10000001"}, {"10000002"}}));
  EXPECT_EQ(Rows("select vectorindex, graphicsvectorindex from graphmap where vectorindex = '10000002'"),
            (std::vector<Row>{{"10000002", "10000002"}}));
  for (int id : {105, 106}) EXPECT_EQ(StoredValueOf(ComParms(id), "VectorID"), "10000002") << id;
  EXPECT_EQ(StoredValueOf(ComParms(105), "b"), StoredValueOf(ComParms(kz1_), "b"));
  EXPECT_EQ(ComponentBlob(project_.ProjectDb(), 106, "vectorparms"),
            ComponentBlob(project_.ProjectDb(), kz2_, "vectorparms"));
  EXPECT_EQ(Blob(project_.ProjectDb(), "select ganjinvectorgraph from ownganjinvector where id = 105"),
            Blob(project_.ProjectDb(), "select ganjinvectorgraph from ownganjinvector where id = 102"));
  EXPECT_EQ(Attribute(105, L"Height"), "3000.000");

  // Again: the names are taken now.
  CStringArray taken;
  int hasNew = 0;
  // All three exported names now stand on floor 3, so all are reported as taken and none as new.
  EXPECT_EQ(CComponentsContainer().GetSameComNameAry_Kgj(out.sets[0], taken, hasNew), 1);
  EXPECT_EQ(taken.GetSize(), 3);
  EXPECT_EQ(hasNew, 0);
  ids.clear();
  ASSERT_TRUE(Import(out, 0, ids));
  // KL1 and KL1_1 are both held by now, so the beam goes on to KL1_2, while the columns get their
  // first suffix.
  EXPECT_EQ(Rows("select comname from components where id > 107 order by id"),
            (std::vector<Row>{{"KZ1_1"}, {"KZ2_1"}, {"KL1_2"}}));

  // Into another project, from the packed sets a host keeps.
  std::vector<Bytes> packed;
  for (CKT_StorageDataSet* set : out.sets) packed.push_back(Pack(*set));
  // The connections are shared by the whole process and each database kind connects once, so this
  // project has to be closed before the other one can open.
  project_.Close();
  HostProject other;
  ASSERT_NO_FATAL_FAILURE(other.Create());
  ASSERT_NO_FATAL_FAILURE(other.WriteFloors());
  Exported in;
  for (int i = 0; i < 5; ++i) {
    // The new set belongs to the struct at once, so it is freed even when the assertion below ends
    // the test. The index must match the packing order, as it decides the role of a set.
    in.sets[i] = new CKT_StorageDataSet;
    ASSERT_EQ(in.sets[i]->Buffer2DataSet(packed[i].data(), static_cast<long>(packed[i].size()), 0), 1) << i;
  }
  Manager().SetCurFloorID(1);
  ids.clear();
  ASSERT_TRUE(Import(in, 0, ids));
  // Numbering starts afresh at 102 in the empty project, and the diagram pair gets 10000001 again.
  EXPECT_EQ(ids, (std::vector<unsigned>{102, 103, 104}));
  ASSERT_EQ(Manager().SaveProject(), 1);
  EXPECT_EQ(Query(other.ProjectDb(), "select id, comname, floorid from components order by id"),
            (std::vector<Row>{{"102", "KZ1", "1"}, {"103", "KZ2", "1"}, {"104", "KL1", "1"}}));
  EXPECT_EQ(Query(other.ProjectDb(), "select vectorindex, vectorgraphname from vectorgraph"),
            (std::vector<Row>{{"10000001", "矩形柱"}}));
  EXPECT_EQ(StoredValueOf(ComponentBlob(other.ProjectDb(), 102, "comparms"), "VectorID"), "10000001");
  EXPECT_EQ(Attribute(102, L"Height"), "3000.000");
  EXPECT_EQ(Attribute(102, L"TQD"), "3");
}

}  // namespace
}  // namespace roads
