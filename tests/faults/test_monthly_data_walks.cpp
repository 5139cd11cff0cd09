// Storage faults walked over the operations that write DRAVDATA: a new
// month and a changed month through the monthly list and its form (priming,
// then the two-month write of X and X - 2, then the list read again) and a
// rebase of the S&P 500. Every failure is reported with its text, DRAVDATA
// keeps its previous records (read through the open file, then on disk with
// SQLite's integrity check), and the same operation then succeeds once the
// fault is gone.
#include <gtest/gtest.h>

#include <filesystem>

#include "frame/globals.h"
#include "frame/records.h"
#include "keyed_file_walk.h"
#include "maintenance/maintenance_globals.h"
#include "monthly_operations.h"
#include "storage_walk.h"
#include "support/shipped_data.h"
#include "support/temp_folder.h"
#include "walk_files.h"

namespace drav {
namespace {

namespace fs = std::filesystem;

class MonthlyDataWalk : public testing::Test {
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
  }
  void TearDown() override {
    faults_.Disarm();
    if (DravData.is_open()) {
      EXPECT_EQ(DravData.close(), 0);
    }
    InitMaintenanceGlobals();
  }

  static constexpr const char* kStart = "DRAVDATA.start";
  drav_test::TempFolder folder_{true};
  drav_test::StorageFaults faults_{{}};
  drav_test::KeyedFileWalk walk_{DravData, faults_, kStart};
};

TEST_F(MonthlyDataWalk, NewMonth) {
  RecordProperty("faults", walk_.Walk(drav_test::AddMonthFromList()));
}

TEST_F(MonthlyDataWalk, ChangedMonthAndItsLagMonth) {
  RecordProperty("faults", walk_.Walk(drav_test::ChangeNewestMonthFromList()));
}

TEST_F(MonthlyDataWalk, Sp500Rebase) {
  RecordProperty("faults", walk_.Walk(drav_test::DoubleSp500ByRebase()));
}

}  // namespace
}  // namespace drav
