// Makes one row write of a project fail: triggers on every table of the
// file count the rows inserted, updated and deleted and raise an error at
// the nth. They are made and dropped through a connection of their own, so
// the library under test sees only a statement that fails.
//
//   WriteFault::Arm(db, 0);      // count only
//   ... the write ...
//   int writes = WriteFault::Seen(db);
//   WriteFault::Disarm(db);
//   WriteFault::Arm(db, 2);      // the second row write fails
#pragma once

#include <filesystem>

namespace roads {

class WriteFault {
 public:
  static void Arm(const std::filesystem::path& db, int nth);
  // Row writes counted and committed since Arm.
  static int Seen(const std::filesystem::path& db);
  // Drops the triggers and the counter: the file holds what it held.
  static void Disarm(const std::filesystem::path& db);
};

}  // namespace roads
