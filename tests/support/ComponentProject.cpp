/*
 * Gives tests an initially empty component project and methods to fill it row by row. The row
 * methods name the columns they care about, and RowByName completes the row from the table's
 * declared fields before it is inserted. Parameter values, vector parameters and diagrams are
 * packed into bytes and written by a separate update, so the row has to exist first. Blob and
 * Stored read the result back over a read-only connection, which shows committed data and not what
 * the manager holds.
 */
#include "ComponentProject.h"

#include <sqlite3.h>

#include <cstdint>
#include <memory>

#include "AccessProject_ComParmsSetTable.h"
#include "AccessProject_ComParmsSet_TotalTable.h"
#include "AccessProject_ComponentsTable.h"
#include "AccessProject_FloorBGModeTable.h"
#include "AccessProject_FloorGJXXInfoTable.h"
#include "AccessProject_FloorTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "AccessSysData_VectorGraphTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "Connect_sqlite.h"
#include "KTSQLTableCtrl.h"
#include "Project_ParmValueTable.h"
#include "Project_VectorParmsTable.h"
#include "VQComponentManager.h"
#include "ktcommon.h"

namespace testsupport {

namespace {
CString Num(int value) { return CString(ktcommon::CStr(value).c_str()); }

}  // namespace

// Builds one cell per declared field in declared order, so callers may list columns in any order
// and leave some out.
std::vector<CString> RowByName(CSQLDataSet& declared, const Columns& cells) {
  std::vector<CString> row;
  for (int field = 0; field < declared.GetFieldCount(); ++field) {
    const CString name = declared.GetFieldName(field);
    // A column that is not listed becomes "0" if it is an integer and an empty text otherwise.
    CString value = declared.GetFieldDataType(field) == FieldType_Integer ? CString(L"0") : CString();
    // There is no early exit, so the last cell of a name wins. A name that matches no field is
    // dropped without an error, so a misspelled column leaves the default in place.
    for (const auto& [column, text] : cells)
      if (name == column) value = text;
    row.push_back(value);
  }
  return row;
}

void ComponentProject::SetUp() {
  // The base call provides the databases that the tables below are created in.
  ProjectFixture::SetUp();
  CSysComParamsSet_TotalTable globals;
  globals.InitFieldStr();
  CreateTable(CKtDataBase::DB_SysData, globals, {});
  CreateTable<CSysComParamsSetTable>(CKtDataBase::DB_SysData);
  CreateTable<CProject_ComParmsSet_TotalTable>(CKtDataBase::DB_Project);
  CreateTable<CProject_ComParmsSetTable>(CKtDataBase::DB_Project);
  CreateTable<CProject_ProjectInfoTable>(CKtDataBase::DB_Project);
  CreateTable<CProject_ComponentsTable>(CKtDataBase::DB_Project);
  CreateTable<CProject_FloorTable>(CKtDataBase::DB_Project);
  CreateTable<CProject_FloorGJXXInfoTable>(CKtDataBase::DB_Project);
  CreateTable<CProject_FloorBGModeTable>(CKtDataBase::DB_Project);
}

// The manager is a singleton and outlives the test object. It is released before the project is
// torn down, so the next test does not meet this one's components.
void ComponentProject::TearDown() {
  CVQComponentManager::Release();
  ProjectFixture::TearDown();
}

// Mode and component type are fixed at -1, which makes each row a default for every type. Fields
// not listed here keep the RowByName defaults.
void ComponentProject::Globals(const std::vector<GlobalRow>& rows) {
  CSysComParamsSet_TotalTable schema;
  schema.InitFieldStr();
  Rows all;
  for (const GlobalRow& r : rows)
    all.push_back(RowByName(schema, {{L"parmid", Num(r.parmid)},
                                     {L"gangjin_mode", L"-1"},
                                     {L"parmtype", Num(r.parmtype)},
                                     {L"comtype", L"-1"},
                                     {L"parmname", r.name},
                                     {L"parmvalue", r.value}}));
  InsertRows(CKtDataBase::DB_SysData, schema, all);
}

// Takes mode, type and sub-type from the caller, so several rows may share a name and differ only
// in these.
void ComponentProject::TypeRows(const std::vector<DefaultRow>& rows) {
  CSysComParamsSetTable schema;
  schema.InitFieldStr();
  Rows all;
  for (const DefaultRow& r : rows)
    all.push_back(RowByName(schema, {{L"parmid", Num(r.parmid)},
                                     {L"gangjin_mode", Num(r.mode)},
                                     {L"parmtype", Num(r.parmtype)},
                                     {L"comtype", Num(r.comtype)},
                                     {L"subcomtype", Num(r.subcomtype)},
                                     {L"parmdisplayname", r.display},
                                     {L"parmname", r.name},
                                     {L"parmvalue", r.value},
                                     {L"invalidmsg", r.invalidmsg},
                                     {L"inputmode", Num(r.inputmode)},
                                     {L"datatype", Num(r.datatype)},
                                     {L"hide", Num(r.hide)}}));
  InsertRows(CKtDataBase::DB_SysData, schema, all);
}

void ComponentProject::Setting(const wchar_t* key, const CString& value) {
  CProject_ProjectInfoTable schema;
  schema.InitFieldStr();
  // Counts on across all tests of the run, so ids stay unique but do not start at 1 in each test.
  // Setting one key twice adds a second row and does not replace the first.
  static int id = 0;
  InsertRows(CKtDataBase::DB_Project, schema,
             {RowByName(schema, {{L"id", Num(++id)}, {L"parmname", key}, {L"parmvalue", value}})});
}

void ComponentProject::Component(int id, const CString& name, int floorId, int comType,
                                 const std::vector<StoredValue>& values, bool withBlob) {
  CProject_ComponentsTable schema;
  schema.InitFieldStr();
  // The show id equals the component id, so display order follows id order.
  InsertRows(CKtDataBase::DB_Project, schema,
             {RowByName(schema, {{L"id", Num(id)},
                                 {L"comname", name},
                                 {L"floorid", Num(floorId)},
                                 {L"comtype", Num(comType)},
                                 {L"showid", Num(id)}})});
  // RowByName gives every column some text, the blob columns too. Setting them to NULL afterwards
  // gives a component that has no data at all.
  std::wstring nulls = L"update components set comparms = NULL, qddedata = NULL, vectorparms = NULL where id = " +
                       ktcommon::CStr(id);
  Exec(CKtDataBase::DB_Project, nulls.c_str());
  // An empty list still stores a packed set without rows. Only withBlob = false leaves the column
  // NULL, so the two cases can be tested apart.
  if (withBlob) StoreBlob(id, Pack(values));
}

// Replaces the blob of an existing component. The bytes are stored as given, so a test can also
// store a buffer that does not unpack.
void ComponentProject::StoreBlob(int id, const std::vector<BYTE>& bytes) {
  CKTSQLTableCtrl* raw = nullptr;
  // A failed ASSERT returns from this method only. The calling test goes on unless it checks for
  // the failure itself.
  ASSERT_TRUE(Connection(CKtDataBase::DB_Project)->GetSQLTableCtrl(L"update components set comparms=? where id=?", raw));
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  // Parameters count from 1 in the order of the question marks: the blob first, then the id.
  cursor->BindAsBlob(1, bytes.data(), static_cast<int>(bytes.size()));
  cursor->BindAsInterger(2, id);
  ASSERT_TRUE(cursor->Update());
}

// Gives the same layout that Stored unpacks. Values keep the order of the list, and duplicates are
// not merged.
std::vector<BYTE> PackedValues(const std::vector<StoredValue>& values) {
  CProject_ParmValueTable set;
  set.InitFieldStr();
  for (const StoredValue& v : values) {
    const int row = set.InsertRow(0);
    set.SetAsInteger(CProject_ParmValueTable::CFieldInfo::SubComType_Index, row, v.subcomtype);
    set.SetAsString(CProject_ParmValueTable::CFieldInfo::ParmName_Index, row, v.name);
    set.SetAsString(CProject_ParmValueTable::CFieldInfo::ParmValue_Index, row, v.value);
    set.SetAsString(CProject_ParmValueTable::CFieldInfo::InvalidMsg_Index, row, v.invalidmsg);
  }
  BYTE* raw = nullptr;
  long length = 0;
  set.DataSet2Buffer(raw, length);
  // Frees the buffer that DataSet2Buffer allocated, after the return statement has copied it.
  const std::unique_ptr<BYTE[]> owned(raw);
  return std::vector<BYTE>(raw, raw + length);
}

// Empty for an unknown id as well as for a NULL or zero-length blob, so a test that needs the
// difference has to ask the database in another way.
std::vector<BYTE> ComponentProject::Blob(int id) const {
  std::vector<BYTE> bytes;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(ProjectPath().ToUtf8().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "select comparms from components where id = ?", -1, &stmt, nullptr) == SQLITE_OK) {
      sqlite3_bind_int(stmt, 1, id);
      if (sqlite3_step(stmt) == SQLITE_ROW) {
        // For NULL the pointer is null and the length 0, which makes an empty range.
        const auto* data = static_cast<const BYTE*>(sqlite3_column_blob(stmt, 0));
        bytes.assign(data, data + sqlite3_column_bytes(stmt, 0));
      }
    }
    // Runs for a failed prepare too, where the statement is null and the call does nothing. It has
    // to come before the close.
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return bytes;
}

std::vector<StoredValue> ComponentProject::Stored(int id) const {
  const std::vector<BYTE> bytes = Blob(id);
  std::vector<StoredValue> values;
  // Zero bytes are not a packed set, so unpacking is skipped.
  if (bytes.empty()) return values;
  CProject_ParmValueTable set;
  set.InitFieldStr();
  // A blob that does not unpack also gives an empty list, the same result as for a component
  // without values. Compare Blob as well when that matters.
  if (!set.Buffer2DataSet(bytes.data(), static_cast<long>(bytes.size()), 0)) return values;
  using F = CProject_ParmValueTable::CFieldInfo;
  // Data set rows count from 1, while the fields in RowByName count from 0.
  for (int row = 1; row <= set.GetRowCount(); ++row)
    values.push_back({set.GetAsInteger(F::SubComType_Index, row), set.GetAsString(F::ParmName_Index, row),
                      set.GetAsString(F::ParmValue_Index, row), set.GetAsString(F::InvalidMsg_Index, row)});
  return values;
}

// The base elevation is stored as given and not derived from the heights of the floors below, so a
// test sets both to match.
void ComponentProject::Floor(int id, const CString& name, int storeyHeight, int baseElevation) {
  CProject_FloorTable schema;
  schema.InitFieldStr();
  InsertRows(CKtDataBase::DB_Project, schema,
             {RowByName(schema, {{L"id", Num(id)},
                                 {L"showid", Num(id)},
                                 {L"lcmc", name},
                                 {L"cg", Num(storeyHeight)},
                                 {L"ldmbg", Num(baseElevation)}})});
}

void ComponentProject::FloorSettings(int id, int floorId, int category, const Columns& columns) {
  CProject_FloorGJXXInfoTable schema;
  schema.InitFieldStr();
  Columns cells = {{L"id", Num(id)}, {L"floorid", Num(floorId)}, {L"comtype", Num(category)}};
  // The caller's columns come last, and the last cell of a name wins in RowByName. A test can
  // therefore override even id, floorid or comtype.
  cells.insert(cells.end(), columns.begin(), columns.end());
  InsertRows(CKtDataBase::DB_Project, schema, {RowByName(schema, cells)});
}

// Writes the vectorparms column, which is separate from the parameter values in comparms.
// Component sets this column to NULL, so call it after Component.
void ComponentProject::VectorParms(int id, const std::vector<VectorValue>& values) {
  CProject_VectorParmsTable set;
  set.InitFieldStr();
  using F = CProject_VectorParmsTable::CFieldInfo;
  for (const VectorValue& v : values) {
    const int row = set.InsertRow(0);
    set.SetAsString(F::parmmode_Index, row, v.mode);
    set.SetAsString(F::parmname_Index, row, v.name);
    set.SetAsString(F::parmvalue_Index, row, v.value);
  }
  BYTE* raw = nullptr;
  long length = 0;
  ASSERT_TRUE(set.DataSet2Buffer(raw, length));
  // From here the buffer is freed on every way out, including the early return of a failed ASSERT
  // below.
  const std::unique_ptr<BYTE[]> owned(raw);
  CKTSQLTableCtrl* cursor = nullptr;
  ASSERT_TRUE(Connection(CKtDataBase::DB_Project)->GetSQLTableCtrl(L"update components set vectorparms=? where id=?", cursor));
  const std::unique_ptr<CKTSQLTableCtrl> update(cursor);
  update->BindAsBlob(1, raw, static_cast<int>(length));
  update->BindAsInterger(2, id);
  ASSERT_TRUE(update->Update());
}

// Writes the fields one after another with no names or offsets, so their order is the format.
// Empty texts are written too, because leaving one out would shift all that follows. With four
// empty arguments the result is 4 + 7 * 4 + 4 = 36 bytes.
std::vector<BYTE> ComponentProject::ModelArchive(const CString& length, const CString& width, const CString& height,
                                                 const CString& edges) {
  std::vector<BYTE> bytes;
  auto raw = [&](const void* p, std::size_t n) {
    const auto* b = static_cast<const BYTE*>(p);
    bytes.insert(bytes.end(), b, b + n);
  };
  // Copies the four bytes in the machine's own order, which is low byte first on common platforms.
  auto integer = [&](std::int32_t v) { raw(&v, 4); };
  // A text: the Unicode marker, its length, its UTF-16 code units.
  auto text = [&](const CString& t) {
    const std::wstring w = t.GetString();
    // The length takes one byte and counts code units, so texts must stay below 255 units. On a
    // little-endian machine "12" becomes FF FE FF 02 31 00 32 00.
    const BYTE marker[] = {0xFF, 0xFE, 0xFF, static_cast<BYTE>(w.size())};
    raw(marker, sizeof marker);
    for (wchar_t c : w) {
      // wchar_t has four bytes on some platforms, so each character is narrowed to one 16-bit
      // unit. Characters outside the basic plane are not split into surrogates and do not fit.
      const std::uint16_t unit = static_cast<std::uint16_t>(c);
      raw(&unit, 2);
    }
  };
  integer(1);
  for (const CString* t : {&length, &width, &height}) text(*t);
  text(CString());
  text(CString());
  text(edges);
  text(CString());
  integer(0);
  return bytes;
}

// Works on either database, chosen by kind. The row is inserted first and the archive added by an
// update, as with component blobs.
void ComponentProject::Diagram(CKtDataBase::DataBaseName kind, int id, const CString& length, const CString& width,
                               const CString& height, const CString& edges) {
  CConnect_sqlite* connection = Connection(kind);
  ASSERT_NE(connection, nullptr);
  CSysVectorGraphTable schema;
  schema.InitFieldStr();
  // SetUp does not create this table. It is made on first use, and later calls for the same
  // database find it.
  if (!connection->IsTableExsit(schema.GetTableName())) {
    ASSERT_TRUE(connection->DoCreateSQLTable(&schema));
  }
  // The id serves as vectorindex too, which is the column the update below searches by. A second
  // diagram with the same id in one database would share that index.
  InsertRows(kind, schema, {RowByName(schema, {{L"id", Num(id)}, {L"vectorindex", Num(id)}, {L"comtype", L"301"}})});
  const std::vector<BYTE> archive = ModelArchive(length, width, height, edges);
  CKTSQLTableCtrl* cursor = nullptr;
  ASSERT_TRUE(connection->GetSQLTableCtrl(L"update vectorgraph set vectorinfo=? where vectorindex=?", cursor));
  const std::unique_ptr<CKTSQLTableCtrl> update(cursor);
  update->BindAsBlob(1, archive.data(), static_cast<int>(archive.size()));
  update->BindAsInterger(2, id);
  ASSERT_TRUE(update->Update());
}

// Adds one mode row for a pair of floor and component type. Call it once for each pair, since an
// earlier row is not replaced.
void ComponentProject::ElevationMode(int id, int floorId, int comType, int mode) {
  CProject_FloorBGModeTable schema;
  schema.InitFieldStr();
  InsertRows(CKtDataBase::DB_Project, schema,
             {RowByName(schema, {{L"id", Num(id)}, {L"floorid", Num(floorId)}, {L"comtype", Num(comType)},
                                 {L"bgmode", Num(mode)}})});
}

void ComponentProject::Exec(CKtDataBase::DataBaseName kind, const wchar_t* sql) {
  CConnect_sqlite* connection = Connection(kind);
  // Ends the method before a null connection is used in the next statement.
  ASSERT_NE(connection, nullptr);
  // The statement is added to the failure message as UTF-8, because the message stream takes
  // narrow text.
  ASSERT_TRUE(connection->ExecuteSQL(sql)) << CString(sql).ToUtf8();
}

}  // namespace testsupport
