/*
 * Checks the fifteen forecasts against fixed numbers on windows of 63 months, in which month 1 is
 * the newest. The tests fill the shared ModelMonths, directly or through a data file, then derive
 * the averages and ratios, and then run predictors, which store their results in ForecastResults.
 * That order matters, because the derived values must belong to the window the predictors read.
 */
#include <gtest/gtest.h>

#include "forecast/model_derived.h"
#include "forecast/model_window.h"
#include "forecast/predictors.h"
#include "test_model_fixture.h"

namespace drav {
namespace {

using test::Scaled;

// One forecast with its expected sum s and result, held as scaled integers: 1014280 stands for
// 1.014280 and 4057119 for 405.7119.
struct FlatCase {
  const char* name;
  double (*predict)();
  const PredictorTable* table;
  int64_t s_e6;         // s to six places
  int64_t forecast_e4;  // forecast to four places
};

const FlatCase kFlatCases[] = {
    {"SP500In3", PredictSP500In3Months, &kSP500In3MonthsTable, 1014280, 4057119},
    {"SP500In6", PredictSP500In6Months, &kSP500In6MonthsTable, 1097984, 4391938},
    {"SP500In12", PredictSP500In12Months, &kSP500In12MonthsTable, 1395547, 5582186},
    {"TBillIn3", PredictTBillIn3Months, &kTBillIn3MonthsTable, 915513, 45776},
    {"TBillIn6", PredictTBillIn6Months, &kTBillIn6MonthsTable, 862775, 43139},
    {"TBillIn12", PredictTBillIn12Months, &kTBillIn12MonthsTable, 916547, 45827},
    {"TBondIn3", PredictTBondIn3Months, &kTBondIn3MonthsTable, 961628, 67314},
    {"TBondIn6", PredictTBondIn6Months, &kTBondIn6MonthsTable, 952661, 66686},
    {"TBondIn12", PredictTBondIn12Months, &kTBondIn12MonthsTable, 876707, 61369},
    {"InflationIn3", PredictInflationIn3Months, &kInflationIn3MonthsTable, 1063218, 0},
    {"InflationIn6", PredictInflationIn6Months, &kInflationIn6MonthsTable, 1044148, 0},
    {"InflationIn12", PredictInflationIn12Months, &kInflationIn12MonthsTable, 1020561, 0},
    {"GoldIn3", PredictGoldIn3Months, &kGoldIn3MonthsTable, -22782, 3421163},
    {"GoldIn6", PredictGoldIn6Months, &kGoldIn6MonthsTable, -48636, 3333848},
    {"GoldIn12", PredictGoldIn12Months, &kGoldIn12MonthsTable, -88062, 3204964},
};

// The flat window, read from a data file of exactly 63 months.
using FlatFile = test::ModelFiles;

TEST_F(FlatFile, GivesThePublishedSumsAndForecasts) {
  for (int32_t n = 1; n <= kWindowRecords; ++n) AddMonth(n, test::MonthFigures{});
  ASSERT_FALSE(LoadForecastData(kWindowRecords).short_window());
  EXPECT_EQ(ModelCpiRatio[1], 1.0);
  EXPECT_EQ(ModelInflation[1], 0.0);
  EXPECT_EQ(CurrentInflation.scaled(), 0);
  EXPECT_EQ(ModelAverages.Avg48S_P500.scaled(), 40000);
  EXPECT_EQ(ModelAverages.Avg12CpiRatio.scaled(), 100);
  EXPECT_EQ(Scaled(EarningsYieldMean12(), 4), 50000);
  EXPECT_EQ(Scaled(YieldGapMean(3), 4), -20000);
  EXPECT_EQ(Scaled(YieldGapMean(24), 4), -20000);
  for (const FlatCase& c : kFlatCases) {
    SCOPED_TRACE(c.name);
    const double forecast = c.predict();
    EXPECT_EQ(forecast, ForecastResults[c.table->slot]);
    EXPECT_EQ(Scaled(PredictorSum(*c.table), 6), c.s_e6);
    EXPECT_EQ(Scaled(forecast, 4), c.forecast_e4);
  }
}

// A window with some variation so every term matters.
void SetVariedWindow() {
  test::SetFlatWindow();
  // The remainders repeat after 7, 5, 3, 4, 9 and 6 months, so the cyclic series do not move
  // together. S&P 500 and CPI shrink steadily as k goes back in time and are still positive at k =
  // 63: 30550 and 12480.
  for (int k = 1; k <= kWindowRecords; ++k) {
    test::MonthFigures m;
    m.sp500 = 40000 - 150 * k;
    m.tbill = 500 + (k % 7) * 11;
    m.tbond = 700 + (k % 5) * 13;
    m.spdiv = 300 + (k % 3) * 7;
    m.sppe = 2000 - (k % 4) * 90;
    m.gold = 35000 + 310 * (k % 9);
    m.cpi = 15000 - 40 * k;
    m.unemp = 600 + (k % 6) * 9;
    test::SetWindowMonth(k, m);
  }
}

// Forecasts of the varied window, computed apart from this code in exact
// fractions (means rounded half up where they are DECIMAL).
TEST(Predictors, VariedWindowGivesTheForecastsOfTheTermTables) {
  // Indexed by slot from 1 to 15; element 0 is a filler.
  const double expected[16] = {0,
                               399.601714959599,
                               416.932033132087,
                               442.967555389728,
                               4.591390143686,
                               4.365285631684,
                               4.601769385348,
                               6.941569035351,
                               6.924773565697,
                               6.586528291996,
                               3.501786106473,
                               3.424823720674,
                               3.629162292608,
                               350.480411979939,
                               344.424026166492,
                               321.289352494946};
  SetVariedWindow();
  ComputeModelDerivedValues();
  RunAllPredictors();
  for (int slot = 1; slot <= 15; ++slot) {
    EXPECT_NEAR(ForecastResults[slot], expected[slot], 1e-9 * expected[slot]) << slot;
  }
}

TEST(Predictors, ResultsDoNotDependOnOrderOrRepetition) {
  SetVariedWindow();
  ComputeModelDerivedValues();
  RunAllPredictors();
  double forward[16];
  for (int slot = 1; slot <= 15; ++slot) forward[slot] = ForecastResults[slot];

  // Going backwards through the table shows up a predictor that depends on what another one left
  // behind. The comparison is exact, since equal input must give the same double.
  for (const FlatCase* c = std::end(kFlatCases) - 1; c >= std::begin(kFlatCases); --c) {
    SCOPED_TRACE(c->name);
    EXPECT_EQ(c->predict(), forward[c->table->slot]);
  }
  // Inflation rises here, so the inflation forecasts are positive for positive s.
  EXPECT_GT(ForecastResults[10], 0.0);
}

TEST(Predictors, LocalMeansRoundEveryPartialSumToFourPlaces) {
  test::SetFlatWindow();
  for (int k = 1; k <= 12; ++k) test::Put(ModelMonths.SPPEM[k], 1500);
  EXPECT_EQ(Scaled(EarningsYieldMean12(), 4), 66667);  // 80.0004 / 12
  // Earnings yields 10 (x4) and 9.66183... (x8): the rounded partial sums
  // end at 117.2944 (mean 9.7745); the unrounded sum would give 9.7746.
  for (int k = 1; k <= 12; ++k) test::Put(ModelMonths.SPPEM[k], k <= 4 ? 1000 : 1035);
  EXPECT_EQ(Scaled(EarningsYieldMean12(), 4), 97745);

  // The gaps are 100 / 18.50 - 7.12 = -1.7146, then -1.7868 and -1.7717. Rounded after each
  // addition the sum runs -1.7146, -3.5014, -5.2731.
  const int64_t pe[3] = {1850, 1900, 1920};
  const int64_t bond[3] = {712, 705, 698};
  for (int k = 1; k <= 3; ++k) {
    test::Put(ModelMonths.SPPEM[k], pe[k - 1]);
    test::Put(ModelMonths.TBOND[k], bond[k - 1]);
  }
  EXPECT_EQ(Scaled(YieldGapMean(3), 4), -17577);  // -5.2731 / 3
}

TEST(Predictors, GoldFollowsTheSignOfThePriceAndInflationTheSignOfItsBase) {
  test::MonthFigures falling;
  test::SetFlatWindow();
  // CPI falls 2 % a year: a negative inflation base.
  for (int k = 1; k <= kWindowRecords; ++k) {
    // Twelve steps of 25 on about 15000 make the 2 %; a larger k is an older month, so the ratio
    // of month 1 is below 1.
    falling.cpi = 15000 + 25 * k;
    test::SetWindowMonth(k, falling);
  }
  ComputeModelDerivedValues();
  ASSERT_LT(ModelCpiRatio[1], 1.0);
  PredictInflationIn3Months();
  EXPECT_GT(PredictorSum(kInflationIn3MonthsTable), 0);
  EXPECT_LT(ForecastResults[10], 0.0);
  EXPECT_GT(PredictGoldIn3Months(), 0.0);

  // The price is a factor of the gold forecast, so a price of 0 must give exactly 0. The derived
  // values are computed again to match the changed window.
  test::Put(ModelMonths.GOLD[1], 0);
  ComputeModelDerivedValues();
  EXPECT_EQ(PredictGoldIn12Months(), 0.0);
}

}  // namespace
}  // namespace drav
