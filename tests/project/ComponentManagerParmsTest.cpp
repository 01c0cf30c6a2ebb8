// The component manager's parameter sets: built from the type defaults and
// the stored values, edited through views, saved and dropped.
#include <gtest/gtest.h>

#include <memory>

#include "AccessSysData_ComParamsSetTable.h"
#include "CKT_SharebufferDataSet.h"
#include "ComponentProject.h"
#include "ConnectManager.h"
#include "ProjectConnectTransaction.h"
#include "SinkCapture.h"
#include "VQComponentManager.h"

namespace {

using testsupport::StoredValue;
using Parm = CSysComParamsSetTable::CFieldInfo;

// Fetched on each use because several tests release the manager; the next call then gives a new
// one, and a kept reference would be stale.
CVQComponentManager& Manager() { return *CVQComponentManager::Instance(); }

// The value of the first row of the name (and type, unless -1000).
CString ValueOf(const NDataModelDataSet& set, const wchar_t* name, int parmType = -1000) {
  for (int row = 1; row <= set.GetRowCount(); ++row) {
    if (parmType != -1000 && set.GetAsInteger(Parm::parmtype_Index, row) != parmType) continue;
    if (set.GetAsString(Parm::parmname_Index, row) == name) return set.GetAsString(Parm::parmvalue_Index, row);
  }
  return L"<none>";
}

// Gives the first matching row, counted from 1, or 0 when there is none. For h, which has two
// rows, this is the one of parameter type 2.
int RowOf(const NDataModelDataSet& set, const wchar_t* name) {
  for (int row = 1; row <= set.GetRowCount(); ++row)
    if (set.GetAsString(Parm::parmname_Index, row) == name) return row;
  return 0;
}

// The caller owns the view. A failed call is recorded but does not stop the test, so the pointer
// may then be null.
std::unique_ptr<NDataModelDataSet> ViewOf(int comId) {
  NDataModelDataSet* raw = nullptr;
  EXPECT_EQ(Manager().GetComParmDataSet(comId, raw), 1);
  return std::unique_ptr<NDataModelDataSet>(raw);
}

class ComponentParms : public testsupport::ComponentProject {
 protected:
  void SetUp() override {
    ComponentProject::SetUp();
    // A view of type 301 lists the two global rows and then its five own in this order: TQD, bhc,
    // b, h, gj, h, gj. Tests that use fixed row numbers rely on it, for example 5 for gj with
    // sub-type 0 and 7 for sub-type 1. The row of type 201 does not show up there.
    Globals({{1, L"TQD", L"C20"}, {2, L"bhc", L"25"}});
    TypeRows({{10, 301, L"b", L"400"},
              {11, 301, L"h", L"500", 2, 0},
              {12, 301, L"gj", L"A8@200", 3, 0},
              {13, 301, L"h", L"600", 3, 0},  // the same name and sub-type, another parameter type
              {14, 301, L"gj", L"A10@100", 3, 1},
              {20, 201, L"d", L"300"}});
  }
};

TEST_F(ComponentParms, StoredValuesAreLaidOverTheTypeDefaults) {
  // The stored values give sub-type, name, value and message. The name gone has no default row to
  // land on, so it does not appear in the view.
  Component(102, L"KZ1", 1, 301,
            {{0, L"b", L"450", L"wide"}, {0, L"h", L"700"}, {1, L"gj", L"A12@150"}, {0, L"gone", L"1"}});
  const auto view = ViewOf(102);
  ASSERT_EQ(view->GetRowCount(), 7) << "the global rows, then the type's own";
  EXPECT_EQ(view->GetAsString(Parm::parmname_Index, 1), L"TQD");
  EXPECT_EQ(ValueOf(*view, L"b"), L"450");
  EXPECT_EQ(view->GetAsString(Parm::InvalidMsg_Index, RowOf(*view, L"b")), L"wide");
  // Both rows of the pair take the stored value, whatever their type.
  EXPECT_EQ(ValueOf(*view, L"h", 2), L"700");
  EXPECT_EQ(ValueOf(*view, L"h", 3), L"700");
  // The pair is name and sub-type: sub-type 0 of "gj" keeps its default.
  EXPECT_EQ(view->GetAsString(Parm::parmvalue_Index, 5), L"A8@200");
  EXPECT_EQ(view->GetAsString(Parm::parmvalue_Index, 7), L"A12@150");
  EXPECT_EQ(ValueOf(*view, L"TQD"), L"C20") << "a default the blob does not mention";
  EXPECT_EQ(ValueOf(*view, L"gone"), L"<none>");
  EXPECT_EQ(Manager().GetComponentInfo(102)->CheckNeedSave(), 0) << "loading marks nothing";

  // Another component of the type is unaffected: the views share the defaults.
  Component(103, L"KZ2", 1, 301, {{0, L"b", L"380"}});
  // Component 102 has 700 for h; seeing 500 here shows that its value was not written into the
  // shared defaults.
  EXPECT_EQ(ValueOf(*ViewOf(103), L"h", 2), L"500");
}

TEST_F(ComponentParms, EditedSavedAndReadBackInANewManager) {
  Component(102, L"KZ1", 1, 301, {{0, L"b", L"450"}, {0, L"gone", L"1"}});
  auto view = ViewOf(102);
  // An edit changes the view. The component's record takes it with SetComParmDataSet, which marks
  // the record, and the database gets it with SaveProject, which clears the mark. Skipping a step
  // loses the edit without an error.
  view->SetAsString(Parm::parmvalue_Index, RowOf(*view, L"b"), L"520");
  view->SetAsString(Parm::InvalidMsg_Index, RowOf(*view, L"TQD"), L"checked");
  EXPECT_EQ(Manager().SetComParmDataSet(102, view.get()), 1);
  EXPECT_EQ(Manager().GetComponentInfo(102)->CheckNeedSave(), 1);
  EXPECT_EQ(Manager().SaveProject(), 1);
  EXPECT_EQ(Manager().GetComponentInfo(102)->CheckNeedSave(), 0);

  // Every row is written, the global ones too; unknown stored rows are gone.
  const std::vector<StoredValue> expected = {{0, L"TQD", L"C20", L"checked"}, {0, L"bhc", L"25"},
                                             {0, L"b", L"520"},               {0, L"h", L"500"},
                                             {0, L"gj", L"A8@200"},           {0, L"h", L"600"},
                                             {1, L"gj", L"A10@100"}};
  // Two values were stored before and seven are now, because a save writes the component's full
  // set, defaults included.
  EXPECT_EQ(Stored(102), expected);

  // A new manager has no records, so the value checked next must come from the database.
  CVQComponentManager::Release();
  EXPECT_EQ(ValueOf(*ViewOf(102), L"b"), L"520");
}

TEST_F(ComponentParms, AComponentWithoutStoredValuesTakesItsFloorSettings) {
  Floor(1, L"1", 3000, 0);
  // Type 301 is of member category 300.
  FloorSettings(1, 1, 300, {{L"tqd", L"C35"}, {L"bhc", L"30"}});
  Component(102, L"KZ1", 1, 301, {});
  Component(103, L"KZ2", 1, 301, {}, false);  // comparms NULL: no bytes
  Component(104, L"KZ3", 1, 301, {{0, L"b", L"450"}});
  // An empty stored set and a NULL column are treated alike: both count as having no stored
  // values.
  for (int id : {102, 103}) {
    const auto view = ViewOf(id);
    EXPECT_EQ(ValueOf(*view, L"TQD"), L"4") << id << ": the grade code of C35";
    EXPECT_EQ(ValueOf(*view, L"bhc"), L"30") << id;
    EXPECT_EQ(ValueOf(*view, L"b"), L"400") << id << ": only global rows take floor settings";
  }
  // One stored value is enough to switch the floor settings off, even for TQD, which that
  // component did not store.
  EXPECT_EQ(ValueOf(*ViewOf(104), L"TQD"), L"C20") << "stored values, no floor defaults";
}

TEST_F(ComponentParms, BytesThatAreNoPackedSetGiveTheFloorSettings) {
  Floor(1, L"1", 3000, 0);
  FloorSettings(1, 1, 300, {{L"tqd", L"C30"}});
  Component(102, L"KZ1", 1, 301, {});
  // Five bytes that cannot be unpacked count as no stored values, so the floor's C30 applies and
  // gives the code 3. Loading does not fail.
  StoreBlob(102, {1, 2, 3, 4, 5});
  EXPECT_EQ(ValueOf(*ViewOf(102), L"TQD"), L"3");
}

TEST_F(ComponentParms, NoSetWithoutCachedRowsOrRow) {
  Component(102, L"L1", 1, 999, {{0, L"b", L"1"}});  // a type the defaults do not hold
  NDataModelDataSet* view = nullptr;
  // The component exists, but its type has no default rows to build a set from, so the output
  // pointer stays null.
  EXPECT_EQ(Manager().GetComParmDataSet(102, view), 0);
  EXPECT_EQ(view, nullptr);
  EXPECT_EQ(Manager().GetComParmDataSet(555, view), 0);
  CVQComponentManager::CComponentInfo* info = Manager().GetComponentInfo(102);
  // The record itself is available even when its parameter set cannot be built, so users of
  // GetComParmSet have to expect null.
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(Manager().Try_InitComParmSetCache(102, info), 0);
  EXPECT_EQ(info->GetComParmSet(), nullptr);
}

TEST_F(ComponentParms, TakingBackAViewOfTheSameComponentTakesItsWrittenRows) {
  Component(102, L"KZ1", 1, 301, {{0, L"b", L"450"}});
  // Both views start from b at 450 and TQD at C20. Each one knows which rows were written through
  // it, and those are what the record takes back.
  auto first = ViewOf(102);
  auto second = ViewOf(102);
  first->SetAsString(Parm::parmvalue_Index, RowOf(*first, L"b"), L"1");
  second->SetAsString(Parm::parmvalue_Index, RowOf(*second, L"TQD"), L"C50");
  EXPECT_EQ(Manager().SetComParmDataSet(102, first.get()), 1);
  // The second view still shows 450 for b, but did not write it, so the 1 from the first view
  // survives.
  EXPECT_EQ(Manager().SetComParmDataSet(102, second.get()), 1);
  const auto now = ViewOf(102);
  EXPECT_EQ(ValueOf(*now, L"b"), L"1") << "the second view wrote no 'b'";
  EXPECT_EQ(ValueOf(*now, L"TQD"), L"C50");
}

TEST_F(ComponentParms, TakingBackAnyOtherViewTakesEveryRowByParmId) {
  Component(102, L"KZ1", 1, 301, {{0, L"b", L"450"}});
  Component(103, L"KZ2", 1, 301, {{0, L"b", L"380"}, {0, L"h", L"900"}});
  // A view of another component gives back all its rows.
  EXPECT_EQ(Manager().SetComParmDataSet(102, ViewOf(103).get()), 1);
  EXPECT_EQ(ValueOf(*ViewOf(102), L"b"), L"380");
  EXPECT_EQ(ValueOf(*ViewOf(102), L"h", 3), L"900");
  // So does a view of the defaults.
  NDataModelDataSet* raw = nullptr;
  ASSERT_EQ(Manager().GetComParmsDataSet_ComType(301, raw), 1);
  const std::unique_ptr<NDataModelDataSet> defaults(raw);
  // Here every row counts, edited or not, so the default 400 replaces the 380 taken just before.
  EXPECT_EQ(Manager().SetComParmDataSet(102, defaults.get()), 1);
  EXPECT_EQ(ValueOf(*ViewOf(102), L"b"), L"400");
}

TEST_F(ComponentParms, TakingBackIntoARecordWithoutSetKeepsTheStoredValues) {
  Component(102, L"KZ1", 1, 301, {{0, L"b", L"450"}, {0, L"h", L"700"}});
  // A set holding one edited row only.
  NDataModelDataSet* raw = nullptr;
  ASSERT_EQ(Manager().GetComParmsDataSet_ComType(301, raw), 1);
  const std::unique_ptr<NDataModelDataSet> defaults(raw);
  // The array picks rows of the defaults by number. The new set holds b alone, as its row 1.
  CUIntArray rows;
  rows.Add(static_cast<UINT>(RowOf(*defaults, L"b")));
  CKT_SharebufferDataSet one(rows, defaults.get());
  one.SetAsString(Parm::parmvalue_Index, 1, L"999");

  // Without an argument this drops the records of all components. The one fetched next is new and
  // has no parameter set yet.
  Manager().FreeComponentMem();
  ASSERT_EQ(Manager().GetComponentInfo(102)->GetComParmSet(), nullptr);
  // The record's set has to be built from the stored values before the given row is laid over it.
  // Starting from the defaults would turn h from 700 back to 500.
  EXPECT_EQ(Manager().SetComParmDataSet(102, &one), 1);
  const auto view = ViewOf(102);
  EXPECT_EQ(ValueOf(*view, L"b"), L"999");
  EXPECT_EQ(ValueOf(*view, L"h", 2), L"700") << "the stored value, not the default";
}

TEST_F(ComponentParms, TakingBackWhatCannotBeTaken) {
  Component(102, L"KZ1", 1, 301, {{0, L"b", L"450"}});
  Component(103, L"L1", 1, 999, {});
  // A null set is accepted as nothing to do: the result is 1 and no mark is set.
  EXPECT_EQ(Manager().SetComParmDataSet(102, nullptr), 1);
  EXPECT_EQ(Manager().GetComponentInfo(102)->CheckNeedSave(), 0);
  EXPECT_EQ(Manager().SetComParmDataSet(555, ViewOf(102).get()), 0);
  // Success does not mean that something was taken. The type has no defaults, so there is no set
  // to fill and the record stays unmarked.
  EXPECT_EQ(Manager().SetComParmDataSet(103, ViewOf(102).get()), 1) << "a type without defaults";
  EXPECT_EQ(Manager().GetComponentInfo(103)->CheckNeedSave(), 0);

  // This has the right fields and a row named b, but it is not one of the view classes, so it is
  // refused with 0 and exactly one message.
  CSysComParamsSetTable plain;
  plain.InitFieldStr();
  const int row = plain.InsertRow(0);
  plain.SetAsString(Parm::parmname_Index, row, L"b");
  testsupport::SinkCapture capture;
  EXPECT_EQ(Manager().SetComParmDataSet(102, &plain), 0);
  ASSERT_EQ(capture.messages.size(), 1u);
  EXPECT_EQ(capture.messages[0].text, L"CVQComponentManager::SetComParmDataSet::不支持的数据结构保存！");
  EXPECT_EQ(Manager().GetComponentInfo(102)->CheckNeedSave(), 0);
}

TEST_F(ComponentParms, SavingWithoutMarksWritesNothing) {
  Component(102, L"KZ1", 1, 301, {{0, L"b", L"450"}});
  // Opening a view builds the component's set, so the save has a loaded record to consider.
  ViewOf(102);
  // Any update of the table would fail.
  Exec(CKtDataBase::DB_Project,
       L"create trigger no_update before update on components begin select raise(abort, 'no'); end");
  // A result of 1 with the trigger in place shows that no row of the table was updated.
  EXPECT_EQ(Manager().SaveProject(), 1);
}

TEST_F(ComponentParms, AFailingWriteOnTheFiveHundredthComponentSavesNothingAndKeepsEveryMark) {
  {
    // One scope around the 600 inserts makes them a single transaction. It is left without calling
    // End, and the rows are stored.
    CProjectConnectTransaction setup;
    for (int id = 102; id < 102 + 600; ++id) Component(id, L"KZ", 1, 301, {{0, L"b", L"450"}});
  }
  for (int id = 102; id < 102 + 600; ++id) {
    auto view = ViewOf(id);
    view->SetAsString(Parm::parmvalue_Index, RowOf(*view, L"b"), L"1");
    ASSERT_EQ(Manager().SetComParmDataSet(id, view.get()), 1);
  }
  // 102 + 499 is 601, the five hundredth id, so many writes can succeed before this one is
  // refused.
  const int failing = 102 + 499;
  const std::wstring trigger = L"create trigger no_update before update on components when new.id = " +
                               std::to_wstring(failing) + L" begin select raise(abort, 'disk'); end";
  Exec(CKtDataBase::DB_Project, trigger.c_str());
  // The packed bytes are kept to compare the stored column exactly, not just the values read from
  // it.
  const std::vector<BYTE> before = Blob(102);
  {
    testsupport::SinkCapture quiet;
    EXPECT_EQ(Manager().SaveProject(), 0);
  }
  EXPECT_EQ(Blob(102), before) << "the first component's write is rolled back";
  // Component 602 still has its single stored value. Had it been saved, it would hold seven.
  EXPECT_EQ(Stored(failing + 1), (std::vector<StoredValue>{{0, L"b", L"450"}}));
  // Marks have to survive for the components whose writes had succeeded as well, since those were
  // rolled back. Otherwise the next save would skip them.
  for (int id = 102; id < 102 + 600; ++id) ASSERT_EQ(Manager().GetComponentInfo(id)->CheckNeedSave(), 1) << id;

  Exec(CKtDataBase::DB_Project, L"drop trigger no_update");
  EXPECT_EQ(Manager().SaveProject(), 1);
  // Index 2 is b, after the global rows TQD and bhc.
  EXPECT_EQ(Stored(failing)[2].value, L"1");
  EXPECT_EQ(Manager().GetComponentInfo(failing)->CheckNeedSave(), 0);
}

TEST_F(ComponentParms, ASaveInsideAScopeThatRollsBackKeepsItsMarks) {
  // Reads the stored column, not the manager's record, so the two can be compared.
  const auto storedB = [this](int id) {
    for (const StoredValue& v : Stored(id))
      if (v.name == L"b") return v.value.ToUtf8();
    return std::string("<none>");
  };
  Component(102, L"KZ1", 1, 301, {{0, L"b", L"450"}});
  Component(103, L"KZ2", 1, 301, {{0, L"b", L"380"}});
  for (int id : {102, 103}) {
    auto view = ViewOf(id);
    view->SetAsString(Parm::parmvalue_Index, RowOf(*view, L"b"), L"1");
    ASSERT_EQ(Manager().SetComParmDataSet(id, view.get()), 1);
  }
  {
    CProjectConnectTransaction outer;
    // The save succeeds inside the outer scope, but whether it lasts is decided when that scope
    // ends.
    EXPECT_EQ(Manager().SaveProject(), 1);
    EXPECT_EQ(Manager().GetComponentInfo(102)->CheckNeedSave(), 0) << "saved, as far as this scope knows";
    // The record of 103 is dropped between the save and the rollback, so its mark cannot be given
    // back. The next access makes a new record from the database.
    Manager().FreeComponentMem(103);
    // Makes the scope roll back although no statement in it failed; End then reports false.
    outer.SetFailed();
    EXPECT_FALSE(outer.End());
  }
  EXPECT_EQ(storedB(102), "450") << "the save was rolled back";
  // The edit is still in the record while the database is back at 450, so the mark has to return
  // or the next save would lose the edit.
  EXPECT_EQ(Manager().GetComponentInfo(102)->CheckNeedSave(), 1);
  EXPECT_EQ(Manager().GetComponentInfo(103)->CheckNeedSave(), 0) << "a record read again holds what is stored";
  EXPECT_EQ(Manager().SaveProject(), 1);
  EXPECT_EQ(storedB(102), "1");

  // A scope that commits keeps the marks cleared.
  auto view = ViewOf(102);
  view->SetAsString(Parm::parmvalue_Index, RowOf(*view, L"b"), L"2");
  ASSERT_EQ(Manager().SetComParmDataSet(102, view.get()), 1);
  {
    CProjectConnectTransaction outer;
    EXPECT_EQ(Manager().SaveProject(), 1);
    EXPECT_TRUE(outer.End());
  }
  EXPECT_EQ(Manager().GetComponentInfo(102)->CheckNeedSave(), 0);
  EXPECT_EQ(storedB(102), "2");
}

TEST_F(ComponentParms, AManagerReleasedInsideTheScopeIsNotToldOfItsEnd) {
  Component(102, L"KZ1", 1, 301, {{0, L"b", L"450"}});
  // Giving back a view without edits is enough to mark the record, so the save below has something
  // to write.
  ASSERT_EQ(Manager().SetComParmDataSet(102, ViewOf(102).get()), 1);
  CProjectConnectTransaction outer;
  EXPECT_EQ(Manager().SaveProject(), 1);
  // The manager goes away after its save but before the scope ends. The scope must not reach back
  // to it when it rolls back.
  CVQComponentManager::Release();
  outer.SetFailed();
  EXPECT_FALSE(outer.End());
  // This is a new manager with a newly read record, which has nothing to save.
  EXPECT_EQ(Manager().GetComponentInfo(102)->CheckNeedSave(), 0);
}

TEST_F(ComponentParms, SavingWithoutProjectDatabaseFails) {
  Component(102, L"KZ1", 1, 301, {{0, L"b", L"450"}});
  ASSERT_EQ(Manager().SetComParmDataSet(102, ViewOf(102).get()), 1);
  // The record is marked before the connection is cut. The failed save leaves the mark, so the
  // edit is not lost.
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(CKtDataBase::DB_Project));
  EXPECT_EQ(Manager().SaveProject(), 0);
  EXPECT_EQ(Manager().GetComponentInfo(102)->CheckNeedSave(), 1);
}

TEST_F(ComponentParms, DroppedRecordsLoseTheirEditsAndTheirViewsStayReadable) {
  Component(102, L"KZ1", 1, 301, {{0, L"b", L"450"}});
  Component(103, L"KZ2", 1, 301, {{0, L"b", L"380"}});
  auto view = ViewOf(102);
  view->SetAsString(Parm::parmvalue_Index, RowOf(*view, L"b"), L"1");
  ASSERT_EQ(Manager().SetComParmDataSet(102, view.get()), 1);
  // This view is taken after the edit was given back, so it shows 1, a value that is not in the
  // database.
  const auto held = ViewOf(102);
  const auto other = ViewOf(103);
  NDataModelDataSet* raw = nullptr;
  ASSERT_EQ(Manager().GetComParmsDataSet_ComType(301, raw), 1);
  const std::unique_ptr<NDataModelDataSet> defaults(raw);

  // Views keep their rows readable after the record is gone. The record read next starts from the
  // stored 450.
  Manager().FreeComponentMem();
  EXPECT_EQ(ValueOf(*held, L"b"), L"1");
  EXPECT_EQ(ValueOf(*ViewOf(102), L"b"), L"450") << "the stored value, not the unsaved edit";

  // This deletes the component itself, not just its record, so looking it up again gives null. The
  // view taken earlier still shows 380.
  EXPECT_EQ(Manager().DelComponent_ID(103), 1);
  EXPECT_EQ(Manager().GetComponentInfo(103), nullptr);
  EXPECT_EQ(ValueOf(*other, L"b"), L"380");

  CVQComponentManager::Release();
  EXPECT_EQ(ValueOf(*held, L"b"), L"1");
  EXPECT_EQ(ValueOf(*defaults, L"b"), L"400");
  EXPECT_EQ(defaults->GetRowCount(), 7);
  // A view that outlived its record is taken back into the new one by parmid.
  EXPECT_EQ(Manager().SetComParmDataSet(102, held.get()), 1);
  EXPECT_EQ(ValueOf(*ViewOf(102), L"b"), L"1");
}

TEST_F(ComponentParms, DroppingSomeRecords) {
  for (int id : {102, 103, 104}) Component(id, L"KZ", 1, 301, {{0, L"b", L"450"}});
  for (int id : {102, 103, 104}) {
    auto view = ViewOf(id);
    view->SetAsString(Parm::parmvalue_Index, RowOf(*view, L"b"), L"1");
    Manager().SetComParmDataSet(id, view.get());
  }
  CUIntArray ids;
  ids.Add(102);
  // There is no component 999; it is passed over and 104 after it is still dropped.
  ids.Add(999);
  ids.Add(104);
  Manager().FreeComponentMem(ids);
  Manager().FreeComponentMem(555);
  EXPECT_EQ(ValueOf(*ViewOf(102), L"b"), L"450");
  // Component 103 is not in the list, so its unsaved 1 is kept while the other two fall back to
  // 450.
  EXPECT_EQ(ValueOf(*ViewOf(103), L"b"), L"1");
  EXPECT_EQ(ValueOf(*ViewOf(104), L"b"), L"450");
}

TEST_F(ComponentParms, AFailedDeletionKeepsTheRecord) {
  Component(102, L"KZ1", 1, 301, {{0, L"b", L"450"}});
  auto view = ViewOf(102);
  view->SetAsString(Parm::parmvalue_Index, RowOf(*view, L"b"), L"1");
  Manager().SetComParmDataSet(102, view.get());
  Exec(CKtDataBase::DB_Project,
       L"create trigger no_delete before delete on components begin select raise(abort, 'no'); end");
  {
    testsupport::SinkCapture quiet;
    // The row could not be deleted, so the record stays together with its unsaved edit and its
    // mark.
    EXPECT_EQ(Manager().DelComponent_ID(102), 0);
  }
  EXPECT_EQ(ValueOf(*ViewOf(102), L"b"), L"1");
  EXPECT_EQ(Manager().GetComponentInfo(102)->CheckNeedSave(), 1);
}

TEST_F(ComponentParms, NamesAndTheCurrentComponent) {
  Component(102, L"KZ1", 1, 301, {});
  EXPECT_EQ(Manager().GetCurComID(), -1);
  EXPECT_EQ(Manager().SetCurComID(102), 1);
  EXPECT_EQ(Manager().GetCurComType(), 301);
  EXPECT_EQ(Manager().GetCurComName(), L"KZ1");
  // Choosing a component that does not exist clears the choice; it does not fall back to 102. Type
  // and name then give -1 and an empty text.
  EXPECT_EQ(Manager().SetCurComID(555), 0);
  EXPECT_EQ(Manager().GetCurComID(), -1);
  EXPECT_EQ(Manager().GetCurComType(), -1);
  EXPECT_EQ(Manager().GetCurComName(), L"");

  CString name = L"kept";
  // A failed lookup leaves the caller's text as it was.
  EXPECT_EQ(Manager().GetComName(555, name), 0);
  EXPECT_EQ(name, L"kept");
  // A new name reaches the database at once, without SaveProject.
  EXPECT_EQ(Manager().SetComName(102, L"KZ-renamed"), 1);
  EXPECT_EQ(Manager().GetComName(102), L"KZ-renamed");
  EXPECT_EQ(testsupport::RawScalar(ProjectPath(), "select comname from components where id = 102"), "KZ-renamed");
  EXPECT_EQ(Manager().SetComName(555, L"x"), 0);

  Exec(CKtDataBase::DB_Project,
       L"create trigger no_update before update on components begin select raise(abort, 'no'); end");
  testsupport::SinkCapture quiet;
  EXPECT_EQ(Manager().SetComName(102, L"again"), 0) << "the row was not written";
  // The new name is in memory although the write failed, so after a 0 the record and the database
  // differ.
  EXPECT_EQ(Manager().GetComName(102), L"again");
}

TEST_F(ComponentParms, TheDefaultsOfATypeAndOfTheGlobalParameters) {
  TypeRows({{30, 101, L"ZJWG", L"1", 1}, {31, 101, L"b", L"250"}, {32, 101, L"def1jt", L"2", 4}});
  CUIntArray types;
  // The list holds the parameter types wanted. Type 3 selects three of the five rows of 301: the
  // second h and both gj.
  types.Add(3);
  NDataModelDataSet* raw = nullptr;
  ASSERT_EQ(Manager().GetComParmsDataSet_ComType(301, types, raw), 1);
  std::unique_ptr<NDataModelDataSet> view(raw);
  ASSERT_EQ(view->GetRowCount(), 3);
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(view->GetAsInteger(Parm::parmtype_Index, row), 3);
  EXPECT_EQ(Manager().GetComParmsDataSet_ComType(999, types, raw), 0);

  // Of the rows just added for type 101, those of parameter types 1 and 4 come back; b does not.
  view.reset(Manager().GetJsgzDataSet());
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->GetRowCount(), 2);
  EXPECT_EQ(view->GetAsString(Parm::parmname_Index, 1), L"ZJWG");
  EXPECT_EQ(view->GetAsString(Parm::parmname_Index, 2), L"def1jt");

  CString value = L"kept";
  EXPECT_EQ(Manager().GetComParms_TotalTable_ParmValue(L"bhc", value), 1);
  EXPECT_EQ(value, L"25");
  // Names are compared with their case, so BHC is not found and the value read before stays.
  EXPECT_EQ(Manager().GetComParms_TotalTable_ParmValue(L"BHC", value), 0);
  EXPECT_EQ(value, L"25");

  // This pointer is not put into a unique_ptr like the others, because the set stays with the
  // manager.
  NDataModelDataSet* shared = nullptr;
  EXPECT_EQ(Manager().GetDefComParmDataSet(shared), 1);
  ASSERT_NE(shared, nullptr);
  // Two global rows, six from the fixture and three added here make 11.
  EXPECT_EQ(shared->GetRowCount(), 2 + 6 + 3);
}

TEST_F(ComponentParms, MemoryFiguresPerComponent) {
  Component(102, L"KZ1", 1, 301, {{0, L"b", L"450"}});
  Component(103, L"KZ2", 1, 301, {{0, L"b", L"400"}, {0, L"TQD", L"C20"}});  // the defaults
  // Opening the views builds both parameter sets before they are measured.
  ViewOf(102);
  ViewOf(103);
  testsupport::SinkCapture capture;
  Manager().CalComParmMemSize();
  // One line for each of the two components and one for the total.
  ASSERT_EQ(capture.diagnostics.size(), 3u);
  for (const auto& line : capture.diagnostics) EXPECT_EQ(line.level, 1);
  // Component 102 holds one row of its own (its stored "b"); 103, whose
  // stored values are the defaults, none.
  EXPECT_EQ(capture.diagnostics[0].message.rfind(L"构件ID\t102\t参数表行数\t7\t共享行数\t1\t", 0), 0u)
      << CString(capture.diagnostics[0].message.c_str()).ToUtf8();
  EXPECT_EQ(capture.diagnostics[1].message.rfind(L"构件ID\t103\t参数表行数\t7\t共享行数\t0\t", 0), 0u);
  EXPECT_EQ(capture.diagnostics[2].message.rfind(L"参数表总大小\t", 0), 0u);
}

}  // namespace
