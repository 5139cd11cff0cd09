// Helpers for model tests: filling the window directly and reading model
// values at a given number of places (through the numeric core).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "forecast/model_globals.h"
#include "platform/decimal.h"
#include "support/decimal_put.h"

namespace drav::test {

// One month's indicators, scaled by 100 (40000 is 400.00).
struct MonthFigures {
  int64_t sp500 = 40000, prime = 600, tbill = 500, tbond = 700, spdiv = 300, sppe = 2000,
          gold = 35000, cpi = 15000, unemp = 600;
};

using drav_test::Put;

inline void SetWindowMonth(int k, const MonthFigures& m) {
  Put(ModelMonths.S_P500[k], m.sp500);
  Put(ModelMonths.PRIME[k], m.prime);
  Put(ModelMonths.TBILL[k], m.tbill);
  Put(ModelMonths.TBOND[k], m.tbond);
  Put(ModelMonths.SPDIVM[k], m.spdiv);
  Put(ModelMonths.SPPEM[k], m.sppe);
  Put(ModelMonths.GOLD[k], m.gold);
  Put(ModelMonths.CPI[k], m.cpi);
  Put(ModelMonths.UNEMP[k], m.unemp);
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
