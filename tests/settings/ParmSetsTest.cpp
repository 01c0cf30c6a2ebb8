/*
 * Runs component parameters through load, edit, save and display against a real project database,
 * and compares what the manager holds with what is committed. A set is fetched from the manager or
 * from CKtComParamsOpr as a copy the test owns, changed there, and handed back through
 * SetComAttributes_UI. An edit then lives in the manager until SaveProject writes the blob, so a
 * test that reads committed values has to save first or call an operation that writes by itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AccessProject_FloorBGModeTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "ComponentsContainer.h"
#include "KtComParamsOpr.h"
#include "KtSpecialDataSetOpr.h"
#include "Project_ParmValueTable.h"
#include "SettingsFixture.h"
#include "SinkCapture.h"
#include "VQComponentManager.h"

namespace settingstest {
namespace {

using SetPtr = std::unique_ptr<NDataModelDataSet>;

// Components 102 (type 201) and 103 (type 301) on floor 1, 104 (type 201)
// on floor 2, each with every parameter stored as "old".
class ParmSets : public SettingsFixture {
 protected:
  // The base call comes first because it creates the tables that AddComponent inserts into.
  void SetUp() override {
    SettingsFixture::SetUp();
    AddComponent(102, 1, 201, OldValues(201));
    AddComponent(103, 1, 301, OldValues(301));
    AddComponent(104, 2, 201, OldValues(201));
  }
  // Returns a set the caller owns. A null result means the manager gave none, so tests check it
  // before use.
  static SetPtr View(int id) {
    NDataModelDataSet* raw = nullptr;
    CVQComponentManager::Instance()->GetComParmDataSet(id, raw);
    return SetPtr(raw);
  }
  // Rows count from 1. An empty cell still gets its comma, so positions in the text match row
  // numbers.
  static std::wstring Column(const NDataModelDataSet& set, const wchar_t* field) {
    std::wstring out;
    for (int row = 1; row <= set.GetRowCount(); ++row)
      out += (row > 1 ? L"," : L"") + set.GetAsString(field, row).str();
    return out;
  }
};

// Sorting by name first puts the rows out of id order, so the id order found afterwards can only
// come from SaveComParm2Str_Full.
TEST_F(ParmSets, XmlTextInParmIdOrder) {
  const SetPtr view = View(102);
  ASSERT_NE(view, nullptr);
  view->ResetSortField();
  view->AddSortField(L"parmname", 1);
  view->Sort();
  const CString text = CKtComParamsOpr::SaveComParm2Str_Full(0, view.get());
  EXPECT_EQ(Column(*view, L"parmid"), L"1,2,3,4,5,6,7,8,30,31,32,33,34,35,36") << "sorted in place";

  CProject_ParmValueTable back;
  back.InitFieldStr();
  ASSERT_EQ(back.LoadDataSetXMLBuf(text, 0), 1);
  // Ids 1 to 8 are the global rows and 30 to 36 those of type 201. Width appears twice because ids
  // 30 and 31 share the name and differ in sub-type.
  EXPECT_EQ(Column(back, L"parmname"), L"TQD,KZDJ,bhc,DJXS,GJWG,GJJSGZ,ZJWG,wgjd,Width,Width,GJ,kjzh,jsfs,OL,VecP");
  EXPECT_EQ(Column(back, L"subcomtype"), L"0,0,0,0,0,0,0,0,0,1,0,0,0,0,0");
  // Row 10 follows eight global rows and Width of sub-type 0, so it is Width of sub-type 1, stored
  // as "old1".
  EXPECT_EQ(back.GetAsString(L"parmvalue", 10), L"old1");
}

TEST_F(ParmSets, EditsAreTakenBackByNameTypeAndSubType) {
  const SetPtr edited = View(102);
  ASSERT_NE(edited, nullptr);
  for (int row = 1; row <= edited->GetRowCount(); ++row) {
    const CString name = edited->GetAsString(L"parmname", row);
    if (name == L"Width" && edited->GetAsInteger(L"subcomtype", row) == 1)
      edited->SetAsString(L"parmvalue", row, L"w1");
    if (name == L"GJ") {
      // The component's GJ has type 3. With type 2 the edited row matches no parameter, so
      // "gj-edit" must not arrive.
      edited->SetAsInteger(L"parmtype", row, 2);  // another type: not the component's GJ
      edited->SetAsString(L"parmvalue", row, L"gj-edit");
    }
    // Only the message changes here, which shows that a message is taken back without a new value.
    if (name == L"kjzh") edited->SetAsString(L"invalidmsg", row, L"msg-edit");
  }
  const std::string stored = Dump("components");
  // Component 100 does not exist and the second call has no set. Both must leave the manager with
  // nothing to write, which the save and the equal dumps confirm.
  CKtComParamsOpr::SetComAttributes_UI(100, edited.get());
  CKtComParamsOpr::SetComAttributes_UI(102, nullptr);
  ASSERT_EQ(CVQComponentManager::Instance()->SaveProject(), 1);
  EXPECT_EQ(Dump("components"), stored) << "nothing taken, nothing marked";

  CKtComParamsOpr::SetComAttributes_UI(102, edited.get());
  EXPECT_EQ(ManagerValue(102, L"Width", 1), L"w1");
  EXPECT_EQ(ManagerValue(102, L"Width", 0), L"old");
  EXPECT_EQ(ManagerValue(102, L"GJ"), L"old");
  const SetPtr after = View(102);
  // The starting text tells a missing kjzh row apart from a row with an empty message.
  CString message = L"<no kjzh>";
  for (int row = 1; row <= after->GetRowCount(); ++row)
    if (after->GetAsString(L"parmname", row) == L"kjzh") message = after->GetAsString(L"invalidmsg", row);
  EXPECT_EQ(message, L"msg-edit");
  ASSERT_EQ(CVQComponentManager::Instance()->SaveProject(), 1);
  EXPECT_NE(CommittedValues(102).find(L"Width=w1"), std::wstring::npos) << "the component was marked";
}

TEST_F(ParmSets, StoredValuesCutToQuantitySideAndRebarParameters) {
  // Component 101 has the same type and values as 102, so only its id can explain why the rewrite
  // passes it by.
  AddComponent(101, 1, 201, OldValues(201));
  const std::wstring untouched = CommittedValues(101);
  // Unsaved edits: a quantity-side one, which the rewrite keeps, and a global
  // one, which goes with the other dropped parameters.
  ASSERT_EQ(CComponentsContainer::SetComAttribute(102, L"OL", L"ol-edit"), 1);
  ASSERT_EQ(CComponentsContainer::SetComAttribute(102, L"TQD", L"tqd-edit"), 1);

  EXPECT_EQ(CKtComParamsOpr::RemoveJSSZParmValue_Component(), 1);
  // Types 2, 3 and 5 stay; the global rows (1), jsfs (4) and VecP (0) go, which leaves 5 of 15
  // values. They come out in parameter id order (30, 31, 32, 33, 35), although Width of sub-type 1
  // was stored last.
  EXPECT_EQ(CommittedValues(102), L"Width=old,Width=old1,GJ=old,kjzh=4x4,OL=ol-edit");
  EXPECT_EQ(CommittedValues(103), L"Length=old,JCTQD=old,DCTQD=old");
  EXPECT_EQ(CommittedValues(101), untouched) << "id 101 is left alone";
  // The records are gone: the dropped parameters show their defaults.
  EXPECT_EQ(ManagerValue(102, L"TQD"), L"C25");
  EXPECT_EQ(ManagerValue(102, L"jsfs"), L"js201");
  EXPECT_EQ(ManagerValue(102, L"OL"), L"ol-edit");
}

TEST_F(ParmSets, AFailedRewriteKeepsBlobsAndRecords) {
  ASSERT_EQ(CComponentsContainer::SetComAttribute(102, L"OL", L"ol-edit"), 1);
  const std::string stored = Dump("components");
  // Only 104 is refused. An unchanged dump therefore also shows that no write to 102 or 103
  // survives the failure.
  Exec(
      "create trigger refuse before update on components when new.id = 104 "
      "begin select raise(abort, 'refused'); end");
  testsupport::SinkCapture sinks;  // the refused write's diagnostic is expected
  EXPECT_EQ(CKtComParamsOpr::RemoveJSSZParmValue_Component(), 0);
  EXPECT_EQ(Dump("components"), stored);
  EXPECT_EQ(ManagerValue(102, L"OL"), L"ol-edit") << "the unsaved edit is still held";
  EXPECT_EQ(ManagerValue(102, L"TQD"), L"old");
}

TEST_F(ParmSets, DisplaySetOfOneComponent) {
  const SetPtr shown(CKtComParamsOpr::GetComponentFullGJSX(102));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(ValueOf(*shown, L"Width", 1), L"old1");
  EXPECT_EQ(CKtComParamsOpr::GetComponentFullGJSX(999), nullptr);
}

// Type 401 on floor 2 (base elevation 3000), shown as project elevations:
// the display set shifts "dbg" and hides the row of another sub-type; the
// edit taken back is floor-relative again.
TEST_F(ParmSets, DisplayedElevationsAreTakenBackRelativeToTheFloor) {
  // The base fixture has no rows for type 401 and no elevation mode table, so both are set up here
  // before the component is added.
  CSysComParamsSetTable system;
  system.InitFieldStr();
  auto row = [](const wchar_t* id, const wchar_t* parmtype, const wchar_t* sub, const wchar_t* name) {
    return std::vector<CString>{id,  L"-1", L"0", parmtype, L"401", sub, CString(L"d ") + name, name, L"0",
                                L"0", L"",  L"",  L"0",     L"0",   L"0", id, L"0"};
  };
  InsertRows(CKtDataBase::DB_SysData, system,
             {row(L"60", L"3", L"0", L"componenttype"), row(L"61", L"2", L"0", L"dbg"),
              row(L"62", L"2", L"2", L"Depth")});
  CreateTable<CProject_FloorBGModeTable>(CKtDataBase::DB_Project, {{L"1", L"2", L"401", L"", L"1"}});
  AddComponent(110, 2, 401, {{0, L"dbg", L"100", L""}, {0, L"componenttype", L"1", L""}});

  const SetPtr shown(CKtComParamsOpr::GetComponentFullGJSX(110));
  ASSERT_NE(shown, nullptr);
  // Floor 2 starts at 3000 * (2 - 1) = 3000, so the stored 100 is shown as 3100.
  EXPECT_EQ(ValueOf(*shown, L"dbg"), L"3100");
  // Eight global rows and three type rows make 11 entries, with Depth (id 62) last.
  EXPECT_EQ(Column(*shown, L"hide"), L"0,0,0,0,0,0,0,0,0,0,1") << "Depth is of sub-type 2";
  for (int r = 1; r <= shown->GetRowCount(); ++r)
    if (shown->GetAsString(L"parmname", r) == L"dbg") shown->SetAsString(L"parmvalue", r, L"3200");
  CKtComParamsOpr::SetComAttributes_UI(110, shown.get());
  // 3200 less the base of 3000 gives 200. A fresh display set adds the base again and shows 3200,
  // so the shift is undone exactly once.
  EXPECT_EQ(ManagerValue(110, L"dbg"), L"200");
  const SetPtr again(CKtComParamsOpr::GetComponentFullGJSX(110));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(ValueOf(*again, L"dbg"), L"3200");
}

}  // namespace
}  // namespace settingstest
