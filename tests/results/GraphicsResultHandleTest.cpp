/*
 * Checks the operations that choose graphic-result rows by their handle text, which may hold
 * several handles separated by '|'. Summing weights, deleting on a floor and copying look for the
 * handle among the parts, while replacing compares the whole text. Another group deletes rows none
 * of whose handles exist any more. The tests in the second half also need the component manager,
 * which supplies a component's floor or type from the components table and is released after each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "GraphicsResultFixture.h"
#include "VQComponentManager.h"

namespace {

using resultstest::GraphicsRow;

// The protected operations, reachable for the tests.
class Access : public CAccessProject_GraphicsResultTable {
 public:
  using CAccessProject_GraphicsResultTable::DelResult;
  using CAccessProject_GraphicsResultTable::GetResultId;
};

// Keeps the order of the array, so the tests also check the order in which ids were collected.
std::string Joined(const CUIntArray& ids) {
  std::string text;
  for (UINT id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
  return text;
}

class ByHandle : public resultstest::GraphicsResultFixture {
 protected:
  // Rows of component 5 on floor 1 with the texts, ids 1, 2, ... and weights
  // 1, 2, 4, 8, ... so that a sum names the rows it took.
  void Rows(std::initializer_list<const wchar_t*> texts) {
    testsupport::Rows rows;
    int id = 0;
    double zz = 1;
    for (const wchar_t* text : texts) {
      rows.push_back(GraphicsRow(++id, 1, 5, text, zz));
      zz *= 2;
    }
    AddRows(rows);
  }
  double Weight(const CString& handle, int floorId = 1, int comId = 5) {
    // Starts at -1, so an expected 0 shows that the method wrote the sum; finding no row must
    // still return 1.
    double weight = -1;
    EXPECT_EQ(CAccessProject_GraphicsResultTable().GetResultSumWeight_GJ(floorId, comId, handle, weight), 1);
    return weight;
  }
};

TEST_F(ByHandle, WeightSumsTheRowsHoldingTheHandleAsAPart) {
  Rows({L"A", L"A|B", L"B", L"C|A", L"AB|C", L"B2", L"x|A|"});
  // A part is the text between bars and must equal the handle. "A" takes rows 1, 2, 4 and 7, which
  // weigh 1 + 2 + 8 + 64 = 75. "A|B" contains a bar and so equals no part, and the empty handle
  // finds nothing, although "x|A|" ends in a bar.
  struct Case {
    const wchar_t* handle;
    double weight;
  } cases[] = {
      {L"A", 1 + 2 + 8 + 64},  // rows A, A|B, C|A and x|A|
      {L"B", 2 + 4},           // AB|C and B2 hold no B
      {L"C", 8 + 16},
      {L"AB", 16},
      {L"a", 0},  // exact, case included
      {L"A|B", 0},
      {L"", 0},
      {L"Z", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Weight(c.handle), c.weight) << CString(c.handle).ToUtf8();
  EXPECT_EQ(Weight(L"A", 2), 0) << "another floor";
  EXPECT_EQ(Weight(L"A", 1, 6), 0) << "another component";
}

TEST_F(ByHandle, WeightReadsTheRunsOfEqualTexts) {
  // Rows 2 and 3 hold the same text next to each other, and both weights must count. The empty
  // text in row 5 must not carry a match over from an earlier row or block the one in row 6.
  Rows({L"", L"A|B", L"A|B", L"X", L"", L"A"});
  EXPECT_EQ(Weight(L"A"), 2 + 4 + 32);
  EXPECT_EQ(Weight(L"X"), 8);
  // Text that is no number counts 0.
  Exec(L"update graphicsresult set zz='heavy' where id=3");
  EXPECT_EQ(Weight(L"A"), 2 + 32);
}

TEST_F(ByHandle, DeleteOnFloorTakesTheHandleAndItsBarredParts) {
  AddRows({GraphicsRow(1, 1, 5, L"B"), GraphicsRow(2, 1, 5, L"A|B|C"), GraphicsRow(3, 1, 5, L"AB"),
           GraphicsRow(4, 1, 5, L"B2"), GraphicsRow(5, 1, 6, L"B"), GraphicsRow(6, 2, 5, L"B"),
           GraphicsRow(7, 1, 5, L"B|")});
  CAccessProject_GraphicsResultTable access;
  // Rows 1, 2 and 7 hold B as the only, the middle and the first part. Rows 3 and 4 merely contain
  // the letter, row 5 is another component and row 6 another floor.
  EXPECT_EQ(access.DelResultFloor_Component(1, 5, L"B"), 1);
  EXPECT_EQ(StoredIds(), "3,4,5,6");
  EXPECT_EQ(access.DelResultFloor_Component(1, 5, L"none"), 1) << "no row chosen is still done";
  EXPECT_EQ(StoredIds(), "3,4,5,6");
}

TEST_F(ByHandle, IdsOfVanishedEntities) {
  // A row is kept as soon as one of its parts, or its whole text, is in the set. With {A}, rows 2,
  // 3 and 7 are kept through A, while 4, 5 and 6 are collected.
  Rows({L"", L"A", L"A|Z", L"B", L"B|Z", L"", L"Z|A"});
  struct Case {
    std::set<std::wstring> existing;
    const char* collected;
  } cases[] = {
      {{L"A"}, "4,5,6"},    // the leading empty text is never tested; the later one is
      {{}, "2,3,4,5,6,7"},  // every row but the leading empty one
      {{L"A", L"B"}, "6"},    {{L"Z"}, "2,4,6"}, {{L"A|Z"}, "2,4,5,6,7"},  // a whole text in the set
      {{L"", L"B"}, "2,3,7"},  // the empty handle holds the later empty text only
  };
  for (const Case& c : cases) {
    CUIntArray ids;
    ids.Add(100);  // kept: the array is appended to
    EXPECT_EQ(Access().GetResultId(1, 5, c.existing, ids), 1);
    // The comma is added only when ids are expected after the 100.
    EXPECT_EQ(Joined(ids), "100" + std::string(*c.collected ? "," : "") + c.collected);
  }
}

TEST_F(ByHandle, DeleteVanishedKeepsComponentsOutsideTheMap) {
  AddRows({GraphicsRow(1, 1, 5, L"A"), GraphicsRow(2, 1, 5, L"B|A"), GraphicsRow(3, 1, 5, L"C"),
           GraphicsRow(4, 1, 6, L"A"), GraphicsRow(5, 1, 6, L"D"), GraphicsRow(6, 1, 7, L"E"),
           GraphicsRow(7, 2, 5, L"C")});
  Access access;
  // An empty map names no component, so nothing is deleted.
  EXPECT_EQ(access.DelResult(1, KtInt2StrSetMap{}), 1);
  EXPECT_EQ(StoredIds(), "1,2,3,4,5,6,7");
  // The map gives the handles that still exist for each component. Row 2 survives through its part
  // A; row 3 has only C, and row 4 has A, which exists for component 5 but not for 6.
  EXPECT_EQ(access.DelResult(1, KtInt2StrSetMap{{5, {L"A"}}, {6, {L"D"}}}), 1);
  EXPECT_EQ(StoredIds(), "1,2,5,6,7") << "component 7 is not in the map, floor 2 not asked";
}

TEST_F(ByHandle, DeleteVanishedIsAllOrNothing) {
  AddRows({GraphicsRow(1, 1, 5, L"A"), GraphicsRow(2, 1, 6, L"B")});
  // Row 2 refuses to be deleted, so a deletion of row 1 must be undone as well.
  Exec(L"create trigger keep before delete on graphicsresult when old.id = 2 begin select raise(abort, 'no'); end");
  // A component with an empty set has no existing handle left, so all its rows are due; this
  // differs from a component absent from the map.
  EXPECT_EQ(Access().DelResult(1, KtInt2StrSetMap{{5, {}}, {6, {}}}), 0);
  EXPECT_EQ(StoredIds(), "1,2");
}

}  // namespace

namespace {

// The operations that ask the component manager for a component's floor or type.
class ByHandleWithComponents : public ByHandle {
 protected:
  // The manager is shared between tests, and component 102 is on floor 3 in one and on floor 1 in
  // others; without the release an old floor could be used.
  void TearDown() override {
    CVQComponentManager::Release();
    ByHandle::TearDown();
  }
};

TEST_F(ByHandleWithComponents, WeightTextOnTheComponentsFloor) {
  AddComponent(102, 3, 211);
  AddRows({GraphicsRow(1, 3, 102, L"A", 1.25), GraphicsRow(2, 3, 102, L"B|A", 2.5), GraphicsRow(3, 1, 102, L"A", 100),
           GraphicsRow(4, 0, 555, L"A", 7.0005)});
  CAccessProject_GraphicsResultTable access;
  CString text = L"untouched";
  // The floor comes from the component, here 3, and the 77 has no effect. Rows 1 and 2 give 1.25 +
  // 2.5 = 3.75, while the 100 on floor 1 is left out.
  EXPECT_EQ(access.GetCalResult(102, 77, L"A", text), 1);
  EXPECT_EQ(text, L"构件总重量:3.750");
  EXPECT_EQ(access.GetCalResult(102, 0, L"Z", text), 1);
  EXPECT_EQ(text, L"构件总重量:0.000") << "no rows hold the handle";
  EXPECT_EQ(access.GetCalResult(555, 0, L"A", text), 1) << "a component the manager lacks is on floor 0";
  // The text has three decimals, so 7.0005 appears as 7.001.
  EXPECT_EQ(text, L"构件总重量:7.001");
}

TEST_F(ByHandleWithComponents, WeightTextWithoutTable) {
  AddComponent(102, 3, 211);
  Exec(L"drop table graphicsresult");
  CString text = L"untouched";
  EXPECT_EQ(CAccessProject_GraphicsResultTable().GetCalResult(102, 0, L"A", text), 0);
  EXPECT_EQ(text, L"untouched");
}

TEST_F(ByHandleWithComponents, CopyOfTheRowsOfOneEntity) {
  AddComponent(102, 1, 211);
  AddComponent(103, 1, 211);
  AddComponent(104, 1, 212);
  AddComponent(105, 2, 211);
  AddRows({GraphicsRow(1, 1, 102, L"A|B", 1), GraphicsRow(2, 1, 103, L"B", 2), GraphicsRow(3, 1, 104, L"B", 4),
           GraphicsRow(4, 1, 102, L"AB", 8), GraphicsRow(5, 2, 105, L"B", 16)});
  Exec(L"update graphicsresult set jtdrawbuffer = x'00FF10' where id = 2");
  CAccessProject_GraphicsResultTable access;
  CString matched = L"untouched";
  // Component 103 only supplies the type, 211: rows of every component of that type on the floor
  // are taken if B is one of their parts. Row 3 fails by type, row 4 by handle and row 5 by floor.
  std::unique_ptr<NDataModelDataSet> copies(access.GetResultDataSet_DGJCL(1, 103, L"B", matched));
  ASSERT_NE(copies, nullptr);
  EXPECT_EQ(copies->GetFieldCount(), 38);
  ASSERT_EQ(copies->GetRowCount(), 2) << "components of type 211 on floor 1 only";
  // The copies come in no fixed order, so the sum 1 + 2 identifies both rows, and the matched text
  // may come from either.
  EXPECT_DOUBLE_EQ(copies->GetAsDouble(resultstest::GraphicsField::zz_Idx, 1) +
                       copies->GetAsDouble(resultstest::GraphicsField::zz_Idx, 2),
                   3);
  EXPECT_TRUE(matched == L"A|B" || matched == L"B");
  // Finds which copy came from row 2, the one given bytes above.
  const int withBytes = copies->GetAsInteger(resultstest::GraphicsField::id_Idx, 1) == 2 ? 1 : 2;
  BYTE* bytes = nullptr;
  long length = 0;
  ASSERT_EQ(copies->GetBlob(resultstest::GraphicsField::jtdrawbuffer_Idx, withBytes, bytes, length), 1);
  // GetBlob hands over an array that the caller must free with delete[].
  const std::unique_ptr<BYTE[]> owned(bytes);
  ASSERT_EQ(length, 3);
  EXPECT_EQ(bytes[1], 0xFF);
  EXPECT_EQ(copies->GetAsString(resultstest::GraphicsField::gjlb_Idx, 1), L"主筋");

  matched = L"untouched";
  std::unique_ptr<NDataModelDataSet> none(access.GetResultDataSet_DGJCL(1, 103, L"Q", matched));
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->GetFieldCount(), 38);
  EXPECT_EQ(none->GetRowCount(), 0);
  EXPECT_EQ(matched, L"untouched");
}

TEST_F(ByHandleWithComponents, CopyWithoutTableIsAnEmptySet) {
  Exec(L"drop table graphicsresult");
  CString matched;
  std::unique_ptr<NDataModelDataSet> without(
      CAccessProject_GraphicsResultTable().GetResultDataSet_DGJCL(1, 103, L"B", matched));
  // The caller can use the result without a null check, whereas GetDataSet gives null when the
  // table is missing.
  ASSERT_NE(without, nullptr) << "never null";
  EXPECT_EQ(without->GetFieldCount(), 38);
  EXPECT_EQ(without->GetRowCount(), 0);
}

TEST_F(ByHandleWithComponents, ReplaceTheRowsOfOneEntity) {
  AddComponent(102, 1, 211);
  AddRows({GraphicsRow(1, 1, 102, L"B"), GraphicsRow(2, 1, 103, L"B"), GraphicsRow(3, 1, 102, L"A|B"),
           GraphicsRow(4, 2, 102, L"B"), GraphicsRow(5, 1, 102, L"C")});
  auto set = resultstest::NewGraphicsRows(2, 1, 102, L"B");
  // The whole text must be B, so row 3 with "A|B" stays. Row 2 goes although it belongs to
  // component 103. The new rows are numbered after the maximum 5.
  EXPECT_EQ(CAccessProject_GraphicsResultTable().SaveResult_SimCom(0, 102, L"B", set.get()), 1);
  EXPECT_EQ(StoredIds(), "3,4,5,6,7") << "exactly B on the component's floor, of every component";
  EXPECT_EQ(set->GetAsInteger(resultstest::GraphicsField::id_Idx, 2), 7);

  auto empty = resultstest::NewGraphicsRows(0, 1, 102, L"C");
  EXPECT_EQ(CAccessProject_GraphicsResultTable().SaveResult_SimCom(0, 102, L"C", empty.get()), 1);
  // Here "A|B" is compared as a whole text and removes row 3, unlike the searches by part.
  EXPECT_EQ(CAccessProject_GraphicsResultTable().SaveResult_SimCom(0, 102, L"A|B", nullptr), 1);
  EXPECT_EQ(StoredIds(), "4,6,7") << "an empty or no set only deletes";

  // Replacing falls back to floor -1 for an unknown component, while GetCalResult falls back to
  // floor 0.
  AddRows({GraphicsRow(8, -1, 555, L"D")});
  EXPECT_EQ(CAccessProject_GraphicsResultTable().SaveResult_SimCom(0, 555, L"D", nullptr), 1);
  EXPECT_EQ(StoredIds(), "4,6,7") << "a component the manager lacks is on floor -1";
}

TEST_F(ByHandleWithComponents, AReplacementThatCannotInsertKeepsTheOldRows) {
  AddComponent(102, 1, 211);
  AddRows({GraphicsRow(1, 1, 102, L"B"), GraphicsRow(2, 1, 102, L"B")});
  // The delete comes with the replacement, so rows 1 and 2 must be back after the insert fails.
  FailOn(L"insert", L"graphicsresult");
  auto set = resultstest::NewGraphicsRows(3, 1, 102, L"B");
  EXPECT_EQ(CAccessProject_GraphicsResultTable().SaveResult_SimCom(0, 102, L"B", set.get()), 0);
  EXPECT_EQ(StoredIds(), "1,2");

  Exec(L"drop trigger fail_insert_graphicsresult");
  // A set of version 2 lacks the newest leading columns and is refused, again without losing the
  // old rows.
  CProject_GraphicsResultTable older;
  older.InitFieldStr(2);
  older.InsertRow(0);
  EXPECT_EQ(CAccessProject_GraphicsResultTable().SaveResult_SimCom(0, 102, L"B", &older), 0)
      << "a set of another layout";
  EXPECT_EQ(StoredIds(), "1,2");

  Exec(L"drop table graphicsresult");
  // With no set there is nothing to insert, yet the delete alone fails without the table.
  EXPECT_EQ(CAccessProject_GraphicsResultTable().SaveResult_SimCom(0, 102, L"B", nullptr), 0);
}

}  // namespace
