/*
 * Checks copying a project component into the public library, and reading, comparing and deleting
 * the copy there. The fixture builds project component 102 with parameters, blobs, two linked
 * diagrams and an own vector, and gives the library four older diagrams. Most tests act through
 * Public() and then read the library's tables with Library(), or one unpacked parameter with
 * PublicValue(). Expected ids, defaults and keys derive from that seed, so a change in SetUp moves
 * the expected values of several tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AccessProject_OwnGangjinVectorTable.h"
#include "AccessPublicGj_Component_QDDETable.h"
#include "AccessPublicGj_ComponentsTable.h"
#include "AccessPublicGj_OwnGangjinVectorTable.h"
#include "ComponentsContainer.h"
#include "KTSQLTableCtrl.h"
#include "Project_ParmValueTable.h"
#include "Project_QDDE_Table.h"
#include "PublicLibraryFixture.h"
#include "SinkCapture.h"
#include "StatementCheck.h"
#include "VQComponentManager.h"

namespace {

using Kind = CKtDataBase;
using Public = CAccessPublicGj_ComponentsTable;
using publictest::BytesOf;
using testsupport::StoredValue;

// The number the first diagram gets in an empty table. Smaller ids used below, such as 80905 and
// 80951, name library diagrams, which a copy refers to without duplicating them.
constexpr int kFirst = 10000001;

class PublicComponents : public publictest::PublicLibraryFixture {
 protected:
  void SetUp() override {
    PublicLibraryFixture::SetUp();
    Globals({{1, L"TQD", L"C20"}});
    // Each row holds an id, a component type, a parameter name, its default and a kind number. The
    // editor's set lists kinds 2 and 5 but not 3, in the order of these rows.
    TypeRows({{10, 301, L"VectorID", L"0", 2},
              {11, 301, L"VectorID_Gj", L"0", 3},
              {12, 301, L"b", L"400", 2},
              {13, 301, L"bh", L"25", 5},
              {14, 301, L"gj", L"A8", 3},
              {20, 701, L"Tnqm", L"-1", 2},
              {21, 701, L"Znqm", L"-1", 2},
              {22, 701, L"Qnqm", L"-1", 2},
              {23, 701, L"other", L"102", 2}});
    // The key is built from these settings, joined by bars. With the fourth one unset it reads
    // 清单库|清单规则|定额库| and ends in a bar.
    Setting(L"QDName", L"清单库");
    Setting(L"CalRuleOfQD", L"清单规则");
    Setting(L"DEName", L"定额库");
    // CalRuleOfDE unset: an empty piece.
    Component(102, L"KZ1", 1, 301,
              {{0, L"VectorID", L"10000001"}, {0, L"VectorID_Gj", L"10000001"}, {0, L"b", L"500"}});
    // The two blobs are arbitrary bytes, not packed sets. A copy succeeds with them all the same,
    // and a later test relies on X'0304' being unreadable.
    Execute(Kind::DB_Project, L"update components set bz='remark', qddedata=X'0102', vectorparms=X'0304' where id=102");
    // The project's diagrams have number 10000001, which the library uses for a diagram of its
    // own. A copy that kept its number would meet an existing row.
    AddComponentDiagram(Kind::DB_Project, kFirst, 301, L"柱", BytesOf("vq drawing"), BytesOf("vq info"), L"");
    AddRebarDiagram(Kind::DB_Project, kFirst, 301, L"柱筋", BytesOf("gj drawing"), BytesOf("own"));
    AddLink(Kind::DB_Project, 1, kFirst, kFirst);
    Execute(Kind::DB_Project, L"insert into ownganjinvector values(102, X'AABB')");
    // The library holds four diagram copies already.
    for (int id = kFirst; id < kFirst + 4; ++id) {
      // Ids 10000001 to 10000004 are now taken in both diagram tables, so the next copy of either
      // kind gets 10000005.
      AddComponentDiagram(Kind::DB_PublicGj, id, 301, L"older", BytesOf("d"), BytesOf("i"), L"");
      AddRebarDiagram(Kind::DB_PublicGj, id, 301, L"older", BytesOf("g"), BytesOf(""));
    }
  }

  std::string Library(const std::string& sql) const { return Committed(Kind::DB_PublicGj, sql); }

  // The public component's stored value of the name ("" without it).
  static std::wstring PublicValue(int id, const wchar_t* name) {
    // The caller owns the returned set. The value leaves as a separate wstring, so it outlives the
    // set freed at the end of this function.
    const std::unique_ptr<CProject_ParmValueTable> parms(Public().GetComParmsDataSet(id));
    return CComponentsContainer::GetParmValue(parms.get(), name).str();
  }
};

TEST_F(PublicComponents, StatementsPrepare) {
  testsupport::ExpectStatementsPrepare<CAccessPublicGj_Component_QDDETable>(Kind::DB_PublicGj);
  // Index 1 gives the select. Index 4 has no statement and gives an empty string.
  EXPECT_EQ(CAccessPublicGj_Component_QDDETable::GetSQL(1), L" select com_qdde from component_qdde where comid=?");
  EXPECT_TRUE(CAccessPublicGj_Component_QDDETable::GetSQL(4).empty());
}

TEST_F(PublicComponents, ACopyTakesTheParametersBlobsDiagramsOwnVectorAndKey) {
  int newId = -5;
  ASSERT_EQ(Public().Insert(102, L"公共柱", newId), 1);
  EXPECT_EQ(newId, 1) << "the first copy into an empty library";
  EXPECT_EQ(Library("select comname||'|'||floorid||'|'||comtype||'|'||volume||'|'||showid||'|'||bz||'|'||editmode||"
                    "'|'||hex(qddedata)||'|'||hex(vectorparms) from components"),
            "公共柱|-1000|301|1|1|remark|0|0102|0304");
  // The diagrams are copied under the library's own numbers, and the copy's
  // parameters name them; the project's component keeps its ids.
  EXPECT_EQ(PublicValue(1, L"VectorID"), L"10000005");
  EXPECT_EQ(PublicValue(1, L"VectorID_Gj"), L"10000005");
  EXPECT_EQ(PublicValue(1, L"b"), L"500");
  // Component 102 stores no gj value, so A8 can only come from the type row.
  EXPECT_EQ(PublicValue(1, L"gj"), L"A8") << "the defaults come along";
  EXPECT_EQ(CComponentsContainer::GetComParms_VectorID(102), kFirst);
  EXPECT_EQ(Library("select vectorgraph||'|'||vectorinfo from vectorgraph where id=10000005"), "vq drawing|vq info");
  EXPECT_EQ(Library("select vectorgraph from vectorgraphgraphics where id=10000005"), "gj drawing");
  // The link is written with the copies' numbers. Both are 10000005 because each diagram table
  // counts for itself and both held four rows.
  EXPECT_EQ(Library("select vectorindex||'>'||graphicsvectorindex from graphmap"), "10000005>10000005");
  EXPECT_EQ(Library("select id||'|'||hex(ganjinvectorgraph) from ownganjinvector"), "1|AABB");
  EXPECT_EQ(Library("select comid||'|'||com_qdde from component_qdde"), "1|清单库|清单规则|定额库|");
  // Compares the stored key with the one the project's settings give now; 1 means they agree.
  EXPECT_EQ(CAccessPublicGj_Component_QDDETable().CheckIsSameQDDE(1), 1);

  int type = 0;
  EXPECT_EQ(Public().GetComType(1, type), 1);
  EXPECT_EQ(type, 301);
  EXPECT_EQ(Public().CheckHasSameName(102, L"公共柱"), 1);
  EXPECT_EQ(Public().CheckHasSameName(102, L"other"), 0);
  EXPECT_EQ(Public().CheckHasSameName(102), 0) << "under its own name, KZ1";
  EXPECT_EQ(Public().CheckHasSameName(999, L"公共柱"), 0) << "a component the manager lacks has type -1";
}

// The name decides between a new row and an overwrite. Insert without a name uses the component's
// own, KZ1, so the second call finds the first copy and reuses its id.
TEST_F(PublicComponents, ACopyUnderATakenNameOverwritesThatComponent) {
  int first = 0, second = 0;
  ASSERT_EQ(Public().Insert(102, first), 1);
  // With the project's own vector gone, the second copy has to empty the library's row. Skipping
  // that step would leave AABB from the first copy in place.
  Execute(Kind::DB_Project, L"delete from ownganjinvector");
  ASSERT_EQ(Public().Insert(102, second), 1);
  EXPECT_EQ(second, first);
  EXPECT_EQ(Library("select count(*) from components"), "1");
  EXPECT_EQ(Library("select comname from components"), "KZ1");
  EXPECT_EQ(Library("select count(*)||'|'||length(ganjinvectorgraph) from ownganjinvector"), "1|0")
      << "one row for the id, now empty";
  EXPECT_EQ(Library("select count(*) from component_qdde"), "1");
  EXPECT_EQ(PublicValue(first, L"VectorID"), L"10000006") << "each copy copies the diagrams afresh";
}

// Both ids lie below 10000001, so the parameters go over as they stand. Nothing is added to the
// four diagrams, and no link is written.
TEST_F(PublicComponents, LibraryDiagramsStayWhereTheyAre) {
  Component(103, L"KZ2", 1, 301, {{0, L"VectorID", L"80905"}, {0, L"VectorID_Gj", L"80951"}});
  int id = 0;
  ASSERT_EQ(Public().Insert(103, id), 1);
  EXPECT_EQ(PublicValue(id, L"VectorID"), L"80905");
  EXPECT_EQ(PublicValue(id, L"VectorID_Gj"), L"80951");
  EXPECT_EQ(Library("select count(*) from vectorgraph"), "4");
  EXPECT_EQ(Library("select count(*) from graphmap"), "0");
}

// A project rebar diagram beside a library component diagram is copied too:
// the public copy's rebar id names a diagram the library holds.
TEST_F(PublicComponents, AProjectRebarDiagramBesideALibraryDiagramIsCopiedAndDeletedWithItsComponent) {
  Component(103, L"KZ2", 1, 301, {{0, L"VectorID", L"80905"}, {0, L"VectorID_Gj", L"10000001"}});
  Component(104, L"KZ3", 1, 301, {{0, L"VectorID", L"80905"}, {0, L"VectorID_Gj", L"10000001"}});
  int a = 0, b = 0;
  // Both components name the same pair, but each Insert makes its own copy of rebar diagram
  // 10000001. Deleting one component therefore cannot take the diagram away from the other.
  ASSERT_EQ(Public().Insert(103, a), 1);
  ASSERT_EQ(Public().Insert(104, b), 1);
  EXPECT_EQ(PublicValue(a, L"VectorID"), L"80905");
  EXPECT_EQ(PublicValue(a, L"VectorID_Gj"), L"10000005");
  EXPECT_EQ(PublicValue(b, L"VectorID_Gj"), L"10000006");
  EXPECT_EQ(Library("select group_concat(vectorindex||'>'||graphicsvectorindex) from graphmap"),
            "80905>10000005,80905>10000006");

  // The link has to be matched on both ids. Diagram 80905 appears in both links, so deleting by
  // that id alone would also drop 80905>10000006.
  EXPECT_EQ(Public().DelSysComponent(a), 1);
  EXPECT_EQ(Library("select group_concat(id) from vectorgraphgraphics where id>10000004"), "10000006");
  EXPECT_EQ(Library("select group_concat(vectorindex||'>'||graphicsvectorindex) from graphmap"), "80905>10000006")
      << "the other component's link to the shared library diagram stays";
  EXPECT_EQ(Library("select count(*) from vectorgraph"), "4") << "no library diagram is deleted";
}

// A reference holds a project component's id, and ids are not kept in the library: 102 itself
// became 1 in an earlier test. The copy stores the name instead, so 102 turns into KZ1, while -1
// and the unknown 999 turn into an empty string.
TEST_F(PublicComponents, RoomReferencesBecomeNames) {
  Component(201, L"房间", 1, 701,
            {{0, L"Tnqm", L"-1"}, {0, L"Znqm", L"102"}, {0, L"Qnqm", L"999"}, {0, L"other", L"102"}});
  int id = 0;
  ASSERT_EQ(Public().Insert(201, id), 1);
  EXPECT_EQ(PublicValue(id, L"Tnqm"), L"");
  EXPECT_EQ(PublicValue(id, L"Znqm"), L"KZ1");
  EXPECT_EQ(PublicValue(id, L"Qnqm"), L"") << "an id of no component";
  EXPECT_EQ(PublicValue(id, L"other"), L"102") << "only the five reference parameters";
  CString kept;
  ASSERT_EQ(CComponentsContainer::GetComAttribute_NotTrans(201, L"Znqm", kept), 1);
  EXPECT_EQ(kept, L"102") << "the project component keeps its reference";
}

TEST_F(PublicComponents, ACopyThatCannotCompleteWritesNothing) {
  testsupport::SinkCapture sinks;
  // No successful copy returns -5, so finding it after a failure shows that the output was left
  // alone.
  int newId = -5;
  EXPECT_EQ(Public().Insert(999, L"x", newId), 0) << "no such component";
  Component(105, L"无参数", 1, 555, {});
  EXPECT_EQ(Public().Insert(105, L"x", newId), 0) << "the manager holds no parameters of the type";
  EXPECT_EQ(newId, -5);
  EXPECT_EQ(Library("select count(*) from vectorgraph"), "4");

  // The key cannot be written: the diagrams, the row and the own vector go too.
  Execute(Kind::DB_PublicGj, L"drop table component_qdde");
  // Only the key's table is gone, yet the copy must act as a unit: the diagrams return to the
  // seeded four and the other tables stay empty.
  EXPECT_EQ(Public().Insert(102, L"公共柱", newId), 0);
  EXPECT_EQ(newId, -5);
  EXPECT_EQ(Library("select count(*) from components"), "0");
  EXPECT_EQ(Library("select count(*) from ownganjinvector"), "0");
  EXPECT_EQ(Library("select count(*) from vectorgraph"), "4");
  EXPECT_EQ(Library("select count(*) from graphmap"), "0");
}

TEST_F(PublicComponents, TheEditorsSetIsTheTypesDefaultsWithTheStoredValues) {
  int id = 0;
  ASSERT_EQ(Public().Insert(102, id), 1);
  // Two stored rows of one name: the last wins.
  const std::vector<BYTE> stored =
      testsupport::PackedValues({{0, L"b", L"600"}, {0, L"bh", L"30"}, {0, L"b", L"700"}, {0, L"gj", L"B10"}});
  CKTSQLTableCtrl* raw = nullptr;
  ASSERT_TRUE(Connection(Kind::DB_PublicGj)->GetSQLTableCtrl(L"update components set comparms=?", raw));
  // The statement arrives through a raw pointer that the caller has to delete, so the unique_ptr
  // takes it over at once.
  std::unique_ptr<CKTSQLTableCtrl> update(raw);
  update->BindAsBlob(1, stored.data(), static_cast<int>(stored.size()));
  ASSERT_TRUE(update->Update());
  // The statement is released before the set is read, so the update is not left open on the
  // library's connection.
  update.reset();

  std::unique_ptr<NDataModelDataSet> set(Public().GetComParmsDataSet_UI(id));
  ASSERT_NE(set, nullptr);
  std::vector<std::wstring> rows;
  // Rows count from 1, so the loop includes GetRowCount() itself.
  for (int row = 1; row <= set->GetRowCount(); ++row)
    rows.push_back((set->GetAsString(L"parmname", row) + L"=" + set->GetAsString(L"parmvalue", row)).str());
  // VectorID has no stored row and falls back to its default 0. The default 400 of b gives way to
  // 600 and then 700, bh goes from 25 to 30, and the stored gj=B10 is left out because its kind is
  // 3.
  EXPECT_EQ(rows, (std::vector<std::wstring>{L"VectorID=0", L"b=700", L"bh=30"})) << "types 2 and 5 only";
}

TEST_F(PublicComponents, DeletingRemovesEverythingTheComponentOwns) {
  int id = 0;
  ASSERT_EQ(Public().Insert(102, id), 1);
  ASSERT_EQ(Public().DelSysComponent(id), 1);
  // These tables held rows of this component alone and must end up empty. The diagram tables are
  // checked apart, because the four seeded diagrams have to survive.
  for (const char* table : {"components", "ownganjinvector", "component_qdde", "graphmap"})
    EXPECT_EQ(Library(std::string("select count(*) from ") + table), "0") << table;
  EXPECT_EQ(Library("select count(*) from vectorgraph"), "4") << "its own copies only";
  EXPECT_EQ(Library("select count(*) from vectorgraphgraphics"), "4");
  EXPECT_EQ(Public().DelSysComponent(id), 1) << "nothing left to delete is no failure";
}

TEST_F(PublicComponents, KeysAndOwnVectorsKeepOneRowPerComponent) {
  CAccessPublicGj_Component_QDDETable keys;
  EXPECT_EQ(keys.CheckIsSameQDDE(7), 0) << "no key stored";
  ASSERT_EQ(keys.InsertCom_QDDE(7, L"a|b|c|d"), 1);
  // A second insert under the same id replaces the key. With two rows it would be open which one
  // the comparison reads.
  ASSERT_EQ(keys.InsertCom_QDDE(7, L"清单库|清单规则|定额库|"), 1);
  EXPECT_EQ(Library("select count(*)||'|'||com_qdde from component_qdde"), "1|清单库|清单规则|定额库|");
  EXPECT_EQ(keys.CheckIsSameQDDE(7), 1);
  // The stored key and the changed setting differ in one letter, A against a, so a comparison that
  // ignored case would return 1.
  ASSERT_EQ(keys.InsertCom_QDDE(7, L"清单库|清单规则|定额库A|"), 1);
  Execute(Kind::DB_Project, L"update projectinfo set parmvalue='定额库a' where parmname='DEName'");
  EXPECT_EQ(keys.CheckIsSameQDDE(7), 0) << "the case counts";

  CAccessPublicGj_OwnGangjinVectorTable own;
  char first[] = "one";
  char second[] = "second";
  // The lengths 3 and 6 leave out the arrays' closing zero byte, so the blob is the bare text.
  ASSERT_EQ(own.SetOwnGangJinVector(7, first, 3), 1) << "no row yet: added";
  ASSERT_EQ(own.SetOwnGangJinVector(7, second, 6), 1) << "replaced";
  EXPECT_EQ(Library("select count(*)||'|'||ganjinvectorgraph from ownganjinvector"), "1|second");
  void* bytes = nullptr;
  long length = 0;
  ASSERT_EQ(Public().GetComponentOwnGanJinVector(7, bytes, length), 1);
  EXPECT_EQ(publictest::Take(bytes, length), BytesOf("second"));
  EXPECT_EQ(Public().RemoveComponentOwnGanJinVector(7), 1);
  // Cleared so that the null check below concerns this call and not the pointer left from the read
  // before.
  bytes = nullptr;
  EXPECT_EQ(Public().GetComponentOwnGanJinVector(7, bytes, length), 0);
  EXPECT_EQ(bytes, nullptr);
}

// Two cases must stay apart: bytes that do not unpack give a null pointer, while a NULL column
// gives a set without rows. Callers have to test for null before they use the result.
TEST_F(PublicComponents, PackedSetsThatDoNotUnpackAreNoSets) {
  int id = 0;
  ASSERT_EQ(Public().Insert(102, id), 1);
  Execute(Kind::DB_PublicGj, L"update components set comparms=X'00FF00', qddedata=NULL");
  EXPECT_EQ(Public().GetComParmsDataSet(id), nullptr);
  std::unique_ptr<CProject_QDDE_Table> none(Public().GetQDDEDataSet(id));
  ASSERT_NE(none, nullptr) << "no bytes: an empty set";
  EXPECT_EQ(none->GetRowCount(), 0);
  EXPECT_EQ(Public().GetVectorParmDataSet(id), nullptr) << "X'0304' is no packed set";
  // A missing row gives null as well, so null alone does not tell a caller whether the component
  // is absent or its bytes are unreadable.
  EXPECT_EQ(Public().GetComParmsDataSet(id + 1), nullptr);

  // The list includes the component even though its comparms cannot be unpacked.
  std::unique_ptr<CProject_ComponentsTable> all(Public().GetDataSet());
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->GetRowCount(), 1);
  CKTSQLTableCtrl* raw = nullptr;
  ASSERT_EQ(Public().GetAllRow_TableCtrl(raw), 1);
  std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  EXPECT_TRUE(cursor->TableNextRow());
}

}  // namespace
