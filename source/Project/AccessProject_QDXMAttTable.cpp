/*
 * Reads and writes the characteristics of one bill number at a time, as rows held in data sets. A
 * request for editing goes first to the project table; if that gives no rows, SeedFromLibrary
 * copies the library's templates into the table and the copy is used instead. The caller then gets
 * a detached, sorted duplicate, so edits reach the database only through SaveQDXMTZDataSet, which
 * reads the stored rows again and merges the values into them. Raw pointers handed out or received
 * through output parameters carry ownership.
 */
#include "AccessProject_QDXMAttTable.h"

#include <memory>

#include "AccessQDData_QDAttTable.h"
#include "SQLConst.h"

IMPLEMENT_DYNCREATE(CProject_QDXMAttTable, CSQLDataSet)

namespace {
using Field = CProject_QDXMAttTable::CFieldInfo;

// The library keys its templates by the first nine characters of a number.
constexpr int kTemplateKeyLength = 9;

std::unique_ptr<CSQLDataSet> Owned(CSQLDataSet* set) { return std::unique_ptr<CSQLDataSet>(set); }
}  // namespace

CAccessProject_QDXMAttTable::CAccessProject_QDXMAttTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_QDXMAttTable::~CAccessProject_QDXMAttTable() = default;

// The temporary data set serves only as a description of the columns: its declared fields and
// condition give the select text, and no rows are read. The number stays a ? for
// GetTableCtrl_QDNumber to bind.
std::wstring CAccessProject_QDXMAttTable::BuildSql(int n) {
  switch (n) {
    case kSelectByNumber: {
      CProject_QDXMAttTable schema;
      schema.InitFieldStr();
      schema.SetWhere(Field::qdnumber + L"=?");
      std::wstring sql;
      CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, &schema, sql);
      return sql;
    }
    case kDeleteAll:
      return (CString(SQLConst::Delete) + SQLConst::From + Field::table_name).str();
    default:
      return std::wstring();
  }
}

CSQLDataSet* CAccessProject_QDXMAttTable::GetDataSet() {
  if (!m_pConnect) return nullptr;
  auto set = std::make_unique<CProject_QDXMAttTable>();
  set->InitFieldStr();
  m_pConnect->GetDataSet(set.get());
  return set.release();
}

// On success the caller owns the open cursor, already bound and ready to read. On failure
// tableCtrl keeps its old value, so callers should set it to null beforehand.
int CAccessProject_QDXMAttTable::GetTableCtrl_QDNumber(const CString& qdNumber, CKTSQLTableCtrl*& tableCtrl) {
  auto cursor = OpenCursor(Sql(kSelectByNumber));
  if (!cursor) return 0;
  cursor->BindAsString(1, qdNumber);
  tableCtrl = cursor.release();
  return 1;
}

int CAccessProject_QDXMAttTable::GetDataSet_QDNumber(const CString& qdNumber, CSQLDataSet*& dataSet) {
  if (!m_pConnect) return 0;
  dataSet = nullptr;
  auto set = std::make_unique<CProject_QDXMAttTable>();
  set->InitFieldStr();
  // Registering ties the set to the connection, which SaveQDXMTZDataSet relies on when it calls
  // DoSqlUpdate on the set it gets from here.
  m_pConnect->RegSQLCtrl(set.get());
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTableCtrl_QDNumber(qdNumber, raw)) return 0;
  std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (!cursor->GetDataSet(set.get())) return 0;
  dataSet = set.release();
  return 1;
}

// Without templates the answer is an empty set, not null, so the caller can loop over it
// unchecked. m_pConnect is used untested here; GetQDXMTZ_Dataset has checked it before calling.
std::unique_ptr<CSQLDataSet> CAccessProject_QDXMAttTable::SeedFromLibrary(const CString& qdNumber) {
  auto seeded = std::make_unique<CProject_QDXMAttTable>();
  seeded->InitFieldStr();
  m_pConnect->RegSQLCtrl(seeded.get());
  CSQLDataSet* rawTemplates = nullptr;
  // A number such as 010101001002 is looked up as 010101001, so all numbers that share these nine
  // characters start from the same templates.
  if (!CAccessQDData_QDAttTable().GetDataSet_QDNumber(qdNumber.Left(kTemplateKeyLength), rawTemplates)) return seeded;
  const std::unique_ptr<CSQLDataSet> templates = Owned(rawTemplates);
  if (templates->GetRowCount() == 0) return seeded;
  // The ids are read in the transaction of the insert that uses them.
  InTransaction([&] {
    // New ids continue after the largest one in the table: with a maximum of 41, two templates
    // become 42 and 43. If no maximum can be read, numbering starts at 1.
    int maxId = 0;
    if (!m_pConnect->GetTable_ColMaxValue(Field::id, Field::table_name, maxId)) maxId = 0;
    for (int row = 1; row <= templates->GetRowCount(); ++row) {
      const int newRow = seeded->InsertRow(0);
      // Columns are copied by position, so both tables must list them in the same order; the
      // shorter column list ends the loop. Rows count from 1, fields from 0.
      for (int field = 0; field < Field::kColumnCount && field < templates->GetFieldCount(); ++field) {
        const int type = templates->GetFieldDataType(field);
        if (type == FieldType_Text || type == FieldType_FixedText)
          seeded->SetAsString(field, newRow, templates->GetAsString(field, row));
        else
          seeded->SetAsInteger(field, newRow, templates->GetAsInteger(field, row));
      }
      // Must follow the copy loop, which has just filled these two columns with the template's own
      // id and its short number.
      seeded->SetAsInteger(Field::id_Idx, newRow, ++maxId);
      seeded->SetAsString(Field::qdnumber_Idx, newRow, qdNumber);
    }
    return seeded->DoSqlUpdate();
  });
  return seeded;
}

NDataModelDataSet* CAccessProject_QDXMAttTable::GetQDXMTZ_Dataset(const CString& qdNumber) {
  if (!m_pConnect) return nullptr;
  CSQLDataSet* rawStored = nullptr;
  std::unique_ptr<CSQLDataSet> stored;
  if (GetDataSet_QDNumber(qdNumber, rawStored)) stored = Owned(rawStored);
  // A bill item without stored characteristics takes the library's.
  if (!stored || stored->GetRowCount() == 0) stored = SeedFromLibrary(qdNumber);

  // The copy goes into a set that is never registered with the connection, which keeps the
  // caller's edits away from the table until they are saved.
  auto result = std::make_unique<CProject_QDXMAttTable>();
  result->InitFieldStr();
  for (int row = 1; row <= stored->GetRowCount(); ++row) {
    if (stored->GetAsString(Field::qdnumber_Idx, row) != qdNumber) break;
    const int newRow = result->InsertRow(0);
    result->SetAsInteger(Field::id_Idx, newRow, stored->GetAsInteger(Field::id_Idx, row));
    for (int field : {Field::qdnumber_Idx, Field::parmdisplayname_Idx, Field::parmvalue_Idx, Field::listdata_Idx,
                      Field::checkreg_Idx, Field::inputmode_Idx})
      result->SetAsString(field, newRow, stored->GetAsString(field, row));
  }
  result->ResetSortField();
  result->AddSortField(Field::id_Idx, 1);
  result->Sort();
  return result.release();
}

// Each edited row changes the value of the first stored row with the same display name; a name
// that is not stored is skipped, so no rows are added or removed here. A null edited set changes
// nothing.
int CAccessProject_QDXMAttTable::SaveQDXMTZDataSet(const CString& qdNumber, NDataModelDataSet* edited) {
  CSQLDataSet* rawStored = nullptr;
  if (!GetDataSet_QDNumber(qdNumber, rawStored)) return 0;
  const std::unique_ptr<CSQLDataSet> stored = Owned(rawStored);
  const int editedRows = edited ? edited->GetRowCount() : 0;
  // The edited set is searched by column name because its layout may differ from the table's,
  // whereas the stored set uses the fixed indexes.
  const int qdField = edited ? edited->GetFieldIndex(Field::qdnumber) : -1;
  const int nameField = edited ? edited->GetFieldIndex(Field::parmdisplayname) : -1;
  const int valueField = edited ? edited->GetFieldIndex(Field::parmvalue) : -1;
  for (int row = 1; row <= editedRows; ++row) {
    const CString number = edited->GetAsString(qdField, row);
    const CString name = edited->GetAsString(nameField, row);
    for (int storedRow = 1; storedRow <= stored->GetRowCount(); ++storedRow) {
      // Leaving here drops the values already merged from earlier rows, since they exist only in
      // the local set until DoSqlUpdate runs at the end.
      if (stored->GetAsString(Field::qdnumber_Idx, storedRow) != number) return 0;
      if (stored->GetAsString(Field::parmdisplayname_Idx, storedRow) == name) {
        stored->SetAsString(Field::parmvalue_Idx, storedRow, edited->GetAsString(valueField, row));
        break;
      }
    }
  }
  return stored->DoSqlUpdate() ? 1 : 0;
}

int CAccessProject_QDXMAttTable::DeleteAllRow() {
  auto cursor = OpenCursor(Sql(kDeleteAll));
  return cursor ? cursor->Update() : 0;
}
