#include "faulty_files.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace drav_test {
namespace {

FaultyFiles* g_active = nullptr;  // the one that lives, if any

// The C library's own function of `name`, found past this program's.
template <class Function>
Function Next(const char* name) {
  void* found = ::dlsym(RTLD_NEXT, name);
  if (found == nullptr) std::abort();
  return reinterpret_cast<Function>(found);
}

// The file a descriptor is open on ("" when unknown).
std::string PathOf(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char path[4096];
  // readlink adds no terminating null, so the string is built from the returned length.
  const ssize_t n = ::readlink(link, path, sizeof path);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

bool Fails(FileOperation op, std::string_view path) {
  return g_active != nullptr && g_active->Fails(op, path);
}

// Every open is an openat: open(path) is openat(AT_FDCWD, path).
int OpenAt(int dir, const char* path, int flags, mode_t mode) {
  if (Fails(FileOperation::kOpen, path)) return -1;
  using Function = int (*)(int, const char*, int, ...);
  static const Function next = Next<Function>("openat");
  return next(dir, path, flags, mode);
}

mode_t ModeOf(int flags, va_list args) {
  // O_TMPFILE is made of several bits, one shared with O_DIRECTORY, so all must match. Without
  // either flag the caller may have passed no mode, and none is read.
  return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(args, mode_t) : 0;
}

}  // namespace

FaultyFiles::FaultyFiles(std::vector<std::string> names) : names_(std::move(names)) {
  // Throwing here leaves the first object registered, since the destructor does not run for an
  // object whose constructor threw.
  if (g_active != nullptr) throw std::logic_error("FaultyFiles: one at a time");
  g_active = this;
}

FaultyFiles::~FaultyFiles() { g_active = nullptr; }

void FaultyFiles::arm(FileOperation op, int after, int error_errno, int times) {
  armed_ = true;
  armed_op_ = op;
  remaining_ = after;
  times_ = times;
  errno_ = error_errno;
}

void FaultyFiles::disarm() { armed_ = false; }

// Leaves the arming and its countdown as they are.
void FaultyFiles::reset_counts() {
  counts_ = {};
  failures_ = 0;
}

bool FaultyFiles::Watches(std::string_view path) const {
  const std::size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  for (const std::string& watched : names_) {
    if (!watched.empty() && watched.back() == '*') {
      // "RPT*" compares with "RPT", so it takes "out/RPT1"; "*" alone takes every name, even an
      // empty one.
      if (name.starts_with(std::string_view(watched).substr(0, watched.size() - 1))) return true;
    } else if (name == watched) {
      return true;
    }
  }
  return false;
}

bool FaultyFiles::Fails(FileOperation op, std::string_view path) {
  if (!Watches(path)) return false;
  // Counted before the arming is looked at, so disarmed and failing calls count too.
  ++counts_[Index(op)];
  if (!armed_ || op != armed_op_ || times_ == 0) return false;
  // With after 3 and times 1, three calls bring remaining_ to 0, the fourth fails and the fifth
  // passes.
  if (remaining_ > 0) {
    --remaining_;
    return false;
  }
  // A negative times_ is never lowered, so it never reaches the 0 that ends the failures.
  if (times_ > 0) --times_;
  ++failures_;
  errno = errno_;
  return true;
}

}  // namespace drav_test

// --- The stand-ins for the C library's calls (this program's definitions
// are the ones every caller in it reaches).

extern "C" {

int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = drav_test::ModeOf(flags, args);
  va_end(args);
  return drav_test::OpenAt(AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = drav_test::ModeOf(flags, args);
  va_end(args);
  return drav_test::OpenAt(AT_FDCWD, path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = drav_test::ModeOf(flags, args);
  va_end(args);
  return drav_test::OpenAt(dir, path, flags, mode);
}

ssize_t write(int fd, const void* data, size_t size) {
  // Tested before PathOf, which spares a readlink per write while no FaultyFiles lives.
  if (drav_test::g_active != nullptr &&
      drav_test::Fails(drav_test::FileOperation::kWrite, drav_test::PathOf(fd))) {
    return -1;
  }
  using Write = ssize_t (*)(int, const void*, size_t);
  static const Write next = drav_test::Next<Write>("write");
  return next(fd, data, size);
}

int fsync(int fd) {
  if (drav_test::g_active != nullptr &&
      drav_test::Fails(drav_test::FileOperation::kSync, drav_test::PathOf(fd))) {
    return -1;
  }
  using Sync = int (*)(int);
  static const Sync next = drav_test::Next<Sync>("fsync");
  return next(fd);
}

}  // extern "C"
