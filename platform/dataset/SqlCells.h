// Moving cells between data-set rows and SQLite statements, keeping what each
// cell holds: integers, doubles, UTF-8 text, bytes and NULL pass unchanged.
#pragma once

struct sqlite3_stmt;
class NDataCell;
class NDataModelRecord;

namespace ktsql {

// Binds the cell by its kind without copying: the cell must stay as it is
// until the statement is reset and rebound. An empty blob binds as an empty
// blob, not NULL. True when SQLite took it.
bool BindCell(sqlite3_stmt* stmt, int index, const NDataCell& cell);
// Binds the cell's text form (a copy).
bool BindCellText(sqlite3_stmt* stmt, int index, const NDataCell& cell);
// A result column of the current row as a cell.
void ReadColumn(sqlite3_stmt* stmt, int column, NDataCell& cell);
// Stores a result column of the current row into a field of a row just
// appended by the loading path (its cells start null).
void LoadColumn(sqlite3_stmt* stmt, int column, NDataModelRecord& row, int field);

}  // namespace ktsql
