/*
 * Prepares the system-data and project databases that component tests run on, and turns results
 * into plain text for comparison. SetUp creates the tables, the Add and Set helpers then fill
 * them, and View, Values, Cells and ValueOf read data back. Table rows are written as texts by
 * position, so a change to a table's field order must be followed here. Parameters of a component
 * are not rows but a serialised data set stored with the component, so the component must be added
 * before SetDiagramParms is called.
 */
#include "ComopsFixture.h"

#include <memory>

#include "AccessProject_ComParmsSetTable.h"
#include "AccessProject_ComParmsSet_TotalTable.h"
#include "AccessProject_ComponentsTable.h"
#include "AccessProject_FloorBGModeTable.h"
#include "AccessProject_FloorDJXSTable.h"
#include "AccessProject_FloorGJXXInfoTable.h"
#include "AccessProject_FloorTable.h"
#include "AccessProject_GraphicsResultTable.h"
#include "AccessProject_OwnGangjinVectorTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "AccessSysData_VectorGraphTable.h"
#include "ComponentsContainer.h"
#include "KtDataBaseBatchOpr.h"
#include "Project_ParmValueTable.h"
#include "Project_VectorParmsTable.h"
#include "VQComponentManager.h"

namespace comops {

namespace {
using Kind = CKtDataBase;

CString Text(int value) { return CString(std::to_wstring(value).c_str()); }

// One row of "comparmsset" or "comparmsset_total", in field order.
std::vector<CString> SystemRow(const TypeParm& p) {
  // The id fills both the first and the next-to-last cell. The display name differs from the name
  // by its prefix, so a test can tell which of the two was used.
  return {Text(p.id),
          L"-1",
          L"0",
          Text(p.parmtype),
          Text(p.comtype),
          Text(p.subcomtype),
          CString(L"display ") + p.name,
          p.name,
          p.value,
          L"0",
          L"",
          L"",
          Text(p.inputmode),
          Text(p.datatype),
          L"0",
          Text(p.id),
          L"0"};
}
}  // namespace

void ComopsFixture::SetUp() {
  // The base class goes first, since the tables below are created through its connections.
  ProjectFixture::SetUp();
  CreateTable<CSysComParamsSet_TotalTable>(Kind::DB_SysData, {SystemRow({1, -1, 1, L"DJXS"})});
  // Left empty on purpose of the tests: AddTypeParms fills this table, while the total table above
  // starts with its one DJXS row.
  CreateTable<CSysComParamsSetTable>(Kind::DB_SysData);
  CreateTable<CProject_ComParmsSet_TotalTable>(Kind::DB_Project);
  CreateTable<CProject_ComParmsSetTable>(Kind::DB_Project);
  CreateTable<CProject_ProjectInfoTable>(Kind::DB_Project,
                                         {{L"1", L"0", L"GangJinMode", L"", L"0", L"0", L"0", L"", L""}});
  CreateTable<CProject_ComponentsTable>(Kind::DB_Project);
  CreateTable<CProject_FloorTable>(Kind::DB_Project);
  CreateTable<CProject_FloorBGModeTable>(Kind::DB_Project);
  CreateTable<CProject_FloorGJXXInfoTable>(Kind::DB_Project);
  CreateTable<CProject_OwnGangjinVectorTable>(Kind::DB_Project);
  CreateTable<CProject_GraphicsResultTable>(Kind::DB_Project);
}

void ComopsFixture::TearDown() {
  // The steel setting and the callback belong to the process, not to the fixture, so they are
  // reset here or they would carry over into the next test.
  CKtDataBaseBatchOpr::Instance().SetCalSteel(0);
  CComponentsContainer::UnRegistInsertGJAllParmCallBack();
  ProjectFixture::TearDown();
}

void ComopsFixture::AddTypeParms(std::initializer_list<TypeParm> parms) {
  testsupport::Rows rows;
  for (const TypeParm& p : parms) rows.push_back(SystemRow(p));
  CSysComParamsSetTable schema;
  schema.InitFieldStr();
  InsertRows(Kind::DB_SysData, schema, rows);
}

void ComopsFixture::AddFloor(int id, const wchar_t* name, int baseElevation, int storeyHeight) {
  CProject_FloorTable schema;
  schema.InitFieldStr();
  // The row holds the storey height before the base elevation, the reverse of the parameter order.
  InsertRows(Kind::DB_Project, schema,
             {{Text(id), Text(id), name, L"", L"1", Text(storeyHeight), Text(baseElevation), L"", L"", L"", L"", L"",
               L"", L"", L"", L"0", L"0"}});
}

void ComopsFixture::SetElevationMode(int floorId, int comType, int mode) {
  CProject_FloorBGModeTable schema;
  schema.InitFieldStr();
  // Counts on across calls and tests in the process, so ids are unique but a test cannot expect
  // its first one to be 1.
  static int nextId = 0;
  InsertRows(Kind::DB_Project, schema, {{Text(++nextId), Text(floorId), Text(comType), L"", Text(mode)}});
}

void ComopsFixture::AddComponent(int id, int comType, int floorId, const wchar_t* name, const comops::Values& stored,
                                 const wchar_t* remark) {
  CProject_ComponentsTable schema;
  schema.InitFieldStr();
  InsertRows(Kind::DB_Project, schema,
             {{Text(id), name, Text(floorId), Text(comType), L"1", L"", L"", L"", Text(id), remark, L"0"}});
  // Without values no buffer is stored at all, which is a different state from storing an empty
  // data set.
  if (stored.empty()) return;
  CProject_ParmValueTable values;
  values.InitFieldStr();
  for (const auto& [parmName, value] : stored) {
    const int row = values.InsertRow(0);
    values.SetAsInteger(CProject_ParmValueTable::CFieldInfo::SubComType_Index, row, 0);
    values.SetAsString(CProject_ParmValueTable::CFieldInfo::ParmName_Index, row, parmName);
    values.SetAsString(CProject_ParmValueTable::CFieldInfo::ParmValue_Index, row, value);
  }
  BYTE* raw = nullptr;
  long length = 0;
  // An ASSERT that fails leaves only this helper, and the calling test goes on.
  ASSERT_TRUE(values.DataSet2Buffer(raw, length));
  // DataSet2Buffer hands over an array that the caller must free; the unique_ptr does so even when
  // the next ASSERT returns early.
  const std::unique_ptr<BYTE[]> buffer(raw);
  ASSERT_TRUE(CAccessProject_ComponentsTable().SetComParmBuffer(id, buffer.get(), length));
}

// Each row needs at least three texts, in the order mode, name, value; at() throws on a shorter
// one. The whole set is replaced by one buffer, not added to row by row.
void ComopsFixture::SetDiagramParms(int id, const std::vector<std::vector<CString>>& rows) {
  CProject_VectorParmsTable parms;
  parms.InitFieldStr();
  for (const auto& r : rows) {
    const int row = parms.InsertRow(0);
    parms.SetAsString(CProject_VectorParmsTable::CFieldInfo::parmmode_Index, row, r.at(0));
    parms.SetAsString(CProject_VectorParmsTable::CFieldInfo::parmname_Index, row, r.at(1));
    parms.SetAsString(CProject_VectorParmsTable::CFieldInfo::parmvalue_Index, row, r.at(2));
  }
  BYTE* raw = nullptr;
  long length = 0;
  ASSERT_TRUE(parms.DataSet2Buffer(raw, length));
  const std::unique_ptr<BYTE[]> buffer(raw);
  ASSERT_TRUE(CAccessProject_ComponentsTable().SetVectorParm_Buffer(id, buffer.get(), length));
}

void ComopsFixture::AddSystemDiagram(int id, int comType, const wchar_t* note) {
  CSysVectorGraphTable schema;
  schema.InitFieldStr();
  // SetUp does not create this table, so the first diagram of a test does. Tests without diagrams
  // run with the table absent.
  if (!Connection(Kind::DB_SysData)->IsTableExsit(schema.GetTableName())) {
    ASSERT_TRUE(Connection(Kind::DB_SysData)->DoCreateSQLTable(&schema));
  }
  InsertRows(Kind::DB_SysData, schema, {{Text(id), Text(comType), Text(id), L"diagram", L"", L"", note}});
}

// Builds the XML text of a small data set from rows of zjfw, sp_value and sz_value, with ids
// counted from 1 in the order given. It only returns the text; a test stores it where it needs it.
CString ComopsFixture::DjxsText(const std::vector<std::vector<CString>>& rows) {
  const std::unique_ptr<CKT_StorageDataSet> mini(CAccessProject_FloorDJXSTable::GetMiniDataSet());
  int id = 0;
  for (const auto& r : rows) {
    const int row = mini->InsertRow(0);
    mini->SetAsInteger(CProject_FloorDJXSTable::CFieldInfo::id, row, ++id);
    mini->SetAsString(CProject_FloorDJXSTable::CFieldInfo::zjfw, row, r.at(0));
    mini->SetAsString(CProject_FloorDJXSTable::CFieldInfo::sp_value, row, r.at(1));
    mini->SetAsString(CProject_FloorDJXSTable::CFieldInfo::sz_value, row, r.at(2));
  }
  CString text;
  mini->SaveDataSetXMLBuf(text);
  return text;
}

NDataModelDataSet* ComopsFixture::View(int comId) {
  NDataModelDataSet* view = nullptr;
  // ASSERT cannot be used in a function that returns a value, so a failure is noted and the test
  // goes on, possibly with a null view.
  EXPECT_TRUE(CVQComponentManager::Instance()->GetComParmDataSet(comId, view)) << "component " << comId;
  return view;
}

std::wstring ComopsFixture::Values(const NDataModelDataSet& set) {
  std::wstring out;
  // Rows count from 1, fields from 0. Two rows a=1 and b=2 give "a=1,b=2", and an empty set gives
  // an empty text.
  for (int row = 1; row <= set.GetRowCount(); ++row) {
    if (row > 1) out += L",";
    out += (set.GetAsString(L"parmname", row) + L"=" + set.GetAsString(L"parmvalue", row)).str();
  }
  return out;
}

std::wstring ComopsFixture::Cells(const NDataModelDataSet& set) {
  std::wstring out;
  for (int row = 1; row <= set.GetRowCount(); ++row) {
    // Each cell is closed by a bar, so empty cells stay visible: a row of 1 and an empty text
    // gives "1||".
    for (int field = 0; field < set.GetFieldCount(); ++field) out += set.GetAsString(field, row).str() + L"|";
    out += L"\n";
  }
  return out;
}

CString ComopsFixture::ValueOf(const NDataModelDataSet& set, const CString& name) {
  for (int row = 1; row <= set.GetRowCount(); ++row)
    if (set.GetAsString(L"parmname", row) == name) return set.GetAsString(L"parmvalue", row);
  // A marker instead of an empty text keeps a missing parameter apart from one whose value is
  // empty. If a name occurs twice, the first row wins.
  return L"<none>";
}

void ComopsFixture::Exec(CKtDataBase::DataBaseName kind, const wchar_t* sql) {
  ASSERT_TRUE(Connection(kind)->ExecuteSQL(sql)) << CString(sql).ToUtf8();
}

}  // namespace comops
