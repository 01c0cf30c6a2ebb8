// The per-id operations that the diagram accessors of the system, the
// project and the public library share: one statement bound with a diagram
// id, run on the accessor's connection. Internal to the library.
#pragma once

#include <string>

#include "CString.h"

class CConnect_sqlite;
class CKTSQLTableCtrl;

namespace vector_rows {

// Whether a cursor can bind the bytes: a length from 0 to INT_MAX, with bytes
// behind it when it is not 0.
bool Bindable(const void* buffer, long length);

// Binds the id as parameter 1 and steps once. With a row: 1 and column 0
// copied into a new[] buffer the caller frees with delete[] (null and 0 for
// no bytes). Without connection, statement or row: 0, outputs untouched.
int ReadBlob(CConnect_sqlite* connection, const std::wstring& sql, int id, void*& buffer, long& length);
// The same for a text column; 0 and the text untouched without a row.
int ReadText(CConnect_sqlite* connection, const std::wstring& sql, int id, CString& text);
// Binds the bytes as parameter 1 and the id as 2: 1 when a row took them,
// 0 when no row has the id, the bytes cannot be bound or the update fails.
int WriteBlob(CConnect_sqlite* connection, const std::wstring& sql, int id, const void* buffer, long length);
// Binds the id as parameter 1 and runs the statement: 1 when it ran, also
// when no row had the id; 0 without connection or when it fails.
int Run(CConnect_sqlite* connection, const std::wstring& sql, int id);
// A cursor on the statement, bound with the id when bindId, handed to the
// caller, who steps and deletes it. 0 and a null cursor when it cannot be
// prepared.
int Open(CConnect_sqlite* connection, const std::wstring& sql, int id, bool bindId, CKTSQLTableCtrl*& cursor);

}  // namespace vector_rows
