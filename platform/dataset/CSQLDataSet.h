// A data set bound to one table of an SQLite database: it is filled by a
// select and writes its inserted, changed and deleted rows back by primary key.
#pragma once

#include <vector>

#include "CString.h"
#include "Collections.h"
#include "KtExport.h"
#include "NDbDataSet.h"
#include "SqlSession.h"

class CKTSQLBaseCtrl;
class CKTSQLTableCtrl;

class KT_EXPORT CSQLDataSet : public NDbDataSet {
  DECLARE_DYNCREATE(CSQLDataSet)

 public:
  CSQLDataSet() = default;
  // A set still waiting for the end of a transaction it was written in
  // leaves it.
  ~CSQLDataSet() override;

  // Attaches the set to the database the handle has open (null, or a handle
  // without database, detaches it). The set keeps the database, not the
  // handle, so it may outlive both; once the database is disconnected its
  // writes fail.
  void SetSqlBaseCtrl(CKTSQLBaseCtrl* handle);

  // The condition of the set's select, without the word "where"; it may end
  // in an order clause.
  void SetWhere(const CString& where) { where_ = where; }
  const CString& GetWhere() const { return where_; }

  // Writes the deleted rows, then the changed columns of modified rows, then
  // the new rows (with every field), all by primary key and all or nothing.
  // On success every row becomes unchanged and the delete buffer empties, so
  // a second call writes nothing; on failure the table and the row states stay
  // as they were, and no transaction or savepoint is left open by the call.
  // 1, or 0 on failure (reported), without an open database, with rows to
  // update or delete but no primary-key field, or while the set holds only
  // part of a fill that failed.
  //
  // Inside a transaction scope the write lasts only if the outermost scope
  // commits. Until the transaction ends the set counts the rows as stored (a
  // second call writes only what changed since); if it rolls back (a failed
  // scope, a failed COMMIT, a disconnect first) the set returns to what it
  // was before its first write in that transaction, so the next call writes
  // the rows again. Rows added after the last write (never stored) stay; any
  // other change made after the first write is undone with the transaction,
  // and a diagnostic says so. A set waits on one database at a time: written
  // in a scope, it refuses to be written through another database until that
  // transaction ends. A transaction begun by hand (ExecuteSQL "begin")
  // outside any scope is the caller's own: the set counts its rows as stored
  // at once.
  int DoSqlUpdate();

  // An index to create with the table: appends its column names and sets its
  // name; 0 when the table has none (the default).
  virtual int GetCreateIndexSQL(CStringArray& fields, CString& indexName);

 private:
  friend class CKTSQLTableCtrl;  // marks a fill that stopped part way

  // Tells the set how the transaction it was written in ends.
  class Waiter final : public ktsql::TransactionParticipant {
   public:
    explicit Waiter(CSQLDataSet& set) : set_(set) {}
    void TransactionEnded(bool committed) override { set_.TransactionEnded(committed); }

   private:
    CSQLDataSet& set_;
  };

  bool HasChanges() const;
  bool WriteChanges();
  // After a write inside a scoped transaction: keeps the rows as they were
  // before the first write in it (once) and as they are written (each time).
  void KeepForRollback();
  void TransactionEnded(bool committed);
  void RestoreBeforeWrite();
  void DropKeptRows();
  void Report(const std::string& what) const;

  ktsql::SessionPtr session_;
  CString where_;
  bool filledInPart_ = false;  // the last fill stopped on an error

  // While the set waits for a transaction to end: the session and, held
  // (shared, not copied), its rows before the first write in it, by buffer,
  // and the rows right after the last write.
  Waiter waiter_{*this};
  ktsql::Session* waitingOn_ = nullptr;
  std::vector<NDataModelRecord*> before_[3];
  std::vector<NDataModelRecord*> written_;
  int writesWaiting_ = 0;
};
