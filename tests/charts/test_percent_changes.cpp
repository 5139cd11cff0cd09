// Percentage changes and correlations of the change chart.
#include <gtest/gtest.h>

#include "charts/chart_globals.h"
#include "charts/percent_changes.h"
#include "platform/real.h"

namespace drav {
namespace {

TEST(PercentChange, ChangeFromTheBaseValueAndNoFaultForAZeroBase) {
  platform::clear_fp_faults();
  EXPECT_EQ(PercentChange(150, 100), 50);
  EXPECT_EQ(PercentChange(75, 100), -25);
  EXPECT_EQ(PercentChange(3, 2), 50);  // a rate of 2 that becomes 3
  EXPECT_EQ(PercentChange(100, 100), 0);
  EXPECT_EQ(PercentChange(5, 0), 0);
  EXPECT_EQ(PercentChange(0, 0), 0);
  EXPECT_FALSE(platform::read_fp_faults().any());
}

// n changes that rise and fall unevenly, in row c of `row`.
void FillWave(ChangeRow& row, int n, double sign) {
  for (int k = 1; k <= n; ++k) row[k] = sign * ((k * 37) % 11 - 4.5) * 1.3;
}

TEST(ChangeCorrelation, SameChangesGiveOneReversedGiveMinusOne) {
  ChangeRow actual, same, reversed;
  FillWave(actual, 69, 1);
  FillWave(same, 69, 1);
  FillWave(reversed, 69, -1);
  EXPECT_NEAR(ChangeCorrelationOf(actual, same, 69), 1, 1e-15);
  EXPECT_NEAR(ChangeCorrelationOf(actual, reversed, 69), -1, 1e-15);
}

TEST(ChangeCorrelation, UsesExactlyNPairs) {
  ChangeRow actual, predicted;
  FillWave(actual, 69, 1);
  FillWave(predicted, 69, 1);
  // A 70th pair that disagrees takes no part.
  actual[70] = 500;
  predicted[70] = -500;
  EXPECT_NEAR(ChangeCorrelationOf(actual, predicted, 69), 1, 1e-15);
  EXPECT_LT(ChangeCorrelationOf(actual, predicted, 70), 0.5);
}

TEST(ChangeCorrelation, ASeriesThatDoesNotVaryGivesZeroWithoutFault) {
  platform::clear_fp_faults();
  ChangeRow wave, zeros, constant;
  FillWave(wave, 60, 1);
  for (int k = 1; k <= 60; ++k) constant[k] = 1.4275;
  EXPECT_EQ(ChangeCorrelationOf(wave, zeros, 60), 0);
  EXPECT_EQ(ChangeCorrelationOf(zeros, wave, 60), 0);
  EXPECT_EQ(ChangeCorrelationOf(constant, wave, 60), 0);  // its spread rounds to about 0
  EXPECT_EQ(ChangeCorrelationOf(zeros, zeros, 60), 0);
  EXPECT_FALSE(platform::read_fp_faults().any());
}

}  // namespace
}  // namespace drav
