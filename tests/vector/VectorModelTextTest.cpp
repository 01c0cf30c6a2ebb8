// The model's text form and the build-info data set.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "CObject.h"
#include "KTVQVectorGraphicCtrl.h"
#include "Project_VectorBuildInfoTable.h"
#include "SinkCapture.h"
#include "VectorBytes.h"

using vectortest::Bytes;

namespace {

using Fields = CProject_VectorBuildInfoTable::CFieldInfo;

// Compared character by character, including the space inside it.
const wchar_t* const kUnknownSolid = L"CKTVectorEntityInfo::AnalyseFormDataSet::出现不理解的 体类型!";

// The text form is six outline texts joined by ';', then '$', the rows as XML, '#' and the spec
// info, as in "L;W;H;e1;e2;B$<...>#spec".
CString WriteText(const CKTVectorEntityInfo& info) {
  CString text;
  EXPECT_EQ(info.WriteToDataSet(text), 1);
  return text;
}

// The XML part of a text form, loaded into a build-info set.
std::unique_ptr<CProject_VectorBuildInfoTable> RowsOf(const CString& text) {
  auto set = std::make_unique<CProject_VectorBuildInfoTable>();
  // Declares the columns, so it comes before the load.
  set->InitFieldStr();
  // Cuts between the first '$' and the last '#'. In "a$<x/>#S" these are at 1 and 6, so Mid(2, 4)
  // gives "<x/>".
  const int dollar = text.Find(L'$');
  const int hash = text.ReverseFind(L'#');
  EXPECT_GT(hash, dollar);
  EXPECT_EQ(set->LoadDataSetXMLBuf(text.Mid(dollar + 1, hash - dollar - 1), 0), 1);
  return set;
}

// A model of every kind the text form can hold, read from a blob.
Bytes EveryKindBlob() {
  // The head holds seven texts and then the number of solids. That 8 must match the solids written
  // below, not counting the edges inside them.
  Bytes b;
  b.Int(1).Text(u"L").Text(u"W").Text(u"H").Text(u"e1").Text(u"e2").Text(u"B").Text(u"spec").Int(8);
  // The arguments of SolidBody come back as the columns gd, dtbl and tgx: "H", "X" and "3".
  b.Obj("CKTVectorEntityInfo_CFT").SolidBody(u"H", u"X", 3).Int(1);
  b.Point(u"0", u"0", u"0").Point(u"L", u"0", u"0").Point(u"L", u"W", u"H");
  // The cylinder's radius stands before its points in the blob but after them in the text form.
  // The circle edge further down has it last in both.
  b.Obj("CKTVectorEntityInfo_YZ").SolidBody(u"H").Int(1).Text(u"R").Point(u"0", u"0", u"0").Point(u"R", u"0", u"0");
  b.Obj("CKTVectorEntityInfo_QIU").SolidBody(u"", u"", 1).Int(1).Point(u"a", u"b", u"c");
  // The second number counts the edges that follow, here a line and a polyline.
  b.Obj("CKTVectorEntityInfo_ZHU").SolidBody(u"H").Int(1).Int(2);
  b.Obj("CKTVectorEntityInfo_Line").Int(1).Int(1).Point(u"0", u"0", u"0").Point(u"L", u"0", u"0");
  // The third number counts the points. Each point is followed by its own double, which becomes
  // the fourth part in the text, "L,W,0,0.500;".
  b.Obj("CKTVectorEntityInfo_XHNBian").Int(1).Int(1).Int(1).Obj("CKTVectorEntityInfo_Pt").Point(u"L", u"W", u"0").Double(0.5);
  // Both kinds have the same layout, two edge lists with a count each, so one loop writes them.
  for (const char* tai : {"CKTVectorEntityInfo_TAI", "CKTVectorEntityInfo_SpecTAI"}) {
    b.Obj(tai).SolidBody(u"H").Int(1).Int(1);
    b.Obj("CKTVectorEntityInfo_Clrcle").Int(1).Int(1).Point(u"0", u"0", u"0").Point(u"R", u"0", u"0").Text(u"R");
    // The blob has the arc's high point last, while the text form puts it first:
    // "1,1,H;0,0,H;2,0,H;".
    b.Int(1).Obj("CKTVectorEntityInfo_ArcDD").Int(1).Int(1).Point(u"0", u"0", u"H").Point(u"2", u"0", u"H").Point(u"1", u"1", u"H");
  }
  b.Obj("CKTVectorEntityInfo_ZUI").SolidBody().Int(1).Int(1);
  b.Obj("CKTVectorEntityInfo_Line").Int(1).Int(1).Point(u"0", u"0", u"0").Point(u"L", u"0", u"0");
  // The apex follows the edge list as a bare point, without a class name.
  b.Point(u"0", u"0", u"H");
  b.Obj("CKTVectorEntityInfo_JM").SolidBody(u"", u"X").Int(1).Int(1);
  b.Obj("CKTVectorEntityInfo_Line").Int(1).Int(1).Point(u"0", u"0", u"0").Point(u"X", u"0", u"0");
  return b;
}

TEST(VectorBuildInfoTable, DeclaresSevenFields) {
  // Created by class name, the way a runtime lookup does it. This pointer owns the object, and set
  // below is only a view of it.
  std::unique_ptr<CObject> object(CRuntimeClass::CreateObject("CProject_VectorBuildInfoTable"));
  auto* set = dynamic_cast<CProject_VectorBuildInfoTable*>(object.get());
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->InitFieldStr(), 7);
  const wchar_t* names[] = {Fields::id, Fields::hzxx, Fields::qdm, Fields::zzm, Fields::gd, Fields::tgx, Fields::dtbl};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(set->GetFieldName(i), names[i]);
    // The id column alone has its own data type and is the key. The six others share one type.
    EXPECT_EQ(set->GetFieldDataType(i), i == 0 ? 3 : 15);
    EXPECT_EQ(set->IsPK(i) != 0, i == 0);
    EXPECT_FALSE(set->IsUpdateAsBlobFiled(i));
  }
  EXPECT_EQ(set->GetTableName(), L"");
}

// Six empty outline texts still need their five separators, hence ";;;;;$". The '#' is written
// even when there is no spec info after it.
TEST(VectorModelText, EmptyModelRoundTrips) {
  CKTVectorEntityInfo info;
  const CString text = WriteText(info);
  EXPECT_EQ(text.Left(6), L";;;;;$");
  EXPECT_EQ(text.Right(1), L"#");
  EXPECT_EQ(RowsOf(text)->GetRowCount(), 0);

  CKTVectorEntityInfo back;
  // The old value shows that an empty spec part clears the field instead of leaving it alone.
  back.SetSpecVectorInfo(L"old");
  EXPECT_EQ(back.ReadFromDataSet(text), 1);
  EXPECT_EQ(back.GetVectorDrawInfo()->GetSize(), 0);
  EXPECT_EQ(back.GetVectorSpecInfo(), L"");
  EXPECT_EQ(WriteText(back), text);
}

// Goes from blob to model to text and back. Comparing the two texts would not reveal something
// that the text form drops, so the blobs of both models are compared as well.
TEST(VectorModelText, EveryKindRoundTrips) {
  CKTVectorEntityInfo info;
  ASSERT_EQ(vectortest::Read(info, EveryKindBlob().v), 1);
  const CString text = WriteText(info);
  EXPECT_EQ(text.Left(15), L"L;W;H;e1;e2;B$<");
  EXPECT_EQ(text.Right(5), L"#spec");

  const auto rows = RowsOf(text);
  ASSERT_EQ(rows->GetRowCount(), 8);
  const wchar_t* keywords[] = {L"CFT", L"YZ", L"QIU", L"ZHU", L"TAI", L"SPETAI", L"ZUI", L"JM"};
  // Rows count from 1 and the array from 0.
  for (int row = 1; row <= 8; ++row) {
    EXPECT_EQ(rows->GetAsInteger(Fields::id, row), row);
    EXPECT_EQ(rows->GetAsString(Fields::hzxx, row), keywords[row - 1]);
  }
  // The cells are checked one by one because a writer and a reader that swapped two columns in the
  // same way would still pass the round trip.
  EXPECT_EQ(rows->GetAsString(Fields::qdm, 1), L"0,0,0;L,0,0;L,W,H;");
  EXPECT_EQ(rows->GetAsString(Fields::tgx, 1), L"3");
  EXPECT_EQ(rows->GetAsString(Fields::dtbl, 1), L"X");
  EXPECT_EQ(rows->GetAsString(Fields::qdm, 2), L"0,0,0;R,0,0;R;");
  EXPECT_EQ(rows->GetAsString(Fields::qdm, 4), L"LINE|0,0,0;L,0,0;&XHN|L,W,0,0.500;");
  EXPECT_EQ(rows->GetAsString(Fields::zzm, 5), L"ARC_DD|1,1,H;0,0,H;2,0,H;");
  EXPECT_EQ(rows->GetAsString(Fields::zzm, 7), L"0,0,H;");
  // The cuboid does not use this column, so it must be empty and not hold text of another row.
  EXPECT_EQ(rows->GetAsString(Fields::zzm, 1), L"");

  CKTVectorEntityInfo back;
  ASSERT_EQ(back.ReadFromDataSet(text), 1);
  EXPECT_EQ(WriteText(back), text);
  // The same model: its blob matches the original's.
  EXPECT_EQ(vectortest::Write(back), vectortest::Write(info));
}

// Points with an empty Z and polylines without points are written as
// "X,Y,;" and "XHN|"; the text form reads them back.
TEST(VectorModelText, EmptyLastPiecesRoundTrip) {
  Bytes b;
  // Four solids follow. The edges inside them are objects too, but they are counted by their own
  // solid.
  b.Head(4, u"L");
  b.Obj("CKTVectorEntityInfo_CFT").SolidBody(u"H").Int(1);
  b.Point(u"0", u"0", u"").Point(u"L", u"0", u"0").Point(u"L", u"W", u"H");
  b.Obj("CKTVectorEntityInfo_ZHU").SolidBody().Int(1).Int(2);
  b.Obj("CKTVectorEntityInfo_Line").Int(1).Int(1).Point(u"0", u"0", u"").Point(u"1", u"1", u"");
  // The final 0 is the number of points: a polyline may have none.
  b.Obj("CKTVectorEntityInfo_XHNBian").Int(1).Int(1).Int(0);
  b.Obj("CKTVectorEntityInfo_JM").SolidBody().Int(1).Int(1);
  b.Obj("CKTVectorEntityInfo_XHNBian").Int(1).Int(1).Int(0);
  b.Obj("CKTVectorEntityInfo_QIU").SolidBody().Int(1).Point(u"", u"", u"");
  CKTVectorEntityInfo info;
  ASSERT_EQ(vectortest::Read(info, b.v), 1);
  const CString text = WriteText(info);
  const auto rows = RowsOf(text);
  ASSERT_EQ(rows->GetRowCount(), 4);
  EXPECT_EQ(rows->GetAsString(Fields::qdm, 1), L"0,0,;L,0,0;L,W,H;");
  EXPECT_EQ(rows->GetAsString(Fields::qdm, 2), L"LINE|0,0,;1,1,;&XHN|");
  EXPECT_EQ(rows->GetAsString(Fields::qdm, 3), L"XHN|");
  // Three empty coordinates still need both commas, so that the reader finds three pieces.
  EXPECT_EQ(rows->GetAsString(Fields::qdm, 4), L",,;");

  CKTVectorEntityInfo back;
  ASSERT_EQ(back.ReadFromDataSet(text), 1);
  ASSERT_EQ(back.GetVectorDrawInfo()->GetSize(), 4);
  EXPECT_EQ(WriteText(back), text);
  EXPECT_EQ(vectortest::Write(back), vectortest::Write(info));
}

// The model holds eight solids before it reads the text of an empty one. Any solid left would mean
// that reading adds to the model instead of replacing it.
TEST(VectorModelText, ReadingReplacesTheModel) {
  CKTVectorEntityInfo info;
  ASSERT_EQ(vectortest::Read(info, EveryKindBlob().v), 1);
  CKTVectorEntityInfo empty;
  ASSERT_EQ(info.ReadFromDataSet(WriteText(empty)), 1);
  EXPECT_EQ(info.GetVectorDrawInfo()->GetSize(), 0);
  EXPECT_EQ(info.GetVectorLength(), L"");
  EXPECT_EQ(info.GetVectorSpecInfo(), L"");
}

// Writing succeeds, but the text then has two '#' and so three parts, where the reader accepts two
// at most. This failure shows a message with the whole text, unlike the malformed texts tested
// below.
TEST(VectorModelText, SpecInfoWithHashCannotBeRead) {
  CKTVectorEntityInfo info;
  info.SetSpecVectorInfo(L"a#b");
  const CString text = WriteText(info);
  CKTVectorEntityInfo back;
  testsupport::SinkCapture capture;
  EXPECT_EQ(back.ReadFromDataSet(text), 0);
  ASSERT_EQ(capture.messages.size(), 1u);
  EXPECT_EQ(capture.messages[0].text, std::wstring(L"信息#分段过多：") + text.GetString());
  EXPECT_EQ(capture.messages[0].caption, L"");
  EXPECT_EQ(capture.messages[0].flags, 0u);
}

// Six outline pieces are needed and any further ones are dropped. "B1;B2;more" leaves only "B1",
// so an edge text with a ';' in it does not come back whole.
TEST(VectorModelText, OutlineTextsAreCutAtSemicolons) {
  CKTVectorEntityInfo info;
  ASSERT_EQ(info.ReadFromDataSet(L"L;W;H;e1;e2;B1;B2;more$<x/>#S"), 1);
  EXPECT_EQ(info.GetVectorBianInfo(), L"B1");
  EXPECT_EQ(info.GetVectorSpecInfo(), L"S");
}

TEST(VectorModelText, TextWithoutHashHasNoSpecInfo) {
  CKTVectorEntityInfo empty;
  CString text = WriteText(empty);
  // The text of the empty model starts with ";;;;;$" and ends with '#'. For n characters, Mid(5, n
  // - 6) starts at the '$' and stops before the '#', so the new outline gets valid rows but no
  // spec part.
  text = L"L;W;H;;;B" + text.Mid(5, text.GetLength() - 6);
  CKTVectorEntityInfo info;
  info.SetSpecVectorInfo(L"old");
  ASSERT_EQ(info.ReadFromDataSet(text), 1);
  EXPECT_EQ(info.GetVectorLength(), L"L");
  EXPECT_EQ(info.GetVectorBianInfo(), L"B");
  // A missing '#' clears the old spec info just as an empty part after it would.
  EXPECT_EQ(info.GetVectorSpecInfo(), L"");
}

// XML that does not load counts as a model without solids, and the result is still 1. A caller
// cannot tell from the result that the rows were lost, while the XML form of BuildVectorInfo
// refuses such text.
TEST(VectorModelText, XmlThatCannotLoadGivesNoSolids) {
  CKTVectorEntityInfo info;
  ASSERT_EQ(info.ReadFromDataSet(L"L;W;H;e1;e2;B$not xml#S"), 1);
  EXPECT_EQ(info.GetVectorLength(), L"L");
  EXPECT_EQ(info.GetVectorBianInfo(), L"B");
  EXPECT_EQ(info.GetVectorDrawInfo()->GetSize(), 0);
}

// The spec info is taken first and stays set after a later failure. The outline is stored only
// once '$' and the number of pieces are right, so with five pieces the length remains empty.
TEST(VectorModelText, MalformedTextsFailQuietly) {
  const struct {
    const wchar_t* text;
    const wchar_t* spec;  // SpecInfo after the failure
  } cases[] = {
      {L"", L""},
      {L"#S", L"S"},                   // empty first piece
      {L"L;W;H;e1;e2;B#S", L"S"},     // no '$'
      {L"L;W;H;e1;e2;B$x$y#S", L"S"}, // two '$'
      {L"L;W;H;e1;B$<x/>#S", L"S"},   // five outline pieces
      {L"$<x/>#S", L"S"},              // no outline at all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CKTVectorEntityInfo info;
    // Extra1 survives a failure before the outline is taken.
    ASSERT_EQ(info.ReadFromDataSet(L";;;old;;$<x/>#"), 1);
    testsupport::SinkCapture capture;
    EXPECT_EQ(info.ReadFromDataSet(c.text), 0);
    EXPECT_TRUE(capture.messages.empty());
    EXPECT_EQ(info.GetVectorSpecInfo(), c.spec);
    EXPECT_EQ(info.GetVectorLength(), L"");
    CString written;
    // The fourth outline text is checked through the written form. Its first ten characters are
    // the three empty texts, "old", the two empty ones after it and the start of the XML.
    info.WriteToDataSet(written);
    EXPECT_EQ(written.Left(10), L";;;old;;$<");
  }
}

// The text is cut at '$' before the XML is looked at, so one inside a cell makes a third part and
// the whole text fails.
TEST(VectorModelText, DollarInARowMakesTheTextUnreadable) {
  CKTVectorEntityInfo info;
  ASSERT_EQ(vectortest::Read(info, EveryKindBlob().v), 1);
  CString text = WriteText(info);
  // The count of 1 proves that just the cuboid's cell was changed.
  ASSERT_EQ(text.Replace(L"L,W,H;", L"L,W,H$;"), 1);
  CKTVectorEntityInfo back;
  EXPECT_EQ(back.ReadFromDataSet(text), 0);
}

// A blob may hold a solid of the base class, and it is written with the keyword NULL. No class can
// be created for that keyword, so such a model can be written as text but not read back from it.
TEST(VectorModelText, BaseSolidIsWrittenAsNullAndCannotBeRead) {
  Bytes b;
  b.Head(2);
  b.Obj("CKTVectorEntityInfo_QIU").SolidBody().Int(1).Point(u"1", u"2", u"3");
  b.Obj("CKTVectorEntityInfo_SimEnt").SolidBody(u"g");
  CKTVectorEntityInfo info;
  ASSERT_EQ(vectortest::Read(info, b.v), 1);
  const CString text = WriteText(info);
  EXPECT_EQ(RowsOf(text)->GetAsString(Fields::hzxx, 2), L"NULL");

  CKTVectorEntityInfo back;
  testsupport::SinkCapture capture;
  EXPECT_EQ(back.ReadFromDataSet(text), 0);
  ASSERT_EQ(capture.messages.size(), 1u);
  EXPECT_EQ(capture.messages[0].text, kUnknownSolid);
  EXPECT_EQ(back.GetVectorDrawInfo()->GetSize(), 1);  // the row before it stays
}

TEST(VectorModelText, FailingRowKeepsTheSolidsBefore) {
  CKTVectorEntityInfo info;
  ASSERT_EQ(vectortest::Read(info, EveryKindBlob().v), 1);
  CString text = WriteText(info);
  // The start of the closing tag belongs to the pattern. Other cells contain "0,0,H;" as well, but
  // only the apex ends with it. The cut leaves "0,H;", a point of two coordinates.
  ASSERT_EQ(text.Replace(L"0,0,H;</", L"0,H;</"), 1);  // the pyramid's apex
  CKTVectorEntityInfo back;
  testsupport::SinkCapture capture;
  EXPECT_EQ(back.ReadFromDataSet(text), 0);
  EXPECT_TRUE(capture.messages.empty());
  // The pyramid is the seventh row. It is not added itself, and the section after it is not read.
  EXPECT_EQ(back.GetVectorDrawInfo()->GetSize(), 6);
  // The outline is stored before the rows are read, so it stays as well.
  EXPECT_EQ(back.GetVectorBianInfo(), L"B");
}

// One solid that cannot be written does not stop the others: it is skipped with a message and
// WriteToDataSet still answers 1.
TEST(VectorModelText, SolidWithARingIsLeftOut) {
  Bytes b;
  b.Head(2);
  b.Obj("CKTVectorEntityInfo_ZHU").SolidBody().Int(1).Int(1);
  b.Obj("CKTVectorEntityInfo_YuanHuan").Int(1).Int(1).Point(u"", u"", u"").Point(u"", u"", u"").Text(u"").Text(u"");
  b.Obj("CKTVectorEntityInfo_QIU").SolidBody().Int(1).Point(u"1", u"2", u"3");
  CKTVectorEntityInfo info;
  ASSERT_EQ(vectortest::Read(info, b.v), 1);
  testsupport::SinkCapture capture;
  const CString text = WriteText(info);
  ASSERT_EQ(capture.messages.size(), 1u);
  // The 1 at the end is not the ring's place in the list: here the ring is the first and only
  // edge.
  EXPECT_EQ(capture.messages[0].text, L"CKTVectorEntityInfo_SimEnt::BuildJMDataSetInfo::出现不理解类型:1");
  const auto rows = RowsOf(text);
  ASSERT_EQ(rows->GetRowCount(), 1);
  EXPECT_EQ(rows->GetAsString(Fields::hzxx, 1), L"QIU");
  // Ids number the written rows and not the solids of the model, so the second solid gets id 1.
  EXPECT_EQ(rows->GetAsInteger(Fields::id, 1), 1);
}

// Build-info resolution.

std::unique_ptr<CProject_VectorBuildInfoTable> SetOf(
    std::initializer_list<std::array<const wchar_t*, 6>> rows) {
  // Each array holds the six text columns from hzxx to dtbl. The id is not passed in but taken
  // from the row number.
  auto set = std::make_unique<CProject_VectorBuildInfoTable>();
  set->InitFieldStr();
  for (const auto& r : rows) {
    // InsertRow returns the number of the new row. The tests count on rows being numbered from 1
    // in the order given.
    const int row = set->InsertRow(0);
    set->SetAsInteger(Fields::id, row, row);
    const wchar_t* fields[] = {Fields::hzxx, Fields::qdm, Fields::zzm, Fields::gd, Fields::tgx, Fields::dtbl};
    for (int i = 0; i < 6; ++i) set->SetAsString(fields[i], row, r[static_cast<std::size_t>(i)]);
  }
  return set;
}

// The kind decides how each column is treated. With H = 30 the cuboid's gd "H+1" is only
// substituted to "30+1", but its dtbl "H/3" is worked out to "10.000". Columns that a kind does
// not use are emptied, such as zzm of the cuboid and dtbl of the pyramid, and NULL loses all but
// its relation.
TEST(VectorBuildInfo, ResolvesEveryKindByItsRule) {
  VectorParmMap parms{{L"L", L"500"}, {L"H", L"30"}};
  auto set = SetOf({
      {L"CFT", L"0,0,0;L,0,0;", L"zz", L"H+1", L"3", L"H/3"},
      {L"TAI", L"LINE|0,0,0;L,0,0;", L"XHN|L,0,0,0.5;", L"H", L"2", L"H"},
      {L"ZUI", L"CLRCLE|0,0,0;L,0,0;L;", L"0,0,H;", L"H", L"1", L"H"},
      {L"JM", L"ARC_DD|1,1,0;0,0,0;L,0,0;", L"zz", L"H", L"2", L"L"},
      {L"NULL", L"L", L"L", L"L", L"7", L"L"},
  });
  CKTVQVectorGraphicCtrl ctrl;
  ASSERT_EQ(ctrl.BuildVectorInfo(set.get(), &parms), 1);
  const struct {
    const wchar_t *qdm, *zzm, *gd, *dtbl;
  } expected[] = {
      {L"0,0,0;500,0,0", L"", L"30+1", L"10.000"},
      {L"LINE|0.000,0.000,0.000;500.000,0.000,0.000", L"XHN|500,0,0,0.5", L"30", L"30.000"},
      {L"CLRCLE|0.000,0.000,0.000;500.000,0.000,0.000;500.000", L"0,0,30", L"30", L""},
      {L"ARC_DD|1.000,1.000,0.000;0.000,0.000,0.000;500.000,0.000,0.000", L"", L"", L"500.000"},
      {L"", L"", L"", L""},
  };
  // The relation is left as it stands, even a 7, which a solid would read as 1.
  const wchar_t* tgx[] = {L"3", L"2", L"1", L"2", L"7"};
  for (int row = 1; row <= 5; ++row) {
    SCOPED_TRACE(row);
    const auto& e = expected[row - 1];
    EXPECT_EQ(set->GetAsString(Fields::qdm, row), e.qdm);
    EXPECT_EQ(set->GetAsString(Fields::zzm, row), e.zzm);
    EXPECT_EQ(set->GetAsString(Fields::gd, row), e.gd);
    EXPECT_EQ(set->GetAsString(Fields::dtbl, row), e.dtbl);
    EXPECT_EQ(set->GetAsString(Fields::tgx, row), tgx[row - 1]);
    EXPECT_EQ(set->GetAsInteger(Fields::id, row), row);
  }
}

// An empty coordinate becomes "0.000" also where values are only substituted, which gives mixed
// forms such as "500,0,0.000". The closing ';' is dropped, but "XHN|" keeps its bar.
TEST(VectorBuildInfo, ResolvesEmptyLastPieces) {
  VectorParmMap parms{{L"L", L"500"}};
  auto set = SetOf({
      {L"CFT", L"L,0,;0,0,0;", L"", L"", L"2", L""},
      {L"JM", L"LINE|0,0,;L,0,;&XHN|", L"", L"", L"2", L""},
      {L"ZUI", L"XHN|", L"L,0,;", L"", L"2", L""},
  });
  CKTVQVectorGraphicCtrl ctrl;
  ASSERT_EQ(ctrl.BuildVectorInfo(set.get(), &parms), 1);
  EXPECT_EQ(set->GetAsString(Fields::qdm, 1), L"500,0,0.000;0,0,0");
  EXPECT_EQ(set->GetAsString(Fields::qdm, 2), L"LINE|0.000,0.000,0.000;500.000,0.000,0.000&XHN|");
  EXPECT_EQ(set->GetAsString(Fields::qdm, 3), L"XHN|");
  EXPECT_EQ(set->GetAsString(Fields::zzm, 3), L"500,0,0.000");
}

// Rows are resolved in place, one after the other. After the failure the first row is changed, the
// broken one is wholly untouched, dtbl included, and the third was not reached. A result of 0 can
// therefore leave a set that is partly resolved.
TEST(VectorBuildInfo, BrokenEdgeListStopsAtItsRow) {
  VectorParmMap parms{{L"L", L"500"}};
  auto set = SetOf({
      {L"QIU", L"L,0,0;", L"", L"L", L"2", L""},
      {L"JM", L"LINE0,0,0", L"", L"L", L"2", L"L"},
      {L"QIU", L"L,0,0;", L"", L"", L"2", L""},
  });
  CKTVQVectorGraphicCtrl ctrl;
  EXPECT_EQ(ctrl.BuildVectorInfo(set.get(), &parms), 0);
  EXPECT_EQ(set->GetAsString(Fields::qdm, 1), L"500,0,0");
  EXPECT_EQ(set->GetAsString(Fields::qdm, 2), L"LINE0,0,0");
  EXPECT_EQ(set->GetAsString(Fields::dtbl, 2), L"L");
  EXPECT_EQ(set->GetAsString(Fields::qdm, 3), L"L,0,0;");
}

// Both pointers are checked before any row is touched.
TEST(VectorBuildInfo, NeedsASetAndAMap) {
  VectorParmMap parms;
  CKTVQVectorGraphicCtrl ctrl;
  auto set = SetOf({{L"QIU", L"L,0,0;", L"", L"", L"2", L""}});
  EXPECT_EQ(ctrl.BuildVectorInfo(nullptr, &parms), 0);
  EXPECT_EQ(ctrl.BuildVectorInfo(set.get(), nullptr), 0);
  EXPECT_EQ(set->GetAsString(Fields::qdm, 1), L"L,0,0;");
}

TEST(VectorBuildInfo, XmlForm) {
  VectorParmMap parms{{L"L", L"500"}};
  CKTVQVectorGraphicCtrl ctrl;
  CString xml;
  // The temporary set lives until the end of this statement, long enough to fill xml.
  ASSERT_EQ(SetOf({{L"QIU", L"L,0,0;", L"", L"L", L"2", L""}})->SaveDataSetXMLBuf_NoDelete(xml), 1);
  CString out;
  ASSERT_EQ(ctrl.BuildVectorInfo(xml, &parms, out), 1);
  auto resolved = std::make_unique<CProject_VectorBuildInfoTable>();
  resolved->InitFieldStr();
  ASSERT_EQ(resolved->LoadDataSetXMLBuf(out, 0), 1);
  ASSERT_EQ(resolved->GetRowCount(), 1);
  EXPECT_EQ(resolved->GetAsString(Fields::qdm, 1), L"500,0,0");
  EXPECT_EQ(resolved->GetAsString(Fields::gd, 1), L"500");

  CString broken;
  // The edge list "LINE" has no '|', so the XML loads but its row cannot be resolved.
  ASSERT_EQ(SetOf({{L"TAI", L"LINE", L"", L"", L"2", L""}})->SaveDataSetXMLBuf_NoDelete(broken), 1);
  // Set once and checked after each failing call below: out is written only on success.
  out = L"kept";
  EXPECT_EQ(ctrl.BuildVectorInfo(broken, &parms, out), 0);
  EXPECT_EQ(out, L"kept");
  EXPECT_EQ(ctrl.BuildVectorInfo(xml, nullptr, out), 0);
  EXPECT_EQ(out, L"kept");

  // Text that is no set's XML is no empty set: handing back an empty set's
  // XML would let the caller write it over its rows.
  for (const CString& bad : {CString(L"not xml"), xml.Left(xml.GetLength() / 2)}) {
    EXPECT_EQ(ctrl.BuildVectorInfo(bad, &parms, out), 0);
    EXPECT_EQ(out, L"kept");
  }
}

}  // namespace
