/*
 * Builds a small settings project and gives tests two views of it: what the component manager
 * holds and what is committed on disk. SetUp creates and fills the system and project tables, then
 * AddComponent and AddRebarComponent insert a row and pack its values into the blob column. The
 * Manager helpers ask the singleton, while the Committed helpers and Dump open a read-only
 * connection of their own, so a difference between the two views shows an edit not yet saved.
 * Helpers that cannot find something return a marker text or an empty result instead of failing
 * the test.
 */
#include "SettingsFixture.h"

#include <sqlite3.h>

#include <memory>

#include "AccessProject_ComParamsSet_GjTable.h"
#include "AccessProject_ComParmsSetTable.h"
#include "AccessProject_ComParmsSet_TotalTable.h"
#include "AccessProject_ComponentsTable.h"
#include "AccessProject_Components_GJTable.h"
#include "AccessProject_FloorDJXSTable.h"
#include "AccessProject_FloorGJXXInfoTable.h"
#include "AccessProject_FloorTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_GjTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "AccessSysData_GjSetUpTable.h"
#include "Connect_sqlite.h"
#include "Project_ParmValueTable.h"
#include "VQComponentManager.h"

namespace settingstest {

namespace {
CString Text(int value) { return CString(std::to_wstring(value).c_str()); }

// A system parameter row: parmid, mode, updatemode, parmtype, comtype,
// subcomtype, display name, name, value, processtype, exp, message,
// inputmode, datatype, hide, sortid, treenode.
std::vector<CString> SysRow(int id, int comtype, int subcomtype, int parmtype, const wchar_t* name,
                            const wchar_t* value) {
  // The id doubles as sort id and the name as display name. SysRow(31, 201, 1, 2, L"Width",
  // L"500") gives parameter 31 of type 201, sub-type 1, with the message "msg Width".
  return {Text(id), L"-1", L"0",  Text(parmtype), Text(comtype), Text(subcomtype),
          name,     name,  value, L"0",           L"",           CString(L"msg ") + name,
          L"0",     L"0",  L"0",  Text(id),       L"0"};
}

// The bytes of a blob column, read by a connection of its own.
std::vector<unsigned char> CommittedBlob(const CString& path, const char* table, int id) {
  // Stays empty when the file cannot be opened, the query fails, the row is missing or the blob is
  // NULL or empty. Callers cannot tell these cases apart.
  std::vector<unsigned char> bytes;
  sqlite3* db = nullptr;
  // A separate connection sees committed data only, so changes still in an open transaction of the
  // project connection do not show.
  if (sqlite3_open_v2(path.ToUtf8().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    // A table name cannot be bound as a parameter, so it is joined into the text. Callers pass
    // fixed names.
    const std::string sql = std::string("select comparms from ") + table + " where id=" + std::to_string(id);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
      // SQLite returns a null pointer for a NULL or zero-length blob. The byte count is then 0 and
      // the range is empty.
      const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(stmt, 0));
      bytes.assign(data, data + sqlite3_column_bytes(stmt, 0));
    }
    // The statement has to be finalized before the connection closes, or sqlite3_close refuses.
    // Finalizing a null statement does nothing.
    sqlite3_finalize(stmt);
  }
  // Called after a failed open too, because SQLite can hand out a handle even then.
  sqlite3_close(db);
  return bytes;
}

// Takes ownership of the set passed in and fills it from the bytes. With no bytes it comes back
// without rows, so Values gives an empty text for it.
std::unique_ptr<NDataModelDataSet> Unpacked(NDataModelDataSet* empty, const std::vector<unsigned char>& bytes) {
  std::unique_ptr<NDataModelDataSet> set(empty);
  if (!bytes.empty()) {
    // The cast is unchecked, so the set passed in must really be a CKT_StorageDataSet.
    auto* storage = static_cast<CKT_StorageDataSet*>(set.get());
    // EXPECT is used because ASSERT returns without a value and does not compile in a function
    // that returns one.
    EXPECT_EQ(storage->Buffer2DataSet(bytes.data(), static_cast<long>(bytes.size()), 0), 1);
  }
  return set;
}

// The columns must be declared before a row is inserted or a buffer unpacked, so the set is handed
// out with its fields ready.
std::unique_ptr<NDataModelDataSet> NewParmValueSet() {
  auto set = std::make_unique<CProject_ParmValueTable>();
  set->InitFieldStr();
  return set;
}
}  // namespace

std::wstring Values(const NDataModelDataSet& set) {
  std::wstring out;
  for (int row = 1; row <= set.GetRowCount(); ++row) {
    if (row > 1) out += L",";
    // Sub-types are not shown, so two rows of one name look like "Width=old,Width=old1" and only
    // their order and values tell them apart.
    out += (set.GetAsString(L"parmname", row) + L"=" + set.GetAsString(L"parmvalue", row)).str();
  }
  return out;
}

std::wstring ValueOf(const NDataModelDataSet& set, const wchar_t* name, int subcomtype) {
  // Negative when the set has no such column. The sub-type is then ignored and the name alone
  // decides.
  const int subField = set.GetFieldIndex(L"subcomtype");
  for (int row = 1; row <= set.GetRowCount(); ++row) {
    if (set.GetAsString(L"parmname", row) != name) continue;
    // ValueOf(set, L"Width", 1) skips the row of sub-type 0 here and goes on to the next Width.
    // The default of -1 turns the check off.
    if (subcomtype >= 0 && subField >= 0 && set.GetAsInteger(subField, row) != subcomtype) continue;
    return set.GetAsString(L"parmvalue", row).str();
  }
  return L"<none>";
}

void SettingsFixture::SetUp() {
  // The databases must be open before a table can be created in them.
  ProjectFixture::SetUp();
  using K = CKtDataBase;
  CreateTable<CSysComParamsSet_TotalTable>(
      K::DB_SysData,
      {SysRow(1, -1, 0, 1, L"TQD", L"C25"), SysRow(2, -1, 0, 1, L"KZDJ", L"3"), SysRow(3, -1, 0, 1, L"bhc", L"20"),
       SysRow(4, -1, 0, 1, L"DJXS", L""), SysRow(5, -1, 0, 1, L"GJWG", L"wg"), SysRow(6, -1, 0, 1, L"GJJSGZ", L"rule"),
       SysRow(7, -1, 0, 1, L"ZJWG", L"zj"), SysRow(8, -1, 0, 1, L"wgjd", L"wj")});
  // Ids 30 and 31 share the name Width, and jsfs exists for both 201 and 301. A lookup by name
  // alone is therefore ambiguous without the type and sub-type.
  CreateTable<CSysComParamsSetTable>(
      K::DB_SysData, {SysRow(20, 101, 0, 2, L"Height", L"300"), SysRow(30, 201, 0, 2, L"Width", L"400"),
                      SysRow(31, 201, 1, 2, L"Width", L"500"), SysRow(32, 201, 0, 3, L"GJ", L"A8@100"),
                      SysRow(33, 201, 0, 3, L"kjzh", L"4x4"), SysRow(34, 201, 0, 4, L"jsfs", L"js201"),
                      SysRow(35, 201, 0, 5, L"OL", L"ol"), SysRow(36, 201, 0, 0, L"VecP", L"vp"),
                      SysRow(40, 301, 0, 2, L"Length", L"1000"), SysRow(41, 301, 0, 2, L"JCTQD", L"C20"),
                      SysRow(42, 301, 0, 2, L"DCTQD", L"C20"), SysRow(43, 301, 0, 4, L"jsfs", L"js301")});
  // Created without rows, so a test that needs rebar parameters inserts its own.
  CreateTable<CSysComParamsSet_GjTable>(K::DB_SysData);
  CreateTable<CSysGjSetUpTable>(K::DB_SysData, {{L"1", L"1", L"4x4", L"T4", L"0"}, {L"2", L"1", L"2x2", L"T2", L"0"}});
  CreateTable<CProject_ComParmsSet_TotalTable>(K::DB_Project);
  CreateTable<CProject_ComParmsSetTable>(K::DB_Project);
  CreateTable<CProject_ComParamsSet_GjTable>(K::DB_Project);
  CreateTable<CProject_ProjectInfoTable>(K::DB_Project,
                                         {{L"1", L"0", L"GangJinMode", L"", L"0", L"0", L"0", L"", L""}});

  testsupport::Rows floors;
  testsupport::Rows settings;
  // For floor 2 this gives base elevation 3000, C35 with cover text "30" for category 200, and C25
  // with "12" for category 300. The values differ by floor and category, so a test can see which
  // row a value came from.
  for (int f = 1; f <= 3; ++f) {
    floors.push_back({Text(f), Text(f), Text(f), L"", L"1", L"3000", Text(3000 * (f - 1)), L"", L"", L"", L"", L"", L"",
                      L"", L"", L"0", L"0"});
    // Ids 2f and 2f + 1 keep the two categories apart: floors 1 to 3 use 2 and 3, 4 and 5, 6 and
    // 7.
    settings.push_back({Text(2 * f), Text(f), L"200", L"", CString(L"C") + Text(25 + 5 * f), L"", L"", L"", L"",
                        Text(20 + 5 * f), Text(f), L"1", L"1", L"0", L"0", L"", L"", L"", L""});
    settings.push_back({Text(2 * f + 1), Text(f), L"300", L"", CString(L"C") + Text(15 + 5 * f), L"", L"", L"", L"",
                        Text(10 + f), L"4", L"1", L"1", L"0", L"0", L"", L"", L"", L""});
  }
  CreateTable<CProject_FloorTable>(K::DB_Project, floors);
  CreateTable<CProject_FloorGJXXInfoTable>(K::DB_Project, settings);
  CreateTable<CProject_FloorDJMGInfoTable>(K::DB_Project);
  CreateTable<CProject_FloorDJXSTable>(K::DB_Project,
                                       {{L"1", L"6-14", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8"},
                                        {L"2", L"16-40", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"}});
  // Both component tables start empty. Each test adds the components it needs.
  CreateTable<CProject_ComponentsTable>(K::DB_Project);
  CreateTable<CProject_Components_GJTable>(K::DB_Project);
}

// Gives 15 values for type 201 and 12 for other types. Every type except 201 gets the names of
// type 301, so another type needs a list of its own.
std::vector<Stored> SettingsFixture::OldValues(int comType) const {
  std::vector<Stored> values;
  for (const wchar_t* name : {L"TQD", L"KZDJ", L"bhc", L"DJXS", L"GJWG", L"GJJSGZ", L"ZJWG", L"wgjd"})
    values.push_back({0, name, L"old", L""});
  if (comType == 201) {
    for (const wchar_t* name : {L"Width", L"GJ", L"jsfs", L"OL", L"VecP"}) values.push_back({0, name, L"old", L""});
    // A combination listed in the stirrup table created in SetUp, unlike the plain "old" of the
    // other values.
    values.push_back({0, L"kjzh", L"4x4", L""});
    // Has its own text so the two Width rows can be told apart. It comes last, so stored order
    // differs from parameter id order.
    values.push_back({1, L"Width", L"old1", L""});
  } else {
    for (const wchar_t* name : {L"Length", L"JCTQD", L"DCTQD", L"jsfs"}) values.push_back({0, name, L"old", L""});
  }
  return values;
}

void SettingsFixture::AddComponent(int id, int floorId, int comType, const std::vector<Stored>& stored) {
  // Used only for its table name and columns. It holds no rows.
  CProject_ComponentsTable schema;
  schema.InitFieldStr();
  InsertRows(
      CKtDataBase::DB_Project, schema,
      {{Text(id), CString(L"c") + Text(id), Text(floorId), Text(comType), L"1", L"", L"", L"", Text(id), L"", L"0"}});
  // Leaves the blob as the insert made it, which is the case of a component that never had values
  // saved.
  if (stored.empty()) return;
  auto set = NewParmValueSet();
  for (const Stored& s : stored) {
    // InsertRow(0) appends a row and returns its number, so the values keep the order of the list.
    const int row = set->InsertRow(0);
    set->SetAsInteger(CProject_ParmValueTable::CFieldInfo::SubComType_Index, row, s.subcomtype);
    set->SetAsString(CProject_ParmValueTable::CFieldInfo::ParmName_Index, row, s.name);
    set->SetAsString(CProject_ParmValueTable::CFieldInfo::ParmValue_Index, row, s.value);
    set->SetAsString(CProject_ParmValueTable::CFieldInfo::InvalidMsg_Index, row, s.message);
  }
  BYTE* raw = nullptr;
  long length = 0;
  ASSERT_EQ(static_cast<CKT_StorageDataSet*>(set.get())->DataSet2Buffer(raw, length), 1);
  // DataSet2Buffer allocates the buffer and leaves it to the caller. It is wrapped before the next
  // ASSERT, which may return early.
  const std::unique_ptr<BYTE[]> bytes(raw);
  // Writes through the table class and not the manager, so the values count as already saved and
  // no component is marked as changed.
  ASSERT_EQ(CAccessProject_ComponentsTable().SetComParmBuffer(id, bytes.get(), length), 1);
}

void SettingsFixture::AddRebarComponent(int id, int floorId, int folderId, int comType,
                                        const std::vector<GjStored>& stored) {
  CProject_Components_GJTable schema;
  schema.InitFieldStr();
  InsertRows(CKtDataBase::DB_Project, schema,
             {{Text(id), CString(L"g") + Text(id), Text(floorId), Text(folderId), Text(comType), L"1", L"", L"",
               Text(id), L"1"}});
  if (stored.empty()) return;
  // Rebar components pack a different set of columns, so the empty set comes from their own table
  // class.
  std::unique_ptr<NDataModelDataSet> set(CAccessProject_Components_GJTable::GetComParmsDataSet());
  for (const GjStored& s : stored) {
    const int row = set->InsertRow(0);
    set->SetAsInteger(L"parmid", row, s.parmid);
    set->SetAsString(L"parmname", row, s.name);
    set->SetAsString(L"parmvalue", row, s.value);
    // A fixed text that differs from a list in the system rows, so a test can see which of the two
    // reached a setup.
    set->SetAsString(L"listdata", row, L"list");
    set->SetAsString(L"invalidmsg", row, s.message);
  }
  ASSERT_EQ(CAccessProject_Components_GJTable().SetComParmsDataSet(id, set.get()), 1);
}

std::wstring SettingsFixture::ManagerValues(int id) {
  NDataModelDataSet* raw = nullptr;
  // "<no set>" means the manager does not give a set for the id. A set without rows gives an empty
  // text instead.
  if (!CVQComponentManager::Instance()->GetComParmDataSet(id, raw)) return L"<no set>";
  const std::unique_ptr<NDataModelDataSet> view(raw);
  return Values(*view);
}

std::wstring SettingsFixture::ManagerValue(int id, const wchar_t* name, int subcomtype) {
  NDataModelDataSet* raw = nullptr;
  if (!CVQComponentManager::Instance()->GetComParmDataSet(id, raw)) return L"<no set>";
  const std::unique_ptr<NDataModelDataSet> view(raw);
  return ValueOf(*view, name, subcomtype);
}

std::wstring SettingsFixture::CommittedValues(int id) const {
  // release() passes the new set to Unpacked, which then owns it.
  return Values(*Unpacked(NewParmValueSet().release(), CommittedBlob(ProjectPath(), "components", id)));
}

std::wstring SettingsFixture::CommittedRebarValues(int id) const {
  // The column layout and the table name must belong together, since the blob is unpacked into the
  // layout given here.
  return Values(*Unpacked(CAccessProject_Components_GJTable::GetComParmsDataSet(),
                          CommittedBlob(ProjectPath(), "components_gj", id)));
}

// Messages use a colon where values use an equals sign: a TQD row with message "m9" reads
// "TQD:m9".
std::wstring SettingsFixture::CommittedRebarMessages(int id) const {
  const auto set = Unpacked(CAccessProject_Components_GJTable::GetComParmsDataSet(),
                            CommittedBlob(ProjectPath(), "components_gj", id));
  std::wstring out;
  for (int row = 1; row <= set->GetRowCount(); ++row) {
    if (row > 1) out += L",";
    out += (set->GetAsString(L"parmname", row) + L":" + set->GetAsString(L"invalidmsg", row)).str();
  }
  return out;
}

std::string SettingsFixture::Dump(const char* table) const {
  sqlite3* db = nullptr;
  std::string dump;
  if (sqlite3_open_v2(ProjectPath().ToUtf8().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    // quote() writes a blob as a hex literal and NULL as the word NULL. The columns read below are
    // thus never null pointers, and a NULL blob differs from an empty one. The fixed order makes
    // two dumps comparable as plain text.
    const std::string sql = std::string("select quote(id), quote(comparms) from ") + table + " order by id";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
      while (sqlite3_step(stmt) == SQLITE_ROW)
        dump += std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) + ":" +
                reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)) + ";";
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return dump;
}

void SettingsFixture::Exec(const char* sql) {
  // Uses the project connection, so a trigger created here is in the database that later component
  // writes go to.
  ASSERT_TRUE(Connection(CKtDataBase::DB_Project)->ExecuteSQL(CString(sql))) << sql;
}

// Ordinary and rebar components are served by different lookups of the same table, and the flag
// picks which one is asked.
CString SettingsFixture::DjxsText(int comType, bool rebar) {
  CString text;
  if (rebar)
    CAccessProject_FloorDJXSTable().GetDJXS_Str_Gj(comType, 0, text);
  else
    CAccessProject_FloorDJXSTable().GetDJXS_Str(comType, 0, text);
  return text;
}

}  // namespace settingstest
