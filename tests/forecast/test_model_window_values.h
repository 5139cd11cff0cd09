// Helpers for model tests: filling the window directly and reading model
// values at a given number of places (through the numeric core).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "forecast/model_globals.h"
#include "platform/decimal.h"
#include "support/decimal_put.h"
#include "support/monthly_file.h"

namespace drav::test {

using drav_test::MonthFigures;
using drav_test::Put;

inline void SetWindowMonth(int k, const MonthFigures& m) {
  const auto hundredths = m.by_indicator();
  for (const MonthlyIndicator& indicator : kMonthlyIndicators) {
    Put(ModelMonths.of(indicator.id)[k], hundredths[indicator.id]);
  }
}

// Every one of the 63 months the same; element 64 zero.
inline void SetFlatWindow(const MonthFigures& m = {}) {
  for (int k = 1; k <= kWindowRecords; ++k) SetWindowMonth(k, m);
  SetWindowMonth(kSeriesLength, {0, 0, 0, 0, 0, 0, 0, 0, 0});
}

// x rounded to `places` by the store rule, scaled by 10^places.
inline int64_t Scaled(platform::Real x, int places) {
  return platform::round_to_places(x, places).value_or(INT64_MIN);
}

}  // namespace drav::test
