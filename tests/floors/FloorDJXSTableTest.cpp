/*
 * Checks which code column of floordjxs answers for which component type, and the forms in which
 * the answer leaves the access class. GetDataSet and GetDataSet_Gj each apply their own type
 * mapping and reduce the table to a small set with one sz and one sp code per diameter range; the
 * text and buffer calls are checked by loading their output back into such a set. GetDJXS_ZJValue
 * instead picks a single code, by the range that holds a diameter. The remaining tests cover an
 * empty table, a missing table and writing the whole table back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AccessProject_FloorDJXSTable.h"
#include "ConnectManager.h"
#include "FloorsFixture.h"
#include "StatementCheck.h"

namespace {

using Kind = CKtDataBase;
using Djxs = CProject_FloorDJXSTable;
using Field = CProject_FloorDJXSTable::CFieldInfo;
using Access = CAccessProject_FloorDJXSTable;
using Mini = std::unique_ptr<CKT_StorageDataSet>;

// Each column of a row holds its own code: row n gives jc n1, qsx n2, qsp n3,
// zhu n4, kjl n5, cl n6, ban n7, qt n8. Ids are stored out of order.
std::vector<CString> Range(int id, const wchar_t* zjfw) {
  // The code is id * 10 + column, so row 2 holds 23 in qsp; a wrong row shows in the first digit
  // and a wrong column in the second.
  std::vector<CString> row{ktcommon::CStr(id), zjfw};
  for (int column = 1; column <= 8; ++column) row.push_back(ktcommon::CStr(id * 10 + column));
  return row;
}

class FloorDjxs : public floortest::FloorsFixture {
 protected:
  void SetUp() override {
    FloorsFixture::SetUp();
    // The ranges include a lone number (id 3) and three numbers (id 4), which the diameter lookup
    // must not match, and they leave gaps between 12 and 14 and between 25 and 26.
    CreateTable<Djxs>(Kind::DB_Project, {Range(2, L"14-25"), Range(1, L"6-12"), Range(3, L"32"), Range(4, L"10-20-30"),
                                         Range(5, L"26-40")});
  }
  // "sz/sp" of every row in order.
  static std::string Values(CKT_StorageDataSet* mini) {
    // Rows are numbered from 1, whereas fields are numbered from 0.
    if (!mini) return "null";
    std::string text;
    for (int r = 1; r <= mini->GetRowCount(); ++r) {
      if (r > 1) text += ' ';
      text += (mini->GetAsString(Field::sz_value, r) + L"/" + mini->GetAsString(Field::sp_value, r)).ToUtf8();
    }
    return text;
  }
  // The codes of the first row, by the columns' digit: "24/23" is qsx/qsp.
  static std::string First(CKT_StorageDataSet* mini) {
    // A null set and a set without rows look alike here, so a test that must tell them apart has
    // to check for null itself.
    if (!mini || mini->GetRowCount() == 0) return "none";
    return (mini->GetAsString(Field::sz_value, 1) + L"/" + mini->GetAsString(Field::sp_value, 1)).ToUtf8();
  }
};

TEST_F(FloorDjxs, StatementsPrepareAndOnlyTheSelectIsPublished) {
  testsupport::ExpectStatementsPrepare<Access>(Kind::DB_Project);
  EXPECT_FALSE(Access::GetSql(0).empty());
  EXPECT_TRUE(Access::GetSql(1).empty());
  EXPECT_TRUE(Access::GetSql(-1).empty());
  EXPECT_EQ(Access::m_strSelectDJXS_SQL(), L"select * from floordjxs");
  // Fields count from 0: id, zjfw and then the eight code columns, so qt closes the row at 9.
  EXPECT_EQ(Field::qt_Index, 9);
  EXPECT_TRUE(Access::GetDJXSListDta().IsEmpty());
}

TEST_F(FloorDjxs, MiniDataSetOfAComponentTypeSortedById) {
  Access access;
  Mini mini(access.GetDataSet(301, 1));
  ASSERT_NE(mini, nullptr);
  EXPECT_EQ(mini->GetVersionID(), 1);
  ASSERT_EQ(mini->GetFieldCount(), 4);
  EXPECT_EQ(mini->GetFieldName(0), L"id");
  EXPECT_EQ(mini->GetFieldName(2), L"spvalue");
  EXPECT_EQ(Values(mini.get()), "12/13 22/23 32/33 42/43 52/53") << "a wall's vertical bars: qsx and qsp";
  // Row 2 is the row with id 2 although it was stored first, so the set really is sorted.
  EXPECT_EQ(mini->GetAsString(Field::zjfw, 2), L"14-25");
  EXPECT_EQ(mini->GetAsInteger(Field::id, 5), 5);
}

TEST_F(FloorDjxs, FirstMappingFromComponentTypeToColumns) {
  // Both codes come from one column except for types 300 and 301 with a nonzero flag, where sz
  // takes qsx and sp takes qsp. Flag 0 on type 301 gives qsp twice, while type 203 ignores the
  // flag. Types without a column of their own, such as 900 or -1, fall back to qt, code 18.
  struct Case {
    int type;
    int flag;
    const char* expected;  // sz/sp of the row with id 1
  } const cases[] = {
      {104, 0, "11/11"}, {107, 1, "11/11"},  {113, 0, "11/11"},  {109, 0, "15/15"}, {111, 1, "13/13"},
      {112, 0, "13/13"}, {202, 0, "18/18"},  {203, 1, "12/12"},  {203, 0, "12/12"}, {601, 1, "13/13"},
      {603, 0, "13/13"}, {1201, 0, "11/11"}, {1209, 0, "11/11"}, {201, 0, "14/14"}, {299, 1, "14/14"},
      {301, 1, "12/13"}, {301, 0, "13/13"},  {300, 2, "12/13"},  {405, 0, "17/17"}, {1105, 0, "17/17"},
      {505, 0, "11/11"}, {101, 0, "15/15"},  {102, 0, "16/16"},  {103, 0, "18/18"}, {1210, 0, "18/18"},
      {900, 0, "18/18"}, {-1, 0, "18/18"},
  };
  Access access;
  for (const Case& c : cases) {
    Mini mini(access.GetDataSet(c.type, c.flag));
    EXPECT_EQ(First(mini.get()), c.expected) << c.type << " flag " << c.flag;
  }
}

TEST_F(FloorDjxs, SecondMappingFromRebarComponentTypeToColumns) {
  // Unlike the first mapping, an unmapped type gives no set at all instead of qt: 505 and 595
  // return null while 511 and 585 give jc.
  struct Case {
    int type;
    const char* expected;
  } const cases[] = {
      {141, "18/18"}, {142, "18/18"}, {199, "18/18"}, {799, "18/18"}, {115, "15/15"}, {125, "16/16"},
      {131, "11/11"}, {143, "11/11"}, {215, "14/14"}, {225, "18/18"}, {245, "18/18"}, {235, "12/12"},
      {305, "13/13"}, {405, "17/17"}, {511, "11/11"}, {585, "11/11"}, {615, "18/18"}, {625, "18/18"},
      {715, "18/18"}, {105, "null"},  {311, "null"},  {415, "null"},  {505, "null"},  {595, "null"},
  };
  Access access;
  for (const Case& c : cases) {
    Mini mini(access.GetDataSet_Gj(c.type, 0));
    // First would turn a null set into "none", so null is named before it is called.
    EXPECT_EQ(mini ? First(mini.get()) : std::string("null"), c.expected) << c.type;
  }
  // An unmapped type must also leave the caller's text as it was.
  CString text = L"kept";
  EXPECT_EQ(access.GetDJXS_Str_Gj(415, 0, text), 0);
  EXPECT_EQ(text, L"kept");
}

TEST_F(FloorDjxs, TextAndBufferLoadBackIntoAMiniDataSet) {
  Access access;
  CString text;
  ASSERT_EQ(access.GetDJXS_Str(301, 1, text), 1);
  // GetMiniDataSet returns a new set with the right fields, owned by the caller, ready to load
  // into.
  Mini fromText(Access::GetMiniDataSet());
  ASSERT_EQ(fromText->LoadDataSetXMLBuf(text, 0), 1);
  EXPECT_EQ(fromText->GetVersionID(), 1);
  EXPECT_EQ(Values(fromText.get()), "12/13 22/23 32/33 42/43 52/53");
  EXPECT_EQ(fromText->GetAsString(Field::zjfw, 1), L"6-12");

  void* buffer = nullptr;
  unsigned long length = 0;
  ASSERT_EQ(access.GetDJXS_Buffer(202, 0, buffer, length), 1);
  // The buffer is allocated by the call and handed over, so it is released here as a BYTE array.
  const std::unique_ptr<BYTE[]> bytes(static_cast<BYTE*>(buffer));
  Mini fromBuffer(Access::GetMiniDataSet());
  // Version 1 is cleared first, so the 1 found after loading must have come out of the buffer.
  fromBuffer->SetVersionID(0);
  ASSERT_EQ(fromBuffer->Buffer2DataSet(bytes.get(), static_cast<long>(length), 0), 1);
  EXPECT_EQ(fromBuffer->GetVersionID(), 1);
  EXPECT_EQ(Values(fromBuffer.get()), "18/18 28/28 38/38 48/48 58/58");

  CString gj;
  ASSERT_EQ(access.GetDJXS_Str_Gj(405, 0, gj), 1);
  Mini fromGj(Access::GetMiniDataSet());
  ASSERT_EQ(fromGj->LoadDataSetXMLBuf(gj, 0), 1);
  EXPECT_EQ(fromGj->GetRowCount(), 5);
}

TEST_F(FloorDjxs, AnEmptyTableGivesTheTextOfAnEmptySet) {
  Exec(Kind::DB_Project, L"delete from floordjxs");
  CString text;
  // No rows is still a success with a loadable text; only an unreadable table gives 0.
  ASSERT_EQ(Access().GetDJXS_Str(101, 0, text), 1);
  Mini back(Access::GetMiniDataSet());
  ASSERT_EQ(back->LoadDataSetXMLBuf(text, 0), 1);
  EXPECT_EQ(back->GetRowCount(), 0);
}

// Both bounds of a range hold; a range is two numbers joined by one "-".
TEST_F(FloorDjxs, FormCodeOfADiameterInTheColumnOfItsCategory) {
  // Type 250 reads column 4, so the first digit names the row: 25 lies in 14-25 and gives 24, and
  // 32 gives 54 from 26-40, not 34 from the lone "32". 13 would fit 10-20-30 if that counted as a
  // range. 25.5 finds nothing, so diameters are not cut to whole numbers. The type mapping is
  // separate again: 1201 gives 18 here but 11 in GetDataSet.
  struct Case {
    int type;
    const wchar_t* diameter;
    const wchar_t* expected;  // "kept" when no range holds the diameter
  } const cases[] = {
      {250, L"25", L"24"},    {250, L"14", L"24"}, {250, L"6", L"14"},    {250, L"12", L"14"}, {250, L"13", L"kept"},
      {250, L"5.9", L"kept"}, {250, L"32", L"54"}, {250, L"41", L"kept"}, {250, L"20", L"24"}, {250, L"25.5", L"kept"},
      {250, L"26", L"54"},    {101, L"8", L"15"},  {399, L"8", L"13"},    {405, L"8", L"17"},  {1105, L"8", L"17"},
      {505, L"8", L"11"},     {600, L"8", L"18"},  {1201, L"8", L"18"},   {50, L"8", L"18"},
  };
  for (const Case& c : cases) {
    CString value = L"kept";
    const int found = CProjectFloorDjxsOpr::GetDJXS_ZJValue(0, c.type, c.diameter, value);
    EXPECT_EQ(value, c.expected) << c.type << " at " << CString(c.diameter).ToUtf8();
    EXPECT_EQ(found, value == L"kept" ? 0 : 1);
  }
}

TEST_F(FloorDjxs, WithoutTheTableEverythingFailsAndNothingIsTouched) {
  Exec(Kind::DB_Project, L"drop table floordjxs");
  Access access;
  EXPECT_EQ(access.GetDataSet(), nullptr);
  EXPECT_EQ(access.GetDataSet(301, 1), nullptr);
  CString text = L"kept";
  EXPECT_EQ(access.GetDJXS_Str(301, 1, text), 0);
  EXPECT_EQ(access.GetDJXS_ZJValue(0, 250, L"20", text), 0);
  EXPECT_EQ(text, L"kept");
  void* buffer = nullptr;
  // A nonzero start value shows that a failed call does not even reset the length.
  unsigned long length = 7;
  EXPECT_EQ(access.GetDJXS_Buffer(301, 1, buffer, length), 0);
  EXPECT_EQ(buffer, nullptr);
  EXPECT_EQ(length, 7u);
}

TEST_F(FloorDjxs, TheWholeTableIsAttachedForWriting) {
  // The set outlives the temporary access object that made it and is saved through another one.
  std::unique_ptr<Djxs> table(Access().GetDataSet());
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->GetRowCount(), 5);
  table->SetAsInteger(Field::qt_Index, 1, 99);
  EXPECT_EQ(Access().SaveDataSet(table.get()), 1);
  EXPECT_EQ(Committed("select qt from floordjxs where id=1"), "99");
}

}  // namespace
