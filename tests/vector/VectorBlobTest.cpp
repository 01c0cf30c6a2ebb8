// The diagram blob: exact stored bytes, every class read and written back,
// and malformed blobs refused without a crash or a leak.
#include <gtest/gtest.h>

#include <functional>

#include "SinkCapture.h"
#include "VectorBytes.h"

using vectortest::Bytes;
using vectortest::Read;
using vectortest::Write;

namespace {

// The pointer is borrowed from the model and is valid only while the model keeps its entities;
// tests must not delete it.
const CKTVectorEntityInfo_SimEnt* Entity(const CKTVectorEntityInfo& info, int i) {
  return info.GetVectorDrawInfo()->GetAt(i);
}

// The size adds up as 4 bytes of version, seven empty texts of 4 bytes each (the marker FF FE FF
// and a zero length) and 4 bytes of entity count: 4 + 28 + 4 = 36.
TEST(VectorBlob, EmptyModelIsThirtySixBytes) {
  CKTVectorEntityInfo info;
  const std::vector<uint8_t> expected = {0x01, 0x00, 0x00, 0x00, 0xFF, 0xFE, 0xFF, 0x00, 0xFF, 0xFE, 0xFF, 0x00,
                                         0xFF, 0xFE, 0xFF, 0x00, 0xFF, 0xFE, 0xFF, 0x00, 0xFF, 0xFE, 0xFF, 0x00,
                                         0xFF, 0xFE, 0xFF, 0x00, 0xFF, 0xFE, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(Write(info), expected);

  CKTVectorEntityInfo back;
  // An old text is put in first, to show that a read replaces it even when the stored text is
  // empty.
  back.SetSpecVectorInfo(L"old");
  EXPECT_EQ(Read(back, expected), 1);
  EXPECT_EQ(back.GetVectorSpecInfo(), L"");
  EXPECT_EQ(back.GetVectorDrawInfo()->GetSize(), 0);
}

TEST(VectorBlob, SecondSolidOfAClassUsesTheClassTag) {
  // One solid without its tag: the common body, the class's own version and a centre point. It is
  // appended twice, so the two stored solids differ only in the tag in front.
  Bytes qiu;
  qiu.SolidBody(u"H").Int(1).Point(u"0", u"0", u"Z");
  Bytes expected;
  expected.Head(2, u"L");
  // A new class is stored as 0xFFFF, schema 1, the name length 0x17 = 23 and the name without a
  // terminating null. That makes it class 1 and its first solid object 2.
  expected.Word(0xFFFF).Word(0x0001).Word(0x0017).Raw("CKTVectorEntityInfo_QIU", 23).Append(qiu);
  // 0x8001 is the high bit plus class index 1, so the name is not stored again.
  expected.Word(0x8001).Append(qiu);

  CKTVectorEntityInfo info;
  ASSERT_EQ(Read(info, expected.v), 1);
  ASSERT_EQ(info.GetVectorDrawInfo()->GetSize(), 2);
  EXPECT_EQ(info.GetVectorLength(), L"L");
  const auto* second = dynamic_cast<const CKTVectorEntityInfo_QIU*>(Entity(info, 1));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetPtCenter()->GetPtZ(), L"Z");
  EXPECT_EQ(second->GetGD(), L"H");
  EXPECT_EQ(Write(info), expected.v);
}

// Classes and objects draw their indexes from one counter, across all nesting levels. A point
// class first met inside an edge inside a solid gets index 5, and the second point must name it as
// 0x8005. Counting classes apart from objects would break the tags.
TEST(VectorBlob, PolylinePointsTakeTheirOwnClassIndex) {
  Bytes point0;
  // Each point of a polyline is followed by its bulge as an 8-byte double, which the reader puts
  // in a separate array at the same position.
  point0.Point(u"0", u"0", u"0").Double(0);
  Bytes point1;
  point1.Point(u"L", u"0", u"0").Double(0.5);
  Bytes expected;
  expected.Head(1);
  // The two numbers after the solid body are the class's own version and the edge count.
  expected.NewClass("CKTVectorEntityInfo_ZHU").SolidBody().Int(1).Int(1);  // class 1, object 2
  expected.NewClass("CKTVectorEntityInfo_XHNBian").Int(1).Int(1).Int(2);   // class 3, object 4
  expected.NewClass("CKTVectorEntityInfo_Pt").Append(point0);              // class 5, object 6
  expected.Word(0x8005).Append(point1);

  CKTVectorEntityInfo info;
  ASSERT_EQ(Read(info, expected.v), 1);
  const auto* zhu = dynamic_cast<const CKTVectorEntityInfo_ZHU*>(Entity(info, 0));
  ASSERT_NE(zhu, nullptr);
  ASSERT_EQ(zhu->GetBianArr()->GetSize(), 1);
  const auto* xhn = dynamic_cast<const CKTVectorEntityInfo_XHNBian*>(zhu->GetBianArr()->GetAt(0));
  ASSERT_NE(xhn, nullptr);
  ASSERT_EQ(xhn->GetBianPtArr()->GetSize(), 2);
  EXPECT_EQ(xhn->GetBianPtArr()->GetAt(1)->GetPtX(), L"L");
  EXPECT_EQ(xhn->GetBianBugleArr()->GetAt(1), 0.5);
  EXPECT_EQ(Write(info), expected.v);
}

// One blob per class: it must read, show its fields, and write back the same bytes.
struct ClassCase {
  const char* name;
  std::function<void(Bytes&)> entities;  // appends the entity objects
  // Goes into the blob's head as the entity count, so it must equal the number of solids that the
  // function above appends. Nested edges and points do not count.
  int count;
  // An ASSERT in here leaves only this function, so the write-back comparison still runs after a
  // failed check.
  std::function<void(const CKTVectorEntityInfo&)> check;
};

// Appends an edge count and one edge of each kind. It must write to the same Bytes object as the
// solid around it, since the class tags depend on what was stored before.
void Edges(Bytes& b) {
  b.Int(7);
  // The two leading numbers are the version of the edge base and the version of the class itself.
  // The plain base edge at the end has just the first.
  b.Obj("CKTVectorEntityInfo_Line").Int(1).Int(1).Point(u"0", u"0", u"0").Point(u"L", u"0", u"0");
  b.Obj("CKTVectorEntityInfo_Clrcle").Int(1).Int(1).Point(u"0", u"0", u"0").Point(u"R", u"0", u"0").Text(u"R");
  b.Obj("CKTVectorEntityInfo_ArcYX").Int(1).Int(1).Point(u"c", u"", u"").Point(u"s", u"", u"").Point(u"e", u"", u"");
  b.Obj("CKTVectorEntityInfo_ArcDD").Int(1).Int(1).Point(u"s", u"", u"").Point(u"e", u"", u"").Point(u"h", u"", u"");
  b.Obj("CKTVectorEntityInfo_YuanHuan").Int(1).Int(1).Point(u"c", u"", u"").Point(u"v", u"", u"").Text(u"RB").Text(u"RS");
  // The third number is the point count. The Pt that follows belongs to this polyline, so the
  // eight objects here make seven edges.
  b.Obj("CKTVectorEntityInfo_XHNBian").Int(1).Int(1).Int(1);
  b.Obj("CKTVectorEntityInfo_Pt").Point(u"x", u"y", u"z").Double(-1.25);
  b.Obj("CKTVectorEntityInfo_Bian").Int(1);
}

// Each case feeds two tests, the round trip and the truncation test, so a class added here is
// covered by both.
const ClassCase kClassCases[] = {
    {"SimEnt", [](Bytes& b) { b.Obj("CKTVectorEntityInfo_SimEnt").SolidBody(u"g", u"d", 1); }, 1,
     [](const CKTVectorEntityInfo& info) {
       const auto* e = Entity(info, 0);
       EXPECT_EQ(e->GetEntType(), SimEnt_Base);
       EXPECT_EQ(e->GetGD(), L"g");
       EXPECT_EQ(e->GetDTBL(), L"d");
       // SolidBody writes relation 2 unless told otherwise; 1 here and 3 in the next case show
       // that the stored value is read.
       EXPECT_EQ(e->GetEntRelation(), 1);
     }},
    {"CFT",
     [](Bytes& b) {
       b.Obj("CKTVectorEntityInfo_CFT").SolidBody(u"H", u"", 3).Int(1);
       // Points are embedded without an object tag, so they take no index. The three differ, and
       // the check on the third catches a swapped order.
       b.Point(u"0", u"0", u"0").Point(u"L", u"0", u"0").Point(u"L", u"W", u"H");
     },
     1,
     [](const CKTVectorEntityInfo& info) {
       const auto* e = dynamic_cast<const CKTVectorEntityInfo_CFT*>(Entity(info, 0));
       ASSERT_NE(e, nullptr);
       EXPECT_EQ(e->GetPt3()->GetPtY(), L"W");
       EXPECT_EQ(e->GetEntRelation(), 3);
     }},
    {"YZ",
     [](Bytes& b) {
       b.Obj("CKTVectorEntityInfo_YZ").SolidBody().Int(1).Text(u"R");
       b.Point(u"0", u"0", u"0").Point(u"R", u"0", u"0");
     },
     1,
     [](const CKTVectorEntityInfo& info) {
       const auto* e = dynamic_cast<const CKTVectorEntityInfo_YZ*>(Entity(info, 0));
       ASSERT_NE(e, nullptr);
       EXPECT_EQ(e->GetRadio(), L"R");
       EXPECT_EQ(e->GetPtVer()->GetPtX(), L"R");
     }},
    {"ZHU with every edge kind",
     [](Bytes& b) {
       b.Obj("CKTVectorEntityInfo_ZHU").SolidBody().Int(1);
       Edges(b);
     },
     1,
     [](const CKTVectorEntityInfo& info) {
       const auto* e = dynamic_cast<const CKTVectorEntityInfo_ZHU*>(Entity(info, 0));
       ASSERT_NE(e, nullptr);
       const CKTVectorBianArray& edges = *e->GetBianArr();
       ASSERT_EQ(edges.GetSize(), 7);
       // The order must match the one in which Edges appends them. The static casts below rely on
       // these kinds.
       const EntityInfoBianType kinds[] = {Bian_Line, Bian_Clrcle,   Bian_ArcYX, Bian_ArcDD,
                                           Bian_YuanHuan, Bian_XHNBian, Bian_Base};
       for (int i = 0; i < 7; ++i) EXPECT_EQ(edges[i]->GetBianType(), kinds[i]) << i;
       EXPECT_EQ(static_cast<const CKTVectorEntityInfo_Clrcle*>(edges[1])->GetRadio(), L"R");
       EXPECT_EQ(static_cast<const CKTVectorEntityInfo_ArcYX*>(edges[2])->GetPtEnd()->GetPtX(), L"e");
       EXPECT_EQ(static_cast<const CKTVectorEntityInfo_ArcDD*>(edges[3])->GetPtHigh()->GetPtX(), L"h");
       const auto* ring = static_cast<const CKTVectorEntityInfo_YuanHuan*>(edges[4]);
       EXPECT_EQ(ring->GetRadioBig(), L"RB");
       EXPECT_EQ(ring->GetRadioSmall(), L"RS");
       const auto* xhn = static_cast<const CKTVectorEntityInfo_XHNBian*>(edges[5]);
       // -1.25 has an exact binary form, so comparing doubles with EXPECT_EQ is sound here.
       EXPECT_EQ(xhn->GetBianBugleArr()->GetAt(0), -1.25);
     }},
    {"TAI and SpecTAI",
     [](Bytes& b) {
       // Both solids have the same layout. The line class is introduced inside the first one, so
       // the lines of the second refer back to it by class tag, across the solid's border.
       for (const char* name : {"CKTVectorEntityInfo_TAI", "CKTVectorEntityInfo_SpecTAI"}) {
         b.Obj(name).SolidBody().Int(1);
         // The start and end edges are two lists, each with its own count. Sizes 1 and 2 make a
         // mix-up of the lists visible.
         b.Int(1).Obj("CKTVectorEntityInfo_Line").Int(1).Int(1).Point(u"a", u"", u"").Point(u"b", u"", u"");
         b.Int(2);
         b.Obj("CKTVectorEntityInfo_Line").Int(1).Int(1).Point(u"c", u"", u"").Point(u"d", u"", u"");
         b.Obj("CKTVectorEntityInfo_Line").Int(1).Int(1).Point(u"e", u"", u"").Point(u"f", u"", u"");
       }
     },
     2,
     [](const CKTVectorEntityInfo& info) {
       EXPECT_EQ(Entity(info, 0)->GetEntType(), SimEnt_TAI);
       const auto* e = dynamic_cast<const CKTVectorEntityInfo_SpecTAI*>(Entity(info, 1));
       ASSERT_NE(e, nullptr);
       EXPECT_EQ(e->GetStartBianArr()->GetSize(), 1);
       ASSERT_EQ(e->GetEndBianArr()->GetSize(), 2);
       EXPECT_EQ(static_cast<const CKTVectorEntityInfo_Line*>(e->GetEndBianArr()->GetAt(1))->GetPtEnd()->GetPtX(),
                 L"f");
     }},
    {"ZUI",
     [](Bytes& b) {
       b.Obj("CKTVectorEntityInfo_ZUI").SolidBody().Int(1).Int(1);
       b.Obj("CKTVectorEntityInfo_Line").Int(1).Int(1).Point(u"a", u"", u"").Point(u"b", u"", u"");
       // The begin point comes after the edge list, so it reads correctly only if the edges were
       // consumed to the last byte.
       b.Point(u"tx", u"ty", u"tz");
     },
     1,
     [](const CKTVectorEntityInfo& info) {
       const auto* e = dynamic_cast<const CKTVectorEntityInfo_ZUI*>(Entity(info, 0));
       ASSERT_NE(e, nullptr);
       EXPECT_EQ(e->GetBianArr()->GetSize(), 1);
       EXPECT_EQ(e->GetBeginPt()->GetPtZ(), L"tz");
     }},
    {"JM",
     [](Bytes& b) {
       b.Obj("CKTVectorEntityInfo_JM").SolidBody(u"", u"X").Int(1).Int(1);
       b.Obj("CKTVectorEntityInfo_ArcDD").Int(1).Int(1).Point(u"s", u"", u"").Point(u"e", u"", u"").Point(u"h", u"", u"");
     },
     1,
     [](const CKTVectorEntityInfo& info) {
       const auto* e = dynamic_cast<const CKTVectorEntityInfo_JM*>(Entity(info, 0));
       ASSERT_NE(e, nullptr);
       EXPECT_EQ(e->GetDTBL(), L"X");
       EXPECT_EQ(e->GetBianArr()->GetSize(), 1);
     }},
};

TEST(VectorBlob, EveryClassReadsAndWritesBack) {
  for (const ClassCase& c : kClassCases) {
    SCOPED_TRACE(c.name);
    Bytes blob;
    blob.Head(c.count);
    c.entities(blob);
    CKTVectorEntityInfo info;
    ASSERT_EQ(Read(info, blob.v), 1);
    ASSERT_EQ(info.GetVectorDrawInfo()->GetSize(), c.count);
    c.check(info);
    // Writing must give the same bytes, tags included, so the writer has to number classes and
    // objects in the same order as the builder.
    EXPECT_EQ(Write(info), blob.v);
  }
}

// A stored object names its class only by text, so each class must be found by that name and be
// creatable without arguments.
TEST(VectorBlob, AllSeventeenClassesAreRegistered) {
  const char* names[] = {"CKTVectorEntityInfo_Pt",      "CKTVectorEntityInfo_Bian",   "CKTVectorEntityInfo_YuanHuan",
                         "CKTVectorEntityInfo_Line",    "CKTVectorEntityInfo_Clrcle", "CKTVectorEntityInfo_ArcYX",
                         "CKTVectorEntityInfo_ArcDD",   "CKTVectorEntityInfo_XHNBian", "CKTVectorEntityInfo_SimEnt",
                         "CKTVectorEntityInfo_CFT",     "CKTVectorEntityInfo_YZ",     "CKTVectorEntityInfo_QIU",
                         "CKTVectorEntityInfo_ZHU",     "CKTVectorEntityInfo_TAI",    "CKTVectorEntityInfo_SpecTAI",
                         "CKTVectorEntityInfo_ZUI",     "CKTVectorEntityInfo_JM"};
  for (const char* name : names) {
    const CRuntimeClass* cls = CRuntimeClass::FromName(name);
    ASSERT_NE(cls, nullptr) << name;
    EXPECT_STREQ(cls->m_lpszClassName, name);
    std::unique_ptr<CObject> object(cls->CreateObject());
    ASSERT_NE(object, nullptr) << name;
    // The new object must report the very descriptor it was created from, which a derived class
    // that lacks its own registration would not do.
    EXPECT_EQ(object->GetRuntimeClass(), cls);
  }
}

// Lengths up to 254 fit in one byte. The byte 0xFF announces a 16-bit length instead, so 255 is
// the first value that needs the longer form.
TEST(VectorBlob, TextLengthForms) {
  for (int length : {254, 255, 300}) {
    SCOPED_TRACE(length);
    Bytes blob;
    blob.Head(0, std::u16string(static_cast<std::size_t>(length), u'L'));
    CKTVectorEntityInfo info;
    ASSERT_EQ(Read(info, blob.v), 1);
    EXPECT_EQ(info.GetVectorLength().GetLength(), length);
    const std::vector<uint8_t> written = Write(info);
    EXPECT_EQ(written, blob.v);
    ASSERT_GT(written.size(), 10u);
    if (length == 254) {
      // Offset 7 follows 4 bytes of version and the 3-byte text marker, and so holds the first
      // text's length byte.
      EXPECT_EQ(written[7], 0xFE);
    } else {
      EXPECT_EQ(written[7], 0xFF);
      // The 16-bit length is little-endian: 300 is 0x012C, stored as 2C 01.
      EXPECT_EQ(written[8] | (written[9] << 8), length);
    }
  }
}

TEST(VectorBlob, SingleByteTextsAreReadInTheCodePage) {
  Bytes blob;
  // Without the FF FE FF marker a text is a length byte followed by single-byte characters. The
  // six zero bytes below are the other six texts, all empty.
  blob.Int(1).Byte(3).Raw("abc", 3);
  for (int i = 0; i < 6; ++i) blob.Byte(0);
  blob.Int(0);
  CKTVectorEntityInfo info;
  ASSERT_EQ(Read(info, blob.v), 1);
  EXPECT_EQ(info.GetVectorLength(), L"abc");
}

// The version is checked before anything else is read: four bytes are enough to get the message.
// Malformed blobs with version 1 fail without one.
TEST(VectorBlob, FormatVersionOtherThanOneShowsTheMessage) {
  Bytes blob;
  blob.Int(2);
  CKTVectorEntityInfo info;
  testsupport::SinkCapture capture;
  EXPECT_EQ(Read(info, blob.v), 0);
  // Has to stop the test on a mismatch, because the lines below index the first message.
  ASSERT_EQ(capture.messages.size(), 1u);
  EXPECT_EQ(capture.messages[0].text, L"CKTVectorEntityInfo::文件格式错误!");
  EXPECT_EQ(capture.messages[0].caption, L"");
  EXPECT_EQ(capture.messages[0].flags, 0u);
}

// These calls are refused before the model is cleared, so the text read earlier survives. A blob
// that starts to read and then fails gives no such guarantee.
TEST(VectorBlob, NullOrEmptyBufferLeavesTheModel) {
  Bytes blob;
  blob.Head(0, u"L");
  CKTVectorEntityInfo info;
  ASSERT_EQ(Read(info, blob.v), 1);
  EXPECT_EQ(info.ReadFromBuffer(nullptr, 10), 0);
  EXPECT_EQ(info.ReadFromBuffer(blob.v.data(), 0), 0);
  EXPECT_EQ(info.ReadFromBuffer(blob.v.data(), -1), 0);
  EXPECT_EQ(info.GetVectorLength(), L"L");
}

// The first solid introduces its class and the other two use the class tag, so cuts hit both
// forms.
Bytes ThreeQiu() {
  Bytes blob;
  blob.Head(3);
  for (int i = 0; i < 3; ++i) blob.Obj("CKTVectorEntityInfo_QIU").SolidBody(u"gd").Int(1).Point(u"x", u"y", u"z");
  return blob;
}

// No byte at the end of a blob is optional, so each proper prefix must fail. Length 0 is left out
// here because the buffer check refuses it by itself.
TEST(VectorBlob, EveryTruncationFails) {
  std::vector<std::vector<uint8_t>> blobs = {ThreeQiu().v};
  for (const ClassCase& c : kClassCases) {
    Bytes blob;
    blob.Head(c.count);
    c.entities(blob);
    blobs.push_back(blob.v);
  }
  for (const std::vector<uint8_t>& whole : blobs) {
    for (std::size_t n = 1; n < whole.size(); ++n) {
      std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(n));
      CKTVectorEntityInfo info;
      ASSERT_EQ(Read(info, cut), 0) << n << " of " << whole.size();
    }
  }
}

TEST(VectorBlob, CutInsideAnEntityKeepsTheOnesBefore) {
  std::vector<uint8_t> blob = ThreeQiu().v;
  // The last text, "z", takes 6 bytes: marker, length and one UTF-16 unit. Cutting 5 leaves a lone
  // 0xFF, so the third solid fails in its final field.
  blob.resize(blob.size() - 5);
  CKTVectorEntityInfo info;
  EXPECT_EQ(Read(info, blob), 0);
  // A failed read is not rolled back: the two complete solids stay in the model. Callers must go
  // by the result and not by whether entities are present.
  EXPECT_EQ(info.GetVectorDrawInfo()->GetSize(), 2);
}

// A zero word is the tag of a null object. It uses up one place in the stored count but takes no
// index and adds nothing to the array, so each count of 2 here ends as a size of 1.
TEST(VectorBlob, NullObjectsAreSkipped) {
  Bytes blob;
  blob.Head(2).Word(0);
  blob.Obj("CKTVectorEntityInfo_ZHU").SolidBody().Int(1).Int(2).Word(0);
  blob.Obj("CKTVectorEntityInfo_XHNBian").Int(1).Int(1).Int(2);
  // The 8 bytes of the bulge must still be read, or the next tag would be taken from the middle of
  // the double. Dropping the value keeps points and bulges at matching positions.
  blob.Word(0).Double(9);  // a null point drops its bulge
  blob.Obj("CKTVectorEntityInfo_Pt").Point(u"a", u"b", u"c").Double(0.5);
  CKTVectorEntityInfo info;
  ASSERT_EQ(Read(info, blob.v), 1);
  ASSERT_EQ(info.GetVectorDrawInfo()->GetSize(), 1);
  const auto* zhu = static_cast<const CKTVectorEntityInfo_ZHU*>(Entity(info, 0));
  ASSERT_EQ(zhu->GetBianArr()->GetSize(), 1);
  const auto* xhn = static_cast<const CKTVectorEntityInfo_XHNBian*>(zhu->GetBianArr()->GetAt(0));
  ASSERT_EQ(xhn->GetBianPtArr()->GetSize(), 1);
  ASSERT_EQ(xhn->GetBianBugleArr()->GetSize(), 1);
  EXPECT_EQ(xhn->GetBianBugleArr()->GetAt(0), 0.5);
}

// Relations 0 and 7 turn into 1, while 1 and 3 stay; the other tests write 2 back unchanged. The
// inner versions 5 and 9 are accepted, unlike a head version other than 1.
TEST(VectorBlob, RelationIsNormalisedAndVersionsInsideAreTaken) {
  Bytes blob;
  blob.Head(4);
  for (int relation : {1, 3, 0, 7}) blob.Obj("CKTVectorEntityInfo_QIU").Int(5).Text(u"").Text(u"").Int(relation).Int(9).Point(u"", u"", u"");
  CKTVectorEntityInfo info;
  ASSERT_EQ(Read(info, blob.v), 1);
  const int expected[] = {1, 3, 1, 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Entity(info, i)->GetEntRelation(), expected[i]) << i;
}

TEST(VectorBlob, OtherSchemaNumbersAreAccepted) {
  Bytes blob;
  // The second word is the schema number. The writer stores 1, but the reader takes 7 without
  // complaint.
  blob.Head(1).Word(0xFFFF).Word(7).Word(23).Raw("CKTVectorEntityInfo_QIU", 23);
  blob.SolidBody().Int(1).Point(u"1", u"2", u"3");
  CKTVectorEntityInfo info;
  ASSERT_EQ(Read(info, blob.v), 1);
  EXPECT_EQ(info.GetVectorDrawInfo()->GetSize(), 1);
}

// Malformed blobs: 0, no message, no leak (the asan build checks the last).
struct BadCase {
  const char* name;
  // Writes the whole blob, head included, so a case can also spoil the head itself.
  std::function<void(Bytes&)> build;
};

// The first name differs from a registered class only in the case of two letters, so the lookup
// must be case-sensitive. In the second case the class exists but is an edge where a solid is
// expected.
const BadCase kBadCases[] = {
    {"unknown class", [](Bytes& b) { b.Head(1).NewClass("CKTVectorEntityInfo_Qiu").SolidBody().Int(1).Point(u"", u"", u""); }},
    {"class of the wrong base",
     [](Bytes& b) { b.Head(1).NewClass("CKTVectorEntityInfo_Line").Int(1).Int(1).Point(u"", u"", u"").Point(u"", u"", u""); }},
    {"edge where a point is expected",
     [](Bytes& b) {
       b.Head(1).Obj("CKTVectorEntityInfo_ZHU").SolidBody().Int(1).Int(1);
       b.Obj("CKTVectorEntityInfo_XHNBian").Int(1).Int(1).Int(1);
       // The line is complete and a bulge follows it, so the only thing wrong is its type.
       b.Obj("CKTVectorEntityInfo_Line").Int(1).Int(1).Point(u"", u"", u"").Point(u"", u"", u"").Double(0);
     }},
    {"class index never read", [](Bytes& b) { b.Head(1).ClassTag(5).SolidBody().Int(1).Point(u"", u"", u""); }},
    {"reference to an earlier entity",
     [](Bytes& b) {
       // The class takes index 1 and the solid index 2. A bare 2 without the high bit refers to
       // that same object; accepting it would put one solid in the list twice, with two entries to
       // free.
       b.Head(2).Obj("CKTVectorEntityInfo_QIU").SolidBody().Int(1).Point(u"", u"", u"");
       b.Word(2);  // the object index of the first solid
     }},
    {"reference to an earlier edge",
     [](Bytes& b) {
       b.Head(1).Obj("CKTVectorEntityInfo_ZHU").SolidBody().Int(1).Int(2);
       b.Obj("CKTVectorEntityInfo_Line").Int(1).Int(1).Point(u"", u"", u"").Point(u"", u"", u"");
       b.Word(4);
     }},
    {"reference to an earlier point",
     [](Bytes& b) {
       b.Head(1).Obj("CKTVectorEntityInfo_ZHU").SolidBody().Int(1).Int(1);
       b.Obj("CKTVectorEntityInfo_XHNBian").Int(1).Int(1).Int(2);
       b.Obj("CKTVectorEntityInfo_Pt").Point(u"", u"", u"").Double(0);
       // Indexes run 1 and 2 for the solid, 3 and 4 for the polyline, 5 and 6 for the point, so 6
       // repeats that point.
       b.Word(6).Double(0);
     }},
    {"huge entity count", [](Bytes& b) { b.Head(0x7FFFFFFF).Word(0).Word(0); }},
    {"negative entity count", [](Bytes& b) { b.Head(-1); }},
    {"huge edge count", [](Bytes& b) { b.Head(1).Obj("CKTVectorEntityInfo_ZHU").SolidBody().Int(1).Int(0x40000000).Word(0); }},
    {"huge point count",
     [](Bytes& b) {
       b.Head(1).Obj("CKTVectorEntityInfo_ZHU").SolidBody().Int(1).Int(1);
       b.Obj("CKTVectorEntityInfo_XHNBian").Int(1).Int(1).Int(0x10000000).Word(0).Double(0);
     }},
    {"huge text length", [](Bytes& b) { b.Int(1).Byte(0xFF).Word(0xFFFE).Byte(0xFF).Word(0xFFFF).Int(0x7FFFFFFF); }},
};

TEST(VectorBlob, MalformedBlobsFailQuietly) {
  for (const BadCase& c : kBadCases) {
    SCOPED_TRACE(c.name);
    Bytes blob;
    c.build(blob);
    CKTVectorEntityInfo info;
    // Must be in place before the read, so that a message would be caught here and counted.
    testsupport::SinkCapture capture;
    EXPECT_EQ(Read(info, blob.v), 0);
    EXPECT_TRUE(capture.messages.empty());
  }
}

// FreeData clears the entities and five of the seven texts. The fourth and fifth, "a" and "b",
// stay and are written out again, so a model reused after FreeData still carries them.
TEST(VectorBlob, FreeDataKeepsTheExtraTexts) {
  Bytes blob;
  blob.Int(1).Text(u"L").Text(u"W").Text(u"H").Text(u"a").Text(u"b").Text(u"B").Text(u"S").Int(0);
  CKTVectorEntityInfo info;
  ASSERT_EQ(Read(info, blob.v), 1);
  info.FreeData();
  EXPECT_EQ(info.GetVectorLength(), L"");
  EXPECT_EQ(info.GetVectorBianInfo(), L"");
  EXPECT_EQ(info.GetVectorSpecInfo(), L"");
  Bytes expected;
  expected.Int(1).Text(u"").Text(u"").Text(u"").Text(u"a").Text(u"b").Text(u"").Text(u"").Int(0);
  EXPECT_EQ(Write(info), expected.v);
}

}  // namespace
