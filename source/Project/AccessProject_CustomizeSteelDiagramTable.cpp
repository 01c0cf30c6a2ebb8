/*
 * Stores user-defined steel diagrams in customizesteeldiagram and finds them by text id or logical
 * id. The getters by text id pass a small callback to ReadOneRow, which runs it on an open cursor;
 * the setters pass one to WriteOneRow, which loads the row as a data set, changes it and writes it
 * back. New diagrams take their ids from NextIds, which has to run in the same transaction as the
 * insert that uses them. InsertRow adds a bare row for the setters to fill, while InsertRows
 * stores complete diagrams in one go.
 */
#include "AccessProject_CustomizeSteelDiagramTable.h"

#include <climits>
#include <memory>
#include <vector>

#include "AccessSysData_SteelDiagram_ParamsTable.h"
#include "JTParmDataSet.h"
#include "SQLConst.h"
#include "StorageDataSetCast.h"

// ---- CProject_CustomizeSteelDiagramTable

IMPLEMENT_DYNCREATE(CProject_CustomizeSteelDiagramTable, CSQLDataSet)

// ---- CAccessProject_CustomizeSteelDiagramTable

namespace {
using Schema = CProject_CustomizeSteelDiagramTable;
using SteelField = CProject_CustomizeSteelDiagramTable::CFieldInfo;
using Access = CAccessProject_CustomizeSteelDiagramTable;

// Height of the diagrams that InsertRows adds.
constexpr int kInsertedHeight = 60;

// Pads to four digits but does not cut longer numbers: 7 gives Z0007 and 12345 gives Z12345, so
// the ids do not sort as text in number order.
CString SteelId(int number) {
  CString id;
  id.Format(L"Z%04d", number);
  return id;
}

// The memory file's bytes, read without moving its position.
bool CopyBytes(CMemFile& file, std::vector<BYTE>& bytes) {
  const ULONGLONG length = file.GetLength();
  // Read takes its count as a UINT and SetBlob later takes the length as a long, so a file must
  // fit both or the casts would cut its length.
  if (length > static_cast<ULONGLONG>(LONG_MAX) || length > UINT_MAX) return false;
  bytes.resize(static_cast<std::size_t>(length));
  const ULONGLONG position = file.GetPosition();
  file.SeekToBegin();
  // An empty file skips the read, since an empty vector may have no buffer to offer; 0 bytes read
  // then equals the length and counts as success.
  const UINT read = bytes.empty() ? 0 : file.Read(bytes.data(), static_cast<UINT>(length));
  file.Seek(static_cast<LONGLONG>(position), CFile::begin);
  return read == length;
}

// Leaves the file empty, freeing a buffer it owns (an attached one stays its
// owner's).
void EmptyFile(CMemFile& file) {
  // Ownership has to be asked for before Detach, which takes the buffer away from the file.
  const bool owned = !file.IsReadOnly();
  BYTE* buffer = file.Detach();
  if (owned) delete[] buffer;
}
}  // namespace

Access::CAccessProject_CustomizeSteelDiagramTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
  CreateTableIfMissing<Schema>();
}

Access::~CAccessProject_CustomizeSteelDiagramTable() = default;

namespace {
// The select of all fields where the column equals a parameter.
std::wstring SelectWhereEquals(const CString& column) {
  // This set holds no rows; it only lends its table name and declared columns to BuildSQL, so
  // InitFieldStr has to come first.
  Schema schema;
  schema.InitFieldStr();
  CString where;
  where.Format(L"%s=?", column);
  schema.SetWhere(where);
  std::wstring sql;
  CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, &schema, sql);
  return sql;
}
}  // namespace

std::wstring Access::BuildSql(int n) {
  switch (n) {
    // SQLite's substr counts from 1, so position 2 is the first character behind the "Z": Z0012
    // gives 12.
    case kMaxNumber:
      // The greatest number behind the "Z" of the ids (0 for none). Compared
      // as numbers, so Z10000 counts above Z9999; a text without digits
      // counts 0.
      return (CString(SQLConst::Select) + L"max(cast(substr(" + SteelField::id + L", 2) as integer))" +
              SQLConst::From + SteelField::table_name)
          .str();
    case kDeleteById:
      return (CString(SQLConst::Delete) + SQLConst::From + SteelField::table_name + SQLConst::Where + SteelField::id +
              L"=?")
          .str();
    // The logical id is parameter 1 and the text id parameter 2; InsertRow binds them in this
    // order.
    case kInsertRow:
      return (CString(SQLConst::Insert) + SteelField::table_name + L" ( " + SteelField::log_id + SQLConst::Comma +
              SteelField::id + L" ) values ( ? , ?) ;")
          .str();
    case kSelectBySteelId:
      return SelectWhereEquals(SteelField::id);
    case kSelectByLogId:
      return SelectWhereEquals(SteelField::log_id);
    default:
      return std::wstring();
  }
}

Schema* Access::GetDataSet() { return GetDataSetBySelect<Schema>(); }

Schema* Access::GetDataSet(const CString& id) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTableCtrl_SteelId(id, raw)) return nullptr;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  auto dataSet = std::make_unique<Schema>();
  dataSet->InitFieldStr();
  m_pConnect->RegSQLCtrl(dataSet.get());
  if (!cursor->GetDataSet(dataSet.get())) return nullptr;
  return dataSet.release();
}

int Access::GetTableCtrl_SteelId(const CString& id, CKTSQLTableCtrl*& tableCtrl) {
  auto cursor = OpenCursor(Sql(kSelectBySteelId));
  if (!cursor) return 0;
  cursor->BindAsString(1, id);
  tableCtrl = cursor.release();
  return 1;
}

// The cursor is destroyed on return, so read must finish with any pointer into the row before it
// ends. The answer 1 does not tell whether a row was found; a caller that needs to know gives its
// outputs a recognisable value beforehand.
template <typename Read>
int Access::ReadOneRow(const CString& id, Read read) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTableCtrl_SteelId(id, raw)) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (cursor->TableNextRow()) read(*cursor);
  return 1;
}

int Access::GetSteelData(const CString& id, void*& buffer, long& length) {
  return ReadOneRow(id, [&](CKTSQLTableCtrl& cursor) {
    // The blob goes into locals first, so that a failed GetBlob leaves the caller's buffer and
    // length as they were.
    BYTE* bytes = nullptr;
    int size = 0;
    if (!cursor.GetBlob(SteelField::steeldata, bytes, size)) return;
    buffer = bytes;
    length = size;
  });
}

int Access::GetFormula(const CString& id, CString& formula) {
  return ReadOneRow(id, [&](CKTSQLTableCtrl& cursor) { cursor.GetAsString(SteelField::formula, formula); });
}

int Access::GetSteelHeight(const CString& id, int& height) {
  return ReadOneRow(id, [&](CKTSQLTableCtrl& cursor) { cursor.GetAsInterger(SteelField::height, height); });
}

int Access::GetFormulaParams(const CString& id, CKT_TranStringDataSet*& params) {
  return ReadOneRow(id, [&](CKTSQLTableCtrl& cursor) {
    std::unique_ptr<CKT_TranStringDataSet> set(GetSteelParamDataSet());
    // These bytes are not freed here, unlike the copy in GetSteelData; they are unpacked while the
    // cursor is still open.
    const BYTE* bytes = nullptr;
    int size = 0;
    // A diagram without stored parameters gives an empty set.
    if (cursor.GetAsBlob(SteelField::formulaparms, bytes, size) && size > 0) set->Buffer2DataSet(bytes, size, 0);
    params = set.release();
  });
}

CKT_TranStringDataSet* Access::GetSteelParamDataSet() { return CJTParmDataSet::GetDataSet(); }

// The callback only changes the set in memory; DoSqlUpdate then writes it to the database. If the
// callback answers false, nothing is written. Several rows with the same id are refused just like
// a missing one, so an update cannot pick one of them by chance.
template <typename Write>
int Access::WriteOneRow(const CString& id, Write write) {
  std::unique_ptr<Schema> set(GetDataSet(id));
  if (!set || set->GetRowCount() != 1) return 0;
  if (!write(*set)) return 0;
  return set->DoSqlUpdate() ? 1 : 0;
}

int Access::SetSteelData(const CString& id, void* buffer, long length) {
  return WriteOneRow(id, [&](Schema& set) { return set.SetBlob(SteelField::steeldata, 1, buffer, length) != 0; });
}

int Access::SetFormula(const CString& id, const CString& formula) {
  return WriteOneRow(id, [&](Schema& set) { return set.SetAsString(SteelField::formula, 1, formula) != 0; });
}

int Access::SetFormulaParams(const CString& id, CKT_TranStringDataSet* params) {
  if (!params) return 0;
  return WriteOneRow(id, [&](Schema& set) {
    BYTE* packed = nullptr;
    long length = 0;
    if (!params->DataSet2Buffer(packed, length)) return false;
    // DataSet2Buffer leaves a new[] buffer to its caller; owning it here frees it whether or not
    // SetBlob succeeds.
    const std::unique_ptr<BYTE[]> owned(packed);
    return set.SetBlob(SteelField::formulaparms, 1, packed, length) != 0;
  });
}

int Access::SetSteelHeight(const CString& id, int height) {
  return WriteOneRow(id, [&](Schema& set) { return set.SetAsInteger(SteelField::height, 1, height) != 0; });
}

int Access::DeleteSteelById(const CString& id) {
  auto cursor = OpenCursor(Sql(kDeleteById));
  if (!cursor) return 0;
  cursor->BindAsString(1, id);
  return cursor->Update();
}

int Access::GetSteelIdByLogId(int logId, CString& id) {
  auto cursor = OpenCursor(Sql(kSelectByLogId));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, logId);
  // Without a row the caller's id keeps its value although the answer is still 1.
  if (cursor->TableNextRow()) cursor->GetAsString(SteelField::id, id);
  return 1;
}

CString Access::GetFormulaParamsByLogId(int logId) {
  CString names;
  auto cursor = OpenCursor(Sql(kSelectByLogId));
  if (!cursor) return names;
  cursor->BindAsInterger(1, logId);
  if (!cursor->TableNextRow()) return names;
  const BYTE* bytes = nullptr;
  int size = 0;
  if (!cursor->GetAsBlob(SteelField::formulaparms, bytes, size) || size <= 0) return names;
  std::unique_ptr<CKT_TranStringDataSet> params(GetSteelParamDataSet());
  if (!params->Buffer2DataSet(bytes, size, 0)) return names;
  const int field = params->GetFieldIndex(CSysSteelDiagram_ParamsTable::CFieldInfo::parmName);
  // Data set rows count from 1. The bar goes before each name but the first, so names A, B and C
  // give "A|B|C" with none at the end.
  for (int row = 1; row <= params->GetRowCount(); ++row) {
    if (row > 1) names += SQLConst::Bar;
    names += params->GetAsString(field, row);
  }
  return names;
}

// Answers the first of count consecutive values; the caller adds the offsets. With Z0012 and
// logical id 100004 as the largest, a count of 2 gives 13 and 100005, and InsertRows goes on to
// use 14 and 100006. The outputs are set only on success.
bool Access::NextIds(int count, int& number, int& logId) {
  if (!m_pConnect || count < 0) return false;
  int maxLogId = 0;
  if (!m_pConnect->GetTable_ColMaxValue(SteelField::log_id, SteelField::table_name, maxLogId)) return false;
  auto cursor = OpenCursor(Sql(kMaxNumber));
  // Read as a double, so that a number beyond the int range is seen as such
  // instead of wrapping onto one that may be taken.
  double maxNumber = 0;
  // The maximum is an expression and not a declared field, so it is read by its position, 0.
  if (!cursor || !cursor->TableNextRow() || !cursor->GetAsDouble(0, maxNumber)) return false;
  // Every new number and logical id must fit an int.
  if (!(maxNumber >= INT_MIN && maxNumber <= static_cast<double>(INT_MAX - count))) return false;
  if (maxLogId > INT_MAX - count) return false;
  number = static_cast<int>(maxNumber) + 1;
  // A maximum of 0 stands for a table without logical ids, where the first one becomes 100001,
  // which IsCustomizeId accepts.
  logId = (maxLogId == 0 ? SteelField::iLogIdBase : maxLogId) + 1;
  return true;
}

CString Access::InsertRow() {
  CString id;
  // The ids are read in the transaction of the insert that uses them.
  const int stored = InTransaction([&] {
    int number = 0;
    int logId = 0;
    if (!NextIds(1, number, logId)) return 0;
    auto cursor = OpenCursor(Sql(kInsertRow));
    if (!cursor) return 0;
    const CString newId = SteelId(number);
    cursor->BindAsInterger(1, logId);
    cursor->BindAsString(2, newId);
    if (!cursor->Update()) return 0;
    id = newId;
    return 1;
  });
  return stored ? id : CString();
}

// Everything that can be checked without the database comes first: equal array lengths, no null
// file, every drawing readable. The drawings are copied, not taken, so the files are still whole
// if the transaction fails.
bool Access::InsertRows(CArray<CMemFile*>& steelData, CStringArray& formulas, CArray<NDataModelDataSet*>& params,
                        CStringArray& newIds) {
  newIds.RemoveAll();
  if (!m_pConnect) return false;
  const INT_PTR count = steelData.GetSize();
  if (formulas.GetSize() != count || params.GetSize() != count) return false;
  std::vector<std::vector<BYTE>> drawings(static_cast<std::size_t>(count));
  for (INT_PTR i = 0; i < count; ++i) {
    if (!steelData[i] || !CopyBytes(*steelData[i], drawings[static_cast<std::size_t>(i)])) return false;
  }

  // Ids are gathered here and reach newIds only after the transaction has succeeded, which keeps
  // the caller's list empty on failure.
  CStringArray ids;
  // The ids are read in the transaction of the inserts that use them.
  const int stored = InTransaction([&] {
    std::unique_ptr<Schema> set(EmptyDataSet<Schema>(true, true));
    int number = 0;
    int logId = 0;
    if (!set || !NextIds(static_cast<int>(count), number, logId)) return 0;
    for (INT_PTR i = 0; i < count; ++i) {
      const int row = set->InsertRow(0);
      const CString id = SteelId(number + static_cast<int>(i));
      set->SetAsInteger(SteelField::log_id, row, logId + static_cast<int>(i));
      set->SetAsString(SteelField::id, row, id);
      ids.Add(id);
      const std::vector<BYTE>& drawing = drawings[static_cast<std::size_t>(i)];
      set->SetBlob(SteelField::steeldata, row, drawing.empty() ? nullptr : drawing.data(),
                   static_cast<long>(drawing.size()));
      set->SetAsString(SteelField::formula, row, formulas[i]);
      // A set of another class is reported and stored as no parameters.
      BYTE* packed = nullptr;
      // If the cast gives null, packed stays null and the length 0, and that is what goes into
      // formulaparms; the diagram itself is still added.
      long packedLength = 0;
      if (CKT_StorageDataSet* storage = KT_STORAGE_DATASET_CAST(params[i]))
        storage->DataSet2Buffer(packed, packedLength);
      const std::unique_ptr<BYTE[]> ownedPacked(packed);
      set->SetBlob(SteelField::formulaparms, row, packed, packedLength);
      set->SetAsInteger(SteelField::height, row, kInsertedHeight);
    }
    return set->DoSqlUpdate() ? 1 : 0;
  });
  if (!stored) return false;

  // The files are emptied only now that the rows are stored; doing it earlier would lose the
  // drawings on a failure.
  for (INT_PTR i = 0; i < count; ++i) EmptyFile(*steelData[i]);
  newIds.Copy(ids);
  return true;
}
