/*
 * Wraps SQLite's default VFS in one that counts reads, writes, truncates and syncs and makes a
 * chosen one fail. Install registers it once as the new default; after that a test sets OnFault,
 * calls Arm, makes its write, asks Met and calls Disarm. Open pairs each SQLite file with a real
 * one, and the file methods pass their calls on to it. The count, the armed step and the callback
 * are one unlocked state for the process, so I/O on any connection counts.
 */
#include "FaultVfs.h"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

namespace faults {
namespace {

struct State {
  sqlite3_vfs* real = nullptr;
  int armedStep = 0;  // 0: not armed
  int steps = 0;
  int error = SQLITE_IOERR;
  bool met = false;
  std::function<void()> onFault;
};

// The one state shared by the file methods and the FaultVfs functions, created on first use.
State& S() {
  static State state;
  return state;
}

// True when this step is the one to fail.
bool Fail() {
  State& s = S();
  if (s.armedStep == 0) return false;
  // The test is for equality, so one fault is given per arming: with step 3 armed, steps 1 and 2
  // pass, 3 fails and 4 passes again, which lets SQLite's rollback do its I/O.
  if (++s.steps != s.armedStep) return false;
  s.met = true;
  if (s.onFault) {
    // Moved out before it runs, so it runs once even if its own I/O comes back through Fail. It
    // runs before the failed operation would have touched the file.
    auto callback = std::move(s.onFault);
    s.onFault = nullptr;
    callback();
  }
  return true;
}

// SQLite sees just the base, so it must stay the first member for the cast in Real to work.
struct FaultFile {
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<FaultFile*>(file)->real; }

int Close(sqlite3_file* file) {
  int rc = Real(file)->pMethods ? Real(file)->pMethods->xClose(Real(file)) : SQLITE_OK;
  // Frees the real file that Open allocated; the FaultFile around it is SQLite's memory.
  sqlite3_free(Real(file));
  return rc;
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  if (Fail()) return SQLITE_IOERR_READ;
  return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  // Disk full is reported by writes alone; the other counted operations return their I/O error
  // under either setting. The real write is skipped, so no part of it reaches the file.
  if (Fail()) return S().error == SQLITE_FULL ? SQLITE_FULL : SQLITE_IOERR_WRITE;
  return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  if (Fail()) return SQLITE_IOERR_TRUNCATE;
  return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
  if (Fail()) return SQLITE_IOERR_FSYNC;
  return Real(file)->pMethods->xSync(Real(file), flags);
}
// The methods from here on pass through without counting as steps.
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); }
int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
  return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) { return Real(file)->pMethods->xFileControl(Real(file), op, arg); }
int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Real(file)->pMethods->xDeviceCharacteristics(Real(file)); }
// The shared-memory methods are what a write-ahead log needs from a VFS.
int ShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out) {
  return Real(file)->pMethods->xShmMap(Real(file), page, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
  return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) { return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag); }
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
  *out = nullptr;  // no memory-mapped reads: every read goes through Read
  (void)file;
  (void)offset;
  (void)amount;
  return SQLITE_OK;
}
// Fetch hands out no page, so there is nothing to release.
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
  (void)file;
  (void)offset;
  (void)page;
  return SQLITE_OK;
}

// Filled by position, so the order must match sqlite3_io_methods. Version 3 is the one that
// includes Fetch and Unfetch.
const sqlite3_io_methods kMethods = {
    3,         Close,     Read,        Write,      Truncate, Sync,  FileSize, Lock, Unlock, CheckReservedLock,
    FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch,
};

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  sqlite3_vfs* real = S().real;
  auto* wrapped = reinterpret_cast<FaultFile*>(file);
  // SQLite calls xClose just for a file whose methods are set, so a failed open has to free its
  // memory here.
  wrapped->base.pMethods = nullptr;
  wrapped->real = static_cast<sqlite3_file*>(sqlite3_malloc(real->szOsFile));
  if (!wrapped->real) return SQLITE_NOMEM;
  std::memset(wrapped->real, 0, static_cast<std::size_t>(real->szOsFile));
  const int rc = real->xOpen(real, name, wrapped->real, flags, outFlags);
  if (rc != SQLITE_OK || !wrapped->real->pMethods) {
    // A VFS may set the methods even when its open fails, and such a file still has to be closed.
    if (wrapped->real->pMethods) wrapped->real->pMethods->xClose(wrapped->real);
    sqlite3_free(wrapped->real);
    wrapped->real = nullptr;
    return rc == SQLITE_OK ? SQLITE_CANTOPEN : rc;
  }
  wrapped->base.pMethods = &kMethods;
  (void)vfs;
  return SQLITE_OK;
}

// Deletes are not counted, so removing a rollback journal is not a fault point.
int Delete(sqlite3_vfs*, const char* name, int syncDir) { return S().real->xDelete(S().real, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return S().real->xAccess(S().real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return S().real->xFullPathname(S().real, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return S().real->xDlOpen(S().real, name); }
void DlError(sqlite3_vfs*, int size, char* out) { S().real->xDlError(S().real, size, out); }
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return S().real->xDlSym(S().real, handle, symbol); }
void DlClose(sqlite3_vfs*, void* handle) { S().real->xDlClose(S().real, handle); }
int Randomness(sqlite3_vfs*, int size, char* out) { return S().real->xRandomness(S().real, size, out); }
int Sleep(sqlite3_vfs*, int micro) { return S().real->xSleep(S().real, micro); }
int CurrentTime(sqlite3_vfs*, double* out) { return S().real->xCurrentTime(S().real, out); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return S().real->xGetLastError(S().real, size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return S().real->xCurrentTimeInt64(S().real, out); }

}  // namespace

void FaultVfs::Install() {
  // Static because SQLite keeps the pointer after registration.
  static sqlite3_vfs vfs;
  // A second pass would find this VFS as the default and make it forward to itself.
  if (S().real) return;
  S().real = sqlite3_vfs_find(nullptr);
  if (!S().real) throw std::runtime_error("no default VFS");
  vfs = sqlite3_vfs{};
  // Version 2 is the one that adds xCurrentTimeInt64.
  vfs.iVersion = 2;
  vfs.szOsFile = static_cast<int>(sizeof(FaultFile));
  vfs.mxPathname = S().real->mxPathname;
  vfs.zName = "faults";
  vfs.xOpen = Open;
  vfs.xDelete = Delete;
  vfs.xAccess = Access;
  vfs.xFullPathname = FullPathname;
  vfs.xDlOpen = DlOpen;
  vfs.xDlError = DlError;
  vfs.xDlSym = DlSym;
  vfs.xDlClose = DlClose;
  vfs.xRandomness = Randomness;
  vfs.xSleep = Sleep;
  vfs.xCurrentTime = CurrentTime;
  vfs.xGetLastError = GetLastError;
  vfs.xCurrentTimeInt64 = CurrentTimeInt64;
  // The 1 makes this the default, so connections opened without naming a VFS use it.
  if (sqlite3_vfs_register(&vfs, 1) != SQLITE_OK) throw std::runtime_error("cannot register the fault VFS");
}

// Steps count from here, starting at 1, since 0 means not armed. The callback is left as it is, so
// it may be set before.
void FaultVfs::Arm(int step, int error) {
  State& s = S();
  s.armedStep = step;
  s.steps = 0;
  s.error = error;
  s.met = false;
}

void FaultVfs::Disarm() {
  // Met and Steps stay readable afterwards. The callback is dropped because it may refer to locals
  // of the run that set it.
  S().armedStep = 0;
  S().onFault = nullptr;
}

bool FaultVfs::Met() { return S().met; }
int FaultVfs::Steps() { return S().steps; }
void FaultVfs::OnFault(std::function<void()> callback) { S().onFault = std::move(callback); }

}  // namespace faults
