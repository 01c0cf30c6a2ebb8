/*
 * Reads, writes and deletes one component's bytes by running the project accessor's statements on
 * the library's connection. Each statement gets its own cursor, whose parameters count from 1
 * while result columns count from 0. Writing tries an update first and inserts when that changed
 * nothing, both inside one transaction.
 */
#include "AccessPublicGj_OwnGangjinVectorTable.h"

#include <climits>
#include <memory>

#include "AccessProject_OwnGangjinVectorTable.h"
#include "KTSQLTableCtrl.h"

namespace {
using Own = CAccessProject_OwnGangjinVectorTable;
}  // namespace

CAccessPublicGj_OwnGangjinVectorTable::CAccessPublicGj_OwnGangjinVectorTable() {
  m_pConnect = Connection(CKtDataBase::DB_PublicGj);
  TryUpdateTableField();
}

CAccessPublicGj_OwnGangjinVectorTable::~CAccessPublicGj_OwnGangjinVectorTable() = default;

int CAccessPublicGj_OwnGangjinVectorTable::GetOwnGangjinVector(int id, void*& bytes, long& length) {
  auto cursor = OpenCursor(Own::Sql(Own::kSelect));
  if (!cursor || !cursor->BindAsInterger(1, id) || !cursor->TableNextRow()) return 0;
  // GetBlob fills locals, so a failed read leaves the caller's pointer and length as they were.
  BYTE* copy = nullptr;
  int size = 0;
  if (!cursor->GetBlob(0, copy, size)) return 0;
  bytes = copy;
  length = size;
  return 1;
}

int CAccessPublicGj_OwnGangjinVectorTable::SetOwnGangJinVector(int id, void* bytes, long length) {
  // The bind takes an int length, so longer data is refused before the cast could cut it. Null
  // bytes pass only with length 0.
  if (length < 0 || length > INT_MAX || (!bytes && length > 0)) return 0;
  return InTransaction([&] {
    auto update = OpenCursor(Own::Sql(Own::kUpdate));
    if (!update || !update->BindAsBlob(1, bytes, static_cast<int>(length)) || !update->BindAsInterger(2, id) ||
        !update->Update()) {
      return 0;
    }
    // An update that matches no row succeeds: the row is added instead.
    if (update->GetChangedRows() > 0) return 1;
    // The insert takes the id first and the bytes second, the reverse of the update.
    auto insert = OpenCursor(Own::Sql(Own::kInsert));
    if (!insert || !insert->BindAsInterger(1, id) || !insert->BindAsBlob(2, bytes, static_cast<int>(length))) return 0;
    return insert->Update() ? 1 : 0;
  });
}

int CAccessPublicGj_OwnGangjinVectorTable::RemoveOwnGangJinVector(int id) {
  auto cursor = OpenCursor(Own::Sql(Own::kDelete));
  if (!cursor || !cursor->BindAsInterger(1, id)) return 0;
  return cursor->Update() ? 1 : 0;
}
