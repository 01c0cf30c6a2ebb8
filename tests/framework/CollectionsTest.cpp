/*
 * Checks array and map containers with checked indexes, growth on demand and a key-ordered walk.
 * The array tests follow sizes and contents through a chain of edits, so each expectation depends
 * on the calls before it. Special attention goes to growth, where elements can move in memory
 * while a reference to one of them is still in use.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>

#include "Collections.h"

namespace {

TEST(Collections, ArrayIndexesAreChecked) {
  CArray<int, int> a;
  EXPECT_THROW(a.GetAt(0), std::out_of_range);
  a.Add(1);
  a.Add(2);
  EXPECT_EQ(a[1], 2);
  EXPECT_THROW(a.GetAt(2), std::out_of_range);
  EXPECT_THROW(a.GetAt(-1), std::out_of_range);
  EXPECT_THROW(a[2], std::out_of_range);
  EXPECT_THROW(a.SetAt(2, 0), std::out_of_range);
  EXPECT_THROW(a.ElementAt(-1), std::out_of_range);
  // The start is valid, but 1 + 2 goes past the size of 2.
  EXPECT_THROW(a.RemoveAt(1, 2), std::out_of_range);
  EXPECT_THROW(a.RemoveAt(3), std::out_of_range);
  // Adding this count to the index would overflow, so a check based on that sum could not be
  // relied on.
  EXPECT_THROW(a.RemoveAt(1, PTRDIFF_MAX), std::out_of_range);
  EXPECT_THROW(a.SetSize(-1), std::out_of_range);
  EXPECT_THROW(a.SetAtGrow(-1, 0), std::out_of_range);
  EXPECT_THROW(a.InsertAt(-1, 0), std::out_of_range);
  EXPECT_EQ(a.GetSize(), 2);  // nothing above changed it
  EXPECT_EQ(a.GetUpperBound(), 1);
}

TEST(Collections, GrowBySetsAsideRoomForTheAddsThatFollow) {
  CArray<int, int> a;
  a.Add(7);
  // Keeps the one element and reserves space for 100 more, exactly what the loop adds.
  a.SetSize(1, 100);
  const int* data = a.GetData();
  for (int i = 0; i < 100; ++i) a.Add(i);
  EXPECT_EQ(a.GetData(), data);  // no Add moved the elements
  EXPECT_EQ(a.GetSize(), 101);
  EXPECT_EQ(a[0], 7);
  EXPECT_EQ(a[100], 99);
  a.SetSize(2, 5);  // shrinking still shrinks
  EXPECT_EQ(a.GetSize(), 2);
}

TEST(Collections, ArrayEditing) {
  CArray<int, int> a;
  // Growing to index 3 fills the gap with zeros: 0, 0, 0, 9. Inserting 5 twice at index 1 and
  // removing the first element leaves 5, 5, 0, 0, 9.
  a.SetAtGrow(3, 9);
  EXPECT_EQ(a.GetSize(), 4);
  EXPECT_EQ(a[0], 0);
  a.InsertAt(1, 5, 2);
  a.RemoveAt(0);
  EXPECT_EQ(a.GetSize(), 5);
  EXPECT_EQ(a[0], 5);
  EXPECT_EQ(a[4], 9);
  a.InsertAt(7, 1);  // past the end: grows
  EXPECT_EQ(a.GetSize(), 8);
  CArray<int, int> b;
  b.Add(4);
  // Append returns the old size, which is the index of the first element added.
  EXPECT_EQ(a.Append(b), 8);
  EXPECT_EQ(a[8], 4);
  b.Copy(a);
  EXPECT_EQ(b.GetSize(), 9);
  // Source and target are the same array, so the nine elements to copy must be fixed before the
  // size changes.
  EXPECT_EQ(b.Append(b), 9);  // appending itself doubles it
  EXPECT_EQ(b.GetSize(), 18);
  EXPECT_EQ(b[17], 4);
  a.RemoveAll();
  EXPECT_TRUE(a.IsEmpty());
}

TEST(Collections, GrowingWithOneOfItsOwnElements) {
  CStringArray a;
  a.Add(L"keep me");
  // The argument refers to storage inside the array, so its value must survive the move.
  a.SetAtGrow(100, a[0]);  // the element moves while the array grows
  a.InsertAt(200, a[100]);
  EXPECT_EQ(a[100], L"keep me");
  EXPECT_EQ(a[200], L"keep me");
}

TEST(Collections, UIntArrayCarriesNegativeCodes) {
  CUIntArray a;
  // Signed and wider integers are accepted and stored as unsigned. Casting back to int recovers
  // -3.
  a.Add(-3);
  a.Add(7u);
  a.Add(static_cast<long>(-1));
  a.Add(std::size_t{5});
  EXPECT_EQ(static_cast<int>(a[0]), -3);
  EXPECT_EQ(a[1], 7u);
  EXPECT_EQ(static_cast<int>(a[2]), -1);
  EXPECT_EQ(a.GetSize(), 4);
}

TEST(Collections, PtrArrayHoldsWhatItIsGiven) {
  int x = 1;
  CPtrArray a;
  a.Add(&x);
  // A null pointer is an ordinary element and counts towards the size.
  a.Add(nullptr);
  EXPECT_EQ(a[0], &x);
  EXPECT_EQ(a[1], nullptr);
  EXPECT_THROW(a.GetAt(2), std::out_of_range);
}

TEST(Collections, MapLookupAndOrderedWalk) {
  CMap<CString, const wchar_t*, int, int> m;
  m.SetAt(L"b", 2);
  m[L"a"] = 1;
  m.SetAt(L"c", 3);
  // Setting an existing key replaces its value, so b is walked once, with 20.
  m.SetAt(L"b", 20);
  int v = 0;
  EXPECT_TRUE(m.Lookup(L"b", v));
  EXPECT_EQ(v, 20);
  EXPECT_FALSE(m.Lookup(L"x", v));
  EXPECT_EQ(v, 20);  // untouched on a miss
  EXPECT_TRUE(m.RemoveKey(L"c"));
  EXPECT_FALSE(m.RemoveKey(L"c"));
  CString walked;
  // The walk follows key order, so a comes before b although b was added first. Each step advances
  // pos, which becomes null after the last pair and ends the loop.
  POSITION pos = m.GetStartPosition();
  while (pos) {
    CString key;
    m.GetNextAssoc(pos, key, v);
    walked.AppendFormat(L"%s=%d;", key, v);
  }
  EXPECT_EQ(walked, L"a=1;b=20;");
  // pos is now null, and stepping from it throws.
  EXPECT_THROW(m.GetNextAssoc(pos, walked, v), std::out_of_range);
  CMap<int, int, int, int> empty;
  EXPECT_EQ(empty.GetStartPosition(), nullptr);
}

}  // namespace
