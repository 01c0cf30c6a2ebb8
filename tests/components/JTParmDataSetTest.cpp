/*
 * Checks the two-column name and value set: its declaration, the independence of separate sets,
 * and a round trip through the packed form. Rows are added one by one, packed into a byte array
 * that the caller owns, and read into a second set from the same factory.
 */
#include <gtest/gtest.h>

#include <memory>

#include "JTParmDataSet.h"
#include "NDataTypes.h"

namespace {

TEST(JTParmDataSet, DeclaresTwoTextFieldsAndVersionOne) {
  std::unique_ptr<CKT_TranStringDataSet> set(CJTParmDataSet::GetDataSet());
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->GetFieldCount(), 2);
  EXPECT_EQ(set->GetFieldName(0), L"parmname");
  EXPECT_EQ(set->GetFieldName(1), L"parmvalue");
  EXPECT_EQ(set->GetFieldDataType(0), FieldType_Text);
  EXPECT_EQ(set->GetFieldDataType(1), FieldType_Text);
  EXPECT_EQ(set->GetVersionID(), 1);
  EXPECT_EQ(set->GetRowCount(), 0);
  EXPECT_EQ(CJTParmDataSet::parmname, L"parmname");
  EXPECT_EQ(CJTParmDataSet::parmvalue, L"parmvalue");
}

// If the factory handed out shared row storage, the row added to one set would show in the other.
TEST(JTParmDataSet, EachCallGivesItsOwnSet) {
  std::unique_ptr<CKT_TranStringDataSet> a(CJTParmDataSet::GetDataSet());
  std::unique_ptr<CKT_TranStringDataSet> b(CJTParmDataSet::GetDataSet());
  ASSERT_NE(a.get(), b.get());
  a->InsertRow(0);
  EXPECT_EQ(b->GetRowCount(), 0);
}

// The form the set takes in a stored diagram: packed, then read into a fresh set.
TEST(JTParmDataSet, PacksAndUnpacksItsRows) {
  std::unique_ptr<CKT_TranStringDataSet> set(CJTParmDataSet::GetDataSet());
  // The rows hold what a careless packing could damage: both kinds of quotes, non-ASCII text and
  // an empty value.
  const wchar_t* rows[][2] = {{L"A", L"10"}, {L"B'", L"x\"y"}, {L"长度", L""}};
  for (const auto& r : rows) {
    // Position 0 appends and returns the new row's number, so the rows read back in the order they
    // were added.
    const int row = set->InsertRow(0);
    set->SetAsString(CJTParmDataSet::parmname, row, r[0]);
    set->SetAsString(CJTParmDataSet::parmvalue, row, r[1]);
  }
  BYTE* buffer = nullptr;
  long length = 0;
  ASSERT_EQ(set->DataSet2Buffer(buffer, length), 1);
  // The array was allocated by DataSet2Buffer and has to be freed with delete[].
  std::unique_ptr<BYTE[]> owned(buffer);

  std::unique_ptr<CKT_TranStringDataSet> back(CJTParmDataSet::GetDataSet());
  ASSERT_EQ(back->Buffer2DataSet(owned.get(), length, 0), 1);
  EXPECT_EQ(back->GetVersionID(), 1);
  ASSERT_EQ(back->GetRowCount(), 3);
  for (int i = 0; i < 3; ++i) {
    // Rows count from 1 and the array from 0, hence the offset.
    EXPECT_EQ(back->GetAsString(CJTParmDataSet::parmname, i + 1), rows[i][0]);
    EXPECT_EQ(back->GetAsString(CJTParmDataSet::parmvalue, i + 1), rows[i][1]);
  }
}

}  // namespace
