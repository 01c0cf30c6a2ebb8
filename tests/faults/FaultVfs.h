// A test-only SQLite VFS over the default one that fails, on request, the
// Nth read, write, sync or truncate with a chosen error. Installed as the
// default VFS, so the library under test opens every file through it
// unchanged.
//
//   FaultVfs::Install();
//   FaultVfs::Arm(3, SQLITE_IOERR);   // the third I/O step from now fails
//   ... run the call ...
//   bool met = FaultVfs::Met();       // whether the call reached step 3
//   FaultVfs::Disarm();
#pragma once

#include <functional>
#include <string>

namespace faults {

class FaultVfs {
 public:
  // Registers the wrapper as the default VFS (once per process).
  static void Install();
  // Counts reads, writes, syncs and truncates from now on; the Nth fails
  // with the error (SQLITE_IOERR or SQLITE_FULL: writes answer SQLITE_FULL,
  // the others SQLITE_IOERR). Every later step succeeds again.
  static void Arm(int step, int error);
  static void Disarm();
  // Whether the armed step was reached.
  static bool Met();
  // Steps counted since the last Arm.
  static int Steps();
  // Called once, at the fault, before the failing step (the files on disk
  // are as a crash at this moment would leave them).
  static void OnFault(std::function<void()> callback);
};

}  // namespace faults
