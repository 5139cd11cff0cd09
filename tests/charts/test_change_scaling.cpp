// The scaling of one series of changes, and of all 15 rows.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "charts/change_scaling.h"
#include "charts/chart_globals.h"

namespace drav {
namespace {

using platform::Real;

// The first listed value goes to element 1, because the changes are counted from 1; element 0 is
// not written here.
ChangeRow Row(std::initializer_list<double> values) {
  ChangeRow row;
  int j = 1;
  for (double v : values) row[j++] = v;
  return row;
}

TEST(ChangeScaling, ExtremesMaximaAndScalesOfOneSeries) {
  const struct {
    const char* name;
    ChangeRow values;
    int n;
    // Halves round upward, not away from zero: 2.125 is stored as 213 and -2.125 as -212. A value
    // too large for the type is held at its limit, as 3e9 is at 999999999.
    int64_t largest, smallest;  // hundredths
    // The whole part of the larger magnitude, kept within 1 to 32767: 23.75 and -31.204 give 31.
    // The lower limit keeps the scale from dividing by zero.
    int max;
  } cases[] = {
      {"23.75 and -31.204", Row({5, 23.75, -31.204, 0}), 4, 2375, -3120, 31},
      {"a whole magnitude is kept: 12.50 and -12.50", Row({-12.5, 12.5}), 2, 1250, -1250, 12},
      {"all positive: no zero takes part", Row({2, 17.5, 40, 9.25}), 4, 4000, 200, 40},
      {"halves go up", Row({2.125, -2.125}), 2, 213, -212, 2},
      {"0.996 stores 1.00", Row({0.996, -0.5}), 2, 100, -50, 1},
      {"all within 0.994: a maximum of 0 counts as 1", Row({0.994, -0.994, 0.3}), 3, 99, -99, 1},
      {"a flat series", Row({0, 0, 0}), 3, 0, 0, 1},
      {"beyond 32767", Row({-40000.5, 12}), 2, 1200, -4000050, 32767},
      {"beyond DECIMAL(9,2): its largest value", Row({3e9, -1}), 2, 999999999, -100, 32767},
      {"elements past n play no part", Row({1.5, -2.5, 90, -90}), 2, 150, -250, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ChangeSeriesScale s = ScaleChangeSeries(c.values, c.n, 10);
    EXPECT_EQ(s.largest.scaled(), c.largest);
    EXPECT_EQ(s.smallest.scaled(), c.smallest);
    EXPECT_EQ(s.max, c.max);
    EXPECT_GT(s.scale, 0);
    EXPECT_LE(Real(s.scale) * c.max, Real(10));  // rounded toward zero
  }
}

TEST(ChangeScaling, ScalesRoundTowardZero) {
  const ChangeRow row = Row({23.75, -31.204});
  const double actual = ScaleChangeSeries(row, 2, 10).scale;
  const double predicted = ScaleChangeSeries(row, 2, 25).scale;
  EXPECT_NEAR(actual, 10.0 / 31, 1e-15);
  EXPECT_NEAR(predicted, 25.0 / 31, 1e-15);
  // The largest doubles not above 10/31 and 25/31.
  EXPECT_LE(Real(actual) * 31, Real(10));
  // The next double up already passes 10, so with the check above it the scale is pinned to one
  // double, which the tolerance of 1e-15 cannot do.
  EXPECT_GT(Real(std::nextafter(actual, 1.0)) * 31, Real(10));
  EXPECT_LE(Real(predicted) * 31, Real(25));
  EXPECT_GT(Real(std::nextafter(predicted, 1.0)) * 31, Real(25));
  // A quotient with a power-of-two denominator is exact: 10 / 40.
  EXPECT_EQ(ScaleChangeSeries(Row({40, 2}), 2, 10).scale, 0.25);
  EXPECT_EQ(ScaleChangeSeries(Row({0.5}), 1, 10).scale, 10);
}

TEST(ChangeScaling, AllRowsFillTheirQuantityAndHorizon) {
  // Both tables are globals, and the checks on row 1 need every change in it to be zero.
  ActualChange = {};
  PredictedChange = {};
  // Row 9 is inflation at 6 months: 50 changes, element 51 ignored.
  ActualChange[9][50] = -7.5;
  ActualChange[9][51] = -900;
  PredictedChange[9][1] = 3.25;
  // Row 11 is the S&P 500 at 12 months.
  ActualChange[11][60] = 150;
  GraphDataProgress progress;
  ScaleChangeGraphs(progress);

  // Row 5 * (h - 1) + q holds quantity q at horizon h, so row 9 is quantity 4 at horizon 2. Its
  // other 49 changes are 0, which makes 0 the largest.
  EXPECT_EQ(ActualChangeExtremes[ForecastQuantity::kInflation][kSmallest][2].scaled(), -750);
  EXPECT_EQ(ActualChangeExtremes[ForecastQuantity::kInflation][kLargest][2].scaled(), 0);
  EXPECT_EQ(ActualChangeMax[9], 7);
  EXPECT_EQ(PredictedChangeExtremes[ForecastQuantity::kInflation][kLargest][2].scaled(), 325);
  EXPECT_EQ(PredictedChangeMax[9], 3);
  EXPECT_EQ(ActualChangeExtremes[ForecastQuantity::kSp500][kLargest][3].scaled(), 15000);
  EXPECT_EQ(ActualChangeMax[11], 150);
  EXPECT_EQ(ActualChangeMax[1], 1);  // all zero
  // A maximum of 1 leaves the numerators undivided: 10 for actual changes and 25 for predicted
  // ones.
  EXPECT_EQ(ActualChangeScale[1], 10);
  EXPECT_EQ(PredictedChangeScale[1], 25);
}

}  // namespace
}  // namespace drav
