// What a database file holds, read with plain SQLite: every table's rows in
// rowid order, as one text, so that two states compare with ==.
#pragma once

#include <filesystem>
#include <string>

namespace faults {

// The content of the file; "" when it cannot be read.
std::string DbContent(const std::filesystem::path& file);
// "ok" for a sound file, else SQLite's report.
std::string IntegrityCheck(const std::filesystem::path& file);
// Copies the file with its journal or write-ahead log as they lie on disk.
void CopyWithJournal(const std::filesystem::path& file, const std::filesystem::path& to);

}  // namespace faults
