// Sorting, halving search, filters and the row search of the interface
// functions.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "NDbDataSet.h"
#include "UIDataSetSearch.h"

namespace {

// One field of each searchable type: k3 integer, k6 double, k1 fixed text,
// k15 text; plus a payload column.
std::unique_ptr<NDbDataSet> MakeSet() {
  auto set = std::make_unique<NDbDataSet>();
  set->AddField(L"k3", FieldType_Integer, 10);
  set->AddField(L"k6", FieldType_Double, 8);
  set->AddField(L"k1", FieldType_FixedText, 10);
  set->AddField(L"k15", FieldType_Text, 0);
  set->AddField(L"tag", FieldType_Text, 0);
  return set;
}

void AddRow(NDbDataSet& set, int k3, double k6, const wchar_t* k1, const wchar_t* k15, const wchar_t* tag) {
  const int r = set.InsertRow(0);
  set.SetAsInteger(L"k3", r, k3);
  set.SetAsDouble(L"k6", r, k6);
  set.SetAsString(L"k1", r, k1);
  set.SetAsString(L"k15", r, k15);
  set.SetAsString(L"tag", r, tag);
}

// Rows in an order that is not sorted on any key, with duplicate keys.
std::unique_ptr<NDbDataSet> Filled() {
  auto set = MakeSet();
  AddRow(*set, 5, 2.5, L"b", L"\u4e2d", L"r1");
  AddRow(*set, 2, 0.5, L"a", L"z", L"r2");
  AddRow(*set, 5, 2.5, L"b", L"\u4e2d", L"r3");
  AddRow(*set, 10, 10.0, L"c", L"a", L"r4");
  AddRow(*set, 2, 0.5, L"a", L"z", L"r5");
  AddRow(*set, -1, -3.0, L"", L"", L"r6");
  return set;
}

TEST(ModelSort, StableAndTyped) {
  auto set = Filled();
  set->AddSortField(L"k3", 1);
  set->Sort();
  const wchar_t* byInt[] = {L"r6", L"r2", L"r5", L"r1", L"r3", L"r4"};
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(set->GetAsString(L"tag", r), CString(byInt[r - 1])) << r;
  set->ResetSortField();
  set->AddSortField(L"k15", 0);  // descending, by code point: CJK above ASCII
  set->Sort();
  const wchar_t* byText[] = {L"r1", L"r3", L"r2", L"r5", L"r4", L"r6"};
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(set->GetAsString(L"tag", r), CString(byText[r - 1])) << r;
  EXPECT_EQ(set->AddSortField(L"missing", 1), 0);
}

TEST(ModelSort, IntegerFieldsCompareByValueNotText) {
  auto set = MakeSet();
  for (const wchar_t* v : {L"10", L"9", L"100"}) set->SetAsString(L"k3", set->InsertRow(0), v);
  set->AddSortField(L"k3", 1);
  set->Sort();
  EXPECT_EQ(set->GetAsString(L"k3", 1), CString(L"9"));
  EXPECT_EQ(set->GetAsString(L"k3", 3), CString(L"100"));
}

struct KeyCase {
  const wchar_t* field;
  NDataValue key;
  const wchar_t* firstTag;  // the tag of the lowest match, null for none
};

// pos is the lowest row holding the case's key, or -1 when it has none.
void ExpectLowestMatch(NDbDataSet& set, const KeyCase& c, int pos) {
  if (!c.firstTag) {
    EXPECT_EQ(pos, -1) << c.field;
    return;
  }
  ASSERT_GE(pos, 0) << c.field;
  EXPECT_EQ(set.GetAsString(L"tag", pos + 1), CString(c.firstTag)) << c.field;
  if (pos > 0) {
    EXPECT_NE(set.GetAsString(c.field, pos), set.GetAsString(c.field, pos + 1)) << c.field;
  }
}

TEST(ModelBisearch, LowestMatchForEveryKeyType) {
  const std::vector<KeyCase> cases = {
      {L"k3", 5, L"r1"},          {L"k3", 2, L"r2"},        {L"k3", 3, nullptr},
      {L"k3", L"10", L"r4"},      {L"k6", 2.5, L"r1"},      {L"k6", 0.25, nullptr},
      {L"k6", -3.0, L"r6"},       {L"k1", L"a", L"r2"},     {L"k1", L"", L"r6"},
      {L"k1", L"ab", nullptr},    {L"k15", L"\u4e2d", L"r1"}, {L"k15", L"z", L"r2"},
      {L"k15", L"y", nullptr},
  };
  for (const KeyCase& c : cases) {
    auto set = Filled();
    set->AddSortField(c.field, 1);
    set->Sort();
    const int pos = set->Bisearch(c.field, c.key);
    ExpectLowestMatch(*set, c, pos);
  }
}

// Descending order and keys of another kind than their field, by field
// number and as a one-key list.
TEST(ModelBisearch, DescendingAndMixedKinds) {
  const std::vector<KeyCase> cases = {
      {L"k3", 10, L"r4"},   {L"k3", -1, L"r6"},     {L"k3", 2.9, L"r2"},   {L"k3", L"5abc", L"r1"},
      {L"k3", 4, nullptr},  {L"k6", 10, L"r4"},     {L"k6", L"-3", L"r6"}, {L"k6", 2.4, nullptr},
      {L"k1", L"c", L"r4"}, {L"k1", L"", L"r6"},    {L"k15", L"z", L"r2"}, {L"k15", L"", L"r6"},
      {L"tag", 1, nullptr},  // a number key on a text field reads as its text
  };
  for (const KeyCase& c : cases) {
    auto set = Filled();
    set->AddSortField(c.field, 0);
    set->Sort();
    const int pos = set->Bisearch(c.field, c.key);
    EXPECT_EQ(set->Bisearch(std::vector<NDataValue>{c.key}), pos) << c.field;
    ExpectLowestMatch(*set, c, pos);
  }
}

// An integer field whose cells were set as texts and as a double still
// halves by value.
TEST(ModelBisearch, IntegerFieldWithStoredTexts) {
  auto set = MakeSet();
  for (const wchar_t* v : {L"10", L"9", L"100", L"9"}) set->SetAsString(L"k3", set->InsertRow(0), v);
  set->SetAsDouble(L"k3", set->InsertRow(0), 50.75);
  set->AddSortField(L"k3", 1);
  set->Sort();
  EXPECT_EQ(set->Bisearch(L"k3", 9), 0);
  EXPECT_EQ(set->Bisearch(L"k3", L"100"), 4);
  EXPECT_EQ(set->Bisearch(L"k3", 50), 3);
  EXPECT_EQ(set->Bisearch(L"k3", 11), -1);
}

TEST(ModelBisearch, SeveralSortFieldsAtOnce) {
  auto set = Filled();
  set->AddSortField(L"k1", 1);
  set->AddSortField(L"k3", 0);
  set->Sort();
  int pos = set->Bisearch(std::vector<NDataValue>{L"b", 5});
  ASSERT_GE(pos, 0);
  EXPECT_EQ(set->GetAsString(L"tag", pos + 1), CString(L"r1"));
  EXPECT_EQ(set->Bisearch(std::vector<NDataValue>{L"b", 2}), -1);
  EXPECT_EQ(set->Bisearch(std::vector<NDataValue>{L"c"}), set->GetRowCount() - 1);
  EXPECT_EQ(set->Bisearch(std::vector<NDataValue>{}), -1);
  EXPECT_EQ(set->Bisearch(std::vector<NDataValue>{L"b", 5, 1}), -1);
}

TEST(ModelBisearch, StaysRightAfterRowsChange) {
  auto set = Filled();
  set->AddSortField(L"k3", 1);
  set->Sort();
  EXPECT_FALSE(set->CheckIsNeedSort(L"k3", 1));
  EXPECT_TRUE(set->CheckIsNeedSort(L"k3", 0));
  EXPECT_TRUE(set->CheckIsNeedSort(L"k6", 1));
  // A new smallest key at the end and a changed key in the middle.
  AddRow(*set, -7, 0, L"", L"", L"new");
  set->SetAsInteger(L"k3", 3, 8);
  EXPECT_TRUE(set->CheckIsNeedSort(L"k3", 1));
  const int pos = set->Bisearch(L"k3", -7);
  ASSERT_GE(pos, 0);
  EXPECT_EQ(set->GetAsString(L"tag", pos + 1), CString(L"new"));
  EXPECT_GE(set->Bisearch(L"k3", 8), 0);
  EXPECT_FALSE(set->CheckIsNeedSort(L"k3", 1));
  // A changed cell outside the sort fields keeps the order.
  set->SetAsString(L"tag", 1, L"other");
  EXPECT_FALSE(set->CheckIsNeedSort(L"k3", 1));
}

TEST(ModelBisearch, FieldOutsideTheSortFieldsIsScanned) {
  auto set = Filled();
  set->AddSortField(L"k3", 1);
  set->Sort();
  const int pos = set->Bisearch(L"tag", L"r4");
  ASSERT_GE(pos, 0);
  EXPECT_EQ(set->GetAsInteger(L"k3", pos + 1), 10);
  EXPECT_EQ(set->Bisearch(L"missing", 1), -1);
  NDbDataSet empty;
  empty.AddField(L"a", FieldType_Integer, 4);
  empty.AddSortField(L"a", 1);
  EXPECT_EQ(empty.Bisearch(L"a", 1), -1);
}

TEST(ModelFilter, HidesAndRestoresRows) {
  auto set = Filled();
  ASSERT_EQ(set->SetFilter(L"k3", L"=", L"5"), 1);
  set->DoFilter();
  EXPECT_EQ(set->GetRowCount(), 2);
  EXPECT_EQ(set->GetRowCount(NDataBuffer_Filter), 4);
  EXPECT_EQ(set->GetAsString(L"tag", 1), CString(L"r1"));
  EXPECT_EQ(set->GetAsString(L"tag", 2), CString(L"r3"));
  // A second condition narrows further.
  set->ResetFilter(1);
  EXPECT_EQ(set->GetRowCount(), 6);
  set->SetFilter(L"k6", L">=", L"0.5");
  set->SetFilter(L"k15", L"<>", L"z");
  set->DoFilter();
  EXPECT_EQ(set->GetRowCount(), 3);  // r1, r3, r4
  // Without restore the hidden rows stay hidden.
  set->ResetFilter(0);
  EXPECT_EQ(set->GetRowCount(), 3);
  set->DoFilter();  // no conditions: everything comes back
  EXPECT_EQ(set->GetRowCount(), 6);
  EXPECT_EQ(set->SetFilter(L"missing", L"=", L"1"), 0);
  EXPECT_EQ(set->SetFilter(L"k3", L"like", L"1"), 0);
}

TEST(ModelFind, FindStringAndFindInt) {
  auto set = Filled();
  EXPECT_EQ(set->GetAsString(L"tag", UIFunction::FindString_DataSet(set.get(), L"k15", L"a", 1)), CString(L"r4"));
  const int row = UIFunction::FindInt_DataSet(set.get(), L"k3", 2, 1);
  ASSERT_GT(row, 0);
  EXPECT_EQ(set->GetAsString(L"tag", row), CString(L"r2"));  // lowest of the two
  EXPECT_EQ(row, 2);  // the set is sorted on k3 now: r6 first
  EXPECT_EQ(UIFunction::FindInt_DataSet(set.get(), L"k3", 10, 0), 6);
  EXPECT_EQ(UIFunction::FindInt_DataSet(set.get(), L"k3", 11, 0), -1);
  EXPECT_EQ(UIFunction::FindString_DataSet(set.get(), L"missing", L"a", 1), -1);
  EXPECT_EQ(UIFunction::FindString_DataSet(nullptr, L"k15", L"a", 1), -1);
}

}  // namespace
