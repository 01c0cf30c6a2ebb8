/*
 * Covers CStringBuilder, which joins wide texts, and CParm with its list CParms. The builder tests
 * grow a std::wstring alongside and compare the two at the end. The parameter tests write fields
 * and read them back, then show that the list holds its own copies.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "CParm.h"
#include "CStringBuilder.h"

namespace {

TEST(CStringBuilder, IsNullUntilTheFirstAppend) {
  CStringBuilder empty;
  EXPECT_EQ(empty.GetString(), nullptr);

  CStringBuilder b;
  // Even an empty text counts as an append: from here on the pointer is valid and leads to an
  // empty text.
  b.Append(L"", 4096);
  ASSERT_NE(b.GetString(), nullptr);
  EXPECT_STREQ(b.GetString(), L"");

  CStringBuilder c;
  c.Append(L',');
  EXPECT_STREQ(c.GetString(), L",");
}

TEST(CStringBuilder, AppendsWholeTextsBeyondTheStep) {
  // 10000 characters exceed two steps of 4096, so one append must grow by as much as the text
  // needs. The later appends with 0 must still find room.
  const std::wstring big(10000, L'钢');
  CStringBuilder b;
  b.Append(L"a", 4096);
  b.Append(big.c_str(), 4096);
  b.Append(L'|');
  b.Append(CString(L"尾"), 4096);
  for (int i = 0; i < 1000; ++i) b.Append(L"xy", 0);
  std::wstring expected = L"a" + big + L"|尾";
  for (int i = 0; i < 1000; ++i) expected += L"xy";
  EXPECT_EQ(std::wstring(b.GetString()), expected);
}

TEST(CStringBuilder, AppendsItsOwnTextWhileGrowing) {
  CStringBuilder b;
  b.Append(L"abcdefgh", 0);
  std::wstring expected = L"abcdefgh";
  for (int i = 0; i < 4; ++i) {
    b.Append(b.GetString(), 0);  // the text itself, as the buffer must grow
    expected += expected;
  }
  // Four doublings have taken the text from 8 to 128 characters, so offset 120 points at the last
  // 8. The source must stay readable until it has been copied, even if the buffer is replaced.
  b.Append(b.GetString() + 120, 0);  // a tail of it
  expected += expected.substr(120);
  EXPECT_EQ(std::wstring(b.GetString()), expected);
}

TEST(CParm, ConstructorAndSettersFillEveryField) {
  CParm p(L"Length", L"500", L"长度");
  EXPECT_EQ(p.GetParmName(), CString(L"Length"));
  EXPECT_EQ(p.GetParmValue(), CString(L"500"));
  EXPECT_EQ(p.GetDes(), CString(L"长度"));

  p.SetParmName(L"jxmtfs");
  p.SetParmValue(L"2");
  p.SetDes(L"描述");
  p.SetType(3);
  p.SetInvalidMsg(L"不能为空");
  p.SetInsertValue(L"1");
  p.SetInsertExpress(L"L/2");
  EXPECT_EQ(p.GetParmName(), CString(L"jxmtfs"));
  EXPECT_EQ(p.GetParmValue(), CString(L"2"));
  EXPECT_EQ(p.GetDes(), CString(L"描述"));
  EXPECT_EQ(p.GetType(), static_cast<CParm::ParmType>(3));
  EXPECT_EQ(p.GetInvalidMsg(), CString(L"不能为空"));
  EXPECT_EQ(p.GetInsertValue(), CString(L"1"));
  EXPECT_EQ(p.GetInsertExpress(), CString(L"L/2"));

  // This overload takes the value as a number and stores it as text.
  p.SetParm(L"VectorID_Gj", 80905, L"配筋图ID", 2);
  EXPECT_EQ(p.GetParmName(), CString(L"VectorID_Gj"));
  EXPECT_EQ(p.GetParmValue(), CString(L"80905"));
  EXPECT_EQ(p.GetDes(), CString(L"配筋图ID"));
  EXPECT_EQ(p.GetType(), static_cast<CParm::ParmType>(2));
  EXPECT_EQ(p.GetInvalidMsg(), CString(L"不能为空"));  // SetParm leaves the other fields

  p.SetParm(L"B", L"200", L"配筋图参数", static_cast<CParm::ParmType>(1));
  EXPECT_EQ(p.GetParmValue(), CString(L"200"));
  EXPECT_EQ(p.GetType(), static_cast<CParm::ParmType>(1));
}

TEST(CParms, AddKeepsCopiesInOrder) {
  CParms parms;
  CParm p(L"a", L"1", L"");
  EXPECT_EQ(parms.Add(p), 0);
  // Changing the original after Add must not reach the stored copy, which still reads "1" below.
  p.SetParmValue(L"changed");
  EXPECT_EQ(parms.Add(CParm(L"b", L"2", L"")), 1);
  ASSERT_EQ(parms.GetCount(), 2);
  EXPECT_EQ(parms.GetAt(0).GetParmValue(), CString(L"1"));
  EXPECT_EQ(parms.GetAt(1).GetParmName(), CString(L"b"));
  EXPECT_THROW(parms.GetAt(2), std::out_of_range);
  EXPECT_THROW(parms.GetAt(-1), std::out_of_range);
}

}  // namespace
