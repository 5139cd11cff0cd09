/*
 * Puts a layer between SQLite and its default VFS that can make chosen file operations fail or
 * kill the process at them. Opens, deletes, writes, truncations and syncs first ask the owning
 * FaultyVfs through Fails, and reach the real VFS only when it lets them pass; other calls are
 * forwarded. Open ties each file to the same owner, so counts and armed faults are shared by all
 * files opened through the layer. The object must outlive the connections opened while it is
 * registered, since they keep pointers into it.
 */
#include "support/faulty_vfs.h"

#include <sqlite3.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace drav_test {
namespace {

// Our VFS, the one it forwards to and the FaultyVfs that decides.
struct Shim {
  sqlite3_vfs vfs;  // first: a sqlite3_vfs* of ours is a Shim*
  sqlite3_vfs* real;
  FaultyVfs* owner;
};

// An open file: ours first, the real VFS's file right behind it.
struct ShimFile {
  // SQLite sees only this part; its method table leads each call back to the functions below.
  sqlite3_file base;
  // Points into the same allocation, which SQLite makes and frees, so it is never deleted here.
  sqlite3_file* real;
  FaultyVfs* owner;
};

// The casts hold only while the SQLite struct is the first member, as it then shares its address
// with the whole.
Shim& ShimOf(sqlite3_vfs* vfs) { return *reinterpret_cast<Shim*>(vfs); }
ShimFile& FileOf(sqlite3_file* file) { return *reinterpret_cast<ShimFile*>(file); }
sqlite3_file* Real(sqlite3_file* file) { return FileOf(file).real; }
const sqlite3_io_methods& RealMethods(sqlite3_file* file) { return *Real(file)->pMethods; }

// --- File methods: forwarded, writes and syncs counted and maybe failed.

int Close(sqlite3_file* f) { return RealMethods(f).xClose(Real(f)); }
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
  return RealMethods(f).xRead(Real(f), data, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  int error = 0;
  // The question comes before the forwarding, so a failed write leaves the real file untouched; no
  // partial write is simulated.
  if (FileOf(f).owner->Fails(VfsOperation::kWrite, &error)) return error;
  return RealMethods(f).xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  int error = 0;
  if (FileOf(f).owner->Fails(VfsOperation::kTruncate, &error)) return error;
  return RealMethods(f).xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  int error = 0;
  if (FileOf(f).owner->Fails(VfsOperation::kSync, &error)) return error;
  return RealMethods(f).xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return RealMethods(f).xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) { return RealMethods(f).xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return RealMethods(f).xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
  return RealMethods(f).xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return RealMethods(f).xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return RealMethods(f).xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) {
  return RealMethods(f).xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int page, int page_size, int extend, void volatile** out) {
  // A version 1 method table ends before the shared-memory methods, so the version must be checked
  // before the pointer is read.
  if (RealMethods(f).iVersion < 2) return SQLITE_IOERR;
  return RealMethods(f).xShmMap(Real(f), page, page_size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  if (RealMethods(f).iVersion < 2) return SQLITE_IOERR;
  return RealMethods(f).xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
  if (RealMethods(f).iVersion >= 2) RealMethods(f).xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int delete_flag) {
  // With no shared memory there was nothing to map, so unmapping succeeds.
  if (RealMethods(f).iVersion < 2) return SQLITE_OK;
  return RealMethods(f).xShmUnmap(Real(f), delete_flag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  // A null pointer with SQLITE_OK tells SQLite that the page is not memory-mapped, and it falls
  // back to xRead.
  if (RealMethods(f).iVersion < 3) {
    *out = nullptr;
    return SQLITE_OK;
  }
  return RealMethods(f).xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) {
  if (RealMethods(f).iVersion < 3) return SQLITE_OK;
  return RealMethods(f).xUnfetch(Real(f), offset, p);
}

// Claims version 3 whatever the real file offers, which is why the shared-memory and fetch methods
// check the real version themselves.
const sqlite3_io_methods kFileMethods = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = Fetch,
    .xUnfetch = Unfetch,
};

// --- VFS methods: opens counted and maybe failed, the rest forwarded.

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  Shim& shim = ShimOf(vfs);
  ShimFile& ours = FileOf(file);
  ours.base.pMethods = nullptr;  // SQLite closes nothing after a failed open
  // The address just past our struct lies in the extra room that szOsFile asks SQLite to allocate.
  ours.real = reinterpret_cast<sqlite3_file*>(&ours + 1);
  ours.owner = shim.owner;
  int error = 0;
  // A failed open returns before the real VFS is called, so it creates no file.
  if (shim.owner->Fails(VfsOperation::kOpen, &error)) return error;
  const int rc = shim.real->xOpen(shim.real, name, ours.real, flags, out_flags);
  // SQLite calls xClose after an open whenever pMethods is set, even if the open failed. Ours is
  // therefore set only on success, and a real file that failed but still has methods is closed
  // here, as SQLite would not see it.
  if (rc == SQLITE_OK && ours.real->pMethods != nullptr) ours.base.pMethods = &kFileMethods;
  else if (ours.real->pMethods != nullptr) ours.real->pMethods->xClose(ours.real);
  return rc;
}
int Delete(sqlite3_vfs* vfs, const char* name, int sync_dir) {
  int error = 0;
  if (ShimOf(vfs).owner->Fails(VfsOperation::kDelete, &error)) return error;
  sqlite3_vfs* real = ShimOf(vfs).real;
  return real->xDelete(real, name, sync_dir);
}
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
  sqlite3_vfs* real = ShimOf(vfs).real;
  return real->xAccess(real, name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  sqlite3_vfs* real = ShimOf(vfs).real;
  return real->xFullPathname(real, name, size, out);
}
void* DlOpen(sqlite3_vfs* vfs, const char* name) {
  sqlite3_vfs* real = ShimOf(vfs).real;
  return real->xDlOpen(real, name);
}
void DlError(sqlite3_vfs* vfs, int size, char* out) {
  sqlite3_vfs* real = ShimOf(vfs).real;
  real->xDlError(real, size, out);
}
void (*DlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void) {
  sqlite3_vfs* real = ShimOf(vfs).real;
  return real->xDlSym(real, handle, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* handle) {
  sqlite3_vfs* real = ShimOf(vfs).real;
  real->xDlClose(real, handle);
}
int Randomness(sqlite3_vfs* vfs, int size, char* out) {
  sqlite3_vfs* real = ShimOf(vfs).real;
  return real->xRandomness(real, size, out);
}
int Sleep(sqlite3_vfs* vfs, int microseconds) {
  sqlite3_vfs* real = ShimOf(vfs).real;
  return real->xSleep(real, microseconds);
}
int CurrentTime(sqlite3_vfs* vfs, double* out) {
  sqlite3_vfs* real = ShimOf(vfs).real;
  return real->xCurrentTime(real, out);
}
int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
  sqlite3_vfs* real = ShimOf(vfs).real;
  return real->xGetLastError(real, size, out);
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
  sqlite3_vfs* real = ShimOf(vfs).real;
  return real->xCurrentTimeInt64(real, out);
}

}  // namespace

FaultyVfs::FaultyVfs() {
  // Must be looked up before registering; afterwards the default would be this layer, and it would
  // forward to itself.
  sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
  if (real == nullptr) throw std::runtime_error("FaultyVfs: SQLite has no default VFS");
  // xCurrentTimeInt64 came with version 2 and is forwarded without a check of its own.
  if (real->iVersion < 2) throw std::runtime_error("FaultyVfs: the default VFS is too old");
  Shim* shim = new Shim{};
  shim->real = real;
  shim->owner = this;
  sqlite3_vfs& v = shim->vfs;
  v.iVersion = 2;
  // Room for both structs in one block; with only our own size the real VFS would write past the
  // end.
  v.szOsFile = static_cast<int>(sizeof(ShimFile)) + real->szOsFile;
  v.mxPathname = real->mxPathname;
  v.zName = "faulty";
  v.xOpen = Open;
  v.xDelete = Delete;
  v.xAccess = Access;
  v.xFullPathname = FullPathname;
  v.xDlOpen = DlOpen;
  v.xDlError = DlError;
  v.xDlSym = DlSym;
  v.xDlClose = DlClose;
  v.xRandomness = Randomness;
  v.xSleep = Sleep;
  v.xCurrentTime = CurrentTime;
  v.xGetLastError = GetLastError;
  v.xCurrentTimeInt64 = CurrentTimeInt64;
  vfs_ = &shim->vfs;
  // The 1 makes it the default, so code that opens a database without naming a VFS goes through it
  // too.
  if (sqlite3_vfs_register(vfs_, 1) != SQLITE_OK) {
    // The destructor does not run when a constructor throws, so the shim is freed here.
    delete shim;
    throw std::runtime_error("FaultyVfs: cannot register");
  }
}

FaultyVfs::~FaultyVfs() {
  Shim* shim = &ShimOf(vfs_);
  sqlite3_vfs_unregister(vfs_);
  sqlite3_vfs_register(shim->real, 1);  // the default again
  delete shim;
}

// Lets `after` matching calls pass, then fails the next `times`; a negative `times` fails them
// without end. With after 2 and times 1, the third call fails and the fourth passes. Arming again
// replaces the earlier fault.
void FaultyVfs::arm(VfsOperation op, int after, int error, int times, int system_errno) {
  armed_ = true;
  armed_op_ = op;
  remaining_ = after;
  times_ = times;
  error_ = error;
  // The low byte of an extended result code is its primary code, so any variant of SQLITE_FULL
  // gives ENOSPC; other errors give EIO unless the caller names an errno.
  errno_ = system_errno != 0 ? system_errno : (error & 0xFF) == SQLITE_FULL ? ENOSPC : EIO;
}

void FaultyVfs::disarm() {
  armed_ = false;
  kill_armed_ = false;
}

// Kept apart from the armed error, so both can be set at once; with `after` 0 the next matching
// call kills.
void FaultyVfs::arm_kill(VfsOperation op, int after) {
  kill_armed_ = true;
  kill_op_ = op;
  kill_remaining_ = after;
}

// Clears the tallies only; an armed fault keeps its remaining count.
void FaultyVfs::reset_counts() {
  counts_ = {};
  failures_ = 0;
}

bool FaultyVfs::Fails(VfsOperation op, int* error) {
  // Counted before any decision, so the counts include the calls that fail.
  ++counts_[Index(op)];
  // Tested before decrementing: from 2 the calls see 2, 1 and 0, and the third dies. SIGKILL
  // cannot be caught, so no cleanup runs and the operation itself never reaches the real VFS.
  if (kill_armed_ && op == kill_op_ && kill_remaining_-- == 0) ::raise(SIGKILL);
  if (!armed_ || op != armed_op_) return false;
  if (remaining_ > 0) {
    --remaining_;
    return false;
  }
  if (times_ == 0) return false;
  // A negative count is left as it is, which keeps the fault going until it is disarmed or
  // replaced.
  if (times_ > 0) --times_;
  ++failures_;
  *error = error_;
  errno = errno_;  // as a failing system call leaves it, for sqlite3_system_errno
  return true;
}

}  // namespace drav_test
