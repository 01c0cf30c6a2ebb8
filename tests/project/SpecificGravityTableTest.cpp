// Rebar unit weights: lookups by type and diameter, the diameter list and its
// neighbours.
#include <gtest/gtest.h>

#include <memory>

#include "AccessProject_SpecificGravityTable.h"
#include "ConnectManager.h"
#include "ProjectFixture.h"

namespace {

using testsupport::Rows;
using Access = CAccessProject_SpecificGravityTable;
using Opr = CProjectSpecificGravityOpr;

// id, xh, gjlx, diameter (tenths), sg. Type 1 has 6.5, 8 and 10 mm; type 5 has
// 8 mm twice over (the list must still show it once); type 6 has 12 mm with the
// weight "0" and 14 mm with an empty weight.
const Rows kWeights = {
    {L"1", L"1", L"1", L"80", L"0.395"}, {L"2", L"2", L"1", L"65", L"0.260"}, {L"3", L"3", L"1", L"100", L"0.617"},
    {L"4", L"4", L"5", L"80", L"0.401"}, {L"5", L"5", L"6", L"120", L"0"},    {L"6", L"6", L"6", L"140", L""},
};

class SpecificGravityTable : public testsupport::ProjectFixture {
 protected:
  // Tests that need other weights pass their own rows; the one for a missing table does not call
  // this at all.
  void Create(const Rows& rows = kWeights) {
    CreateTable<CProject_SpecificGravityTable>(CKtDataBase::DB_Project, rows);
  }
};

// Copies into a vector so that a whole list can be compared, and printed on failure, in one
// expectation.
std::vector<UINT> Values(const CUIntArray& array) {
  std::vector<UINT> values;
  for (INT_PTR i = 0; i < array.GetSize(); ++i) values.push_back(array[i]);
  return values;
}

TEST_F(SpecificGravityTable, ReadsEveryRow) {
  Create();
  Access access;
  const std::unique_ptr<NDataModelDataSet> rows(access.GetDataSet());
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->GetRowCount(), 6);
  EXPECT_EQ(rows->GetFieldCount(), 5);
  EXPECT_TRUE(rows->IsKindOf(RUNTIME_CLASS(CProject_SpecificGravityTable)));
  EXPECT_EQ(Access::GetCurVersion(), 1);
  EXPECT_EQ(CProject_SpecificGravityTable::CTableData::table_name, L"specificgravity");
}

TEST_F(SpecificGravityTable, LooksUpTheWeightOfTypeAndDiameter) {
  Create();
  Access access;
  EXPECT_EQ(access.GetSpecificGravity(1, 80), L"0.395");
  EXPECT_EQ(access.GetSpecificGravity(5, 80), L"0.401");
  // Type 1 has no 12 mm row. The answer "0" differs from a stored empty weight, which comes back
  // as empty text in the next line.
  EXPECT_EQ(access.GetSpecificGravity(1, 120), L"0") << "a missing row reads as \"0\"";
  EXPECT_EQ(access.GetSpecificGravity(6, 140), L"");
}

TEST_F(SpecificGravityTable, ListsEachDiameterOnceAscendingAndAppends) {
  Create();
  Access access;
  CUIntArray diameters;
  // The 7 is there before the call and has to survive it: the list is appended and the array is
  // not cleared. The stored 80, 65, 100, 80, 120, 140 then follow as 65, 80, 100, 120, 140.
  diameters.Add(7);
  access.GetDiaArr(diameters);
  EXPECT_EQ(Values(diameters), (std::vector<UINT>{7, 65, 80, 100, 120, 140}));
}

TEST_F(SpecificGravityTable, FindsNeighbouringDiameters) {
  Create({{L"1", L"1", L"1", L"80", L"0.395"}, {L"2", L"2", L"1", L"65", L"0.26"}, {L"3", L"3", L"1", L"100", L"0.617"}});
  struct Case {
    const wchar_t* diameter;
    const wchar_t* after;
    const wchar_t* before;
    int known;
  };
  // Texts are millimetres and are cut to whole tenths: "6.55" and "6.59" both become 65 and count
  // as the stored 6.5, whose next diameter is 8. "7" becomes 70, which is not stored, so it gets
  // no neighbours even though 6.5 and 8 lie around it. The smallest and largest diameters have
  // empty text on their open side.
  const Case cases[] = {
      {L"8", L"10", L"6.5", 1}, {L"10", L"", L"8", 1},     {L"6.5", L"8", L"", 1},
      {L"6.55", L"8", L"", 1},  {L"6.59", L"8", L"", 1},   {L"7", L"", L"", 0},
      {L"", L"", L"", 0},       {L"8.0", L"10", L"6.5", 1}, {L"abc", L"", L"", 0},
  };
  Access access;
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.diameter).ToUtf8());
    EXPECT_EQ(access.GetAfterDiameter(c.diameter), c.after);
    EXPECT_EQ(access.GetBeforDiameter(c.diameter), c.before);
    EXPECT_EQ(access.JugeDiameter(c.diameter), c.known);
  }
}

TEST_F(SpecificGravityTable, FacadeMapsTypeLettersAndDiameterTexts) {
  Create();
  struct Case {
    const wchar_t* letter;
    const wchar_t* diameter;
    const wchar_t* weight;
    int check;
  };
  // "G" selects type 5 and "F" type 6; the empty text, "g" and "X" fall back to type 1, so letters
  // are case-sensitive. A diameter passes the check when its weight is neither empty nor "0": "F"
  // with 12 finds "0" and "F" with 14 finds empty text, so both fail, as does "G" with 10, which
  // has no row.
  const Case cases[] = {
      {L"G", L"8", L"0.401", 1},  {L"F", L"12", L"0", 0},    {L"F", L"14", L"", 0}, {L"", L"8", L"0.395", 1},
      {L"g", L"8", L"0.395", 1},  {L"X", L"6.59", L"0.260", 1}, {L"G", L"10", L"0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.letter).ToUtf8() + " " + CString(c.diameter).ToUtf8());
    EXPECT_EQ(Opr::GetSpecificGravity(CString(c.letter), CString(c.diameter)), c.weight);
    EXPECT_EQ(Opr::CheckDiameter(CString(c.letter), c.diameter), c.check);
  }
  // This overload takes the type number directly, without the mapping from letters.
  EXPECT_EQ(Opr::CheckDiameter(5, L"8"), 1);
  EXPECT_EQ(Opr::CheckDiameter(6, L"12"), 0);
}

TEST_F(SpecificGravityTable, FacadeReadsTheWeightAsANumber) {
  Create({{L"1", L"1", L"1", L"65", L"0.26"}, {L"2", L"2", L"5", L"80", L"n/a"}});
  EXPECT_FLOAT_EQ(Opr::GetSpecificGravity(1, 6.5f), 0.26f);
  // 6.58 mm is 65.8 tenths and is cut to 65, so it finds the row of 6.5.
  EXPECT_FLOAT_EQ(Opr::GetSpecificGravity(1, 6.58f), 0.26f);
  // A weight that is not a number reads as 0, the same result as the missing row below.
  EXPECT_FLOAT_EQ(Opr::GetSpecificGravity(5, 8.0f), 0.0f);
  EXPECT_FLOAT_EQ(Opr::GetSpecificGravity(1, 10.0f), 0.0f);
}

// A diameter beyond any int is no stored one: it must not wrap onto a row.
TEST_F(SpecificGravityTable, ADiameterBeyondTheRangeFindsNoRow) {
  // The first row's diameter is the smallest int, which x86 gives for a conversion that overflows.
  // A lookup that wrapped would find this row and answer 9.9.
  Create({{L"1", L"1", L"1", L"-2147483648", L"9.9"}, {L"2", L"2", L"1", L"80", L"0.395"}});
  Access access;
  // The last text times ten is 2147483648, one more than the largest int; the other two lie far
  // beyond it.
  for (const wchar_t* diameter : {L"99999999999", L"1e20", L"214748364.8"}) {
    SCOPED_TRACE(CString(diameter).ToUtf8());
    EXPECT_EQ(Opr::GetSpecificGravity(CString(L"X"), CString(diameter)), L"0");
    EXPECT_EQ(Opr::CheckDiameter(1, diameter), 0);
    EXPECT_EQ(access.JugeDiameter(diameter), 0);
    EXPECT_EQ(access.GetAfterDiameter(diameter), L"");
  }
  EXPECT_FLOAT_EQ(Opr::GetSpecificGravity(1, 1e10f), 0.0f);
}

TEST_F(SpecificGravityTable, ChecksPairsOfLettersAndDiameters) {
  Create();
  auto arrays = [](std::initializer_list<const wchar_t*> items) {
    CStringArray array;
    for (const wchar_t* item : items) array.Add(item);
    return array;
  };
  // Letters and diameters are paired by position: "G" with 8 is type 5, and the empty letter with
  // 10 is type 1. Both have a weight.
  EXPECT_EQ(Opr::CheckDiameter(arrays({L"G", L""}), arrays({L"8", L"10"})), 1);
  // One failing pair is enough to fail the whole list; here it is "F" with 12, whose weight is
  // "0".
  EXPECT_EQ(Opr::CheckDiameter(arrays({L"G", L"F"}), arrays({L"8", L"12"})), 0);
  // The surplus 6.5 is stored for type 1, so the 0 comes from the unequal lengths alone.
  EXPECT_EQ(Opr::CheckDiameter(arrays({L"G", L""}), arrays({L"8", L"10", L"6.5"})), 0);
  // Two empty lists have no pair that could fail, so they pass.
  EXPECT_EQ(Opr::CheckDiameter(CStringArray(), CStringArray()), 1);
}

TEST_F(SpecificGravityTable, WithoutTableOrConnectionNothingIsFound) {
  // The first pass is connected but has no table, since Create is not called. The order matters
  // because the disconnect in the second pass is not undone.
  for (bool connected : {true, false}) {
    SCOPED_TRACE(connected);
    if (!connected) {
      ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(CKtDataBase::DB_Project));
    }
    Access access;
    EXPECT_EQ(access.GetDataSet(), nullptr);
    // Without a readable table the answer is empty text, not the "0" that a missing row gives.
    EXPECT_EQ(access.GetSpecificGravity(1, 80), L"");
    CUIntArray diameters;
    access.GetDiaArr(diameters);
    EXPECT_EQ(diameters.GetSize(), 0);
    EXPECT_EQ(access.GetAfterDiameter(L"8"), L"");
    EXPECT_EQ(access.GetBeforDiameter(L"8"), L"");
    EXPECT_EQ(access.JugeDiameter(L"8"), 0);
    EXPECT_FLOAT_EQ(Opr::GetSpecificGravity(1, 8.0f), 0.0f);
    EXPECT_EQ(Opr::CheckDiameter(1, L"8"), 0);
  }
}

TEST_F(SpecificGravityTable, StatementNumbersWithoutAStatementAreEmpty) {
  // Numbers above the published range and below zero are both answered with empty text.
  EXPECT_TRUE(Access::GetSql(2).empty());
  EXPECT_TRUE(Access::GetSql(-1).empty());
}

}  // namespace
