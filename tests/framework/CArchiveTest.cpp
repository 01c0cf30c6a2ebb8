/*
 * Pins the archive format byte by byte and checks that damaged or misused input fails with a
 * definite cause. Tests get bytes from Store or spell them out with Hex, then read them through
 * Load in the order they were written. Classes and objects share one running index: a new class
 * takes the next number, its object the one after, and later objects name their class by its
 * number. The live counter of ArShape shows whether failed reads free what they had built.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ArchiveTestSupport.h"
#include "CArchive.h"
#include "CMemFile.h"
#include "TextCodec.h"

using namespace archive_test;

namespace {

// Catches a read that should fail and answers its cause.
CArchiveException::Cause LoadFailure(const Bytes& bytes, const std::function<void(CArchive&)>& fn) {
  // A read that does not fail answers none, so comparing with a real cause also catches a missing
  // exception. Exceptions of other types pass through.
  try {
    Load(bytes, fn);
  } catch (const CArchiveException& e) {
    return e.m_cause;
  }
  return CArchiveException::none;
}

// Takes ownership of what ReadObject returns. A null expected class accepts an object of whatever
// class the bytes name.
std::unique_ptr<CObject> ReadOne(CArchive& ar, const CRuntimeClass* expected) {
  return std::unique_ptr<CObject>(ar.ReadObject(expected));
}

TEST(CArchive, PrimitivesAreLittleEndian) {
  const Bytes bytes = Store([](CArchive& ar) {
    // The operand's type sets the width, hence the braced WORD, BYTE and short. Nothing is padded:
    // 4 + 8 + 2 + 1 + 4 + 2 + 4 = 25 bytes.
    ar << -2 << 1.5 << WORD{0x1234} << BYTE{0xAB} << 0x01020304u << short{-1} << 2.0f;
  });
  EXPECT_EQ(ToHex(bytes), ToHex(Hex("FE FF FF FF 00 00 00 00 00 00 F8 3F 34 12 AB 04 03 02 01 FF FF 00 00 00 40")));
  Load(bytes, [](CArchive& ar) {
    int i = 0; double d = 0; WORD w = 0; BYTE b = 0; unsigned u = 0; short s = 0; float f = 0;
    ar >> i >> d >> w >> b >> u >> s >> f;
    EXPECT_EQ(i, -2);
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(u, 0x01020304u);
    EXPECT_EQ(s, -1);
    EXPECT_EQ(f, 2.0f);
    EXPECT_EQ(ar.BytesLeft(), 0u);
  });
}

// Lengths count UTF-16 units, not bytes or characters.
struct TextCase {
  std::size_t units;
  const char* header;  // marker and length bytes
};

TEST(CArchive, TextLengthForms) {
  // After the marker FF FE FF the length takes one byte up to 254. A byte FF moves it to a word,
  // and a word FFFF moves it on to 32 bits. 0xFFFE already needs the 32-bit form, because FF
  // followed by the word FFFE is the marker itself.
  const TextCase cases[] = {
      {0, "FF FE FF 00"},
      {1, "FF FE FF 01"},
      {254, "FF FE FF FE"},
      {255, "FF FE FF FF FF 00"},
      {0xFFFD, "FF FE FF FF FD FF"},
      {0xFFFE, "FF FE FF FF FF FF FE FF 00 00"},
      {0x10000, "FF FE FF FF FF FF 00 00 01 00"},
  };
  for (const auto& c : cases) {
    CString text;
    for (std::size_t i = 0; i < c.units; ++i) text += static_cast<wchar_t>(L'a' + i % 26);
    const Bytes bytes = Store([&](CArchive& ar) { ar << text; });
    const Bytes header = Hex(c.header);
    // The text follows its header directly, two bytes a unit and without a terminator.
    ASSERT_EQ(bytes.size(), header.size() + 2 * c.units) << c.units;
    EXPECT_EQ(ToHex(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(header.size()))), ToHex(header))
        << c.units;
    if (c.units > 0) {
      EXPECT_EQ(bytes[header.size()], 'a');
      EXPECT_EQ(bytes[header.size() + 1], 0);
    }
    Load(bytes, [&](CArchive& ar) {
      CString back;
      ar >> back;
      EXPECT_EQ(back, text) << c.units;
      EXPECT_EQ(ar.BytesLeft(), 0u);
    });
  }
}

TEST(CArchive, TextsAreUtf16WithSurrogatePairs) {
  // wchar_t holds a whole code point here, so these are two characters but three units: 6881 for
  // the first, then the pair D840 DC00. The length byte is therefore 03.
  const CString text(L"梁\U00020000");
  const Bytes bytes = Store([&](CArchive& ar) { ar << text; });
  // Three code units: one for the CJK character, two for the one above the BMP.
  EXPECT_EQ(ToHex(bytes), ToHex(Hex("FF FE FF 03 81 68 40 D8 00 DC")));
  Load(bytes, [&](CArchive& ar) {
    CString back;
    ar >> back;
    EXPECT_EQ(back, text);
  });
}

TEST(CArchive, LoneSurrogatesReadAsReplacementsInLongTexts) {
  // 300 units: a pair across unit 127/128, lone surrogates at 200, 250 and
  // at the very end.
  std::u16string units(300, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(u'a' + i % 26);
  // D840 DC00 is the pair for U+20000. Placed across units 127 and 128, it would come apart in a
  // reader that converted 128 units at a time without carrying the first half over.
  units[127] = 0xD840;
  units[128] = 0xDC00;
  units[200] = 0xD800;
  units[250] = 0xDC00;
  units[299] = 0xD800;
  // 300 is 0x012C: too long for the one-byte form, so FF and then the word 2C 01.
  Bytes bytes = Hex("FF FE FF FF 2C 01");
  for (char16_t u : units) {
    bytes.push_back(static_cast<BYTE>(u & 0xFF));
    bytes.push_back(static_cast<BYTE>(u >> 8));
  }
  std::wstring expected;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (i == 127) {
      // The pair becomes one character, so 300 units read back as 299 characters; the extra step
      // skips its second half.
      expected += static_cast<wchar_t>(0x20000);
      ++i;
    } else if (i == 200 || i == 250 || i == 299) {
      expected += L'\uFFFD';
    } else {
      expected += static_cast<wchar_t>(units[i]);
    }
  }
  Load(bytes, [&](CArchive& ar) {
    CString back(std::wstring(400, L'z'));  // longer than what is read
    ar >> back;
    EXPECT_EQ(back.str(), expected);
    EXPECT_EQ(ar.BytesLeft(), 0u);
  });
}

TEST(CArchive, CharactersWithoutAUtf16FormAreWrittenAsReplacements) {
  std::wstring text = L"a";
  // A surrogate on its own and a value just past the last code point, 10FFFF. Each turns into one
  // unit FFFD, which keeps the length at 3.
  text += static_cast<wchar_t>(0xD800);
  text += static_cast<wchar_t>(0x110000);
  const Bytes bytes = Store([&](CArchive& ar) { ar << CString(text); });
  EXPECT_EQ(ToHex(bytes), ToHex(Hex("FF FE FF 03 61 00 FD FF FD FF")));
}

TEST(CArchive, UnmarkedTextsAreSingleByteInTheSystemCodePage) {
  struct Case {
    const char* bytes;
    CString expected;
  };
  const std::string longRun(300, 'x');
  // Without the marker the length counts bytes: 04 covers the two characters of 钢筋, two bytes
  // each.
  const Case cases[] = {
      {"04 B8 D6 BD EE", CString(L"钢筋")},
      {"00", CString()},
      {"03 'abc'", CString(L"abc")},
      {"FF 2C 01", CString(std::wstring(300, L'x'))},  // FF and a word length
  };
  for (const auto& c : cases) {
    Bytes bytes = Hex(c.bytes);
    // Only the last case is 300 long; its table entry holds just the header, and the run of x is
    // added here.
    if (c.expected.GetLength() == 300) bytes.insert(bytes.end(), longRun.begin(), longRun.end());
    Load(bytes, [&](CArchive& ar) {
      // The old content must be replaced even when the stored text is empty.
      CString back(L"old");
      ar >> back;
      EXPECT_EQ(back, c.expected) << c.bytes;
    });
  }
  // The bytes given for 钢筋 depend on the code page, so it is pinned as well.
  ASSERT_STREQ(textcodec::SystemCodePage(), "GB18030");
}

TEST(CArchive, HugeTextLengthsFailWithoutAllocating) {
  const char* cases[] = {
      "FF FE FF FF FF FF FF FF FF 7F 41 00",                    // 0x7FFFFFFF units
      "FF FE FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF 7F",  // the 64-bit form
      "FF FF FF FF FF FF 0F 'ab'",                              // single-byte, 32-bit length
      "FF FE FF 05 41 00",
      "FF FE",
      "",
  };
  // Each length promises more than the bytes that follow, for example 5 units with 2 bytes left,
  // or the input ends before the length is complete. Checking the length against what is left has
  // to come before any buffer is sized by it.
  for (const char* c : cases) {
    EXPECT_EQ(LoadFailure(Hex(c), [](CArchive& ar) { CString t; ar >> t; }), CArchiveException::endOfFile) << c;
  }
}

TEST(CArchive, TwoObjectsOfOneClassShareTheClassTag) {
  ArShape first(7), second(8);
  ArCircle circle(9, 0.5);
  const Bytes bytes = Store([&](CArchive& ar) {
    ar << &first;
    ar.WriteObject(&second);
    ar.WriteObject(&circle);  // new class: index 4, object 5
    ar.WriteObject(nullptr);
    ArShape third(10);
    ar.WriteObject(&third);
    ArCircle again(11, 2.0);
    ar.WriteObject(&again);
  });
  // FF FF announces a new class, followed by schema, name length and name. 01 80 is the word 8001:
  // the class flag with index 1. The null object is a plain 00 00 and takes no index, so the later
  // ArCircle still refers to class 4 with 04 80.
  const Bytes expected = Hex(
      "FF FF 01 00 07 00 'ArShape' 07 00 00 00 "
      "01 80 08 00 00 00 "
      "FF FF 01 00 08 00 'ArCircle' 09 00 00 00 00 00 00 00 00 00 E0 3F "
      "00 00 "
      "01 80 0A 00 00 00 "
      "04 80 0B 00 00 00 00 00 00 00 00 00 00 40");
  EXPECT_EQ(ToHex(bytes), ToHex(expected));

  Load(bytes, [](CArchive& ar) {
    // The -1 marks the place of the null object.
    const int values[] = {7, 8, 9, -1, 10, 11};
    for (int v : values) {
      auto object = ReadOne(ar, RUNTIME_CLASS(ArShape));
      if (v < 0) {
        EXPECT_EQ(object, nullptr);
        continue;
      }
      ASSERT_NE(object, nullptr);
      auto* shape = static_cast<ArShape*>(object.get());
      EXPECT_EQ(shape->value, v);
      EXPECT_EQ(shape->schemaSeen, 1u);
      // Asking for ArShape also accepts the derived class, and the object built is a real
      // ArCircle.
      EXPECT_EQ(object->IsKindOf(RUNTIME_CLASS(ArCircle)), v == 9 || v == 11);
    }
    // Outside an object's body there is no schema, and the answer is all ones.
    EXPECT_EQ(ar.GetObjectSchema(), 0xFFFFFFFFu);
  });
}

TEST(CArchive, NestedObjectsTakeIndexesInWritingOrder) {
  ArNode node;
  node.children.push_back(std::make_unique<ArShape>(1));
  node.children.push_back(std::make_unique<ArShape>(2));
  node.name = L"n";
  // The node takes its index before its children are written, so theirs follow it. A class first
  // met inside the node stays known afterwards: the shape written last refers to it with 03 80.
  const Bytes bytes = Store([&](CArchive& ar) {
    ar.WriteObject(&node);
    ArShape after(3);
    ar.WriteObject(&after);
  });
  // Node class 1, node 2, shape class 3, shapes 4 and 5, then 6.
  const Bytes expected = Hex(
      "FF FF 01 00 06 00 'ArNode' 02 00 00 00 "
      "FF FF 01 00 07 00 'ArShape' 01 00 00 00 "
      "03 80 02 00 00 00 "
      "FF FE FF 01 6E 00 "
      "03 80 03 00 00 00");
  EXPECT_EQ(ToHex(bytes), ToHex(expected));
  Load(bytes, [](CArchive& ar) {
    // CObject as the expected class lets the node through; the dynamic_cast then proves which
    // class was built.
    auto object = ReadOne(ar, RUNTIME_CLASS(CObject));
    auto* back = dynamic_cast<ArNode*>(object.get());
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->children.size(), 2u);
    EXPECT_EQ(back->children[1]->value, 2);
    EXPECT_EQ(back->name, L"n");
    auto last = ReadOne(ar, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(static_cast<ArShape*>(last.get())->value, 3);
  });
}

TEST(CArchive, LongFormOnceAnIndexReaches7FFF) {
  // ArOther takes index 1 and its objects 2 to 7FFE; the next new class
  // takes 7FFF and must be named in the long form from then on.
  constexpr int kFillers = 0x7FFD;
  const Bytes bytes = Store([&](CArchive& ar) {
    // Separate objects are needed, as the writer refuses to store the same one twice.
    std::vector<ArOther> fillers(kFillers);
    for (const auto& f : fillers) ar.WriteObject(&f);
    ArShape a(1), b(2);
    ar.WriteObject(&a);
    ar.WriteObject(&b);
    ArOther other;
    ar.WriteObject(&other);
  });
  // The first filler takes 2 + 2 + 2 + 7 bytes for tag, schema, name length and name; each further
  // one is a bare two-byte class tag, since the body is empty.
  const std::size_t head = 2 + 2 + 2 + 7 + 2 * (kFillers - 1);
  const Bytes tail(bytes.begin() + static_cast<std::ptrdiff_t>(head), bytes.end());
  // The second shape shows the long form: the word 7FFF as a lead, then 80007FFF, the class flag
  // in the top bit with index 7FFF. ArOther keeps its short tag 01 80, because the index it refers
  // to is still 1.
  EXPECT_EQ(ToHex(tail), ToHex(Hex("FF FF 01 00 07 00 'ArShape' 01 00 00 00 "
                                   "FF 7F FF 7F 00 80 02 00 00 00 "
                                   "01 80")));
  Load(bytes, [&](CArchive& ar) {
    for (int i = 0; i < kFillers; ++i) ASSERT_NE(ReadOne(ar, RUNTIME_CLASS(ArOther)), nullptr) << i;
    for (int v : {1, 2}) {
      auto shape = ReadOne(ar, RUNTIME_CLASS(ArShape));
      ASSERT_NE(shape, nullptr);
      EXPECT_EQ(static_cast<ArShape*>(shape.get())->value, v);
    }
    EXPECT_NE(ReadOne(ar, RUNTIME_CLASS(ArOther)), nullptr);
    EXPECT_EQ(ar.BytesLeft(), 0u);
  });
}

TEST(CArchive, LongFormOfASmallClassIndexIsRead) {
  // The second object names class 1 as 80000001 after the lead word, although 01 80 would do. The
  // reader must accept both forms.
  const Bytes bytes = Hex("FF FF 01 00 07 00 'ArShape' 05 00 00 00 FF 7F 01 00 00 80 06 00 00 00");
  Load(bytes, [](CArchive& ar) {
    auto first = ReadOne(ar, RUNTIME_CLASS(ArShape));
    auto second = ReadOne(ar, RUNTIME_CLASS(ArShape));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(static_cast<ArShape*>(second.get())->value, 6);
  });
}

TEST(CArchive, OtherSchemaOfAVersionableClassIsExposed) {
  // The class declares schema 1 and the bytes say 5. A versionable class is still read, and its
  // Serialize sees the 5; 2A is the value 42.
  const Bytes bytes = Hex("FF FF 05 00 07 00 'ArShape' 2A 00 00 00");
  Load(bytes, [](CArchive& ar) {
    auto object = ReadOne(ar, RUNTIME_CLASS(ArShape));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(static_cast<ArShape*>(object.get())->value, 42);
    EXPECT_EQ(static_cast<ArShape*>(object.get())->schemaSeen, 5u);
  });
}

struct MalformedCase {
  const char* name;
  const char* bytes;
  // Null means that no particular class is asked for.
  const CRuntimeClass* expected;
  CArchiveException::Cause cause;
};

TEST(CArchive, MalformedObjectTagsFail) {
  // Where a valid ArShape comes first, it makes the class index 1 and the object index 2. So 02 80
  // wrongly uses an object as a class, and 02 00 refers back to an object, which the reader does
  // not support.
  const MalformedCase cases[] = {
      {"wrong base", "FF FF 01 00 07 00 'ArOther'", RUNTIME_CLASS(ArShape), CArchiveException::badClass},
      {"derived where base expected is fine, base where derived expected is not",
       "FF FF 01 00 07 00 'ArShape' 01 00 00 00", RUNTIME_CLASS(ArCircle), CArchiveException::badClass},
      {"unknown name", "FF FF 01 00 07 00 'ArNope1'", nullptr, CArchiveException::badClass},
      {"name differs in case", "FF FF 01 00 07 00 'arshape' 01 00 00 00", nullptr, CArchiveException::badClass},
      {"empty name", "FF FF 01 00 00 00", nullptr, CArchiveException::badClass},
      {"name of 64 characters",
       "FF FF 01 00 40 00 'ArShapeArShapeArShapeArShapeArShapeArShapeArShapeArShapeArShape1'", nullptr,
       CArchiveException::badClass},
      {"not serializable", "FF FF 01 00 09 00 'ArDynOnly'", nullptr, CArchiveException::badClass},
      {"not versionable, other schema", "FF FF 01 00 07 00 'ArFixed'", nullptr, CArchiveException::badSchema},
      {"class index not read", "01 80 00 00 00 00", nullptr, CArchiveException::badIndex},
      {"class index 0", "00 80", nullptr, CArchiveException::badIndex},
      {"class index names an object", "FF FF 01 00 07 00 'ArShape' 01 00 00 00 02 80", nullptr,
       CArchiveException::badIndex},
      {"reference to an object read before", "FF FF 01 00 07 00 'ArShape' 01 00 00 00 02 00", nullptr,
       CArchiveException::badIndex},
      {"long reference to an object", "FF FF 01 00 07 00 'ArShape' 01 00 00 00 FF 7F 02 00 00 00", nullptr,
       CArchiveException::badIndex},
      {"long class index not read", "FF 7F 09 00 00 80", nullptr, CArchiveException::badIndex},
  };
  for (const auto& c : cases) {
    const int liveBefore = ArShape::live;
    const auto cause = LoadFailure(Hex(c.bytes), [&](CArchive& ar) {
      // The loop ends only by an exception. Input without the expected fault would run out of
      // bytes and give endOfFile, which matches none of the causes listed.
      for (;;) ReadOne(ar, c.expected);  // reads until the fault
    });
    EXPECT_EQ(cause, c.cause) << c.name;
    // Shapes read before the fault, or half built when it struck, must be gone again.
    EXPECT_EQ(ArShape::live, liveBefore) << c.name;
  }
  // The fixed-schema class reads with its own schema.
  Load(Hex("FF FF 02 00 07 00 'ArFixed'"), [](CArchive& ar) { EXPECT_NE(ReadOne(ar, nullptr), nullptr); });
}

TEST(CArchive, EveryCutOfABlobFailsCleanly) {
  ArNode node;
  node.children.push_back(std::make_unique<ArShape>(1));
  // A derived child between two plain ones puts a second class tag inside the node, so cuts fall
  // into that too.
  node.children.push_back(std::make_unique<ArCircle>(2, 3.5));
  node.children.push_back(std::make_unique<ArShape>(3));
  node.name = L"节点\U00020000";
  ArCircle tail(4, 1.0);
  const auto write = [&](CArchive& ar) {
    ar << 1 << CString(L"长度") << 2.5;
    ar.WriteObject(&node);
    ar.WriteObject(nullptr);
    ar.WriteObject(&tail);
    ar << CString(std::wstring(300, L'q'));
  };
  // Mirrors the writer step by step. It must consume the whole blob, or a cut near the end would
  // go unnoticed.
  const auto read = [](CArchive& ar) {
    int version = 0;
    CString text;
    double d = 0;
    ar >> version >> text >> d;
    auto n = ReadOne(ar, RUNTIME_CLASS(ArNode));
    auto none = ReadOne(ar, RUNTIME_CLASS(ArShape));
    auto t = ReadOne(ar, RUNTIME_CLASS(ArShape));
    ar >> text;
    return n && !none && t && text.GetLength() == 300;
  };
  const Bytes full = Store(write);
  bool whole = false;
  Load(full, [&](CArchive& ar) { whole = read(ar); });
  // The uncut blob has to read back first; otherwise the failures below would prove nothing.
  ASSERT_TRUE(whole);
  // This is not zero: the node's three children and tail are still alive.
  const int liveBefore = ArShape::live;
  // Covers each proper prefix, from no bytes at all to all but the last one.
  for (std::size_t cut = 0; cut < full.size(); ++cut) {
    const Bytes part(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut));
    // A cut among the children may trip the count check in ArNode::Serialize instead of the
    // archive's own, but that throws endOfFile as well.
    EXPECT_EQ(LoadFailure(part, [&](CArchive& ar) { read(ar); }), CArchiveException::endOfFile) << cut;
  }
  // Objects whose bodies failed were deleted.
  EXPECT_EQ(ArShape::live, liveBefore);
}

// The reader rejects references back to an object, so writing one twice has to fail while storing.
TEST(CArchive, WriterRefusesWhatAReaderCouldNotLoad) {
  ArShape shape(1);
  ArDynOnly dyn;
  std::vector<ArShape> many(1000);
  const struct {
    const char* name;
    std::function<void(CArchive&)> fn;
    CArchiveException::Cause cause;
  } cases[] = {
      {"same object twice", [&](CArchive& ar) { ar << &shape << &shape; }, CArchiveException::badIndex},
      {"not serializable", [&](CArchive& ar) { ar << &dyn; }, CArchiveException::badClass},
      {"an early object again after many",
       [&](CArchive& ar) {
         // The repeated object lies far back among 1000, so the writer has to remember all it has
         // written, not just recent ones.
         for (const ArShape& s : many) ar << &s;
         ar << &many[17];
       },
       CArchiveException::badIndex},
  };
  for (const auto& c : cases) {
    // Stays none when nothing is thrown, which then differs from the expected cause.
    CArchiveException::Cause cause = CArchiveException::none;
    try {
      Store(c.fn);
    } catch (const CArchiveException& e) {
      cause = e.m_cause;
    }
    EXPECT_EQ(cause, c.cause) << c.name;
  }
}

TEST(CArchive, DirectionIsChecked) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    int v = 0;
    // Reading from a storing archive throws, and such an archive reports no bytes left.
    EXPECT_THROW(ar >> v, CArchiveException);
    EXPECT_EQ(ar.BytesLeft(), 0u);
  }
  BYTE data[4] = {1, 0, 0, 0};
  CMemFile in(data, sizeof data, 0);
  CArchive ar(&in, CArchive::load);
  try {
    ar << 1;
    // Reached only if the write did not throw.
    ADD_FAILURE() << "wrote to a loading archive";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
  }
  // The refused write has not moved the position: all 4 bytes are still there.
  EXPECT_EQ(ar.BytesLeft(), 4u);
  ar.Close();
  // Closing ends the archive's use, even though the file still holds unread bytes.
  EXPECT_THROW({ int v; ar >> v; }, CArchiveException);
}

// The file's position is the archive's: a caller may move it in between.
TEST(CArchive, StaysInStepWithItsMemoryFile) {
  Bytes ints = Hex("01 00 00 00 02 00 00 00 03 00 00 00");
  CMemFile in(ints.data(), static_cast<UINT>(ints.size()), 0);
  CArchive reader(&in, CArchive::load);
  int v = 0;
  reader >> v;
  EXPECT_EQ(v, 1);
  // Position 4 after one int shows that the archive does not read ahead.
  EXPECT_EQ(in.GetPosition(), 4u);
  // Skips the second int. The archive follows the file, so 4 bytes remain and the next value is 3.
  in.Seek(8, CFile::begin);
  EXPECT_EQ(reader.BytesLeft(), 4u);
  reader >> v;
  EXPECT_EQ(v, 3);
  EXPECT_THROW(reader >> v, CArchiveException);

  // The 8 bytes written exceed the growth step of 4, so the file has to grow.
  CMemFile out(4);
  out.Write("ABCDEFGH", 8);
  out.Seek(2, CFile::begin);
  {
    CArchive writer(&out, CArchive::store);
    // Little-endian 0x3231 is stored as the characters 1 and 2, at offsets 2 and 3.
    writer << WORD{0x3231};  // over CD
    out.Seek(10, CFile::begin);
    writer << BYTE{'Z'};  // past the end: the gap is zeros
    writer.Close();
  }
  const ULONGLONG length = out.GetLength();
  std::unique_ptr<BYTE[]> bytes(out.Detach());
  // The length 11 is spelled out because the expected text contains zeros: 8 letters and digits, a
  // gap of 2, then Z at offset 10.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes.get()), length), std::string("AB12EFGH\0\0Z", 11));
}

// A file derived from CMemFile reads and writes through its own overrides.
class CountingMemFile : public CMemFile {
 public:
  using CMemFile::CMemFile;
  // Counts the call and passes it on, so the file behaves as before.
  UINT Read(void* buffer, UINT count) override {
    ++reads;
    return CMemFile::Read(buffer, count);
  }
  void Write(const void* buffer, UINT count) override {
    ++writes;
    CMemFile::Write(buffer, count);
  }
  int reads = 0;
  int writes = 0;
};

TEST(CArchive, ADerivedMemoryFileKeepsItsOwnReadAndWrite) {
  CountingMemFile out;
  {
    CArchive ar(&out, CArchive::store);
    ar << 7 << CString(L"钢");
    ar.Close();
  }
  // An archive that went to the memory buffer directly would leave the counters at 0. How many
  // calls it makes is left open.
  EXPECT_GT(out.writes, 0);
  const ULONGLONG length = out.GetLength();
  std::unique_ptr<BYTE[]> bytes(out.Detach());
  // Attached to the detached buffer without growth. Declared after it, the file and the archive
  // are destroyed before the buffer is freed.
  CountingMemFile in(bytes.get(), static_cast<UINT>(length), 0);
  CArchive ar(&in, CArchive::load);
  int v = 0;
  CString text;
  ar >> v >> text;
  EXPECT_EQ(v, 7);
  EXPECT_EQ(text, L"钢");
  EXPECT_GT(in.reads, 0);
}

TEST(CArchive, ExtractionOperatorOfASerialClass) {
  ArCircle circle(5, 1.25);
  // The cast gives the null a pointer type, so that the object operator is chosen.
  const Bytes bytes = Store([&](CArchive& ar) { ar << &circle; ar << static_cast<CObject*>(nullptr); });
  Load(bytes, [](CArchive& ar) {
    ArShape* shape = nullptr;
    ar >> shape;
    // Extraction into a raw pointer leaves the new object to the caller, so it is owned before any
    // check can end the function.
    std::unique_ptr<ArShape> owned(shape);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(static_cast<ArCircle*>(shape)->radius, 1.25);
    ArCircle sentinel;
    // Starts out non-null, so the null found afterwards must have been written by the archive.
    ArCircle* none = &sentinel;
    ar >> none;
    EXPECT_EQ(none, nullptr);
  });
}

}  // namespace
