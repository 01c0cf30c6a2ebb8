// The mechanical anchorage setting of a component, read from its cached
// parameters: the option diagram's message and the anchorage length.
#include <gtest/gtest.h>

#include "AccessProject_ComponentsTable.h"
#include "AccessSysData_CsfvectordiagramTable.h"
#include "ComponentProject.h"
#include "ConnectManager.h"
#include "Project_VectorParmsTable.h"
#include "VQComponentManager.h"

namespace {

// The anchorage length as the parameter's invalid message keeps it: the XML
// form of a diagram-parameter set with the given values.
CString LengthText(std::initializer_list<const wchar_t*> values) {
  // Each value becomes one row, and InsertRow gives the number of the row that SetAsString then
  // fills. With no values the result is the XML of a set without rows, which is not the same as an
  // empty text.
  CProject_VectorParmsTable set;
  set.InitFieldStr();
  for (const wchar_t* value : values)
    set.SetAsString(CProject_VectorParmsTable::CFieldInfo::parmvalue, set.InsertRow(0), value);
  CString text;
  EXPECT_TRUE(set.SaveDataSetXMLBuf(text));
  return text;
}

class ComponentAnchorageSetting : public testsupport::ComponentProject {
 protected:
  void SetUp() override {
    ComponentProject::SetUp();
    // The option row inserted below carries gangjin_mode 1, the same value as this setting.
    Setting(L"GangJinMode", L"1");
    CSysCsfvectordiagramTable options;
    options.InitFieldStr();
    // The table is built from the fields of the set class, so it has to exist before the insert.
    // The inserted row has the type 101, the parameter name and the value 10154 that the tests
    // give their component's parameter.
    ASSERT_TRUE(CConnectManager::Instance()->GetConnectCtrl(CKtDataBase::DB_SysData)->DoCreateSQLTable(&options));
    ASSERT_TRUE(CConnectManager::Instance()
                    ->GetConnectCtrl(CKtDataBase::DB_SysData)
                    ->ExecuteSQL(L"insert into csfvectordiagram(id, comtype, parmname, gangjin_mode, valuevectorid, msg) "
                                 L"values (1, 101, 'jxmtfs', 1, 10154, '末端一侧贴焊锚筋')"));
  }
};

TEST_F(ComponentAnchorageSetting, TheFormItsMessageAndItsLength) {
  // A length is taken when the stored set holds exactly one row: one row with 35d gives 35d. No
  // rows, two rows and an empty text each give "0".
  const struct {
    CString invalidMessage;
    const wchar_t* length;
  } cases[] = {{LengthText({L"35d"}), L"35d"}, {LengthText({}), L"0"}, {LengthText({L"1", L"2"}), L"0"}, {L"", L"0"}};
  for (const auto& c : cases) {
    TypeRows({{40, 101, L"jxmtfs", L"10154", 4, 0, -1, CString(), c.invalidMessage}});
    Component(102, L"KL1", 1, 101, {});
    // The start text of length shows that "0" is actually written, not left over.
    CString value, message, length = L"kept";
    EXPECT_EQ(CProjectComponentsOpr::GetJxMgVectorId(102, value), 1);
    EXPECT_EQ(value, L"10154");
    EXPECT_NE(CProjectComponentsOpr::GetJxmgXs(102, message), 0);
    EXPECT_EQ(message, L"末端一侧贴焊锚筋");
    EXPECT_EQ(CProjectComponentsOpr::GetJxmgLen(102, length), 1);
    EXPECT_EQ(length, c.length) << c.invalidMessage.ToUtf8();
    // The manager caches what it has read, so it is released before the rows are deleted. The next
    // case then reuses the ids 40 and 102 and is read from the database.
    CVQComponentManager::Release();
    ASSERT_TRUE(CConnectManager::Instance()->GetConnectCtrl(CKtDataBase::DB_SysData)->ExecuteSQL(L"delete from comparmsset"));
    ASSERT_TRUE(CConnectManager::Instance()->GetConnectCtrl(CKtDataBase::DB_Project)->ExecuteSQL(L"delete from components"));
  }
}

TEST_F(ComponentAnchorageSetting, AComponentWithoutTheSettingHasNoMessage) {
  // The type has a parameter, but not the anchorage one. Asking for the diagram id still succeeds,
  // and the lack of the setting shows in GetJxmgXs giving 0.
  TypeRows({{40, 101, L"b", L"300"}});
  Component(102, L"KL1", 1, 101, {});
  CString value = L"x", message;
  EXPECT_EQ(CProjectComponentsOpr::GetJxMgVectorId(102, value), 1);
  EXPECT_EQ(CProjectComponentsOpr::GetJxmgXs(102, message), 0);
}

}  // namespace
