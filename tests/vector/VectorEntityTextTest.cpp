// Text forms of points, edges, edge lists and solids, and their failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "KTVectorEntityInfo_SimEnt.h"
#include "SinkCapture.h"

namespace {

// Exposes the protected edge-list routines.
struct EdgeLists : CKTVectorEntityInfo_SimEnt {
  using CKTVectorEntityInfo_SimEnt::BuildJMDataSetInfo;
  using CKTVectorEntityInfo_SimEnt::BuildJMEntInfo;
  using CKTVectorEntityInfo_SimEnt::FreeBianArr;
};

// Edge lists hold raw pointers that the list does not free by itself. This owner releases them
// when the scope ends, also when a failing ASSERT leaves the test early.
struct OwnedEdges {
  // The destructor body runs before the member is destroyed, so FreeBianArr still sees the
  // pointers.
  ~OwnedEdges() { EdgeLists::FreeBianArr(list); }
  CKTVectorBianArray list;
};

// Uses EXPECT and not ASSERT because a fatal gtest assertion can only stand in a function that
// returns void. After a failed write the test goes on with whatever text there is.
CString PointText(const CKTVectorEntityInfo_Pt& pt) {
  CString text;
  EXPECT_EQ(pt.BuildDataSetInfo(text), 1);
  return text;
}

// The number of comma pieces decides, after one closing ';' has been taken off. "0,0," has three
// pieces and passes with an empty Z, while "a,b,c," has four and "0," has two, so both are
// refused.
TEST(VectorPointText, ParsesThreePiecesOnly) {
  // A point whose Z is empty is written "X,Y,;": the empty last piece counts.
  const struct {
    const wchar_t *text, *x, *y, *z;
  } cases[] = {
      {L"a,b,c;", L"a", L"b", L"c"}, {L"a,b,c", L"a", L"b", L"c"}, {L"0,0,", L"0", L"0", L""},
      {L"0,0,;", L"0", L"0", L""},   {L",,", L"", L"", L""},       {L"a,,c;", L"a", L"", L"c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CKTVectorEntityInfo_Pt pt;
    ASSERT_EQ(pt.BuildVectorPt(c.text), 1);
    EXPECT_EQ(pt.GetPtX(), c.x);
    EXPECT_EQ(pt.GetPtY(), c.y);
    EXPECT_EQ(pt.GetPtZ(), c.z);
    // The second point is built from the written text, not from c.text, because the input may lack
    // the closing ';'. Comparing two written forms keeps "a,b,c" and "a,b,c;" equal.
    CKTVectorEntityInfo_Pt back;
    ASSERT_EQ(back.BuildVectorPt(PointText(pt)), 1);
    EXPECT_EQ(PointText(back), PointText(pt));
  }
  CKTVectorEntityInfo_Pt pt;
  ASSERT_EQ(pt.BuildVectorPt(L"a,b,c;"), 1);
  // The same filled point takes all the bad texts in turn. A parser that stored pieces before
  // counting them would show up as a changed text.
  for (const wchar_t* bad : {L"a,b", L"a,b,c,d", L"", L"a,b,c,", L"0,", L",,,"}) {
    EXPECT_EQ(pt.BuildVectorPt(bad), 0) << bad;
    EXPECT_EQ(PointText(pt), L"a,b,c;");
  }
}

// Each edge kind: its text reads back to the same text.
struct EdgeCase {
  // A function pointer and not an object, so that the table owns nothing and the loop makes a
  // fresh edge for each case.
  CKTVectorEntityInfo_Bian* (*create)();
  const wchar_t* text;
  // A text with fewer pieces than the kind needs. The circle takes two points and a radius, so
  // "0,0,0;R,0,0;" is one piece short.
  const wchar_t* wrongCount;
};

// Gives every edge type the same signature, so one table can hold them all. The caller owns the
// result and deletes it through the base type, which therefore needs a virtual destructor.
template <typename T>
CKTVectorEntityInfo_Bian* Make() {
  return new T;
}

// Coordinates and radii are kept as text, so names such as L or RB survive unevaluated. In
// "0,0,;R,0,;;" the last ';' only closes the text: the pieces are two points and an empty radius.
TEST(VectorEdgeText, EveryKindRoundTrips) {
  const EdgeCase cases[] = {
      {Make<CKTVectorEntityInfo_Line>, L"0,0,0;L,0,0;", L"0,0,0;"},
      {Make<CKTVectorEntityInfo_Clrcle>, L"0,0,0;R,0,0;R;", L"0,0,0;R,0,0;"},
      {Make<CKTVectorEntityInfo_ArcYX>, L"c,0,0;s,0,0;e,0,0;", L"c,0,0;s,0,0;"},
      {Make<CKTVectorEntityInfo_ArcDD>, L"1,1,0;0,0,0;2,0,0;", L"1,1,0;"},
      {Make<CKTVectorEntityInfo_YuanHuan>, L"0,0,0;R,0,0;RB;RS;", L"0,0,0;R,0,0;RB;"},
      // Empty Z coordinates and radii, as they are written.
      {Make<CKTVectorEntityInfo_Line>, L"0,0,;1,1,;", L"0,0,;"},
      {Make<CKTVectorEntityInfo_Clrcle>, L"0,0,;R,0,;;", L"0,0,;R,0,;"},
      {Make<CKTVectorEntityInfo_ArcYX>, L",,;s,0,;e,0,;", L",,;s,0,;"},
      {Make<CKTVectorEntityInfo_ArcDD>, L"1,1,;0,0,;2,0,;", L"1,1,;0,0,;"},
      {Make<CKTVectorEntityInfo_YuanHuan>, L"0,0,;R,0,;;;", L"0,0,;R,0,;;"},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.text);
    std::unique_ptr<CKTVectorEntityInfo_Bian> bian(c.create());
    ASSERT_EQ(bian->BuildBianInfo(c.text), 1);
    CString text;
    ASSERT_EQ(bian->BuildDataSetInfo(text), 1);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(bian->BuildBianInfo(c.wrongCount), 0);
    ASSERT_EQ(bian->BuildDataSetInfo(text), 1);
    EXPECT_EQ(text, c.text);  // a wrong count changes nothing
  }
}

// The round trip would also pass if reader and writer mixed up the points in the same way. The
// getters fix the order: the first piece is the high point and the third is the end.
TEST(VectorEdgeText, ArcThroughHighPointPutsItFirst) {
  CKTVectorEntityInfo_ArcDD arc;
  ASSERT_EQ(arc.BuildBianInfo(L"1,1,0;0,0,0;2,0,0;"), 1);
  EXPECT_EQ(arc.GetPtHigh()->GetPtY(), L"1");
  EXPECT_EQ(arc.GetPtEnd()->GetPtX(), L"2");
}

// Two pieces are the right count for a line, so reading starts and stores the first point. Then
// "d,e" fails with two coordinates. A result of 0 therefore does not mean that the edge is
// unchanged, unlike a wrong piece count.
TEST(VectorEdgeText, FailingPointKeepsTheEarlierOnes) {
  CKTVectorEntityInfo_Line line;
  EXPECT_EQ(line.BuildBianInfo(L"a,b,c;d,e;"), 0);
  EXPECT_EQ(line.GetPtStart()->GetPtX(), L"a");
  EXPECT_EQ(line.GetPtEnd()->GetPtX(), L"");
}

// The base class can be created, and its read, write and substitution all answer 0. A kind that
// fails to override them is reported as a failure instead of passing unnoticed.
TEST(VectorEdgeText, BaseEdgeDoesNothing) {
  CKTVectorEntityInfo_Bian bian;
  CString text = L"kept";
  VectorParmMap parms;
  EXPECT_EQ(bian.BuildBianInfo(L"0,0,0;"), 0);
  EXPECT_EQ(bian.BuildDataSetInfo(text), 0);
  EXPECT_EQ(text, L"kept");
  EXPECT_EQ(bian.ReBuildVectorInfo(parms), 0);
}

// Every piece has four parts. The first three stay text, the fourth is stored as a number in a
// second array with the same index and is written with three decimals, so 0.5 comes back as
// "0.500".
TEST(VectorEdgeText, Polyline) {
  CKTVectorEntityInfo_XHNBian xhn;
  ASSERT_EQ(xhn.BuildBianInfo(L"0,0,0,0;L,0,0,0.5;"), 1);
  ASSERT_EQ(xhn.GetBianPtArr()->GetSize(), 2);
  EXPECT_EQ(xhn.GetBianPtArr()->GetAt(1)->GetPtX(), L"L");
  EXPECT_EQ(xhn.GetBianBugleArr()->GetAt(1), 0.5);
  CString text;
  ASSERT_EQ(xhn.BuildDataSetInfo(text), 1);
  EXPECT_EQ(text, L"0,0,0,0.000;L,0,0,0.500;");

  // A piece of three parts fails; the points before it stay.
  EXPECT_EQ(xhn.BuildBianInfo(L"1,1,1,x;2,2,2;"), 0);
  // One point and not three: the read emptied the two earlier points first, then stored "1,1,1,x"
  // before "2,2,2" failed.
  ASSERT_EQ(xhn.GetBianPtArr()->GetSize(), 1);
  // Only the number of parts is checked. The fourth part "x" is no number and is stored as 0
  // without failing.
  EXPECT_EQ(xhn.GetBianBugleArr()->GetAt(0), 0.0);
}

// The text is split by level: '&' between edges, '|' between keyword and body, ';' between pieces
// and ',' between coordinates.
TEST(VectorEdgeList, ReadsTheFourListedKinds) {
  OwnedEdges edges;
  ASSERT_EQ(EdgeLists::BuildJMEntInfo(L"LINE|0,0,0;1,0,0;&CLRCLE|0,0,0;1,0,0;R;", edges.list), 1);
  ASSERT_EQ(edges.list.GetSize(), 2);
  EXPECT_EQ(edges.list[0]->GetBianType(), Bian_Line);
  // ASSERT and not EXPECT, because the static_cast below is only valid once the kind is known.
  ASSERT_EQ(edges.list[1]->GetBianType(), Bian_Clrcle);
  EXPECT_EQ(static_cast<CKTVectorEntityInfo_Clrcle*>(edges.list[1])->GetRadio(), L"R");

  CString text;
  ASSERT_EQ(EdgeLists::BuildJMDataSetInfo(edges.list, text), 1);
  EXPECT_EQ(text, L"LINE|0,0,0;1,0,0;&CLRCLE|0,0,0;1,0,0;R;");

  ASSERT_EQ(EdgeLists::BuildJMEntInfo(L"ARC_DD|1,1,0;0,0,0;2,0,0;&XHN|0,0,0,0;", edges.list), 1);
  ASSERT_EQ(edges.list.GetSize(), 4);  // appended, not replaced
  // The string still holds the text of two edges here. The result has four and no doubled start,
  // so writing replaces the string, while reading adds to the list.
  ASSERT_EQ(EdgeLists::BuildJMDataSetInfo(edges.list, text), 1);
  EXPECT_EQ(text, L"LINE|0,0,0;1,0,0;&CLRCLE|0,0,0;1,0,0;R;&ARC_DD|1,1,0;0,0,0;2,0,0;&XHN|0,0,0,0.000;");
}

// Keywords are compared whole: ARC is refused although ARC_DD exists. The message ends with the
// keyword that was not understood.
TEST(VectorEdgeList, UnknownKeywordShowsTheMessage) {
  OwnedEdges edges;
  testsupport::SinkCapture capture;
  EXPECT_EQ(EdgeLists::BuildJMEntInfo(L"LINE|0,0,0;1,0,0;&ARC|0,0,0;1,0,0;2,0,0;", edges.list), 0);
  ASSERT_EQ(capture.messages.size(), 1u);
  EXPECT_EQ(capture.messages[0].text, L"CKTVectorEntityInfo_SimEnt::BuildJMEntInfo::不理解的数据类型:ARC");
  EXPECT_EQ(capture.messages[0].caption, L"");
  EXPECT_EQ(capture.messages[0].flags, 0u);
  EXPECT_EQ(edges.list.GetSize(), 1);  // the edge before the failure stays
}

// The texts break three different rules: no '|', two of them, and a line with a single point. None
// shows a message, unlike an unknown keyword, and the edge that failed does not enter the list.
TEST(VectorEdgeList, MalformedPiecesFailQuietly) {
  for (const wchar_t* text : {L"LINE0,0,0;1,0,0;", L"LINE|0,0,0;|1,0,0;", L"LINE|0,0,0;"}) {
    SCOPED_TRACE(text);
    OwnedEdges edges;
    testsupport::SinkCapture capture;
    EXPECT_EQ(EdgeLists::BuildJMEntInfo(text, edges.list), 0);
    EXPECT_TRUE(capture.messages.empty());
    EXPECT_EQ(edges.list.GetSize(), 0);
  }
}

// The ring has a class but no keyword in the list format. The line before it could be written, yet
// the string keeps its old value, so output is handed over only after every edge has succeeded.
TEST(VectorEdgeList, KindsWithoutKeywordCannotBeWritten) {
  OwnedEdges edges;
  edges.list.Add(new CKTVectorEntityInfo_Line);
  edges.list.Add(new CKTVectorEntityInfo_YuanHuan);
  CString text = L"kept";
  testsupport::SinkCapture capture;
  EXPECT_EQ(EdgeLists::BuildJMDataSetInfo(edges.list, text), 0);
  EXPECT_EQ(text, L"kept");
  ASSERT_EQ(capture.messages.size(), 1u);
  EXPECT_EQ(capture.messages[0].text, L"CKTVectorEntityInfo_SimEnt::BuildJMDataSetInfo::出现不理解类型:1");
}

// The '&' stands between edges and not after each one, so two edges give one.
TEST(VectorEdgeList, TwoEdgesGiveOneAmpersand) {
  OwnedEdges edges;
  ASSERT_EQ(EdgeLists::BuildJMEntInfo(L"LINE|0,0,0;1,0,0;&LINE|1,0,0;2,0,0;", edges.list), 1);
  CString text;
  ASSERT_EQ(EdgeLists::BuildJMDataSetInfo(edges.list, text), 1);
  // begin and end come from two calls of str(), which only works while it returns a reference to
  // one and the same string.
  EXPECT_EQ(std::count(text.str().begin(), text.str().end(), L'&'), 1);
}

// A polyline without points is written "XHN|"; its empty edge text counts.
TEST(VectorEdgeList, EmptyLastPiecesReadBack) {
  const struct {
    const wchar_t* text;
    int edges;
  } cases[] = {
      {L"XHN|", 1},
      {L"LINE|0,0,;1,1,;&XHN|", 2},
      {L"XHN|&XHN|0,0,,0.000;", 2},
      {L"CLRCLE|0,0,;R,0,;;&ARC_DD|1,1,;0,0,;2,0,;", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    OwnedEdges edges;
    ASSERT_EQ(EdgeLists::BuildJMEntInfo(c.text, edges.list), 1);
    ASSERT_EQ(edges.list.GetSize(), c.edges);
    CString text;
    ASSERT_EQ(EdgeLists::BuildJMDataSetInfo(edges.list, text), 1);
    EXPECT_EQ(text, c.text);
  }
  // "XHN|" must give a real edge that holds no points, not an empty list.
  OwnedEdges edges;
  ASSERT_EQ(EdgeLists::BuildJMEntInfo(L"XHN|", edges.list), 1);
  const auto* xhn = static_cast<const CKTVectorEntityInfo_XHNBian*>(edges.list[0]);
  EXPECT_EQ(xhn->GetBianPtArr()->GetSize(), 0);
  // Still exactly one '|' a piece, and a Line needs its two points.
  for (const wchar_t* bad : {L"XHN|0,0,0,0;|", L"LINE|", L"|"}) {
    OwnedEdges none;
    EXPECT_EQ(EdgeLists::BuildJMEntInfo(bad, none.list), 0) << bad;
  }
}

// The text columns of a solid, in the order that BuildDataSetInfo takes them. The tables below
// fill them by position, so the order must not change. The first one is the keyword that selects
// the class.
struct Row {
  CString hzxx, qdm, zzm, gd, tgx, dtbl;
};

// All columns start empty, so one that the solid does not write is seen as empty by the caller.
Row WriteRow(const CKTVectorEntityInfo_SimEnt& solid, int expected = 1) {
  Row row;
  EXPECT_EQ(solid.BuildDataSetInfo(row.hzxx, row.qdm, row.zzm, row.gd, row.tgx, row.dtbl), expected);
  return row;
}

// Each solid kind: a row builds it and it writes the same row back.
TEST(VectorSolidText, EveryKindRoundTrips) {
  // What zzm holds depends on the kind: a second edge list for TAI and SPETAI, a single point for
  // ZUI, nothing for the others. The texts are given in written form, with "0.500" and a relation
  // from 1 to 3, since other spellings would not come back the same.
  const Row rows[] = {
      {L"CFT", L"0,0,0;L,0,0;L,W,H;", L"", L"H", L"3", L""},
      {L"YZ", L"0,0,0;R,0,0;R;", L"", L"H", L"1", L"D"},
      {L"QIU", L"0,0,0;", L"", L"", L"2", L""},
      {L"ZHU", L"LINE|0,0,0;1,0,0;&XHN|0,0,0,0.500;", L"", L"H", L"2", L""},
      {L"TAI", L"LINE|0,0,0;1,0,0;", L"CLRCLE|0,0,0;1,0,0;R;", L"H", L"2", L""},
      {L"SPETAI", L"LINE|0,0,0;1,0,0;", L"LINE|0,0,H;1,0,H;", L"H", L"3", L""},
      {L"ZUI", L"LINE|0,0,0;1,0,0;", L"0,0,H;", L"", L"2", L""},
      {L"JM", L"ARC_DD|1,1,0;0,0,0;2,0,0;", L"", L"", L"2", L"X"},
      // Empty Z coordinates and polylines without points.
      {L"CFT", L"0,0,;L,0,0;L,W,H;", L"", L"H", L"3", L""},
      {L"YZ", L"0,0,;R,0,;;", L"", L"", L"2", L""},
      {L"QIU", L"0,0,;", L"", L"", L"2", L""},
      {L"ZHU", L"LINE|0,0,;1,1,;&XHN|", L"", L"H", L"2", L""},
      {L"TAI", L"XHN|", L"XHN|", L"H", L"2", L""},
      {L"ZUI", L"XHN|", L"0,0,;", L"", L"2", L""},
      {L"JM", L"XHN|", L"", L"", L"2", L"X"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.hzxx.GetString());
    std::unique_ptr<CKTVectorEntityInfo_SimEnt> solid(CKTVectorEntityInfo_SimEnt::CreateByKeyword(r.hzxx));
    ASSERT_NE(solid, nullptr);
    // The keyword is not passed on: it was used up in choosing the class.
    ASSERT_EQ(solid->BuildEntInfo(r.qdm, r.zzm, r.gd, r.tgx, r.dtbl), 1);
    const Row back = WriteRow(*solid);
    EXPECT_EQ(back.hzxx, r.hzxx);
    EXPECT_EQ(back.qdm, r.qdm);
    EXPECT_EQ(back.zzm, r.zzm);
    EXPECT_EQ(back.gd, r.gd);
    EXPECT_EQ(back.tgx, r.tgx);
    EXPECT_EQ(back.dtbl, r.dtbl);
  }
}

// A ball has no use for zzm and does not clear it. A caller that reuses its strings for several
// rows would carry old text into the next one.
TEST(VectorSolidText, UnusedColumnsAreLeftAsPassed) {
  CKTVectorEntityInfo_QIU qiu;
  Row row{L"", L"", L"zzm in", L"", L"", L""};
  ASSERT_EQ(qiu.BuildDataSetInfo(row.hzxx, row.qdm, row.zzm, row.gd, row.tgx, row.dtbl), 1);
  EXPECT_EQ(row.zzm, L"zzm in");
  EXPECT_EQ(row.tgx, L"2");  // a new solid's relation
}

TEST(VectorSolidText, KeywordsAndRelations) {
  EXPECT_EQ(CKTVectorEntityInfo_SimEnt::GetKindKeyword(0), L"NULL");
  EXPECT_EQ(CKTVectorEntityInfo_SimEnt::GetKindKeyword(6), L"SPETAI");
  EXPECT_EQ(CKTVectorEntityInfo_SimEnt::GetKindKeyword(9), L"");
  EXPECT_EQ(CKTVectorEntityInfo_SimEnt::GetKindKeyword(-1), L"");
  // NULL can be written but has no class to create. Case matters, and SpecTAI is part of a class
  // name while the keyword is SPETAI.
  for (const wchar_t* keyword : {L"NULL", L"", L"cft", L"SpecTAI"})
    EXPECT_EQ(CKTVectorEntityInfo_SimEnt::CreateByKeyword(keyword), nullptr) << keyword;

  CKTVectorEntityInfo_SimEnt base;
  EXPECT_EQ(WriteRow(base).hzxx, L"NULL");
  const struct {
    const wchar_t* tgx;
    int relation;
  } relations[] = {{L"1", 1}, {L"2", 2}, {L"3", 3}, {L"7", 1}, {L"", 1}, {L"x", 1}, {L"3~5", 3}};
  // Leading digits are read, so "3~5" gives 3, and whatever is not 1, 2 or 3 falls back to 1. An
  // empty column thus gives 1, although a newly created solid has 2.
  for (const auto& r : relations) {
    CKTVectorEntityInfo_QIU qiu;
    ASSERT_EQ(qiu.BuildEntInfo(L"0,0,0;", L"", L"", r.tgx, L""), 1);
    EXPECT_EQ(qiu.GetEntRelation(), r.relation) << r.tgx;
  }
}

TEST(VectorSolidText, BadRowsFail) {
  const Row rows[] = {
      {L"CFT", L"0,0,0;L,0,0;", L"", L"", L"", L""},
      {L"CFT", L"0,0,0;L,0;L,W,H;", L"", L"", L"", L""},
      {L"YZ", L"0,0,0;R,0,0;", L"", L"", L"", L""},
      {L"QIU", L"0,0;", L"", L"", L"", L""},
      {L"ZHU", L"LINE|0,0,0;", L"", L"", L"", L""},
      {L"TAI", L"LINE|0,0,0;1,0,0;", L"LINE", L"", L"", L""},
      {L"ZUI", L"LINE|0,0,0;1,0,0;", L"a,b", L"", L"", L""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE((r.hzxx + L" " + r.qdm + L" " + r.zzm).GetString());
    // All rows use keywords that have a class, which the direct call below relies on.
    std::unique_ptr<CKTVectorEntityInfo_SimEnt> solid(CKTVectorEntityInfo_SimEnt::CreateByKeyword(r.hzxx));
    EXPECT_EQ(solid->BuildEntInfo(r.qdm, r.zzm, r.gd, r.tgx, r.dtbl), 0);
  }
}

// A solid read from a row describes that row, also when it held edges before.
TEST(VectorSolidText, ReadingARowAgainReplacesTheEdges) {
  const Row rows[] = {
      {L"ZHU", L"LINE|0,0,0;1,0,0;&XHN|0,0,0,0.500;", L"", L"H", L"2", L""},
      {L"JM", L"LINE|0,0,0;1,0,0;", L"", L"", L"2", L"X"},
      {L"TAI", L"LINE|0,0,0;1,0,0;", L"CLRCLE|0,0,0;1,0,0;R;", L"H", L"2", L""},
      {L"SPETAI", L"LINE|0,0,0;1,0,0;", L"LINE|0,0,H;1,0,H;", L"H", L"3", L""},
      {L"ZUI", L"LINE|0,0,0;1,0,0;", L"0,0,H;", L"", L"2", L""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.hzxx.GetString());
    std::unique_ptr<CKTVectorEntityInfo_SimEnt> solid(CKTVectorEntityInfo_SimEnt::CreateByKeyword(r.hzxx));
    // The first read leaves edges behind that must not appear after the second. For ZUI it fails,
    // since zzm must be a point there, but its base edges are stored by then and have to be
    // replaced too.
    ASSERT_EQ(solid->BuildEntInfo(L"LINE|9,9,9;8,8,8;", L"LINE|7,7,7;6,6,6;", L"", L"", L""),
              r.hzxx == L"ZUI" ? 0 : 1);
    ASSERT_EQ(solid->BuildEntInfo(r.qdm, r.zzm, r.gd, r.tgx, r.dtbl), 1);
    const Row back = WriteRow(*solid);
    EXPECT_EQ(back.qdm, r.qdm);
    EXPECT_EQ(back.zzm, r.zzm);
  }
}

// The base edges are read before the apex, so they remain when the apex fails.
TEST(VectorSolidText, PyramidWithBadApexKeepsItsEdges) {
  CKTVectorEntityInfo_ZUI zui;
  EXPECT_EQ(zui.BuildEntInfo(L"LINE|0,0,0;1,0,0;", L"a,b", L"", L"", L""), 0);
  EXPECT_EQ(zui.GetBianArr()->GetSize(), 1);
}

}  // namespace
