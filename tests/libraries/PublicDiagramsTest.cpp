/*
 * Checks the library's diagrams one level below whole components: copying them in from the
 * project, linking component and rebar diagrams, gathering vectors into packed lists, and moving a
 * diagram pair between project and library. The tests seed diagrams in the project, library or
 * system database, call a table class or Manage, and read the result back with Public() or
 * Project(). Small ids mean system diagrams, while project and library both number theirs from
 * 10000001. Failing calls are checked for the rows and ids they must leave untouched.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AccessPublicGj_GraphMapTable.h"
#include "AccessPublicGj_SysGangJinTable.h"
#include "AccessPublicGj_VectorGraphGraphicsTable.h"
#include "AccessPublicGj_VectorGraphTable.h"
#include "KTSQLTableCtrl.h"
#include "Project_ManageVectorGraph.h"
#include "PublicLibraryFixture.h"
#include "SinkCapture.h"
#include "StatementCheck.h"

namespace {

using Kind = CKtDataBase;
using Manage = CProject_ManageVectorGraph;
using publictest::BytesOf;
using publictest::Hex;
using Set = CKTSysOwnGangJinVectorTable::CFieldInfo;
using Entry = CKTGangJinVectorListDataSet::CFieldInfo;

// The first number given out in an empty table, by project and library alike. An id from this
// range does not tell which of the two databases holds the diagram.
constexpr int kFirst = 10000001;

// Seeds no rows of its own, so copies start at 10000001 unless a test first adds a higher id to
// the target table.
class PublicDiagrams : public publictest::PublicLibraryFixture {
 protected:
  std::string Public(const std::string& sql) const { return Committed(Kind::DB_PublicGj, sql); }
  std::string Project(const std::string& sql) const { return Committed(Kind::DB_Project, sql); }

  // "id:name" of every entry of a set row's packed list.
  static std::vector<std::string> Entries(const CSQLDataSet& rows, int row) {
    BYTE* bytes = nullptr;
    long length = 0;
    rows.GetBlob(Set::sGanJinVectorList_Idx, row, bytes, length);
    // Takes over the array from GetBlob before anything can return, so both return paths free it.
    const std::unique_ptr<BYTE[]> owned(bytes);
    CKTGangJinVectorListDataSet list;
    list.InitFieldStr();
    std::vector<std::string> out;
    if (!list.Buffer2DataSet(bytes, length, 0)) return {"unreadable"};
    for (int r = 1; r <= list.GetRowCount(); ++r) {
      out.push_back(std::to_string(list.GetAsInteger(Entry::sID_Idx, r)) + ":" +
                    list.GetAsString(Entry::sName_Idx, r).ToUtf8());
      BYTE* vector = nullptr;
      long vectorLength = 0;
      list.GetBlob(Entry::sGanJinVector_Idx, r, vector, vectorLength);
      out.back() += ":" + Hex(publictest::Take(vector, vectorLength));
    }
    return out;
  }
};

TEST_F(PublicDiagrams, StatementsPrepare) {
  testsupport::ExpectStatementsPrepare<CAccessPublicGj_SysGangJinTable>(Kind::DB_PublicGj);
  EXPECT_TRUE(CAccessPublicGj_SysGangJinTable::GetSQL(0).empty());
  EXPECT_TRUE(CAccessPublicGj_SysGangJinTable::GetSQL(2).empty());
}

TEST_F(PublicDiagrams, OnlyProjectDiagramsTheProjectHoldsAreCopied) {
  AddComponentDiagram(Kind::DB_SysData, 9999999, 301, L"library", BytesOf("d"), BytesOf("i"), L"");
  // Three reasons for a refusal: 9999999 has a row, but in the system database; 10000000 lies just
  // below the first project number; 10000005 is in the project's range but has no project row.
  for (int id : {9999999, 10000000, 10000005}) {
    // No copy can get the id -3, so it shows that a refused copy leaves its output alone.
    int out = -3;
    EXPECT_EQ(CAccessPublicGj_VectorGraphTable().InsertVector(id, out), 0) << id;
    EXPECT_EQ(out, -3) << id;
    EXPECT_EQ(CAccessPublicGj_VectorGraphGraphicsTable().InsertVector(id, out), 0) << id;
    EXPECT_EQ(out, -3) << id;
  }
  EXPECT_EQ(Public("select count(*) from vectorgraph"), "0");
}

TEST_F(PublicDiagrams, CopiesAreNumberedFromTheLibrarysOwnLargestId) {
  AddComponentDiagram(Kind::DB_Project, 10000037, 301, L"柱截面", BytesOf("drawing"), BytesOf("info"), L"备注");
  AddComponentDiagram(Kind::DB_Project, 10000038, 302, L"second", BytesOf("d2"), BytesOf(""), L"");
  AddRebarDiagram(Kind::DB_Project, 10000040, 301, L"柱钢筋", BytesOf("rebar drawing"), BytesOf("own rebar"));

  int vq = 0;
  // The source's number plays no part in the copy's. Diagrams 10000037 and 10000038 become
  // 10000001 and 10000002 because the library's table was empty.
  ASSERT_EQ(CAccessPublicGj_VectorGraphTable().InsertVector(10000037, vq), 1);
  EXPECT_EQ(vq, kFirst);
  ASSERT_EQ(CAccessPublicGj_VectorGraphTable().InsertVector(10000038, vq), 1);
  EXPECT_EQ(vq, kFirst + 1);
  int gj = 0;
  ASSERT_EQ(CAccessPublicGj_VectorGraphGraphicsTable().InsertVector(10000040, gj), 1);
  EXPECT_EQ(gj, kFirst) << "rebar diagrams are numbered apart";

  // vectorindex carries the same number as id, and the source's 10000037 is not kept in the row.
  EXPECT_EQ(Public("select vectorindex||'|'||comtype||'|'||vectorgraphname||'|'||bz||'|'||vectorgraph||'|'||"
                   "vectorinfo from vectorgraph where id=10000001"),
            "10000001|301|柱截面|备注|drawing|info");
  EXPECT_EQ(Public("select vectorindex||'|'||comtype||'|'||vectorgraphname||'|'||vectorgraph||'|'||"
                   "length(gangjinvector) from vectorgraphgraphics"),
            "10000001|301|柱钢筋|rebar drawing|0")
      << "the own-rebar bytes are not copied";
}

TEST_F(PublicDiagrams, LinksAndTheirDelete) {
  // The component diagram's id comes first, then the rebar diagram's. The link gets a running id
  // of its own, and vectorindex is stored as text, not as an integer.
  ASSERT_EQ(CAccessPublicGj_GraphMapTable().Insert(kFirst + 4, kFirst + 6), 1);
  EXPECT_EQ(Public("select id||'|'||vectorindex||'|'||graphicsvectorindex||'|'||typeof(vectorindex) from graphmap"),
            "1|10000005|10000007|text");
  // One component diagram can have several links, and one rebar diagram can appear in several, so
  // neither number identifies a row by itself.
  ASSERT_EQ(CAccessPublicGj_GraphMapTable().Insert(kFirst + 4, kFirst + 9), 1);
  ASSERT_EQ(CAccessPublicGj_GraphMapTable().Insert(kFirst + 5, kFirst + 6), 1);
  EXPECT_EQ(Public("select group_concat(id) from graphmap"), "1,2,3");

  // With 0 as the rebar id the delete goes by the component diagram alone. Both links of 10000005
  // go, while 10000006 keeps its link to the same rebar diagram 10000007.
  EXPECT_EQ(CAccessPublicGj_GraphMapTable().DelOneRow(kFirst + 4, 0), 1);
  EXPECT_EQ(Public("select group_concat(vectorindex||'>'||graphicsvectorindex) from graphmap"), "10000006>10000007");
}

TEST_F(PublicDiagrams, ALibraryDiagramGathersEveryVectorInOneRow) {
  // The append reads the diagram's model and writes it back, so the seed must be bytes that the
  // model reader accepts.
  const auto info = publictest::EntityInfoBytes(L"spec");
  ASSERT_FALSE(info.empty());
  AddComponentDiagram(Kind::DB_SysData, 20, 101, L"矩形梁", BytesOf("beam drawing"), info, L"");
  // An empty table reports 0 as its largest id. The first entry takes that 0 as its id, and the
  // first row takes the next number, 1.
  EXPECT_EQ(CAccessPublicGj_SysGangJinTable().GetNewMaxID(), 0);

  char first[] = "v1";
  char second[] = "v22";
  // The first call creates the row from system diagram 20. The second finds that row again and
  // appends to its list, which is why one row is expected below.
  ASSERT_EQ(CAccessPublicGj_SysGangJinTable().InsertVector2OwnGanJin(101, 20, L"上部筋", first, 2), 1);
  ASSERT_EQ(CAccessPublicGj_SysGangJinTable().InsertVector2OwnGanJin(101, 20, L"下部筋", second, 3), 1);

  std::unique_ptr<CKTSysOwnGangJinVectorTable> rows(CAccessPublicGj_SysGangJinTable().GetDataSet());
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->GetRowCount(), 1);
  EXPECT_EQ(rows->GetAsInteger(Set::sID_Idx, 1), 1);
  // vectormode holds the library diagram's id, which ties later vectors of the same diagram to
  // this row.
  EXPECT_EQ(rows->GetAsInteger(Set::sVectorMode_Idx, 1), 20);
  EXPECT_EQ(rows->GetAsInteger(Set::sComType_Idx, 1), 101);
  // The row is named after the diagram. The names passed to the append go to the entries, followed
  // by their place in the list: (1), then (2).
  EXPECT_EQ(rows->GetAsString(Set::sName_Idx, 1), L"矩形梁");
  EXPECT_EQ(Public("select hex(vectorinfo) from sysownganjinvector"), Hex(info)) << "the model written back whole";
  EXPECT_EQ(Public("select vectorgraph from sysownganjinvector"), "beam drawing");
  // Entry ids are the table's largest id as it stood: 0 before the row, 1 after.
  EXPECT_EQ(Entries(*rows, 1), (std::vector<std::string>{"0:上部筋(1):" + Hex(BytesOf("v1")),
                                                          "1:下部筋(2):" + Hex(BytesOf("v22"))}));
}

TEST_F(PublicDiagrams, AProjectDiagramGetsANewRowOnEveryCall) {
  AddComponentDiagram(Kind::DB_Project, kFirst + 2, 301, L"user", BytesOf("d"), publictest::EntityInfoBytes(L""),
                      L"");
  char bytes[] = "vv";
  // A project diagram's existing row is not looked up. Two identical calls give two rows with one
  // entry each, so both entry names end in (1).
  ASSERT_EQ(CAccessPublicGj_SysGangJinTable().InsertVector2OwnGanJin(301, kFirst + 2, L"箍筋", bytes, 2), 1);
  ASSERT_EQ(CAccessPublicGj_SysGangJinTable().InsertVector2OwnGanJin(301, kFirst + 2, L"箍筋", bytes, 2), 1);
  std::unique_ptr<CKTSysOwnGangJinVectorTable> rows(CAccessPublicGj_SysGangJinTable().GetDataSet());
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->GetRowCount(), 2);
  for (int row = 1; row <= 2; ++row) {
    EXPECT_EQ(rows->GetAsInteger(Set::sID_Idx, row), row);
    EXPECT_EQ(rows->GetAsInteger(Set::sVectorMode_Idx, row), 0);
    // An entry takes the largest row id from before its own row was added: 0 for row 1 and 1 for
    // row 2.
    EXPECT_EQ(Entries(*rows, row), (std::vector<std::string>{std::to_string(row - 1) + ":箍筋(1):" + Hex(BytesOf("vv"))}));
  }
  CSQLDataSet* none = nullptr;
  // Finding no rows counts as success: the call returns 1 and hands over an empty set that the
  // caller has to free.
  ASSERT_EQ(CAccessPublicGj_SysGangJinTable().GetDataSet_VectorID(kFirst + 2, none), 1);
  const std::unique_ptr<CSQLDataSet> owned(none);
  EXPECT_EQ(owned->GetRowCount(), 0) << "a project diagram's rows are filed under 0";
}

TEST_F(PublicDiagrams, AnAppendThatCannotCompleteWritesNothing) {
  // Diagram 21 has a row whose model cannot be read, 22 can be read, and 23 has no row at all.
  AddComponentDiagram(Kind::DB_SysData, 21, 101, L"broken model", BytesOf("d"), BytesOf("not an archive"), L"");
  AddComponentDiagram(Kind::DB_SysData, 22, 101, L"good", BytesOf("d"), publictest::EntityInfoBytes(L""), L"");
  char bytes[] = "v";
  testsupport::SinkCapture sinks;
  EXPECT_EQ(CAccessPublicGj_SysGangJinTable().InsertVector2OwnGanJin(101, 23, L"no diagram", bytes, 1), 0);
  EXPECT_EQ(CAccessPublicGj_SysGangJinTable().InsertVector2OwnGanJin(101, 21, L"bad model", bytes, 1), 0);
  // Two failures but one message: the absent diagram 23 returns 0 silently, and only the
  // unreadable model of 21 is reported.
  EXPECT_EQ(sinks.messages.size(), 1u) << "the model reader says the blob is not one";
  EXPECT_EQ(Public("select count(*) from sysownganjinvector"), "0");

  ASSERT_EQ(CAccessPublicGj_SysGangJinTable().InsertVector2OwnGanJin(101, 22, L"first", bytes, 1), 1);
  Execute(Kind::DB_PublicGj, L"update sysownganjinvector set ganjinvectorlist=X'00FF'");
  // Starting a new list here would discard whatever the stored bytes held, so the append returns 0
  // and leaves them as they are.
  EXPECT_EQ(CAccessPublicGj_SysGangJinTable().InsertVector2OwnGanJin(101, 22, L"second", bytes, 1), 0)
      << "a list that does not unpack is not replaced";
  EXPECT_EQ(Public("select hex(ganjinvectorlist) from sysownganjinvector"), "00FF");
}

// A table whose largest id is the largest int has no next id: the append
// fails instead of writing a row under a number that wrapped round.
TEST_F(PublicDiagrams, AnAppendFailsWhenTheTableHasNoNextId) {
  AddComponentDiagram(Kind::DB_Project, kFirst + 2, 301, L"user", BytesOf("d"), publictest::EntityInfoBytes(L""),
                      L"");
  Execute(Kind::DB_PublicGj,
          L"insert into sysownganjinvector(id, comtype, vectormode, name) values(2147483647, 301, 0, 'x')");
  char bytes[] = "v";
  // The same diagram is appended successfully in an earlier test. What differs here is the table's
  // largest id, 2147483647, to which an int cannot add 1.
  EXPECT_EQ(CAccessPublicGj_SysGangJinTable().InsertVector2OwnGanJin(301, kFirst + 2, L"箍筋", bytes, 1), 0);
  EXPECT_EQ(Public("select group_concat(id) from sysownganjinvector"), "2147483647");
}

TEST_F(PublicDiagrams, AComponentDiagramPairCopiedOutCountsWhatChanged) {
  AddComponentDiagram(Kind::DB_Project, kFirst, 301, L"vq", BytesOf("d"), BytesOf("i"), L"");
  AddRebarDiagram(Kind::DB_Project, kFirst + 60, 301, L"gj", BytesOf("g"), BytesOf(""));
  // The library already holds one diagram of each kind.
  AddComponentDiagram(Kind::DB_PublicGj, kFirst + 8, 301, L"old", BytesOf("d"), BytesOf("i"), L"");

  int vq = kFirst;
  int gj = 951;  // a library rebar diagram stays where it is
  // Both ids are passed by reference and replaced by the copies' numbers. Here one diagram is
  // copied and the result is 1.
  EXPECT_EQ(Manage::OperatePublicComponent(vq, gj), 1);
  // The library's largest component diagram was 10000009, so the copy becomes 10000010.
  EXPECT_EQ(vq, kFirst + 9);
  EXPECT_EQ(gj, 951);
  // The link is written although one side alone was copied, joining the new number to the
  // library's 951.
  EXPECT_EQ(Public("select vectorindex||'>'||graphicsvectorindex from graphmap"), "10000010>951");

  vq = kFirst;
  gj = kFirst + 60;
  // With both diagrams copied the result is 3. Diagram 10000001 is copied a second time, as
  // 10000011, while the rebar table held no rows and starts at 10000001.
  EXPECT_EQ(Manage::OperatePublicComponent(vq, gj), 3);
  EXPECT_EQ(vq, kFirst + 10);
  EXPECT_EQ(gj, kFirst);
  vq = 80905;
  gj = kFirst + 99;  // no project row
  // Diagram 80905 needs no copy and the rebar id has no project row. Nothing is written and the
  // result is 0, as distinct from the -1 of a failed write.
  EXPECT_EQ(Manage::OperatePublicComponent(vq, gj), 0);
  EXPECT_EQ(gj, kFirst + 99);
}

TEST_F(PublicDiagrams, APairThatCannotBeCopiedOutWritesNothing) {
  AddComponentDiagram(Kind::DB_Project, kFirst, 301, L"vq", BytesOf("d"), BytesOf("i"), L"");
  AddRebarDiagram(Kind::DB_Project, kFirst + 60, 301, L"gj", BytesOf("g"), BytesOf(""));
  // Both diagram tables can take their rows, but the link between them cannot be written.
  Execute(Kind::DB_PublicGj, L"drop table graphmap");
  testsupport::SinkCapture sinks;
  int vq = kFirst;
  int gj = kFirst + 60;
  EXPECT_EQ(Manage::OperatePublicComponent(vq, gj), -1);
  // The ids keep their project numbers, so after a failure the caller does not refer to copies
  // that were undone.
  EXPECT_EQ(vq, kFirst);
  EXPECT_EQ(gj, kFirst + 60);
  EXPECT_EQ(Public("select count(*) from vectorgraph"), "0");
  EXPECT_EQ(Public("select count(*) from vectorgraphgraphics"), "0");
}

TEST_F(PublicDiagrams, APublicPairComesIntoTheProjectUnderNewIds) {
  AddComponentDiagram(Kind::DB_PublicGj, kFirst + 3, 301, L"公共", BytesOf("d"), BytesOf("i"), L"note");
  AddRebarDiagram(Kind::DB_PublicGj, kFirst + 4, 301, L"公共筋", BytesOf("g"), BytesOf(""));
  AddComponentDiagram(Kind::DB_Project, kFirst + 20, 301, L"present", BytesOf("d"), BytesOf("i"), L"");

  // Ids travel as text here, the form in which parameters hold them. These two are kFirst + 3 and
  // kFirst + 4.
  CString vq = L"10000004";
  CString gj = L"10000005";
  // Success is 0 and failure is -1 for this call, unlike the table classes' inserts, where 1 is
  // success.
  ASSERT_EQ(Manage::Insert2Project(vq, gj), 0);
  // The project's largest component diagram was 10000021, so the incoming one becomes 10000022.
  // The project had no rebar diagram, so that copy starts at 10000001.
  EXPECT_EQ(vq, L"10000022");
  EXPECT_EQ(gj, L"10000001");
  EXPECT_EQ(Project("select vectorgraphname||'|'||bz||'|'||vectorinfo from vectorgraph where vectorindex=10000022"),
            "公共|note|i");
  EXPECT_EQ(Project("select vectorgraphname||'|'||vectorgraph from vectorgraphgraphics"), "公共筋|g");
  // The link uses the project's new numbers, not the library's 10000004 and 10000005.
  EXPECT_EQ(Project("select vectorindex||'>'||graphicsvectorindex from graphmap"), "10000022>10000001");

  CString missing = L"10000099";
  EXPECT_EQ(Manage::Insert2Project(vq, missing), -1);
  EXPECT_EQ(vq, L"10000022");
  EXPECT_EQ(Project("select count(*) from vectorgraph"), "2") << "no component diagram without its rebar diagram";
}

TEST_F(PublicDiagrams, APublicDrawingIsReadFromTheLibraryAndALibraryIdFromTheSystem) {
  // The same id exists in library and project with different bytes, so the bytes returned show
  // which database was read.
  AddComponentDiagram(Kind::DB_PublicGj, kFirst, 301, L"p", BytesOf("public"), BytesOf(""), L"");
  AddComponentDiagram(Kind::DB_Project, kFirst, 301, L"p", BytesOf("project"), BytesOf(""), L"");
  AddComponentDiagram(Kind::DB_SysData, 80905, 101, L"s", BytesOf("system"), BytesOf(""), L"");
  void* buffer = nullptr;
  long length = 0;
  ASSERT_EQ(Manage::GetPublicVectorData(kFirst, buffer, length), 1);
  EXPECT_EQ(publictest::Take(buffer, length), BytesOf("public"));
  // An id below 10000001 is looked up in the system database, even through the call for public
  // drawings.
  ASSERT_EQ(Manage::GetPublicVectorData(80905, buffer, length), 1);
  EXPECT_EQ(publictest::Take(buffer, length), BytesOf("system"));
  // Cleared so that the last check does not see the pointer from the read before. The library has
  // no row for kFirst + 1, and the failed call leaves the pointer null.
  buffer = nullptr;
  EXPECT_EQ(Manage::GetPublicVectorData(kFirst + 1, buffer, length), 0);
  EXPECT_EQ(buffer, nullptr);
}

}  // namespace
