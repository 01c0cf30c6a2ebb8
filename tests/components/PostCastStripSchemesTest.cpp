/*
 * Tests the schemes for post-cast strips, from the system table up to the choice of a scheme by
 * size. A scheme set has one row per scheme, and the items of a scheme are themselves a data set
 * stored as XML text in one of its fields, so the helpers pack and unpack two levels. Default
 * schemes are built from the system rows of fixed keys. Stored schemes are read back either
 * directly, when there is just one, or by matching a width and height against each scheme's range.
 * Failed reads must leave the caller's sets as they were.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AccessSysData_Hjdface_InfoTable.h"
#include "ConnectManager.h"
#include "HjdDataSetOpr.h"
#include "ProjectFixture.h"
#include "StatementCheck.h"

namespace {

using Kind = CKtDataBase;
using Const = CHjdDataSetOpr::constdata;
using Item = CSysHjdface_InfoTable::CFieldInfo;

// A system row of the key: bh "b<key>", checkvalue "c<key>", the other
// texts "<column><key>".
std::vector<CString> SystemRow(const std::wstring& key) {
  // The order must follow the table's columns, as the values are stored by position: checkvalue is
  // at index 4 and lenconst at 8. The third value is the bare key by which rows are looked up.
  // Since each text contains its key, a value from the wrong row or column is recognisable.
  return {L"b" + key,       L"gjmc" + key,     key,
          L"gjvalue" + key, L"c" + key,        L"vqvalue" + key,
          L"vqconst" + key, L"lenvalue" + key, L"lenconst" + key,
          L"vqhit" + key,   L"lenhit" + key};
}

// Keeps the row order, so comparing the result with a list checks the order as well as the
// content.
std::vector<std::wstring> Column(const NDataModelDataSet& set, const CString& field) {
  std::vector<std::wstring> out;
  for (int row = 1; row <= set.GetRowCount(); ++row) out.push_back(set.GetAsString(field, row).str());
  return out;
}

// A stored scheme set: one row per (range, item bh list), each item set
// holding one item whose bh is the text given.
CString StoredSchemes(const std::vector<std::pair<std::wstring, std::wstring>>& rows) {
  std::unique_ptr<NDataModelDataSet> schemes(CHjdDataSetOpr::GetTotalDataSet());
  for (const auto& [range, bh] : rows) {
    std::unique_ptr<NDataModelDataSet> items(CHjdDataSetOpr::GetMainFaceDataSet());
    // InsertRow runs first as an argument and gives the row number that the text is then written
    // to.
    items->SetAsString(Item::BH, items->InsertRow(0), bh);
    CString xml;
    EXPECT_TRUE(items->SaveDataSetXMLBuf_NoDelete(xml));
    const int row = schemes->InsertRow(0);
    schemes->SetAsString(Const::FAContent, row, range);
    // The item set goes in as text, so the outer save below wraps XML inside XML and both levels
    // must survive the escaping.
    schemes->SetAsString(Const::MainFace, row, xml);
  }
  CString text;
  EXPECT_TRUE(schemes->SaveDataSetXMLBuf_NoDelete(text));
  return text;
}

// The system table holds the keys HJD1 to HJD27 except HJD13. That gap lets the tests see what a
// default scheme does with an item it cannot look up.
class PostCastStrips : public testsupport::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    testsupport::Rows rows;
    for (int i = 1; i <= 27; ++i) {
      if (i == 13) continue;  // a key without a system row
      rows.push_back(SystemRow(L"HJD" + std::to_wstring(i)));
    }
    CreateTable<CSysHjdface_InfoTable>(Kind::DB_SysData, rows);
  }

  // The item set of a default scheme, read back from its XML text.
  static std::unique_ptr<NDataModelDataSet> ItemsOf(CHjdDataSetOpr::CType type) {
    // Goes through the XML text as a real reader would. The returned set belongs to the caller and
    // is separate from the scheme, which is deleted here.
    std::unique_ptr<NDataModelDataSet> scheme(CHjdDataSetOpr::GetDataSet(type));
    EXPECT_NE(scheme, nullptr);
    // EXPECT_NE does not stop the function, and the ASSERT macros cannot be used in one that
    // returns a value, so null is handled by hand.
    if (!scheme) return nullptr;
    EXPECT_EQ(scheme->GetRowCount(), 1);
    std::unique_ptr<NDataModelDataSet> items(CHjdDataSetOpr::GetMainFaceDataSet());
    EXPECT_TRUE(items->LoadDataSetXMLBuf(scheme->GetAsString(Const::MainFace, 1), 0));
    return items;
  }
};

TEST_F(PostCastStrips, TableAndStatements) {
  testsupport::ExpectStatementsPrepare<CAccessSysData_Hjdface_InfoTable>(Kind::DB_SysData);
  EXPECT_TRUE(CAccessSysData_Hjdface_InfoTable::GetSql(2).empty());
  EXPECT_EQ(Item::CheckValue_Idx, 4);
  EXPECT_EQ(Item::LenConst_Idx, 8);
  // The accessor is a temporary that is gone after this line, so the set must live on without it.
  std::unique_ptr<NDataModelDataSet> all(CAccessSysData_Hjdface_InfoTable().GetDataSet());
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->GetRowCount(), 26);

  CHjdFaceInfo info;
  ASSERT_EQ(CAccessSysData_Hjdface_InfoTable().GetHjdFaceInfo(L"HJD5", info), 1);
  EXPECT_EQ(info.bh, L"bHJD5");
  EXPECT_EQ(info.checkvalue, L"cHJD5");
  EXPECT_EQ(info.lenhitinfo, L"lenhitHJD5");
  // A marker value: the failed lookup that follows must not touch the caller's structure, not even
  // to clear it.
  info.bh = L"kept";
  EXPECT_EQ(CAccessSysData_Hjdface_InfoTable().GetHjdFaceInfo(L"HJD13", info), 0) << "no row is no success";
  EXPECT_EQ(info.bh, L"kept");
}

// Beam and foundation-beam schemes carry a size range, the others an empty one. Items normally
// take their bh from the system row, but the two raft kinds are numbered by position instead: in
// CType_FaBan2 the sixth item is HJD23 and has bh "6". Both raft kinds share HJD15 to HJD19 and
// then part ways.
TEST_F(PostCastStrips, DefaultSchemesOfEveryKind) {
  const struct {
    CHjdDataSetOpr::CType type;
    std::vector<std::wstring> keys;
    std::vector<std::wstring> bh;
    const wchar_t* vectorId;
    const wchar_t* range;
  } cases[] = {
      {CHjdDataSetOpr::CType_Liang,
       {L"HJD1", L"HJD2", L"HJD3"},
       {L"bHJD1", L"bHJD2", L"bHJD3"},
       L"80905",
       L"200<=B<=350|400<=H<=800"},
      {CHjdDataSetOpr::CType_Ban,
       {L"HJD4", L"HJD5", L"HJD6", L"HJD7"},
       {L"bHJD4", L"bHJD5", L"bHJD6", L"bHJD7"},
       L"80906",
       L""},
      {CHjdDataSetOpr::CType_Qiang,
       {L"HJD8", L"HJD9", L"HJD10", L"HJD11"},
       {L"bHJD8", L"bHJD9", L"bHJD10", L"bHJD11"},
       L"80904",
       L""},
      // HJD13 has no system row: its texts are empty.
      {CHjdDataSetOpr::CType_JcLiang,
       {L"HJD12", L"", L"HJD14"},
       {L"bHJD12", L"", L"bHJD14"},
       L"80903",
       L"200<=B<=350|400<=H<=800"},
      {CHjdDataSetOpr::CType_FaBan1,
       {L"HJD15", L"HJD16", L"HJD17", L"HJD18", L"HJD19", L"HJD20", L"HJD21", L"HJD22"},
       {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8"},
       L"80901",
       L""},
      {CHjdDataSetOpr::CType_FaBan2,
       {L"HJD15", L"HJD16", L"HJD17", L"HJD18", L"HJD19", L"HJD23", L"HJD24", L"HJD25", L"HJD26", L"HJD27"},
       {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10"},
       L"80902",
       L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    std::unique_ptr<NDataModelDataSet> scheme(CHjdDataSetOpr::GetDataSet(c.type));
    ASSERT_NE(scheme, nullptr);
    EXPECT_EQ(scheme->GetAsString(Const::FAName, 1), L"方案一");
    EXPECT_EQ(scheme->GetAsString(Const::FAContent, 1), c.range);
    EXPECT_EQ(scheme->GetAsString(Const::VectorID, 1), c.vectorId);
    EXPECT_EQ(scheme->GetAsString(Const::VectorParm, 1), L"");
    const auto items = ItemsOf(c.type);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(Column(*items, Item::GJName), c.keys);
    EXPECT_EQ(Column(*items, Item::BH), c.bh);
    for (int row = 1; row <= items->GetRowCount(); ++row) {
      // A missing system row leaves every text empty, whereas the expectation below would become
      // "c" instead of an empty text.
      if (c.keys[row - 1].empty()) continue;
      EXPECT_EQ(items->GetAsString(Item::CheckValue, row), L"c" + c.keys[row - 1]);
      EXPECT_EQ(items->GetAsString(Item::LenHitInfo, row), L"lenhit" + c.keys[row - 1]);
    }
  }
  // Values on either side of the known kinds give null, not a default scheme.
  EXPECT_EQ(CHjdDataSetOpr::GetDataSet(static_cast<CHjdDataSetOpr::CType>(6)), nullptr);
  EXPECT_EQ(CHjdDataSetOpr::GetDataSet(static_cast<CHjdDataSetOpr::CType>(-1)), nullptr);
}

// Without a size there is nothing to choose by, so this overload accepts a text only if it holds
// exactly one scheme. The last argument may be null when the scheme row itself is not wanted.
// Empty and unreadable texts are refused like two schemes, with 0 and an untouched item set.
TEST_F(PostCastStrips, AStoredSetOfOneSchemeIsReadBackAndOfTwoIsRefused) {
  std::unique_ptr<NDataModelDataSet> beam(CHjdDataSetOpr::GetDataSet(CHjdDataSetOpr::CType_Liang));
  CString text;
  ASSERT_TRUE(beam->SaveDataSetXMLBuf_NoDelete(text));
  std::unique_ptr<NDataModelDataSet> items(CHjdDataSetOpr::GetMainFaceDataSet());
  std::unique_ptr<NDataModelDataSet> parms(CHjdDataSetOpr::GetTotalDataSet());
  EXPECT_EQ(CHjdDataSetOpr::GetDataSet(text, items.get(), parms.get()), 1);
  EXPECT_EQ(Column(*items, Item::GJName), (std::vector<std::wstring>{L"HJD1", L"HJD2", L"HJD3"}));

  std::unique_ptr<NDataModelDataSet> untouched(CHjdDataSetOpr::GetMainFaceDataSet());
  EXPECT_EQ(CHjdDataSetOpr::GetDataSet(StoredSchemes({{L"", L"x"}, {L"", L"y"}}), untouched.get(), nullptr), 0);
  EXPECT_EQ(untouched->GetRowCount(), 0);
  EXPECT_EQ(CHjdDataSetOpr::GetDataSet(CString(), untouched.get(), nullptr), 0);
  EXPECT_EQ(CHjdDataSetOpr::GetDataSet(L"not a scheme set", untouched.get(), nullptr), 0);
}

TEST_F(PostCastStrips, TheFirstSchemeWhoseRangeHoldsTheSizeIsChosen) {
  // The first six ranges are incomplete or have the wrong number of parts, and must be skipped.
  // Those with bounds are wide enough for the sizes tried below, so if one were accepted it would
  // come before "first" and be picked.
  const CString stored = StoredSchemes({{L"", L"empty range"},
                                        {L"100<=B|100<=H<=900", L"no upper bound"},
                                        {L"100<=X<=900|100<=H<=900", L"no B"},
                                        {L"100<=B<=900|100<=Y<=900", L"no H"},
                                        {L"100<=B<=900", L"no second part"},
                                        {L"100<=B<=900|100<=H<=900|1", L"three parts"},
                                        {L"200<=B<=350|400<=H<=800", L"first"},
                                        {L"200<B<400|300<H<900", L"second"}});
  // 350 x 400 lies on the bounds of "first" and also fits "second", so the earlier row wins. At
  // 351 the width leaves "first" and falls to "second". The signs < and <= both include the bound:
  // 400 x 900 still fits 200<B<400 and 300<H<900, while 401 or 901 fits nothing.
  const struct {
    int width, height;
    const wchar_t* chosen;  // null: none fits
  } cases[] = {{350, 400, L"first"},  {200, 800, L"first"}, {351, 400, L"second"}, {300, 350, L"second"},
               {400, 900, L"second"}, {401, 500, nullptr},  {199, 500, nullptr},   {300, 901, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // A new item set for each size keeps rows of an earlier choice from being mistaken for this
    // one.
    std::unique_ptr<NDataModelDataSet> items(CHjdDataSetOpr::GetMainFaceDataSet());
    const int chosen = CHjdDataSetOpr::GetDataSet(c.width, c.height, stored, items.get(), nullptr);
    if (!c.chosen) {
      EXPECT_EQ(chosen, 0);
      EXPECT_EQ(items->GetRowCount(), 0) << "a failed choice loads nothing";
      continue;
    }
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(Column(*items, Item::BH), (std::vector<std::wstring>{c.chosen}));
  }
}

// The scheme keeps its number of items when no lookup can succeed: the beam still has three rows,
// all blank. The raft's bh comes from the position and not from the table, so it is filled while
// its GJName stays empty.
TEST_F(PostCastStrips, WithoutTheSystemDatabaseItemsAreEmptyButTheRaftNumbersStay) {
  // Must follow the fixture's set-up, which needs the connection to create the table.
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_SysData));
  EXPECT_EQ(CAccessSysData_Hjdface_InfoTable().GetDataSet(), nullptr);
  const auto raft = ItemsOf(CHjdDataSetOpr::CType_FaBan1);
  ASSERT_NE(raft, nullptr);
  EXPECT_EQ(Column(*raft, Item::BH), (std::vector<std::wstring>{L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8"}));
  EXPECT_EQ(raft->GetAsString(Item::GJName, 1), L"");
  const auto beam = ItemsOf(CHjdDataSetOpr::CType_Liang);
  ASSERT_NE(beam, nullptr);
  EXPECT_EQ(Column(*beam, Item::BH), (std::vector<std::wstring>{L"", L"", L""}));
}

}  // namespace
