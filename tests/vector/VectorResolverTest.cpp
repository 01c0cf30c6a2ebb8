// Substituting parameter values into expressions, point and edge lists, and
// into whole models.
#include <gtest/gtest.h>

#include <vector>

#include "CTiming.h"
#include "KTVQVectorGraphicCtrl.h"
#include "KTVectorEntityInfo_SimEnt.h"
#include "Sinks.h"
#include "VectorBytes.h"

namespace {

using Ctrl = CKTVQVectorGraphicCtrl;

// The start value shows up in the result if a call answers 1 without writing anything.
CString ReSum(const CString& expr, VectorParmMap& parms, int mode) {
  CString out = L"unset";
  EXPECT_EQ(Ctrl::ReSumParmValue(expr, out, &parms, mode), 1);
  return out;
}

// Runs of letters, digits, '_', '<' and '>' are looked up as one name, and everything else is
// copied as it is. "L1" is thus a single unknown name and stays, although L is known, while "1.5"
// is looked up as "1" and "5", which both stay.
TEST(VectorResolver, SubstitutesWholeNames) {
  VectorParmMap parms{{L"L", L"500"}, {L"W", L"200"}, {L"a", L"x"}, {L"b", L"y"}, {L"H_1", L"3"}, {L"<d>", L"25"}};
  const struct {
    const wchar_t* expr;
    const wchar_t* text;
  } cases[] = {
      {L"L/2+W", L"500/2+200"},
      {L"L1", L"L1"},           // whole names only
      {L"a.b", L"x.y"},         // '.' separates
      {L"1.5*L", L"1.5*500"},   // digits are names the map does not hold
      {L"H_1+<d>", L"3+25"},    // '_', '<' and '>' belong to names
      {L"(L)", L"(500)"},
      {L"L,W;L", L"500,200;500"},
      {L"中L", L"中500"},       // non-ASCII characters separate
      {L"L  W", L"500  200"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReSum(c.expr, parms, Ctrl::ReSum_Text), c.text) << c.expr;
}

// The expression is scanned once. A gives "B", and that B is not replaced by 9 again, so values
// that name each other cannot send the resolver round in circles.
TEST(VectorResolver, ValuesAreNotScannedAgain) {
  VectorParmMap parms{{L"A", L"B"}, {L"B", L"9"}};
  EXPECT_EQ(ReSum(L"A+B", parms, Ctrl::ReSum_Text), L"B+9");
}

TEST(VectorResolver, EvaluationModeNarrowsToSinglePrecision) {
  VectorParmMap parms{{L"L", L"500"}, {L"W", L"200"}, {L"big", L"123456789"}};
  EXPECT_EQ(ReSum(L"L/2+W", parms, Ctrl::ReSum_Calc), L"450.000");
  EXPECT_EQ(ReSum(L"1/3", parms, Ctrl::ReSum_Calc), L"0.333");
  // More than seven significant digits come out as the nearest float.
  EXPECT_EQ(ReSum(L"big", parms, Ctrl::ReSum_Calc), L"123456792.000");
  // The nearest float to 0.1 is slightly off, but three decimals hide it. The number above is
  // large enough for the error to show: floats of that size are 8 apart, and 123456792 is the
  // multiple of 8 closest to 123456789.
  EXPECT_EQ(ReSum(L"0.1", parms, Ctrl::ReSum_Calc), L"0.100");
}

TEST(VectorResolver, ValuesBeyondSinglePrecisionGiveZero) {
  // A product past the float range must not come out as "inf" (nor narrow
  // through an out-of-range conversion); like the evaluator's own overflow
  // it gives 0.
  VectorParmMap parms{{L"B", L"1000000000000000000000"}};
  // B is 1e21, so the product is 1e42, while a float ends near 3.4e38. The size has to be checked
  // before the value is narrowed.
  EXPECT_EQ(ReSum(L"B*B", parms, Ctrl::ReSum_Calc), L"0.000");
  // The same limit on the negative side, which a check against the upper end alone would miss.
  EXPECT_EQ(ReSum(L"0-B*B", parms, Ctrl::ReSum_Calc), L"0.000");
  // The largest float itself still narrows to itself.
  EXPECT_EQ(ReSum(L"340282346638528859811704183484516925440", parms, Ctrl::ReSum_Calc),
            L"340282346638528859811704183484516925440.000");
}

// E is known but has an empty value. The test for empty must therefore look at the substituted
// text and not at the expression, and it applies in text mode too.
TEST(VectorResolver, EmptyResultIsZeroInBothModes) {
  VectorParmMap parms{{L"E", L""}};
  for (int mode : {Ctrl::ReSum_Text, Ctrl::ReSum_Calc}) {
    EXPECT_EQ(ReSum(L"", parms, mode), L"0.000");
    EXPECT_EQ(ReSum(L"E", parms, mode), L"0.000");
  }
}

// An unknown name is returned as it is, which is what keeps numbers and unknown names intact in an
// expression. Case matters. An empty name gives an empty text here; the "0.000" comes from
// ReSumParmValue.
TEST(VectorResolver, NameLookup) {
  VectorParmMap parms{{L"L", L"500"}, {L"l", L"5"}};
  EXPECT_EQ(Ctrl::GetVectorParmValue(L"L", &parms), L"500");
  EXPECT_EQ(Ctrl::GetVectorParmValue(L"l", &parms), L"5");
  EXPECT_EQ(Ctrl::GetVectorParmValue(L"X", &parms), L"X");
  EXPECT_EQ(Ctrl::GetVectorParmValue(L"", &parms), L"");
}

// Every coordinate is resolved as an expression of its own and the separators are put back between
// them. The number of coordinates is not checked: "L/2,1" has two and passes.
TEST(VectorResolver, PointLists) {
  VectorParmMap parms{{L"L", L"500"}};
  // Every coordinate the text holds, an empty last one too; a trailing ';'
  // gives no point.
  const struct {
    const wchar_t* text;
    int mode;
    const wchar_t* out;
  } cases[] = {
      {L"0,0,0;L,0,0;", Ctrl::ReSum_Text, L"0,0,0;500,0,0"},
      {L"L/2,1", Ctrl::ReSum_Calc, L"250.000,1.000"},
      {L"", Ctrl::ReSum_Text, L""},
      {L"L,0,;0,0,0;", Ctrl::ReSum_Text, L"500,0,0.000;0,0,0"},
      {L"L,,0;", Ctrl::ReSum_Text, L"500,0.000,0"},
      {L"L,0,;", Ctrl::ReSum_Calc, L"500.000,0.000,0.000"},
      {L",,;", Ctrl::ReSum_Text, L"0.000,0.000,0.000"},
  };
  Ctrl ctrl;
  for (const auto& c : cases) {
    CString out = L"unset";
    ASSERT_EQ(ctrl.ReSumPointInfo(c.text, out, &parms, c.mode), 1);
    EXPECT_EQ(out, c.out) << c.text;
  }
}

// The mode depends on the edge kind. Coordinates and radii of lines and circles are calculated, so
// "L/2" gives "250.000", while a polyline is only substituted and keeps "0.5" as written.
TEST(VectorResolver, EdgeLists) {
  VectorParmMap parms{{L"L", L"500"}};
  const struct {
    const wchar_t *text, *out;
  } cases[] = {
      {L"LINE|0,0,0;L,0,0;", L"LINE|0.000,0.000,0.000;500.000,0.000,0.000"},
      {L"XHN|0,0,0,0;L,0,0,0.5;&CLRCLE|0,0,0;L,0,0;L/2;",
       L"XHN|0,0,0,0;500,0,0,0.5&CLRCLE|0.000,0.000,0.000;500.000,0.000,0.000;250.000"},
      // A polyline without points and points with an empty Z, as written.
      {L"XHN|", L"XHN|"},
      {L"LINE|0,0,;L,0,;&XHN|", L"LINE|0.000,0.000,0.000;500.000,0.000,0.000&XHN|"},
      {L"XHN|L,0,,0;&XHN|", L"XHN|500,0,0.000,0&XHN|"},
  };
  Ctrl ctrl;
  for (const auto& c : cases) {
    CString out;
    ASSERT_EQ(ctrl.ReSumJMParmValue(c.text, out, &parms), 1) << c.text;
    EXPECT_EQ(out, c.out) << c.text;
  }
  for (const wchar_t* bad : {L"LINE0,0,0", L"LINE|0,0,0;&XHN", L"A|b|c", L"XHN|0,0,0,0;|"}) {
    // Unlike the XML form of BuildVectorInfo, a failure here empties the output instead of keeping
    // it, also when the first edge was fine, as in "LINE|0,0,0;&XHN".
    CString out = L"kept";
    EXPECT_EQ(ctrl.ReSumJMParmValue(bad, out, &parms), 0) << bad;
    EXPECT_EQ(out, L"") << bad;
  }
}

TEST(VectorResolver, EveryLookupAndExpressionIsTimed) {
  // The counters are shared by the whole process, so those of earlier tests must go before the
  // exact counts below can hold.
  CTiming::Clear();
  VectorParmMap parms{{L"L", L"500"}};
  ReSum(L"L+1", parms, Ctrl::ReSum_Calc);
  CTiming::Entry entry;
  ASSERT_TRUE(CTiming::Lookup(L"CKTVQVectorGraphicCtrl::ReSumParmValue", entry));
  EXPECT_EQ(entry.count, 1);
  EXPECT_EQ(entry.group, L"CKTVQVectorGraphicCtrl");
  ASSERT_TRUE(CTiming::Lookup(L"CKTVectorGraphicCtrl::GetVectorParmValue", entry));
  // Two lookups for "L+1", as the digit 1 is looked up like a name.
  EXPECT_EQ(entry.count, 2);
  // The lookup and the calculation are filed under CKTVectorGraphicCtrl, the expression itself
  // under CKTVQVectorGraphicCtrl. Entries are found by their exact name.
  EXPECT_EQ(entry.group, L"CKTVectorGraphicCtrl");
  ASSERT_TRUE(CTiming::Lookup(L"CKTVQVectorGraphicCtrl::ReSumParmValue::Calc", entry));
  EXPECT_EQ(entry.count, 1);
  EXPECT_EQ(entry.group, L"CKTVectorGraphicCtrl");
  CTiming::Clear();
}

// The resolver keeps buffers between calls; a timing sink that resolves again
// in the middle of a call must not disturb the outer text.
TEST(VectorResolver, ResolvingFromATimingSinkLeavesTheOuterCallIntact) {
  VectorParmMap parms{{L"A", L"1"}, {L"LONG_NAME_B", L"2"}};
  std::vector<CString> inner;
  // The inner call is timed as well and calls this sink again. Without the flag it would recurse
  // without end.
  bool resolving = false;
  const sinks::TimingSink previous = sinks::SetTimingSink([&](const std::wstring&, const std::wstring&, long long) {
    if (resolving) return;
    resolving = true;
    CString out;
    // Uses a different expression from the outer one, so a shared buffer would leave traces of
    // "2*3" in the outer text.
    Ctrl::ReSumParmValue(L"LONG_NAME_B*3", out, &parms, Ctrl::ReSum_Text);
    inner.push_back(out);
    resolving = false;
  });
  const CString outer = ReSum(L"A+LONG_NAME_B-A", parms, Ctrl::ReSum_Text);
  // The lambda refers to local variables of this test, so the old sink must be back before they go
  // out of scope.
  sinks::SetTimingSink(previous);
  EXPECT_EQ(outer, L"1+2-1");
  // Without this check the loop below would pass even if the sink had not been called.
  ASSERT_FALSE(inner.empty());
  for (const CString& text : inner) EXPECT_EQ(text, L"2*3");
}

// Substitution into entities.

TEST(VectorRebuild, EdgesSubstituteEveryText) {
  // Substitution does not calculate, so "R/2" becomes "50/2". The fourth part of a polyline is a
  // stored number, not an expression, and stays 0.5.
  VectorParmMap parms{{L"L", L"500"}, {L"R", L"50"}};
  CKTVectorEntityInfo_YuanHuan ring;
  ASSERT_EQ(ring.BuildBianInfo(L"0,0,0;L,0,0;R;R/2;"), 1);
  ASSERT_EQ(ring.ReBuildVectorInfo(parms), 1);
  CString text;
  ring.BuildDataSetInfo(text);
  EXPECT_EQ(text, L"0,0,0;500,0,0;50;50/2;");

  CKTVectorEntityInfo_XHNBian xhn;
  ASSERT_EQ(xhn.BuildBianInfo(L"L,,0,0.5;"), 1);
  ASSERT_EQ(xhn.ReBuildVectorInfo(parms), 1);
  xhn.BuildDataSetInfo(text);
  EXPECT_EQ(text, L"500,0.000,0,0.500;");  // an empty coordinate becomes 0
}

// The name in DTBL is hidden while the points are substituted: X stays "X" in them, while L
// becomes 500. GD and DTBL themselves see the whole map, so "X+1" gives "100+1".
TEST(VectorRebuild, CuboidKeepsTheDtblNameInItsPoints) {
  VectorParmMap parms{{L"X", L"100"}, {L"L", L"500"}};
  CKTVectorEntityInfo_CFT cft;
  ASSERT_EQ(cft.BuildEntInfo(L"X,L,0;0,0,0;0,0,0;", L"", L"X+1", L"", L"X"), 1);
  ASSERT_EQ(cft.ReBuildVectorInfo(parms), 1);
  EXPECT_EQ(cft.GetPt1()->GetPtX(), L"X");
  EXPECT_EQ(cft.GetPt1()->GetPtY(), L"500");
  EXPECT_EQ(cft.GetPt1()->GetPtZ(), L"0");
  EXPECT_EQ(cft.GetGD(), L"100+1");
  EXPECT_EQ(cft.GetDTBL(), L"100");
  // The map belongs to the caller and must come back complete, or X would be missing for whatever
  // is rebuilt next.
  EXPECT_EQ(parms, (VectorParmMap{{L"X", L"100"}, {L"L", L"500"}}));
}

TEST(VectorRebuild, CuboidWithoutDtblUsesTheWholeMap) {
  VectorParmMap parms{{L"X", L"100"}};
  CKTVectorEntityInfo_CFT cft;
  ASSERT_EQ(cft.BuildEntInfo(L"X,0,0;0,0,0;0,0,0;", L"", L"", L"", L""), 1);
  ASSERT_EQ(cft.ReBuildVectorInfo(parms), 1);
  EXPECT_EQ(cft.GetPt1()->GetPtX(), L"100");
  EXPECT_EQ(cft.GetGD(), L"0.000");  // empty texts become the text of 0
  EXPECT_EQ(cft.GetDTBL(), L"0.000");
}

// The polyline comes first on purpose: the line after it must see X again, so the name has to be
// put back after each polyline and not at the end of the list.
TEST(VectorRebuild, SectionHidesDtblFromPolylinesOnly) {
  VectorParmMap parms{{L"X", L"100"}};
  CKTVectorEntityInfo_JM jm;
  ASSERT_EQ(jm.BuildEntInfo(L"XHN|X,0,0,0;&LINE|X,0,0;0,0,0;", L"", L"", L"", L"X"), 1);
  ASSERT_EQ(jm.ReBuildVectorInfo(parms), 1);
  const auto* xhn = static_cast<const CKTVectorEntityInfo_XHNBian*>(jm.GetBianArr()->GetAt(0));
  const auto* line = static_cast<const CKTVectorEntityInfo_Line*>(jm.GetBianArr()->GetAt(1));
  EXPECT_EQ(xhn->GetBianPtArr()->GetAt(0)->GetPtX(), L"X");
  EXPECT_EQ(line->GetPtStart()->GetPtX(), L"100");
  EXPECT_EQ(jm.GetDTBL(), L"100");
  EXPECT_EQ(parms.size(), 1u);

  // The hidden name is not in this map. Restoring it must not create an entry that was not there
  // before.
  VectorParmMap without{{L"L", L"1"}};
  CKTVectorEntityInfo_JM other;
  ASSERT_EQ(other.BuildEntInfo(L"XHN|X,0,0,0;", L"", L"", L"", L"X"), 1);
  ASSERT_EQ(other.ReBuildVectorInfo(without), 1);
  EXPECT_EQ(without.count(L"X"), 0u);
}

// The solids without a hidden name substitute every text they hold: the
// cylinder its points and radius, the pyramid its edges and its apex.
TEST(VectorRebuild, CylinderAndPyramidSubstituteEveryText) {
  // The cylinder names R in DTBL, yet R is replaced in its point and its radius. Hiding the name,
  // as the cuboid does, would leave them as they were.
  VectorParmMap parms{{L"L", L"500"}, {L"R", L"50"}, {L"H", L"30"}};
  CKTVectorEntityInfo_YZ yz;
  ASSERT_EQ(yz.BuildEntInfo(L"L,0,0;0,R,0;R/2;", L"", L"H", L"1", L"R"), 1);
  ASSERT_EQ(yz.ReBuildVectorInfo(parms), 1);
  EXPECT_EQ(yz.GetPtCenter()->GetPtX(), L"500");
  EXPECT_EQ(yz.GetPtVer()->GetPtY(), L"50");
  EXPECT_EQ(yz.GetRadio(), L"50/2");
  EXPECT_EQ(yz.GetGD(), L"30");
  EXPECT_EQ(yz.GetDTBL(), L"50");

  CKTVectorEntityInfo_ZUI zui;
  ASSERT_EQ(zui.BuildEntInfo(L"LINE|0,0,0;L,0,0;", L"L/2,R,H;", L"H", L"1", L""), 1);
  ASSERT_EQ(zui.ReBuildVectorInfo(parms), 1);
  const auto* line = static_cast<const CKTVectorEntityInfo_Line*>(zui.GetBianArr()->GetAt(0));
  EXPECT_EQ(line->GetPtEnd()->GetPtX(), L"500");
  EXPECT_EQ(zui.GetBeginPt()->GetPtX(), L"500/2");
  EXPECT_EQ(zui.GetBeginPt()->GetPtY(), L"50");
  EXPECT_EQ(zui.GetBeginPt()->GetPtZ(), L"30");
}

// A model read from a blob, rebuilt in a map.
TEST(VectorRebuild, ModelSubstitutesOutlineAndSolids) {
  vectortest::Bytes blob;
  blob.Int(1).Text(u"L").Text(u"").Text(u"H*2").Text(u"E1").Text(u"E2").Text(u"B").Text(u"S").Int(2);
  blob.Obj("CKTVectorEntityInfo_QIU").SolidBody(u"H").Int(1).Point(u"L", u"", u"0");
  blob.Obj("CKTVectorEntityInfo_ZHU").SolidBody().Int(1).Int(1).Obj("CKTVectorEntityInfo_Line");
  blob.Int(1).Int(1).Point(u"L", u"0", u"0").Point(u"0", u"0", u"0");
  CKTVectorEntityInfo info;
  ASSERT_EQ(vectortest::Read(info, blob.v), 1);
  // E1 and S are given values that must not appear anywhere: those texts are carried along and not
  // resolved. The empty width becomes "0.000", like any empty expression.
  VectorParmMap parms{{L"L", L"500"}, {L"H", L"3"}, {L"E1", L"no"}, {L"S", L"no"}, {L"B", L"b"}};
  ASSERT_EQ(info.ReBuildVectorInfo(parms), 1);
  EXPECT_EQ(info.GetVectorLength(), L"500");
  EXPECT_EQ(info.GetVectorWidth(), L"0.000");
  EXPECT_EQ(info.GetVectorHeight(), L"3*2");
  EXPECT_EQ(info.GetVectorBianInfo(), L"b");
  EXPECT_EQ(info.GetVectorSpecInfo(), L"S");
  const auto* qiu = static_cast<const CKTVectorEntityInfo_QIU*>(info.GetVectorDrawInfo()->GetAt(0));
  EXPECT_EQ(qiu->GetPtCenter()->GetPtX(), L"500");
  EXPECT_EQ(qiu->GetPtCenter()->GetPtY(), L"0.000");
  EXPECT_EQ(qiu->GetGD(), L"3");

  // The extra texts are carried untouched.
  vectortest::Bytes head;
  head.Int(1).Text(u"500").Text(u"0.000").Text(u"3*2").Text(u"E1").Text(u"E2").Text(u"b").Text(u"S");
  // The extra texts are checked through the written blob, whose start must equal the expected head
  // byte for byte.
  const std::vector<uint8_t> written = vectortest::Write(info);
  // std::equal reads as many bytes from written as head has, so the length must be checked first.
  ASSERT_GE(written.size(), head.v.size());
  EXPECT_TRUE(std::equal(head.v.begin(), head.v.end(), written.begin()));
}

// The base edge answers 0, its solid passes that on and the model stops there. What was
// substituted up to that point stays, so a model for which this returns 0 may be partly resolved.
TEST(VectorRebuild, BaseEdgeStopsTheWalk) {
  vectortest::Bytes blob;
  blob.Head(2);
  blob.Obj("CKTVectorEntityInfo_ZHU").SolidBody(u"L").Int(1).Int(1).Obj("CKTVectorEntityInfo_Bian").Int(1);
  blob.Obj("CKTVectorEntityInfo_QIU").SolidBody(u"L").Int(1).Point(u"L", u"", u"");
  CKTVectorEntityInfo info;
  ASSERT_EQ(vectortest::Read(info, blob.v), 1);
  VectorParmMap parms{{L"L", L"500"}};
  EXPECT_EQ(info.ReBuildVectorInfo(parms), 0);
  EXPECT_EQ(info.GetVectorDrawInfo()->GetAt(0)->GetGD(), L"500");  // rebuilt before the edge
  EXPECT_EQ(info.GetVectorDrawInfo()->GetAt(1)->GetGD(), L"L");    // never reached
}

}  // namespace
