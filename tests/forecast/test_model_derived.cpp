/*
 * Checks the CPI ratios, inflation figures and means that ComputeModelDerivedValues works out from
 * the model window in memory. Window and results are globals that outlive a test, so each test
 * first lays down a flat window, then changes a few elements in hundredths, computes and reads the
 * results. Real results are compared as integers scaled to a fixed number of places.
 */
#include <gtest/gtest.h>

#include "forecast/model_derived.h"
#include "test_model_window_values.h"

namespace drav {
namespace {

using test::Scaled;

// Ratio k divides CPI[k + 2] by CPI[k + 14]. Here 150.00 / 144.00 = 1.041666667, an inflation of
// 4.1666667 percent, kept as 4.17 in CurrentInflation.
TEST(ModelDerived, CpiRatioInflationAndCurrentInflation) {
  test::SetFlatWindow();
  test::Put(ModelMonths.CPI[3], 15000);
  test::Put(ModelMonths.CPI[15], 14400);
  ComputeModelDerivedValues();
  EXPECT_EQ(Scaled(ModelCpiRatio[1], 9), 1041666667);
  EXPECT_EQ(Scaled(ModelInflation[1], 7), 41666667);
  EXPECT_EQ(CurrentInflation.scaled(), 417);
  // The other months of the flat window: no inflation.
  EXPECT_EQ(ModelCpiRatio[2], 1.0);
  EXPECT_EQ(ModelInflation[2], 0.0);
}

TEST(ModelDerived, TwelveMonthRatioMeanRoundsEveryPartialSum) {
  test::SetFlatWindow();
  for (int k = 3; k <= 14; ++k) test::Put(ModelMonths.CPI[k], 10312);
  for (int k = 15; k <= 26; ++k) test::Put(ModelMonths.CPI[k], 10000);
  ComputeModelDerivedValues();
  // Both ways of summing give a mean of 1.03 here; only the second case below tells them apart.
  ASSERT_EQ(Scaled(ModelCpiRatio[12], 6), 1031200);
  EXPECT_EQ(ModelAverages.Avg12CpiRatio.scaled(), 103);  // 12.36 / 12
  EXPECT_EQ(Scaled(ModelAverages.Avg3CpiRatio, 6), 1031200);

  // Seven ratios of 1.0049 and five of 1.0149: the rounded partial sums end
  // at 12.05 (mean 1.00); the unrounded sum 12.1088 would give 1.01.
  for (int k = 3; k <= 14; ++k) test::Put(ModelMonths.CPI[k], k <= 9 ? 10049 : 10149);
  ComputeModelDerivedValues();
  EXPECT_EQ(ModelAverages.Avg12CpiRatio.scaled(), 100);
}

TEST(ModelDerived, TwoPlaceMeanRoundsTheQuotientHalfUp) {
  test::SetFlatWindow();
  test::Put(ModelMonths.TBOND[6], 703);
  ComputeModelDerivedValues();
  // An exact half goes up: 7.005 becomes 7.01, where rounding to even would give 7.00.
  EXPECT_EQ(ModelAverages.Avg6TBOND.scaled(), 701);   // 42.03 / 6 = 7.005
  EXPECT_EQ(ModelAverages.Avg12TBOND.scaled(), 700);  // 84.03 / 12 = 7.0025
}

TEST(ModelDerived, MeansOfTheLaggedSeriesStartAtElementThree) {
  test::SetFlatWindow();
  // The two newest months hold no CPI or unemployment yet.
  for (int k = 1; k <= 2; ++k) {
    test::Put(ModelMonths.CPI[k], 0);
    test::Put(ModelMonths.UNEMP[k], 0);
  }
  test::Put(ModelMonths.UNEMP[50], 5400);  // last element of the 48-month mean
  ComputeModelDerivedValues();
  // Had the empty elements 1 and 2 been counted, this mean would be 150.00 / 3 = 50.00.
  EXPECT_EQ(ModelAverages.Avg3CPI.scaled(), 15000);
  EXPECT_EQ(ModelAverages.Avg12UNEMP.scaled(), 600);
  EXPECT_EQ(ModelAverages.Avg24UNEMP.scaled(), 600);
  EXPECT_EQ(ModelAverages.Avg48UNEMP.scaled(), 700);  // (47 * 6 + 54) / 48
  EXPECT_EQ(CurrentInflation.scaled(), 0);
}

TEST(ModelDerived, UnfilledElementsAreZeroedAgain) {
  test::SetFlatWindow();
  // Values no flat window can produce stand in for the remains of an earlier computation.
  for (int k = 1; k <= kDerivedLength; ++k) {
    ModelCpiRatio[k] = 9.5;
    ModelInflation[k] = -3.25;
  }
  ComputeModelDerivedValues();
  for (int k = kDerivedFilled + 1; k <= kDerivedLength; ++k) {
    EXPECT_EQ(ModelCpiRatio[k], 0.0) << k;
    EXPECT_EQ(ModelInflation[k], 0.0) << k;
  }
  EXPECT_EQ(ModelCpiRatio[kDerivedFilled], 1.0);
}

}  // namespace
}  // namespace drav
