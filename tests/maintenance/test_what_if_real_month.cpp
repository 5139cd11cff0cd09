// LoadLastRealData: the newest real month beside the what-if form's entries.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "frame/monthly_indicators.h"
#include "maintenance/maintenance_globals.h"
#include "maintenance/what_if_real_month.h"
#include "what_if_fixture.h"

namespace drav {
namespace {

// The tests fill DRAVDATA, call `LoadLastRealData` and compare its two results: the month it
// reports through its argument and the figures it leaves in `LastRealData`. The months can be
// added out of order, because the newest one is to be found by its number and not by its place in
// the file.
class LastRealDataTest : public test::WhatIfFiles {
 protected:
  // Adds the months in the order given (file order).
  void AddInOrder(const std::vector<int32_t>& numbers) {
    for (int32_t n : numbers) {
      test::FillMonth(Dra, n);
      // A failure here ends this helper but not the test that called it.
      ASSERT_EQ(DravData.add(), 0) << n;
    }
  }
  // In hundredths: 675 stands for 6.75.
  int64_t Real(Indicator::Id id) const { return LastRealData[id].scaled(); }
};

TEST_F(LastRealDataTest, ShippedDataGiveJune2026WithTheCpiAndUnemploymentOfApril) {
  UseShippedData();
  NewestRealMonth newest;
  ASSERT_EQ(LoadLastRealData(newest), RealMonthLoad::kLoaded);
  EXPECT_EQ(newest.number, 738);
  EXPECT_EQ(newest.name.str(), "Jun");
  EXPECT_EQ(newest.year, 2026);
  EXPECT_EQ(Real(Indicator::kPrime), 675);
  // 333.02, the figure of April (month 736), while the prime rate above is that of June.
  EXPECT_EQ(Real(Indicator::kCpi), 33302);
  EXPECT_EQ(Real(Indicator::kUnemp), 430);
  EXPECT_EQ(Dra.NUMBER, 0);  // the buffer is left clear
}

TEST_F(LastRealDataTest, NewestByNumberAndTheCpiOfTheMonthTwoBeforeOrTheNextLower) {
  struct Case {
    const char* what;
    std::vector<int32_t> months;  // in file order
    int32_t newest, cpi_month;
  };
  // In the third case the newest month is 5 and month 3 is missing, so month 2 supplies the CPI,
  // 5000 + 200 = 5200, and the unemployment rate, 300 + 2 = 302.
  const Case cases[] = {
      {"stored in order", {1, 2, 3, 4, 5}, 5, 3},
      {"newest not last in file order", {4, 5, 1, 2, 3}, 5, 3},
      {"month two before missing", {1, 2, 4, 5}, 5, 2},
      {"three months", {7, 8, 9}, 9, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(DravData.empty(), 0);
    AddInOrder(c.months);
    NewestRealMonth newest;
    ASSERT_EQ(LoadLastRealData(newest), RealMonthLoad::kLoaded);
    EXPECT_EQ(newest.number, c.newest);
    EXPECT_EQ(newest.name.str(), MonthName(c.newest));
    // FillMonth's figures: S&P 500 100 + n, gold 200 + n, CPI 50 + n,
    // unemployment 3 + n / 100.
    EXPECT_EQ(Real(Indicator::kSp500), 10000 + 100 * c.newest);
    EXPECT_EQ(Real(Indicator::kGold), 20000 + 100 * c.newest);
    EXPECT_EQ(Real(Indicator::kCpi), 5000 + 100 * c.cpi_month);
    EXPECT_EQ(Real(Indicator::kUnemp), 300 + c.cpi_month);
  }
}

TEST_F(LastRealDataTest, FewerThanThreeMonthsLoadNothing) {
  // 3 and 9 are far apart but still just two months: what counts is how many there are, not the
  // span.
  for (const std::vector<int32_t>& months : {std::vector<int32_t>{}, {1, 2}, {3, 9}}) {
    SCOPED_TRACE(months.size());
    ASSERT_EQ(DravData.empty(), 0);
    AddInOrder(months);
    // Put in before the load, to show that a refused load clears old figures and does not leave
    // them for the form.
    drav_test::Put(LastRealData[Indicator::kCpi], 12345);  // left by an earlier form
    NewestRealMonth newest;
    EXPECT_EQ(LoadLastRealData(newest), RealMonthLoad::kTooFewMonths);
    EXPECT_EQ(newest.number, 0);
    for (const auto& value : LastRealData) EXPECT_EQ(value.scaled(), 0);
  }
}

}  // namespace
}  // namespace drav
