/*
 * Runs single statements for a diagram id: each operation prepares a cursor through Prepare, binds
 * its parameters, then steps or updates. The cursor is held by a unique_ptr, so every early return
 * releases it; Open alone passes it on to the caller. Nothing is kept between calls.
 */
#include "VectorGraphRows.h"

#include <climits>
#include <memory>

#include "Connect_sqlite.h"
#include "KTSQLTableCtrl.h"

namespace vector_rows {

namespace {

std::unique_ptr<CKTSQLTableCtrl> Prepare(CConnect_sqlite* connection, const std::wstring& sql) {
  CKTSQLTableCtrl* cursor = nullptr;
  if (!connection || !connection->GetSQLTableCtrl(CString(sql), cursor)) return nullptr;
  return std::unique_ptr<CKTSQLTableCtrl>(cursor);
}

}  // namespace

// The upper limit matters where long is wider than int, since WriteBlob narrows the length to int.
bool Bindable(const void* buffer, long length) { return length >= 0 && length <= INT_MAX && (buffer || length == 0); }

int ReadBlob(CConnect_sqlite* connection, const std::wstring& sql, int id, void*& buffer, long& length) {
  auto cursor = Prepare(connection, sql);
  if (!cursor || !cursor->BindAsInterger(1, id) || !cursor->TableNextRow()) return 0;
  // Read into locals first, so a failing GetBlob leaves the caller's buffer and length alone.
  BYTE* bytes = nullptr;
  int size = 0;
  if (!cursor->GetBlob(0, bytes, size)) return 0;
  buffer = bytes;
  length = size;
  return 1;
}

int ReadText(CConnect_sqlite* connection, const std::wstring& sql, int id, CString& text) {
  auto cursor = Prepare(connection, sql);
  if (!cursor || !cursor->BindAsInterger(1, id) || !cursor->TableNextRow()) return 0;
  CString value;
  if (!cursor->GetAsString(0, value)) return 0;
  text = value;
  return 1;
}

int WriteBlob(CConnect_sqlite* connection, const std::wstring& sql, int id, const void* buffer, long length) {
  if (!Bindable(buffer, length)) return 0;
  auto cursor = Prepare(connection, sql);
  if (!cursor || !cursor->BindAsBlob(1, buffer, static_cast<int>(length)) || !cursor->BindAsInterger(2, id)) return 0;
  // An update that matches no row stores nothing: that is no success.
  return cursor->Update() && cursor->GetChangedRows() > 0 ? 1 : 0;
}

int Run(CConnect_sqlite* connection, const std::wstring& sql, int id) {
  auto cursor = Prepare(connection, sql);
  if (!cursor || !cursor->BindAsInterger(1, id)) return 0;
  // Unlike WriteBlob, the changed rows are not counted, so deleting an absent id still succeeds.
  return cursor->Update() ? 1 : 0;
}

int Open(CConnect_sqlite* connection, const std::wstring& sql, int id, bool bindId, CKTSQLTableCtrl*& cursor) {
  cursor = nullptr;
  auto opened = Prepare(connection, sql);
  // When the bind fails, opened deletes the cursor and the caller keeps the null set above.
  if (!opened || (bindId && !opened->BindAsInterger(1, id))) return 0;
  cursor = opened.release();
  return 1;
}

}  // namespace vector_rows
