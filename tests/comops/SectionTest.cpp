/*
 * Checks how a component's diagram id and parameters turn into section modes, section text and
 * remarks, and where an edited remark is written back. Each test first builds a small project:
 * parameter rows for a component type, then components whose values fill those rows, then diagram
 * data where a case needs it. The calls under test are static and find their data by component id,
 * so the rows must exist before the call. They report success by return value and hand out text or
 * flags by reference; the tests often preset that output to see whether a call touches it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AccessProject_ComponentsTable.h"
#include "ComopsFixture.h"
#include "ComponentsContainer.h"
#include "SinkCapture.h"
#include "VQComponentManager.h"

namespace {

using comops::ComopsFixture;
using CC = CComponentsContainer;
constexpr int kQ = 2;   // quantity-side parameter type
constexpr int kGJ = 3;  // rebar parameter type

class Sections : public ComopsFixture {
 protected:
  // Reads the save mark of the cached component, which tells a call that only reads from one that
  // writes. The info pointer is dereferenced directly, so comId must name a component that was
  // added.
  static int NeedsSave(int comId) { return CVQComponentManager::Instance()->GetComponentInfo(comId)->CheckNeedSave(); }
};

TEST_F(Sections, ModesFromTheDiagramId) {
  AddTypeParms({{1, 201, kQ, L"VectorID"}, {2, 202, kQ, L"Width"}});
  // The two expected values are separate readings of one id: 20101 gives 1 in both, while 20308
  // gives 0 and 3. Two ids that do not start with 2, 10101 and 80901, give flag 1 with column mode
  // 3.
  const struct {
    const wchar_t* vectorId;
    int vectorFlag;
    int columnMode;
  } cases[] = {
      {L"20101", 1, 1},  {L"20202", 1, 1}, {L"20308", 0, 3}, {L"20402", 0, 2}, {L"20304", 0, 6},
      {L"20413", 0, 14}, {L"10101", 1, 3}, {L"80901", 1, 3}, {L"20102", 0, 2}, {L"0", 0, 3},
  };
  int id = 100;
  // Ids run from 101 in table order. The loop below starts again from 100, so each case meets its
  // own component.
  for (const auto& c : cases) AddComponent(++id, 201, 1, L"c", {{L"VectorID", c.vectorId}});
  AddComponent(200, 202, 1, L"no diagram");

  id = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vectorId);
    int flag = -1;
    int mode = -1;
    // The id advances only in this call; the column mode is then read from the same component.
    EXPECT_EQ(CC::CheckVectorMode(++id, flag), 1);
    EXPECT_EQ(flag, c.vectorFlag);
    EXPECT_EQ(CC::CheckVectorMode_Zhu(id, mode), 1);
    EXPECT_EQ(mode, c.columnMode);
  }
  int flag = -1;
  int mode = -1;
  // Type 202 has no VectorID row, so both calls return 0 and must leave the -1 in place.
  EXPECT_EQ(CC::CheckVectorMode(200, flag), 0);
  EXPECT_EQ(CC::CheckVectorMode_Zhu(200, mode), 0);
  EXPECT_EQ(flag, -1);
  EXPECT_EQ(mode, -1);

  // This must run before SetCurComID, as it relies on no component being current. Afterwards the
  // same call reads diagram 20101 of component 101 and gives 1.
  EXPECT_EQ(CC::GetCurGjVectorMode(flag), 0) << "no current component";
  ASSERT_EQ(CVQComponentManager::Instance()->SetCurComID(101), 1);
  EXPECT_EQ(CC::GetCurGjVectorMode(flag), 1);
  EXPECT_EQ(flag, 1);
}

TEST_F(Sections, SectionTextOfBeamsAndColumns) {
  AddTypeParms({{1, 101, kQ, L"Width"},
                {2, 101, kQ, L"Length"},
                {3, 201, kQ, L"Width"},
                {4, 201, kQ, L"Length"},
                {5, 201, kQ, L"VectorID"},
                {6, 301, kQ, L"Width"},
                {7, 301, kQ, L"Length"}});
  AddFloor(1, L"1", 0, 2800);
  AddComponent(101, 101, 1, L"beam", {{L"Width", L"300"}, {L"Length", L"600"}});
  // The macro $cg expands to the 2800 given to floor 1, so the section text becomes 2800*600.
  AddComponent(102, 101, 1, L"macro beam", {{L"Width", L"$cg"}, {L"Length", L"600"}});
  // With diagram 20402 the text is Width alone, 400, although Length is set. The next component
  // has the same sizes under 20101 and gives 400*500.
  AddComponent(103, 201, 1, L"round", {{L"Width", L"400"}, {L"Length", L"500"}, {L"VectorID", L"20402"}});
  AddComponent(104, 201, 1, L"square", {{L"Width", L"400"}, {L"Length", L"500"}, {L"VectorID", L"20101"}});
  AddComponent(105, 301, 1, L"wall", {{L"Width", L"200"}, {L"Length", L"900"}});
  const struct {
    int id;
    int comType;
    int result;
    const wchar_t* jm;
  } cases[] = {
      {101, 101, 1, L"300*600"}, {102, 101, 1, L"2800*600"},  {103, 201, 1, L"400"},
      {104, 201, 1, L"400*500"}, {105, 301, 0, L"untouched"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Set anew for each case, so the wall can show that a type without section text returns 0 and
    // leaves the caller's string alone.
    CString jm = L"untouched";
    EXPECT_EQ(CC::ReBuildJMParm(c.id, c.comType, jm), c.result);
    EXPECT_EQ(jm, c.jm);
  }
}

TEST_F(Sections, RemarksFromTheDiagramTemplate) {
  AddTypeParms({{1, 301, kQ, L"VectorID"},
                {2, 301, kQ, L"h"},
                {3, 301, kQ, L"w"},
                {4, 301, kGJ, L"r"},
                {5, 301, 1, L"g"},
                {6, 301, 4, L"s"}});
  // A note splits at '#': before it stands the template, after it a list of name:value items
  // separated by ';'. Each &name& in the template is replaced by its item, in which parameter
  // names give way to their values but nothing is calculated. So a:h*2 with h = 300 gives 300*2,
  // and a note without '#' is returned as it is.
  const struct {
    int diagram;
    const wchar_t* note;
    const wchar_t* remark;
  } cases[] = {
      {30101, L"a=&a&, b=&b&#a:h*2;b:w", L"a=300*2, b=200"},
      {30102, L"plain &a&", L"plain &a&"},
      {30103, L"&a&&a&#a:h;", L"300300"},
      // Diagram values: the first piece of a line, a polyline whole; the
      // component's own values win; other parameter types are no names.
      {30104, L"&l&/&p&/&h&/&d&/&r&/&g&/&s&#l:L1;p:P1;h:h;d:D;r:r;g:g;s:s", L"500/1|2/300/7/ring/g/s"},
      {30105, L"&e&#;", L"&e&"},  // an item list of one character is not read
  };
  int id = 100;
  for (const auto& c : cases) {
    // The diagram row and the component's VectorID carry the same number, which is how the call
    // gets from a component to its note.
    AddSystemDiagram(c.diagram, 301, c.note);
    AddComponent(++id, 301, 1, L"wall",
                 {{L"VectorID", CString(std::to_wstring(c.diagram).c_str())},
                  {L"h", L"300"},
                  {L"w", L"200"},
                  {L"r", L"ring"},
                  {L"g", L"global"},
                  {L"s", L"setting"}});
    // Each component gets the same diagram values. The h of 999 competes with the component's own
    // 300, while D is no parameter of type 301, so the 7 can come only from here.
    SetDiagramParms(id, {{L"Line", L"L1", L"500|0,0|500,0"},
                         {L"PLine", L"P1", L"1|2"},
                         {L"Text", L"h", L"999"},
                         {L"Text", L"D", L"7"}});
  }
  id = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    CString remark = L"before";
    EXPECT_EQ(CC::ReSumGJBz_VectorInfo(++id, remark), 1);
    EXPECT_EQ(remark, c.remark);
    EXPECT_EQ(NeedsSave(id), 0) << "reading a remark writes nothing";
  }
}

TEST_F(Sections, RemarksThatCannotBeMade) {
  AddTypeParms({{1, 301, kQ, L"VectorID"}, {2, 301, kQ, L"h"}});
  // The item a:h:2 has two colons, so it does not split into one name and one value, and the whole
  // remark is refused.
  AddSystemDiagram(30101, 301, L"&a&#a:h:2");
  AddSystemDiagram(30102, 301, L"");
  AddComponent(101, 301, 1, L"two colons", {{L"VectorID", L"30101"}, {L"h", L"1"}});
  AddComponent(102, 301, 1, L"own remark", {{L"VectorID", L"30102"}}, L"the row's remark");
  AddComponent(103, 301, 1, L"empty remark", {{L"VectorID", L"30102"}});
  AddComponent(104, 301, 1, L"no diagram row", {{L"VectorID", L"30199"}});

  // Created just before the refused case, which must report exactly one message quoting the item.
  testsupport::SinkCapture sinks;
  CString remark = L"before";
  EXPECT_EQ(CC::ReSumGJBz_VectorInfo(101, remark), 0);
  EXPECT_EQ(remark, L"before");
  ASSERT_EQ(sinks.messages.size(), 1u);
  EXPECT_EQ(sinks.messages[0].text, L":个数不对,a:h:2");
  EXPECT_EQ(sinks.messages[0].caption, L"");

  // An empty note makes the call fall back on the component's own remark. It returns 1 even when
  // that is empty too, as for 103.
  EXPECT_EQ(CC::ReSumGJBz_VectorInfo(102, remark), 1);
  EXPECT_EQ(remark, L"the row's remark");
  EXPECT_EQ(CC::ReSumGJBz_VectorInfo(103, remark), 1);
  EXPECT_EQ(remark, L"");
  // The call for 103 emptied the string, so it is set again before the two failing cases: a
  // diagram id without a row and an unknown component.
  remark = L"before";
  EXPECT_EQ(CC::ReSumGJBz_VectorInfo(104, remark), 0);
  EXPECT_EQ(CC::ReSumGJBz_VectorInfo(999, remark), 0);
  EXPECT_EQ(remark, L"before");
}

TEST_F(Sections, RemarksOfSlabStrips) {
  AddTypeParms({{1, 1101, kGJ, L"GJMS"},
                {2, 1102, kGJ, L"other"},
                {3, 1107, kGJ, L"componenttype"},
                {4, 1207, kGJ, L"other"},
                {5, 1108, kGJ, L"VectorID_Gj"},
                {6, 1108, kGJ, L"CJ"},
                {7, 1208, kGJ, L"VectorID_Gj"},
                {8, 1208, kGJ, L"CJ"}});
  AddComponent(101, 1101, 1, L"gjms", {{L"GJMS", L"A10@200"}});
  AddComponent(102, 1102, 1, L"no gjms");
  // Sub-types 414 to 417 have fixed names, of which 415 and 417 share one. 400 has none, and the
  // call then returns 1 but keeps the caller's text.
  const wchar_t* const stripTypes[] = {L"414", L"415", L"416", L"417", L"400"};
  int id = 110;
  for (const wchar_t* t : stripTypes) AddComponent(++id, 1107, 1, L"strip", {{L"componenttype", t}});
  AddComponent(120, 1207, 1, L"no sub-type");
  // Under diagram 110804 type 1108 takes its remark from the diagram value BCJ; under 110801 it
  // takes the component's own CJ. Type 1208 reads FBCJ under 120804.
  AddComponent(121, 1108, 1, L"strip diagram", {{L"VectorID_Gj", L"110804"}, {L"CJ", L"cj"}});
  SetDiagramParms(121, {{L"Text", L"BCJ", L"bcj"}});
  AddComponent(122, 1108, 1, L"other diagram", {{L"VectorID_Gj", L"110801"}, {L"CJ", L"cj"}});
  AddComponent(123, 1208, 1, L"strip diagram", {{L"VectorID_Gj", L"120804"}, {L"CJ", L"cj"}});
  SetDiagramParms(123, {{L"Text", L"FBCJ", L"fbcj"}});
  AddComponent(124, 1208, 1, L"no diagram parameters", {{L"VectorID_Gj", L"120804"}});
  // Diagram parameters without the strip's own: the remark stays as it was.
  AddComponent(125, 1108, 1, L"no BCJ", {{L"VectorID_Gj", L"110804"}, {L"CJ", L"cj"}});
  SetDiagramParms(125, {{L"Text", L"FBCJ", L"fbcj"}});
  AddComponent(126, 1208, 1, L"no FBCJ", {{L"VectorID_Gj", L"120804"}, {L"CJ", L"cj"}});
  SetDiagramParms(126, {{L"Text", L"BCJ", L"bcj"}});

  const struct {
    int id;
    int result;
    const wchar_t* remark;
  } cases[] = {
      {101, 1, L"A10@200"},  {102, 0, L"before"},   {111, 1, L"柱上板带"}, {112, 1, L"跨中板带"},
      {113, 1, L"柱下板带"}, {114, 1, L"跨中板带"}, {115, 1, L"before"},   {120, 0, L"before"},
      {121, 1, L"bcj"},      {122, 1, L"cj"},       {123, 1, L"fbcj"},     {124, 1, L"before"},
      {125, 1, L"before"},   {126, 1, L"before"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // A result of 1 does not mean that the remark was set: 115, 124, 125 and 126 return 1 and keep
    // this text. That is why result and text are checked separately.
    CString remark = L"before";
    EXPECT_EQ(CC::ReSumGJBz_VectorInfo(c.id, remark), c.result);
    EXPECT_EQ(remark, c.remark);
  }
}

TEST_F(Sections, AnEditedRemarkIsStoredWhereTheTypeKeepsIt) {
  AddTypeParms({{1, 1101, kGJ, L"GJMS"},
                {2, 1102, kGJ, L"other"},
                {3, 1108, kGJ, L"VectorID_Gj"},
                {4, 1108, kGJ, L"CJ"},
                {5, 1107, kGJ, L"componenttype"},
                {6, 101, kQ, L"Width"},
                {7, 101, kQ, L"Length"},
                {8, 101, kGJ, L"jm"}});
  AddComponent(101, 1101, 1, L"gjms");
  AddComponent(102, 1102, 1, L"no gjms");
  AddComponent(103, 1108, 1, L"strip", {{L"VectorID_Gj", L"110804"}});
  SetDiagramParms(103, {{L"Text", L"BCJ", L"old"}});
  AddComponent(104, 1108, 1, L"other diagram", {{L"VectorID_Gj", L"110801"}});
  AddComponent(105, 1107, 1, L"strip", {{L"componenttype", L"414"}});
  AddComponent(106, 101, 1, L"beam", {{L"Width", L"300"}, {L"Length", L"700"}});

  // Type 1101 stores the text in its GJMS row, the row its remark is read from, and the write
  // marks the component for saving.
  EXPECT_EQ(CC::ChangeWithBz(101, L"new"), 1);
  CString value;
  CC::GetComAttribute(101, kGJ, L"GJMS", value);
  EXPECT_EQ(value, L"new");
  EXPECT_EQ(NeedsSave(101), 1);

  EXPECT_EQ(CC::ChangeWithBz(102, L"new"), 0) << "no GJMS row to keep it";

  // Under 110804 the new text replaces the diagram value BCJ, so it is read back from the diagram
  // parameters and not with GetComAttribute.
  EXPECT_EQ(CC::ChangeWithBz(103, L"new"), 1);
  EXPECT_EQ(CAccessProject_ComponentsTable().GetVectorParmValue(103, L"BCJ", value), 1);
  EXPECT_EQ(value, L"new");

  // The diagram is 110801 here, so the same type stores the text in CJ instead.
  EXPECT_EQ(CC::ChangeWithBz(104, L"new"), 1);
  CC::GetComAttribute(104, kGJ, L"CJ", value);
  EXPECT_EQ(value, L"new");

  // View hands over a set that the caller must delete. This one is taken ahead of the call so that
  // the cells can be compared afterwards.
  const std::unique_ptr<NDataModelDataSet> before(View(105));
  EXPECT_EQ(CC::ChangeWithBz(105, L"new"), 0) << "type 1107 keeps no remark";
  const std::unique_ptr<NDataModelDataSet> after(View(105));
  EXPECT_EQ(Cells(*after), Cells(*before));
  EXPECT_EQ(NeedsSave(105), 0);

  // A beam keeps its section text, not the remark.
  EXPECT_EQ(CC::ChangeWithBz(106, L"new"), 0);
  // No value was given for jm above, so 300*700 must have been built from Width and Length during
  // the call, although that call returned 0.
  CC::GetComAttribute(106, kGJ, L"jm", value);
  EXPECT_EQ(value, L"300*700");
}

}  // namespace
