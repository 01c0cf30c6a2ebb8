// The project's diagram accessors: numbering above the library ids, inserts
// that leave the caller's id alone when they fail, and the graph map.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AccessProject_GraphMapTable.h"
#include "AccessProject_VectorGraphGraphicsTable.h"
#include "AccessProject_VectorGraphTable.h"
#include "DiagramFixture.h"
#include "KTSQLTableCtrl.h"
#include "SinkCapture.h"

namespace {

using Kind = CKtDataBase;
using vectortest::BytesOf;
using vectortest::Take;

// Both insert helpers return the new id. It starts at -7, so an insert that reports success
// without setting it shows up in the comparisons of the tests.
class ProjectDiagrams : public vectortest::DiagramFixture {
 protected:
  int InsertComponent(const wchar_t* name) {
    char drawing[] = "drawing";
    // The lengths passed below, 7 and 4, leave out the terminating null of the literals, so only
    // the letters are stored.
    char info[] = "info";
    int id = -7;
    EXPECT_EQ(CAccessProject_VectorGraphTable().InsertVector(301, name, L"note", drawing, 7, info, 4, id), 1);
    return id;
  }
  int InsertRebar(const wchar_t* name) {
    char drawing[] = "bars";
    int id = -7;
    EXPECT_EQ(CAccessProject_VectorGraphGraphicsTable().InsertVector(301, name, L"note", drawing, 4, id), 1);
    return id;
  }
};

TEST_F(ProjectDiagrams, BothTablesNumberFromAboveTheLibraryIds) {
  EXPECT_EQ(InsertComponent(L"a"), 10000001);
  EXPECT_EQ(InsertRebar(L"a"), 10000001) << "numbered apart from the component diagrams";
  EXPECT_EQ(InsertComponent(L"b"), 10000002);
  EXPECT_EQ(InsertRebar(L"b"), 10000002);
  // Id and vectorindex hold the same number in each row, so a lookup by either column finds the
  // same diagram.
  EXPECT_EQ(Committed(Kind::DB_Project, "select group_concat(id || '=' || vectorindex) from vectorgraph"),
            "10000001=10000001,10000002=10000002");
}

TEST_F(ProjectDiagrams, NextIdFollowsTheLargestStoredOne) {
  // The row with id 12 is the only one here, yet the next number is 10000001 and not 13, because
  // numbering starts above the boundary.
  AddComponentDiagram(Kind::DB_Project, 12, 301, L"library copy", {}, {}, L"");
  EXPECT_EQ(InsertComponent(L"a"), 10000001) << "ids below the boundary do not count";
  // The next id is the largest stored one plus one: 10000037 gives 10000038, and the gap below it
  // is not filled.
  AddRebarDiagram(Kind::DB_Project, 10000037, 301, L"r", {}, {});
  EXPECT_EQ(InsertRebar(L"a"), 10000038);
  // With 10000038 gone the largest is 10000037 again, so the same id is handed out a second time.
  // A reference kept to a deleted diagram can therefore come to point at a new one.
  Execute(Kind::DB_Project, L"delete from vectorgraphgraphics where id=10000038");
  EXPECT_EQ(InsertRebar(L"b"), 10000038) << "after the largest is deleted its id comes again";
}

TEST_F(ProjectDiagrams, InsertsStoreEveryColumnTheyBind) {
  const int vq = InsertComponent(L"梁");
  const int gj = InsertRebar(L"梁筋");
  // The hex texts are the ASCII bytes of "drawing" and "info", seven and four of them, which
  // proves that no terminating null was stored.
  EXPECT_EQ(Committed(Kind::DB_Project,
                      "select comtype || '|' || vectorgraphname || '|' || hex(vectorgraph) || '|' || hex(vectorinfo) "
                      "|| '|' || bz from vectorgraph where id=" +
                          std::to_string(vq)),
            "301|梁|64726177696E67|696E666F|note");
  // The rebar diagram has no column for the note; its own rebar starts empty.
  EXPECT_EQ(Committed(Kind::DB_Project,
                      "select comtype || '|' || vectorgraphname || '|' || hex(vectorgraph) || '|' || "
                      "typeof(gangjinvector) from vectorgraphgraphics where id=" +
                          std::to_string(gj)),
            "301|梁筋|62617273|null");
  void* buffer = nullptr;
  long length = 0;
  // The row exists but its column is null: the call still returns 1, with a null buffer and length
  // 0. Callers have to check the buffer as well as the result.
  EXPECT_EQ(CAccessProject_VectorGraphGraphicsTable().GetOwnGangJinVector_VectorID(gj, buffer, length), 1);
  EXPECT_EQ(buffer, nullptr);
  EXPECT_EQ(length, 0);
}

TEST_F(ProjectDiagrams, AFailedInsertLeavesTheCallersIdAlone) {
  // Collects the diagnostics that the failing statements emit; it has to exist before the inserts
  // run, as the last check reads it.
  testsupport::SinkCapture sinks;
  Execute(Kind::DB_Project, L"drop table vectorgraph");
  Execute(Kind::DB_Project, L"drop table vectorgraphgraphics");
  char drawing[] = "d";
  // 42 stands for an id the caller already holds. A failed insert must not replace it with the
  // number it had worked out.
  int id = 42;
  EXPECT_EQ(CAccessProject_VectorGraphTable().InsertVector(1, L"a", L"", drawing, 1, nullptr, 0, id), 0);
  EXPECT_EQ(id, 42);
  EXPECT_EQ(CAccessProject_VectorGraphGraphicsTable().InsertVector(1, L"a", L"", drawing, 1, id), 0);
  EXPECT_EQ(id, 42);
  EXPECT_EQ(CAccessProject_VectorGraphGraphicsTable().InsertVector(1, L"a", L"", nullptr, 3, id), 0)
      << "a length without bytes";
  EXPECT_FALSE(sinks.diagnostics.empty());
}

TEST_F(ProjectDiagrams, PerIdOperationsOnTheProject) {
  const int vq = InsertComponent(L"a");
  CAccessProject_VectorGraphTable graph;
  char info[] = "model";
  EXPECT_EQ(graph.SetVectorInfo_VectorID(vq, info, 5), 1);
  EXPECT_EQ(CommittedHex(Kind::DB_Project, "vectorgraph", "vectorinfo", vq), "6D6F64656C");
  // An update that matches no row counts as a failure, unlike the graph map's delete, which
  // returns 1 even when nothing matched.
  EXPECT_EQ(graph.SetVectorInfo_VectorID(vq + 1, info, 5), 0) << "no row took it";

  CKTSQLTableCtrl* opened = nullptr;
  // The caller owns the cursor that comes back, hence the unique_ptr. It stands before the first
  // row, so TableNextRow has to run before GetBlob. Column 0 holds the bytes that
  // SetVectorInfo_VectorID stored.
  ASSERT_EQ(graph.GetVectorDrawInfo_Table(vq, opened), 1);
  std::unique_ptr<CKTSQLTableCtrl> cursor(opened);
  ASSERT_TRUE(cursor->TableNextRow());
  BYTE* bytes = nullptr;
  int size = 0;
  ASSERT_TRUE(cursor->GetBlob(0, bytes, size));
  EXPECT_EQ(Take(bytes, size), BytesOf("model"));

  CString bz;
  EXPECT_EQ(graph.GetVectorBz_VectorID(vq, bz), 1);
  EXPECT_EQ(bz, L"note");
  EXPECT_EQ(graph.DeleteVector_VectorID(vq), 1);
  EXPECT_EQ(graph.GetVectorBz_VectorID(vq, bz), 0);
}

TEST_F(ProjectDiagrams, GraphMapInsertStoresTheIdsAsTexts) {
  CAccessProject_GraphMapTable map;
  EXPECT_EQ(map.Insert(10000001, 10000001), 1);
  // Both ids are bound as texts although they are numbers, and typeof would show a change. The
  // row's own id is a separate count that starts at 1.
  EXPECT_EQ(Committed(Kind::DB_Project,
                      "select id || '|' || vectorindex || '|' || typeof(vectorindex) || '|' || graphicsvectorindex || "
                      "'|' || typeof(graphicsvectorindex) from graphmap"),
            "1|10000001|text|10000001|text");
  EXPECT_EQ(map.Insert(10000002, 10000005), 1);
  EXPECT_EQ(Committed(Kind::DB_Project, "select max(id) from graphmap"), "2");
  // The link can be followed both ways: from component to rebar diagram, and back from rebar to
  // component.
  EXPECT_EQ(map.GetGraphicsVectorID(10000002), 10000005);
  EXPECT_EQ(map.GetVQVectorID(10000005), 10000002);
}

TEST_F(ProjectDiagrams, GraphMapListIsReadAsStoredAndDeletedByComponent) {
  // Rows 1 and 2 share one component, and row 1 holds a list with blanks around it, so the reads
  // below show which row and which part of the text is used.
  AddLink(Kind::DB_Project, 1, L"10000003", L" 10000007;10000008 ");
  AddLink(Kind::DB_Project, 2, L"10000003", L"10000009");
  AddLink(Kind::DB_Project, 3, L"10000004", L"10000010");
  CAccessProject_GraphMapTable map;
  CString list;
  // Of the two rows for the component, the text of row 1 comes back with its blanks and semicolon
  // untouched. Splitting it is left to the caller.
  EXPECT_EQ(map.GetGJVectorList_VQVectorID(10000003, list), 1);
  EXPECT_EQ(list, L" 10000007;10000008 ");
  // The single-id lookup on the same row yields the first entry of the list, 10000007, and drops
  // the rest.
  EXPECT_EQ(map.GetGraphicsVectorID(10000003), 10000007) << "trimmed";
  EXPECT_EQ(map.FindVQVector(10000004), 1);
  // A known text goes in so that the next check can show that a lookup without a match leaves the
  // output alone.
  list = L"kept";
  EXPECT_EQ(map.GetGJVectorList_VQVectorID(10000005, list), 0);
  EXPECT_EQ(list, L"kept");

  // The delete goes by component and not by row, so rows 1 and 2 both go and only row 3 stays.
  EXPECT_EQ(map.DeleteInfo(10000003), 1);
  EXPECT_EQ(Committed(Kind::DB_Project, "select group_concat(id) from graphmap"), "3");
  EXPECT_EQ(map.DeleteInfo(10000003), 1) << "no rows left: the delete still ran";
}

}  // namespace
