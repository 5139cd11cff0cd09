// Storage faults walked over the operations that write DRAVDATA: a new
// month and a changed month through the monthly form (priming, then the
// two-month write of X and X - 2) and a rebase of the S&P 500. Every failure
// is reported with its text, DRAVDATA keeps its previous records (read
// through the open file, then on disk with SQLite's integrity check), and
// the same operation then succeeds once the fault is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "frame/leftover_month.h"
#include "frame/records.h"
#include "keyed_file_walk.h"
#include "maintenance/change_base_index.h"
#include "maintenance/maintenance_globals.h"
#include "maintenance/monthly_data_form.h"
#include "platform/keys.h"
#include "storage_walk.h"
#include "support/shipped_data.h"
#include "support/temp_folder.h"
#include "walk_files.h"

namespace drav {
namespace {

namespace fs = std::filesystem;

using Operation = drav_test::KeyedFileOperation;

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

  // The scripts type 0 where a value is to change: an entry of 0 takes the
  // previous value (X - 1's market value, X - 3's CPI and unemployment).
  static Operation AddMonth() {
    // A month after the newest, and the CPI and unemployment of X - 2.
    std::vector<platform::KeyCode> script;
    for (const char* entry : {"0", "0", "0", "0", "0", "0", "0", "0", "0"}) {
      drav_test::TypeEntry(script, entry);
    }
    script.push_back(platform::alt_key('O'));
    return {script,
            [] {
              DravData.clear();
              platform::set_last_key_code(platform::kInsKey);
              UpdateMonthlyData();
            },
            [](std::span<const std::byte> bytes) {
              MonthlyRecord month{};
              std::memcpy(&month, bytes.data(), std::min(bytes.size(), sizeof month));
              return IsLeftoverMonth(month);
            },
            true};
  }

  static Operation ChangeMonth() {
    // Month 20's S&P 500 and month 18's CPI: X and X - 2 written together.
    std::vector<platform::KeyCode> script;
    for (const char* entry : {"0", "", "", "", "", "", "", "0", ""}) {
      drav_test::TypeEntry(script, entry);
    }
    script.push_back(platform::alt_key('O'));
    return {script,
            [] {
              DravData.clear();
              Dra.NUMBER = 20;
              ASSERT_EQ(DravData.get_key(DraKNumber), 0);
              platform::set_last_key_code(platform::kEnterKey);
              UpdateMonthlyData();
            },
            nullptr, false};
  }

  static Operation DoubleSp500() {
    std::vector<platform::KeyCode> script;
    drav_test::TypeEntry(script, "100");
    for (char c : std::string("200")) script.push_back(static_cast<platform::KeyCode>(c));
    script.push_back(platform::alt_key('C'));
    return {script,
            [] {
              BaselineChoice.assign_cut("S");
              ChangeBaseIndex();
            },
            nullptr, false};
  }

  static constexpr const char* kStart = "DRAVDATA.start";
  drav_test::TempFolder folder_{true};
  drav_test::StorageFaults faults_{{}};
  drav_test::KeyedFileWalk walk_{DravData, faults_, kStart};
};

TEST_F(MonthlyDataWalk, NewMonth) { RecordProperty("faults", walk_.Walk(AddMonth())); }

TEST_F(MonthlyDataWalk, ChangedMonthAndItsLagMonth) {
  RecordProperty("faults", walk_.Walk(ChangeMonth()));
}

TEST_F(MonthlyDataWalk, Sp500Rebase) { RecordProperty("faults", walk_.Walk(DoubleSp500())); }

}  // namespace
}  // namespace drav
