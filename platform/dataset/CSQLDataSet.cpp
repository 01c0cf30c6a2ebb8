/*
 * Writes a data set's pending rows to its SQLite table and takes the set back to its earlier state
 * when the surrounding transaction rolls back. DoSqlUpdate checks that writing is allowed, opens a
 * savepoint and lets WriteChanges run the statements; it then accepts the rows at once or goes
 * through KeepForRollback. In the second case the set enlists with the session, whose end of
 * transaction reaches TransactionEnded, which restores or forgets the kept rows. Kept lists share
 * their records with the live buffers, so a Hold taken on a row needs its matching Drop.
 */
#include "CSQLDataSet.h"

#include <sqlite3.h>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "KTSQLBaseCtrl.h"
#include "Sinks.h"
#include "SqlCells.h"
#include "TextCodec.h"

IMPLEMENT_DYNCREATE(CSQLDataSet, NDbDataSet)

namespace {

// The three statements must name the same savepoint. SQLite resolves a repeated name to the
// innermost savepoint, so nesting works.
constexpr const char* kSavepoint = "savepoint dosqlupdate";
constexpr const char* kRelease = "release dosqlupdate";
constexpr const char* kRollbackTo = "rollback to dosqlupdate";
// The values also index before_ and the local lists in RestoreBeforeWrite, so they must stay below
// 3.
constexpr int kBuffers[] = {NDataBuffer_Primary, NDataBuffer_Delete, NDataBuffer_Filter};
// Rows hidden by a filter are written too, so their changes are not lost while they are out of
// sight.
constexpr int kRowBuffers[] = {NDataBuffer_Primary, NDataBuffer_Filter};

// Runs a bound statement once and readies it for the next row.
bool RunOnce(const ktsql::Session& session, sqlite3_stmt* stmt) {
  // Only SQLITE_DONE passes; a statement that yields a row counts as failed.
  const int rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE) session.ReportFailure("cannot write a row with " + ktsql::ShownSql(sqlite3_sql(stmt)));
  // A reset keeps the old bindings, so the caller has to bind every parameter again for the next
  // row.
  sqlite3_reset(stmt);
  return rc == SQLITE_DONE;
}

// The index is SQLite's parameter position, counted from 1, while field numbers start at 0.
bool Bind(const ktsql::Session& session, sqlite3_stmt* stmt, int index, const NDataCell& cell) {
  if (ktsql::BindCell(stmt, index, cell)) return true;
  session.ReportFailure("cannot bind a value of " + ktsql::ShownSql(sqlite3_sql(stmt)));
  return false;
}

}  // namespace

CSQLDataSet::~CSQLDataSet() {
  // The session holds a pointer to waiter_, a member of this set, so it must be withdrawn before
  // the set goes away.
  if (waitingOn_) waitingOn_->Withdraw(&waiter_);
  DropKeptRows();
}

// Leaves waitingOn_ alone: a set may be attached to a new session while it still waits on the old
// one, which is why DoSqlUpdate compares the two.
void CSQLDataSet::SetSqlBaseCtrl(CKTSQLBaseCtrl* handle) { session_ = handle ? handle->GetSession() : nullptr; }

int CSQLDataSet::GetCreateIndexSQL(CStringArray& /*fields*/, CString& /*indexName*/) { return 0; }

void CSQLDataSet::Report(const std::string& what) const {
  sinks::Diagnostic(L"Data set of table " + GetTableName().str() + L": " + textcodec::Utf8ToWide(what), 10000);
}

bool CSQLDataSet::HasChanges() const {
  // A row in the delete buffer is a change by being there, whatever its status.
  if (GetRowCount(NDataBuffer_Delete) > 0) return true;
  for (int buffer : kRowBuffers)
    for (int row = 1; row <= GetRowCount(buffer); ++row)
      if (GetRowStatus(row, buffer) != NDataRowStatus::Unchanged) return true;
  return false;
}

int CSQLDataSet::DoSqlUpdate() {
  if (!session_ || !session_->IsOpen() || GetTableName().IsEmpty()) return 0;
  // A transaction ended by hand under its scopes settles here at the latest.
  if (waitingOn_) waitingOn_->SettleEndedTransaction();
  // Settling may have called TransactionEnded and cleared waitingOn_, so the test against the
  // current session comes after it.
  if (filledInPart_) {
    Report("the set holds only part of a fill that failed; it is not written back until it is filled again");
    return 0;
  }
  if (waitingOn_ && waitingOn_ != session_.get()) {
    Report("written in a transaction on " + waitingOn_->Path() +
           " that has not ended yet, the set is not written to another database meanwhile");
    return 0;
  }
  // With nothing to write the call succeeds without opening a savepoint.
  if (!HasChanges()) return 1;

  // Outside a transaction the savepoint is a transaction of its own; inside
  // one it nests. Either way the write is all or nothing.
  const bool ownTransaction = !session_->InTransaction();
  // Has to be read before the savepoint opens, since that itself starts a transaction when none is
  // running. A transaction begun by hand has no scope to report its end, so its rows are accepted
  // at once.
  const bool keepForRollback = !ownTransaction && session_->InScopedTransaction();
  if (!session_->Execute(kSavepoint)) return 0;
  // The release runs only after every row was written, and the row states change only after the
  // release succeeded.
  if (WriteChanges() && session_->Execute(kRelease)) {
    if (keepForRollback)
      KeepForRollback();
    else
      AcceptChanges();
    return 1;
  }
  // Undo, and leave nothing open: a release that could not commit (a busy
  // file) keeps the transaction, its lock and every later write in it.
  if (ownTransaction) {
    // SQLite may already have rolled back by itself after an error; a second rollback would then
    // only fail.
    if (session_->InTransaction()) session_->Execute("rollback");
  } else if (session_->InTransaction()) {
    // Rolling back to a savepoint undoes the writes but leaves the savepoint open, so it is
    // released as well. The outer transaction goes on.
    session_->Execute(kRollbackTo);
    session_->Execute(kRelease);
  }
  return 0;
}

// Called after the savepoint was released but before the rows are accepted, so the first copy of
// the lists still carries the new, modified and deleted states that a later retry needs.
void CSQLDataSet::KeepForRollback() {
  // Only the first write in the transaction takes this copy; a later one would record rows that a
  // rollback makes untrue.
  if (!waitingOn_) {
    for (int buffer : kBuffers) {
      before_[buffer] = Buffer(buffer);
      for (NDataModelRecord* row : before_[buffer]) Hold(row);
    }
    waitingOn_ = session_.get();
    waitingOn_->Enlist(&waiter_);
  }
  ++writesWaiting_;
  // Held rows are copied before they change, so the kept ones stay as they
  // are and a row written since shows as a row of another address.
  AcceptChanges();
  // The list from the previous write is replaced: only the state after the latest write tells
  // which rows were touched since.
  for (NDataModelRecord* row : written_) Drop(row);
  written_.clear();
  for (int buffer : kRowBuffers) {
    for (NDataModelRecord* row : Buffer(buffer)) {
      Hold(row);
      written_.push_back(row);
    }
  }
}

void CSQLDataSet::TransactionEnded(bool committed) {
  // Cleared first, because the session is finished with this set and the destructor must not
  // withdraw from it again.
  waitingOn_ = nullptr;
  if (!committed) RestoreBeforeWrite();
  DropKeptRows();
}

// Puts the lists of before the first write back and adds the rows that were never stored. Along
// the way it finds out whether other changes are lost, which decides on the diagnostic.
void CSQLDataSet::RestoreBeforeWrite() {
  // Every row written was accepted, so a new row now was added since the
  // last write and never stored: it stays.
  std::vector<NDataModelRecord*> added[3];
  // A second write means there were changes after the first one, and a filled delete buffer means
  // rows were deleted since the last.
  bool changedSince = writesWaiting_ > 1 || GetRowCount(NDataBuffer_Delete) > 0;
  const std::unordered_set<const NDataModelRecord*> written(written_.begin(), written_.end());
  std::size_t untouched = 0;
  for (int buffer : kRowBuffers) {
    for (NDataModelRecord* row : Buffer(buffer)) {
      if (row->GetStatus() == NDataRowStatus::New) {
        // This hold must be taken before the loop below drops the set's own, or the row could be
        // freed while still needed.
        Hold(row);
        added[buffer].push_back(row);
      } else if (written.count(row)) {
        // The same address means the same record, unchanged since the last write. With two rows
        // written and one edited later, the edited row is a copy at another address, so untouched
        // ends at 1 against 2.
        ++untouched;
      } else {
        changedSince = true;
      }
    }
  }
  // Also catches written rows that left the buffers without passing through the delete buffer.
  if (untouched != written_.size()) changedSince = true;
  for (int buffer : kBuffers) {
    RowList& rows = Buffer(buffer);
    for (NDataModelRecord* row : rows) Drop(row);
    rows = std::move(before_[buffer]);  // the kept holds become the set's
    // Leaves the list surely empty after the move, so DropKeptRows does not drop holds that now
    // belong to the set.
    before_[buffer].clear();
    rows.insert(rows.end(), added[buffer].begin(), added[buffer].end());
  }
  // The appended rows may break the order the set was sorted in.
  MarkUnsorted();
  if (changedSince)
    Report("its transaction rolled back; changes made to the set after its first write in it were undone too");
}

// Gives back the holds of both kept lists and resets the count, so the next write in a transaction
// starts afresh.
void CSQLDataSet::DropKeptRows() {
  for (std::vector<NDataModelRecord*>& rows : before_) {
    for (NDataModelRecord* row : rows) Drop(row);
    rows.clear();
  }
  for (NDataModelRecord* row : written_) Drop(row);
  written_.clear();
  writesWaiting_ = 0;
}

// Deletes run first, so a new row can take the key of a deleted one: with key 5 deleted and
// another row added under 5, the insert finds the key free. A false return leaves earlier rows
// written; the caller's savepoint undoes them.
bool CSQLDataSet::WriteChanges() {
  const std::string table = GetTableName().ToUtf8();
  std::vector<int> keys;
  for (int field = 0; field < GetFieldCount(); ++field)
    if (IsPK(field)) keys.push_back(field);
  std::string keyCondition;
  for (int key : keys) {
    // Key fields A and B give " where A=? and B=?", with the parameters in the order of keys.
    keyCondition += keyCondition.empty() ? " where " : " and ";
    keyCondition += GetFieldName(key).ToUtf8() + "=?";
  }
  const ktsql::Session& session = *session_;
  // Binds the original key values, so a row whose key was edited from 5 to 6 is still found under
  // 5. The number of the first key parameter depends on how many values stand before it.
  auto bindKeys = [&](sqlite3_stmt* stmt, int first, const NDataModelRecord& row) {
    for (int key : keys)
      if (!Bind(session, stmt, first++, row.GetOriginalCell(key))) return false;
    return true;
  };
  auto noKey = [&] {
    Report("rows to update or delete, but the set has no primary-key field");
    return false;
  };

  // Deletes, by the keys the rows were stored with.
  if (GetRowCount(NDataBuffer_Delete) > 0) {
    if (keys.empty()) return noKey();
    ktsql::Statement del(session_, "delete from " + table + keyCondition);
    if (!del) return false;
    for (int row = 1; row <= GetRowCount(NDataBuffer_Delete); ++row)
      if (!bindKeys(del.Get(), 1, *GetRecord(row, NDataBuffer_Delete)) || !RunOnce(session, del.Get())) return false;
  }

  // Updates of the changed columns; rows changing the same columns share one
  // statement.
  std::unordered_map<std::string, ktsql::Statement> updates;
  std::string mask;
  for (int buffer : {NDataBuffer_Primary, NDataBuffer_Filter}) {
    for (int row = 1; row <= GetRowCount(buffer); ++row) {
      const NDataModelRecord& record = *GetRecord(row, buffer);
      if (record.GetStatus() != NDataRowStatus::Modified) continue;
      // One character per field: with fields A, B and C and only B changed, the mask is "010" and
      // the statement sets B alone.
      mask.assign(static_cast<std::size_t>(GetFieldCount()), '0');
      bool changed = false;
      for (int field = 0; field < GetFieldCount(); ++field) {
        if (record.IsFieldChanged(field)) {
          mask[static_cast<std::size_t>(field)] = '1';
          changed = true;
        }
      }
      // A row marked modified without a differing field needs no statement, and so no key either.
      if (!changed) continue;
      if (keys.empty()) return noKey();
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
      // Changed columns take the first parameters and the keys follow: after two columns index is
      // 3, where bindKeys goes on.
      int index = 1;
      for (int field = 0; field < GetFieldCount(); ++field)
        if (mask[static_cast<std::size_t>(field)] == '1' && !Bind(session, stmt, index++, record.GetCell(field)))
          return false;
      if (!bindKeys(stmt, index, record) || !RunOnce(session, stmt)) return false;
    }
  }

  // Inserts of every field.
  ktsql::Statement insert;
  for (int buffer : {NDataBuffer_Primary, NDataBuffer_Filter}) {
    for (int row = 1; row <= GetRowCount(buffer); ++row) {
      const NDataModelRecord& record = *GetRecord(row, buffer);
      if (record.GetStatus() != NDataRowStatus::New) continue;
      // Prepared at the first new row only, so a set without new rows never compiles an insert.
      if (!insert) {
        std::wstring sql;
        if (!CKTSQLBaseCtrl::BuildSQL(CKTSQLBaseCtrl::SQLType_Insert, this, sql)) return false;
        insert = ktsql::Statement(session_, CString(sql).ToUtf8());
        if (!insert) return false;
      }
      // BuildSQL writes one mark per field in field order, so field 0 belongs to parameter 1.
      for (int field = 0; field < GetFieldCount(); ++field)
        if (!Bind(session, insert.Get(), field + 1, record.GetCell(field))) return false;
      if (!RunOnce(session, insert.Get())) return false;
    }
  }
  return true;
}
