/*
 * Keeps the project's components: their base rows, the parameter tables stored as blobs inside
 * those rows, and lookups by id, floor, type and name. BuildSql holds the statement texts; most
 * methods open a cursor on one and bind values, while others first format numbers or id lists into
 * the text. Methods that hand out a cursor or data set pass its ownership to the caller, and
 * several readers here are such callers. InsertGJ creates a row, and CopyRow builds on it to
 * duplicate a component with its attached data. CProjectComponentsOpr offers much of this through
 * a short-lived accessor per call.
 */
#include "AccessProject_ComponentsTable.h"

#include <climits>
#include <memory>

#include "AccessProject_OwnGangjinVectorTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "AccessSysData_CsfvectordiagramTable.h"
#include "ComponentsContainer.h"
#include "Project_VectorParmsTable.h"
#include "WinCrt.h"
#include "CTiming.h"
#include "KtSpecialDataSetOpr.h"
#include "NDataModelRecord.h"
#include "ProjectConnectTransaction.h"
#include "Project_QDDE_Table.h"
#include "SQLConst.h"
#include "StorageDataSetCast.h"
#include "VQComponentManager.h"
#include "WinCrt.h"
#include "ktcommon.h"

// ---- CProject_ComponentsTable

IMPLEMENT_DYNAMIC(CProject_ComponentsTable, CSQLDataSet)

CProject_ComponentsTable::~CProject_ComponentsTable() = default;

// The order of the fields matters, because an index is searched from its leftmost column on. Type,
// floor and name together are what FindComponent_ComName and HasSameName_Floor_ComType filter by.
int CProject_ComponentsTable::GetCreateIndexSQL(CStringArray& fields, CString& indexName) {
  fields.Add(CFieldInfo::comtype);
  fields.Add(CFieldInfo::floorid);
  fields.Add(CFieldInfo::comname);
  indexName = CFieldInfo::table_name + L"_Index";
  return 1;
}

// ---- CAccessProject_ComponentsTable

namespace {

using Field = CProject_ComponentsTable::CFieldInfo;
using Access = CAccessProject_ComponentsTable;
using DataSetPtr = std::unique_ptr<NDataModelDataSet>;
using Bytes = std::unique_ptr<BYTE[]>;

// Lower bound for the answer of GetTable_MaxID: in an empty table the first component stored by
// InsertGJ gets id 102.
constexpr int kReservedMaxId = 101;
constexpr wchar_t kTimingGroup[] = L"CAccessProject_ComponentsTable";
// Diagram parameters that hold a component's quantity-side and rebar diagram ids.
constexpr wchar_t kVectorIdParm[] = L"VectorID";
constexpr wchar_t kVectorIdGjParm[] = L"VectorID_Gj";

CString SelectAllWhere(const CString& where) {
  return CString(SelectAllSql<CProject_ComponentsTable>()) + SQLConst::Where + where;
}

// The new value is placeholder 1 and the id placeholder 2. The setters for blobs and text bind in
// this order.
CString UpdateById(const CString& column) {
  return CString(SQLConst::Update) + Field::table_name + SQLConst::Set + column + L"=?" + SQLConst::Where + Field::id +
         L"=?";
}

// Leaves a %d slot for the id instead of a placeholder, so the text must pass through
// ktcommon::format before it is opened.
CString SelectById(const CString& columns) {
  return CString(SQLConst::Select) + columns + SQLConst::From + Field::table_name + SQLConst::Where + Field::id +
         L"=%d";
}

// A length a cursor can bind, with bytes behind it when it is not 0.
bool BindableBuffer(const void* buffer, long length) {
  // Callers narrow the length to int for BindAsBlob, and this range test ensures that the cast
  // keeps the value. A null buffer is accepted with length 0 only.
  return length >= 0 && length <= INT_MAX && (buffer || length == 0);
}

// Copies a cell into another set's cell, keeping what it holds: a null
// stays null, bytes stay bytes, text stays text.
bool CopyCell(const NDataModelDataSet& from, int fromField, int fromRow, NDataModelDataSet& to, int toField,
              int toRow) {
  const NDataModelRecord* record = from.GetRecord(fromRow);
  // A missing source row or a field index outside the source, such as -1, ends the copy before the
  // target is touched.
  if (!record || fromField < 0 || fromField >= from.GetFieldCount()) return false;
  const NDataCell& cell = record->GetCell(fromField);
  switch (cell.GetKind()) {
    case NDataCell::Null:
      return to.SetNull(toField, toRow) != 0;
    case NDataCell::Integer:
      // SetAsInteger takes an int, so a larger number travels as text: 7 is copied as an integer,
      // 3000000000 as the text of its digits. A plain cast would store a different number.
      if (cell.GetInt64() >= INT_MIN && cell.GetInt64() <= INT_MAX)
        return to.SetAsInteger(toField, toRow, static_cast<int>(cell.GetInt64())) != 0;
      return to.SetAsString(toField, toRow, cell.AsString()) != 0;
    case NDataCell::Double:
      return to.SetAsDouble(toField, toRow, cell.GetDouble()) != 0;
    case NDataCell::Text:
      return to.SetAsString(toField, toRow, cell.AsString()) != 0;
    case NDataCell::Blob: {
      // GetBlob hands over an array that this function must free. The unique_ptr does so after
      // SetBlob has read it.
      BYTE* raw = nullptr;
      long length = 0;
      from.GetBlob(fromField, fromRow, raw, length);
      const Bytes bytes(raw);
      return to.SetBlob(toField, toRow, bytes.get(), length) != 0;
    }
  }
  return false;
}

}  // namespace

Access::CAccessProject_ComponentsTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

Access::~CAccessProject_ComponentsTable() = default;

// The texts have two kinds of gaps: "?" is bound on the cursor, while %d and %s have to be
// formatted in beforehand. A number without a case gives empty text.
std::wstring Access::BuildSql(int n) {
  CString sql;
  switch (n) {
    case kSelectComParmBuffer:
      sql = SelectById(Field::comparms);
      break;
    case kSelectVectorParmBuffer:
      sql = SelectById(Field::vectorparms);
      break;
    case kSelectComponentInfo:
      sql = SelectById(Field::comname + L"," + Field::floorid + L"," + Field::comtype);
      break;
    // The same two reads with the id bound, so that each is compiled once.
    case kSelectComParmBufferById:
      sql = CString(SQLConst::Select) + Field::comparms + SQLConst::From + Field::table_name + SQLConst::Where +
            Field::id + L"=?";
      break;
    // GetComponentsBaseInfo reads these columns by position: name 0, floor 1, type 2. A change of
    // order here has to be made there too.
    case kSelectComponentInfoById:
      sql = CString(SQLConst::Select) + Field::comname + L"," + Field::floorid + L"," + Field::comtype +
            SQLConst::From + Field::table_name + SQLConst::Where + Field::id + L"=?";
      break;
    case kUpdateVectorParmBuffer:
      sql = UpdateById(Field::vectorparms);
      break;
    case kInsertInfo:
      return InsertAllSql<CProject_ComponentsTable>();
    case kDeleteFloorComponent:
      sql = CString(SQLConst::Delete) + SQLConst::From + Field::table_name + SQLConst::Where + Field::floorid + L"=?";
      break;
    case kSelectAllTable:
      return SelectAllSql<CProject_ComponentsTable>();
    // The placeholders run type, floor, name, while kSelectAllInfo_FloorComTypeName starts with
    // the floor. Type and floor are both integers, so binding them in the wrong order would raise
    // no error but match the wrong rows.
    case kSelectComID_ComTypeComNameFloor:
      sql = CString(SQLConst::Select) + Field::id + SQLConst::From + Field::table_name + SQLConst::Where +
            Field::comtype + L"=?" + SQLConst::And + Field::floorid + L"=?" + SQLConst::And + Field::comname + L"=?";
      break;
    case kSelectAllInfo_ComID:
      sql = SelectAllWhere(Field::id + L"=?");
      break;
    case kUpdateBz_ComID:
      sql = UpdateById(Field::bz);
      break;
    case kSelectAllInfo_FloorIDComName:
      sql = SelectAllWhere(Field::floorid + L"=? and " + Field::comname + L"=?");
      break;
    case kDeleteInfo_ComID:
      sql = CString(SQLConst::Delete) + SQLConst::From + Field::table_name + SQLConst::Where + Field::id + L"=?";
      break;
    case kUpdateComParmBuffer:
      sql = UpdateById(Field::comparms);
      break;
    case kUpdateQDDEData_ComID:
      sql = UpdateById(Field::qddedata);
      break;
    case kSelectAllInfo_FloorComTypeName:
      sql = SelectAllWhere(Field::floorid + L" = ? and " + Field::comtype + L"=? and " + Field::comname + L"=? ");
      break;
    // Same filter as kSelectFloorComType, but sorted by showid, which gives GetComsListData its
    // order.
    case kSelectFloorComTypeByShowId:
      sql = SelectAllWhere(Field::floorid + L"=%d and " + Field::comtype + L"=%d" + SQLConst::OrderBy + Field::showid);
      break;
    case kSelectComTypeIn:
      sql = CString(SQLConst::Select) + L"*" + SQLConst::From + Field::table_name + SQLConst::Where + Field::comtype +
            SQLConst::In + SQLConst::LeftBracket + SQLConst::TextFormat + SQLConst::RightBracket;
      break;
    // The first text slot takes the floor ids, the second the types, both as comma-separated
    // lists.
    case kSelectFloorInComTypeIn:
      sql = SelectAllWhere(Field::floorid + L" in (%s) and " + Field::comtype + L" in (%s)" + SQLConst::OrderBy +
                           Field::showid);
      break;
    case kSelectFloorComType:
      sql = SelectAllWhere(Field::floorid + L"=%d and " + Field::comtype + L"=%d");
      break;
    case kDeleteIdIn:
      sql = CString(SQLConst::Delete) + SQLConst::From + Field::table_name + SQLConst::Where + Field::id +
            SQLConst::In + SQLConst::LeftBracket + SQLConst::TextFormat + SQLConst::RightBracket;
      break;
    default:
      break;
  }
  return sql.str();
}

// ---- data sets

CProject_ComponentsTable* Access::GetDataSet() { return GetDataSetBySelect<CProject_ComponentsTable>(); }

int Access::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

// Carries edits of name, bz and showid from the caller's set into a freshly read set of the floor
// and type, and writes that one. Other columns keep their stored values, so outdated blobs in the
// caller's set do not overwrite newer ones. Rows are matched by id; a row whose id is not stored
// under this floor and type is passed over, so nothing is inserted or deleted this way.
int Access::SaveDataSet(CSQLDataSet* dataSet, int floorId, int comType) {
  if (!m_pConnect || !dataSet) return 0;
  CSQLDataSet* raw = nullptr;
  if (!GetDataSet_FloorComType(floorId, comType, raw)) return 0;
  const std::unique_ptr<CSQLDataSet> stored(raw);
  const int idField = dataSet->GetFieldIndex(Field::id);
  for (int r = 1; r <= dataSet->GetRowCount(); ++r) {
    // Unmodified rows are skipped so that they do not put old values over changes stored in the
    // meantime.
    if (!dataSet->GetRowModified(r)) continue;
    const int id = dataSet->GetAsInteger(idField, r);
    for (int s = 1; s <= stored->GetRowCount(); ++s) {
      if (stored->GetAsInteger(Field::id_Idx, s) != id) continue;
      for (const CString* column : {&Field::comname, &Field::bz, &Field::showid})
        CopyCell(*dataSet, dataSet->GetFieldIndex(*column), r, *stored, stored->GetFieldIndex(*column), s);
    }
  }
  return stored->DoSqlUpdate() ? 1 : 0;
}

int Access::GetDataSet_FloorComType(int floorId, int comType, CSQLDataSet*& dataSet) {
  CString where;
  where.Format(L"%s=%d and %s=%d", Field::floorid, floorId, Field::comtype, comType);
  dataSet = GetDataSetBySelect<CProject_ComponentsTable>(where);
  return dataSet ? 1 : 0;
}

CProject_ComponentsTable* Access::GetFloorID_DataSet(int floorId) {
  CString where;
  where.Format(L"%s=%d", Field::floorid, floorId);
  return GetDataSetBySelect<CProject_ComponentsTable>(where);
}

// The out pointer receives the set before the read is tried, so after a failed read the caller
// still has a set to free; CopyRow therefore wraps the pointer before it tests the result. An id
// without a row is not a failure by itself, so callers also check the row count.
int Access::GetDataSet_ComID(int id, CSQLDataSet*& dataSet) {
  if (!m_pConnect) return 0;
  auto* set = new CProject_ComponentsTable;
  dataSet = set;
  set->InitFieldStr();
  CString where;
  where.Format(L"%s=%d", Field::id, id);
  set->SetWhere(where);
  return m_pConnect->GetDataSet(set) ? 1 : 0;
}

// ---- cursors

int Access::GetTableCtrl_ComID(int id, CKTSQLTableCtrl*& tableCtrl) {
  // Hands over a bound cursor that stands before its first row. The caller has to step it with
  // TableNextRow before reading, and delete it afterwards, as GetComponentBz does.
  auto cursor = OpenCursor(Sql(kSelectAllInfo_ComID));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, id);
  tableCtrl = cursor.release();
  return 1;
}

int Access::GetAllRow_TableCtrl(CKTSQLTableCtrl*& tableCtrl) {
  auto cursor = OpenCursor(Sql(kSelectAllTable));
  if (!cursor) return 0;
  tableCtrl = cursor.release();
  return 1;
}

int Access::GetTableCtrl_FloorComType(int floorId, int comType, CKTSQLTableCtrl*& tableCtrl) {
  std::wstring sql;
  // Both numbers become part of the statement text, so the cursor needs no binding.
  ktcommon::format(sql, Sql(kSelectFloorComTypeByShowId), floorId, comType);
  auto cursor = OpenCursor(sql);
  if (!cursor) return 0;
  tableCtrl = cursor.release();
  return 1;
}

int Access::GetTableCtrl_ComTypeArr(const CUIntArray& comTypes, CKTSQLTableCtrl*& tableCtrl) {
  std::wstring sql;
  ktcommon::format(sql, Sql(kSelectComTypeIn), GetIDArrStr(comTypes));
  auto cursor = OpenCursor(sql);
  if (!cursor) return 0;
  tableCtrl = cursor.release();
  return 1;
}

int Access::GetComParmBuffer_Table(int id, CKTSQLTableCtrl*& tableCtrl) {
  auto cursor = OpenCursor(Sql(kSelectComParmBufferById));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, id);
  tableCtrl = cursor.release();
  return 1;
}

// ---- blobs

int Access::SetComParmBuffer(int id, const void* buffer, long length) {
  if (!BindableBuffer(buffer, length)) return 0;
  auto cursor = OpenCursor(Sql(kUpdateComParmBuffer));
  if (!cursor) return 0;
  cursor->BindAsBlob(1, buffer, static_cast<int>(length));
  cursor->BindAsInterger(2, id);
  return cursor->Update();
}

int Access::SetVectorParm_Buffer(int id, const void* buffer, long length) {
  if (!BindableBuffer(buffer, length)) return 0;
  auto cursor = OpenCursor(Sql(kUpdateVectorParmBuffer));
  if (!cursor) return 0;
  cursor->BindAsBlob(1, buffer, static_cast<int>(length));
  cursor->BindAsInterger(2, id);
  return cursor->Update();
}

// Unpacks the diagram parameters of a component from their blob into a new set owned by the
// caller. A missing row and a missing or empty blob both return 0 and leave the out pointer
// untouched.
int Access::GetVectorParmDataSet(int id, CProject_VectorParmsTable*& dataSet) {
  CTiming timing(L"CAccessProject_ComponentsTable::GetVectorParmDataSet", true, kTimingGroup, false);
  std::wstring sql;
  ktcommon::format(sql, Sql(kSelectVectorParmBuffer), id);
  auto cursor = OpenCursor(sql);
  if (!cursor || !cursor->TableNextRow()) return 0;
  const BYTE* bytes = nullptr;
  int length = 0;
  if (!cursor->GetAsBlob(0, bytes, length) || !bytes || length <= 0) return 0;
  auto set = std::make_unique<CProject_VectorParmsTable>();
  set->InitFieldStr();
  // The bytes belong to the cursor and are not freed here. They are unpacked while the cursor is
  // still open and on the row.
  set->Buffer2DataSet(bytes, length, 0);
  dataSet = set.release();
  return 1;
}

// The return value tells whether the parameter table could be read, not whether the name was
// found: for an unknown name the result is 1 and value keeps what the caller put in. If a name
// occurs twice, the first row counts.
int Access::GetVectorParmValue(int id, const CString& parmName, CString& value) {
  CTiming timing(L"CAccessProject_ComponentsTable::GetVectorParmValue", true, kTimingGroup, false);
  CProject_VectorParmsTable* raw = nullptr;
  if (!GetVectorParmDataSet(id, raw)) return 0;
  const std::unique_ptr<CProject_VectorParmsTable> set(raw);
  using VectorField = CProject_VectorParmsTable::CFieldInfo;
  for (int r = 1; r <= set->GetRowCount(); ++r) {
    if (set->GetAsString(VectorField::parmname, r) == parmName) {
      value = set->GetAsString(VectorField::parmvalue, r);
      break;
    }
  }
  return 1;
}

int Access::GetQDDEDataSet(int id, NDataModelDataSet*& dataSet) {
  auto cursor = OpenCursor(Sql(kSelectAllInfo_ComID));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, id);
  if (!cursor->TableNextRow()) return 0;
  const BYTE* bytes = nullptr;
  int length = 0;
  cursor->GetAsBlob(Field::qddedata, bytes, length);
  auto set = std::make_unique<CProject_QDDE_Table>();
  set->InitFieldStr();
  // Unlike GetVectorParmDataSet, a component without usable data still succeeds here: Reset clears
  // what a failed unpacking may have left, and the caller gets a set to fill and pass to
  // SetQDDEDataSet.
  if (!set->Buffer2DataSet(bytes, length, 0)) set->Reset();
  dataSet = set.release();
  return 1;
}

int Access::SetQDDEDataSet(int id, NDataModelDataSet* dataSet) {
  CTiming timing(L"CAccessProject_ComponentsTable::SetQDDEDataSet", true, kTimingGroup, false);
  if (!m_pConnect || !dataSet) return 0;
  // Packing into a buffer is a feature of storage data sets, so a set of another kind is refused
  // before anything is written.
  CKT_StorageDataSet* storage = KT_STORAGE_DATASET_CAST(dataSet);
  if (!storage) return 0;
  BYTE* raw = nullptr;
  long length = 0;
  if (!storage->DataSet2Buffer(raw, length)) return 0;
  // Takes over the packed bytes and holds them until after the update, since the cursor is given a
  // pointer to them.
  const Bytes buffer(raw);
  if (!BindableBuffer(buffer.get(), length)) return 0;
  auto cursor = OpenCursor(Sql(kUpdateQDDEData_ComID));
  if (!cursor) return 0;
  cursor->BindAsBlob(1, buffer.get(), static_cast<int>(length));
  cursor->BindAsInterger(2, id);
  return cursor->Update();
}

// ---- ids, inserts and copies

int Access::GetTable_MaxID(int& id) {
  if (!m_pConnect) return 0;
  id = 0;
  m_pConnect->GetTable_ColMaxValue(Field::id, Field::table_name, id);
  // Keeps the lower ids out of use: a stored maximum of 50 is answered as 101, a maximum of 240 as
  // it is. The result is therefore not a sign that a row with that id exists.
  if (id < kReservedMaxId) id = kReservedMaxId;
  return 1;
}

// Stores a bare component row and answers its id through newId, which stays untouched when the
// insert or its transaction fails.
int Access::InsertGJ(int comType, int floorId, const CString& comName, int& newId) {
  int id = 0;
  // The id is read in the transaction of the insert that takes it.
  const int ok = InTransaction([&] {
    int maxId = 0;
    // With INT_MAX taken there is no next id, and adding 1 below would overflow.
    if (!GetTable_MaxID(maxId) || maxId == INT_MAX) return 0;
    auto cursor = OpenCursor(Sql(kInsertInfo));
    if (!cursor) return 0;
    id = maxId + 1;
    // The _Idx constants count columns from 0 and placeholders count from 1, hence the + 1. The
    // insert lists the table's columns, and SQLite stores null for those left unbound, such as the
    // blobs that CopyRow fills in later.
    cursor->BindAsInterger(Field::id_Idx + 1, id);
    cursor->BindAsString(Field::comname_Idx + 1, comName);
    cursor->BindAsInterger(Field::floorid_Idx + 1, floorId);
    cursor->BindAsInterger(Field::comtype_Idx + 1, comType);
    cursor->BindAsInterger(Field::volume_Idx + 1, 1);
    cursor->BindAsInterger(Field::showid_Idx + 1, id);
    return cursor->Update();
  });
  if (ok) newId = id;
  return ok ? 1 : 0;
}

// Duplicates a component under a given type and floor and returns the new id, or -1. An empty
// comName means the source's name is wanted; on success comName receives the name in fact stored,
// which may carry a suffix. Row, own vector and columns are written in one transaction, while the
// parameters held in memory follow after the commit.
int Access::CopyRow(int srcId, int comType, int floorId, CString& comName, CComParmSetHolder& parms) {
  if (!m_pConnect) return -1;
  int newId = -1;
  CString name;
  DataSetPtr view;
  const int copied = InTransaction([&] {
    CSQLDataSet* raw = nullptr;
    const int read = GetDataSet_ComID(srcId, raw);
    const std::unique_ptr<CSQLDataSet> source(raw);
    if (!read || source->GetRowCount() < 1) return 0;

    // The wanted name goes into a local variable, so the caller's text stays as it was if the copy
    // fails.
    name = comName.IsEmpty() ? source->GetAsString(Field::comname_Idx, 1) : comName;
    // A taken name gets "[n]" appended to the previous candidate: A, A[1], A[1][2].
    for (int counter = 1; HasSameName_Floor_ComType(floorId, comType, name); ++counter) {
      CString next;
      next.Format(L"%s[%d]", name, counter);
      name = next;
    }

    // Asks the holder for the source's parameters and takes ownership of the set it returns.
    // Without one, view stays empty and the hand-over at the end is skipped.
    NDataModelDataSet* rawView = nullptr;
    if (parms.GetComParmDataSet(srcId, rawView)) view.reset(rawView);
    void* rawVector = nullptr;
    long vectorLength = 0;
    CAccessProject_OwnGangjinVectorTable ownVector;
    // The own vector is optional: its length stays 0 when the source has none, and nothing is then
    // written for the copy.
    ownVector.GetOwnGangjinVector(srcId, rawVector, vectorLength);
    // Cast back to BYTE so that the array is freed under a proper type; a void pointer cannot be
    // deleted.
    const Bytes vector(static_cast<BYTE*>(rawVector));

    int id = -1;
    if (!InsertGJ(comType, floorId, name, id)) return 0;
    // The old pointer now belongs to source. Clearing it matters because GetDataSet_ComID may
    // return without assigning, and both unique_ptrs would then free the same set.
    raw = nullptr;
    const int readCopy = GetDataSet_ComID(id, raw);
    const std::unique_ptr<CSQLDataSet> copy(raw);
    if (!readCopy || copy->GetRowCount() < 1) return 0;
    // Brings over what InsertGJ did not take from the source; the volume of 1 it stored is
    // replaced by the source's. The comparms blob is not in the list, because the parameters pass
    // through the holder.
    for (int field : {Field::volume_Idx, Field::qddedata_Idx, Field::vectorparms_Idx, Field::bz_Idx})
      if (!CopyCell(*source, field, 1, *copy, field, 1)) return 0;
    copy->SetAsInteger(Field::showid_Idx, 1, id);
    // Returning 0 here or below undoes the inserted row as well, so no half-copied component
    // remains.
    if (vectorLength > 0 && !ownVector.SetOwnGangJinVector(id, vector.get(), vectorLength)) return 0;
    if (!SaveDataSet(copy.get())) return 0;
    newId = id;
    return 1;
  });
  if (!copied) return -1;
  comName = name;
  // Only once the rows are stored for good, after a caller's outer scope has
  // committed too: a record the holder made for a copy that was rolled back
  // would later be saved over another component of the same id.
  if (view) {
    // Shared ownership lets the callback keep the set alive until it runs, which may be after this
    // method has returned. The holder is captured as a bare pointer, so it must outlive the
    // outermost transaction.
    const std::shared_ptr<NDataModelDataSet> taken(view.release());
    CComParmSetHolder* holder = &parms;
    CProjectConnectTransaction::AfterCommit(
        [holder, taken, newId] { holder->SetComParmDataSet(newId, taken.get()); });
  }
  return newId;
}

namespace {

// The component manager, which keeps every component's parameters in memory.
class ManagerParms : public CComParmSetHolder {
 public:
  int GetComParmDataSet(int comId, NDataModelDataSet*& view) override {
    return CVQComponentManager::Instance()->GetComParmDataSet(comId, view);
  }
  int SetComParmDataSet(int comId, NDataModelDataSet* set) override {
    return CVQComponentManager::Instance()->SetComParmDataSet(comId, set);
  }
};

}  // namespace

int Access::CopyRow(int srcId, int comType, int floorId, CString& comName) {
  // Outlives any caller's scope the hand-over may wait for.
  static ManagerParms parms;
  return CopyRow(srcId, comType, floorId, comName, parms);
}

// ---- single values

int Access::GetComponentsBaseInfo(int id, int& comType, int& floorId, CString& comName) {
  auto cursor = OpenCursor(Sql(kSelectComponentInfoById));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, id);
  if (!cursor->TableNextRow()) return 0;
  cursor->GetAsString(0, comName);
  cursor->GetAsInterger(1, floorId);
  cursor->GetAsInterger(2, comType);
  return 1;
}

// Looks for the exact combination of name, type and floor and takes the first match. Without a
// match, id is left unchanged and the result is 0.
int Access::FindComponent_ComName(const CString& comName, int comType, int& id, int floorId) {
  CTiming timing(L"CAccessProject_ComponentsTable::FindComponent_ComName", true, kTimingGroup, false);
  auto cursor = OpenCursor(Sql(kSelectComID_ComTypeComNameFloor));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, comType);
  cursor->BindAsInterger(2, floorId);
  cursor->BindAsString(3, comName);
  if (!cursor->TableNextRow()) return 0;
  cursor->GetAsInterger(0, id);
  return 1;
}

// Compares names across the component types of a floor, whereas HasSameName_Floor_ComType lets
// different types share a name. In both, 0 is also the answer when no cursor could be opened.
int Access::HasSameName_Floor(int floorId, const CString& comName) {
  auto cursor = OpenCursor(Sql(kSelectAllInfo_FloorIDComName));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, floorId);
  cursor->BindAsString(2, comName);
  return cursor->TableNextRow();
}

int Access::HasSameName_Floor_ComType(int floorId, int comType, const CString& comName) {
  auto cursor = OpenCursor(Sql(kSelectAllInfo_FloorComTypeName));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, floorId);
  cursor->BindAsInterger(2, comType);
  cursor->BindAsString(3, comName);
  return cursor->TableNextRow();
}

int Access::GetComponentBz(int id, CString& bz) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTableCtrl_ComID(id, raw)) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (!cursor->TableNextRow()) return 0;
  cursor->GetAsString(Field::bz, bz);
  return 1;
}

int Access::SetComponentBz(int id, const CString& bz) {
  auto cursor = OpenCursor(Sql(kUpdateBz_ComID));
  if (!cursor) return 0;
  cursor->BindAsString(1, bz);
  cursor->BindAsInterger(2, id);
  return cursor->Update();
}

// Here the result is the success flag and the value goes to the out parameter; the overload below
// returns the value itself.
int Access::GetShowId(int id, int& showId) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTableCtrl_ComID(id, raw)) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (!cursor->TableNextRow()) return 0;
  cursor->GetAsInterger(Field::showid, showId);
  return 1;
}

// Returns -1 when the query cannot be opened and 0 when the component does not exist. A stored 0
// looks the same as a missing row, so callers who must tell them apart need the overload with the
// out parameter.
int Access::GetShowId(int id) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTableCtrl_ComID(id, raw)) return -1;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  int showId = 0;
  if (cursor->TableNextRow()) cursor->GetAsInterger(Field::showid, showId);
  return showId;
}

// ---- id and name lists

int Access::GetAllComIDArr(CUIntArray& ids) {
  auto cursor = OpenCursor(Sql(kSelectAllTable));
  if (!cursor) return 0;
  while (cursor->TableNextRow()) {
    int id = 0;
    cursor->GetAsInterger(0, id);
    ids.Add(static_cast<UINT>(id));
  }
  return 1;
}

int Access::GetComIDArr_ComTypeArr(const CUIntArray& comTypes, CUIntArray& ids) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTableCtrl_ComTypeArr(comTypes, raw)) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  while (cursor->TableNextRow()) {
    int id = 0;
    cursor->GetAsInterger(Field::id, id);
    ids.Add(static_cast<UINT>(id));
  }
  return 1;
}

int Access::GetComponent_ComIDArr(const CUIntArray& floorIds, const CUIntArray& comTypes, CUIntArray& ids) {
  std::wstring sql;
  // The arguments follow the order of the slots in kSelectFloorInComTypeIn. Swapping them would
  // compile and silently filter floors by type numbers.
  ktcommon::format(sql, Sql(kSelectFloorInComTypeIn), GetIDArrStr(floorIds), GetIDArrStr(comTypes));
  auto cursor = OpenCursor(sql);
  if (!cursor) return 0;
  while (cursor->TableNextRow()) {
    int id = 0;
    cursor->GetAsInterger(Field::id, id);
    ids.Add(static_cast<UINT>(id));
  }
  return 1;
}

// The statement has no sort order, so the names come as the database delivers them. Where the
// display order matters, GetComsListData reads by showid.
int Access::GetComNameArr_FloorComType(int floorId, int comType, CStringArray& names) {
  std::wstring sql;
  ktcommon::format(sql, Sql(kSelectFloorComType), floorId, comType);
  auto cursor = OpenCursor(sql);
  if (!cursor) return 0;
  while (cursor->TableNextRow()) {
    CString name;
    cursor->GetAsString(Field::comname, name);
    names.Add(name);
  }
  return 1;
}

int Access::GetComsListData(int floorId, int comType, CUIntArray& ids, CStringArray& names) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTableCtrl_FloorComType(floorId, comType, raw)) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  while (cursor->TableNextRow()) {
    int id = 0;
    CString name;
    cursor->GetAsInterger(Field::id, id);
    cursor->GetAsString(Field::comname, name);
    // Id and name are added together, so the same index in both arrays belongs to one component,
    // provided that the caller passed them in with equal lengths.
    ids.Add(static_cast<UINT>(id));
    names.Add(name);
  }
  return 1;
}

// Joins the list into one text of name, backslash, id and semicolon: A with id 102 and B with id
// 105 give "A\102;B\105;". The text is empty when there are no components and also when the query
// fails.
CString Access::GetComsListData(int floorId, int comType) {
  CUIntArray ids;
  CStringArray names;
  CString text;
  if (!GetComsListData(floorId, comType, ids, names)) return text;
  for (INT_PTR i = 0; i < ids.GetSize() && i < names.GetSize(); ++i)
    text.AppendFormat(L"%s\\%d;", names[i], static_cast<int>(ids[i]));
  return text;
}

// ---- deletes

int Access::DelComponent_ID(int id) {
  auto cursor = OpenCursor(Sql(kDeleteInfo_ComID));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, id);
  return cursor->Update();
}

// The number of ids varies, so they are written into the statement text, which is run directly on
// the connection without a cursor.
int Access::DelComponent_IDArr(const CUIntArray& ids) {
  if (!m_pConnect) return 0;
  std::wstring sql;
  ktcommon::format(sql, Sql(kDeleteIdIn), GetIDArrStr(ids));
  return m_pConnect->ExecuteSQL(CString(sql)) ? 1 : 0;
}

// Removes the floor's components of whatever type with one statement.
int Access::DelComponentInfo_Floor(int floorId) {
  auto cursor = OpenCursor(Sql(kDeleteFloorComponent));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, floorId);
  return cursor->Update();
}

int Access::GetRowCount(int& rowCount) {
  if (!m_pConnect) return 0;
  return m_pConnect->GetTable_RowCount(Field::table_name, rowCount) ? 1 : 0;
}

// ---- CProjectComponentsOpr

int CProjectComponentsOpr::SetComponentBz(int id, const CString& bz) {
  // The accessor fetches the project connection in its constructor and lives for this call alone,
  // so these forwarding methods keep no state between calls.
  CAccessProject_ComponentsTable access;
  return access.SetComponentBz(id, bz);
}

int CProjectComponentsOpr::GetComponentBz(int id, CString& bz) {
  CAccessProject_ComponentsTable access;
  return access.GetComponentBz(id, bz);
}

int CProjectComponentsOpr::GetVectorParmValue(int id, const CString& parmName, CString& value) {
  CAccessProject_ComponentsTable access;
  return access.GetVectorParmValue(id, parmName, value);
}

int CProjectComponentsOpr::GetVectorParmDataSet(int id, CProject_VectorParmsTable*& dataSet) {
  CAccessProject_ComponentsTable access;
  return access.GetVectorParmDataSet(id, dataSet);
}

int CProjectComponentsOpr::GetQDDEDataSet(int id, NDataModelDataSet*& dataSet) {
  CAccessProject_ComponentsTable access;
  return access.GetQDDEDataSet(id, dataSet);
}

int CProjectComponentsOpr::SetQDDEDataSet(int id, NDataModelDataSet* dataSet) {
  CAccessProject_ComponentsTable access;
  return access.SetQDDEDataSet(id, dataSet);
}

int CProjectComponentsOpr::GetRowCount(int& rowCount) {
  CAccessProject_ComponentsTable access;
  return access.GetRowCount(rowCount);
}

int CProjectComponentsOpr::HasSameName_Floor(int floorId, const CString& comName) {
  CAccessProject_ComponentsTable access;
  return access.HasSameName_Floor(floorId, comName);
}

int CProjectComponentsOpr::HasSameName_Floor_ComType(int floorId, int comType, const CString& comName) {
  CAccessProject_ComponentsTable access;
  return access.HasSameName_Floor_ComType(floorId, comType, comName);
}

int CProjectComponentsOpr::GetComponent_ComIDArr(const CUIntArray& floorIds, const CUIntArray& comTypes,
                                                 CUIntArray& ids) {
  CAccessProject_ComponentsTable access;
  return access.GetComponent_ComIDArr(floorIds, comTypes, ids);
}

// Wraps the two numbers in one-element arrays, so single and multiple lookups share one statement
// and one order, that of showid.
int CProjectComponentsOpr::GetComponent_ComIDArr(int floorId, int comType, CUIntArray& ids) {
  CUIntArray floorIds;
  CUIntArray comTypes;
  floorIds.Add(static_cast<UINT>(floorId));
  comTypes.Add(static_cast<UINT>(comType));
  return GetComponent_ComIDArr(floorIds, comTypes, ids);
}

int CProjectComponentsOpr::GetShowId(int id, int& showId) {
  CAccessProject_ComponentsTable access;
  return access.GetShowId(id, showId);
}

int CProjectComponentsOpr::GetShowId(int id) {
  CAccessProject_ComponentsTable access;
  return access.GetShowId(id);
}

// Answers 0 when the component has no parameter table, when the parameter is missing, since value
// then stays empty, and when its text is not a number. A caller cannot tell these cases apart.
int CProjectComponentsOpr::GetVectorID(const int& id) {
  CString value;
  if (!GetVectorParmValue(id, kVectorIdParm, value)) return 0;
  return _wtoi(value);
}

// Works like GetVectorID, with the parameter for the rebar diagram.
int CProjectComponentsOpr::GetVectorID_Gj(const int& id) {
  CString value;
  if (!GetVectorParmValue(id, kVectorIdGjParm, value)) return 0;
  return _wtoi(value);
}

void CProjectComponentsOpr::SetVectorID(const int&, const int&) {}

void CProjectComponentsOpr::SetVectorID_Gj(const int&, const int&) {}

int CAccessProject_ComponentsTable::GetJxMgVectorId(int id, CString& value) {
  CComponentsContainer::GetComAttribute(id, CComParmsSet_ParmName::GJ_JSSZ_ParmType, CProject_ComponentsTable::CTableData::strJxmtfs, value);
  return 1;
}

// Two steps: the component's attribute gives a diagram id as text, and the system table of
// diagrams turns that number into the wanted text. An attribute that is empty or not numeric is
// looked up as 0.
int CAccessProject_ComponentsTable::GetJxmgXs(int id, CString& text) {
  CString value;
  GetJxMgVectorId(id, value);
  return CAccessSysData_CsfvectordiagramTable().GetMsg(_wtoi(value), text);
}

int CAccessProject_ComponentsTable::GetJxmgLen(int id, CString& length) {
  CString message;
  // The message fetched here is used as data: it is the XML form of a small parameter table,
  // loaded into the set below.
  CComponentsContainer::GetInvalidMsg(id, CComParmsSet_ParmName::GJ_JSSZ_ParmType, CProject_ComponentsTable::CTableData::strJxmtfs, message);
  CProject_VectorParmsTable set;
  set.InitFieldStr();
  set.LoadDataSetXMLBuf(message, 0);
  // The length is taken over only if the table has exactly one row; with none or with several it
  // stays "0". The method returns 1 in either case, so callers have to look at the text.
  length = L"0";
  if (set.GetRowCount() == 1) length = set.GetAsString(CProject_VectorParmsTable::CFieldInfo::parmvalue, 1);
  return 1;
}
