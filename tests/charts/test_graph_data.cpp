// PrepareGraphData on real files: the window columns, their extremes, the
// inflation rate, the forecasts, the changes, and what it reports.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart_fixture.h"
#include "charts/chart_globals.h"
#include "charts/graph_data_preparation.h"
#include "charts/graph_forecasts.h"
#include "charts/percent_changes.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace drav::test {
namespace {

class GraphData : public ChartFiles {
 protected:
  // Expects the warning that names failed forecasts, then dismisses it.
  void ExpectWarning(std::string line1, std::string line2) {
    screen_
        .then([this, line1, line2] {
          const std::string shown = screen_.snapshot();
          EXPECT_NE(shown.find(line1), std::string::npos) << shown;
          EXPECT_NE(shown.find(line2), std::string::npos) << shown;
        })
        .key(platform::kEnterKey);
  }
};

int64_t Actual(int row, int column) { return ActualData[row][column].scaled(); }
int64_t Predicted(int row, int column) { return PredictedData[row][column].scaled(); }

// CPI and unemployment of the two newest months are not entered yet.
MonthChange NotEnteredFrom(int32_t first) {
  return [first](int32_t n, MonthFigures& m) {
    if (n >= first) m.cpi = m.unemp = 0;
  };
}

TEST_F(GraphData, ModeZeroTakesTheNewest72MonthsAndTheirExtremes) {
  Add(1, 72, false, NotEnteredFrom(71));
  ASSERT_EQ(PredictedData[3][5].store(7), platform::StoreStatus::kOk);  // left by an earlier run
  ASSERT_EQ(GraphLegendOn.store(1), platform::StoreStatus::kOk);

  const GraphDataOutcome outcome = Prepare(kGraphActual);
  EXPECT_EQ(outcome.months_loaded, 72);
  EXPECT_TRUE(outcome.failed_forecast_months.empty());
  for (int i = 1; i <= 72; ++i) {
    const MonthFigures m = FiguresOfMonth(i);
    const int64_t expected[] = {m.sp500, m.prime, m.tbill, m.tbond, m.spdiv, m.sppe, m.gold};
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(Actual(r, i), expected[r - 1]) << r << "," << i;
    EXPECT_EQ(Actual(ActualRow::kCpi, i), i <= 70 ? m.cpi : 0) << i;
    EXPECT_EQ(Actual(ActualRow::kUnemp, i), i <= 70 ? m.unemp : 0) << i;
  }
  for (int c = 73; c <= 98; ++c) EXPECT_EQ(Actual(ActualRow::kSp500, c), 0);
  for (int c = 1; c <= kChartColumns; ++c) EXPECT_EQ(Actual(10, c), 0);

  // The S&P 500 and the CPI rise month by month: months 1 to 11 never set an
  // extreme, and the two CPI values not entered yet do not set the minimum.
  EXPECT_EQ(Actual(ActualRow::kSp500, kMaximumColumn), FiguresOfMonth(72).sp500);
  EXPECT_EQ(Actual(ActualRow::kSp500, kMinimumColumn), FiguresOfMonth(12).sp500);
  EXPECT_EQ(Actual(ActualRow::kCpi, kMaximumColumn), FiguresOfMonth(70).cpi);
  EXPECT_EQ(Actual(ActualRow::kCpi, kMinimumColumn), FiguresOfMonth(12).cpi);
  EXPECT_GT(Actual(ActualRow::kUnemp, kMinimumColumn), 0);

  // Inflation k ends at column k + 14 and starts at column k + 2.
  EXPECT_NEAR(InflationRate[1], 101.5 / 100.3 * 100 - 100, 1e-9);
  EXPECT_NEAR(InflationRate[56], 107.0 / 105.8 * 100 - 100, 1e-9);
  EXPECT_EQ(InflationRate[57], 0);
  // The same rise on a higher CPI is a smaller rate.
  EXPECT_EQ(InflationRate[kMaximumColumn], InflationRate[1]);
  EXPECT_EQ(InflationRate[kMinimumColumn], InflationRate[56]);

  EXPECT_EQ(Predicted(3, 5), 0);
  EXPECT_EQ(GraphLegendOn.scaled(), 100);  // mode 0 leaves it
  EXPECT_EQ(GraphMode, kGraphActual);
  EXPECT_EQ(Dra.NUMBER, 72);  // the buffer holds the newest month
}

TEST_F(GraphData, AZeroCpiGivesAZeroRateWithoutAFault) {
  Add(1, 72, false, [](int32_t n, MonthFigures& m) {
    if (n == 10) m.cpi = 0;
  });
  Prepare(kGraphActual);
  EXPECT_EQ(InflationRate[8], 0);  // from column 10
  EXPECT_NE(InflationRate[7], 0);
  EXPECT_NE(InflationRate[9], 0);
  EXPECT_FALSE(platform::check_fp_faults());
}

TEST_F(GraphData, ColumnsWithoutARecordStayZero) {
  Add(1, 50, false);
  FillMonthly(Dra, 999, FiguresOfMonth(999));  // a stale buffer
  ForecastResults[1] = 999;                    // and stale forecasts
  ExpectWarning("No forecast could be made for 50 months:", "Jan 1965-Feb 1969");

  const GraphDataOutcome outcome = Prepare(kGraphPredicted);
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(outcome.months_loaded, 50);
  // Base months -21..0 are no months; 1..50 have too short a window.
  ASSERT_EQ(outcome.failed_forecast_months.size(), 50u);
  EXPECT_EQ(outcome.failed_forecast_months.front(), 1);
  EXPECT_EQ(outcome.failed_forecast_months.back(), 50);
  for (int i = 1; i <= 22; ++i) {
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(Actual(r, i), 0) << r << "," << i;
  }
  EXPECT_EQ(Actual(ActualRow::kSp500, 23), FiguresOfMonth(1).sp500);
  EXPECT_EQ(Actual(ActualRow::kSp500, 72), FiguresOfMonth(50).sp500);
  for (int r = 1; r <= kForecastRows; ++r) {
    for (int c = 1; c <= kChartColumns; ++c) ASSERT_EQ(Predicted(r, c), 0) << r << "," << c;
  }
}

TEST_F(GraphData, AnEmptyFileFillsNothingAndNamesNoMonth) {
  const GraphDataOutcome outcome = Prepare(kGraphChanges);
  EXPECT_EQ(outcome.months_loaded, 0);
  EXPECT_TRUE(outcome.failed_forecast_months.empty());
  EXPECT_EQ(Actual(ActualRow::kSp500, 72), 0);
  EXPECT_EQ(ChangeCorrelation[1], 0);
  EXPECT_EQ(ActualChangeMax[1], 1);
  EXPECT_FALSE(platform::check_fp_faults());
}

TEST_F(GraphData, AFlatFileGivesTheFlatForecastsInEveryColumn) {
  Add(1, 134, true);
  ForecastSource = kSourceHistorical;
  ASSERT_EQ(GraphLegendOn.store(1), platform::StoreStatus::kOk);

  const GraphDataOutcome outcome = Prepare(kGraphPredicted);
  EXPECT_EQ(outcome.months_loaded, 72);
  EXPECT_TRUE(outcome.failed_forecast_months.empty());
  for (int r = 1; r <= kForecastRows; ++r) {
    for (int c = 1; c <= kGraphMonths; ++c) {
      ASSERT_EQ(Predicted(r, c), kFlatForecasts[r - 1]) << "row " << r << ", column " << c;
    }
    EXPECT_EQ(Predicted(r, kMaximumColumn), kFlatForecasts[r - 1]);
    EXPECT_EQ(Predicted(r, kMinimumColumn), kFlatForecasts[r - 1]);
    EXPECT_EQ(Predicted(r, 73), 0);
  }
  EXPECT_EQ(GraphMode, kGraphActual);
  EXPECT_EQ(GraphLegendOn.scaled(), 0);
  EXPECT_EQ(ForecastSource, kSourceCurrent);
  EXPECT_EQ(Dra.NUMBER, 134);
}

TEST_F(GraphData, InflationForecastExtremesStopAtColumn58) {
  // A higher CPI in month 130 lifts only the inflation forecasts made at
  // month 132 (column 70), whose newest CPI it is.
  Add(1, 134, true, [](int32_t n, MonthFigures& m) {
    if (n == 130) m.cpi = 16000;
  });
  Prepare(kGraphPredicted);
  for (int r : {4, 9, 14}) {
    EXPECT_GT(Predicted(r, 70), 0) << r;
    EXPECT_EQ(Predicted(r, kMaximumColumn), 0) << r;
  }
}

TEST_F(GraphData, AMissingMonthShiftsTheActualColumnsNotTheForecasts) {
  Add(1, 135, false);
  DravData.clear();
  Dra.NUMBER = 100;
  ASSERT_EQ(DravData.get_key(DraKNumber), 0);
  ASSERT_EQ(DravData.delete_record(), 0);

  const GraphDataOutcome outcome = Prepare(kGraphPredicted);
  EXPECT_TRUE(outcome.failed_forecast_months.empty());
  // The 72 newest records are months 63..99 and 101..135.
  EXPECT_EQ(Actual(ActualRow::kSp500, 1), FiguresOfMonth(63).sp500);
  EXPECT_EQ(Actual(ActualRow::kSp500, 37), FiguresOfMonth(99).sp500);
  EXPECT_EQ(Actual(ActualRow::kSp500, 38), FiguresOfMonth(101).sp500);
  // Column i holds the forecasts made at month 63 + i: column 37's month
  // 100 is missing, so its window is that of month 99 (column 36).
  for (int r = 1; r <= kForecastRows; ++r) EXPECT_EQ(Predicted(r, 37), Predicted(r, 36)) << r;
  EXPECT_NE(Predicted(ForecastQuantity::kSp500, 38), Predicted(ForecastQuantity::kSp500, 37));
}

TEST_F(GraphData, FailedModelRunsLeaveTheirColumnsZeroAndAreNamedOnce) {
  // A P/E of 0 in month 100 divides by zero in every window that reads it
  // (months 100 to 124); an S&P 500 of 99999.99 in the newest month makes a
  // forecast that DECIMAL(7,2) cannot hold (month 134).
  Add(1, 134, true, [](int32_t n, MonthFigures& m) {
    if (n == 100) m.sppe = 0;
    if (n == 134) m.sp500 = 9999999;
  });
  ExpectWarning("No forecast could be made for 26 months:", "Apr 1973-Apr 1975, Feb 1976");

  const GraphDataOutcome outcome = Prepare(kGraphPredicted);
  EXPECT_TRUE(screen_.script_done());
  std::vector<int32_t> expected;
  for (int32_t n = 100; n <= 124; ++n) expected.push_back(n);
  expected.push_back(134);
  EXPECT_EQ(outcome.failed_forecast_months, expected);
  for (int c = 1; c <= kGraphMonths; ++c) {
    const int32_t month = 62 + c;
    const bool failed = (month >= 100 && month <= 124) || month == 134;
    for (int r = 1; r <= kForecastRows; ++r) {
      ASSERT_EQ(Predicted(r, c), failed ? 0 : kFlatForecasts[r - 1]) << r << "," << c;
    }
  }
  EXPECT_FALSE(platform::check_fp_faults());
}

TEST_F(GraphData, ModeTwoChangesFromTheWindowColumns) {
  Add(1, 134, false);
  ForecastSource = kSourceHistorical;
  const GraphDataOutcome outcome = Prepare(kGraphChanges);
  EXPECT_TRUE(outcome.failed_forecast_months.empty());
  EXPECT_EQ(GraphMode, kGraphActual);
  EXPECT_EQ(ForecastSource, kSourceCurrent);

  // No extremes of the levels, but those of inflation.
  for (int r = 1; r <= 9; ++r) {
    EXPECT_EQ(Actual(r, kMaximumColumn), 0);
    EXPECT_EQ(Actual(r, kMinimumColumn), 0);
  }
  for (int r = 1; r <= kForecastRows; ++r) {
    EXPECT_EQ(Predicted(r, kMaximumColumn), 0);
    EXPECT_EQ(Predicted(r, kMinimumColumn), 0);
  }
  EXPECT_NE(InflationRate[kMaximumColumn], 0);
  EXPECT_NE(InflationRate[kMinimumColumn], 0);

  // Column i is month 62 + i. The S&P 500 at 3 months: change 69 compares
  // columns 72 and 69 (months 134 and 131).
  EXPECT_NEAR(ActualChange[1][69], 234.0 / 231.0 * 100 - 100, 1e-9);
  EXPECT_EQ(PredictedChange[1][69],
            PercentChange(PredictedData[1][69].value(), ActualData[1][69].value()));
  // Gold at 12 months: change 60 compares columns 72 and 60.
  EXPECT_NEAR(ActualChange[15][60], 213.4 / 212.2 * 100 - 100, 1e-9);
  // Inflation: relative changes of the rate; the forecast made at column j
  // is measured from the rate that ends at column j + 14.
  EXPECT_EQ(ActualChange[14][44], PercentChange(InflationRate[56], InflationRate[44]));
  EXPECT_EQ(PredictedChange[4][1], PercentChange(PredictedData[4][1].value(), InflationRate[1]));
  for (int r = 1; r <= kForecastRows; ++r) {
    const int n = ChangeLength(r);
    EXPECT_NE(ActualChange[r][n], 0) << r;
    EXPECT_NE(PredictedChange[r][n], 0) << r;
    for (int j = n + 1; j <= kChangeColumns; ++j) {
      ASSERT_EQ(ActualChange[r][j], 0) << r << "," << j;
      ASSERT_EQ(PredictedChange[r][j], 0) << r << "," << j;
    }
    EXPECT_LE(std::abs(ChangeCorrelation[r]), 1 + 1e-12) << r;
    EXPECT_GE(ActualChangeMax[r], 1);
    EXPECT_GE(PredictedChangeMax[r], 1);
  }
  EXPECT_FALSE(platform::check_fp_faults());
}

TEST_F(GraphData, ModeTwoOnAFlatFileHasNoFault) {
  // Every change of the levels is constant and inflation is 0 throughout:
  // zero divisors and series that do not vary.
  Add(1, 134, true);
  Prepare(kGraphChanges);
  for (int r = 1; r <= kForecastRows; ++r) {
    EXPECT_EQ(ChangeCorrelation[r], 0) << r;
    EXPECT_EQ(ActualChange[r][1], 0) << r;
  }
  EXPECT_NEAR(PredictedChange[1][1], 405.71 / 400 * 100 - 100, 1e-9);
  EXPECT_EQ(PredictedChange[4][1], 0);  // a zero rate
  EXPECT_EQ(ActualChangeMax[1], 1);
  EXPECT_EQ(PredictedChangeMax[1], 1);    // 1.43
  EXPECT_EQ(PredictedChangeMax[11], 39);  // 558.22 of 400
  EXPECT_FALSE(platform::check_fp_faults());
}

TEST(ForecastColumn, SlotsGoToTheirRowsRoundedHalfUp) {
  PredictedData = {};
  OneBasedArray<double, 15> results;
  for (int slot = 1; slot <= 15; ++slot) results[slot] = slot;
  results[1] = 412.125;  // S&P 500 in 3 months: row 1
  results[12] = -1.125;  // inflation in 12 months: row 14
  ASSERT_TRUE(StoreForecastColumn(5, results));
  EXPECT_EQ(Predicted(1, 5), 41213);
  EXPECT_EQ(Predicted(14, 5), -112);
  // Row 5 * (h - 1) + q takes slot 3 * (q - 1) + h.
  EXPECT_EQ(Predicted(6, 5), 200);    // S&P 500 in 6 months
  EXPECT_EQ(Predicted(2, 5), 400);    // T-bill in 3 months
  EXPECT_EQ(Predicted(15, 5), 1500);  // gold in 12 months
  EXPECT_EQ(Predicted(1, 4), 0);

  results[15] = 100000;  // beyond DECIMAL(7,2)
  EXPECT_FALSE(StoreForecastColumn(5, results));
  for (int r = 1; r <= kForecastRows; ++r) EXPECT_EQ(Predicted(r, 5), 0) << r;
}

TEST(FailedForecastWarning, NamesRunsAndEndsWhatDoesNotFit) {
  EXPECT_EQ(FailedForecastWarning({100}),
            (std::array<std::string, 3>{"No forecast could be made for 1 month:", "Apr 1973", ""}));
  std::vector<int32_t> months;
  for (int32_t n = 1; n <= 200; n += 2) months.push_back(n);  // every other month
  const std::array<std::string, 3> lines = FailedForecastWarning(months);
  EXPECT_EQ(lines[0], "No forecast could be made for 100 months:");
  EXPECT_EQ(lines[1].rfind("Jan 1965, Mar 1965, May 1965,", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].substr(lines[2].size() - 4), " ...") << lines[2];
  for (const std::string& line : lines) EXPECT_LE(line.size(), 45u) << line;
}

}  // namespace
}  // namespace drav::test
