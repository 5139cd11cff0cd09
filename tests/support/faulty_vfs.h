// An SQLite VFS that fails chosen file operations, for tests of what the
// keyed files do when the disk fails them. While a FaultyVfs lives it is
// SQLite's default VFS, so every database opened from then on (the keyed
// files open theirs through the default) goes through it; it forwards every
// call to the VFS that was the default before, and counts the opens, writes,
// syncs, truncations and deletions of every file (databases and their
// journals alike). It can also end the process by SIGKILL at a chosen call,
// for tests of a writer killed in the middle.
//
//   drav_test::FaultyVfs vfs;               // before the file is opened
//   ASSERT_EQ(DravData.open(), 0);
//   vfs.arm(drav_test::VfsOperation::kWrite, 3, SQLITE_FULL);
//   ... the 4th write from now on and every later one fail ...
//   vfs.disarm();
//
// Only one may live at a time. Files still open when it ends must be closed
// before it (they use its methods).
#pragma once

#include <array>
#include <cstddef>

struct sqlite3_vfs;

namespace drav_test {

enum class VfsOperation { kOpen, kWrite, kSync, kTruncate, kDelete };

class FaultyVfs {
 public:
  FaultyVfs();
  ~FaultyVfs();
  FaultyVfs(const FaultyVfs&) = delete;
  FaultyVfs& operator=(const FaultyVfs&) = delete;

  // From now on, `after` more operations of kind `op` succeed; every later
  // one fails with `error` (an SQLite result code such as SQLITE_IOERR_WRITE,
  // SQLITE_FULL, SQLITE_IOERR_FSYNC or SQLITE_CANTOPEN) until disarm(), or
  // only the next `times` of them (a passing fault). The failing call leaves
  // errno at `system_errno` (0: ENOSPC for SQLITE_FULL, else EIO), as the
  // system call behind it would. One kind is armed at a time; arming again
  // replaces it.
  static constexpr int kUntilDisarmed = -1;
  void arm(VfsOperation op, int after, int error, int times = kUntilDisarmed, int system_errno = 0);
  void disarm();

  // The process kills itself with SIGKILL at the call of kind `op` that
  // comes after `after` more, before that call is made.
  void arm_kill(VfsOperation op, int after);

  // Operations of kind `op` attempted since construction (or reset_counts),
  // failed ones included, and how many were failed.
  int count(VfsOperation op) const { return counts_[Index(op)]; }
  int failures() const { return failures_; }
  void reset_counts();

  // Called by the VFS methods: counts one operation of kind `op`; true when
  // it must fail, with the error in *error and errno set as a failing system
  // call would leave it (ENOSPC for SQLITE_FULL, else EIO).
  bool Fails(VfsOperation op, int* error);

 private:
  static std::size_t Index(VfsOperation op) { return static_cast<std::size_t>(op); }

  sqlite3_vfs* vfs_;  // ours, registered
  std::array<int, 5> counts_{};
  int failures_ = 0;
  bool armed_ = false;
  VfsOperation armed_op_ = VfsOperation::kWrite;
  int remaining_ = 0;           // operations of the armed kind still to succeed
  int times_ = kUntilDisarmed;  // failures still to give after those
  int error_ = 0;
  int errno_ = 0;
  bool kill_armed_ = false;
  VfsOperation kill_op_ = VfsOperation::kWrite;
  int kill_remaining_ = 0;
};

}  // namespace drav_test
