#include "CSQLDataSet.h"

#include <sqlite3.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "KTSQLBaseCtrl.h"
#include "SqlCells.h"

IMPLEMENT_DYNCREATE(CSQLDataSet, NDbDataSet)

namespace {

constexpr const char* kSavepoint = "dosqlupdate";

// Runs a bound statement once and readies it for the next row.
bool RunOnce(sqlite3_stmt* stmt) {
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  return rc == SQLITE_DONE;
}

}  // namespace

void CSQLDataSet::SetSqlBaseCtrl(CKTSQLBaseCtrl* handle) { session_ = handle ? handle->GetSession() : nullptr; }

int CSQLDataSet::GetCreateIndexSQL(CStringArray& /*fields*/, CString& /*indexName*/) { return 0; }

int CSQLDataSet::DoSqlUpdate() {
  if (!session_ || !session_->IsOpen() || GetTableName().IsEmpty()) return 0;
  bool anything = GetRowCount(NDataBuffer_Delete) > 0;
  for (int buffer : {NDataBuffer_Primary, NDataBuffer_Filter})
    for (int row = 1; !anything && row <= GetRowCount(buffer); ++row)
      anything = GetRowStatus(row, buffer) != NDataRowStatus::Unchanged;
  if (!anything) return 1;

  // A savepoint nests inside a transaction scope and, outside one, is a
  // transaction of its own: either way all or nothing.
  const std::string savepoint = std::string("savepoint ") + kSavepoint;
  if (!session_->Execute(savepoint.c_str())) return 0;
  const bool written = WriteChanges();
  const std::string release = std::string("release ") + kSavepoint;
  if (written && session_->Execute(release.c_str())) {
    AcceptChanges();
    return 1;
  }
  // Undo and close the savepoint; row states were not touched.
  session_->Execute((std::string("rollback to ") + kSavepoint).c_str());
  session_->Execute(release.c_str());
  return 0;
}

bool CSQLDataSet::WriteChanges() {
  const std::string table = GetTableName().ToUtf8();
  std::vector<int> keys;
  for (int field = 0; field < GetFieldCount(); ++field)
    if (IsPK(field)) keys.push_back(field);
  std::string keyCondition;
  for (int key : keys) {
    keyCondition += keyCondition.empty() ? " where " : " and ";
    keyCondition += GetFieldName(key).ToUtf8() + "=?";
  }
  auto bindKeys = [&](sqlite3_stmt* stmt, int first, const NDataModelRecord& row) {
    for (int key : keys)
      if (!ktsql::BindCell(stmt, first++, row.GetOriginalCell(key))) return false;
    return true;
  };

  // Deletes, by the keys the rows were stored with.
  if (GetRowCount(NDataBuffer_Delete) > 0) {
    if (keys.empty()) return false;
    ktsql::Statement del(session_, "delete from " + table + keyCondition);
    if (!del) return false;
    for (int row = 1; row <= GetRowCount(NDataBuffer_Delete); ++row)
      if (!bindKeys(del.Get(), 1, *GetRecord(row, NDataBuffer_Delete)) || !RunOnce(del.Get())) return false;
  }

  // Updates of the changed columns; rows changing the same columns share one
  // statement.
  std::unordered_map<std::string, ktsql::Statement> updates;
  std::string mask;
  for (int buffer : {NDataBuffer_Primary, NDataBuffer_Filter}) {
    for (int row = 1; row <= GetRowCount(buffer); ++row) {
      const NDataModelRecord& record = *GetRecord(row, buffer);
      if (record.GetStatus() != NDataRowStatus::Modified) continue;
      mask.assign(static_cast<std::size_t>(GetFieldCount()), '0');
      bool changed = false;
      for (int field = 0; field < GetFieldCount(); ++field) {
        if (record.IsFieldChanged(field)) {
          mask[static_cast<std::size_t>(field)] = '1';
          changed = true;
        }
      }
      if (!changed) continue;
      if (keys.empty()) return false;
      auto found = updates.find(mask);
      if (found == updates.end()) {
        std::string sql = "update " + table + " set ";
        for (int field = 0, n = 0; field < GetFieldCount(); ++field)
          if (mask[static_cast<std::size_t>(field)] == '1')
            sql += (n++ ? "," : "") + GetFieldName(field).ToUtf8() + "=?";
        found = updates.emplace(mask, ktsql::Statement(session_, sql + keyCondition)).first;
        if (!found->second) return false;
      }
      sqlite3_stmt* stmt = found->second.Get();
      int index = 1;
      for (int field = 0; field < GetFieldCount(); ++field)
        if (mask[static_cast<std::size_t>(field)] == '1' && !ktsql::BindCell(stmt, index++, record.GetCell(field)))
          return false;
      if (!bindKeys(stmt, index, record) || !RunOnce(stmt)) return false;
    }
  }

  // Inserts of every field.
  ktsql::Statement insert;
  for (int buffer : {NDataBuffer_Primary, NDataBuffer_Filter}) {
    for (int row = 1; row <= GetRowCount(buffer); ++row) {
      const NDataModelRecord& record = *GetRecord(row, buffer);
      if (record.GetStatus() != NDataRowStatus::New) continue;
      if (!insert) {
        std::wstring sql;
        if (!CKTSQLBaseCtrl::BuildSQL(CKTSQLBaseCtrl::SQLType_Insert, this, sql)) return false;
        insert = ktsql::Statement(session_, CString(sql).ToUtf8());
        if (!insert) return false;
      }
      for (int field = 0; field < GetFieldCount(); ++field)
        if (!ktsql::BindCell(insert.Get(), field + 1, record.GetCell(field))) return false;
      if (!RunOnce(insert.Get())) return false;
    }
  }
  return true;
}
