// The base of every table accessor, and the one pattern every table follows.
//
// A table is three classes in one source file pair (tests/core/ExampleTable.*
// is a worked example):
//
// 1. Schema: a typed data set, `class CProject_XxxTable : public CSQLDataSet`
//    (system tables derive CSysDataTable), DECLARE_DYNCREATE (DECLARE_DYNAMIC
//    for the few tables that are not creatable by name). Its constructor declares
//    nothing; `int InitFieldStr() override` declares, in this order: every
//    column with AddField(name, type, length) (3 integer, 6 float, 1 text of
//    length characters, 15 text or blob), the blob columns with
//    SetUpdateAsBlobFiled(name, 1), the keys with SetFieldPK(GetColNum(name), 1),
//    the table name with SetTableName; it answers the field count.
//    Nested constants:
//      struct CFieldInfo { static const CString id, name, ...;  // column names
//                          static const CString table_name;      // or in CTableData
//                          static int id_Idx, name_Idx; };       // 0-based, -1 until set
//      struct CTableData { static const int cur_version; };      // 1
//    A column-index constant gets its value in one of three ways, one per
//    schema: (1) counter at load: `int CFieldInfo::idx_step = -1;` then each
//    `const int CFieldInfo::id_Idx = ++idx_step;` in declaration order (one
//    source file, so the order is fixed); (2) fixed values `= 0`, `= 1`, ...;
//    (3) set in InitFieldStr after the fields: `id_Idx = GetFieldIndex(id);`.
//    A schema with an index overrides GetCreateIndexSQL(fields, name) -> 1.
//    (Inside a schema's members, `Field` names the data set's own field
//    record: alias the constants by another name.)
//
// 2. Accessor: `class CAccessProject_XxxTable : public CKTVQAccessTable`
//    (system tables: CAccessSysDataTable). The constructor takes the
//    connection of its kind, `m_pConnect = Connection(kind)`, then (project and
//    library tables) calls TryUpdateTableField(); tables that are created when
//    missing then call CreateTableIfMissing<Schema>(). TryUpdateTableField()
//    and the static GetCurVersion() answer 1. `static std::wstring GetSql(int n)`
//    builds statement n from the SQLConst fragments, the CFieldInfo names and
//    '?' placeholders (the select of all fields and the insert come from
//    CConnect_sqlite::BuildSQL on a declared schema object); an unknown n gives
//    empty text. Operations never call GetSql directly: they use the text
//    cached once, on first use, by CachedSql<CAccessXxx, count>(n). (A table
//    that publishes its statements in a nested SQLInfo gives each as
//    `static const int m_iXxx_SQL = n;` beside a static function
//    m_strXxx_SQL() returning the cached text.)
//    Standard operations, each a line over the helpers below:
//      GetDataSet()  form A: return GetDataSetBySelect<Schema>();
//                    form B: return GetDataSetByCursor<Schema>(CachedSql<...>(0), attach);
//      GetDataSet(condition): GetDataSetBySelect<Schema>(where text);
//      GetEmptyDataSet(): EmptyDataSet<Schema>(...);
//      SaveDataSet(set):  return SaveSQLDataSet(set);
//    The table's own operations open a cursor with OpenCursor(text) (text
//    completed with ktcommon::format first when it holds %d or %s), bind from
//    1, then Update() or step with TableNextRow() and read columns from 0.
//    Blob operations check a data set's class with KT_STORAGE_DATASET_CAST
//    (StorageDataSetCast.h). Every operation tests the connection first and answers 0, null, -1 or
//    empty text without it; values from outside are always bound, never
//    spliced into the text.
//
// 3. Facade: `class CProjectXxxOpr` without members: each static operation
//    builds the accessor on the stack and returns its operation's result.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <type_traits>

#include "Connect_sqlite.h"
#include "KTSQLTableCtrl.h"
#include "KtDataBase.h"
#include "CSQLDataSet.h"

class CKTVQAccessTable {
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

  CConnect_sqlite* m_pConnect = nullptr;
};

namespace accessor_detail {
// Some tables name their statement builder GetSQL; either name is accepted.
template <typename Access, typename = void>
struct HasGetSql : std::false_type {};
template <typename Access>
struct HasGetSql<Access, std::void_t<decltype(Access::GetSql(0))>> : std::true_type {};

template <typename Access>
std::wstring StatementText(int n) {
  if constexpr (HasGetSql<Access>::value) return Access::GetSql(n);
  else return Access::GetSQL(n);
}
}  // namespace accessor_detail

// The statement texts of an accessor, built once from Access::GetSql (or
// GetSQL) on first use; n must be below Count.
template <typename Access, int Count>
const std::wstring& CachedSql(int n) {
  static const std::array<std::wstring, Count> texts = [] {
    std::array<std::wstring, Count> built;
    for (int i = 0; i < Count; ++i) built[static_cast<std::size_t>(i)] = accessor_detail::StatementText<Access>(i);
    return built;
  }();
  return texts.at(static_cast<std::size_t>(n));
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
  std::unique_ptr<CKTSQLTableCtrl> cursor = OpenCursor(CString(sql));
  if (!cursor) return nullptr;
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
