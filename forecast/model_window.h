// LoadForecastData: the model window of 63 monthly records ending at a month.
#pragma once

#include <cstdint>

#include "forecast/model_globals.h"

namespace drav {

// What a load actually read.
struct WindowLoad {
  int real_months = 0;       // DRAVDATA records read into the window (63 when complete)
  int what_if_expected = 0;  // what-if months to lay in (at most 64)
  int what_if_months = 0;    // what-if months read
  // Fewer records than the window needs: the predictors must not run on it.
  bool short_window() const {
    return real_months < kWindowRecords || what_if_months < what_if_expected;
  }
};

// Fills ModelMonths with the 63 DRAVDATA records at or below `month` in key
// order (element 1 the newest), and in the what-if mode (ForecastSource 3)
// lays the WHATIF months over elements 1..n, the newest what-if month first
// (at most 64 of them); then the derived series and means. A read that fails
// leaves its element 0; the result says how many records were read.
//
// Opens DRAVDATA (and WHATIF in the what-if mode) through OpenFileChecked;
// both stay open. On return in the real modes the DRAVDATA buffer holds the
// base month and the file stands in key order at it; in the what-if mode
// the buffer holds the oldest record of the window and the WHATIF buffer
// the what-if month read last (the first in file order).
WindowLoad LoadForecastData(int16_t month);

}  // namespace drav
