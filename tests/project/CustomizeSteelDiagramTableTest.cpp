/*
 * Checks how the accessor for custom steel diagrams numbers, stores, reads and deletes rows in an
 * SQLite project database. Tests call the accessor and then often query the table with plain SQL,
 * so a result is judged by what was stored as well as by the return value. Constructing an
 * accessor on an open connection creates the table, so that has to come before rows or triggers
 * are added directly. Batch keeps files and parameter sets alive while InsertRows works on raw
 * pointers to them, and triggers make chosen inserts fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AccessProject_CustomizeSteelDiagramTable.h"
#include "ConnectManager.h"
#include "ProjectConnectTransaction.h"
#include "JTParmDataSet.h"
#include "ProjectFixture.h"
#include "SinkCapture.h"

namespace {

using Kind = CKtDataBase;
using Schema = CProject_CustomizeSteelDiagramTable;
using Access = CAccessProject_CustomizeSteelDiagramTable;
using Field = CProject_CustomizeSteelDiagramTable::CFieldInfo;
using testsupport::RawScalar;
using Bytes = std::vector<BYTE>;

// Logical ids of custom diagrams start one above this base: on an empty table the first row gets
// kBase + 1 together with the id Z0001.
constexpr int kBase = Field::iLogIdBase;

// Builds a parameter set with one row per name, in the order given, each with the value "1". The
// row number returned by InsertRow addresses the new row. The unique_ptr takes over the set that
// GetDataSet hands out.
std::unique_ptr<CKT_TranStringDataSet> Params(std::initializer_list<const wchar_t*> names) {
  std::unique_ptr<CKT_TranStringDataSet> set(CJTParmDataSet::GetDataSet());
  for (const wchar_t* name : names) {
    const int row = set->InsertRow(0);
    set->SetAsString(CJTParmDataSet::parmname, row, name);
    set->SetAsString(CJTParmDataSet::parmvalue, row, L"1");
  }
  return set;
}

// The write is skipped for an empty vector, whose data() may be null. After a write the file
// position stands at the end, so InsertRows has to store the whole content wherever the position
// is.
std::unique_ptr<CMemFile> File(const Bytes& bytes) {
  auto file = std::make_unique<CMemFile>();
  if (!bytes.empty()) file->Write(bytes.data(), static_cast<UINT>(bytes.size()));
  return file;
}

// The arguments of one InsertRows call; the caller keeps the files and sets.
struct Batch {
  // These two vectors own the objects; fileArg and setArg hold only raw pointers. Growth of a
  // vector moves the unique_ptrs but not the objects behind them, so pointers added earlier stay
  // valid.
  std::vector<std::unique_ptr<CMemFile>> files;
  std::vector<std::unique_ptr<NDataModelDataSet>> sets;
  CArray<CMemFile*> fileArg;
  CStringArray formulas;
  CArray<NDataModelDataSet*> setArg;

  // Appends to all three argument arrays at once, which keeps entry i of each about the same
  // diagram. A null params is allowed and becomes a null entry in setArg.
  void Add(const Bytes& drawing, const wchar_t* formula, std::unique_ptr<NDataModelDataSet> params) {
    files.push_back(File(drawing));
    fileArg.Add(files.back().get());
    formulas.Add(formula);
    sets.push_back(std::move(params));
    setArg.Add(sets.back().get());
  }
};

// The four column readers of one id, their outputs starting from sentinels.
struct ColumnReads {
  // Its address serves as a non-null start value for buffer, so a reader that sets the pointer to
  // null on a miss is noticed too.
  static BYTE sentinel;
  int formulaResult = -1, heightResult = -1, dataResult = -1, paramsResult = -1;
  CString formula = L"kept";
  int height = -3;
  void* buffer = &sentinel;
  long length = 9;
  CKT_TranStringDataSet* params = nullptr;

  // Runs all four readers at once. Nothing here frees a buffer or set they hand out, so use it for
  // ids that yield no data.
  ColumnReads(Access& access, const CString& id) {
    formulaResult = access.GetFormula(id, formula);
    heightResult = access.GetSteelHeight(id, height);
    dataResult = access.GetSteelData(id, buffer, length);
    paramsResult = access.GetFormulaParams(id, params);
  }
  void ExpectResults(int expected) const {
    EXPECT_EQ(formulaResult, expected);
    EXPECT_EQ(heightResult, expected);
    EXPECT_EQ(dataResult, expected);
    EXPECT_EQ(paramsResult, expected);
  }
  void ExpectOutputsUntouched() const {
    EXPECT_EQ(formula, L"kept");
    EXPECT_EQ(height, -3);
    EXPECT_EQ(buffer, &sentinel);
    EXPECT_EQ(length, 9);
    EXPECT_EQ(params, nullptr);
  }
};
BYTE ColumnReads::sentinel = 0;

class CustomizeSteelDiagramTable : public testsupport::ProjectFixture {
 protected:
  // Rows of (log_id, id) only.
  void StoreIds(const std::vector<std::pair<int, const wchar_t*>>& rows) {
    // Needed even though the variable is not used again: the rows below go in directly, without
    // the accessor's numbering, and need an existing table. Ids and logical ids can therefore be
    // paired freely, such as kBase + 40 with Z9999.
    Access create;  // creates the table
    Schema schema;
    schema.InitFieldStr();
    for (const auto& r : rows) {
      InsertRows(Kind::DB_Project, schema, {{CString(std::to_wstring(r.first)), r.second, L"", L"f", L"", L"5", L""}});
    }
  }
  // Reads by the project's path instead of going through Connection().
  std::string Scalar(const std::string& sql) { return RawScalar(ProjectPath(), sql); }
  std::string Count() { return Scalar("select count(*) from customizesteeldiagram"); }
  // Inserts of the one id fail.
  void RefuseId(const wchar_t* id) {
    // In SQLite, raise(abort) undoes only the failing statement and leaves earlier ones in the
    // same transaction in place. Rows inserted before the refused one vanish only if the
    // surrounding transaction is rolled back. The id is pasted into the SQL text, so it must not
    // contain a quote. Both helpers name their trigger "refuse", so a test can use one at a time.
    ASSERT_TRUE(Connection(Kind::DB_Project)
                    ->ExecuteSQL(CString(L"create trigger refuse before insert on customizesteeldiagram when new.id = '") +
                                 id + L"' begin select raise(abort, 'refused'); end"));
  }
  void RefuseInserts() {
    ASSERT_TRUE(Connection(Kind::DB_Project)
                    ->ExecuteSQL(L"create trigger refuse before insert on customizesteeldiagram "
                                 L"begin select raise(abort, 'refused'); end"));
  }
};

TEST_F(CustomizeSteelDiagramTable, StatementsAndLogicalIds) {
  EXPECT_TRUE(Access::GetSQL(0).empty());
  EXPECT_TRUE(Access::GetSQL(4).empty());
  EXPECT_EQ(Access::SQLInfo::m_strInsertRow(), Access::GetSQL(Access::SQLInfo::m_iInsertRow));
  EXPECT_EQ(Access::SQLInfo::m_strGetTableCtrl_SteelId(), Access::GetSQL(Access::SQLInfo::m_iGetTableCtrl_SteelId));
  EXPECT_EQ(Access::SQLInfo::m_strGetTableCtrl_LogId(), Access::GetSQL(Access::SQLInfo::m_iGetTableCtrl_LogId));
  // The base itself is not a custom id, the number after it is. A negative number does not count
  // by its magnitude: -kBase - 1 gives 0.
  const struct {
    int logId;
    int expected;
  } cases[] = {{kBase, 0}, {kBase + 1, 1}, {0, 0}, {-kBase - 1, 0}, {2 * kBase, 1}};
  for (const auto& c : cases) EXPECT_EQ(Schema::IsCustomizeId(c.logId), c.expected) << c.logId;
}

TEST_F(CustomizeSteelDiagramTable, TheAccessorCreatesTheTable) {
  // Proves that the table comes from the constructor below and not from the fixture.
  ASSERT_EQ(Connection(Kind::DB_Project)->IsTableExsit(L"customizesteeldiagram"), 0);
  Access access;
  EXPECT_NE(Connection(Kind::DB_Project)->IsTableExsit(L"customizesteeldiagram"), 0);
  std::unique_ptr<Schema> set(access.GetDataSet());
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->GetFieldCount(), 7);
  EXPECT_EQ(set->GetRowCount(), 0);
}

TEST_F(CustomizeSteelDiagramTable, InsertRowNumbersFromAnEmptyTable) {
  Access access;
  EXPECT_EQ(access.InsertRow(), L"Z0001");
  EXPECT_EQ(access.InsertRow(), L"Z0002");
  EXPECT_EQ(Scalar("select group_concat(log_id) from customizesteeldiagram"),
            std::to_string(kBase + 1) + "," + std::to_string(kBase + 2));
  // InsertRow fills in the two ids only; the other five columns stay null until a writer sets
  // them.
  EXPECT_EQ(Scalar("select count(*) from customizesteeldiagram where steeldata is null and formula is null "
                   "and formulaparms is null and height is null and msg is null"),
            "2");
}

TEST_F(CustomizeSteelDiagramTable, InsertRowFollowsTheGreatestNumberAlsoPastZ9999) {
  // As text "Z9999" sorts after "Z10000", and the row stored last is Z0003, so neither text order
  // nor row order finds the maximum. Compared as numbers, 10000 leads to Z10001, while the logical
  // id follows its own maximum, from kBase + 41 to kBase + 42.
  StoreIds({{kBase + 40, L"Z9999"}, {kBase + 41, L"Z10000"}, {kBase + 3, L"Z0003"}});
  Access access;
  EXPECT_EQ(access.InsertRow(), L"Z10001");
  CString id;
  EXPECT_EQ(access.GetSteelIdByLogId(kBase + 42, id), 1);
  EXPECT_EQ(id, L"Z10001");
}

// New ids that would not fit an int are refused, never wrapped round; a
// number behind the "Z" beyond the int range counts as it reads.
TEST_F(CustomizeSteelDiagramTable, NoNewIdsPastTheLargestInt) {
  // Either number can block the insert. With Z2147483645 stored, three more rows would need
  // 2147483648, one above the largest int, so the whole batch is refused although its first two
  // rows would fit.
  const struct {
    int logId;
    const wchar_t* id;
    int rows;
  } cases[] = {
      {kBase + 1, L"Z2147483647", 1},
      {kBase + 1, L"Z99999999999", 1},
      {2147483647, L"Z0001", 1},
      {kBase + 1, L"Z2147483645", 3},
      {2147483645, L"Z0001", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "log id " << c.logId << ", " << c.rows << " rows, case " << (&c - cases));
    StoreIds({{c.logId, c.id}});
    Access access;
    // Tried only where a single row is already too many. In the three-row cases one InsertRow
    // would succeed and change the maximum that the batch is meant to meet.
    if (c.rows == 1) {
      EXPECT_EQ(access.InsertRow(), L"");
    }
    Batch batch;
    for (int i = 0; i < c.rows; ++i) batch.Add({1}, L"f", Params({}));
    CStringArray ids;
    EXPECT_FALSE(access.InsertRows(batch.fileArg, batch.formulas, batch.setArg, ids));
    EXPECT_EQ(ids.GetSize(), 0);
    EXPECT_EQ(Count(), "1");
    // All cases share one table, so a row left behind would decide the numbering of the next case.
    ASSERT_TRUE(Connection(Kind::DB_Project)->ExecuteSQL(L"delete from customizesteeldiagram"));
  }
  // Two rows still fit below the largest int.
  StoreIds({{kBase + 1, L"Z2147483645"}});
  Batch batch;
  for (int i = 0; i < 2; ++i) batch.Add({1}, L"f", Params({}));
  CStringArray ids;
  ASSERT_TRUE(Access().InsertRows(batch.fileArg, batch.formulas, batch.setArg, ids));
  ASSERT_EQ(ids.GetSize(), 2);
  EXPECT_EQ(ids[1], L"Z2147483647");
}

TEST_F(CustomizeSteelDiagramTable, InsertThatStoresNothingFails) {
  Access access;
  RefuseInserts();
  EXPECT_EQ(access.InsertRow(), L"");

  Batch batch;
  batch.Add({1, 2}, L"a", Params({L"A"}));
  CStringArray ids;
  // A leftover entry shows that InsertRows empties the output array even when it fails.
  ids.Add(L"stale");
  EXPECT_FALSE(access.InsertRows(batch.fileArg, batch.formulas, batch.setArg, ids));
  EXPECT_EQ(ids.GetSize(), 0);
  EXPECT_EQ(batch.files[0]->GetLength(), 2u) << "the drawing stays with the caller";
  EXPECT_EQ(Count(), "0");
}

// The second of three inserts fails: none of the three rows is stored, the
// files keep their bytes, and the ids are handed out again.
TEST_F(CustomizeSteelDiagramTable, InsertRowsWhoseSecondInsertFailsStoresNoRow) {
  Access access;
  // The table is empty, so the batch would get Z0001 to Z0003 and the trigger hits its middle row,
  // after one insert has gone through.
  RefuseId(L"Z0002");
  Batch batch;
  for (BYTE i = 1; i <= 3; ++i) batch.Add({i, i}, L"f", Params({L"A"}));
  CStringArray ids;
  EXPECT_FALSE(access.InsertRows(batch.fileArg, batch.formulas, batch.setArg, ids));
  EXPECT_EQ(ids.GetSize(), 0);
  EXPECT_EQ(Count(), "0");
  for (const auto& file : batch.files) EXPECT_EQ(file->GetLength(), 2u) << "the drawing stays with the caller";

  ASSERT_TRUE(Connection(Kind::DB_Project)->ExecuteSQL(L"drop trigger refuse"));
  // The same batch is sent again, which is possible only because the failed call left the drawings
  // in their files.
  ASSERT_TRUE(access.InsertRows(batch.fileArg, batch.formulas, batch.setArg, ids));
  ASSERT_EQ(ids.GetSize(), 3);
  EXPECT_EQ(ids[0], L"Z0001");
  // The logical ids start over as well, not just the text ids.
  EXPECT_EQ(Scalar("select min(log_id) from customizesteeldiagram"), std::to_string(kBase + 1));
}

// Inside an outer scope the second diagram numbers from the first, still
// uncommitted; a refused insert fails the whole scope.
TEST_F(CustomizeSteelDiagramTable, InsertRowInsideAScope) {
  Access access;
  {
    CProjectConnectTransaction scope;
    EXPECT_EQ(access.InsertRow(), L"Z0001");
    EXPECT_EQ(access.InsertRow(), L"Z0002");
    EXPECT_TRUE(scope.End());
  }
  EXPECT_EQ(Count(), "2");
  // The next free number is 3, so the first insert in the second scope passes and the second one
  // meets the trigger.
  RefuseId(L"Z0004");
  {
    CProjectConnectTransaction scope;
    EXPECT_EQ(access.InsertRow(), L"Z0003");
    EXPECT_EQ(access.InsertRow(), L"");
    // The failed insert makes End report failure, although the scope's first insert had worked.
    EXPECT_FALSE(scope.End());
  }
  EXPECT_EQ(Count(), "2") << "Z0003 went with the scope";
}

TEST_F(CustomizeSteelDiagramTable, InsertRowsAfterStoredDiagrams) {
  const int last = kBase + 7;
  StoreIds({{last, L"Z0007"}});
  Access access;
  Batch batch;
  batch.Add({1, 2, 3}, L"L1+L2", Params({L"L1", L"L2"}));
  // An empty drawing, an empty formula and no parameters still make a row, which takes its number
  // like the others.
  batch.Add({}, L"", Params({}));
  batch.Add({0, 9}, L"H", Params({L"H"}));
  CStringArray ids;
  ASSERT_TRUE(access.InsertRows(batch.fileArg, batch.formulas, batch.setArg, ids));

  ASSERT_EQ(ids.GetSize(), 3);
  const wchar_t* expected[] = {L"Z0008", L"Z0009", L"Z0010"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ids[i], expected[i]);
    // Success empties the caller's files, whereas the failing calls in the other tests leave their
    // length as it was.
    EXPECT_EQ(batch.files[static_cast<std::size_t>(i)]->GetLength(), 0u) << "the file is left empty";
    CString id;
    access.GetSteelIdByLogId(last + 1 + i, id);
    EXPECT_EQ(id, expected[i]);
    int height = 0;
    access.GetSteelHeight(expected[i], height);
    // InsertRows gives its rows a height of 60; a row from InsertRow has a null height.
    EXPECT_EQ(height, 60);
  }
  EXPECT_EQ(Scalar("select hex(steeldata) from customizesteeldiagram where id = 'Z0008'"), "010203");
  EXPECT_EQ(Scalar("select hex(steeldata) from customizesteeldiagram where id = 'Z0010'"), "0009");
  CString formula;
  access.GetFormula(L"Z0008", formula);
  EXPECT_EQ(formula, L"L1+L2");
  // The names are joined with "|" in row order; the values, all "1", do not appear.
  EXPECT_EQ(access.GetFormulaParamsByLogId(last + 1), L"L1|L2");
  EXPECT_EQ(access.GetFormulaParamsByLogId(last + 2), L"");
}

TEST_F(CustomizeSteelDiagramTable, InsertRowsOnAnEmptyTable) {
  Access access;
  Batch batch;
  for (int i = 0; i < 3; ++i) batch.Add({static_cast<BYTE>(i)}, L"f", Params({L"A"}));
  CStringArray ids;
  ASSERT_TRUE(access.InsertRows(batch.fileArg, batch.formulas, batch.setArg, ids));
  ASSERT_EQ(ids.GetSize(), 3);
  EXPECT_EQ(ids[0], L"Z0001");
  EXPECT_EQ(ids[2], L"Z0003");
  EXPECT_EQ(Scalar("select min(log_id) || '-' || max(log_id) from customizesteeldiagram"),
            std::to_string(kBase + 1) + "-" + std::to_string(kBase + 3));
}

// The last row read is not the greatest: numbering from it would hand out
// ids that are already taken.
TEST_F(CustomizeSteelDiagramTable, InsertRowsNumbersFromTheTableMaximum) {
  // The greatest number is stored first and the smaller one last. Counting on from Z0003 would
  // give Z0004 here, and repeated inserts would run into Z0009.
  StoreIds({{kBase + 9, L"Z0009"}, {kBase + 3, L"Z0003"}});
  Access access;
  Batch batch;
  batch.Add({1}, L"f", Params({}));
  CStringArray ids;
  ASSERT_TRUE(access.InsertRows(batch.fileArg, batch.formulas, batch.setArg, ids));
  ASSERT_EQ(ids.GetSize(), 1);
  EXPECT_EQ(ids[0], L"Z0010");
  CString id;
  access.GetSteelIdByLogId(kBase + 10, id);
  EXPECT_EQ(id, L"Z0010");
}

TEST_F(CustomizeSteelDiagramTable, InsertRowsRefusesArraysOfDifferentLengths) {
  Access access;
  // In each of the first three cases a different array or pair of arrays is out of step; in the
  // last one files and formulas agree but there is no set at all.
  const struct {
    int files, formulas, sets;
  } cases[] = {{2, 1, 2}, {2, 2, 1}, {1, 2, 2}, {1, 1, 0}};
  for (const auto& c : cases) {
    Batch batch;
    for (int i = 0; i < 2; ++i) batch.Add({1}, L"f", Params({}));
    // Shrinking the argument arrays drops raw pointers only. The objects stay in batch.files and
    // batch.sets, so the drawing can still be examined after the call.
    batch.fileArg.SetSize(c.files);
    batch.formulas.SetSize(c.formulas);
    batch.setArg.SetSize(c.sets);
    CStringArray ids;
    EXPECT_FALSE(access.InsertRows(batch.fileArg, batch.formulas, batch.setArg, ids));
    EXPECT_EQ(ids.GetSize(), 0);
    // The lengths are compared before any file is emptied.
    EXPECT_EQ(batch.files[0]->GetLength(), 1u);
  }
  EXPECT_EQ(Count(), "0");
}

TEST_F(CustomizeSteelDiagramTable, InsertRowsStoresNoParametersForASetOfAnotherClass) {
  Access access;
  Batch batch;
  auto plain = std::make_unique<NDataModelDataSet>();
  // The set has a parmname column like a proper one, so only its class sets it apart.
  plain->AddField(L"parmname", FieldType_Text, 0);
  batch.Add({1}, L"a", std::move(plain));
  batch.Add({2}, L"b", Params({L"B"}));
  batch.Add({3}, L"c", nullptr);
  CStringArray ids;
  testsupport::SinkCapture capture;
  ASSERT_TRUE(access.InsertRows(batch.fileArg, batch.formulas, batch.setArg, ids));

  ASSERT_EQ(capture.messages.size(), 1u) << "one message for the set of another class, none for no set";
  EXPECT_EQ(capture.messages[0].text.rfind(L"CKT_StorageDataSet强制转换出错:", 0), 0u) << capture.messages[0].text;
  EXPECT_NE(capture.messages[0].text.find(L"AccessProject_CustomizeSteelDiagramTable.cpp("), std::wstring::npos);
  EXPECT_EQ(Count(), "3");
  // The length of null would be null, so "0" shows that an empty value was stored. The unusable
  // set costs the row its parameters but not its place in the batch.
  EXPECT_EQ(Scalar("select length(formulaparms) from customizesteeldiagram where id = 'Z0001'"), "0");
  EXPECT_EQ(access.GetFormulaParamsByLogId(kBase + 2), L"B");
  EXPECT_EQ(access.GetFormulaParamsByLogId(kBase + 3), L"");
}

TEST_F(CustomizeSteelDiagramTable, AnAttachedMemoryFileKeepsItsBuffer) {
  Access access;
  BYTE bytes[] = {4, 5, 6};
  // A CMemFile built on a caller's array does not own that memory. This array is on the stack, so
  // freeing it while taking the drawing out would be an error.
  CMemFile attached(bytes, sizeof bytes);
  CArray<CMemFile*> files;
  files.Add(&attached);
  CStringArray formulas;
  formulas.Add(L"f");
  std::unique_ptr<CKT_TranStringDataSet> params = Params({});
  CArray<NDataModelDataSet*> sets;
  sets.Add(params.get());
  CStringArray ids;
  ASSERT_TRUE(access.InsertRows(files, formulas, sets, ids));
  EXPECT_EQ(attached.GetLength(), 0u);
  EXPECT_EQ(bytes[2], 6) << "the caller's buffer is neither freed nor changed";
  EXPECT_EQ(Scalar("select hex(steeldata) from customizesteeldiagram"), "040506");
}

TEST_F(CustomizeSteelDiagramTable, ColumnWritersAndReaders) {
  Access access;
  const CString id = access.InsertRow();
  // Zero bytes at the start and in the middle show that the drawing is handled by its length and
  // not as a terminated string.
  const BYTE drawing[] = {0, 1, 0, 2};
  EXPECT_EQ(access.SetSteelData(id, const_cast<BYTE*>(drawing), 4), 1);
  EXPECT_EQ(access.SetFormula(id, L"a*2+'b'"), 1);
  EXPECT_EQ(access.SetSteelHeight(id, 75), 1);
  std::unique_ptr<CKT_TranStringDataSet> params = Params({L"a", L"b"});
  EXPECT_EQ(access.SetFormulaParams(id, params.get()), 1);

  void* buffer = nullptr;
  long length = 0;
  ASSERT_EQ(access.GetSteelData(id, buffer, length), 1);
  // The reader allocates the buffer and the caller releases it with delete[]; the parameter set
  // read below passes to the caller in the same way.
  std::unique_ptr<BYTE[]> owned(static_cast<BYTE*>(buffer));
  EXPECT_EQ(Bytes(owned.get(), owned.get() + length), Bytes(drawing, drawing + 4));
  CString formula;
  EXPECT_EQ(access.GetFormula(id, formula), 1);
  EXPECT_EQ(formula, L"a*2+'b'");
  int height = 0;
  EXPECT_EQ(access.GetSteelHeight(id, height), 1);
  EXPECT_EQ(height, 75);
  CKT_TranStringDataSet* read = nullptr;
  ASSERT_EQ(access.GetFormulaParams(id, read), 1);
  std::unique_ptr<CKT_TranStringDataSet> readOwned(read);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->GetRowCount(), 2);
  // Data set rows count from 1, so row 2 is the second parameter.
  EXPECT_EQ(read->GetAsString(CJTParmDataSet::parmname, 2), L"b");
  EXPECT_EQ(access.GetFormulaParamsByLogId(kBase + 1), L"a|b");
}

TEST_F(CustomizeSteelDiagramTable, ADiagramWithoutParametersGivesAnEmptySet) {
  Access access;
  const CString id = access.InsertRow();
  CKT_TranStringDataSet* read = nullptr;
  // An existing row with null parameters yields a set with two columns and no rows. For an id
  // without a row the pointer stays null instead, though the result is 1 in both cases.
  ASSERT_EQ(access.GetFormulaParams(id, read), 1);
  std::unique_ptr<CKT_TranStringDataSet> owned(read);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetFieldCount(), 2);
  EXPECT_EQ(read->GetRowCount(), 0);
  EXPECT_EQ(access.GetFormulaParamsByLogId(kBase + 1), L"");
}

TEST_F(CustomizeSteelDiagramTable, AnIdWithoutARow) {
  Access access;
  access.InsertRow();
  std::unique_ptr<Schema> set(access.GetDataSet(L"Z0099"));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->GetRowCount(), 0);
  // Setters return 0 when no row has the id, while the delete and the readers return 1 because
  // their statement ran. A caller learns of a missing row from a reader only by its untouched
  // outputs.
  EXPECT_EQ(access.SetFormula(L"Z0099", L"x"), 0);
  EXPECT_EQ(access.SetSteelHeight(L"Z0099", 1), 0);
  EXPECT_EQ(Count(), "1") << "a writer adds no row";
  EXPECT_EQ(access.DeleteSteelById(L"Z0099"), 1) << "the delete ran; no row had the id";
  EXPECT_EQ(Count(), "1");

  const ColumnReads reads(access, L"Z0099");
  reads.ExpectResults(1);
  reads.ExpectOutputsUntouched();
  CString id = L"kept";
  EXPECT_EQ(access.GetSteelIdByLogId(kBase + 50, id), 1);
  EXPECT_EQ(id, L"kept");
  EXPECT_EQ(access.GetFormulaParamsByLogId(kBase + 50), L"");
}

TEST_F(CustomizeSteelDiagramTable, AnIdHoldingAQuoteIsLikeAnyOther) {
  StoreIds({{kBase + 1, L"Z'01"}, {kBase + 2, L"Z0002"}});
  Access access;
  std::unique_ptr<Schema> set(access.GetDataSet(L"Z'01"));
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->GetRowCount(), 1);
  EXPECT_EQ(access.SetFormula(L"Z'01", L"q"), 1);
  CString formula;
  access.GetFormula(L"Z'01", formula);
  EXPECT_EQ(formula, L"q");
  // The whole text is compared as one id and matches no row, which gives the usual 1 of a reader
  // that found nothing.
  EXPECT_EQ(access.GetFormula(L"Z' or '1'='1", formula), 1);
  EXPECT_EQ(access.DeleteSteelById(L"Z'01"), 1);
  EXPECT_EQ(Scalar("select group_concat(id) from customizesteeldiagram"), "Z0002");
  EXPECT_EQ(Scalar("select formula from customizesteeldiagram"), "f") << "the other row is unchanged";
}

TEST_F(CustomizeSteelDiagramTable, WithoutConnection) {
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_Project));
  // Built while the database is closed, so its constructor cannot create the table. Connecting
  // again afterwards does not repair this accessor: the database calls below still fail.
  Access access;
  ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(Kind::DB_Project, ProjectPath()));
  EXPECT_EQ(Connection(Kind::DB_Project)->IsTableExsit(L"customizesteeldiagram"), 0) << "nothing created";

  EXPECT_EQ(access.GetDataSet(), nullptr);
  EXPECT_EQ(access.GetDataSet(L"Z0001"), nullptr);
  const ColumnReads reads(access, L"Z0001");
  // The result 0 separates a failed read from a missing row, which gives 1; the outputs stay as
  // they were in both cases.
  reads.ExpectResults(0);
  reads.ExpectOutputsUntouched();
  CString text;
  EXPECT_EQ(access.GetSteelIdByLogId(kBase + 1, text), 0);
  EXPECT_EQ(access.SetFormula(L"Z0001", L"x"), 0);
  EXPECT_EQ(access.DeleteSteelById(L"Z0001"), 0);
  EXPECT_EQ(access.GetFormulaParamsByLogId(kBase + 1), L"");
  EXPECT_EQ(access.InsertRow(), L"");
  Batch batch;
  CStringArray ids;
  EXPECT_FALSE(access.InsertRows(batch.fileArg, batch.formulas, batch.setArg, ids));
  std::unique_ptr<CKT_TranStringDataSet> empty(access.GetSteelParamDataSet());
  EXPECT_NE(empty, nullptr) << "the empty parameter set needs no database";
}

}  // namespace
