// Fixture for model tests on real files: DRAVDATA, WHATIF and SETUPS in a
// temporary folder, written through the keyed-file driver.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "forecast/forecast_procedure.h"
#include "forecast/model_globals.h"
#include "frame/globals.h"
#include "frame/records.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/monthly_file.h"
#include "support/temp_folder.h"
#include "test_model_window_values.h"

namespace drav::test {

// Recognisable figures of month n: the S&P 500 is 100 + n, the CPI 100 + n/10.
inline MonthFigures FiguresOfMonth(int32_t n) {
  MonthFigures m;
  m.sp500 = 10000 + 100 * n;
  m.prime = 600 + n % 17;
  m.tbill = 300 + n % 50;
  m.tbond = 600 + n % 70;
  m.spdiv = 250 + n % 40;
  m.sppe = 1200 + n % 90;
  m.gold = 20000 + 10 * n;
  m.cpi = 10000 + 10 * n;
  m.unemp = 400 + n % 30;
  return m;
}

inline void FillMonthly(MonthlyRecord& r, int32_t number, const MonthFigures& m) {
  drav_test::SetMonth(r, number);
  drav_test::SetFigures(r, m);
}

class ModelFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(drav_test::CreateMonthlyFile(), 0);
    ASSERT_EQ(WhatIf.create(), 0);
    ASSERT_EQ(Setups.create(), 0);
    ASSERT_EQ(DravData.open(), 0);
    ASSERT_EQ(WhatIf.open(), 0);
    ForecastSource = kSourceCurrent;
    platform::clear_fp_faults();  // none left over from an earlier test
  }
  void TearDown() override {
    for (platform::KeyedFile* file : {&DravData, &WhatIf, &Setups}) {
      if (file->is_open()) {
        EXPECT_EQ(file->close(), 0);
      }
    }
    ForecastSource = 0;
  }

  // Adds months first..last with FiguresOfMonth, in one transaction.
  void AddMonths(int32_t first, int32_t last) {
    ASSERT_EQ(DravData.begin_transaction(), 0);
    for (int32_t n = first; n <= last; ++n) AddMonth(n, FiguresOfMonth(n));
    ASSERT_EQ(DravData.commit(), 0);
  }
  void AddMonth(int32_t number, const MonthFigures& m) {
    FillMonthly(Dra, number, m);
    ASSERT_EQ(DravData.add(), 0) << number;
  }
  // What-if month `number` (1 = the month after the newest real one).
  void AddWhatIf(int32_t number, const MonthFigures& m) {
    FillMonthly(Wha, number, m);
    ASSERT_EQ(WhatIf.add(), 0) << number;
  }

  // A preview file (RPT*) is left in the folder.
  bool AnyPreview() const {
    for (const auto& entry : std::filesystem::directory_iterator("."))
      if (entry.path().filename().string().rfind("RPT", 0) == 0) return true;
    return false;
  }

  drav_test::TempFolder folder_{true};
};

// ModelFiles with the virtual screen, for the procedures that show their
// report in the viewer; a Print sends it to DATAFILE.TXT.
class ScreenModelFiles : public ModelFiles {
 protected:
  void SetUp() override {
    ModelFiles::SetUp();
    PrintDestination.assign_cut("FILE");
  }
  void TearDown() override {
    PrintDestination.clear();
    OutputDevice.clear();
    ModelFiles::TearDown();
  }

  platform::VirtualScreen screen_;
  platform::ScreenSession session_{screen_};
};

}  // namespace drav::test
