// Fails chosen system calls on the program's text files (the export, the
// preview and report files), as FaultyVfs does for the keyed files: this
// test program defines open, write and fsync itself (faulty_files.cpp), and
// while a FaultyFiles lives, those calls on a file whose name it watches are
// counted and may fail with an errno; every call is done by the C library's
// own function otherwise. Only this test program links it.
//
//   drav_test::FaultyFiles files({"DATAFILE.$$$", "DATAFILE.DAT"});
//   files.arm(drav_test::FileOperation::kWrite, 3, ENOSPC);
//   ... the 4th write to those files from now on and every later one fail ...
//   files.disarm();
//
// Only one may live at a time.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace drav_test {

enum class FileOperation { kOpen, kWrite, kSync };

class FaultyFiles {
 public:
  static constexpr int kUntilDisarmed = -1;

  // Watches the files of these names (in any folder); a name ending in "*"
  // watches every name that starts with what is before it ("RPT*").
  explicit FaultyFiles(std::vector<std::string> names);
  ~FaultyFiles();
  FaultyFiles(const FaultyFiles&) = delete;
  FaultyFiles& operator=(const FaultyFiles&) = delete;

  // From now on, `after` more calls of kind `op` on watched files succeed;
  // the next `times` (or every later one until disarm()) fail with
  // `error_errno`. Arming again replaces it.
  void arm(FileOperation op, int after, int error_errno, int times = kUntilDisarmed);
  void disarm();

  int count(FileOperation op) const { return counts_[Index(op)]; }
  int failures() const { return failures_; }
  void reset_counts();

  // Called by the stand-ins: counts a call of kind `op` on the file named
  // `path` and tells whether it must fail (errno is then set).
  bool Fails(FileOperation op, std::string_view path);

 private:
  static std::size_t Index(FileOperation op) { return static_cast<std::size_t>(op); }
  bool Watches(std::string_view path) const;

  std::vector<std::string> names_;
  std::array<int, 3> counts_{};
  int failures_ = 0;
  bool armed_ = false;
  FileOperation armed_op_ = FileOperation::kWrite;
  int remaining_ = 0;
  int times_ = kUntilDisarmed;
  int errno_ = 0;
};

}  // namespace drav_test
