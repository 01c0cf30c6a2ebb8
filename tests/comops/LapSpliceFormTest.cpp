/*
 * Checks which lap-splice form a bar diameter gets from the ranges stored as XML in a component's
 * DJXS value. The same question can take three ways: straight from the ranges, through the cache
 * that the calculate-steel mode switches on, or through an earlier cache bound to a list of
 * diameters. Their answers differ between whole millimetres and beyond the last range, and the
 * tests fix these differences. In all three, form 1 is the answer when nothing fits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "AccessProject_SpecificGravityTable.h"
#include "ComopsFixture.h"
#include "ComponentsContainer.h"
#include "KtComDjxsCach.h"
#include "KtDataBaseBatchOpr.h"
#include "VQComponentManager.h"

namespace {

using comops::ComopsFixture;
using CC = CComponentsContainer;

// With an implicit conversion a plain 12 could be taken as the key 12, which is 1.2 mm, instead of
// the diameter 12 mm with the key 120.
static_assert(!std::is_convertible_v<int, CKtDjxsKey>, "a whole diameter must never become a key");

class LapSpliceForms : public ComopsFixture {
 protected:
  void SetUp() override {
    ComopsFixture::SetUp();
    AddTypeParms({{1, 101, 2, L"Width"}});
  }
  // Each row is a range, the form for vertical = 0 and the form for vertical = 1, stored as one
  // XML text that overrides the type's DJXS value.
  void AddWithForms(int id, const std::vector<std::vector<CString>>& rows) {
    AddComponent(id, 101, 1, L"beam", {{L"DJXS", DjxsText(rows)}});
  }
  static CKtDataBaseBatchOpr& Batch() { return CKtDataBaseBatchOpr::Instance(); }
};

TEST_F(LapSpliceForms, TheFormOfADiameterWithoutTheCache) {
  // Both ends of a range belong to it. "32" and "10-20-30" are not two-part ranges and are
  // skipped: 32 gets 1, and 15 gets the 2 of "14-25" instead of a 9.
  AddWithForms(101, {{L"6-12", L"3", L"4"}, {L"32", L"9", L"9"}, {L"10-20-30", L"9", L"9"}, {L"14-25", L"2", L"5"}});
  const struct {
    double diameter;
    int vertical;
    int form;
  } cases[] = {
      {12, 0, 3},   {12, 1, 4}, {6, 0, 3},  {14, 0, 2}, {25, 1, 5}, {13, 0, 1},
      {12.5, 0, 1}, {5, 0, 1},  {32, 0, 1}, {15, 0, 2}, {26, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.diameter);
    EXPECT_EQ(CC::GetComDjxs(101, c.diameter, c.vertical), c.form);
  }
  EXPECT_EQ(CC::GetComDjxs(101, CString(L"14"), 0), 2);
  EXPECT_EQ(CC::GetComDjxs(101, CString(L"12.5"), 0), 1);
  // The int becomes a double here, so it is looked up as 12 mm and gives the vertical form 4.
  EXPECT_EQ(CC::GetComDjxs(101, 12, 1), 4) << "a whole diameter is a diameter";
}

// Uncached, 12 lies in both ranges and the first wins, while 12.05 lies in the second alone and
// gives 3. Cached, 12.05 is cut to 120, still within the bound 120, and gives 2. In the same way
// 25.05 has no range uncached but counts as 250 in the cache and gives 3.
TEST_F(LapSpliceForms, CachedAndUncachedLookupsAnswerByTheirOwnRules) {
  AddWithForms(101, {{L"0-12", L"2", L"20"}, {L"12-25", L"3", L"30"}});
  // The cache keeps upper bounds only and compares tenths: 12.05 is 120.
  const struct {
    double diameter;
    int uncached;
    int cached;
    int cachedVertical;
  } cases[] = {
      {12, 2, 2, 20}, {12.05, 3, 2, 20}, {12.5, 3, 3, 30},  {28, 1, 1, 1},
      {0, 2, 2, 20},  {25, 3, 3, 30},    {25.05, 1, 3, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.diameter);
    // The mode decides which way the same call takes, so it is set before each lookup.
    Batch().SetCalSteel(0);
    EXPECT_EQ(CC::GetComDjxs(101, c.diameter, 0), c.uncached);
    Batch().SetCalSteel(1);
    EXPECT_EQ(CC::GetComDjxs(101, c.diameter, 0), c.cached);
    EXPECT_EQ(CC::GetComDjxs(101, c.diameter, 1), c.cachedVertical);
  }
}

TEST_F(LapSpliceForms, KeysOfTheCache) {
  // The ranges are narrow so that the keys 12 and 120 end in different rows: 12 is above 10 and
  // within 50, which gives 8, and 120 is within 250, which gives 9.
  AddWithForms(101, {{L"0-1", L"7", L"0"}, {L"2-5", L"8", L"0"}, {L"6-25", L"9", L"0"}});
  AddWithForms(102, {{L"0-16", L"5", L"0"}, {L"17-20", L"6", L"0"}});
  CKtComDjxsCach_V2 cache;
  EXPECT_EQ(cache.GetDjxs(101, 12, 0), 9) << "12 mm is the key 120";
  EXPECT_EQ(cache.GetDjxs(101, CKtDjxsKey(12), 0), 8) << "the key 12 is 1.2 mm";
  EXPECT_EQ(cache.GetDjxs(102, CString(L"16.5"), 0), 6) << "the text is read as the key 165";
  EXPECT_EQ(cache.GetDjxs(102, 16.5, 0), 6);
  // Ten times this value fits no integer. It must count as above all bounds and give 1, and its
  // negative as below the first bound, which gives 5.
  EXPECT_EQ(cache.GetDjxs(102, 1e300, 0), 1) << "a diameter beyond every key";
  EXPECT_EQ(cache.GetDjxs(102, -1e300, 0), 5);
  EXPECT_EQ(CC::GetComDjxs(102, CString(L"16.5"), 0), 1) << "no range holds 16.5 without the cache";
}

// The cache is filled on first use and not told of edits, so whoever changes forms during the mode
// sees old answers until SetCalSteel starts it afresh.
TEST_F(LapSpliceForms, TheCacheKeepsWhatItReadUntilTheModeStartsAgain) {
  AddWithForms(101, {{L"0-12", L"2", L"0"}, {L"12-25", L"3", L"0"}});
  EXPECT_EQ(Batch().GetDjxs(101, 12.5, 0), 1) << "no cache before the mode";
  Batch().SetCalSteel(2);
  EXPECT_EQ(Batch().IsCalSteel(), 2);
  EXPECT_EQ(CC::GetComDjxs(101, 12.5, 0), 3);
  // The edit raises the second form from 3 to 7, so the number returned tells whether the cache or
  // the component answered.
  ASSERT_EQ(CC::SetComAttribute(101, L"DJXS", DjxsText({{L"0-12", L"2", L"0"}, {L"12-25", L"7", L"0"}})), 1);
  EXPECT_EQ(CC::GetComDjxs(101, 12.5, 0), 3) << "the cache does not see the edit";
  EXPECT_EQ(CC::GetComDjxs(101, CString(L"12.5"), 0), 3);
  // Going from 2 to 1 without passing 0 is enough to drop what was read.
  Batch().SetCalSteel(1);
  EXPECT_EQ(CC::GetComDjxs(101, 12.5, 0), 7) << "switched on again: an empty cache";
  Batch().SetCalSteel(0);
  EXPECT_EQ(Batch().IsCalSteel(), 0);
  // With the mode off, the batch object itself answers 1, while the container falls back to the
  // component's own ranges and finds the 7.
  EXPECT_EQ(Batch().GetDjxs(101, 12.5, 0), 1);
  EXPECT_EQ(Batch().GetDjxs(101, CString(L"12.5"), 0), 1);
  EXPECT_EQ(CC::GetComDjxs(101, 12.5, 0), 7);
}

TEST_F(LapSpliceForms, TheFormsAsADataSetAndAsText) {
  AddWithForms(101, {{L"6-12", L"3", L"4"}, {L"14-25", L"2", L"5"}});
  AddWithForms(102, {{L"6-12", L"3", L"4"}});
  AddComponent(103, 101, 1, L"not xml", {{L"DJXS", L"<forms"}});
  AddComponent(104, 101, 1, L"default");

  NDataModelDataSet* raw = nullptr;
  // The call hands over a new set through raw, and the caller has to delete it, hence the
  // unique_ptr.
  ASSERT_EQ(CC::GetComParm_DJXSDataSet(101, raw), 1);
  const std::unique_ptr<NDataModelDataSet> forms(raw);
  ASSERT_NE(forms, nullptr);
  EXPECT_EQ(forms->GetRowCount(), 2);
  EXPECT_EQ(forms->GetAsString(L"zjfw", 2), L"14-25");
  EXPECT_EQ(forms->GetAsString(L"szvalue", 2), L"5");

  // Each range is written as range$form, with & and the vertical form added when the second
  // argument is 1; a semicolon stands between ranges but not after the last.
  EXPECT_EQ(CC::GetComParmDjxs(101, 1), L"6-12$3&4;14-25$2&5");
  EXPECT_EQ(CC::GetComParmDjxs(101, 0), L"6-12$3;14-25$2");
  EXPECT_EQ(CC::GetComParmDjxs(102, 1), L"6-12$3&4");

  // Broken XML, a component without a stored value and an unknown id must all end alike: no set,
  // form 1 and an empty text.
  for (int id : {103, 104, 999}) {
    SCOPED_TRACE(id);
    // A second pointer to the set owned by forms; a failing call must neither replace it nor set
    // it to null.
    NDataModelDataSet* untouched = forms.get();
    EXPECT_EQ(CC::GetComParm_DJXSDataSet(id, untouched), 0);
    EXPECT_EQ(untouched, forms.get());
    EXPECT_EQ(CC::GetComDjxs(id, 12, 0), 1);
    EXPECT_EQ(CC::GetComParmDjxs(id, 1), L"");
    CKtComDjxsCach_V2 cache;
    EXPECT_EQ(cache.GetDjxs(id, 12, 0), 1);
  }
}

// A diameter has to be in the project's list, kept in tenths of a millimetre. 25 and 12.5 are not
// listed and get 1, although 25 lies in "14-25". The listed 13 and 28 lie in no range and get 3,
// the form of the first row.
TEST_F(LapSpliceForms, TheEarlierCacheAnswersTheListedDiametersOnly) {
  CreateTable<CProject_SpecificGravityTable>(CKtDataBase::DB_Project, {{L"1", L"1", L"1", L"60", L"0.222"},
                                                                       {L"2", L"1", L"1", L"120", L"0.888"},
                                                                       {L"3", L"1", L"1", L"130", L"1.04"},
                                                                       {L"4", L"1", L"1", L"140", L"1.21"},
                                                                       {L"5", L"1", L"1", L"280", L"4.83"}});
  // The row "bad" holds no range and must not disturb the rows around it.
  AddWithForms(101, {{L"6-12", L"3", L"4"}, {L"bad", L"9", L"9"}, {L"14-25", L"2", L"5"}});
  AddComponent(102, 101, 1, L"no forms");
  CKtComDjxsCach cache;
  const struct {
    double diameter;
    int vertical;
    int form;
  } cases[] = {
      {12, 0, 3}, {13, 0, 3}, {14, 0, 2}, {14, 1, 5}, {28, 0, 3}, {6, 1, 4}, {12.5, 0, 1}, {25, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.diameter);
    EXPECT_EQ(cache.GetDjxs(101, c.diameter, c.vertical), c.form);
  }
  EXPECT_EQ(cache.GetDjxs(101, CString(L"14"), 0), 2);
  EXPECT_EQ(cache.GetDjxs(101, CKtDjxsKey(140), 0), 2);
  EXPECT_EQ(cache.GetDjxs(102, 12, 0), 1);

  // Adds 12.5 mm to the list as 125. The cache goes on answering 1 until Clear, then gives 3, as
  // for the other listed diameters outside the ranges.
  Exec(CKtDataBase::DB_Project, L"insert into specificgravity values(6, 1, 1, 125, '0.96')");
  EXPECT_EQ(cache.GetDjxs(101, 12.5, 0), 1) << "the list is read once";
  cache.Clear();
  EXPECT_EQ(cache.GetDjxs(101, 12.5, 0), 3) << "after Clear it is read again";
}

}  // namespace
