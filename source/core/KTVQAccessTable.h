// The base of every table accessor, and the one pattern every table follows.
//
// A table is three classes in one source file pair (tests/core/ExampleTable.*
// is the worked example):
//
// 1. Schema: `class KT_EXPORT CProject_XxxTable : public CSQLDataSet` (system
//    tables derive CSysDataTable, blob data sets CKT_StorageDataSet), with
//    DECLARE_DYNCREATE (DECLARE_DYNAMIC where the table is not creatable by
//    name). Its columns are listed once, in an X-macro (TableSchema.h):
//
//      #define KT_XXX_COLUMNS(X)    (each line continued by a backslash)
//        X(id,   "id",   FieldType_Integer, 0, KtColumn_Key)
//        X(name, "name", FieldType_Text,    0, 0)
//      struct KT_EXPORT CFieldInfo {
//        static inline const CString table_name{L"xxx"};
//        KT_COLUMNS(KT_XXX_COLUMNS, _Idx)   // id, name, id_Idx, name_Idx, ...
//      };
//      struct CTableData { static const int cur_version; };
//      int InitFieldStr() override
//        { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
//
//    The table name lives in CFieldInfo::table_name; a table whose callers
//    know it as CTableData::table_name (or m_table_name) adds that name as a
//    reference to it. Index constants are 0-based enumerators, valid from
//    load; the suffix (_Idx, _Index, _idx) is the table's own. A schema with
//    an index overrides GetCreateIndexSQL(fields, name) -> 1.
//
// 2. Accessor: `class KT_EXPORT CAccessProject_XxxTable : public
//    CKTVQAccessTable` (system tables: CAccessSysDataTable). The constructor
//    takes the connection of its kind, `m_pConnect = Connection(kind)`, then
//    (project and library tables) calls TryUpdateTableField(); tables created
//    when missing then call CreateTableIfMissing<Schema>(). Its statements
//    are listed once, by name and by the number the table publishes:
//
//      #define KT_XXX_STATEMENTS(X) X(kSelectAll, 0) X(kUpdateName, 1)
//      KT_STATEMENTS(CAccessProject_XxxTable, KT_XXX_STATEMENTS)
//      static std::wstring GetSql(int n) { return BuildSql(n); }  // or GetSQL
//
//    A statement the table runs but does not publish takes a negative
//    number, X(kDeleteAll, -1), and the public builder is then
//    `{ return PublishedSql(n); }`, which answers empty text for it. A
//    nested SQLInfo publishes numbers and texts from the same list:
//    `static constexpr int m_iXxx = kXxx;` and
//    `static const std::wstring& m_strXxx() { return Sql(kXxx); }`.
//
//    BuildSql(n) (in the source file, a switch over the names) builds each
//    text from the SQLConst fragments, the CFieldInfo names and '?'
//    placeholders; the select of all fields and the insert come from
//    SelectAllSql<Schema>() and InsertAllSql<Schema>(); a number without a
//    statement gives empty text. Operations run Sql(kName), the text built
//    once on first use; every statement an operation runs is in the list.
//    Standard operations, each a line over the helpers below:
//      GetDataSet()  form A: return GetDataSetBySelect<Schema>();
//                    form B: return GetDataSetByCursor<Schema>(Sql(kSelectAll), attach);
//      GetDataSet(condition): GetDataSetBySelect<Schema>(where text);
//      GetEmptyDataSet(): EmptyDataSet<Schema>(...);
//      SaveDataSet(set):  return SaveSQLDataSet(set);
//    The table's own operations open a cursor with OpenCursor(text) (text
//    completed with ktcommon::format first when it holds %d or %s), bind from
//    1, then Update() or step with TableNextRow() and read columns from 0.
//    An operation that writes more than one statement runs them in
//    InTransaction([&] { ...; return ok; }): all or nothing. Blob operations
//    check a data set's class with KT_STORAGE_DATASET_CAST
//    (StorageDataSetCast.h). Every operation tests the connection first and
//    answers 0, null, -1 or empty text without it; values from outside are
//    always bound, never spliced into the text.
//
// 3. Facade: `class KT_EXPORT CProjectXxxOpr` without members: each static
//    operation builds the accessor on the stack and returns its result.
#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <string>

#include "Connect_sqlite.h"
#include "KTSQLTableCtrl.h"
#include "KtDataBase.h"
#include "CSQLDataSet.h"
#include "KtExport.h"
#include "TableSchema.h"

class KT_EXPORT CKTVQAccessTable {
 public:
  CKTVQAccessTable() = default;
  // The connection stays open: it belongs to CConnectManager.
  virtual ~CKTVQAccessTable();
  CKTVQAccessTable(const CKTVQAccessTable&) = delete;
  CKTVQAccessTable& operator=(const CKTVQAccessTable&) = delete;

  virtual int TryUpdateTableField() = 0;
  virtual int GetTableIndex() { return -1; }

 protected:
  // The registered connection of the kind, or null.
  static CConnect_sqlite* Connection(CKtDataBase::DataBaseName kind);

  // Form A: a new declared schema object filled by the select of its fields,
  // restricted by the where text when one is given. Null without connection
  // or when the select fails (nothing is left allocated).
  template <typename Schema>
  Schema* GetDataSetBySelect(const CString& where = CString()) const;
  // Form B: a new declared schema object filled from a cursor on the
  // statement; null without connection or cursor, else the set, filled or not.
  template <typename Schema>
  Schema* GetDataSetByCursor(const std::wstring& sql, bool attach) const;
  // The same for a statement with parameters: bind(cursor) binds them first.
  template <typename Schema, typename Bind>
  Schema* GetDataSetByCursor(const std::wstring& sql, bool attach, Bind&& bind) const;
  // A new declared schema object without rows, attached when asked and the
  // connection is there. With requireConnection, null without connection.
  template <typename Schema>
  Schema* EmptyDataSet(bool attach, bool requireConnection) const;
  // Writes the set's inserted, changed and deleted rows; 0 without connection.
  int SaveSQLDataSet(CSQLDataSet* dataSet) const;
  // Creates the schema's table when the database lacks it.
  template <typename Schema>
  void CreateTableIfMissing() const;
  // A cursor on the statement, deleted when the pointer goes; null without
  // connection or when the text cannot be prepared.
  std::unique_ptr<CKTSQLTableCtrl> OpenCursor(const CString& sql) const;
  // Runs block() (answering int, nonzero for success) inside one transaction
  // scope on this accessor's connection. A block answering 0 or throwing marks
  // the scope failed, so the outermost scope rolls back everything since it
  // began. Answers the block's result, or 0 without connection or when the
  // scope ends in a rollback.
  template <typename Block>
  int InTransaction(Block&& block) const;

  CConnect_sqlite* m_pConnect = nullptr;
};

namespace accessor_detail {
constexpr int MaxPlusOne(std::initializer_list<int> numbers) {
  int count = 0;
  for (int n : numbers) count = n + 1 > count ? n + 1 : count;
  return count;
}
constexpr int MinOrZero(std::initializer_list<int> numbers) {
  int first = 0;
  for (int n : numbers) first = n < first ? n : first;
  return first;
}
}  // namespace accessor_detail

// The statement texts of an accessor, built once from Access::BuildSql on
// first use; a number outside the list gives empty text.
template <typename Access>
const std::wstring& CachedSql(int n) {
  constexpr int first = Access::kFirstStatement;
  constexpr std::size_t size = static_cast<std::size_t>(Access::kStatementCount - first);
  static const std::array<std::wstring, size> texts = [] {
    std::array<std::wstring, size> built;
    for (int i = first; i < Access::kStatementCount; ++i) built[static_cast<std::size_t>(i - first)] = Access::BuildSql(i);
    return built;
  }();
  static const std::wstring none;
  return n >= first && n < Access::kStatementCount ? texts[static_cast<std::size_t>(n - first)] : none;
}

// The select of all fields and the insert of all fields of a schema, in
// field order.
template <typename Schema>
std::wstring SelectAllSql() {
  Schema schema;
  schema.InitFieldStr();
  std::wstring sql;
  CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, &schema, sql);
  return sql;
}
template <typename Schema>
std::wstring InsertAllSql() {
  Schema schema;
  schema.InitFieldStr();
  std::wstring sql;
  CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Insert, &schema, sql);
  return sql;
}

#define KT_STATEMENT_ENUM_(name, number) name = number,
#define KT_STATEMENT_NUMBER_(name, number) number,
// Inside an accessor class: the named statements, the count of the published
// numbers (0 up to the highest), the first number (a negative one for a
// statement the table runs but does not publish), the builder, the cached
// texts, and PublishedSql(n), the text of a published number (empty text for
// any other).
#define KT_STATEMENTS(Access, STATEMENTS)                                                                   \
  enum Statement : int { STATEMENTS(KT_STATEMENT_ENUM_) };                                                 \
  static constexpr int kStatementCount = accessor_detail::MaxPlusOne({STATEMENTS(KT_STATEMENT_NUMBER_)});  \
  static constexpr int kFirstStatement = accessor_detail::MinOrZero({STATEMENTS(KT_STATEMENT_NUMBER_)});   \
  static std::wstring BuildSql(int n);                                                                     \
  static const std::wstring& Sql(Statement s) { return CachedSql<Access>(s); }                             \
  static std::wstring PublishedSql(int n) { return n >= 0 ? CachedSql<Access>(n) : std::wstring(); }

template <typename Block>
int CKTVQAccessTable::InTransaction(Block&& block) const {
  if (!m_pConnect || !m_pConnect->GetSQLBaseCtrl()) return 0;
  CKTSQLBaseCtrl::CSQLTransaction scope(m_pConnect->GetSQLBaseCtrl());
  int result = 0;
  try {
    result = block();
  } catch (...) {
    scope.SetFailed();
    scope.End();
    throw;
  }
  if (!result) scope.SetFailed();
  const bool committed = scope.End();
  return committed ? result : 0;
}

template <typename Schema>
Schema* CKTVQAccessTable::GetDataSetBySelect(const CString& where) const {
  if (!m_pConnect) return nullptr;
  auto dataSet = std::make_unique<Schema>();
  dataSet->InitFieldStr();
  if (!where.IsEmpty()) dataSet->SetWhere(where);
  if (!m_pConnect->GetDataSet(dataSet.get())) return nullptr;
  return dataSet.release();
}

template <typename Schema>
Schema* CKTVQAccessTable::GetDataSetByCursor(const std::wstring& sql, bool attach) const {
  return GetDataSetByCursor<Schema>(sql, attach, [](CKTSQLTableCtrl&) {});
}

template <typename Schema, typename Bind>
Schema* CKTVQAccessTable::GetDataSetByCursor(const std::wstring& sql, bool attach, Bind&& bind) const {
  std::unique_ptr<CKTSQLTableCtrl> cursor = OpenCursor(CString(sql));
  if (!cursor) return nullptr;
  bind(*cursor);
  auto dataSet = std::make_unique<Schema>();
  dataSet->InitFieldStr();
  if (attach) m_pConnect->RegSQLCtrl(dataSet.get());
  cursor->GetDataSet(dataSet.get());
  return dataSet.release();
}

template <typename Schema>
Schema* CKTVQAccessTable::EmptyDataSet(bool attach, bool requireConnection) const {
  if (requireConnection && !m_pConnect) return nullptr;
  auto dataSet = std::make_unique<Schema>();
  dataSet->InitFieldStr();
  if (attach && m_pConnect) m_pConnect->RegSQLCtrl(dataSet.get());
  return dataSet.release();
}

template <typename Schema>
void CKTVQAccessTable::CreateTableIfMissing() const {
  if (!m_pConnect) return;
  Schema schema;
  schema.InitFieldStr();
  if (!m_pConnect->IsTableExsit(schema.GetTableName())) m_pConnect->DoCreateSQLTable(&schema);
}
