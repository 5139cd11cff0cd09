// The walk of the storage faults (storage_walk.h) over an operation that
// writes one keyed file. For every fault the file starts from the same
// copy, the operation runs with the fault armed, and then:
// - the operation ended (the program goes on), having failed at least one
//   call;
// - the file, read through the program's open file object, holds either
//   the records of a clean run (the fault did not stop the store, and no
//   failure was reported) or, with the failure reported in its text, the
//   previous records; a lasting fault may also have kept Cancel from
//   removing a record that priming added, which is then reported too;
// - after a failure, the same operation without the fault stores what the
//   clean run stored (besides a primed record left behind, unless the
//   operation removes that first);
// - on disk the file passes SQLite's integrity check and every key column
//   equals the field it indexes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "disk_state.h"
#include "platform/keyed_file.h"
#include "storage_walk.h"

namespace drav_test {

struct KeyedFileOperation {
  std::vector<platform::KeyCode> script;
  std::function<void()> procedure;
  // What the record that priming adds looks like (empty: the operation
  // primes no record).
  std::function<bool(std::span<const std::byte>)> primed_record;
  // The operation removes such a record left behind before it primes
  // another (the monthly form does).
  bool removes_primed_record = false;
};

class KeyedFileWalk {
 public:
  // `start` is a copy of `file`'s file as every run starts from it.
  KeyedFileWalk(platform::KeyedFile& file, StorageFaults& faults, std::string start)
      : file_(file), faults_(faults), start_(std::move(start)) {}

  // The file as `start` holds it, open (through the shims, none armed).
  void Start() {
    namespace fs = std::filesystem;
    if (file_.is_open()) {
      ASSERT_EQ(file_.close(), 0);
    }
    const std::string& name = file_.declaration().file_name;
    fs::remove(name + "-journal");
    fs::copy_file(start_, name, fs::copy_options::overwrite_existing);
    ASSERT_EQ(file_.open(), 0);
  }

  // Walks every fault over `op`; returns the number of faults tried.
  int Walk(const KeyedFileOperation& op) {
    Start();
    const FileState before = ReadThrough(file_);
    faults_.ResetCounts();
    const RunOutcome clean = RunProcedure(op.script, op.procedure);
    const CallCounts counts = faults_.Counts();
    EXPECT_TRUE(clean.ended) << clean.problem;
    EXPECT_FALSE(clean.ReportedAnyFailure());
    const FileState after = ReadThrough(file_);
    EXPECT_NE(after, before);
    EXPECT_GT(counts.keyed[static_cast<int>(Call::kWrite)], 0);
    EXPECT_EQ(counts.text, (std::array<int, 3>{}));  // no text file is written
    if (::testing::Test::HasFailure()) return 0;

    const std::vector<StorageFault> faults = FaultsOf(counts);
    for (const StorageFault& fault : faults) {
      SCOPED_TRACE(fault.Describe());
      Try(op, fault, before, after);
      if (::testing::Test::HasFailure()) break;  // one fault's failures say enough
    }
    return static_cast<int>(faults.size());
  }

 private:
  void Try(const KeyedFileOperation& op, const StorageFault& fault, const FileState& before,
           const FileState& after) {
    Start();
    faults_.ResetCounts();
    faults_.Arm(fault);
    const RunOutcome run = RunProcedure(op.script, op.procedure);
    faults_.Disarm();
    ASSERT_TRUE(run.ended) << run.problem;
    ASSERT_GE(faults_.Failures(), 1);

    const FileState left = ReadThrough(file_);
    if (left == after) {
      EXPECT_FALSE(run.ReportedAnyFailure()) << "a store that was made is reported as failed";
    } else {
      EXPECT_TRUE(run.Reported(fault)) << "a failure is not reported; the last dialog:\n"
                                       << (run.dialogs.empty() ? "none" : run.dialogs.back());
      const bool primed_left = left != before;
      if (primed_left) ExpectPrimedRecordLeft(op, fault, run, before, left);
      const RunOutcome again = RunProcedure(op.script, op.procedure);
      EXPECT_TRUE(again.ended) << again.problem;
      EXPECT_FALSE(again.ReportedAnyFailure());
      if (!primed_left || op.removes_primed_record) {
        // A file without RECLAIM gives the new record a number of its own.
        EXPECT_EQ(Contents(ReadThrough(file_)), Contents(after))
            << "the operation fails again without the fault";
      } else {
        EXPECT_EQ(ReadThrough(file_).size(), left.size() + 1) << "nothing was added again";
      }
    }
    const FileState stored = ReadThrough(file_);
    ASSERT_EQ(file_.close(), 0);
    const DiskState disk = ReadDisk(file_.declaration());
    EXPECT_EQ(disk.integrity, "ok");
    EXPECT_TRUE(disk.keys_agree);
    EXPECT_EQ(disk.records, stored);
  }

  // Only a lasting fault can keep Cancel from removing the record that
  // priming added; the file then holds the previous records and that one,
  // and the user was told.
  static void ExpectPrimedRecordLeft(const KeyedFileOperation& op, const StorageFault& fault,
                                     const RunOutcome& run, const FileState& before,
                                     const FileState& left) {
    ASSERT_TRUE(op.primed_record && fault.lasting) << "the previous records were changed";
    EXPECT_TRUE(run.Showed("Record could not be Deleted") || run.Showed("Could not READ Record"));
    ASSERT_EQ(left.size(), before.size() + 1);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), left.begin()));
    EXPECT_TRUE(op.primed_record(left.back().bytes));
  }

  platform::KeyedFile& file_;
  StorageFaults& faults_;
  std::string start_;
};

}  // namespace drav_test
