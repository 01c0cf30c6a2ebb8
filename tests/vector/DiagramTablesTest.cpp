// The diagram tables of the system database: their stored layout, their
// statements, the graph-map lookups and the per-id operations.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AccessProject_VectorGraph_GjTable.h"
#include "AccessSysData_GraphMapTable.h"
#include "AccessSysData_VectorGraphTable.h"
#include "AccessSysData_VectorGraph_GjTable.h"
#include "AccessSysData_VectorGraph_GraphicsTable.h"
#include "ConnectManager.h"
#include "DiagramFixture.h"
#include "KTSQLTableCtrl.h"
#include "SinkCapture.h"
#include "StatementCheck.h"

namespace {

using Kind = CKtDataBase;
using vectortest::BytesOf;
using vectortest::Take;

// name:type, with "+blob" and "+key" for the flags, fields joined by ",".
std::string Layout(CSQLDataSet& set) {
  // InitFieldStr gives the field count for the loop, and the table name follows after a blank. A
  // plain key field reads "id:3+key", a blob field "vectorgraph:15+blob". The whole layout is one
  // string, so a changed order, type or flag fails the comparison.
  std::string out;
  const int count = set.InitFieldStr();
  for (int i = 0; i < count; ++i) {
    if (i) out += ",";
    out += set.GetFieldName(i).ToUtf8() + ":" + std::to_string(set.GetFieldDataType(i));
    if (set.IsUpdateAsBlobFiled(i)) out += "+blob";
    if (set.IsPK(i)) out += "+key";
  }
  return out + " " + set.GetTableName().ToUtf8();
}

// The system and project versions of vectorgraph_gj have the same columns and differ in the key:
// the project one also has vectorgraphtype in it. Rows there may share an id when their types
// differ.
TEST(DiagramSchemas, StoreTheirColumnsInOrder) {
  CSysGraphMapTable map;
  CSysVectorGraphTable graph;
  CSysVectorGraph_GraphicsTable graphics;
  CSysVectorGraph_GjTable library;
  CVectorGraph_GjTable projectLibrary;
  EXPECT_EQ(Layout(map), "id:3+key,vectorindex:15,graphicsvectorindex:15 graphmap");
  EXPECT_EQ(Layout(graph),
            "id:3+key,comtype:3,vectorindex:3,vectorgraphname:15,vectorgraph:15+blob,vectorinfo:15+blob,bz:15 "
            "vectorgraph");
  EXPECT_EQ(Layout(graphics),
            "id:3+key,comtype:3,vectorindex:3,vectorgraphname:15,vectorgraph:15+blob,gangjinvector:15+blob "
            "vectorgraphgraphics");
  EXPECT_EQ(Layout(library), "id:3+key,vectorgraphtype:3,vectorgraphname:15,vectorgraph:15+blob vectorgraph_gj");
  EXPECT_EQ(Layout(projectLibrary),
            "id:3+key,vectorgraphtype:3+key,vectorgraphname:15,vectorgraph:15+blob vectorgraph_gj");

  // Names the tables share where the table has no such column: no position.
  EXPECT_EQ(CSysVectorGraphTable::CFieldInfo::GangJinVector_Idx, -1);
  EXPECT_EQ(CSysVectorGraph_GraphicsTable::CFieldInfo::VectorGraphType_Idx, -1);
  EXPECT_EQ(CSysVectorGraph_GjTable::CFieldInfo::VectorInfo_Idx, -1);
  // Positions count from 0: id, vectorgraphtype, vectorgraphname and then vectorgraph at 3.
  EXPECT_EQ(CSysVectorGraph_GjTable::CFieldInfo::VectorGraph_Idx, 3);
}

TEST(DiagramStatements, NumbersOutsideTheListsGiveNoText) {
  // The lists start at 1, so 0 and the first number past the end both give an empty text: 4 for
  // the graph map, 11 for the component diagrams, 3 for the drawing library.
  EXPECT_TRUE(CAccessSysData_GraphMapTable::GetSQL(0).empty());
  EXPECT_TRUE(CAccessSysData_GraphMapTable::GetSQL(4).empty());
  EXPECT_TRUE(CAccessSysData_VectorGraphTable::GetSQL(11).empty());
  EXPECT_TRUE(CAccessSysData_VectorGraphTable::GetSQL(-1).empty()) << "the bound form of statement 1";
  EXPECT_TRUE(CAccessSysData_VectorGraph_GraphicsTable::GetSQL(0).empty());
  EXPECT_TRUE(CAccessSysData_VectorGraph_GraphicsTable::GetSQL(-1).empty()) << "the unpublished select";
  EXPECT_TRUE(CAccessSysData_VectorGraph_GjTable::GetSql(3).empty());
  EXPECT_EQ(CAccessSysData_VectorGraphTable::SQLInfo::m_iUpdateVectorInfo_Sql, 10);
  // This statement carries %d where the others have a ? to bind, so the id has to be formatted
  // into the text before it is prepared.
  EXPECT_EQ(CAccessSysData_VectorGraphTable::SQLInfo::m_strSelectVectorInfo_Sql(),
            L" select vectorinfo from vectorgraph where vectorindex=%d");
}

// The texts joined by hand, as the host reads them; the inserts and the
// selects of every field are built from the schemas and checked by preparing.
TEST(DiagramStatements, HandJoinedTextsAsPublished) {
  using Graph = CAccessSysData_VectorGraphTable;
  using Graphics = CAccessSysData_VectorGraph_GraphicsTable;
  // The comparison is exact, including the leading blank, the double blank after "delete" and the
  // blank at the end of many texts. The graph-map texts have no blank at the end, and the last one
  // selects by id, not vectorindex, and ends with a semicolon.
  const struct {
    const char* table;
    int n;
    std::wstring text;
    const wchar_t* expected;
  } cases[] = {
      {"graphmap", 2, CAccessSysData_GraphMapTable::GetSQL(2),
       L" select graphicsvectorindex from graphmap where vectorindex=?"},
      {"graphmap", 3, CAccessSysData_GraphMapTable::GetSQL(3), L" delete  from graphmap where vectorindex=?"},
      {"vectorgraphgraphics", 1, Graphics::GetSQL(1),
       L" select vectorgraph from vectorgraphgraphics where vectorindex=? "},
      {"vectorgraphgraphics", 2, Graphics::GetSQL(2),
       L" update vectorgraphgraphics set vectorgraph=?  where vectorindex=? "},
      {"vectorgraphgraphics", 4, Graphics::GetSQL(4),
       L" select vectorgraphname from vectorgraphgraphics where vectorindex=? "},
      {"vectorgraphgraphics", 5, Graphics::GetSQL(5), L" delete  from vectorgraphgraphics where vectorindex=? "},
      {"vectorgraphgraphics", 6, Graphics::GetSQL(6),
       L" select gangjinvector from vectorgraphgraphics where vectorindex=? "},
      {"vectorgraphgraphics", 7, Graphics::GetSQL(7),
       L" update vectorgraphgraphics set gangjinvector=?  where vectorindex=? "},
      {"vectorgraph", 3, Graph::SQLInfo::m_strSelectVectorGraph_Sql(),
       L" select vectorgraph from vectorgraph where vectorindex=? "},
      {"vectorgraph", 4, Graph::SQLInfo::m_strUpdateVectorGraph_Sql(),
       L" update vectorgraph set vectorgraph=?  where vectorindex=? "},
      {"vectorgraph", 6, Graph::SQLInfo::m_strSelectVectorName_Sql(),
       L" select vectorgraphname from vectorgraph where vectorindex=? "},
      {"vectorgraph", 7, Graph::SQLInfo::m_strDeleteVectorID_Sql(), L" delete  from vectorgraph where vectorindex=? "},
      {"vectorgraph", 8, Graph::SQLInfo::m_strSelectVectorBz_Sql(),
       L" select bz from vectorgraph where vectorindex=? "},
      {"vectorgraph", 10, Graph::SQLInfo::m_strUpdateVectorInfo_Sql(),
       L" update vectorgraph set vectorinfo=?  where vectorindex=? "},
      {"vectorgraph_gj", 1, CAccessSysData_VectorGraph_GjTable::GetSql(1),
       L" select vectorgraph from vectorgraph_gj where id = ?;"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.table << " " << c.n;

  // Each published number names the text GetSQL gives for it.
  const struct {
    int number;
    const std::wstring& text;
  } published[] = {
      {Graph::SQLInfo::m_iSelectVectorInfo_Sql, Graph::SQLInfo::m_strSelectVectorInfo_Sql()},
      {Graph::SQLInfo::m_iSelectAllRowVectorInfo_Sql, Graph::SQLInfo::m_strSelectAllRowVectorInfo_Sql()},
      {Graph::SQLInfo::m_iSelectVectorGraph_Sql, Graph::SQLInfo::m_strSelectVectorGraph_Sql()},
      {Graph::SQLInfo::m_iUpdateVectorGraph_Sql, Graph::SQLInfo::m_strUpdateVectorGraph_Sql()},
      {Graph::SQLInfo::m_iInsertVectorInfo_Sql, Graph::SQLInfo::m_strInsertVectorInfo_Sql()},
      {Graph::SQLInfo::m_iSelectVectorName_Sql, Graph::SQLInfo::m_strSelectVectorName_Sql()},
      {Graph::SQLInfo::m_iDeleteVectorID_Sql, Graph::SQLInfo::m_strDeleteVectorID_Sql()},
      {Graph::SQLInfo::m_iSelectVectorBz_Sql, Graph::SQLInfo::m_strSelectVectorBz_Sql()},
      {Graph::SQLInfo::m_iSelectAllInfo_VectorID_Sql, Graph::SQLInfo::m_strSelectAllInfo_VectorID_Sql()},
      {Graph::SQLInfo::m_iUpdateVectorInfo_Sql, Graph::SQLInfo::m_strUpdateVectorInfo_Sql()},
  };
  // Counting along with the list requires the published numbers to be 1 to 10 without a gap, in
  // the order listed. A new statement belongs at the end of the list with the next number.
  int expectedNumber = 0;
  for (const auto& p : published) {
    EXPECT_EQ(p.number, ++expectedNumber);
    EXPECT_EQ(Graph::GetSQL(p.number), p.text) << p.number;
  }
}

// Adds nothing to the fixture but a suite name. The tables start without rows, so each test
// inserts what it needs.
class DiagramTables : public vectortest::DiagramFixture {};

// Preparing makes the database check table and column names without running anything. The first
// three accessors are tried on both databases because their tables exist in each; the drawing
// library is checked on the system database alone.
TEST_F(DiagramTables, EveryStatementPreparesInBothDatabases) {
  for (Kind::DataBaseName kind : {Kind::DB_SysData, Kind::DB_Project}) {
    // Adds the database kind to a failure message, since both rounds run the same checks.
    SCOPED_TRACE(kind);
    testsupport::ExpectStatementsPrepare<CAccessSysData_GraphMapTable>(kind);
    testsupport::ExpectStatementsPrepare<CAccessSysData_VectorGraphTable>(kind);
    testsupport::ExpectStatementsPrepare<CAccessSysData_VectorGraph_GraphicsTable>(kind);
  }
  testsupport::ExpectStatementsPrepare<CAccessSysData_VectorGraph_GjTable>(Kind::DB_SysData);
}

TEST_F(DiagramTables, GraphMapLookupsCompareWholePiecesInRowOrder) {
  // The blanks are deliberate. Split at the semicolon, this list gives " 17" and "23 ", and
  // neither equals the text of a plain id.
  AddLink(Kind::DB_SysData, 1, L"100", L" 17;23 ");
  AddLink(Kind::DB_SysData, 2, L"200", L"23;17");
  AddLink(Kind::DB_SysData, 3, L"300", L"12;22");
  AddLink(Kind::DB_SysData, 4, L"400", L"   ");
  AddLink(Kind::DB_SysData, 5, L"500", L"12");
  CAccessSysData_GraphMapTable map;

  // 23 and 17 skip row 1 because of its blanks and are found in row 2. 12 is in rows 3 and 5, and
  // the earlier row wins. 2 is not found although "12" and "22" contain the digit, since whole
  // pieces are compared.
  const struct {
    int gj;
    int vq;
  } toComponent[] = {{23, 200}, {17, 200}, {22, 300}, {12, 300}, {2, -1}, {99, -1}};
  // " 17;23 " holds " 17" and "23 ": blanks make a piece differ.
  for (const auto& c : toComponent) EXPECT_EQ(map.GetVQVectorID(c.gj), c.vq) << c.gj;

  // This direction takes the first piece of the list as a number, so the blank in " 17" does no
  // harm and 100 gives 17. A blank list and a missing row both give -1.
  const struct {
    int vq;
    int gj;
  } toRebar[] = {{100, 17}, {200, 23}, {400, -1}, {999, -1}};
  for (const auto& c : toRebar) EXPECT_EQ(map.GetGraphicsVectorID(c.vq), c.gj) << c.vq;
  EXPECT_EQ(map.FindVQVector(100), 1);
  // Row 4 exists, but its list is blank, so the component counts as not found.
  EXPECT_EQ(map.FindVQVector(400), 0);

  CString list;
  EXPECT_EQ(map.FindGJVectorList(23, list), 1);
  EXPECT_EQ(list, L"23;17") << "the first list that begins with the id";
  // 22 is the second piece of "12;22", and a list has to begin with the id to match. The output is
  // overwritten even so, which means that the result has to be checked before the list is used.
  EXPECT_EQ(map.FindGJVectorList(22, list), 0);
  EXPECT_EQ(list, L"12") << "the last row's list";
}

TEST_F(DiagramTables, GraphMapAnswersMinusOneWithoutItsTable) {
  testsupport::SinkCapture sinks;
  Execute(Kind::DB_SysData, L"drop table graphmap");
  CAccessSysData_GraphMapTable map;
  // With no table to read, the list keeps its old content, in contrast to a search that runs
  // through the rows without a match.
  CString list = L"kept";
  EXPECT_EQ(map.GetVQVectorID(1), -1);
  EXPECT_EQ(map.GetGraphicsVectorID(1), -1);
  EXPECT_EQ(map.FindGJVectorList(1, list), 0);
  EXPECT_EQ(list, L"kept");
}

TEST_F(DiagramTables, PerIdReadsAndWritesOfTheSystemTables) {
  AddComponentDiagram(Kind::DB_SysData, 12, 301, L"柱", BytesOf("draw12"), {}, L"note");
  AddRebarDiagram(Kind::DB_SysData, 951, 301, L"柱筋", BytesOf("draw951"), BytesOf("own"));
  CAccessSysData_VectorGraphTable graph;
  CAccessSysData_VectorGraph_GraphicsTable graphics;

  void* buffer = nullptr;
  long length = 0;
  ASSERT_EQ(graph.GetVectorGraph_VectorID(12, buffer, length), 1);
  EXPECT_EQ(Take(buffer, length), BytesOf("draw12"));
  ASSERT_EQ(graphics.GetOwnGangJinVector_VectorID(951, buffer, length), 1);
  EXPECT_EQ(Take(buffer, length), BytesOf("own"));
  // Take has freed the last array, so the pointer is reset before it is used again. The check
  // after the failed read then shows that the pointer was left null.
  buffer = nullptr;
  EXPECT_EQ(graph.GetVectorGraph_VectorID(13, buffer, length), 0);
  EXPECT_EQ(buffer, nullptr);

  // The start value is replaced by a successful read. The later read of 951 from the component
  // table finds no row and leaves the text of the read before it.
  CString text = L"kept";
  EXPECT_EQ(graph.GetVectorBz_VectorID(12, text), 1);
  EXPECT_EQ(text, L"note");
  EXPECT_EQ(graphics.GetVectorName_VectorID(951, text), 1);
  EXPECT_EQ(text, L"柱筋");
  EXPECT_EQ(graph.GetVectorName_VectorID(951, text), 0);
  EXPECT_EQ(text, L"柱筋");

  char bytes[] = "new";
  EXPECT_EQ(graphics.SetOwnGangJinVector_VectorID(951, bytes, 3), 1);
  EXPECT_EQ(CommittedHex(Kind::DB_SysData, "vectorgraphgraphics", "gangjinvector", 951), "6E6577");
  // An update that no row takes stores nothing, and says so.
  EXPECT_EQ(graph.SetVectorGraph_VectorID(13, bytes, 3), 0);
  EXPECT_EQ(graphics.SetVectorGraph_VectorID(952, bytes, 3), 0);
  // Row 12 exists, so the 0 comes from the negative length and not from a missing row.
  EXPECT_EQ(graph.SetVectorGraph_VectorID(12, bytes, -1), 0) << "a length no cursor binds";

  EXPECT_EQ(graph.DeleteVector_VectorID(13), 1) << "no row: the delete still ran";
  EXPECT_EQ(graph.DeleteVector_VectorID(12), 1);
  EXPECT_EQ(Committed(Kind::DB_SysData, "select count(*) from vectorgraph"), "0");
  // The missing row above still gave 1; the 0 below comes from a statement that cannot run at all.
  testsupport::SinkCapture sinks;
  Execute(Kind::DB_SysData, L"drop table vectorgraph");
  EXPECT_EQ(graph.DeleteVector_VectorID(12), 0) << "a delete that cannot run";
}

TEST_F(DiagramTables, CursorsAndDataSetsOfTheComponentDiagrams) {
  AddComponentDiagram(Kind::DB_SysData, 12, 301, L"a", BytesOf("d"), BytesOf("info12"), L"");
  AddComponentDiagram(Kind::DB_SysData, 14, 302, L"b", BytesOf("d"), {}, L"");
  CAccessSysData_VectorGraphTable graph;

  CKTSQLTableCtrl* opened = nullptr;
  ASSERT_EQ(graph.GetTableCtrl_VectorID(14, opened), 1);
  // The accessor hands over ownership of the cursor. The same raw pointer is used for the later
  // cursors, and each reset deletes the one before.
  std::unique_ptr<CKTSQLTableCtrl> cursor(opened);
  ASSERT_TRUE(cursor->TableNextRow());
  int comType = 0;
  EXPECT_TRUE(cursor->GetAsInterger(L"comtype", comType));
  EXPECT_EQ(comType, 302);
  // The select is limited to id 14, so a second step finds nothing although the table holds two
  // rows.
  EXPECT_FALSE(cursor->TableNextRow());

  ASSERT_EQ(graph.GetVectorDrawInfo_Table(12, opened), 1);
  cursor.reset(opened);
  ASSERT_TRUE(cursor->TableNextRow());
  // GetAsBlob gives a const view that is not freed here, unlike the array from GetBlob. The bytes
  // are copied into a string while the cursor is still open.
  const BYTE* info = nullptr;
  int length = 0;
  ASSERT_TRUE(cursor->GetAsBlob(0, info, length));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(info), length), "info12");

  // The whole table comes back attached: a renamed row is written back.
  std::unique_ptr<CSysVectorGraphTable> rows(graph.GetDataSet());
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->GetRowCount(), 2);
  // Rows count from 1 while field positions count from 0, so row 2 is the diagram with id 14.
  rows->SetAsString(CSysVectorGraphTable::CFieldInfo::VectorGraphName_Idx, 2, L"renamed");
  // Saving does not take the data set over; the unique_ptr still deletes it.
  EXPECT_EQ(graph.SaveDataSet(rows.get()), 1);
  EXPECT_EQ(Committed(Kind::DB_SysData, "select vectorgraphname from vectorgraph where id=14"), "renamed");

  ASSERT_EQ(graph.GetAllRow_TableCtrl(opened), 1);
  cursor.reset(opened);
  int count = 0;
  while (cursor->TableNextRow()) ++count;
  EXPECT_EQ(count, 2);
}

TEST_F(DiagramTables, RebarDrawingLibraryReadsAndReplacesOnlyRowsItHas) {
  // The values follow the column order of the schema: id 7, type 2, name and a drawing of two
  // bytes.
  Execute(Kind::DB_SysData, L"insert into vectorgraph_gj values(7, 2, 'hook', X'0102')");
  CAccessSysData_VectorGraph_GjTable library;

  unsigned char* buffer = nullptr;
  // The value -5 shows that a failed read does not touch the length.
  int length = -5;
  EXPECT_EQ(CSysDataVectorGraphGjOpr::GetVectorGraph(8, buffer, length), 0);
  EXPECT_EQ(buffer, nullptr);
  EXPECT_EQ(length, -5);
  // The overload with a second number finds the row although 99 differs from its stored type 2, so
  // that number does not narrow the search.
  ASSERT_EQ(CSysDataVectorGraphGjOpr::GetVectorGraph(7, 99, buffer, length), 1);
  EXPECT_EQ(Take(buffer, length), (vectortest::ByteVector{1, 2}));

  char bytes[] = "xyz";
  // The setter replaces drawings but does not add rows: for id 8 it answers 0 and the count stays
  // at 1.
  EXPECT_EQ(library.SetVectorData(8, bytes, 3), 0);
  EXPECT_EQ(Committed(Kind::DB_SysData, "select count(*) from vectorgraph_gj"), "1") << "nothing written";
  // The three bytes of "xyz" read back as 78797A, without the terminating zero.
  EXPECT_EQ(library.SetVectorData(7, bytes, 3), 1);
  EXPECT_EQ(Committed(Kind::DB_SysData, "select hex(vectorgraph) from vectorgraph_gj where id=7"), "78797A");

  std::unique_ptr<CSysVectorGraph_GjTable> rows(library.GetDataSet());
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->GetRowCount(), 1);
  EXPECT_EQ(rows->GetAsString(CSysVectorGraph_GjTable::CFieldInfo::VectorGraphName_Idx, 1), L"hook");
}

TEST_F(DiagramTables, RebarDrawingLibraryWithoutItsTable) {
  testsupport::SinkCapture sinks;
  Execute(Kind::DB_SysData, L"drop table vectorgraph_gj");
  CAccessSysData_VectorGraph_GjTable library;
  // With the table gone the result is a null pointer and not an empty data set, so callers have to
  // check it before use.
  EXPECT_EQ(library.GetDataSet(), nullptr);
  CSQLDataSet* set = nullptr;
  EXPECT_EQ(library.GetDataSet_ID(7, set), 0);
  // The output pointer stays null on failure, which leaves the caller nothing to delete.
  EXPECT_EQ(set, nullptr);
}

TEST_F(DiagramTables, WithoutTheSystemDatabaseEveryOperationAnswersNothing) {
  // This has to succeed before the rest makes sense; with the connection still open the calls
  // below would reach the tables.
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_SysData));
  CAccessSysData_VectorGraphTable graph;
  CAccessSysData_VectorGraph_GraphicsTable graphics;
  CAccessSysData_GraphMapTable map;
  CAccessSysData_VectorGraph_GjTable library;
  void* buffer = nullptr;
  long length = 0;
  CString text;
  CKTSQLTableCtrl* cursor = nullptr;
  char bytes[] = "b";
  EXPECT_EQ(graph.GetVectorGraph_VectorID(1, buffer, length), 0);
  EXPECT_EQ(graph.DeleteVector_VectorID(1), 0);
  EXPECT_EQ(graph.GetTableCtrl_VectorID(1, cursor), 0);
  EXPECT_EQ(cursor, nullptr);
  EXPECT_EQ(graph.GetVectorDrawInfo_Table(1, cursor), 0);
  EXPECT_EQ(graph.GetDataSet(), nullptr);
  EXPECT_EQ(graph.SaveDataSet(nullptr), 0);
  EXPECT_EQ(graphics.GetVectorName_VectorID(1, text), 0);
  EXPECT_EQ(graphics.SetOwnGangJinVector_VectorID(1, bytes, 1), 0);
  // The graph-map lookups return an id, so their answer for "nothing" is -1, where the other
  // operations give 0 or a null pointer.
  EXPECT_EQ(map.GetVQVectorID(1), -1);
  EXPECT_EQ(map.GetGraphicsVectorID(1), -1);
  EXPECT_EQ(library.GetDataSet(), nullptr);
  EXPECT_EQ(library.SetVectorData(1, bytes, 1), 0);
}

}  // namespace
