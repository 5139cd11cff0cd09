// A writer of DRAVDATA killed by SIGKILL in the middle. A child process
// adds a month and changes the newest through the monthly list and its
// form, then rebases the S&P 500 by 2, and dies at one of the storage calls
// of that sequence: every open, write, sync, truncation and deletion in turn
// (the long variants do so on the shipped file, and also kill it at random
// moments).
// Afterwards the file passes SQLite's integrity check, its keys agree with
// its records, and it holds the state before or after one of the three
// operations, or the new month as priming added it, which the program's
// next open of the file removes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "disk_state.h"
#include "frame/file_guard.h"
#include "frame/globals.h"
#include "frame/leftover_month.h"
#include "frame/records.h"
#include "maintenance/maintenance_globals.h"
#include "monthly_operations.h"
#include "storage_walk.h"
#include "support/faulty_vfs.h"
#include "support/shipped_data.h"
#include "support/temp_folder.h"
#include "walk_files.h"

namespace drav {
namespace {

namespace fs = std::filesystem;
using drav_test::FileState;
using drav_test::VfsOperation;

constexpr const char* kStart = "DRAVDATA.start";
constexpr VfsOperation kKillCalls[] = {VfsOperation::kOpen, VfsOperation::kWrite,
                                       VfsOperation::kSync, VfsOperation::kTruncate,
                                       VfsOperation::kDelete};
constexpr const char* kKillCallNames[] = {"open", "write", "sync", "truncation", "deletion"};

struct KillPoint {
  VfsOperation call;
  int k;
};

class KillDuringWrite : public testing::Test {
 protected:
  void SetUp() override {
    InitFrameGlobals();
    InitMaintenanceGlobals();
    // The long variants run on the shipped file (738 months).
    if (drav_test::LongVariants()) {
      ASSERT_TRUE(drav_test::CopyShippedFile("DRAVDATA.DAT", folder_.path()));
    } else {
      ASSERT_NO_FATAL_FAILURE(drav_test::CreateMonths(30));
    }
    fs::copy_file("DRAVDATA.DAT", kStart);
    // The states the sequence passes through, from a run without a kill.
    Restore();
    states_.push_back(drav_test::ReadDisk(DravDataDeclaration).records);
    ASSERT_EQ(DravData.open(), 0);
    vfs_.reset_counts();
    for (const drav_test::KeyedFileOperation& op : sequence_) {
      const drav_test::RunOutcome run = drav_test::RunProcedure(op.script, op.procedure);
      ASSERT_TRUE(run.ended && !run.ReportedAnyFailure()) << run.problem;
      states_.push_back(drav_test::ReadThrough(DravData));
    }
    for (VfsOperation call : kKillCalls) calls_.push_back(vfs_.count(call));
    ASSERT_EQ(DravData.close(), 0);
  }
  void TearDown() override {
    if (DravData.is_open()) {
      EXPECT_EQ(DravData.close(), 0);
    }
    InitMaintenanceGlobals();
  }

  static void Restore() {
    fs::remove("DRAVDATA.DAT-journal");
    fs::copy_file(kStart, "DRAVDATA.DAT", fs::copy_options::overwrite_existing);
  }

  // Runs the sequence in a child process, which is killed at `point`, or by
  // the parent after `delay`, or neither. True when it died of SIGKILL, false
  // when it finished the sequence.
  bool RunChild(const KillPoint* point, std::optional<std::chrono::microseconds> delay) {
    const pid_t child = ::fork();
    if (child == 0) {
      if (DravData.open() != 0) ::_exit(3);
      if (point != nullptr) vfs_.arm_kill(point->call, point->k);
      for (const drav_test::KeyedFileOperation& op : sequence_) {
        if (!drav_test::RunProcedure(op.script, op.procedure).ended) ::_exit(4);
      }
      ::_exit(DravData.close() == 0 ? 0 : 5);
    }
    EXPECT_GT(child, 0);
    if (delay) {
      std::this_thread::sleep_for(*delay);
      ::kill(child, SIGKILL);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status)) {
      EXPECT_EQ(WTERMSIG(status), SIGKILL);
      return true;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return false;
  }

  // The index of `state` among the states of the sequence (-1: none).
  int StateIndex(const FileState& state) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
      if (drav_test::Contents(state) == drav_test::Contents(states_[i])) return static_cast<int>(i);
    }
    return -1;
  }

  // The state before the sequence and the new month as priming added it.
  bool Primed(const FileState& state) const {
    if (state.size() != states_[0].size() + 1) return false;
    FileState before(state.begin(), state.end() - 1);
    MonthlyRecord month{};
    std::memcpy(&month, state.back().bytes.data(),
                std::min(sizeof month, state.back().bytes.size()));
    return drav_test::Contents(before) == drav_test::Contents(states_[0]) && IsLeftoverMonth(month);
  }

  // After a kill. A copy of the file shows what the next open finds (a
  // journal left by the kill rolled back), so that the program's own open
  // then meets the file as the kill left it; that open removes a leftover
  // new month, and the file holds one of the states.
  void ExpectWholeAfterReopen() {
    fs::copy_file("DRAVDATA.DAT", "peek", fs::copy_options::overwrite_existing);
    fs::remove("peek-journal");
    if (fs::exists("DRAVDATA.DAT-journal")) fs::copy_file("DRAVDATA.DAT-journal", "peek-journal");
    const drav_test::DiskState peeked = drav_test::ReadDisk(DravDataDeclaration, "peek");
    EXPECT_EQ(peeked.integrity, "ok");
    EXPECT_TRUE(peeked.keys_agree);
    const bool primed = Primed(peeked.records);
    EXPECT_TRUE(primed || StateIndex(peeked.records) >= 0) << "a state no operation left";
    if (primed) ++primed_kills_;

    platform::VirtualScreen screen;
    drav_test::DialogResponder responder(screen, {});
    platform::ScreenSession session(screen, responder, screen);
    OpenFileChecked(DravData);  // ends the test program if the file cannot be opened
    EXPECT_TRUE(responder.dialogs().empty()) << responder.dialogs().front();
    const FileState opened = drav_test::ReadThrough(DravData);
    EXPECT_EQ(drav_test::Contents(opened),
              drav_test::Contents(primed ? states_[0] : peeked.records))
        << "the open did not remove the leftover month, or changed another";
    ASSERT_EQ(DravData.close(), 0);
    const drav_test::DiskState disk = drav_test::ReadDisk(DravDataDeclaration);
    EXPECT_EQ(disk.integrity, "ok");
    EXPECT_TRUE(disk.keys_agree);
    EXPECT_EQ(disk.records, opened);
  }

  drav_test::TempFolder folder_{true};
  drav_test::FaultyVfs vfs_;
  const std::vector<drav_test::KeyedFileOperation> sequence_ = {
      drav_test::AddMonthFromList(), drav_test::ChangeNewestMonthFromList(),
      drav_test::DoubleSp500ByRebase()};
  std::vector<FileState> states_;  // before the sequence, and after each operation
  std::vector<int> calls_;         // of the sequence, by kKillCalls
  int primed_kills_ = 0;           // kills that left the new month as priming added it
};

TEST_F(KillDuringWrite, AtEveryStorageCall) {
  int points = 0;
  for (std::size_t kind = 0; kind < std::size(kKillCalls); ++kind) {
    for (int k = 0; k < calls_[kind]; ++k) {
      SCOPED_TRACE(std::string("killed at ") + kKillCallNames[kind] + " " + std::to_string(k));
      Restore();
      const KillPoint point{kKillCalls[kind], k};
      EXPECT_TRUE(RunChild(&point, std::nullopt)) << "the child was not killed";
      ExpectWholeAfterReopen();
      ++points;
      if (HasFailure()) return;
    }
  }
  RecordProperty("kill_points", points);
  EXPECT_GT(primed_kills_, 0);  // some kills fell between priming and Ok
}

TEST_F(KillDuringWrite, AtRandomMoments) {
  if (!drav_test::LongVariants()) GTEST_SKIP() << "a long variant (DRAV_LONG_TESTS)";
  // How long the sequence takes in a child, then kills spread over it.
  Restore();
  const auto start = std::chrono::steady_clock::now();
  ASSERT_FALSE(RunChild(nullptr, std::nullopt));
  const auto length = std::chrono::steady_clock::now() - start;
  std::mt19937 random(18);
  std::uniform_int_distribution<long> moment(
      0, std::chrono::duration_cast<std::chrono::microseconds>(length).count() * 11 / 10);
  int killed = 0;
  for (int round = 0; round < 1000; ++round) {
    const std::chrono::microseconds delay(moment(random));
    SCOPED_TRACE("killed after " + std::to_string(delay.count()) + " us");
    Restore();
    if (RunChild(nullptr, delay)) ++killed;
    ExpectWholeAfterReopen();
    if (HasFailure()) return;
  }
  RecordProperty("killed", killed);
  RecordProperty("primed", primed_kills_);
}

}  // namespace
}  // namespace drav
