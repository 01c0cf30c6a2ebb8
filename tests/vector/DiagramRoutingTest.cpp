// The diagram routing: ids up to the last library id go to the system
// database, larger ones to the project; id mapping through the graph maps;
// copies into the project; entity models stored and loaded.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "AccessProject_VectorGraphTable.h"
#include "AccessSysData_VectorGraphTable.h"
#include "CMemFile.h"
#include "DiagramFixture.h"
#include "KTSQLTableCtrl.h"
#include "KTVectorEntityInfo.h"
#include "Project_ManageVectorGraph.h"
#include "SinkCapture.h"
#include "VectorBytes.h"

namespace {

using Kind = CKtDataBase;
using Manage = CProject_ManageVectorGraph;
using vectortest::BytesOf;
using vectortest::ByteVector;
using vectortest::Take;

// The SQL texts and link lists below also spell this id and its neighbours as literals, 10000000
// and 10000001 and up, so a change of the constant has to be carried into them.
constexpr int kLast = CVectorIDRange::kLastLibraryID;

// A model of two balls, the outline length "L".
ByteVector TwoBalls() {
  // One ball body is built once and appended twice, so both objects are equal. Its texts come back
  // in the loading test: "H" through GetGD and "Z" as the third coordinate of the centre.
  vectortest::Bytes qiu;
  qiu.SolidBody(u"H").Int(1).Point(u"0", u"0", u"Z");
  vectortest::Bytes model;
  // The 2 has to match the number of objects appended below.
  model.Head(2, u"L");
  model.Obj("CKTVectorEntityInfo_QIU").Append(qiu);
  model.Obj("CKTVectorEntityInfo_QIU").Append(qiu);
  return model.v;
}

// A system database holding library diagrams 12, 14 and 10000000 (the last
// library id) with rebar diagrams 951, 977 and 978, and a project holding
// diagram pair 10000001.
class DiagramRouting : public vectortest::DiagramFixture {
 protected:
  // The base call comes first because it creates the tables that these rows go into.
  void SetUp() override {
    DiagramFixture::SetUp();
    AddComponentDiagram(Kind::DB_SysData, 12, 301, L"sys12", BytesOf("s12"), TwoBalls(), L"sysnote12");
    AddComponentDiagram(Kind::DB_SysData, 14, 302, L"sys14", BytesOf("s14"), {}, L"");
    AddComponentDiagram(Kind::DB_SysData, kLast, 303, L"syslast", BytesOf("slast"), {}, L"syslastnote");
    AddRebarDiagram(Kind::DB_SysData, 951, 301, L"sysgj951", BytesOf("g951"), BytesOf("own951"));
    AddRebarDiagram(Kind::DB_SysData, 977, 302, L"sysgj977", BytesOf("g977"), {});
    AddLink(Kind::DB_SysData, 1, L"12", L"951");
    // Ids 40 and 978 occur in this link alone, with no diagram rows of their own, so an answer of
    // 40 for 978 comes from the graph map and not from a diagram table.
    AddLink(Kind::DB_SysData, 2, L"40", L"977;978");
    // The last library id is linked to itself but gets no row in the rebar table. The link lookup
    // for it therefore succeeds while the rebar existence check answers 0.
    AddLink(Kind::DB_SysData, 3, std::to_wstring(kLast), std::to_wstring(kLast));
    AddComponentDiagram(Kind::DB_Project, kLast + 1, 501, L"proj1", BytesOf("p1"), TwoBalls(), L"projnote1");
    AddRebarDiagram(Kind::DB_Project, kLast + 1, 501, L"projgj1", BytesOf("pg1"), BytesOf("projown1"));
    AddLink(Kind::DB_Project, 1, std::to_wstring(kLast + 1), std::to_wstring(kLast + 1));
  }
};

// The word "none" keeps a failed read apart from a successful read of an empty text.
std::string Text(int found, const CString& text) { return found ? text.ToUtf8() : "none"; }

// Take runs before found is looked at, so the buffer is handled on both paths. The callers start
// with a null buffer and length 0 for the case that nothing is read.
std::string Bytes(int found, void* buffer, long length) {
  const ByteVector bytes = Take(buffer, length);
  return found ? std::string(bytes.begin(), bytes.end()) : "none";
}

TEST_F(DiagramRouting, ReadsGoToTheSideOfTheId) {
  using Read = std::function<std::string(int)>;
  const Read vqName = [](int id) {
    CString name;
    // The name is passed on by reference, so Text sees what the call wrote, whichever argument is
    // evaluated first.
    return Text(Manage::GetVQVectorName(id, name), name);
  };
  const Read gjName = [](int id) {
    CString name;
    return Text(Manage::GetGJVectorName(id, name), name);
  };
  const Read bz = [](int id) {
    CString text;
    return Text(Manage::GetVQVectorBzInfo(id, text), text);
  };
  const Read vqData = [](int id) {
    void* buffer = nullptr;
    long length = 0;
    // The result is stored in a statement of its own because Bytes takes the buffer and the length
    // by value. Inside one argument list they could be copied before the call has filled them.
    const int found = Manage::GetVQVectorData(id, buffer, length);
    return Bytes(found, buffer, length);
  };
  const Read gjData = [](int id) {
    void* buffer = nullptr;
    long length = 0;
    const int found = Manage::GetGJVectorData(id, buffer, length);
    return Bytes(found, buffer, length);
  };
  const Read own = [](int id) {
    void* buffer = nullptr;
    long length = 0;
    const int found = Manage::GetOwnGangjinInfo(id, buffer, length);
    return Bytes(found, buffer, length);
  };
  const Read findVq = [](int id) { return std::to_string(Manage::FindGraphVector(id)); };
  const Read findGj = [](int id) { return std::to_string(Manage::FindGraphicsGraphVector(id)); };
  const Read toVq = [](int id) { return std::to_string(Manage::GJVectorID2VQVectorID(id)); };
  const Read toGj = [](int id) {
    // Starting from 0 shows that the lookup writes -1 itself when there is no link: id 14 gives
    // "0:-1", not "0:0".
    int gj = 0;
    const int found = Manage::GetGraphicsVector(id, gj);
    return std::to_string(found) + ":" + std::to_string(gj);
  };
  const Read comType = [](int id) {
    // The start value -5 shows through when no row is found. For kLast + 2 the result is "1:-5":
    // the call returns 1 and leaves the type alone, so its return value does not tell whether the
    // diagram exists.
    int type = -5;
    const int read = Manage::GetVectorComType(id, type);
    return std::to_string(read) + ":" + std::to_string(type);
  };

  // Each case names a reader and an id, mostly around the border: kLast is read from the system
  // database, kLast + 1 from the project, and kLast + 2 has no row. The case 978 to 40 also needs
  // the second piece of the list "977;978" to be found.
  const struct {
    const char* what;
    const Read& read;
    int id;
    std::string expected;
  } cases[] = {
      {"name", vqName, 12, "sys12"},
      {"name", vqName, kLast, "syslast"},
      {"name", vqName, kLast + 1, "proj1"},
      {"name", vqName, kLast + 2, "none"},
      {"rebar name", gjName, 951, "sysgj951"},
      {"rebar name", gjName, kLast + 1, "projgj1"},
      {"note", bz, kLast, "syslastnote"},
      {"note", bz, kLast + 1, "projnote1"},
      {"drawing", vqData, 12, "s12"},
      {"drawing", vqData, kLast + 1, "p1"},
      {"rebar drawing", gjData, 951, "g951"},
      {"rebar drawing", gjData, kLast + 1, "pg1"},
      {"own rebar", own, 951, "own951"},
      {"own rebar", own, kLast + 1, "projown1"},
      {"exists", findVq, kLast, "1"},
      {"exists", findVq, kLast + 1, "1"},
      {"exists", findVq, kLast + 2, "0"},
      {"rebar exists", findGj, 951, "1"},
      {"rebar exists", findGj, kLast, "0"},
      {"rebar exists", findGj, kLast + 1, "1"},
      {"component of rebar", toVq, 978, "40"},
      {"component of rebar", toVq, kLast, std::to_string(kLast)},
      {"component of rebar", toVq, kLast + 1, std::to_string(kLast + 1)},
      {"rebar of component", toGj, 12, "1:951"},
      {"rebar of component", toGj, 14, "0:-1"},
      {"rebar of component", toGj, kLast + 1, "1:" + std::to_string(kLast + 1)},
      {"type", comType, 14, "1:302"},
      {"type", comType, kLast, "1:303"},
      {"type", comType, kLast + 1, "1:501"},
      {"type", comType, kLast + 2, "1:-5"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.read(c.id), c.expected) << c.what << " of " << c.id;
}

TEST_F(DiagramRouting, LibraryDrawingsAreNotChangedFromTheProject) {
  // Three bytes are passed each time, so the terminating zero is not stored and a successful write
  // reads back as 6E6577.
  char bytes[] = "new";
  // For a library id both drawing setters answer 1 although nothing is written, as the unchanged
  // "s12" below shows. A caller cannot tell from the result that the drawing was left alone.
  EXPECT_EQ(Manage::SetVQVectorData(12, bytes, 3), 1);
  EXPECT_EQ(Manage::SetGJVectorData(kLast, bytes, 3), 1);
  EXPECT_EQ(CommittedHex(Kind::DB_SysData, "vectorgraph", "vectorgraph", 12), vectortest::Hex(BytesOf("s12")));
  EXPECT_EQ(Manage::SetVQVectorData(kLast + 1, bytes, 3), 1);
  EXPECT_EQ(Manage::SetGJVectorData(kLast + 1, bytes, 3), 1);
  EXPECT_EQ(CommittedHex(Kind::DB_Project, "vectorgraph", "vectorgraph", kLast + 1), "6E6577");
  EXPECT_EQ(CommittedHex(Kind::DB_Project, "vectorgraphgraphics", "vectorgraph", kLast + 1), "6E6577");
  EXPECT_EQ(Manage::SetVQVectorData(kLast + 2, bytes, 3), 0) << "no project row took it";
  EXPECT_EQ(Manage::SetGJVectorData(kLast + 2, bytes, 3), 0);

  // The own rebar of a library diagram is the system's to keep.
  EXPECT_EQ(Manage::SetOwnGangJinInfo(951, bytes, 3), 1);
  // Unlike the two drawing setters, this one does write for a library id, and the new bytes arrive
  // in the system table.
  EXPECT_EQ(CommittedHex(Kind::DB_SysData, "vectorgraphgraphics", "gangjinvector", 951), "6E6577");
  EXPECT_EQ(Manage::SetOwnGangJinInfo(kLast + 1, bytes, 3), 1);
  EXPECT_EQ(CommittedHex(Kind::DB_Project, "vectorgraphgraphics", "gangjinvector", kLast + 1), "6E6577");
}

// Unlike a library drawing, a library name can be changed: id 12 is renamed in the system
// database, and kLast + 1 in the project.
TEST_F(DiagramRouting, RenamesTheFirstRowOfTheIdOnItsSide) {
  EXPECT_EQ(Manage::SetVQVectorName(12, L"库图"), 1);
  EXPECT_EQ(Committed(Kind::DB_SysData, "select vectorgraphname from vectorgraph where id=12"), "库图");
  EXPECT_EQ(Manage::SetVQVectorName(kLast + 1, L"项目图"), 1);
  EXPECT_EQ(Committed(Kind::DB_Project, "select vectorgraphname from vectorgraph where id=10000001"), "项目图");
  EXPECT_EQ(Manage::SetVQVectorName(kLast + 2, L"x"), 0) << "no row: nothing written";
  EXPECT_EQ(Committed(Kind::DB_Project, "select count(*) from vectorgraph where vectorgraphname='x'"), "0");
  // Any messages raised once the table is gone are collected here. The test checks only that the
  // rename answers 0.
  testsupport::SinkCapture sinks;
  Execute(Kind::DB_SysData, L"drop table vectorgraph");
  EXPECT_EQ(Manage::SetVQVectorName(12, L"y"), 0);
}

TEST_F(DiagramRouting, KindOfAnIdAndItsCounterpart) {
  AddLink(Kind::DB_Project, 2, L"10000050", L"10000002");
  // By the library rule the digits 51 would make this a rebar id, as with 951, and 03 a component
  // id, as with 12. The link says the opposite, so the project cases below fail if the digits are
  // used.
  AddLink(Kind::DB_Project, 3, L"10000051", L"10000003");
  // Kind 1 asks for the rebar id and kind 0 for the component id; an id already of that kind comes
  // back trimmed. Without a link the sides differ: library ids 952 and 14 give -1, while project
  // id 10000099 comes back as itself.
  const struct {
    int kind;
    const wchar_t* id;
    const wchar_t* expected;
  } cases[] = {
      // Library ids: the last two digits tell the kind.
      {1, L" 12 ", L"951"},
      {0, L" 12 ", L"12"},
      {1, L"951", L"951"},
      {0, L"951", L"12"},
      {0, L"978", L"40"},
      {0, L"952", L"-1"},
      {1, L"14", L"-1"},
      // Project ids: the project graph map tells, whatever the digits.
      {1, L"10000050", L"10000002"},
      {1, L"10000051", L"10000003"},
      {0, L"10000002", L"10000050"},
      {0, L"10000051", L"10000051"},
      {1, L" 10000099 ", L"10000099"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Manage::GetVectorID(c.kind, CString(c.id)), c.expected)
        << c.kind << " of '" << CString(c.id).ToUtf8() << "'";
  }
  // The overload for numbers follows the same rules: 12 goes through the system link to 951, and
  // 10000003 through the project link to 10000051.
  EXPECT_EQ(Manage::GetVectorID(1, 12), 951);
  EXPECT_EQ(Manage::GetVectorID(0, 10000003), 10000051);
}

TEST_F(DiagramRouting, SameComponentDiagramOfTwoRebarDiagrams) {
  testsupport::SinkCapture sinks;
  // 977 and 978 both lead to 40, so they match; 951 leads to 12 and does not match 977. Two
  // library ids without a link, 998 and 999, do not count as equal and raise the message. The
  // project id kLast + 5 matches itself although it has no link, and a project id never matches a
  // library id in these cases.
  const struct {
    int a, b, same;
    bool told;
  } cases[] = {
      {977, 978, 1, false},
      {951, 977, 0, false},
      {951, 999, 0, false},
      {998, 999, 0, true},
      {kLast + 5, kLast + 5, 1, false},
      {kLast + 5, kLast + 6, 0, false},
      {kLast + 5, 12, 0, false},
      {12, kLast + 5, 0, false},
      {kLast, kLast, 1, false},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so that the count below belongs to this pair alone.
    sinks.messages.clear();
    EXPECT_EQ(Manage::HaveSameJm(c.a, c.b), c.same) << c.a << ", " << c.b;
    // This has to be an ASSERT, since the next lines index the first message.
    ASSERT_EQ(sinks.messages.size(), c.told ? 1u : 0u) << c.a << ", " << c.b;
    if (c.told) {
      EXPECT_EQ(sinks.messages[0].text, L"没有对应的图形!");
      EXPECT_EQ(sinks.messages[0].caption, L"");
      EXPECT_EQ(sinks.messages[0].flags, 0u);
    }
  }
}

TEST_F(DiagramRouting, PairCopiedIntoTheProjectWithItsLink) {
  CMemFile drawing;
  drawing.Write("drawing", 7);
  // The model is const and the call takes a plain pointer, hence the cast below. It holds as long
  // as the call only reads the bytes.
  const ByteVector model = TwoBalls();
  int vq = -1;
  int gj = -1;
  ASSERT_EQ(Manage::InsertVector2Project(301, L"新图", &drawing, const_cast<uint8_t*>(model.data()),
                                         static_cast<long>(model.size()), L"备注", vq, gj),
            1);
  // The project already holds the pair kLast + 1, so the new component and rebar diagrams both get
  // the next id.
  EXPECT_EQ(vq, kLast + 2);
  EXPECT_EQ(gj, kLast + 2);
  EXPECT_EQ(drawing.GetLength(), 0u) << "the drawing was taken out of the file";
  EXPECT_EQ(CommittedHex(Kind::DB_Project, "vectorgraph", "vectorgraph", vq), "64726177696E67");
  EXPECT_EQ(CommittedHex(Kind::DB_Project, "vectorgraphgraphics", "vectorgraph", gj), "64726177696E67");
  // The rebar id is overwritten by the lookup, so the check after it tests the stored link and not
  // the id returned by the copy.
  EXPECT_EQ(Manage::GetGraphicsVector(vq, gj), 1);
  EXPECT_EQ(gj, kLast + 2);

  CString name;
  EXPECT_EQ(Manage::GetGJVectorName(gj, name), 1);
  EXPECT_EQ(name, L"新图");
  CKTVectorEntityInfo* loaded = nullptr;
  ASSERT_EQ(Manage::GetVQVectorInfo(vq, loaded), 1);
  // The caller owns the loaded model and has to delete it.
  std::unique_ptr<CKTVectorEntityInfo> info(loaded);
  EXPECT_EQ(info->GetVectorDrawInfo()->GetSize(), 2);
}

TEST_F(DiagramRouting, FailedCopyWritesNothing) {
  testsupport::SinkCapture sinks;
  // Without graphmap the link cannot be stored. The counts of 1 below are the rows from SetUp, so
  // neither new diagram may remain, and both output ids keep their -1.
  Execute(Kind::DB_Project, L"drop table graphmap");
  CMemFile drawing;
  drawing.Write("d", 1);
  int vq = -1;
  int gj = -1;
  EXPECT_EQ(Manage::InsertVector2Project(301, L"a", &drawing, nullptr, 0, L"", vq, gj), 0);
  EXPECT_EQ(vq, -1);
  EXPECT_EQ(gj, -1);
  EXPECT_EQ(Committed(Kind::DB_Project, "select count(*) from vectorgraph"), "1");
  EXPECT_EQ(Committed(Kind::DB_Project, "select count(*) from vectorgraphgraphics"), "1");
  EXPECT_EQ(Manage::InsertVector2Project(301, L"a", nullptr, nullptr, 0, L"", vq, gj), 0);
}

TEST_F(DiagramRouting, CopyLeavesTheBytesOfAnAttachedFileToTheirOwner) {
  BYTE owner[] = {'a', 't', 't'};
  // The file is attached to an array on the stack, so the copy must not take the buffer out and
  // free it, as it may with a file that allocated its own memory.
  CMemFile drawing(owner, sizeof owner, 0);
  int vq = -1;
  int gj = -1;
  // Freeing the owner's array here would be caught by the sanitizer build.
  ASSERT_EQ(Manage::InsertVector2Project(301, L"a", &drawing, nullptr, 0, L"", vq, gj), 1);
  EXPECT_EQ(CommittedHex(Kind::DB_Project, "vectorgraph", "vectorgraph", vq), "617474");
  EXPECT_EQ(owner[0], 'a');
}

TEST_F(DiagramRouting, DeletingAPairKeepsLibraryDiagrams) {
  AddComponentDiagram(Kind::DB_Project, kLast + 4, 301, L"p4", {}, {}, L"");
  AddRebarDiagram(Kind::DB_Project, kLast + 4, 301, L"pg4", {}, {});
  AddRebarDiagram(Kind::DB_Project, kLast + 6, 301, L"pg6", {}, {});
  // The list mixes a project rebar diagram with library diagram 951, so the delete has to decide
  // for each piece whether it may go.
  AddLink(Kind::DB_Project, 5, std::to_wstring(kLast + 4), L"10000004;951");
  AddLink(Kind::DB_Project, 6, L"12", L"10000006");

  // Component 10000004, rebar diagram 10000004 and link 5 go. Library diagram 951 from the same
  // list stays in the system database, and links 1 and 6 are not touched.
  EXPECT_EQ(Manage::DelVector_AllInfo(kLast + 4), 1);
  EXPECT_EQ(Committed(Kind::DB_Project, "select count(*) from vectorgraph where id=10000004"), "0");
  EXPECT_EQ(Committed(Kind::DB_Project, "select group_concat(id) from vectorgraphgraphics"), "10000001,10000006");
  EXPECT_EQ(Committed(Kind::DB_Project, "select group_concat(id) from graphmap"), "1,6");
  EXPECT_EQ(Committed(Kind::DB_SysData, "select count(*) from vectorgraphgraphics where id=951"), "1");

  // A project link from a library diagram: the link and the project's rebar
  // diagram go, the library diagram stays.
  EXPECT_EQ(Manage::DelVector_AllInfo(12), 1);
  EXPECT_EQ(Committed(Kind::DB_Project, "select group_concat(id) from vectorgraphgraphics"), "10000001");
  EXPECT_EQ(Committed(Kind::DB_Project, "select group_concat(id) from graphmap"), "1");
  EXPECT_EQ(Committed(Kind::DB_SysData, "select count(*) from vectorgraph where id=12"), "1");

  EXPECT_EQ(Manage::DelVector_AllInfo(kLast + 9), 0) << "no link, nothing to delete";
}

TEST_F(DiagramRouting, DeletingAPairIsAllOrNothing) {
  testsupport::SinkCapture sinks;
  // With the rebar table gone, that part of the delete fails. The link and the component row must
  // then both still be there, so a half-deleted pair is never committed.
  Execute(Kind::DB_Project, L"drop table vectorgraphgraphics");
  EXPECT_EQ(Manage::DelVector_AllInfo(kLast + 1), 0);
  EXPECT_EQ(Committed(Kind::DB_Project, "select count(*) from graphmap"), "1");
  EXPECT_EQ(Committed(Kind::DB_Project, "select count(*) from vectorgraph"), "1");
}

TEST_F(DiagramRouting, LoadsAComponentDiagramAsAnEntityModel) {
  // One id from each database, both stored with the same model, so the same checks hold for either
  // side.
  for (int id : {12, kLast + 1}) {
    CKTVectorEntityInfo* loaded = nullptr;
    ASSERT_EQ(Manage::GetVQVectorInfo(id, loaded), 1) << id;
    std::unique_ptr<CKTVectorEntityInfo> info(loaded);
    EXPECT_EQ(info->GetVectorLength(), L"L");
    ASSERT_EQ(info->GetVectorDrawInfo()->GetSize(), 2);
    // Positions count from 0, so this is the second ball. The cast gives null for another entity
    // type, which the next line rules out before the pointer is used.
    const auto* ball = dynamic_cast<const CKTVectorEntityInfo_QIU*>(info->GetVectorDrawInfo()->GetAt(1));
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->GetPtCenter()->GetPtZ(), L"Z");
    EXPECT_EQ(ball->GetGD(), L"H");
  }

  // Stored without entity info: an empty model.
  CKTVectorEntityInfo* loaded = nullptr;
  ASSERT_EQ(Manage::GetVQVectorInfo(14, loaded), 1);
  std::unique_ptr<CKTVectorEntityInfo> empty(loaded);
  EXPECT_EQ(empty->GetVectorDrawInfo()->GetSize(), 0);

  // An address that is not null and is never dereferenced. It shows that a failed load sets the
  // pointer to null itself.
  loaded = reinterpret_cast<CKTVectorEntityInfo*>(&loaded);
  EXPECT_EQ(Manage::GetVQVectorInfo(kLast + 2, loaded), 0);
  EXPECT_EQ(loaded, nullptr);
}

TEST_F(DiagramRouting, SystemAccessorHandsProjectIdsToTheProject) {
  // A decoy: the system table gets a row for a project id. If the accessor read its own database
  // for kLast + 1, the result would be "system" instead of "proj".
  AddComponentDiagram(Kind::DB_SysData, kLast + 1, 301, L"not read", {}, BytesOf("system"), L"");
  Execute(Kind::DB_SysData, L"update vectorgraph set vectorinfo=X'6C617374' where id=10000000");
  Execute(Kind::DB_Project, L"update vectorgraph set vectorinfo=X'70726F6A' where id=10000001");
  const struct {
    int id;
    std::string info;
  } cases[] = {{kLast, "last"}, {kLast + 1, "proj"}};
  for (const auto& c : cases) {
    CKTSQLTableCtrl* opened = nullptr;
    ASSERT_EQ(CAccessSysData_VectorGraphTable().GetVectorDrawInfo_Table(c.id, opened), 1);
    std::unique_ptr<CKTSQLTableCtrl> cursor(opened);
    ASSERT_TRUE(cursor->TableNextRow());
    BYTE* bytes = nullptr;
    int length = 0;
    // GetBlob hands out an array that the caller has to free, which Take does.
    ASSERT_TRUE(cursor->GetBlob(0, bytes, length));
    const ByteVector info = Take(bytes, length);
    EXPECT_EQ(std::string(info.begin(), info.end()), c.info) << c.id;
  }
}

TEST_F(DiagramRouting, RefusesABlobThatIsNoModel) {
  ByteVector cut = TwoBalls();
  // The head and the first ball stay whole and the data ends inside the second ball, so the reader
  // fails after it has already read an object. The pointer must still come back null.
  cut.resize(cut.size() - 3);
  AddComponentDiagram(Kind::DB_Project, kLast + 2, 501, L"cut", {}, cut, L"");
  AddComponentDiagram(Kind::DB_SysData, 16, 301, L"junk", {}, BytesOf("not a model"), L"");
  testsupport::SinkCapture sinks;
  for (int id : {kLast + 2, 16}) {
    CKTVectorEntityInfo* loaded = nullptr;
    EXPECT_EQ(Manage::GetVQVectorInfo(id, loaded), 0) << id;
    EXPECT_EQ(loaded, nullptr) << id;
  }
}

TEST_F(DiagramRouting, StoresTheModelOfAProjectDiagramOnly) {
  CKTVectorEntityInfo model;
  ASSERT_EQ(vectortest::Read(model, TwoBalls()), 1);
  // The expected bytes come from writing the model that was read, so the test compares with the
  // library's own output and not with the bytes of TwoBalls.
  const std::string written = vectortest::Hex(vectortest::Write(model));

  // SetUp has already stored a model in this row. Replacing it with a single zero byte first makes
  // sure that the comparison cannot pass on the old content.
  Execute(Kind::DB_Project, L"update vectorgraph set vectorinfo=X'00' where id=10000001");
  EXPECT_EQ(Manage::SetVQVectorInfo(kLast + 1, &model), 1);
  EXPECT_EQ(CommittedHex(Kind::DB_Project, "vectorgraph", "vectorinfo", kLast + 1), written);

  const std::string library = CommittedHex(Kind::DB_SysData, "vectorgraph", "vectorinfo", 14);
  // Here a library id is refused with 0, whereas the drawing setters answer 1 for one.
  EXPECT_EQ(Manage::SetVQVectorInfo(14, &model), 0);
  EXPECT_EQ(CommittedHex(Kind::DB_SysData, "vectorgraph", "vectorinfo", 14), library);
  EXPECT_EQ(Manage::SetVQVectorInfo(kLast + 2, &model), 0) << "no project row took it";
  EXPECT_EQ(Manage::SetVQVectorInfo(kLast + 1, nullptr), 0);
}

// The cases mark the ends of runs with a constant distance: 2700 up to 50912, 2708 up to 50924,
// 2726 up to 50937, then 2713, except 50940 and 50941 with 2724. Ids outside 50901 to 50950 give
// -1. The mapping cannot be reversed: 50925 and 50938 both give 53651.
TEST(PileCapDiagrams, MapOntoTheirDrawings) {
  const struct {
    int rebar, pileCap;
  } cases[] = {{50901, 53601}, {50912, 53612}, {50913, 53621}, {50924, 53632}, {50925, 53651},
               {50937, 53663}, {50938, 53651}, {50939, 53652}, {50940, 53664}, {50941, 53665},
               {50942, 53655}, {50950, 53663}, {50900, -1},    {50951, -1},    {12, -1}};
  for (const auto& c : cases) EXPECT_EQ(Manage::GetCtVectorID(c.rebar), c.pileCap) << c.rebar;
}

}  // namespace
