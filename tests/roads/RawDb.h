// What a database file holds, read with plain SQLite through a read-only
// connection of its own: what any other process sees committed. The roads
// check every step against it, never against the library's own reads.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace roads {

using Bytes = std::vector<unsigned char>;
using Row = std::vector<std::string>;

// Every row of the query, each cell as text ("<null>" for NULL, "x'..'" hex
// for a blob); a query that fails gives one row holding "error: ...".
std::vector<Row> Query(const std::filesystem::path& db, const std::string& sql);
// The first cell of the first row; "" without a row.
std::string Scalar(const std::filesystem::path& db, const std::string& sql);
// The bytes of the first cell of the first row; empty without a row or for NULL.
Bytes Blob(const std::filesystem::path& db, const std::string& sql);
// The table names (no SQLite internals), and one table's column names, in order.
std::vector<std::string> Tables(const std::filesystem::path& db);
std::vector<std::string> Columns(const std::filesystem::path& db, const std::string& table);
// Runs statements on a read-write connection of its own (triggers, setup).
void Exec(const std::filesystem::path& db, const std::string& sql);

}  // namespace roads
