/*
 * Reads, writes, copies and moves the rows of `components_gj`, including their two packed blobs
 * and the rebar lines that a second accessor keeps for the same component id. A call takes its
 * statement by number from BuildSql, opens a cursor on it, binds from position 1, then either
 * steps to a row or runs the update. Results go out as raw pointers the caller must delete, while
 * the code here holds them in unique_ptr until the hand-over. Inserts, copies and moves run inside
 * InTransaction, where a result of 0 means failure. CProjectComponentsGjOpr builds a fresh
 * accessor for each call and adds a project transaction around its three data-set writes.
 */
#include "AccessProject_Components_GJTable.h"

#include <climits>
#include <cmath>
#include <memory>

#include "AccessProject_ComFolderTable.h"
#include "AccessProject_ComponentResultTable.h"
#include "AccessProject_FloorTable.h"
#include "AccessSysData_ComParamsSet_GjTable.h"
#include "KtSpecialDataSet.h"
#include "KtSpecialDataSetOpr.h"
#include "ProjectConnectTransaction.h"
#include "SQLConst.h"
#include "StorageDataSetCast.h"
#include "WinCrt.h"
#include "ktcommon.h"

// ---- CProject_Components_GJTable

IMPLEMENT_DYNAMIC(CProject_Components_GJTable, CSQLDataSet)

const int CProject_Components_GJTable::CTableData::cur_version = 1;

CProject_Components_GJTable::~CProject_Components_GJTable() = default;

// ---- CAccessProject_Components_GJTable

namespace {

using Field = CProject_Components_GJTable::CFieldInfo;
using Access = CAccessProject_Components_GJTable;
using DataSetPtr = std::unique_ptr<NDataModelDataSet>;
using Bytes = std::unique_ptr<BYTE[]>;

// The `comparms` layout takes its field names from the system rebar-parameter table.
using ParmField = CSysComParamsSet_GjTable::CFieldInfo;
constexpr int kComParmsVersion = 2;

// The value is parameter 1 and the row id parameter 2, and every caller binds in that order. For
// the name column the statement amounts to: update components_gj, set comname=?, where id=?.
CString UpdateById(const CString& column) {
  return CString(SQLConst::Update) + Field::table_name + SQLConst::Set + column + L"=?" + SQLConst::Where + Field::id +
         L"=?";
}

// A stored volume cut to a whole number, toward zero; out of range saturates.
int TruncToInt(double value) {
  // NaN fails both range tests below, and casting it to int is undefined behaviour, so it is
  // turned into 0 first.
  if (std::isnan(value)) return 0;
  const double whole = std::trunc(value);
  // The limits are tested before the cast because casting an out-of-range double is undefined.
  // 12.9 gives 12, -12.9 gives -12 and 3e9 gives INT_MAX.
  if (whole >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (whole <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(whole);
}

// The value as a single-precision number; beyond its range it saturates.
float ToSingle(double value) {
  // The greatest finite float, written as a double so that the comparisons run before any
  // narrowing. NaN passes both tests and stays NaN, which TruncToInt later makes 0.
  constexpr double kMax = 3.4028234663852886e38;
  if (value > kMax) return static_cast<float>(kMax);
  if (value < -kMax) return static_cast<float>(-kMax);
  return static_cast<float>(value);
}

// A null pointer is accepted only with length 0, which stands for an empty blob. The upper bound
// keeps the later cast from long to int exact.
bool BindableBuffer(const void* buffer, long length) {
  return length >= 0 && length <= INT_MAX && (buffer || length == 0);
}

// Unpacks bytes into a declared storage set; bytes that are not a packed set
// leave it empty.
void Unpack(NDataModelDataSet& set, const BYTE* bytes, int length) {
  // A missing blob arrives as null or length 0 and returns early, so the set keeps its declared
  // fields and has no rows.
  if (!bytes || length <= 0) return;
  if (CKT_StorageDataSet* storage = KT_STORAGE_DATASET_CAST(&set)) storage->Buffer2DataSet(bytes, length, 0);
}

// Packs a storage set: the bytes, or null (the cast-failure message shown for
// a set of another class).
Bytes Pack(NDataModelDataSet* set, long& length) {
  // Cleared first so that a set of the wrong class leaves the caller with length 0 beside the null
  // result.
  length = 0;
  CKT_StorageDataSet* storage = KT_STORAGE_DATASET_CAST(set);
  BYTE* raw = nullptr;
  if (!storage || !storage->DataSet2Buffer(raw, length) || !raw) return nullptr;
  // The packed array passes to the unique_ptr, so it is released with delete[] once the caller has
  // bound it.
  return Bytes(raw);
}

}  // namespace

// The connection may be null, which is why methods that use it directly test m_pConnect before
// touching it.
Access::CAccessProject_Components_GJTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

Access::~CAccessProject_Components_GJTable() = default;

// Gives the text for one statement number, and empty text for an unknown one. The kDeleteIdIn and
// kUpdateColumn texts still hold a text placeholder and must go through ktcommon::format before a
// cursor is opened on them; the others are ready to bind.
std::wstring Access::BuildSql(int n) {
  CString sql;
  switch (n) {
    case kSelectAll:
      return SelectAllSql<CProject_Components_GJTable>();
    case kSelectId:
      return SelectAllSql<CProject_Components_GJTable>() + SQLConst::Where + Field::id.str() + L"=?";
    case kUpdateComParms:
      sql = UpdateById(Field::comparms);
      break;
    case kUpdateInputData:
      sql = UpdateById(Field::inputdata);
      break;
    // A single bound parameter cannot stand for a list of ids, so the list is written into the
    // brackets as text.
    case kDeleteIdIn:
      sql = CString(SQLConst::Delete) + SQLConst::From + Field::table_name + SQLConst::Where + Field::id +
            SQLConst::In + SQLConst::LeftBracket + SQLConst::TextFormat + SQLConst::RightBracket;
      break;
    case kDeleteFloor:
      sql = CString(SQLConst::Delete) + SQLConst::From + Field::table_name + SQLConst::Where + Field::floorid + L"=?";
      break;
    // The parameters follow the column list, so a column's parameter number is its _Idx constant
    // plus one.
    case kInsert:
      return InsertAllSql<CProject_Components_GJTable>();
    case kUpdateShowId:
      sql = UpdateById(Field::showid);
      break;
    case kUpdateComName:
      sql = UpdateById(Field::comname);
      break;
    case kUpdateVolume:
      sql = UpdateById(Field::volume);
      break;
    case kUpdateSumVolume:
      sql = UpdateById(Field::sumvolume);
      break;
    // A column name cannot be bound, so only the name is formatted in; the new value and the id
    // remain bound parameters.
    case kUpdateColumn:
      sql = UpdateById(SQLConst::TextFormat);
      break;
    default:
      break;
  }
  return sql.str();
}

// ---- cursors and data sets

int Access::GetTableCtrl_ComID(int id, CKTSQLTableCtrl*& tableCtrl) {
  // On failure tableCtrl is left as it was, so callers start it at null. A result of 1 says only
  // that the cursor opened; whether the row exists shows at the first TableNextRow.
  auto cursor = OpenCursor(Sql(kSelectId));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, id);
  tableCtrl = cursor.release();
  return 1;
}

// Same contract as GetTableCtrl_ComID: the caller deletes the cursor and must step it before
// reading the first row.
int Access::GetAllRow_TableCtrl(CKTSQLTableCtrl*& tableCtrl) {
  auto cursor = OpenCursor(Sql(kSelectAll));
  if (!cursor) return 0;
  tableCtrl = cursor.release();
  return 1;
}

CProject_Components_GJTable* Access::GetDataSet() {
  return GetDataSetByCursor<CProject_Components_GJTable>(Sql(kSelectAll), true);
}

// Null means that no cursor could be opened. An id without a row gives a set with no rows instead,
// so callers must also check the row count, as ModifyOneRow does.
CProject_Components_GJTable* Access::GetDataSet(int id) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTableCtrl_ComID(id, raw)) return nullptr;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  auto dataSet = std::make_unique<CProject_Components_GJTable>();
  // The fields must be declared before the cursor fills them, and the set registered with the
  // connection so that a later DoSqlUpdate can write it back.
  dataSet->InitFieldStr();
  m_pConnect->RegSQLCtrl(dataSet.get());
  cursor->GetDataSet(dataSet.get());
  return dataSet.release();
}

int Access::GetDataSet_FloorComType(int floorId, int comType, CSQLDataSet*& dataSet) {
  CString where;
  where.Format(L"%s=%d and %s=%d", Field::floorid, floorId, Field::comtype, comType);
  // Both conditions are integers formatted straight into the text, so nothing needs quoting: floor
  // 3 and type 111 give "floorid=3 and comtype=111".
  dataSet = GetDataSetBySelect<CProject_Components_GJTable>(where);
  return dataSet ? 1 : 0;
}

// Builds the condition in one pass and binds the values in a second. Names floorid and comtype
// give "floorid=? and comtype=?" with values[0] bound at 1 and values[1] at 2. Values beyond the
// number of names are ignored.
CProject_Components_GJTable* Access::GetDataSet(const CStringArray& fields, const CStringArray& values) {
  if (!m_pConnect || values.GetSize() < fields.GetSize()) return nullptr;
  CProject_Components_GJTable schema;
  schema.InitFieldStr();
  // Column names come from the schema, never from the caller's text.
  CString where;
  for (INT_PTR i = 0; i < fields.GetSize(); ++i) {
    const int field = schema.GetFieldIndex(fields[i]);
    // One unknown name rejects the whole request before any cursor is opened; dropping it silently
    // would widen the selection.
    if (field < 0) return nullptr;
    if (i > 0) where += SQLConst::And;
    where += schema.GetFieldName(field) + L"=?";
  }
  CString sql = Sql(kSelectAll);
  if (!where.IsEmpty()) sql += CString(SQLConst::Where) + where;
  auto cursor = OpenCursor(sql);
  if (!cursor) return nullptr;
  // Runs over the names in the same order as the loop above, which keeps each value beside its own
  // marker.
  for (INT_PTR i = 0; i < fields.GetSize(); ++i) cursor->BindAsString(static_cast<int>(i) + 1, values[i]);
  auto dataSet = std::make_unique<CProject_Components_GJTable>();
  dataSet->InitFieldStr();
  m_pConnect->RegSQLCtrl(dataSet.get());
  // Here a failed fill gives null, unlike the overload by id, which returns the set whatever the
  // fill reports.
  if (!cursor->GetDataSet(dataSet.get())) return nullptr;
  return dataSet.release();
}

// ---- single columns

namespace {
// Opens the row by id, steps onto it and lets the callback take a column. When the row is missing
// the callback does not run, so the default each getter set beforehand is what it returns.
template <typename Read>
bool ReadRow(CAccessProject_Components_GJTable& access, int id, Read read) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!access.GetTableCtrl_ComID(id, raw)) return false;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  // The cursor arrives before its first row, so columns can be read only after this step.
  if (!cursor->TableNextRow()) return false;
  read(*cursor);
  return true;
}
}  // namespace

int Access::GetComType(int id) {
  // This default doubles as the no-row marker, and GetInputDataSet passes it on to
  // GetInputDataSetByType, where -1 falls to the default layout.
  int value = -1;
  ReadRow(*this, id, [&](CKTSQLTableCtrl& row) { row.GetAsInterger(Field::comtype, value); });
  return value;
}

int Access::GetFloorID(int id) {
  int value = -1;
  ReadRow(*this, id, [&](CKTSQLTableCtrl& row) { row.GetAsInterger(Field::floorid, value); });
  return value;
}

int Access::GetComSumVolume(int id) {
  int value = -1;
  ReadRow(*this, id, [&](CKTSQLTableCtrl& row) { row.GetAsInterger(Field::sumvolume, value); });
  return value;
}

CString Access::GetComName(int id) {
  CString value;
  ReadRow(*this, id, [&](CKTSQLTableCtrl& row) { row.GetAsString(Field::comname, value); });
  return value;
}

CString Access::GetComVolume(int id) {
  CString value;
  ReadRow(*this, id, [&](CKTSQLTableCtrl& row) { row.GetAsString(Field::volume, value); });
  return value;
}

// Read as text although the column holds an integer, so that empty text can tell a missing row
// from folder 0. GetComFoldName depends on this.
CString Access::GetComFolderID(int id) {
  CString value;
  ReadRow(*this, id, [&](CKTSQLTableCtrl& row) { row.GetAsString(Field::folderid, value); });
  return value;
}

// Gives -1 when the cursor does not open, 0 when there is no row or no blob, and 1 when the bytes
// were read. The data-set readers ignore the result, so they must pass in a null buffer and length
// 0, and they take ownership of the array.
int Access::GetComParms(int id, BYTE*& buffer, int& length) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTableCtrl_ComID(id, raw)) return -1;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (!cursor->TableNextRow()) return 0;
  return cursor->GetBlob(Field::comparms, buffer, length) ? 1 : 0;
}

// Same results and ownership as GetComParms, for the other blob.
int Access::GetInputData(int id, BYTE*& buffer, int& length) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTableCtrl_ComID(id, raw)) return -1;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (!cursor->TableNextRow()) return 0;
  return cursor->GetBlob(Field::inputdata, buffer, length) ? 1 : 0;
}

// ---- writes

namespace {
// Binds the bytes and the id and runs the update: 1 only when a row took them.
int UpdateBlob(std::unique_ptr<CKTSQLTableCtrl> cursor, int id, const void* buffer, long length) {
  if (!cursor || !BindableBuffer(buffer, length)) return 0;
  cursor->BindAsBlob(1, buffer, static_cast<int>(length));
  cursor->BindAsInterger(2, id);
  // An update that matches no id can still run without error, so the changed-row count is needed
  // to report a missing component as 0.
  return cursor->Update() && cursor->GetChangedRows() > 0 ? 1 : 0;
}
}  // namespace

int Access::SetComParms(int id, const void* buffer, long length) {
  return UpdateBlob(OpenCursor(Sql(kUpdateComParms)), id, buffer, length);
}

int Access::SetInputData(int id, const void* buffer, long length) {
  return UpdateBlob(OpenCursor(Sql(kUpdateInputData)), id, buffer, length);
}

// Returns what Update reports, without the changed-row check UpdateBlob makes. The same holds for
// the other plain setters below.
int Access::SetShowID(int id, int showId) {
  auto cursor = OpenCursor(Sql(kUpdateShowId));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, showId);
  cursor->BindAsInterger(2, id);
  return cursor->Update();
}

int Access::SetComName(int id, const CString& comName) {
  auto cursor = OpenCursor(Sql(kUpdateComName));
  if (!cursor) return 0;
  cursor->BindAsString(1, comName);
  cursor->BindAsInterger(2, id);
  return cursor->Update();
}

// The value is bound with its fraction; nothing is rounded here. CopyOneRow is where a stored
// volume gets cut to a whole number.
int Access::SetComVolume(int id, float volume) {
  auto cursor = OpenCursor(Sql(kUpdateVolume));
  if (!cursor) return 0;
  cursor->BindAsDouble(1, static_cast<double>(volume));
  cursor->BindAsInterger(2, id);
  return cursor->Update();
}

int Access::SetComSumVolume(int id, float sumVolume) {
  auto cursor = OpenCursor(Sql(kUpdateSumVolume));
  if (!cursor) return 0;
  cursor->BindAsDouble(1, static_cast<double>(sumVolume));
  cursor->BindAsInterger(2, id);
  return cursor->Update();
}

// The column goes into the statement text unchecked, so it must be one of the Field constants and
// not text from outside. The value is bound and may hold any characters.
int Access::SetColValue(int id, const CString& column, const CString& value) {
  std::wstring sql;
  ktcommon::format(sql, Sql(kUpdateColumn), column);
  auto cursor = OpenCursor(sql);
  if (!cursor) return 0;
  cursor->BindAsString(1, value);
  cursor->BindAsInterger(2, id);
  return cursor->Update();
}

int Access::SetComType(int id, int comType) { return SetColValue(id, Field::comtype, ktcommon::CStr(comType)); }

int Access::SetComFolder(int id, int folderId) {
  return SetColValue(id, Field::folderid, ktcommon::CStr(folderId));
}

// Uses the list statement with a list of one: id 7 becomes "7" between the brackets. It issues no
// statement for the rebar lines in componentresult.
int Access::DelOwnCom(int id) {
  std::wstring sql;
  ktcommon::format(sql, Sql(kDeleteIdIn), ktcommon::CStr(id));
  auto cursor = OpenCursor(sql);
  return cursor ? cursor->Update() : 0;
}

int Access::DelOwnCom(const CUIntArray& ids) {
  std::wstring sql;
  ktcommon::format(sql, Sql(kDeleteIdIn), GetIDArrStr(ids));
  auto cursor = OpenCursor(sql);
  return cursor ? cursor->Update() : 0;
}

int Access::DelOneFloor(int floorId) {
  auto cursor = OpenCursor(Sql(kDeleteFloor));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, floorId);
  return cursor->Update();
}

// ---- inserts and ids

int Access::Insert(int comType) {
  int id = -1;
  // Reading the greatest id and inserting the next one belong in one transaction; apart, another
  // writer could take the same id in between.
  const int ok = InTransaction([&] {
    int maxId = 0;
    // At INT_MAX the addition below would overflow, so the insert is refused. Otherwise an empty
    // table gives id 1 and a greatest id of 41 gives 42.
    if (!GetTable_MaxID(maxId) || maxId == INT_MAX) return 0;
    auto cursor = OpenCursor(Sql(kInsert));
    if (!cursor) return 0;
    id = maxId + 1;
    cursor->BindAsInterger(Field::id_Idx + 1, id);
    cursor->BindAsInterger(Field::comtype_Idx + 1, comType);
    return cursor->Update();
  });
  // The id was assigned before the update ran, so it counts only when the transaction succeeded.
  return ok ? id : -1;
}

// Takes its id the same way as Insert(int). The two blobs and showid are not bound here;
// CopyOneRow writes the blobs afterwards through the data-set setters.
int Access::Insert(int floorId, const CString& folderId, const CString& comName, const int& comType, int volume,
                   int sumVolume) {
  int id = -1;
  const int ok = InTransaction([&] {
    int maxId = 0;
    if (!GetTable_MaxID(maxId) || maxId == INT_MAX) return 0;
    auto cursor = OpenCursor(Sql(kInsert));
    if (!cursor) return 0;
    id = maxId + 1;
    cursor->BindAsInterger(Field::id_Idx + 1, id);
    cursor->BindAsInterger(Field::floorid_Idx + 1, floorId);
    // The INTEGER column stores the number the text spells.
    cursor->BindAsString(Field::folderid_Idx + 1, folderId);
    cursor->BindAsString(Field::comname_Idx + 1, comName);
    cursor->BindAsInterger(Field::comtype_Idx + 1, comType);
    cursor->BindAsInterger(Field::volume_Idx + 1, volume);
    cursor->BindAsInterger(Field::sumvolume_Idx + 1, sumVolume);
    return cursor->Update();
  });
  return ok ? id : -1;
}

int Access::GetTable_MaxID(int& maxId) {
  if (!m_pConnect) return 0;
  // Cleared so that an empty table reads as 0, which makes the first inserted id 1.
  maxId = 0;
  m_pConnect->GetTable_ColMaxValue(Field::id, Field::table_name, maxId);
  return 1;
}

int Access::GetMaxComId(int& maxId) { return GetTable_MaxID(maxId); }

int Access::GetRowCount(int& rowCount) {
  if (!m_pConnect) return 0;
  return m_pConnect->GetTable_RowCount(Field::table_name, rowCount) ? 1 : 0;
}

// Walks the whole table and filters in memory; a row is taken only when both lists hold its value.
// The ids already in the output array stay there.
int Access::GetComID(const CUIntArray& floorIds, const CUIntArray& folderIds, CUIntArray& ids) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetAllRow_TableCtrl(raw)) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  while (cursor->TableNextRow()) {
    // Declared inside the loop so that no value carries over from the row before.
    int id = 0;
    int floorId = 0;
    int folderId = 0;
    cursor->GetAsInterger(Field::id, id);
    cursor->GetAsInterger(Field::floorid, floorId);
    cursor->GetAsInterger(Field::folderid, folderId);
    // The arrays hold unsigned values, so a negative floor matches by its converted form: -1 is
    // looked up as 4294967295, and the caller must have stored it the same way.
    if (IsValueInArr(static_cast<UINT>(floorId), floorIds) && IsValueInArr(static_cast<UINT>(folderId), folderIds))
      ids.Add(static_cast<UINT>(id));
  }
  return 1;
}

// ---- rebar lines

NDataModelDataSet* Access::GetCalResultDataSet(int id) {
  // Callers in this class read a null result as a component without lines and carry on without
  // them.
  CAccessProject_ComponentResultTable results;
  return results.GetDataSet(id);
}

int Access::SetCalResultDataSet(int id, NDataModelDataSet* dataSet) {
  CAccessProject_ComponentResultTable results;
  return results.SetDataSet(id, dataSet);
}

// Changes the lines in memory only; the caller has to save them with SetCalResultDataSet.
void Access::RestampLines(NDataModelDataSet& lines, int comType, int floorId) {
  // Integer division picks out types 200 to 299. Type 213 returns here with its lines unchanged,
  // while 241 and 321 go on to be rewritten.
  if (comType / 100 == 2 && comType != 241) return;
  int cs = 0;
  CAccessProject_FloorTable().GetFloorCS(floorId, cs);
  using ResultField = CProject_ComponentResultTable::CFieldInfo;
  // Data-set rows count from 1, so the last row is included in the loop.
  for (int r = 1; r <= lines.GetRowCount(); ++r) {
    lines.SetAsInteger(ResultField::cc, r, floorId);
    lines.SetAsInteger(ResultField::ccamount, r, cs);
  }
}

// ---- the packed sets

NDataModelDataSet* Access::GetComParmsDataSet() {
  // Declares the layout that GetComParmsDataSet(int) unpacks stored bytes into, so a change to
  // these fields or the version also affects how existing rows are read.
  auto set = std::make_unique<CKT_StorageDataSet>();
  set->AddField(ParmField::ParmID, FieldType_Integer, 0);
  set->AddField(ParmField::parmname, FieldType_Text, 0);
  set->AddField(ParmField::parmvalue, FieldType_Text, 0);
  set->AddField(ParmField::ListData, FieldType_Text, 0);
  set->AddField(ParmField::InvalidMsg, FieldType_Text, 0);
  set->SetVersionID(kComParmsVersion);
  return set.release();
}

// The layout has to be chosen from the type before the bytes are unpacked. Types 112 and 125 share
// one layout, 231 and 321 another; a type not listed, such as 241 or the -1 of a missing row, gets
// the vector-graph layout.
NDataModelDataSet* Access::GetInputDataSetByType(int comType) {
  switch (comType) {
    case 111: case 112: case 113: case 115: case 116:
    case 121: case 122: case 123: case 125: case 131: case 132:
      return CKtSpecialDataSet::GetPfliangDataSet();
    case 211: case 212: case 213: case 214: case 215:
    case 221: case 222: case 223:
      return CKtSpecialDataSet::GetPfZhuDataSet();
    case 231: case 321:
      return CKtSpecialDataSet::GetPfAnZhuDataSet();
    case 413:
      return CKtSpecialDataSet::GetPfBanDataSet();
    case 563:
      return CKtSpecialDataSet::GetPfFajiDataSet();
    default:
      return CKtSpecialDataSet::GetVectorGraphParms();
  }
}

NDataModelDataSet* Access::GetComParmsDataSet(int id) {
  DataSetPtr set(GetComParmsDataSet());
  BYTE* raw = nullptr;
  int length = 0;
  // The result can be ignored because a failed read leaves null and 0, which Unpack treats as no
  // data.
  GetComParms(id, raw, length);
  const Bytes bytes(raw);
  Unpack(*set, bytes.get(), length);
  return set.release();
}

NDataModelDataSet* Access::GetInputDataSet(int id) {
  // Two reads by id: the first finds the type, and with it the layout, and the second below
  // fetches the bytes. A missing row therefore gives an empty set of the default layout, not null.
  DataSetPtr set(GetInputDataSetByType(GetComType(id)));
  if (!set) return nullptr;
  BYTE* raw = nullptr;
  int length = 0;
  GetInputData(id, raw, length);
  const Bytes bytes(raw);
  Unpack(*set, bytes.get(), length);
  return set.release();
}

// The set stays the caller's; only its packed bytes are written. The result is 0 when packing
// fails or no row has the id.
int Access::SetComParmsDataSet(int id, NDataModelDataSet* dataSet) {
  if (!m_pConnect || !dataSet) return 0;
  long length = 0;
  const Bytes buffer = Pack(dataSet, length);
  return buffer ? SetComParms(id, buffer.get(), length) : 0;
}

// The layout is not compared with the row's type, so the caller must pass a set of the layout
// GetInputDataSetByType gives for it. Otherwise GetInputDataSet would later unpack the bytes into
// a different one.
int Access::SetInputDataSet(int id, NDataModelDataSet* dataSet) {
  if (!m_pConnect || !dataSet) return 0;
  long length = 0;
  const Bytes buffer = Pack(dataSet, length);
  return buffer ? SetInputData(id, buffer.get(), length) : 0;
}

// ---- copies and moves

int Access::CopyOneRow(int srcId, int floorId, CString folderId) {
  if (!m_pConnect) return 0;
  int newId = 0;
  // Each early return of 0 fails the whole copy, including the row already inserted. Insert opens
  // its own InTransaction inside this one, so the two have to nest.
  const int copied = InTransaction([&] {
    CString comName;
    int comType = 0;
    float volume = 0.0F;
    double sumVolume = 0.0;
    {
      // The inner block ends the read cursor before anything is written to the same table.
      CKTSQLTableCtrl* raw = nullptr;
      if (!GetTableCtrl_ComID(srcId, raw)) return 0;
      const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
      if (!cursor->TableNextRow()) return 0;
      CString volumeText;
      cursor->GetAsString(Field::comname, comName);
      cursor->GetAsInterger(Field::comtype, comType);
      cursor->GetAsString(Field::volume, volumeText);
      cursor->GetAsDouble(Field::sumvolume, sumVolume);
      // The volume is read as text and converted, so text that spells no number becomes 0.
      volume = ToSingle(_wtof(volumeText));
    }
    // Both volumes lose their fraction in the copy: 12.75 is stored as 12. Insert reports failure
    // as -1, whereas this method reports it as 0.
    const int id = Insert(floorId, folderId, comName, comType, TruncToInt(volume), TruncToInt(sumVolume));
    if (id < 0) return 0;

    if (const DataSetPtr lines{GetCalResultDataSet(srcId)}) {
      // The lines go into a set of their own, so restamping them for the new floor leaves the
      // source's lines alone.
      auto copy = std::make_unique<CProject_ComponentResultTable>();
      copy->InitFieldStr();
      if (!lines->RowsCopy(1, lines->GetRowCount(), NDataBuffer_Primary, copy.get(), 0, NDataBuffer_Primary))
        return 0;
      RestampLines(*copy, comType, floorId);
      if (!SetCalResultDataSet(id, copy.get())) return 0;
    }
    // The input is unpacked and packed again instead of copied as bytes. A source without a blob
    // yields an empty set, which is then packed for the new row.
    const DataSetPtr input(GetInputDataSet(srcId));
    if (!input || !SetInputDataSet(id, input.get())) return 0;
    const DataSetPtr parms(GetComParmsDataSet(srcId));
    if (!parms || !SetComParmsDataSet(id, parms.get())) return 0;
    newId = id;
    return 1;
  });
  return copied ? newId : 0;
}

int Access::ModifyOneRow(int id, int floorId, const CString& folderId) {
  return InTransaction([&] {
    const std::unique_ptr<CProject_Components_GJTable> row(GetDataSet(id));
    // GetDataSet gives an empty set for an unknown id, so the row count is what detects a missing
    // component, before anything is written.
    if (!row || row->GetRowCount() < 1) return 0;
    // Text that does not begin with a number converts to 0, which would put the component in
    // folder 0.
    row->SetAsInteger(Field::folderid_Idx, 1, _wtoi(folderId));
    row->SetAsInteger(Field::floorid_Idx, 1, floorId);
    if (!row->DoSqlUpdate()) return 0;
    const int comType = row->GetAsInteger(Field::comtype_Idx, 1);
    const DataSetPtr lines(GetCalResultDataSet(id));
    // A component without lines is already fully moved once its row is saved, so this counts as
    // success.
    if (!lines) return 1;
    RestampLines(*lines, comType, floorId);
    // The lines' result decides the transaction: if they cannot be saved, the row's move is undone
    // with them.
    return SetCalResultDataSet(id, lines.get());
  });
}

// ---- CProjectComponentsGjOpr

namespace {
// Runs the write inside a project transaction, the accessor gone before the
// scope ends; a failed write rolls the scope back.
template <typename Write>
int InProjectTransaction(Write write) {
  // Declared before the accessor so that it outlives it; the inner block then destroys the
  // accessor ahead of End.
  CProjectConnectTransaction scope;
  int ok = 0;
  {
    CAccessProject_Components_GJTable access;
    ok = write(access);
  }
  // The failure has to be marked before End, which is called on both paths. The result is 1 only
  // when the write succeeded and End did too.
  if (!ok) scope.SetFailed();
  return scope.End() && ok ? 1 : 0;
}
}  // namespace

// The accessor is a temporary that lives until the end of the statement, so nothing is kept
// between facade calls.
int CProjectComponentsGjOpr::GetComType(int id) { return CAccessProject_Components_GJTable().GetComType(id); }

int CProjectComponentsGjOpr::GetFloorID(int id) { return CAccessProject_Components_GJTable().GetFloorID(id); }

int CProjectComponentsGjOpr::GetComSumVolume(int id) {
  return CAccessProject_Components_GJTable().GetComSumVolume(id);
}

CString CProjectComponentsGjOpr::GetComVolume(int id) { return CAccessProject_Components_GJTable().GetComVolume(id); }

CString CProjectComponentsGjOpr::GetComName(int id) { return CAccessProject_Components_GJTable().GetComName(id); }

CString CProjectComponentsGjOpr::GetComFolderID(int id) {
  return CAccessProject_Components_GJTable().GetComFolderID(id);
}

// The returned set outlives the temporary accessor and is the caller's to delete.
NDataModelDataSet* CProjectComponentsGjOpr::GetInputDataSet(int id) {
  return CAccessProject_Components_GJTable().GetInputDataSet(id);
}

NDataModelDataSet* CProjectComponentsGjOpr::GetCalResultDataSet(int id) {
  return CAccessProject_Components_GJTable().GetCalResultDataSet(id);
}

NDataModelDataSet* CProjectComponentsGjOpr::GetComParmsDataSet(int id) {
  return CAccessProject_Components_GJTable().GetComParmsDataSet(id);
}

int CProjectComponentsGjOpr::SetInputDataSet(int id, NDataModelDataSet* dataSet) {
  return InProjectTransaction([&](CAccessProject_Components_GJTable& access) {
    return access.SetInputDataSet(id, dataSet);
  });
}

int CProjectComponentsGjOpr::SetCalResultDataSet(int id, NDataModelDataSet* dataSet) {
  return InProjectTransaction([&](CAccessProject_Components_GJTable& access) {
    return access.SetCalResultDataSet(id, dataSet);
  });
}

int CProjectComponentsGjOpr::SetComParmsDataSet(int id, NDataModelDataSet* dataSet) {
  return InProjectTransaction([&](CAccessProject_Components_GJTable& access) {
    return access.SetComParmsDataSet(id, dataSet);
  });
}

// Runs without the project transaction that the three data-set writes use; the outcome is that of
// the single delete statement.
int CProjectComponentsGjOpr::DelOwnCom(int id) { return CAccessProject_Components_GJTable().DelOwnCom(id); }

int CProjectComponentsGjOpr::DelOwnCom(const CUIntArray& ids) {
  return CAccessProject_Components_GJTable().DelOwnCom(ids);
}

int CProjectComponentsGjOpr::DelOneFloor(int floorId) {
  return CAccessProject_Components_GJTable().DelOneFloor(floorId);
}

// Relies on the accessor's own InTransaction to keep choosing the id and inserting the row
// together.
int CProjectComponentsGjOpr::Insert(int comType) { return CAccessProject_Components_GJTable().Insert(comType); }

int CProjectComponentsGjOpr::Insert(int floorId, const CString& folderId, const CString& comName, const int& comType,
                                    int volume, int sumVolume) {
  return CAccessProject_Components_GJTable().Insert(floorId, folderId, comName, comType, volume, sumVolume);
}

int CProjectComponentsGjOpr::GetRowCount(int& rowCount) {
  return CAccessProject_Components_GJTable().GetRowCount(rowCount);
}

NDataModelDataSet* CProjectComponentsGjOpr::GetDataSet(const CStringArray& fields, const CStringArray& values) {
  return CAccessProject_Components_GJTable().GetDataSet(fields, values);
}

NDataModelDataSet* CProjectComponentsGjOpr::GetDataSet() { return CAccessProject_Components_GJTable().GetDataSet(); }

int CProjectComponentsGjOpr::SetComType(int id, int comType) {
  return CAccessProject_Components_GJTable().SetComType(id, comType);
}

int CProjectComponentsGjOpr::SetComFolder(int id, int folderId) {
  return CAccessProject_Components_GJTable().SetComFolder(id, folderId);
}

int CProjectComponentsGjOpr::SetComName(int id, const CString& comName) {
  return CAccessProject_Components_GJTable().SetComName(id, comName);
}

// Two lookups through two accessors: the folder id from the component's row, then the name from
// the folder table.
CString CProjectComponentsGjOpr::GetComFoldName(int id) {
  const CString folderId = GetComFolderID(id);
  // Without a row there is no folder (an empty id would read as folder 0).
  if (folderId.IsEmpty()) return CString();
  CAccessProject_ComFolderTable folders;
  return folders.GetComFolderName(folderId);
}
