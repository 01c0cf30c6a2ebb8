// Row helpers of the floor operations (Project_FloorOperate.h): the rows of
// a floor-dependent table read into a data set that reports a failed read,
// new empty sets, largest ids, copies of rows and the search of a row by an
// integer key. Not part of the host's interface.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "CSQLDataSet.h"
#include "CString.h"
#include "ConnectManager.h"
#include "Connect_sqlite.h"
#include "KtDataBase.h"
#include "NDataModelDataSet.h"

namespace floorops {

inline CConnect_sqlite* ProjectConnection() {
  return CConnectManager::Instance()->GetConnectCtrl(CKtDataBase::DB_Project);
}

// The schema's rows that meet the condition (every row for empty text),
// attached to the project database so that changes to them are written back;
// null without a project database or when the select fails.
template <typename Schema>
std::unique_ptr<Schema> LoadRows(const CString& where = CString()) {
  CConnect_sqlite* connection = ProjectConnection();
  if (!connection) return nullptr;
  auto rows = std::make_unique<Schema>();
  rows->InitFieldStr();
  if (!where.IsEmpty()) rows->SetWhere(where);
  if (!connection->GetDataSet(rows.get())) return nullptr;
  return rows;
}

// A declared set without rows, attached so that rows appended to it are
// inserted when it is written; null without a project database.
template <typename Schema>
std::unique_ptr<Schema> EmptyRows() {
  CConnect_sqlite* connection = ProjectConnection();
  if (!connection) return nullptr;
  auto rows = std::make_unique<Schema>();
  rows->InitFieldStr();
  connection->RegSQLCtrl(rows.get());
  return rows;
}

// The condition "column=floor id".
CString FloorIs(const CString& column, int floorId);
// The condition "column in (ids)"; the ids are the library's own integers.
CString ColumnIn(const CString& column, const std::set<int>& ids);

// The largest value of the column in the table, 0 for an empty table; false
// when it cannot be read.
bool TableMaxId(const CString& table, const CString& column, int& maxId);
// The larger of `atLeast` and the largest integer of the field over the
// set's rows.
int HeldMaxId(const NDataModelDataSet& set, int field, int atLeast);

// Appends a copy of the source's row (every cell as it is, blobs byte for
// byte) to the target as a new row; the new row's number, 0 on failure. The
// source may be the target itself.
int AppendCopy(NDataModelDataSet& target, const NDataModelDataSet& source, int row);

// Removes from a set, from its last row to its first, the rows whose integer
// field holds one of the values; the values of the removed rows' `collect`
// field (when it is 0 or above) go into `collected`.
void RemoveRowsWhere(NDataModelDataSet& set, int field, const std::set<int>& values, int collect = -1,
                     std::set<int>* collected = nullptr);

// The 1-based row whose field holds the key, or -1. With `resort` nonzero the
// set is first sorted on that field alone; with 0 the caller has sorted it so.
int FindIntRow_DataSet(NDataModelDataSet* set, const CString& field, int key, int resort);

// The component manager forgets the components (deleted ones).
void ForgetComponents(const std::set<int>& ids);

}  // namespace floorops
