/*
 * Exercises the id-list helpers and the static data set operations: row search by key, copies of
 * rows or of the layout alone, row flags, parameter sets and the text dump. Most search cases take
 * the eight rows of FloorRows, sort them on the key fields they need and then search, so the
 * lookup always meets rows in order. Rows count from 1 and fields from 0 throughout. The sets that
 * the copying operations return belong to the caller, so the tests put them into a unique_ptr at
 * once.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "AccessSysData_ComParamsSetTable.h"
#include "KtSpecialDataSetOpr.h"
#include "ProjectFixture.h"

namespace {

using Opr = CKtSpecialDataSetOpr;

// The array stores UINT, so a negative id wraps on the way in: -1 is held as 4294967295.
CUIntArray Ids(std::initializer_list<int> values) {
  CUIntArray ids;
  for (int v : values) ids.Add(v);
  return ids;
}

// Each value is followed by a space, the last one too, which is why the expected texts read "4 5 6
// ". An empty array gives an empty text.
std::wstring Text(const CUIntArray& a) {
  std::wstring text;
  for (UINT v : a) text += std::to_wstring(v) + L" ";
  return text;
}

// The stored values are unsigned, so the list has to turn them back to signed ones: 4294967295
// must come out as -1. No comma follows the last value, and an empty array gives an empty text.
TEST(IdList, CommaListOfSignedValues) {
  const struct {
    CUIntArray ids;
    const wchar_t* text;
  } cases[] = {
      {Ids({}), L""},
      {Ids({3, 17, 102}), L"3,17,102"},
      {Ids({-1, 5, -1000}), L"-1,5,-1000"},
      {Ids({0}), L"0"},
  };
  for (const auto& c : cases) EXPECT_EQ(GetIDArrStr(c.ids), c.text);
}

TEST(IdList, Membership) {
  EXPECT_EQ(IsValueInArr(3, Ids({})), 0);
  EXPECT_EQ(IsValueInArr(3, Ids({1, 2, 3})), 1);
  EXPECT_EQ(IsValueInArr(4, Ids({1, 2, 3})), 0);
  // The value looked for and the stored -1 wrap to the same unsigned number, so they match.
  EXPECT_EQ(IsValueInArr(static_cast<UINT>(-1), Ids({5, -1})), 1);
}

// floorid 1 1 1 2 2 2 3 3, names per row, a double column; sorted on floorid.
std::unique_ptr<NDbDataSet> FloorRows() {
  auto set = std::make_unique<NDbDataSet>();
  set->AddField(L"floorid", FieldType_Integer, 0);
  set->AddField(L"name", FieldType_Text, 0);
  set->AddField(L"code", FieldType_FixedText, 10);
  set->AddField(L"ratio", FieldType_Double, 0);
  const int floors[] = {1, 1, 1, 2, 2, 2, 3, 3};
  const wchar_t* names[] = {L"a", L"b", L"c", L"a", L"b", L"b", L"c", L"d"};
  for (int i = 0; i < 8; ++i) {
    // InsertRow(0) appends and returns the number of the new row, which counts from 1 while i
    // counts from 0.
    const int row = set->InsertRow(0);
    set->SetAsInteger(0, row, floors[i]);
    set->SetAsString(1, row, names[i]);
    set->SetAsString(2, row, names[i]);
    // Only the fifth row (floor 2, name b) gets 7.0, so a search on ratio has exactly one row to
    // find.
    set->SetAsDouble(3, row, i == 4 ? 7.0 : 0.5);
  }
  // Equal floors end up next to each other: floor 1 in rows 1 to 3, floor 2 in rows 4 to 6, floor
  // 3 in rows 7 and 8. The expected row numbers below rest on this.
  set->AddSortField(L"floorid", 1);
  set->Sort();
  return set;
}

TEST(DataSetRows, OneKeyGivesTheWholeRunOfEqualRows) {
  auto set = FloorRows();
  // The leftover 99 shows that a search replaces what the array held instead of appending to it.
  CUIntArray rows = Ids({99});
  EXPECT_EQ(Opr::GetDataSetRowArray(set.get(), L"2", L"floorid", rows), 1);
  EXPECT_EQ(Text(rows), L"4 5 6 ");
  EXPECT_EQ(Opr::GetDataSetRowArray(set.get(), L"3", L"floorid", rows), 1);
  EXPECT_EQ(Text(rows), L"7 8 ");
}

TEST(DataSetRows, MissingValueOrFieldFindsNothing) {
  auto set = FloorRows();
  CUIntArray rows = Ids({99});
  // A search without a hit still empties the array: the 99 is gone afterwards.
  EXPECT_EQ(Opr::GetDataSetRowArray(set.get(), L"9", L"floorid", rows), 0);
  EXPECT_TRUE(rows.IsEmpty());
  // An unknown field and a null set count as nothing found and return the same 0 as a missing
  // value.
  EXPECT_EQ(Opr::GetDataSetRowArray(set.get(), L"2", L"nosuchfield", rows), 0);
  EXPECT_EQ(Opr::GetDataSetRowArray(nullptr, L"2", L"floorid", rows), 0);
}

TEST(DataSetRows, TextFieldsOfBothKindsAndTheTextComparison) {
  // One field is plain text and the other a fixed text of size 10; a key shorter than the fixed
  // size must still match.
  for (const wchar_t* field : {L"name", L"code"}) {
    auto set = FloorRows();
    // The old sort on floorid has to go first, or the rows would stay ordered by floor and the
    // three b rows would be apart. Sorted on the text they become rows 3 to 5.
    set->ResetSortField();
    set->AddSortField(field, 1);
    set->Sort();
    CUIntArray rows;
    EXPECT_EQ(Opr::GetDataSetRowArray(set.get(), L"b", field, rows), 1) << CString(field).ToUtf8();
    ASSERT_EQ(rows.GetSize(), 3);
    for (UINT row : rows) EXPECT_EQ(set->GetAsString(field, static_cast<int>(row)), L"b");
  }
  // The search finds 7.0 for "7.0", but the row reads "7": the texts differ.
  auto set = FloorRows();
  set->ResetSortField();
  set->AddSortField(L"ratio", 1);
  set->Sort();
  CUIntArray rows;
  EXPECT_EQ(Opr::GetDataSetRowArray(set.get(), L"7", L"ratio", rows), 1);
  EXPECT_EQ(rows.GetSize(), 1);
  // The hit of the call before must not survive this failing one.
  EXPECT_EQ(Opr::GetDataSetRowArray(set.get(), L"7.0", L"ratio", rows), 0);
  EXPECT_TRUE(rows.IsEmpty());
}

TEST(DataSetRows, SeveralKeys) {
  auto set = FloorRows();
  set->ResetSortField();
  set->AddSortField(L"floorid", 1);
  set->AddSortField(L"name", 1);
  // Within floor 2 the names are now a, b, b in rows 4 to 6, so the key pair (2, b) covers rows 5
  // and 6 only.
  set->Sort();
  CStringArray fields;
  fields.Add(L"floorid");
  fields.Add(L"name");
  CStringArray values;
  values.Add(L"2");
  values.Add(L"b");
  CUIntArray rows;
  EXPECT_EQ(Opr::GetDataSetRowArray(set.get(), fields, values, rows), 1);
  EXPECT_EQ(Text(rows), L"5 6 ");
  // The name d exists, but on floor 3: both values have to match in the same row.
  values.SetAt(1, L"d");
  EXPECT_EQ(Opr::GetDataSetRowArray(set.get(), fields, values, rows), 0);
  // One value is left for two fields, and the call returns 0 instead of searching on floorid
  // alone.
  values.RemoveAt(1);
  EXPECT_EQ(Opr::GetDataSetRowArray(set.get(), fields, values, rows), 0) << "fewer values than fields";
}

// The keys go to the fields they are given with, whatever order the set's
// sort fields list them in, and a set in order without sort fields (filled
// by an ordered select) is searched too.
TEST(DataSetRows, SeveralKeysMatchTheirOwnFields) {
  CStringArray fields;
  fields.Add(L"floorid");
  fields.Add(L"name");
  CStringArray values;
  values.Add(L"2");
  values.Add(L"b");
  const struct {
    const char* order;
    std::vector<const wchar_t*> sortFields;
    int ascending;
  } cases[] = {
      {"sorted on the same fields the other way round", {L"name", L"floorid"}, 1},
      {"sorted descending on the same fields the other way round", {L"name", L"floorid"}, 0},
      {"sorted on the first field only", {L"floorid"}, 1},
      {"no sort fields", {}, 1},
  };
  // Each case builds its own rows, so no sort order carries over from the case before.
  for (const auto& c : cases) {
    auto set = FloorRows();
    set->ResetSortField();
    for (const wchar_t* field : c.sortFields) set->AddSortField(field, c.ascending);
    // Without sort fields there is no key to sort on, but FloorRows inserts its rows already in
    // order of floor and then name, so the set is still in order for the search.
    set->Sort();
    CUIntArray rows;
    ASSERT_EQ(Opr::GetDataSetRowArray(set.get(), fields, values, rows), 1) << c.order;
    ASSERT_EQ(rows.GetSize(), 2) << c.order;
    // Row numbers depend on the order: (2, b) stands in rows 4 and 5 when name sorts first, but in
    // rows 5 and 6 when floorid does. The contents are checked instead.
    for (UINT row : rows) {
      EXPECT_EQ(set->GetAsInteger(L"floorid", static_cast<int>(row)), 2) << c.order;
      EXPECT_EQ(set->GetAsString(L"name", static_cast<int>(row)), L"b") << c.order;
    }
    values.SetAt(1, L"d");
    EXPECT_EQ(Opr::GetDataSetRowArray(set.get(), fields, values, rows), 0) << c.order;
    EXPECT_TRUE(rows.IsEmpty()) << c.order;
    // The values are shared by all cases, so the next one needs the b back.
    values.SetAt(1, L"b");
  }
}

TEST(DataSetCopies, RowsCopyKeepsFieldsAndRowsButNotKeysOrTable) {
  auto set = FloorRows();
  // The key flag and the table name are set only so that their absence from the copy can be seen.
  set->SetFieldPK(0, 1);
  set->SetTableName(L"floors");
  std::unique_ptr<CKT_StorageDataSet> copy(Opr::RowsCopy(set.get()));
  ASSERT_NE(copy, nullptr);
  // The source is an NDbDataSet and no CKT_StorageDataSet, so it has no storage version to pass on
  // and the copy gets 1.
  EXPECT_EQ(copy->GetVersionID(), 1);
  ASSERT_EQ(copy->GetFieldCount(), 4);
  EXPECT_EQ(copy->GetFieldDataType(2), FieldType_FixedText);
  EXPECT_EQ(copy->GetFieldDeclaredSize(2), 10);
  EXPECT_EQ(copy->GetFieldSize(2), set->GetFieldSize(2));
  EXPECT_FALSE(copy->IsPK(0));
  EXPECT_TRUE(copy->GetTableName().IsEmpty());
  ASSERT_EQ(copy->GetRowCount(), 8);
  for (int row = 1; row <= 8; ++row)
    for (int field = 0; field < 4; ++field)
      EXPECT_EQ(copy->GetAsString(field, row), set->GetAsString(field, row));
  set->SetAsString(1, 1, L"changed");
  EXPECT_EQ(copy->GetAsString(1, 1), L"a") << "the copy does not refer to the source";

  // A null source gives a null result, so there is nothing to own or free.
  EXPECT_EQ(Opr::RowsCopy(nullptr), nullptr);
}

// A positive version is carried over as it is; zero and negative ones become 1, so a copy never
// has a version below 1 in these cases.
TEST(DataSetCopies, RowsCopyVersionOfAStorageSource) {
  const struct {
    int source;
    int copy;
  } cases[] = {{5, 5}, {1, 1}, {0, 1}, {-3, 1}};
  for (const auto& c : cases) {
    CKT_StorageDataSet source;
    source.AddField(L"id", FieldType_Integer, 0);
    source.SetVersionID(c.source);
    std::unique_ptr<CKT_StorageDataSet> copy(Opr::RowsCopy(&source));
    EXPECT_EQ(copy->GetVersionID(), c.copy) << c.source;
  }
}

TEST(DataSetCopies, EmptyLayoutWithKeysBlobsAndTable) {
  NDbDataSet set;
  set.AddField(L"id", FieldType_Integer, 6);
  set.AddField(L"code", FieldType_FixedText, 32);
  set.AddField(L"data", FieldType_Text, 0);
  set.SetUpdateAsBlobFiled(L"data", 1);
  set.SetFieldPK(0, 1);
  set.SetTableName(L"things");
  // This row must not reach the layout, which takes fields, keys, blob marks and the table name
  // but no rows. RowsCopy does the reverse with rows, keys and table name.
  set.InsertRow(0);
  std::unique_ptr<NDbDataSet> layout(Opr::GetNDbDataSet(&set));
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->GetRowCount(), 0);
  EXPECT_EQ(layout->GetTableName(), L"things");
  ASSERT_EQ(layout->GetFieldCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(layout->GetFieldName(i), set.GetFieldName(i));
    EXPECT_EQ(layout->GetFieldDataType(i), set.GetFieldDataType(i));
    EXPECT_EQ(layout->GetFieldSize(i), set.GetFieldSize(i));
    EXPECT_EQ(layout->IsPK(i), set.IsPK(i));
    EXPECT_EQ(layout->IsUpdateAsBlobFiled(i), set.IsUpdateAsBlobFiled(i));
  }
  EXPECT_EQ(Opr::GetNDbDataSet(nullptr), nullptr);
}

TEST(DataSetCopies, LayoutFromFieldLists) {
  CStringArray names;
  names.Add(L"id");
  names.Add(L"name");
  CArray<FieldType> types;
  types.Add(FieldType_Integer);
  types.Add(FieldType_FixedText);
  // The three arrays are read in parallel: entry 1 of each together describes the field "name" as
  // a fixed text of size 50.
  CUIntArray sizes;
  sizes.Add(0);
  sizes.Add(50);
  std::unique_ptr<NDbDataSet> typed(Opr::GetDataSet(names, types, sizes));
  ASSERT_NE(typed, nullptr);
  ASSERT_EQ(typed->GetFieldCount(), 2);
  EXPECT_EQ(typed->GetFieldDataType(1), FieldType_FixedText);
  EXPECT_EQ(typed->GetFieldDeclaredSize(1), 50);

  // With names alone each field becomes a text field of size 0.
  std::unique_ptr<NDbDataSet> texts(Opr::GetDataSet(names));
  ASSERT_EQ(texts->GetFieldCount(), 2);
  EXPECT_EQ(texts->GetFieldDataType(0), FieldType_Text);
  EXPECT_EQ(texts->GetFieldSize(0), 0);

  // Now one size is left for two names. The call returns null, not a set with the one complete
  // field.
  sizes.RemoveAt(1);
  EXPECT_EQ(Opr::GetDataSet(names, types, sizes), nullptr) << "short arrays are refused, not read past";
}

TEST(DataSetCopies, CopyDataSetFieldAppendsLayoutOnly) {
  CKT_StorageDataSet source;
  source.AddField(L"id", FieldType_Integer, 0);
  source.AddField(L"code", FieldType_FixedText, 15);
  source.SetFieldPK(0, 1);
  source.SetUpdateAsBlobFiled(1, 1);
  source.SetVersionID(3);
  source.SetTableName(L"src");
  source.InsertRow(0);
  CKT_StorageDataSet target;
  // The target starts with a field and a row of its own, so the copied fields are appended behind
  // it and move up by one: field 0 of the source becomes field 1 here, field 1 becomes field 2.
  target.AddField(L"own", FieldType_Text, 0);
  target.InsertRow(0);

  EXPECT_EQ(Opr::CopyDataSetField(&source, &target), 1);
  // Version and table name are overwritten with those of the source, while the target's own field
  // stays.
  EXPECT_EQ(target.GetVersionID(), 3);
  EXPECT_EQ(target.GetTableName(), L"src");
  ASSERT_EQ(target.GetFieldCount(), 3);
  EXPECT_EQ(target.GetFieldName(0), L"own");
  EXPECT_EQ(target.GetFieldName(1), L"id");
  EXPECT_TRUE(target.IsPK(1));
  EXPECT_EQ(target.GetFieldDeclaredSize(2), 15);
  // The key flag comes along but the blob mark does not, unlike in GetNDbDataSet, which keeps
  // both.
  EXPECT_FALSE(target.IsUpdateAsBlobFiled(2));
  // This is the target's own row; the row of the source is not copied.
  EXPECT_EQ(target.GetRowCount(), 1);
  EXPECT_EQ(Opr::CopyDataSetField(nullptr, &target), 0);
  EXPECT_EQ(Opr::CopyDataSetField(&source, nullptr), 0);
}

TEST(DataSetFlags, SetModifyAndFieldNames) {
  auto set = FloorRows();
  // Clearing the flag first and setting it afterwards shows that the call works in both directions
  // and on every row.
  Opr::SetModify(set.get(), 0);
  for (int row = 1; row <= set->GetRowCount(); ++row) EXPECT_EQ(set->GetRowModified(row), 0) << row;
  Opr::SetModify(set.get(), 1);
  for (int row = 1; row <= set->GetRowCount(); ++row) EXPECT_EQ(set->GetRowModified(row), 1) << row;

  CStringArray names;
  names.Add(L"kept");
  // The names are appended: "kept" stays in front of the four field names, whereas the row search
  // empties its array.
  Opr::GetFieldArray(set.get(), names);
  ASSERT_EQ(names.GetSize(), 5);
  EXPECT_EQ(names[0], L"kept");
  EXPECT_EQ(names[4], L"ratio");
}

using Parm = CSysComParamsSetTable::CFieldInfo;

// A parameter set with rows of (parmid, parmtype, parmname, parmvalue, invalidmsg).
std::unique_ptr<CSysComParamsSetTable> ParmSet(
    std::initializer_list<std::tuple<int, int, const wchar_t*, const wchar_t*, const wchar_t*>> rows) {
  auto set = std::make_unique<CSysComParamsSetTable>();
  // InitFieldStr has to run before the first row is written: no field is added here, and the Parm
  // indexes below address the columns it sets up.
  set->InitFieldStr();
  for (const auto& [id, type, name, value, message] : rows) {
    const int row = set->InsertRow(0);
    set->SetAsInteger(Parm::ParmID_Index, row, id);
    set->SetAsInteger(Parm::parmtype_Index, row, type);
    set->SetAsString(Parm::parmname_Index, row, name);
    set->SetAsString(Parm::parmvalue_Index, row, value);
    set->SetAsString(Parm::InvalidMsg_Index, row, message);
    set->SetAsString(Parm::comtype_Index, row, L"301");
  }
  return set;
}

TEST(ParameterSets, ValueOfTheFirstRowWithTypeAndName) {
  auto set = ParmSet({{1, 1, L"A", L"x", L""}, {2, 2, L"A", L"y", L""}, {3, 2, L"A", L"z", L""}});
  CString value = L"untouched";
  // Row 1 has the right name but type 1. Rows 2 and 3 both match, and the earlier one decides,
  // giving y and not z.
  EXPECT_EQ(Opr::GetComParmSet_ParmValue(set.get(), 2, L"A", value), 1);
  EXPECT_EQ(value, L"y");
  value = L"untouched";
  EXPECT_EQ(Opr::GetComParmSet_ParmValue(set.get(), 2, L"a", value), 0) << "names compare exactly";
  EXPECT_EQ(Opr::GetComParmSet_ParmValue(set.get(), 4, L"A", value), 0);
  EXPECT_EQ(Opr::GetComParmSet_ParmValue(nullptr, 2, L"A", value), 0);
  // None of the three failing calls wrote to the output, so a caller can preset a default value.
  EXPECT_EQ(value, L"untouched");
  auto other = FloorRows();
  EXPECT_EQ(Opr::GetComParmSet_ParmValue(other.get(), 1, L"a", value), 0) << "not a parameter set";
}

TEST(ParameterSets, CopyValuesByParmIdOrder) {
  // The ids come as 3, 1, 2 here and as 2, 3, 1 in the target. Copying row by row without sorting
  // would give parameter 2 the value of parameter 3.
  auto source = ParmSet({{3, 1, L"C", L"c2", L"m3"}, {1, 1, L"A", L"a2", L""}, {2, 1, L"B", L"b2", L"m2"}});
  auto target = ParmSet({{2, 4, L"B", L"b1", L""}, {3, 4, L"C", L"c1", L""}, {1, 4, L"A", L"a1", L"old"}});
  EXPECT_EQ(Opr::CopyComParmsDataSet(source.get(), target.get()), 1);
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(target->GetAsInteger(Parm::ParmID_Index, row), row) << "sorted on parmid";
    // Comparing by equal row number works only because the call leaves the source sorted on parmid
    // as well.
    EXPECT_EQ(target->GetAsString(Parm::parmvalue_Index, row), source->GetAsString(Parm::parmvalue_Index, row));
    // An empty message is copied too: for parameter 1 it replaces "old".
    EXPECT_EQ(target->GetAsString(Parm::InvalidMsg_Index, row), source->GetAsString(Parm::InvalidMsg_Index, row));
    EXPECT_EQ(target->GetAsInteger(Parm::parmtype_Index, row), 4) << "other columns stay";
  }
  // The loop compares the two sets only with each other and would also pass if the values had gone
  // the wrong way; this literal rules that out.
  EXPECT_EQ(target->GetAsString(Parm::parmvalue_Index, 1), L"a2");
}

TEST(ParameterSets, CopyRefusesSetsOfDifferentSizes) {
  auto source = ParmSet({{1, 1, L"A", L"new", L""}, {2, 1, L"B", L"new", L""}});
  auto target = ParmSet({{1, 1, L"A", L"old", L""}});
  // Two rows against one: nothing is copied, not even for parameter 1, which both sets have.
  EXPECT_EQ(Opr::CopyComParmsDataSet(source.get(), target.get()), 0);
  EXPECT_EQ(target->GetAsString(Parm::parmvalue_Index, 1), L"old");
  EXPECT_EQ(Opr::CopyComParmsDataSet(nullptr, target.get()), 0);
  EXPECT_EQ(Opr::CopyComParmsDataSet(source.get(), nullptr), 0);
}

std::string FileBytes(const CString& path) {
  // Binary mode keeps every byte as written, with no line end translation. A file that can't be
  // opened reads as an empty string.
  std::ifstream in(path.ToUtf8(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Utf16le(const std::wstring& text) {
  std::string bytes;
  // Going through UTF-16 units makes the result independent of the width of wchar_t. The low byte
  // comes first and there is no byte order mark: U+540D becomes 0D 54.
  for (char16_t unit : CString(text).ToUtf16()) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

std::wstring Cell(const std::wstring& text) {
  // A cell is a tab and the text right-aligned in 50 characters: "id" gets 48 spaces in front. The
  // size test keeps the unsigned subtraction from wrapping for longer texts, which are kept whole.
  return L"\t" + std::wstring(text.size() < 50 ? 50 - text.size() : 0, L' ') + text;
}

TEST(DataSetDump, FieldNamesThenRowsAsUtf16Text) {
  testsupport::TempFolder folder;
  const CString path = folder.File(L"dump.txt");
  {
    // The stream is a temporary, so the file is written and closed before the dump opens it. The
    // dump is only 436 bytes long, so any of the old 4000 bytes left behind would show in the
    // comparison.
    std::ofstream(path.ToUtf8(), std::ios::binary) << std::string(4000, 'x');  // truncated by the dump
  }
  NDbDataSet set;
  set.AddField(L"id", FieldType_Integer, 0);
  set.AddField(L"名称", FieldType_Text, 0);
  const int row = set.InsertRow(0);
  set.SetAsInteger(0, row, 12);
  // With 60 characters the text is wider than the 50 of a cell, and it must be neither padded nor
  // cut.
  const std::wstring longName(60, L'长');
  set.SetAsString(1, row, longName);

  CKtSpecialDataSetOpr::ExportDataSetToTxt(path, &set);
  const std::wstring expected =
      Cell(L"id") + Cell(L"名称") + L"\r\n" + Cell(L"12") + Cell(longName) + L"\r\n";
  EXPECT_EQ(FileBytes(path), Utf16le(expected));
}

TEST(DataSetDump, FolderThatDoesNotExistWritesNothing) {
  testsupport::TempFolder folder;
  const CString path = folder.File(L"missing/dump.txt");
  NDbDataSet set;
  set.AddField(L"id", FieldType_Integer, 0);
  // The missing folder is not created, so there is no file to open afterwards.
  CKtSpecialDataSetOpr::ExportDataSetToTxt(path, &set);
  EXPECT_FALSE(std::ifstream(path.ToUtf8()).good());
}

}  // namespace
