// The monthly data file for tests above the platform layer (test_frame and
// up; it needs drav_frame): an empty DRAVDATA made in the current directory,
// and month records filled by the month numbering and from figures.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "frame/month_numbering.h"
#include "frame/monthly_indicators.h"
#include "frame/records.h"
#include "platform/keyed_file.h"

namespace drav_test {

// Creates an empty DRAVDATA.DAT in the current directory and returns the
// driver's error code. DRAVDATA's declaration has no CREATE (the program
// never creates it), so this goes through a twin declaration that has.
inline int CreateMonthlyFile() {
  platform::RecordDeclaration creatable = drav::DravDataDeclaration;
  creatable.create = true;
  drav::MonthlyRecord scratch{};
  platform::KeyedFile maker(creatable, scratch);
  return maker.create();
}

// Month `number` with every value 0: NUMBER, RNUMBER = -NUMBER, YEAR and MON.
inline void SetMonth(drav::MonthlyRecord& r, std::int32_t number) {
  r = drav::MonthlyRecord{};
  r.NUMBER = number;
  r.RNUMBER = -number;
  r.YEAR = drav::MonthYear(number);
  r.MON.assign_cut(drav::MonthName(number));
}

// One month's nine indicators in hundredths (40000 is 400.00).
struct MonthFigures {
  std::int64_t sp500 = 40000, prime = 600, tbill = 500, tbond = 700, spdiv = 300, sppe = 2000,
               gold = 35000, cpi = 15000, unemp = 600;

  // The figures by Indicator::Id (record order).
  std::array<std::int64_t, drav::kIndicatorCount> by_indicator() const {
    return {sp500, prime, tbill, tbond, cpi, unemp, spdiv, sppe, gold};
  }
};

// Stores the figures into the nine indicators of `r`; each must fit.
inline void SetFigures(drav::MonthlyRecord& r, const MonthFigures& figures) {
  const auto hundredths = figures.by_indicator();
  for (const drav::MonthlyIndicator& indicator : drav::kMonthlyIndicators) {
    EXPECT_TRUE(indicator.field.store_scaled(r, hundredths[indicator.id]))
        << indicator.name << " " << hundredths[indicator.id];
  }
}

// The nine indicators of `r` in hundredths, by Indicator::Id (record order).
inline std::array<std::int64_t, drav::kIndicatorCount> IndicatorValues(
    const drav::MonthlyRecord& r) {
  std::array<std::int64_t, drav::kIndicatorCount> hundredths{};
  for (const drav::MonthlyIndicator& indicator : drav::kMonthlyIndicators) {
    hundredths[indicator.id] = indicator.field.scaled(r);
  }
  return hundredths;
}

}  // namespace drav_test
